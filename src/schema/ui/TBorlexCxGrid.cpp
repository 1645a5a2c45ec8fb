/*
 * Shows an in-memory table through a Qt model that reads each cell from the table on demand and
 * keeps no copy. Typed values and EditCell take the same path through the model's setData, where
 * the owner's callbacks may refuse or change them. Changes to the set of records are followed by a
 * full model reset, which drops the current row, and then by ShowFields, which applies the field
 * choice again. Model columns are field indexes throughout; only the header's visual order
 * differs.
 */
#include "schema/ui/TBorlexCxGrid.h"

#include "gui/TBorlexAlignment.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>

#include <algorithm>

using namespace Qt::StringLiterals;

// Adapts the table to Qt's model interface. It reads edit mode and callbacks from the grid at each
// call, so changing them needs no reset. The grid is also its QObject parent and deletes it.
class TBorlexCxGrid::TModel : public QAbstractTableModel
{
public:
    explicit TModel(TBorlexCxGrid* grid) : QAbstractTableModel(grid), FGrid(grid) {}

    void Reset(TWClass_Table* table)
    {
        // The table pointer changes between the two reset calls, so that the views drop their old
        // indexes before they read the new table.
        beginResetModel();
        FTable = table;
        endResetModel();
    }
    TWClass_FieldDefs* Fields() const
    {
        // Null without a table or without a structure; columnCount then gives 0 and headerData
        // falls back to the base class.
        return FTable && FTable->TableStructure() ? FTable->TableStructure()->FieldDefs() : nullptr;
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() || !FTable ? 0 : FTable->RecordCount();
    }
    int columnCount(const QModelIndex& parent) const override
    {
        const TWClass_FieldDefs* fields = Fields();
        return parent.isValid() || !fields ? 0 : static_cast<int>(fields->Count());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        const TWClass_Record* record = FTable && index.isValid() ? FTable->FindRecord(index.row()) : nullptr;
        // The edit flag needs an existing record, edit mode and the callback's consent. setData
        // relies on this same test.
        if (record && FGrid->EditMode() &&
            (!FGrid->OnCanEditCell || FGrid->OnCanEditCell(record, index.column())))
            flags |= Qt::ItemIsEditable;
        return flags;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // The flag is set only when FTable and the record exist, so passing this check also
        // guarantees both pointers used below.
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        TWClass_Record* record = FTable->FindRecord(index.row());
        // The validator gets this local text by reference: what it leaves there is stored, and a
        // refusal leaves the record as it was.
        QString text = value.toString();
        if (FGrid->OnValidateValue && !FGrid->OnValidateValue(record, index.column(), text))
            return false;
        record->SetValue(index.column(), text);
        Q_EMIT dataChanged(index, index);
        if (FGrid->OnRecordPost)
            FGrid->OnRecordPost(record);
        return true;
    }
    void Refresh()
    {
        beginResetModel();
        endResetModel();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const TWClass_Record* record = FTable && index.isValid() ? FTable->FindRecord(index.row()) : nullptr;
        if (!record)
            return QVariant();
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return record->GetValue(index.column());
        if (role == Qt::BackgroundRole && FGrid->OnCellBackground) {
            const QColor colour = FGrid->OnCellBackground(record, index.column());
            // An invalid colour falls through to the empty QVariant, which leaves the view's own
            // background in place.
            if (colour.isValid())
                return colour;
        }
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const TWClass_FieldDefs* fields = Fields();
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !fields)
            return QAbstractTableModel::headerData(section, orientation, role);
        const TWClass_FieldDef* field = fields->FieldDef(section);
        if (!field)
            return QVariant();
        // The long name wins and the short one stands in when it is empty. With units on, "Length"
        // with the unit "mm" becomes "Length [mm]".
        QString caption = field->Field_Long().isEmpty() ? field->Field_Name() : field->Field_Long();
        if (HeaderUnits && !field->Field_Unit().isEmpty())
            caption += u" ["_s + field->Field_Unit() + u']';
        return caption;
    }

    bool HeaderUnits = false;

private:
    TBorlexCxGrid* FGrid;
    TWClass_Table* FTable = nullptr;
};

TBorlexCxGrid::TBorlexCxGrid(QWidget* parent) : QTableView(parent), FModel(new TModel(this))
{
    setModel(FModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The selection model exists only after setModel, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (OnFocusedRecordChanged)
            OnFocusedRecordChanged(FocusedRecord());
    });
}

TBorlexCxGrid::~TBorlexCxGrid() = default;

void TBorlexCxGrid::AlignClientWithMargins(QWidget* parent, int left, int top, int right, int bottom)
{
    setParent(parent);
    TBorlexAlignment::Apply(this, bal_Client, QMargins(left, top, right, bottom));
    // Qt hides a widget when setParent is called, so it must be shown again.
    show();
}

void TBorlexCxGrid::Initialize(TWClass_Table* table)
{
    FTable = table;
    FModel->Reset(table);
    // The new table may have other columns, so the remembered field choice is applied again. With
    // a null table there are no columns and the choice simply waits for the next table.
    ShowFields(FShownFields);
}

void TBorlexCxGrid::SetHeaderUnits(bool headerUnits)
{
    FModel->HeaderUnits = headerUnits;
    // With 5 columns the range is 0 to 4; max keeps the end from becoming -1 when there are none.
    FModel->headerDataChanged(Qt::Horizontal, 0, std::max(0, FModel->columnCount(QModelIndex()) - 1));
}

void TBorlexCxGrid::ReleaseViews()
{
    Initialize(nullptr);
}

QString TBorlexCxGrid::CellText(int row, int column) const
{
    // The column is a field index, not a place on screen, so hidden fields can be read too. An
    // index out of range gives an empty text.
    return FModel->data(FModel->index(row, column), Qt::DisplayRole).toString();
}

QColor TBorlexCxGrid::CellBackground(int row, int column) const
{
    return FModel->data(FModel->index(row, column), Qt::BackgroundRole).value<QColor>();
}

void TBorlexCxGrid::ApplyBestFit()
{
    resizeColumnsToContents();
}

void TBorlexCxGrid::SetEditMode(bool editMode)
{
    FEditMode = editMode;
    setEditTriggers(editMode ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TBorlexCxGrid::ShowFields(const std::vector<int>& fieldIndexes)
{
    // Callers in this class pass FShownFields itself; assigning a vector to itself leaves it
    // unchanged.
    FShownFields = fieldIndexes;
    if (fieldIndexes.empty())
        return;
    QHeaderView* header = horizontalHeader();
    const int count = FModel->columnCount(QModelIndex());
    for (int column = 0; column < count; ++column)
        setColumnHidden(column,
                        std::find(fieldIndexes.begin(), fieldIndexes.end(), column) == fieldIndexes.end());
    // The visual index is looked up anew each time because every move shifts other sections. For
    // {3, 1} over four fields, the order 0 1 2 3 becomes 3 0 1 2 and then 3 1 0 2, with 0 and 2
    // hidden.
    for (int place = 0; place < int(fieldIndexes.size()); ++place) {
        const int visual = header->visualIndex(fieldIndexes[size_t(place)]);
        if (visual >= 0)
            header->moveSection(visual, place);
    }
}

// Translates a place among the shown fields into a field index. With {4, 0, 2}, place 0 gives 4
// and place 3 gives -1; without a list both numbers are the same.
int TBorlexCxGrid::FieldOfColumn(int column) const
{
    if (FShownFields.empty())
        return column;
    return column >= 0 && column < int(FShownFields.size()) ? FShownFields[size_t(column)] : -1;
}

int TBorlexCxGrid::ColumnOfField(int fieldIndex) const
{
    if (FShownFields.empty())
        return fieldIndex;
    const auto found = std::find(FShownFields.begin(), FShownFields.end(), fieldIndex);
    return found == FShownFields.end() ? -1 : int(found - FShownFields.begin());
}

// Returns false outside edit mode as well, since setData tests the cell's edit flag first.
bool TBorlexCxGrid::EditCell(int row, int fieldIndex, const QString& value)
{
    return FModel->setData(FModel->index(row, fieldIndex), value, Qt::EditRole);
}

TWClass_Record* TBorlexCxGrid::InsertRecord()
{
    if (!FTable)
        return nullptr;
    TWClass_Record* record = FTable->AppendRecord();
    FModel->Refresh();
    ShowFields(FShownFields);
    // The callback runs before the new row gets the focus, so values it fills in are there when
    // OnFocusedRecordChanged reports the record.
    if (OnAfterInsertRecord)
        OnAfterInsertRecord(record);
    FocusRow(FTable->RecordCount() - 1);
    return record;
}

void TBorlexCxGrid::DeleteSelectedRecords()
{
    if (!FTable)
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty() && FocusedRow() >= 0)
        rows.push_back(FocusedRow());
    // Sorting through reverse iterators gives descending order. For rows 1 and 4, row 4 goes first
    // and row 1 keeps its number; the other way round, row 4 would have moved to 3.
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows)
        FTable->DeleteRecord(row);
    FModel->Refresh();
    ShowFields(FShownFields);
}

TWClass_Record* TBorlexCxGrid::FocusedRecord() const
{
    const int row = FocusedRow();
    return FTable && row >= 0 ? FTable->FindRecord(row) : nullptr;
}

int TBorlexCxGrid::FocusedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TBorlexCxGrid::FocusRow(int row)
{
    if (row < 0 || row >= FModel->rowCount(QModelIndex()))
        return;
    // Column 0 may be hidden, so the first shown field takes the focus.
    const int column = FShownFields.empty() ? 0 : FShownFields.front();
    setCurrentIndex(FModel->index(row, column));
}

void TBorlexCxGrid::RefreshView()
{
    // The row must be read before the reset clears it. If the table has since become shorter,
    // FocusRow ignores the number and no row is focused.
    const int row = FocusedRow();
    FModel->Refresh();
    ShowFields(FShownFields);
    FocusRow(row);
}

void TBorlexCxGrid::PostEditValue()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The cell editor is the view's only visible widget child of the viewport.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible())
            continue;
        // Committing goes through the delegate to setData and so through the checks. The editor
        // closes either way, so a refused value is dropped.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        return;
    }
}
