/*
 * Registers the four text properties of a data-sequence name and labels the entry with its stored
 * name, with localized text 8119 as the fallback.
 */
#include "schema/datasequences/TW_DataSequenceNameObj.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_DataSequenceNameObj, TW_Borlex)

void TWClass_DataSequenceNameObj::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSNDName);
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitProperty<TW_PropertyString>(PropParDesc);
    InitProperty<TW_PropertyString>(PropCUWA_ID);
}

QString TWClass_DataSequenceNameObj::GetUserClassName() const
{
    return TextOrLocalized(SNDName(), 8119);
}
