/*
 * Keeps a main table view with its detail views, one of them being the focused view, and passes
 * commands, checks and notifications on to them. Record commands, navigation and checks go to
 * FFocusedView; searching and the name of the current saved view go through the main view.
 * Data-edit mode is one flag here that is copied into the views, so both sides have to change
 * together through SetDataEditFlag. When a master's focused record changes, MasterRecordChanged
 * walks down the levels and gives each detail its new records. Two charts that the grid does not
 * own follow the focused view, and BeginUpdate and EndUpdate hold back layout notices while
 * several changes are made.
 */
#include "editor/grid/TBorlexCxGridControl.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/grid/IBorlexCxGridUI.h"
#include "editor/grid/TBorlexCxChartView.h"
#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/grid/TW_BorlexCxUserView.h"
#include "editor/grid/TW_BorlexCxView.h"
#include "editor/grid/TW_BorlexCxViews.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "schema/tables/TW_Record.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// A null ui is replaced by the shared quiet one, here and in SetUI, so FUI can be used without a
// test. FUI is declared before FMainView and is therefore set when the main view is built with a
// reference to this grid.
TBorlexCxGridControl::TBorlexCxGridControl(IBorlexCxGridUI* ui)
    : FUI(ui ? ui : &IBorlexCxGridUI::Quiet()), FMainView(std::make_unique<TBorlexCxTableView>(*this))
{
    FFocusedView = FMainView.get();
}

TBorlexCxGridControl::~TBorlexCxGridControl()
{
    // The views may still ask the window while they let go.
    FUI = &IBorlexCxGridUI::Quiet();
    // Charts that outlive the grid follow no grid.
    for (TBorlexCxChartView* chart : {ColumnValuesChartView, RowValuesChartView}) {
        if (chart) {
            // The link is cut before the graph is cleared, so ClearGraph runs on a chart that no
            // longer points at a grid being destroyed.
            chart->BorlexCxGrid = nullptr;
            chart->ClearGraph();
        }
    }
    ColumnValuesChartView = nullptr;
    RowValuesChartView = nullptr;
    // Detail views go before the main view because they hold a plain pointer to their master view.
    FDetailViews.clear();
    FMainView.reset();
}

void TBorlexCxGridControl::SetUI(IBorlexCxGridUI* ui)
{
    FUI = ui ? ui : &IBorlexCxGridUI::Quiet();
}

// ---- Levels -----------------------------------------------------------------------------------------

TBorlexCxTableView* TBorlexCxGridControl::AddDetailView(TBorlexCxTableView* masterView)
{
    // A null master stands for the main view. The views are held through unique_ptr, so the
    // pointer returned here stays good when the vector grows.
    FDetailViews.push_back(std::make_unique<TBorlexCxTableView>(*this, masterView ? masterView : MainView()));
    TBorlexCxTableView* view = FDetailViews.back().get();
    // SetDataEditFlag reaches the views that exist when it runs, so a view added during data-edit
    // mode has to be given the mode here.
    view->SetDataEditMode(FDataEdit);
    return view;
}

// A detail is created with a master that already exists, so a master comes before its details in
// this list. ReleaseViews depends on that order when it walks the list backwards.
std::vector<TBorlexCxTableView*> TBorlexCxGridControl::AllTableViews() const
{
    std::vector<TBorlexCxTableView*> views{FMainView.get()};
    for (const auto& view : FDetailViews)
        views.push_back(view.get());
    return views;
}

// Gives the next level alone. For a main view with detail A, and B below A, asking for the main
// view's details returns A; B comes from asking for those of A.
std::vector<TBorlexCxTableView*>
TBorlexCxGridControl::DetailViewsOf(const TBorlexCxTableView* masterView) const
{
    std::vector<TBorlexCxTableView*> views;
    for (const auto& view : FDetailViews)
        if (view->MasterView() == masterView)
            views.push_back(view.get());
    return views;
}

void TBorlexCxGridControl::SetFocusedTableView(TBorlexCxTableView* view)
{
    if (!view || view == FFocusedView)
        return;
    TBorlexCxTableView* left = FFocusedView;
    // The focus moves before the old view posts. PostEdit then finds that its view is not the
    // focused one, and if the check refuses the record it cancels the edit instead of keeping it
    // open out of the user's sight.
    FFocusedView = view;
    if (FDataEdit && left && !left->IsTopLevel() && left->IsModified()) {
        try {
            left->PostEdit();
        } catch (const EBorlexError& error) {
            MessageDialogText(error.Message(), LocalizedString(2787), {mbOK}, mbOK, mtError);
        }
    }
    // The view's own record has not changed, but the grid's focused record has, so the owner is
    // told as for a record change. The charts are rebuilt for the same reason.
    if (view->OnFocusedRecordChanged)
        view->OnFocusedRecordChanged(view, view->FocusedBorlexRecord(), view->FocusedFieldIndex());
    FUI->FocusChanged(view);
    ChartsFollowView(view, true);
}

// Runs down the levels by calling itself for each detail. A detail's focused index and rows must
// be settled before that call, since the next level takes its master record from them.
void TBorlexCxGridControl::MasterRecordChanged(TBorlexCxTableView* masterView)
{
    for (TBorlexCxTableView* detail : DetailViewsOf(masterView)) {
        TBorlexCxDataSource* source = detail->BorlexCxDataSource();
        if (!source || !masterView->BorlexCxDataSource())
            continue;
        // An open edit is posted while its record still belongs to the records shown; SetMaster
        // below replaces them.
        if (detail->IsEditing())
            detail->PostEdit();
        source->SetMaster(masterView->BorlexCxDataSource(), masterView->FocusedBorlexRecordIndex());
        // The index is written directly because the old one refers to the previous master's
        // records. With 3 new records the focus goes to 0, with none to -1. The selection is
        // dropped for the same reason.
        detail->FFocusedRecordIndex = source->RecordCount() > 0 ? 0 : -1;
        detail->FSelected.clear();
        detail->RebuildRows();
        MasterRecordChanged(detail);
        detail->NotifyLayout();
    }
}

// ---- The focused table view ------------------------------------------------------------------------

TWClass_Record* TBorlexCxGridControl::FocusedRecord() const
{
    return FFocusedView ? FFocusedView->FocusedBorlexRecord() : nullptr;
}

int TBorlexCxGridControl::FocusedRecordIndex() const
{
    return FFocusedView ? FFocusedView->FocusedBorlexRecordIndex() : -1;
}

void TBorlexCxGridControl::SetFocusedRecordIndex(int recordIndex)
{
    if (FFocusedView)
        FFocusedView->SetFocusedBorlexRecordIndex(recordIndex);
}

int TBorlexCxGridControl::FocusedFieldIndex() const
{
    return FFocusedView ? FFocusedView->FocusedFieldIndex() : -1;
}

TWClass_FieldDef* TBorlexCxGridControl::FocusedFieldDef() const
{
    return FFocusedView ? FFocusedView->FocusedField() : nullptr;
}

bool TBorlexCxGridControl::CanEditCell(const TWClass_Record* record, int fieldIndex) const
{
    return FFocusedView && FFocusedView->State_CanEditCell(record, fieldIndex);
}

bool TBorlexCxGridControl::CanAddRecord(bool showFilterMessage) const
{
    return FFocusedView && FFocusedView->State_CanAddRecord(showFilterMessage);
}

bool TBorlexCxGridControl::CanDeleteRecord() const
{
    return FFocusedView && FFocusedView->State_CanDeleteRecord();
}

bool TBorlexCxGridControl::IsEditingOrInserting() const
{
    return FFocusedView && (FFocusedView->IsModified() || FFocusedView->IsInserting());
}

// ---- Data-edit mode ---------------------------------------------------------------------------------

void TBorlexCxGridControl::BeginDataEdit()
{
    if (FDataEdit)
        return;
    SetDataEditFlag(true);
    // Entering the mode needs a focused record. Row 0 may be a group row, whose record index is
    // negative; then the first filtered record is taken. front() has an element here, because rows
    // are built from filtered records and RowCount() is above 0.
    if (FFocusedView && FFocusedView->RowCount() > 0 && !FFocusedView->FocusedBorlexRecord())
        FFocusedView->SetFocusedBorlexRecordIndex(FFocusedView->RecordIndexOfRow(0) >= 0
                                                      ? FFocusedView->RecordIndexOfRow(0)
                                                      : FFocusedView->FilteredRecordIndexes().front());
}

void TBorlexCxGridControl::EndDataEdit()
{
    if (!FDataEdit)
        return;
    // The post comes before the flag is taken back, because a view outside data-edit mode counts
    // its records as valid and would skip the check.
    if (FFocusedView)
        FFocusedView->PostEdit();
    SetDataEditFlag(false);
}

void TBorlexCxGridControl::PostDataEdit()
{
    if (!FDataEdit || !FFocusedView)
        return;
    // What is typed into an open cell goes in first, with the cell's check.
    if (FUI->EditorOpen())
        FUI->PostEditor();
    FFocusedView->PostEdit();
}

// CancelEdit takes back the values of a changed record or removes a new one. The mode itself ends
// just when leaveEditMode asks for it, so the user can drop one change and go on editing.
void TBorlexCxGridControl::CancelDataEdit(bool leaveEditMode)
{
    if (!FDataEdit)
        return;
    if (FFocusedView)
        FFocusedView->CancelEdit();
    if (leaveEditMode)
        SetDataEditFlag(false);
}

void TBorlexCxGridControl::SetDataEdit(bool value)
{
    if (value)
        BeginDataEdit();
    else
        EndDataEdit();
}

// Switches the grid and its views without posting or cancelling anything. An open edit has to be
// dealt with before the mode is taken away, as EndDataEdit and CancelDataEdit do.
void TBorlexCxGridControl::SetDataEditFlag(bool value)
{
    FDataEdit = value;
    for (TBorlexCxTableView* view : AllTableViews())
        view->SetDataEditMode(value);
}

// An editor that is still open after PostEditor has kept a refused value; InsertRecord reads it
// that way and stops.
void TBorlexCxGridControl::ApplyFocusedEditValue()
{
    if (FUI->EditorOpen())
        FUI->PostEditor();
}

// ---- Navigation and record commands ------------------------------------------------------------------

void TBorlexCxGridControl::GoTo(int where)
{
    TBorlexCxTableView* view = FFocusedView;
    if (!view || view->FilteredRecordIndexes().empty())
        return;
    switch (where) {
    case 0:
        // First and last follow the rows as shown, after sorting and grouping, and pass over group
        // rows. With two group rows above record 5, the first record is 5. If all groups are
        // collapsed, no row has a record and the focus stays.
        for (int row = 0; row < view->RowCount(); ++row)
            if (view->RecordIndexOfRow(row) >= 0) {
                view->SetFocusedBorlexRecordIndex(view->RecordIndexOfRow(row));
                return;
            }
        break;
    case 1:
        for (int row = view->RowCount() - 1; row >= 0; --row)
            if (view->RecordIndexOfRow(row) >= 0) {
                view->SetFocusedBorlexRecordIndex(view->RecordIndexOfRow(row));
                return;
            }
        break;
    case 2:
        // MoveFocusedRow appends a record just for a positive step, so going back cannot create
        // one. Going forward could, which is why case 3 has its own loop.
        view->MoveFocusedRow(-1);
        break;
    case 3: {
        // Next stays within the records; it never appends.
        for (int row = view->FocusedRow() + 1; row > 0 && row < view->RowCount(); ++row)
            if (view->RecordIndexOfRow(row) >= 0) {
                view->SetFocusedBorlexRecordIndex(view->RecordIndexOfRow(row));
                return;
            }
        break;
    }
    default:
        break;
    }
}

void TBorlexCxGridControl::InsertRecord()
{
    TBorlexCxTableView* view = FFocusedView;
    if (!view)
        return;
    // The value typed into the open cell goes in first; a refused one keeps its cell.
    ApplyFocusedEditValue();
    if (FUI->EditorOpen())
        return;
    view->InsertRecordCommand();
}

void TBorlexCxGridControl::DuplicateRecord()
{
    if (FDataEdit && FFocusedView)
        FFocusedView->DuplicateRecord();
}

void TBorlexCxGridControl::DeleteRecords()
{
    // AllowDeleting lets a view delete records outside data-edit mode; State_CanDeleteRecord in
    // the view accepts the same two cases.
    if (FFocusedView && (FDataEdit || FFocusedView->AllowDeleting))
        FFocusedView->DeleteRecordsCommand();
}

void TBorlexCxGridControl::SearchFirst()
{
    // The dialog works on a copy, so a cancelled dialog leaves the last search text for
    // SearchNext.
    QString text = SearchText;
    if (!FUI->InputNameDialogSimple(1693, text, SearchText, 255, true))
        return;
    SearchText = text;
    SearchFrom(0);
}

void TBorlexCxGridControl::SearchNext()
{
    // Starts behind the focused record. With no record focused the index is -1, so the search
    // starts at record 0.
    SearchFrom(MainView()->FocusedBorlexRecordIndex() + 1);
}

// Searches the focused field of the main view, in the order of the data source and not of the
// shown rows. It stops at the end without starting over; SearchText is matched anywhere in the
// value, ignoring case.
void TBorlexCxGridControl::SearchFrom(int startRecordIndex)
{
    TBorlexCxTableView* view = MainView();
    const int field = view->FocusedFieldIndex();
    TBorlexCxDataSource* source = view->BorlexCxDataSource();
    if (field == -1 || !source)
        return;
    for (int index = std::max(0, startRecordIndex); index < source->RecordCount(); ++index) {
        const QString value = source->GetRecord(index)->GetValue(field);
        // Empty values are passed over first, because an empty search text is contained in any
        // string and would otherwise match them.
        if (!value.isEmpty() && value.contains(SearchText, Qt::CaseInsensitive)) {
            view->SetFocusedBorlexRecordIndex(index);
            return;
        }
    }
    MessageBoxResFmt(8833, {TWVariant(SearchText)}, 1693, mtInformation);
}

void TBorlexCxGridControl::ShowInputTree()
{
    if (FDataEdit && FFocusedView && FUI->EditorOpen())
        FFocusedView->ShowInputTree(FUI->EditorText());
}

QString TBorlexCxGridControl::FocusedFieldShortHelp() const
{
    return FFocusedView ? FFocusedView->FieldShortHelp() : QString();
}

void TBorlexCxGridControl::ClipboardCommand(TClipBoardCommand command)
{
    if (FDataEdit && FFocusedView && FUI->EditorOpen() && OnClipboardCommand)
        OnClipboardCommand(command);
}

// ---- Checks -----------------------------------------------------------------------------------------

bool TBorlexCxGridControl::ValidateFocusedCell(int options)
{
    if (!FDataEdit || !FFocusedView)
        return true;
    return FFocusedView->ValidateFocusedCellReport(options);
}

// Asks without the report that ValidateFocusedCellReport gives. The finding stays in the view,
// where FocusInvalidCell can show it afterwards. Outside data-edit mode no cell counts as invalid.
bool TBorlexCxGridControl::FocusedCellInvalid(int options)
{
    return FDataEdit && FFocusedView && !FFocusedView->ValidateFocusedCell(options);
}

void TBorlexCxGridControl::FocusInvalidCell()
{
    if (FDataEdit && FFocusedView)
        FFocusedView->FocusLastInvalidCell();
}

void TBorlexCxGridControl::ShowInputError()
{
    if (FDataEdit && FFocusedView)
        FFocusedView->ShowInputError();
}

// ---- Saved views ------------------------------------------------------------------------------------

QString TBorlexCxGridControl::CurrentUserViewName() const
{
    return MainView()->BorlexCxUserView().LastView();
}

// One name, that of the main view, drives all levels, while each table view keeps its own
// collection of saved views under it. The name is read once at the start, so callers set or clear
// the last view before or after this call depending on which name the action is to use.
void TBorlexCxGridControl::UserViewAction(int action)
{
    const QString name = CurrentUserViewName();
    for (TBorlexCxTableView* view : AllTableViews()) {
        TWClass_BorlexCxUserView& userView = view->BorlexCxUserView();
        switch (action) {
        case 0:
            view->CaptureView(*userView.ViewNeeded(name));
            break;
        case 1:
            // A level that has no saved view of this name keeps its present look.
            if (const TWClass_BorlexCxView* saved = userView.FindView(name))
                view->ApplyView(*saved);
            break;
        case 2:
            userView.DeleteView(name);
            break;
        case 3:
            view->ResetView();
            break;
        default:
            break;
        }
    }
}

void TBorlexCxGridControl::ResetUserView()
{
    // The name is cleared first, since an empty name stands for the automatic view, the one that
    // is current after a reset.
    MainView()->BorlexCxUserView().SetLastView(QString());
    UserViewAction(3);
    FillViewCombo();
}

void TBorlexCxGridControl::RefreshUserViews()
{
    FillViewCombo();
    UserViewAction(1);
}

QStringList TBorlexCxGridControl::ViewComboItems(int& currentIndex) const
{
    TWClass_BorlexCxUserView& userView = MainView()->BorlexCxUserView();
    const QString current = userView.ViewNeeded()->GUIViewName();
    TBorlexStringList names;
    userView.Views()->GetViewNames(names, true);
    QStringList items = names.ToQStringList();
    std::sort(items.begin(), items.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The index is looked up after sorting because sorting moves the items. It is -1 if the
    // current view's display name is not in the list.
    currentIndex = int(items.indexOf(current));
    return items;
}

void TBorlexCxGridControl::ViewComboChange(const QString& guiViewName)
{
    if (guiViewName.isEmpty())
        return;
    TWClass_BorlexCxUserView& userView = MainView()->BorlexCxUserView();
    const TWClass_BorlexCxViews* views = userView.Views();
    const TWClass_BorlexCxView* chosen = nullptr;
    for (qsizetype i = 0; i < views->Count() && !chosen; ++i)
        if (views->View(i) && views->View(i)->GUIViewName() == guiViewName)
            chosen = views->View(i);
    if (!chosen)
        return;
    const QString name = chosen->ViewName();
    // An empty name means that the automatic view is being left: its state is captured so the user
    // can come back to it. Changes made on top of a named view are not stored by switching.
    if (CurrentUserViewName().isEmpty())
        UserViewAction(0);
    // UserViewAction reads the name from the main view, so the last view has to be set before the
    // action applies it.
    userView.SetLastView(name);
    UserViewAction(1);
}

bool TBorlexCxGridControl::SaveUserViewAs(const QString& viewName)
{
    if (viewName.isEmpty())
        return false;
    // The name is set first because the capture stores under the current name. A saved view that
    // already has the name is overwritten, since CaptureView resets it before filling it.
    MainView()->BorlexCxUserView().SetLastView(viewName);
    UserViewAction(0);
    FillViewCombo();
    return true;
}

void TBorlexCxGridControl::DeleteCurrentUserView()
{
    const QString name = CurrentUserViewName();
    if (name.isEmpty()) {
        MessageBoxRes(5151, 5855, mtInformation);
        return;
    }
    if (MessageDialogResFmt(5150, {TWVariant(name)}, 1732, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // The deletion needs the old name, so the name is cleared afterwards. The capture that follows
    // stores the look still on the screen as the automatic view, so deleting a view does not
    // change what the user sees.
    UserViewAction(2);
    MainView()->BorlexCxUserView().SetLastView(QString());
    UserViewAction(0);
    FillViewCombo();
}

void TBorlexCxGridControl::FillViewCombo()
{
    if (OnFillViewCombo)
        OnFillViewCombo();
}

// ---- Notifications ----------------------------------------------------------------------------------

void TBorlexCxGridControl::ReleaseViews()
{
    // The detail levels first: each reads its master's records while it lets go.
    const std::vector<TBorlexCxTableView*> views = AllTableViews();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        (*view)->ReleaseView();
}

void TBorlexCxGridControl::DataChanged()
{
    for (TBorlexCxTableView* view : AllTableViews())
        view->DataChanged();
}

void TBorlexCxGridControl::LanguageChanged()
{
    for (TBorlexCxTableView* view : AllTableViews())
        view->LanguageChanged();
    FillViewCombo();
    for (TBorlexCxChartView* chart : {ColumnValuesChartView, RowValuesChartView}) {
        if (chart)
            chart->LanguageChanged();
    }
}

void TBorlexCxGridControl::UnitSystemChanged()
{
    for (TBorlexCxTableView* view : AllTableViews())
        view->UnitSystemChanged();
}

void TBorlexCxGridControl::RebuildCharts()
{
    // The views read their data again first, so that the graphs are built from the present
    // records.
    DataChanged();
    if (ColumnValuesChartView)
        ColumnValuesChartView->BuildGraph();
    if (RowValuesChartView)
        RowValuesChartView->BuildGraph();
}

void TBorlexCxGridControl::ChartsFollowView(TBorlexCxTableView* view, bool layoutChanged)
{
    // Notices also come from views without the focus, such as details that were refilled; the
    // charts ignore those.
    if (!view || view != FFocusedView)
        return;
    if (ColumnValuesChartView) {
        // Rebuilding is needed after a layout change or when the chart shows another view or
        // field. A mere change of record just moves the chart to that record.
        if (layoutChanged || !ColumnValuesChartView->Shows(view, view->FocusedFieldIndex()))
            ColumnValuesChartView->BuildGraph();
        else
            ColumnValuesChartView->FollowRecord(view->FocusedBorlexRecordIndex());
    }
    if (RowValuesChartView) {
        RowValuesChartView->ParameterShortNames = view->HeaderShortNames();
        RowValuesChartView->SetBorlexRecordIndex(view->FocusedBorlexRecordIndex());
    }
}

void TBorlexCxGridControl::EndUpdate()
{
    // Calls may be nested: after two BeginUpdate calls the first EndUpdate does nothing and the
    // second sends one layout notice per view, in place of those held back meanwhile. A surplus
    // EndUpdate leaves the count at 0.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        for (TBorlexCxTableView* view : AllTableViews())
            view->NotifyLayout();
}
