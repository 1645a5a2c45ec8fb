/*
 * Runs the graphics window's commands as a user reaches them, by menu, button, key, wheel, pop-up
 * menu or file dialog, and checks the document, clipboard, options or written files. A test calls
 * Open for the window and Show for a new two-rectangle document with a chosen selection;
 * table-driven tests mostly repeat Show so that rows do not build on each other. Expected dialogs
 * must be announced to the driver before the command that opens them. Exports are read back with
 * outside tools. Language, report hook and file opener are shared by the process, so tests that
 * change them put them back.
 */
#include "BorlexTestSupport.h"
#include "TLegacyGraphicComposer.h"
#include "TLegacyStreamComposer.h"
#include "ObjectTestSupport.h"
#include "TW_TestObjectFrame.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeTableReports.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ExportPoly.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportPoly.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ProjectionSystem.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_AttrStruct.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Preferences.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Snap.h"
#include "graphicswindow/ui/palette/TRU_Palette.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "gui/TBorlexButton.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TTableReportsHook.h"
#include "reports/element/TW_DrawReport.h"
#include "schema/tables/TW_Table.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexMethodForm.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "sections/ui/TDLG_GRF_SectionToolConfig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

using C = TGRF_EditCommands;

// Takes the first graphics window among the live forms. A null result has a use of its own: the
// row for closing the window takes it as the proof that the window is gone.
TGRF_MAIN* CommandsTestWindow()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* window = dynamic_cast<TGRF_MAIN*>(form))
            return window;
    return nullptr;
}

// A one-page document with two rectangles on layer 1.
std::unique_ptr<TWClass_Graphic> TwoBoxesDocument()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(u"Two boxes"_s);
    // The first two position values are 400, 400 for the first box and 700, 1600 for the second.
    // The differing left edges let tests tell the boxes apart after a reorder: ExtR.Left is 400
    // for the first one.
    for (int i = 0; i < 2; ++i) {
        auto* element = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(400 + 300 * i, 400 + 1200 * i, 1200, 800);
        element->Basic()->SetLayer(1);
        element->SetExtention();
    }
    graphic->SetGRLPagesC();
    return graphic;
}

// Sets the user language for the lifetime of the object. The language is one value for the whole
// program, so without the destructor a test's choice would carry over into the next test.
class TCommandsLanguageScope
{
public:
    // FWas is read in the initialiser list, before the new language is set in the body. Nested
    // scopes thus unwind step by step, the inner one giving back the outer one's language.
    explicit TCommandsLanguageScope(TResourceLanguage language) : FWas(UserLanguage()) { SetUserLanguageValue(language); }
    ~TCommandsLanguageScope() { SetUserLanguageValue(FWas); }

private:
    TResourceLanguage FWas;
};

class GraphicsWindowCommands_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        // The file history and the editor options belong to the program and outlast a window.
        // Tests switch some of them, the snap command for one, so they start from fixed values
        // here.
        BorlexConfig()->GraphicHistoryList().clear();
        GraphicEditorOptions().SnapEnabled = true;
        GraphicEditorOptions().ShowAllPolyPoints = false;
    }

    TGRF_MAIN& Open()
    {
        Driver.Click(Driver.Window(), u"TB_Graph"_s);
        Driver.Settle();
        TGRF_MAIN* window = CommandsTestWindow();
        // Throws where a test would use a fatal assertion: those need a function returning void,
        // and this one returns a reference. The test framework reports the exception as a failure
        // of the running test.
        if (!window)
            throw std::runtime_error("the graphics window did not open");
        return *window;
    }

    // The active page shows the two rectangles as the file, the elements of the indexes selected.
    TWClass_Graphic& Show(TGRF_MAIN& window, const std::vector<int>& selected = {}, bool withFile = true)
    {
        // Without a file the name stays empty, which the picture comparison uses to keep the
        // temporary folder out of the caption.
        const QString file = withFile ? Files + u"walk.WLO"_s : QString();
        TWG_SurfaceModel& model = window.ActSurface()->Model();
        // The model takes over the document through the unique_ptr, so the graphic is fetched back
        // from the model below. Callers should use the reference returned by the latest Show and
        // drop those of earlier calls.
        model.AssignGraphicInstance(TwoBoxesDocument(), file);
        // A tool picked by the row before would otherwise still be active on the new document.
        window.SelectPointerTool();
        TWClass_Graphic& graphic = *model.Graphic();
        for (int index : selected)
            graphic.GraphicObjects()->ElementAt(index)->SetSelectionFlag(true);
        // The flags above are set on the elements directly, so the document has to be told that
        // its selection changed. Only then are the commands' states and the window's texts brought
        // up to date, because many commands depend on the selection.
        graphic.W4_SelectionChangedSelectUnknown();
        window.SetControlStatus();
        window.SetControlText();
        return graphic;
    }

    // Counts the elements at the top level of the document. Two boxes put into a group therefore
    // count as 1, which is how the tests notice grouping and ungrouping.
    static int Count(TGRF_MAIN& window) { return window.ActSurface()->Model().Graphic()->GraphicObjects()->Count(); }
    static TWClass_Graphic& Doc(TGRF_MAIN& window) { return *window.ActSurface()->Model().Graphic(); }
    static bool ClipboardHasElements()
    {
        // The clipboard may have no data object at all, so the pointer is tested before the format
        // is asked for.
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return data && data->hasFormat(QString::fromUtf16(GraphicClipboardMimeType));
    }

    // An object frame of the fixture borehole with two samples and a report of their names in
    // the column "Sample".
    static TWClass_DrawReport& AddSamplesReport(TWClass_Graphic& graphic)
    {
        auto* frame = graphic.GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        // The test class stands for an object frame only once it has this ident, because code that
        // looks for object frames goes by the ident.
        frame->Basic()->SetIdent(WLOT_SObjectFrame);
        frame->SetElementPosition(100, 100, 1500, 2000);
        std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
        TWClass_Table& samples = *borehole->TABLES_TableNeeded(u"BHSAMPLE"_s);
        // The last value of the two records, P1 and P2, is what the report column shows. The
        // export tests below expect to read these names back in this order, under the title given
        // to the column.
        AddTestRecord(samples, {QString(), u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2"_s, u"P1"_s});
        AddTestRecord(samples, {QString(), u"2"_s, u"PRJ0010042PRB002"_s, u"3.5"_s, u"4"_s, u"P2"_s});
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        // release() empties the local pointer, so the table has to be filled before this point.
        // The loaded object goes on into the frame, from which the report takes its data.
        loaded->Initialize(borehole.release(), false, QString());
        frame->SetFirstObject(std::move(loaded));
        frame->ObjectCount = 1;
        auto* report = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
        report->SetElementPosition(200, 200, 300, 1500);
        // The order matters: the data source is set first, then the column is defined from one of
        // its fields, and the title can be set only once Column(0) exists.
        report->Report()->ReportDataSource()->SetDataSource(u"BHSAMPLE"_s);
        report->DATA_DefineCols({u"$INVNAME$"_s});
        report->Report()->ReportCols()->Column(0)->ColParams()->SetColumnTitle(u"Sample"_s);
        return *report;
    }

    TBorlexWindowDriver Driver;
    QString Files;
};

} // namespace

// ---- Enabling ---------------------------------------------------------------------------------------

TEST_F(GraphicsWindowCommands_, EveryCommandFollowsItsRuleOnAnEmptyPageAndWithASelection)
{
    TGRF_MAIN& window = Open();
    // OnEmptyPage is compared on the window as it opens, before a document is shown;
    // WithOneSelected after Show with the first box selected. Copy, for example, is false then
    // true, while creating a group is false both times because one element makes no group.
    struct TCase
    {
        int32_t Number;
        bool OnEmptyPage;
        bool WithOneSelected;
    };
    // clang-format off
    const TCase cases[] = {
        {C::CmdEditBack, false, false},      {C::CmdEditCut, false, true},       {C::CmdEditCopy, false, true},
        {C::CmdEditCopyAll, false, true},    {C::CmdEditDelete, false, true},    {C::CmdEditDuplicate, false, true},
        {C::CmdEditSelAll, false, true},     {C::CmdEditSelEqual, false, true},  {C::CmdCreateGroup, false, false},
        {C::CmdDeleteGroup, false, false},   {C::CmdArangeForward, false, true}, {C::CmdArangeBackward, false, true},
        {C::CmdFix, false, true},            {C::CmdUnFix, false, true},         {C::CmdArangeNN, false, false},
        {C::CmdOptSnap, true, true},         {C::CmdOptLay, true, true},         {C::CmdOptVSnap, true, true},
        {C::CmdOptEnv, true, true},          {C::CmdZoomPage, true, true},       {C::CmdPan, true, true},
        {C::CmdViewPal, true, true},     {C::CmdSigDef, false, false},
        {C::CmdEditWLLConfig, false, false}, {C::CmdArrow, true, true},          {1052, true, true},
        {C::CmdPolyEdit, false, false},      {1061, true, true},                 {1062, false, false},
        {C::CmdSection, true, true},         {C::CmdToolConfig, true, true},     {C::CmdGeoProfil, true, true},      {C::CmdLageplan, true, true},
        {C::CmdAttribute, true, true},       {C::CmdFileExportImage, false, true},
        {C::CmdEditObjParams, true, true},   {C::CmdSelectLayer, true, true},    {TGRF_Commands::CmdFilePage, true, true},
        {C::CmdOptPrj, true, true},          {C::CmdOptVPrj, true, true},        {C::CMDFileExportPoly, false, true},
        {C::CmdFileImportPoly, true, true},  {C::CmdFileImportGOK, false, false},
    };
    // clang-format on
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Number);
        // A number missing from the command list would report a status of its own and could pass a
        // false row by accident, so the table's numbers are checked first.
        ASSERT_NE(TGRF_Commands::Find(c.Number), nullptr);
        EXPECT_EQ(window.GetControlStatus(c.Number) != 0, c.OnEmptyPage) << "empty page";
    }
    // One document serves the whole second loop, since the loop just reads states and runs
    // nothing.
    Show(window, {0});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Number);
        EXPECT_EQ(window.GetControlStatus(c.Number) != 0, c.WithOneSelected) << "one rectangle selected";
    }
    // Two selected make a group; the group can be taken apart again.
    Show(window, {0, 1});
    EXPECT_EQ(window.GetControlStatus(C::CmdCreateGroup), 1);
    // With both boxes selected the count goes from 2 to 1, and the commands for ungrouping and
    // undo, both off with a single box selected on a new document, become available.
    window.ExecuteCommand(C::CmdCreateGroup);
    EXPECT_EQ(Count(window), 1);
    EXPECT_EQ(window.GetControlStatus(C::CmdDeleteGroup), 1);
    EXPECT_EQ(window.GetControlStatus(C::CmdEditBack), 1) << "the group is an undo step";
}

// ---- Keys -------------------------------------------------------------------------------------------

TEST_F(GraphicsWindowCommands_, CtrlBAndCtrlMMakeMovableByTheUserLanguage)
{
    TGRF_MAIN& window = Open();
    struct TCase
    {
        TResourceLanguage Language;
        Qt::Key Key;
        bool MakesMovable;
    };
    // Both keys are tried in both languages. The rows with false matter as much as the others:
    // they show that the key of the other language leaves the box fixed.
    const TCase cases[] = {
        {gstr_german, Qt::Key_B, true},
        {gstr_german, Qt::Key_M, false},
        {gstr_english, Qt::Key_B, false},
        {gstr_english, Qt::Key_M, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(u"%1 %2"_s.arg(int(c.Language)).arg(QKeySequence(c.Key).toString()).toStdString());
        const TCommandsLanguageScope language(c.Language);
        TWClass_Graphic& graphic = Show(window, {0});
        window.ExecuteCommand(C::CmdFix);
        // Were the box not fixed beforehand, the rows with true would pass without the key having
        // done anything.
        ASSERT_TRUE(graphic.GraphicObjects()->ElementAt(0)->IsFixed());
        QTest::keyClick(window.ActSurface()->viewport(), c.Key, Qt::ControlModifier);
        EXPECT_EQ(!graphic.GraphicObjects()->ElementAt(0)->IsFixed(), c.MakesMovable);
    }
}

TEST_F(GraphicsWindowCommands_, TheWindowsKeysRunTheirCommands)
{
    TGRF_MAIN& window = Open();
    // Some keys change with the user language, so the table is run under one fixed language and
    // does not depend on the machine.
    const TCommandsLanguageScope language(gstr_english);
    struct TCase
    {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        std::vector<int> Selected;
        std::function<bool(TGRF_MAIN&)> Done;
    };
    // Reads the left edge of whatever element is first in the list. The move rows compare it with
    // the starting 400 and look at the direction alone, not at the distance.
    auto left = [](TGRF_MAIN& w) { return Doc(w).GraphicObjects()->ElementAt(0)->ExtR.Left; };
    const int32_t start = 400;
    // The counts follow from two boxes: duplicating one gives 3, grouping both gives 1, cutting
    // one leaves 1. In the row for the front, the box with left edge 400 moves from index 0 to
    // index 1, so the later place in the list is the one in front.
    const TCase cases[] = {
        {"select all", Qt::Key_A, Qt::ControlModifier, {}, [](TGRF_MAIN& w) { return Doc(w).W4_CountSelectedObjects() == 2; }},
        {"duplicate", Qt::Key_D, Qt::ControlModifier, {0}, [](TGRF_MAIN& w) { return Count(w) == 3; }},
        {"group", Qt::Key_G, Qt::ControlModifier, {0, 1}, [](TGRF_MAIN& w) { return Count(w) == 1; }},
        {"cut", Qt::Key_X, Qt::ControlModifier, {0}, [](TGRF_MAIN& w) { return Count(w) == 1 && ClipboardHasElements(); }},
        {"cut (Shift+Del)", Qt::Key_Delete, Qt::ShiftModifier, {1}, [](TGRF_MAIN& w) { return Count(w) == 1; }},
        {"fix", Qt::Key_F, Qt::ControlModifier, {0}, [](TGRF_MAIN& w) { return Doc(w).GraphicObjects()->ElementAt(0)->IsFixed(); }},
        {"to the front", Qt::Key_PageUp, Qt::ShiftModifier, {0}, [](TGRF_MAIN& w) { return Doc(w).GraphicObjects()->ElementAt(1)->ExtR.Left == 400; }},
        {"snap off", Qt::Key_K, Qt::ControlModifier, {}, [](TGRF_MAIN&) { return !GraphicEditorOptions().SnapEnabled; }},
        {"move by 1", Qt::Key_Right, Qt::ControlModifier, {0}, [left, start](TGRF_MAIN& w) { return left(w) > start; }},
        {"move by 10", Qt::Key_Left, Qt::ShiftModifier, {0}, [left, start](TGRF_MAIN& w) { return left(w) < start; }},
        {"no selection, no move", Qt::Key_Right, Qt::ControlModifier, {}, [left, start](TGRF_MAIN& w) { return left(w) == start; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The snap row turns the option off, and the cut row fills the clipboard. Both are reset
        // for each row, so that a check cannot pass on what an earlier row left behind.
        GraphicEditorOptions().SnapEnabled = true;
        QApplication::clipboard()->clear();
        Show(window, c.Selected);
        // Ensures that the row starts from the known place; otherwise the comparisons with 400
        // would mean nothing.
        ASSERT_EQ(left(window), start);
        QTest::keyClick(window.ActSurface()->viewport(), c.Key, c.Modifiers);
        EXPECT_TRUE(c.Done(window));
    }
    // Ctrl+Z and Shift+Ctrl+Z step back and forth through the edits.
    Show(window, {0});
    // The count runs 2, 1, 2, 1: delete, undo, redo. Redo has to come straight after the undo, as
    // a new edit in between would normally drop the step.
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_Delete);
    ASSERT_EQ(Count(window), 1);
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(window), 2);
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Count(window), 1);
}

TEST_F(GraphicsWindowCommands_, CtrlCInATextFieldOfTheWindowReachesTheField)
{
    TGRF_MAIN& window = Open();
    Show(window, {0});
    QApplication::clipboard()->clear();
    // A text field inside the window, as the property panel has them.
    auto* field = new QLineEdit(window.Dock()->centralWidget());
    field->setText(u"Depth 4,5 m"_s);
    field->show();
    // The field needs the focus and a selection, since its own copy takes just the selected text.
    // The keys that follow are also keys of the window, so this shows who gets them first.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"Depth 4,5 m"_s);
    EXPECT_FALSE(ClipboardHasElements()) << "the graphic copied nothing";
    // Delete clears the selected text in the field. The box selected on the page must stay, so the
    // count is still 2.
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(Count(window), 2) << "Delete in the field deletes no element";
    // The field is a child of the window's central widget and would stay there; it is removed
    // before the same keys are tried on the surface.
    delete field;
    // On the surface the same key copies the selection.
    window.ActSurface()->viewport()->setFocus();
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(ClipboardHasElements());
    // Copying leaves the box selected, so Delete takes it away and the count drops from 2 to 1,
    // which gives Ctrl+Z something to bring back.
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_Delete);
    EXPECT_EQ(Count(window), 1);
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(window), 2) << "Ctrl+Z undoes the delete";
}

TEST_F(GraphicsWindowCommands_, CtrlTabOnOnePagePassesOnToTheControl)
{
    TGRF_MAIN& window = Open();
    // The first half holds for a single page, so the test stops if the window opens with another
    // number of pages.
    ASSERT_EQ(window.GRFPages().Count(), 1);
    // What reaches the surface's own filter passed the window.
    struct TKeySeen : QObject
    {
        // Counts key presses and lets them through by returning false. Filters on the application
        // run before filters on the widget, so a press swallowed there would leave the count at 0.
        int Seen = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            Seen += event->type() == QEvent::KeyPress ? 1 : 0;
            return false;
        }
    } seen;
    QWidget* view = window.ActSurface()->viewport();
    view->installEventFilter(&seen);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(view, &press);
    EXPECT_EQ(seen.Seen, 1) << "one page: the key passes on";
    EXPECT_EQ(window.PageCt()->currentIndex(), 0);
    // The new page is the active one, at index 1 of two. Moving on from the last page leads back
    // to index 0, which the check below expects.
    window.DoFileNew(true);
    // A second event object is used, because the first one keeps the accepted state it got while
    // it was delivered.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(window.ActSurface()->viewport(), &again);
    EXPECT_EQ(window.PageCt()->currentIndex(), 0) << "two pages: the next one, round to the first";
    view->removeEventFilter(&seen);
}

TEST_F(GraphicsWindowCommands_, TheWheelOverTheStatusBarDoesNotScrollTheGraphic)
{
    TGRF_MAIN& window = Open();
    Driver.Window().resize(1000, 700);
    Show(window);
    TWG_SurfaceModel& model = window.ActSurface()->Model();
    // A small view zoomed in twice around its middle leaves parts of the page outside, so there is
    // something to scroll. Without that the check over the surface would fail for want of room.
    window.ActSurface()->viewport()->resize(400, 300);
    model.MouseWheelZoom(QPoint(200, 150), true);
    model.MouseWheelZoom(QPoint(200, 150), true);
    Driver.Settle();
    // Sends one wheel step, an angle of -120, to the middle of the given widget. Using the same
    // event for both widgets means the place under the wheel is the one difference between the two
    // checks.
    auto wheel = [](QWidget* widget) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    };
    auto* statusBar = window.findChild<QStatusBar*>(u"MethodStatusBar"_s);
    ASSERT_NE(statusBar, nullptr);
    // Nothing may move over the status bar. The second check over the surface gives the first its
    // meaning, as it proves that this event does scroll when it arrives at the graphic.
    const int before = model.VertPos();
    wheel(statusBar);
    EXPECT_EQ(model.VertPos(), before);
    wheel(window.ActSurface()->viewport());
    EXPECT_NE(model.VertPos(), before) << "over the surface the wheel scrolls";
}

// ---- Every menu entry and tool button --------------------------------------------------------------

TEST_F(GraphicsWindowCommands_, EveryMenuEntryAndToolButtonOpensItsDialogOrDoesItsWorkOrShowsItsHint)
{
    TGRF_MAIN& window = Open();
    const QString collection = Files + u"existing.WLC"_s;
    // Written now so that the command for editing a collection finds a file to open.
    TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>()->SaveToFile(collection);
    // No such file is created, so the command for the default layout list has to end in an error,
    // and its row looks for this file name in the message.
    GraphicsWindowSettings().Values().DefaultLayoutList = Files + u"Missing.WLL"_s;
    ProgramExportParams().FileType = eft_PNG;
    // Accepts whatever QDialog appears. It serves the printer dialog, for which no class is named
    // here; the other rows wait for their own dialog class, so a wrong dialog does not match.
    auto anyDialog = [](QWidget& widget) { return qobject_cast<QDialog*>(&widget) != nullptr; };
    auto dismiss = [this](QWidget& widget) { Driver.Dismiss(widget); };
    auto dialog = [this, anyDialog, dismiss](const QString& what) { Driver.OnWindow(what, anyDialog, dismiss); };
    // Both sides have to agree: the surface works with the tool that belongs to the command, and
    // the command's button is down.
    auto toolIs = [&window](int32_t number) {
        return window.ActSurface()->ObjectType() == C::SurfaceTool(number) && window.ButtonAction(number)->isChecked();
    };

    // What one command is expected to do. Selected goes to Show; Before then prepares the document
    // or announces dialogs; Enabled is compared after that; After checks the result once the
    // command has run. An empty After means that the opening of the announced dialog is the whole
    // check, and a row with Enabled false is not triggered.
    struct TRow
    {
        bool Enabled = true;
        std::vector<int> Selected;
        std::function<void()> Before;
        std::function<bool()> After;
    };
    std::map<int32_t, TRow> rows;
    // Filled by Before and read by After. The row functions capture such locals by reference and
    // run in the loop far below, so the locals have to stay in this scope, outside the rows.
    int pages = 0;
    // File menu and tool bar.
    rows[TGRF_Commands::CmdFileNew] = {true, {}, [&] { pages = window.GRFPages().Count(); },
                                       [&] { return window.GRFPages().Count() == pages + 1; }};
    // The document to open is written when the row runs, just before the command. The check on the
    // full file name then shows that the page took over this file.
    rows[TGRF_Commands::CmdFileOpen] = {true, {}, [&] {
                                            TwoBoxesDocument()->SaveToFile(Files + u"open.WLO"_s);
                                            Driver.OnFileDialog(Files + u"open.WLO"_s);
                                        },
                                        [&] { return window.ActSurface()->Model().GetGraphicFullFileName() == Files + u"open.WLO"_s; }};
    // The old file is removed, so that finding it afterwards proves the write. IsNewGraph is
    // cleared because saving a new graphic asks for a name, and no file dialog is announced here.
    rows[TGRF_Commands::CmdFileSave] = {true, {}, [&] {
                                            QFile::remove(Files + u"walk.WLO"_s);
                                            Doc(window).IsNewGraph = false;
                                        },
                                        [&] { return QFileInfo::exists(Files + u"walk.WLO"_s); }};
    rows[TGRF_Commands::CmdFileSaveAs] = {true, {}, [&] { Driver.OnFileDialog(Files + u"saved as.WLO"_s); },
                                          [&] { return QFileInfo::exists(Files + u"saved as.WLO"_s); }};
    // A page is added first and counted in, so the row closes the extra page and the window keeps
    // the ones it had. With n pages before, the row goes to n + 1 and back to n.
    rows[TGRF_Commands::CmdFileClose] = {true, {}, [&] { window.DoFileNew(true); Show(window); pages = window.GRFPages().Count(); },
                                         [&] { return window.GRFPages().Count() == pages - 1; }};
    rows[TGRF_Commands::CmdFilePrint] = {true, {}, [&] { dialog(u"printer dialog"_s); }, {}};
    rows[TGRF_Commands::CmdFileWinClose] = {true, {}, {}, [] { return CommandsTestWindow() == nullptr; }};
    // Two windows follow one another here: the export dialog, confirmed with its settings as they
    // are, and then the file dialog, which gets the name.
    rows[C::CmdFileExportImage] = {true, {}, [&] {
                                       Driver.OnWindow<TDLG_GRF_ExportBild>([this](TDLG_GRF_ExportBild& d) { Driver.Click(d.ButtonOK()); });
                                       Driver.OnFileDialog(Files + u"walk.png"_s);
                                   },
                                   [&] { return QFileInfo::exists(Files + u"walk.png"_s); }};
    // The boxes are no reports; a plain layout has no report of a layout list to print.
    rows[C::CmdFileExportReport] = {false};
    rows[C::CMDFileExportPoly] = {true, {}, [&] {
                                      Driver.OnWindow<TDLG_GRF_ExportPoly>([this](TDLG_GRF_ExportPoly& d) { Driver.Dismiss(d); });
                                  }, {}};
    rows[C::CmdFileImportPoly] = {true, {}, [&] {
                                      Driver.OnWindow<TDLG_GRF_ImportPoly>([this](TDLG_GRF_ImportPoly& d) { Driver.Dismiss(d); });
                                  }, {}};
    // Layer boundaries need the line of a cross section.
    rows[C::CmdFileImportGOK] = {false};
    rows[C::CmdPrintReport] = {false};
    // Layout lists and collections: a plain layout shows no list.
    for (int32_t number : {TGRF_Commands::CmdEditWLLSelect, TGRF_Commands::CmdPrevReportLayout,
                           TGRF_Commands::CmdNextReportLayout, TGRF_Commands::CmdEditWLLConvert, C::CmdEditWLLConfig})
        rows[number] = {false};
    // Filled by the handler below when the error dialog appears. The texts are joined before the
    // search, so it does not matter which line names the file.
    QStringList errors;
    rows[TGRF_Commands::CmdDefWLL] = {true, {}, [&] { Driver.OnErrorDialog([&errors](const QStringList& l) { errors = l; }); },
                                      [&] { return errors.join(u' ').contains(u"Missing.WLL"_s); }};
    rows[TGRF_Commands::CmdEditWLCEdit] = {true, {}, [&] {
                                               Driver.OnFileDialog(collection);
                                               Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& d) { Driver.Dismiss(d); });
                                           }, {}};
    // The new collection is written when its dialog is confirmed.
    rows[TGRF_Commands::CmdEditWLCNew] = {true, {}, [&] {
                                              Driver.OnFileDialog(Files + u"new.WLC"_s);
                                              Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& d) { Driver.Click(d.ButtonOK); });
                                          },
                                          [&] { return QFileInfo::exists(Files + u"new.WLC"_s); }};
    // The property panel: shown on the document's page parameters, on its layers, or on the selection.
    auto panelOn = [&window](const TW_Borlex* node) {
        // The state is read before the panel is closed, and it is closed whatever the result, so
        // that the next row starts with the panel hidden. The rows begin with a box selected,
        // therefore a selection of 0 shows that the command cleared it.
        const bool shown = window.Props_PageActive() && Doc(window).W4_CountSelectedObjects() == 0 &&
                           window.PropsPanel()->FrameHandler().FrameSelectedClass() == node;
        window.Props_Close();
        return shown;
    };
    rows[TGRF_Commands::CmdFilePage] = {true, {0}, {}, [&] { return panelOn(Doc(window).Page()->GetPageParams()); }};
    rows[C::CmdSelectLayer] = {true, {0}, {}, [&] { return panelOn(Doc(window).GraphicLayers()); }};
    // Unlike the two rows above, this one keeps the selection: the panel has to show the selected
    // box and not a part of the document.
    rows[C::CmdEditObjParams] = {true, {0}, {}, [&] {
                                     const bool shown = window.Props_PageActive() &&
                                                        window.PropsPanel()->PropertyObject() == Doc(window).GraphicObjects()->ElementAt(0);
                                     window.Props_Close();
                                     return shown;
                                 }};
    // The document has one page.
    rows[TGRF_Commands::CmdNextPage] = {false};
    rows[TGRF_Commands::CmdPrevPage] = {false};
    // Edit menu.
    rows[C::CmdEditBack] = {true, {0}, [&] { window.ExecuteCommand(C::CmdEditDelete); }, [&] { return Count(window) == 2; }};
    // Redo needs an undone step, so the box is deleted and brought back first. The count runs 2,
    // 1, 2 and, after the command, 1.
    rows[C::CmdEditRecall] = {true, {0}, [&] { window.ExecuteCommand(C::CmdEditDelete); window.ExecuteCommand(C::CmdEditBack); },
                              [&] { return Count(window) == 1; }};
    rows[C::CmdEditCut] = {true, {0}, [] { QApplication::clipboard()->clear(); },
                           [&] { return Count(window) == 1 && ClipboardHasElements(); }};
    rows[C::CmdEditCopy] = {true, {0}, [] { QApplication::clipboard()->clear(); },
                            [&] { return Count(window) == 2 && ClipboardHasElements(); }};
    rows[C::CmdEditCopyAll] = {true, {}, [] { QApplication::clipboard()->clear(); }, [] { return ClipboardHasElements(); }};
    // Copying in Before puts one box on the clipboard, so pasting makes 3 out of 2 and the row
    // does not rely on what earlier rows copied.
    rows[C::CmdEditPaste] = {true, {0}, [&] { window.ExecuteCommand(C::CmdEditCopy); }, [&] { return Count(window) == 3; }};
    rows[C::CmdEditDelete] = {true, {0}, {}, [&] { return Count(window) == 1; }};
    rows[C::CmdEditDuplicate] = {true, {0}, {}, [&] { return Count(window) == 3; }};
    rows[C::CmdEditSelAll] = {true, {}, {}, [&] { return Doc(window).W4_CountSelectedObjects() == 2; }};
    // Both elements are rectangles, so starting from one of them the selection grows to 2.
    rows[C::CmdEditSelEqual] = {true, {0}, {}, [&] { return Doc(window).W4_CountSelectedObjects() == 2; }};
    // Arrange menu.
    rows[C::CmdCreateGroup] = {true, {0, 1}, {}, [&] { return Count(window) == 1; }};
    rows[C::CmdDeleteGroup] = {true, {0, 1}, [&] { window.ExecuteCommand(C::CmdCreateGroup); }, [&] { return Count(window) == 2; }};
    rows[C::CmdJoinGroup] = {false, {0, 1}};
    // Holds the element itself and not its index, because the index is what the two commands for
    // the order change. The element moves from 0 to 1 forward and from 1 to 0 backward.
    TWClass_GraphicElementar* first = nullptr;
    rows[C::CmdArangeForward] = {true, {0}, [&] { first = Doc(window).GraphicObjects()->ElementAt(0); },
                                 [&] { return Doc(window).GraphicObjects()->ElementAt(1) == first; }};
    rows[C::CmdArangeBackward] = {true, {1}, [&] { first = Doc(window).GraphicObjects()->ElementAt(1); },
                                  [&] { return Doc(window).GraphicObjects()->ElementAt(0) == first; }};
    rows[C::CmdFix] = {true, {0}, {}, [&] { return Doc(window).GraphicObjects()->ElementAt(0)->IsFixed(); }};
    rows[C::CmdUnFix] = {true, {0}, [&] { window.ExecuteCommand(C::CmdFix); },
                         [&] { return !Doc(window).GraphicObjects()->ElementAt(0)->IsFixed(); }};
    rows[C::CmdArangeNN] = {false, {0, 1}};
    // Options menu.
    rows[C::CmdOptSnap] = {true, {}, {}, [] { return !GraphicEditorOptions().SnapEnabled; }};
    rows[C::CmdOptLay] = {true, {}, {}, [&] { return Doc(window).LAYER_AllEnabled(); }};
    rows[C::CmdOptPP] = {true, {}, {}, [] { return GraphicEditorOptions().ShowAllPolyPoints; }};
    rows[C::CmdOptVSnap] = {true, {}, [&] { Driver.OnWindow<TDLG_GRF_ObjectSnap>([this](TDLG_GRF_ObjectSnap& d) { Driver.Dismiss(d); }); }, {}};
    rows[C::CmdOptPrj] = {true, {}, {}, [&] { return Doc(window).Page()->GetProjectionParams()->UseProjection(); }};
    rows[C::CmdOptVPrj] = {true, {}, [&] {
                               Driver.OnWindow<TDLG_GRF_ProjectionSystem>([this](TDLG_GRF_ProjectionSystem& d) { Driver.Dismiss(d); });
                           }, {}};
    rows[C::CmdOptEnv] = {true, {}, [&] { Driver.OnWindow<TDLG_GRF_Umgebung>([this](TDLG_GRF_Umgebung& d) { Driver.Dismiss(d); }); }, {}};
    // View: zoom, pan, views, palette.
    for (int32_t number : {C::CmdZoomIn, C::CmdZoomOut, C::CmdPan})
        rows[number] = {true, {}, {}, [toolIs, number] { return toolIs(number); }};
    // Zoomed to the page the view can go no further out.
    rows[C::CmdZoomOut].Before = [&] { window.ActSurface()->Model().MouseWheelZoom(QPoint(50, 50), true); };
    double zoom = 0;
    // The wheel zooms in first and the factor is kept. On a view already fitted to the page the
    // command would change nothing and the comparison would fail.
    rows[C::CmdZoomPage] = {true, {}, [&] {
                                window.ActSurface()->Model().MouseWheelZoom(QPoint(50, 50), true);
                                zoom = window.ActSurface()->Model().ZoomFactor();
                            },
                            [&] { return window.ActSurface()->Model().ZoomFactor() != zoom; }};
    // Zooming to the page puts the former view into the history.
    rows[C::CmdViewPrev] = {true, {}, [&] { window.ActSurface()->Model().MouseWheelZoom(QPoint(50, 50), true); },
                            [&] { return window.ActSurface()->Model().CanDoViewNext(); }};
    // Zooming in and going back one view leaves a later view to return to. After the command the
    // history is at its end, so no next view is left.
    rows[C::CmdViewNext] = {true, {}, [&] {
                                window.ActSurface()->Model().MouseWheelZoom(QPoint(50, 50), true);
                                window.ActSurface()->Model().ViewPrev();
                            },
                            [&] { return !window.ActSurface()->Model().CanDoViewNext(); }};
    // The command is a switch: its second call closes the palette again. The row so checks both
    // directions and leaves no palette open for the rows after it.
    rows[C::CmdViewPal] = {true, {}, {}, [&] {
                               const bool shown = window.Palette() && window.Palette()->isVisible();
                               window.ExecuteCommand(C::CmdViewPal);
                               return shown && !window.Palette();
                           }};
    // Tools.
    for (int32_t number = C::CmdArrow; number <= C::CmdLastTool; ++number) {
        // Tools from number 1062 on, except 1073, draw into a frame and are off here because none
        // is selected. Editing a polygon is off as well, since the row selects nothing.
        const bool inFrame = number >= 1062 && number != 1073;
        rows[number] = {!inFrame && number != C::CmdPolyEdit, {}, {}, [toolIs, number] { return toolIs(number); }};
    }
    // The section tool picks layers; its settings come from its button's menu.
    rows[C::CmdSection] = {true, {}, {}, [toolIs] { return toolIs(C::CmdSection); }};
    rows[C::CmdToolConfig] = {true,
                              {},
                              [&] {
                                  Driver.OnWindow<TDLG_GRF_SectionToolConfig>(
                                      [this](TDLG_GRF_SectionToolConfig& d) { Driver.Dismiss(d); });
                              },
                              {}};
    // Extras.
    // The document's master cross section and site plan begin their work.
    const auto begun = [&window](bool sitePlan) {
        // A missing master element counts as work not begun. The pointer is tested before the
        // sections hook is asked, because the call takes a reference.
        TW_Borlex* master = sitePlan ? Doc(window).MasterSitePlan() : Doc(window).MasterCross();
        return master && IBorlexSections::Current().WorkStarted(*master);
    };
    rows[C::CmdGeoProfil] = {true, {}, {}, [begun] { return begun(false); }};
    rows[C::CmdLageplan] = {true, {}, {}, [begun] { return begun(true); }};
    rows[C::CmdAttribute] = {true, {}, [&] { Driver.OnWindow<TDlgAttrStr>([this](TDlgAttrStr& d) { Driver.Dismiss(d); }); }, {}};

    // Every entry of every menu, then every tool button; closing the window comes last.
    std::vector<QAction*> entries;
    // Goes down into submenus and collects entries that carry a command number in the property
    // Tag; those with the number CmdHist are left out. It is a std::function because the lambda
    // has to call itself by name.
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                walk(action->menu());
            else if (action->property("Tag").isValid() && action->property("Tag").toInt() != TGRF_Commands::CmdHist)
                entries.push_back(action);
        }
    };
    for (const QString& name :
         {u"PUFile"_s, u"PUEdit"_s, u"PUView"_s, u"PUArange"_s, u"PUOptions"_s, u"PUExtras"_s, u"PUTools"_s})
        walk(window.CommandMenu(name));
    // A command with both a menu entry and a button lands in the list twice, so its row may run
    // twice. Rows therefore have to hold again after a new Show.
    for (QToolBar* bar : window.Dock()->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->property("Tag").isValid())
                entries.push_back(action);
    // Closing the window ends the life of the window, its actions and the reference used in the
    // loop, so that command goes to the end. The stable form keeps the remaining entries in the
    // order of the menus and tool bars.
    std::stable_partition(entries.begin(), entries.end(), [](QAction* action) {
        return action->property("Tag").toInt() != TGRF_Commands::CmdFileWinClose;
    });
    std::set<int32_t> walked;
    for (QAction* action : entries) {
        const int32_t number = action->property("Tag").toInt();
        SCOPED_TRACE(u"%1 %2"_s.arg(number).arg(action->text()).toStdString());
        // Noted before the row is looked up, so the count of walked commands covers entries that
        // are skipped below as well.
        walked.insert(number);
        if (number == C::CmdSigDef) {
            Show(window);
            EXPECT_FALSE(action->isVisible()) << "only for a sign graphic";
            continue;
        }
        const auto row = rows.find(number);
        // An entry without a row is a failure, so a command added to a menu has to get an
        // expectation here. The loop goes on to report further ones in the same run.
        if (row == rows.end()) {
            ADD_FAILURE() << "no expectation for the entry";
            continue;
        }
        // The order is needed: Show gives a new document, Before may change what is possible, as
        // the undo row does by deleting, and the states are worked out after that, before the
        // entry is checked.
        Show(window, row->second.Selected);
        if (row->second.Before)
            row->second.Before();
        window.SetControlStatus();
        EXPECT_FALSE(action->toolTip().isEmpty()) << "every entry has its hint";
        EXPECT_FALSE(action->icon().isNull()) << "and its picture";
        EXPECT_EQ(action->isEnabled(), row->second.Enabled);
        // Triggering a disabled action does nothing, so the After check would have no meaning. The
        // driver is still asked, in case a window was announced that did not come.
        if (!action->isEnabled()) {
            Driver.ExpectAllWindowsSeen();
            continue;
        }
        action->trigger();
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        if (row->second.After)
            EXPECT_TRUE(row->second.After()) << "the command did its work";
    }
    // The opposite check to the one in the loop: a row whose command is reachable from no menu and
    // no tool bar is reported as well.
    for (const auto& [number, row] : rows)
        EXPECT_TRUE(walked.count(number)) << number << " has no menu entry or tool button";
    EXPECT_TRUE(Driver.UnexpectedWindows().isEmpty()) << Driver.UnexpectedWindows().join(u", "_s).toStdString();
}

TEST_F(GraphicsWindowCommands_, ThePanelCommandsShowTheDocumentsPageLayoutAndLayersFromMenuAndKeys)
{
    TGRF_MAIN& window = Open();
    window.window()->resize(1000, 700);
    Driver.Settle();
    struct TCase
    {
        const char* Name;
        TResourceLanguage Language;
        std::function<void()> Click;
        bool PageParams;
    };
    // Returns a function to be called later, so the key is captured by value; the parameter is
    // gone by the time the returned function runs.
    auto key = [&window](Qt::Key k) {
        return [&window, k] { QTest::keyClick(window.ActSurface()->viewport(), k, Qt::ControlModifier); };
    };
    const TCase cases[] = {
        {"Page layout menu entry", gstr_english, [&] { window.MenuAction(TGRF_Commands::CmdFilePage)->trigger(); }, true},
        {"drawing layer menu entry", gstr_english, [&] { window.MenuAction(C::CmdSelectLayer)->trigger(); }, false},
        {"Ctrl+E", gstr_english, key(Qt::Key_E), false},
        {"Ctrl+E in German", gstr_german, key(Qt::Key_E), false},
        {"Ctrl+L in Dutch", gstr_dutch, key(Qt::Key_L), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCommandsLanguageScope language(c.Language);
        // Starts with a box selected and the pan tool active, the opposite of what is expected
        // later. That way the empty selection and the pointer tool can be put down to the command.
        TWClass_Graphic& graphic = Show(window, {0});
        window.SelectPanTool();
        ASSERT_FALSE(window.Props_PageActive());
        c.Click();
        Driver.Settle();
        EXPECT_TRUE(window.Props_PageActive());
        EXPECT_TRUE(window.PropsPanel()->isVisible());
        EXPECT_EQ(graphic.W4_CountSelectedObjects(), 0) << "nothing selected";
        EXPECT_TRUE(window.ButtonAction(C::CmdArrow)->isChecked()) << "the pointer tool";
        EXPECT_EQ(window.PropsPanel()->PropertyObject(), &graphic) << "the panel shows the document";
        // The two branches have different types, so both are cast to their common base class for
        // the conditional expression.
        const TW_Borlex* wanted = c.PageParams ? static_cast<TW_Borlex*>(graphic.Page()->GetPageParams())
                                               : static_cast<TW_Borlex*>(graphic.GraphicLayers());
        EXPECT_EQ(window.PropsPanel()->FrameHandler().FrameSelectedClass(), wanted);
        EXPECT_FALSE(window.MenuAction(C::CmdEditObjParams)->isEnabled()) << "the panel is shown already";
        // The next row begins by asserting that the panel is hidden.
        window.Props_Close();
    }
    // Ctrl+L is the layers' key in Dutch only; Ctrl+E not in Dutch.
    const TCommandsLanguageScope english(gstr_english);
    Show(window, {0});
    // key() just builds the action; the second pair of brackets presses the key.
    key(Qt::Key_L)();
    EXPECT_FALSE(window.Props_PageActive());
    // Set inside the scope of the English one. At the end of the test the scopes end in reverse
    // order: this one gives back English, then the other gives back the language from before the
    // test.
    const TCommandsLanguageScope dutch(gstr_dutch);
    key(Qt::Key_E)();
    EXPECT_FALSE(window.Props_PageActive());
}

TEST_F(GraphicsWindowCommands_, ObjectPropertiesAndF11ShowThePanelOnTheSelection)
{
    TGRF_MAIN& window = Open();
    window.window()->resize(1000, 700);
    Driver.Settle();
    // The second box is selected, so a panel that simply took the first element of the document
    // would be noticed below.
    TWClass_Graphic& graphic = Show(window, {1});
    window.SetControlStatus();
    QAction* entry = window.MenuAction(C::CmdEditObjParams);
    ASSERT_NE(entry, nullptr);
    // The text after the tab is what a menu shows as the shortcut, so the entry has to name the
    // key that is tried further down.
    EXPECT_TRUE(entry->text().endsWith(u"\tF11"_s)) << entry->text().toStdString();
    ASSERT_TRUE(entry->isEnabled());
    window.SelectPanTool();
    entry->trigger();
    Driver.Settle();
    ASSERT_TRUE(window.Props_PageActive());
    EXPECT_EQ(window.PropsPanel()->PropertyObject(), graphic.GraphicObjects()->ElementAt(1));
    EXPECT_TRUE(window.ButtonAction(C::CmdArrow)->isChecked()) << "the pointer tool";
    EXPECT_FALSE(entry->isEnabled()) << "enabled while the panel is hidden";
    // F11 closes the panel and opens it again; the selection stays.
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_F11);
    // F11 works as a switch, and the state of the menu entry runs opposite to the panel: enabled
    // while it is hidden, disabled while it is shown.
    EXPECT_FALSE(window.Props_PageActive());
    EXPECT_TRUE(entry->isEnabled());
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_F11);
    EXPECT_TRUE(window.Props_PageActive());
    EXPECT_EQ(graphic.W4_CountSelectedObjects(), 1);
    // Ctrl+F11 is no key of the window.
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_F11, Qt::ControlModifier);
    EXPECT_TRUE(window.Props_PageActive());
    window.Props_Close();
}

TEST_F(GraphicsWindowCommands_, ThePaletteOpensAtItsStoredPlaceAndClosingItClearsTheCheckMark)
{
    TGRF_MAIN& window = Open();
    const QString key = u"ChildWindows\\GRFMAIN"_s;
    struct TCase
    {
        int32_t Left;
        int32_t Top;
        bool Placed;
    };
    // One place on the screen and two off it, the first left of the edge with -5 and the second
    // far below with 100000. The values are written before the palette is opened, because that is
    // when they are read.
    const TCase cases[] = {{30, 40, true}, {-5, 40, false}, {30, 100000, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(u"%1, %2"_s.arg(c.Left).arg(c.Top).toStdString());
        ExtReg_WriteInteger(key, u"UserPalOpt"_s, u"PalLeft"_s, c.Left);
        ExtReg_WriteInteger(key, u"UserPalOpt"_s, u"PalTop"_s, c.Top);
        window.ExecuteCommand(C::CmdViewPal);
        ASSERT_NE(window.Palette(), nullptr);
        window.SetControlStatus();
        EXPECT_TRUE(window.MenuAction(C::CmdViewPal)->isChecked());
        if (c.Placed)
            EXPECT_EQ(window.Palette()->pos(), QPoint(c.Left, c.Top));
        else
            EXPECT_NE(window.Palette()->pos(), QPoint(c.Left, c.Top)) << "a place off the screen is not taken";
        // The same command closes the palette, so that the next row opens a new one and reads its
        // own stored place.
        window.ExecuteCommand(C::CmdViewPal);
        EXPECT_EQ(window.Palette(), nullptr);
        // The default of -1 differs from the expected 1, so a value that was not stored makes the
        // check fail.
        EXPECT_EQ(ExtReg_ReadInteger(key, u"UserPalOpt"_s, u"PalVisible"_s, -1), 1);
    }
    // The user closes the palette: the check mark goes.
    window.ExecuteCommand(C::CmdViewPal);
    ASSERT_NE(window.Palette(), nullptr);
    // Closes the palette's own window, without the command. The window has to notice this by
    // itself: Palette() must be null afterwards and the menu entry unchecked.
    window.Palette()->close();
    Driver.Settle();
    EXPECT_EQ(window.Palette(), nullptr);
    window.SetControlStatus();
    EXPECT_FALSE(window.MenuAction(C::CmdViewPal)->isChecked());
}

TEST_F(GraphicsWindowCommands_, TheRectangleButtonDrawsARectangleAndThePointerButtonEndsTheTool)
{
    TGRF_MAIN& window = Open();
    window.window()->resize(1000, 700);
    Driver.Settle();
    Show(window);
    auto* button = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(window, u"TB_Rectangle"_s));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(window.ButtonAction(C::CmdArrow)->isChecked()) << "one tool of the group is down";
    EXPECT_EQ(window.ActSurface()->ObjectType(), WLOT_DrawRectangle);
    QWidget* view = window.ActSurface()->viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    // The tick is called by hand between press and move, so that the drag does not depend on how
    // fast the timer runs.
    window.ActSurface()->MouseTimerTick();
    QTest::mouseMove(view, QPoint(200, 180));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 180));
    // Two boxes plus the one drawn by the drag from 100, 100 to 200, 180.
    EXPECT_EQ(Count(window), 3);
    // A click on the pointer button, or on the down tool button again, gives the pointer.
    QTest::mouseClick(TBorlexWindowDriver::Child(window, u"TB_Rectangle"_s), Qt::LeftButton);
    window.SetControlStatus();
    EXPECT_TRUE(window.ButtonAction(C::CmdArrow)->isChecked());
    EXPECT_EQ(window.ActSurface()->ObjectType(), WLOT_Null);
    // The zoom tool releases the drawing tools.
    QTest::mouseClick(TBorlexWindowDriver::Child(window, u"TB_ZoomIn"_s), Qt::LeftButton);
    EXPECT_FALSE(window.ButtonAction(C::CmdArrow)->isChecked());
    // The zoom tool is not among the element types, so the surface reports its own tool value, and
    // the pointer button is up although no drawing tool is active.
    EXPECT_EQ(window.ActSurface()->ObjectType(), TWGPaintForm::ToolZoomIn);
}

// Every tool of the elements that go into a frame draws its element into the selected object frame,
// the chart tool among them.
TEST_F(GraphicsWindowCommands_, EveryFrameToolDrawsItsElementIntoTheSelectedFrame)
{
    TGRF_MAIN& window = Open();
    window.window()->resize(1000, 700);
    Driver.Settle();
    TWClass_Graphic& graphic = Show(window);
    QWidget* view = window.ActSurface()->viewport();
    // Picks the tool by its button and draws from one corner to the other. The button is looked up
    // by name on each call, so the function serves the frame tool and the tools for its content
    // alike.
    const auto drag = [&window, view](const QString& button, QPoint from, QPoint to) {
        QTest::mouseClick(TBorlexWindowDriver::Child(window, button), Qt::LeftButton);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        window.ActSurface()->MouseTimerTick();
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    };
    drag(u"TB_ARahmen"_s, QPoint(120, 60), QPoint(520, 460));
    ASSERT_EQ(Count(window), 3);
    // The two boxes hold the indexes 0 and 1, so the frame just drawn is the third element.
    TWClass_GraphicElementar* frame = graphic.GraphicObjects()->ElementAt(2);
    ASSERT_EQ(frame->Basic()->Ident(), WLOT_SObjectFrame);
    // The list belongs to the frame and is kept for the whole loop. It grows by one with each
    // tool, which is why the count is taken again before each drag.
    const TWClass_GraphicObjects* inFrame = TWClass_GraphicObjects::GroupChildren(frame);
    ASSERT_NE(inFrame, nullptr);
    for (int32_t number = 1062; number <= C::CmdLastTool; ++number) {
        if (number == 1073)
            continue;
        SCOPED_TRACE(number);
        // The frame is the selection, as a click on it leaves it.
        graphic.ClearSelection();
        frame->SetSelectionFlag(true);
        graphic.W4_SelectionChangedSelectUnknown();
        window.SetControlStatus();
        QAction* action = window.ButtonAction(number);
        ASSERT_NE(action, nullptr);
        // These tools are disabled unless a frame is selected, so the selection above has to be in
        // place and the states refreshed before the button is clicked.
        ASSERT_TRUE(action->isEnabled());
        const qsizetype before = inFrame->Count();
        // Each tool starts 12 pixels further right so that the drags do not start on the same
        // spot: number 1062 goes from 200, 120 to 260, 360, and number 1065 from 236, 120 to 296,
        // 360.
        drag(TGRF_Commands::Find(number)->ButtonName, QPoint(200 + (number - 1062) * 12, 120),
             QPoint(260 + (number - 1062) * 12, 360));
        window.SelectPointerTool();
        // The failure is noted without ending the test, so the other tools still get their turn.
        // The jump to the next one also avoids asking for an element at an index that does not
        // exist.
        if (inFrame->Count() != before + 1) {
            ADD_FAILURE() << "the tool drew nothing into the frame";
            continue;
        }
        EXPECT_EQ(inFrame->ElementAt(before)->Basic()->Ident(), C::SurfaceTool(number));
    }
}

// With the cross sections in the program their commands are offered under their own names, the
// join-layers tool among them; a right click on its button opens its menu with the settings.
TEST_F(GraphicsWindowCommands_, TheSectionCommandsAndTheJoinToolAreOffered)
{
    TGRF_MAIN& window = Open();
    Show(window);
    // The hints are compared with the resource texts and not with literal words, so the test holds
    // in whichever language the program runs.
    EXPECT_EQ(window.MenuAction(C::CmdGeoProfil)->toolTip(), LocalizedString(2382));
    EXPECT_EQ(window.MenuAction(C::CmdLageplan)->toolTip(), LocalizedString(2397));
    EXPECT_TRUE(window.MenuAction(C::CmdGeoProfil)->isEnabled());
    EXPECT_EQ(window.ButtonAction(C::CmdSection)->toolTip(), LocalizedString(3268));
    EXPECT_TRUE(window.ButtonAction(C::CmdSection)->isEnabled());

    auto* button = window.findChild<QToolButton*>(u"TB_Section"_s);
    ASSERT_NE(button, nullptr);
    QMenu* tools = window.CommandMenu(u"PUTools"_s);
    ASSERT_NE(tools, nullptr);
    // The event is built by hand with the middle of the button as its place, once in the button's
    // own coordinates and once in those of the screen.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, button->rect().center(),
                                 button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &rightClick);
    ASSERT_TRUE(Driver.WaitFor([tools] { return tools->isVisible(); }));
    // Below the button (kept on the screen sideways).
    EXPECT_EQ(tools->geometry().top(), button->mapToGlobal(QPoint(0, button->height())).y());
    ASSERT_EQ(tools->actions().size(), 1);
    EXPECT_EQ(tools->actions().front(), window.MenuAction(C::CmdToolConfig));
    EXPECT_TRUE(tools->actions().front()->isEnabled());
    bool opened = false;
    // The handler sets the flag, which later proves that it was this dialog class that appeared
    // after the entry was triggered.
    Driver.OnWindow<TDLG_GRF_SectionToolConfig>([&](TDLG_GRF_SectionToolConfig& dialog) {
        opened = true;
        Driver.Dismiss(dialog);
    });
    tools->actions().front()->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(opened);
    // Triggering the action from code does not close a pop-up menu as a click on it would, so it
    // is hidden here.
    tools->hide();
}

// ---- Outputs ------------------------------------------------------------------------------------------

TEST_F(GraphicsWindowCommands_, PictureExportThroughTheWindowWritesFilesTheToolsAccept)
{
    TGRF_MAIN& window = Open();
    struct TCase
    {
        TExportFileType Type;
        QString Name;
    };
    const TCase cases[] = {{eft_PNG, u"boxes.png"_s},
                           {eft_EMF, u"boxes.emf"_s},
                           {eft_WMF, u"boxes.wmf"_s},
                           {eft_DXF, u"boxes.dxf"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        Show(window);
        // The export dialog is confirmed without touching its settings, so the file type has to be
        // set in the shared parameters before the dialog opens.
        ProgramExportParams().FileType = c.Type;
        const QString file = Files + c.Name;
        Driver.OnWindow<TDLG_GRF_ExportBild>([this](TDLG_GRF_ExportBild& d) { Driver.Click(d.ButtonOK()); });
        Driver.OnFileDialog(file);
        window.MenuAction(C::CmdFileExportImage)->trigger();
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        ASSERT_TRUE(QFileInfo::exists(file));
        // The kinds need different proof. A PNG has to pass pngcheck; a metafile has to be
        // recognised by its type and must also turn into a picture; a DXF has to pass an audit.
        // The tools' output goes into the failure message.
        if (c.Type == eft_PNG) {
            const TOutsideToolRun check = RunOutsideTool(u"pngcheck"_s, {file});
            EXPECT_EQ(check.ExitCode, 0) << check.Output.toStdString() << check.Errors.toStdString();
        } else if (c.Type == eft_EMF || c.Type == eft_WMF) {
            const bool wmf = c.Type == eft_WMF;
            const TOutsideToolRun named = FileType(file);
            EXPECT_TRUE(named.Output.startsWith(wmf ? u"Windows metafile"_s : u"Windows Enhanced Metafile"_s))
                << named.Output.toStdString();
            TOutsideToolRun run;
            const QImage image = MetafileToImage(file, wmf, QSize(210, 297), &run);
            EXPECT_FALSE(image.isNull()) << run.Errors.toStdString();
        } else {
            const TOutsideToolRun audit = EzdxfAudit(file);
            EXPECT_EQ(audit.ExitCode, 0) << audit.Output.toStdString() << audit.Errors.toStdString();
        }
    }
}

TEST_F(GraphicsWindowCommands_, ReportToExcelWritesOneSheetPerReportOfTheFrames)
{
    struct TReportsInstalled
    {
        // Fake is declared before Previous because members are initialised in that order and
        // Install receives its address. The destructor restores the former hook while Fake still
        // exists.
        TW_FakeTableReports Fake;
        const IBorlexTableReports* Previous = IBorlexTableReports::Install(&Fake);
        ~TReportsInstalled() { IBorlexTableReports::Install(Previous); }
    } reports;
    TGRF_MAIN& window = Open();
    TWClass_Graphic& graphic = Show(window);
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
    // A plain group and plain rectangles take the place of frame and reports. Their idents are
    // enough for the command to find them, as the installed hook supplies the content.
    frame->Basic()->SetIdent(WLOT_SObjectFrame);
    // Makes the reports R2 and R3, standing for 2 and 3 lines. With one header row the sheets have
    // 2 + 1 = 3 and 3 + 1 = 4 rows, which the script prints as "3 4".
    for (int lines : {2, 3}) {
        auto report = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
        report->Basic()->SetIdent(WLOT_DrawReport);
        report->Basic()->SetElementName(u"R"_s + QString::number(lines));
        frame->AddElement(std::move(report));
    }
    window.SetControlStatus();
    QAction* command = window.MenuAction(C::CmdFileExportReport);
    ASSERT_TRUE(command->isEnabled());
    const QString file = Files + u"reports.xlsx"_s;
    Driver.OnFileDialog(file);
    command->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(file));
    // Prints the number of rows of each sheet in the order of the workbook, so one line of output
    // shows both how many sheets there are and how long they are.
    const QString script = u"import sys, openpyxl\n"
                           u"book = openpyxl.load_workbook(sys.argv[1])\n"
                           u"print(' '.join(str(sheet.max_row) for sheet in book.worksheets))\n"_s;
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, file});
    ASSERT_TRUE(OutsideToolSucceeded(run)) << run.Errors.toStdString();
    EXPECT_EQ(run.Output.trimmed(), u"3 4"_s) << "a header and the lines of each report";
}

// A table over the samples of the frame's borehole: Report to Excel writes its heading and its
// rows, as openpyxl reads them back.
TEST_F(GraphicsWindowCommands_, ReportToExcelWritesTheRowsOfATableOfTheFramesObject)
{
    struct TReportsInstalled
    {
        // The real hook is used this time, so the rows come from the records of the borehole. As
        // above, it has to be constructed before its address goes to Install.
        TTableReportsHook Hook;
        const IBorlexTableReports* Previous = IBorlexTableReports::Install(&Hook);
        ~TReportsInstalled() { IBorlexTableReports::Install(Previous); }
    } reports;
    TGRF_MAIN& window = Open();
    AddSamplesReport(Show(window));
    window.SetControlStatus();
    QAction* command = window.MenuAction(C::CmdFileExportReport);
    ASSERT_TRUE(command->isEnabled());
    const QString file = Files + u"samples.xlsx"_s;
    Driver.OnFileDialog(file);
    command->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(file));
    // Joins the first cell of the rows on the first sheet. The title and the two samples give
    // Sample|P1|P2, so a missing, extra or misplaced row shows in the output.
    const QString script = u"import sys, openpyxl\n"
                           u"book = openpyxl.load_workbook(sys.argv[1])\n"
                           u"print('|'.join(str(row[0].value) for row in book.worksheets[0].iter_rows()))\n"_s;
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, file});
    ASSERT_TRUE(OutsideToolSucceeded(run)) << run.Errors.toStdString();
    EXPECT_EQ(run.Output.trimmed(), u"Sample|P1|P2"_s);
}

// The pop-up menu of a selected report element offers its own Excel and CSV exports: the workbook
// is written and opened, the CSV file holds the heading and the rows.
TEST_F(GraphicsWindowCommands_, TheReportsPopupMenuExportsItsTableToExcelAndCSV)
{
    struct TReportsInstalled
    {
        TTableReportsHook Hook;
        const IBorlexTableReports* Previous = IBorlexTableReports::Install(&Hook);
        ~TReportsInstalled() { IBorlexTableReports::Install(Previous); }
    } reports;
    QStringList opened;
    // The opener is replaced by one that notes the file name and returns true. The test can so
    // check what would be opened without starting a spreadsheet program.
    const TExcelAdapter::TFileOpener previousOpener = TExcelAdapter::SetFileOpener([&opened](const QString& file) {
        opened.append(file);
        return true;
    });
    TGRF_MAIN& window = Open();
    TWClass_Graphic& graphic = Show(window);
    TWClass_DrawReport& report = AddSamplesReport(graphic);
    // Drawn on the working layer, as the report tool does.
    report.Basic()->SetLayer(graphic.ActLayer());
    // The frame around the report goes to the same layer; the cast gives null if the parent is no
    // graphic element, and then nothing is moved.
    if (auto* frame = dynamic_cast<TWClass_GraphicElementar*>(report.GetParentGraphicElementar()))
        frame->Basic()->SetLayer(graphic.ActLayer());
    // Filled and sized, as the report tool leaves a table it drew.
    report.PropertyChangeCalcDrawPictDC();
    // The whole page has to be in view, because the report is clicked at a pixel worked out from
    // its extent. The check that this pixel lies inside the view guards the clicks that follow.
    window.ActSurface()->Model().ZoomToPage();
    window.ActSurface()->viewport()->repaint();
    Driver.Settle();
    TGraphicsWindowSteps steps(Driver);
    QWidget* view = window.ActSurface()->viewport();
    const QPoint at = steps.PixelOf(report.ExtR);
    ASSERT_TRUE(view->rect().contains(at));
    // The user selects the report, then opens its menu.
    steps.ClickAt(report.ExtR);
    // The click has to select the report itself and not the frame around it, since the export
    // entries belong to the report. On failure the message names what was selected and where the
    // report lies.
    ASSERT_EQ(graphic.W4_SelectedElement, &report)
        << (graphic.W4_SelectedElement ? graphic.W4_SelectedElement->ClassName().toStdString() : std::string("none"))
        << " " << report.ExtR.Left << "," << report.ExtR.Top << "," << report.ExtR.Right << "," << report.ExtR.Bottom;
    ASSERT_TRUE(report.CanExportToExcel());
    // Opens the menu with a right click, finds the entry by its object name and runs it with the
    // given file. A fatal assertion in here leaves just this function, so the callers check
    // afterwards that the file exists.
    auto popup = [&](const QString& item, const QString& file) {
        QTest::mousePress(view, Qt::RightButton, {}, at);
        QTest::mouseRelease(view, Qt::RightButton, {}, at);
        Driver.Settle();
        auto* action = window.ActSurface()->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        ASSERT_TRUE(action->isVisible()) << item.toStdString();
        EXPECT_EQ(action->text(), LocalizedString(item == u"PopCmdCSV"_s ? 4971 : 7480));
        Driver.OnFileDialog(file);
        action->trigger();
        // The action was triggered from code, which leaves the menu open; it is closed so that the
        // next right click starts without it.
        if (auto* menu = qobject_cast<QMenu*>(action->parent()))
            menu->close();
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
    };
    const QString workbook = Files + u"report.xlsx"_s;
    popup(u"PopCmdExcel"_s, workbook);
    ASSERT_TRUE(QFileInfo::exists(workbook));
    // Exactly one call of the opener with the written workbook, so a file opened twice or under
    // another name would fail.
    EXPECT_EQ(opened, QStringList{workbook});
    const QString script = u"import sys, openpyxl\n"
                           u"book = openpyxl.load_workbook(sys.argv[1])\n"
                           u"print('|'.join(str(row[0].value) for row in book.worksheets[0].iter_rows()))\n"_s;
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, workbook});
    ASSERT_TRUE(OutsideToolSucceeded(run)) << run.Errors.toStdString();
    EXPECT_EQ(run.Output.trimmed(), u"Sample|P1|P2"_s);

    const QString csv = Files + u"report.csv"_s;
    popup(u"PopCmdCSV"_s, csv);
    ASSERT_TRUE(QFileInfo::exists(csv));
    // The encoding utf-8-sig drops a byte order mark, which would otherwise stick to the first
    // title. The separator is passed in as an argument, because the export uses the program's list
    // separator and not a fixed comma.
    const QString read = u"import sys, csv\n"
                         u"with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                         u"    print('|'.join(row[0] for row in csv.reader(f, delimiter=sys.argv[2])))\n"_s;
    const TOutsideToolRun rows =
        RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, read, csv, QString(Ext_ListSeparator())});
    ASSERT_TRUE(OutsideToolSucceeded(rows)) << rows.Errors.toStdString();
    EXPECT_EQ(rows.Output.trimmed(), u"Sample|P1|P2"_s);
    TExcelAdapter::SetFileOpener(previousOpener);
}

TEST_F(GraphicsWindowCommands_, TheWindowWithTheTwoBoxesLooksAsReviewed)
{
    Driver.Window().resize(1000, 700);
    TGRF_MAIN& window = Open();
    // The picture is compared with a stored one, so the main window and the graphics window get
    // fixed sizes and the view is fitted to the page before it is taken.
    window.window()->resize(1000, 700);
    window.resize(1000, 700);
    Driver.Settle();
    // Without a file name: the caption shows no temporary folder.
    Show(window, {1}, false);
    window.ActSurface()->Model().ZoomToPage();
    Driver.Settle();
    EXPECT_TRUE(ImageMatchesReference(window.grab().toImage(), u"graphicswindow_two_boxes"_s));
}

// ---- Files of the oldest format -------------------------------------------------------------------

// File > Open takes a graphic of the oldest format whole onto the page; one holding a part this
// version does not convert (a line whose attribute set is no record) opens with the rest and names
// what it left out, and File > Save then asks for a new name, so that the old file stays as it was.
TEST_F(GraphicsWindowCommands_, FileOpenTakesAnOldestFormatGraphicAndNamesWhatItLeftOut)
{
    namespace G = LegacyGraphicComposer;
    TGRF_MAIN& window = Open();
    Show(window);
    const QString corpus = QStringLiteral(BORLEX_FIXTURES_DIR "/legacy_stream_corpus/");
    const QString shapes = Files + u"OLDPLAN.WLO"_s;
    const QString lines = Files + u"OLDLINES.WLO"_s;
    // A copy in the test's own folder is opened, so nothing the window does can touch the stored
    // sample.
    ASSERT_TRUE(QFile::copy(corpus + u"cadgrf_0_1_shapes.bin"_s, shapes));
    TLegacyStreamComposer c;
    G::Document(c, 0, 15, 2, [&] {
        G::Rectangle(c, 15, 10, 20, 30, 40, 5);
        c.Obj(3015);
        G::BaseRectangle(c, 15, 10, 0, 0, 50, 50);
        G::BaseLine(c);
        c.Obj(71).I16(3);
    });
    c.SaveToFile(lines);
    // Kept for the comparison after saving: the old file has to be the same byte for byte.
    const QByteArray linesBefore = ReadFileBytes(lines);

    Driver.OnFileDialog(shapes);
    window.MenuAction(TGRF_Commands::CmdFileOpen)->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(window.ActSurface()->Model().GetGraphicFullFileName(), shapes);
    EXPECT_EQ(Doc(window).Description(), u"Old plan"_s);
    EXPECT_EQ(Count(window), 9);
    // A graphic read without loss does not count as new, in contrast to the second file below,
    // where saving has to ask for a name.
    EXPECT_FALSE(Doc(window).IsNewGraph);

    QStringList errors;
    Driver.OnFileDialog(lines);
    // This handler is set just for the second file. The first open announced no error dialog, so a
    // message there would not have been expected.
    Driver.OnErrorDialog([&errors](const QStringList& shown) { errors = shown; });
    window.MenuAction(TGRF_Commands::CmdFileOpen)->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(errors.contains(Ext_Format(LocalizedString(10654), {LocalizedString(2814)})))
        << errors.join(u'\n').toStdString();
    // The rectangle and the line are on the page.
    EXPECT_EQ(Count(window), 2);
    EXPECT_TRUE(Doc(window).IsNewGraph);

    const QString saved = Files + u"NEWLINES.WGF"_s;
    Driver.OnFileDialog(saved);
    // The plain Save command is used although a file dialog is announced. IsNewGraph is what makes
    // it ask, and the page carries the new name afterwards.
    window.MenuAction(TGRF_Commands::CmdFileSave)->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(window.ActSurface()->Model().GetGraphicFullFileName(), saved);
    EXPECT_EQ(ReadFileBytes(lines), linesBefore);
    // Read into a separate document, so the check covers what the file holds and not what is still
    // on the page.
    auto reopened = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reopened->LoadFromFileExt(saved, nullptr);
    EXPECT_EQ(reopened->GraphicObjects()->Count(), 2);
}

// File > Open takes an oldest-format layout with a time-series chart of A, B (data series of
// nitrate) and C (their sum, its formula inside both) as a time-line chart: C sums series 1 and 2
// and reads no formula of its own; the window shows the note on converted charts, and the
// document is saved under its own name.
TEST_F(GraphicsWindowCommands_, FileOpenTakesAnOldestFormatTimeSeriesChartAsATimeLineChart)
{
    namespace G = LegacyGraphicComposer;
    TGRF_MAIN& window = Open();
    Show(window);
    G::TChartSeries a;
    a.Title = u"A"_s;
    a.DataType = u"WAN"_s;
    a.Field = u"NO3"_s;
    // b starts as a copy of a and differs in title and factor. The sum is copied as well, so it
    // carries the same data type and field, which the conversion must not turn into a formula.
    G::TChartSeries b = a;
    b.Title = u"B"_s;
    b.Factor = 0.5;
    G::TChartSeries sum = a;
    sum.Title = u"C"_s;
    sum.Kind = 1;
    TLegacyStreamComposer c;
    G::Document(c, 0, 15, 1, [&] {
        c.Obj(3070);
        G::BaseRectangle(c, 15, 43, 100, 100, 1000, 600);
        G::NoPicture(c);
        G::TimeSeries(c, 693594 + 45000, 693594 + 45365, {a, b, sum});
        c.Zeros(4);
    });
    const QString file = Files + u"NITRATE.WLO"_s;
    c.SaveToFile(file);

    QStringList notes;
    Driver.OnFileDialog(file);
    // The note on conversion comes through the same dialog as errors, so it is caught with the
    // error handler.
    Driver.OnErrorDialog([&notes](const QStringList& shown) { notes = shown; });
    window.MenuAction(TGRF_Commands::CmdFileOpen)->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(notes.contains(LocalizedString(3438))) << notes.join(u'\n').toStdString();
    ASSERT_EQ(Count(window), 1);
    const auto* chart = dynamic_cast<const TWClass_DrawWDChart*>(Doc(window).GraphicObjects()->ElementAt(0));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->WDChart()->ChartType(), wdtTimeLine);
    const TWClass_WDTimeLineSeries& series = *chart->WDChartParams()->TimeLineDrawSeries()->Series();
    ASSERT_EQ(series.Count(), 3);
    // The formula is put together from the data type WAN, the field NO3 and the factor with two
    // decimals: a, whose factor is not set here, gives B1.00, and b with 0.5 gives B0.50.
    EXPECT_EQ(series.Serie(0)->DataSource()->Formula(), u"$WAN:NO3@B1.00$"_s);
    EXPECT_EQ(series.Serie(1)->DataSource()->Formula(), u"$WAN:NO3@B0.50$"_s);
    const TWClass_WDTimeLineSerie& aggregation = *series.Serie(2);
    EXPECT_EQ(aggregation.SerieType(), wdtlsAggregation);
    EXPECT_EQ(aggregation.DataSource()->Formula(), QString());
    // The IDs count from 1 while Serie() counts from 0, so "1,2" stands for Serie(0) and Serie(1),
    // the charts' A and B.
    EXPECT_EQ(dynamic_cast<const TWClass_WDTimeLineAggregation*>(aggregation.Aggregation())
                  ->SourceSeries()
                  ->GetSeparatedIDs(u','),
              u"1,2"_s);
    // A note was shown, yet nothing was left out, so the graphic does not count as new and keeps
    // the name of the file it came from.
    EXPECT_FALSE(Doc(window).IsNewGraph);
    EXPECT_EQ(window.ActSurface()->Model().GetGraphicFullFileName(), file);
}
