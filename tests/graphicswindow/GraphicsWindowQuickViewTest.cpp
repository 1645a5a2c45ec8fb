/*
 * Drives the quick view of the graphics window with clicks, keys and selected tree nodes, and
 * reads the result back from the window, the layout tree and recorded dialogs. The fixture writes
 * a folder of three layout files and makes one fake node answer for every tree node. A test
 * usually sets that node's objects, opens the window and selects a node, which carries the objects
 * into the tree under QVLayoutsRoot and from there to the page of the shown layout. The tree, the
 * node resolver and the loading flag are shared by the whole process, so the fixture sets them up
 * and puts them back around each test.
 */
#include "MessageDialogRecorder.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_FakePortalEnvironment.h"
#include "TW_FakeQVNode.h"
#include "TW_FakeQVOutputDialogs.h"

#include "automation/links/TPageInformation.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_LinkJumpHistory.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/hooks/IBorlexPrintUI.h"
#include "graphicswindow/hooks/IBorlexQVSaveDialogs.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDlg_GRF_MakeThumb.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexMethodForm.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicsWindowQuickViewDetail {

// Walks the live forms and returns the first graphics window among them, or null when none is
// open. It serves the editor and the quick view alike, as both are the same window class.
TGRF_MAIN* QuickViewGraphicsWindow()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* window = dynamic_cast<TGRF_MAIN*>(form))
            return window;
    return nullptr;
}

// Reads the object count from the page of the layout's graphic. A layout without a graphic or page
// gives -1, which keeps it apart from a page that has no objects assigned yet and gives 0.
int32_t AssignedObjects(const TWClass_QVLayout& layout)
{
    TWClass_GraphicPage* page = layout.WGraphic() ? layout.WGraphic()->Page() : nullptr;
    return page ? page->PageInformation.Tiled_WOMObjectCount : -1;
}

// The quick view over a folder "Layouts" of two layouts ("Alpha" with one object frame, "Beta" with
// two) and a damaged one, and over a fake node every object-manager node stands for.
class GraphicsWindowQuickView : public ::testing::Test
{
protected:
    // The order matters: the driver must run before its folder can be used, and the layouts and
    // the configuration are written before a test opens the window that reads them.
    void SetUp() override
    {
        DoneQVLayouts();
        // The flag is static and outlives the test, so its old value is kept here and written back
        // in TearDown.
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        Folder = Driver.Folder() + u"Layouts/"_s;
        QVTestLayouts::SaveLayout(Folder + u"Alpha.WLO"_s, u"Alpha"_s, 1);
        QVTestLayouts::SaveLayout(Folder + u"Beta.WLO"_s, u"Beta"_s, 2);
        // The damaged file is the folder's third entry and counts as a layout in the tree and
        // among the thumbnails.
        QFile::copy(QVTestLayouts::DamagedLayoutFile(), Folder + u"Broken.WLO"_s);
        auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
        // The list of single layouts is emptied and only the test folder is entered as a folder,
        // so the configured layouts are the three files above.
        config->LayoutLists()->SetItems(TBorlexStringList());
        TBorlexStringList folders;
        folders.Add(Folder);
        config->LayoutFolders()->SetItems(folders);
        config->REGSave(QVLConfigRegOption::CRG_FullSave);
        // The resolver ignores which node it is asked about and hands out the address of a member
        // of this fixture, so it must not stay installed once the fixture is gone.
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    // The driver stops while the resolver and the fake node are still in place, so whatever asks
    // for a node during the stop still gets one. Only then are the resolver, the layout tree and
    // the flag put back.
    void TearDown() override
    {
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
    }

    // Clicks the quick-view button of the main window and looks up the window that came of it. It
    // throws because it returns a reference, and the fatal assertions of the test library work
    // only in functions that return nothing.
    TGRF_MAIN& OpenQuickView()
    {
        Driver.Click(Driver.Window(), u"TB_QV"_s);
        Driver.Settle();
        TGRF_MAIN* window = QuickViewGraphicsWindow();
        if (!window)
            throw std::runtime_error("the graphics window did not open");
        return *window;
    }
    // Searches the root folders in turn and returns the first layout of that name. Null means
    // either that there is no tree yet or that no folder has the layout, so callers assert before
    // they use the pointer. The tree owns the result.
    static TWClass_QVLayout* LayoutNamed(const QString& name)
    {
        TWClass_QVLayouts* tree = QVLayoutsRoot();
        if (!tree)
            return nullptr;
        for (const auto& root : tree->LayoutFolders())
            if (TWClass_QVLayout* layout = root->FindChildLayout(name))
                return layout;
        return nullptr;
    }
    // Replaces the fake node's list with numbered entries: a count of 2 gives "PIT007|1" as "BH 1"
    // and "PIT007|2" as "BH 2". Only the node changes here; the quick view reads the new list when
    // a node is selected or TreeViewChange is called.
    void GiveNodeObjects(int count)
    {
        Node.Objects.clear();
        for (int i = 1; i <= count; ++i)
            Node.Objects.append({u"PIT007|%1"_s.arg(i), u"BH %1"_s.arg(i)});
    }
    // The node selected in the main window's tree reaches the graphics window.
    void SelectNode()
    {
        // Any node would do, since the resolver answers each of them with the same fake; this one
        // is at the top of the tree and needs no expanding.
        Driver.SelectNode({u"Databases"_s});
        Driver.Settle();
    }
    // Counts the objects held by the layout tree, before any page has them; AssignedObjects counts
    // those that reached a page. Without a tree or an object list the result is -1, not 0.
    static qsizetype TreeObjects()
    {
        TWClass_QVLayouts* tree = QVLayoutsRoot();
        return tree && tree->WOMObjects() ? tree->WOMObjects()->Objects()->Count() : -1;
    }

    TBorlexWindowDriver Driver;
    QString Folder;
    // One node stands behind all resolver calls, so changing its list changes what every tree node
    // offers.
    TW_FakeQVNode Node;
    // Also used in the middle of a test: the one that works on a real database installs it early
    // to get the shell's own nodes back.
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
};

} // namespace GraphicsWindowQuickViewDetail

using namespace GraphicsWindowQuickViewDetail;

// The panel was shown while the quick view was entered: taken into the editor, the layout's page
// is followed by the panel again (it shows the document while nothing is selected).
TEST_F(GraphicsWindowQuickView, TheLayoutTakenIntoTheEditorIsFollowedByThePanel)
{
    TGRF_MAIN& window = OpenQuickView();
    window.QuickView_SelectNode(LayoutNamed(u"Alpha"_s), nullptr);
    ASSERT_TRUE(window.QVButtonPanel()->isVisible());
    Driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(window, u"SBQV_Work"_s)));
    Driver.Settle();
    // Leaving the quick view and a shown panel page are conditions for the two checks that follow;
    // a hidden panel connects to nothing and could not show whether it follows the page.
    ASSERT_FALSE(window.IsQuickViewMode());
    ASSERT_TRUE(window.Props_PageActive());
    EXPECT_FALSE(window.PropsPanel()->PropConnectionStopped());
    // Compared by address: the panel must hold the very graphic of the active surface, not one
    // that merely has the same content.
    EXPECT_EQ(window.PropsPanel()->PropertyObject(), window.ActSurface()->Model().Graphic());
}

// Every quick-view button the window enables does what it says, from its click: "Calculation"
// gives the layout its objects, "Full screen" hides and shows the panel, "Create new preview",
// "Edit quick settings" and "Print" open their windows, "Edit other graphics" and "Edit details"
// leave the quick view. A button it disables says why in its hint.
TEST_F(GraphicsWindowQuickView, EveryEnabledQuickViewButtonDoesWhatItSays)
{
    // Two objects, so that the row of the "Calculation" button can expect exactly two on the page.
    GiveNodeObjects(2);
    TGRF_MAIN& window = OpenQuickView();
    SelectNode();
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    ASSERT_NE(alpha, nullptr);
    // Brings the window back to Alpha in the quick view before each button. Buttons 916 and 911
    // leave the quick view, so without this the buttons after them would be looked at in the
    // editor.
    const auto show = [&] {
        if (!window.QuickView_Visible()) {
            Driver.Click(Driver.Window(), u"TB_QV"_s);
            Driver.Settle();
        }
        window.QuickView_SelectNode(alpha, nullptr);
        Driver.Settle();
    };
    // Announces a window to the driver together with the test that recognises it, and dismisses it
    // when it comes. This has to be done before the click, because the window opens during the
    // click.
    const auto dialogOf = [this](const QString& what, std::function<bool(QWidget&)> test) {
        Driver.OnWindow(what, std::move(test), [this](QWidget& dialog) { Driver.Dismiss(dialog); });
    };
    // What a button needs and what proves its work: Before runs ahead of the click, After is asked
    // once the window has settled. Either may be left empty and is then skipped.
    struct TRow
    {
        std::function<void()> Before;
        std::function<bool()> After;
    };
    // The keys are command numbers from the window's command table. The lambdas hold references to
    // locals of this test, which the map does not outlive.
    const std::map<int32_t, TRow> rows{
        {918, {{}, [&] { return AssignedObjects(*alpha) == 2; }}},
        {914,
         {{},
          [&] {
              // The loop's click has turned full screen on. That state is noted first, then a
              // second click turns it off, so the row proves both directions and leaves the panel
              // shown for the next button.
              const bool full = window.QuickView_FullScreen() && !window.Props_PageActive();
              Driver.Click(window, u"SBQV_FullScreen"_s);
              return full && !window.QuickView_FullScreen();
          }}},
        {912,
         {[&] {
              // The dialog is recognised by its class, so another window opening in its place
              // would not be taken for it.
              dialogOf(u"the preview maker"_s,
                       [](QWidget& w) { return dynamic_cast<TDlg_GRF_MakeThumb*>(&w); });
          },
          {}}},
        {913,
         {[&] {
              dialogOf(u"the quick settings"_s, [](QWidget& w) { return dynamic_cast<TDlg_TWProp*>(&w); });
          },
          {}}},
        {915,
         {[&] { dialogOf(u"the printer dialog"_s, [](QWidget& w) { return qobject_cast<QDialog*>(&w); }); },
          {}}},
        {916, {{}, [&] { return !window.QuickView_Visible(); }}},
        {911,
         {{},
          [&] {
              // Having left the quick view proves too little, as 916 does that as well. This
              // button must also take the layout along, which is seen from the description of the
              // graphic now on the surface.
              const TWClass_Graphic* shown = window.ActSurface()->Model().Graphic();
              return !window.QuickView_Visible() && shown && shown->Description() == u"Alpha"_s;
          }}},
    };
    // Collects the numbers of the buttons that were enabled and clicked, for the comparison with
    // the rows after the loop.
    std::set<int32_t> run;
    // The loop follows the command table and not the rows, so a button added to this toolbar is
    // met here without a change to the loop.
    for (const TGRF_Command& command : TGRF_Commands::Table()) {
        if (command.ToolBar != u"PNQVGrfTools"_s)
            continue;
        SCOPED_TRACE(command.Number);
        show();
        auto* button = qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(window, command.ButtonName));
        ASSERT_NE(button, nullptr);
        // A disabled button passes with a hint alone, but its number does not enter "run"; if it
        // has a row, the check after the loop reports it.
        if (!button->isEnabled()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << "a disabled button says why";
            continue;
        }
        const auto row = rows.find(command.Number);
        if (row == rows.end()) {
            // The failure is recorded without ending the test, so the remaining buttons are still
            // tried.
            ADD_FAILURE() << command.ButtonName.toStdString() << " is enabled without a row of what it does";
            continue;
        }
        // Calling an empty std::function throws, hence the test here and the one for After.
        if (row->second.Before)
            row->second.Before();
        Driver.Click(button);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        if (row->second.After)
            EXPECT_TRUE(row->second.After()) << command.ButtonName.toStdString() << " did not do its work";
        run.insert(command.Number);
    }
    // The counterpart of the missing-row failure: together they require the rows and the enabled
    // buttons to match one to one.
    for (const auto& [number, row] : rows)
        EXPECT_TRUE(run.count(number)) << number << " was never enabled";
    EXPECT_TRUE(Driver.UnexpectedWindows().isEmpty())
        << Driver.UnexpectedWindows().join(u", "_s).toStdString();
}

// Presses F10 on the same changed page with two different answers. Cancel must leave window, page
// and change as they were; No must enter the quick view. The second question only comes because
// the first answer kept the change flag set.
TEST_F(GraphicsWindowQuickView, EnteringWithAnUnsavedPageAsksOnceAndCancelStaysInTheEditor)
{
    // This button opens the same window in the editor, which is the starting point needed here.
    Driver.Click(Driver.Window(), u"TB_Graph"_s);
    Driver.Settle();
    TGRF_MAIN* window = QuickViewGraphicsWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->QuickView_Visible());
    // Setting the flag by hand stands for an edit; no element has to be drawn for the question to
    // come.
    window->ActSurface()->Model().Graphic()->IsBadGraph = true;
    {
        // Each key press gets a recorder in a block of its own, so its count starts at zero and
        // its answer holds for that press only.
        TMessageDialogRecorder dialogs(mrCancel);
        QTest::keyClick(window->ActSurface(), Qt::Key_F10);
        Driver.Settle();
        EXPECT_EQ(dialogs.Requests.size(), 1u) << dialogs.Texts().join(u" | "_s).toStdString();
    }
    EXPECT_FALSE(window->QuickView_Visible()) << "cancel stays in the editor";
    EXPECT_TRUE(window->ActSurface()->Model().Graphic()->IsBadGraph) << "the page keeps its edit";
    EXPECT_TRUE(window->PageCt()->isVisible());
    {
        TMessageDialogRecorder dialogs(mrNo);
        QTest::keyClick(window->ActSurface(), Qt::Key_F10);
        Driver.Settle();
        EXPECT_EQ(dialogs.Requests.size(), 1u);
    }
    EXPECT_TRUE(window->QuickView_Visible());
    EXPECT_TRUE(window->QVToolsPanel()->isVisible());
    EXPECT_TRUE(window->Props_PageActive()) << "the panel shows in the quick view";
    // And F10 leaves it again, with the quick-view controls gone.
    QTest::keyClick(window->ActSurface(), Qt::Key_F10);
    Driver.Settle();
    EXPECT_FALSE(window->QuickView_Visible());
    EXPECT_FALSE(window->QVToolsPanel()->isVisible());
    EXPECT_TRUE(window->PageCt()->isVisible());
}

// Goes through the three states of the window's middle: thumbnails of a folder, only a label for a
// layout that has no graphic, and the page with its button panel. In each state the controls of
// the other states must be hidden.
TEST_F(GraphicsWindowQuickView, AFolderShowsThumbnailsAndALayoutWithoutAGraphicShowsTheLabel)
{
    TGRF_MAIN& window = OpenQuickView();
    ASSERT_TRUE(window.QuickView_Visible());
    ASSERT_NE(QVLayoutsRoot(), nullptr);
    // Nothing shown before: the tree's first folder with its thumbnails.
    EXPECT_TRUE(window.QVThumbsBorder()->isVisible());
    EXPECT_FALSE(window.PageCt()->isVisible());
    // Alpha, Beta and the damaged layout: a file that cannot be shown still has its thumbnail.
    EXPECT_EQ(window.QVThumbView()->count(), 3);
    EXPECT_TRUE(window.QVToolsLabel()->isVisible());
    EXPECT_EQ(window.QVToolsLabel()->text(), LocalizedString(3610));

    TWClass_QVLayout* broken = LayoutNamed(u"Broken"_s);
    ASSERT_NE(broken, nullptr);
    window.QuickView_SelectNode(broken, nullptr);
    // The damaged layout does become the current one. With no graphic to show, the page and its
    // buttons stay hidden and the label, which begins with the layout's name, takes their place.
    EXPECT_EQ(window.CurrentQVLayout(), broken);
    EXPECT_FALSE(window.QVThumbsBorder()->isVisible());
    EXPECT_FALSE(window.PageCt()->isVisible());
    EXPECT_FALSE(window.QVButtonPanel()->isVisible());
    EXPECT_TRUE(window.QVToolsLabel()->isVisible());
    EXPECT_TRUE(window.QVToolsLabel()->text().startsWith(u"Broken"_s));

    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    ASSERT_NE(alpha, nullptr);
    window.QuickView_SelectNode(alpha, nullptr);
    ASSERT_NE(alpha->WGraphic(), nullptr);
    // The same object and not an equal one: a change made through WGraphic() is a change of the
    // shown page, on which the test about saving relies.
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), alpha->WGraphic()) << "shown without a copy";
    EXPECT_TRUE(window.PageCt()->isVisible());
    EXPECT_TRUE(window.QVButtonPanel()->isVisible());
    EXPECT_FALSE(window.QVToolsLabel()->isVisible());
    // Every quick-view button says what it does and shows a picture.
    for (const QString& name : {u"SBQV_Work"_s, u"SBQV_MakeThumb"_s, u"SBQV_Config"_s, u"SBQV_FullScreen"_s,
                                u"SBQV_Print"_s, u"SBQV_UserEdit"_s, u"SBQV_Calculate"_s}) {
        auto* button = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(window, name));
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << name.toStdString();
        EXPECT_FALSE(button->icon().isNull()) << name.toStdString();
    }
}

// Pins the limit on both sides: 100 objects are taken without a question, while 101 bring up one
// question whose answer decides between the first 100 and all of them.
TEST_F(GraphicsWindowQuickView, AHundredObjectsDoNotAskAndAHundredAndOneDo)
{
    TGRF_MAIN& window = OpenQuickView();
    window.QuickView_SelectNode(LayoutNamed(u"Alpha"_s), nullptr);
    struct TCase
    {
        int Objects;
        int Answer;
        size_t Questions;
        qsizetype InTheQuickView;
    };
    // Read as objects offered, answer, questions, objects shown. The answer of the first row is
    // never used, as no question comes; with 101 objects, No leaves 100 and Yes gives 101.
    const TCase cases[] = {{100, mrNo, 0, 100}, {101, mrNo, 1, 100}, {101, mrYes, 1, 101}};
    for (const TCase& c : cases) {
        GiveNodeObjects(c.Objects);
        TMessageDialogRecorder dialogs(c.Answer);
        // Only the first round has no bound node and selects one. Later rounds hand the bound node
        // in again, which makes the window read the changed list without a new selection in the
        // tree.
        if (!window.WOMClass())
            SelectNode();
        else
            window.TreeViewChange(window.WOMClass());
        EXPECT_EQ(dialogs.Requests.size(), c.Questions) << c.Objects;
        // The question names the number of objects offered, not the limit of 100.
        if (!dialogs.Requests.empty())
            EXPECT_TRUE(dialogs.Requests.front().Text.contains(u"101"_s));
        EXPECT_EQ(TreeObjects(), c.InTheQuickView) << c.Objects << " objects, answer " << c.Answer;
        // The next case starts from the objects this one left.
        GiveNodeObjects(c.InTheQuickView);
    }
}

// With immediate calculation off for the folder, selecting a node fills the tree's objects but not
// the page, and the hint says so. F5 then does the assignment and starts again at the first
// object.
TEST_F(GraphicsWindowQuickView, WithoutImmediateCalculationTheHintShowsAndF5AssignsFromTheFirstObject)
{
    // Set before the window opens, so the folder's layouts are met with this setting from the
    // start.
    TWClass_QVLayoutsConfig::SetFolderImmediateCalculate(Folder, false);
    TGRF_MAIN& window = OpenQuickView();
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    ASSERT_NE(alpha, nullptr);
    window.QuickView_SelectNode(alpha, nullptr);
    GiveNodeObjects(3);
    // A start index other than 0 is needed here; with 0, the check that F5 goes back to the first
    // object would hold even if F5 left the index alone.
    alpha->ObjectStartIndex = 2;
    SelectNode();
    // The tree has the three objects while the page has none: the two counts part here and meet
    // again after F5.
    EXPECT_EQ(TreeObjects(), 3);
    EXPECT_TRUE(window.DrawCalculationHint());
    EXPECT_TRUE(window.CalculationHintLabel()->isVisible());
    EXPECT_TRUE(window.CalculationHintLabel()->text().contains(LocalizedString(1922)));
    EXPECT_TRUE(window.CalculationHintLabel()->text().contains(LocalizedString(1926)));
    // The count is 0 and not -1, so the page is there and merely has no objects.
    EXPECT_EQ(AssignedObjects(*alpha), 0) << "nothing assigned before F5";

    QTest::keyClick(window.ActSurface(), Qt::Key_F5);
    Driver.Settle();
    EXPECT_FALSE(window.DrawCalculationHint());
    EXPECT_EQ(alpha->ObjectStartIndex, 0) << "from the first object";
    // Marks that the data were calculated on request, which is the only way to get them in a
    // folder without immediate calculation.
    EXPECT_TRUE(alpha->ManualDataCalculated);
    EXPECT_EQ(AssignedObjects(*alpha), 3);
    // The page must have been given the reset index too, not only the layout.
    EXPECT_EQ(alpha->WGraphic()->Page()->PageInformation.Tiled_ObjectStartIndex, 0);
}

// The node's list grows from 2 to 5 between the calls, so the count tells whether the list was
// read again: still 2 while Ctrl is held, 5 once it is released.
TEST_F(GraphicsWindowQuickView, HoldingCtrlWhileSelectingANodeKeepsTheObjects)
{
    TGRF_MAIN& window = OpenQuickView();
    window.QuickView_SelectNode(LayoutNamed(u"Alpha"_s), nullptr);
    GiveNodeObjects(2);
    SelectNode();
    ASSERT_EQ(TreeObjects(), 2);
    GiveNodeObjects(5);
    // A press without a release leaves the key down as far as Qt is concerned. It goes to the
    // widget with the focus, or to the main window when there is none.
    QTest::keyPress(Driver.Window().focusWidget() ? Driver.Window().focusWidget() : &Driver.Window(),
                    Qt::Key_Control, Qt::ControlModifier);
    // Makes sure that the key counts as held; otherwise the next check would fail for a reason
    // that has nothing to do with the window.
    ASSERT_TRUE(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    window.TreeViewChange(window.WOMClass());
    EXPECT_EQ(TreeObjects(), 2) << "Ctrl held: the shown objects stay";
    // The modifier state belongs to the application, so the key has to be released before the
    // second call and for the tests that follow.
    QTest::keyRelease(Driver.Window().focusWidget() ? Driver.Window().focusWidget() : &Driver.Window(),
                      Qt::Key_Control);
    window.TreeViewChange(window.WOMClass());
    EXPECT_EQ(TreeObjects(), 5);
}

// A jump to an unknown layout throws and must leave no trace. A jump to Beta then fills the empty
// history with two entries, and the back button moves within them without adding a third.
TEST_F(GraphicsWindowQuickView, LinkJumpsGoThroughTheHistory)
{
    TGRF_MAIN& window = OpenQuickView();
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    TWClass_QVLayout* beta = LayoutNamed(u"Beta"_s);
    ASSERT_TRUE(alpha && beta);
    window.QuickView_SelectNode(alpha, nullptr);

    TGO_LinkJumpItem unknown;
    unknown.LinkType = glinkt_GetPortalPage;
    // No file of this name is written by the fixture, so the jump has no target.
    unknown.URL = Folder + u"Gamma.WLO"_s;
    EXPECT_THROW(window.PORTAL_ExecuteJumpToLink(unknown, true), std::exception);
    EXPECT_EQ(window.PortalHistory().Count(), 0) << "an unknown jump adds nothing";
    EXPECT_EQ(window.CurrentQVLayout(), alpha);

    TGO_LinkJumpItem toBeta;
    toBeta.LinkType = glinkt_GetPortalPage;
    toBeta.URL = Folder + u"Beta.WLO"_s;
    window.PORTAL_ExecuteJumpToLink(toBeta, true);
    EXPECT_EQ(window.CurrentQVLayout(), beta);
    // One jump gives two entries because the history was empty: Alpha is entered first as the
    // place to come back to, then Beta.
    ASSERT_EQ(window.PortalHistory().Count(), 2) << "the origin and the destination";
    EXPECT_EQ(window.PortalHistory().Item(0)->Hint, u"Alpha"_s);
    EXPECT_EQ(window.PortalHistory().Item(1)->Hint, u"Beta"_s);
    EXPECT_TRUE(window.HistoryPanel()->isVisible());
    auto* back = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(window, u"BTHisPrev"_s));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isEnabled());
    // The hint of the button names the layout that a click would return to.
    EXPECT_EQ(back->toolTip(), u"Alpha"_s);

    // Back: the origin is an identifying text that selects its layout, adding nothing.
    QTest::mouseClick(back, Qt::LeftButton);
    Driver.Settle();
    EXPECT_EQ(window.CurrentQVLayout(), alpha);
    // Going back only moves the position from entry 1 to entry 0. Nothing lies before entry 0, so
    // the button is disabled.
    EXPECT_EQ(window.PortalHistory().Count(), 2);
    EXPECT_FALSE(back->isEnabled());
}

// Gives one link after another straight to the window. Each must end in exactly one of two ways:
// handed to the desktop without a message, or refused with one message that names the address.
TEST_F(GraphicsWindowQuickView, OnlyWebAndMailLinksGoToTheDesktop)
{
    TGRF_MAIN& window = OpenQuickView();
    QStringList opened;
    // Stands in for the desktop: addresses are written to a list and reported as opened, so no
    // browser or mail program starts. The hook refers to the local list, so the previous hook is
    // put back before the test ends.
    TShellOpenURLHook previous = SetShellOpenURLHook([&opened](const QUrl& url) {
        opened.append(url.toString());
        return true;
    });
    struct TCase
    {
        QString Address;
        bool Opened;
    };
    // The refused ones are a file address, the bare name of a desktop entry and a plain path to a
    // program, two of them without any scheme.
    const TCase cases[] = {{u"https://example.org/site?id=7"_s, true},
                           {u"mailto:office@example.org"_s, true},
                           {u"file:///etc/passwd"_s, false},
                           {u"x.desktop"_s, false},
                           {u"/usr/bin/xterm"_s, false}};
    for (const TCase& c : cases) {
        // Emptied for each link, so the counts below concern this link only.
        opened.clear();
        TMessageDialogRecorder dialogs(mrOk);
        TGO_LinkJumpItem link;
        link.LinkType = glinkt_GoToURL;
        link.URL = c.Address;
        window.PORTAL_ExecuteJumpToLink(link, true);
        EXPECT_EQ(opened.size(), c.Opened ? 1 : 0) << c.Address.toStdString();
        EXPECT_EQ(dialogs.Requests.size(), c.Opened ? 0u : 1u) << c.Address.toStdString();
        if (!c.Opened && !dialogs.Requests.empty())
            EXPECT_TRUE(dialogs.Requests.front().Text.contains(c.Address));
    }
    EXPECT_EQ(window.PortalHistory().Count(), 0) << "web links add no history";
    SetShellOpenURLHook(previous);
}

// Follows links with real mouse clicks, so the way from a pixel to the link area and on to the
// jump is covered too. The page link changes the layout and the history; the file link, the web
// link and a click beside them change neither.
TEST_F(GraphicsWindowQuickView, ClickingTheLinksOfTheShownLayoutJumpsToItsPageAndRefusesAFileLink)
{
    // Alpha and Beta with their portal functions on.
    for (const QString& name : {u"Alpha"_s, u"Beta"_s}) {
        // Written over the fixture's files before the window opens. Both layouts now have one
        // frame, Beta included, which had two.
        auto layout = QVTestLayouts::Layout(name, 1);
        layout->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(true);
        layout->SaveToFile(Folder + name + u".WLO"_s);
    }
    TGRF_MAIN& window = OpenQuickView();
    // A fixed size gives the page enough room for the link areas; the check on the viewport's
    // rectangle below confirms it for the first of them.
    window.window()->resize(1000, 700);
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    TWClass_QVLayout* beta = LayoutNamed(u"Beta"_s);
    ASSERT_TRUE(alpha && beta);
    window.QuickView_SelectNode(alpha, nullptr);
    Driver.Settle();
    ASSERT_EQ(window.CurrentQVLayout(), alpha);
    // The link areas of the shown page: a page link to Beta and a link to a local file.
    auto addLink = [&window](const QString& action, const QString& params, int32_t left, int32_t top) {
        // Asked for at each call, because the shown graphic changes: the first link goes onto
        // Alpha, the later ones onto Beta.
        TWClass_Graphic* shown = window.ActSurface()->Model().Graphic();
        TWClass_LinkMapItem* item = shown->LinkMapItems()->AddItem();
        // An area of 400 by 300 in page units. From 300, 300 it reaches to 700, 600, and the
        // returned point is its centre 500, 450 turned into pixels.
        item->SetRectangle(left, top, left + 400, top + 300);
        item->SetBorlexServiceAction(action);
        item->SetURLParams(params);
        // The conversion is fetched anew as well, since it has to match the page shown at the time
        // of the call.
        const TWO_System world = window.ActSurface()->Model().ScreenWorld();
        return QPoint(world.ConWX(left + 200), world.ConWY(top + 150));
    };
    QWidget* view = window.ActSurface()->viewport();
    // A page link has an action and names its layout in the parameters. The file and web links
    // further down have an empty action and carry the whole address as parameters.
    const QPoint toBeta = addLink(u"/getportalpage?"_s, u"LAYOUT=Beta"_s, 300, 300);
    ASSERT_TRUE(view->rect().contains(toBeta));
    QTest::mouseClick(view, Qt::LeftButton, {}, toBeta);
    Driver.Settle();
    EXPECT_EQ(window.CurrentQVLayout(), beta) << "the page link shows Beta";
    ASSERT_EQ(window.PortalHistory().Count(), 2) << "the origin and the destination";
    EXPECT_EQ(window.PortalHistory().Item(1)->Hint, u"Beta"_s);

    // On Beta: a file link is refused with its message, a web link goes to the desktop.
    QStringList opened;
    TShellOpenURLHook previous = SetShellOpenURLHook([&opened](const QUrl& url) {
        opened.append(url.toString());
        return true;
    });
    const QPoint toFile = addLink(QString(), u"file:///etc/passwd"_s, 300, 300);
    // Starts at 900, below the file link that ends at 600, so a click in the middle of one cannot
    // hit the other.
    const QPoint toWeb = addLink(QString(), u"https://example.org/site?id=7"_s, 300, 900);
    {
        TMessageDialogRecorder dialogs(mrOk);
        QTest::mouseClick(view, Qt::LeftButton, {}, toFile);
        Driver.Settle();
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_TRUE(dialogs.Requests.front().Text.contains(u"file:///etc/passwd"_s));
        // The refusal has to come instead of the opening, not in addition to it.
        EXPECT_TRUE(opened.isEmpty());
    }
    {
        TMessageDialogRecorder dialogs(mrOk);
        QTest::mouseClick(view, Qt::LeftButton, {}, toWeb);
        Driver.Settle();
        EXPECT_TRUE(dialogs.Requests.empty());
        EXPECT_EQ(opened, QStringList{u"https://example.org/site?id=7"_s});
    }
    SetShellOpenURLHook(previous);
    EXPECT_EQ(window.CurrentQVLayout(), beta);
    // The two entries are those of the jump from Alpha to Beta.
    EXPECT_EQ(window.PortalHistory().Count(), 2) << "other links add no history";
    // A click beside the links jumps nowhere.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));
    Driver.Settle();
    EXPECT_EQ(window.CurrentQVLayout(), beta);
}

// In the editor a plain click belongs to the elements, so a link needs Ctrl and Alt. The target is
// an address that gets refused: the message then proves that the link was followed, and its
// absence that it was not, without starting anything.
TEST_F(GraphicsWindowQuickView, InTheEditorALinkIsFollowedOnlyWithCtrlAndAltHeld)
{
    auto layout = QVTestLayouts::Layout(u"Linked"_s);
    layout->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(true);
    layout->SaveToFile(Folder + u"Linked.WLO"_s);
    Driver.Click(Driver.Window(), u"TB_Graph"_s);
    Driver.Settle();
    TGRF_MAIN* window = QuickViewGraphicsWindow();
    ASSERT_NE(window, nullptr);
    window->window()->resize(1000, 700);
    window->LoadFile(Folder + u"Linked.WLO"_s, true, false, false);
    Driver.Settle();
    // The file was loaded into the editor; in the quick view a plain click would follow the link.
    ASSERT_FALSE(window->IsQuickViewMode());
    TWClass_LinkMapItem* item = window->ActSurface()->Model().Graphic()->LinkMapItems()->AddItem();
    item->SetRectangle(300, 300, 700, 600);
    item->SetURLParams(u"x.desktop"_s);
    const TWO_System world = window->ActSurface()->Model().ScreenWorld();
    // The centre of the area 300 to 700 by 300 to 600, turned into pixels.
    const QPoint onLink(world.ConWX(500), world.ConWY(450));
    QWidget* view = window->ActSurface()->viewport();
    {
        TMessageDialogRecorder dialogs(mrOk);
        QTest::mouseClick(view, Qt::LeftButton, {}, onLink);
        Driver.Settle();
        EXPECT_TRUE(dialogs.Requests.empty()) << "a plain click edits the layout";
    }
    {
        TMessageDialogRecorder dialogs(mrOk);
        QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, onLink);
        Driver.Settle();
        ASSERT_EQ(dialogs.Requests.size(), 1u) << "the desktop entry is refused";
        EXPECT_TRUE(dialogs.Requests.front().Text.contains(u"x.desktop"_s));
    }
    // Neither the plain click nor the refused link may enter the history.
    EXPECT_EQ(window->PortalHistory().Count(), 0);
}

// Takes away the reasons for a refusal one by one: first the thumbnails show instead of a layout,
// then the layout has no objects, then the file lies in the wrong folder. Only the last request,
// with all three in order, is accepted.
TEST_F(GraphicsWindowQuickView, TheAutomationPrintOfTheQuickViewNeedsTheShownLayoutWithObjectsAndACheckedFile)
{
    const QString output = Driver.Folder() + u"output/"_s;
    QDir().mkpath(output);
    // Names the folders for the site, for temporary files and for output. The accepted file lies
    // in the output folder, the refused one directly in the driver's folder above it.
    const TW_FakePortalEnvironment portal{Driver.Folder() + u"site"_s, Driver.Folder() + u"temp"_s, output};
    TW_FakeQVOutputDialogs dialogs;
    TGRF_MAIN& window = OpenQuickView();
    // The window brings its own printer and print dialogs; the test's go over them.
    IBorlexPrintUI::Install(&dialogs.PrintUI);
    // The request is text in the style of an ini file, a section with one key per line; the file
    // name is all that is given here.
    const QString request = u"[PrintOptions]\nPrintFileName="_s + output + u"quick.pdf\n"_s;
    QString message;
    ASSERT_TRUE(window.QVThumbsBorder()->isVisible());
    EXPECT_FALSE(window.Print_COMPrint(request, &message)) << "the thumbnails show";
    EXPECT_FALSE(message.isEmpty());
    window.QuickView_SelectNode(LayoutNamed(u"Alpha"_s), nullptr);
    Driver.Settle();
    EXPECT_FALSE(window.Print_COMPrint(request, &message)) << "no objects yet";
    GiveNodeObjects(2);
    SelectNode();
    ASSERT_EQ(TreeObjects(), 2);
    // A file outside the folders is refused before anything prints.
    EXPECT_FALSE(window.Print_COMPrint(u"[PrintOptions]\nPrintFileName="_s + Driver.Folder() + u"quick.pdf\n"_s,
                                       &message));
    // The stored message has a placeholder for the file. Taking the part after "%s" allows a
    // comparison without the inserted path: a text of the form "A %s B" is checked for "B".
    EXPECT_TRUE(message.contains(LocalizedString(10760).section(u"%s"_s, 1).trimmed())) << message.toStdString();
    EXPECT_TRUE(dialogs.Calls.isEmpty()) << dialogs.Calls.join(u", "_s).toStdString();
    // The checked file takes the print, without a dialog and beside the printer (the fake node's
    // objects are no stored objects, so no page of them prints and no file is begun here; the
    // quick view's output tests print real ones).
    EXPECT_TRUE(window.Print_COMPrint(request, &message)) << message.toStdString();
    EXPECT_EQ(dialogs.Calls, QStringList()) << dialogs.Calls.join(u", "_s).toStdString();
    // No dialog may open, since a print started by automation has nobody to answer it.
    EXPECT_EQ(dialogs.PrintUI.PrinterDialogs, 0);
    EXPECT_EQ(dialogs.PrintUI.PrintFileDialogs, 0);
    EXPECT_TRUE(dialogs.Target.Calls.filter(u"begin"_s).isEmpty()) << "the printer prints nothing";
    EXPECT_FALSE(QFile::exists(output + u"quick.pdf"_s));
}

// Here the node is selected first and the window opened afterwards, so the window has to pick up
// the node that is already selected. The test then shows a layout by its thumbnail and leaves the
// quick view with the button.
TEST_F(GraphicsWindowQuickView, TheQuickViewButtonShowsTheLayoutForTheSelectedNode)
{
    GiveNodeObjects(1);
    SelectNode();
    TGRF_MAIN& window = OpenQuickView();
    ASSERT_TRUE(window.QuickView_Visible());
    EXPECT_EQ(TreeObjects(), 1) << "the bound node's objects";
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    ASSERT_NE(alpha, nullptr);
    // A double click on the layout's thumbnail shows it, with the node's object in its frame.
    QListWidgetItem* item = nullptr;
    // Found by the layout it stands for, so the test does not depend on the order of the
    // thumbnails.
    for (int i = 0; i < window.QVThumbView()->count(); ++i)
        if (window.QVThumbView()->ObjectOf(window.QVThumbView()->item(i)).Layout == alpha)
            item = window.QVThumbView()->item(i);
    ASSERT_NE(item, nullptr);
    const QRect cell = window.QVThumbView()->visualItemRect(item);
    // Press, release, double click, release is the sequence of events that a widget gets from a
    // real double click.
    QTest::mousePress(window.QVThumbView()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(window.QVThumbView()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window.QVThumbView()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(window.QVThumbView()->viewport(), Qt::LeftButton, {}, cell.center());
    Driver.Settle();
    EXPECT_EQ(window.CurrentQVLayout(), alpha);
    EXPECT_EQ(AssignedObjects(*alpha), 1);
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), alpha->WGraphic());
    // 916 leaves the quick view without the layout.
    auto* leave = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(window, u"SBQV_UserEdit"_s));
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->isEnabled());
    QTest::mouseClick(leave, Qt::LeftButton);
    Driver.Settle();
    EXPECT_FALSE(window.QuickView_Visible());
    // The editor must not keep the layout's graphic; that is the difference from the button that
    // takes the layout along for editing.
    EXPECT_NE(window.ActSurface()->Model().Graphic(), alpha->WGraphic());
}

namespace GraphicsWindowQuickViewDetail {

// The save question answered as a test says, recording how it was asked.
class TFakeSaveQuestion : public IBorlexQVSaveDialogs
{
public:
    // Installs itself for as long as it lives and keeps what was installed before, which the
    // destructor puts back. Several of them would therefore have to end in the reverse order of
    // their creation.
    TFakeSaveQuestion() { FPrevious = Install(this); }
    ~TFakeSaveQuestion() override { Install(FPrevious); }
    // Answers at once without showing a window. The type of the question and the name of the
    // layout are recorded, and the new name is filled in whatever the answer is.
    int32_t SaveQVLayout(TQVLayoutSaveDlgType dialogType, const TWClass_QVLayout& entry, const QPoint&,
                         QString& newName) override
    {
        Asked.append({dialogType, entry.GetUserClassName()});
        newName = NewName;
        return Answer;
    }

    // Cancel until a test says otherwise, so a question that comes unprepared saves nothing.
    int32_t Answer = qvlsa_Cancel;
    QString NewName;
    QList<QPair<int, QString>> Asked;

private:
    IBorlexQVSaveDialogs* FPrevious = nullptr;
};

} // namespace GraphicsWindowQuickViewDetail

// Asks to remove the page three times, with a different answer each time: cancel, save over the
// source, save under a new name. After each one the change flag, the file and the layout shown
// must fit the answer.
TEST_F(GraphicsWindowQuickView, AChangedLayoutIsAskedForAndSavedOverOrUnderANewName)
{
    TGRF_MAIN& window = OpenQuickView();
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    ASSERT_NE(alpha, nullptr);
    window.QuickView_SelectNode(alpha, nullptr);
    TFakeSaveQuestion question;

    // Cancel keeps the page and its change.
    alpha->WGraphic()->SetDescription(u"Alpha changed"_s);
    alpha->WGraphic()->IsBadGraph = true;
    // False means that the page was not given up, so the caller has to stop what it was about to
    // do.
    EXPECT_FALSE(window.TryRemoveAllPages());
    ASSERT_EQ(question.Asked.size(), 1);
    EXPECT_EQ(question.Asked.front().first, int(qvldt_save));
    EXPECT_TRUE(alpha->WGraphic()->IsBadGraph);

    // Over the source: the file holds the change and the page shows the refreshed layout.
    question.Answer = qvlsa_SaveOver;
    // No new change is needed for this round, as Cancel left the flag set.
    EXPECT_TRUE(window.TryRemoveAllPages());
    // The file is read into a graphic of its own, so the check sees what is on disk and not what
    // the window holds in memory.
    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    stored->LoadFromFileExt(Folder + u"Alpha.WLO"_s, nullptr);
    EXPECT_EQ(stored->Description(), u"Alpha changed"_s);
    EXPECT_EQ(window.CurrentQVLayout(), alpha);
    ASSERT_NE(alpha->WGraphic(), nullptr);
    // The graphic is fetched from the layout again after saving and not kept in a pointer, since
    // the refresh may have given the layout another one.
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), alpha->WGraphic());
    EXPECT_FALSE(alpha->WGraphic()->IsBadGraph);

    // Under a new name: a new layout beside it, shown at once.
    alpha->WGraphic()->IsBadGraph = true;
    question.Answer = qvlsa_SaveAsNewName;
    question.NewName = u"Gamma"_s;
    EXPECT_TRUE(window.TryRemoveAllPages());
    EXPECT_TRUE(QFileInfo::exists(Folder + u"Gamma.WLO"_s));
    // Looked up by its file in the tree that is already loaded, so the new layout must have been
    // entered there without opening the window again.
    TWClass_QVLayout* gamma = QVLayoutsRoot()->FindLayoutFile(Folder + u"Gamma.WLO"_s);
    ASSERT_NE(gamma, nullptr);
    ASSERT_NE(window.CurrentQVLayout(), nullptr);
    EXPECT_EQ(window.CurrentQVLayout(), gamma) << window.CurrentQVLayout()->GetUserClassName().toStdString()
                                               << " " << window.CurrentQVLayout()->FileName.toStdString();
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), gamma->WGraphic());
    ASSERT_NE(gamma->WGraphic(), nullptr);
    // The new layout takes its new name as description, although the page it was saved from read
    // "Alpha changed".
    EXPECT_EQ(gamma->WGraphic()->Description(), u"Gamma"_s);
    ASSERT_NE(alpha->WGraphic(), nullptr);
    EXPECT_EQ(alpha->WGraphic()->Description(), u"Alpha changed"_s) << "the source as its file holds it";
}

// Runs with a real database and the real tree nodes: one stored object is created, its node is
// reached through the main window's tree, and the quick view must show Alpha with that object in
// its frame.
TEST_F(GraphicsWindowQuickView, TheQuickViewButtonShowsTheLayoutWithTheObjectOfTheSelectedObjectNode)
{
    // The shell's own node kinds, not the fake.
    IBorlexQVNode::InstallResolver(FPreviousResolver);
    const QString databaseFile = Driver.Folder() + u"site.db"_s;
    CreateDatabaseWithProject(Driver, u"Site A"_s, databaseFile, u"Pit 7"_s, u"PIT007"_s);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    ASSERT_TRUE(database && database->WDODatabase());
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    // The returned identifier is needed to name the object; the long name "BH 1" given next is the
    // caption that the tree is searched for below.
    const int32_t id = access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"PIT007"_s);
    access.OBJECT_ReplaceObjectGeneralData(u"PIT007"_s, id, {u"LONGNAME=BH 1"_s});
    QStringList path{u"Databases"_s, u"Site A"_s};
    // Appends the first child caption that fits to the path. If none fits, the path stays as it
    // is, so a missed level shows in the path's length below.
    const auto descend = [&](const std::function<bool(const QString&)>& match) {
        for (const QString& caption : Driver.ChildCaptions(path))
            if (match(caption)) {
                path.append(caption);
                return;
            }
    };
    descend([](const QString& caption) { return caption.contains(u"Pit 7"_s); });
    // Each level is expanded before its children are searched, as the next step reads the captions
    // below the path reached so far.
    Driver.ExpandNode(path);
    // Without its first letter the word fits a caption with a capital or a small "o".
    descend([](const QString& caption) { return caption.contains(u"bject"_s); });
    Driver.ExpandNode(path);
    descend([](const QString& caption) { return caption.startsWith(u"All"_s); });
    Driver.ExpandNode(path);
    descend([](const QString& caption) { return caption.contains(u"BH 1"_s); });
    // Two captions to start with and four found on the way make 6; a smaller number means that a
    // level was not found.
    ASSERT_EQ(path.size(), 6) << path.join(u" / "_s).toStdString();
    Driver.SelectNode(path);

    TGRF_MAIN& window = OpenQuickView();
    ASSERT_TRUE(window.QuickView_Visible());
    ASSERT_NE(window.BoundQVNode(), nullptr) << "an object node is a data node";
    ASSERT_EQ(TreeObjects(), 1);
    // The count alone would not show which object arrived; the name proves that it is the one
    // stored above.
    EXPECT_EQ(QVLayoutsRoot()->WOMObjects()->Objects()->Item(0)->VisName(), u"BH 1"_s);
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    ASSERT_NE(alpha, nullptr);
    window.QuickView_SelectNode(alpha, nullptr);
    EXPECT_EQ(AssignedObjects(*alpha), 1);
    EXPECT_TRUE(window.PageCt()->isVisible());
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), alpha->WGraphic());
}

// ---- The property panel in the window ---------------------------------------------------------------

TEST_F(GraphicsWindowQuickView, ThePanelFollowsTheSelectionOfTheActivePage)
{
    Driver.Click(Driver.Window(), u"TB_Graph"_s);
    Driver.Settle();
    TGRF_MAIN* window = QuickViewGraphicsWindow();
    ASSERT_NE(window, nullptr);
    TWGPaintForm* surface = window->ActSurface();
    TWClass_Graphic& graphic = *surface->Model().Graphic();
    std::vector<TWClass_DrawRectangle*> elements;
    for (int i = 0; i < 3; ++i) {
        auto* element = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        // The left edges are 200, 1100 and 2000, so the three rectangles can be clicked one by
        // one.
        element->SetElementPosition(200 + 900 * i, 200, 600, 400);
        element->Basic()->SetLayer(1);
        element->SetExtention();
        elements.push_back(element);
    }
    // Zoomed and drawn before the first click, because the clicks are worked out from page
    // positions with the zoom in force.
    surface->Model().ZoomToPage();
    surface->Model().FullScreenRedraw();
    Driver.Settle();
    auto click = [&](const TWClass_DrawRectangle* element, Qt::KeyboardModifiers modifiers) {
        // The pixel position is worked out at each click, so it stays right if the view changes
        // between clicks.
        const QPoint centre = surface->Model().PageRectToPixels(element->ExtR).center();
        QTest::mousePress(surface->viewport(), Qt::LeftButton, modifiers, centre);
        QTest::mouseRelease(surface->viewport(), Qt::LeftButton, modifiers, centre);
        Driver.Settle();
    };
    TWGPropertyPanel* panel = window->PropsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(window->Props_PageActive()) << "hidden at start";
    click(elements[0], {});
    // The click does select the element, but the panel takes up the selection only once it is
    // shown.
    EXPECT_EQ(panel->PropertyObject(), nullptr) << "a hidden panel connects nothing";

    // A double click on an element shows the panel with it.
    const QPoint centre = surface->Model().PageRectToPixels(elements[0]->ExtR).center();
    QTest::mousePress(surface->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(surface->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(surface->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(surface->viewport(), Qt::LeftButton, {}, centre);
    Driver.Settle();
    ASSERT_TRUE(window->Props_PageActive());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->PropertyObject(), elements[0]);

    // Shift adds to the selection, so the panel has to change from the single element to the
    // object that stands for several.
    click(elements[1], Qt::ShiftModifier);
    ASSERT_EQ(graphic.W4_CountSelected, 2);
    EXPECT_EQ(panel->PropertyObject(), graphic.W4_MultiSelected());
    click(elements[2], Qt::ShiftModifier);
    ASSERT_EQ(graphic.W4_CountSelected, 3);
    EXPECT_EQ(panel->PropertyObject(), graphic.W4_MultiSelected());
    // The panel holds the same object for two and for three elements, so the pointer cannot show
    // that the third arrived; the size of its list can.
    EXPECT_EQ(graphic.W4_MultiSelected()->SelectedObjects().size(), 3u) << "connected again for the third";

    // Nothing selected: the document.
    const QPoint empty = surface->Model().PageRectToPixels(TWRect{2500, 2500, 2510, 2510}).center();
    // A spot well below the rectangles, which all start at 200 from the top, so the click hits no
    // element and clears the selection.
    QTest::mousePress(surface->viewport(), Qt::LeftButton, {}, empty);
    QTest::mouseRelease(surface->viewport(), Qt::LeftButton, {}, empty);
    Driver.Settle();
    EXPECT_EQ(panel->PropertyObject(), &graphic);

    // A new page: the panel shows that page's document, never the one of a page that went.
    window->ExecuteCommand(TGRF_Commands::CmdFileNew);
    Driver.Settle();
    // The surface is asked for again through the window, since the new page may have brought
    // another one than the pointer kept above.
    EXPECT_EQ(panel->PropertyObject(), window->ActSurface()->Model().Graphic());
    window->ExecuteCommand(TGRF_Commands::CmdFileClose);
    Driver.Settle();
    // After closing, the panel must have moved on to the page that is now active; a pointer to the
    // closed page's graphic would no longer be valid.
    EXPECT_EQ(panel->PropertyObject(), window->ActSurface()->Model().Graphic());
}
