/*
 * Connects a table of the open object to a grid control and turns the grid's events into calls on
 * the object or on callbacks set by the owner. ShowGrid() attaches the handlers, loads the table
 * and limits the fields; FreeGrid() ends the connection and is also the first step of each new
 * ShowGrid(). The handlers share the object, the grid and the table kept here, and they test these
 * pointers and the callbacks before use. Edits stay in the object, as nothing is written when a
 * single record is posted.
 */
#include "editor/objecteditor/TObjectEditorPageGrid.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TW_Variant.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TObjectEditorPageGridDetail {

// Returns 0 for a table without a structure or description, so the comparisons with a certain type
// below simply fail for it.
uint16_t TableType(const TWClass_Table& table)
{
    const TWClass_TableStructure* structure = table.TableStructure();
    return structure && structure->Description() ? structure->Description()->Tab_Type() : uint16_t(0);
}

} // namespace TObjectEditorPageGridDetail

QString TObjectEditorPageGrid::ViewSettingsPrefix()
{
    return u"ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:"_s;
}

// Tables of some types share one set of view settings, stored under the descriptor of the first
// table of that type. With two tables of type 6, both use the name of the first, so a column
// layout set in one appears in the other. Type 11 shares only outside design profiles; other types
// use their own descriptor.
QString TObjectEditorPageGrid::ViewSettingsName(const TWClass_BorlexObject& object,
                                                const TWClass_Table& table, bool designProfiles)
{
    using namespace TObjectEditorPageGridDetail;
    const uint16_t type = TableType(table);
    QString descriptor = table.Descriptor();
    const bool shared = type == 6 || type == 19 || type == 23 || (type == 11 && !designProfiles);
    if (shared && object.ObjectTypeDefinitions()) {
        const QString first = object.ObjectTypeDefinitions()->TableStructureDescByType(
            type, false, -1, object.ObjectDescriptor());
        // When no table of the type is found, the table's own descriptor stays in use, so the name
        // never ends in an empty descriptor.
        if (!first.isEmpty())
            descriptor = first;
    }
    return ViewSettingsPrefix() + descriptor;
}

// Starts from the defaults of the layout type and changes only what differs: the font size for a
// positive EditDimension, the tab position and margins for tables of type 6.
TObjectEditorPageGridLayout TObjectEditorPageGrid::Layout(const TWClass_Table& table) const
{
    TObjectEditorPageGridLayout layout;
    if (EditDimension > 0)
        layout.FontSize = 9;
    if (TObjectEditorPageGridDetail::TableType(table) == 6) {
        layout.TourTabSetAtBottom = true;
        layout.TourTabSetMargins = QMargins(3, 0, 3, 3);
        layout.GridMargins = QMargins(3, 3, 1, 3);
    }
    return layout;
}

// Metric is also the answer when no object is set.
TUnitType TObjectEditorPageGrid::DisplayUnitType() const
{
    return BorlexObject && BorlexObject->ShowImperialUnit ? tuc_imperial : tuc_metric;
}

// The grid and the table are kept by address and not owned, so both must outlive the connection or
// FreeGrid() must be called first. The handlers capture this object, which therefore has to exist
// as long as the view can raise events.
void TObjectEditorPageGrid::ShowGrid(TBorlexCxGridControl& grid, TWClass_Table& table)
{
    // Releases the views of the grid shown before; without this step its connection would be lost
    // when FGrid is overwritten.
    FreeGrid();
    FGrid = &grid;
    // Set before the handlers are attached, because the insert and delete handlers read the table
    // type from FTable.
    FTable = &table;
    grid.UseLocalizedFieldNames = true;
    TBorlexCxTableView& view = *grid.MainView();
    view.OnFocusedRecordChanged = [this](TBorlexCxTableView*, TWClass_Record* record, int) {
        GGrid_OnFocusedRecordChanged(record);
    };
    view.OnFocusedItemChanged = [this](TBorlexCxTableView*, TWClass_Record*, int) {
        GGrid_OnFocusedItemChanged();
    };
    view.OnFieldContentChanged = [this](TBorlexCxTableView*, TWClass_Record* record, int field,
                                        TWClass_IDList& calculated, TWClass_IDList& refresh,
                                        QString& message) {
        GGrid_OnFieldContentChanged(record, field, calculated, refresh, message);
    };
    view.OnAfterInsertRecord = [this](TBorlexCxTableView* sender, TWClass_Record* record, bool duplicated) {
        GGrid_OnAfterInsertRecord(sender, record, duplicated);
    };
    view.OnRecordValidate = [this](TBorlexCxTableView*, TWClass_Record* record, const TWClass_IDList& fields,
                                   TTW_ValidInfo& info) { GGrid_OnRecordValidate(record, fields, info); };
    view.OnDictionaryRestriction = [this](TBorlexCxTableView*, TWClass_Record* record, int field,
                                          TDictionaryQueryRestriction& restriction) {
        return GGrid_OnDictionaryRestriction(record, field, restriction);
    };
    view.OnCanEditCell = [this](TBorlexCxTableView*, TWClass_Record* record, int field, bool& allow) {
        GGrid_OnCanEditCell(record, field, allow);
    };
    // The object is saved with the window, not per record.
    view.OnRecordPost = [](TBorlexCxTableView*, TWClass_Record*, TBorlexCxGrid_PostType) {};
    // The callback is looked up at the moment of the event, so the owner may set it after
    // ShowGrid(). Without one the answer is false and no link is chosen.
    view.OnSelectLinkID = [this](TBorlexCxTableView*, bool otherLink, QString& text, QString& id) {
        return OnSelectLinkID && OnSelectLinkID(otherLink, text, id);
    };
    view.OnBeforeInsertRecord = [this](TBorlexCxTableView*, TWClass_Record* focused, bool& allow) {
        GGrid_OnBeforeInsertRecord(focused, allow);
    };
    view.OnBeforeDeleteRecord = [this](TBorlexCxTableView*, TWClass_Record* record, bool& allow) {
        GGrid_OnBeforeDeleteRecord(record, allow);
    };
    view.OnAfterDeleteRecord = [this](TBorlexCxTableView*) { GGrid_OnAfterDeleteRecord(); };

    if (BorlexObject)
        view.ViewSettingsName = ViewSettingsName(*BorlexObject, table, DesignProfiles);
    // All handlers are attached by now, so an event raised while the table is loaded already
    // reaches them.
    view.Initialize(&table, DisplayUnitType(), true);
    if (BorlexObject && table.TableStructure()) {
        QList<int32_t> indexes;
        // The object decides which fields the grid shows and in which order they are listed. An
        // empty list means no restriction, and the view keeps its own choice of fields.
        BorlexObject->TABLES_SetGridFldIndexes(*table.TableStructure(), indexes);
        if (!indexes.isEmpty())
            view.ShowFields(std::vector<int>(indexes.begin(), indexes.end()));
    }
    view.SetHeaderUnits(true);
    view.SetMultiSelect(true);
    grid.RefreshUserViews();
}

// Can be called repeatedly, as it does nothing without a grid. The control itself is not deleted,
// only its views are released, so it must still exist at this point.
void TObjectEditorPageGrid::FreeGrid()
{
    if (!FGrid)
        return;
    FGrid->ReleaseViews();
    FGrid = nullptr;
    FTable = nullptr;
}

// ---- Handlers -------------------------------------------------------------------------------------

void TObjectEditorPageGrid::GGrid_OnCanEditCell(TWClass_Record* record, int, bool& allow) const
{
    // Only ever withdraws the permission: when the read-only condition does not hold, allow keeps
    // the value the view passed in.
    if (record &&
        TWClass_BorlexObject::RECORD_CalculateReadOnlyCondition(*record) == rroyt_ReadOnlyConditionTrue)
        allow = false;
}

bool TObjectEditorPageGrid::GGrid_OnDictionaryRestriction(TWClass_Record* record, int fieldIndex,
                                                          TDictionaryQueryRestriction& restriction) const
{
    // False tells the view that there is no restriction, which is also the result without an
    // object or a record.
    return BorlexObject && record &&
           BorlexObject->Edit_GetDictionaryRestriction(*record, fieldIndex, QString(), restriction);
}

void TObjectEditorPageGrid::GGrid_OnRecordValidate(TWClass_Record* record, const TWClass_IDList& fields,
                                                   TTW_ValidInfo& validInfo) const
{
    if (BorlexObject && record)
        BorlexObject->Edit_ValidateRecordContent(*record, fields, validInfo);
}

void TObjectEditorPageGrid::GGrid_OnFieldContentChanged(TWClass_Record* record, int fieldIndex,
                                                        TWClass_IDList& calculatedFields,
                                                        TWClass_IDList& dictionaryRefreshFields,
                                                        QString& calculationMessage) const
{
    // The object fills both field lists and the message, which go back to the view through the
    // references.
    if (BorlexObject && record)
        BorlexObject->Edit_FieldContentChanged(*record, fieldIndex, calculatedFields, dictionaryRefreshFields,
                                               calculationMessage);
    // Runs after the calculation, so the detail filter is checked against the values the object
    // has just recalculated.
    if (OnCheckFilterDetailEditor)
        OnCheckFilterDetailEditor(record);
}

// The record is passed on untested, so OnCheckFilterDetailEditor must cope with none. Button
// states and texts are refreshed in any case, since both can depend on the focused record.
void TObjectEditorPageGrid::GGrid_OnFocusedRecordChanged(TWClass_Record* record) const
{
    if (OnCheckFilterDetailEditor)
        OnCheckFilterDetailEditor(record);
    if (OnSetControlStatus)
        OnSetControlStatus();
    if (OnSetControlText)
        OnSetControlText();
}

void TObjectEditorPageGrid::GGrid_OnFocusedItemChanged() const
{
    if (OnSetControlText)
        OnSetControlText();
}

void TObjectEditorPageGrid::GGrid_OnBeforeInsertRecord(TWClass_Record* focused, bool& allow) const
{
    // Inserting is always allowed here. The data-sequence callback gets only the focused record,
    // so it can prepare the insertion but not refuse it.
    allow = true;
    if (FTable && TObjectEditorPageGridDetail::TableType(*FTable) == 11 && OnDataSequenceBeforeInsert)
        OnDataSequenceBeforeInsert(focused);
}

// New and duplicated records both have their automatic IDs cleared; only a duplicate goes on to
// the formulas and, in three tables, to a new name.
void TObjectEditorPageGrid::GGrid_OnAfterInsertRecord(TBorlexCxTableView* view, TWClass_Record* record,
                                                      bool duplicated) const
{
    // The view that raised the event names the table, which need not be the one given to
    // ShowGrid(); FTable serves only when no view is passed.
    TWClass_Table* table = view ? view->BorlexTable() : FTable;
    if (!BorlexObject || !table || !record || !table->TableStructure())
        return;
    BorlexObject->TABLES_ClearAutoCharIDs(*table->TableStructure(), *record);
    if (!duplicated)
        return;
    // Comes after the clearing, so the formulas work with the record as it will be kept and not
    // with the IDs of its source.
    BorlexObject->Edit_CalculateObjectFormulas(*record, -1, nullptr);
    const QString descriptor = table->Descriptor();
    if (!Ext_SameTextAZ(descriptor, u"W1SAMPLE"_s) && !Ext_SameTextAZ(descriptor, u"W2SAMPLE"_s) &&
        !Ext_SameTextAZ(descriptor, u"LBAUTEIL"_s))
        return;
    // A duplicate would otherwise carry the same INVNAME as its source. When no new ID is found,
    // the copied name stays.
    const QString testID = table->Edit_GetNewW1TestID(record);
    if (!testID.isEmpty())
        record->SetValue(u"INVNAME"_s, testID);
}

// A record whose read-only condition holds is kept and the user is warned; for any other, allow
// stays as the view passed it.
void TObjectEditorPageGrid::GGrid_OnBeforeDeleteRecord(TWClass_Record* record, bool& allow) const
{
    if (!record ||
        TWClass_BorlexObject::RECORD_CalculateReadOnlyCondition(*record) != rroyt_ReadOnlyConditionTrue)
        return;
    // The event concerns a single record, so the count put into the message is a fixed 1.
    MessageBoxResFmt(2549, {TWVariant::FromInt32(1)}, 4748, mtWarning);
    allow = false;
}

// No record is passed on, as it is already gone; the callback of the data-sequence page has to
// find the new state itself.
void TObjectEditorPageGrid::GGrid_OnAfterDeleteRecord() const
{
    if (FTable && TObjectEditorPageGridDetail::TableType(*FTable) == 11 && OnDataSequenceAfterDelete)
        OnDataSequenceAfterDelete();
}
