// The web-portal window from the click on the database node of the running program.
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TLoopbackHTTPServer.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/TBorlexBrowseDisplay.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexTreeView.h"
#include "querymodel/TW_FavouredQueryURLs.h"
#include "querymodel/TW_FavouredURL.h"
#include "querymodel/TW_FavouredURLs.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/commands/TMethWebPortalDisplay.h"

#include <QLocale>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace WebPortalWindowTestDetail {

const QString SitePassword = u"pw-7"_s;

// A mouse click on the link text of the shown page.
void ClickPageLink(TBorlexBrowseDisplay& panel, const QString& linkText)
{
    QTextBrowser* browser = panel.WebBrowse();
    const QTextCursor found = browser->document()->find(linkText);
    ASSERT_FALSE(found.isNull()) << linkText.toStdString();
    QTextCursor inside(browser->document());
    inside.setPosition(found.selectionStart() + 1);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(inside).center());
}

// The command requests of portal links are kept back (the commands themselves are other tests');
// every other message goes on to the program.
class TURLMethodRecorder
{
public:
    TURLMethodRecorder()
    {
        FPrevious = SetBorlexMessageHook([this](const TBorlexMessage& message) {
            if (message.Code == bmc_ExecuteURLMethod)
                Posted.push_back(message);
            else if (FPrevious)
                FPrevious(message);
        });
    }
    ~TURLMethodRecorder() { SetBorlexMessageHook(FPrevious); }
    TURLMethodRecorder(const TURLMethodRecorder&) = delete;
    TURLMethodRecorder& operator=(const TURLMethodRecorder&) = delete;

    std::vector<TBorlexMessage> Posted;

private:
    TBorlexMessageHook FPrevious;
};

} // namespace WebPortalWindowTestDetail

using namespace WebPortalWindowTestDetail;

// The database's portal address is offered on its node; the click opens the window on the page the
// program fetched from the loopback server, the password hidden in the caption. A command link of
// that page sends command 3 and refuses 14; the same link on a page of another host sends nothing.
TEST(WebPortalWindow, TheDatabasesPortalPageOpensFromTheClick)
{
    TLoopbackHTTPServer server;
    const QString page = u"/db?pw="_s + SitePassword;
    const QString other = u"http://localhost:"_s + QString::number(server.Port()) + u"/other"_s;
    server.Files.insert(page, (u"<h1>Site portal</h1>"
                               u"<p><a href=\"/RunBorlexMethod?MethodID=3\">Edit well</a></p>"
                               u"<p><a href=\"/RunBorlexMethod?MethodID=14\">Report tool</a></p>"
                               u"<p><a href=\""_s +
                               other + u"\">Elsewhere</a></p>"_s)
                                  .toUtf8());
    server.Files.insert(u"/other"_s, "<p><a href=\"/RunBorlexMethod?MethodID=3\">Foreign</a></p>");
    server.ContentTypes.insert(page, "text/html; charset=utf-8");
    server.ContentTypes.insert(u"/other"_s, "text/html; charset=utf-8");

    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"Borlex"_s, u"WebPortalDatabase"_s,
                        server.BaseURL() + u"/db?pw=$%WebPortalPassword$"_s);
    }
    driver.Start();
    driver.ExpandNode({u"Databases"_s, u"Borlex"_s});
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Borlex"_s);
    ASSERT_NE(database, nullptr);
    ASSERT_NE(BorlexUsersConfig(), nullptr);
    auto* user = BorlexUsersConfig()->BorlexUsers()->AddClassToCollection<TWClass_BorlexUser>();
    user->SetDBLoginName(database->WDODatabase()->WDO_GetObjOwner());
    user->ZIROConfig()->SetDecodedZIROPassword(SitePassword);
    // The command list is built anew when the node is selected again.
    driver.SelectNode({u"Databases"_s});
    driver.SelectNode({u"Databases"_s, u"Borlex"_s});
    ASSERT_TRUE(driver.Offers(LocalizedString(4222)));

    TURLMethodRecorder recorder;
    driver.ClickCommand(LocalizedString(4222));
    auto* form = dynamic_cast<TMethWebPortalDisplay*>(BorlexMethods().FindMethodForm(CWT_WebPortalDisplay));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(server.Requests(), QStringList{page});
    TBorlexBrowseDisplay& display = *form->BrowseDisplay();
    EXPECT_TRUE(display.WebBrowse()->toPlainText().contains(u"Site portal"_s));
    const QString caption = form->CaptionPanel()->Caption();
    EXPECT_TRUE(caption.endsWith(u"( "_s + server.BaseURL() + u"/db?pw=**** )"_s)) << caption.toStdString();
    EXPECT_FALSE(caption.contains(SitePassword));
    EXPECT_FALSE(form->CaptionPanel()->toolTip().contains(SitePassword));
    // The window fills the command area of the 1280 x 800 main window.
    driver.Settle();
    EXPECT_TRUE(ImageMatchesReference(form->grab().toImage(), u"shell_webportal_window"_s));
    SaveGuidePicture(u"webportal-window.png"_s, *form);

    ClickPageLink(display, u"Report tool"_s);
    driver.Settle();
    EXPECT_TRUE(recorder.Posted.empty()) << "command 14 is not allowed";
    ClickPageLink(display, u"Edit well"_s);
    driver.Settle();
    ASSERT_EQ(recorder.Posted.size(), 1u);
    EXPECT_EQ(recorder.Posted[0].Param, 3);

    recorder.Posted.clear();
    ClickPageLink(display, u"Elsewhere"_s);
    EXPECT_EQ(display.PageOrigin().host(), u"localhost"_s);
    ASSERT_TRUE(display.WebBrowse()->toPlainText().contains(u"Foreign"_s));
    ClickPageLink(display, u"Foreign"_s);
    driver.Settle();
    EXPECT_TRUE(recorder.Posted.empty()) << "a page of another host starts nothing";
    driver.ExpectAllWindowsSeen();
}

// An object's query with two result links, one without a template, offers one entry on the object
// node; the click opens the window on the link expanded for the object: its project, and its
// coordinates 12.5 and 3 written with "." under a German locale.
TEST(WebPortalWindow, AnObjectsResultLinkOpensFromTheClick)
{
    TLoopbackHTTPServer server;
    TBorlexWindowDriver driver;
    driver.Start();
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList project{u"Databases"_s, u"Borlex"_s, u"New project"_s};
    driver.ExpandNode({u"Databases"_s, u"Borlex"_s});
    driver.ExpandNode(project);
    auto* projectNode = dynamic_cast<TWOMDB_Project*>(TBorlexTreeView::NodeData(driver.Node(project)));
    ASSERT_NE(projectNode, nullptr);
    const QString projectID = projectNode->ProjectParams()->PrjID();
    TPJO_Database& physical = *BorlexApplication()->Databases()->FindDataBaseItem(u"Borlex"_s)->WDODatabase();
    physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) +
                        u" (PRJ_ID, LOCID, LOCTYPE, INVID, SHORTNAME, LONGNAME, XCOORD, YCOORD) VALUES ('"_s +
                        projectID + u"', 1, '"_s + CreatableObjectType() + u"', '"_s + projectID +
                        u"0001TES000', 'W1', 'Well 1', 12.5, 3)"_s);
    const QStringList objects = project + QStringList{u"Objects"_s};
    driver.ExpandNode(objects);
    const QStringList all = objects + QStringList{u"All objects"_s};
    auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(TBorlexTreeView::NodeData(driver.Node(all)));
    ASSERT_NE(query, nullptr);
    TWClass_FavouredURLs* links = query->ObjectQueryNeeded()->FavouredQueryURLs()->ResultURLs();
    TWClass_FavouredURL* link = links->AddFavouredURL();
    link->SetURLMacro(server.BaseURL() + u"/well?prj=$%PRJ_ID$&x=$%XCOORD$&y=$%YCOORD$&n=$%SHORTNAME$"_s);
    link->WebPortalMethodName()->SetResourceString(UserLanguage(), u"Well in the portal"_s);
    links->AddFavouredURL();
    const QString page = u"/well?prj="_s + projectID + u"&x=12.5&y=3&n=W1"_s;
    server.Files.insert(page, "<h1>Well W1</h1>");
    server.ContentTypes.insert(page, "text/html; charset=utf-8");

    driver.ExpandNode(all);
    const QStringList wells = driver.ChildCaptions(all);
    ASSERT_EQ(wells.size(), 1);
    driver.SelectNode(all + wells);
    int entries = 0;
    for (const TBorlexWindowDriver::TCommandEntry& entry : driver.CommandList())
        entries += entry.Caption == u"Well in the portal"_s || entry.Caption == LocalizedString(4222) ? 1 : 0;
    EXPECT_EQ(entries, 1);
    driver.ClickCommand(u"Well in the portal"_s);
    auto* form = dynamic_cast<TMethWebPortalDisplay*>(BorlexMethods().FindMethodForm(CWT_WebPortalDisplay));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(server.Requests(), QStringList{page});
    EXPECT_TRUE(form->BrowseDisplay()->WebBrowse()->toPlainText().contains(u"Well W1"_s));
    QLocale::setDefault(locale);
    driver.ExpectAllWindowsSeen();
}
