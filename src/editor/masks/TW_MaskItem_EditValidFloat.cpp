/*
 * Stores the digit limits of a number as bytes and checks each maximum against its minimum.
 */
#include "editor/masks/TW_MaskItem_EditValidFloat.h"

#include "editor/masks/TW_MaskItem_EditValidRange.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_EditValidFloat, TW_Borlex)

void TWClass_MaskItem_EditValidFloat::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropMinPreDecimals);
    InitProperty<TW_PropertyByte>(PropMaxPreDecimals);
    InitProperty<TW_PropertyByte>(PropMinDecimals);
    InitProperty<TW_PropertyByte>(PropMaxDecimals);
    InitProperty<TW_PropertyByte>(PropSigned);
}

QString TWClass_MaskItem_EditValidFloat::GetUserClassName() const
{
    return LocalizedString(5184);
}

bool TWClass_MaskItem_EditValidFloat::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // One bad pair is enough: with 3 to 3 places before the separator and 2 to 1 after it, the
    // first test passes but 1 < 2 makes the item invalid.
    if (MaxPreDecimals() < MinPreDecimals() || MaxDecimals() < MinDecimals())
        return MaskItemMaximumBelowMinimum(this, validInfo);
    return true;
}
