// The quick view on a server that goes away: a borehole's log shown from a PostgreSQL server of the
// test's own, the server stopped (and started again), then the next object clicked or the quick
// view refreshed. The program says once that the connection was lost, closes the database's node
// and goes on; the database opens again once the server is back.
#include "BoreholeLogWalk.h"
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TOwnPostgresServer.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/dialogs/TDlg_GRF_PrintReport.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "objects/TObjectDatabaseAccess.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace BoreholeLogWalk;

namespace QuickViewLostServerTestDetail {

const QString SecondBorehole = u"BH-LOG-2"_s;
// The default log layout the quick view shows.
const QString QuickViewLogLayout = u"Borehole log"_s;

// Every text the program showed in an error dialog or a message box during the step, one entry
// per window; the step ends when the click's work is done.
struct TShownMessages
{
    QStringList Windows;
    void Expect(TBorlexWindowDriver& driver)
    {
        driver.OnErrorDialog([this](const QStringList& lines) { Windows.append(lines.join(u"\n"_s)); });
    }
};

// What a message about a lost connection must say, and must not: the lost connection by the
// database's name, no statement of SQL.
void ExpectLostConnectionMessage(const QStringList& shown, const QString& databaseName)
{
    ASSERT_EQ(shown.size(), 1) << "one message: " << shown.join(u"\n----\n"_s).toStdString();
    const QString text = shown.first();
    EXPECT_TRUE(text.contains(LocalizedStringFmt(10285, {databaseName}))) << text.toStdString();
    for (const QString& sql : {u"SELECT"_s, u"FROM "_s, u"WHERE"_s, u"INSERT"_s})
        EXPECT_FALSE(text.contains(sql, Qt::CaseInsensitive)) << text.toStdString();
}

// A click on the node of the path, as the user chooses it; the node may go with its database
// while the click is handled, so nothing is expected of the tree afterwards.
void ClickNode(TBorlexWindowDriver& driver, const QStringList& path)
{
    QTreeWidgetItem* node = driver.Node(path);
    ASSERT_NE(node, nullptr);
    QTreeWidget* tree = node->treeWidget();
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    driver.Settle();
}

// The database's node is closed: collapsed, without children.
void ExpectDatabaseClosed(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    QTreeWidgetItem* node = driver.Node(site.DatabasePath());
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->isExpanded());
    EXPECT_EQ(node->childCount(), 0) << "the database's node was closed";
}

// A borehole of the name in the site's project.
void AddBorehole(const TWalkSite& site, const QString& name)
{
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(site.DatabaseName);
    ASSERT_TRUE(database && database->WDODatabase());
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    const int32_t id = access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"WALK01"_s);
    access.OBJECT_ReplaceObjectGeneralData(u"WALK01"_s, id, {u"LONGNAME="_s + name});
}

} // namespace QuickViewLostServerTestDetail

using namespace QuickViewLostServerTestDetail;

namespace QuickViewLostServerTestDetail {

// Two boreholes on a PostgreSQL server of the test's own, registered through the connection
// dialog; the log of the first shown in the quick view.
class QuickViewLostServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString whyNot;
        if (!server.Start(whyNot))
            BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, whyNot);
        site = StartOnServerDatabase(driver, server.Settings());
        ASSERT_FALSE(HasFatalFailure());
        // The boreholes are stored as the editor stores them; how they are entered is the walk's
        // test.
        AddBorehole(site, BoreholeName);
        AddBorehole(site, SecondBorehole);
        window = ShowLogInQuickView(driver, site);
        ASSERT_NE(window, nullptr);
    }

    TOwnPostgresServer server;
    TBorlexWindowDriver driver;
    TWalkSite site;
    TGRF_MAIN* window = nullptr;
};

} // namespace QuickViewLostServerTestDetail

TEST_F(QuickViewLostServer, TheNextObjectAndTheRefreshSayOnceThatTheConnectionWasLost)
{
    QString whyNot;
    const QStringList second = BoreholePath(driver, site, SecondBorehole);
    ASSERT_FALSE(second.isEmpty());

    // The server stops; the user clicks the other borehole.
    ASSERT_TRUE(server.Stop(whyNot)) << whyNot.toStdString();
    TShownMessages shown;
    shown.Expect(driver);
    ClickNode(driver, second);
    ExpectLostConnectionMessage(shown.Windows, site.DatabaseName);
    ExpectDatabaseClosed(driver, site);
    ASSERT_NE(BoreholeLogWalk::GraphicsWindow(), nullptr) << "the graphics window stays";
    driver.ExpectAllWindowsSeen();

    // The server comes back: the database opens again and the quick view shows the other log.
    ASSERT_TRUE(server.Start(whyNot)) << whyNot.toStdString();
    ExpectLoginOnOpen(driver, site);
    const QStringList again = BoreholePath(driver, site, SecondBorehole);
    ASSERT_FALSE(again.isEmpty());
    driver.SelectNode(again);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    window = BoreholeLogWalk::GraphicsWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->CurrentQVLayout(), nullptr);

    // Stopped and started again behind the program's back: "Calculation / Refresh".
    ASSERT_TRUE(server.Stop(whyNot)) << whyNot.toStdString();
    ASSERT_TRUE(server.Start(whyNot)) << whyNot.toStdString();
    TShownMessages refreshed;
    refreshed.Expect(driver);
    driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(*window, u"SBQV_Calculate"_s)));
    driver.Settle();
    ExpectLostConnectionMessage(refreshed.Windows, site.DatabaseName);
    ExpectDatabaseClosed(driver, site);
    ASSERT_NE(BoreholeLogWalk::GraphicsWindow(), nullptr);
    driver.ExpectAllWindowsSeen();
}

namespace QuickViewLostServerTestDetail {

// One way into the quick view's work that reads from the database.
struct TEntryPoint
{
    const char* Name;
    std::function<void(TBorlexWindowDriver& driver, TGRF_MAIN& window, TGraphicsWindowSteps& steps)> Step;
};

void ClickButton(TBorlexWindowDriver& driver, const QWidget& window, const QString& name)
{
    driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(window, name)));
    driver.Settle();
}

} // namespace QuickViewLostServerTestDetail

// Each way into the quick view's work, on a connection the server has just ended: the step says
// once that the connection was lost, the database's node closes, and after the database is opened
// again the quick view shows the boreholes as before.
TEST_F(QuickViewLostServer, EveryQuickViewStepOnAnEndedConnectionSaysSoOnce)
{
    TGraphicsWindowSteps steps(driver);
    const QString files = driver.Folder() + u"out/"_s;
    QDir().mkpath(files);
    // The other borehole's node, found anew while the database is open (its nodes are made anew
    // when it opens again).
    QStringList otherBorehole;

    const std::vector<TEntryPoint> entries = {
        {"another object clicked", [&otherBorehole](TBorlexWindowDriver& d, TGRF_MAIN&, TGraphicsWindowSteps&) {
             ClickNode(d, otherBorehole);
         }},
        {"Calculation / Refresh", [](TBorlexWindowDriver& d, TGRF_MAIN& w, TGraphicsWindowSteps&) {
             ClickButton(d, w, u"SBQV_Calculate"_s);
         }},
        {"F5", [](TBorlexWindowDriver& d, TGRF_MAIN& w, TGraphicsWindowSteps&) {
             QTest::keyClick(w.ActSurface()->viewport(), Qt::Key_F5);
             d.Settle();
         }},
        {"the next object of the layout page", [](TBorlexWindowDriver&, TGRF_MAIN&, TGraphicsWindowSteps& s) {
             s.PickPage(QuickViewLogLayout);
             s.ClickLayoutPageButton(u"BTNext"_s);
         }},
        {"a layout chosen among the thumbnails", [](TBorlexWindowDriver&, TGRF_MAIN& w, TGraphicsWindowSteps& s) {
             const QString folder = w.CurrentQVLayout() && w.CurrentQVLayout()->ParentFolder
                                        ? w.CurrentQVLayout()->ParentFolder->GetUserClassName()
                                        : QString();
             s.PickPage(folder);
             s.DoubleClickThumbnail(QuickViewLogLayout);
         }},
        {"the layout taken into the editor", [](TBorlexWindowDriver& d, TGRF_MAIN& w, TGraphicsWindowSteps&) {
             ClickButton(d, w, u"SBQV_Work"_s);
         }},
        {"the quick view switched off and on again", [](TBorlexWindowDriver& d, TGRF_MAIN& w, TGraphicsWindowSteps&) {
             QTest::keyClick(w.ActSurface()->viewport(), Qt::Key_F10);
             d.Settle();
             QTest::keyClick(w.ActSurface()->viewport(), Qt::Key_F10);
             d.Settle();
         }},
        {"Print / Export to PDF files", [&files](TBorlexWindowDriver& d, TGRF_MAIN&, TGraphicsWindowSteps& s) {
             s.PickPage(QuickViewLogLayout);
             d.Choose(s.QuickViewLayoutPage().OutputType(), LocalizedString(10062));
             // The log of the default list lies in its report: the report's layouts are confirmed.
             const TWClass_QVLayout* shown = BoreholeLogWalk::GraphicsWindow()->CurrentQVLayout();
             if (shown && shown->ParentFolder && shown->ParentFolder->LayoutFolderType == qvlft_report)
                 d.OnWindow<TDlg_GRF_PrintReport>([&d](TDlg_GRF_PrintReport& dialog) { d.Click(dialog.ButtonOK()); });
             d.OnFileDialog(files);
             s.ClickLayoutPageButton(u"BTPrint"_s);
         }},
    };
    for (const TEntryPoint& entry : entries) {
        SCOPED_TRACE(entry.Name);
        // The quick view shows both boreholes of the query, from an open database.
        otherBorehole = BoreholePath(driver, site, SecondBorehole);
        const QStringList all = AllObjectsPath(driver, site);
        ASSERT_FALSE(all.isEmpty());
        driver.SelectNode(all);
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        window = BoreholeLogWalk::GraphicsWindow();
        ASSERT_NE(window, nullptr);
        if (!window->QuickView_Visible()) {
            QTest::keyClick(window, Qt::Key_F10);
            driver.Settle();
        }
        ASSERT_TRUE(driver.WaitFor([this] { return window->CurrentQVLayout() != nullptr; }))
            << "the log shows again";

        TerminateServerConnections(server.Settings());
        TShownMessages shown;
        shown.Expect(driver);
        entry.Step(driver, *window, steps);
        driver.Settle();
        ExpectLostConnectionMessage(shown.Windows, site.DatabaseName);
        ExpectDatabaseClosed(driver, site);
        ASSERT_NE(BoreholeLogWalk::GraphicsWindow(), nullptr) << "the graphics window stays";
        driver.ExpectAllWindowsSeen();
        // Opened again for the next step.
        ExpectLoginOnOpen(driver, site);
    }
}
