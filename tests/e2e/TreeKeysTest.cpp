// The object manager's trees from the keyboard: the Menu key and Shift+F10 open the selected node's
// pop-up menu, whose entries are chosen with the arrow keys and Enter; Enter on a node starts its
// default command, as a double click does.
#include "BoreholeWalk.h"

#include "TBorlexWindowDriver.h"

#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexTreeView.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace TreeKeysTestDetail {

struct TMenuKey
{
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

const TMenuKey MenuKeys[] = {
    {"Menu key", Qt::Key_Menu, Qt::NoModifier},
    {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
};

// Presses the key in the active tree; the pop-up menu that opened (none, and a failed test, when
// none did).
QMenu* PopupByKey(TBorlexWindowDriver& driver, const TMenuKey& key)
{
    TBorlexTreeView* tree = driver.Window().ActiveTreeView();
    tree->setFocus();
    QTest::keyClick(tree, key.Key, key.Modifiers);
    QMenu* menu = driver.Window().TreePopupMenu(tree);
    if (!driver.WaitFor([menu] { return menu->isVisible(); }, 3000)) {
        ADD_FAILURE() << key.Name << " opened no pop-up menu";
        return nullptr;
    }
    return menu;
}

// Moves the menu's active entry to the caption with the Down key.
bool ChooseWithArrows(QMenu& menu, const QString& caption)
{
    for (int i = 0; i <= menu.actions().size(); ++i) {
        if (menu.activeAction() && QString(menu.activeAction()->text()).replace(u'\n', u' ') == caption)
            return true;
        QTest::keyClick(&menu, Qt::Key_Down);
    }
    return false;
}

} // namespace TreeKeysTestDetail

using namespace TreeKeysTestDetail;

TEST(TreeKeys, MenuKeysOpenThePopupMenuOfTheSelectedNode)
{
    TBorlexWindowDriver driver;
    StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    for (const TMenuKey& key : MenuKeys) {
        SCOPED_TRACE(key.Name);
        driver.SelectNode({u"Databases"_s});
        QMenu* menu = PopupByKey(driver, key);
        ASSERT_NE(menu, nullptr);
        // Below the selected node, where the user looks.
        TBorlexTreeView* tree = driver.Window().ActiveTreeView();
        const QRect node = tree->visualItemRect(tree->currentItem());
        EXPECT_GE(menu->pos().y(), tree->viewport()->mapToGlobal(node.topLeft()).y());
        bool opened = false;
        driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
            opened = true;
            driver.Dismiss(form);
        });
        ASSERT_TRUE(ChooseWithArrows(*menu, u"Create database connection"_s));
        QTest::keyClick(menu, Qt::Key_Return);
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(opened);

        // Escape closes the menu and nothing starts.
        driver.SelectNode({u"Databases"_s, u"Borlex"_s});
        menu = PopupByKey(driver, key);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        driver.Settle();
        EXPECT_FALSE(menu->isVisible());
        EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());
    }
}

TEST(TreeKeys, EnterStartsTheDefaultCommandOfTheNode)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(NewBorehole(driver, site), nullptr);
    const QStringList borehole = driver.SelectedPath();
    CloseEditor(driver);
    ASSERT_EQ(EditorWindow(), nullptr);

    driver.SelectNode(borehole);
    QTest::keyClick(driver.Window().ActiveTreeView(), Qt::Key_Return);
    driver.Settle();
    TBAS_EDITOR* editor = EditorWindow();
    ASSERT_NE(editor, nullptr) << "Enter opened no data editor";

    // The editor says in plain words why it shows nothing for a node that is no object.
    driver.SelectNode(site.DatabasePath() + QStringList{site.ProjectCaption});
    const auto* message = editor->findChild<QLabel*>(u"LabMessage"_s);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), u"The current Borlex object is not an object or measurement point."_s);
    CloseEditor(driver);
}
