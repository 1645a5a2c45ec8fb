/*
 * Keeps a radio button's designed state as a property and its run-time state as an optional value
 * beside it. An empty optional means that IsChecked falls back to the designed state, so clearing
 * it is enough to return there.
 */
#include "editor/masks/TW_MaskItem_Radio.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_Radio, TWClass_MaskItem_Basic)

void TWClass_MaskItem_Radio::InitProperties()
{
    TWClass_MaskItem_Basic::InitProperties();
    InitBorlexClass<TWClass_LocalizeStrings>(PropLabelLocalizeStrings);
    InitProperty<TW_PropertyByte>(PropRadioID);
    InitProperty<TW_PropertyByte>(PropChecked);
}

void TWClass_MaskItem_Radio::InitRuntimeFields()
{
    TWClass_MaskItem_Basic::InitRuntimeFields();
    FRuntimeChecked.reset();
}

void TWClass_MaskItem_Radio::AssignRuntime(const TW_Borlex* source)
{
    TWClass_MaskItem_Basic::AssignRuntime(source);
    // Copies an empty state as well, so the copy then follows its own designed state.
    if (const auto* radio = dynamic_cast<const TWClass_MaskItem_Radio*>(source))
        FRuntimeChecked = radio->FRuntimeChecked;
}

QString TWClass_MaskItem_Radio::GetUserClassName() const
{
    return LocalizedString(1739);
}

TWClass_LocalizeStrings* TWClass_MaskItem_Radio::LabelLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropLabelLocalizeStrings);
}

void TWClass_MaskItem_Radio::SetChecked(bool value)
{
    SetPVBoolean(PropChecked, value);
    // Without this an earlier run-time false would still hide a newly designed true in IsChecked.
    FRuntimeChecked.reset();
}
