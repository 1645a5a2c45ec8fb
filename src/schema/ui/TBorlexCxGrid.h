#pragma once

#include <QColor>
#include <QTableView>

#include <functional>
#include <vector>

class QAbstractTableModel;
class TWClass_Record;
class TWClass_Table;

// The program's data grid over an in-memory table: one row per record, one column per field,
// showing the stored texts. Property frames show tables in it; a paint callback may colour cells.
class TBorlexCxGrid : public QTableView
{
public:
    explicit TBorlexCxGrid(QWidget* parent = nullptr);
    ~TBorlexCxGrid() override;

    // Fills the parent with the given margins, following its size.
    void AlignClientWithMargins(QWidget* parent, int left, int top, int right, int bottom);
    // Shows the table (none: empty); the grid does not own it.
    void Initialize(TWClass_Table* table);
    // Field units in brackets behind the column captions.
    void SetHeaderUnits(bool headerUnits);
    // The views let go of the table; the grid is empty afterwards.
    void ReleaseViews();
    TWClass_Table* Table() const { return FTable; }
    // The background of a data cell; an invalid colour keeps the grid's own.
    std::function<QColor(const TWClass_Record* record, int fieldIndex)> OnCellBackground;
    // The text a cell shows.
    QString CellText(int row, int column) const;
    QColor CellBackground(int row, int column) const;
    // Every column as wide as its content needs.
    void ApplyBestFit();

    // ---- Editing (off until SetEditMode)
    void SetEditMode(bool editMode);
    bool EditMode() const { return FEditMode; }
    // Only these fields are shown, in this order (field indexes).
    void ShowFields(const std::vector<int>& fieldIndexes);
    // The field shown in the column.
    int FieldOfColumn(int column) const;
    int ColumnOfField(int fieldIndex) const;
    // A cell may be edited; every cell without a callback.
    std::function<bool(const TWClass_Record* record, int fieldIndex)> OnCanEditCell;
    // A typed value before it is stored: false refuses it (the callback reports why); the callback
    // may change the value.
    std::function<bool(TWClass_Record* record, int fieldIndex, QString& value)> OnValidateValue;
    // A value was stored.
    std::function<void(TWClass_Record* record)> OnRecordPost;
    std::function<void(TWClass_Record* record)> OnAfterInsertRecord;
    std::function<void(TWClass_Record* record)> OnFocusedRecordChanged;
    // Stores a value as typing would: through the checks; false when refused.
    bool EditCell(int row, int fieldIndex, const QString& value);
    // A new record at the end, focused.
    TWClass_Record* InsertRecord();
    // Deletes the records of the selected rows (the focused one without a selection).
    void DeleteSelectedRecords();
    TWClass_Record* FocusedRecord() const;
    int FocusedRow() const;
    void FocusRow(int row);
    // The table changed from outside: the grid shows it again, the focused row kept.
    void RefreshView();
    // A value being typed is stored (through the checks) and the cell editor closes.
    void PostEditValue();

private:
    class TModel;
    bool FEditMode = false;
    std::vector<int> FShownFields;
    TModel* FModel = nullptr;
    TWClass_Table* FTable = nullptr;
};
