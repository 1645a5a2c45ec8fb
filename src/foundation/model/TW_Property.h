#pragma once

#include "foundation/model/TW_Object.h"
#include "foundation/model/TW_PropertyPool.h"
#include "foundation/text/TW_Variant.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TBorlexStream;

// One typed property value of a persistent object. The eleven value classes below each hold
// exactly one value, know their stream tag and their two-letter class-XML ident.
class TW_Property : public TW_Object
{
    BORLEX_CLASS(TW_Property)

#if !defined(__SANITIZE_ADDRESS__)
    // Values come from the value pool (the address sanitizer sees each one as its own block).
    static void* operator new(size_t size)
    {
        return TW_PropertyPool::Allocate(size);
    }
    static void operator delete(void* block, size_t size) noexcept
    {
        TW_PropertyPool::Release(block, size);
    }
#endif

    TW_Property* AsProperty() override
    {
        return this;
    }
    const TW_Property* AsProperty() const override
    {
        return this;
    }

    // Copies the value (never the ident) from a value of the same class.
    virtual void Assign(const TW_Property& source) = 0;
    virtual TWVariant GetVariantValue() const = 0;
    virtual void SetVariantValue(const TWVariant& value) = 0;
    virtual QString GetClassXMLIdent() const = 0;
    virtual bool GetIsEmptyValue() const = 0;
    virtual uint8_t Tag() const = 0;

    // A new value of the same class with the same ident and value.
    std::unique_ptr<TW_Property> Clone() const;
    // A new default value of a property class, none when the class is no property class.
    static std::unique_ptr<TW_Property> CreateValue(const TW_MetaClass& cls, uint8_t ident);
    // The property class stored under a stream tag, none for a tag that is no value.
    static const TW_MetaClass* ClassOfTag(uint8_t tag);
    // A new value of the class the stream tag names, read from the stream (the tag consumed
    // already); a tag that names no value is a bad block.
    static std::unique_ptr<TW_Property> ReadTaggedValue(uint8_t tag, TSReader& reader);
};

// Real, DateTime and Time values of at most this magnitude count as empty.
constexpr double TWEmptyFloatLimit = 1e-12;

class TW_PropertyString : public TW_Property
{
    BORLEX_CLASS(TW_PropertyString)
    static constexpr uint8_t StreamTag = 2;

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
    void Assign(const TW_Property& source) override;
    TWVariant GetVariantValue() const override { return TWVariant(FValue); }
    void SetVariantValue(const TWVariant& value) override { FValue = value.ToString(); }
    QString GetClassXMLIdent() const override;
    bool GetIsEmptyValue() const override { return FValue.isEmpty(); }
    uint8_t Tag() const override { return StreamTag; }

    const QString& Value() const { return FValue; }
    void SetValue(const QString& value) { FValue = value; }
    // The 8-bit text exactly as an older stream held it; empty for values never read that way.
    const QByteArray& AnsiValue() const { return FAnsiValue; }
    // Converts the 8-bit text again, with code page 1251 or the system code page; nothing
    // happens for a value that never came from an 8-bit stream.
    void ReconvertAnsiValue(bool cyrillic);
    // The texts before and after the first "="; both empty without one.
    QString ParamName() const;
    QString ParamValue() const;

private:
    QString FValue;
    QByteArray FAnsiValue;
};

class TW_PropertyMemo : public TW_Property
{
    BORLEX_CLASS(TW_PropertyMemo)
    static constexpr uint8_t StreamTag = 11;

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
    void Assign(const TW_Property& source) override;
    TWVariant GetVariantValue() const override { return TWVariant(FValue); }
    void SetVariantValue(const TWVariant& value) override { FValue = value.ToString(); }
    QString GetClassXMLIdent() const override;
    bool GetIsEmptyValue() const override { return FValue.isEmpty(); }
    uint8_t Tag() const override { return StreamTag; }

    const QString& Value() const { return FValue; }
    void SetValue(const QString& value) { FValue = value; }

private:
    QString FValue;
};

// The integer values: one class per width, all stored as tag, ident and the little-endian value.
template <class V, uint8_t TagValue> class TW_PropertyIntegerValue : public TW_Property
{
public:
    static constexpr uint8_t StreamTag = TagValue;

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
    void Assign(const TW_Property& source) override
    {
        FValue = static_cast<const TW_PropertyIntegerValue&>(source).FValue;
    }
    bool GetIsEmptyValue() const override { return FValue == 0; }
    uint8_t Tag() const override { return TagValue; }

    V Value() const { return FValue; }
    void SetValue(V value) { FValue = value; }

protected:
    V FValue = 0;
};

class TW_PropertyByte : public TW_PropertyIntegerValue<uint8_t, 3>
{
    BORLEX_CLASS(TW_PropertyByte)
    TWVariant GetVariantValue() const override { return TWVariant::FromByte(FValue); }
    void SetVariantValue(const TWVariant& value) override { FValue = value.ToByte(); }
    QString GetClassXMLIdent() const override;
    bool AsBoolean() const { return FValue != 0; }
    void SetAsBoolean(bool value) { FValue = value ? 1 : 0; }
};

class TW_PropertyInt16 : public TW_PropertyIntegerValue<int16_t, 4>
{
    BORLEX_CLASS(TW_PropertyInt16)
    TWVariant GetVariantValue() const override { return TWVariant::FromInt16(FValue); }
    void SetVariantValue(const TWVariant& value) override { FValue = value.ToInt16(); }
    QString GetClassXMLIdent() const override;
};

class TW_PropertyInt32 : public TW_PropertyIntegerValue<int32_t, 5>
{
    BORLEX_CLASS(TW_PropertyInt32)
    TWVariant GetVariantValue() const override { return TWVariant::FromInt32(FValue); }
    void SetVariantValue(const TWVariant& value) override { FValue = value.ToInt32(); }
    QString GetClassXMLIdent() const override;
};

class TW_PropertyWord16 : public TW_PropertyIntegerValue<uint16_t, 6>
{
    BORLEX_CLASS(TW_PropertyWord16)
    TWVariant GetVariantValue() const override { return TWVariant::FromWord16(FValue); }
    void SetVariantValue(const TWVariant& value) override { FValue = value.ToWord16(); }
    QString GetClassXMLIdent() const override;
};

class TW_PropertyWord32 : public TW_PropertyIntegerValue<uint32_t, 7>
{
    BORLEX_CLASS(TW_PropertyWord32)
    TWVariant GetVariantValue() const override { return TWVariant::FromWord32(FValue); }
    void SetVariantValue(const TWVariant& value) override { FValue = value.ToWord32(); }
    QString GetClassXMLIdent() const override;
};

// Base of the three values that hold a double: Real, DateTime and Time.
class TW_PropertyFloatBase : public TW_Property
{
    BORLEX_CLASS(TW_PropertyFloatBase)

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
    void Assign(const TW_Property& source) override;
    void SetVariantValue(const TWVariant& value) override { FValue = value.ToDouble(); }
    bool GetIsEmptyValue() const override;

    double Value() const { return FValue; }
    void SetValue(double value) { FValue = value; }

protected:
    double FValue = 0.0;
};

// The three float values differ only in their stream tag and the variant type they answer.
template <uint8_t TagValue, TWVariant (*MakeVariant)(double)>
class TW_PropertyFloatValue : public TW_PropertyFloatBase
{
public:
    static constexpr uint8_t StreamTag = TagValue;

    TWVariant GetVariantValue() const override { return MakeVariant(FValue); }
    uint8_t Tag() const override { return TagValue; }
};

class TW_PropertyReal : public TW_PropertyFloatValue<8, &TWVariant::FromDouble>
{
    BORLEX_CLASS(TW_PropertyReal)
    QString GetClassXMLIdent() const override;
};

class TW_PropertyDateTime : public TW_PropertyFloatValue<9, &TWVariant::FromDate>
{
    BORLEX_CLASS(TW_PropertyDateTime)
    QString GetClassXMLIdent() const override;
};

class TW_PropertyTime : public TW_PropertyFloatValue<12, &TWVariant::FromDouble>
{
    BORLEX_CLASS(TW_PropertyTime)
    QString GetClassXMLIdent() const override;
};

// A block of bytes held in its own memory stream, which the value owns.
class TW_PropertyStream : public TW_Property
{
    BORLEX_CLASS(TW_PropertyStream)
    static constexpr uint8_t StreamTag = 10;

    TW_PropertyStream();
    ~TW_PropertyStream() override;

    void Store(TSWriter& writer) override;
    void Load(TSReader& reader) override;
    void Assign(const TW_Property& source) override;
    // Always the byte 0, whatever the stream holds; setting a variant changes nothing.
    TWVariant GetVariantValue() const override { return TWVariant::FromByte(0); }
    void SetVariantValue(const TWVariant&) override {}
    QString GetClassXMLIdent() const override;
    bool GetIsEmptyValue() const override;
    uint8_t Tag() const override { return StreamTag; }

    TBorlexStream* Data() const { return FData.get(); }
    void SetData(std::unique_ptr<TBorlexStream> data);

private:
    std::unique_ptr<TBorlexStream> FData;
};
