#include "MainWindowTestSupport.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TBorlexTreeViewNode.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOMSY_System.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MainWindowTreesTestDetail {

QTreeWidgetItem* ItemOf(const TW_Borlex* node)
{
    return node ? dynamic_cast<QTreeWidgetItem*>(node->TreeViewUI_TreeNode()) : nullptr;
}

QStringList CommandCaptions(const TBorlexOM& window)
{
    QStringList captions;
    for (int i = 0; i < window.MethodListView()->count(); ++i)
        captions.append(window.MethodListView()->item(i)->text());
    return captions;
}

// The databases root opened, the embedded database expanded and selected.
TWOMDB_Database* OpenEmbeddedDatabase(TBorlexOM& window)
{
    window.DB_TreeView()->topLevelItem(0)->setExpanded(true);
    auto* databases = dynamic_cast<TWOMDB_Databases*>(window.DatabasesRoot());
    TWOMDB_Database* database = databases ? databases->FindDatabaseByName(u"Borlex"_s) : nullptr;
    if (QTreeWidgetItem* item = ItemOf(database)) {
        window.DB_TreeView()->setCurrentItem(item);
        item->setExpanded(true);
    }
    return database;
}

// A command window that works on any node.
class TBarTestForm : public TBorlexMethodForm
{
public:
    bool AllowClose = true;
    bool AcceptWOMClass() override { return true; }
    bool CanDestroyMethod() override { return AllowClose; }
};

// Commands the program does not register, each given a non-modal test window for the lifetime of
// the object.
class TTestCommands
{
public:
    explicit TTestCommands(int count)
    {
        for (int value = CWT_BorlexMethodTemplateNoModal;
             value > 0 && static_cast<int>(Idents.size()) < count; --value) {
            const auto ident = static_cast<TMethodIdent>(value);
            if (BorlexMethodReferenzes().FindMethodReferenz(ident))
                continue;
            auto record = std::make_unique<TW3_MethodReferenz>();
            record->MethodIdent = ident;
            record->MethodShowType = CWS_NoModal;
            record->MethodTree = MTT_DB;
            BorlexMethodReferenzes().Add(std::move(record));
            RegisterMethodForm(ident, [] { return CreateBorlexForm<TBarTestForm>(); });
            Idents.push_back(ident);
        }
    }
    ~TTestCommands()
    {
        for (TMethodIdent ident : Idents)
            BorlexMethodHandler().UnregisterMethodForm(ident);
    }
    TTestCommands(const TTestCommands&) = delete;
    TTestCommands& operator=(const TTestCommands&) = delete;

    std::vector<TMethodIdent> Idents;
};

} // namespace MainWindowTreesTestDetail

using namespace MainWindowTreesTestDetail;

// The window as a user first sees it: the embedded database opened with its project and the
// project's commands, then the system page. The pictures are kept for review.
TEST(MainWindowTrees, DatabasesAndSystemPagesShowTheirNodes)
{
    TMainWindowHarness harness;
    TBorlexOM& window = harness.StartShown();

    TWOMDB_Database* database = OpenEmbeddedDatabase(window);
    ASSERT_NE(database, nullptr);
    QTreeWidgetItem* databaseItem = ItemOf(database);
    ASSERT_NE(databaseItem, nullptr);
    EXPECT_TRUE(databaseItem->isExpanded());
    ASSERT_GE(databaseItem->childCount(), 1);
    auto* project = dynamic_cast<TWOMDB_Project*>(TBorlexTreeView::NodeData(databaseItem->child(0)));
    ASSERT_NE(project, nullptr) << "projects come first";
    EXPECT_TRUE(project->GetHint().startsWith(u"ID: "_s)) << project->GetHint().toStdString();

    // The project selected and opened: its commands fill the command list and its pop-up menu.
    window.DB_TreeView()->setCurrentItem(databaseItem->child(0));
    databaseItem->child(0)->setExpanded(true);
    QApplication::processEvents();
    EXPECT_EQ(window.SelectedWOMNode(), project);
    const QStringList commands = CommandCaptions(window);
    EXPECT_TRUE(commands.contains(LocalizedString(2320))) << commands.join(u", "_s).toStdString();
    EXPECT_FALSE(commands.contains(LocalizedString(2319))) << "the project is open";
    EXPECT_FALSE(window.TreePopupMenu(window.DB_TreeView())->isEmpty());
    const QImage databasesPage = window.grab().toImage();
    EXPECT_EQ(databasesPage.size(), QSize(1280, 800));
    const QString folder = TestArtefactFolder();
    EXPECT_TRUE(databasesPage.save(QDir(folder).filePath(u"mainwindow-databases.png"_s)));

    // The system page: its root opened with its children.
    window.MainPageControl()->setCurrentIndex(1);
    QTreeWidgetItem* systemItem = window.SY_TreeView()->topLevelItem(0);
    ASSERT_NE(systemItem, nullptr);
    EXPECT_EQ(systemItem->text(0), window.SystemRoot()->GetUserClassName());
    window.SY_TreeView()->setCurrentItem(systemItem);
    systemItem->setExpanded(true);
    QApplication::processEvents();
    EXPECT_TRUE(systemItem->isExpanded());
    EXPECT_GT(systemItem->childCount(), 0);
    EXPECT_EQ(systemItem->childCount(), window.SystemRoot()->Count());
    EXPECT_EQ(window.SelectedWOMNode(), window.SystemRoot());
    EXPECT_TRUE(window.grab().toImage().save(QDir(folder).filePath(u"mainwindow-system.png"_s)));
}

// The command list is made anew only where the node's commands differ from those it shows: shown
// again for the same commands it keeps its items, with none of them current and the list at its
// top, as a new list would be; another kind of node gets its own commands.
TEST(MainWindowTrees, TheCommandListKeepsItsItemsForTheSameCommands)
{
    TMainWindowHarness harness;
    TBorlexOM& window = harness.StartShown();
    TWOMDB_Database* database = OpenEmbeddedDatabase(window);
    ASSERT_NE(database, nullptr);
    const QStringList databaseCommands = CommandCaptions(window);
    QTreeWidgetItem* projectItem = ItemOf(database)->child(0);
    ASSERT_NE(projectItem, nullptr);
    window.DB_TreeView()->setCurrentItem(projectItem);
    QApplication::processEvents();
    const QStringList projectCommands = CommandCaptions(window);
    ASSERT_FALSE(projectCommands.isEmpty());
    EXPECT_NE(projectCommands, databaseCommands);
    QListWidget& list = *window.MethodListView();
    QListWidgetItem* first = list.item(0);
    list.setCurrentItem(list.item(list.count() - 1));
    window.WOM_ShowMethods();
    EXPECT_EQ(CommandCaptions(window), projectCommands);
    EXPECT_EQ(list.item(0), first) << "the same commands keep their items";
    EXPECT_EQ(list.currentItem(), nullptr);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(window.TreePopupMenu(window.DB_TreeView())->isEmpty());
    window.DB_TreeView()->setCurrentItem(ItemOf(database));
    QApplication::processEvents();
    EXPECT_EQ(CommandCaptions(window), databaseCommands);
    window.DB_TreeView()->setCurrentItem(projectItem);
    QApplication::processEvents();
    EXPECT_EQ(CommandCaptions(window), projectCommands);
}

// Projects opened in the tree go to the front of the history, which keeps five; the main window
// stores the history at its end.
TEST(MainWindowTrees, OpenedProjectsGoFirstInTheHistory)
{
    TMainWindowHarness harness;
    Ext_RegEraseSection(u"ChildWindows\\BORLEXMAIN"_s, u"ProjectHistory"_s);
    TBorlexOM& window = harness.Start();
    TWOMDB_Database* database = OpenEmbeddedDatabase(window);
    ASSERT_NE(database, nullptr);
    for (int i = 1; i <= 6; ++i) {
        QString refusal;
        ASSERT_TRUE(database->CreateProject(u"SURV0%1"_s.arg(i), u"Survey %1"_s.arg(i), u"Tester"_s, {}, {},
                                            {}, {}, {}, {}, {}, {}, false, refusal))
            << i << refusal.toStdString();
    }
    const QStringList history = BorlexConfig()->ProjectHistoryList();
    ASSERT_EQ(history.size(), 5) << history.join(u" | "_s).toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(history.at(i).contains(u",Survey %1"_s.arg(6 - i))) << history.at(i).toStdString();
    harness.Free();
    QStringList stored;
    ExtReg_ReadStringList(u"ChildWindows\\BORLEXMAIN"_s, u"ProjectHistory"_s, u"H"_s, 255, stored);
    EXPECT_EQ(stored, history);
}

// A database set to open automatically opens (and is selected) when the window is first shown.
TEST(MainWindowTrees, AutoOpenDatabasesOpenAtTheFirstActivation)
{
    TMainWindowHarness harness;
    harness.Start();
    BorlexConfig()->WriteString(u"Borlex"_s, u"AutoOpen"_s, u"1"_s);
    harness.Free();

    TBorlexOM& window = harness.Create();
    window.resize(1280, 800);
    window.show();
    for (int i = 0; i < 20 && !BorlexProgramFlags().StartupComplete; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(BorlexProgramFlags().StartupComplete);
    auto* databases = dynamic_cast<TWOMDB_Databases*>(window.DatabasesRoot());
    ASSERT_NE(databases, nullptr);
    TWOMDB_Database* database = databases->FindDatabaseByName(u"Borlex"_s);
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(ItemOf(database)->isExpanded());
    EXPECT_EQ(window.SelectedWOMNode(), database);
    EXPECT_TRUE(window.DB_TreeView()->topLevelItem(0)->isExpanded());
}

// The bar of open commands: one button with its close button per non-modal window, 91 pixels
// apart, scroll buttons when the bar is wider than its place; F8 steps through the windows.
TEST(MainWindowTrees, BarOfOpenCommandsAndF8)
{
    TMainWindowHarness harness;
    TBorlexOM& window = harness.StartShown();
    const TTestCommands commands(7);
    const std::vector<TMethodIdent>& idents = commands.Idents;
    ASSERT_EQ(idents.size(), 7u);

    // One window: F8 leaves it in front.
    ASSERT_TRUE(window.WOM_StartMethod(idents[0], -1, QPoint(), ewpt_Ignore, {}, nullptr));
    window.WOM_RefreshActiveMethodList();
    EXPECT_EQ(ContainerMethodForm()->MIdent, idents[0]);
    PressKey(window, Qt::Key_F8);
    QApplication::processEvents();
    EXPECT_EQ(ContainerMethodForm()->MIdent, idents[0]);

    for (size_t i = 1; i < idents.size(); ++i)
        ASSERT_TRUE(window.WOM_StartMethod(idents[i], -1, QPoint(), ewpt_Ignore, {}, nullptr));
    QApplication::processEvents();
    window.WOM_RefreshActiveMethodList();
    QApplication::processEvents();
    EXPECT_EQ(window.MethodIconPanel()->width(), 91 * 7 + 5);
    for (size_t i = 0; i < idents.size(); ++i) {
        QToolButton* button = window.WOM_FindMethodButton(idents[i]);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->geometry(), QRect(91 * static_cast<int>(i) + 6, 1, 50, 50));
        EXPECT_NE(window.WOM_FindMethodButton(-static_cast<int32_t>(idents[i])), nullptr) << "close button";
    }
    const QWidget* bound = window.findChild<QWidget*>(u"PNMethodScrollBound"_s);
    ASSERT_LT(bound->width(), 642);
    EXPECT_TRUE(window.findChild<QToolButton*>(u"BTMethLeft"_s)->isVisible());
    EXPECT_TRUE(window.findChild<QToolButton*>(u"BT_CloseAllMethods"_s)->isEnabled());

    // F8 brings the next window of the screen order to the front; Ctrl+F8 the one before.
    const TMethodIdent front = ContainerMethodForm()->MIdent;
    PressKey(window, Qt::Key_F8);
    QApplication::processEvents();
    const TMethodIdent next = ContainerMethodForm()->MIdent;
    EXPECT_NE(next, front);
    PressKey(window, Qt::Key_F8, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(ContainerMethodForm()->MIdent, front);

    // A close button asks its window to close (code 48); the bar follows.
    QToolButton* close = window.WOM_FindMethodButton(-static_cast<int32_t>(idents[6]));
    ASSERT_NE(close, nullptr);
    close->click();
    QApplication::processEvents();
    window.WOM_RefreshActiveMethodList();
    EXPECT_EQ(BorlexMethods().FindMethodForm(idents[6]), nullptr);
    EXPECT_EQ(window.MethodIconPanel()->width(), 91 * 6 + 5);

    // Wide enough for the icons: no scroll buttons.
    window.resize(2400, 800);
    QApplication::processEvents();
    window.WOM_CheckIconScoller();
    EXPECT_FALSE(window.findChild<QToolButton*>(u"BTMethLeft"_s)->isVisible());
    harness.Free();
}

// Closing the main window asks the command windows: one that refuses keeps the program open and
// comes to the front; once all agree they close with it.
TEST(MainWindowTrees, ClosingAsksTheCommandWindows)
{
    TMainWindowHarness harness;
    TBorlexOM& window = harness.StartShown();
    const TTestCommands commands(2);
    const std::vector<TMethodIdent>& idents = commands.Idents;
    ASSERT_EQ(idents.size(), 2u);
    for (TMethodIdent ident : idents)
        ASSERT_TRUE(window.WOM_StartMethod(ident, -1, QPoint(), ewpt_Ignore, {}, nullptr));
    QApplication::processEvents();
    ASSERT_EQ(ContainerMethodForm()->MIdent, idents[1]);
    auto* refusing = dynamic_cast<TBarTestForm*>(BorlexMethods().FindMethodForm(idents[0]));
    ASSERT_NE(refusing, nullptr);
    refusing->AllowClose = false;

    EXPECT_FALSE(window.close());
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(ContainerMethodForm()->MIdent, idents[0]) << "the refusing window comes to the front";
    EXPECT_NE(BorlexMethods().FindMethodForm(idents[1]), nullptr);

    refusing->AllowClose = true;
    EXPECT_TRUE(window.close());
    QApplication::processEvents();
    for (TMethodIdent ident : idents)
        EXPECT_EQ(BorlexMethods().FindMethodForm(ident), nullptr);
    harness.Free();
}

// A right click on a node that is not selected selects it first, then opens its pop-up menu with
// the node's commands; the pop-up menu puts its own commands first, then a separator and the
// commands of the command list.
TEST(MainWindowTrees, RightClickSelectsTheNodeAndOpensItsMenu)
{
    TMainWindowHarness harness;
    TBorlexOM& window = harness.StartShown();
    TWOMDB_Database* database = OpenEmbeddedDatabase(window);
    ASSERT_NE(database, nullptr);
    QTreeWidgetItem* projectItem = ItemOf(database)->child(0);
    ASSERT_NE(projectItem, nullptr);
    window.DB_TreeView()->setCurrentItem(ItemOf(window.DatabasesRoot()));

    const QPoint at = window.DB_TreeView()->visualItemRect(projectItem).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at),
                      window.DB_TreeView()->viewport()->mapToGlobal(QPointF(at)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(window.DB_TreeView()->viewport(), &press);
    QApplication::processEvents();
    EXPECT_EQ(window.DB_TreeView()->currentItem(), projectItem);
    QMenu* popup = window.TreePopupMenu(window.DB_TreeView());
    EXPECT_TRUE(popup->isVisible());
    QStringList captions;
    bool separator = false;
    for (QAction* action : popup->actions()) {
        if (action->isSeparator()) {
            separator = true;
            EXPECT_EQ(action->objectName(), u"DBPopup999"_s);
            continue;
        }
        captions.append(action->text());
    }
    EXPECT_TRUE(separator) << "the refresh command of the pop-up menu comes first";
    EXPECT_TRUE(captions.contains(LocalizedString(2378))) << captions.join(u", "_s).toStdString();
    const QStringList commands = CommandCaptions(window);
    ASSERT_FALSE(commands.isEmpty());
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.last(), QString(commands.last()).replace(u'\n', u' '));
    for (const QString& command : commands)
        EXPECT_TRUE(captions.contains(QString(command).replace(u'\n', u' '))) << command.toStdString();
    popup->hide();
}
