/*
 * Loads the objects of a query node, shows their general data as rows of one table and carries
 * each grid action through to the object and the database. Bind stores the node and mask,
 * LoadQueryObjects fills the object list and the summary table, and ShowGrid connects the grid's
 * events to the handlers; they need to be called in that order. A row points to its object through
 * BorlexTag, and the handlers go through ObjectOf to get from one to the other. Edits go into the
 * object's general data first and reach the database when the row is posted. FNewBorlexObject
 * marks an insertion in progress, from GGrid_OnBeforeInsertRecord until the row is posted or
 * removed.
 */
#include "editor/objecteditor/TObjectEditorQueryMode.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/masks/TW_Mask.h"
#include "editor/objecteditor/IObjectEditorUI.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_SystemInfo.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/ObjectDeleteDialog.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TObjectEditorQueryModeDetail {

// Numbers of localized texts: LocalizedString and LocalizedStringFmt turn them into strings, while
// the progress scope and MessageBoxRes take the number itself.
constexpr uint16_t TextLoadingObjects = 2110;
constexpr uint16_t TextNotEnoughMemory = 1903;
constexpr uint16_t TextLoadingAborted = 1920;
constexpr uint16_t TextNote = 3189;
// Filled with three arguments in this order: objects skipped, entries in the query, display name
// of the object type.
constexpr uint16_t TextOtherTypesSkipped = 1894;
// Filled with two arguments in this order: objects kept, entries in the query.
constexpr uint16_t TextObjectCounts = 1441;
constexpr uint16_t TextDeleteNotPermitted = 1516;
constexpr uint16_t TextDeleteObject = 2331;
constexpr uint16_t TextReadOnly = 2612;
// The registry has no row of the object.
constexpr uint16_t ErrorObjectNotRegistered = 2025;
// Saving from the grid runs the checks of a save in query mode.
constexpr uint32_t QuerySaveCalculations = 16;

// Returns a reference to a function-local static, so SetMemoryUsageHook can assign through it and
// the hook exists from the first call on.
TObjectEditorQueryMode::TMemoryUsageHook& MemoryUsageHook()
{
    static TObjectEditorQueryMode::TMemoryUsageHook hook;
    return hook;
}

int& CheckInterval()
{
    static int interval = TObjectEditorQueryMode::MemoryCheckInterval;
    return interval;
}

// An empty hook tests as false, which is how installing an empty function brings the system's
// measure back.
int MemoryUsagePercent()
{
    return MemoryUsageHook() ? MemoryUsageHook()() : Ext_MemoryUsagePercent();
}

} // namespace TObjectEditorQueryModeDetail

using namespace TObjectEditorQueryModeDetail;

// Both settings are static and so apply to each instance in the process; leaving out the interval
// sets it back to MemoryCheckInterval.
void TObjectEditorQueryMode::SetMemoryUsageHook(TMemoryUsageHook hook, int checkInterval)
{
    MemoryUsageHook() = std::move(hook);
    TObjectEditorQueryModeDetail::CheckInterval() = checkInterval;
}

// The interface is held by reference and has to outlive this object.
TObjectEditorQueryMode::TObjectEditorQueryMode(IObjectEditorUI& ui) : FUI(ui) {}

// The grid belongs to the window, which may have freed it already.
TObjectEditorQueryMode::~TObjectEditorQueryMode() = default;

// Clear runs first, while the old node is still set. Binding loads nothing by itself: until
// LoadQueryObjects runs there is no summary table and ShowGrid has nothing to bind.
void TObjectEditorQueryMode::Bind(const TObjectEditorNode* node, TWClass_Mask* mask)
{
    Clear();
    FNode = node;
    FSummaryDataMask = mask;
}

// The order matters: the view works on the summary table, so the grid is released before the table
// goes, and the rows hold plain pointers to the objects, so the table goes before the list. The
// node and mask stay bound, which lets LoadQueryObjects call this and then load again.
void TObjectEditorQueryMode::Clear()
{
    FreeGrid();
    FSummaryData.reset();
    FNewBorlexObject = nullptr;
    FBorlexObjects.clear();
    FQueryCount = 0;
    FObjectTypeCount = 0;
}

// Both pointers are emptied before Clear, so that an event raised while the views are released
// finds neither a node nor a pending new object. GGrid_OnAfterDeleteRecord then returns before it
// opens a database that is going away.
void TObjectEditorQueryMode::Forget()
{
    FNewBorlexObject = nullptr;
    FNode = nullptr;
    Clear();
}

// The caller owns the result; the object joins the mode when it is passed to Keep. If the load
// throws, the unique_ptr frees the object and the list is unchanged.
std::unique_ptr<TWClass_BorlexObject> TObjectEditorQueryMode::LoadObject(TObjectDatabaseAccess& access,
                                                                         const QString& projectID,
                                                                         int32_t objectID) const
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Only the general data: the grid shows nothing else.
    access.OBJECT_LoadData(*object, projectID, objectID, tuc_locreg, MakeTableTypeSet({1}), {},
                           TObjectLoadOption::oblopt_LockMeasurementPoints, QString());
    return object;
}

// The returned pointer stays valid while the vector grows, because the vector moves the
// unique_ptrs and not the objects. It ends with Release or Clear.
TWClass_BorlexObject* TObjectEditorQueryMode::Keep(std::unique_ptr<TWClass_BorlexObject> object)
{
    FBorlexObjects.push_back(std::move(object));
    return FBorlexObjects.back().get();
}

// Destroys the object with that address; an address not in the list changes nothing. Callers that
// still need the ids copy them beforehand.
void TObjectEditorQueryMode::Release(TWClass_BorlexObject* object)
{
    std::erase_if(FBorlexObjects, [object](const std::unique_ptr<TWClass_BorlexObject>& kept) {
        return kept.get() == object;
    });
}

// Without a node, its query function or its database this leaves the mode empty, with no summary
// table.
void TObjectEditorQueryMode::LoadQueryObjects()
{
    Clear();
    if (!FNode || !FNode->QueryObjects || !FNode->PJODatabase)
        return;
    const std::vector<TObjectEditorQueryObject> entries = FNode->QueryObjects();
    // Counts the whole query result, including entries that are later skipped or not reached. With
    // 10 entries of which 3 have another type, FQueryCount is 10 and FObjectTypeCount becomes 7.
    FQueryCount = static_cast<int32_t>(entries.size());
    const QString objectType = FNode->ObjectTypeDesc;
    int32_t skipped = 0;
    bool cancelled = false;
    bool memoryStop = false;
    {
        // The progress scope and the database access end with this block, before the table is
        // built and the messages appear.
        TProgressActionScope progress(TextLoadingObjects, FQueryCount, true);
        TObjectDatabaseAccess access(*FNode->PJODatabase, FNode->Database);
        int32_t keptSinceCheck = 0;
        for (const TObjectEditorQueryObject& entry : entries) {
            ProgressAction_SetActionTxtInc(entry.Name);
            // Asked before each entry is read, so a cancel loses none of the objects already kept;
            // the table is still built from them.
            if (UserAbortRequested()) {
                cancelled = true;
                break;
            }
            // The registered database's registry cache tells the type before anything is read: an
            // object of another type, or one deleted since the query ran, is passed over.
            if (FNode->Database) {
                const TObjectLOCRegistryItem* item = nullptr;
                try {
                    item = access.OBJECT_LOCRegistryItemNeeded(entry.ProjectID, entry.ObjectID);
                } catch (const EBorlexError& e) {
                    // This one code means the object is gone, and item stays null so the entry
                    // counts as skipped. Other errors end the loading.
                    if (e.WDError() != ErrorObjectNotRegistered)
                        throw;
                }
                if (!item || item->ObjectType.compare(objectType, Qt::CaseInsensitive) != 0) {
                    ++skipped;
                    continue;
                }
            }
            std::unique_ptr<TWClass_BorlexObject> object =
                LoadObject(access, entry.ProjectID, entry.ObjectID);
            // The loaded object's own descriptor has the last word. When the node has no
            // registered database the check above does not run, and this is the one type test.
            if (object->ObjectDescriptor().compare(objectType, Qt::CaseInsensitive) != 0) {
                ++skipped;
                continue;
            }
            Keep(std::move(object));
            // Counts kept objects, not skipped ones. With the interval of 200 the first look comes
            // at the 201st kept object: 75 percent carries on, 76 stops. Carrying on resets the
            // counter, so the next look is at the 402nd.
            if (++keptSinceCheck > TObjectEditorQueryModeDetail::CheckInterval()) {
                if (MemoryUsagePercent() > MemoryStopPercent) {
                    memoryStop = true;
                    break;
                }
                keptSinceCheck = 0;
            }
        }
    }
    FObjectTypeCount = static_cast<int32_t>(FBorlexObjects.size());
    // Built even when no object was kept, so the grid can still show the columns and take new
    // rows.
    FSummaryData = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableStructure* structure = FSummaryData->TableStructure();
    // The structure has to be complete before the first AppendRecord, since the rows are filled by
    // its fields.
    FNode->PJODatabase->DatabaseOTD()->GeneralDataBuildTableStructure(objectType, *structure);
    // Every row is an object of its own: rows are added and deleted as objects are.
    if (TWClass_TableDescription* description = structure->Description()) {
        description->SetAllowInsertRecord(true);
        description->SetAllowDeleteRecord(true);
    }
    for (const std::unique_ptr<TWClass_BorlexObject>& object : FBorlexObjects) {
        // The initialisation comes before GENDATA_BuildRecord, so what it changes in the general
        // data is in the row from the start.
        object->RUNTIME_SpecialInitsBeforeEdit();
        TWClass_Record* record = FSummaryData->AppendRecord();
        object->GENDATA_BuildRecord(*FSummaryData, *record);
        // A plain link without ownership; FBorlexObjects keeps the object alive, and ObjectOf
        // checks the link against that list.
        record->BorlexTag = object.get();
    }
    if (memoryStop) {
        MessageBoxTextAt(LocalizedString(TextNotEnoughMemory) + u"\r\n\r\n"_s +
                             LocalizedString(TextLoadingAborted),
                         LocalizedString(TextLoadingObjects), mtWarning, -1, -1);
    }
    // After a memory stop this note still follows the warning, while a cancel suppresses it. The
    // skipped count covers the entries reached so far, the total the whole query.
    if (skipped > 0 && !cancelled) {
        const TWClass_ObjectTypeDefinitions* definitions = FNode->PJODatabase->DatabaseOTD();
        const QString typeName =
            definitions ? definitions->ObjectTypeDisplayNameUILocalized(objectType) : objectType;
        const QString note = LocalizedStringFmt(
            TextOtherTypesSkipped,
            {TWVariant::FromInt32(skipped), TWVariant::FromInt32(FQueryCount), TWVariant(typeName)});
        FUI.ShowBalloonHint(Ext_WrapLines(LocalizedString(TextNote) + u":\r\n"_s + note, 80));
    }
}

// The earlier grid is released even when there is no summary table, so after such a call Grid() is
// null.
void TObjectEditorQueryMode::ShowGrid(TBorlexCxGridControl& grid, bool dataEdit)
{
    FreeGrid();
    if (!FSummaryData)
        return;
    FGrid = &grid;
    grid.UseLocalizedFieldNames = true;
    grid.AskDuplicateOptions = false;
    TBorlexCxTableView& view = *grid.MainView();
    // The handlers capture this, so the mode has to exist for as long as the view can raise
    // events. They are set before Initialize, which means an event raised during it is already
    // answered.
    view.OnCanEditCell = [this](TBorlexCxTableView*, TWClass_Record* record, int field, bool& allow) {
        GGrid_OnCanEditCell(record, field, allow);
    };
    view.OnDictionaryRestriction = [this](TBorlexCxTableView*, TWClass_Record* record, int field,
                                          TDictionaryQueryRestriction& restriction) {
        return GGrid_OnDictionaryRestriction(record, field, restriction);
    };
    view.OnRecordValidate = [this](TBorlexCxTableView*, TWClass_Record* record, const TWClass_IDList& fields,
                                   TTW_ValidInfo& info) { GGrid_OnRecordValidate(record, fields, info); };
    view.OnFieldContentChanged = [this](TBorlexCxTableView*, TWClass_Record* record, int field,
                                        TWClass_IDList& calculated, TWClass_IDList& refresh,
                                        QString& message) {
        GGrid_OnFieldContentChanged(record, field, calculated, refresh, message);
    };
    view.OnRecordPost = [this](TBorlexCxTableView*, TWClass_Record* record, TBorlexCxGrid_PostType postType) {
        GGrid_OnRecordPost(record, postType);
    };
    view.OnFocusedRecordChanged = [this](TBorlexCxTableView*, TWClass_Record* record, int) {
        GGrid_OnFocusedRecordChanged(record);
    };
    view.OnFocusedItemChanged = [this](TBorlexCxTableView*, TWClass_Record*, int) { Changed(); };
    view.OnBeforeInsertRecord = [this](TBorlexCxTableView*, TWClass_Record*, bool& allow) {
        GGrid_OnBeforeInsertRecord(allow);
    };
    // The duplicated flag is not passed on: GGrid_OnAfterInsertRecord treats a copied row like an
    // empty one and decides by the values it finds in it.
    view.OnAfterInsertRecord = [this](TBorlexCxTableView* sender, TWClass_Record* record, bool) {
        GGrid_OnAfterInsertRecord(sender, record);
    };
    view.OnDeleteRecords = [this](TBorlexCxTableView* sender) { return GGrid_OnDeleteRecords(sender); };
    view.OnAfterDeleteRecord = [this](TBorlexCxTableView*) { GGrid_OnAfterDeleteRecord(); };

    TWClass_TableStructure* structure = FSummaryData->TableStructure();
    TWClass_IDList fieldIndexes;
    // The mask fills fieldIndexes with the fields to show. Without a mask the list stays empty,
    // ShowFields is not called and the view keeps the fields Initialize gave it.
    if (FSummaryDataMask)
        FSummaryDataMask->PrepareGeneralDataGrid(structure, tuc_locreg, fieldIndexes);
    // The view gets a plain pointer to the table, which therefore has to stay until FreeGrid.
    view.Initialize(FSummaryData.get(), tuc_locreg, false);
    if (fieldIndexes.Count() > 0) {
        std::vector<int> shown;
        for (qsizetype i = 0; i < fieldIndexes.Count(); ++i)
            shown.push_back(static_cast<int>(fieldIndexes.GetID(i)));
        view.ShowFields(shown);
    }
    view.SetHeaderUnits(true);
    view.GridMask = FSummaryDataMask;
    grid.RefreshUserViews();
    grid.SetDataEdit(dataEdit);
}

void TObjectEditorQueryMode::FreeGrid()
{
    if (!FGrid)
        return;
    TBorlexCxGridControl* grid = FGrid;
    // Emptied before the views are released: a nested FreeGrid returns at once, and handlers that
    // ask for the focused object or the caption during the release get none.
    FGrid = nullptr;
    grid->ReleaseViews();
}

// The tag is compared as an address and not dereferenced, so a row whose object was already
// released yields null. The search runs through the list, so its cost grows with the number of
// kept objects.
TWClass_BorlexObject* TObjectEditorQueryMode::ObjectOf(const TWClass_Record* record) const
{
    if (!record || !record->BorlexTag)
        return nullptr;
    // Only objects this mode keeps are taken from a row's tag.
    for (const std::unique_ptr<TWClass_BorlexObject>& object : FBorlexObjects)
        if (object.get() == record->BorlexTag)
            return object.get();
    return nullptr;
}

// Accepts null and answers false, so callers can use the object without a further test once this
// returns true.
bool TObjectEditorQueryMode::Editable(const TWClass_BorlexObject* object) const
{
    return object && !object->GENDATA_ObjectReadOnly() && !object->UnitsConverted;
}

TWClass_BorlexObject* TObjectEditorQueryMode::QueryFocusedObject() const
{
    return FGrid ? ObjectOf(FGrid->FocusedRecord()) : nullptr;
}

// Puts together "  Type (counts)  -  Name  (read-only)"; the name appears when a row with an
// object is focused, the last part when that object is read-only. The counts are those taken by
// LoadQueryObjects.
QString TObjectEditorQueryMode::CaptionText() const
{
    if (!FGrid || !FNode)
        return QString();
    const TWClass_ObjectTypeDefinitions* definitions =
        FNode->PJODatabase ? FNode->PJODatabase->DatabaseOTD() : nullptr;
    QString caption = u"  "_s +
                      (definitions ? definitions->ObjectTypeDisplayNameUILocalized(FNode->ObjectTypeDesc)
                                   : FNode->ObjectTypeDesc) +
                      u" ("_s +
                      LocalizedStringFmt(TextObjectCounts, {TWVariant::FromInt32(FObjectTypeCount),
                                                            TWVariant::FromInt32(FQueryCount)}) +
                      u')';
    if (TWClass_BorlexObject* object = QueryFocusedObject()) {
        caption += u"  -  "_s + object->GENDATA_GetLongName();
        if (object->GENDATA_ObjectReadOnly())
            caption += u"  ("_s + LocalizedString(TextReadOnly) + u')';
    }
    return caption;
}

bool TObjectEditorQueryMode::JumpToObject()
{
    TWClass_BorlexObject* object = QueryFocusedObject();
    if (!object || !FNode || !FNode->SelectObjectNode)
        return false;
    // The answer comes from the callback, so false can also mean that the tree did not select the
    // node.
    return FNode->SelectObjectNode(object->ProjectID(), object->ObjectID());
}

void TObjectEditorQueryMode::Changed() const
{
    if (OnControlsChanged)
        OnControlsChanged();
}

// ---- Grid events ------------------------------------------------------------------------------------

void TObjectEditorQueryMode::GGrid_OnCanEditCell(TWClass_Record* record, int fieldIndex, bool& allow) const
{
    TWClass_BorlexObject* object = ObjectOf(record);
    if (!object)
        return;
    // The tests run from the object to the field to the record, and the first refusal ends them.
    // allow is only ever lowered here, so a refusal made by the grid itself stands.
    if (!Editable(object) || !object->Edit_CanEditField(*record, fieldIndex) ||
        TWClass_BorlexObject::RECORD_CalculateReadOnlyCondition(*record) == rroyt_ReadOnlyConditionTrue)
        allow = false;
}

bool TObjectEditorQueryMode::GGrid_OnDictionaryRestriction(TWClass_Record* record, int fieldIndex,
                                                           TDictionaryQueryRestriction& restriction) const
{
    TWClass_BorlexObject* object = ObjectOf(record);
    // Without an object the restriction is left as it came and false is returned.
    return object && object->Edit_GetDictionaryRestriction(*record, fieldIndex, QString(), restriction);
}

void TObjectEditorQueryMode::GGrid_OnRecordValidate(TWClass_Record* record, const TWClass_IDList& fields,
                                                    TTW_ValidInfo& validInfo) const
{
    if (TWClass_BorlexObject* object = ObjectOf(record))
        object->Edit_ValidateRecordContent(*record, fields, validInfo);
}

void TObjectEditorQueryMode::GGrid_OnFieldContentChanged(TWClass_Record* record, int fieldIndex,
                                                         TWClass_IDList& calculatedFields,
                                                         TWClass_IDList& dictionaryRefreshFields,
                                                         QString& calculationMessage)
{
    TWClass_BorlexObject* object = ObjectOf(record);
    if (!Editable(object) || !FSummaryData)
        return;
    const TWClass_FieldDefs* fields = FSummaryData->TableStructure()->FieldDefs();
    // The value goes into the object before Edit_FieldContentChanged runs, so the recalculation
    // finds it there. An index outside the fields, such as -1, skips the transfer but not the
    // recalculation.
    if (fieldIndex >= 0 && fieldIndex < fields->Count())
        object->GENDATA_SetFieldContent(fields->GetFieldName(fieldIndex), record->GetValue(fieldIndex), true);
    object->Edit_FieldContentChanged(*record, fieldIndex, calculatedFields, dictionaryRefreshFields,
                                     calculationMessage);
}

// Returns whether something was written, which tells the caller if the row has to be reloaded. The
// node is used without a test, so callers check it first.
bool TObjectEditorQueryMode::SaveObject(TWClass_BorlexObject& object)
{
    // Runs before the test for updates, so that changes made by this calculation count as well.
    object.TABLES_SpecialCalcBeforeSave(QuerySaveCalculations);
    if (!object.TABLES_CalculateUpdated())
        return false;
    TObjectDatabaseAccess access(*FNode->PJODatabase, FNode->Database);
    access.OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_History);
    // Prepares the object again after the save, because it stays in the grid for further editing.
    object.RUNTIME_SpecialInitsBeforeEdit();
    FUI.ObjectDataSaved();
    object.RUNTIME_SpecialWarningAfterEditAfterSave();
    return true;
}

void TObjectEditorQueryMode::GGrid_OnRecordPost(TWClass_Record* record, TBorlexCxGrid_PostType postType)
{
    TWClass_BorlexObject* object = ObjectOf(record);
    if (!Editable(object) || !FNode)
        return;
    {
        TProgressSilenceScope silence;
        if (SaveObject(*object)) {
            // The stored general data, with what the database and the save rules made of them.
            TObjectDatabaseAccess access(*FNode->PJODatabase, FNode->Database);
            access.OBJECT_LoadFromDatabase(*object, MakeTableTypeSet({1}), {}, u"LOC_"_s);
            // Copies the reloaded data back into the row, which otherwise would keep showing the
            // values as typed.
            object->GENDATA_BuildRecord(*FSummaryData, *record);
            if (FNode->ObjectNameChanged)
                FNode->ObjectNameChanged(*object);
        }
    }
    // Compared before the pointer is emptied, because afterwards a newly created object could not
    // be told from the others.
    const bool inserted = object == FNewBorlexObject;
    // From here the object is permanent: with the pointer left set, the next
    // GGrid_OnAfterDeleteRecord would remove it from the database. If the save throws, this line
    // is not reached and cancelling the row still removes its object.
    FNewBorlexObject = nullptr;
    // Either sign is enough, and neither depends on whether SaveObject wrote something: a new row
    // posted without changes joins the query result too.
    if (postType == GcxPost_Insert || inserted)
        AddToQueryResult(*object);
}

void TObjectEditorQueryMode::AddToQueryResult(TWClass_BorlexObject& object)
{
    if (FNode && FNode->AddToQueryResult)
        FNode->AddToQueryResult({object.ProjectID(), object.ObjectID(), object.GENDATA_GetLongName()});
}

void TObjectEditorQueryMode::GGrid_OnFocusedRecordChanged(TWClass_Record* record)
{
    if (TWClass_BorlexObject* object = ObjectOf(record))
        object->Edit_PrepareYIRM_DictionaryBPKART();
    Changed();
}

void TObjectEditorQueryMode::GGrid_OnBeforeInsertRecord(bool& allow)
{
    // Refused until the object is complete, so an early return or an exception leaves no
    // permission behind.
    allow = false;
    if (!FNode || !FSummaryData || (OnCanCreateObjectHere && !OnCanCreateObjectHere()))
        return;
    TProgressSilenceScope silence;
    TObjectDatabaseAccess access(*FNode->PJODatabase, FNode->Database);
    // The rights of the project are checked before the object is written.
    const int32_t objectID = access.OBJECT_AddNewToProject(FNode->ObjectTypeDesc, FNode->ProjectID);
    std::unique_ptr<TWClass_BorlexObject> object;
    try {
        object = LoadObject(access, FNode->ProjectID, objectID);
        object->RUNTIME_SpecialInitsBeforeEdit();
    } catch (...) {
        // The row does not come: neither does its object.
        access.OBJECT_DeleteObject(FNode->ProjectID, objectID, {});
        throw;
    }
    // Kept in the list first, since ObjectOf accepts only listed objects; the pointer then hands
    // the object to GGrid_OnAfterInsertRecord.
    FNewBorlexObject = Keep(std::move(object));
    allow = true;
}

void TObjectEditorQueryMode::GGrid_OnAfterInsertRecord(TBorlexCxTableView* view, TWClass_Record* record)
{
    TWClass_BorlexObject* object = FNewBorlexObject;
    if (!object || !record || !FSummaryData)
        return;
    const TWClass_FieldDefs* fields = FSummaryData->TableStructure()->FieldDefs();
    // Without a view the list is empty, no field counts as editable, and the row takes every value
    // from the object.
    const std::vector<int> shown = view ? view->VisibleFieldIndexes() : std::vector<int>();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const QString name = fields->GetFieldName(i);
        const QString value = record->GetValue(i);
        // A row value goes into the object if its field is shown, editable and not empty;
        // otherwise the object's value goes into the row. With fields 0 and 2 shown and editable,
        // a filled field 2 goes to the object, while an empty field 0 and a filled but hidden
        // field 1 are overwritten from it.
        const bool editable = std::find(shown.begin(), shown.end(), int(i)) != shown.end() &&
                              (!view || view->State_CanEditCell(record, int(i)));
        if (!editable || value.isEmpty())
            record->SetValue(i, object->GENDATA_GetFieldContent(name));
        else
            object->GENDATA_SetFieldContent(name, value, true);
    }
    // From here ObjectOf finds the object, so later edits, checks and the post of this row reach
    // it.
    record->BorlexTag = object;
}

bool TObjectEditorQueryMode::GGrid_OnDeleteRecords(TBorlexCxTableView* view)
{
    // Only the focused row: several objects are never deleted by one click.
    TWClass_Record* record = view ? view->FocusedBorlexRecord() : nullptr;
    TWClass_BorlexObject* object = ObjectOf(record);
    if (!object || !FNode)
        return false;
    if (!object->RUNTIME_CanDeleteFromDatabase()) {
        MessageBoxRes(TextDeleteNotPermitted, TextDeleteObject, mtInformation);
        return false;
    }
    // Both windows have to be closed before the user is asked to confirm; the first one that stays
    // open ends the deletion.
    for (int32_t ident : {int32_t(CWT_BuildLocGroup), int32_t(CWT_ProjectAddObj)})
        if (!FUI.RequireWindowClosed(ident, TextDeleteObject))
            return false;
    // Copied because Release destroys the object, and the callback below still needs the ids.
    const QString projectID = object->ProjectID();
    const int32_t objectID = object->ObjectID();
    // On false the row and its object stay as they are.
    if (!ConfirmAndDeleteObject(*FNode->PJODatabase, FNode->Database, object->GENDATA_GetLongName(),
                                projectID, objectID))
        return false;
    // The row goes before the object, so the table does not hold a link to a destroyed object.
    FSummaryData->DeleteRecord(static_cast<int32_t>(record->RecordIndex()));
    Release(object);
    if (FNode->ObjectDeleted)
        FNode->ObjectDeleted(projectID, objectID);
    return true;
}

void TObjectEditorQueryMode::GGrid_OnAfterDeleteRecord()
{
    // Without a pending new object there is nothing to undo, so deleting an ordinary row does not
    // reach the database from here.
    TWClass_BorlexObject* object = FNewBorlexObject;
    if (!object || !FNode)
        return;
    // A new row cancelled before it was posted: its object goes again.
    FNewBorlexObject = nullptr;
    const QString projectID = object->ProjectID();
    const int32_t objectID = object->ObjectID();
    // The ids were copied above because this destroys the object. It leaves memory before the
    // database is asked, so it is gone from the list even if that call throws.
    Release(object);
    TProgressSilenceScope silence;
    TObjectDatabaseAccess access(*FNode->PJODatabase, FNode->Database);
    access.OBJECT_DeleteObject(projectID, objectID, {});
}
