#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The tiles of tile services kept on disk between drawings and program runs: one file per tile
// address (named by a hash of the address, so that an address never makes a path) in the user's
// cache folder. The folder never grows past its size bound: after a write that passes it, the
// tiles used longest ago go until a tenth of the bound is free. A tile older than the age bound
// is asked again. All members may be used from any thread.
class TW_GisTileCache
{
public:
    // The folder: "maptiles" below the user's cache folder, or the one set.
    static QString Folder();
    // For tests: another folder (empty: the user's again).
    static void SetFolder(const QString& folder);

    static constexpr qint64 DefaultMaxBytes = 256LL * 1024 * 1024;
    static constexpr int DefaultMaxAgeDays = 7;
    static qint64 MaxBytes();
    static int MaxAgeDays();
    static void SetLimits(qint64 maxBytes, int maxAgeDays);

    // The kept bytes of the tile; empty when none is kept or it is too old.
    static QByteArray Read(const QString& url);
    // Keeps the bytes of the tile; a failed write keeps nothing and is not reported (the tile is
    // asked again next time).
    static void Write(const QString& url, const QByteArray& bytes);
    // Forgets the tile (an unreadable kept one).
    static void Remove(const QString& url);
    // The bytes the folder's tiles take.
    static qint64 UsedBytes();
};
