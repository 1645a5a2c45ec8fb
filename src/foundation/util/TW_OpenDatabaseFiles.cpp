/*
 * Keeps a process-wide list of open database files and answers whether a path names one of them or
 * a side file. Paths are made canonical before comparison, so links and relative names lead to the
 * same entry. One mutex guards the list; each public function that reads or changes it takes the
 * lock itself, while FindLocked relies on its caller holding it.
 */
#include "foundation/util/TW_OpenDatabaseFiles.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWOpenDatabaseFilesDetail {

constexpr uint16_t TextOpenDatabaseFile = 11990;
constexpr uint16_t TextNotOpenAnyMore = 11991;

struct TOpenFile
{
    // Serves only as a key for unregistering and is never dereferenced.
    const void* Owner = nullptr;
    QString Canonical;
    TOpenDatabaseCopier Copier;
};

QMutex& FilesLock()
{
    static QMutex lock;
    return lock;
}

std::vector<TOpenFile>& Files()
{
    static std::vector<TOpenFile> files;
    return files;
}

// A side file need not exist: its folder is made canonical and its name kept.
QString CanonicalName(const QString& fileName)
{
    const QFileInfo info(fileName);
    // Empty when the file does not exist.
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + u'/' + info.fileName();
}

// The pointer leads into the vector, so it holds only while the caller keeps FilesLock. sideFile
// is written only on a match.
const TOpenFile* FindLocked(const QString& canonical, bool& sideFile)
{
    for (const TOpenFile& file : Files()) {
        if (canonical == file.Canonical) {
            sideFile = false;
            return &file;
        }
        for (const char16_t* suffix : {u"-wal", u"-shm", u"-journal"}) {
            if (canonical == file.Canonical + QStringView(suffix)) {
                sideFile = true;
                return &file;
            }
        }
    }
    return nullptr;
}

} // namespace TWOpenDatabaseFilesDetail

using namespace TWOpenDatabaseFilesDetail;

void RegisterOpenDatabaseFile(const void* owner, const QString& fileName, TOpenDatabaseCopier copier)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    // A file must exist when it is registered; otherwise no entry is made.
    if (canonical.isEmpty())
        return;
    const QMutexLocker locker(&FilesLock());
    Files().push_back({owner, canonical, std::move(copier)});
}

void UnregisterOpenDatabaseFile(const void* owner)
{
    const QMutexLocker locker(&FilesLock());
    // Removes every entry of the owner; an unknown owner changes nothing.
    std::erase_if(Files(), [owner](const TOpenFile& file) { return file.Owner == owner; });
}

QString OpenDatabaseFileOf(const QString& fileName)
{
    const QString canonical = CanonicalName(fileName);
    if (canonical.isEmpty())
        return QString();
    const QMutexLocker locker(&FilesLock());
    bool sideFile = false;
    const TOpenFile* file = FindLocked(canonical, sideFile);
    // Returns the main file's name even for a side file, as a QString of its own that outlives the
    // lock.
    return file ? file->Canonical : QString();
}

bool IsOpenDatabaseSideFile(const QString& fileName)
{
    const QString canonical = CanonicalName(fileName);
    if (canonical.isEmpty())
        return false;
    const QMutexLocker locker(&FilesLock());
    bool sideFile = false;
    return FindLocked(canonical, sideFile) && sideFile;
}

QString OpenDatabaseFileMessage(const QString& fileName)
{
    return LocalizedStringFmt(TextOpenDatabaseFile, {fileName});
}

void CheckNotOpenDatabaseFile(const QString& fileName)
{
    if (!OpenDatabaseFileOf(fileName).isEmpty())
        throw EBorlexError::CreateResFmt(TextOpenDatabaseFile, {fileName});
}

void CopyOpenDatabaseFile(const QString& databaseFile, const QString& targetFileName)
{
    // Holds its own copy of the function, since the entry may vanish once the lock is released.
    TOpenDatabaseCopier copier;
    {
        const QMutexLocker locker(&FilesLock());
        bool sideFile = false;
        if (const TOpenFile* file = FindLocked(CanonicalName(databaseFile), sideFile); file && !sideFile)
            copier = file->Copier;
    }
    // Reached for an unregistered path, a side file or an entry with an empty copier.
    if (!copier)
        throw EBorlexError::CreateResFmt(TextNotOpenAnyMore, {databaseFile});
    // Outside the lock: the copy may take a while, and other threads open and close meanwhile.
    copier(targetFileName);
}
