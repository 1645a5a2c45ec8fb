#include "foundation/resources/TW_StringResourceEntry.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/TW_UserLanguage.h"

BORLEX_CLASS_IMPL(TWClass_StringResourceEntry, TW_Borlex)

void TWClass_StringResourceEntry::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord32>(ResourceID);
    for (uint8_t ident : {ResourceStringDEU, ResourceStringENG, ResourceStringFRA, ResourceStringRUS,
                          ResourceStringITA, ResourceStringTUR, ResourceStringSPA, ResourceStringPRT})
        InitProperty<TW_PropertyString>(ident);
}

TWVariant TWClass_StringResourceEntry::GetSortValue() const
{
    return TWVariant::FromWord32(GetResourceID());
}

uint32_t TWClass_StringResourceEntry::GetResourceID() const
{
    // Read without a variant: the table's binary search calls this for every step.
    const TW_Property* value = GetProperty(ResourceID);
    if (value && value->InheritsFrom(TW_PropertyWord32::StaticClass()))
        return static_cast<const TW_PropertyWord32*>(value)->Value();
    return 0;
}

uint8_t TWClass_StringResourceEntry::LanguageIdent(TResourceLanguage language)
{
    switch (language) {
    case gstr_german:
        return ResourceStringDEU;
    case gstr_english:
        return ResourceStringENG;
    case gstr_france:
        return ResourceStringFRA;
    case gstr_russian:
        return ResourceStringRUS;
    case gstr_italian:
        return ResourceStringITA;
    case gstr_portugese:
        return ResourceStringPRT;
    case gstr_turkish:
        return ResourceStringTUR;
    case gstr_spanish:
        return ResourceStringSPA;
    default:
        return 0;
    }
}

QString TWClass_StringResourceEntry::GetResourceString(TResourceLanguage language) const
{
    const uint8_t ident = LanguageIdent(language);
    if (ident == 0)
        return QString();
    const TW_Property* value = GetProperty(ident);
    if (value && value->InheritsFrom(TW_PropertyString::StaticClass()))
        return static_cast<const TW_PropertyString*>(value)->Value();
    return QString();
}

QString TWClass_StringResourceEntry::GetResourceString() const
{
    QString text = GetResourceString(UserLanguage());
    if (text.isEmpty())
        text = GetResourceString(gstr_english);
    if (text.isEmpty())
        text = GetResourceString(gstr_german);
    return text;
}

void TWClass_StringResourceEntry::SetResourceString(TResourceLanguage language, const QString& text)
{
    if (const uint8_t ident = LanguageIdent(language))
        SetPVString(ident, text);
}
