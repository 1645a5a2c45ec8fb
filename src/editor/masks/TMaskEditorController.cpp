// The mask editor's controller: building the editor from a mask, the values between controls and
// records, the dictionary fields, the keyboard and the caption variables.
#include "editor/masks/TMaskEditorController.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskEditorOptions.h"
#include "editor/masks/TW_MaskItem_Bevel.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TBorlexEditSpellChecker.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/fields/TRequiredEntrySuspendedScope.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QElapsedTimer>
#include <QRect>
#include <Qt>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TMaskEditorControllerDetail {

// Type test and cast in one step, going by the run-time class: a null object, one that is no
// TW_Borlex and one of another class all give nullptr. Callers therefore chain it in if/else to
// sort the mixed items of a page.
template <class Item> Item* ItemAs(TW_Object* object)
{
    TW_Borlex* borlex = object ? object->AsBorlex() : nullptr;
    return borlex && borlex->InheritsFrom(Item::StaticClass()) ? static_cast<Item*>(borlex) : nullptr;
}

TMaskBounds MakeBounds(int left, int top, int width, int height)
{
    TMaskBounds bounds;
    bounds.Left = left;
    bounds.Top = top;
    bounds.Width = width;
    bounds.Height = height;
    return bounds;
}

// The key of a stored Windows virtual-key code: F1 to F24, digits and letters.
int VirtualKeyToQtKey(int virtualKey)
{
    // The function keys are consecutive in both numberings, so the distance from F1 carries over:
    // 114 gives Qt::Key_F1 + 2, which is Key_F3.
    if (virtualKey >= 112 && virtualKey <= 135)
        return Qt::Key_F1 + (virtualKey - 112);
    // Qt's key values for digits and capital letters are their character codes, the same as the
    // virtual-key codes, so no conversion is needed.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    // 0 stands for no usable key; EditorKey then leaves the long-help shortcut switched off.
    return 0;
}

QString LocalizedText(const TWClass_LocalizeStrings* strings)
{
    // The texts follow the language of data input, not UserLanguage(), which BuildLabelText uses
    // for unit symbols. A missing string table gives an empty text.
    return strings ? strings->GetUIString(UserDataInputLanguage()) : QString();
}

} // namespace TMaskEditorControllerDetail

TMaskEditorController::TMaskEditorController(IMaskEditorUI* ui)
{
    // Without a window the controller owns a memory UI and registers itself there, since that UI
    // reports typing, focus and page changes only to its Controller. A UI passed in is not told
    // about the controller here.
    if (!ui) {
        FMemoryUI = std::make_unique<TMaskEditorMemoryUI>();
        FMemoryUI->Controller = this;
        ui = FMemoryUI.get();
    }
    FUI = ui;
    // The default clock counts milliseconds from its first call. The timer is static, so
    // controllers that keep this default share one time base and their readings can be compared.
    Clock = [] {
        static QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed();
    };
}

TMaskEditorController::~TMaskEditorController()
{
    // Only the general-data editor leaves its page behind for the next one. The page is read from
    // the UI, so a window passed to the constructor must still exist when the controller is
    // destroyed.
    if (EdType == MSKEdTIT && FInputMask) {
        if (TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed())
            registration->LastGeneralDataPage = FUI->ActivePage();
    }
    BorlexObject = nullptr;
}

// ---- Construction --------------------------------------------------------------------------------

void TMaskEditorController::InitDefaults(TWClass_Mask* inputMask, bool allowEdit)
{
    FInCreateTabs = false;
    FInSetDataToControls = false;
    FSkipValidation = false;
    // -1 means no layer is chosen; CurrentRecord and VariableValue depend on this value.
    ActLayerID = -1;
    FCurrentShortHlp.clear();
    // Counts from 1, while TABLES_GetRecord takes an index from 0: this start value reads record
    // 0.
    FCurrentRecordIndex = 1;
    FValidInfo.Clear();
    FUnitType = tuc_metric;
    FSyntaxMessageAt = -1;
    FInputMask = inputMask;
    FInEditMode = allowEdit;
}

void TMaskEditorController::Initalize(TWClass_BorlexObject* object, TTITEdType edType, bool allowEdit,
                                      TWClass_Mask* inputMask, const QString& structureDescriptor,
                                      const QString& tableDescriptor)
{
    // Must come first: it resets the unit system to metric, which an object showing imperial units
    // overrides just below.
    InitDefaults(inputMask, allowEdit);
    BorlexObject = object;
    if (object && object->ShowImperialUnit)
        FUnitType = tuc_imperial;
    EdType = edType;
    TableDescriptor = tableDescriptor;
    // The two descriptors have separate uses: TableDescriptor finds the records,
    // StructureDescriptor the field layout. With no structure given, the table's own descriptor
    // serves for both.
    StructureDescriptor = structureDescriptor.isEmpty() ? tableDescriptor : structureDescriptor;
    // Comes last because Build picks the structure and decides on input controls from EdType, the
    // object and the descriptors set above.
    Build();
}

void TMaskEditorController::InitalizeRecord(bool allowEdit, TWClass_Mask* inputMask,
                                            const QString& descriptor, TWClass_Record* record,
                                            TWClass_TableStructure* recordStructure)
{
    // Edits one given record instead of a table of an object. MSKEdATT makes CurrentRecord return
    // AttributeRecord and BuildEditTable copy SpecialStructure, so both are set before Build. The
    // unit system stays metric on this path.
    InitDefaults(inputMask, allowEdit);
    SpecialStructure = recordStructure;
    AttributeRecord = record;
    EdType = MSKEdATT;
    TableDescriptor = descriptor;
    StructureDescriptor = descriptor;
    Build();
}

bool TMaskEditorController::HasDataSource() const
{
    // Attribute editors live from their record alone, the others from the object. Without a source
    // BuildInputControls adds nothing, so the mask shows only its static items.
    return (EdType == MSKEdATT || EdType == MSGEdUGL) ? AttributeRecord != nullptr : BorlexObject != nullptr;
}

void TMaskEditorController::BuildEditTable()
{
    // A scratch table of the mask's own: its structure describes the fields and its single record
    // takes what is typed, so that validation and formatting do not work on the stored record
    // directly. WriteBack carries accepted values over.
    FMaskEditTable = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableStructure* structure = FMaskEditTable->TableStructure();
    switch (EdType) {
    case MSKEdTIT:
        // General data has no table in the object to copy a structure from, so the object builds
        // the field list itself.
        if (BorlexObject)
            BorlexObject->GENDATA_BuildTableStructure(*structure);
        break;
    case MSKEdATT:
    case MSGEdUGL:
        if (SpecialStructure)
            structure->AssignClass(SpecialStructure);
        break;
    default:
        if (const TWClass_TableStructure* source =
                BorlexObject ? BorlexObject->TABLES_FindStructure(StructureDescriptor) : nullptr)
            structure->AssignClass(source);
        break;
    }
    if (Ext_SameTextAZ(StructureDescriptor, u"S3SCHDAT"_s) && structure->Description())
        structure->Description()->SetIsSEP1Compatible(true);
    // The callback captures this, so the table must not be used after the controller is gone.
    FMaskEditTable->OnGetExtendedValidationInfo = [this](TWClass_Table*, TWClass_Record* record,
                                                         TTW_ValidInfo& validInfo) {
        ExtendedValidationInfo(record, validInfo);
    };
}

void TMaskEditorController::Build()
{
    // The order matters: the table's structure must exist before the pages take their edit info
    // from it, and the edit info and validation options of all pages come before the first
    // control, whose kind depends on them. The controls start without values; ShowData fills them.
    BuildEditTable();
    TWClass_TableStructure* structure = FMaskEditTable->TableStructure();
    for (int i = 0; i < PageCount(); ++i) {
        TWClass_MaskPage* page = Page(i);
        page->CreateEditInfo(structure);
        for (TMaskItem_Edit_Enumerator e = page->GetEnumerator(); e.MoveNext();)
            page->PrepareValidationOptions(structure, e.Current(), FUnitType);
    }
    if (BorlexObject && BorlexObject->RUNTIME_LocEditDELMO() && structure->FieldDefs())
        structure->FieldDefs()->PrepareDELMOValidateImmediateChange();
    // Covers the page building and the first SetActivePage, so that code run by the UI meanwhile
    // can tell building from a user's page change.
    FInCreateTabs = true;
    for (int i = 0; i < PageCount(); ++i)
        BuildPage(i);
    if (PageCount() > 0)
        FUI->SetActivePage(0);
    FInCreateTabs = false;
    FUI->BuildFinished();
}

int TMaskEditorController::PageCount() const
{
    const TWClass_MaskPages* pages = FInputMask ? FInputMask->MaskPages() : nullptr;
    return pages ? static_cast<int>(pages->Count()) : 0;
}

TWClass_MaskPage* TMaskEditorController::Page(int index) const
{
    const TWClass_MaskPages* pages = FInputMask ? FInputMask->MaskPages() : nullptr;
    // A bad index and an item that is no page both give nullptr. Page numbers in the UI and in
    // this list are the same, both counted from 0.
    return pages && index >= 0 && index < pages->Count()
               ? TMaskEditorControllerDetail::ItemAs<TWClass_MaskPage>(pages->At(index))
               : nullptr;
}

int TMaskEditorController::PageOfItem(const TWClass_MaskItem_Basic* item) const
{
    for (int i = 0; i < PageCount(); ++i) {
        // Compares by item and not by field name, because one field may have items on several
        // pages. -1 means the item belongs to no page of this mask.
        const TWClass_MaskItems* items = Page(i)->MaskItems();
        if (items && items->IndexOf(item) >= 0)
            return i;
    }
    return -1;
}

bool TMaskEditorController::ShouldScale() const
{
    return FInputMask && FInputMask->ShouldScale();
}

int TMaskEditorController::MaskFontSize() const
{
    return FInputMask ? FInputMask->MaskFontSize() : 8;
}

TMaskBounds TMaskEditorController::Scaled(TMaskBounds bounds) const
{
    TWClass_MaskItem_Position::CheckScaleBounds(bounds, ShouldScale());
    return bounds;
}

void TMaskEditorController::BuildPage(int index)
{
    TWClass_MaskPage* page = Page(index);
    // The page is announced before its items, which refer to it by index.
    FUI->AddPage(index, TMaskEditorControllerDetail::LocalizedText(page->CaptionLocalizeStrings()));
    BuildStaticItems(index);
    BuildInputControls(index);
}

QString TMaskEditorController::BuildLabelText(const TWClass_MaskItem_Label* item) const
{
    QString text = TMaskEditorControllerDetail::LocalizedText(item->LabelLocalizeStrings());
    const TWClass_FieldDefs* fields =
        FMaskEditTable ? FMaskEditTable->TableStructure()->FieldDefs() : nullptr;
    // The unit marker is replaced only if the label names a field that the table has. With the
    // symbol "m", a label "Depth\[$%U$]" becomes "Depth", a line break and "[m]". Without such a
    // field this step leaves the marker in the text.
    if (const TWClass_FieldDef* field =
            fields && !item->Field_Name().isEmpty() ? fields->FindFieldDef(item->Field_Name()) : nullptr)
        text.replace(u"$%U$"_s, field->GetShortUnitSymbol(CurrentUserUnitSystemGUID(), UserLanguage()),
                     Qt::CaseInsensitive);
    text = Ext_ReplaceDUMacro(text, FUnitType != tuc_imperial);
    // Done last, so a backslash marks a line break in the finished text. BuildStaticItems must
    // therefore look for it in the raw text to count the lines.
    text.replace(u'\\', u'\n');
    return text;
}

void TMaskEditorController::BuildStaticItems(int index)
{
    TWClass_MaskPage* page = Page(index);
    const TWClass_MaskItems* items = page->MaskItems();
    if (!items)
        return;
    const int fontSize = MaskFontSize();
    // Height of one text line in unscaled mask units: font size 8 gives 10. Places are worked out
    // in these units first and scaled afterwards, so the offsets of 2 and 3 grow with the mask.
    const int h = fontSize + 2;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TW_Object* object = items->At(i);
        const auto* basic = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Basic>(object);
        if (!basic || !basic->Position())
            continue;
        const TMaskBounds b = basic->Position()->UnscaledBounds();
        if (TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Bevel>(object)) {
            FUI->AddBevel(index, Scaled(b), TMaskBevelKind::Frame);
        } else if (auto* label = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Label>(object)) {
            // Border 0 draws no box. The box takes the full bounds of the item, while the text
            // inside is set in from the left and the right.
            if (label->Border() != 0)
                FUI->AddBevel(index, Scaled(b),
                              label->Border() == 1 ? TMaskBevelKind::LoweredBox : TMaskBevelKind::RaisedBox);
            TMaskLabelSpec spec;
            spec.Text = BuildLabelText(label);
            spec.FontSize = fontSize;
            if (const TWClass_Font* font = label->Font()) {
                spec.FontColor = static_cast<uint32_t>(font->FontColor());
                // A label without a font keeps the defaults of the spec: left-aligned, colour 0.
                spec.Alignment = font->GetTextAlignLeft() ? 0 : font->GetTextAlignCenter() ? 1 : 2;
            }
            // The value of a macro label is not known yet and may be long, so it wraps and starts
            // near the top of the item instead of being centred. RefreshMacroTexts later puts the
            // value in.
            if (label->IsMacro()) {
                spec.WordWrap = true;
                spec.Bounds = Scaled(
                    TMaskEditorControllerDetail::MakeBounds(b.Left + 2, b.Top + 3, b.Width - 3, b.Height));
            } else {
                const QString raw = TMaskEditorControllerDetail::LocalizedText(label->LabelLocalizeStrings());
                // Text with a backslash takes two line heights and is centred as a block. With
                // font size 8, Top 100 and Height 30, two lines give height 20 at 105, one line
                // height 10 at 110.
                const int t = raw.contains(u'\\') ? 2 * h : h;
                spec.Bounds = Scaled(TMaskEditorControllerDetail::MakeBounds(
                    b.Left + 2, b.Top + (b.Height - t) / 2, b.Width - 3, t));
            }
            // Adds room in enlarged masks, evenly above and below so that the text keeps its
            // centre: Top 125 with Height 13 becomes 123 with 17. Applied after scaling, so these
            // are final units.
            if (ShouldScale()) {
                spec.Bounds.Top -= 2;
                spec.Bounds.Height += 4;
            }
            FUI->AddLabel(index, label, spec);
        } else if (auto* radio = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Radio>(object)) {
            // Enabled follows the edit mode only at first; ShowData and SetEditMode bring the
            // radios up to date through SyncRadios.
            FUI->AddRadio(
                index, radio,
                Scaled(TMaskEditorControllerDetail::MakeBounds(b.Left + 2, b.Top + (b.Height - h) / 2,
                                                               b.Width - 3, h)),
                Ext_ReplaceDUMacro(TMaskEditorControllerDetail::LocalizedText(radio->LabelLocalizeStrings()),
                                   FUnitType != tuc_imperial),
                fontSize, radio->IsChecked(), FInEditMode);
        } else if (auto* button = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Button>(object)) {
            FUI->AddButton(
                index, button,
                Scaled(TMaskEditorControllerDetail::MakeBounds(b.Left, b.Top + (b.Height - h) / 2 - 1,
                                                               b.Width, h + 6)),
                Ext_ReplaceDUMacro(TMaskEditorControllerDetail::LocalizedText(button->LabelLocalizeStrings()),
                                   FUnitType != tuc_imperial),
                fontSize, FInEditMode);
        }
    }
    // The places of input fields whose field the table lacks.
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const auto* edit = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Edit>(items->At(i));
        // InputControlSpec returns kind None for such an item, so it gets no input control and
        // this frame marks its place. Items that have a field are left to BuildInputControls.
        if (!edit || edit->EditFieldDef || !edit->Position())
            continue;
        const TMaskBounds b = edit->Position()->UnscaledBounds();
        // One unit taller than the item on either side: Top 50 with Height 14 becomes 49 with 16.
        FUI->AddBevel(
            index, Scaled(TMaskEditorControllerDetail::MakeBounds(b.Left, b.Top - 1, b.Width, b.Height + 2)),
            TMaskBevelKind::EmptyPlace);
    }
}

TMaskInputControlSpec TMaskEditorController::InputControlSpec(const TWClass_MaskItem_Edit& item) const
{
    // Starts with kind None, and that is also the answer for an item without field or with a
    // validation type not listed here; BuildInputControls skips it.
    TMaskInputControlSpec spec;
    const TWClass_FieldDef* field = item.EditFieldDef;
    if (!field)
        return spec;
    const TWClass_FieldValidate* options = field->ValidateOptions();
    // The item's type chooses the control, the type in the field's options refines it: VPxPV
    // covers dates as well as other edit pictures, and only the options tell them apart.
    const TVAL_VType optionType = options ? options->ValidateType() : VNoV;
    switch (item.ValidationType()) {
    case VNoV:
        spec.Kind = item.Multiline() ? TMaskControlKind::Memo : TMaskControlKind::TextEdit;
        spec.EditOnce = !item.Multiline() && field->EditOnce();
        break;
    case VPxPV:
        if (optionType == VPxDate || optionType == VPxDateTime) {
            spec.Kind = TMaskControlKind::DateEdit;
            spec.DateTime = optionType == VPxDateTime;
        } else {
            spec.Kind = TMaskControlKind::MaskEdit;
            spec.EditMask = options ? options->ValidatePicture() : QString();
        }
        break;
    case VRangeV:
        spec.Kind = TMaskControlKind::IntegerEdit;
        break;
    case VStrLV:
        spec.Kind = TMaskControlKind::TextEdit;
        break;
    case VRealV:
        spec.Kind = TMaskControlKind::RealEdit;
        spec.Decimals = options ? options->ValidateFloatMaxDec() : 0;
        spec.Signed = options && options->ValidateFloatSigned();
        spec.General = field->EditFullDecimals();
        spec.Exponent = options && options->ValidateFloatExponent();
        break;
    case VDictV:
        // A dictionary field that may not be edited loses its search button but still shows its
        // code.
        spec.Kind = item.EditEnabled() ? TMaskControlKind::DictionaryEdit : TMaskControlKind::DictionaryText;
        break;
    case VDictComboV:
        spec.Kind = TMaskControlKind::DictionaryCombo;
        break;
    default:
        return spec;
    }
    if (const TWClass_MaskItem_Position* position = item.Position())
        spec.Bounds = position->Bounds(ShouldScale());
    spec.FontSize = MaskFontSize();
    // Picture and date fields keep 0, no limit, as their form already bounds the text. An item
    // that joins several fields takes the length of the joined memo instead of that of its first
    // field, or longer texts would be cut off.
    if (item.ValidationType() != VPxPV && options) {
        const TWClass_FieldDefs* fields = FMaskEditTable->TableStructure()->FieldDefs();
        spec.MaxLength = item.JoinFields() && fields ? fields->JoinedMemoLength(field->Field_Name())
                                                     : options->ValidateMaxLength();
    }
    if (options) {
        spec.CharCase = options->InputCharCase();
        spec.ReadOnly = options->ValidateFieldIsReadOnly();
    }
    // A problem with the field's dictionary is shown as the hint; DictionaryButtonClicked reports
    // the same text instead of opening the search.
    spec.Hint = item.DictionaryError;
    const bool spellKind = spec.Kind == TMaskControlKind::DictionaryEdit ||
                           spec.Kind == TMaskControlKind::DictionaryCombo ||
                           spec.Kind == TMaskControlKind::RealEdit;
    spec.SpellCheck = spellKind && MaskEditorSpellChecker() && field->SupportSpellChecker();
    spec.InsertBrackets = item.SEPDictionary;
    // Deleting the whole content goes with fields that hold several codes; ControlKey acts on the
    // same condition.
    spec.DeleteEmpties = field->DictionaryInputType() == TVQK_Multi;
    return spec;
}

void TMaskEditorController::BuildInputControls(int index)
{
    if (!HasDataSource())
        return;
    TWClass_MaskPage* page = Page(index);
    // The counters start anew at each build. MemoCount is a part of EditCount: five controls with
    // two memos among them give 5 and 2.
    page->EditCount = 0;
    page->MemoCount = 0;
    for (TMaskItem_Edit_Enumerator e = page->GetEnumerator(); e.MoveNext();) {
        TWClass_MaskItem_Edit* item = e.Current();
        const TMaskInputControlSpec spec = InputControlSpec(*item);
        if (spec.Kind == TMaskControlKind::None)
            continue;
        FUI->AddInputControl(index, item, spec);
        ++page->EditCount;
        if (spec.Kind == TMaskControlKind::Memo)
            ++page->MemoCount;
    }
}

void TMaskEditorController::DoResize(int newWidth, int newHeight, int& horizontalRange, int& verticalRange,
                                     QRect& bounds) const
{
    const double screen = Ext_ScreenScale();
    // The mask's own size in screen pixels, with fixed sizes when there is no mask. It becomes the
    // scroll range whatever the window's size, so a smaller window can scroll over the whole mask.
    const int w = static_cast<int>(std::lround((FInputMask ? FInputMask->DisplayWidth() + 1 : 506) * screen));
    const int g =
        static_cast<int>(std::lround((FInputMask ? FInputMask->DisplayHeight() + 1 : 282) * screen));
    horizontalRange = w;
    verticalRange = g;
    // Centred across a wider window, otherwise at the left edge: with w 507, a window of 807 puts
    // the mask at 150 and one of 400 at 0. Downwards it is not centred but set 20 from the top
    // when the window is higher than the mask.
    bounds = QRect(w < newWidth ? (newWidth - w) / 2 : 0, g < newHeight ? 20 : 0, w, g);
}

// ---- Records --------------------------------------------------------------------------------------

TWClass_TableStructure* TMaskEditorController::CurrentTableStructure() const
{
    return FMaskEditTable ? FMaskEditTable->TableStructure() : nullptr;
}

TWClass_Record* TMaskEditorController::CurrentRecord() const
{
    // The stored record behind the editor, not the scratch copy. General data has none, so nullptr
    // here does not mean that nothing can be edited; those values go through the GENDATA calls of
    // the object.
    switch (EdType) {
    case MSKEdATT:
    case MSGEdUGL:
        return AttributeRecord;
    case MSKEdTIT:
        return nullptr;
    case MSKEdLayerData:
        // Layer data counts its records within the chosen layer, other tables pass -1.
        // FCurrentRecordIndex counts from 1, so 3 asks for index 2.
        return BorlexObject
                   ? BorlexObject->TABLES_GetRecord(TableDescriptor, FCurrentRecordIndex - 1, ActLayerID)
                   : nullptr;
    default:
        return BorlexObject ? BorlexObject->TABLES_GetRecord(TableDescriptor, FCurrentRecordIndex - 1, -1)
                            : nullptr;
    }
}

TWClass_Record* TMaskEditorController::EditRecord()
{
    if (!FMaskEditTable)
        return nullptr;
    // The scratch table holds one record, made on first need and then reused. Each successful call
    // fills it again from the source, so a value written into it is lost unless WriteBack ran
    // before the next call. IsEditable, ShowField and PrepareRestriction make such calls too.
    TWClass_Record* record = FMaskEditTable->FindRecord(0);
    if (EdType == MSKEdTIT) {
        if (!BorlexObject)
            return nullptr;
        if (!record)
            record = FMaskEditTable->AppendRecord();
        BorlexObject->GENDATA_BuildRecord(*FMaskEditTable, *record);
        return record;
    }
    TWClass_Record* source = CurrentRecord();
    if (!source)
        return nullptr;
    if (!record)
        record = FMaskEditTable->AppendRecord();
    record->AssignValues(*source);
    record->SetRecordState(source->RecordState());
    // Keeps the link from the copy back to the stored record it stands for.
    record->BorlexTag = source;
    return record;
}

int32_t TMaskEditorController::RecordCount() const
{
    // Without an object the editor works on one given record, hence 1.
    return BorlexObject ? BorlexObject->TABLES_GetTypeDependedRecordCount(TableDescriptor, ActLayerID) : 1;
}

TVersionTableType TMaskEditorController::CurrentVersionTableType() const
{
    return BorlexObject ? BorlexObject->TTABS_GetVersionTableType(TableDescriptor) : vttps_NotDefined;
}

int32_t TMaskEditorController::CurrentTTabsVersion() const
{
    const TWClass_Record* record = CurrentRecord();
    return BorlexObject && record ? BorlexObject->TTABS_GetRecordVersion(TableDescriptor, *record) : -1;
}

// ---- Fields ---------------------------------------------------------------------------------------

std::vector<TWClass_MaskItem_Edit*> TMaskEditorController::BoundFields(int page) const
{
    std::vector<TWClass_MaskItem_Edit*> fields;
    // The order of the page's enumerator is also the order in which the focus moves from field to
    // field. A page that does not exist gives an empty list.
    if (const TWClass_MaskPage* maskPage = Page(page)) {
        for (TMaskItem_Edit_Enumerator e = maskPage->GetEnumerator(); e.MoveNext();)
            fields.push_back(e.Current());
    }
    return fields;
}

std::vector<TWClass_MaskItem_Edit*> TMaskEditorController::AllBoundFields() const
{
    std::vector<TWClass_MaskItem_Edit*> fields;
    for (int i = 0; i < PageCount(); ++i) {
        const std::vector<TWClass_MaskItem_Edit*> page = BoundFields(i);
        fields.insert(fields.end(), page.begin(), page.end());
    }
    return fields;
}

TWClass_MaskItem_Edit* TMaskEditorController::ItemOfField(const QString& fieldName, bool enabledOnly) const
{
    // Searches the pages in order and returns the first match that has a control, so a field shown
    // twice is found at its earlier place.
    for (TWClass_MaskItem_Edit* item : AllBoundFields()) {
        if (Ext_SameTextAZ(item->FieldName(), fieldName) && FUI->HasControl(item) &&
            (!enabledOnly || item->EditEnabled()))
            return item;
    }
    return nullptr;
}

int32_t TMaskEditorController::FieldIndexOf(const TWClass_MaskItem_Edit* item) const
{
    const TWClass_TableStructure* structure = CurrentTableStructure();
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    // -1 covers a null item, a missing structure and a field the table lacks, so callers need just
    // the one test.
    return item && fields ? static_cast<int32_t>(fields->FindFieldIndex(item->FieldName())) : -1;
}

void TMaskEditorController::ShowField(TWClass_MaskItem_Edit* item, bool editForm)
{
    const int32_t fieldIndex = FieldIndexOf(item);
    if (fieldIndex < 0 || !FUI->HasControl(item))
        return;
    TWClass_Record* record = EditRecord();
    // The edit form is for the control that has the focus, the display form for the others.
    const QString text = editForm ? FMaskEditTable->Edit_ContentToEditControl(record, fieldIndex)
                                  : FMaskEditTable->Edit_ContentToDisplayControl(record, fieldIndex);
    // Setting an equal text would gain nothing and could disturb the caret while the user types.
    if (text == FUI->ControlText(item))
        return;
    // The flag keeps ControlChanged from storing the text just shown as if it had been typed. The
    // former value is put back rather than false, because ShowData calls this with the flag
    // already set.
    const bool previous = FInSetDataToControls;
    FInSetDataToControls = true;
    FUI->SetControlText(item, text);
    FInSetDataToControls = previous;
}

void TMaskEditorController::WriteBack(const TWClass_IDList& fields)
{
    if (fields.Count() == 0)
        return;
    // The object takes over general data itself from the scratch table and needs only the numbers
    // of the changed fields.
    if (EdType == MSKEdTIT) {
        if (!BorlexObject)
            return;
        QList<qsizetype> indexes;
        for (qsizetype i = 0; i < fields.Count(); ++i)
            indexes.append(static_cast<qsizetype>(fields.GetID(i)));
        BorlexObject->GENDATA_UpdateRecord(*FMaskEditTable, indexes);
        return;
    }
    TWClass_Record* source = CurrentRecord();
    // Read with FindRecord, not EditRecord: the latter would first copy the stored values over the
    // new ones that are to be written here.
    const TWClass_Record* edit = FMaskEditTable->FindRecord(0);
    if (!source || !edit)
        return;
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        const auto index = static_cast<qsizetype>(fields.GetID(i));
        source->SetValueCheckUpdate(index, edit->GetValue(index));
    }
}

void TMaskEditorController::RefreshFieldControls(const QString& fieldName, TWClass_MaskItem_Edit* except,
                                                 bool otherPagesOnly)
{
    const int active = FUI->ActivePage();
    for (int page = 0; page < PageCount(); ++page) {
        // While the user types, the active page is left out; "except" also spares the control the
        // text came from, so it is not reformatted under the caret.
        if (otherPagesOnly && page == active)
            continue;
        for (TWClass_MaskItem_Edit* item : BoundFields(page)) {
            if (item != except && Ext_SameTextAZ(item->FieldName(), fieldName))
                ShowField(item, false);
        }
    }
}

void TMaskEditorController::StoreControl(TWClass_MaskItem_Edit* item, bool changing, bool withCascade)
{
    // Takes a control's text into the record: "changing" is true for each step of typing and false
    // for a commit. The text is checked, put into the scratch record, written back and then shown
    // in the other controls of the fields it changed. A control the user may not edit stores
    // nothing.
    TWClass_Record* record = EditRecord();
    const int32_t fieldIndex = FieldIndexOf(item);
    if (!record || fieldIndex < 0 || !FUI->HasControl(item) || !IsEditable(item))
        return;
    QString text = FUI->ControlText(item);
    double date = 0.0;
    const bool dateControl = TypedAsDate(*item);
    if (dateControl) {
        // 0 is an empty field and -1 a text that is no date; the two are handled differently
        // below.
        date = FUI->ControlDate(item);
        // An emptied date is taken when the field is left, not on the way to a new one.
        if (date == 0.0 && changing)
            return;
        if (date == 0.0)
            text.clear();
    } else if (item->ValidationType() == VPxPV && FUI->ControlMaskEmpty(item)) {
        text.clear();
    }
    // A value the field check refuses is not taken (an entry still missing in a required field is
    // taken: the record check reports it). A text that is no date is not taken either: the record
    // keeps its stored date while the field shows what was typed, until the check refuses it.
    if (dateControl && date < 0.0)
        return;
    // Taken once per run of typing in a field, at its first key, so that later keys do not replace
    // it with values stored on the way.
    if (changing && FTypedItem != item) {
        FTypedItem = item;
        FValueBeforeTyping = record->GetValue(fieldIndex);
    }
    {
        TRequiredEntrySuspendedScope suspended;
        TTW_ValidInfo check;
        CurrentTableStructure()->PrepareValidationInfo(fieldIndex, check);
        // The check works on a copy, so what is stored below is the text as the control held it.
        QString normalized = text;
        FMaskEditTable->Edit_ValidateFieldContent(record, check, normalized);
        if (!check.IsValid) {
            // What is typed so far is refused: the record holds again what it held before the
            // first key ("4,5" in a whole-number field does not leave the 4 taken on the way).
            if (FTypedItem == item && record->GetValue(fieldIndex) != FValueBeforeTyping) {
                // If the record held 12 and "4" was already stored, the refused "4," brings back
                // 12. FTypedItem stays set, so correcting the text still compares with 12. The
                // value is also written back, because the 4 had reached the stored record.
                record->SetValue(fieldIndex, FValueBeforeTyping);
                auto restored = TW_Borlex::CreateRoot<TWClass_IDList>();
                restored->AddNotExistingID(static_cast<uint32_t>(fieldIndex));
                WriteBack(*restored);
            }
            return;
        }
    }
    // An accepted commit ends the run of typing; the next key remembers the then stored value
    // anew.
    if (!changing)
        FTypedItem = nullptr;
    // Typing stores the value already; the commit of what the user typed is what converts.
    const bool committed = !changing && FUI->ControlModified(item);
    auto changed = TW_Borlex::CreateRoot<TWClass_IDList>();
    if (FMaskEditTable->Edit_ContentFromControl(record, fieldIndex, text,
                                                dateControl && date > 0.0 ? date : 0.0, changed.get())) {
        // Must precede the refresh: ShowField fills the scratch record again from the stored one
        // and would otherwise show, and leave behind, the old values.
        WriteBack(*changed);
        for (qsizetype i = 0; i < changed->Count(); ++i)
            RefreshFieldControls(CurrentTableStructure()->FieldDefs()->GetFieldName(changed->GetID(i)), item,
                                 true);
    }
    if (committed && Ext_IsSpecialGeologyObjectType(StructureDescriptor)) {
        // Cleared before the conversion, so that another commit without new typing does not
        // convert the already converted coordinates again. The refresh afterwards includes this
        // control, since its own value may have changed.
        FUI->SetControlModified(item, false);
        if (ConvertSpecialGeologyCoordinates())
            RefreshFieldControls(item->FieldName(), nullptr, false);
    }
    if (withCascade)
        ChangeCascade(item, changing);
}

void TMaskEditorController::ChangeCascade(TWClass_MaskItem_Edit* item, bool changing)
{
    const TWClass_FieldValidate* options =
        item->EditFieldDef ? item->EditFieldDef->ValidateOptions() : nullptr;
    const bool immediate = options && options->ValidateImmediateChangeEvent();
    // Without an object nothing is derived, and only the macro texts are brought up to date.
    TWClass_Record* record = BorlexObject ? EditRecord() : nullptr;
    // Fields marked for immediate change run the calculation at each accepted key, the others wait
    // for the commit.
    if ((immediate || !changing) && record) {
        const int32_t fieldIndex = FieldIndexOf(item);
        auto calculated = TW_Borlex::CreateRoot<TWClass_IDList>();
        QString message;
        // The table's own calculation comes first and the object's continues on the same record
        // and the same list of changed fields. Nothing may call EditRecord between these steps and
        // WriteBack, or the calculated values would be overwritten.
        FMaskEditTable->Edit_FieldContentChanged(record, fieldIndex, *calculated, message);
        // Then what the object derives: formulas, coordinates, map sheet, archive number. The code
        // lists of dependent fields are restricted anew when they are next opened.
        auto dictionaryRefresh = TW_Borlex::CreateRoot<TWClass_IDList>();
        BorlexObject->Edit_FieldContentChanged(*record, fieldIndex, *calculated, *dictionaryRefresh, message);
        WriteBack(*calculated);
        // No control is left out and the active page is included, as a calculation may also change
        // the field just edited.
        for (qsizetype i = 0; i < calculated->Count(); ++i)
            RefreshFieldControls(CurrentTableStructure()->FieldDefs()->GetFieldName(calculated->GetID(i)),
                                 nullptr, false);
        if (!message.isEmpty())
            MessageBoxTextAt(message, LocalizedString(3876), mtInformation, -1, -1);
        if (!changing && OnContentChanged)
            OnContentChanged(this, record);
        // A new value can open or lock other fields, so their states are asked for again after the
        // values are written back.
        RefreshEnabledStates();
    }
    // While typing, only the visible page is worth the effort; the commit refreshes all of them.
    RefreshMacroTexts(changing);
}

void TMaskEditorController::SetFieldContent(const QString& fieldName, const QString& value)
{
    // Writes straight to the stored data, without the scratch record, the field check or the
    // cascade. Callers that need derived values follow it with StoreControl, as
    // DictionaryButtonClicked does.
    if (!FInEditMode || !HasDataSource())
        return;
    if (EdType == MSKEdTIT) {
        if (!BorlexObject)
            return;
        BorlexObject->GENDATA_SetFieldContent(fieldName, value, true);
    } else if (TWClass_Record* source = CurrentRecord()) {
        const qsizetype index = CurrentTableStructure()->FieldDefs()->FindFieldIndex(fieldName);
        // An equal value leaves the record state alone, so the record is not marked as changed for
        // nothing.
        if (index >= 0 && source->GetValue(index) != value) {
            source->SetValue(index, value);
            source->SetRecordState(trst_update);
        }
    }
    RefreshFieldControls(fieldName, nullptr, false);
}

void TMaskEditorController::UpdateFieldContents(const QStringList& refreshList)
{
    for (const QString& line : refreshList) {
        // Splits at the first equals sign only: "A=1=2" sets field A to "1=2", and "A=" empties
        // it. A line without the sign is skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        SetFieldContent(line.left(equals), line.mid(equals + 1));
    }
}

bool TMaskEditorController::IsEditable(const TWClass_MaskItem_Edit* item)
{
    // Goes from the plain tests to the costlier ones: mode and mask item, then the table's rule
    // for the field, then the object's rule for this record. The last step fills the scratch
    // record anew.
    if (!FInEditMode || !item || !item->EditEnabled())
        return false;
    const int32_t fieldIndex = FieldIndexOf(item);
    if (fieldIndex < 0 || !FMaskEditTable->EDIT_CanEditField(fieldIndex))
        return false;
    if (BorlexObject) {
        if (TWClass_Record* record = EditRecord();
            record && !BorlexObject->Edit_CanEditField(*record, fieldIndex))
            return false;
    }
    return true;
}

void TMaskEditorController::RefreshEnabledStates()
{
    for (TWClass_MaskItem_Edit* item : AllBoundFields()) {
        if (FUI->HasControl(item))
            FUI->SetControlEnabled(item, IsEditable(item));
    }
    RefreshButtonStates();
}

void TMaskEditorController::ShowData(bool withSetFocus)
{
    // The remembered value belongs to the record shown before; kept, it could be restored into
    // another one.
    FTypedItem = nullptr;
    // Mutes ControlChanged for the whole fill, so that showing a record does not store anything.
    FInSetDataToControls = true;
    for (TWClass_MaskItem_Edit* item : AllBoundFields()) {
        if (item->ValidationType() == VDictComboV && FUI->HasControl(item)) {
            // RefillCombo does nothing while a list has entries, so the list is emptied first. It
            // is filled again for each record because the restriction depends on the record's
            // values, and before ShowField sets the text.
            FUI->SetComboItems(item, {});
            RefillCombo(item);
        }
        ShowField(item, false);
    }
    SyncRadios();
    FInSetDataToControls = false;
    // Comes before the focus is set, because FocusField passes over a control that is still
    // disabled from the last record.
    RefreshEnabledStates();
    if (withSetFocus && FInEditMode)
        FocusField(FirstEditableField(), false);
    RefreshMacroTexts(false);
    // Null for general data, so both handlers must cope with a missing record.
    TWClass_Record* record = CurrentRecord();
    if (OnLayerPreview)
        OnLayerPreview(this, record);
    if (OnFocusedRecordChanged)
        OnFocusedRecordChanged(this, record);
}

void TMaskEditorController::SetEditMode(bool allowEdit, bool withSetFocus)
{
    if (FInEditMode == allowEdit)
        return;
    FInEditMode = allowEdit;
    SyncRadios();
    // The states go first here too: after switching editing on, the fields are still disabled and
    // could not take the focus.
    RefreshEnabledStates();
    if (withSetFocus && FInEditMode)
        FocusField(FirstEditableField(), false);
}

void TMaskEditorController::SwitchToMask(int maskNo, bool setFocusActEdit)
{
    if (maskNo < 0 || maskNo >= PageCount())
        return;
    // A page chosen by the program is not held up by a check of the field being left. The old
    // value is restored, not false, so calls may be nested.
    const bool previous = FSkipValidation;
    FSkipValidation = true;
    if (FUI->ActivePage() != maskNo)
        FUI->SetActivePage(maskNo);
    FSkipValidation = previous;
    // Only now, as FocusField accepts just controls on the active page.
    if (setFocusActEdit)
        FocusField(FirstEditableField(), false);
}

void TMaskEditorController::DoClipCmd(int command)
{
    // Copying needs the edit mode as well, not only cutting and pasting.
    if (!FInEditMode)
        return;
    if (TWClass_MaskItem_Edit* item = FUI->FocusedItem())
        FUI->ClipboardCommand(item, command);
}

// ---- Focus ----------------------------------------------------------------------------------------

TWClass_MaskItem_Edit* TMaskEditorController::FirstEditableField()
{
    const TWClass_MaskPage* page = Page(FUI->ActivePage());
    // A page marked as not available offers no field, even if its controls exist.
    if (!page || !page->MaskPageAvail)
        return nullptr;
    for (TWClass_MaskItem_Edit* item : BoundFields(FUI->ActivePage())) {
        if (FUI->HasControl(item) && IsEditable(item))
            return item;
    }
    return nullptr;
}

TWClass_MaskItem_Edit* TMaskEditorController::LastEditableField()
{
    const TWClass_MaskPage* page = Page(FUI->ActivePage());
    if (!page || !page->MaskPageAvail)
        return nullptr;
    TWClass_MaskItem_Edit* last = nullptr;
    for (TWClass_MaskItem_Edit* item : BoundFields(FUI->ActivePage())) {
        if (FUI->HasControl(item) && IsEditable(item))
            last = item;
    }
    return last;
}

TWClass_MaskItem_Edit* TMaskEditorController::NextEditableField(const TWClass_MaskItem_Edit* after)
{
    const TWClass_MaskPage* page = Page(FUI->ActivePage());
    if (!page || !page->MaskPageAvail)
        return nullptr;
    const std::vector<TWClass_MaskItem_Edit*> fields = BoundFields(FUI->ActivePage());
    auto position = std::find(fields.begin(), fields.end(), after);
    // A field that is not on the active page, or none at all, starts from the first one.
    if (position == fields.end())
        return FirstEditableField();
    for (auto it = position + 1; it != fields.end(); ++it) {
        if (FUI->HasControl(*it) && IsEditable(*it))
            return *it;
    }
    // Wraps around after the last field. If only one field can be edited, this returns that same
    // field, and FocusField then does nothing.
    return FirstEditableField();
}

TWClass_MaskItem_Edit* TMaskEditorController::PreviousEditableField(const TWClass_MaskItem_Edit* before)
{
    const TWClass_MaskPage* page = Page(FUI->ActivePage());
    if (!page || !page->MaskPageAvail)
        return nullptr;
    const std::vector<TWClass_MaskItem_Edit*> fields = BoundFields(FUI->ActivePage());
    auto position = std::find(fields.begin(), fields.end(), before);
    if (position == fields.end())
        return LastEditableField();
    // A reverse iterator points to the element before its base, so the search starts just before
    // the given field. For fields A, B, C it gives B from C, and from A the loop ends at once and
    // LastEditableField gives C.
    for (auto it = std::make_reverse_iterator(position); it != fields.rend(); ++it) {
        if (FUI->HasControl(*it) && IsEditable(*it))
            return *it;
    }
    return LastEditableField();
}

void TMaskEditorController::FocusField(TWClass_MaskItem_Edit* item, bool withCheck)
{
    // The test for the focused item avoids a pointless exit and entry of the same control.
    if (!FInEditMode || !item || !FUI->HasControl(item) || !FUI->ControlVisibleEnabled(item) ||
        FUI->FocusedItem() == item)
        return;
    const bool previous = FSkipValidation;
    // With a check wanted the flag is left as it is, not cleared, so an outer call that skips
    // validation keeps its effect.
    if (!withCheck)
        FSkipValidation = true;
    FUI->FocusControl(item);
    FSkipValidation = previous;
}

void TMaskEditorController::FocusFirstEditEntry()
{
    FocusField(FirstEditableField(), false);
}

// ---- Control events -------------------------------------------------------------------------------

void TMaskEditorController::ControlEntered(TWClass_MaskItem_Edit* item)
{
    if (!item)
        return;
    // The focus back in a field whose text was refused: the text stays for the user to correct.
    if (!FUI->ControlModified(item)) {
        // Shows the edit form in place of the display form. Setting the text may mark the control
        // as changed, so the mark is cleared afterwards; from here on it means typing by the user.
        ShowField(item, true);
        FUI->SetControlModified(item, false);
    }
    FCurrentShortHlp =
        Ext_ReplaceDUMacro(TMaskEditorControllerDetail::LocalizedText(item->ShortHelpLocalizeStrings()),
                           FUnitType != tuc_imperial);
    if (OnStatusBarChange)
        OnStatusBarChange(this);
    RefreshButtonStates();
}

void TMaskEditorController::ControlChanged(TWClass_MaskItem_Edit* item)
{
    if (FInSetDataToControls || !item)
        return;
    // Each change is stored at once, so the preview already gets the new value. Texts the
    // controller sets itself are muted by FInSetDataToControls.
    StoreControl(item, true);
    if (OnLayerPreview)
        OnLayerPreview(this, CurrentRecord());
}

void TMaskEditorController::ControlEditValueChanged(TWClass_MaskItem_Edit* item)
{
    if (FInSetDataToControls || !item)
        return;
    // The commit stores first; ShowField then replaces the typed text with the stored value in
    // display form.
    StoreControl(item, false);
    ShowField(item, false);
}

void TMaskEditorController::ControlExit(TWClass_MaskItem_Edit* item, bool tabOut, bool shift)
{
    if (!item)
        return;
    // Back to the display form only if the focus has really moved on and no uncommitted text is
    // waiting; otherwise the user's text would be lost.
    if (FUI->FocusedItem() != item && !FUI->ControlModified(item))
        ShowField(item, false);
    // Tabbing past the end leaves no field focused, so the focus goes round: Tab to the first
    // field, Shift+Tab to the last.
    if (tabOut && !FUI->FocusedItem())
        FocusField(shift ? LastEditableField() : FirstEditableField(), false);
}

void TMaskEditorController::RefillCombo(TWClass_MaskItem_Edit* item)
{
    // A filled list is kept, so callers that need a new one empty it first.
    if (!FUI->ComboItems(item).isEmpty() || !item->EditFieldDef)
        return;
    // The current registration may be of another class; the cast then gives null and the list
    // stays empty.
    auto* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    TWClass_Dictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(item->EditFieldDef->Field_Dic()) : nullptr;
    if (!dictionary)
        return;
    TTW_ValidInfo validInfo;
    PrepareRestriction(item, validInfo);
    const TDictionaryQueryRestriction& restriction = validInfo.InFieldDictionaryRestriction;
    const TDictionaryBuildListOptions options(TDictionaryBuildListOption::dicblo_AddEmptyEntry |
                                              TDictionaryBuildListOption::dicblo_DefineListLanguage);
    TBorlexStringList longs;
    dictionary->GetDefaultLongs(longs, options, UserDataInputLanguage(), &restriction);
    QStringList items;
    for (qsizetype i = 0; i < longs.Count(); ++i)
        items.append(longs.Strings(static_cast<int>(i)));
    FUI->SetComboItems(item, items);
    TWClass_FieldValidate& fieldOptions = item->EditFieldDef->ValidateOptionsNeeded();
    // The list offered and the list accepted differ here: if the category leaves 3 of 10 texts,
    // the control shows 3 while the field's options keep 10, so a stored text from another
    // category does not fail the check.
    if (!restriction.InputCategory.isEmpty()) {
        // Values outside the category shown stay valid.
        TDictionaryQueryRestriction withoutCategory;
        withoutCategory.Assign(restriction);
        withoutCategory.InputCategory.clear();
        TBorlexStringList all;
        dictionary->GetDefaultLongs(all, options, UserDataInputLanguage(), &withoutCategory);
        fieldOptions.SetDictionaryLongItems(all);
    } else {
        fieldOptions.SetDictionaryLongItems(longs);
    }
}

void TMaskEditorController::PrepareRestriction(TWClass_MaskItem_Edit* item, TTW_ValidInfo& validInfo)
{
    // Leaves nothing of an earlier restriction behind. If the object sets none, UGLClassData as
    // class nodes is all that remains.
    validInfo.InFieldDictionaryRestriction.Clear();
    validInfo.InFieldDictionaryRestriction.ClassNodes = UGLClassData;
    // Read afresh, so the restriction follows the values the other fields hold now.
    TWClass_Record* record = EditRecord();
    if (record && BorlexObject) {
        TDictionaryQueryRestriction restriction;
        if (BorlexObject->Edit_GetDictionaryRestriction(*record, FieldIndexOf(item), UGLClassData,
                                                        restriction))
            validInfo.InFieldDictionaryRestriction.Assign(restriction);
    }
}

void TMaskEditorController::DictionaryButtonClicked(TWClass_MaskItem_Edit* item)
{
    if (!item || !item->EditFieldDef || !HasDataSource() || !FUI->HasControl(item))
        return;
    if (!item->DictionaryError.isEmpty()) {
        MessageBoxTextAt(item->DictionaryError, LocalizedString(1747), mtError, -1, -1);
        return;
    }
    auto* registration =
        dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    TWClass_Dictionary* dictionary =
        registration ? registration->GetDictionaryByDescriptor(item->EditFieldDef->Field_Dic()) : nullptr;
    const int32_t fieldIndex = FieldIndexOf(item);
    TDictionaryQueryHelper query;
    // The search gets both forms: the visible text with its selection and, as FieldData, the
    // stored value. Text and selection tell it what the user had marked.
    query.EditText = FUI->ControlText(item);
    query.EditSelStart = FUI->ControlSelStart(item);
    query.EditSelLength = FUI->ControlSelLength(item);
    query.InpFldType = item->EditFieldDef->DictionaryInputType();
    query.IsSEPCompatible = CurrentTableStructure()->IsSEPCompatible(fieldIndex);
    query.SEPDefWB = CurrentTableStructure()->GetSEPDefWB(fieldIndex);
    TTW_ValidInfo validInfo;
    PrepareRestriction(item, validInfo);
    query.Restriction.Assign(validInfo.InFieldDictionaryRestriction);
    if (EdType == MSKEdTIT)
        query.FieldData = BorlexObject ? BorlexObject->GENDATA_GetFieldContent(item->FieldName()) : QString();
    else if (const TWClass_Record* source = CurrentRecord())
        query.FieldData = source->GetValue(fieldIndex);
    // If the query is not confirmed, neither record nor control is touched.
    if (!ExecuteDictionaryQuery(dictionary, query))
        return;
    // The order of these steps counts: the result goes into the record and its controls, the
    // control is marked as changed so that StoreControl sees a user's commit, and the selection is
    // set after the text, which may move the caret. StoreControl then runs the check and the
    // cascade that SetFieldContent leaves out.
    SetFieldContent(item->FieldName(), query.FieldData);
    if (!query.QK_MultiChanged)
        FUI->SetControlModified(item, true);
    FUI->SelectControlText(item, query.EditSelStart, query.EditSelLength);
    StoreControl(item, false);
    if (OnLayerPreview)
        OnLayerPreview(this, CurrentRecord());
}

void TMaskEditorController::SpellCheckRequest(TWClass_MaskItem_Edit* item, TBorlexEditSpellChecker& checker)
{
    TWClass_Record* record = EditRecord();
    const int32_t fieldIndex = FieldIndexOf(item);
    if (!record || fieldIndex < 0)
        return;
    TTW_ValidInfo validInfo;
    CurrentTableStructure()->PrepareValidationInfo(fieldIndex, validInfo);
    // Follows PrepareValidationInfo because it replaces just the restriction in the info already
    // prepared.
    PrepareRestriction(item, validInfo);
    FMaskEditTable->Edit_SpellFieldContent(checker, validInfo);
}

// ---- Keyboard -------------------------------------------------------------------------------------

bool TMaskEditorController::ControlKey(TWClass_MaskItem_Edit* item, int key, bool shift, bool ctrl, bool alt)
{
    // True tells the caller that the key is used up. With a modifier held none of these keys
    // applies.
    if (!item || shift || ctrl || alt)
        return false;
    if (key == Qt::Key_F6 && item->ValidationType() == VDictV) {
        SEP3Tree(false);
        return true;
    }
    if (key == Qt::Key_F2 && item->ValidationType() == VDictV && item->EditEnabled()) {
        DictionaryButtonClicked(item);
        return true;
    }
    // (In a drop-down list the key moves through the list.)
    if (key == Qt::Key_Down && item->SEPDictionary && FInEditMode && item->ValidationType() != VDictComboV) {
        // Brackets for an attribute, the caret between them.
        const QString text = FUI->ControlText(item);
        // The control's selection may lie outside the text, so both ends are fitted to it. "ABC"
        // with the B selected becomes "A()C" with the caret at 2; "GS" with the caret at its end
        // becomes "GS()" with the caret at 3.
        const int start = std::clamp(FUI->ControlSelStart(item), 0, static_cast<int>(text.size()));
        const int length = std::clamp(FUI->ControlSelLength(item), 0, static_cast<int>(text.size()) - start);
        FUI->SetControlText(item, text.left(start) + u"()"_s + text.mid(start + length));
        FUI->SelectControlText(item, start + 1, 0);
        FUI->SetControlModified(item, true);
        return true;
    }
    if (key == Qt::Key_Delete && item->EditFieldDef &&
        item->EditFieldDef->DictionaryInputType() == TVQK_Multi && FInEditMode) {
        // Empties the whole field, whatever is selected, since removing single characters would
        // leave broken codes among several.
        SetFieldContent(item->FieldName(), QString());
        return true;
    }
    return false;
}

bool TMaskEditorController::EditorKey(int key, bool shift, bool ctrl, bool alt)
{
    (void)shift;
    (void)alt;
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Read at each key, so a changed shortcut works at once. The key counts only together with
    // Ctrl.
    const int longHelpKey =
        config ? TMaskEditorControllerDetail::VirtualKeyToQtKey(config->ConfigSystem()->LongHelpShortCut())
               : 0;
    if (ctrl && longHelpKey != 0 && key == longHelpKey) {
        ShowLongHelp();
        return true;
    }
    // Left unhandled for whoever receives the key next; only the plain keys turn the pages here.
    if (ctrl && (key == Qt::Key_PageUp || key == Qt::Key_PageDown))
        return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        TWClass_MaskItem_Edit* focused = FUI->FocusedItem();
        // In a memo Enter belongs to the text, so the key is passed on.
        if (!focused || focused->IsMemoEdit())
            return false;
        // If the entry is refused the focus stays, yet the key still counts as handled.
        if (EnterInField())
            FocusField(NextEditableField(focused), true);
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int count = PageCount();
        if (count == 0)
            return true;
        // Goes round at both ends: with three pages, PageDown on page 2 gives 3 and so 0, PageUp
        // on page 0 gives -1 and so 2.
        int page = FUI->ActivePage() + (key == Qt::Key_PageUp ? -1 : 1);
        if (page < 0)
            page = count - 1;
        if (page >= count)
            page = 0;
        if (PageChanging()) {
            // PageChanging has already agreed, so the switch itself must not check a second time.
            const bool previous = FSkipValidation;
            FSkipValidation = true;
            FUI->SetActivePage(page);
            FSkipValidation = previous;
            FocusField(FirstEditableField(), false);
        }
        return true;
    }
    case Qt::Key_F3:
        CheckSyntax(true);
        return true;
    default:
        return false;
    }
}

void TMaskEditorController::ShowLongHelp()
{
    TWClass_MaskItem_Edit* item = FUI->FocusedItem();
    if (!FInEditMode || !item)
        return;
    const QString help = TMaskEditorControllerDetail::LocalizedText(item->LongHelpLocalizeStrings());
    if (help.isEmpty())
        return;
    // The long field name is preferred; the bare field name keeps the window from having no title.
    QString caption = item->EditFieldDef ? item->EditFieldDef->Field_LocalizedLong() : QString();
    if (caption.isEmpty())
        caption = item->FieldName();
    MessageBoxTextAt(Ext_ReplaceDUMacro(help, FUnitType != tuc_imperial), caption, mtInformation, -1, -1);
}

// ---- Language -------------------------------------------------------------------------------------

void TMaskEditorController::LanguageChanged()
{
    for (int index = 0; index < PageCount(); ++index) {
        TWClass_MaskPage* page = Page(index);
        // Captions and static texts are changed in place; the controls are not built again, so
        // focus and entries can survive.
        FUI->SetPageCaption(index,
                            TMaskEditorControllerDetail::LocalizedText(page->CaptionLocalizeStrings()));
        const TWClass_MaskItems* items = page->MaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            TW_Object* object = items->At(i);
            if (auto* label = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Label>(object))
                FUI->SetLabelText(label, BuildLabelText(label));
            else if (auto* radio = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Radio>(object))
                FUI->SetRadioText(radio, Ext_ReplaceDUMacro(TMaskEditorControllerDetail::LocalizedText(
                                                                radio->LabelLocalizeStrings()),
                                                            FUnitType != tuc_imperial));
            else if (auto* button = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Button>(object))
                FUI->SetButtonText(button, Ext_ReplaceDUMacro(TMaskEditorControllerDetail::LocalizedText(
                                                                  button->LabelLocalizeStrings()),
                                                              FUnitType != tuc_imperial));
        }
    }
    for (TWClass_MaskItem_Edit* item : AllBoundFields()) {
        if (!FUI->HasControl(item))
            continue;
        if (item->ValidationType() == VDictComboV) {
            // Takes the text still in the control before its list is thrown away. The refill then
            // brings the texts of the new language, and ShowField shows the stored value among
            // them.
            StoreControl(item, false);
            FUI->SetComboItems(item, {});
            RefillCombo(item);
            ShowField(item, false);
            continue;
        }
        const TVAL_InpFldType inputType =
            item->EditFieldDef ? item->EditFieldDef->DictionaryInputType() : TV_NoDict;
        // These dictionary fields may show texts that depend on the language; other fields show
        // the same in any language and are left alone.
        if (inputType == TVQK_Single || inputType == TVQK_SingleNorm || inputType == TVQK_Multi)
            ShowField(item, false);
    }
    // Must follow the loop above, which has put the unresolved variable text into the macro
    // labels.
    RefreshMacroTexts(false);
    if (OnLayerPreview)
        OnLayerPreview(this, CurrentRecord());
}

void TMaskEditorController::SpellCheckChanged()
{
    const bool enabled = MaskEditorSpellChecker();
    for (TWClass_MaskItem_Edit* item : AllBoundFields()) {
        // Fields without spell-check support are not told about the option.
        if (FUI->HasControl(item) && item->EditFieldDef && item->EditFieldDef->SupportSpellChecker())
            FUI->SetControlSpellCheck(item, enabled);
    }
}

void TMaskEditorController::SEP3Tree(bool showHintMsg)
{
    TWClass_MaskItem_Edit* item = FUI->FocusedItem();
    if (FInEditMode && item && item->ValidationType() == VDictV && item->EditFieldDef) {
        const QString text = FUI->ControlText(item);
        const QString dictionary = item->EditFieldDef->Field_Dic();
        // There is no tree for an empty field or a dictionary of another kind. F6 then stays
        // silent, while a caller passing true gets the hint.
        if (!text.isEmpty() && IBorlexDictionaryRegistration::Current().IsSEP3Dictionary(dictionary)) {
            IBorlexDictionaryInputUI::Current().ShowSEP3CodeTree(dictionary, text);
            return;
        }
    }
    if (showHintMsg)
        MessageBoxRes(4049, 4048, mtInformation);
}

// ---- Caption variables ----------------------------------------------------------------------------

QString TMaskEditorController::VariableValue(const QString& text)
{
    if (!BorlexObject)
        return QString();
    // The place in this array is the case number in the switch below; a new variable has to be
    // added to both, and to the loop's limit.
    static const char16_t* const Variables[] = {u"$RecCount$",  u"$RecIdx$",   u"$Prev$",   u"$Next$",
                                                u"$MainPetro$", u"$MainFrom$", u"$MainTo$", u"$SubCount$"};
    const QString variable = text.trimmed();
    int which = -1;
    for (int i = 0; i < 8; ++i) {
        if (variable.compare(QString::fromUtf16(Variables[i]), Qt::CaseInsensitive) == 0)
            which = i;
    }
    // The whole trimmed text must equal a variable, in any case of letters. Anything else, such as
    // a variable inside a sentence, goes to the object to be translated with the record's data.
    if (which < 0) {
        TWClass_Record* record = EditRecord();
        return record ? BorlexObject->TRANSLATE_RecordData(text, UserDataInputLanguage(), record,
                                                           CurrentTableStructure(),
                                                           TSVO_TransOpts(TSVO_TransOpt::to_UseInputLanguage))
                      : QString();
    }
    const TWClass_Table* table = BorlexObject->TABLES_FindTable(TableDescriptor);
    if (!table)
        return QString();
    const TWClass_TableStructure* structure = table->TableStructure();
    const int32_t depthTo = structure->GetDepthToFldNr();
    const bool components = structure->Description() && structure->Description()->LayerHasComponents();
    // Takes an index from 0; a missing record or depth field gives an empty text, which covers the
    // place after the last record.
    const auto depthText = [&](int32_t index) -> QString {
        const TWClass_Record* record = BorlexObject->TABLES_GetRecord(TableDescriptor, index, ActLayerID);
        return record && depthTo >= 0 ? record->GetValueRealDisplayFormat(depthTo) : QString();
    };
    switch (which) {
    case 0:
        return QString::number(RecordCount());
    case 1:
        return QString::number(Current0RecordIndex() + 1);
    case 2:
        // FCurrentRecordIndex counts from 1: at 3 the previous record has index 1, which is 3 - 2,
        // and the next one index 3. At 1 there is no previous record.
        return FCurrentRecordIndex >= 2 ? depthText(FCurrentRecordIndex - 2) : QString();
    case 3:
        return depthText(FCurrentRecordIndex);
    case 4:
    case 5:
    case 6: {
        // The main component exists only within a chosen layer; the count of components in the
        // default case is the reverse and needs ActLayerID to be -1.
        if (!components || ActLayerID == -1)
            return QString();
        double top = 0.0;
        double bottom = 0.0;
        const QString petro = BorlexObject->LAYERS_GetMainFromTo(*table, ActLayerID, u"PETRO"_s, top, bottom);
        if (which == 4)
            return petro;
        const TWClass_FieldDef* field = depthTo >= 0 ? structure->FieldDefs()->FieldDef(depthTo) : nullptr;
        // Formatted like the depth field itself, so the limits look the same as the depths in the
        // table.
        return field ? field->GetRealFormatEString(which == 5 ? top : bottom) : QString();
    }
    default: {
        if (!components || ActLayerID != -1)
            return QString();
        const TWClass_Record* record = CurrentRecord();
        const int32_t idField = structure->GetDepthLayerIDFld();
        if (!record || idField < 0)
            return QString();
        // The record's own layer number selects which component records are counted.
        return QString::number(table->GetTypeDependedRecordCount(record->GetValueInt(idField)));
    }
    }
}

void TMaskEditorController::RefreshMacroTexts(bool activePageOnly)
{
    const int active = FUI->ActivePage();
    for (int index = 0; index < PageCount(); ++index) {
        // Labels on the other pages keep their old text until a call with false, which the commit
        // of a field makes.
        if (activePageOnly && index != active)
            continue;
        const TWClass_MaskItems* items = Page(index)->MaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            auto* label = TMaskEditorControllerDetail::ItemAs<TWClass_MaskItem_Label>(items->At(i));
            if (label && label->IsMacro())
                FUI->SetLabelText(label, VariableValue(TMaskEditorControllerDetail::LocalizedText(
                                             label->LabelLocalizeStrings())));
        }
    }
}
