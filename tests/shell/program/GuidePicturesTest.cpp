// The windows of the guide's first pages as a new user meets them: each test takes the steps the
// page describes through the real main window, checks that the window shows what its picture is to
// show, and writes the picture (TW_GuidePictures.h).

#include "TBorlexWindowDriver.h"
#include "TW_GuidePictures.h"

#include "foundation/model/TW_Borlex.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The first start on an empty program-data folder: the default database "Borlex" with its first
// project, opened, and the commands of the project.
TEST(GuidePictures, TheFirstStart)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList project{u"Databases"_s, u"Borlex"_s, u"New project"_s};
    driver.ExpandNode(project);
    driver.SelectNode(project);
    EXPECT_EQ(driver.SelectedPath(), project);
    EXPECT_FALSE(driver.ChildCaptions(project).isEmpty()) << "the project opened with its folders";
    EXPECT_FALSE(driver.CommandList().empty());
    driver.ExpectAllWindowsSeen();
    SaveGuidePicture(u"first-start.png"_s, window);
}

// "Create database connection" on the databases root: a new SQLite file named and created, the
// window as it shows before OK; then the connection is in the tree and the file exists.
TEST(GuidePictures, ANewSQLiteDatabaseIsRegistered)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"Site survey"_s;
    const QString file = driver.Folder() + u"site-survey.db"_s;
    driver.SelectNode({u"Databases"_s});
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Type(form, u"P1_EdtDBName"_s, name);
        driver.Click(form, u"RdB_DBCreate"_s);
        driver.OnFileDialog(file);
        driver.Click(form, u"Btn_DBCreate"_s);
        driver.Settle();
        SaveGuidePicture(u"create-database-connection.png"_s, *form.window());
        driver.OnMessageBox(
            [&](const QString& text) { EXPECT_TRUE(text.contains(name)) << text.toStdString(); });
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Create database connection"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.HasNode({u"Databases"_s, name}));
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

// The system page: its root opened, the object types below it opened too.
TEST(GuidePictures, TheSystemPage)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    ASSERT_NE(window.SystemRoot(), nullptr);
    const QStringList root{window.SystemRoot()->GetUserClassName()};
    driver.ExpandNode(root);
    const QStringList children = driver.ChildCaptions(root);
    ASSERT_FALSE(children.isEmpty());
    const QStringList objectTypes = root + QStringList{children.first()};
    driver.ExpandNode(objectTypes);
    EXPECT_FALSE(driver.ChildCaptions(objectTypes).isEmpty()) << children.first().toStdString();
    EXPECT_EQ(driver.SelectedPath(), objectTypes);
    driver.ExpectAllWindowsSeen();
    SaveGuidePicture(u"system-page.png"_s, window);
}
