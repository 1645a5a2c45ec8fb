#pragma once

#include "editor/grid/TBorlexCxFilterCriteria.h"
#include "editor/grid/TW_BorlexCxColumn.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/text/Ext_Units.h"
#include "schema/fields/TVAL_Types.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class TBorlexCxDataSource;
class TBorlexCxGridControl;
class TBorlexCxTableView;
class TDictionaryQueryRestriction;
class TW_Borlex;
class TWClass_BorlexCxUserView;
class TWClass_BorlexCxView;
class TWClass_FieldDef;
class TWClass_IDList;
class TWClass_Mask;
class TWClass_Record;
class TWClass_Table;

enum TBorlexCxGrid_PostType : uint8_t
{
    GcxPost_Update,
    GcxPost_Insert,
};

// The in-place editor a column uses (by the field's validation kind); the spin editor stands in for
// the numeric one while a view is exported.
enum TBorlexCxEditorKind : uint8_t
{
    gek_Text,
    gek_Numeric,
    gek_Spin,
    gek_DictButton,
    gek_LinkButton,
    gek_UserButton,
    gek_Combo,
    gek_Memo,
    gek_Date,
    gek_DateTime,
    gek_Time,
};

// One column of a table view: a field of the table in the fixed or the main band.
struct TBorlexCxColumn
{
    int FieldIndex = -1;
    TWClass_FieldDef* FieldDef = nullptr; // not owned
    int Band = 1;                         // 0 fixed, 1 main
    bool Visible = true;
    int Width = 0;
    int GroupIndex = -1;
    TBorlexCxSortOrder SortOrder = gcx_soNone;
    int SortIndex = -1;
    QString Caption;
    TBorlexCxEditorKind EditorKind = gek_Text;
};

// A footer summary of a column.
struct TBorlexCxSummaryItem
{
    int FieldIndex = -1;
    TBorlexCxSummaryKind Kind = gcx_skNone;
};

// One shown row: a group row or a record (its index in the data source).
struct TBorlexCxRow
{
    bool IsGroup = false;
    int Level = 0;
    int RecordIndex = -1;
    int GroupFieldIndex = -1;
    QString GroupText;
    QString GroupKey; // the group's values above and its own, one per line
    int GroupRecordCount = 0;
};

// How a data cell is drawn.
struct TBorlexCxCellDrawInfo
{
    QColor BackgroundColor;
    QColor TextColor;
    QString FontName;
    int FontStyle = 0; // bit 0 bold, 1 italic, 2 underline, 3 strike out
    bool OwnerBackground = false;
    QColor FrameColor; // invalid: none
    QColor XColor;     // invalid: none
    bool CommentMarker = false;
    QString Text;
};

// The controller of one table shown in the data grid: the columns (bands, order, visibility,
// widths, captions), the rows (filter, sorting, grouping), focus and selection, footer sums, the
// saved views, the record commands and the checks of entered values, with the owner's events.
// It needs no window: the grid widget shows it and hands it keys and editor values.
//
// Record indexes are indexes of the data source (for a top-level view the table's record index);
// view rows count the shown rows (group rows included).
class TBorlexCxTableView
{
public:
    // A view of the grid; with a master it is a detail level of the master's records.
    explicit TBorlexCxTableView(TBorlexCxGridControl& grid, TBorlexCxTableView* masterView = nullptr);
    ~TBorlexCxTableView();
    TBorlexCxTableView(const TBorlexCxTableView&) = delete;
    TBorlexCxTableView& operator=(const TBorlexCxTableView&) = delete;

    // ---- Construction
    void Initialize(TWClass_Table* table, int masterKeyIndex, int detailKeyIndex, TUnitType displayUnitType,
                    bool mustPrepareValidationOptions);
    void Initialize(TWClass_Table* table, TUnitType displayUnitType, bool mustPrepareValidationOptions);
    // Cancels a pending edit, saves the user views, removes the columns and lets the table go.
    void ReleaseView();
    // Only these fields are shown, in this order (the fixed band stays as wide).
    void ShowFields(const std::vector<int>& fieldIndexes);

    TBorlexCxGridControl& Grid() const { return FGrid; }
    TBorlexCxTableView* MasterView() const { return FMasterView; }
    bool IsTopLevel() const { return !FMasterView; }
    TWClass_Table* BorlexTable() const;
    TBorlexCxDataSource* BorlexCxDataSource() const { return FDataSource.get(); }
    TWClass_IDList& FieldList() const { return *FFieldList; }
    int FixedEditCols = 0;
    TUnitType DisplayUnitType = tuc_original;
    bool UseFieldNamesForColumnNames = true;
    bool HandleExtMesValComments = false;
    bool HandleExtMesValText = false;
    bool RemoveSpecialDateFilters = false;
    // Owned when set; freed with the view.
    void SetViewConfiguration(std::unique_ptr<TW_Borlex> configuration);
    TW_Borlex* ViewConfiguration() const { return FViewConfiguration.get(); }
    TWClass_Mask* GridMask = nullptr;
    TWClass_Record* DuplicateRecordSource = nullptr;
    QString ViewSettingsName;
    TWClass_BorlexCxUserView& BorlexCxUserView() const { return *FUserView; }

    // ---- Rows
    int RowCount() const { return static_cast<int>(FRows.size()); }
    const TBorlexCxRow& Row(int viewRow) const { return FRows[size_t(viewRow)]; }
    // -1 for a group row or a row outside.
    int RecordIndexOfRow(int viewRow) const;
    TWClass_Record* RecordOfRow(int viewRow) const;
    // The row that shows the record index; -1 when filtered out, collapsed or unknown.
    int RowOfRecordIndex(int recordIndex) const;
    // The record indexes of the shown records (filtered, sorted; collapsed groups included).
    const std::vector<int>& FilteredRecordIndexes() const { return FDataRows; }
    void SetGroupExpanded(int viewRow, bool expanded);
    bool GroupExpanded(int viewRow) const;

    // ---- Focus and records
    int FocusedBorlexRecordIndex() const { return FFocusedRecordIndex; }
    // When different: the pending edit is posted (nothing changes when that fails), the selection
    // cleared and the record focused. False when the focus could not move.
    bool SetFocusedBorlexRecordIndex(int recordIndex);
    TWClass_Record* FocusedBorlexRecord() const;
    int FocusedRow() const { return RowOfRecordIndex(FFocusedRecordIndex); }
    // The record before the given one in the data source; none for the first one or an unknown one.
    TWClass_Record* GetPreviousBorlexRecord(const TWClass_Record* record) const;
    int FocusedFieldIndex() const { return FFocusedFieldIndex; }
    // -1 is ignored; a hidden column is shown first; the focused-column handler stays silent.
    void SetFocusedFieldIndex(int fieldIndex);
    // The user moves to another column: the left cell is checked first; false (and the focus
    // stays) when it is invalid.
    bool FocusColumn(int fieldIndex);
    TWClass_FieldDef* FocusedField() const;
    QString MasterRecordKey() const;
    int GetSelectedRecords(std::vector<TWClass_Record*>& selected) const;
    int SetSelectedRecordsFlag() const;
    int GetFilteredRecords(std::vector<TWClass_Record*>& filtered) const;
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value) { FMultiSelect = value; }
    // Selection by rows (a group row stands for its records).
    void SelectRow(int viewRow, bool selected);
    bool IsRowSelected(int viewRow) const;
    void ClearSelection();
    void SelectAll();

    // ---- Columns
    const std::vector<TBorlexCxColumn>& Columns() const { return FColumns; }
    // The position among the columns (fixed band first); -1 without one.
    int ColumnOfField(int fieldIndex) const;
    const TBorlexCxColumn* ColumnByField(int fieldIndex) const;
    // The visible columns in order.
    std::vector<int> VisibleFieldIndexes() const;
    void GetGridFieldNames(QStringList& list) const;
    void SetColumnVisible(const QString& fieldName, bool visible);
    bool IsColumnVisible(const QString& fieldName) const;
    void ColumnApplyBestFit(const QString& fieldName);
    void SetColumnSorting(const QString& fieldName, TBorlexCxSortOrder order);
    // Sorting by one column (the others lose theirs); the header click.
    void SortByColumn(int fieldIndex, TBorlexCxSortOrder order);
    void SetColumnGroupIndex(int fieldIndex, int groupIndex);
    void SetColumnWidth(int fieldIndex, int width);
    // Moves a column to the position within its band.
    void MoveColumn(int fieldIndex, int bandPosition);
    void AssignColumnWidth(const TBorlexCxTableView& source);
    void InitializeColWidths(bool useShortNamesForCalculation);
    bool HeaderShortNames() const;
    void SetHeaderShortNames(bool value);
    bool HeaderUnits() const;
    void SetHeaderUnits(bool value);
    void RefreshHeaderNames();
    // The column's editor while it is not exported.
    static TBorlexCxEditorKind EditorKindOf(TVAL_VType validationType);

    // ---- Filter
    void SetFilter(const QString& fieldName, TBorlexCxFilterOperator operatorKind,
                   const QString& displayValue, const QString& operatorValue);
    void ClearFilter();
    bool State_HasActiveFilter() const { return FFilterActive && !FFilter.IsEmpty(); }
    const TBorlexCxFilterCriteria& Filter() const { return FFilter; }
    bool FilterActive() const { return FFilterActive; }
    void SetFilterCriteria(const TBorlexCxFilterCriteria& filter, bool active);
    const std::vector<TBorlexCxFilterCriteria>& MRUFilters() const { return FMRUFilters; }
    // The distinct display texts of the field among the records the other conditions let through.
    QStringList FilterValues(int fieldIndex) const;
    QString FilterText() const;

    // ---- Footer and group-by box
    bool FooterVisible = false;
    bool GroupByBoxVisible = false;
    const std::vector<TBorlexCxSummaryItem>& SummaryItems() const { return FSummaryItems; }
    void AddFooterSummary(int fieldIndex, TBorlexCxSummaryKind kind);
    void ClearFooterSummaries() { FSummaryItems.clear(); }
    // The display format of the summary, as "SUM=0.000;SUM=-0.000".
    QString FooterSummaryFormat(const TBorlexCxSummaryItem& item) const;
    // The value over the shown records (null values ignored); false without values.
    bool CalculateSummary(const TBorlexCxSummaryItem& item, double& value) const;
    QString FooterSummaryText(const TBorlexCxSummaryItem& item) const;
    // A number by a format of the two sections "positive;negative".
    static QString FormatSummaryValue(const QString& format, double value);

    // ---- Notifications
    void DataChanged();
    void LanguageChanged();
    void UnitSystemChanged();

    // ---- Drawing and hints
    TBorlexCxCellDrawInfo CellDrawInfo(int viewRow, int fieldIndex) const;
    // The hint of a cell; pointInCell is the mouse position relative to the cell's top-left corner.
    QString CellHint(int viewRow, int fieldIndex, QPoint pointInCell, int cellWidth) const;
    static QColor GreyTextColor();
    // Left-button clicks on a data cell.
    void CellClick(int viewRow, int fieldIndex, const QRect& cellRect, bool doubleClick);

    // ---- Saved views
    void LoadUserViews();
    void SaveUserViews();
    void CaptureView(TWClass_BorlexCxView& view);
    void ApplyView(const TWClass_BorlexCxView& view);
    void ApplyCurrentView();
    void ResetView();
    void PropagateHeaderFlags();

    // ---- Editing and record commands
    bool DataEditMode() const { return FDataEditMode; }
    void SetDataEditMode(bool value);
    // The view's own deleting switch (deletion outside data-edit mode).
    bool AllowDeleting = false;
    // The text shown in an empty view.
    QString EmptyViewText() const;
    bool State_CanEditCell(const TWClass_Record* record, int fieldIndex) const;
    bool State_CanAddRecord(bool showFilterMessage) const;
    bool State_CanDeleteRecord() const;
    // The focused record is changed or new and not posted yet.
    bool IsEditing() const { return FEditRecord != nullptr; }
    bool IsInserting() const { return FEditRecord && FEditInserting; }
    bool IsModified() const { return FEditRecord && FEditModified; }
    // A new record nothing was typed into: it is let go (never checked or posted) when the user
    // leaves it or the grid is posted.
    bool UntouchedNewRecord() const;
    TWClass_Record* EditRecord() const { return FEditRecord; }
    // A new record before the focused one, respectively at the end, through the owner's events.
    TWClass_Record* InsertRecordCommand();
    TWClass_Record* AppendRecordCommand();
    // A value of the record is about to change beside the grid (a panel of the record's owner):
    // the record becomes the pending, changed one, so that leaving it posts it and cancelling
    // restores it as it was before.
    void BeginEditBeside(TWClass_Record* record);
    // Posts the pending edit (record checks, OnRecordPost); false when refused.
    bool PostEdit();
    void CancelEdit();
    void DuplicateRecord();
    bool ExecuteDuplicateRecordDialog(bool showDetails, bool& asLast, bool& withDetails);
    void DeleteRecordsCommand();
    // Deletes the selected records after one question; locked records stay. True when asked and
    // confirmed; the caller refreshes the view.
    bool DeleteSelectedRecords();
    bool ConfirmDeleteRecords(int count);
    bool CanDeleteRecordOf(TWClass_Record* record);
    // A key pressed in the view (inEditor: in a cell editor); true when it was handled.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers, bool inEditor);
    // The view moves its focus by rows (appending at the end when the key asks for it).
    bool MoveFocusedRow(int step);
    void ShowFieldLongHelp();
    QString FieldShortHelp() const;
    void ShowInputTree(const QString& editorText);
    // The buttons of dictionary, link and user-button cells: the editor's text and selection in,
    // the text the editor shows out; true when the cell took a new value.
    bool DictionaryButtonClick(QString& editorText, int& selStart, int& selLength);
    bool LinkButtonClick(QString& editorText);
    bool UserButtonClick(QString& editorText);
    // The items of a drop-down column for the record; the restricted form asks the owner first.
    void RefillDictionaryLists(TWClass_Record* record, bool restricted);
    void RefillDictionaryList(TWClass_Record* record, int fieldIndex, bool restricted);

    // ---- Checks of entered values
    bool ApplyEditValue(TWClass_Record* record, int fieldIndex, const QString& value);
    // The validate event of a column editor for the focused cell: true when the value is stored;
    // a refused value is reported (at most once per 500 ms).
    bool EditorValidate(const QString& editorText);
    // An immediate-change field: stores the text and recalculates without checks.
    void ImmediateChange(const QString& editorText);
    bool ValidateFocusedCell(int options);
    bool ValidateFocusedCellReport(int options);
    bool ValidateRecord(TWClass_Record* record);
    bool ValidateStaticCell(TWClass_Record* record, int fieldIndex);
    bool IsRecordInvalid(TWClass_Record* record, int fieldIndex);
    bool HasPlausibilityErrors(TWClass_Record* record);
    bool CheckRecord(TWClass_Record* record, int fieldIndex);
    bool CheckCell(TWClass_Record* record, int fieldIndex);
    void FocusInvalidCell(TWClass_Record* record, int fieldIndex);
    void FocusLastInvalidCell();
    void ShowValidationMessage();
    // The cell of the last failed check focused and its message shown (not again when the commit
    // of the cell's editor told it in the same step).
    void ShowInputError();
    TTW_ValidInfo& ValidInfo() { return FValidInfo; }
    // The grid date conversion of a typed text: false when it is no date.
    static bool GridTextToDate(const QString& text, bool withTime, double& value);

    // ---- Export (the focused view of the grid is written)
    void ExportViewToXLSX(const QString& fileName, bool expand);
    void ExportViewToXLS(const QString& fileName, bool expand);
    void ExportViewToXML(const QString& fileName, bool expand);
    void ExportViewToHTML(const QString& fileName, bool expand);
    void ExportViewToText(const QString& fileName, bool expand);
    void ExportView(const QString& fileName, bool expand);
    static void AddExportFilters(QStringList& filters);
    void ExecuteExportView(const QString& fileSaveRegKey);
    void SetColumnEditorKind(int fieldIndex, TBorlexCxEditorKind kind);
    // The shown rows, with every group expanded when asked.
    std::vector<TBorlexCxRow> RowsForExport(bool expand);

    // ---- Owner events (the sending view first; var flags start true)
    std::function<void(TBorlexCxTableView*, TWClass_Record*, const TWClass_IDList& fields, TTW_ValidInfo&)>
        OnRecordValidate;
    // The owner may normalise the cell text.
    std::function<void(TBorlexCxTableView*, TWClass_Record*, int fieldIndex, QString& cellText,
                       double cellDate, TTW_ValidInfo&)>
        OnCellValidate;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, TBorlexCxGrid_PostType)> OnRecordPost;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, int fieldIndex)> OnFocusedRecordChanged;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, int fieldIndex)> OnFocusedItemChanged;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, bool& allow)> OnBeforeInsertRecord;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, bool duplicatedRecord)> OnAfterInsertRecord;
    std::function<void(TBorlexCxTableView*, TWClass_Record* duplicate, TWClass_Record* source,
                       bool duplicateDetailRecords)>
        OnAfterDuplicateRecord;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, bool& allow)> OnBeforeDeleteRecord;
    std::function<void(TBorlexCxTableView*)> OnAfterDeleteRecord;
    std::function<bool(TBorlexCxTableView*)> OnDeleteRecords;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, bool& allow)> OnFilterRecord;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, int fieldIndex, bool& allow)> OnCanEditCell;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, int fieldIndex, TWClass_IDList& calculatedFields,
                       TWClass_IDList& dictionaryRefreshFields, QString& calculationMessage)>
        OnFieldContentChanged;
    std::function<void(TBorlexCxTableView*, TWClass_Record*)> OnRecordCancel;
    std::function<bool(TBorlexCxTableView*, bool otherLink, QString& displayText, QString& id)>
        OnSelectLinkID;
    std::function<bool(TBorlexCxTableView*, TWClass_Record*, int fieldIndex, QString& content)>
        OnUserBtnContent;
    std::function<bool(TBorlexCxTableView*, TWClass_Record*, TWClass_FieldDef*, int fieldIndex,
                       QColor& color)>
        OnCellFrameColor;
    std::function<bool(TBorlexCxTableView*, TWClass_Record*, TWClass_FieldDef*, int fieldIndex,
                       QColor& color)>
        OnCellXColor;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, TWClass_FieldDef*, int fieldIndex, bool isOddRow,
                       QColor& backgroundColor, QColor& textColor, QString& fontName, int& fontStyle)>
        OnCellDrawOptions;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, int fieldIndex, QString& cellHint)> OnCellHint;
    std::function<void(TBorlexCxTableView*)> OnSearchColumnEvent;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, int fieldIndex, const QRect& cellRect)>
        OnCellClick;
    std::function<void(TBorlexCxTableView*, TWClass_Record*, int fieldIndex, const QRect& cellRect)>
        OnCellDblClick;
    std::function<bool(TBorlexCxTableView*, TWClass_Record*, int fieldIndex, TDictionaryQueryRestriction&)>
        OnDictionaryRestriction;

private:
    class TMessageHandler;
    friend class TBorlexCxGridControl;

    void BuildColumns();
    QString ColumnCaption(const TBorlexCxColumn& column) const;
    void RebuildRows();
    bool RowsDependOnValues() const;
    TBorlexCxSortKey SortKey(const TWClass_Record* record, int fieldIndex) const;
    TBorlexCxSortKey ParseKey(int fieldIndex, const QString& text) const;
    bool RecordPassesFilter(const TWClass_Record* record) const;
    void NotifyLayout();
    void NotifyFocus();
    void FocusedRecordChanged();
    void BeginRecordEdit(TWClass_Record* record, bool inserting);
    void EndRecordEdit();
    TWClass_Record* DoInsert(bool append, const TWClass_Record* before);
    bool BeforePost();
    void AfterDelete();
    bool DeleteRecordsByComponent(std::vector<TWClass_Record*> records);
    void RefuseEditorValue();
    void ReportPostedError(TWClass_Record* record, int fieldIndex);
    void ShowMessageText(const QString& text, uint16_t caption, int dialogType);
    QString FieldLongName(const TWClass_FieldDef* field) const;
    void StoreCalculated(TWClass_Record* record);
    void SortColumnsByBand();

    TBorlexCxGridControl& FGrid;
    TBorlexCxTableView* FMasterView;
    std::unique_ptr<TBorlexCxDataSource> FDataSource;
    std::unique_ptr<TWClass_IDList> FFieldList;
    std::unique_ptr<TW_Borlex> FViewConfiguration;
    std::unique_ptr<TWClass_BorlexCxUserView> FUserView;
    std::vector<TBorlexCxColumn> FColumns;
    std::vector<TBorlexCxSummaryItem> FSummaryItems;
    TBorlexCxFilterCriteria FFilter;
    bool FFilterActive = false;
    std::vector<TBorlexCxFilterCriteria> FMRUFilters;
    std::vector<int> FDataRows;
    std::vector<TBorlexCxRow> FRows;
    std::vector<int> FRowOfRecord; // record index -> view row, -1
    QSet<QString> FCollapsedGroups;
    QSet<int> FSelected;
    bool FMultiSelect = false;
    int FFocusedRecordIndex = -1;
    int FFocusedFieldIndex = -1;
    bool FDataEditMode = false;
    bool FShortNames = false;
    bool FHeaderUnits = false;
    // The pending edit: the record, whether it is new, whether it changed, and its values before.
    TWClass_Record* FEditRecord = nullptr;
    bool FEditInserting = false;
    bool FEditModified = false;
    std::unique_ptr<TWClass_Record> FEditSnapshot;
    TTW_ValidInfo FValidInfo;
    // The refusal the commit of the cell's editor told, until the events of that step are handled:
    // a report of the same refusal of the same text in the same cell meanwhile (the window's own
    // check of the cell the commit refused a moment ago) only focuses the cell. Every commit starts
    // anew, so that each time the user leaves the cell a refusal is told once.
    struct TToldRefusal
    {
        bool Told = false;
        const TWClass_Record* Record = nullptr;
        int FieldIndex = -1;
        QString Message;
        QString EditorText;
        bool operator==(const TToldRefusal& other) const = default;
    };
    TToldRefusal FToldRefusal;
    TToldRefusal CurrentRefusal() const;
    std::unique_ptr<TMessageHandler> FMessageHandler;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    bool InBuildColumns = false;
    bool InsertingRecord = false;
    bool SkipSenselessRowChangeAfterAppend = false;
    bool SkipFocusedItemChangedOnNewRecord = false;
    bool CancelInsertedRecord = false;
    bool IgnoreValidImmediateChange = false;
    bool DeleteLoopStart = true;
    int DeleteSelected = 0;
    int DeleteDeleted = 0;
};
