#pragma once

#include <QColor>
#include <QTableView>

#include <functional>
#include <vector>

class TWClass_Record;
class TWClass_Table;

// The data grid as the schema's frames use it: one in-memory table, a row per record and a column
// per field (the column is the field index), edited in place. The grid itself belongs to the
// object data editor, a later subsystem: it installs its factory at start-up, and frames create
// their grids through Create.
class TBorlexDataGrid : public QTableView
{
public:
    explicit TBorlexDataGrid(QWidget* parent = nullptr) : QTableView(parent) {}

    // Fills the parent with the given margins, following its size.
    virtual void AlignClientWithMargins(QWidget* parent, int left, int top, int right, int bottom) = 0;
    // Shows the table (none: empty); the grid does not own it.
    virtual void Initialize(TWClass_Table* table) = 0;
    // Field units in brackets behind the column captions.
    virtual void SetHeaderUnits(bool headerUnits) = 0;
    // The views let go of the table; the grid is empty afterwards.
    virtual void ReleaseViews() = 0;
    virtual TWClass_Table* Table() const = 0;
    // The text a cell shows, and the background the owner gives it (invalid: none).
    virtual QString CellText(int row, int column) const = 0;
    virtual QColor CellBackground(int row, int column) const = 0;
    // Every column as wide as its content needs.
    virtual void ApplyBestFit() = 0;
    // Editing is off until switched on.
    virtual void SetEditMode(bool editMode) = 0;
    virtual bool EditMode() const = 0;
    // The view stays as the owner built it: no group-by box, no sorting by the headers, no
    // header menu and no moving of the columns.
    virtual void DisableViewCustomizing() = 0;
    // Only these fields are shown, in this order (field indexes).
    virtual void ShowFields(const std::vector<int>& fieldIndexes) = 0;
    // Stores a value as typing would: through the checks; false when refused.
    virtual bool EditCell(int row, int fieldIndex, const QString& value) = 0;
    // A new record at the end, focused.
    TWClass_Record* InsertRecord() { return AppendGridRecord(); }
    // The records of the selected rows (the focused one without a selection).
    virtual std::vector<TWClass_Record*> SelectedRecords() const = 0;
    // Deletes the records of the selected rows (the focused one without a selection), unasked.
    virtual void DeleteSelectedRecords() = 0;
    // Deletes the focused record only, whatever else is selected, unasked.
    virtual void DeleteFocusedRecord() = 0;
    virtual TWClass_Record* FocusedRecord() const = 0;
    // Rows count the table's records.
    virtual int FocusedRow() const = 0;
    virtual void FocusRow(int row) = 0;
    // The table changed from outside: the grid shows it again, the focused row kept.
    virtual void RefreshView() = 0;
    // A value being typed is stored (through the checks) and the cell editor closes.
    virtual void PostEditValue() = 0;

    // The owner's callbacks (the field index is the column).
    std::function<QColor(const TWClass_Record* record, int fieldIndex)> OnCellBackground;
    std::function<bool(const TWClass_Record* record, int fieldIndex)> OnCanEditCell;
    // A typed value before it is stored: false refuses it (the callback says why); it may change it.
    std::function<bool(TWClass_Record* record, int fieldIndex, QString& value)> OnValidateValue;
    std::function<void(TWClass_Record* record)> OnRecordPost;
    std::function<void(TWClass_Record* record)> OnAfterInsertRecord;
    // Records were deleted in the grid (its own delete key included).
    std::function<void()> OnAfterDeleteRecord;
    std::function<void(TWClass_Record* record)> OnFocusedRecordChanged;

    // A new grid on the parent through the installed factory; none before one is installed.
    static TBorlexDataGrid* Create(QWidget* parent);
    using TFactory = std::function<TBorlexDataGrid*(QWidget* parent)>;
    // Returns the factory it replaces.
    static TFactory SetFactory(TFactory factory);

protected:
    virtual TWClass_Record* AppendGridRecord() = 0;
};
