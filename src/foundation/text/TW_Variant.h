#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The value type that property values exchange with their owners. It follows the stored value
// kinds and their conversion rules exactly: an integer conversion keeps as many low bits as the
// target holds, a text that is no number is a conversion error (an EBorlexError), Boolean true
// converts to the number 1.
enum class TWVarType : uint8_t
{
    Empty,
    Null,
    Boolean,
    Byte,   // unsigned 8-bit
    Int16,  // signed 16-bit
    Word16, // unsigned 16-bit
    Int32,  // signed 32-bit
    Word32, // unsigned 32-bit
    Int64,
    UInt64,
    Double,
    Date, // days since 30.12.1899, the time as fraction
    String,
};

class TWVariant
{
public:
    TWVariant() = default;
    TWVariant(int value) : FType(TWVarType::Int32), FInt(value) {}
    TWVariant(unsigned value) : FType(TWVarType::Word32), FInt(value) {}
    TWVariant(long value) : FType(TWVarType::Int64), FInt(value) {}
    TWVariant(long long value) : FType(TWVarType::Int64), FInt(value) {}
    TWVariant(unsigned long value) : FType(TWVarType::UInt64), FInt(static_cast<int64_t>(value)) {}
    TWVariant(unsigned long long value) : FType(TWVarType::UInt64), FInt(static_cast<int64_t>(value)) {}
    TWVariant(double value) : FType(TWVarType::Double), FDouble(value) {}
    TWVariant(const QString& value) : FType(TWVarType::String), FString(value) {}
    TWVariant(const char16_t* value) : FType(TWVarType::String), FString(QString::fromUtf16(value)) {}
    // Pointers must not silently become Booleans.
    TWVariant(const void*) = delete;

    static TWVariant Null();
    static TWVariant FromBool(bool value);
    static TWVariant FromByte(uint8_t value);
    static TWVariant FromInt16(int16_t value);
    static TWVariant FromWord16(uint16_t value);
    static TWVariant FromInt32(int32_t value);
    static TWVariant FromWord32(uint32_t value);
    static TWVariant FromInt64(int64_t value);
    static TWVariant FromDouble(double value);
    static TWVariant FromDate(double value);
    static TWVariant FromString(const QString& value);

    TWVarType Type() const { return FType; }
    bool IsEmpty() const { return FType == TWVarType::Empty; }
    bool IsNull() const { return FType == TWVarType::Null; }
    bool IsEmptyOrNull() const { return IsEmpty() || IsNull(); }
    bool IsNumeric() const;  // integers, Double, Date and Boolean
    bool IsIntegral() const; // integers and Boolean
    bool IsString() const { return FType == TWVarType::String; }
    const char* TypeName() const;

    // Conversions. Each raises EBorlexError (the variant type-conversion error) when the value
    // cannot be converted; Empty converts to 0 and the empty text, Null fails.
    int64_t ToInt64() const;
    int32_t ToInt32() const;   // low 32 bits of the integer conversion
    uint32_t ToWord32() const; // low 32 bits of the 64-bit conversion
    int16_t ToInt16() const;
    uint16_t ToWord16() const;
    uint8_t ToByte() const;
    double ToDouble() const;
    bool ToBool() const;
    QString ToString() const;

    // Variant equality: numbers compare by value whatever their width (Byte 1 equals Int32 1),
    // texts ordinally, a text and a number by the text's numeric value when it has one.
    bool operator==(const TWVariant& other) const;
    bool operator!=(const TWVariant& other) const { return !(*this == other); }

private:
    // The factories' one shape: a type and its value, every other member at its default.
    static TWVariant OfInteger(TWVarType type, int64_t value)
    {
        TWVariant v;
        v.FType = type;
        v.FInt = value;
        return v;
    }
    static TWVariant OfFloat(TWVarType type, double value)
    {
        TWVariant v;
        v.FType = type;
        v.FDouble = value;
        return v;
    }

    [[noreturn]] void CastError(const char* target) const;
    bool TryToDouble(double& value) const;

    TWVarType FType = TWVarType::Empty;
    int64_t FInt = 0;
    double FDouble = 0.0;
    QString FString;
};

using TWVariants = std::vector<TWVariant>;
