/*
 * Adds a label and a one-byte id to the position that the basic item provides.
 */
#include "editor/masks/TW_MaskItem_Button.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_Button, TWClass_MaskItem_Basic)

void TWClass_MaskItem_Button::InitProperties()
{
    // The base call sets up the position under ident 1, so the button's own idents start at 2.
    TWClass_MaskItem_Basic::InitProperties();
    InitBorlexClass<TWClass_LocalizeStrings>(PropLabelLocalizeStrings);
    InitProperty<TW_PropertyByte>(PropButtonID);
}

QString TWClass_MaskItem_Button::GetUserClassName() const
{
    return LocalizedString(1743);
}

TWClass_LocalizeStrings* TWClass_MaskItem_Button::LabelLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropLabelLocalizeStrings);
}
