/*
 * Stores the dictionary input kind as a single byte and checks its range when it is read back.
 */
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_EditValidDictionary, TW_Borlex)

void TWClass_MaskItem_EditValidDictionary::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDictionaryInputType);
}

QString TWClass_MaskItem_EditValidDictionary::GetUserClassName() const
{
    return LocalizedString(5832);
}

TVAL_InpFldType TWClass_MaskItem_EditValidDictionary::DictionaryInputType() const
{
    const uint8_t value = GetPVByte(PropDictionaryInputType);
    // TVKK_EditK has to stay the highest member, since a byte above it never reaches the cast.
    return value <= TVKK_EditK ? static_cast<TVAL_InpFldType>(value) : TV_NoDict;
}
