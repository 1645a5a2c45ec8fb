/*
 * Drives the measurement editor with simulated clicks and keystrokes, and reads the outcome back
 * from the grid, by SQL through PlainRows, or through the backend's own client. OpenOnBorehole
 * comes first: it starts the program, adds the data types, opens the editor on the water analysis
 * page and fills the site and the invid that the SQL readers take. The entering steps share the
 * grid's current cell and focused record as their state, and those that move to another page or
 * investigation type go back to the water analysis at their end. Handlers for dialogs and message
 * boxes are registered before the click that raises them, and ExpectAllWindowsSeen follows that
 * click. The readers return one string per row with the values joined by '|', so that a test can
 * compare whole lists.
 */
#include "MeasurementWalk.h"

#include "GridTyping.h"

#include "DatabaseClientRows.h"
#include "TBorlexWindowDriver.h"

#include "commands/TW_MethodHandler.h"
#include "database/schema/TPJO_Database.h"
#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_InputOptions.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_RecordMask.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace GridTyping;

namespace MeasurementWalk {

// The first live form that is a TMES_Editor, or null when none is open. CloseMeasurementEditor
// takes the null as proof that the editor is gone.
TMES_Editor* MeasurementEditor()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* editor = dynamic_cast<TMES_Editor*>(form))
            return editor;
    return nullptr;
}

// The database of the node at the path.
TPJO_Database* DatabaseOf(TBorlexWindowDriver& driver, const QStringList& path)
{
    // The cast gives null both for missing node data and for a node of another kind, so the caller
    // gets a null database in either case and has to check for it.
    auto* node = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(driver.Node(path)));
    return node ? node->GetWDODatabase() : nullptr;
}

// The water analysis (or the data type of the descriptor) of the system library added to the
// database for boreholes, with the options asked for besides its own.
bool AddWaterAnalysis(TPJO_Database& physical, const QString& descriptor,
                      const std::vector<TWClass_MeasurementDataType::TDataTypeOption>& options,
                      const QStringList& invTypes)
{
    // The system data is loaded before the system description is asked for. A descriptor that is
    // not found there returns false before anything has been changed.
    physical.MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    TWClass_MeasurementDataType* source = system ? system->DATATYPE_ROOT_FindDataType(descriptor) : nullptr;
    if (!source)
        return false;
    // The source belongs to the system description and outlives this call, so its options are kept
    // here and put back after the adding, whether that succeeded or not. Otherwise a later call
    // for the same descriptor would start with the options of this one.
    const uint32_t own = source->Options();
    for (const auto option : options)
        source->SetOption(option, true);
    const bool added = physical.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, invTypes);
    source->SetOptions(own);
    return added;
}

// Tab from cell to cell until the field's cell is the current one.
void TabTo(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& field)
{
    const int column = FieldIndex(grid, field);
    // No key is pressed when the cell is already current. The bound of 60 ends the loop when Tab
    // never arrives at the column, and the assertion below then names the field.
    for (int step = 0; step < 60 && grid.currentIndex().column() != column; ++step)
        PressKey(driver, Qt::Key_Tab);
    ASSERT_EQ(grid.currentIndex().column(), column) << field.toStdString();
}

void ClickEditorButton(TBorlexWindowDriver& driver, TMES_Editor& editor, int32_t tag)
{
    // A missing, hidden or disabled button fails here, with its object name in the latter two
    // cases, instead of showing up later as an effect that did not come. The assertions leave this
    // function alone; the caller carries on unless it looks at HasFatalFailure.
    TBorlexSpeedButton* button = editor.Button(tag);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    driver.Click(button);
    driver.Settle();
}

// The samples of the measuring point as stored: "name|date|PH|CL", numbers as numbers (the
// water analysis keeps a column per parameter).
QStringList StoredSamples(const TWalkSite& site, const QString& invid)
{
    QStringList rows;
    for (const QString& line :
         PlainRows(site, u"SELECT r.SMPNAME, r.SMPDATE, v.PH, v.CL FROM BORLEX_MES_MESREG r JOIN "
                         u"BORLEX_MES_WANTAB01 v ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                             invid + u"' ORDER BY r.SMPNAME"_s)) {
        // The backends may write the same value differently, so the row is brought to one form:
        // "W1|2024-05-17 00:00:00|7.20|" becomes "W1|2024-05-17|7.2|". The split keeps empty
        // parts, so an empty last value still counts as the fourth.
        QStringList values = line.split(u'|');
        if (values.size() == 4) {
            values[1] = values[1].left(10);
            for (int i = 2; i < 4; ++i) {
                bool number = false;
                const double read = values[i].toDouble(&number);
                if (number)
                    values[i] = QString::number(read);
            }
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

bool ClickDataTypePage(TBorlexWindowDriver& driver, TMES_Editor& editor, const QString& dataType)
{
    // The position of the data type in PageDataTypes also serves as the index of its tab. An
    // unknown data type gives -1, which is reported with the list of pages there are.
    const int page = int(editor.PageDataTypes().indexOf(dataType));
    EXPECT_GE(page, 0) << editor.PageDataTypes().join(u',').toStdString();
    // A page that is already active is not clicked again. The checks here do not end the test; the
    // return value tells the caller whether the page is active and has a grid to work on.
    if (page >= 0 && editor.ActiveDataType() != dataType) {
        QTabBar* pages = editor.Pages();
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page).center());
        driver.Settle();
    }
    EXPECT_EQ(editor.ActiveDataType(), dataType);
    return editor.Grid() && editor.ActiveDataType() == dataType;
}

bool ClickWaterAnalysisPage(TBorlexWindowDriver& driver, TMES_Editor& editor)
{
    return ClickDataTypePage(driver, editor, u"WAN"_s);
}

// The program on its own database of the backend (a server's made afresh); false, with the
// failure, when the server is not reachable.
bool StartOn(TBorlexWindowDriver& driver, TTestBackend backend, TWalkSite& site)
{
    // The embedded database needs no server, so this branch cannot end in the "not reachable"
    // failure.
    if (backend == TTestBackend::SQLite) {
        site = StartOnEmbeddedDatabase(driver);
        return true;
    }
    TTestServerSettings server;
    QString whyNot;
    // ADD_FAILURE does not stop the test, so the false returned with it is what keeps the caller
    // from going on. The site is left as it was passed in.
    if (!RecreateTestServerDatabase(backend, u"borlex_test_e2e_mesedit"_s, server, whyNot)) {
        ADD_FAILURE() << TestBackendName(backend) << " is not reachable: " << whyNot.toStdString();
        return false;
    }
    site = StartOnServerDatabase(driver, server, backend);
    return true;
}

// The program on its own database with the borehole "B 1" whose boreholes hold the water
// analysis; the borehole selected and "Measurement data" pressed: the editor on the water
// analysis's page (none when it did not come), and the borehole's measuring point.
TMES_Editor* OpenOnBorehole(TBorlexWindowDriver& driver, TWalkSite& site, QString& invid,
                            bool withGroundwaterLevels, bool withGroupTabs, TTestBackend backend,
                            const std::vector<TWClass_MeasurementDataType::TDataTypeOption>& waterOptions,
                            const QString& groundLevel, const std::vector<TSample>& samples,
                            const THabits& habits)
{
    // The steps build on each other: the program has to run before the borehole can be saved, the
    // borehole has to be saved before its node can be selected, and the data types are added
    // before the editor opens and shows its pages.
    if (!StartOn(driver, backend, site))
        return nullptr;
    // The water analysis's parameters in one grid unless the tabs are asked for.
    if (!withGroupTabs)
        ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowStfGrp"_s, 0);
    // HasFatalFailure catches assertions that failed inside the helpers called so far, since such
    // an assertion returns from its own function only.
    if (::testing::Test::HasFatalFailure() || !SaveNamedBorehole(driver, site, groundLevel, samples, habits))
        return nullptr;
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    EXPECT_NE(physical, nullptr);
    // EXPECT_NE lets the function run on, so each use of the database tests the pointer again; the
    // null is turned into an early return further down.
    EXPECT_TRUE(physical && AddWaterAnalysis(*physical, u"WAN"_s, waterOptions));
    if (withGroundwaterLevels) {
        EXPECT_TRUE(physical && AddWaterAnalysis(*physical, u"GWS"_s));
    }
    // L01 is added for the investigation type PRB, and only when samples were passed.
    // EnterSampleTests, DeleteSampleTest and GridSampleTests go to that page, so they belong after
    // a call with samples.
    if (!samples.empty()) {
        EXPECT_TRUE(physical && AddWaterAnalysis(*physical, u"L01"_s, {}, {u"PRB"_s}));
    }
    // The borehole is its own measuring point of boreholes.
    const QStringList borehole = BoreholePath(driver, site, Name);
    EXPECT_FALSE(borehole.isEmpty());
    driver.SelectNode(borehole);
    auto* boreholeNode = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(borehole)));
    if (!physical || !boreholeNode)
        return nullptr;
    // The measuring point's key is composed of the project's ID, the location number filled up to
    // four digits and a fixed ending: location 12 gives "0012", followed by "BOH000".
    // ClientRegister and ClientSampleTests cut the ending off again with left(10), which fits a
    // project ID of six characters.
    invid = boreholeNode->PRJ_ID() + QString::number(boreholeNode->LOC_ID()).rightJustified(4, u'0') +
            u"BOH000"_s;
    // The command is found by its localized caption and works on the selected node, so the
    // borehole has to be selected before this click. The editor's title is compared with the same
    // text below.
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    EXPECT_NE(editor, nullptr) << "the measurement editor opened";
    if (!editor)
        return nullptr;
    EXPECT_EQ(editor->windowTitle(), LocalizedString(6210));
    // An editor that opened but did not reach the water analysis page is reported as null too, so
    // a non-null result means that its grid can be used.
    return ClickWaterAnalysisPage(driver, *editor) ? editor : nullptr;
}

// Edit, insert and the new sample's name and date typed, Tab between them.
void StartSample(TBorlexWindowDriver& driver, TMES_Editor& editor, const THabits& habits, const QString& name)
{
    // Edit is clicked without a look at its state, so the editor is expected outside edit mode
    // here; InsertNamedRecord is the variant that checks first. The Tab after the name has to land
    // in the date cell. No key follows the date, so the caller decides how that cell is left.
    ClickEditorButton(driver, editor, MesTB_Edit);
    ClickEditorButton(driver, editor, MesTB_InsertLine);
    ClickCell(driver, *editor.Grid(), u"SMPNAME"_s);
    TypeKeys(driver, name);
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"01.02.2024"_s));
}


// Opens the editor again on a borehole that OpenOnBorehole has already saved, without touching the
// database or its data types. The editor returned is a new one, so pointers from before the
// closing are to be replaced by it.
TMES_Editor* ReopenOnBorehole(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    const QStringList borehole = BoreholePath(driver, site, Name);
    EXPECT_FALSE(borehole.isEmpty());
    if (borehole.isEmpty())
        return nullptr;
    driver.SelectNode(borehole);
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    EXPECT_NE(editor, nullptr) << "the measurement editor opened";
    return editor && ClickWaterAnalysisPage(driver, *editor) ? editor : nullptr;
}

namespace {

// The text the grid shows in the field's cell of the current row.
QString ShownInCurrentRow(const TBorlexCxGrid& grid, const QString& field)
{
    // The model is asked for its display text, so the result is the formatted value, such as
    // "25,20", where the record itself holds 25.2.
    const QAbstractItemModel* model = grid.model();
    return model->data(model->index(grid.currentIndex().row(), FieldIndex(grid, field))).toString();
}

// Each value typed into its field's cell, reached by Tab.
void TypeIntoCells(TBorlexWindowDriver& driver, TBorlexCxGrid& grid,
                   std::initializer_list<std::pair<QString, QString>> values)
{
    // TabTo only moves forward, so the callers list the fields in the order in which Tab reaches
    // them. The last value's cell is not left here; a caller that needs the value taken over
    // presses Tab or clicks elsewhere afterwards.
    for (const auto& [field, value] : values) {
        TabTo(driver, grid, field);
        // A failed assertion in TabTo ends TabTo alone. Without this check the value would be
        // typed into whatever cell happens to be current.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        TypeKeys(driver, value);
    }
}

} // namespace

// Enters W1 and W2 and leaves both saved. It expects the water analysis page outside edit mode, as
// OpenOnBorehole leaves it. Numbers are typed with the decimal comma, dates in the form the habits
// ask for.
void EnterWaterSamples(TBorlexWindowDriver& driver, TMES_Editor& editor, const THabits& habits)
{
    TBorlexCxGrid* grid = editor.Grid();
    ASSERT_NE(grid, nullptr);
    const int invidColumn = FieldIndex(*grid, u"INVID"_s);
    // Two states are accepted: the grid has no INVID column at all, for which the index is
    // negative, or it has one that is hidden.
    EXPECT_TRUE(invidColumn < 0 || grid->isColumnHidden(invidColumn)) << "the point's own records need no point column";
    ClickEditorButton(driver, editor, MesTB_Edit);
    ClickEditorButton(driver, editor, MesTB_InsertLine);
    ClickCell(driver, *grid, u"SMPNAME"_s);
    TypeKeys(driver, u"W1"_s);
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"17.05.2024"_s));
    TypeIntoCells(driver, *grid,
                  {{u"SMPTIME"_s, u"10:30"_s},
                   {u"CA"_s, u"12,5"_s},
                   {u"MG"_s, u"3,2"_s},
                   {u"NA"_s, u"8,1"_s},
                   {u"K"_s, u"1,4"_s}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The Tab leaves the K cell, so that the last of the four values is in the record before the
    // sum is read.
    PressKey(driver, Qt::Key_Tab);
    // 12.5 + 3.2 + 8.1 + 1.4 = 25.2 (python3), shown with two decimals and the decimal comma.
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    // EXPECT_DOUBLE_EQ allows for the rounding of binary fractions, as these values have no exact
    // representation. The stored number and the displayed text are checked separately, since the
    // text would hide a small error.
    EXPECT_DOUBLE_EQ(grid->FocusedRecord()->GetValueReal(FieldIndex(*grid, u"SUMKAT"_s)), 25.2);
    EXPECT_EQ(ShownInCurrentRow(*grid, u"SUMKAT"_s), u"25,20"_s);
    TypeIntoCells(driver, *grid, {{u"PH"_s, u"7,2"_s}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // W2 with a pH the rule refuses: the record is not posted and the pH stays to be mended.
    ClickEditorButton(driver, editor, MesTB_InsertLine);
    ClickCell(driver, *grid, u"SMPNAME"_s);
    TypeKeys(driver, u"W2"_s);
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"18.05.2024"_s));
    TypeIntoCells(driver, *grid, {{u"PH"_s, u"15"_s}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QString refusal;
    // The message is awaited before Save is clicked because it comes up during that click. It is
    // written into refusal, which is read only after ExpectAllWindowsSeen.
    NextMessage(driver, refusal);
    ClickEditorButton(driver, editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    // Both texts are simplified, so line breaks and repeated blanks in the message do not matter
    // to the comparison. The next check looks for the rule's own name in the raw text.
    EXPECT_TRUE(refusal.simplified().contains(LocalizedString(7491).simplified())) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(u"pH range [PH]"_s)) << refusal.toStdString();
    EXPECT_EQ(grid->currentIndex().column(), FieldIndex(*grid, u"PH"_s)) << "the refused field has the focus";
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    // The focus must still be on W2, since the mending below goes into the focused row: 6,9
    // replaces the refused 15 and the record is saved with the second click on Save.
    EXPECT_EQ(grid->FocusedRecord()->GetValue(MesFld_SMPNAME), u"W2"_s);
    ClickCell(driver, *grid, u"PH"_s);
    TypeKeys(driver, u"6,9"_s);
    ClickEditorButton(driver, editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
}

// Changes W1's calcium from 12,5 to 13,0 through the record dialog instead of the grid. It needs
// the samples of EnterWaterSamples and the editor still in edit mode.
void ChangeCalciumInMask(TBorlexWindowDriver& driver, TMES_Editor& editor)
{
    TBorlexCxGrid* grid = editor.Grid();
    ASSERT_NE(grid, nullptr);
    // The column index of the field in the grid is also the number under which the dialog's row
    // control is looked up.
    const int ca = FieldIndex(*grid, u"CA"_s);
    // W1 is reached with the first- or the last-record button, as the grid orders the samples.
    ClickEditorButton(driver, editor, MesTB_TopDS);
    // With two samples W1 is at one end or the other, so trying both ends is enough. The name is
    // asserted afterwards, because a wrong row would have its calcium changed.
    if (grid->FocusedRecord() && grid->FocusedRecord()->GetValue(MesFld_SMPNAME) != u"W1"_s)
        ClickEditorButton(driver, editor, MesTB_BottomDS);
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    ASSERT_EQ(grid->FocusedRecord()->GetValue(MesFld_SMPNAME), u"W1"_s);
    ClickCell(driver, *grid, u"CA"_s);
    bool seen = false;
    // The handler is registered first and runs when the button below opens the dialog. It captures
    // local variables by reference, so the dialog has to be finished before this function returns.
    // An assertion inside leaves the handler only, hence the separate seen flag.
    driver.OnWindow<TDlgRecord>([&](TDlgRecord& dialog) {
        seen = true;
        QWidget* value = dialog.RowControl(u"Edt"_s, ca);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(qobject_cast<QLineEdit*>(value)->text(), u"12,50"_s);
        driver.Type(value, u"13,0"_s);
        // Tab leaves the edit before OK is clicked, so the typed value is taken over as it would
        // be for a user moving on to the next field.
        PressKey(driver, Qt::Key_Tab);
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, editor, MesTB_InputMask);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    // 13 + 3.2 + 8.1 + 1.4 = 25.7 (python3): the sum follows the changed calcium.
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    EXPECT_DOUBLE_EQ(grid->FocusedRecord()->GetValueReal(FieldIndex(*grid, u"SUMKAT"_s)), 25.7);
    EXPECT_EQ(ShownInCurrentRow(*grid, u"SUMKAT"_s), u"25,70"_s);
    ClickEditorButton(driver, editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
}

// Turns on the quick input with a step of one day, lets Tab append a third record, checks its date
// and deletes it again. The grid has to hold exactly W1 and W2 at the start and holds two rows
// again at the end.
void AddQuickRecordAndDelete(TBorlexWindowDriver& driver, TMES_Editor& editor, const THabits& habits)
{
    TBorlexCxGrid* grid = editor.Grid();
    ASSERT_NE(grid, nullptr);
    bool seen = false;
    driver.OnWindow<TDlg_MesEdit_InputOptions>([&](TDlg_MesEdit_InputOptions& dialog) {
        seen = true;
        // The entry page's tab clicked: the dialog opens on the page shown last.
        QTabBar* tabs = dialog.Pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        driver.Settle();
        // A click toggles the box, so it is clicked only when it is not checked yet.
        if (!dialog.FastInputBox()->isChecked())
            driver.Click(dialog.FastInputBox());
        QSpinBox* days = dialog.SpanEdit(2);
        driver.Type(days, u"1"_s);
        PressKey(driver, Qt::Key_Tab);
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, editor, MesTB_Options);
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    // The defaults passed here, false and 0, differ from the expected values, so a setting that
    // was never written fails the check instead of passing by its default.
    EXPECT_TRUE(ExtReg_ReadBool(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"FastInput"_s, false));
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"FastInput_Day"_s, 0), 1);
    // On from the grid's last sample: Tab past its last cell appends the next record, dated one
    // day after it.
    ClickEditorButton(driver, editor, MesTB_BottomDS);
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    const QString last = grid->FocusedRecord()->GetValue(MesFld_SMPNAME);
    ASSERT_TRUE(last == u"W1"_s || last == u"W2"_s) << last.toStdString();
    // The expected date follows from the sample at the end of the grid: after W1 of 17.05. it is
    // 18.05., after W2 of 18.05. it is 19.05.
    const QString nextDay = last == u"W1"_s ? u"18.05.2024"_s : u"19.05.2024"_s;
    ClickCell(driver, *grid, u"PH"_s);
    // The loop stops as soon as the third row exists, because further Tabs would move on within
    // the new record. The bound of 60 ends it when no row is ever appended.
    for (int step = 0; step < 60 && grid->model()->rowCount() < 3; ++step)
        PressKey(driver, Qt::Key_Tab);
    ASSERT_EQ(grid->model()->rowCount(), 3);
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    EXPECT_EQ(grid->FocusedRecord()->GetValue(MesFld_SMPNAME), QString()) << "the new record has the focus";
    EXPECT_EQ(ShownInCurrentRow(*grid, u"SMPDATE"_s), habits.Shown(nextDay)) << "a day after " << last.toStdString();
    QString question;
    // The answer "Yes" is set up before the delete button is clicked, as the question appears
    // during the click. Its text has to be message 4746 filled with the count 1, so exactly one
    // record is about to go.
    driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
    ClickEditorButton(driver, editor, MesTB_DeleteLine);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.contains(LocalizedStringFmt(4746, {TWVariant(int32_t(1))}))) << question.toStdString();
    EXPECT_EQ(grid->model()->rowCount(), 2);
    ClickEditorButton(driver, editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
}

bool ChooseInvType(TBorlexWindowDriver& driver, TMES_Editor& editor, const QString& name)
{
    QComboBox* types = editor.InvTypes();
    int wanted = -1;
    // An entry matches by its full text or by the name followed by " : ". So "Borehole" finds
    // "Borehole" or "Borehole : ..." but not "Borehole sample". Without a combo box the loop does
    // not run, wanted stays -1 and the function returns before the pointer is used.
    for (int i = 0; types && i < types->count() && wanted < 0; ++i)
        if (types->itemText(i) == name || types->itemText(i).startsWith(name + u" : "_s))
            wanted = i;
    EXPECT_GE(wanted, 0) << "no investigation type " << name.toStdString();
    if (wanted < 0)
        return false;
    // The type is chosen only when it differs from the current one, so repeated calls cause no
    // needless reload of the page.
    if (types->currentIndex() != wanted) {
        driver.Choose(types, types->itemText(wanted));
        driver.Settle();
    }
    EXPECT_EQ(types->currentIndex(), wanted);
    return editor.Grid() != nullptr && types->currentIndex() == wanted;
}

namespace {

// The level tab of the grid clicked: 0 the records of the page's data type, 1 their detail records.
void ClickLevel(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, int level)
{
    // The tabs must be visible and include the level asked for, otherwise the click would hit
    // nothing. The assertion at the end makes sure that later cell clicks go to the intended
    // level.
    QTabBar* levels = grid.LevelTabs();
    ASSERT_TRUE(levels->isVisible()) << "the grid shows its levels";
    ASSERT_GT(levels->count(), level);
    QTest::mouseClick(levels, Qt::LeftButton, {}, levels->tabRect(level).center());
    driver.Settle();
    ASSERT_EQ(levels->currentIndex(), level);
}

} // namespace

namespace {

// On the data type's page in edit mode a new record inserted and its sample name typed.
void InsertNamedRecord(TBorlexWindowDriver& driver, TMES_Editor& editor, const QString& dataType,
                       const QString& name)
{
    // The page is switched first, since editor.Grid() and the buttons are then used for that page.
    // Edit is clicked only when it is not pressed yet. The name's cell is left open, so the caller
    // can go on with Tab.
    ASSERT_TRUE(ClickDataTypePage(driver, editor, dataType));
    ASSERT_NE(editor.Grid(), nullptr);
    if (!editor.Button(MesTB_Edit)->isChecked())
        ClickEditorButton(driver, editor, MesTB_Edit);
    ClickEditorButton(driver, editor, MesTB_InsertLine);
    ClickCell(driver, *editor.Grid(), u"SMPNAME"_s);
    TypeKeys(driver, name);
}

// The values typed into their cells (reached by Tab), the last one left by Tab, the record saved;
// it keeps the focus.
void TypeTabAndSave(TBorlexWindowDriver& driver, TMES_Editor& editor,
                    std::initializer_list<std::pair<QString, QString>> values)
{
    TypeIntoCells(driver, *editor.Grid(), values);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The Tab closes the last cell before Save is clicked. The focused record asserted at the end
    // is what callers read next with ShownInCurrentRow.
    PressKey(driver, Qt::Key_Tab);
    ClickEditorButton(driver, editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    ASSERT_NE(editor.Grid()->FocusedRecord(), nullptr);
}

} // namespace

// Enters the water content record BP1 and one single test below it, then returns to the borehole's
// water analysis. The order matters: the single tests belong to the focused record, so that record
// is saved before the level is changed.
void EnterSampleTests(TBorlexWindowDriver& driver, TMES_Editor& editor)
{
    ASSERT_TRUE(ChooseInvType(driver, editor, u"Borehole sample"_s));
    InsertNamedRecord(driver, editor, u"L01"_s, u"BP1"_s);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The grid is fetched after the page has changed, because editor.Grid() is the grid of the
    // active page.
    TBorlexCxGrid* grid = editor.Grid();
    TypeTabAndSave(driver, editor, {{u"WN"_s, u"18,5"_s}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(ShownInCurrentRow(*grid, u"WN"_s), u"18,50"_s);

    // The single test values of the focused water content record, on the grid's second level.
    ClickLevel(driver, *grid, 1);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ClickEditorButton(driver, editor, MesTB_InsertLine);
    EXPECT_TRUE(grid->isColumnHidden(FieldIndex(*grid, u"SMPNAME"_s)))
        << "a single test has no name of its own";
    ClickCell(driver, *grid, u"WNI"_s);
    // The first value is typed after a click into its cell, the second is reached by Tab from
    // there. Edit mode is still on from InsertNamedRecord, so it is not asked for again.
    TypeKeys(driver, u"17,9"_s);
    TypeTabAndSave(driver, editor, {{u"RHO"_s, u"1,852"_s}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(ShownInCurrentRow(*grid, u"WNI"_s), u"17,90"_s);
    EXPECT_EQ(ShownInCurrentRow(*grid, u"RHO"_s), u"1,852"_s);
    // The grid goes back to its first level before the page is left, so a later visit does not
    // begin on the detail records.
    ClickLevel(driver, *grid, 0);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(ChooseInvType(driver, editor, u"Borehole"_s));
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, editor));
}

// Deletes the one record on the given level: 0 for the water content record, 1 for its single
// test. Exactly one row is expected there, as EnterSampleTests leaves it, and none afterwards.
void DeleteSampleTest(TBorlexWindowDriver& driver, TMES_Editor& editor, int level)
{
    ASSERT_TRUE(ChooseInvType(driver, editor, u"Borehole sample"_s));
    ASSERT_TRUE(ClickDataTypePage(driver, editor, u"L01"_s));
    TBorlexCxGrid* grid = editor.Grid();
    ASSERT_NE(grid, nullptr);
    if (!editor.Button(MesTB_Edit)->isChecked())
        ClickEditorButton(driver, editor, MesTB_Edit);
    ClickLevel(driver, *grid, level);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // Each level has its own fields, so the cell that gives the row the focus is chosen by level.
    ClickCell(driver, *grid, level == 0 ? u"WN"_s : u"WNI"_s);
    QString question;
    driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
    ClickEditorButton(driver, editor, MesTB_DeleteLine);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.contains(LocalizedStringFmt(4746, {TWVariant(int32_t(1))}))) << question.toStdString();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    ClickEditorButton(driver, editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    if (level != 0)
        ClickLevel(driver, *grid, 0);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(ChooseInvType(driver, editor, u"Borehole"_s));
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, editor));
}

// Lists the rows of the first level and then those of the second in one list. After
// EnterSampleTests that is "BP1|18,50" followed by "17,90|1,852".
QStringList GridSampleTests(TBorlexWindowDriver& driver, TMES_Editor& editor)
{
    QStringList rows;
    if (!ChooseInvType(driver, editor, u"Borehole sample"_s) || !ClickDataTypePage(driver, editor, u"L01"_s))
        return rows;
    TBorlexCxGrid* grid = editor.Grid();
    const auto shown = [&](std::initializer_list<QString> fields) {
        // The model is taken from the grid on each call, not once outside, because changing the
        // level may change what the grid shows.
        const QAbstractItemModel* model = grid->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList values;
            for (const QString& field : fields)
                values.append(model->data(model->index(row, FieldIndex(*grid, field))).toString());
            rows.append(values.join(u'|'));
        }
    };
    shown({u"SMPNAME"_s, u"WN"_s});
    // A grid without a second level adds nothing here, while ClickLevel would record a failure for
    // it.
    if (grid->LevelTabs()->count() > 1) {
        ClickLevel(driver, *grid, 1);
        shown({u"WNI"_s, u"RHO"_s});
        ClickLevel(driver, *grid, 0);
    }
    ChooseInvType(driver, editor, u"Borehole"_s);
    ClickWaterAnalysisPage(driver, editor);
    return rows;
}

// Needs the GWS page, which OpenOnBorehole adds when groundwater levels are asked for. The Tab
// after the name leads to the date, as on the water analysis page.
void EnterGroundwaterLevel(TBorlexWindowDriver& driver, TMES_Editor& editor, const THabits& habits)
{
    // A sample needs its name: the level is named after the water sample of the day.
    InsertNamedRecord(driver, editor, u"GWS"_s, u"W1"_s);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    TBorlexCxGrid* grid = editor.Grid();
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"17.05.2024"_s));
    TypeIntoCells(driver, *grid, {{u"GWDEPTH"_s, u"1,5"_s}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    PressKey(driver, Qt::Key_Tab);
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    EXPECT_EQ(ShownInCurrentRow(*grid, u"GWDEPTH"_s), u"1,50"_s);
    ClickEditorButton(driver, editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, editor));
}

QStringList GridGroundwaterLevels(TBorlexWindowDriver& driver, TMES_Editor& editor)
{
    QStringList rows;
    if (!ClickDataTypePage(driver, editor, u"GWS"_s))
        return rows;
    // The values are collected before the page is changed back, since the grid belongs to the
    // active page. They are the displayed texts, so a depth typed as 1,5 appears as "1,50".
    const QAbstractItemModel* model = editor.Grid()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList values;
        for (const QString& field : {u"SMPDATE"_s, u"GWDEPTH"_s, u"GWLEVEL"_s})
            values.append(model->data(model->index(row, FieldIndex(*editor.Grid(), field))).toString());
        rows.append(values.join(u'|'));
    }
    ClickWaterAnalysisPage(driver, editor);
    return rows;
}

void CloseMeasurementEditor(TBorlexWindowDriver& driver)
{
    // The editor's button in the main window is looked up under the negated command number. After
    // the click the editor and its grid no longer exist, so callers must drop their pointers and
    // use ReopenOnBorehole.
    QToolButton* close = driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_MESEditor));
    ASSERT_NE(close, nullptr);
    driver.Click(close);
    driver.Settle();
    EXPECT_EQ(MeasurementEditor(), nullptr);
}

QStringList GridSamples(TMES_Editor& editor)
{
    QStringList rows;
    TBorlexCxGrid* grid = editor.Grid();
    if (!grid)
        return rows;
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList values;
        for (const QString& field : {u"SMPNAME"_s, u"CA"_s, u"SUMKAT"_s, u"PH"_s})
            values.append(model->data(model->index(row, FieldIndex(*grid, field))).toString());
        rows.append(values.join(u'|'));
    }
    // Sorted as text, the rows can be compared without regard to the order in which the grid shows
    // the samples: "W1|..." always comes before "W2|...".
    rows.sort();
    return rows;
}

namespace {

// The rows of the query as the backend's own client prints them, numbers from the third column on
// as numbers, empty values after the first column empty; "{day}" in the query stands for the day of the
// sample's date as the client's SQL writes it.
QStringList ClientRows(const TWalkSite& site, QString query)
{
    // Each backend has its own expression for cutting a timestamp down to the day. Putting it in
    // for "{day}" lets the queries below be written once for all of them.
    const QString day = site.Backend == TTestBackend::SQLite       ? u"date(r.SMPDATE)"_s
                        : site.Backend == TTestBackend::PostgreSQL ? u"r.SMPDATE::date"_s
                                                                   : u"DATE(r.SMPDATE)"_s;
    query.replace(u"{day}"_s, day);
    QStringList rows;
    for (const QString& line : DatabaseClientRows(site.Backend, site.DatabaseFile, query, site.Server.Database)) {
        QStringList values = line.split(u'|');
        // The first column is returned untouched, so a text NULL there is kept. In the MariaDB
        // client's output "W2|2024-05-18|NULL|NULL|NULL|NULL|6.90|NULL" becomes
        // "W2|2024-05-18|||||6.9|".
        for (qsizetype i = 1; i < values.size(); ++i) {
            // The mariadb client prints an empty value as NULL, the others print nothing.
            if (site.Backend == TTestBackend::MariaDB && values[i] == u"NULL"_s)
                values[i].clear();
            // The second column is text as well. Read as a number, a value such as "007" would
            // turn into "7".
            if (i < 2)
                continue;
            bool number = false;
            const double read = values[i].toDouble(&number);
            if (number)
                values[i] = QString::number(read);
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

} // namespace

// One row per water sample of this very point: name, day, the four cations, pH and their sum. The
// restriction to 'WAN' leaves out records of other data types at the same point.
QStringList ClientSamples(const TWalkSite& site, const QString& invid)
{
    return ClientRows(site, u"SELECT r.SMPNAME, {day}, v.CA, v.MG, v.NA, v.K, v.PH, v.SUMKAT FROM BORLEX_MES_MESREG r "
                            u"JOIN BORLEX_MES_WANTAB01 v ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                                invid + u"' AND r.DAT_TYPE = 'WAN' ORDER BY r.SMPNAME"_s);
}

// Lists the register across data types for the borehole and its samples. The first ten characters
// of the key are shared by both, so the LIKE covers points whose ending differs. The sample name
// is in the third column here, where ClientRows rewrites pure numbers; names such as W1 or BP1
// pass unchanged.
QStringList ClientRegister(const TWalkSite& site, const QString& boreholeInvid)
{
    return ClientRows(
        site,
        u"SELECT r.DAT_TYPE, r.INVID, r.SMPNAME, {day} FROM BORLEX_MES_MESREG r WHERE r.INVID LIKE '"_s +
            boreholeInvid.left(10) + u"%' ORDER BY r.DAT_TYPE, r.SMPNAME, r.SMPID"_s);
}

// Joins two queries into one list, the L01 records before the L02 ones, with rows of different
// length: "L01|BP1|18.5", then a row ending in "17.9|1.852|L01". The last value is the data type
// of the parent record; the LEFT JOIN keeps a single test in the list even without a parent and
// leaves that value empty.
QStringList ClientSampleTests(const TWalkSite& site, const QString& boreholeInvid)
{
    const QString points = u"r.INVID LIKE '"_s + boreholeInvid.left(10) + u"%'"_s;
    return ClientRows(site, u"SELECT r.DAT_TYPE, r.SMPNAME, v.WN FROM BORLEX_MES_MESREG r "
                            u"JOIN BORLEX_MES_L01TAB01 v ON v.SMPID = r.SMPID WHERE "_s +
                                points + u" AND r.DAT_TYPE = 'L01'"_s) +
           ClientRows(site,
                      u"SELECT r.DAT_TYPE, r.SMPNAME, v.WNI, v.RHO, m.DAT_TYPE FROM BORLEX_MES_MESREG r "
                      u"JOIN BORLEX_MES_L02TAB01 v ON v.SMPID = r.SMPID "
                      u"LEFT JOIN BORLEX_MES_MESREG m ON m.SMPID = r.PARSMPID WHERE "_s +
                          points + u" AND r.DAT_TYPE = 'L02'"_s);
}

// One row per level in order of date. A depth of 1,5 entered for 17.05.2024 begins with
// "2024-05-17|2024-05-17|1.5".
QStringList ClientGroundwaterLevels(const TWalkSite& site, const QString& invid)
{
    // The date twice: the client's rows begin with two text columns.
    return ClientRows(site, u"SELECT {day}, {day}, v.GWDEPTH, v.GWLEVEL FROM BORLEX_MES_MESREG r "
                            u"JOIN BORLEX_MES_GWSTAB01 v ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                                invid + u"' AND r.DAT_TYPE = 'GWS' ORDER BY r.SMPDATE"_s);
}

// The captions from the tree's top to the item.
QStringList PathOf(QTreeWidgetItem* item)
{
    // The climb starts at the item, so each caption is put in front of those below it. A null item
    // gives an empty path.
    QStringList path;
    for (; item; item = item->parent())
        path.prepend(item->text(0));
    return path;
}

// The item below (or at) the start that shows the node.
QTreeWidgetItem* ItemOf(QTreeWidgetItem* start, const TW_Borlex* node)
{
    // Without the check for a null node, the first item that carries no data would count as found.
    if (!start || !node)
        return nullptr;
    // Nodes are compared by pointer, not by caption, so items with equal captions cannot be
    // mistaken for each other. The search goes into each child's branch before the next child.
    if (TBorlexTreeView::NodeData(start) == node)
        return start;
    for (int i = 0; i < start->childCount(); ++i)
        if (QTreeWidgetItem* found = ItemOf(start->child(i), node))
            return found;
    return nullptr;
}

// The project's folder of measuring points, expanded in the tree; none when the project is missing.
TWOMDB_MesPoints* ExpandedMesPointsFolder(TBorlexWindowDriver& driver, const TWalkSite& site,
                                          QTreeWidgetItem*& projectItem)
{
    // projectItem is set for the caller even when the function returns null, so it can be null
    // itself when the project is not in the tree.
    projectItem = driver.Node(site.DatabasePath() + QStringList{site.ProjectCaption});
    auto* project = dynamic_cast<TWOMDB_Project*>(TBorlexTreeView::NodeData(projectItem));
    TWOMDB_MesPoints* folder = project ? project->GetMesPointsNode() : nullptr;
    // The folder's path is built from its item in the tree, so its caption need not be known here.
    if (folder)
        driver.ExpandNode(PathOf(ItemOf(projectItem, folder)));
    return folder;
}

} // namespace MeasurementWalk
