#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IBorlexCxGridUI;
class TBorlexCxChartView;
class TBorlexCxTableView;
class TWClass_FieldDef;
class TWClass_Record;

enum TClipBoardCommand : uint8_t
{
    clpcm_Cut,
    clpcm_Copy,
    clpcm_Paste,
};

// The data grid without its window: the main view with its detail levels, the focused view, the
// data-edit mode and the commands that work on the focused view (navigation, record commands,
// search, checks, saved views). The grid widget derives from it; tests and headless owners use it
// alone with a window-less IBorlexCxGridUI.
class TBorlexCxGridControl
{
public:
    explicit TBorlexCxGridControl(IBorlexCxGridUI* ui = nullptr);
    virtual ~TBorlexCxGridControl();
    TBorlexCxGridControl(const TBorlexCxGridControl&) = delete;
    TBorlexCxGridControl& operator=(const TBorlexCxGridControl&) = delete;

    IBorlexCxGridUI& UI() const { return *FUI; }
    void SetUI(IBorlexCxGridUI* ui);

    // ---- Levels
    TBorlexCxTableView* MainView() const { return FMainView.get(); }
    // A detail level below the master view (the grid owns it).
    TBorlexCxTableView* AddDetailView(TBorlexCxTableView* masterView);
    // Every table view on every level, the main view first.
    std::vector<TBorlexCxTableView*> AllTableViews() const;
    std::vector<TBorlexCxTableView*> DetailViewsOf(const TBorlexCxTableView* masterView) const;
    TBorlexCxTableView* FocusedTableView() const { return FFocusedView; }
    // The change of the focused view: a modified detail view left in data-edit mode posts its edit
    // (a failure is shown and the change goes on).
    void SetFocusedTableView(TBorlexCxTableView* view);
    // A master's focused record changed: its detail views read the new master's records.
    void MasterRecordChanged(TBorlexCxTableView* masterView);

    // ---- Settings
    bool DataEdit() const { return FDataEdit; }
    QString SearchText;
    bool UseLocalizedFieldNames = false;
    bool AskDuplicateOptions = true;
    bool CheckPlausibilitiesOnPost = true;

    // ---- The focused table view (none, -1 or false without one)
    TWClass_Record* FocusedRecord() const;
    int FocusedRecordIndex() const;
    void SetFocusedRecordIndex(int recordIndex);
    int FocusedFieldIndex() const;
    TWClass_FieldDef* FocusedFieldDef() const;
    bool CanEditCell(const TWClass_Record* record, int fieldIndex) const;
    bool CanAddRecord(bool showFilterMessage) const;
    bool CanDeleteRecord() const;
    bool IsEditingOrInserting() const;

    // ---- Data-edit mode
    void BeginDataEdit();
    void EndDataEdit();
    void PostDataEdit();
    void CancelDataEdit(bool leaveEditMode);
    void SetDataEdit(bool value);
    void SetDataEditFlag(bool value);
    // Writes the open editor's value into the focused cell.
    void ApplyFocusedEditValue();

    // ---- Navigation and record commands
    // 0 first, 1 last, 2 previous, 3 next.
    void GoTo(int where);
    void GoToFirst() { GoTo(0); }
    void GoToLast() { GoTo(1); }
    void GoToPrev() { GoTo(2); }
    void GoToNext() { GoTo(3); }
    void InsertRecord();
    void DuplicateRecord();
    void DeleteRecords();
    void SearchFirst();
    void SearchNext();
    void SearchFrom(int startRecordIndex);
    void ShowInputTree();
    QString FocusedFieldShortHelp() const;
    // Cut, copy and paste in the open editor (the window does it).
    std::function<void(TClipBoardCommand)> OnClipboardCommand;
    void ClipboardCommand(TClipBoardCommand command);

    // ---- Checks
    bool ValidateFocusedCell(int options);
    bool FocusedCellInvalid(int options);
    void FocusInvalidCell();
    // The cell of the last failed check with its message.
    void ShowInputError();

    // ---- Saved views
    QString CurrentUserViewName() const;
    // 0 capture, 1 apply, 2 delete, 3 reset the views of every table view.
    void UserViewAction(int action);
    void ResetUserView();
    void RefreshUserViews();
    // The items of the view combo (the automatic view included) and the current one's index.
    QStringList ViewComboItems(int& currentIndex) const;
    // The user picked the view with the display name (the automatic view keeps the state being left).
    void ViewComboChange(const QString& guiViewName);
    // Panel commands: save the current state under the name (true when done), delete the current view.
    bool SaveUserViewAs(const QString& viewName);
    void DeleteCurrentUserView();
    // The view combo shows the items again.
    std::function<void()> OnFillViewCombo;
    void FillViewCombo();

    // ---- Notifications
    void ReleaseViews();
    void DataChanged();
    void LanguageChanged();
    void UnitSystemChanged();
    void RebuildCharts();
    // The value charts an owner shows beside the grid (not owned; none without them).
    TBorlexCxChartView* ColumnValuesChartView = nullptr;
    TBorlexCxChartView* RowValuesChartView = nullptr;
    // The view's rows or layout (layoutChanged) or its focus changed: the charts follow the focused
    // view.
    void ChartsFollowView(TBorlexCxTableView* view, bool layoutChanged);
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool InUpdate() const { return FUpdateCount > 0; }

private:
    IBorlexCxGridUI* FUI;
    std::unique_ptr<TBorlexCxTableView> FMainView;
    std::vector<std::unique_ptr<TBorlexCxTableView>> FDetailViews;
    TBorlexCxTableView* FFocusedView = nullptr;
    bool FDataEdit = false;
    int FUpdateCount = 0;
};
