// Projects as the user meets them in the main window: a project deleted from its node goes with
// its objects.
#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "objects/TObjectDatabaseAccess.h"
#include "shell/ui/database/TMethProjectDelete.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ProgramProjects, DeletingAProjectFromItsNodeRemovesItsObjectsAndTheNode)
{
    TBorlexWindowDriver driver;
    driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    ASSERT_NE(database, nullptr);
    const QString objectType = CreatableObjectType();
    ASSERT_FALSE(objectType.isEmpty());
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    EXPECT_EQ(access.OBJECT_AddNewToProject(objectType, u"PIT007"_s), 1);
    TPJO_Database& physical = *database->WDODatabase();
    const auto registryRows = [&] {
        return physical.GetRecordCount(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s,
                                       physical.GetSQLPrjID(u"PIT007"_s), wod_nodistinct);
    };
    ASSERT_EQ(registryRows(), 1);

    QStringList projectNode{u"Databases"_s, u"Site A"_s};
    for (const QString& caption : driver.ChildCaptions(projectNode)) {
        if (caption.contains(u"Pit 7"_s))
            projectNode.append(caption);
    }
    ASSERT_EQ(projectNode.size(), 3);
    driver.SelectNode(projectNode);
    driver.OnWindow<TMethProjectDelete>([&](TMethProjectDelete& form) {
        EXPECT_EQ(form.LabProjectName()->text(), u"Pit 7"_s);
        // A project without documents shows no document warning.
        EXPECT_TRUE(form.findChild<QWidget*>(u"LabDocumentWarning"_s)->isHidden());
        for (const QPushButton* button : form.findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        driver.Click(form.BtnDelete());
    });
    driver.OnMessageBox([](const QString& text) { EXPECT_TRUE(text.contains(u"Pit 7"_s)); }, u"Yes"_s);
    driver.ClickCommand(u"Delete project"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(driver.HasNode(projectNode));
    EXPECT_EQ(registryRows(), 0);
    EXPECT_EQ(physical.GetRecordCount(u"LOCPRMGR"_s, u"*"_s, u"PRJ_ID = 'PIT007'"_s, wod_nodistinct), 0);
}
