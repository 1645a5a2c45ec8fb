#include "MainWindowTestSupport.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MainWindowPanelsTestDetail {

struct TPanelState
{
    bool Trees;
    bool Methods;
    bool CloseMode;
    bool operator==(const TPanelState&) const = default;
};

TPanelState StateOf(const TBorlexOM& window)
{
    return {window.TreesShown(), window.MethodListShown(), window.WOM_CloseMode()};
}

std::string Describe(const TPanelState& state)
{
    return std::string("trees ") + (state.Trees ? "shown" : "hidden") + ", list " +
           (state.Methods ? "shown" : "hidden") + ", close mode " + (state.CloseMode ? "on" : "off");
}

} // namespace MainWindowPanelsTestDetail

using namespace MainWindowPanelsTestDetail;

// F9 steps through the four panel states; the strips stand in for what is collapsed and the
// maximise and restore buttons follow.
TEST(MainWindowPanels, F9CyclesThePanelStates)
{
    TMainWindowHarness harness;
    TBorlexOM& window = harness.StartShown();
    const TPanelState expected[] = {
        {true, false, true},   // the list collapses
        {false, false, false}, // the trees follow
        {true, false, false},  // the trees come back
        {true, true, true},    // and the list: both shown again
        {true, false, true},   // the cycle starts over
    };
    ASSERT_EQ(StateOf(window), (TPanelState{true, true, true}));
    for (const TPanelState& state : expected) {
        PressKey(window, Qt::Key_F9);
        EXPECT_EQ(StateOf(window), state) << Describe(StateOf(window)) << " instead of " << Describe(state);
        EXPECT_EQ(window.findChild<QWidget*>(u"PN_WOM_Left"_s)->isHidden(), state.Trees);
        EXPECT_EQ(window.findChild<QWidget*>(u"PN_ML_Left"_s)->isHidden(), state.Methods);
        EXPECT_EQ(window.findChild<QToolButton*>(u"BT_MaximizeMethodWindow"_s)->isEnabled(),
                  state.Trees || state.Methods);
        EXPECT_EQ(window.findChild<QToolButton*>(u"BT_MinimizeMethodWindow"_s)->isEnabled(),
                  !state.Trees || !state.Methods);
    }

    // Ctrl+F9 maximises the command area, again restores both panels.
    PressKey(window, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(StateOf(window), (TPanelState{false, false, false}));
    PressKey(window, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(StateOf(window), (TPanelState{true, true, true}));

    // The state "trees hidden, list shown" has its own two steps.
    window.WOM_HideWOM();
    ASSERT_EQ(StateOf(window), (TPanelState{false, true, true}));
    PressKey(window, Qt::Key_F9);
    EXPECT_EQ(StateOf(window), (TPanelState{false, false, false}));
    window.WOM_ShowMethodList();
    PressKey(window, Qt::Key_F9);
    EXPECT_EQ(StateOf(window), (TPanelState{true, true, true}));
}

// The tree panel's width is kept in the per-user settings and restored, within its limits.
TEST(MainWindowPanels, TreePanelWidthIsStoredAndRestored)
{
    TMainWindowHarness harness;
    Ext_RegEraseSection(u"ChildWindows\\BORLEXMAIN"_s, QString());
    const struct
    {
        int Set;
        int Stored;
    } cases[] = {{333, 333}, {90, 150}, {950, 800}};
    TBorlexOM* window = &harness.Start();
    EXPECT_EQ(window->SavedPNWOMSize(), 280) << "the default";
    EXPECT_EQ(window->findChild<QWidget*>(u"PN_WOMObjects"_s)->minimumWidth(), 280);
    for (const auto& item : cases) {
        window->SetObjectsWidth(item.Set);
        harness.Free();
        EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\BORLEXMAIN"_s, QString(), u"ObjectsWidth"_s, -1),
                  item.Stored);
        window = &harness.Start();
        EXPECT_EQ(window->SavedPNWOMSize(), item.Stored);
        EXPECT_EQ(window->findChild<QWidget*>(u"PN_WOMObjects"_s)->minimumWidth(), item.Stored);
    }
    // A collapsed tree panel keeps the width to come back to.
    window->WOM_HideWOM();
    EXPECT_EQ(window->findChild<QWidget*>(u"PN_WOMObjects"_s)->maximumWidth(), 23);
    window->WOM_ShowWOM();
    EXPECT_EQ(window->findChild<QWidget*>(u"PN_WOMObjects"_s)->minimumWidth(), 800);
}

// The project history: at most five entries are read from the settings, and the list goes back
// in full at the end.
TEST(MainWindowPanels, ProjectHistoryIsReadAndWrittenBack)
{
    TMainWindowHarness harness;
    QStringList stored;
    for (int i = 0; i < 6; ++i)
        stored.append(u"1,Borlex,P%1,Project %1"_s.arg(i));
    ExtReg_WriteStringList(u"ChildWindows\\BORLEXMAIN"_s, u"ProjectHistory"_s, u"H"_s, stored);
    harness.Start();
    QStringList& history = BorlexConfig()->ProjectHistoryList();
    EXPECT_EQ(history, stored.mid(0, 5));
    history.removeAt(1);
    history.prepend(u"1,Borlex,NEW,New"_s);
    const QStringList written = history;
    harness.Free();
    QStringList read;
    ExtReg_ReadStringList(u"ChildWindows\\BORLEXMAIN"_s, u"ProjectHistory"_s, u"H"_s, 255, read);
    EXPECT_EQ(read, written);
}
