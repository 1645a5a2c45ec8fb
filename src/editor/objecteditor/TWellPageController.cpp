/*
 * Runs the well construction page: it picks a table, shows it in a mask or grid, posts input back
 * and answers for the buttons. The registration's LastUsedWellTable names the table, and
 * WellTableByTab derives ASBActTabType from it, on which most methods branch. Types 3 and 8 use a
 * mask, type 6 a set of category grids over working tables, other types a plain grid. A switch
 * posts the old page, clears it and then builds the new one. ASBActInvID carries the current
 * measuring point from the type 6 grid to the type 8 mask.
 */
#include "editor/objecteditor/TWellPageController.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

namespace TWellPageControllerDetail {

// Pairs each table button with the table type it shows. Every tag and every type occurs once, so
// the two lookups below are exact inverses, and no entry has type 0, which leaves 0 free to mean
// "none".
constexpr struct
{
    int32_t Tag;
    uint16_t TableType;
} TabButtons[] = {
    {TB_ASBStm, 3}, {TB_ASBBl, 4}, {TB_ASBSp, 15}, {TB_ASBVf, 5}, {TB_ASBRo, 6}, {TB_ASBFi, 8}, {TB_ASBSe, 7},
};

// Gives 0 for a missing structure or description, which callers read as "no usable table".
uint16_t TypeOfStructure(const TWClass_TableStructure* structure)
{
    return structure && structure->Description() ? structure->Description()->Tab_Type() : uint16_t(0);
}

// False as long as the configuration or its special functions are not available.
bool NetworkFUMT()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* functions =
        config ? config->ConfigSpecialFunctions() : nullptr;
    return functions && functions->NetworkFUMT();
}

} // namespace TWellPageControllerDetail

using namespace TWellPageControllerDetail;

TWellPageController::TWellPageController(TObjectEditorController& editor) : FEditor(editor) {}

// For example, type 15 gives TB_ASBSp, while type 26, which has no button, gives 0.
int32_t TWellPageController::TagOfTableType(uint16_t tableType)
{
    for (const auto& button : TabButtons)
        if (button.TableType == tableType)
            return button.Tag;
    return 0;
}

uint16_t TWellPageController::TableTypeOfTag(int32_t tag)
{
    for (const auto& button : TabButtons)
        if (button.Tag == tag)
            return button.TableType;
    return 0;
}

QString TWellPageController::LastUsedWellTable() const
{
    const TWClass_InputMaskRegistration* registration = FEditor.Registration();
    return registration ? registration->LastUsedWellTable : QString();
}

// The two types shown in a mask; all others are shown in a grid, so mask commands must ask here
// first.
bool TWellPageController::IsWellMaskTab() const
{
    return FEditor.ASBActTabType == 3 || FEditor.ASBActTabType == 8;
}

bool TWellPageController::TitleButtonFirst() const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    return object && object->WELL_HasVersions();
}

int32_t TWellPageController::DownTag() const
{
    return TagOfTableType(uint16_t(FEditor.ASBActTabType));
}

// Finds the record of the current measuring point in a filter table and returns its position
// counted from 1, so index 2 becomes 3. A missing table, an empty ASBActInvID or no match gives 0.
// The object must exist, as it is not checked here.
int32_t TWellPageController::FilterRecordPosition(const QString& table) const
{
    const TWClass_Table* filters = FEditor.BorlexObject()->TABLES_FindTable(table);
    int32_t index = -1;
    if (filters && !ASBActInvID.isEmpty())
        filters->FindRecordByINVID(ASBActInvID, index);
    return index < 0 ? 0 : index + 1;
}

// ---- Building ---------------------------------------------------------------------------------------

void TWellPageController::BuildPage()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    TWClass_InputMaskRegistration* registration = FEditor.Registration();
    if (!object || !registration)
        return;
    ToolbarShown = true;
    TourTabSetShown = false;
    FEditor.UI().MapPreviewVisible(false);
    ASBStartRow = 1;
    ASBNoteDSNr = 1;
    // A measuring-point node supplies the id only when none is set yet, so a point chosen earlier
    // on the page survives a rebuild.
    if (ASBActInvID.isEmpty() && FEditor.Node().Kind == TObjectEditorNode::nk_MesPoint)
        ASBActInvID = FEditor.Node().InvID;
    const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
    const QString objectType = object->ObjectDescriptor();
    // A reference into the registration: assigning to it changes the remembered table itself,
    // which WellTableByTab reads again further down.
    QString& last = registration->LastUsedWellTable;
    const uint16_t lastType = TypeOfStructure(definitions->TableStructureByDescriptor(last, objectType));
    if (object->WELL_HasVersions()) {
        // A table remembered from another object type is none of this one's either.
        if (last.isEmpty() || lastType == 0)
            last = definitions->TableStructureDescByType(3, false, -1, objectType);
    } else {
        // For objects without versions, a remembered table is kept if this object type knows it. A
        // filter table (type 8) has to pass a further test, since it is useful only with a record
        // for the current measuring point.
        bool keep = lastType != 0 && lastType != 8;
        if (lastType == 8) {
            const TWClass_Table* filters = object->TABLES_FindTable(last);
            if (filters && filters->RecordCount() > 0) {
                // Without a current measuring point, the first filter record provides one from its
                // value at index 2. If no record matches, the position is 0 and the filter table
                // is given up for one of the tables below.
                if (ASBActInvID.isEmpty())
                    ASBActInvID = filters->GetRecord(0)->GetValue(2);
                ASBNoteDSNr = FilterRecordPosition(last);
                keep = ASBNoteDSNr > 0;
                if (!keep)
                    ASBNoteDSNr = 1;
            }
        }
        if (!keep) {
            last.clear();
            // The first type in this order that the object type defines wins, so the title data
            // (3) comes last. If none is defined, the name stays empty and no page is built.
            for (const uint16_t type : {4, 15, 5, 6, 7, 3}) {
                last = definitions->TableStructureDescByType(type, false, -1, objectType);
                if (!last.isEmpty())
                    break;
            }
        }
    }
    // Sets ASBActTabType as a side effect, so the type may be read only after this call.
    TWClass_Table* table = WellTableByTab(0);
    const uint16_t type = uint16_t(FEditor.ASBActTabType);
    FilterButtonEnabled = type == 8;
    if (!table)
        return;
    if (type == 3 || type == 8) {
        // The mask may be loaded for another table than the one displayed: type 3 uses the title
        // table, type 26 with versions and type 3 without, and falls back to the remembered table
        // if there is none.
        QString maskTable = last;
        if (type == 3) {
            const QString title = definitions->TableStructureDescByType(object->WELL_HasVersions() ? 26 : 3,
                                                                        false, -1, objectType);
            if (!title.isEmpty())
                maskTable = title;
        }
        TWClass_Mask* mask = registration->LoadBorlexEditMask(
            maskTable, type == 3 ? gmaskt_GeneralDataWellDesign : gmaskt_FilterData,
            TMaskSelectionOption::mslop_AllowDialog);
        if (!mask)
            return;
        FEditor.ShowMaskPage(mask, last, type == 8 ? MSKEdFIL : MSKEdFST);
        // Keeps the position within the records, but never below 1: position 5 of 3 records
        // becomes 3, and an empty table still gives 1.
        ASBNoteDSNr = std::max(1, std::min(ASBNoteDSNr, object->TABLES_GetRecordCount(last)));
        FEditor.FEditNote->SetCurrentRecordIndex(ASBNoteDSNr);
        FEditor.FEditNote->ShowData(FEditor.UI().WindowActive());
        return;
    }
    // Type 6 keeps the category table that WellTableByTab returned and shows the category tabs;
    // the other grid types take the object's own table.
    if (type == 6) {
        TourTabSetShown = true;
    } else {
        table = object->TABLES_FindTable(last);
    }
    if (!table)
        return;
    ShowGrid(table);
}

// Shows a table in the page grid and connects the focused record with the filter button. It is
// used for the first build, for a change of category and after posting, so each new grid gets the
// same callback and edit state.
void TWellPageController::ShowGrid(TWClass_Table* table)
{
    FEditor.FPageGrid.OnCheckFilterDetailEditor = [this](TWClass_Record* record) {
        CheckFilterDetailEditor(record);
    };
    if (!FEditor.ShowPageGrid(table))
        return;
    if (FEditor.InEditMode())
        FEditor.FGrid->BeginDataEdit();
    // The filter button follows the record the grid stands on from the start.
    CheckFilterDetailEditor(FEditor.FGrid->FocusedRecord());
}

// Fetches the table behind LastUsedWellTable and sets ASBActTabType on the way. The index matters
// only for type 6, where it selects the category: index 0 is working table 1. Returns null for an
// unknown type or without an object.
TWClass_Table* TWellPageController::WellTableByTab(int32_t index)
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object)
        return nullptr;
    const QString last = LastUsedWellTable();
    FEditor.ASBActTabType =
        object->ObjectTypeDefinitions()->TableStructureTypeByDescriptorExt(last, object->ObjectDescriptor());
    switch (FEditor.ASBActTabType) {
    case 0:
        return nullptr;
    case 6:
        return TWClass_BorlexObject::TTABS_FindTempTable(object->CategorieTables.get(), index + 1);
    default:
        break;
    }
    TWClass_Table* table = object->TABLES_TableNeeded(last);
    // The title data starts on record 1 again. With versions, -1 in ActASBVersion means none
    // chosen yet, so the object's first version is taken. Without versions, an empty table gets a
    // record so that the mask has something to edit.
    if (FEditor.ASBActTabType == 3) {
        ASBNoteDSNr = 1;
        if (object->WELL_HasVersions()) {
            if (ActASBVersion == -1)
                ActASBVersion = object->TTABS_GetFirstVersion(vttps_WellDesign);
            return ShowWellVersion();
        }
        if (table && table->RecordCount() == 0)
            table->AppendObjectRecord(true);
    }
    return table;
}

// Prepares the working table of version ActASBVersion. A version still at -1, because the object
// offered none, becomes 1. ASBTitDSNr keeps the title row counted from 1, so row 0 gives 1.
TWClass_Table* TWellPageController::ShowWellVersion()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (ActASBVersion == -1)
        ActASBVersion = 1;
    if (!object->WELL_HasVersions())
        return nullptr;
    int32_t titleRow = 0;
    QString detail;
    QString title;
    TWClass_Table* table =
        object->TTABS_CreateNewVersion(vttps_WellDesign, ActASBVersion, titleRow, detail, title);
    ASBTitDSNr = titleRow + 1;
    return table;
}

// ---- Switching --------------------------------------------------------------------------------------

void TWellPageController::SwitchWellTable(uint16_t tableType)
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    TWClass_InputMaskRegistration* registration = FEditor.Registration();
    if (TObjectEditorController::ProgramBusy() || !object || !registration)
        return;
    const QString first = object->ObjectTypeDefinitions()->TableStructureDescByType(
        tableType, false, -1, object->ObjectDescriptor());
    // An undefined type, or the table already shown, ends here without touching the input.
    if (first.isEmpty() || Ext_SameTextAZ(first, registration->LastUsedWellTable))
        return;
    // A refused input check keeps the shown table, and its button down.
    if (!FEditor.CanChangeNode(true))
        return;
    // Tells PostPage not to show the category grid again after posting, since this page is cleared
    // right afterwards. It is reset on an exception too; otherwise later posts would leave the
    // type 6 page without its grid.
    ClearAfterUpdate = true;
    try {
        if (FEditor.InEditMode())
            FEditor.UpdateObjFromMethod();
        else
            object->TABLES_DeleteLastEmptyRecord(registration->LastUsedWellTable, -1);
    } catch (...) {
        ClearAfterUpdate = false;
        throw;
    }
    ClearAfterUpdate = false;
    FEditor.ClearMethod();
    registration->LastUsedWellTable = first;
    TWClass_Table* table = WellTableByTab(0);
    FilterButtonEnabled = FEditor.ASBActTabType == 8;
    if (table) {
        if (FEditor.ASBActTabType == 8) {
            ASBNoteDSNr = FilterRecordPosition(first);
            // Without the measuring point's filter record the page stays empty, its button down.
            if (ASBNoteDSNr > 0)
                FEditor.BuildEditorPage();
        } else {
            FEditor.BuildEditorPage();
        }
    }
    FEditor.Changed();
}

// ---- Posting ----------------------------------------------------------------------------------------

void TWellPageController::PostPage()
{
    const bool clearAfterUpdate = ClearAfterUpdate;
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!FEditor.InEditMode() || !object)
        return;
    const QString last = LastUsedWellTable();
    const uint16_t type = uint16_t(FEditor.ASBActTabType);
    if (type == 3 || type == 8) {
        if (FEditor.FEditNote)
            FEditor.FEditNote->PostDataEdit();
        if (object->WELL_HasVersions()) {
            object->TTABS_UpdateDataFromTempVersion(ActASBVersion, type);
        } else if (type == 3) {
            // An untouched first title record is not kept.
            TWClass_Table* table = object->TABLES_FindTable(last);
            if (table && table->RecordCount() > 0 && table->RecordEmpty(0))
                table->DeleteRecord(0);
        }
        return;
    }
    TBorlexCxGridControl* grid = FEditor.FGrid;
    if (!grid)
        return;
    grid->PostDataEdit();
    if (type != 6)
        return;
    // The focused row has to be read before the grid is released. It is then passed on counted
    // from 1, like the category: tab 2 and row 0 go in as 3 and 1.
    const int32_t focused = std::max(0, grid->FocusedRecordIndex());
    FEditor.FreePageEditors();
    FEditor.GridShown = false;
    int32_t recordID = -1;
    object->TTABS_UpdateTempTables(6, object->CategorieTables, TourTabIndex + 1, focused + 1, recordID);
    QString invid;
    // The merge reports the record's id, from which the measuring point is looked up, so the
    // filter mask can open on the row last focused here.
    if (recordID >= 0 && object->TABLES_GetInvIdByRecId(6, recordID, invid))
        ASBActInvID = invid;
    if (!clearAfterUpdate) {
        ShowGrid(TWClass_BorlexObject::TTABS_FindTempTable(object->CategorieTables.get(), TourTabIndex + 1));
    }
    if (object->WELL_HasVersions())
        object->TTABS_UpdateDataFromTempVersion(ActASBVersion, type);
}

// ---- Category tabs ----------------------------------------------------------------------------------

bool TWellPageController::TourTabSetChange(int32_t newTab)
{
    if (newTab < 0 || newTab > 8 || !FEditor.CanChangeNode(true))
        return false;
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (FEditor.FGrid && object) {
        FEditor.FGrid->PostDataEdit();
        FEditor.FreePageEditors();
        FEditor.GridShown = false;
        TourTabIndex = newTab;
        ShowGrid(WellTableByTab(newTab));
    } else {
        TourTabIndex = newTab;
    }
    FEditor.Changed();
    return true;
}

// Does nothing unless the category tables are the current page.
void TWellPageController::SetTourTab(int32_t nr)
{
    if (FEditor.ASBActTabType == 6 && FEditor.CanChangeNode(true))
        TourTabSetChange(nr);
}

int32_t TWellPageController::TourTabImageIndex(int32_t tab) const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || !FEditor.FGrid || FEditor.ASBActTabType != 6)
        return 0;
    const TWClass_Table* table =
        TWClass_BorlexObject::TTABS_FindTempTable(object->CategorieTables.get(), tab + 1);
    if (!table)
        return 0;
    // A single empty record counts as no data, so a category gets image 98 with two records or
    // with one filled record, and 0 otherwise.
    if (table->RecordCount() > 1 || (table->RecordCount() == 1 && !table->RecordEmpty(0)))
        return 98;
    return 0;
}

// Decides from the focused category record whether the filter button is enabled. The record's
// ELCODE must be known to the field's dictionary and be marked there as a measuring point. An
// empty code, a field without a dictionary or an unknown code disables the button.
void TWellPageController::CheckFilterDetailEditor(TWClass_Record* record)
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!record || !object || FEditor.GBActEditor != ASBEditor || FEditor.ASBActTabType != 6)
        return;
    const TWClass_Table* table = FEditor.FPageGrid.Table();
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure)
        return;
    const qsizetype codeField = structure->FieldDefs()->FindFieldIndex(u"ELCODE"_s);
    const QString code = codeField >= 0 ? record->GetValue(codeField) : QString();
    bool isPoint = false;
    if (!code.isEmpty()) {
        const QString dictionary = structure->FieldDefs()->FieldDef(codeField)->Field_Dic();
        bool known = false;
        isPoint = !dictionary.isEmpty() &&
                  IObjectDictionaryServices::Current().IsMeasurementPointCode(dictionary, code, known) &&
                  known;
    }
    FilterButtonEnabled = isPoint;
    QString invid;
    // ASBActInvID changes only for a measuring point with an investigation id; on other rows the
    // last point stays current.
    if (isPoint && object->TABLES_GetInvIdByRecId(6, record->RecordID, invid))
        ASBActInvID = invid;
    FEditor.Changed();
}

// ---- Takeover and the agency form -------------------------------------------------------------------

void TWellPageController::TakeOverWellConstruction()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    const TObjectEditorNode& node = FEditor.Node();
    if (TObjectEditorController::ProgramBusy() || !FEditor.HasActiveEditor() || !object || !node.Database)
        return;
    // Measuring points with measurements or documents keep their ids only through the assignment;
    // the marks are read before posting, which writes the casing anew.
    bool locked = false;
    if (const TWClass_Table* pipes = object->TABLES_FindTableByType(6))
        for (int32_t i = 0; i < pipes->RecordCount() && !locked; ++i)
            locked = pipes->GetRecord(i)->RecordLockType != rlockt_None;
    FEditor.UpdateObjFromMethod();
    const auto rebuild = [this] {
        FEditor.ClearMethod();
        FEditor.BuildEditorPage();
    };
    bool lockedByTables = false;
    // Existing data is replaced only after a yes. The call also reports whether dependent tables
    // hold on to the measuring points, which counts as locked just like a marked pipe record.
    if (object->WELL_HasData(lockedByTables)) {
        if (MessageDialogRes(3285, 3282, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes) {
            rebuild();
            return;
        }
    }
    locked = locked || lockedByTables;
    std::unique_ptr<TWClass_BorlexObject> source =
        FEditor.UI().GetWellConstructionSource(*node.Database, object->ProjectID(), object->ObjectID());
    if (!source) {
        rebuild();
        return;
    }
    // For locked points the user assigns old ids to the new records. The ids are changed in the
    // source before it is copied, so the object receives records that already carry them.
    if (locked) {
        QStringList links;
        QStringList recordIDs;
        if (!FEditor.UI().LinkWellInvids(*object, *source, links, recordIDs)) {
            rebuild();
            return;
        }
        source->WELL_ChangeInvIds(links, recordIDs);
    }
    // The page is cleared before its data is exchanged, and the working tables are prepared again
    // before the rebuild, because the type 6 grid takes its table from CategorieTables.
    FEditor.ClearMethod();
    object->WELL_AssignData(*source);
    object->RUNTIME_PrepareTempTables();
    FEditor.BuildEditorPage();
}

// Opens the form on the object itself. The page is posted and cleared beforehand, so that no
// second editor holds the same data, and rebuilt afterwards to show what the form changed.
void TWellPageController::OpenAgencyWellForm()
{
    TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (TObjectEditorController::ProgramBusy() || !FEditor.HasActiveEditor() || !object ||
        !FEditor.Node().Database)
        return;
    if (FEditor.InEditMode())
        FEditor.UpdateObjFromMethod();
    FEditor.ClearMethod();
    FEditor.UI().ConstructionMask(*object, FEditor.InEditMode());
    FEditor.BuildEditorPage();
}

// Offers another mask for the title or filter page. Input is posted before the dialog; a cancelled
// or unchanged choice keeps the shown page.
void TWellPageController::SelectMaskCommand()
{
    TWClass_InputMaskRegistration* registration = FEditor.Registration();
    if (!registration || !IsWellMaskTab() || !FEditor.CheckBeforeCommand())
        return;
    if (FEditor.InEditMode())
        FEditor.UpdateObjFromMethod();
    bool changed = false;
    const bool chosen = registration->SelectNewBorlexEditMask(
        registration->LastUsedWellTable,
        FEditor.ASBActTabType == 8 ? gmaskt_FilterData : gmaskt_GeneralDataWellDesign, true, changed);
    if (!chosen || !changed)
        return;
    FEditor.ClearMethod();
    FEditor.BuildEditorPage();
}

// ---- Buttons ----------------------------------------------------------------------------------------

bool TWellPageController::ControlVisible(int32_t tag) const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || FEditor.GBActEditor != ASBEditor)
        return false;
    const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
    const QString type = object->ObjectDescriptor();
    switch (tag) {
    case TB_ASBGet:
        return FEditor.ValidVAVClass == validgc_SingleObject && Ext_IsTRMLayerTableCode(type);
    case TB_ASBFUMT:
        return Ext_SameTextAZ(type, u"KLENHA"_s) && definitions->HasTableStructureByType(6, true, type) &&
               NetworkFUMT();
    default:
        break;
    }
    const uint16_t tableType = TableTypeOfTag(tag);
    return tableType != 0 && definitions->HasTableStructureByType(tableType, true, type);
}

// Decides which buttons are enabled. It follows the pattern of ControlVisible but passes false
// instead of true to HasTableStructureByType, and the takeover and form buttons also need edit
// mode.
bool TWellPageController::ControlStatus(int32_t tag) const
{
    const TWClass_BorlexObject* object = FEditor.BorlexObject();
    if (!object || FEditor.GBActEditor != ASBEditor)
        return false;
    const TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
    const QString type = object->ObjectDescriptor();
    switch (tag) {
    // Having a filter table is not enough here: the button follows the flag set by page building,
    // table switching and the focused category record.
    case TB_ASBFi:
        return FilterButtonEnabled;
    case TB_ASBGet:
        return FEditor.InEditMode() && Ext_IsTRMLayerTableCode(type);
    case TB_ASBFUMT:
        return FEditor.InEditMode() && definitions->HasTableStructureByType(6, false, type) && NetworkFUMT();
    default:
        break;
    }
    const uint16_t tableType = TableTypeOfTag(tag);
    return tableType != 0 && definitions->HasTableStructureByType(tableType, false, type);
}

// Only the filter page has its own hint numbers for the previous and next buttons; in all other
// cases the result is 0.
uint16_t TWellPageController::ButtonHint(int32_t tag) const
{
    if (FEditor.ASBActTabType != 8)
        return 0;
    switch (tag) {
    case TB_PrevDS:
        return 2163;
    case TB_NextDS:
        return 2162;
    default:
        return 0;
    }
}
