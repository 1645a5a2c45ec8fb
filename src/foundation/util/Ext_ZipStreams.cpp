/*
 * Packs and unpacks zip data through libzip, both for a stream in memory and for files and folders
 * on disk. Packing to disk only registers the files; they are opened and read while zip_close
 * writes the archive, and progress and cancel are handled there. Unpacking to disk plans and
 * checks the entries first, writes them to a temporary folder inside the target, and then moves
 * them into place, undoing the moves if one fails. The limits for this are one shared value,
 * copied when a plan starts. A libzip source belongs to the archive only once the handover has
 * succeeded, which shapes the failure paths.
 */
#include "foundation/util/Ext_ZipStreams.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/LibZipHandles.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

using namespace Qt::StringLiterals;

namespace ExtZipStreamsDetail {

constexpr uint16_t ArchiveCorrupted = 2916;
constexpr uint16_t EntryTooLarge = 10240;
constexpr uint16_t EntryRefused = 10243;      // "... %s is refused ..."
constexpr uint16_t EntryInflatesMore = 10244; // "... %s unpacks to more than the %s bytes it declares."
constexpr uint16_t TooManyEntries = 10245;    // "The archive holds %s entries, more than the %s allowed."
constexpr uint16_t ArchiveTooLarge = 10246;   // "... unpack to %s bytes, more than the %s bytes allowed."
constexpr uint16_t PackingFiles = 5468;       // "Packing files..."

// Never returns, so code after a failed check can rely on the check. The reason becomes an error
// of its own, and the ArchiveCorrupted message is chained to it.
[[noreturn]] void RaiseZipError(const QString& reason)
{
    EBorlexError error = EBorlexError::CreateList({reason});
    RaiseChainedErrorRes(error, 1, ArchiveCorrupted);
}

// The text belongs to the error object, so it is copied here. Callers must take it before they
// call zip_error_fini or discard the archive.
QString ErrorText(zip_error_t* error)
{
    return QString::fromUtf8(LibZip().zip_error_strerror(error));
}

QString SourceErrorText(zip_source_t* source)
{
    return ErrorText(LibZip().zip_source_error(source));
}

QString ArchiveErrorText(zip_t* archive)
{
    return ErrorText(LibZip().zip_get_error(archive));
}

// The bytes a written buffer source holds.
QByteArray ReadWholeSource(zip_source_t* source)
{
    zip_stat_t stat;
    LibZip().zip_stat_init(&stat);
    // A field of zip_stat_t counts only when its bit in valid is set, so a source without a known
    // size is refused here.
    if (LibZip().zip_source_stat(source, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
        RaiseZipError(SourceErrorText(source));
    // Checked before the size is converted and memory is allocated for it.
    if (stat.size > static_cast<zip_uint64_t>(ZipStreamMaxUnpackedSize))
        RaiseZipError(u"archive too large"_s);
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    if (LibZip().zip_source_open(source) < 0)
        RaiseZipError(SourceErrorText(source));
    const zip_int64_t read = LibZip().zip_source_read(source, bytes.data(), stat.size);
    LibZip().zip_source_close(source);
    // The array was allocated without being filled, so a short read must not pass: its tail would
    // hold undefined bytes.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        RaiseZipError(SourceErrorText(source));
    return bytes;
}

} // namespace ExtZipStreamsDetail

using namespace ExtZipStreamsDetail;

// The stream is changed only at the end, after the archive has been written and read back; an
// error before that leaves its content as it was.
void ZipStreamInPlace(TBorlexStream& stream, const QString& entryName)
{
    zip_error_t error;
    LibZip().zip_error_init(&error);
    LibZipSourcePtr target(LibZip().zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) {
        const QString reason = ErrorText(&error);
        LibZip().zip_error_fini(&error);
        RaiseZipError(reason);
    }
    // The archive takes a reference of its own, so the written bytes outlive zip_close.
    LibZip().zip_source_keep(target.get());
    // ZIP_TRUNCATE starts a new archive, so libzip does not try to read one from the still empty
    // buffer.
    LibZipArchivePtr archive(LibZip().zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        const QString reason = ErrorText(&error);
        LibZip().zip_error_fini(&error);
        // Opening failed, so the archive did not take over the reference added above, and it is
        // given back here. The other reference still belongs to target.
        LibZip().zip_source_free(target.get());
        RaiseZipError(reason);
    }
    LibZip().zip_error_fini(&error);

    // This copy must live until zip_close: the source created from it only points to the bytes,
    // and the final 0 tells libzip not to free them.
    const QByteArray content = stream.Data();
    zip_source_t* entry = LibZip().zip_source_buffer(archive.get(), content.constData(),
                                                     static_cast<zip_uint64_t>(content.size()), 0);
    if (!entry)
        RaiseZipError(ArchiveErrorText(archive.get()));
    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index = LibZip().zip_file_add(archive.get(), name.constData(), entry, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // An entry that could not be added still belongs to the caller; after success the archive
        // frees it.
        LibZip().zip_source_free(entry);
        RaiseZipError(ArchiveErrorText(archive.get()));
    }
    if (LibZip().zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                          0) < 0)
        RaiseZipError(ArchiveErrorText(archive.get()));
    // The content is compressed and written here. If that fails, libzip keeps the archive open and
    // the handle still has to discard it; only success calls for the release below.
    if (LibZip().zip_close(archive.get()) < 0)
        RaiseZipError(ArchiveErrorText(archive.get()));
    // Closed: the archive is gone, the source keeps the bytes.
    (void)archive.release();
    const QByteArray packed = ReadWholeSource(target.get());
    stream.SetData(packed);
    stream.SetPosition(0);
}

void UnzipStreamInPlace(TBorlexStream& stream, int64_t maxUnpackedSize)
{
    // A negative limit becomes 0, which admits only an empty entry, and no caller can go beyond
    // ZipStreamMaxUnpackedSize.
    const int64_t limit = std::clamp<int64_t>(maxUnpackedSize, 0, ZipStreamMaxUnpackedSize);
    // The stream's bytes stay untouched until the entry has been read completely.
    const QByteArray packed = stream.Data();
    zip_error_t error;
    LibZip().zip_error_init(&error);
    // The source reads straight from packed without copying. packed is declared before the archive
    // handle and so is destroyed after it.
    zip_source_t* source = LibZip().zip_source_buffer_create(
        packed.constData(), static_cast<zip_uint64_t>(packed.size()), 0, &error);
    if (!source) {
        const QString reason = ErrorText(&error);
        LibZip().zip_error_fini(&error);
        RaiseZipError(reason);
    }
    LibZipArchivePtr archive(LibZip().zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        const QString reason = ErrorText(&error);
        LibZip().zip_error_fini(&error);
        // After a failed open the source still belongs to this function.
        LibZip().zip_source_free(source);
        RaiseZipError(reason);
    }
    LibZip().zip_error_fini(&error);
    if (LibZip().zip_get_num_entries(archive.get(), 0) <= 0)
        throw EBorlexError::CreateRes(ArchiveCorrupted);

    zip_stat_t stat;
    LibZip().zip_stat_init(&stat);
    // Only the first entry is unpacked; further entries of the archive are ignored.
    if (LibZip().zip_stat_index(archive.get(), 0, 0, &stat) < 0)
        RaiseZipError(ArchiveErrorText(archive.get()));
    const auto raiseTooLarge = [&](const QString& size) {
        EBorlexError tooLarge = EBorlexError::CreateResFmt(EntryTooLarge, {size, QString::number(limit)});
        RaiseChainedErrorRes(tooLarge, 1, ArchiveCorrupted);
    };
    // The 32-bit marker of a 64-bit size (or all bits set) records no size: only the data count then.
    const bool sizeKnown =
        (stat.valid & ZIP_STAT_SIZE) && stat.size != UINT64_MAX && stat.size != UINT32_MAX;
    // Refuses by the recorded size before anything is inflated; the loop below repeats the test on
    // the bytes really read.
    if (sizeKnown && stat.size > static_cast<zip_uint64_t>(limit))
        raiseTooLarge(QString::number(stat.size));

    LibZipFilePtr file(LibZip().zip_fopen_index(archive.get(), 0, 0));
    if (!file)
        RaiseZipError(ArchiveErrorText(archive.get()));
    // Grown only by what has been read: the recorded size is the archive's claim, not a fact.
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const zip_int64_t read = LibZip().zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0)
            RaiseZipError(ErrorText(LibZip().zip_file_get_error(file.get())));
        if (read == 0)
            break;
        // Tested before appending, so content never grows beyond the limit. With a limit of
        // 100000, a second full buffer would make 131072 bytes and is refused, reported as ">
        // 100000".
        if (content.size() + read > limit)
            raiseTooLarge(u"> "_s + QString::number(limit));
        content.append(buffer, static_cast<qsizetype>(read));
    }
    // An entry that ends early or runs longer than recorded is refused, and the stream still holds
    // the packed bytes at this point.
    if (sizeKnown && static_cast<zip_uint64_t>(content.size()) != stat.size)
        RaiseZipError(u"entry size differs from the recorded size"_s);
    stream.SetData(content);
    stream.SetPosition(0);
}

// ---- Folders and file lists

namespace ExtZipStreamsDetail {

// Created on first use. The reference lets SetZipExtractLimits write to the same object that
// PlanExtraction copies from.
TZipExtractLimits& CurrentLimits()
{
    static TZipExtractLimits limits;
    return limits;
}

QString ForwardSlashes(const QString& path)
{
    return QString(path).replace(u'\\', u'/');
}

// One packing run: what every file source needs to report progress and the user's cancel.
struct TZipPackRun
{
    bool ShowProgress = false;
    bool AllowCancel = false;
    // Set by the source callback and read by PackFiles when zip_close has failed, to tell a cancel
    // from a real write error.
    bool Cancelled = false;
};

// A file read only while the archive is written, so that the progress shows the entry being
// packed and a cancel stops the writer between two entries.
struct TZipFileSource
{
    // Points to a local variable of PackFiles, which is declared before the archive there and so
    // outlives the sources.
    TZipPackRun* Run = nullptr;
    QString FileName;
    QString EntryName;
    // Measured when the entry is queued and reported to libzip from here, so a size request needs
    // no open file.
    int64_t Size = 0;
    time_t ModificationTime = 0;
    QFile File;
    // The last failure of this source. The callback fills it before returning -1, and libzip
    // fetches it with ZIP_SOURCE_ERROR.
    zip_error_t Error;
};

// libzip drives one file through this function: userdata is the TZipFileSource, and the meaning of
// data and length depends on the command. A failing command stores its error in the source and
// returns -1.
zip_int64_t ZipFileSourceCallback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<TZipFileSource*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        if (source->Run->ShowProgress)
            ProgressAction_SetActionTxtInc(ShortenFileNameForDisplay(source->EntryName, 40));
        // The cancel is asked for only when a file is opened, so a file whose reading has begun is
        // finished first. The error makes zip_close fail, and Cancelled tells PackFiles why.
        if (source->Run->AllowCancel && UserAbortRequested()) {
            source->Run->Cancelled = true;
            LibZip().zip_error_set(&source->Error, ZIP_ER_CANCELLED, 0);
            return -1;
        }
        source->File.setFileName(source->FileName);
        if (!source->File.open(QIODevice::ReadOnly)) {
            LibZip().zip_error_set(&source->Error, ZIP_ER_OPEN, ENOENT);
            return -1;
        }
        return 0;
    case ZIP_SOURCE_READ: {
        // At the end of the file this returns 0, which libzip takes as the end of the entry.
        const qint64 read = source->File.read(static_cast<char*>(data), static_cast<qint64>(length));
        if (read < 0) {
            LibZip().zip_error_set(&source->Error, ZIP_ER_READ, EIO);
            return -1;
        }
        return read;
    }
    case ZIP_SOURCE_CLOSE:
        source->File.close();
        return 0;
    // Can be asked while the file is closed, so it is answered from the values stored when the
    // entry was queued.
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        LibZip().zip_stat_init(stat);
        stat->size = static_cast<zip_uint64_t>(source->Size);
        stat->mtime = source->ModificationTime;
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return LibZip().zip_error_to_data(&source->Error, data, length);
    // The source owns its state once zip_source_function has succeeded, and this is where that
    // state is deleted. Nothing may use it afterwards.
    case ZIP_SOURCE_FREE:
        LibZip().zip_error_fini(&source->Error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Names the commands handled above and ends with -1. Seeking is not among them, so libzip
        // treats the file as a stream read from start to end. A new command needs both its case
        // and its place in this list.
        return LibZip().zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                       ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                       -1);
    default:
        LibZip().zip_error_set(&source->Error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

[[noreturn]] void RaiseEntryRefused(const QString& name)
{
    throw EBorlexError::CreateResFmt(EntryRefused, {name});
}

// The entry's path below the target folder, or empty for a folder entry; refuses every name that
// could leave the folder.
QString CheckedEntryPath(const QString& rawName, bool& isFolder)
{
    // Backslashes are turned first, so that "..\x" meets the same test as "../x".
    const QString name = ForwardSlashes(rawName);
    isFolder = name.endsWith(u'/');
    // Refuses absolute names, names holding a zero character, and names with a drive letter such
    // as "C:x" or "C:/x".
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(QChar(0)) ||
        (name.size() >= 2 && name[1] == u':' && name[0].isLetter()))
        RaiseEntryRefused(rawName);
    // The path is rebuilt from its parts: "a/./b//c.txt" becomes "a/b/c.txt", while "a/../b" is
    // refused outright even though it would stay inside the folder.
    QStringList parts;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"."_s)
            continue;
        if (part == u".."_s)
            RaiseEntryRefused(rawName);
        parts.append(part);
    }
    // Nothing is left of a name such as "./", which stands for the target folder itself. The same
    // without the final slash, ".", would be a file without a name and is refused.
    if (parts.isEmpty()) {
        if (!isFolder)
            RaiseEntryRefused(rawName);
        return QString();
    }
    return parts.join(u'/');
}

// Unix archives record the file type: only plain files and folders are written.
void CheckEntryType(zip_t* archive, zip_uint64_t index, const QString& name)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (LibZip().zip_file_get_external_attributes(archive, index, 0, &system, &attributes) < 0)
        RaiseZipError(ArchiveErrorText(archive));
    if (system != ZIP_OPSYS_UNIX)
        return;
    // The upper 16 bits hold the Unix mode. For 0x81A40000 that is octal 100644, a plain file; a
    // symbolic link or a device has another type and is refused. Type 0 means that none was
    // recorded, and it passes.
    const mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    if (type != 0 && type != S_IFREG && type != S_IFDIR)
        RaiseEntryRefused(name);
}

struct TZipEntryPlan
{
    // The position in the archive, by which ExtractEntry opens the entry again.
    zip_uint64_t Index = 0;
    QString RawName; // as the archive gives it
    // The folder entry "a/b/" has the path "a/b"; only one that names the target itself, such as
    // "./", leaves it empty.
    QString Path;    // below the target folder; empty for a folder entry
    bool IsFolder = false;
    // The recorded size, which ExtractEntry demands exactly; 0 for a folder, whatever the archive
    // records.
    zip_uint64_t Size = 0;
    time_t ModificationTime = 0;
    // ModificationTime means something only when this is set.
    bool HasTime = false;
};

// The paths the entries of an archive take: a name twice, or one name as a file and as a folder,
// would have one entry overwrite or block another half-way, so the later entry is refused.
class TZipEntryNames
{
public:
    // Each leading part is entered as a folder and the last one as a file or folder. "a/b.txt"
    // enters the folder "a" and the file "a/b.txt"; a later file "a" is then refused, while
    // another "a/c.txt" passes.
    void Add(const TZipEntryPlan& entry)
    {
        if (entry.Path.isEmpty())
            return;
        const QStringList parts = entry.Path.split(u'/', Qt::SkipEmptyParts);
        QString path;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            path += parts[i];
            const bool isFile = i + 1 == parts.size() && !entry.IsFolder;
            // Folders may repeat, files may not. A path known as a file is refused in either role,
            // so no path is ever in both sets.
            if (FFiles.contains(path) || (isFile && FFolders.contains(path)))
                RaiseEntryRefused(entry.RawName);
            (isFile ? FFiles : FFolders).insert(path);
            path += u'/';
        }
    }

private:
    // Names are compared exactly, so "A.txt" and "a.txt" are two different files here.
    QSet<QString> FFiles;
    QSet<QString> FFolders;
};

// Every entry is checked before the first byte is written.
std::vector<TZipEntryPlan> PlanExtraction(zip_t* archive, bool noSubFolders)
{
    // A copy, so one set of limits holds for the whole plan.
    const TZipExtractLimits limits = CurrentLimits();
    const zip_int64_t count = LibZip().zip_get_num_entries(archive, 0);
    if (count <= 0)
        throw EBorlexError::CreateRes(ArchiveCorrupted);
    if (count > limits.MaxEntries)
        throw EBorlexError::CreateResFmt(TooManyEntries,
                                         {QString::number(count), QString::number(limits.MaxEntries)});
    std::vector<TZipEntryPlan> plan;
    plan.reserve(static_cast<size_t>(count));
    TZipEntryNames names;
    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        LibZip().zip_stat_init(&stat);
        if (LibZip().zip_stat_index(archive, index, 0, &stat) < 0)
            RaiseZipError(ArchiveErrorText(archive));
        // An entry without a recorded name gets an empty one, which CheckedEntryPath refuses.
        const QString rawName = (stat.valid & ZIP_STAT_NAME) ? QString::fromUtf8(stat.name) : QString();
        TZipEntryPlan entry;
        entry.Index = index;
        entry.RawName = rawName;
        entry.Path = CheckedEntryPath(rawName, entry.IsFolder);
        CheckEntryType(archive, index, rawName);
        // A file must record its size, because both the total below and the exact count in
        // ExtractEntry rest on it.
        if (!entry.IsFolder && !(stat.valid & ZIP_STAT_SIZE))
            RaiseZipError(u"entry without size"_s);
        entry.Size = entry.IsFolder ? 0 : stat.size;
        entry.HasTime = (stat.valid & ZIP_STAT_MTIME) != 0;
        entry.ModificationTime = stat.mtime;
        // The size alone is tested first: it and the total so far are then each within the limit,
        // so their sum cannot wrap around. With a limit of 100 and a total of 60, an entry of 50
        // is refused and reported as 110.
        if (entry.Size > static_cast<zip_uint64_t>(limits.MaxUnpackedSize) ||
            total + entry.Size > static_cast<zip_uint64_t>(limits.MaxUnpackedSize))
            throw EBorlexError::CreateResFmt(ArchiveTooLarge, {QString::number(total + entry.Size),
                                                               QString::number(limits.MaxUnpackedSize)});
        total += entry.Size;
        // Uses the full path, before it is shortened below. "a/x.txt" and "b/x.txt" therefore both
        // pass, and with zipo_NoSubFolders both end up with the path "x.txt".
        names.Add(entry);
        if (noSubFolders) {
            // Folder entries are left out of a flat extraction, but only after they have passed
            // the same checks as the others.
            if (entry.IsFolder)
                continue;
            entry.Path = entry.Path.section(u'/', -1);
        }
        plan.push_back(entry);
    }
    return plan;
}

// Refuses an entry that the target folder cannot take as it stands: a file where the entry needs a
// folder, or a folder where it is a file. Checked before anything is written.
void CheckDestinations(const std::vector<TZipEntryPlan>& plan, const QString& target)
{
    // The parent folders already looked up, so that many files in one folder cost a single check
    // of it.
    QSet<QString> folders;
    for (const TZipEntryPlan& entry : plan) {
        const QStringList parts = entry.Path.split(u'/', Qt::SkipEmptyParts);
        QString path;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            path += parts[i];
            if (!folders.contains(path)) {
                // Paths are joined by plain concatenation, so target must end with a slash;
                // ExtractZipToFolder sees to that.
                const QFileInfo info(target + path);
                if (info.exists() && !info.isDir())
                    RaiseEntryRefused(entry.RawName);
                folders.insert(path);
            }
            path += u'/';
        }
        if (entry.Path.isEmpty())
            continue;
        const QFileInfo info(target + entry.Path);
        // A file where a file is to go is accepted, as MoveExtracted replaces it; a folder for a
        // folder entry is simply reused.
        if (info.exists() && info.isDir() != entry.IsFolder)
            RaiseEntryRefused(entry.RawName);
    }
}

// Creates the folder once per extraction.
void MakeFolder(const QString& folder, QSet<QString>& made)
{
    if (made.contains(folder))
        return;
    if (!QDir().mkpath(folder))
        RaiseZipError(u"cannot create "_s + folder);
    made.insert(folder);
}

// Writes one entry below the folder; never more bytes than the entry declares.
void ExtractEntry(zip_t* archive, const TZipEntryPlan& entry, const QString& folder, QSet<QString>& made,
                  std::vector<char>& buffer)
{
    const QString& rawName = entry.RawName;
    const QString path = folder + entry.Path;
    if (entry.IsFolder) {
        MakeFolder(path, made);
        return;
    }
    // The parent is made even when the archive has no folder entry for it.
    MakeFolder(path.left(path.lastIndexOf(u'/')), made);
    LibZipFilePtr file(LibZip().zip_fopen_index(archive, entry.Index, 0));
    if (!file)
        RaiseZipError(ArchiveErrorText(archive));
    TSafeFileWriter output(path);
    zip_uint64_t written = 0;
    for (;;) {
        const zip_int64_t read = LibZip().zip_fread(file.get(), buffer.data(), buffer.size());
        if (read < 0)
            RaiseZipError(ErrorText(LibZip().zip_file_get_error(file.get())));
        if (read == 0)
            break;
        // Counted before writing, so the buffer that goes beyond the declared size never reaches
        // the file.
        written += static_cast<zip_uint64_t>(read);
        if (written > entry.Size)
            throw EBorlexError::CreateResFmt(EntryInflatesMore, {rawName, QString::number(entry.Size)});
        // The array only wraps the buffer without copying, and the next read overwrites it; Write
        // must be done with the bytes when it returns.
        output.Write(QByteArray::fromRawData(buffer.data(), qsizetype(read)));
    }
    if (written != entry.Size)
        RaiseZipError(u"entry size differs from the recorded size"_s);
    // Reached only when the number of bytes is exactly the recorded one. The time is set after
    // this, since writing would change it again.
    output.Commit();
    // The time is set through an open handle of the file in place.
    QFile extracted(path);
    if (entry.HasTime && extracted.open(QIODevice::ReadOnly))
        extracted.setFileTime(QDateTime::fromSecsSinceEpoch(entry.ModificationTime),
                              QFileDevice::FileModificationTime);
}

// Moves the extracted files from the temporary folder into the target, replacing files there. A
// replaced file is kept in the backup folder until every file is in place: when a move fails, the
// moved files go back, the replaced ones return and the folders made are removed, so the target
// is left as it was.
void MoveExtracted(const std::vector<TZipEntryPlan>& done, const QString& from, const QString& to,
                   const QString& backup)
{
    struct TMoved
    {
        QString Target;
        QString Source;
        // Empty also tells the undo steps that there is no file to put back.
        QString Kept; // the replaced file, or empty
    };
    std::vector<TMoved> moved;
    QStringList madeFolders;
    const auto makeFolder = [&madeFolders](const QString& folder) {
        // Walks up to the first folder that exists and notes the missing ones, outermost first.
        // For "/t/a/b" with only "/t" present that gives "/t/a" and "/t/a/b", which the undo
        // removes in reverse.
        QStringList missing;
        for (QString path = folder; !path.isEmpty() && !QFileInfo::exists(path);
             path = path.left(path.lastIndexOf(u'/')))
            missing.prepend(path);
        if (!QDir().mkpath(folder))
            RaiseZipError(u"cannot create "_s + folder);
        madeFolders += missing;
    };
    // Returns the error as a value instead of throwing, so the undo below can go on to the next
    // step when one rename fails.
    const auto rename = [](const QString& source, const QString& target) {
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(source).toStdString()),
                                std::filesystem::path(QFile::encodeName(target).toStdString()), error);
        return error;
    };
    try {
        QSet<QString> made;
        for (const TZipEntryPlan& entry : done) {
            const QString target = to + entry.Path;
            if (entry.IsFolder) {
                if (!made.contains(target))
                    makeFolder(target);
                made.insert(target);
                continue;
            }
            const QString folder = target.left(target.lastIndexOf(u'/'));
            if (!made.contains(folder))
                makeFolder(folder);
            made.insert(folder);
            const QString source = from + entry.Path;
            // The same name twice (files gathered from sub-folders): the later entry's file was
            // moved already.
            if (!QFileInfo::exists(source))
                continue;
            TMoved step{target, source, QString()};
            if (QFileInfo::exists(target)) {
                // moved grows by one with each finished step and any failure ends the loop, so
                // every kept file gets a number of its own.
                step.Kept = backup + QString::number(moved.size());
                if (const std::error_code error = rename(target, step.Kept))
                    RaiseZipError(QString::fromStdString(error.message()) + u": "_s + target);
            }
            // This step is not in moved yet, so its replaced file must go back here; the catch
            // block returns only the steps finished before it.
            if (const std::error_code error = rename(source, target)) {
                if (!step.Kept.isEmpty())
                    rename(step.Kept, target);
                RaiseZipError(QString::fromStdString(error.message()) + u": "_s + target);
            }
            moved.push_back(step);
        }
    } catch (...) {
        // Undone from last to first. The new file has to leave the target before the kept one can
        // return to that name.
        for (auto step = moved.rbegin(); step != moved.rend(); ++step) {
            rename(step->Target, step->Source);
            if (!step->Kept.isEmpty())
                rename(step->Kept, step->Target);
        }
        // rmdir removes only empty folders, so one that has received other files in the meantime
        // stays.
        for (auto folder = madeFolders.crbegin(); folder != madeFolders.crend(); ++folder)
            QDir().rmdir(*folder);
        throw;
    }
}

// Encrypts the entry when the extras give a password.
void ProtectEntry(zip_t* archive, zip_int64_t index, const TZipPackExtras* extras)
{
    if (!extras || extras->Password.isEmpty())
        return;
    const QByteArray password = extras->Password.toUtf8();
    if (LibZip().zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                         password.constData()) < 0)
        RaiseZipError(ArchiveErrorText(archive));
}

// Adds the source under the name, deflated (and encrypted when the extras give a password); the
// archive owns the source afterwards, also when adding fails.
void AddDeflatedEntry(zip_t* archive, const QString& entryName, zip_source_t* source,
                      const TZipPackExtras* extras)
{
    // Converted before the source can be freed: for a file, entryName is part of the callback
    // state, which is deleted together with the source.
    const QByteArray name = entryName.toUtf8();
    // ZIP_FL_OVERWRITE lets a later entry replace an earlier one of the same name instead of
    // failing.
    const zip_int64_t index =
        LibZip().zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        LibZip().zip_source_free(source);
        RaiseZipError(ArchiveErrorText(archive));
    }
    LibZip().zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    ProtectEntry(archive, index, extras);
}

void PackFiles(const QStringList& files, const QString& baseFolder, const QString& archiveName,
               uint8_t options, const TZipPackExtras* extras = nullptr)
{
    // Declared before the archive, because the callbacks write to it while the archive is closed
    // or discarded.
    TZipPackRun run;
    run.ShowProgress = (options & zipo_ShowProgress) != 0;
    run.AllowCancel = (options & zipo_AllowCancel) != 0;
    // Every file must be there before anything is written.
    for (const QString& fileName : files) {
        if (!QFileInfo(ForwardSlashes(fileName)).isFile())
            RaiseZipError(u"file not found: "_s + fileName);
    }
    int errorCode = 0;
    // From here on nothing is written under the archive's name until zip_close; an existing
    // archive there is not read, as ZIP_TRUNCATE drops its entries.
    const QByteArray nativeName = QFile::encodeName(ForwardSlashes(archiveName));
    // libzip writes a temporary file beside the archive and renames it when it closes.
    LibZipArchivePtr archive(
        LibZip().zip_open(nativeName.constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode));
    if (!archive) {
        zip_error_t error;
        LibZip().zip_error_init_with_code(&error, errorCode);
        const QString reason = ErrorText(&error);
        LibZip().zip_error_fini(&error);
        RaiseZipError(reason);
    }
    // An SQLite database this process has open goes in as a copy read through SQLite: reading the
    // file itself would drop the connection's locks, and it would miss what the write-ahead log
    // holds. Its side files go with the copy (it holds their content), never on their own.
    std::optional<QTemporaryDir> copies;
    // Copies are named by number, so databases with the same file name in different folders do not
    // collide.
    int copyCount = 0;
    for (const QString& fileName : files) {
        QString path = ForwardSlashes(fileName);
        // Taken from the original path, since path may be switched to the numbered copy below.
        const QString entryName = ZipEntryNameForFile(path, baseFolder);
        if (IsOpenDatabaseSideFile(path))
            continue;
        if (const QString database = OpenDatabaseFileOf(path); !database.isEmpty()) {
            // Made only when the first open database turns up. It has to last until zip_close,
            // which is when the copies are read.
            if (!copies)
                copies.emplace(GetTempFolder() + u"borlex-pack-XXXXXX"_s);
            if (!copies->isValid())
                RaiseZipError(copies->errorString());
            const QString copy = copies->filePath(QString::number(++copyCount));
            CopyOpenDatabaseFile(database, copy);
            path = copy;
        }
        // Looks at the copy if there is one, so size and time belong to the bytes that will be
        // read.
        const QFileInfo info(path);
        auto* state = new TZipFileSource;
        state->Run = &run;
        state->FileName = path;
        state->EntryName = entryName;
        state->Size = info.size();
        state->ModificationTime = static_cast<time_t>(info.lastModified().toSecsSinceEpoch());
        LibZip().zip_error_init(&state->Error);
        zip_source_t* source = LibZip().zip_source_function(archive.get(), ZipFileSourceCallback, state);
        if (!source) {
            LibZip().zip_error_fini(&state->Error);
            // Without a source there is no ZIP_SOURCE_FREE call, so this is the one place where
            // the state is deleted by hand.
            delete state;
            RaiseZipError(ArchiveErrorText(archive.get()));
        }
        AddDeflatedEntry(archive.get(), state->EntryName, source, extras);
    }
    if (extras) {
        // Added after the files, so a memory entry replaces a file that has the same entry name.
        for (const auto& [entryName, bytes] : extras->MemoryEntries) {
            // libzip reads the bytes when the archive is written; the extras outlive that.
            zip_source_t* source = LibZip().zip_source_buffer(archive.get(), bytes.constData(),
                                                              static_cast<zip_uint64_t>(bytes.size()), 0);
            if (!source)
                RaiseZipError(ArchiveErrorText(archive.get()));
            AddDeflatedEntry(archive.get(), ForwardSlashes(entryName), source, extras);
        }
    }
    // The files are opened, read and compressed inside this call. A file that has vanished since
    // the check above, or a cancel, therefore shows up here as a failure.
    if (LibZip().zip_close(archive.get()) < 0) {
        // Copied before the reset, which frees the archive and its error text.
        const QString reason = ArchiveErrorText(archive.get());
        archive.reset(); // discards: the temporary file goes, nothing is renamed
        if (run.Cancelled) {
            // After a cancel no archive is left under this name, not even one from an earlier run.
            QFile::remove(ForwardSlashes(archiveName));
            RaiseUserCancelled();
        }
        RaiseZipError(reason);
    }
    (void)archive.release();
}

} // namespace ExtZipStreamsDetail

TZipExtractLimits ZipExtractLimits()
{
    return CurrentLimits();
}

// Returns the earlier limits so that the caller can restore them. The new ones apply from the next
// plan on; UnzipStreamInPlace takes its limit as a parameter instead.
TZipExtractLimits SetZipExtractLimits(const TZipExtractLimits& limits)
{
    const TZipExtractLimits previous = CurrentLimits();
    CurrentLimits() = limits;
    return previous;
}

// With the base "/data/app", the file "/data/app/x/y.txt" becomes "x/y.txt", and "/etc/z.txt",
// which lies outside, becomes "etc/z.txt".
QString ZipEntryNameForFile(const QString& fileName, const QString& baseFolder)
{
    const QString path = ForwardSlashes(fileName);
    QString base = ForwardSlashes(baseFolder);
    // The closing slash keeps "/data/app" from matching "/data/apple/x.txt".
    if (!base.isEmpty() && !base.endsWith(u'/'))
        base += u'/';
    if (!base.isEmpty() && path.startsWith(base, Qt::CaseInsensitive))
        return path.mid(base.size());
    // Leading slashes go because an entry name is relative, and CheckedEntryPath would refuse an
    // absolute one on unpacking.
    qsizetype start = 0;
    while (start < path.size() && path[start] == u'/')
        ++start;
    return path.mid(start);
}

namespace ExtZipStreamsDetail {

// Packs with the progress window when the options ask for it.
void PackWithProgress(const QStringList& files, const QString& baseFolder, const QString& archiveName,
                      uint8_t options, const TZipPackExtras* extras)
{
    if (!(options & zipo_ShowProgress)) {
        PackFiles(files, baseFolder, archiveName, options, extras);
        return;
    }
    const qsizetype entries = files.size() + (extras ? extras->MemoryEntries.size() : 0);
    // The scope surrounds the whole packing run, because the source callbacks report their steps
    // to it from within zip_close.
    TProgressActionScope progress(PackingFiles, static_cast<int32_t>(entries) + 1,
                                  (options & zipo_AllowCancel) != 0);
    PackFiles(files, baseFolder, archiveName, options, extras);
}

} // namespace ExtZipStreamsDetail

void ZipFileList(const QStringList& files, const QString& baseFolder, const QString& archiveName,
                 uint8_t options)
{
    ExtZipStreamsDetail::PackWithProgress(files, baseFolder, archiveName, options, nullptr);
}

void ZipSingleFile(const QString& fileName, const QString& baseFolder, const QString& archiveName,
                   uint8_t options)
{
    ZipFileList({fileName}, baseFolder, archiveName, options);
}

namespace ExtZipStreamsDetail {

QStringList FilesOfFolders(const QStringList& folders)
{
    // Duplicates are not removed here: a file found through two folders gets the same entry name
    // twice, and AddDeflatedEntry keeps the later one.
    QStringList files;
    for (const QString& folder : folders) {
        QStringList found;
        FindFilesInFolders(ForwardSlashes(folder), u"*"_s, found, true);
        // A link could point anywhere on the machine: only what lies in the folder is packed.
        for (const QString& file : found) {
            if (!QFileInfo(file).isSymLink())
                files.append(file);
        }
    }
    return files;
}

} // namespace ExtZipStreamsDetail

void ZipFolderList(const QStringList& folders, const QStringList& furtherFiles, const QString& baseFolder,
                   const QString& archiveName, uint8_t options)
{
    // Without folders nothing is packed, even when furtherFiles has names. ZipFolderListEx has no
    // such condition and also packs further files or memory entries alone.
    if (folders.isEmpty())
        return;
    ZipFileList(ExtZipStreamsDetail::FilesOfFolders(folders) + furtherFiles, baseFolder, archiveName,
                options);
}

void ZipFolderListEx(const QStringList& folders, const QStringList& furtherFiles, const QString& baseFolder,
                     const QString& archiveName, uint8_t options, const TZipPackExtras& extras)
{
    using namespace ExtZipStreamsDetail;
    // The extras are passed by address and their bytes are read while the archive is written,
    // which is over when this call returns.
    PackWithProgress(FilesOfFolders(folders) + furtherFiles, baseFolder, archiveName, options, &extras);
}

void ZipFolder(const QString& folder, const QString& baseFolder, const QString& archiveName, uint8_t options)
{
    ZipFolderList({folder}, {}, baseFolder, archiveName, options);
}

// The archive stays open and belongs to the caller. A refused entry or an exceeded limit is raised
// before the target folder is created or changed.
void ExtractZipToFolder(zip_t* archive, const QString& targetFolder, uint8_t options)
{
    QString target = ForwardSlashes(targetFolder);
    if (!target.endsWith(u'/'))
        target += u'/';
    const std::vector<TZipEntryPlan> plan = PlanExtraction(archive, (options & zipo_NoSubFolders) != 0);
    // Asked before mkpath creates the folder, as the answer decides whether a failure may remove
    // it again.
    const bool targetExisted = QFileInfo(target).isDir();
    if (targetExisted)
        CheckDestinations(plan, target);
    if (!QDir().mkpath(target))
        RaiseZipError(u"cannot create "_s + target);
    const bool showProgress = (options & zipo_ShowProgress) != 0;
    const bool allowCancel = (options & zipo_AllowCancel) != 0;
    // Holds only entries written completely, so MoveExtracted never meets a partial file.
    std::vector<TZipEntryPlan> done;
    bool cancelled = false;
    try {
        // Inside the target, so that the files move by renaming.
        QTemporaryDir temporary(target + u".borlex-unzip-XXXXXX"_s);
        if (!temporary.isValid())
            RaiseZipError(temporary.errorString());
        // The extracted files get a folder of their own, so no entry name can clash with a kept
        // file such as "replaced-0".
        const QString folder = temporary.path() + u"/files/"_s;
        const QString backup = temporary.path() + u"/replaced-"_s;
        std::optional<TProgressActionScope> progress;
        if (showProgress)
            progress.emplace(PackingFiles, static_cast<int32_t>(plan.size()) + 1, allowCancel);
        QSet<QString> made;
        std::vector<char> buffer(size_t{1} << 17);
        for (const TZipEntryPlan& entry : plan) {
            if (showProgress)
                ProgressAction_SetActionTxtInc(ShortenFileNameForDisplay(entry.RawName, 40));
            ExtractEntry(archive, entry, folder, made, buffer);
            done.push_back(entry);
            // Asked after an entry is complete. A cancel ends the loop but not the extraction: the
            // entries finished so far are still moved into the target.
            if (allowCancel && UserAbortRequested()) {
                cancelled = true;
                break;
            }
        }
        MoveExtracted(done, folder, target, backup);
    } catch (...) {
        // The temporary folder has been cleaned up by now, as leaving the try block destroys it.
        // rmdir then removes the target only if it is empty.
        if (!targetExisted)
            QDir().rmdir(target);
        throw;
    }
    // Raised outside the try block, so the files already moved stay and the target is not removed.
    if (cancelled)
        RaiseUserCancelled();
}

namespace ExtZipStreamsDetail {

// An archive that holds a name twice fails libzip's consistency check without naming the entry:
// opened once more without that check, the plan refuses the entry by its name.
[[noreturn]] void RaiseDuplicateOrConsistencyError(zip_t* unchecked, const QString& reason)
{
    // Full paths are compared, so a repeated name is raised from inside this call. If the plan
    // finds nothing to refuse, control comes back and the reason of the first open is raised.
    if (unchecked)
        PlanExtraction(unchecked, false);
    RaiseZipError(reason);
}

} // namespace ExtZipStreamsDetail

void UnzipFileToFolder(const QString& archiveName, const QString& targetFolder, uint8_t options)
{
    const QByteArray nativeName = QFile::encodeName(ForwardSlashes(archiveName));
    const auto open = [&nativeName](int flags, int& errorCode) {
        return LibZipArchivePtr(LibZip().zip_open(nativeName.constData(), flags, &errorCode));
    };
    int errorCode = 0;
    // The consistency check makes libzip compare the archive's own records with each other, which
    // a plain open does not do in full.
    LibZipArchivePtr archive = open(ZIP_RDONLY | ZIP_CHECKCONS, errorCode);
    if (!archive) {
        zip_error_t error;
        LibZip().zip_error_init_with_code(&error, errorCode);
        const QString reason = ErrorText(&error) + u": "_s + archiveName;
        LibZip().zip_error_fini(&error);
        int uncheckedError = 0;
        LibZipArchivePtr unchecked;
        // Only a duplicate name is worth the second open; for other errors unchecked stays empty
        // and the reason is raised directly.
        if (errorCode == ZIP_ER_EXISTS)
            unchecked = open(ZIP_RDONLY, uncheckedError);
        RaiseDuplicateOrConsistencyError(unchecked.get(), reason);
    }
    ExtractZipToFolder(archive.get(), targetFolder, options);
}

void ExtractZipStreamToFolder(const QByteArray& bytes, const QString& targetFolder, uint8_t options)
{
    // A source that cannot be created is raised at once, while a failed open comes back as an
    // empty handle with error filled in, because the caller still has to look at its code.
    const auto open = [&bytes](int flags, zip_error_t& error) {
        // The source points to the caller's bytes without copying, so they must stay unchanged
        // until the extraction is over.
        zip_source_t* source = LibZip().zip_source_buffer_create(
            bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
        if (!source) {
            const QString reason = ErrorText(&error);
            LibZip().zip_error_fini(&error);
            RaiseZipError(reason);
        }
        LibZipArchivePtr archive(LibZip().zip_open_from_source(source, flags, &error));
        if (!archive)
            LibZip().zip_source_free(source);
        return archive;
    };
    zip_error_t error;
    LibZip().zip_error_init(&error);
    LibZipArchivePtr archive = open(ZIP_RDONLY | ZIP_CHECKCONS, error);
    if (!archive) {
        const QString reason = ErrorText(&error);
        // Read before zip_error_fini, after which the error must be initialised again for the
        // second open.
        const bool duplicate = error.zip_err == ZIP_ER_EXISTS;
        LibZip().zip_error_fini(&error);
        LibZipArchivePtr unchecked;
        if (duplicate) {
            LibZip().zip_error_init(&error);
            unchecked = open(ZIP_RDONLY, error);
            LibZip().zip_error_fini(&error);
        }
        RaiseDuplicateOrConsistencyError(unchecked.get(), reason);
    }
    LibZip().zip_error_fini(&error);
    ExtractZipToFolder(archive.get(), targetFolder, options);
}
