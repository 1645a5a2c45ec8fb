#include "shell/start/TBorlexSingleInstance.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_UserFolders.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace TBorlexSingleInstanceDetail {

constexpr uint16_t TextFolderNotPrivate = 10224;
// Marks every hand-over, so that a stray peer is recognised and dropped.
constexpr quint32 HandOverMagic = 0x424C5848; // "BLXH"
// A command text is short; more pending bytes than this end the connection.
constexpr qint64 MaxPendingBytes = 1024 * 1024;

// The folder exists, is a real folder of this user and only the user can enter it.
void MakePrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        throw EBorlexError::CreateResFmt(TextFolderNotPrivate, {folder});
    struct stat info
    {
    };
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        throw EBorlexError::CreateResFmt(TextFolderNotPrivate, {folder});
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        throw EBorlexError::CreateResFmt(TextFolderNotPrivate, {folder});
}

// The peer runs as the same user (the socket's access rights already say so; this holds even
// where the file system ignores them).
bool PeerIsThisUser(const QLocalSocket& socket)
{
    struct ucred credentials
    {
    };
    socklen_t size = sizeof credentials;
    const auto descriptor = static_cast<int>(socket.socketDescriptor());
    return descriptor >= 0 && ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
}

} // namespace TBorlexSingleInstanceDetail

TBorlexSingleInstance::TBorlexSingleInstance(const QString& instanceName, const QString& folder)
{
    const QString base = folder.isEmpty() ? Ext_UserRuntimeFolder() + u"/borlex"_s : folder;
    FLockFileName = base + u'/' + instanceName + u".lock"_s;
    FServerName = base + u'/' + instanceName + u".socket"_s;
}

TBorlexSingleInstance::~TBorlexSingleInstance()
{
    // The server goes first, so that no later start finds the socket of an instance whose lock
    // is already free.
    FServer.reset();
    if (FLock)
        FLock->unlock();
}

bool TBorlexSingleInstance::TryBecomeFirst()
{
    using namespace TBorlexSingleInstanceDetail;
    if (FServer)
        return true;
    MakePrivateFolder(QFileInfo(FLockFileName).path());
    auto lock = std::make_unique<QLockFile>(FLockFileName);
    // Only a lock whose process has ended is stale, however old it is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever listened here before has ended: the lock was free.
    QLocalServer::removeServer(FServerName);
    if (!server->listen(FServerName))
        return false;
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(),
                     [this] { AcceptConnections(); });
    FLock = std::move(lock);
    FServer = std::move(server);
    return true;
}

void TBorlexSingleInstance::AcceptConnections()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        if (!TBorlexSingleInstanceDetail::PeerIsThisUser(*socket)) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->abort();
            continue;
        }
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { ReadHandOvers(socket); });
        // What is still buffered when the peer has gone is read before the socket goes.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
            ReadHandOvers(socket);
            socket->deleteLater();
        });
        ReadHandOvers(socket);
    }
}

void TBorlexSingleInstance::ReadHandOvers(QLocalSocket* socket)
{
    using namespace TBorlexSingleInstanceDetail;
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    while (socket->bytesAvailable() > 0) {
        in.startTransaction();
        quint32 magic = 0;
        quint8 kind = 0;
        QString text;
        in >> magic >> kind >> text;
        if (!in.commitTransaction()) {
            if (socket->bytesAvailable() > MaxPendingBytes || in.status() == QDataStream::ReadCorruptData)
                socket->abort();
            return;
        }
        if (magic != HandOverMagic || kind > hok_Execute) {
            socket->abort();
            return;
        }
        if (FReceiver)
            FReceiver({static_cast<THandOverKind>(kind), text});
    }
}

bool TBorlexSingleInstance::HandOver(const std::vector<THandOver>& handOvers, int timeoutMs) const
{
    using namespace TBorlexSingleInstanceDetail;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The first instance may be a moment away from listening.
    for (;;) {
        socket.connectToServer(FServerName);
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 0))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    for (const THandOver& handOver : handOvers)
        out << HandOverMagic << static_cast<quint8>(handOver.Kind) << handOver.Text;
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 1))))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 1)));
    return true;
}
