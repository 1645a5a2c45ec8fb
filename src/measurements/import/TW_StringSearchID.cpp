/*
 * Registers the two properties of an index entry, the text key and its 32-bit id.
 */
#include "measurements/import/TW_StringSearchID.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_StringSearchID, TW_Borlex)

void TWClass_StringSearchID::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSearchString);
    InitProperty<TW_PropertyInt32>(PropStringID);
}
