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

uint8_t StringFormat();

// Sets the string format for one load and restores Unicode when it ends, also after a failure.
class TWStringFormatScope
{
public:
    explicit TWStringFormatScope(uint8_t format);
    ~TWStringFormatScope();
    TWStringFormatScope(const TWStringFormatScope&) = delete;
    TWStringFormatScope& operator=(const TWStringFormatScope&) = delete;
};

// Deepest nesting of object records a reader accepts; real files stay far below it.
constexpr int MaxStreamNesting = 256;
