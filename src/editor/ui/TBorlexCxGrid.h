#pragma once

#include "editor/grid/IBorlexCxGridUI.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QPointer>

class QComboBox;
class QKeyEvent;
class QMenu;
class QTabBar;
class TBorlexCxColumnDelegate;
class TBorlexCxRowsModel;
class TBorlexCxTableView;
class TBorlexPxButtonEdit;

// The program's data grid: a table view over the rows of the focused table view of its controller
// (the main view or, chosen by the level tabs above the grid, a detail view), with the fixed band
// kept at the left, one editor delegate per column kind, a group-by box above and a footer with the
// column sums below. Keys, edits and clicks go to the controller first.
class TBorlexCxGrid : public TBorlexDataGrid, public IBorlexCxGridUI, public TBorlexCxGridControl
{
public:
    explicit TBorlexCxGrid(QWidget* parent = nullptr);
    ~TBorlexCxGrid() override;

    // The table view shown: the focused one.
    TBorlexCxTableView* ShownView() const;
    // The controller's views were initialized or changed: the grid shows them again.
    void RefreshGrid();
    QTabBar* LevelTabs() const { return FTabs; }
    QWidget* GroupByBox() const { return FGroupBox; }
    QWidget* FooterBar() const { return FFooter; }
    // The combo box of a bound view-settings panel.
    QPointer<QComboBox> ViewCombo;
    void BindViewCombo(QComboBox* combo);
    // The header menu of a column and its filter pop-up (the caller shows and frees them).
    QMenu* CreateHeaderMenu(int fieldIndex);
    QMenu* CreateFilterPopup(int fieldIndex);
    void ExecuteExportView(const QString& fileSaveRegKey);

    // ---- Editors (called by the column delegates)
    bool CommitAccepted() const { return FCommitAccepted; }
    // The open editor is being let go without a word (the rows go, the grid goes): its focus loss
    // writes nothing.
    bool Closing() const { return FClosing; }
    void CellButtonClick(TBorlexPxButtonEdit* editor);
    void EditorImmediateChange(const QString& text);
    // The editor of the cell at the index has its value (the cell it writes into).
    void EditorStarted(QWidget* editor, const QModelIndex& index);
    // A key pressed in an open editor, before the editor and its delegate see it: the grid's
    // keys (Tab, the arrows up and down, F3, F6, ...) take the value with its check and move on.
    // True when the grid used the key.
    bool EditorKeyPress(QWidget* editor, QKeyEvent* key);

    // ---- TBorlexDataGrid
    void AlignClientWithMargins(QWidget* parent, int left, int top, int right, int bottom) override;
    void Initialize(TWClass_Table* table) override;
    void SetHeaderUnits(bool headerUnits) override;
    void ReleaseViews() override;
    TWClass_Table* Table() const override;
    QString CellText(int row, int column) const override;
    QColor CellBackground(int row, int column) const override;
    void ApplyBestFit() override;
    void SetEditMode(bool editMode) override;
    bool EditMode() const override { return DataEdit(); }
    void DisableViewCustomizing() override;
    void ShowFields(const std::vector<int>& fieldIndexes) override;
    bool EditCell(int row, int fieldIndex, const QString& value) override;
    std::vector<TWClass_Record*> SelectedRecords() const override;
    void DeleteSelectedRecords() override;
    void DeleteFocusedRecord() override;
    TWClass_Record* FocusedRecord() const override { return TBorlexCxGridControl::FocusedRecord(); }
    int FocusedRow() const override;
    void FocusRow(int row) override;
    void RefreshView() override;
    void PostEditValue() override;
    using QTableView::edit;
    // The controller's insert (before the focused record).
    void InsertRecord() { TBorlexCxGridControl::InsertRecord(); }

    // ---- IBorlexCxGridUI
    bool EditorOpen() const override;
    bool EditorModified() const override;
    QString EditorText() const override;
    void PostEditor() override;
    QPoint FocusedCellScreenCorner() const override;
    int ClientWidth() const override;
    int VerticalScrollBarWidth() const override;
    QFont ContentFont() const override { return font(); }
    bool ExecuteDuplicateRecordDialog(bool showDetails, bool& asLast, bool& withDetails) override;
    bool InputNameDialogSimple(uint16_t captionId, QString& name, const QString& defaultName, int maxLength,
                               bool required) override;
    bool ExecuteSaveDialog(const QStringList& filters, QString& fileName, const QString& regKey) override;
    void ViewLayoutChanged(TBorlexCxTableView* view) override;
    void FocusChanged(TBorlexCxTableView* view) override;

protected:
    TWClass_Record* AppendGridRecord() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The table's own layout, then the bars around it: the header stays below them.
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void WireFrameEvents();
    void DeleteMainViewRecords(const std::vector<TWClass_Record*>& records);
    void SyncColumns();
    void SyncFocus();
    void SyncLevels();
    void LayoutBars();
    void UpdateFrozenColumns();
    void FillViewCombo();
    QWidget* OpenEditor() const;
    // The editor edits the cell the view focuses.
    bool EditorOnFocusedCell(const QWidget* editor) const;
    // The delegate of a column kind in the grid, or in the fixed band: each view has its own, so
    // that the editors a delegate makes are committed and closed by the view they belong to.
    TBorlexCxColumnDelegate* DelegateFor(int kind, bool fixedBand = false);
    // A character typed into the focused cell opens its editor and goes into it; false when the
    // cell takes no typing.
    bool TypeIntoFocusedCell(QKeyEvent* event);
    // The fixed band lies over the grid's own cells: it steps aside while one of them is edited.
    void ShowFixedBand(bool shown);
    // The open editor goes without writing anything (a refused value with it) and without the
    // focus events of its leaving; the focus goes to the grid while it shows.
    void DropOpenEditor();

    TBorlexCxRowsModel* FModel;
    // The fixed band; it goes with the grid's children, so it is only held weakly.
    QPointer<QTableView> FFrozen;
    QTabBar* FTabs;
    QWidget* FGroupBox;
    QWidget* FFooter;
    std::vector<TBorlexCxColumnDelegate*> FDelegates;
    std::vector<TBorlexCxColumnDelegate*> FFixedBandDelegates;
    QPointer<QWidget> FEditor;
    QString FEditorInitialText;
    // The editor whose value is being checked (a refusal message may be showing), and an editor
    // that was deleted meanwhile (only its address is kept).
    QWidget* FValidatingEditor = nullptr;
    QWidget* FClosedEditor = nullptr;
    bool FSyncing = false;
    bool FCommitAccepted = false;
    bool FRefused = false;
    bool FInLayout = false;
    bool FClosing = false;
    bool FViewCustomizing = true;
};
