/*
 * Builds the grain-size tables and grids and runs the editing cycle of TGrainGridTable. A typed
 * cell is parsed, offered to OnCell and remembered as taken; posting its row calls OnPost, and the
 * rows are then rewritten from the collection once control is back in the event loop. The table
 * outlives the grid that shows it.
 */
#include "geotechnics/ui/GrainGridTable.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace GrainGridTableDetail {

// The table type of the grain-size grids.
constexpr uint16_t GridTableType = 39;

} // namespace GrainGridTableDetail

// An unknown structure name leaves the new table without the built-in fields, and a table type of
// 0 leaves the type as it is.
std::unique_ptr<TWClass_Table> NewGrainGridTable(const QString& structure, uint16_t tableType)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(structure))
        table->TableStructure()->AssignClass(system);
    if (TWClass_TableDescription* description = table->TableStructure()->Description();
        description && tableType != 0)
        description->SetTab_Type(tableType);
    return table;
}

TBorlexDataGrid* NewGrainGrid(QWidget* panel, TWClass_Table* table, int bottomMargin)
{
    TBorlexDataGrid* grid = TBorlexDataGrid::Create(panel);
    if (!grid)
        return nullptr;
    grid->setObjectName(u"GGrid"_s);
    grid->AlignClientWithMargins(panel, 6, 0, 6, bottomMargin);
    grid->Initialize(table);
    grid->ApplyBestFit();
    return grid;
}

void FreeGrainGrid(TBorlexDataGrid*& grid)
{
    if (!grid)
        return;
    // The views are released before the grid is deleted; the caller's pointer is then cleared, so
    // a second call does nothing.
    grid->ReleaseViews();
    delete grid;
    grid = nullptr;
}

TGrainGridTable::TGrainGridTable(QWidget* panel, const QString& structure, std::vector<uint8_t> properties,
                                 std::vector<int> editableFields)
    : QObject(panel), FPanel(panel), FStructure(structure), FProperties(std::move(properties)),
      FEditable(std::move(editableFields))
{
}

TGrainGridTable::~TGrainGridTable()
{
    // Runs before the members are destroyed, so the table still exists while its grid goes.
    FreeGrainGrid(FGrid);
}

void TGrainGridTable::Rebuild(TW_Borlex* collection, bool editMode)
{
    FCollection = collection;
    if (!FTable)
        FTable = NewGrainGridTable(FStructure, GrainGridTableDetail::GridTableType);
    // The table is reused, so old rows have to go before the collection is copied in again.
    FTable->TableData()->ClearRecords();
    FTable->CollectionClassToTable(collection, FProperties);
    if (FGrid) {
        FGrid->RefreshView();
        return;
    }
    FGrid = NewGrainGrid(FPanel, FTable.get(), 0);
    if (!FGrid)
        return;
    FGrid->OnCanEditCell = [this](const TWClass_Record*, int field) {
        return std::find(FEditable.begin(), FEditable.end(), field) != FEditable.end();
    };
    FGrid->OnValidateValue = [this](TWClass_Record* record, int field, QString& value) {
        double number = 0;
        // The row is the record's position in the table. A record that is not found gives -1, so
        // no field definition is looked up and the value is refused.
        const int row = FTable ? int(FTable->TableData()->IndexOf(record)) : -1;
        const TWClass_FieldDef* definition = row < 0 ? nullptr : FTable->TableStructure()->FieldDefs()->FieldDef(field);
        // A time stamp (a hydrometer reading's time) is typed as the user writes a date and time.
        const bool read = definition && definition->IsTimeStampField()
                              ? Ext_TryUserTextToDateTime(value.trimmed(), number)
                              : Ext_TryStrToFloat(value, number);
        if (row < 0 || !read)
            return false;
        const bool taken = OnCell ? OnCell(row, field, number) : true;
        // Stays set once a cell was taken, even if a later one is refused, so that Leave still
        // recalculates.
        FCellTaken = FCellTaken || taken;
        return taken;
    };
    // The grid still holds the posted record: the rows are written anew after the post.
    FGrid->OnRecordPost = [this](TWClass_Record*) {
        // Cleared before OnPost, since this post already covers the taken cells.
        FCellTaken = false;
        if (OnPost)
            OnPost();
        // With this object as context, the call is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, [this] {
            ApplicationRunGuarded([this] {
                Rebuild(FCollection, FGrid && FGrid->EditMode());
                if (OnRebuilt)
                    OnRebuilt();
            });
        });
    };
    FGrid->SetEditMode(editMode);
}

void TGrainGridTable::PostEditValue()
{
    if (FGrid)
        FGrid->PostEditValue();
}
