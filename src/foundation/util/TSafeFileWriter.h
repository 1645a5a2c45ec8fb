#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QIODevice;
class QSaveFile;

// Every file the program writes whole goes through this writer: the bytes go into a temporary
// file beside the target, which replaces the target only once every byte is written, flushed and
// synced; on any failure, and when the write is cancelled or the writer goes out of scope
// without Commit, the temporary file is removed and an existing target keeps its bytes.
//
// Writing into a device is not enough on its own: Qt's commit of a save file reports success
// after a buffered write failed (a full disk), leaving an empty or cut file in place of the old
// one, so the writer flushes and checks before it commits.
//
//   TSafeFileWriter file(fileName);       // 1709 when the temporary file cannot be made
//   image.save(&file.Device(), "PNG");    // or file.Write(bytes)
//   file.Commit();                        // 1709 with the system's reason; the old file stays
//
// Libraries that write a file by its name (libxlsxwriter) get a temporary name instead
// (ForPath, TemporaryName) and the writer renames that file over the target on Commit.
class TSafeFileWriter
{
public:
    // The target's failures raise errorText (a text with one "%s" for the target's name) with
    // the system's reason as its first line.
    explicit TSafeFileWriter(const QString& fileName, uint16_t errorText = DefaultErrorText);
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    // A writer whose bytes a library writes into the file TemporaryName (created empty, beside
    // the target, with the permissions a new file gets).
    static std::unique_ptr<TSafeFileWriter> ForPath(const QString& fileName,
                                                    uint16_t errorText = DefaultErrorText);

    // The whole file in one step.
    static void WriteFile(const QString& fileName, const QByteArray& bytes,
                          uint16_t errorText = DefaultErrorText);

    const QString& FileName() const { return FFileName; }
    // The open temporary file (not for ForPath writers).
    QIODevice& Device();
    // The temporary file a library writes into (ForPath writers only).
    const QString& TemporaryName() const { return FTemporaryName; }

    // Appends the bytes; raises when they are not all taken.
    void Write(const QByteArray& bytes);
    // Flushes, checks, syncs and puts the file in the target's place. Raises (removing the
    // temporary file) when any of it fails.
    void Commit();
    // Drops what was written; the target stays as it was. Never raises.
    void Cancel();
    bool Committed() const { return FCommitted; }

    // "The file %s could not be created."
    static constexpr uint16_t DefaultErrorText = 1709;

private:
    struct TPathMode
    {
    };
    TSafeFileWriter(const QString& fileName, uint16_t errorText, TPathMode);
    [[noreturn]] void Fail(const QString& reason);

    QString FFileName;
    uint16_t FErrorText;
    std::unique_ptr<QSaveFile> FFile;
    QString FTemporaryName;
    bool FCommitted = false;
};
