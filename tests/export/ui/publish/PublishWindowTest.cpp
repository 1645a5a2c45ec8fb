// "Publish and export" from the click in the real main window: the methods of a query node, the
// run button, user-defined publications with their messages, the one that closes the database,
// and the automation start of the shapefile method; on SQLite and PostgreSQL.
#include "ButtonHintCheck.h"
#include "PublishWalkSteps.h"
#include "DatabaseTestServers.h"
#include "MeasuringPointGroup.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "commands/TW_MethodHandler.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_PublicationConfig.h"
#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_PublicationElements.h"
#include "export/ui/publish/TMeth_Publication.h"
#include "export/ui/publish/TWFRM_PublicationMethodUserConfig.h"
#include "export/ui/publish/TWFRM_PublicationMethods.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWAction.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PublishWindowTestDetail {

const QString SiteName = u"Publish site"_s;
const QString SiteProjectID = u"PUB007"_s;

QString ConfigFolder()
{
    QString folder = BorlexConfig()->ConfigSystem()->ConfigFolder();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// A publication file of the configuration folder, offered on project and object-query nodes.
void WritePublication(const QString& name, bool closesDatabase)
{
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    publication->WOMNameLocalizeStrings()->SetString(UserLanguage(), name);
    publication->MethodHintLocalizeStrings()->SetString(UserLanguage(), name + u" hint"_s);
    publication->Config()->WOMClassIDs()->AddID(TWClass_Publication::ClassProjectNode);
    publication->Config()->WOMClassIDs()->AddID(TWClass_Publication::ClassObjectQueryNode);
    // On a query node the unpacking element does nothing: a step where a cancel is seen.
    publication->Elements()->AddClassToCollection<TWClass_PublicationElementUnzipDataSequences>();
    if (closesDatabase)
        publication->Elements()->AddClassToCollection<TWClass_PublicationElementCloseDatabase>();
    publication->SaveBorlexClassToFile(ConfigFolder() + name + u".WPC"_s);
}

// The system tree's publications node refreshed from its pop-up menu: the folder is read again.
void RefreshPublications(TBorlexWindowDriver& driver)
{
    const QStringList node{driver.Window().SY_TreeView()->topLevelItem(0)->text(0), LocalizedString(2135)};
    driver.SelectNode(node);
    driver.TriggerPopupEntry(LocalizedString(2378));
    driver.ExpandNode(node);
}

// The built-in methods in the order of the table of set-up, by caption text.
const uint16_t TableOrder[] = {5359, 7206, 2374, 5754, 7716, 8386, 5703, 5416, 2796, 4294, 8381};

class PublishWindow : public ::testing::TestWithParam<TTestBackend>
{
};

} // namespace PublishWindowTestDetail

using namespace PublishWindowTestDetail;
using namespace PublishWalkSteps;

TEST_P(PublishWindow, TheQueryNodesMethodsRunFromTheWindowAndAClosingPublicationClosesTheDatabase)
{
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    if (!OpenDatabaseWithProject(driver, GetParam(), SiteName, u"borlex_test_export_publish"_s, u"Pit 7"_s,
                                 SiteProjectID, whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    WritePublication(u"Plain run"_s, false);
    WritePublication(u"Close run"_s, true);
    RefreshPublications(driver);

    const QStringList query = QueryNode(driver, SiteName, u"Pit 7"_s);
    // Started from outside with an automation text, the window runs what it names and closes by
    // itself once the program is idle.
    auto* node = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(driver.Node(query)));
    ASSERT_NE(node, nullptr);
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(u"[Params]\nMethod=featurecollection\nFileName="_s + driver.Folder() +
                           u"points.shp"_s);
    // The handler leaves the window alone: a window still open afterwards fails the test.
    bool shown = false;
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication&) { shown = true; });
    ShowBorlexMethod(CWT_Publication, -1, QPoint(), ewpt_Ignore, node, {}, params.get());
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());
    // The shapefile method ran on the query: a point layer of its (no) objects.
    const TOutsideToolRun shapes = OgrInfoSummary(driver.Folder() + u"points.shp"_s);
    ASSERT_TRUE(OutsideToolSucceeded(shapes));
    EXPECT_TRUE(shapes.Output.contains(u"Geometry: Point"_s)) << shapes.Output.toStdString();
    EXPECT_TRUE(shapes.Output.contains(u"Feature Count: 0"_s)) << shapes.Output.toStdString();

    driver.SelectNode(query);
    ASSERT_TRUE(driver.Offers(LocalizedString(2277)));
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication& window) {
        EXPECT_EQ(window.windowTitle(), LocalizedString(2277));
        QListWidget& list = *window.MethodList();
        const QStringList captions = ListCaptions(list);
        // The built-in ones in the order of the table, then the publications in file order.
        QStringList expected;
        for (uint16_t text : TableOrder)
            if (captions.contains(LocalizedString(text)))
                expected.append(LocalizedString(text));
        expected += QStringList{u"Close run"_s, u"Plain run"_s};
        EXPECT_EQ(captions, expected);
        EXPECT_TRUE(captions.contains(LocalizedString(5703)));
        EXPECT_TRUE(captions.contains(LocalizedString(2796)));

        // Nothing chosen yet: the list's page asks for a choice, the run button waits.
        const TWFRM_PublicationMethods* listFrame = ShownFrame<TWFRM_PublicationMethods>(window);
        ASSERT_NE(listFrame, nullptr);
        EXPECT_EQ(listFrame->LabHint()->text(), LocalizedString(2278));
        EXPECT_FALSE(window.ButtonExecute()->isEnabled());
        EXPECT_EQ(window.ButtonExecute()->text(), LocalizedString(3526));
        EXPECT_FALSE(window.ButtonExecute()->toolTip().isEmpty());
        EXPECT_FALSE(window.ButtonExecute()->icon().isNull());
        EXPECT_TRUE(ButtonsThatSayNothing(window).isEmpty())
            << ButtonsThatSayNothing(window).join(u", "_s).toStdString();
        if (GetParam() == TTestBackend::SQLite)
            EXPECT_TRUE(ImageMatchesReference(window.grab().toImage(), u"publish-window"_s));

        ClickMethod(driver, list, u"Plain run"_s);
        TWFRM_PublicationMethodUserConfig* frame = ShownFrame<TWFRM_PublicationMethodUserConfig>(window);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->LabHint()->text(), u"Plain run hint"_s);
        EXPECT_TRUE(window.ButtonExecute()->isEnabled());
        EXPECT_EQ(window.ButtonExecute()->text(), LocalizedString(3526));
        // A frame's change 340 makes the window read the button again.
        window.ButtonExecute()->setEnabled(false);
        frame->PropertyChange(340);
        driver.Settle();
        EXPECT_TRUE(window.ButtonExecute()->isEnabled());

        QString said;
        driver.OnMessageBox([&](const QString& text) { said = text; });
        driver.Click(window.ButtonExecute());
        EXPECT_EQ(said.simplified(), LocalizedString(2410));
        EXPECT_TRUE(window.isVisible());

        // Cancel pressed in the progress window at the run's first step, as a user presses it while
        // the window shows that step: the message says that the publication was cancelled.
        {
            int steps = 0;
            bool pressed = false;
            const TProgressStepHook windowStep = SetProgressStepHook(nullptr);
            SetProgressStepHook([&](const QString& text) {
                windowStep(text);
                if (++steps != 1)
                    return;
                TWAction* progress = TWAction::Current();
                ASSERT_NE(progress, nullptr);
                EXPECT_TRUE(progress->CancelVisible()) << "the run offers Cancel";
                for (QPushButton* button : progress->findChildren<QPushButton*>())
                    if (button->isVisibleTo(progress) && button->text() == LocalizedString(1652)) {
                        button->click();
                        pressed = true;
                    }
            });
            driver.OnMessageBox([&](const QString& text) { said = text; });
            driver.Click(window.ButtonExecute());
            SetProgressStepHook(windowStep);
            EXPECT_TRUE(pressed) << "the progress window's Cancel button";
            EXPECT_EQ(steps, 1);
        }
        EXPECT_EQ(said.simplified(), LocalizedString(2411));
        EXPECT_TRUE(window.isVisible());

        // The closing one says that the database closes, and the window goes.
        ClickMethod(driver, list, u"Close run"_s);
        driver.OnMessageBox([&](const QString& text) { said = text; });
        driver.Click(window.ButtonExecute());
        EXPECT_EQ(said.simplified(),
                  QString(LocalizedString(2410) + u" "_s + LocalizedString(2607)).simplified());
        EXPECT_TRUE(driver.WaitFor([&] { return !window.isVisible(); }));
    });
    driver.ClickCommand(LocalizedString(2277));
    driver.ExpectAllWindowsSeen();

    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(SiteName);
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(driver.WaitFor([&] { return !database->WDODatabase()->IsOpen(); }));
}

// A measurement group of a database without measurement data types offers the window, but no
// method fits it: the list stays empty, its page says so, and nothing can be run.
TEST(PublishWindowWithoutMethods, ANodeWithoutMethodsSaysSo)
{
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    ASSERT_TRUE(OpenDatabaseWithProject(driver, TTestBackend::SQLite, SiteName, u"borlex_test_export_none"_s,
                                        u"Pit 8"_s, u"PUB008"_s, whyNot))
        << whyNot.toStdString();
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(SiteName);
    ASSERT_NE(database, nullptr);
    ASSERT_FALSE(database->WDODatabase()->HasDatTypes()) << "a database without measurement data types";
    const QStringList points = ChildOfKind(driver, {u"Databases"_s, SiteName, u"Pit 8"_s},
                                           [](const TW_Borlex* node) {
                                               return dynamic_cast<const TWOMDB_MesPoints*>(node) != nullptr;
                                           });
    driver.ExpandNode(points);
    // A measurement group of one point, made as the tree makes a stored one.
    auto* folder = dynamic_cast<TWOMDB_MesPoints*>(TBorlexTreeView::NodeData(driver.Node(points)));
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* group =
        MeasuringPointGroup::AddGroup(*folder, u"PUB008"_s, u"Pit 8"_s, u"PUB0080001BOH000"_s, u"Well 1"_s);
    ASSERT_NE(group, nullptr);
    const QStringList query = ChildOfKind(driver, points, [group](const TW_Borlex* node) { return node == group; });
    driver.SelectNode(query);
    ASSERT_TRUE(driver.Offers(LocalizedString(2277)));
    bool shown = false;
    driver.OnWindow<TMeth_Publication>([&](TMeth_Publication& window) {
        shown = true;
        EXPECT_EQ(window.MethodList()->count(), 0);
        const TWFRM_PublicationMethods* listFrame = ShownFrame<TWFRM_PublicationMethods>(window);
        ASSERT_NE(listFrame, nullptr);
        EXPECT_EQ(listFrame->LabHint()->text(), LocalizedString(2458));
        EXPECT_FALSE(window.ButtonExecute()->isEnabled());
        driver.Click(window.ButtonClose());
    });
    driver.ClickCommand(LocalizedString(2277));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Backends, PublishWindow,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
