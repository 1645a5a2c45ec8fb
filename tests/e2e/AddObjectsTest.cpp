// "Add objects" on a project from the click: the objects of another database's query are added to
// the window's list with the query's "Add objects", OK copies them, and the target database holds
// them afterwards; the source keeps its objects.
#include "BoreholeWalk.h"

#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexMethodForm.h"
#include "import/conversion/TW_BorlexObjectTransfer.h"
#include "shell/ui/database/TMethProjectAddObjects.h"

#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace AddObjectsTestDetail {

TMethProjectAddObjects* AddObjectsWindow()
{
    return dynamic_cast<TMethProjectAddObjects*>(BorlexMethods().FindMethodForm(CWT_ProjectAddObj));
}

QStringList Listed(const TMethProjectAddObjects& window)
{
    QStringList names;
    for (int i = 0; i < window.ObjectListView()->count(); ++i)
        names.append(window.ObjectListView()->item(i)->text());
    return names;
}

} // namespace AddObjectsTestDetail

using namespace AddObjectsTestDetail;

TEST(AddObjects, TheObjectsOfAnotherDatabasesQueryAreCopiedIntoTheProject)
{
    TBorlexWindowDriver driver;
    const TWalkSite source = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    for (const QString& name : {u"B 1"_s, u"B 2"_s})
        ASSERT_TRUE(SaveNamedBorehole(driver, source, {}, {}, THabits(), name));
    ASSERT_FALSE(HasFatalFailure());
    TWalkSite target;
    target.DatabaseName = u"Target"_s;
    target.DatabaseFile = driver.Folder() + u"target.db"_s;
    target.ProjectCaption = u"Own"_s;
    CreateDatabaseWithProject(driver, target.DatabaseName, target.DatabaseFile, u"Own"_s, u"OWN001"_s);
    ASSERT_FALSE(HasFatalFailure());

    const QStringList project = ObjectsPath(driver, target).mid(0, 3);
    ASSERT_EQ(project.size(), 3);
    driver.SelectNode(project);
    driver.ClickCommand(u"Add objects"_s);
    ASSERT_TRUE(driver.WaitFor([] { return AddObjectsWindow() && AddObjectsWindow()->isVisible(); }));
    TMethProjectAddObjects& window = *AddObjectsWindow();
    EXPECT_FALSE(window.ButtonOK()->isEnabled());
    EXPECT_FALSE(window.ButtonOK()->toolTip().isEmpty());
    EXPECT_FALSE(window.ButtonOK()->icon().isNull());
    // The method group offers copy and move.
    ASSERT_NE(window.OptionNodeMove(), nullptr);
    EXPECT_EQ(window.OptionNodeMove()->checkState(0), Qt::Unchecked);

    // The query of all objects of the source project joins the list with its "Add objects".
    const QStringList all = AllObjectsPath(driver, source);
    driver.SelectNode(all);
    driver.ClickCommand(u"Add objects"_s);
    driver.Settle();
    EXPECT_EQ(Listed(window), (QStringList{u"B 1"_s, u"B 2"_s}));
    EXPECT_TRUE(window.ButtonOK()->isEnabled());
    // A second drop of the same objects adds nothing.
    driver.SelectNode(all);
    driver.ClickCommand(u"Add objects"_s);
    driver.Settle();
    EXPECT_EQ(Listed(window).size(), 2);

    driver.Click(window.ButtonOK());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.WaitFor([] { return AddObjectsWindow() == nullptr; }));
    EXPECT_EQ(PlainRows(target, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"B 1"_s, u"B 2"_s}));
    EXPECT_EQ(PlainRows(target, u"SELECT PRJ_ID FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"OWN001"_s, u"OWN001"_s}));
    EXPECT_EQ(PlainRows(source, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"B 1"_s, u"B 2"_s}));
}
