// The mask editor's controller: what the mask's buttons and radio buttons do, by their numbers, the
// fields of the page and the table they edit, including the rules of customer object types.
#include "editor/masks/TMaskEditorController.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_Database.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "objects/TObjectDatabaseAccess.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TMaskEditorControllerRulesDetail {

// The main window's command that starts the object creation of the KRUV system. The main window
// does nothing with it until that system is built, so its button is shown disabled with the hint
// of a command not built.
constexpr uint16_t KRUVCreateMessageCode = 26;

// Tests against literal descriptors and field names go through this one comparison, so a name
// matches by the same rule in each of them.
bool Is(const QString& descriptor, const char16_t* code)
{
    return Ext_SameTextAZ(descriptor, QString::fromUtf16(code));
}

// Yields null for a null object, for one that is no TW_Borlex and for one of another class, so the
// loops over mask items can pass entries in unchecked. The static_cast is reached only after
// InheritsFrom has confirmed the class.
template <class Item> Item* RuleItemAs(TW_Object* object)
{
    TW_Borlex* borlex = object ? object->AsBorlex() : nullptr;
    return borlex && borlex->InheritsFrom(Item::StaticClass()) ? static_cast<Item*>(borlex) : nullptr;
}

} // namespace TMaskEditorControllerRulesDetail

// The -1 for a missing item lies below the numbers ButtonClicked accepts, so a click without an
// item ends there.
int TMaskEditorController::ButtonNumber(const TWClass_MaskItem_Button* item) const
{
    return item ? item->ButtonID() : -1;
}

// The number is looked up in the whole mask, not on one page. Null means that there is no mask or
// no radio button of that number, so callers check before use.
TWClass_MaskItem_Radio* TMaskEditorController::RadioByID(uint8_t id) const
{
    return FInputMask ? FInputMask->FindItem_Radio(id) : nullptr;
}

// A radio button the mask does not have counts as not checked. The rules can therefore ask for a
// number without knowing whether the mask has it.
bool TMaskEditorController::RadioChecked(uint8_t id) const
{
    const TWClass_MaskItem_Radio* radio = RadioByID(id);
    return radio && radio->IsChecked();
}

// ---- Buttons --------------------------------------------------------------------------------------

void TMaskEditorController::RefreshButtonStates()
{
    // The result depends on edit mode, object, structure and focused field, so it has to be worked
    // out again when one of them changes. For each button the rules run from general to special,
    // and a later one overrides what an earlier one decided.
    const QString structure = StructureDescriptor;
    const TWClass_MaskItem_Edit* focused = FUI->FocusedItem();
    for (int index = 0; index < PageCount(); ++index) {
        const TWClass_MaskPage* page = Page(index);
        const bool media = page->HasEditField(u"MEDIA"_s);
        const TWClass_MaskItems* items = page->MaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            auto* button = TMaskEditorControllerRulesDetail::RuleItemAs<TWClass_MaskItem_Button>(items->At(i));
            if (!button)
                continue;
            const int n = ButtonNumber(button);
            bool enabled = FInEditMode;
            // Media buttons above 10 open files and stay usable while viewing.
            if (media && n > 10)
                enabled = true;
            // Button 2 stays enabled while viewing because its coordinate dialog is told through
            // FInEditMode whether the mask is being edited. Button 1 needs edit mode and the
            // object's consent.
            if (TMaskEditorControllerRulesDetail::Is(structure, u"KRUVSTV2")) {
                if (!BorlexObject)
                    enabled = false;
                else if (n == 1)
                    enabled = FInEditMode && BorlexObject->RUNTIME_LocCreateKRUV();
                else if (n == 2)
                    enabled = true;
            }
            if (TMaskEditorControllerRulesDetail::Is(structure, u"ABDBSEP3") && n == 1)
                enabled = FInEditMode;
            // Without an object that takes part in this location editing, every button goes dark,
            // media buttons included. Button 3 overwrites XCOORD and YCOORD, so it is disabled
            // while the focus is in one of these two fields.
            if (TMaskEditorControllerRulesDetail::Is(structure, u"KLENHA")) {
                if (!BorlexObject || !BorlexObject->RUNTIME_LocEditDELMO())
                    enabled = false;
                else if (n == 1)
                    enabled = FInEditMode;
                else if (n == 2)
                    enabled = true;
                else if (n == 3 && enabled && focused &&
                         (TMaskEditorControllerRulesDetail::Is(focused->FieldName(), u"XCOORD") || TMaskEditorControllerRulesDetail::Is(focused->FieldName(), u"YCOORD")))
                    enabled = false;
            }
            FUI->SetButtonEnabled(button, enabled);
        }
    }
}

// The result tells ButtonClicked whether to go on. True means the description was generated or the
// structure has no field for one; false means there is no record or the user kept the existing
// text. BorlexObject is used unchecked here, so the caller must have tested it.
bool TMaskEditorController::GenerateDescription()
{
    const TWClass_TableStructure* structure = BorlexObject->TABLES_FindStructure(StructureDescriptor);
    QString fieldName;
    const int32_t fieldIndex =
        structure ? BorlexObject->TRANSLATE_GenerateDescriptionGetInfo(*structure, fieldName) : -1;
    if (fieldIndex == -1)
        return true;
    TWClass_Record* record = CurrentRecord();
    if (!record)
        return false;
    // The question appears only when the field already holds something; an empty field is filled
    // without asking. An answer other than yes leaves the record untouched.
    if (!record->GetValueEmpty(fieldIndex) &&
        MessageDialogRes(3503, 1732, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return false;
    BorlexObject->TRANSLATE_GenerateDescription(*record, *structure, fieldIndex, ActLayerID);
    // The new text is in the record by now. It is marked as changed first, then the control and
    // the layer preview are brought up to date from it.
    record->SetRecordState(trst_update);
    RefreshFieldControls(fieldName, nullptr, false);
    if (OnLayerPreview)
        OnLayerPreview(this, record);
    return true;
}

// Buttons up to 10 choose a file for a media field, higher ones open the file of the field ten
// below. A page without MEDIAROOT returns at once, which lets ButtonClicked call this for every
// button number.
void TMaskEditorController::MediaButton(int number)
{
    const TWClass_MaskPage* page = Page(FUI->ActivePage());
    if (!page || !page->HasEditField(u"MEDIAROOT"_s))
        return;
    // Two buttons share a field, and the number is padded to two digits: button 2 and button 12
    // both lead to MEDIA02, button 10 and button 20 to MEDIA10.
    const QString field = u"MEDIA"_s + QStringLiteral("%1").arg(number <= 10 ? number : number - 10, 2, 10, QLatin1Char('0'));
    const QString root = BorlexObject->GENDATA_GetFieldContent(u"MEDIAROOT"_s);
    if (number <= 10) {
        QString fileName;
        // The dialog starts in the media root only if that directory exists. Cancelling it leaves
        // the field as it was.
        if (!FUI->ChooseFile(QFileInfo(root).isDir() ? root : QString(), fileName))
            return;
        // With a root set, the name is stored without that prefix, so the media directory can move
        // without editing each entry. Without a root the full name is kept.
        SetFieldContent(field, root.isEmpty() ? fileName : Ext_RemovePrefixNoCase(root, fileName));
        return;
    }
    const QString value = BorlexObject->GENDATA_GetFieldContent(field);
    if (value.isEmpty())
        return;
    // A value that is an existing file by itself is opened directly. Otherwise root and value are
    // joined without a separator, the counterpart of cutting off the prefix when the file was
    // chosen.
    FUI->OpenInBrowser(QFileInfo(value).isFile() ? value : root + value);
}

// One number can have several meanings, so these blocks are not alternatives: button 1 first
// generates the description, then passes the media rule and then the rules of the structure and
// the object. A new rule must allow for the earlier ones having run.
void TMaskEditorController::ButtonClicked(TWClass_MaskItem_Button* item)
{
    const int n = ButtonNumber(item);
    if (!BorlexObject || n < 0)
        return;
    // Without a record to describe, or when the description is to stay, nothing else happens.
    if (n == 1 && !GenerateDescription())
        return;
    MediaButton(n);
    const QString structure = StructureDescriptor;
    if (TMaskEditorControllerRulesDetail::Is(structure, u"KRUVSTV2")) {
        if (n == 1) {
            TBorlexMessage message;
            message.Code = TMaskEditorControllerRulesDetail::KRUVCreateMessageCode;
            message.Param = -1;
            PostBorlexMessage(message);
        } else if (n == 2) {
            // The dialog fills in the names of the fields it changed, and just these are reloaded
            // into the mask when it reports success.
            QStringList changed;
            if (FUI->EditCoordinates(*BorlexObject, QString(), FInEditMode, changed))
                UpdateFieldContents(changed);
        }
    }
    if ((TMaskEditorControllerRulesDetail::Is(structure, u"HOLMVARA") || TMaskEditorControllerRulesDetail::Is(structure, u"ADANOMS")) && n == 1) {
        QStringList changed;
        if (FUI->EditCoordinates(*BorlexObject, structure, FInEditMode, changed))
            UpdateFieldContents(changed);
    }
    // This block asks the object, not the structure, so buttons 1 to 3 get these meanings in every
    // mask of such an object.
    if (BorlexObject->RUNTIME_LocEditDELMO()) {
        if (n == 1) {
            // The remembered coordinates are zeroed before the cascade from XCOORD starts, so it
            // runs with the reset already in place.
            BorlexObject->REM_CurrentXCoord = 0.0;
            BorlexObject->REM_CurrentYCoord = 0.0;
            if (TWClass_MaskItem_Edit* x = ItemOfField(u"XCOORD"_s, true))
                ChangeCascade(x, false);
        } else if (n == 2) {
            if (OnZoridShowLocation)
                OnZoridShowLocation(this);
        } else if (n == 3) {
            TWClass_Database* database = BorlexObject->ParentDatabase();
            TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
            // Without a connection the whole click ends here, including the structure rule further
            // down.
            if (!connection)
                return;
            TObjectLOCRegistry registry;
            TObjectDatabaseAccess(*connection, database)
                .OBJECT_ReadLOCREG(BorlexObject->ProjectID(), BorlexObject->ObjectID(), registry);
            SetFieldContent(u"XCOORD"_s, Ext_FloatToStrFixedDot(registry.XCOORD, 2));
            SetFieldContent(u"YCOORD"_s, Ext_FloatToStrFixedDot(registry.YCOORD, 2));
            // Both coordinates are in their fields before the cascade starts, so it does not meet
            // a new X beside an old Y.
            if (TWClass_MaskItem_Edit* x = ItemOfField(u"XCOORD"_s, true))
                ChangeCascade(x, false);
        }
    }
    if (TMaskEditorControllerRulesDetail::Is(structure, u"ABDBKWEP") && n == 1) {
        static const char16_t* const CoordinateFields[] = {u"XCOORD", u"YCOORD", u"XUTM32N", u"YUTM32N"};
        // The reset takes three passes: first the object's data, then the mask's fields, then the
        // cascades. Running a cascade inside an earlier loop would let it work on a mixture of
        // cleared and old coordinates.
        BorlexObject->GENDATA_SetFieldContent(u"EPSG"_s, QString(), true);
        for (const char16_t* name : CoordinateFields)
            BorlexObject->GENDATA_SetFieldContent(QString::fromUtf16(name), QString(), true);
        SetFieldContent(u"EPSG"_s, QString());
        for (const char16_t* name : CoordinateFields)
            SetFieldContent(QString::fromUtf16(name), u"0.00"_s);
        for (const char16_t* name : CoordinateFields) {
            if (TWClass_MaskItem_Edit* field = ItemOfField(QString::fromUtf16(name), false))
                ChangeCascade(field, false);
        }
    }
}

// ---- Radio buttons --------------------------------------------------------------------------------

void TMaskEditorController::SyncRadios()
{
    const QString structure = StructureDescriptor;
    const TWClass_Record* record = CurrentRecord();
    // Radio buttons 1 and 2 are set as opposites. One that the mask lacks is skipped.
    const auto setPair = [this](bool first) {
        if (TWClass_MaskItem_Radio* radio = RadioByID(1))
            radio->SetRuntimeChecked(first);
        if (TWClass_MaskItem_Radio* radio = RadioByID(2))
            radio->SetRuntimeChecked(!first);
    };
    // Reads back what RadioClicked stores. A filled field 7 checks radio 2; an empty one or no
    // record checks radio 1. For the second group, "1" in the plot layer field or no record checks
    // radio 1, and another value such as "0" checks radio 2.
    if ((TMaskEditorControllerRulesDetail::Is(structure, u"KWEPSD") || TMaskEditorControllerRulesDetail::Is(structure, u"DNMSSD")) && ActLayerID == -1)
        setPair(!(record && !record->GetValueEmpty(7)));
    else if (Ext_IsSRCLASObjectType(structure) && ActLayerID != -1)
        setPair(!record || record->GetValue(CurrentTableStructure()->GetPlotLayerFld()) == u"1"_s);
    // The states go to the display in a separate pass that also covers radio buttons outside the
    // pair, which keep their state and can be operated only in edit mode.
    for (int index = 0; index < PageCount(); ++index) {
        const TWClass_MaskItems* items = Page(index)->MaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            if (auto* radio = TMaskEditorControllerRulesDetail::RuleItemAs<TWClass_MaskItem_Radio>(items->At(i)))
                FUI->SetRadioState(radio, radio->IsChecked(), FInEditMode);
        }
    }
}

void TMaskEditorController::RadioClicked(TWClass_MaskItem_Radio* item)
{
    if (!item)
        return;
    // The radio buttons of a page exclude each other.
    const int page = PageOfItem(item);
    // This has to come before the rules below, because they ask RadioChecked for the new state.
    // Radio buttons on other pages keep theirs.
    if (const TWClass_MaskItems* items = page >= 0 ? Page(page)->MaskItems() : nullptr) {
        for (qsizetype i = 0; i < items->Count(); ++i) {
            if (auto* radio = TMaskEditorControllerRulesDetail::RuleItemAs<TWClass_MaskItem_Radio>(items->At(i)))
                radio->SetRuntimeChecked(radio == item);
        }
    }
    const QString structure = StructureDescriptor;
    if (TMaskEditorControllerRulesDetail::Is(structure, u"KWEPSD") || TMaskEditorControllerRulesDetail::Is(structure, u"DNMSSD")) {
        TWClass_Record* record = CurrentRecord();
        if (!record)
            return;
        const QString reference = TMaskEditorControllerRulesDetail::Is(structure, u"KWEPSD") ? u"63776"_s : u"507394"_s;
        // Radio 2 writes the reference of the structure and radio 1 empties the field, so field 7
        // alone carries the choice.
        record->SetValue(7, RadioChecked(2) ? reference : QString());
        record->SetRecordState(trst_update);
        RefreshFieldControls(CurrentTableStructure()->FieldDefs()->GetFieldName(7), nullptr, false);
        // SubLayerEnabled depends on whether field 7 is filled, so the enabled states are
        // refreshed once the new value is in the record.
        RefreshEnabledStates();
    } else if (Ext_IsSRCLASObjectType(structure)) {
        TWClass_Record* record = CurrentRecord();
        if (!record)
            return;
        const int32_t plotField = CurrentTableStructure()->GetPlotLayerFld();
        record->SetValue(plotField, RadioChecked(1) ? u"1"_s : u"0"_s);
        record->SetRecordState(trst_update);
        RefreshFieldControls(CurrentTableStructure()->FieldDefs()->GetFieldName(plotField), nullptr, false);
    } else if (Ext_IsSpecialGeologyObjectType(structure)) {
        // No choice is written to the record here. Both coordinates are stored again under the new
        // radio state, which ConvertSpecialGeologyCoordinates reads to find the source strip.
        if (TWClass_MaskItem_Edit* x = ItemOfField(u"XCOORD"_s, true))
            StoreControl(x, false, false);
        if (TWClass_MaskItem_Edit* y = ItemOfField(u"YCOORD"_s, true))
            StoreControl(y, false);
    }
    // Structures without a rule above arrive here too, possibly without a record, so the handler
    // has to accept null.
    if (OnLayerPreview)
        OnLayerPreview(this, CurrentRecord());
}

// Returns true only when both coordinates were rewritten; in every other case the fields stay as
// they are.
bool TMaskEditorController::ConvertSpecialGeologyCoordinates()
{
    if (!BorlexObject || !Ext_IsSpecialGeologyObjectType(StructureDescriptor))
        return false;
    // Radio 2 selects 3 and radio 3 selects 6. With neither checked the value is 0 and the
    // coordinates are left alone.
    const int32_t sourceStrip = RadioChecked(2) ? 3 : RadioChecked(3) ? 6 : 0;
    if (sourceStrip == 0)
        return false;
    const double x = BorlexObject->GENDATA_GetX();
    const double y = BorlexObject->GENDATA_GetY();
    // A pair is converted once both coordinates are there.
    if (x == 0.0 || y == 0.0)
        return false;
    double easting = 0.0;
    double northing = 0.0;
    ConvertGaussKruegerStrips(0, sourceStrip, 3, x, y, easting, northing);
    // Both results are computed before either field is written, so Y is not converted from an
    // already changed X. They are rounded to whole numbers: 5712345.5 becomes 5712346.
    BorlexObject->GENDATA_SetFieldContentReal(u"XCOORD"_s, std::round(easting), true);
    BorlexObject->GENDATA_SetFieldContentReal(u"YCOORD"_s, std::round(northing), true);
    RefreshFieldControls(u"XCOORD"_s, nullptr, false);
    RefreshFieldControls(u"YCOORD"_s, nullptr, false);
    return true;
}

// ---- Pages ----------------------------------------------------------------------------------------

void TMaskEditorController::PageChanged()
{
    // Page changes that come from building the tabs are no choice of a page and must not alter the
    // remembered layer table.
    if (FInCreateTabs)
        return;
    TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    if (!registration)
        return;
    const QString lastMask = registration->LastUsedMasks[gmaskt_GeneralData];
    // Page indexes start at 0 and the table names at 1, so index 2 gives SHSVZV03 or KRUVSVV3.
    // Other masks leave the remembered table unchanged.
    const QString number = QString::number(FUI->ActivePage() + 1);
    if (TMaskEditorControllerRulesDetail::Is(lastMask, u"SHSTMSVZ"))
        registration->LastUsedLayerTable = u"SHSVZV0"_s + number;
    else if (TMaskEditorControllerRulesDetail::Is(lastMask, u"KRUVSVST"))
        registration->LastUsedLayerTable = u"KRUVSVV"_s + number;
}

bool TMaskEditorController::SubLayerEnabled()
{
    const TWClass_Record* record = CurrentRecord();
    if (!record)
        return true;
    const QString structure = StructureDescriptor;
    // The same condition under which SyncRadios checks radio 2: with ActLayerID at -1, a filled
    // field 7 turns the sublayers off.
    if (TMaskEditorControllerRulesDetail::Is(structure, u"KWEPSD") || TMaskEditorControllerRulesDetail::Is(structure, u"DNMSSD"))
        return !(ActLayerID == -1 && !record->GetValueEmpty(7));
    // For this family either of the two code types in HBS1 is enough to turn the sublayers off.
    if (IsObjectTypeFamilyRUPE(structure))
        return !record->GetValueHasCodeType(u"HBS1"_s, 1) && !record->GetValueHasCodeType(u"HBS1"_s, 2);
    return true;
}
