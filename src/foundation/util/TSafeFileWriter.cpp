/*
 * Writes a file so that the target is replaced only once the new content is complete. One mode
 * streams through a QSaveFile; the other, from ForPath, creates an empty file beside the target,
 * to be filled by name. Commit syncs the bytes and then puts the new file in the target's place,
 * while Cancel, also run by the destructor of an uncommitted writer, discards it. Failures pass
 * through Fail, which cancels before raising the error.
 */
#include "foundation/util/TSafeFileWriter.h"

#include "foundation/util/Ext_Files.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace TSafeFileWriterDetail {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A new empty file beside the target, with the permissions of an existing target, else those a
// new file gets (0666 less the umask); errno is kept on failure.
QString CreateBeside(const QString& fileName, int& error)
{
    const QFileInfo info(fileName);
    const QString folder = info.absolutePath();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    struct stat existing = {};
    const bool replaces = ::stat(QFile::encodeName(fileName).constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For data.txt this gives data-, a random number in base 36, then .txt. Staying in the
        // target's folder keeps both names on one file system, which rename needs.
        const QString name = folder + u"/."_s + info.completeBaseName() + u'-' +
                             QString::number(QRandomGenerator::global()->generate(), 36) + suffix;
        // O_EXCL makes the call fail if the name is taken, so no existing file is opened; only
        // that failure is retried with another number.
        const int fd =
            ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            error = errno;
            return {};
        }
        // The mode passed to open is cut by the umask, so an existing target's permissions are set
        // explicitly; the mask strips the file type bits.
        if (replaces)
            ::fchmod(fd, existing.st_mode & 07777);
        ::close(fd);
        return name;
    }
    error = EEXIST;
    return {};
}

// Syncs the file's bytes to the disk; 0 or the errno of the failure.
int SyncFile(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // errno is read before close, which could overwrite it.
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace TSafeFileWriterDetail

using namespace TSafeFileWriterDetail;

TSafeFileWriter::TSafeFileWriter(const QString& fileName, uint16_t errorText)
    : FFileName(fileName), FErrorText(errorText), FFile(std::make_unique<QSaveFile>(fileName))
{
    // Without the fallback, open fails where no temporary file can be created, rather than writing
    // straight into the target.
    FFile->setDirectWriteFallback(false);
    if (!FFile->open(QIODevice::WriteOnly))
        Fail(FFile->errorString());
}

TSafeFileWriter::TSafeFileWriter(const QString& fileName, uint16_t errorText, TPathMode)
    : FFileName(fileName), FErrorText(errorText)
{
    int error = 0;
    FTemporaryName = CreateBeside(fileName, error);
    if (FTemporaryName.isEmpty())
        Fail(SystemReason(error));
}

TSafeFileWriter::~TSafeFileWriter()
{
    if (!FCommitted)
        Cancel();
}

std::unique_ptr<TSafeFileWriter> TSafeFileWriter::ForPath(const QString& fileName, uint16_t errorText)
{
    return std::unique_ptr<TSafeFileWriter>(new TSafeFileWriter(fileName, errorText, TPathMode{}));
}

void TSafeFileWriter::WriteFile(const QString& fileName, const QByteArray& bytes, uint16_t errorText)
{
    TSafeFileWriter file(fileName, errorText);
    file.Write(bytes);
    file.Commit();
}

QIODevice& TSafeFileWriter::Device()
{
    Q_ASSERT(FFile);
    return *FFile;
}

void TSafeFileWriter::Write(const QByteArray& bytes)
{
    // A short write counts as a failure too.
    if (!FFile || FFile->write(bytes) != bytes.size())
        Fail(FFile ? FFile->errorString() : QString());
}

void TSafeFileWriter::Commit()
{
    if (FCommitted)
        return;
    if (FFile) {
        // The buffer first: a write that fails only here leaves the save file's error unset.
        if (!FFile->flush() || FFile->error() != QFileDevice::NoError)
            Fail(FFile->errorString());
        // The bytes must reach the disk before commit renames the file; otherwise a crash could
        // leave the target's name on incomplete content.
        if (::fsync(FFile->handle()) != 0)
            Fail(SystemReason(errno));
        if (!FFile->commit())
            Fail(FFile->errorString());
        FFile.reset();
    } else {
        if (const int error = SyncFile(FTemporaryName))
            Fail(SystemReason(error));
        // The rename replaces an existing target in one step, so readers see either the old file
        // or the new one.
        if (std::rename(QFile::encodeName(FTemporaryName).constData(),
                        QFile::encodeName(FFileName).constData()) != 0)
            Fail(SystemReason(errno));
    }
    FCommitted = true;
}

void TSafeFileWriter::Cancel()
{
    if (FCommitted)
        return;
    if (FFile) {
        FFile->cancelWriting();
        // The save file removes its temporary file when it goes.
        FFile.reset();
    }
    if (!FTemporaryName.isEmpty()) {
        QFile::remove(FTemporaryName);
        // With the name cleared, a later Cancel, such as the destructor's after Fail, has nothing
        // left to remove.
        FTemporaryName.clear();
    }
}

void TSafeFileWriter::Fail(const QString& reason)
{
    // The reason text was built before this call, so it outlives the save file that Cancel
    // destroys.
    Cancel();
    Ext_RaiseFileError(FErrorText, FFileName, reason);
}
