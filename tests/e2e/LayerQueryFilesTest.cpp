// The layer-query files of the system tree from the click: the layer-queries node lists the files
// of its search folders; its search-path dialog adds a folder and never removes the system folder;
// a user's query is deleted from its node, a query of the system folder offers no deletion.
#include "BoreholeWalk.h"

#include "TBorlexWindowDriver.h"
#include "TW_LayerQueryStepScope.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "shell/ui/layerqueries/TMeth_WLQ_Path.h"
#include "shell/ui/layerqueries/TWLQDeleteDlg.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace LayerQueryFilesTestDetail {

void WriteQuery(const QString& file)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"ABDBSEP3"_s);
    QDir().mkpath(QFileInfo(file).absolutePath());
    query->SaveToWLQFile(file);
}

QStringList Lines(const QListWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines.append(list.item(i)->text());
    return lines;
}

} // namespace LayerQueryFilesTestDetail

using namespace LayerQueryFilesTestDetail;

TEST(LayerQueryFiles, SearchFoldersAreEditedAndAUsersQueryIsDeleted)
{
    // Without system editing: the program started again after the switch is off.
    TBorlexWindowDriver driver;
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    ASSERT_FALSE(BorlexConfig()->ConfigSystem()->SystemEdit());
    TW_LayerQueryStepScope layerQueries;
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    ASSERT_NE(registry, nullptr);
    const QString systemFolder = QDir::cleanPath(registry->SystemFolder());
    WriteQuery(QDir(systemFolder).filePath(u"SHIPPED.WLQ"_s));
    const QString userFolder = QDir::cleanPath(driver.Folder() + u"mine"_s);
    const QString userFile = QDir(userFolder).filePath(u"OWN.WLQ"_s);
    WriteQuery(userFile);

    ASSERT_NE(window.SystemRoot(), nullptr);
    const QStringList node{window.SystemRoot()->GetUserClassName(), LocalizedString(4084)};
    driver.ExpandNode(node);
    EXPECT_EQ(driver.ChildCaptions(node), QStringList{u"SHIPPED"_s});

    // The user's folder added, the system folder chosen again only selected and never removable.
    driver.SelectNode(node);
    driver.OnWindow<TMeth_WLQ_Path>([&](TMeth_WLQ_Path& form) {
        EXPECT_EQ(form.windowTitle(), u"Properties"_s);
        QListWidget& list = *form.LBPath();
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(QDir::cleanPath(list.item(0)->text()), systemFolder);
        EXPECT_FALSE(form.BtnRemove()->isEnabled());
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        driver.OnFileDialog(userFolder);
        driver.Click(form.BtnAdd());
        EXPECT_EQ(Lines(list), (QStringList{list.item(0)->text(), userFolder}));
        EXPECT_EQ(list.currentRow(), 1);
        EXPECT_TRUE(form.BtnRemove()->isEnabled());
        // The system folder in other letters is the system folder.
        list.item(0)->setText(systemFolder.toUpper());
        list.setCurrentRow(0);
        EXPECT_FALSE(form.BtnRemove()->isEnabled());
        list.item(0)->setText(systemFolder);
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Properties"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(registry->SearchFolders().contains(userFolder)) << registry->SearchFolders().toStdString();
    driver.ExpandNode(node);
    EXPECT_EQ(driver.ChildCaptions(node), (QStringList{u"OWN"_s, u"SHIPPED"_s}));

    // A query of the system folder may not be deleted without system edit.
    driver.SelectNode(node + QStringList{u"SHIPPED"_s});
    EXPECT_FALSE(driver.Offers(u"Delete layer query"_s));

    // No keeps the user's file, Yes deletes it and its node.
    for (const QString& button : {u"BtnNo"_s, u"BtnYes"_s}) {
        driver.SelectNode(node + QStringList{u"OWN"_s});
        driver.OnWindow<TWLQDeleteDlg>([&](TWLQDeleteDlg& form) {
            EXPECT_EQ(form.windowTitle(), u"Delete layer query"_s);
            EXPECT_EQ(form.LabFileName()->text(), userFile);
            driver.Click(form, button);
        });
        driver.ClickCommand(u"Delete layer query"_s);
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(QFileInfo::exists(userFile), button == u"BtnNo"_s);
    }
    EXPECT_EQ(driver.ChildCaptions(node), QStringList{u"SHIPPED"_s});
}
