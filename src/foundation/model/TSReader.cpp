/*
 * Decodes the texts, points, rectangles and 6-byte reals of the object stream on top of the
 * reader's bounds-checked reads. A text gives its count first, and the reader's string format
 * decides on each call whether UTF-16 or 8-bit bytes follow.
 */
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

QString TSReader::ReadUnicodeString()
{
    const uint32_t byteCount = ReadWord32();
    // UTF-16 units take two bytes, so an odd byte count cannot describe a text.
    if (byteCount % 2 != 0)
        BadBlock();
    // Taking the bytes before the string is made matters: a count beyond the rest fails here,
    // before anything is allocated for it.
    const char* source = Take(byteCount);
    const qsizetype count = byteCount / 2;
    QString text(count, Qt::Uninitialized);
    if (count == 0)
        return text;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        std::memcpy(text.data(), source, byteCount);
    } else {
        for (qsizetype i = 0; i < count; ++i)
            text[i] = QChar(qFromLittleEndian<uint16_t>(source + i * 2));
    }
    return text;
}

QString TSReader::ReadString()
{
    if (FStringFormat == sfUnicode)
        return ReadUnicodeString();
    return ConvertAnsiString(ReadAnsiString(), FStringFormat);
}

QString TSReader::ReadMemo()
{
    if (FStringFormat == sfUnicode)
        return ReadUnicodeString();
    return ConvertAnsiString(ReadAnsiMemo(), FStringFormat);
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
    // Dividing the rest avoids an overflow that multiplying the count could cause. With 10 bytes
    // left and 4-byte items, 10 / 4 gives 2, so a count of 3 fails.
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
    // The top bit of the 40 gathered bits is the sign, so only 39 belong to the fraction.
    mantissa &= (uint64_t(1) << 39) - 1;
    const bool negative = (bytes[5] & 0x80) != 0;
    // Exponent byte 130 with bytes[5] = 0x20 and the rest zero gives (1 + 0.25) * 2 = 2.5; with
    // 0xA0 it is -2.5.
    const double value =
        std::ldexp(1.0 + static_cast<double>(mantissa) / std::ldexp(1.0, 39), exponent - 129);
    return negative ? -value : value;
}

double TSReader::ReadReal()
{
    uint8_t bytes[6];
    std::memcpy(bytes, Take(6), 6);
    const double value = Ext_Real48ToDouble(bytes);
    // The old readers rounded every value to 11 significant digits and at most 8 decimals.
    const double significant = QString::number(value, 'e', 10).toDouble();
    return QString::number(significant, 'f', 8).toDouble();
}
