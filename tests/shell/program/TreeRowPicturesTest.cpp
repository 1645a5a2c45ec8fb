// The rows of the main window's tree keep their pictures between paintings: what a kept picture
// shows is what drawing the row anew shows, after a node was renamed, after the tree became
// narrower than its captions and for the selected row.
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "gui/TBorlexTreeView.h"
#include "gui/TWE_ComCtrlTreeViewHandler.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TreeRowPicturesTestDetail {

const QString Databases = u"Databases"_s;

// The tree's rows as they are painted now: from kept pictures (painted twice, so that the second
// painting takes what the first kept) or every row drawn anew.
QImage Painted(TBorlexTreeView* tree, bool kept)
{
    tree->SetKeepRowPictures(kept);
    tree->viewport()->grab();
    const QImage image = tree->viewport()->grab().toImage();
    tree->SetKeepRowPictures(true);
    return image;
}

// The caption is wider than the row has room for: the tree shows it shortened.
bool Elided(TBorlexTreeView* tree, QTreeWidgetItem* item)
{
    return item && tree->fontMetrics().horizontalAdvance(item->text(0)) > tree->visualItemRect(item).width();
}

// The mouse drags the splitter between the trees and the command list by dx.
void DragSplitter(TBorlexOM& window, TBorlexWindowDriver& driver, int dx)
{
    auto* splitter = window.findChild<QWidget*>(u"SplitterObjectsMethods"_s);
    ASSERT_NE(splitter, nullptr);
    const QPoint start(2, splitter->height() / 2);
    QTest::mousePress(splitter, Qt::LeftButton, {}, start);
    const QPoint end = start + QPoint(dx, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), QPointF(splitter->mapToGlobal(end)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, end);
    driver.Settle();
}

} // namespace TreeRowPicturesTestDetail

using namespace TreeRowPicturesTestDetail;

TEST(TreeRowPictures, KeptRowsShowRenamedCaptionsAndElideAgainWhenResized)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString first = u"Site A"_s;
    const QString renamed = u"Site B by the old quarry north of the river crossing"_s;
    // Rows alike in all but their captions, so that a picture kept for one caption could show at
    // another.
    RegisterFileConnection(driver, first, driver.Folder() + u"site.db"_s, true);
    RegisterFileConnection(driver, u"Site C"_s, driver.Folder() + u"c.db"_s, true);
    RegisterFileConnection(driver, u"Site D"_s, driver.Folder() + u"d.db"_s, true);
    TBorlexTreeView* tree = window.DB_TreeView();
    ASSERT_NE(driver.SelectNode({Databases, first}), nullptr);
    driver.Settle();

    const QImage before = Painted(tree, true);
    EXPECT_EQ(before, Painted(tree, false)) << "the selected and the other rows as drawn anew";

    // Renamed through the connection editor: the row shows the new caption, as drawn anew.
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Type(form, u"P1_EdtDBName"_s, renamed);
        driver.OnMessageBox({});
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Edit database connection"_s);
    driver.ExpectAllWindowsSeen();
    QTreeWidgetItem* item = driver.Node({Databases, renamed});
    ASSERT_NE(item, nullptr);
    driver.Settle();
    const QImage afterRename = Painted(tree, true);
    EXPECT_NE(afterRename, before) << "the kept picture of the old caption is shown";
    EXPECT_EQ(afterRename, Painted(tree, false));

    // A caption changed on the node itself, as an object's new name reaches its node.
    tree->TreeViewHandler()->SetCaption(dynamic_cast<TWE_TreeNode*>(item), u"Site E"_s);
    driver.Settle();
    const QImage inPlace = Painted(tree, true);
    EXPECT_NE(inPlace, afterRename);
    EXPECT_EQ(inPlace, Painted(tree, false));
    tree->TreeViewHandler()->SetCaption(dynamic_cast<TWE_TreeNode*>(item), renamed);
    driver.Settle();
    EXPECT_EQ(Painted(tree, true), afterRename);

    // A row of its own text colour (not the selected one, whose text has the selection's colour),
    // as the comparison windows mark rows that differ.
    QTreeWidgetItem* other = driver.Node({Databases, u"Site C"_s});
    ASSERT_NE(other, nullptr);
    ASSERT_FALSE(other->isSelected());
    other->setForeground(0, QColor(Qt::red));
    driver.Settle();
    const QImage red = Painted(tree, true);
    EXPECT_NE(red, afterRename);
    EXPECT_EQ(red, Painted(tree, false));
    other->setForeground(0, QBrush());
    driver.Settle();
    EXPECT_EQ(Painted(tree, true), afterRename);

    // The splitter dragged until the caption no longer fits: the kept row is shortened as drawn
    // anew; dragged back wide, it shows the caption whole again.
    const int wide = tree->viewport()->width();
    DragSplitter(window, driver, -(wide - 120));
    ASSERT_LT(tree->viewport()->width(), wide);
    EXPECT_TRUE(Elided(tree, item));
    EXPECT_EQ(Painted(tree, true), Painted(tree, false));
    DragSplitter(window, driver, 400);
    EXPECT_FALSE(Elided(tree, item));
    EXPECT_EQ(Painted(tree, true), Painted(tree, false));
    driver.Stop();
}
