#include "database/TW_UserRight.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_UserRight, TW_BorlexLoaded)

void TWClass_UserRight::SetValueOf(uint8_t ident, const TW_MetaClass& propertyClass, const TWVariant& value)
{
    if (!GetProperty(ident))
        Insert(TW_Property::CreateValue(propertyClass, ident));
    SetPropertyValue(ident, value);
}

QString TWClass_UserRight::TextOf(uint8_t ident) const
{
    // A right without the value reads as empty, not as the "0" of an unknown ident.
    return GetProperty(ident) ? GetPVString(ident) : QString();
}

void TWClass_UserRight::SetRightKind(int32_t kind)
{
    SetValueOf(PropTyp, TW_PropertyInt32::StaticClass(), TWVariant::FromInt32(kind));
}

QString TWClass_UserRight::Value() const
{
    return TextOf(PropVal);
}

void TWClass_UserRight::SetValue(const QString& value)
{
    SetValueOf(PropVal, TW_PropertyString::StaticClass(), TWVariant(value));
}

QString TWClass_UserRight::Selector() const
{
    return TextOf(PropSel);
}

void TWClass_UserRight::SetSelector(const QString& selector)
{
    SetValueOf(PropSel, TW_PropertyString::StaticClass(), TWVariant(selector));
}
