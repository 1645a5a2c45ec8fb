#include "foundation/model/TSReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

void TSReader::BadBlock()
{
    throw EBorlexError::CreateRes(1631);
}

qint64 TSReader::Remaining() const
{
    return FStream.Remaining();
}

void TSReader::Need(qint64 count) const
{
    if (count < 0 || count > FStream.Remaining())
        BadBlock();
}

uint8_t TSReader::ReadByte()
{
    Need(1);
    char byte = 0;
    FStream.Read(&byte, 1);
    return static_cast<uint8_t>(byte);
}

int16_t TSReader::ReadInt16()
{
    return static_cast<int16_t>(ReadWord16());
}

uint16_t TSReader::ReadWord16()
{
    Need(2);
    char bytes[2];
    FStream.Read(bytes, 2);
    return qFromLittleEndian<uint16_t>(bytes);
}

int32_t TSReader::ReadInt32()
{
    return static_cast<int32_t>(ReadWord32());
}

uint32_t TSReader::ReadWord32()
{
    Need(4);
    char bytes[4];
    FStream.Read(bytes, 4);
    return qFromLittleEndian<uint32_t>(bytes);
}

double TSReader::ReadDouble()
{
    Need(8);
    char bytes[8];
    FStream.Read(bytes, 8);
    const uint64_t bits = qFromLittleEndian<uint64_t>(bytes);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray TSReader::ReadBytes(qint64 count)
{
    Need(count);
    QByteArray bytes(count, Qt::Uninitialized);
    FStream.Read(bytes.data(), count);
    return bytes;
}

void TSReader::Skip(qint64 count)
{
    Need(count);
    FStream.SetPosition(FStream.Position() + count);
}

QString TSReader::ReadUnicodeString()
{
    const uint32_t byteCount = ReadWord32();
    if (byteCount % 2 != 0)
        BadBlock();
    Need(byteCount);
    const qsizetype count = byteCount / 2;
    QString text(count, Qt::Uninitialized);
    const char* source = FStream.Data().constData() + FStream.Position();
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(qFromLittleEndian<uint16_t>(source + i * 2));
    FStream.SetPosition(FStream.Position() + byteCount);
    return text;
}

QString TSReader::ReadString()
{
    if (StringFormat() == sfUnicode)
        return ReadUnicodeString();
    return ConvertAnsiString(ReadAnsiString());
}

QString TSReader::ReadMemo()
{
    if (StringFormat() == sfUnicode)
        return ReadUnicodeString();
    return ConvertAnsiString(ReadAnsiMemo());
}

QByteArray TSReader::ReadAnsiString()
{
    return ReadBytes(ReadWord16());
}

QByteArray TSReader::ReadAnsiMemo()
{
    return ReadBytes(ReadWord32());
}

int32_t TSReader::CheckedCount(int64_t count, int minItemSize)
{
    if (count <= 0)
        return 0;
    if (count > FStream.Remaining() / minItemSize)
        BadBlock();
    return static_cast<int32_t>(count);
}

void TSReader::EnterNested()
{
    if (++FDepth > MaxStreamNesting)
        BadBlock();
}

TWStreamPoint TSReader::Point16Read()
{
    TWStreamPoint p;
    p.X = ReadInt16();
    p.Y = ReadInt16();
    return p;
}

TWStreamRect TSReader::Rect16Read()
{
    TWStreamRect r;
    r.Left = ReadInt16();
    r.Top = ReadInt16();
    r.Right = ReadInt16();
    r.Bottom = ReadInt16();
    return r;
}

TWStreamRect TSReader::Rect32Read()
{
    TWStreamRect r;
    r.Left = ReadInt32();
    r.Top = ReadInt32();
    r.Right = ReadInt32();
    r.Bottom = ReadInt32();
    return r;
}

char TSReader::ReadAnsiChar()
{
    return static_cast<char>(ReadByte());
}

double Ext_Real48ToDouble(const uint8_t bytes[6])
{
    const int exponent = bytes[0];
    if (exponent == 0)
        return 0.0;
    uint64_t mantissa = 0;
    for (int i = 5; i >= 1; --i)
        mantissa = (mantissa << 8) | bytes[i];
    mantissa &= (uint64_t(1) << 39) - 1;
    const bool negative = (bytes[5] & 0x80) != 0;
    const double value = std::ldexp(1.0 + static_cast<double>(mantissa) / std::ldexp(1.0, 39), exponent - 129);
    return negative ? -value : value;
}

double TSReader::ReadReal()
{
    Need(6);
    uint8_t bytes[6];
    FStream.Read(reinterpret_cast<char*>(bytes), 6);
    const double value = Ext_Real48ToDouble(bytes);
    // The old readers rounded every value to 11 significant digits and at most 8 decimals.
    const double significant = QString::number(value, 'e', 10).toDouble();
    return QString::number(significant, 'f', 8).toDouble();
}
