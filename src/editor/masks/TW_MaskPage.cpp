/*
 * Binds the input fields of a mask page to the field definitions of a table structure and
 * transfers their validation rules to those definitions. CreateEditInfo has to run first: it sets
 * EditFieldDef, on which the enumerator, HasEditField and PrepareValidationOptions depend. The
 * validation settings are written to the field definition, not to the input field, so two inputs
 * bound to the same definition share them.
 */
#include "editor/masks/TW_MaskPage.h"

#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "editor/masks/TW_MaskItem_EditValidFormat.h"
#include "editor/masks/TW_MaskItem_EditValidLookup.h"
#include "editor/masks/TW_MaskItem_EditValidRange.h"
#include "editor/masks/TW_MaskItems.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MaskPage, TW_Borlex)

namespace TWMaskPageDetail {

// Key fields are filled by the program, never through a mask.
bool IsKeyField(const QString& name)
{
    return Ext_SameTextAZ(name, u"LOCID"_s) || Ext_SameTextAZ(name, u"RECID"_s);
}

QString DictionaryLoadError(const QString& descriptor)
{
    // DatabaseLoadError is reached through the concrete class, not the interface. With another
    // implementation the text stays empty, and PrepareValidationOptions then does not mark the
    // dictionary as missing.
    const auto* registration =
        dynamic_cast<const TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    return registration ? registration->DatabaseLoadError(descriptor) : QString();
}

TWClass_MaskItem_Edit* AsEdit(TW_Object* item)
{
    // The class test has to precede the static_cast; a null item, an item that is no TW_Borlex and
    // an item of another kind all end as null.
    TW_Borlex* borlex = item ? item->AsBorlex() : nullptr;
    return borlex && borlex->InheritsFrom(TWClass_MaskItem_Edit::StaticClass())
               ? static_cast<TWClass_MaskItem_Edit*>(borlex)
               : nullptr;
}

} // namespace TWMaskPageDetail

// The index starts at -1, so MoveNext has to be called before Current. For a label, a bound input
// and an unbound input the first call stops at index 1 and the second returns false.
bool TMaskItem_Edit_Enumerator::MoveNext()
{
    const TWClass_MaskItems* items = FMaskPage ? FMaskPage->MaskItems() : nullptr;
    if (!items)
        return false;
    while (++FIndex < items->Count()) {
        const TWClass_MaskItem_Edit* edit = TWMaskPageDetail::AsEdit(items->At(FIndex));
        if (edit && edit->EditFieldDef)
            return true;
    }
    return false;
}

TWClass_MaskItem_Edit* TMaskItem_Edit_Enumerator::Current() const
{
    const TWClass_MaskItems* items = FMaskPage ? FMaskPage->MaskItems() : nullptr;
    // Covers the state before the first MoveNext and the one after the last, where the index
    // equals the item count.
    if (!items || FIndex < 0 || FIndex >= items->Count())
        return nullptr;
    return TWMaskPageDetail::AsEdit(items->At(FIndex));
}

void TWClass_MaskPage::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LocalizeStrings>(PropCaptionLocalizeStrings);
    InitBorlexClass<TWClass_MaskItems>(PropMaskItems);
}

void TWClass_MaskPage::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    MaskPageAvail = false;
    EditCount = 0;
    MemoCount = 0;
}

QString TWClass_MaskPage::GetUserClassName() const
{
    const TWClass_LocalizeStrings* captions = CaptionLocalizeStrings();
    // The caption doubles as the class name shown to the user, so each page appears under its own
    // title.
    return captions ? captions->GetUIString(gstr_automatic) : QString();
}

void TWClass_MaskPage::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_LocalizeStrings* TWClass_MaskPage::CaptionLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropCaptionLocalizeStrings);
}

TWClass_MaskItems* TWClass_MaskPage::MaskItems() const
{
    return ChildAs<TWClass_MaskItems>(PropMaskItems);
}

void TWClass_MaskPage::CreateEditInfo(const TWClass_TableStructure* currentStructure)
{
    using namespace TWMaskPageDetail;
    // Cleared before the early return, so a page without an item list reports no available input.
    MaskPageAvail = false;
    const TWClass_MaskItems* items = MaskItems();
    if (!items)
        return;
    const TWClass_FieldDefs* fields = currentStructure ? currentStructure->FieldDefs() : nullptr;
    const IBorlexDictionaryRegistration& dictionaries = IBorlexDictionaryRegistration::Current();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_MaskItem_Edit* edit = AsEdit(items->At(i));
        // Key fields are passed over before ResetBinding, so this method changes nothing in them.
        if (!edit || IsKeyField(edit->FieldName()))
            continue;
        // Each binding starts from the designed state.
        edit->ResetBinding();
        // Without a structure, or when the name is not found, the input stays unbound and the
        // enumerator passes over it.
        edit->EditFieldDef = fields ? fields->FindFieldDef(edit->FieldName()) : nullptr;
        const TWClass_FieldDef* field = edit->EditFieldDef;
        if (!field)
            continue;
        if (edit->EditEnabled()) {
            const QString dictionary = field->Field_Dic();
            if (!dictionary.isEmpty() && !dictionaries.CanUseDictionary(dictionary)) {
                // Only the VDictV input stays enabled here; its error text is what
                // PrepareValidationOptions later turns into the missing mark.
                if (edit->ValidationType() == VDictV)
                    edit->DictionaryError = DictionaryLoadError(dictionary);
                else
                    edit->SetEditEnabled(false);
            }
            if (field->Field_Def() == u"$%ReadOnlyAfterCreate"_s)
                edit->SetEditEnabled(false);
        }
        edit->SEPDictionary = dictionaries.IsSEP3Dictionary(field->Field_Dic());
        // Tested last, because both checks above can still switch the input off.
        if (edit->EditEnabled())
            MaskPageAvail = true;
    }
}

void TWClass_MaskPage::PrepareValidationOptions(TWClass_TableStructure* currentStructure,
                                                TWClass_MaskItem_Edit* edit, TUnitType inputUnitSystem) const
{
    if (!edit || !edit->EditFieldDef)
        return;
    TWClass_FieldDef& field = *edit->EditFieldDef;
    // A disabled input must not overwrite settings that already exist, for instance those of an
    // enabled input bound to the same field. An enabled input always writes its own, and a
    // disabled one does so only when there are none yet.
    if (field.ValidateOptions() && !edit->EditEnabled())
        return;
    field.ValidateOptionsNeeded();
    field.SetIsRequired(edit->Required());
    const TVAL_VType type = edit->ValidationType();
    // Set before the structure's step below, which receives this same field definition. Only these
    // two types read EditValidDictionary here.
    if (type == VDictV || type == VDictComboV)
        field.SetDictionaryInputType(edit->EditValidDictionary()->DictionaryInputType());
    if (currentStructure)
        currentStructure->PrepareFieldValidationOptions(field, inputUnitSystem);
    // The switch comes after the structure's step, so for the values set below the mask has the
    // last word.
    TWClass_FieldValidate& validate = field.ValidateOptionsNeeded();
    switch (type) {
    case VNoV:
        validate.SetValidateJoinedMemoInput(edit->JoinFields());
        break;
    case VPxPV:
        // Date and time stamp fields do not take over the mask's picture or its type. The break
        // leaves only the switch, so the character case at the end still applies.
        if (field.IsDateField() || field.IsTimeStampField())
            break;
        validate.SetValidateType(VPxPV);
        validate.SetValidatePicture(edit->EditValidFormat()->Format() + u";1; "_s);
        break;
    case VRangeV:
        validate.SetValidateType(VRangeV);
        validate.SetValidateRangeMin(edit->EditValidRange()->Min());
        validate.SetValidateRangeMax(edit->EditValidRange()->Max());
        break;
    case VStrLV: {
        validate.SetValidateType(VStrLV);
        TBorlexStringList& longItems = validate.DictionaryLongItems();
        // The list belongs to the field's settings and outlives this call; without clearing,
        // preparing three entries twice would leave six. An input without strings ends with an
        // empty list.
        longItems.Clear();
        if (const TWClass_StringList* strings = edit->EditValidLookup()->Strings()) {
            for (qsizetype i = 0; i < strings->Count(); ++i)
                longItems.Add(strings->GetString(i));
        }
        break;
    }
    case VRealV:
        validate.SetValidateType(VRealV);
        // With EditFullDecimals the type is still VRealV, but the mask's digit limits and sign
        // setting are not transferred.
        if (!field.EditFullDecimals()) {
            const TWClass_MaskItem_EditValidFloat* real = edit->EditValidFloat();
            validate.SetValidateFloatMinPre(real->MinPreDecimals());
            validate.SetValidateFloatMaxPre(real->MaxPreDecimals());
            validate.SetValidateFloatMinDec(real->MinDecimals());
            validate.SetValidateFloatMaxDec(real->MaxDecimals());
            validate.SetValidateFloatSigned(real->Signed());
        }
        break;
    case VDictV:
        if (!edit->DictionaryError.isEmpty())
            validate.SetValidateDictionaryMissing(true);
        break;
    default:
        break;
    }
    // Applies to every validation type, including those that the switch leaves alone.
    validate.SetInputCharCase(edit->CharCase());
}

bool TWClass_MaskPage::HasEditField(const QString& fieldName) const
{
    TMaskItem_Edit_Enumerator edits = GetEnumerator();
    while (edits.MoveNext()) {
        // Current needs no null check here, since MoveNext has just stopped on an input field.
        if (Ext_SameTextAZ(edits.Current()->FieldName(), fieldName))
            return true;
    }
    return false;
}

// Walks the items directly because the enumerator leaves out unbound inputs: with three inputs,
// one of them unbound, this gives 3 while the enumerator meets 2.
int32_t TWClass_MaskPage::EditFieldCount() const
{
    const TWClass_MaskItems* items = MaskItems();
    int32_t count = 0;
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        if (TWMaskPageDetail::AsEdit(items->At(i)))
            ++count;
    }
    return count;
}
