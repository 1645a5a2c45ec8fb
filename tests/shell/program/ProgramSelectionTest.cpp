// Command texts handed over by a further start ("-em"): the running window selects what they name
// and shows why when it cannot.
#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "commands/TW_BorlexMessages.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ProgramSelection, AHandedOverCommandTextSelectsTheProjectItNames)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    driver.SelectNode({u"Databases"_s});
    SendBorlexMessage({bmc_HandOverCommand, 0, u"Database=Site A&ObjectID=PIT007"_s});
    driver.Settle();
    QTreeWidgetItem* selected = window.WOM_GetSelectedNode();
    ASSERT_NE(selected, nullptr);
    const auto* project = dynamic_cast<const TWOMDB_Project*>(TBorlexTreeView::NodeData(selected));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->PRJ_ID(), u"PIT007"_s);

    // A database that is not there: the error shows its text, automation error 6.
    QStringList shown;
    driver.OnErrorDialog([&shown](const QStringList& lines) { shown = lines; });
    SendBorlexMessage({bmc_HandOverCommand, 0, u"Database=Nowhere&ObjectID=PIT007"_s});
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown.join(u'\n').contains(LocalizedStringFmt(2465, {u"Nowhere"_s})))
        << shown.join(u'\n').toStdString();
    EXPECT_EQ(AutomationState().AutomationErrorValue, 6);
}

// The command of a handed-over text starts as an automation client's would: one the selected node
// does not offer is refused with its id.
TEST(ProgramSelection, AHandedOverCommandMustBeOfferedAtTheNodeItSelects)
{
    TBorlexWindowDriver driver;
    driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    driver.SelectNode({u"Databases"_s});
    QStringList shown;
    driver.OnErrorDialog([&shown](const QStringList& lines) { shown = lines; });
    SendBorlexMessage({bmc_HandOverCommand, 0, u"Database=Site A&ObjectID=PIT007&MethodID=987654"_s});
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown.join(u'\n').contains(LocalizedStringFmt(2469, {TWVariant(987654)})))
        << shown.join(u'\n').toStdString();
    EXPECT_EQ(AutomationState().AutomationErrorValue, 14);
}
