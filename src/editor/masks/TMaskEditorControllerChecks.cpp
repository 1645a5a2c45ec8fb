// The mask editor's controller: navigation between records, inserting, duplicating and dropping
// records, and the input checks that guard every move.
#include "editor/masks/TMaskEditorController.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TRequiredEntrySuspendedScope.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TMaskEditorControllerChecksDetail {

// In milliseconds. The comparison in SyntaxMessagePending is strict: 499 ms after a message it is
// still pending, at 500 ms it no longer is.
constexpr qint64 SyntaxMessagePeriod = 500;

} // namespace TMaskEditorControllerChecksDetail

// ---- States ---------------------------------------------------------------------------------------

namespace TMaskEditorControllerChecksDetail {

// A null structure counts as not editable. The callers rely on this: they ask the structure for
// its own option (7 for adding, 6 for deleting) only after this test in the same && chain, so the
// order of the operands matters.
bool TableEditable(const TWClass_TableStructure* structure, const QString& tableDescriptor)
{
    return structure && !structure->HasTableOption(4) && !Ext_SameTextAZ(tableDescriptor, u"W1GRWAER"_s);
}

} // namespace TMaskEditorControllerChecksDetail

bool TMaskEditorController::State_CanAddRecord() const
{
    using namespace TMaskEditorControllerChecksDetail;
    const TWClass_TableStructure* structure = CurrentTableStructure();
    return FInEditMode && BorlexObject && TableEditable(structure, TableDescriptor) &&
           !structure->HasTableOption(7);
}

bool TMaskEditorController::State_CanDuplicateRecord() const
{
    // A duplicate is also a new record, so whatever forbids adding forbids duplicating too.
    return State_CanAddRecord() && !RUPEAbf();
}

bool TMaskEditorController::State_CanDeleteRecord() const
{
    using namespace TMaskEditorControllerChecksDetail;
    const TWClass_TableStructure* structure = CurrentTableStructure();
    return FInEditMode && BorlexObject && TableEditable(structure, TableDescriptor) &&
           !structure->HasTableOption(6) && RecordCount() >= 1;
}

bool TMaskEditorController::State_EditModified() const
{
    const TWClass_MaskItem_Edit* item = FUI->FocusedItem();
    return item && FUI->ControlModified(item);
}

void TMaskEditorController::CancelDataEdit()
{
    if (TWClass_MaskItem_Edit* item = FUI->FocusedItem())
        FUI->CancelControl(item);
}

bool TMaskEditorController::RUPEAbf() const
{
    // Outside the RUPE family no record is looked up and the result is false; inside it, a filled
    // field 44 of the current record is what blocks duplicating.
    const TWClass_Record* record = IsObjectTypeFamilyRUPE(StructureDescriptor) ? CurrentRecord() : nullptr;
    return record && !record->GetValueEmpty(44);
}

// Empty is judged by the mask and not by the whole record: values in fields that the mask does not
// bind, or whose item is not edit-enabled, do not count. A missing record counts as empty.
bool TMaskEditorController::MaskIsEmpty()
{
    const TWClass_Record* record = EditRecord();
    if (!record)
        return true;
    for (const TWClass_MaskItem_Edit* item : AllBoundFields()) {
        const int32_t fieldIndex = FieldIndexOf(item);
        if (item->EditEnabled() && fieldIndex >= 0 && !record->GetValueEmpty(fieldIndex))
            return false;
    }
    return true;
}

// ---- Navigation -----------------------------------------------------------------------------------

bool TMaskEditorController::CanNavigate(TEditorNavigation navigation) const
{
    switch (navigation) {
    case engd_GotoFirst:
    case engd_GotoPrev:
        return Current0RecordIndex() > 0;
    case engd_GotoLast:
        return Current0RecordIndex() < RecordCount() - 1;
    case engd_GotoNext:
        // On the last record, forward stays possible while layers are edited, because Navigate
        // then asks for one more record. With 3 records and index 2, engd_GotoLast is refused but
        // engd_GotoNext is allowed if a record can be added.
        return Current0RecordIndex() < RecordCount() - 1 ||
               (EdType == MSKEdLayerData && FInEditMode && State_CanAddRecord());
    default:
        return false;
    }
}

// The result does not report success: true means that the shown record was empty and has been
// dropped, with the current index already corrected. An ordinary post returns false.
bool TMaskEditorController::PostDataEdit()
{
    if (!FInEditMode)
        return false;
    if (EdType == MSKEdLayerData && BorlexObject && MaskIsEmpty()) {
        // Only the last record is dropped. With 5 records, an empty one at index 4 is deleted and
        // index 3 becomes current; an empty one at index 2 stays. At index 0 the index is left as
        // it is.
        if (RecordCount() != Current0RecordIndex() + 1)
            return false;
        BorlexObject->LAYERS_DeleteRecord(TableDescriptor, Current0RecordIndex(), ActLayerID);
        if (Current0RecordIndex() > 0)
            SetCurrent0RecordIndex(Current0RecordIndex() - 1);
        return true;
    }
    if (HasDataSource()) {
        if (TWClass_MaskItem_Edit* item = FUI->FocusedItem())
            FUI->PostControl(item);
    }
    return false;
}

// CheckSyntax comes first because it stores the focused control and refuses the move when the
// shown record has an error. Each path then posts the edit before the index changes, since posting
// works on the record that is current at that moment.
void TMaskEditorController::Navigate(TEditorNavigation navigation)
{
    if (!BorlexObject || !CheckSyntax(false))
        return;
    const int32_t index = Current0RecordIndex();
    int32_t target = index;
    const TVersionTableType versionType = CurrentVersionTableType();
    if (versionType != vttps_NotDefined) {
        // Goes in as the present index and comes back as the target. A result of -1 ends the move
        // before anything is posted.
        int32_t versionRecordIndex = index;
        if (BorlexObject->EDIT_NavigateVersion(versionType, navigation, versionRecordIndex) == -1)
            return;
        PostDataEdit();
        target = versionRecordIndex;
    } else {
        const int32_t count = RecordCount();
        switch (navigation) {
        case engd_GotoLast:
            if (count == index + 1)
                return;
            PostDataEdit();
            // With no records this gives -1, which SetCurrentRecordIndex raises to the first
            // position.
            target = count - 1;
            break;
        case engd_GotoNext:
            if (FInEditMode) {
                // An empty layer is not left forwards.
                if (EdType == MSKEdLayerData && MaskIsEmpty())
                    return;
                PostDataEdit();
                // Past the end, a further layer has to be provided before the index may move. With
                // 3 records and index 2, record 3 is requested; if that is refused, the position
                // stays, although the edit has been posted.
                if (index >= count - 1) {
                    if (EdType != MSKEdLayerData || !State_CanAddRecord() ||
                        !BorlexObject->LAYERS_RecordNeeded(TableDescriptor, index + 1, ActLayerID, false,
                                                           true))
                        return;
                    // A newly provided record starts on the first page of the mask.
                    SwitchToMask(0, false);
                }
            } else if (index >= count - 1) {
                return;
            }
            target = index + 1;
            break;
        case engd_GotoFirst:
        case engd_GotoPrev: {
            if (index == 0)
                return;
            // When the empty last record was dropped, PostDataEdit has already stepped back. From
            // index 3 of 4 records the current index is now 2, and subtracting again would skip a
            // record. A jump to the first record is not affected, as its target is 0 in any case.
            const bool dropped = PostDataEdit();
            if (navigation == engd_GotoPrev && dropped) {
                ShowData(true);
                return;
            }
            target = navigation == engd_GotoFirst ? 0 : index - 1;
            break;
        }
        default:
            return;
        }
    }
    SetCurrent0RecordIndex(target);
    ShowData(true);
}

void TMaskEditorController::InsertRecord()
{
    // State_CanAddRecord also guarantees that BorlexObject is set, so the calls below use it
    // without a further test.
    if (!State_CanAddRecord() || !CheckSyntax(false))
        return;
    const TVersionTableType versionType = CurrentVersionTableType();
    if (versionType != vttps_NotDefined) {
        int32_t versionRecordIndex = Current0RecordIndex();
        if (BorlexObject->EDIT_NavigateVersion(versionType, engd_Create, versionRecordIndex) == -1)
            return;
        PostDataEdit();
        SetCurrent0RecordIndex(versionRecordIndex);
        ShowData(true);
        if (OnAfterInsertRecord)
            OnAfterInsertRecord(this, CurrentRecord(), false);
        return;
    }
    // An empty layer is not followed by another one. This test also keeps PostDataEdit below from
    // taking its delete branch, which would shift the current index.
    if (EdType != MSKEdLayerData || MaskIsEmpty())
        return;
    PostDataEdit();
    // The fourth argument is true here and in DuplicateRecord, but false in Navigate and
    // SetLayerRecord, which only need a record at the index. The current index is not changed, so
    // ShowData shows whatever record stands there afterwards.
    if (!BorlexObject->LAYERS_RecordNeeded(TableDescriptor, Current0RecordIndex(), ActLayerID, true, true))
        return;
    SwitchToMask(0, false);
    ShowData(true);
    if (OnAfterInsertRecord)
        OnAfterInsertRecord(this, CurrentRecord(), false);
}

bool TMaskEditorController::DuplicateRecord(int32_t destinationIndex)
{
    if (!State_CanDuplicateRecord() || MaskIsEmpty() || !BorlexObject)
        return false;
    // Posted before the source is read, so that the entry in the focused control is not left out
    // of the copy. The mask is known to be filled here, so nothing is dropped.
    PostDataEdit();
    const TVersionTableType versionType = CurrentVersionTableType();
    if (versionType != vttps_NotDefined) {
        // Among the version tables only layer versions can be copied; the destination index plays
        // no part for them.
        if (versionType != vttps_Layer)
            return false;
        // Starts at -1 so that a call which reports success without delivering an index is also
        // treated as a failure.
        int32_t versionRecordIndex = -1;
        if (BorlexObject->LAYERS_CopyVersion(CurrentTTabsVersion(), versionRecordIndex) == -1 ||
            versionRecordIndex == -1)
            return false;
        SetCurrent0RecordIndex(versionRecordIndex);
        ShowData(true);
        return true;
    }
    if (EdType != MSKEdLayerData)
        return false;
    // Taken before the destination record is provided, so that the copy does not depend on which
    // record the current index names afterwards.
    const TWClass_Record* source = CurrentRecord();
    if (!source)
        return false;
    if (!BorlexObject->LAYERS_RecordNeeded(TableDescriptor, destinationIndex, ActLayerID, true, true))
        return false;
    TWClass_Record* duplicate = BorlexObject->TABLES_GetRecord(TableDescriptor, destinationIndex, ActLayerID);
    if (!duplicate)
        return false;
    const TWClass_TableStructure* structure = CurrentTableStructure();
    // AssignValues overwrites the new record's layer ID and counter with those of the source. For
    // layers with components both are saved first and restored afterwards, so that the duplicate
    // keeps its own identity and does not share that of the source.
    const bool components = structure->Description() && structure->Description()->LayerHasComponents();
    const int32_t idField = structure->GetDepthLayerIDFld();
    const int32_t counterField = structure->GetDepthLayerCntFld();
    const QString layerID = components ? duplicate->GetValue(idField) : QString();
    const QString layerCount = components ? duplicate->GetValue(counterField) : QString();
    duplicate->AssignValues(*source);
    if (components) {
        duplicate->SetValue(idField, layerID);
        duplicate->SetValue(counterField, layerCount);
    }
    // A duplicated main record loses its lower depth, which has to be entered anew. A duplicated
    // component (ActLayerID other than -1) keeps the value.
    if (ActLayerID == -1)
        duplicate->SetValue(structure->GetDepthToFldNr(), QString());
    duplicate->SetRecordState(trst_update);
    SetCurrent0RecordIndex(destinationIndex);
    SwitchToMask(0, false);
    ShowData(true);
    if (OnAfterInsertRecord)
        OnAfterInsertRecord(this, duplicate, true);
    return true;
}

void TMaskEditorController::SetLayerRecord(int32_t index, bool assignDefaultValues, bool trySetFocus)
{
    SetCurrent0RecordIndex(index);
    if (BorlexObject &&
        BorlexObject->LAYERS_RecordNeeded(TableDescriptor, index, ActLayerID, false, assignDefaultValues)) {
        SwitchToMask(0, false);
        FocusFirstEditEntry();
    }
    // Runs whether or not a record was provided, so that the controls match the index set above.
    ShowData(trySetFocus);
}

void TMaskEditorController::ReleaseData()
{
    if (EdType == MSKEdLayerData && BorlexObject)
        BorlexObject->TABLES_DeleteLastEmptyRecord(TableDescriptor, ActLayerID);
}

// ---- Checks ---------------------------------------------------------------------------------------

int TMaskEditorController::ItemIndexOnPage(const TWClass_MaskItem_Basic* item, int page) const
{
    const TWClass_MaskPage* maskPage = Page(page);
    const TWClass_MaskItems* items = maskPage ? maskPage->MaskItems() : nullptr;
    return items ? static_cast<int>(items->IndexOf(item)) : -1;
}

bool TMaskEditorController::TypedAsDate(const TWClass_MaskItem_Edit& item)
{
    // Without an item definition, or with a field that does not validate dates, the text is never
    // read as a date. Otherwise VPxPV qualifies whatever the field's validate type is, VNoV
    // qualifies unless that type is VPxTime, and other item checks do not qualify.
    const TWClass_FieldValidate* options = item.EditFieldDef ? item.EditFieldDef->ValidateOptions() : nullptr;
    if (!options || !options->IsCxDateValidation())
        return false;
    // A time of day without a picture stays a text: midnight would read as no date.
    return item.ValidationType() == VPxPV ||
           (item.ValidationType() == VNoV && options->ValidateType() != VPxTime);
}

// Checks the control's text without storing it. Fields outside edit mode or without a binding
// pass. The finding is left in FValidInfo without page and entry index; callers that show it must
// fill in both. The normalized text is set only for a valid, non-empty entry of the two single
// dictionary input types.
bool TMaskEditorController::FieldCheck(TWClass_MaskItem_Edit* item, QString& normalized)
{
    normalized.clear();
    const int32_t fieldIndex = FieldIndexOf(item);
    if (!FInEditMode || fieldIndex < 0)
        return true;
    TWClass_Record* record = EditRecord();
    FValidInfo.Clear();
    CurrentTableStructure()->PrepareValidationInfo(fieldIndex, FValidInfo);
    FValidInfo.InvalidClass = record;
    QString text = FUI->HasControl(item) ? FUI->ControlText(item) : QString();
    // A control with a picture can return picture characters although nothing was typed; such a
    // text has to count as empty.
    if (item->ValidationType() == VPxPV && FUI->HasControl(item) && FUI->ControlMaskEmpty(item))
        text.clear();
    // A blank date field still goes through the table's check. Only a date field with text takes
    // the path below, where the text must be readable as a date.
    if (!(TypedAsDate(*item) && !text.trimmed().isEmpty())) {
        // Validation may rewrite the text it is given, so it works on a copy.
        QString proposed = text;
        FMaskEditTable->Edit_ValidateFieldContent(record, FValidInfo, proposed);
        const TVAL_InpFldType inputType =
            item->EditFieldDef ? item->EditFieldDef->DictionaryInputType() : TV_NoDict;
        if (FValidInfo.IsValid && (inputType == TVQK_Single || inputType == TVQK_SingleNorm) &&
            !proposed.isEmpty())
            normalized = proposed;
        return FValidInfo.IsValid;
    }
    // A negative value means that the text gives no date. A control is certain to exist here,
    // since the text is non-empty only when one does.
    if (FUI->ControlDate(item) >= 0.0)
        return true;
    FValidInfo.IsValid = false;
    // Starts with the same header text that ShowErrorFieldAndMsg looks for, so the field name is
    // not put in front a second time.
    FValidInfo.ErrorMessage = LocalizedStringColon(5896) + u' ' + FValidInfo.InFieldLongName + u'\n' +
                              LocalizedStringColon(4716) + u' ' + text + u"\n\n"_s +
                              LocalizedStringFmt(1645, {TWVariant(text)}) + u'\n' +
                              LocalizedStringFmt(10310, {TWVariant(Ext_UserDateForm())});
    return false;
}

// Stops at the first refused field and records its page and its index among all items of the page,
// which is how ShowErrorFieldAndMsg finds it again. Unavailable pages and fields that may not take
// input pass.
bool TMaskEditorController::PageCheck(int page)
{
    FValidInfo.Clear();
    const TWClass_MaskPage* maskPage = Page(page);
    if (!FInEditMode || !maskPage || !maskPage->MaskPageAvail)
        return true;
    for (TWClass_MaskItem_Edit* item : BoundFields(page)) {
        if (!FUI->HasControl(item) || !IsEditable(item))
            continue;
        QString normalized;
        if (!FieldCheck(item, normalized)) {
            FValidInfo.MaskPageIdx = page;
            FValidInfo.MaskEntryIdx = ItemIndexOnPage(item, page);
            return false;
        }
    }
    return true;
}

bool TMaskEditorController::RecordCheck()
{
    FValidInfo.Clear();
    TWClass_Record* record = EditRecord();
    if (!record)
        return true;
    // Limits both record checks to fields the user can correct in this mask. A field bound on
    // several pages enters the list once.
    auto fields = TW_Borlex::CreateRoot<TWClass_IDList>();
    for (TWClass_MaskItem_Edit* item : AllBoundFields()) {
        const int32_t fieldIndex = FieldIndexOf(item);
        if (FUI->HasControl(item) && fieldIndex >= 0 && IsEditable(item))
            fields->AddNotExistingID(static_cast<uint32_t>(fieldIndex));
    }
    // A finding counts only for a field an enabled control of the mask shows.
    const auto shown = [&]() {
        // Searches in page order, so a field shown on several pages is reported on the lowest one
        // that has an enabled control for it.
        for (int page = 0; page < PageCount(); ++page) {
            for (TWClass_MaskItem_Edit* item : BoundFields(page)) {
                if (FieldIndexOf(item) == FValidInfo.InFieldIndex && FUI->HasControl(item) &&
                    IsEditable(item)) {
                    FValidInfo.MaskPageIdx = page;
                    FValidInfo.MaskEntryIdx = ItemIndexOnPage(item, page);
                    return true;
                }
            }
        }
        return false;
    };
    FMaskEditTable->EDIT_ValidateRecordContent(record, *fields, FValidInfo);
    if (!FValidInfo.IsValid && shown())
        return false;
    if (BorlexObject) {
        // The table's check may have left a finding that no control shows. Without this reset it
        // would be taken for a finding of the object's check.
        FValidInfo.IsValid = true;
        FValidInfo.ErrorMessage.clear();
        BorlexObject->Edit_ValidateRecordContent(*record, *fields, FValidInfo);
        if (!FValidInfo.IsValid && shown())
            return false;
    }
    // A finding that cannot be shown in the mask must not block the user, so it is cancelled here.
    FValidInfo.IsValid = true;
    return true;
}

bool TMaskEditorController::AllPagesValid()
{
    if (!FInEditMode || !EditRecord())
        return true;
    // The active page is checked first, so that an error there is reported without a page change.
    // With 3 pages and page 1 active the order is 1, 0, 2. The record check follows once each
    // field has passed on its own.
    const int active = FUI->ActivePage();
    if (!PageCheck(active))
        return false;
    for (int page = 0; page < PageCount(); ++page) {
        if (page != active && !PageCheck(page))
            return false;
    }
    return RecordCheck();
}

bool TMaskEditorController::HasSyntaxMsg()
{
    if (!FInEditMode)
        return false;
    // The focused control may hold text that has not been stored yet; the checks below read the
    // record and would miss it.
    if (TWClass_MaskItem_Edit* focused = FUI->FocusedItem())
        StoreControl(focused, false);
    switch (EdType) {
    case MSKEdLayerData:
        if (MaskIsEmpty()) {
            // The current index counts from 1. With 5 records an empty record 5 passes, because
            // leaving it can drop it, while an empty record 3 gets the message below.
            if (RecordCount() <= FCurrentRecordIndex)
                return false;
            FValidInfo.Clear();
            FValidInfo.IsValid = false;
            FValidInfo.MaskPageIdx = FUI->ActivePage();
            // No single field is at fault; -1 makes ShowErrorFieldAndMsg go to the first editable
            // field.
            FValidInfo.MaskEntryIdx = -1;
            FValidInfo.ErrorStart = 0;
            FValidInfo.ErrorLength = 0;
            FValidInfo.ErrorMessage = LocalizedString(1858);
            return true;
        }
        return !AllPagesValid();
    case MSKEdLayerVersionData: {
        const TWClass_Record* record = CurrentRecord();
        // An empty version record passes only when its detail table is empty as well; otherwise it
        // is checked like a filled one.
        if (MaskIsEmpty() && record && BorlexObject && BorlexObject->TTABS_DetailTabEmpty(18, *record))
            return false;
        return !AllPagesValid();
    }
    default:
        return !AllPagesValid();
    }
}

// Expects FValidInfo to hold the finding with its page and entry index. If the page is out of
// range or the item has no control, it returns without a message and without starting the timer.
void TMaskEditorController::ShowErrorFieldAndMsg()
{
    const int page = FValidInfo.MaskPageIdx;
    if (page < 0 || page >= PageCount())
        return;
    if (FUI->ActivePage() != page) {
        // Changing the page or the focus raises the events that run these same checks; the flag
        // keeps them from starting again in the middle of the report. The previous value is
        // restored because a caller may have set it already.
        const bool previous = FSkipValidation;
        FSkipValidation = true;
        FUI->SetActivePage(page);
        FSkipValidation = previous;
    }
    TWClass_MaskItem_Edit* item = nullptr;
    if (FValidInfo.MaskEntryIdx == -1) {
        item = FirstEditableField();
    } else {
        const TWClass_MaskItems* items = Page(page)->MaskItems();
        if (!items || FValidInfo.MaskEntryIdx < 0 || FValidInfo.MaskEntryIdx >= items->Count())
            return;
        TW_Borlex* borlex = items->At(FValidInfo.MaskEntryIdx)->AsBorlex();
        if (borlex && borlex->InheritsFrom(TWClass_MaskItem_Edit::StaticClass()))
            item = static_cast<TWClass_MaskItem_Edit*>(borlex);
    }
    if (!item || !FUI->HasControl(item))
        return;
    // A hidden or disabled control cannot take the focus, but the message is still shown.
    if (FUI->ControlVisibleEnabled(item)) {
        if (FUI->FocusedItem() != item) {
            const bool previous = FSkipValidation;
            FSkipValidation = true;
            FUI->FocusControl(item);
            FSkipValidation = previous;
        }
        FUI->SelectControlText(item, FValidInfo.ErrorStart, FValidInfo.ErrorLength);
    }
    if (FValidInfo.InLayerValidType != TTW_ValidLayerType::rt_standard) {
        IBorlexDictionaryInputUI::Current().ShowSEP3InputCheck(FValidInfo);
    } else {
        // A rule of the record names the field it refuses, as the field's own check does.
        QString message = FValidInfo.ErrorMessage;
        const QString header = LocalizedStringColon(5896);
        if (FValidInfo.MaskEntryIdx != -1 && !message.startsWith(header)) {
            TTW_ValidInfo named;
            CurrentTableStructure()->PrepareValidationInfo(FieldIndexOf(item), named);
            if (!named.InFieldLongName.isEmpty())
                message = header + u' ' + named.InFieldLongName + u"\n\n"_s + message;
        }
        // Centred at the field, which has the focus now.
        MessageBoxTextAt(message, LocalizedString(1635), mtError, -1, -1);
    }
    // Taken after the message call has returned, so the time spent in that call does not use up
    // the 500 ms.
    StartSyntaxMessageTimer();
}

void TMaskEditorController::StartSyntaxMessageTimer()
{
    FSyntaxMessageAt = Clock();
    FSyntaxMessageShown = FValidInfo.ErrorMessage;
}

bool TMaskEditorController::SyntaxMessagePending() const
{
    using namespace TMaskEditorControllerChecksDetail;
    // -1 stands for no message so far and must be tested first, or a small clock value could look
    // like a recent message.
    return FSyntaxMessageAt >= 0 && Clock() - FSyntaxMessageAt < SyntaxMessagePeriod;
}

bool TMaskEditorController::ShowEditorWarnings(bool onlyUpdatedRecord)
{
    TWClass_Record* record = EditRecord();
    // With onlyUpdatedRecord set, a record that was not changed raises no warning when the user
    // merely steps past it.
    if (!record || (onlyUpdatedRecord && record->RecordState() != trst_update))
        return false;
    FValidInfo.Clear();
    FMaskEditTable->Edit_ValidateTablePlausibilities(record, FValidInfo, TWClass_Table::pt_Message);
    if (FValidInfo.IsValid)
        return false;
    MessageBoxTextAt(FValidInfo.ErrorMessage, LocalizedString(1635), mtWarning, -1, -1);
    return true;
}

// Errors block, warnings do not: after a warning the result is still true. With showOK the
// warnings are checked for any record and a clean result is confirmed; without it only an updated
// record is checked and success stays silent.
bool TMaskEditorController::CheckSyntax(bool showOK)
{
    if (!FInEditMode)
        return true;
    if (HasSyntaxMsg()) {
        ShowErrorFieldAndMsg();
        return false;
    }
    // The warning check has to stay the left operand. With showOK false, the reversed order would
    // skip it altogether.
    if (!ShowEditorWarnings(!showOK) && showOK)
        MessageBoxRes(1642, 1635, mtInformation);
    return true;
}

bool TMaskEditorController::ControlValidate(TWClass_MaskItem_Edit* item)
{
    if (FSkipValidation || !item || !EditRecord())
        return true;
    QString normalized;
    if (!FieldCheck(item, normalized)) {
        FValidInfo.MaskPageIdx = FUI->ActivePage();
        FValidInfo.MaskEntryIdx = ItemIndexOnPage(item, FUI->ActivePage());
        // An error just shown is not shown again while the control still refuses (another one is).
        if (!SyntaxMessagePending() || FValidInfo.ErrorMessage != FSyntaxMessageShown)
            ShowErrorFieldAndMsg();
        return false;
    }
    const TVAL_InpFldType inputType =
        item->EditFieldDef ? item->EditFieldDef->DictionaryInputType() : TV_NoDict;
    if ((inputType == TVQK_Single || inputType == TVQK_SingleNorm) && !normalized.isEmpty()) {
        // Marks the change as made by the editor and not typed by the user. The former value is
        // put back, as this can run while data is already being set.
        const bool previous = FInSetDataToControls;
        FInSetDataToControls = true;
        FUI->SetControlText(item, normalized);
        FInSetDataToControls = previous;
    }
    return true;
}

bool TMaskEditorController::ControlAcceptable(TWClass_MaskItem_Edit* item)
{
    if (FSkipValidation || !item || !EditRecord())
        return true;
    QString normalized;
    // FieldCheck overwrites FValidInfo. The copy preserves a finding that may still be in use, so
    // asking leaves no trace; the normalized text is dropped for the same reason.
    const TTW_ValidInfo kept = FValidInfo;
    const bool valid = FieldCheck(item, normalized);
    FValidInfo = kept;
    return valid;
}

bool TMaskEditorController::PageChanging()
{
    if (FInCreateTabs || !FInEditMode || FSkipValidation)
        return true;
    if (!EditRecord())
        return true;
    bool valid = true;
    {
        // Required entries are suspended only for this page check, so the user can turn pages
        // before everything is filled in. The block ends the suspension before the message is
        // shown; AllPagesValid checks without it.
        TRequiredEntrySuspendedScope suspended;
        valid = PageCheck(FUI->ActivePage());
    }
    if (!valid)
        ShowErrorFieldAndMsg();
    return valid;
}

// InFieldIndex must already be set, because the dictionary restriction is looked up for that
// field. Without a current layer both depths stay 0, and without a restriction the existing one is
// left untouched.
void TMaskEditorController::ExtendedValidationInfo(TWClass_Record* record, TTW_ValidInfo& validInfo)
{
    validInfo.InLayerTop = 0.0;
    validInfo.InLayerBottom = 0.0;
    const TWClass_Record* current = EdType == MSKEdLayerData && BorlexObject ? CurrentRecord() : nullptr;
    if (current)
        BorlexObject->LAYERS_GetLayerBegEnd(TableDescriptor, current, validInfo.InLayerTop,
                                            validInfo.InLayerBottom);
    validInfo.InLayerSubLayer = ActLayerID != -1;
    if (BorlexObject && record) {
        TDictionaryQueryRestriction restriction;
        if (BorlexObject->Edit_GetDictionaryRestriction(*record, validInfo.InFieldIndex, UGLClassData,
                                                        restriction))
            validInfo.InFieldDictionaryRestriction.Assign(restriction);
    }
}

// Stores the focused field only after its check has passed; a refused text is reported and not
// stored here. With no focused field, no record or outside edit mode there is nothing to check and
// the result is true.
bool TMaskEditorController::EnterInField()
{
    TWClass_MaskItem_Edit* focused = FUI->FocusedItem();
    if (!FInEditMode || !focused || !EditRecord())
        return true;
    QString normalized;
    if (FieldCheck(focused, normalized)) {
        StoreControl(focused, false);
        return true;
    }
    FValidInfo.MaskPageIdx = FUI->ActivePage();
    FValidInfo.MaskEntryIdx = ItemIndexOnPage(focused, FUI->ActivePage());
    ShowErrorFieldAndMsg();
    return false;
}
