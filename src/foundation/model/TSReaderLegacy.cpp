// The 8-bit text forms and the oldest stream format.
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/text/Ext_CodePages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

// Guesses whether 8-bit text is in code page 1251: by its marker prefix, or by a majority of bytes
// from 192 up, where that page keeps the Russian letters А to я.
bool TSReader::IsCyrillicAnsiString(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    if (text.startsWith("(RDC)"))
        return true;
    qsizetype above = 0;
    for (char c : text) {
        if (static_cast<uint8_t>(c) > 191)
            ++above;
    }
    // The majority is strict: 3 high bytes of 4 count as Cyrillic, 2 of 4 do not.
    return above > text.size() - above;
}

QString TSReader::ConvertAnsiString(const QByteArray& text)
{
    return ConvertAnsiString(text, ::StringFormat());
}

QString TSReader::ConvertAnsiString(const QByteArray& text, uint8_t stringFormat)
{
    switch (stringFormat) {
    // An 8-bit field stays 8-bit even when the reader's format is Unicode, as ReadListString
    // passes its format on unchanged, so this case converts like the system one.
    case sfUnicode:
    case sfAnsiSystem:
        return Ext_AnsiToText(text, false);
    case sfAnsi1251:
        return Ext_AnsiToText(text, true);
    case sfAnsiDetect:
        return Ext_AnsiToText(text, IsCyrillicAnsiString(text));
    default:
        return Ext_AnsiToText(text, false);
    }
}

QString TSReader::ReadListString()
{
    // The lists of the oldest format hold 8-bit texts, which follow the string format in force
    // like any other text field (Cyrillic lists of code page 1251 files).
    return ConvertAnsiString(ReadAnsiString(), FStringFormat);
}

QString TSReader::ReadShortString(int maxLength)
{
    // The field fills its full width whatever its text length: a maximum of 6 takes 7 bytes, the
    // length byte included.
    const QByteArray field = ReadBytes(maxLength + 1);
    // A length byte above the maximum is cut to it, so 200 in a 6-character field yields 6
    // characters.
    const int length = std::min<int>(static_cast<uint8_t>(field[0]), maxLength);
    return Ext_AnsiToText(field.mid(1, length), false);
}

QString TSReader::ReadFixedText(int size)
{
    QByteArray field = ReadBytes(size);
    // The text ends at the first zero byte; without one the whole field is text.
    const qsizetype zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    return Ext_AnsiToText(field, false);
}

QStringList TSReader::ReadStrColl()
{
    const int16_t classId = ReadInt16();
    if (classId != 69)
        throw EBorlexError::CreateResFmt(3208, {QString::number(classId)});
    // Every string takes at least its two count bytes.
    const int32_t count = LegacyCount(2);
    QStringList list;
    for (int32_t i = 0; i < count; ++i) {
        const QString text = ReadListString();
        // The binary search relies on the list being sorted after every insertion. A duplicate is
        // dropped, but its bytes are already read, so the next string starts in the right place.
        auto at = std::lower_bound(list.begin(), list.end(), text);
        if (at == list.end() || *at != text)
            list.insert(at, text);
    }
    // One more byte follows the strings of this list, unlike the unsorted one; leaving it unread
    // would shift every later field.
    Skip(1);
    return list;
}

QStringList TSReader::ReadUSStrColl()
{
    const int16_t classId = ReadInt16();
    if (classId != 70)
        throw EBorlexError::CreateResFmt(3208, {QString::number(classId)});
    const int32_t count = LegacyCount(2);
    QStringList list;
    for (int32_t i = 0; i < count; ++i)
        list.append(ReadListString());
    return list;
}

// Reads one object: its class id picks a factory, and the new object then loads its own fields
// from this same reader. A nested object comes back through here, which is what the depth count
// limits.
std::unique_ptr<TSObject> TSReader::Get()
{
    const int16_t id = ReadInt16();
    if (id == 0)
        return nullptr;
    // The destructor lowers the depth on every way out, exceptions included, so objects read side
    // by side do not add up. Level 64 is accepted and level 65 fails.
    struct DepthGuard
    {
        int& Depth;
        ~DepthGuard() { --Depth; }
    } depth{++FLegacyDepth};
    if (FLegacyDepth > MaxLegacyStreamNesting)
        BadBlock();
    // An unknown id raises 3208 here, outside the try block, so it does not pass through this
    // level's handler for failed loads.
    TSObjectFactory factory = GetLegacyStreamClass(id);
    std::unique_ptr<TSObject> object = factory();
    try {
        object->Load(*this);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 1631);
    }
    return object;
}

long double Ext_Extended80ToLongDouble(const uint8_t bytes[10])
{
#if defined(__x86_64__) || defined(__i386__)
    // A 64-bit mantissa means the machine's own long double has this layout, so the ten bytes can
    // be copied as they are.
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        long double value = 0.0L;
        std::memcpy(&value, bytes, 10);
        return value;
    }
#endif
    uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | bytes[i];
    const int exponent = ((bytes[9] & 0x7F) << 8) | bytes[8];
    const bool negative = (bytes[9] & 0x80) != 0;
    long double value = 0.0L;
    // The shift drops the explicit integer bit; a zero fraction then means infinity, anything else
    // not-a-number.
    if (exponent == 0x7FFF)
        value = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::quiet_NaN();
    else if (exponent != 0 || mantissa != 0)
        // The integer bit is explicit; denormals have exponent 0 and the bias of exponent 1.
        value = std::ldexp(static_cast<long double>(mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
    return negative ? -value : value;
}

long double TSReader::ReadExtended()
{
    uint8_t bytes[10];
    std::memcpy(bytes, Take(10), 10);
    return Ext_Extended80ToLongDouble(bytes);
}

void TBorlexStream::WriteSingleAnsiString(const QString& text)
{
    Write(Ext_TextToAnsi(text, 0));
}

QString TBorlexStream::ReadSingleAnsiString() const
{
    return Ext_AnsiToWide(FData, 0);
}

void TW_PropertyString::ReconvertAnsiValue(bool cyrillic)
{
    // Without stored 8-bit bytes there is nothing to convert again, and the current value stays.
    if (!FAnsiValue.isEmpty())
        FValue = Ext_AnsiToText(FAnsiValue, cyrillic);
}
