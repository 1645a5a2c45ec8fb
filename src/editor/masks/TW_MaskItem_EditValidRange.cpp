/*
 * Holds the two bounds as 32-bit integer properties and judges them: ClassIsValid hands a maximum
 * below the minimum to MaskItemMaximumBelowMinimum, which fills the record and supplies the false
 * result.
 */
#include "editor/masks/TW_MaskItem_EditValidRange.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_EditValidRange, TW_Borlex)

bool MaskItemMaximumBelowMinimum(TW_Borlex* item, TTW_ValidInfo& validInfo)
{
    validInfo.IsValid = false;
    validInfo.InvalidClass = item;
    validInfo.ErrorNumber = 7326;
    validInfo.ErrorMessage = LocalizedString(7326);
    return false;
}

void TWClass_MaskItem_EditValidRange::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropMin);
    InitProperty<TW_PropertyInt32>(PropMax);
}

QString TWClass_MaskItem_EditValidRange::GetUserClassName() const
{
    return LocalizedString(2266);
}

bool TWClass_MaskItem_EditValidRange::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // The record is written only on failure; a valid range, such as 5 to 5, leaves it as the
    // caller passed it.
    return Max() < Min() ? MaskItemMaximumBelowMinimum(this, validInfo) : true;
}
