/*
 * Registers the three stored values of a language definition; the accessors in the header read and
 * write them by property number.
 */
#include "dictionaries/model/TW_DictionaryParamDef.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryParamDef, TW_Borlex)

void TWClass_DictionaryParamDef::InitProperties()
{
    TW_Borlex::InitProperties();
    // The property types must fit the accessors, a 16-bit number for the language and strings for
    // the texts.
    InitProperty<TW_PropertyWord16>(PropClassLanguage);
    InitProperty<TW_PropertyString>(PropContent);
    InitProperty<TW_PropertyString>(PropNorm);
}

QString TWClass_DictionaryParamDef::GetUserClassName() const
{
    return LocalizedString(3469);
}
