/*
 * Runs the grid over small tables in memory and checks what reaches its item model, its table
 * views and the records behind them, then does the same for the dialogs and the panel that handle
 * saved views. A grid test builds its tables first, initializes the views on them and refreshes
 * the grid before looking at it; the tables are declared before the grid, so they outlive the raw
 * pointers handed to it. Input arrives as Qt events, menu actions or direct calls to a button's
 * handler. Message boxes are caught by a recorder that has to exist before the step that raises
 * them.
 */
#include "../grid/GridTestSupport.h"
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"

#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TW_BorlexCxUserView.h"
#include "editor/grid/TW_BorlexCxView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexCxViewSettingsController.h"
#include "editor/ui/TDlg_Allg_CxUserViewSave.h"
#include "editor/ui/TDlg_Edit_DuplicateRecord.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TDlgInputNameSimple.h"
#include "schema/fields/TW_FieldValidate.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GridWidgetTestDetail {

// The values are picked for the counts below: "sand" twice and "clay" once give two groups, a
// filter on "sand" leaves two rows, and the numbers add up to 15 in all but to 10 for "sand". The
// caller owns the table; a view gets only a pointer to it.
std::unique_ptr<TWClass_Table> WidgetTable()
{
    auto table = NewGridTable();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
    fields->AddTextFieldDef(u"SOIL"_s, 20, u"Soil"_s);
    fields->AddLongFieldDef(u"N"_s, u"Number"_s);
    AddGridRow(*table, {u"B1"_s, u"sand"_s, u"3"_s});
    AddGridRow(*table, {u"B2"_s, u"clay"_s, u"5"_s});
    AddGridRow(*table, {u"B3"_s, u"sand"_s, u"7"_s});
    return table;
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent delivers the key before it returns, so a caller can check the effect on its next
    // line.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

QString OneLine(const QString& text)
{
    // Undoes the line breaks of the message box, so that a text compares equal wherever it was
    // wrapped.
    return QString(text).replace(u"\r\n"_s, u" "_s).simplified();
}

// Details of the widget table's B2, by the master's name.
std::unique_ptr<TWClass_Table> DetailTable()
{
    auto details = NewGridTable();
    // Both tables come from NewGridTable, so this one gets a description of its own.
    details->TableStructure()->Description()->SetTab_Desc(u"T2"_s);
    details->TableStructure()->FieldDefs()->AddTextFieldDef(u"MNAME"_s, 20, u"Master"_s);
    details->TableStructure()->FieldDefs()->AddTextFieldDef(u"VALUE"_s, 20, u"Value"_s);
    // Only B2 has details. A level that fails to follow its master therefore shows up as a wrong
    // count: 2 for B2, 0 for B1 and B3.
    AddGridRow(*details, {u"B2"_s, u"x"_s});
    AddGridRow(*details, {u"B2"_s, u"y"_s});
    return details;
}

// The grid shown with the masters on its main level and their details on a level below; the
// detail level.
TBorlexCxTableView* ShowMasterAndDetails(TBorlexCxGrid& grid, TWClass_Table& masters, TWClass_Table& details)
{
    grid.resize(600, 300);
    grid.MainView()->Initialize(&masters, tuc_original, true);
    TBorlexCxTableView* detail = grid.AddDetailView(grid.MainView());
    // The details hang on the master by MNAME and NAME, which are field 0 in their tables.
    detail->Initialize(&details, 0, 0, tuc_original, true);
    grid.RefreshGrid();
    grid.show();
    return detail;
}

// The line edit the grid opened on its current cell; none.
QLineEdit* ShownCellEditor(TBorlexCxGrid& grid)
{
    // Hidden line edits are passed over, as Qt may keep a closed editor until its deferred
    // deletion. isVisible also needs the grid itself to be shown; otherwise the result is null.
    QLineEdit* editor = nullptr;
    for (QLineEdit* line : grid.viewport()->findChildren<QLineEdit*>())
        if (line->isVisible())
            editor = line;
    return editor;
}

} // namespace GridWidgetTestDetail

using namespace GridWidgetTestDetail;

TEST(GridWidget, ShowsTheViewAndFollowsItsFocus)
{
    auto table = WidgetTable();
    TBorlexCxGrid grid;
    grid.resize(600, 300);
    grid.MainView()->Initialize(table.get(), tuc_original, true);
    grid.RefreshGrid();
    grid.show();
    // Checks the rules of Qt's item models whenever the model signals a change, and aborts on a
    // breach. It lives to the end of the test and so also watches the sorting, grouping and
    // filtering below.
    QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), u"Soil"_s);
    EXPECT_EQ(grid.model()->index(2, 0).data().toString(), u"B3"_s);
    EXPECT_EQ(grid.model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(244, 244, 244));
    // The focus is tested both ways: set in the view it moves the grid's current index, and set in
    // the grid it moves the view's record and field.
    grid.MainView()->SetFocusedBorlexRecordIndex(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 1));
    EXPECT_EQ(grid.MainView()->FocusedBorlexRecordIndex(), 1);
    EXPECT_EQ(grid.MainView()->FocusedFieldIndex(), 1);

    // Sorting by the header and grouping through its menu.
    grid.MainView()->SortByColumn(0, gcx_soDescending);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), u"B3"_s);
    // The caller owns the menu. Its actions are found by object name, which does not depend on the
    // language of their texts.
    std::unique_ptr<QMenu> menu(grid.CreateHeaderMenu(1));
    ASSERT_NE(menu, nullptr);
    QAction* group = menu->findChild<QAction*>(u"GroupBy"_s);
    ASSERT_NE(group, nullptr);
    group->trigger();
    EXPECT_TRUE(grid.isColumnHidden(1)) << "a grouped column leaves the columns";
    // Two group rows, clay and sand, plus the three records.
    EXPECT_EQ(grid.model()->rowCount(), 5);
    EXPECT_TRUE(grid.model()->index(0, 0).data(Qt::DisplayRole).toString().startsWith(u"Soil: clay"_s));
    EXPECT_TRUE(grid.GroupByBox()->isVisible());

    // The filter pop-up lists the values; a checked one filters.
    grid.MainView()->SetColumnGroupIndex(1, -1);
    // The column was ungrouped just before, so the row count below counts records alone. The
    // pop-up has one entry for each different value, sorted: clay, then sand.
    std::unique_ptr<QMenu> filter(grid.CreateFilterPopup(1));
    ASSERT_EQ(filter->actions().size(), 2);
    EXPECT_EQ(filter->actions()[0]->text(), u"clay"_s);
    filter->actions()[1]->setChecked(true);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_TRUE(grid.MainView()->State_HasActiveFilter());

    // The footer shows the sums under their column.
    menu.reset(grid.CreateHeaderMenu(2));
    // The reset above deleted the earlier menu and its actions with it, so the group pointer must
    // not be used from here on.
    menu->findChild<QAction*>(u"SummarySum"_s)->trigger();
    EXPECT_TRUE(grid.FooterBar()->isVisible());
    // The sum covers only the rows the filter lets through: 3 + 7 = 10, without the 5 of the clay
    // row.
    EXPECT_EQ(grid.MainView()->FooterSummaryText(grid.MainView()->SummaryItems().front()), u"SUM=10"_s);
}

// A grid whose view cannot be customized: a click on the header sorts no more, a right click
// opens no header menu, the group box is hidden and the columns keep their places.
TEST(GridWidget, AGridWithoutViewCustomizingKeepsItsView)
{
    auto table = WidgetTable();
    TBorlexCxGrid grid;
    grid.resize(600, 300);
    grid.MainView()->Initialize(table.get(), tuc_original, true);
    // Switched on without any grouped column, so that the box is there to disappear later.
    grid.MainView()->GroupByBoxVisible = true;
    grid.RefreshGrid();
    grid.show();
    // The clicks are aimed at positions in the header, which are settled only once the window is
    // on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QHeaderView* header = grid.horizontalHeader();
    const auto clickSoil = [&grid, header] {
        // Aims at the middle of the Soil section, away from the edges where a press would resize
        // the column. The name in the first row is returned, which shows the order of the records.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                                 header->height() / 2));
        QApplication::processEvents();
        return grid.model()->index(0, 0).data().toString();
    };
    // A right click on the header; whether a menu opened (it is closed at once).
    const auto rightClickOpensMenu = [header] {
        bool opened = false;
        // Armed before the click because an open menu can run its own event loop and hold up the
        // code below; the timer then fires inside that loop and closes it. Without a menu it fires
        // in processEvents further down, which must run before the function returns, as the timer
        // refers to a local variable.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        const QPoint at(header->sectionViewportPosition(1) + 5, header->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &event);
        QApplication::processEvents();
        return opened;
    };
    // As it is made, the grid sorts by a click, offers its menu and shows the group box.
    EXPECT_EQ(clickSoil(), u"B2"_s);
    EXPECT_TRUE(rightClickOpensMenu());
    EXPECT_TRUE(grid.GroupByBox()->isVisible());
    EXPECT_TRUE(header->sectionsMovable());

    grid.DisableViewCustomizing();
    QApplication::processEvents();
    // Another sort would have turned the order round and put a sand record first, so B2 still on
    // top means that the click did nothing.
    EXPECT_EQ(clickSoil(), u"B2"_s);
    EXPECT_FALSE(rightClickOpensMenu());
    EXPECT_FALSE(grid.GroupByBox()->isVisible());
    EXPECT_FALSE(header->sectionsMovable());
}

TEST(GridWidget, RefusedValueKeepsTheEditorOpen)
{
    auto table = WidgetTable();
    TBorlexCxGrid grid;
    grid.resize(600, 300);
    grid.MainView()->Initialize(table.get(), tuc_original, true);
    // Refuses just the one word and leaves info as it came for any other text, which lets "gravel"
    // through later.
    grid.MainView()->OnCellValidate = [](TBorlexCxTableView*, TWClass_Record*, int, QString& text, double,
                                         TTW_ValidInfo& info) {
        if (text == u"bad"_s) {
            info.IsValid = false;
            info.ErrorMessage = u"Not here."_s;
        }
    };
    grid.RefreshGrid();
    grid.show();
    grid.BeginDataEdit();
    // Column 1 is Soil; the value checked in the record below is the one of this cell.
    grid.setCurrentIndex(grid.model()->index(0, 1));
    grid.edit(grid.currentIndex());
    ASSERT_TRUE(grid.EditorOpen());
    QLineEdit* editor = ShownCellEditor(grid);
    ASSERT_NE(editor, nullptr);
    editor->setText(u"bad"_s);
    TMessageDialogRecorder dialogs;
    // Tab hands the text to the validation. A refusal raises the message and leaves both the
    // editor and the record as they were.
    PressKey(editor, Qt::Key_Tab);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(OneLine(dialogs.Requests[0].Text), u"Not here."_s);
    EXPECT_TRUE(grid.EditorOpen()) << "the editor stays open";
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), u"sand"_s);
    editor->setText(u"gravel"_s);
    PressKey(editor, Qt::Key_Tab);
    EXPECT_FALSE(grid.EditorOpen());
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), u"gravel"_s);
    EXPECT_EQ(grid.MainView()->FocusedFieldIndex(), 2) << "Tab went on to the next cell";
    // The refused attempt must leave no mark in the data source that could affect a later value.
    EXPECT_FALSE(grid.MainView()->BorlexCxDataSource()->SkipNextSetValue);
}

TEST(GridWidget, DetailLevelsAsTabs)
{
    auto masters = WidgetTable();
    auto details = DetailTable();
    TBorlexCxGrid grid;
    TBorlexCxTableView* detail = ShowMasterAndDetails(grid, *masters, *details);
    ASSERT_TRUE(grid.LevelTabs()->isVisible());
    EXPECT_EQ(grid.LevelTabs()->count(), 2);
    // Puts the focus on B2, the one master with details, before the level is changed.
    grid.MainView()->SetFocusedBorlexRecordIndex(1);
    grid.LevelTabs()->setCurrentIndex(1);
    EXPECT_EQ(grid.FocusedTableView(), detail);
    // The grid's model now answers for the detail level: the two rows of B2 instead of the three
    // masters.
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.model()->index(1, 1).data().toString(), u"y"_s);
    grid.LevelTabs()->setCurrentIndex(0);
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

// A new master record left empty goes again; the detail level then shows the records of the
// master that has the focus once more, not those of the record that went.
TEST(GridWidget, ADetailLevelFollowsTheMasterAfterACancelledNewRecord)
{
    auto masters = WidgetTable();
    auto details = DetailTable();
    TBorlexCxGrid grid;
    TBorlexCxTableView* detail = ShowMasterAndDetails(grid, *masters, *details);
    grid.SetEditMode(true);
    grid.MainView()->SetFocusedBorlexRecordIndex(1);
    // Fixes the starting count, so that the 0 after the insert and the 2 after the cancel are both
    // real changes.
    ASSERT_EQ(detail->BorlexCxDataSource()->RecordCount(), 2);
    grid.InsertRecord();
    ASSERT_TRUE(grid.MainView()->IsInserting());
    EXPECT_EQ(detail->BorlexCxDataSource()->RecordCount(), 0) << "the new record has no details";
    grid.MainView()->CancelEdit();
    // The focus returns to the row it had before the insert; the detail checks below rest on that.
    ASSERT_EQ(grid.MainView()->FocusedBorlexRecordIndex(), 1);
    EXPECT_EQ(detail->BorlexCxDataSource()->MasterKey(), u"B2"_s);
    EXPECT_EQ(detail->BorlexCxDataSource()->RecordCount(), 2);
}

// A new master record typed and posted: the detail level takes its key at once and shows its
// details, as it does when the focus comes to the record.
TEST(GridWidget, ADetailLevelFollowsAPostedNewMasterRecord)
{
    auto masters = WidgetTable();
    auto details = DetailTable();
    // The detail waits for a master B4 that does not exist yet. Its single row tells the right
    // result, 1, from a level left empty, 0, and from one still on B2, 2.
    AddGridRow(*details, {u"B4"_s, u"z"_s});
    TBorlexCxGrid grid;
    TBorlexCxTableView* detail = ShowMasterAndDetails(grid, *masters, *details);
    grid.SetEditMode(true);
    // B3 has no details, so nothing shown later can be left over from the record focused before
    // the insert.
    grid.MainView()->SetFocusedBorlexRecordIndex(2);
    grid.InsertRecord();
    ASSERT_TRUE(grid.MainView()->IsInserting());
    EXPECT_EQ(detail->BorlexCxDataSource()->RecordCount(), 0) << "the new record has no details";
    // The insert moved the grid's focus to the new record, so its row is read from the current
    // index and not assumed. Column 0 holds the key the details refer to.
    const int row = grid.currentIndex().row();
    grid.setCurrentIndex(grid.model()->index(row, 0));
    grid.edit(grid.currentIndex());
    ASSERT_TRUE(grid.EditorOpen());
    QLineEdit* editor = ShownCellEditor(grid);
    ASSERT_NE(editor, nullptr);
    editor->setText(u"B4"_s);
    // Tab ends only the cell's editor; the record is still being inserted until PostEdit, which
    // takes it into the table as the fourth.
    PressKey(editor, Qt::Key_Tab);
    ASSERT_FALSE(grid.EditorOpen());
    ASSERT_TRUE(grid.MainView()->PostEdit());
    EXPECT_FALSE(grid.MainView()->IsInserting());
    ASSERT_EQ(masters->RecordCount(), 4);
    EXPECT_EQ(detail->BorlexCxDataSource()->MasterKey(), u"B4"_s);
    EXPECT_EQ(detail->BorlexCxDataSource()->RecordCount(), 1);
}

TEST(GridWidget, FixedBandStaysAtTheLeft)
{
    auto table = WidgetTable();
    // Set before Initialize, so that the view is built with the mark in place. The band then
    // reaches up to and including column 0.
    table->TableStructure()->FieldDefs()->FieldDef(0)->SetIsLastFixedCol(true);
    TBorlexCxGrid grid;
    grid.resize(600, 300);
    grid.MainView()->Initialize(table.get(), tuc_original, true);
    grid.RefreshGrid();
    grid.show();
    // The band is a second table view on the grid's own model. It shows the fixed columns by
    // hiding the others, so the two cannot differ in their data.
    auto* fixed = grid.findChild<QTableView*>(u"FixedBand"_s);
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isVisible());
    EXPECT_FALSE(fixed->isColumnHidden(0));
    EXPECT_TRUE(fixed->isColumnHidden(1));
    EXPECT_EQ(fixed->model(), grid.model());
}

// ---- Dialogs ------------------------------------------------------------------------------------------

TEST(GridDialogs, SaveViewRefusesTheAutomaticName)
{
    // Two views are made, the default one and "Mine", but the dialog's list offers only the
    // second.
    auto userView = TW_Borlex::CreateRoot<TWClass_BorlexCxUserView>();
    userView->DefaultViewNeeded();
    userView->ViewNeeded(u"Mine"_s);
    // The name is tried as it stands and in capitals, since the refusal has to ignore case.
    for (const QString& name : {TWClass_BorlexCxView::AutoSaveUserViewGUIName(),
                                TWClass_BorlexCxView::AutoSaveUserViewGUIName().toUpper()}) {
        TDlg_Allg_CxUserViewSave dialog(*userView);
        EXPECT_EQ(dialog.DropD->count(), 1) << "only the named views";
        dialog.DropD->setCurrentText(name);
        // A fresh recorder for each name, so that one request is expected each time.
        TMessageDialogRecorder dialogs;
        // The handler is called directly and the dialog never runs, so its result changes only if
        // the handler accepts.
        dialog.ButtonOKClick();
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(OneLine(dialogs.Requests[0].Text), OneLine(LocalizedStringFmt(5148, {TWVariant(name)})));
        EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(5147));
        EXPECT_EQ(dialog.CXView, nullptr);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    TDlg_Allg_CxUserViewSave dialog(*userView);
    // Differs from the stored "Mine" only in case and still counts as that view; the recorder
    // answers the question with yes.
    dialog.DropD->setCurrentText(u"mine"_s);
    TMessageDialogRecorder dialogs(mrYes);
    dialog.ButtonOKClick();
    ASSERT_EQ(dialogs.Requests.size(), 1u) << "an existing name is replaced after a question";
    EXPECT_EQ(dialog.CXView, userView->FindView(u"Mine"_s));
    TDlg_Allg_CxUserViewSave empty(*userView);
    empty.DropD->setCurrentText(QString());
    empty.ButtonOKClick();
    // The same recorder is still at work and already holds the earlier question, hence the last
    // entry.
    EXPECT_EQ(OneLine(dialogs.Requests.back().Text), OneLine(LocalizedString(1643)));
}

TEST(GridDialogs, DuplicateDialogAndNameInput)
{
    TDlg_Edit_DuplicateRecord withDetails(true);
    EXPECT_EQ(withDetails.windowTitle(), LocalizedString(2668));
    // isHidden tells whether the box itself was hidden; isVisible would be false for both dialogs,
    // as neither is shown.
    EXPECT_FALSE(withDetails.CBDetails->isHidden());
    EXPECT_TRUE(withDetails.RBLast->isChecked());
    TDlg_Edit_DuplicateRecord without(false);
    EXPECT_TRUE(without.CBDetails->isHidden());

    // The arguments are the title's number, the starting text, the greatest length and whether a
    // text is required. "sand" fits into the 5 characters and makes OK available from the start.
    TDlgInputNameSimple input(1693, u"sand"_s, 5, true);
    EXPECT_EQ(input.windowTitle(), LocalizedString(1693));
    EXPECT_EQ(input.Edit()->maxLength(), 5);
    EXPECT_TRUE(input.ButtonOK()->isEnabled());
    input.Edit()->clear();
    EXPECT_FALSE(input.ButtonOK()->isEnabled()) << "a required text";
}

TEST(GridDialogs, ViewSettingsPanelSwitchesViews)
{
    auto table = WidgetTable();
    TBorlexCxGrid grid;
    grid.MainView()->Initialize(table.get(), tuc_original, true);
    grid.RefreshGrid();
    TBorlexCxViewSettingsController panel;
    panel.SetBorlexCxGrid(&grid);
    // With no view saved, the list still has one entry, the one that stands for no named view.
    EXPECT_EQ(panel.Views->count(), 1);
    // Hidden before the view is saved, so that the missing column is part of "NoSoil" and shows
    // later whether that view was applied.
    grid.MainView()->SetColumnVisible(u"SOIL"_s, false);
    grid.SaveUserViewAs(u"NoSoil"_s);
    EXPECT_EQ(panel.Views->count(), 2);
    EXPECT_EQ(panel.Views->currentText(), u"NoSoil"_s);
    panel.Views->setCurrentIndex(0);
    // Changing the index in code does not make a combo box emit textActivated, which is meant for
    // choices by the user, so the signal is sent by hand.
    Q_EMIT panel.Views->textActivated(panel.Views->currentText());
    EXPECT_TRUE(grid.CurrentUserViewName().isEmpty());
    TMessageDialogRecorder dialogs(mrYes);
    // This button asks first, and the recorder says yes. "NoSoil" can still be chosen afterwards,
    // so the view itself was kept.
    panel.ButtonClick(184);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Text, LocalizedString(5151));
    Q_EMIT panel.Views->textActivated(u"NoSoil"_s);
    EXPECT_FALSE(grid.MainView()->IsColumnVisible(u"SOIL"_s));
    // Takes back both things the view had set: the hidden column is shown again and no view name
    // is current.
    panel.ButtonClick(182);
    EXPECT_TRUE(grid.MainView()->IsColumnVisible(u"SOIL"_s)) << "reset";
    EXPECT_TRUE(grid.CurrentUserViewName().isEmpty());
    // The save button sits 24 pixels to the right of the default button.
    EXPECT_EQ(panel.TB_VSSave->x(), panel.TB_VSDefault->x() + 24);
}
