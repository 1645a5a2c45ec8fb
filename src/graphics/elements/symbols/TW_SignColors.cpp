/*
 * Registers the colouring properties of a fill and makes white the default background.
 */
#include "graphics/elements/symbols/TW_SignColors.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SignColors, TW_Borlex)

void TWClass_SignColors::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUserDefined);
    // White has all three channels at 255, so 0xFFFFFF reads the same in either byte order.
    if (InitProperty<TW_PropertyInt32>(PropBackColor))
        SetBackColor(0xFFFFFF);
    InitProperty<TW_PropertyInt32>(PropSignColor);
    InitProperty<TW_PropertyByte>(PropTransparent);
    InitProperty<TW_PropertyByte>(PropPenWidth);
}

QString TWClass_SignColors::GetUserClassName() const
{
    return LocalizedString(3086);
}
