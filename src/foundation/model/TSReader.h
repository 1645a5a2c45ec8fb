#pragma once

#include "foundation/model/TBorlexStream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

class TSObject;

struct TWStreamPoint
{
    int32_t X = 0;
    int32_t Y = 0;
};

struct TWStreamRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// Reads the object stream from the stream's position. Every read is checked against the bytes
// that remain, and counts against what they can describe; a stream that ends early or claims more
// than it holds fails with 1631 "The file has an internal error (bad block)." and never makes the
// reader allocate from an unchecked count.
//
// The primitives are inline: each is one bounds check and one load, since a large stream is
// millions of them.
class TSReader
{
public:
    // Texts are read in the string format current when the reader is made.
    explicit TSReader(TBorlexStream& stream) : TSReader(stream, ::StringFormat()) {}
    TSReader(TBorlexStream& stream, uint8_t stringFormat)
        : FStream(stream), FStringFormat(stringFormat), FItemBudget(stream.Remaining() / 2)
    {
    }

    TBorlexStream& Stream() { return FStream; }
    qint64 Remaining() const { return FStream.Remaining(); }

    uint8_t ReadByte() { return static_cast<uint8_t>(*Take(1)); }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadWord16()); }
    uint16_t ReadWord16() { return qFromLittleEndian<uint16_t>(Take(2)); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadWord32()); }
    uint32_t ReadWord32() { return qFromLittleEndian<uint32_t>(Take(4)); }
    double ReadDouble()
    {
        const uint64_t bits = qFromLittleEndian<uint64_t>(Take(8));
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QByteArray ReadBytes(qint64 count)
    {
        const char* bytes = Take(count);
        return QByteArray(bytes, count);
    }
    void Skip(qint64 count) { Take(count); }
    // The next count bytes as they stand in the stream (valid while its data lives).
    const char* ReadRaw(qint64 count) { return Take(count); }

    uint8_t StringFormat() const { return FStringFormat; }
    // Loaders of the oldest format switch the format for parts of their stream (see
    // TWReaderStringFormatScope).
    void SetStringFormat(uint8_t format) { FStringFormat = format; }

    // Texts in the form the reader's string format says (Unicode or 8-bit, converted).
    QString ReadString();
    QString ReadMemo();
    // The Unicode form: uint32 byte count, UTF-16LE.
    QString ReadUnicodeString();
    // 8-bit forms, unconverted: uint16 count + bytes, and uint32 count + bytes.
    QByteArray ReadAnsiString();
    QByteArray ReadAnsiMemo();
    // Converts 8-bit text by the current string format, or by the one given.
    static QString ConvertAnsiString(const QByteArray& text);
    static QString ConvertAnsiString(const QByteArray& text, uint8_t stringFormat);
    static bool IsCyrillicAnsiString(const QByteArray& text);

    // A count of items that each take at least minItemSize bytes; fails when the rest cannot hold them.
    int32_t CheckedCount(int64_t count, int minItemSize);
    // How many of a record's count items to make room for before reading them. Every item takes
    // two bytes at least, so the records of a stream never hold more than half its size in items;
    // the room made for all of them together stays within that, whatever counts a stream claims.
    qint64 ReservableItems(qint64 count)
    {
        const qint64 items = std::min(count, FItemBudget);
        FItemBudget -= items;
        return items;
    }
    // Whether the records of classes that read their own records (TW_MetaClass::ReadsOwnRecord) are
    // handed to their objects while the stream is read into a loaded tree: set for the loads that
    // declare objects from the tree.
    bool OwnRecords() const { return FOwnRecords; }
    void SetOwnRecords(bool value) { FOwnRecords = value; }
    // Nesting of object records, checked against the deepest nesting accepted.
    void EnterNested();
    void LeaveNested() { --FDepth; }

    // Oldest stream format: an int16 class id, 0 for none, then the object's own fields. Objects
    // nested deeper than MaxLegacyStreamNesting fail with 1631.
    std::unique_ptr<TSObject> Get();
    // A count of the oldest format's lists: taken as signed, so a count with the top bit set reads
    // no items; any other count must fit in the rest at minItemSize bytes an item.
    int32_t LegacyCount(int minItemSize) { return CheckedCount(ReadInt32(), minItemSize); }
    // The 10-byte extended real of the oldest files.
    long double ReadExtended();
    char ReadAnsiChar();
    QString ReadString6() { return ReadShortString(6); }
    QString ReadString16() { return ReadShortString(16); }
    QString ReadString20() { return ReadShortString(20); }
    QString ReadString40() { return ReadShortString(40); }
    QString ReadShortDescriptor() { return ReadFixedText(4); }
    QString ReadDescriptor() { return ReadFixedText(9); }
    // A sorted string list (class id 69) that ignores duplicates, and an unsorted one (class id 70).
    QStringList ReadStrColl();
    QStringList ReadUSStrColl();
    TWStreamPoint Point16Read();
    TWStreamRect Rect16Read();
    TWStreamRect Rect32Read();
    int32_t IntB16To32Read() { return ReadInt16(); }
    // The 6-byte floating-point number of the oldest files.
    double ReadReal();

    [[noreturn]] static void BadBlock();

private:
    // The next count bytes; fails with 1631 when fewer remain.
    const char* Take(qint64 count)
    {
        const char* bytes = FStream.Consume(count);
        if (!bytes)
            BadBlock();
        return bytes;
    }
    QString ReadShortString(int maxLength);
    QString ReadFixedText(int size);
    QString ReadListString();

    TBorlexStream& FStream;
    uint8_t FStringFormat;
    qint64 FItemBudget;
    int FDepth = 0;
    int FLegacyDepth = 0;
    bool FOwnRecords = false;
};

// Deepest nesting of objects of the oldest format; their files nest a handful of levels.
constexpr int MaxLegacyStreamNesting = 64;

// Sets a reader's string format for one part of a stream and restores the previous one when the
// part ends, also after a failure.
class TWReaderStringFormatScope
{
public:
    TWReaderStringFormatScope(TSReader& reader, uint8_t format)
        : FReader(reader), FPrevious(reader.StringFormat())
    {
        reader.SetStringFormat(format);
    }
    ~TWReaderStringFormatScope() { FReader.SetStringFormat(FPrevious); }
    TWReaderStringFormatScope(const TWReaderStringFormatScope&) = delete;
    TWReaderStringFormatScope& operator=(const TWReaderStringFormatScope&) = delete;

private:
    TSReader& FReader;
    uint8_t FPrevious;
};

// Converts the 10 bytes of an x87 extended real.
long double Ext_Extended80ToLongDouble(const uint8_t bytes[10]);
// Converts the 6 bytes of the oldest files' floating-point format.
double Ext_Real48ToDouble(const uint8_t bytes[6]);
