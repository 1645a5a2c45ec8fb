#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TBorlexStream;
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
class TSReader
{
public:
    explicit TSReader(TBorlexStream& stream) : FStream(stream) {}

    TBorlexStream& Stream() { return FStream; }
    qint64 Remaining() const;

    uint8_t ReadByte();
    int16_t ReadInt16();
    uint16_t ReadWord16();
    int32_t ReadInt32();
    uint32_t ReadWord32();
    double ReadDouble();
    QByteArray ReadBytes(qint64 count);
    void Skip(qint64 count);

    // Texts in the form the current string format says (Unicode or 8-bit, converted).
    QString ReadString();
    QString ReadMemo();
    // The Unicode form: uint32 byte count, UTF-16LE.
    QString ReadUnicodeString();
    // 8-bit forms, unconverted: uint16 count + bytes, and uint32 count + bytes.
    QByteArray ReadAnsiString();
    QByteArray ReadAnsiMemo();
    // Converts 8-bit text by the current string format.
    static QString ConvertAnsiString(const QByteArray& text);
    static bool IsCyrillicAnsiString(const QByteArray& text);

    // A count of items that each take at least minItemSize bytes; fails when the rest cannot hold them.
    int32_t CheckedCount(int64_t count, int minItemSize);
    // Nesting of object records, checked against the deepest nesting accepted.
    void EnterNested();
    void LeaveNested() { --FDepth; }

    // Oldest stream format: an int16 class id, 0 for none, then the object's own fields.
    std::unique_ptr<TSObject> Get();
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
    void Need(qint64 count) const;
    QString ReadShortString(int maxLength);
    QString ReadFixedText(int size);
    QString ReadLegacyString();

    TBorlexStream& FStream;
    int FDepth = 0;
};

// Converts the 6 bytes of the oldest files' floating-point format.
double Ext_Real48ToDouble(const uint8_t bytes[6]);
