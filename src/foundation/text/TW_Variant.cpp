#include "foundation/text/TW_Variant.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TWVariantDetail {

// Rounds halves to the even neighbour, as every float-to-integer conversion of variants does.
int64_t RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4. The cast is undefined outside the int64_t range, so callers check the range first.
    return static_cast<int64_t>(std::nearbyint(value));
}

// The Boolean words a text variant may hold (case-insensitive, trimmed already); false when the
// text is neither.
bool TryBooleanText(const QString& trimmed, bool& value)
{
    if (trimmed.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        value = true;
    else if (trimmed.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        value = false;
    else
        return false;
    return true;
}

} // namespace TWVariantDetail

TWVariant TWVariant::Null()
{
    return OfInteger(TWVarType::Null, 0);
}

TWVariant TWVariant::FromBool(bool value)
{
    return OfInteger(TWVarType::Boolean, value ? 1 : 0);
}

TWVariant TWVariant::FromByte(uint8_t value)
{
    return OfInteger(TWVarType::Byte, value);
}

TWVariant TWVariant::FromInt16(int16_t value)
{
    return OfInteger(TWVarType::Int16, value);
}

TWVariant TWVariant::FromWord16(uint16_t value)
{
    return OfInteger(TWVarType::Word16, value);
}

TWVariant TWVariant::FromInt32(int32_t value)
{
    return OfInteger(TWVarType::Int32, value);
}

TWVariant TWVariant::FromWord32(uint32_t value)
{
    return OfInteger(TWVarType::Word32, value);
}

TWVariant TWVariant::FromInt64(int64_t value)
{
    return OfInteger(TWVarType::Int64, value);
}

TWVariant TWVariant::FromDouble(double value)
{
    return OfFloat(TWVarType::Double, value);
}

TWVariant TWVariant::FromDate(double value)
{
    return OfFloat(TWVarType::Date, value);
}

TWVariant TWVariant::FromString(const QString& value)
{
    return TWVariant(value);
}

bool TWVariant::IsIntegral() const
{
    switch (FType) {
    case TWVarType::Boolean:
    case TWVarType::Byte:
    case TWVarType::Int16:
    case TWVarType::Word16:
    case TWVarType::Int32:
    case TWVarType::Word32:
    case TWVarType::Int64:
    case TWVarType::UInt64:
        return true;
    default:
        return false;
    }
}

bool TWVariant::IsNumeric() const
{
    return IsIntegral() || FType == TWVarType::Double || FType == TWVarType::Date;
}

// The names go into the conversion error text and partly differ from the enumerators: Int16 reads
// "SmallInt", Word32 "LongWord".
const char* TWVariant::TypeName() const
{
    switch (FType) {
    case TWVarType::Empty:
        return "Empty";
    case TWVarType::Null:
        return "Null";
    case TWVarType::Boolean:
        return "Boolean";
    case TWVarType::Byte:
        return "Byte";
    case TWVarType::Int16:
        return "SmallInt";
    case TWVarType::Word16:
        return "Word";
    case TWVarType::Int32:
        return "Integer";
    case TWVarType::Word32:
        return "LongWord";
    case TWVarType::Int64:
        return "Int64";
    case TWVarType::UInt64:
        return "UInt64";
    case TWVarType::Double:
        return "Double";
    case TWVarType::Date:
        return "Date";
    case TWVarType::String:
        return "String";
    }
    return "Unknown";
}

// Never returns. The switches below rely on this: a case that ends in CastError does not run on
// into the next one.
void TWVariant::CastError(const char* target) const
{
    throw EBorlexError::CreateStr(u"Could not convert variant of type (%1) into type (%2)"_s.arg(
        QString::fromLatin1(TypeName()), QString::fromLatin1(target)));
}

// Integral types return FInt as it is, so a UInt64 from 2^63 upwards comes out negative with the
// same 64 bits. The narrower conversions cut their low bits from this result.
int64_t TWVariant::ToInt64() const
{
    switch (FType) {
    case TWVarType::Empty:
        return 0;
    case TWVarType::Null:
        CastError("Int64");
    case TWVarType::Double:
    case TWVarType::Date: {
        // The limit lies just below 2^63 (about 9.223e18), which keeps the cast in range; isfinite
        // also stops NaN, which would pass the comparison.
        if (!std::isfinite(FDouble) || std::fabs(FDouble) >= 9.2e18)
            CastError("Int64");
        return TWVariantDetail::RoundHalfEven(FDouble);
    }
    case TWVarType::String: {
        qint64 value = 0;
        // The integer reading comes first because a double cannot hold every integer beyond 2^53.
        // Only then are a fraction, which is rounded, and the words true and false tried.
        if (Ext_TryStrToInt64(FString, value))
            return value;
        double d = 0.0;
        if (Ext_TryStrToFloat(FString, d) && std::isfinite(d) && std::fabs(d) < 9.2e18)
            return TWVariantDetail::RoundHalfEven(d);
        bool flag = false;
        if (TWVariantDetail::TryBooleanText(FString.trimmed(), flag))
            return flag ? 1 : 0;
        CastError("Int64");
    }
    default:
        return FInt;
    }
}

int32_t TWVariant::ToInt32() const
{
    // Going through uint32_t keeps the low 32 bits without a range error: 4294967297 gives 1, and
    // 2147483648 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(ToInt64()));
}

uint32_t TWVariant::ToWord32() const
{
    return static_cast<uint32_t>(ToInt64());
}

int16_t TWVariant::ToInt16() const
{
    // Wraps in the same way: 40000 gives -25536.
    return static_cast<int16_t>(static_cast<uint16_t>(ToInt64()));
}

uint16_t TWVariant::ToWord16() const
{
    return static_cast<uint16_t>(ToInt64());
}

uint8_t TWVariant::ToByte() const
{
    // 300 gives 44 and -1 gives 255.
    return static_cast<uint8_t>(ToInt64());
}

// Returns false instead of raising an error, so that operator== can treat a value without a number
// as unequal. Null and unreadable texts fail; the words true and false are not tried here, unlike
// in ToInt64 and ToBool.
bool TWVariant::TryToDouble(double& value) const
{
    switch (FType) {
    case TWVarType::Empty:
        value = 0.0;
        return true;
    case TWVarType::Null:
        return false;
    case TWVarType::Double:
    case TWVarType::Date:
        value = FDouble;
        return true;
    case TWVarType::UInt64:
        // Without the cast to uint64_t, values from 2^63 upwards would turn negative.
        value = static_cast<double>(static_cast<uint64_t>(FInt));
        return true;
    case TWVarType::String: {
        if (Ext_TryStrToFloat(FString, value))
            return true;
        qint64 i = 0;
        if (Ext_TryStrToInt64(FString, i)) {
            value = static_cast<double>(i);
            return true;
        }
        // Dates are tried last, so a text that reads as a number is never taken for a date.
        double date = 0.0;
        if (Ext_TryStrToDateTime(FString, date)) {
            value = date;
            return true;
        }
        return false;
    }
    default:
        value = static_cast<double>(FInt);
        return true;
    }
}

double TWVariant::ToDouble() const
{
    double value = 0.0;
    if (!TryToDouble(value))
        CastError("Double");
    return value;
}

bool TWVariant::ToBool() const
{
    switch (FType) {
    case TWVarType::Empty:
        return false;
    case TWVarType::Null:
        CastError("Boolean");
    case TWVarType::Double:
    case TWVarType::Date:
        // Tests the unrounded value: 0.4 is true here although ToInt64 gives 0.
        return FDouble != 0.0;
    case TWVarType::String: {
        const QString t = FString.trimmed();
        bool flag = false;
        if (TWVariantDetail::TryBooleanText(t, flag))
            return flag;
        double d = 0.0;
        if (Ext_TryStrToFloat(t, d))
            return d != 0.0;
        CastError("Boolean");
    }
    default:
        return FInt != 0;
    }
}

QString TWVariant::ToString() const
{
    switch (FType) {
    case TWVarType::Empty:
        return QString();
    case TWVarType::Null:
        CastError("String");
    case TWVarType::Boolean:
        // TryBooleanText accepts both words, so a Boolean survives the way through text.
        return FInt ? u"True"_s : u"False"_s;
    case TWVarType::UInt64:
        // FInt has to be read as unsigned here; the default branch would print large values with a
        // minus sign.
        return QString::number(static_cast<quint64>(FInt));
    case TWVarType::Double:
        return Ext_FloatToStrLocal(FDouble);
    case TWVarType::Date:
        return Ext_DateTimeToVariantText(FDouble);
    case TWVarType::String:
        return FString;
    default:
        return QString::number(FInt);
    }
}

// The order of the checks matters: Null and Empty are settled first, then pairs of one kind, and
// only the remaining mixed pairs are compared as doubles.
bool TWVariant::operator==(const TWVariant& other) const
{
    if (FType == TWVarType::Null || other.FType == TWVarType::Null)
        return FType == other.FType;
    // Two texts are never compared as numbers, so "1" and "1.0" differ.
    if (FType == TWVarType::String && other.FType == TWVarType::String)
        return FString == other.FString;
    if (FType == TWVarType::Empty && other.FType == TWVarType::Empty)
        return true;
    // Empty compares as 0 with numbers and as the empty text with texts.
    if (FType == TWVarType::Empty)
        return other.FType == TWVarType::String ? other.FString.isEmpty() : other == TWVariant(0);
    // Swaps the operands so that the branch above handles the case; this value is not Empty here,
    // so the call cannot bounce back.
    if (other.FType == TWVarType::Empty)
        return other == *this;
    // Integers are compared on FInt, since as doubles 2^53 and 2^53 + 1 would look equal.
    if (IsIntegral() && other.IsIntegral()) {
        // UInt64 18446744073709551615 and Int64 -1 have the same bits in FInt, so the sign must be
        // checked before the bits.
        const bool unsignedA = FType == TWVarType::UInt64;
        const bool unsignedB = other.FType == TWVarType::UInt64;
        // A negative signed value never equals an unsigned one.
        if (unsignedA != unsignedB && ((unsignedA ? other.FInt : FInt) < 0))
            return false;
        return FInt == other.FInt;
    }
    double a = 0.0;
    double b = 0.0;
    if (!TryToDouble(a) || !other.TryToDouble(b))
        return false;
    return a == b;
}
