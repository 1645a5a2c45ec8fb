/*
 * Lists, copies, moves, dates, reads and deletes files and folders. A folder copy passes each file
 * through CopyFileOrFail, directly or by way of CopyFileIfNewer, down to CopyBytes, which writes
 * through a TSafeFileWriter; permissions and then the modification time are put on the finished
 * target. MoveFileOrFail renames and falls back on CopyBytes between file systems. Files of an
 * open database need care throughout, because opening and closing one here would drop the locks
 * its connection holds.
 */
#include "foundation/util/Ext_Files.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTime>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ExtFilesDetail {

// 1 << 20 is 1048576 bytes; copying and comparing hold pieces of at most this size in memory,
// however large the file is.
constexpr qint64 CopyChunkSize = 1 << 20;

QString Slashed(const QString& path)
{
    QString result = path;
    result.replace(u'\\', u'/');
    return result;
}

QString WithSlash(const QString& folder)
{
    // An empty folder comes out as "/", the root. Callers have to turn away empty names first, as
    // Ext_ListSubFolders and CopyFolderFiles do, or they would walk the whole file system.
    QString result = Slashed(folder);
    if (!result.endsWith(u'/'))
        result += u'/';
    return result;
}

// The folder part with its trailing "/", empty for a bare name.
QString FolderOf(const QString& fileName)
{
    const QString name = Slashed(fileName);
    return name.left(name.lastIndexOf(u'/') + 1);
}

double DayNumberOf(const QDateTime& dateTime)
{
    // The day number is built from local clock time, the same reading that DateTimeOf applies on
    // the way back.
    const QDateTime local = dateTime.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    double dayNumber = 0;
    Ext_EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                       time.msec(), dayNumber);
    return dayNumber;
}

// Invalid for a day number outside the years 1 to 9999.
QDateTime DateTimeOf(double dayNumber)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (!Ext_DecodeDateTime(dayNumber, year, month, day, hour, minute, second, msec))
        return QDateTime();
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::LocalTime);
}

bool SetModificationTime(const QString& fileName, const QDateTime& time)
{
    // The time is set through an open handle; reading access is enough for the owner.
    // Closing the handle would drop an open database's locks.
    if (!OpenDatabaseFileOf(fileName).isEmpty())
        return false;
    QFile file(fileName);
    // An invalid time, such as DateTimeOf gives for a day number out of range, is turned down
    // before the file is opened.
    return time.isValid() && file.open(QIODevice::ReadOnly) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

[[noreturn]] void RaiseWithReason(uint16_t textNumber, const QString& name, const QString& reason)
{
    Ext_RaiseFileError(textNumber, name, reason);
}

// Makes an existing read-only target writable for its owner for the time of a copy over it: the
// copy replaces it anyway, and the file writer refuses to replace a file it could not write.
// Unless released, the old permissions come back, so a failed copy leaves the target as it was.
class WritableTargetScope
{
public:
    explicit WritableTargetScope(const QString& target) : FTarget(target)
    {
        const QFileInfo info(target);
        // A missing target, a folder or a file that is already writable needs no change; FChanged
        // stays false and the destructor does nothing.
        if (!info.isFile() || info.isWritable())
            return;
        FOldPermissions = info.permissions();
        // FChanged records success, so permissions that could not be changed are not put back
        // either.
        FChanged = QFile::setPermissions(target, FOldPermissions | QFileDevice::WriteOwner);
    }
    ~WritableTargetScope()
    {
        if (FChanged)
            QFile::setPermissions(FTarget, FOldPermissions);
    }
    // A copy of the scope would restore the permissions a second time, possibly after Release() on
    // the other one.
    WritableTargetScope(const WritableTargetScope&) = delete;
    WritableTargetScope& operator=(const WritableTargetScope&) = delete;
    void Release() { FChanged = false; }

private:
    QString FTarget;
    QFileDevice::Permissions FOldPermissions;
    bool FChanged = false;
};

// Writes the whole target beside its place and renames it over the old one only when complete.
// A read-only target is replaced too (its owner may always make it writable).
void CopyBytes(const QString& source, const QString& target, const QString& sourceText,
               const QString& targetText)
{
    // An open database is neither read as a file nor replaced under its connection.
    CheckNotOpenDatabaseFile(source);
    CheckNotOpenDatabaseFile(target);
    // The source is opened before anything touches the target, so an unreadable source leaves the
    // target's permissions alone as well.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        RaiseWithReason(1044, sourceText, in.errorString());
    // Declared before the writer and so destroyed after it: when an exception leaves this
    // function, the writer is gone before the old permissions return.
    WritableTargetScope writable(target);
    TSafeFileWriter out(target);
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(CopyChunkSize);
        // An empty chunk means either a read error or the end of the file, and the error state
        // tells which. Raising here skips Commit(), so a partly read source never replaces the
        // target.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            RaiseWithReason(1709, targetText, in.errorString());
        if (chunk.isEmpty())
            break;
        out.Write(chunk);
    }
    out.Commit();
    // The old file is gone; the new one gets its permissions from the caller.
    writable.Release();
}

void CheckSourceExists(const QString& source, const QString& sourceText)
{
    // isFile() follows symbolic links, so a link to a file is accepted, while a folder is reported
    // like a missing file.
    if (!QFileInfo(source).isFile())
        throw EBorlexError::CreateResFmt(1044, {sourceText});
}

// Windows-style masks: "*.*" stands for every name, with or without a dot.
QStringList NameFilters(const QString& masks)
{
    QStringList list;
    Ext_SplitByChar(masks, u';', list, true, true);
    // Qt takes "*.*" literally and wants a dot in the name, so "README" would be missed without
    // this change.
    for (QString& mask : list) {
        if (mask == u"*.*"_s)
            mask = u"*"_s;
    }
    return list;
}

// Names matching any of the filters; no filters match nothing.
void CollectFiles(const QString& folder, const QStringList& filters, bool recursive, QStringList& found)
{
    // QDir reads an empty filter list as no restriction and would return every file, so this case
    // has to end here.
    if (filters.isEmpty())
        return;
    const QDir dir(folder);
    // Without QDir::CaseSensitive the filters ignore case. The folder must come with its trailing
    // "/", since the names are simply appended to it.
    for (const QFileInfo& info :
         dir.entryInfoList(filters, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        found.append(folder + info.fileName());
    if (!recursive)
        return;
    // Sub-folders are listed without the masks, as "*.txt" would hardly match a folder's name.
    // Leaving out symbolic links keeps a link to a parent folder from causing endless recursion.
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        CollectFiles(folder + info.fileName() + u'/', filters, true, found);
}

// Sorted ignoring case; names that differ only in case are different files and both stay.
void SortUnique(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // The second, case-sensitive comparison brings equal names next to each other, which
        // std::unique needs. Without it "A", "a", "A" could stay in that order and keep the
        // duplicate.
        const int byText = a.compare(b, Qt::CaseInsensitive);
        return byText != 0 ? byText < 0 : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

void ListFolders(const QString& folder, QStringList& list, bool subFolders, bool includeHidden)
{
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (includeHidden)
        filters |= QDir::Hidden;
    for (const QFileInfo& info : QDir(folder).entryInfoList(filters, QDir::Name)) {
        const QString path = folder + info.fileName();
        // A folder is added before the walk goes into it, which puts parents before children. A
        // hidden folder that is not listed is not entered either.
        list.append(path);
        if (subFolders)
            ListFolders(path + u'/', list, true, includeHidden);
    }
}

// CopyFolderFiles deletes a source file on the strength of a true result, so every doubt, such as
// a file that cannot be opened or a failed read, must answer false.
bool SameContent(const QString& a, const QString& b)
{
    // An open database is never read as a file: it counts as changed.
    if (!OpenDatabaseFileOf(a).isEmpty() || !OpenDatabaseFileOf(b).isEmpty())
        return false;
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        const QByteArray chunk = fa.read(CopyChunkSize);
        // Exactly as many bytes are asked of the second file as the first one gave, so the pieces
        // stay aligned. Two empty files skip the loop and count as equal.
        if (chunk.isEmpty() || fb.read(chunk.size()) != chunk)
            return false;
    }
    return fb.atEnd();
}

bool SameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath() is empty for a missing file; without the first test two missing files
    // would pass as the same one.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool IsSameOrBelow(const QString& canonicalPath, const QString& canonicalFolder)
{
    // The added "/" keeps a neighbour out: "/a/bc" begins with "/a/b" but does not lie below it.
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + u'/');
}

void WriteOrFail(const QString& fileName, QIODevice::OpenMode mode, const QByteArray& bytes)
{
    QFile file(Slashed(fileName));
    // QFile buffers what is written, so a full disk may show up only in flush(). Without that call
    // the failure would pass unnoticed when the file is closed.
    if (!file.open(mode) || file.write(bytes) != bytes.size() || !file.flush())
        RaiseWithReason(1709, fileName, file.errorString());
}

} // namespace ExtFilesDetail

void ForceFileFolder(const QString& fileName)
{
    // What follows the last delimiter is taken as a file name: "/a/b" creates "/a", while "/a/b/"
    // creates "/a/b" too. Pass a folder with its trailing delimiter to have it created itself.
    const QString folder = ExtFilesDetail::FolderOf(fileName);
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return;
    if (!QDir().mkpath(folder))
        throw EBorlexError::CreateResFmt(2759, {folder});
}

bool DeleteFolderTree(const QString& folder)
{
    // QDir takes an empty path as the current folder, which would be deleted with everything in
    // it.
    if (folder.isEmpty())
        return false;
    QDir dir(ExtFilesDetail::Slashed(folder));
    return !dir.exists() || dir.removeRecursively();
}

void FindFilesInFolders(const QString& folders, const QString& masks, QStringList& list, bool subFolders)
{
    if (folders.isEmpty())
        return;
    list.clear();
    QStringList folderList;
    Ext_SplitByChar(folders, u';', folderList, true, true);
    const QStringList filters = ExtFilesDetail::NameFilters(masks);
    // The results of all folders are gathered before sorting, so overlapping folders, such as
    // "/a;/a/b" searched with sub-folders, give each file once.
    QStringList found;
    for (const QString& folder : folderList) {
        const QString path = ExtFilesDetail::WithSlash(folder);
        if (!QFileInfo(path).isDir())
            continue;
        ExtFilesDetail::CollectFiles(path, filters, subFolders, found);
    }
    ExtFilesDetail::SortUnique(found);
    list.append(found);
}

void Ext_ListSubFolders(const QString& folder, QStringList& list, bool subFolders, bool includeHidden)
{
    if (folder.isEmpty())
        return;
    ExtFilesDetail::ListFolders(ExtFilesDetail::WithSlash(folder), list, subFolders, includeHidden);
}

qint64 Ext_FileSize(const QString& fileName)
{
    const QFileInfo info(ExtFilesDetail::Slashed(fileName));
    return info.isFile() ? info.size() : -1;
}

double GetFileDate(const QString& fileName)
{
    const QFileInfo info(ExtFilesDetail::Slashed(fileName));
    // exists() holds for folders too, so a folder's date is returned, whereas Ext_FileSize gives
    // -1 for a folder.
    return info.exists() ? ExtFilesDetail::DayNumberOf(info.lastModified()) : 0;
}

bool SetFileDate(const QString& fileName, double dateTime)
{
    return ExtFilesDetail::SetModificationTime(ExtFilesDetail::Slashed(fileName),
                                               ExtFilesDetail::DateTimeOf(dateTime));
}

bool HasFileVariants(const QString& fileName)
{
    const QString name = ExtFilesDetail::Slashed(fileName);
    const QString folder = ExtFilesDetail::FolderOf(name);
    // For "plan.abc" the base is "plan": "PLAN.txt", "plan.abc.bak" and "plan" count, "plan2.abc"
    // does not. The file itself need not exist, and the search stops at the second match.
    const QString base = ExtractFileBaseName(name);
    int count = 0;
    const QDir dir(folder.isEmpty() ? u"."_s : folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        const bool variant = entry.compare(base, Qt::CaseInsensitive) == 0 ||
                             entry.startsWith(base + u'.', Qt::CaseInsensitive);
        if (variant && ++count > 1)
            return true;
    }
    return false;
}

void CopyFileOrFail(const QString& source, const QString& target)
{
    const QString from = ExtFilesDetail::Slashed(source);
    const QString to = ExtFilesDetail::Slashed(target);
    ExtFilesDetail::CheckSourceExists(from, source);
    const QFileInfo info(from);
    ExtFilesDetail::CopyBytes(from, to, source, target);
    // Write access for the owner is added so that the copy of a read-only file can be changed or
    // replaced later; MoveFileOrFail keeps the permissions as they are.
    QFile::setPermissions(to, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    // Like the system copy, the copy keeps the source's time, so that a later newer-than test
    // compares the file with itself as equal.
    ExtFilesDetail::SetModificationTime(to, info.lastModified());
}

void MoveFileOrFail(const QString& source, const QString& target)
{
    const QString from = ExtFilesDetail::Slashed(source);
    const QString to = ExtFilesDetail::Slashed(target);
    ExtFilesDetail::CheckSourceExists(from, source);
    // std::rename replaces an existing target in one step, whereas QFile::rename refuses when the
    // target exists.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return;
    // errno is saved at once because later calls may overwrite it. EXDEV means that the two names
    // lie on different file systems, the one failure that copying can get round.
    const int error = errno;
    if (error != EXDEV)
        ExtFilesDetail::RaiseWithReason(1709, target, QString::fromLocal8Bit(std::strerror(error)));
    const QFileInfo info(from);
    ExtFilesDetail::CopyBytes(from, to, source, target);
    QFile::setPermissions(to, info.permissions());
    ExtFilesDetail::SetModificationTime(to, info.lastModified());
    // The copy is complete; should the source refuse to go, the file is in both places.
    QFile::remove(from);
}

bool CopyFileIfNewer(const QString& source, const QString& target, int mode)
{
    const QFileInfo from(ExtFilesDetail::Slashed(source));
    const QFileInfo to(ExtFilesDetail::Slashed(target));
    if (!from.isFile())
        return false;
    if (to.exists()) {
        const QDateTime sourceTime = from.lastModified();
        const QDateTime targetTime = to.lastModified();
        // With equal times mode 0 copies and mode 1 does not. As a copy takes over the source's
        // time, a second run in mode 1 leaves an unchanged file alone, while mode 0 copies it
        // again.
        const bool replace =
            (mode == 0 && sourceTime >= targetTime) || (mode == 1 && sourceTime > targetTime) || mode == 2;
        if (!replace)
            return false;
    }
    ForceFileFolder(target);
    CopyFileOrFail(source, target);
    return true;
}

void CopyFolderFiles(const QString& source, const QString& target, const QString& masks, bool withSubFolders,
                     int mode, bool clearReadOnly, bool deleteSource)
{
    if (source.isEmpty() || target.isEmpty())
        return;
    const QString from = ExtFilesDetail::WithSlash(source);
    const QString to = ExtFilesDetail::WithSlash(target);
    // The target has to exist before its canonical path is asked for, as that is empty for a
    // missing folder and the comparisons below would fail to recognise the target.
    ForceFileFolder(to);
    const QString fromCanonical = QFileInfo(from).canonicalFilePath();
    const QString toCanonical = QFileInfo(to).canonicalFilePath();
    if (fromCanonical.isEmpty() || fromCanonical == toCanonical)
        return;

    QStringList folders{from};
    if (withSubFolders) {
        QStringList subFolders;
        Ext_ListSubFolders(from, subFolders, true, true);
        for (const QString& folder : subFolders) {
            // When copying "/a" to "/a/b", the target is itself among the sub-folders found; it
            // and everything below it are passed over.
            if (ExtFilesDetail::IsSameOrBelow(QFileInfo(folder).canonicalFilePath(), toCanonical))
                continue;
            // Source "/a/" and folder "/a/x/y" leave "x/y", which is put behind the target.
            // Folders are created even when no file in them matches the masks.
            const QString targetFolder = to + folder.mid(from.size()) + u'/';
            ForceFileFolder(targetFolder);
            folders.append(folder + u'/');
        }
    }
    QStringList files;
    const QStringList filters = ExtFilesDetail::NameFilters(masks);
    // The search is not recursive because folders already holds every wanted level; recursion
    // would enter the target left out above. The list is complete before the first copy, so new
    // copies cannot join it.
    for (const QString& folder : folders)
        ExtFilesDetail::CollectFiles(folder, filters, false, files);
    ExtFilesDetail::SortUnique(files);

    for (const QString& file : files) {
        const QString targetFile = to + file.mid(from.size());
        // Links can make both paths lead to one file. Going on would let deleteSource remove the
        // only copy.
        if (ExtFilesDetail::SameFile(file, targetFile))
            continue;
        if (clearReadOnly) {
            const QFileInfo existing(targetFile);
            if (existing.isFile() && !existing.permission(QFileDevice::WriteOwner))
                QFile::setPermissions(targetFile, existing.permissions() | QFileDevice::WriteOwner);
        }
        bool copied = true;
        // Mode 2 raises when a source file has vanished since it was listed; CopyFileIfNewer would
        // return false and go on.
        if (mode == 2)
            CopyFileOrFail(file, targetFile);
        else
            copied = CopyFileIfNewer(file, targetFile, mode);
        // The contents are compared just for files that were not copied. A source file that cannot
        // be deleted stays without an error.
        if (deleteSource && (copied || ExtFilesDetail::SameContent(file, targetFile)))
            TryDeleteFile(file);
    }
}

void AppendLineToUTF8File(const QString& fileName, const QString& text)
{
    // The file is not opened in text mode, so CR LF is written as it stands on every platform.
    ExtFilesDetail::WriteOrFail(fileName, QIODevice::WriteOnly | QIODevice::Append, text.toUtf8() + "\r\n");
}

void CreateEmptyFile(const QString& fileName)
{
    ExtFilesDetail::WriteOrFail(fileName, QIODevice::WriteOnly | QIODevice::Truncate, QByteArray());
}

void CheckFileCreatable(const QString& fileName)
{
    const QString name = ExtFilesDetail::Slashed(fileName);
    QFile file(name);
    if (QFileInfo::exists(name)) {
        // An existing file is only opened: a check must never destroy what is there.
        if (QFileInfo(name).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Append))
            ExtFilesDetail::RaiseWithReason(1709, fileName, file.errorString());
        return;
    }
    // NewOnly fails if someone else has created the file since the test above, so the remove()
    // below applies to the file created here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        ExtFilesDetail::RaiseWithReason(1709, fileName, file.errorString());
    file.close();
    file.remove();
}

bool TryDeleteFile(const QString& fileName)
{
    const QString name = ExtFilesDetail::Slashed(fileName);
    // isDir() follows symbolic links, so a link to a folder is refused as well.
    return !name.isEmpty() && !QFileInfo(name).isDir() && QFile::remove(name);
}

QString RenameFileExtension(const QString& fileName, const QString& ext)
{
    const QString newName = ChangeFileExtension(fileName, ext);
    // The result is dropped, so the returned name does not prove that the file now has it; a
    // caller that depends on this has to check.
    QFile::rename(ExtFilesDetail::Slashed(fileName), ExtFilesDetail::Slashed(newName));
    return newName;
}

void FileToByteArrayVariant(const QString& fileName, QByteArray& bytes)
{
    CheckNotOpenDatabaseFile(fileName);
    QFile file(ExtFilesDetail::Slashed(fileName));
    if (!file.open(QIODevice::ReadOnly))
        ExtFilesDetail::RaiseWithReason(1044, fileName, file.errorString());
    bytes = file.readAll();
    // readAll() returns an empty array both for an empty file and for a failed read; the error
    // state tells them apart.
    if (file.error() != QFileDevice::NoError)
        ExtFilesDetail::RaiseWithReason(1044, fileName, file.errorString());
}

void ByteArrayVariantToFile(const QString& fileName, const QByteArray& bytes)
{
    TSafeFileWriter::WriteFile(ExtFilesDetail::Slashed(fileName), bytes);
}

void Ext_RaiseFileError(uint16_t textNumber, const QString& name, const QString& reason)
{
    EBorlexError error = EBorlexError::CreateResFmt(textNumber, {name});
    if (!reason.isEmpty()) {
        // The formatted text is read into the list, behind the reason, before SetMessage replaces
        // it.
        error.SetErrors({reason, error.Message()});
        error.SetMessage(GetErrorMessageText(error, true));
    }
    throw error;
}

QString GetTempFolder()
{
    return ExtFilesDetail::WithSlash(QDir::tempPath());
}

QString CreateTempFileName()
{
    // "BLX" and six random characters; open() creates the file exclusively with owner-only access.
    QTemporaryFile file(GetTempFolder() + u"BLX_XXXXXX.tmp"_s);
    // Otherwise the destructor of the local object would delete the file on return.
    file.setAutoRemove(false);
    if (!file.open())
        ExtFilesDetail::RaiseWithReason(5642, QString(), file.errorString());
    file.close();
    return file.fileName();
}

QString GetComputerNameText()
{
    // "host.domain" gives "host"; a name without a dot is returned whole.
    return QSysInfo::machineHostName().section(u'.', 0, 0);
}

QString ProgramFileDescription()
{
    return QCoreApplication::applicationName();
}

bool Ext_ReadRegularFile(const QString& fileName, qint64 maxBytes, QByteArray& bytes)
{
    // Cleared first, so each false result leaves bytes empty.
    bytes.clear();
    if (fileName.isEmpty() || !OpenDatabaseFileOf(fileName).isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(fileName);
    // Without O_NONBLOCK, opening a FIFO for reading waits for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status
    {
    };
    // The checks use the opened handle and not the name, so the file cannot be exchanged between
    // check and read. The size limit is tested before memory is reserved.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
        qint64(status.st_size) > maxBytes) {
        ::close(fd);
        return false;
    }
    QByteArray data;
    data.resize(qsizetype(status.st_size));
    qint64 done = 0;
    // read() may deliver less than asked for, so the loop goes on from done. EINTR is a mere
    // interruption and is repeated; 0 means the file ended before the size it reported.
    while (done < data.size()) {
        const ssize_t got = ::read(fd, data.data() + done, size_t(data.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    // A file that shrank while being read is rejected whole; bytes that were added after the size
    // was taken are not read.
    if (done != data.size())
        return false;
    bytes = std::move(data);
    return true;
}
