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

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The window names the project in bold, its name shown whole and as it is spelled, even where it
// holds characters of markup.
TEST(ProgramProjects, DeletingAProjectFromItsNodeRemovesItsObjectsAndTheNode)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"Pit <b>7</b> & Co"_s;
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, name, u"PIT007"_s);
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
        if (caption.contains(name))
            projectNode.append(caption);
    }
    ASSERT_EQ(projectNode.size(), 3);
    driver.SelectNode(projectNode);
    driver.OnWindow<TMethProjectDelete>([&](TMethProjectDelete& form) {
        TBorlexLabel& label = *form.LabProjectName();
        EXPECT_EQ(label.textFormat(), Qt::RichText);
        EXPECT_EQ(label.text(), u"<b>Pit &lt;b&gt;7&lt;/b&gt; &amp; Co</b>"_s);
        // What the label lays out: the name as spelled, every character bold, all of it in the label.
        QTextDocument shown;
        shown.setDefaultFont(label.font());
        shown.setHtml(label.text());
        EXPECT_EQ(shown.toPlainText(), name);
        for (QTextBlock::iterator part = shown.begin().begin(); !part.atEnd(); ++part)
            EXPECT_EQ(part.fragment().charFormat().fontWeight(), QFont::Bold)
                << part.fragment().text().toStdString();
        QFont bold = label.font();
        bold.setBold(true);
        EXPECT_GE(label.width(), QFontMetrics(bold).horizontalAdvance(name));
        EXPECT_GE(label.height(), QFontMetrics(bold).height());
        driver.Click(form.BtnDelete());
    });
    driver.OnMessageBox([&](const QString& text) { EXPECT_TRUE(text.contains(name)); }, u"Yes"_s);
    driver.ClickCommand(u"Delete project"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(driver.HasNode(projectNode));
    EXPECT_EQ(registryRows(), 0);
    EXPECT_EQ(physical.GetRecordCount(u"LOCPRMGR"_s, u"*"_s, u"PRJ_ID = 'PIT007'"_s, wod_nodistinct), 0);
}
