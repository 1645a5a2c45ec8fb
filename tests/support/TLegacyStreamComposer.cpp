/*
 * Builds a little-endian byte stream in memory and can save it or read it back as an object tree.
 * The chained writers append to one buffer and return the composer, so fields land in call order.
 * Wider integers are made of narrower ones, and text is encoded before its length is taken, so
 * lengths count bytes and not characters.
 */
#include "TLegacyStreamComposer.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "foundation/text/Ext_CodePages.h"

#include <QSaveFile>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace TLegacyStreamComposerDetail {

QByteArray Encode(const QString& text, bool cyrillic)
{
    return Ext_TextToAnsi(text, cyrillic ? 1251 : 0);
}

} // namespace TLegacyStreamComposerDetail

TLegacyStreamComposer& TLegacyStreamComposer::U8(uint8_t value)
{
    FData.append(static_cast<char>(value));
    return *this;
}

TLegacyStreamComposer& TLegacyStreamComposer::U16(uint16_t value)
{
    // Low byte first: 0x1234 becomes 34 12, and U32 keeps that order by sending its low half
    // first.
    return U8(value & 0xFF).U8(value >> 8);
}

TLegacyStreamComposer& TLegacyStreamComposer::U32(uint32_t value)
{
    return U16(value & 0xFFFF).U16(value >> 16);
}

TLegacyStreamComposer& TLegacyStreamComposer::F64(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    return U32(bits & 0xFFFFFFFFu).U32(bits >> 32);
}

TLegacyStreamComposer& TLegacyStreamComposer::F80(long double value)
{
    uint8_t bytes[10] = {};
    // Zero stays ten zero bytes, because the exponent formula would give it a bias of 16382.
    // Negative zero also compares equal and loses its sign.
    if (value != 0.0L) {
        const bool negative = value < 0;
        int exponent = 0;
        const long double fraction = std::frexp(negative ? -value : value, &exponent); // [0.5, 1)
        // Scaling by 2^64 sets the top bit, the explicit leading one of the extended format. For
        // 1.0 the fraction is 0.5 and the exponent 1, giving mantissa 0x8000000000000000 and
        // biased exponent 16383.
        const uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
        const int biased = exponent - 1 + 16383;
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<uint8_t>(mantissa >> (8 * i));
        bytes[8] = static_cast<uint8_t>(biased & 0xFF);
        bytes[9] = static_cast<uint8_t>(((biased >> 8) & 0x7F) | (negative ? 0x80 : 0));
    }
    return Bytes(QByteArray(reinterpret_cast<const char*>(bytes), 10));
}

TLegacyStreamComposer& TLegacyStreamComposer::R48(double value)
{
    uint8_t bytes[6] = {};
    if (value != 0.0) {
        const bool negative = value < 0;
        int exponent = 0;
        const double fraction = std::frexp(negative ? -value : value, &exponent); // [0.5, 1)
        // 1.m × 2^(exponent - 1); the 39 bits of m, rounded.
        uint64_t mantissa = static_cast<uint64_t>(std::llround(std::ldexp(fraction * 2.0 - 1.0, 39)));
        // Rounding can carry into a 40th bit. Just below 2.0 the mantissa becomes 2^39, so it is
        // reset to 0 and the exponent raised, which stores exactly 2.0.
        if (mantissa >> 39) {
            mantissa = 0;
            ++exponent;
        }
        // The exponent byte comes first: 10.0 is 0.625 × 2^4, so it holds 132 and the last byte
        // 0x20. Only frexp exponents from -127 to 127 fit.
        bytes[0] = static_cast<uint8_t>(exponent - 1 + 129);
        for (int i = 1; i <= 5; ++i)
            bytes[i] = static_cast<uint8_t>(mantissa >> (8 * (i - 1)));
        // The 39 mantissa bits leave the top bit of the last byte free for the sign.
        bytes[5] = static_cast<uint8_t>((bytes[5] & 0x7F) | (negative ? 0x80 : 0));
    }
    return Bytes(QByteArray(reinterpret_cast<const char*>(bytes), 6));
}

TLegacyStreamComposer& TLegacyStreamComposer::Ansi(const QByteArray& bytes)
{
    // The length has 16 bits, so at most 65535 bytes can be described; Memo writes a 32-bit length
    // for longer text.
    U16(static_cast<uint16_t>(bytes.size()));
    return Bytes(bytes);
}

TLegacyStreamComposer& TLegacyStreamComposer::Str(const QString& text, bool cyrillic)
{
    return Ansi(TLegacyStreamComposerDetail::Encode(text, cyrillic));
}

TLegacyStreamComposer& TLegacyStreamComposer::Memo(const QString& text, bool cyrillic)
{
    const QByteArray bytes = TLegacyStreamComposerDetail::Encode(text, cyrillic);
    U32(static_cast<uint32_t>(bytes.size()));
    return Bytes(bytes);
}

TLegacyStreamComposer& TLegacyStreamComposer::Fixed(const QString& text, int size)
{
    // Cuts after encoding, then pads with zeros, so exactly size bytes go out and no length is
    // stored.
    QByteArray bytes = TLegacyStreamComposerDetail::Encode(text, false).left(size);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return Bytes(bytes);
}

TLegacyStreamComposer& TLegacyStreamComposer::Short(const QString& text, int size, int lengthByte)
{
    QByteArray bytes = TLegacyStreamComposerDetail::Encode(text, false).left(size);
    // A length of 0 or more replaces the real one, so a test can write a prefix that disagrees
    // with the text. Otherwise "P1" in size 6 gives 2, the two letters and four zeros.
    U8(static_cast<uint8_t>(lengthByte >= 0 ? lengthByte : bytes.size()));
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return Bytes(bytes);
}

TLegacyStreamComposer& TLegacyStreamComposer::Rect16(int left, int top, int right, int bottom)
{
    return I16(left).I16(top).I16(right).I16(bottom);
}

TLegacyStreamComposer& TLegacyStreamComposer::Rect32(int left, int top, int right, int bottom)
{
    return I32(left).I32(top).I32(right).I32(bottom);
}

TLegacyStreamComposer& TLegacyStreamComposer::Bytes(const QByteArray& bytes)
{
    FData.append(bytes);
    return *this;
}

TLegacyStreamComposer& TLegacyStreamComposer::Header(const QString& identifier, uint8_t major, uint8_t minor)
{
    return Ansi(identifier.toLatin1()).U8(major).U8(minor);
}

TLegacyStreamComposer& TLegacyStreamComposer::List(const QStringList& lines, bool cyrillic)
{
    I16(70).U32(static_cast<uint32_t>(lines.size()));
    for (const QString& line : lines)
        Str(line, cyrillic);
    return *this;
}

TLegacyStreamComposer& TLegacyStreamComposer::SList(const QStringList& lines, bool cyrillic)
{
    I16(69).U32(static_cast<uint32_t>(lines.size()));
    for (const QString& line : lines)
        Str(line, cyrillic);
    // Besides its other tag, this closing byte is what sets the list apart from List.
    return U8(0);
}

void TLegacyStreamComposer::SaveToFile(const QString& fileName) const
{
    // QSaveFile replaces the target only on commit, so a failed open or short write leaves an
    // existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(FData) != FData.size() || !file.commit())
        throw std::runtime_error("cannot write " + fileName.toStdString());
}

std::unique_ptr<TSObject> ReadLegacyTree(const QByteArray& bytes)
{
    // Stream and reader end with this call; the caller owns the returned tree.
    TBorlexStream stream(bytes);
    TSReader reader(stream, sfAnsiSystem);
    return reader.Get();
}
