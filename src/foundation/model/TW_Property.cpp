#include "foundation/model/TW_Property.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_StreamFormat.h"

#include <cmath>
#include <type_traits>

using namespace Qt::StringLiterals;

BORLEX_ABSTRACT_CLASS_IMPL(TW_Property, TW_Object)
BORLEX_CLASS_IMPL(TW_PropertyString, TW_Property)
BORLEX_CLASS_IMPL(TW_PropertyMemo, TW_Property)
BORLEX_CLASS_IMPL(TW_PropertyByte, TW_Property)
BORLEX_CLASS_IMPL(TW_PropertyInt16, TW_Property)
BORLEX_CLASS_IMPL(TW_PropertyInt32, TW_Property)
BORLEX_CLASS_IMPL(TW_PropertyWord16, TW_Property)
BORLEX_CLASS_IMPL(TW_PropertyWord32, TW_Property)
BORLEX_ABSTRACT_CLASS_IMPL(TW_PropertyFloatBase, TW_Property)
BORLEX_CLASS_IMPL(TW_PropertyReal, TW_PropertyFloatBase)
BORLEX_CLASS_IMPL(TW_PropertyDateTime, TW_PropertyFloatBase)
BORLEX_CLASS_IMPL(TW_PropertyTime, TW_PropertyFloatBase)
BORLEX_CLASS_IMPL(TW_PropertyStream, TW_Property)

std::unique_ptr<TW_Property> TW_Property::Clone() const
{
    std::unique_ptr<TW_Property> copy = CreateValue(ClassType(), FIdent);
    copy->Assign(*this);
    return copy;
}

std::unique_ptr<TW_Property> TW_Property::CreateValue(const TW_MetaClass& cls, uint8_t ident)
{
    if (!cls.InheritsFrom(TW_Property::StaticClass()) || cls.IsAbstract())
        return nullptr;
    std::unique_ptr<TW_Object> object = cls.Construct();
    std::unique_ptr<TW_Property> value(object.release()->AsProperty());
    value->SetIdent(ident);
    return value;
}

namespace TWPropertyDetail {

// Calls found with the value class stored under the stream tag (as std::type_identity), none()
// for a tag that is no value.
template <class Found, class None> auto WithClassOfTag(uint8_t tag, Found found, None none)
{
    switch (tag) {
    case TW_PropertyString::StreamTag:
        return found(std::type_identity<TW_PropertyString>());
    case TW_PropertyByte::StreamTag:
        return found(std::type_identity<TW_PropertyByte>());
    case TW_PropertyInt16::StreamTag:
        return found(std::type_identity<TW_PropertyInt16>());
    case TW_PropertyInt32::StreamTag:
        return found(std::type_identity<TW_PropertyInt32>());
    case TW_PropertyWord16::StreamTag:
        return found(std::type_identity<TW_PropertyWord16>());
    case TW_PropertyWord32::StreamTag:
        return found(std::type_identity<TW_PropertyWord32>());
    case TW_PropertyReal::StreamTag:
        return found(std::type_identity<TW_PropertyReal>());
    case TW_PropertyDateTime::StreamTag:
        return found(std::type_identity<TW_PropertyDateTime>());
    case TW_PropertyStream::StreamTag:
        return found(std::type_identity<TW_PropertyStream>());
    case TW_PropertyMemo::StreamTag:
        return found(std::type_identity<TW_PropertyMemo>());
    case TW_PropertyTime::StreamTag:
        return found(std::type_identity<TW_PropertyTime>());
    default:
        return none();
    }
}

} // namespace TWPropertyDetail

const TW_MetaClass* TW_Property::ClassOfTag(uint8_t tag)
{
    return TWPropertyDetail::WithClassOfTag(
        tag, [](auto type) -> const TW_MetaClass* { return &decltype(type)::type::StaticClass(); },
        []() -> const TW_MetaClass* { return nullptr; });
}

std::unique_ptr<TW_Property> TW_Property::ReadTaggedValue(uint8_t tag, TSReader& reader)
{
    // Made and read without a virtual call: a large stream holds millions of values.
    return TWPropertyDetail::WithClassOfTag(
        tag,
        [&reader](auto type) -> std::unique_ptr<TW_Property> {
            using P = typename decltype(type)::type;
            auto value = std::make_unique<P>();
            value->P::Load(reader);
            return value;
        },
        []() -> std::unique_ptr<TW_Property> { TSReader::BadBlock(); });
}

// String

void TW_PropertyString::Store(TSWriter& writer)
{
    writer.WriteItemHeader(StreamTag, FIdent);
    writer.WriteString(FValue);
}

void TW_PropertyString::Load(TSReader& reader)
{
    FIdent = reader.ReadByte();
    if (reader.StringFormat() == sfUnicode) {
        FValue = reader.ReadUnicodeString();
        FAnsiValue.clear();
    } else {
        FAnsiValue = reader.ReadAnsiString();
        FValue = TSReader::ConvertAnsiString(FAnsiValue, reader.StringFormat());
    }
}

void TW_PropertyString::Assign(const TW_Property& source)
{
    const auto& other = static_cast<const TW_PropertyString&>(source);
    FValue = other.FValue;
    FAnsiValue = other.FAnsiValue;
}

QString TW_PropertyString::GetClassXMLIdent() const
{
    return u"ST"_s;
}

QString TW_PropertyString::ParamName() const
{
    const qsizetype eq = FValue.indexOf(u'=');
    return eq < 0 ? QString() : FValue.left(eq);
}

QString TW_PropertyString::ParamValue() const
{
    const qsizetype eq = FValue.indexOf(u'=');
    return eq < 0 ? QString() : FValue.mid(eq + 1);
}

// Memo

void TW_PropertyMemo::Store(TSWriter& writer)
{
    writer.WriteItemHeader(StreamTag, FIdent);
    writer.WriteMemo(FValue);
}

void TW_PropertyMemo::Load(TSReader& reader)
{
    FIdent = reader.ReadByte();
    FValue = reader.ReadMemo();
}

void TW_PropertyMemo::Assign(const TW_Property& source)
{
    FValue = static_cast<const TW_PropertyMemo&>(source).FValue;
}

QString TW_PropertyMemo::GetClassXMLIdent() const
{
    return u"ME"_s;
}

// Integers

template <class V, uint8_t TagValue> void TW_PropertyIntegerValue<V, TagValue>::Store(TSWriter& writer)
{
    writer.WriteItemHeader(TagValue, FIdent);
    if constexpr (sizeof(V) == 1)
        writer.WriteByte(static_cast<uint8_t>(FValue));
    else if constexpr (sizeof(V) == 2)
        writer.WriteWord16(static_cast<uint16_t>(FValue));
    else
        writer.WriteWord32(static_cast<uint32_t>(FValue));
}

template <class V, uint8_t TagValue> void TW_PropertyIntegerValue<V, TagValue>::Load(TSReader& reader)
{
    FIdent = reader.ReadByte();
    if constexpr (sizeof(V) == 1)
        FValue = static_cast<V>(reader.ReadByte());
    else if constexpr (sizeof(V) == 2)
        FValue = static_cast<V>(reader.ReadWord16());
    else
        FValue = static_cast<V>(reader.ReadWord32());
}

template class TW_PropertyIntegerValue<uint8_t, 3>;
template class TW_PropertyIntegerValue<int16_t, 4>;
template class TW_PropertyIntegerValue<int32_t, 5>;
template class TW_PropertyIntegerValue<uint16_t, 6>;
template class TW_PropertyIntegerValue<uint32_t, 7>;

QString TW_PropertyByte::GetClassXMLIdent() const
{
    return u"BY"_s;
}

QString TW_PropertyInt16::GetClassXMLIdent() const
{
    return u"IS"_s;
}

QString TW_PropertyInt32::GetClassXMLIdent() const
{
    return u"IL"_s;
}

QString TW_PropertyWord16::GetClassXMLIdent() const
{
    return u"WS"_s;
}

QString TW_PropertyWord32::GetClassXMLIdent() const
{
    return u"WL"_s;
}

// Real, DateTime, Time

void TW_PropertyFloatBase::Store(TSWriter& writer)
{
    writer.WriteItemHeader(Tag(), FIdent);
    writer.WriteDouble(FValue);
}

void TW_PropertyFloatBase::Load(TSReader& reader)
{
    FIdent = reader.ReadByte();
    FValue = reader.ReadDouble();
}

void TW_PropertyFloatBase::Assign(const TW_Property& source)
{
    FValue = static_cast<const TW_PropertyFloatBase&>(source).FValue;
}

bool TW_PropertyFloatBase::GetIsEmptyValue() const
{
    return std::fabs(FValue) <= TWEmptyFloatLimit;
}

QString TW_PropertyReal::GetClassXMLIdent() const
{
    return u"FL"_s;
}

QString TW_PropertyDateTime::GetClassXMLIdent() const
{
    return u"DT"_s;
}

QString TW_PropertyTime::GetClassXMLIdent() const
{
    return u"TI"_s;
}

// Stream

TW_PropertyStream::TW_PropertyStream() = default;
TW_PropertyStream::~TW_PropertyStream() = default;

void TW_PropertyStream::Store(TSWriter& writer)
{
    writer.WriteItemHeader(StreamTag, FIdent);
    if (!FData) {
        writer.WriteWord32(0);
        return;
    }
    writer.WriteWord32(static_cast<uint32_t>(FData->Size()));
    writer.WriteBytes(FData->Data().constData(), FData->Size());
}

void TW_PropertyStream::Load(TSReader& reader)
{
    FIdent = reader.ReadByte();
    const int32_t size = reader.ReadInt32();
    FData.reset();
    if (size < 1)
        return;
    FData = std::make_unique<TBorlexStream>(reader.ReadBytes(size));
}

void TW_PropertyStream::Assign(const TW_Property& source)
{
    const auto& other = static_cast<const TW_PropertyStream&>(source);
    FData.reset();
    if (other.FData && other.FData->Size() > 0)
        FData = std::make_unique<TBorlexStream>(other.FData->Data());
}

QString TW_PropertyStream::GetClassXMLIdent() const
{
    return u"BS"_s;
}

bool TW_PropertyStream::GetIsEmptyValue() const
{
    return !FData || FData->Size() == 0;
}

void TW_PropertyStream::SetData(std::unique_ptr<TBorlexStream> data)
{
    FData = std::move(data);
}
