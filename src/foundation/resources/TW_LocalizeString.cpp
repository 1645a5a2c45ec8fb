/*
 * Implements a text item that pairs a language with its content and shows the language's name as
 * its own.
 */
#include "foundation/resources/TW_LocalizeString.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResources.h"

BORLEX_CLASS_IMPL(TWClass_LocalizeString, TW_Borlex)

void TWClass_LocalizeString::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(Language);
    InitProperty<TW_PropertyString>(Content);
}

QString TWClass_LocalizeString::GetUserClassName() const
{
    return LocalizedString(TWClass_StringResources::GetLanguageNameResourceID(GetLanguage()));
}

// The id is the language number as text, "1" for German, so two items with different contents
// still match when their language is the same.
bool TWClass_LocalizeString::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(QString::number(GetPVByte(Language)));
    return true;
}
