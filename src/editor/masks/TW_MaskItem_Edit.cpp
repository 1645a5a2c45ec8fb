/*
 * Sets up the stored design of an input field and manages the state a binding lays over it. The
 * design lives in properties and child objects, while the binding lives in plain members that
 * InitRuntimeFields and ResetBinding clear. The enabled state spans both: an optional run-time
 * value hides the stored one until it is reset. Enumerations are stored as bytes and range-checked
 * when read.
 */
#include "editor/masks/TW_MaskItem_Edit.h"

#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_EditValidFormat.h"
#include "editor/masks/TW_MaskItem_EditValidLookup.h"
#include "editor/masks/TW_MaskItem_EditValidRange.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_Edit, TWClass_MaskItem_Basic)

void TWClass_MaskItem_Edit::InitProperties()
{
    TWClass_MaskItem_Basic::InitProperties();
    InitProperty<TW_PropertyString>(PropFieldName);
    InitProperty<TW_PropertyByte>(PropRequired);
    // The default of true is written only when InitProperty returns true; otherwise the stored
    // value is left alone.
    if (InitProperty<TW_PropertyByte>(PropEnabled))
        SetPVBoolean(PropEnabled, true);
    InitProperty<TW_PropertyByte>(PropMultiline);
    InitProperty<TW_PropertyByte>(PropJoinFields);
    InitProperty<TW_PropertyByte>(PropCharCase);
    InitProperty<TW_PropertyByte>(PropValidationType);
    InitBorlexClass<TWClass_MaskItem_EditValidRange>(PropEditValidRange);
    InitBorlexClass<TWClass_MaskItem_EditValidFloat>(PropEditValidFloat);
    InitBorlexClass<TWClass_MaskItem_EditValidFormat>(PropEditValidFormat);
    InitBorlexClass<TWClass_MaskItem_EditValidLookup>(PropEditValidLookup);
    InitBorlexClass<TWClass_MaskItem_EditValidDictionary>(PropEditValidDictionary);
    InitBorlexClass<TWClass_LocalizeStrings>(PropShortHelpLocalizeStrings);
    InitBorlexClass<TWClass_LocalizeStrings>(PropLongHelpLocalizeStrings);
}

void TWClass_MaskItem_Edit::InitRuntimeFields()
{
    TWClass_MaskItem_Basic::InitRuntimeFields();
    ResetBinding();
    // ResetBinding leaves the tab order as it is, so it is zeroed separately here.
    MaskEditTabOrder = 0;
}

void TWClass_MaskItem_Edit::AssignRuntime(const TW_Borlex* source)
{
    TWClass_MaskItem_Basic::AssignRuntime(source);
    // A source that is null or of another class leaves the binding unchanged. The field pointer is
    // copied, not the definition, so both items refer to the same one and it must outlive their
    // use of it.
    if (const auto* edit = dynamic_cast<const TWClass_MaskItem_Edit*>(source)) {
        EditFieldDef = edit->EditFieldDef;
        FRuntimeEnabled = edit->FRuntimeEnabled;
    }
}

QString TWClass_MaskItem_Edit::GetUserClassName() const
{
    return LocalizedString(1744);
}

void TWClass_MaskItem_Edit::SetEnabled(bool value)
{
    SetPVBoolean(PropEnabled, value);
    // EditEnabled prefers the run-time value. If a binding had set it to false, SetEnabled(true)
    // without this reset would still read as disabled.
    FRuntimeEnabled.reset();
}

TMaskItem_Edit_CharCase TWClass_MaskItem_Edit::CharCase() const
{
    const uint8_t value = GetPVByte(PropCharCase);
    // The bound relies on miechc_Uppercase being the highest member; a member added above it would
    // read as miechc_Normal until the bound moves too.
    return value <= miechc_Uppercase ? static_cast<TMaskItem_Edit_CharCase>(value) : miechc_Normal;
}

TVAL_VType TWClass_MaskItem_Edit::ValidationType() const
{
    const uint8_t value = GetPVByte(PropValidationType);
    // An out-of-range byte becomes VNoV, so such a field also counts as a memo in IsMemoEdit when
    // it is multiline.
    return value <= VUserBtn ? static_cast<TVAL_VType>(value) : VNoV;
}

TWClass_MaskItem_EditValidRange* TWClass_MaskItem_Edit::EditValidRange() const
{
    return ChildAs<TWClass_MaskItem_EditValidRange>(PropEditValidRange);
}

TWClass_MaskItem_EditValidFloat* TWClass_MaskItem_Edit::EditValidFloat() const
{
    return ChildAs<TWClass_MaskItem_EditValidFloat>(PropEditValidFloat);
}

TWClass_MaskItem_EditValidFormat* TWClass_MaskItem_Edit::EditValidFormat() const
{
    return ChildAs<TWClass_MaskItem_EditValidFormat>(PropEditValidFormat);
}

TWClass_MaskItem_EditValidLookup* TWClass_MaskItem_Edit::EditValidLookup() const
{
    return ChildAs<TWClass_MaskItem_EditValidLookup>(PropEditValidLookup);
}

TWClass_MaskItem_EditValidDictionary* TWClass_MaskItem_Edit::EditValidDictionary() const
{
    return ChildAs<TWClass_MaskItem_EditValidDictionary>(PropEditValidDictionary);
}

TWClass_LocalizeStrings* TWClass_MaskItem_Edit::ShortHelpLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropShortHelpLocalizeStrings);
}

TWClass_LocalizeStrings* TWClass_MaskItem_Edit::LongHelpLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropLongHelpLocalizeStrings);
}

void TWClass_MaskItem_Edit::ResetBinding()
{
    // Emptied rather than set to false, so that EditEnabled falls back to Enabled().
    FRuntimeEnabled.reset();
    EditFieldDef = nullptr;
    DictionaryError.clear();
    SEPDictionary = false;
}
