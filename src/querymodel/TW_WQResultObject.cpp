/*
 * Implements one object of a query result: a type byte, an ident and a display name in properties
 * 1 to 3, plus run-time fields. Objects get their values either from InitProperties or from
 * CreateItem, which runs the same set-up with the values given at once. The accessors go straight
 * to the property object when its tag fits and otherwise use the general calls of the base class.
 * The location number is not stored by itself but cut out of the ident.
 */
#include "querymodel/TW_WQResultObject.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_WQResultObject, TW_Borlex)

namespace TWWQResultObjectDetail {

template <class P> std::unique_ptr<P> NewValue(uint8_t ident)
{
    auto value = std::make_unique<P>();
    value->SetIdent(ident);
    return value;
}

} // namespace TWWQResultObjectDetail

void TWClass_WQResultObject::InitProperties()
{
    TW_Borlex::InitProperties();
    // Here the values are only declared; the other path also gives them defaults, the location
    // type and two empty strings.
    if (LoadedBorlex()) {
        InitProperty<TW_PropertyByte>(1);
        InitProperty<TW_PropertyString>(2);
        InitProperty<TW_PropertyString>(3);
        return;
    }
    DeclareValues(tmofot_location, QString(), QString());
}

// The idents and property classes must stay in step with InitProperties, because the accessors
// test the tag of each value before taking the direct way.
void TWClass_WQResultObject::DeclareValues(TWQResultObjectType type, const QString& ident,
                                           const QString& name)
{
    using namespace TWWQResultObjectDetail;
    // The same three values InitProperty declares, made by their own classes with their values.
    ReserveItems(3);
    // Each value is filled before it is inserted, since the move leaves the local pointer empty.
    auto typeValue = NewValue<TW_PropertyByte>(1);
    typeValue->SetValue(WQOrdinal(type));
    Insert(std::move(typeValue));
    auto identValue = NewValue<TW_PropertyString>(2);
    identValue->SetValue(ident);
    Insert(std::move(identValue));
    auto nameValue = NewValue<TW_PropertyString>(3);
    nameValue->SetValue(name);
    Insert(std::move(nameValue));
}

std::unique_ptr<TWClass_WQResultObject> TWClass_WQResultObject::CreateItem(TWQResultObjectType type,
                                                                           const QString& ident,
                                                                           const QString& name,
                                                                           TW_Borlex* parent)
{
    // What CreateChild runs, in its order, with the values declared in place of the defaults.
    std::unique_ptr<TWClass_WQResultObject> object(
        static_cast<TWClass_WQResultObject*>(StaticClass().Construct().release()));
    // The parent is set before any set-up step runs, so those steps can already reach it.
    object->SetParentBorlex(parent);
    // The qualified call runs the base version only; the override of this class would declare the
    // three values itself, and DeclareValues would then insert them a second time.
    object->TW_Borlex::InitProperties();
    object->DeclareValues(type, ident, name);
    object->InitRuntimeFields();
    object->CheckPropertyValues();
    object->AfterComplete();
    return object;
}

// The tag test is what makes the static cast valid. Null means that the value is missing or of
// another property class, and the callers then fall back to GetPVString or SetPVString.
TW_PropertyString* TWClass_WQResultObject::TextValue(uint8_t ident) const
{
    TW_Property* value = GetProperty(ident);
    return value && value->Tag() == TW_PropertyString::StreamTag ? static_cast<TW_PropertyString*>(value)
                                                                 : nullptr;
}

TWQResultObjectType TWClass_WQResultObject::ObjectType() const
{
    const TW_Property* value = GetProperty(1);
    if (value && value->Tag() == TW_PropertyByte::StreamTag)
        return static_cast<TWQResultObjectType>(static_cast<const TW_PropertyByte*>(value)->Value());
    // Reached when property 1 is missing or is not a byte property.
    return static_cast<TWQResultObjectType>(GetPVByte(1));
}

void TWClass_WQResultObject::SetObjectType(TWQResultObjectType type)
{
    TW_Property* value = GetProperty(1);
    if (value && value->Tag() == TW_PropertyByte::StreamTag)
        static_cast<TW_PropertyByte*>(value)->SetValue(WQOrdinal(type));
    else
        SetPVByte(1, WQOrdinal(type));
}

QString TWClass_WQResultObject::ObjectIdent() const
{
    const TW_PropertyString* value = TextValue(2);
    return value ? value->Value() : GetPVString(2);
}

void TWClass_WQResultObject::SetObjectIdent(const QString& ident)
{
    if (TW_PropertyString* value = TextValue(2))
        value->SetValue(ident);
    else
        SetPVString(2, ident);
}

QString TWClass_WQResultObject::VisName() const
{
    const TW_PropertyString* value = TextValue(3);
    return value ? value->Value() : GetPVString(3);
}

void TWClass_WQResultObject::SetVisName(const QString& name)
{
    if (TW_PropertyString* value = TextValue(3))
        value->SetValue(name);
    else
        SetPVString(3, name);
}

void TWClass_WQResultObject::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ExtendedInfo.clear();
    KeepSequence = false;
    FoundBy = nullptr;
}

void TWClass_WQResultObject::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // Only ExtendedInfo is taken over from a source of this class; KeepSequence and FoundBy are
    // not copied here.
    if (const auto* other = dynamic_cast<const TWClass_WQResultObject*>(source))
        ExtendedInfo = other->ExtendedInfo;
}

TWVariant TWClass_WQResultObject::GetSortValue() const
{
    // Result objects sort by their display name, not by ident or number.
    return TWVariant(VisName());
}

int32_t TWClass_WQResultObject::LocationID() const
{
    return LocationIDOf(ObjectIdent());
}

// Reads the number from the four characters after the first six: "ABCDEF0123" gives 0 * 1000 + 1 *
// 100 + 2 * 10 + 3 = 123.
int32_t TWClass_WQResultObject::LocationIDOf(const QString& ident)
{
    // Four digits, as every object's ident has them, are read as they stand.
    const QStringView part = QStringView(ident).mid(6, 4);
    // The size is tested first because a short ident yields fewer than four characters, and the
    // indexing below needs all four. Only the digits 0 to 9 pass, not those of other scripts.
    if (part.size() == 4 &&
        std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return (part[0].unicode() - u'0') * 1000 + (part[1].unicode() - u'0') * 100 +
               (part[2].unicode() - u'0') * 10 + (part[3].unicode() - u'0');
    // Shorter parts and parts with other characters take the general conversion, and one that does
    // not convert is reported through Ext_RaiseNotAnInteger.
    const QString digits = part.toString();
    qint64 value = 0;
    if (!Ext_TryStrToInt64(digits, value))
        Ext_RaiseNotAnInteger(digits);
    // At most four characters were converted, so the narrowing loses nothing.
    return static_cast<int32_t>(value);
}
