#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexStream;

// The one-entry ZIP archives in which the document archive keeps compressed content: a stream is
// packed in place into an archive of one deflated entry and unpacked again from the first entry,
// whatever its name (archives of other programs are read the same way).

// The largest content an archive entry may unpack to: 2 GiB.
inline constexpr int64_t ZipStreamMaxUnpackedSize = int64_t{2} * 1024 * 1024 * 1024;

// Replaces the stream's content (from position 0) by an archive holding it as one entry of that
// name, deflated at the default level. The position is 0 afterwards. A writer failure raises
// 2916 chained under the library's reason.
void ZipStreamInPlace(TBorlexStream& stream, const QString& entryName);
// Replaces the archive in the stream by the content of its first entry. An archive without
// entries, one that cannot be read, an entry whose recorded or actual unpacked size exceeds
// maxUnpackedSize (at most ZipStreamMaxUnpackedSize; the size with 10240 as the first line) and
// one whose actual size differs from the recorded one raise 2916. A recorded size that is the
// 32-bit marker of a 64-bit size is no size: only the actual one counts then. Memory grows with
// what has been unpacked, never with what the entry claims, and the stream keeps the archive on
// every failure.
void UnzipStreamInPlace(TBorlexStream& stream, int64_t maxUnpackedSize = ZipStreamMaxUnpackedSize);

// ---- Folders and file lists
//
// Archives read from outside (chosen by the user, downloaded, made by other programs) are checked
// before anything is written: every entry must stay inside the target folder (no absolute path,
// no "..", no symbolic link or device file), no two entries may take one name or one name as file
// and folder, no entry may need a folder where the target holds a file (or the other way round),
// the number of entries and the unpacked sizes are limited, and an entry that unpacks to more than
// it declares is refused. Extraction writes into a temporary folder inside the target and moves
// the files into place only when every entry was read, so a refused or damaged archive leaves the
// target folder as it was.

// Bits of the options byte of the folder helpers.
enum TZipOption : uint8_t
{
    zipo_ShowProgress = 1, // the progress window shows the entries
    zipo_AllowCancel = 2,  // the user may cancel
    zipo_NoSubFolders = 4, // extraction: every file straight into the target folder
    zipo_ShowAtOnce = 8,   // the progress window shows without delay
};

// The limits an extraction checks; the setting of the program applies to every extraction.
struct TZipExtractLimits
{
    int64_t MaxUnpackedSize = ZipStreamMaxUnpackedSize; // all entries together
    int64_t MaxEntries = 65535;
};
TZipExtractLimits ZipExtractLimits();
// Changes the limits (the program's settings); returns the ones it replaces.
TZipExtractLimits SetZipExtractLimits(const TZipExtractLimits& limits);

// The name under which a file is stored: its path relative to the base folder when it lies in it
// (compared without regard to case), else its full path without the leading "/". "\" counts as "/".
QString ZipEntryNameForFile(const QString& fileName, const QString& baseFolder);

// Packs the files, deflated, into the archive. The archive is written under a temporary name and
// renamed at the end: a failed or cancelled packing leaves no archive file of that name. A cancel
// raises the cancelled error after the cleaning up; other failures raise 2916 under their reason.
void ZipFileList(const QStringList& files, const QString& baseFolder, const QString& archiveName,
                 uint8_t options);
void ZipSingleFile(const QString& fileName, const QString& baseFolder, const QString& archiveName,
                   uint8_t options);
// Every file of the folders and their sub-folders (symbolic links are not followed), then the
// further files; an empty folder list does nothing.
void ZipFolderList(const QStringList& folders, const QStringList& furtherFiles, const QString& baseFolder,
                   const QString& archiveName, uint8_t options);
void ZipFolder(const QString& folder, const QString& baseFolder, const QString& archiveName, uint8_t options);

// What a packing may add beyond files: entries made in memory (name, bytes), stored after the
// files, and a password. With a password every entry is encrypted with AES-256, so the archive
// does not open without it.
struct TZipPackExtras
{
    QList<QPair<QString, QByteArray>> MemoryEntries;
    QString Password;
};
// ZipFolderList with the extras.
void ZipFolderListEx(const QStringList& folders, const QStringList& furtherFiles, const QString& baseFolder,
                     const QString& archiveName, uint8_t options, const TZipPackExtras& extras);

// Extracts every entry in order into the target folder (created when missing), keeping each
// entry's modification time. A refused entry raises 10243 with its name, an archive that cannot
// be read 2916; the target folder is then unchanged. A cancel stops after the current entry, moves
// the files extracted so far into place and raises the cancelled error.
void ExtractZipToFolder(struct zip* archive, const QString& targetFolder, uint8_t options);
void UnzipFileToFolder(const QString& archiveName, const QString& targetFolder, uint8_t options);
void ExtractZipStreamToFolder(const QByteArray& archive, const QString& targetFolder, uint8_t options);
