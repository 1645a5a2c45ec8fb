#include "MainWindowTestSupport.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/config/TW_Registry.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTreeView.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MainWindowMessagesTestDetail {

// Puts a marker entry into the command list: a refresh of the list removes it.
void MarkCommandList(TBorlexOM& window)
{
    window.MethodListView()->clear();
    window.MethodListView()->addItem(u"marker"_s);
}

bool CommandListRefreshed(const TBorlexOM& window)
{
    return window.MethodListView()->findItems(u"marker"_s, Qt::MatchExactly).isEmpty();
}

void Drop(TBorlexOM& window, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drop goes to the widget that accepted the drag entering it.
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QApplication::sendEvent(&window, &drop);
}

// The user databases a test registered leave the per-user settings with it.
class TUserDatabasesScope
{
public:
    explicit TUserDatabasesScope(QStringList names) : FNames(std::move(names)) { Erase(); }
    ~TUserDatabasesScope() { Erase(); }
    TUserDatabasesScope(const TUserDatabasesScope&) = delete;
    TUserDatabasesScope& operator=(const TUserDatabasesScope&) = delete;

private:
    void Erase()
    {
        for (const QString& name : FNames)
            Ext_RegEraseSection(u"Database"_s, name);
    }
    QStringList FNames;
};

} // namespace MainWindowMessagesTestDetail

using namespace MainWindowMessagesTestDetail;

// Code 3 refreshes the command list for the page its argument names; 6 always.
TEST(MainWindowMessages, Code3RefreshesOnlyForThePageItNames)
{
    TMainWindowHarness harness;
    TBorlexOM& window = harness.Start();
    const struct
    {
        int Page;
        uint16_t Code;
        int64_t Param;
        bool Refreshed;
    } cases[] = {
        {0, 3, 0, true}, {0, 3, 1, true},  {0, 3, 2, false},  {0, 3, 7, false},
        {1, 3, 0, true}, {1, 3, 1, false}, {1, 3, 2, true},   {1, 3, -1, false},
        {0, 6, 0, true}, {1, 6, 0, true},  {0, 84, 0, false}, {0, 0, 0, false},
    };
    for (const auto& item : cases) {
        window.MainPageControl()->setCurrentIndex(item.Page);
        MarkCommandList(window);
        SendBorlexMessage({item.Code, item.Param, {}});
        EXPECT_EQ(CommandListRefreshed(window), item.Refreshed)
            << "page " << item.Page << ", code " << item.Code << ", argument " << item.Param;
    }
}

// A graphic file or command handed over during the start-up is taken up right after it completed.
TEST(MainWindowMessages, HandOversBeforeTheStartUpRunAfterIt)
{
    TMainWindowHarness harness;
    TBorlexOM& window = harness.Create();
    bool completed = false;
    window.OnStartupComplete = [&completed] { completed = true; };
    SendBorlexMessage({17, 0, u"/data/plan.wlo"_s});
    QApplication::processEvents();
    EXPECT_EQ(window.COMMethodParams(), QString()) << "waits for the start-up";
    window.Init_FirstActivate(false);
    EXPECT_TRUE(completed);
    EXPECT_EQ(window.COMMethodParams(), QString()) << "posted, not run inside the start-up";
    QApplication::processEvents();
    EXPECT_EQ(window.COMMethodParams(), u"/data/plan.wlo"_s);

    // Once started, a hand-over runs at once.
    SendBorlexMessage({60, 0, u"Method=Refresh"_s});
    EXPECT_EQ(window.COMMethodParams(), u"Method=Refresh"_s);
}

// Dropping an Access file registers a user database; a second drop of it gets a name of its own.
// Only local files count.
TEST(MainWindowMessages, DroppedAccessFilesBecomeDatabasesWithDistinctNames)
{
    const TUserDatabasesScope registered({u"Site survey"_s, u"Site survey [1]"_s});
    TMainWindowHarness harness;
    TBorlexOM& window = harness.Start();
    const QString file = harness.Folder() + u"Site survey.ACCDB"_s;
    QFile access(file);
    ASSERT_TRUE(access.open(QIODevice::WriteOnly));
    access.close();
    TWClass_Databases* databases = BorlexApplication()->Databases();
    const qsizetype before = databases->Count();

    Drop(window, {QUrl(u"https://example.org/remote.accdb"_s)});
    EXPECT_EQ(databases->Count(), before) << "a remote address is not a dropped file";
    Drop(window, {QUrl::fromLocalFile(file)});
    Drop(window, {QUrl::fromLocalFile(file)});
    EXPECT_EQ(databases->Count(), before + 2);
    for (const QString& name : {u"Site survey"_s, u"Site survey [1]"_s}) {
        TWClass_Database* database = databases->FindDataBaseItem(name);
        ASSERT_NE(database, nullptr) << name.toStdString();
        const QString connection = ExtReg_ReadString(u"Database"_s, name, u"ADOConnection"_s, QString());
        EXPECT_TRUE(connection.contains(file)) << connection.toStdString();
    }
    // Both show in the databases tree; the node of the last one is selected and opened from the
    // event loop, after the drop (not run here: opening an Access file needs its ODBC driver).
    QStringList captions;
    QTreeWidgetItem* root = window.DB_TreeView()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isExpanded());
    for (int i = 0; i < root->childCount(); ++i)
        captions.append(root->child(i)->text(0));
    EXPECT_TRUE(captions.contains(u"Site survey"_s)) << captions.join(u", "_s).toStdString();
    EXPECT_TRUE(captions.contains(u"Site survey [1]"_s)) << captions.join(u", "_s).toStdString();
    // Other files are no databases.
    EXPECT_EQ(window.WOM_CheckDragDropFromExplorer({harness.Folder() + u"BORLEX.INI"_s}), 0);
    EXPECT_EQ(databases->Count(), before + 2);
}
