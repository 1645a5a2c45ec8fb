#include "TLoopbackHTTPServer.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpSocket>
#include <QUrl>

#include <stdexcept>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

TLoopbackHTTPServer::TLoopbackHTTPServer() : FServer(std::make_unique<QTcpServer>())
{
    Listen();
}

TLoopbackHTTPServer::TLoopbackHTTPServer(const QSslCertificate& certificate, const QSslKey& key)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(tls);
    FServer = std::move(server);
    FTls = true;
    Listen();
}

void TLoopbackHTTPServer::Listen()
{
    FServer->listen(QHostAddress::LocalHost, 0);
    connect(FServer.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = FServer->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            const auto read = [this, socket, buffer] {
                buffer->append(socket->readAll());
                if (const qsizetype end = buffer->indexOf("\r\n\r\n"); end >= 0) {
                    const QByteArray request = buffer->left(end + 4);
                    buffer->remove(0, end + 4);
                    Answer(socket, request);
                }
            };
            connect(socket, &QTcpSocket::readyRead, this, read);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            if (socket->bytesAvailable() > 0)
                read();
        }
    });
}

void TLoopbackHTTPServer::ReleaseHeld()
{
    Hold = nullptr;
    const auto held = std::exchange(FHeld, {});
    for (const auto& [socket, request] : held)
        if (socket)
            Answer(socket, request);
}

QString TLoopbackHTTPServer::BaseURL() const
{
    return FTls ? u"https://localhost:%1"_s.arg(FServer->serverPort())
                : u"http://127.0.0.1:%1"_s.arg(FServer->serverPort());
}

uint16_t TLoopbackHTTPServer::Port() const
{
    return FServer->serverPort();
}

void TLoopbackHTTPServer::Answer(QTcpSocket* socket, const QByteArray& request)
{
    const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
    QString path = first.size() > 1 ? QString::fromUtf8(first[1]) : QString();
    // Asked as a proxy: the whole address stands in the request line.
    if (path.startsWith(u"http://"_s) || path.startsWith(u"https://"_s))
        path = QUrl(path).path(QUrl::FullyEncoded);
    if (Hold) {
        FHeld.append({socket, request});
        Hold(path);
        return;
    }
    FRequests.append(path);
    FRequestHeaders.append(request);
    if (!RequiredProxyAuthorization.isEmpty()) {
        bool authorized = false;
        for (const QByteArray& line : request.split('\n'))
            if (line.trimmed().toLower().startsWith("proxy-authorization:") &&
                line.mid(line.indexOf(':') + 1).trimmed() == RequiredProxyAuthorization)
                authorized = true;
        if (!authorized) {
            socket->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n\r\n");
            return;
        }
    }
    if (Silent.contains(path))
        return;
    if (const auto redirect = Redirects.constFind(path); redirect != Redirects.constEnd()) {
        // The connection stays open for the request that follows the redirect.
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + redirect->toUtf8() +
                      "\r\nContent-Length: 0\r\n\r\n");
        return;
    }
    const auto found = Files.constFind(path);
    QByteArray body = found != Files.constEnd() ? *found : QByteArray("not found");
    QByteArray status = found != Files.constEnd() ? "200 OK" : "404 Not Found";
    QByteArray type = ContentTypes.value(path, "application/zip");
    QByteArray extra;
    if (found == Files.constEnd() && Route) {
        RoutedHeaders.clear();
        QByteArray routed;
        QByteArray routedType = "application/octet-stream";
        if (Route(path, routed, routedType)) {
            body = routed;
            status = "200 OK";
            type = routedType;
            for (const auto& [name, value] : RoutedHeaders)
                extra += name + ": " + value + "\r\n";
        }
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\n" + extra + "Content-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

TTestCertificates MakeTestCertificates(const QString& folder)
{
    const auto run = [&folder](const QStringList& arguments) {
        QProcess openssl;
        openssl.setWorkingDirectory(folder);
        openssl.start(u"openssl"_s, arguments);
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            throw std::runtime_error("openssl " + arguments.join(u' ').toStdString() +
                                     " failed: " + openssl.readAllStandardError().toStdString());
    };
    run({u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s,
         u"/CN=Borlex test authority"_s, u"-keyout"_s, u"ca.key"_s, u"-out"_s, u"ca.pem"_s});
    run({u"req"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-subj"_s, u"/CN=localhost"_s, u"-keyout"_s,
         u"server.key"_s, u"-out"_s, u"server.csr"_s});
    QFile extensions(folder + u"/server.ext"_s);
    extensions.open(QIODevice::WriteOnly);
    extensions.write("subjectAltName=DNS:localhost\n");
    extensions.close();
    run({u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.pem"_s, u"-CAkey"_s, u"ca.key"_s,
         u"-CAcreateserial"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"server.ext"_s, u"-out"_s,
         u"server.pem"_s});
    const auto read = [&folder](const QString& name) {
        QFile file(folder + u'/' + name);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    TTestCertificates made;
    made.Authority = QSslCertificate(read(u"ca.pem"_s));
    made.Server = QSslCertificate(read(u"server.pem"_s));
    made.ServerKey = QSslKey(read(u"server.key"_s), QSsl::Rsa);
    return made;
}

namespace TLoopbackHTTPServerDetail {

uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put16(QByteArray& out, uint32_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace TLoopbackHTTPServerDetail

QByteArray StoredZipArchive(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    using namespace TLoopbackHTTPServerDetail;
    QByteArray out;
    QByteArray central;
    for (const auto& [name, data] : entries) {
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = Crc32(data);
        const auto size = static_cast<uint32_t>(data.size());
        Put32(out, 0x04034b50u);
        Put16(out, 20);
        Put16(out, 0);
        Put16(out, 0); // stored
        Put16(out, 0);
        Put16(out, 0x21);
        Put32(out, crc);
        Put32(out, size);
        Put32(out, size);
        Put16(out, static_cast<uint32_t>(name.size()));
        Put16(out, 0);
        out.append(name);
        out.append(data);

        Put32(central, 0x02014b50u);
        Put16(central, 20);
        Put16(central, 20);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0x21);
        Put32(central, crc);
        Put32(central, size);
        Put32(central, size);
        Put16(central, static_cast<uint32_t>(name.size()));
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put32(central, 0);
        Put32(central, offset);
        central.append(name);
    }
    const auto centralOffset = static_cast<uint32_t>(out.size());
    out.append(central);
    Put32(out, 0x06054b50u);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put32(out, static_cast<uint32_t>(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}
