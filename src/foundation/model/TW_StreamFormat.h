#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Stream type identifier: the text a class writes in front of its stream, with the version the
// program writes (and the highest it accepts) and the version a loader found.
struct TSTMIdf
{
    QString STM_ID;
    uint8_t STM_SVHi = 0;
    uint8_t STM_LVHi = 0;
    uint8_t STM_SVLo = 0;
    uint8_t STM_LVLo = 0;

    bool IsEmpty() const { return STM_ID.isEmpty(); }
    static TSTMIdf Make(const QString& id, uint8_t hi, uint8_t lo) { return TSTMIdf{id, hi, hi, lo, lo}; }
};

// The version found in a stream.
struct TSTMVersion
{
    uint8_t VHi = 0;
    uint8_t VLo = 0;
};

// One row of the table of stream type identifiers. OldStreamClassID is -1 where the identifier is
// only checked or read by a loader and written by no class header.
struct TWStreamIdentifier
{
    TSTMIdf Idf;
    int32_t OldStreamClassID;
    const char* WrittenBy;
};

// Every stream type identifier of the system with its version and old class id.
const std::vector<TWStreamIdentifier>& BorlexStreamIdentifiers();
// The identifier record by its text (exact), none when unknown.
const TWStreamIdentifier* FindStreamIdentifier(const QString& id);

// How texts are stored in the stream being read: 3 Unicode; 2 8-bit, code page 1251 when the text
// looks Cyrillic, else the system code page; 1 8-bit in code page 1251; 0 8-bit in the system code
// page. Loaders change it for one load only.
enum : uint8_t
{
    sfAnsiSystem = 0,
    sfAnsi1251 = 1,
    sfAnsiDetect = 2,
    sfUnicode = 3,
};

// The string format of the loads running on the calling thread: each thread has its own, so a
// loader thread reading an 8-bit file never changes how another thread reads.
uint8_t StringFormat();

// Sets the calling thread's string format for one load and restores the one before when it ends,
// also after a failure.
class TWStringFormatScope
{
public:
    explicit TWStringFormatScope(uint8_t format);
    ~TWStringFormatScope();
    TWStringFormatScope(const TWStringFormatScope&) = delete;
    TWStringFormatScope& operator=(const TWStringFormatScope&) = delete;

private:
    uint8_t FPrevious;
};

// The version of the identifier found by the load running on the calling thread, so that nested
// readers of that load can see which generation they read; the written version of the identifier
// when no load of it is running (and 0.0 for an unknown identifier).
TSTMVersion LoadedStreamVersion(const QString& id);

// Records the version a load found for an identifier on the calling thread, for the duration of
// the load; the version recorded before comes back when it ends, also after a failure.
class TWLoadedVersionScope
{
public:
    TWLoadedVersionScope(const QString& id, TSTMVersion version);
    ~TWLoadedVersionScope();
    TWLoadedVersionScope(const TWLoadedVersionScope&) = delete;
    TWLoadedVersionScope& operator=(const TWLoadedVersionScope&) = delete;

private:
    QString FID;
};

// Deepest nesting of object records a reader accepts; real files stay far below it.
constexpr int MaxStreamNesting = 256;
