/*
 * Keeps tiles as files behind one process-wide state guarded by a mutex. The public members take
 * the lock first, and the helpers ending in Locked expect it to be held; the mutex is not
 * recursive, so code under the lock must not call a public member. Write keeps a running byte
 * count and trims when it passes the bound. A file's modification time decides whether Read still
 * serves it, its access time when it is trimmed.
 */
#include "gis/kernel/TW_GisTileCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWGisTileCacheDetail {

struct TState
{
    std::mutex Lock;
    QString Folder;
    qint64 MaxBytes = TW_GisTileCache::DefaultMaxBytes;
    int MaxAgeDays = TW_GisTileCache::DefaultMaxAgeDays;
    // The bytes of the folder's tiles, counted once per folder (-1: not yet).
    qint64 Used = -1;
};

TState& State()
{
    // Made on first use; the language guarantees that this happens once even when threads race.
    static TState state;
    return state;
}

QString FolderLocked(const TState& state)
{
    // A set folder wins. An empty result means there is no cache location, and the callers then do
    // nothing.
    if (!state.Folder.isEmpty())
        return state.Folder;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : base + u"/borlex/maptiles"_s;
}

QString FileOf(const QString& folder, const QString& url)
{
    // The name is 64 hex digits plus the suffix, so characters of the address such as slashes
    // never reach the file system.
    return folder + u'/' +
           QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex()) +
           u".tile"_s;
}

QFileInfoList Tiles(const QString& folder)
{
    return QDir(folder).entryInfoList({u"*.tile"_s}, QDir::Files | QDir::NoDotAndDotDot);
}

qint64 UsedLocked(TState& state, const QString& folder)
{
    // The folder is scanned only while the count is negative; afterwards writes, removals and
    // trims adjust it.
    if (state.Used < 0) {
        state.Used = 0;
        for (const QFileInfo& tile : Tiles(folder))
            state.Used += tile.size();
    }
    return state.Used;
}

// Removes the tiles read longest ago (a written tile counts as read) until a tenth of the bound is free.
void TrimLocked(TState& state, const QString& folder)
{
    QFileInfoList tiles = Tiles(folder);
    std::sort(tiles.begin(), tiles.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastRead() < b.lastRead();
    });
    // Summed afresh from the listing, which also corrects a running count that has drifted from
    // the disk.
    qint64 used = 0;
    for (const QFileInfo& tile : tiles)
        used += tile.size();
    // With the default bound of 268435456 bytes the goal is 241591911, so the next writes have
    // room before another trim.
    const qint64 goal = state.MaxBytes - state.MaxBytes / 10;
    for (const QFileInfo& tile : tiles) {
        if (used <= goal)
            break;
        // A file that cannot be removed still counts as used, and the loop goes on to the next
        // one.
        if (QFile::remove(tile.filePath()))
            used -= tile.size();
    }
    state.Used = used;
}

} // namespace TWGisTileCacheDetail

QString TW_GisTileCache::Folder()
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    return FolderLocked(state);
}

void TW_GisTileCache::SetFolder(const QString& folder)
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    state.Folder = folder;
    // The old count belongs to the old folder; the next write scans the new one.
    state.Used = -1;
}

qint64 TW_GisTileCache::MaxBytes()
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    return state.MaxBytes;
}

int TW_GisTileCache::MaxAgeDays()
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    return state.MaxAgeDays;
}

void TW_GisTileCache::SetLimits(qint64 maxBytes, int maxAgeDays)
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    // Negative limits become 0. A bound of 0 bytes stops both reading and writing, since Write
    // then refuses every tile. Lowering the bound removes no file here.
    state.MaxBytes = std::max<qint64>(0, maxBytes);
    state.MaxAgeDays = std::max(0, maxAgeDays);
}

QByteArray TW_GisTileCache::Read(const QString& url)
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    const QString folder = FolderLocked(state);
    if (folder.isEmpty() || state.MaxBytes <= 0)
        return {};
    QFile file(FileOf(folder, url));
    if (!file.exists())
        return {};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // With a bound of 7 days a tile written 6 days ago is served and one written 8 days ago is
    // not. The stale file stays until it is overwritten, trimmed or removed.
    if (QFileInfo(file).lastModified().toUTC().addDays(state.MaxAgeDays) < now)
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Used now: it is trimmed after the ones not used since. The age of a tile is counted from
    // its download, so the time of use goes into the access time only.
    file.setFileTime(now, QFileDevice::FileAccessTime);
    return bytes;
}

void TW_GisTileCache::Write(const QString& url, const QByteArray& bytes)
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    const QString folder = FolderLocked(state);
    // A tile above a tenth of the bound is refused, so one tile never takes more than the share a
    // trim frees.
    if (folder.isEmpty() || bytes.isEmpty() || bytes.size() > state.MaxBytes / 10)
        return;
    if (!QDir().mkpath(folder))
        return;
    const QString fileName = FileOf(folder, url);
    // Taken before the file is replaced, so an overwritten tile is not counted twice: 1000 bytes
    // used, with a tile of 300 replaced by one of 200, gives 900.
    const qint64 before = QFileInfo(fileName).exists() ? QFileInfo(fileName).size() : 0;
    // Must come before the commit; a first scan after it would already include the new file.
    const qint64 used = UsedLocked(state, folder);
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // earlier tile whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return;
    state.Used = used - before + bytes.size();
    if (state.Used > state.MaxBytes)
        TrimLocked(state, folder);
}

void TW_GisTileCache::Remove(const QString& url)
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    const QString folder = FolderLocked(state);
    if (folder.isEmpty())
        return;
    const QFileInfo tile(FileOf(folder, url));
    // The file goes whether or not the folder has been counted; an uncounted folder keeps its -1
    // for the next scan.
    if (tile.exists() && QFile::remove(tile.filePath()) && state.Used >= 0)
        state.Used -= tile.size();
}

qint64 TW_GisTileCache::UsedBytes()
{
    using namespace TWGisTileCacheDetail;
    TState& state = State();
    const std::lock_guard<std::mutex> guard(state.Lock);
    const QString folder = FolderLocked(state);
    if (folder.isEmpty())
        return 0;
    // Forces a fresh scan, so the answer comes from the disk and the running count is reset to it.
    state.Used = -1;
    return UsedLocked(state, folder);
}
