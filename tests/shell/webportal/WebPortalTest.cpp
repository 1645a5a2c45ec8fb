// Favoured portal links on the object-manager nodes and the web-portal window that shows them.
#include "../objectmanager/ObjectNodesTestSupport.h"
#include "BorlexTestSupport.h"
#include "TLoopbackHTTPServer.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "database/ui/TBorlexBrowseDisplay.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_String.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gui/TBorlexCaptionPanel.h"
#include "querymodel/TW_FavouredQueryURLs.h"
#include "querymodel/TW_FavouredURL.h"
#include "querymodel/TW_FavouredURLs.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOM_WebPortalAddress.h"
#include "shell/ui/commands/TMethWebPortalDisplay.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace WebPortalTestDetail {

const QString Password = u"pw-7"_s;

// The web-portal entries of a command list: address and name.
std::vector<std::pair<QString, QString>> PortalEntries(const TW3_Methods& methods)
{
    std::vector<std::pair<QString, QString>> entries;
    for (const TW3_Method& method : methods) {
        if (method.MethodIdent == CWT_WebPortalDisplay)
            entries.emplace_back(method.MethodParams, method.MethodName);
    }
    return entries;
}

// A mouse click on the link text of the shown page.
void ClickLink(TBorlexBrowseDisplay& panel, const QString& linkText)
{
    QTextBrowser* browser = panel.WebBrowse();
    const QTextCursor found = browser->document()->find(linkText);
    ASSERT_FALSE(found.isNull()) << linkText.toStdString();
    QTextCursor inside(browser->document());
    inside.setPosition(found.selectionStart() + 1);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(inside).center());
}

} // namespace WebPortalTestDetail

using namespace WebPortalTestDetail;

class WebPortal : public ObjectNodesTest
{
protected:
    void TearDown() override
    {
        QCoreApplication::processEvents();
        SetBorlexMessageHook(FPreviousMessages);
        FreeBorlexUsersConfig();
        QLocale::setDefault(FLocale);
        ObjectNodesTest::TearDown();
    }

    // The tree, two objects of the project (the first at 12.5 / 3) and the user of the database's
    // object owner with the portal password and one GIS parameter.
    void OpenSite(const QString& extraIniLines = QString())
    {
        OpenTree(extraIniLines);
        AddObjects(u"P00001"_s, 1, 2);
        FOne->PPJO_Database()->ExecuteSQL(u"UPDATE "_s + LocationTable() +
                                          u" SET XCOORD = 12.5, YCOORD = 3 WHERE LOCID = 1"_s);
        LoadBorlexUsersConfig(FDir.filePath(u"none.set"_s));
        auto* user = BorlexUsersConfig()->BorlexUsers()->AddClassToCollection<TWClass_BorlexUser>();
        user->SetDBLoginName(FOne->PPJO_Database()->WDO_GetObjOwner());
        user->ZIROConfig()->SetDecodedZIROPassword(Password);
        user->ZIROConfig()->ZIROParams()->AddString(u"Layer=Wells"_s);
    }

    // Result links of the project's "All objects" query; its first object node afterwards.
    TWOMDB_Object* ObjectWithResultLinks(const QStringList& macros, const QString& name = QString())
    {
        TWOMDB_ObjectQuery& all = AllObjects(ProjectObjects());
        TWClass_FavouredURLs* links = all.ObjectQueryNeeded()->FavouredQueryURLs()->ResultURLs();
        for (const QString& macro : macros) {
            TWClass_FavouredURL* link = links->AddFavouredURL();
            link->SetURLMacro(macro);
            if (!name.isEmpty())
                link->WebPortalMethodName()->SetResourceString(UserLanguage(), name);
        }
        return all.GetLocationNode(u"P00001"_s, 1);
    }

    void RecordMessages()
    {
        FPreviousMessages = SetBorlexMessageHook([this](const TBorlexMessage& message) {
            if (message.Code == bmc_ExecuteURLMethod)
                Posted.push_back(message);
        });
    }

    std::vector<TBorlexMessage> Posted;

private:
    TBorlexMessageHook FPreviousMessages;
    QLocale FLocale;
};

// A query with two result links, one without a template, offers one entry on each object, its
// macros expanded in the stated order; the numbers keep "." under a German locale.
TEST_P(WebPortal, ResultLinksAreOfferedExpandedOnTheObjectNode)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TWOMDB_Object* object = ObjectWithResultLinks(
        {u"https://portal.example/o?id=$%INVID$&reg=$%locreginvid$&p=$%PRJ_ID$&x=$%XCOORD$"
         u"&y=$%YCOORD$&n=$%ShortName$&l=$%Layer$&pw=$%WebPortalPassword$"_s,
         QString()},
        u"Wells portal"_s);
    ASSERT_NE(object, nullptr);
    const auto entries = PortalEntries(object->BuildMethodList());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, u"https://portal.example/o?id=P000010001TES000&reg=P000010001TES000&p=P00001"
                                u"&x=12.5&y=3&n=O0001&l=Wells&pw="_s +
                                    Password);
    EXPECT_EQ(entries[0].second, u"Wells portal"_s);
    // The query node has no query links.
    EXPECT_TRUE(PortalEntries(AllObjects(ProjectObjects()).BuildMethodList()).empty());
}

// The password token expands only into https and loopback addresses; the display form never
// shows it.
TEST_P(WebPortal, ThePasswordGoesOnlyIntoEncryptedOrLoopbackAddresses)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    const TWClass_BorlexUserZIROConfig* settings =
        TWOM_WebPortalAddress::OwnerSettings(FOne->PPJO_Database());
    ASSERT_NE(settings, nullptr);
    const struct
    {
        QString Macro;
        QString Expected;
    } cases[] = {
        {u"http://portal.example/p?pw=$%WebPortalPassword$"_s, u"http://portal.example/p?pw="_s},
        {u"https://portal.example/p?pw=$%WEBPORTALPASSWORD$"_s, u"https://portal.example/p?pw="_s + Password},
        {u"http://127.0.0.1:8080/p?pw=$%WebPortalPassword$"_s, u"http://127.0.0.1:8080/p?pw="_s + Password},
        {u"http://localhost/p?pw=$%WebPortalPassword$"_s, u"http://localhost/p?pw="_s + Password},
        // A password moving the host elsewhere would leave the loopback address.
        {u"$%Layer$://127.0.0.1/?pw=$%WebPortalPassword$"_s, u"Wells://127.0.0.1/?pw="_s},
        {u"ftp://127.0.0.1/$%WebPortalPassword$"_s, u"ftp://127.0.0.1/"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro.toStdString());
        EXPECT_EQ(TWOM_WebPortalAddress::AssignUserParams(c.Macro, settings), c.Expected);
    }
    EXPECT_EQ(TWOM_WebPortalAddress::DisplayForm(u"https://p.example/?a="_s + Password + u"&b="_s + Password),
              u"https://p.example/?a=****&b=****"_s);
    // The object node applies the same rule.
    TWOMDB_Object* object = ObjectWithResultLinks({u"http://portal.example/p?pw=$%WebPortalPassword$"_s});
    ASSERT_NE(object, nullptr);
    const auto entries = PortalEntries(object->BuildMethodList());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, u"http://portal.example/p?pw="_s);
    EXPECT_EQ(entries[0].second, LocalizedString(4222));
}

// A password is found in an address as a server reads it: as it stands or percent-encoded (either
// case of hex, "+" for a blank), in the query, the path or the user-info; the display form masks it
// where it stands. The window neither shows it nor hands such an address to the desktop browser.
TEST_P(WebPortal, APasswordPercentEncodedIsFoundAndMaskedWhereItStands)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    const QString odd = u"p\u00e4@s 5%"_s;
    auto* other = BorlexUsersConfig()->BorlexUsers()->AddClassToCollection<TWClass_BorlexUser>();
    other->SetDBLoginName(u"someone_else"_s);
    other->ZIROConfig()->SetDecodedZIROPassword(odd);
    const struct
    {
        QString Address;
        bool Carries;
        QString Shown;
    } cases[] = {
        {u"https://portal.example/p?pw=p\u00e4@s 5%"_s, true, u"https://portal.example/p?pw=****"_s},
        {u"https://portal.example/p?pw=p%C3%A4%40s%205%25"_s, true, u"https://portal.example/p?pw=****"_s},
        {u"https://portal.example/p?pw=p%c3%a4%40s%205%25&x=1"_s, true,
         u"https://portal.example/p?pw=****&x=1"_s},
        {u"https://portal.example/p?pw=p%C3%A4@s%205%"_s, true, u"https://portal.example/p?pw=****"_s},
        {u"https://portal.example/p?pw=p%C3%A4%40s+5%25"_s, true, u"https://portal.example/p?pw=****"_s},
        {u"https://u:p%C3%A4%40s%205%25@portal.example/"_s, true, u"https://u:****@portal.example/"_s},
        {u"https://portal.example/p%C3%A4%40s%205%25/x"_s, true, u"https://portal.example/****/x"_s},
        {u"https://portal.example/?a=pw%2D7&b=p%C3%A4%40s%205%25"_s, true,
         u"https://portal.example/?a=****&b=****"_s},
        {u"https://portal.example/?a=pw%2d7"_s, true, u"https://portal.example/?a=****"_s},
        // Near misses keep the address as it stands.
        {u"https://portal.example/p?pw=p%C3%A4%40s%205"_s, false,
         u"https://portal.example/p?pw=p%C3%A4%40s%205"_s},
        {u"https://portal.example/p?pw=%C3%A4%40s%205%25"_s, false,
         u"https://portal.example/p?pw=%C3%A4%40s%205%25"_s},
        {u"https://portal.example/?a=pw%2D%37%"_s, true, u"https://portal.example/?a=****%"_s},
        {u"https://portal.example/?a=pw%2%37"_s, false, u"https://portal.example/?a=pw%2%37"_s},
        {u"https://portal.example/?a=pw-8"_s, false, u"https://portal.example/?a=pw-8"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Address.toStdString());
        EXPECT_EQ(TWOM_WebPortalAddress::CarriesPassword(c.Address), c.Carries);
        EXPECT_EQ(TWOM_WebPortalAddress::DisplayForm(c.Address), c.Shown);
    }

    // The window, on addresses it does not fetch itself.
    QList<QUrl> desktop;
    const TBorlexBrowseDisplay::TExternalBrowser previous =
        TBorlexBrowseDisplay::SetExternalBrowser([&desktop](const QUrl& url) { desktop.append(url); });
    std::unique_ptr<TMethWebPortalDisplay> form(CreateBorlexForm<TMethWebPortalDisplay>());
    form->MIdent = CWT_WebPortalDisplay;
    form->MShowType = CWS_NoModal;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    for (const QString& address :
         {u"http://portal.example/p?pw=p%C3%A4%40s%205%25"_s, u"http://u:p%c3%a4%40s+5%25@portal.example/"_s,
          u"http://portal.example/p?pw=pw%2D7"_s}) {
        SCOPED_TRACE(address.toStdString());
        params->SetStringValue(address);
        form->AssignStartParams(params.get());
        EXPECT_TRUE(form->BrowseDisplay()->WebBrowse()->toPlainText().contains(LocalizedString(12431)));
        const QString caption = form->CaptionPanel()->Caption();
        EXPECT_TRUE(caption.contains(u"****"_s)) << caption.toStdString();
        EXPECT_FALSE(caption.contains(u"%40s"_s, Qt::CaseInsensitive)) << caption.toStdString();
        EXPECT_FALSE(caption.contains(u"pw%2D7"_s)) << caption.toStdString();
        EXPECT_EQ(form->CaptionPanel()->toolTip(), TWOM_WebPortalAddress::DisplayForm(address));
    }
    EXPECT_TRUE(desktop.isEmpty()) << "the password stays here";
    params->SetStringValue(u"http://portal.example/p?pw=%C3%A4%40s"_s);
    form->AssignStartParams(params.get());
    EXPECT_EQ(desktop, QList<QUrl>{QUrl(u"http://portal.example/p?pw=%C3%A4%40s"_s)});
    form->RunDoneMethod();
    form.reset();
    TBorlexBrowseDisplay::SetExternalBrowser(previous);
}

// A template typed with blanks around it opens its page, and the page's commands run: the blanks
// are no part of the portal's address.
TEST_P(WebPortal, AnAddressWithBlanksAroundOpensItsPageAndRunsItsCommands)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    TLoopbackHTTPServer server;
    server.Files.insert(u"/"_s, "<h1>Wells</h1><p><a href=\"/RunBorlexMethod?MethodID=3\">Edit well</a></p>");
    server.ContentTypes.insert(u"/"_s, "text/html; charset=utf-8");
    TWOMDB_Object* object = ObjectWithResultLinks({u"  "_s + server.BaseURL() + u" "_s});
    ASSERT_NE(object, nullptr);
    const auto entries = PortalEntries(object->BuildMethodList());
    ASSERT_EQ(entries.size(), 1u);
    RecordMessages();
    QList<QUrl> desktop;
    const TBorlexBrowseDisplay::TExternalBrowser previous =
        TBorlexBrowseDisplay::SetExternalBrowser([&desktop](const QUrl& url) { desktop.append(url); });

    std::unique_ptr<TMethWebPortalDisplay> form(CreateBorlexForm<TMethWebPortalDisplay>());
    form->MIdent = CWT_WebPortalDisplay;
    form->MShowType = CWS_NoModal;
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(entries[0].first);
    form->AssignStartParams(params.get());
    form->resize(620, 531);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(form->TreeViewChange(object));
    EXPECT_EQ(server.Requests(), QStringList{u"/"_s});
    EXPECT_TRUE(desktop.isEmpty());
    TBorlexBrowseDisplay& display = *form->BrowseDisplay();
    ASSERT_TRUE(display.WebBrowse()->toPlainText().contains(u"Wells"_s));
    EXPECT_TRUE(form->CaptionPanel()->Caption().endsWith(u"( "_s + server.BaseURL() + u" )"_s));
    ClickLink(display, u"Edit well"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(Posted.size(), 1u);
    EXPECT_EQ(Posted[0].Param, 3);
    form->RunDoneMethod();
    form.reset();
    TBorlexBrowseDisplay::SetExternalBrowser(previous);
}

// Outside a project the project id is "*"; a database without a portal address offers nothing,
// one with it offers it with the owner's password.
TEST_P(WebPortal, QueryLinksOutsideAProjectAndTheDatabasesAddress)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite(u"WebPortalDatabase=https://portal.example/db?pw=$%WebPortalPassword$&l=$%Layer$\n"_s);
    TWClass_WQQuery& system = AddSystemQuery(u"Everything"_s, 1, QString(), 1);
    system.FavouredQueryURLs()->QueryURLs()->AddFavouredURL()->SetURLMacro(
        u"https://portal.example/q?p=$%PRJ_ID$"_s);
    TWOMDB_Objects* databaseObjects = FOne->GetLocationsNode();
    ASSERT_NE(databaseObjects, nullptr);
    ASSERT_TRUE(databaseObjects->Expand());
    auto* queryNode = dynamic_cast<TWOMDB_ObjectQuery*>(databaseObjects->At(0)->AsBorlex());
    ASSERT_NE(queryNode, nullptr);
    queryNode->ObjectQueryNeeded();
    const auto entries = PortalEntries(queryNode->BuildMethodList());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, u"https://portal.example/q?p=*"_s);

    const auto database = PortalEntries(FOne->BuildMethodList());
    ASSERT_EQ(database.size(), 1u);
    EXPECT_EQ(database[0].first, u"https://portal.example/db?pw="_s + Password + u"&l=Wells"_s);
    EXPECT_EQ(database[0].second, LocalizedString(4222));
}

TEST_P(WebPortal, ADatabaseWithoutPortalAddressOffersNoEntry)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    EXPECT_TRUE(PortalEntries(FOne->BuildMethodList()).empty());
}

// The parameter tree of the template: the calculated parameters in their order, then each GIS
// parameter name of the users once, sorted.
TEST_P(WebPortal, TheTemplateOffersItsMacros)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    auto* other = BorlexUsersConfig()->BorlexUsers()->AddClassToCollection<TWClass_BorlexUser>();
    other->ZIROConfig()->ZIROParams()->AddString(u"Area=North"_s);
    other->ZIROConfig()->ZIROParams()->AddString(u"Layer=Roads"_s);
    auto link = TW_Borlex::CreateRoot<TWClass_FavouredURL>();
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString hint = u"old"_s;
    ASSERT_TRUE(link->BuildParameterTree(link.get(), 1, hint, tree.get()));
    EXPECT_TRUE(hint.isEmpty());
    TWClass_BorlexTreeNode* top = tree->RootNode();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetUserClassName(), LocalizedString(3308) + u"   [CALCPARS]"_s);
    QStringList children;
    for (const TWClass_BorlexTreeNode* child = top->GetFirstChild(); child; child = top->GetNextChild(child))
        children.append(child->GetUserClassName());
    const QStringList expected{
        LocalizedString(5899) + u"   [%INVID]"_s,
        LocalizedString(5899) + u' ' + LocalizedString(2527) + u"   [%LOCREGINVID]"_s,
        LocalizedString(2126) + u"   [%PRJ_ID]"_s,
        LocalizedString(3849) + u"   [%XCOORD]"_s,
        LocalizedString(3850) + u"   [%YCOORD]"_s,
        LocalizedString(2521) + u"   [%SHORTNAME]"_s,
        LocalizedString(1927) + u"   [%WebPortalObjects]"_s,
        LocalizedString(3035) + u' ' + LocalizedString(2503) + u"   [%WebPortalPassword]"_s,
        u"Area   [%Area]"_s,
        u"Layer   [%Layer]"_s,
    };
    EXPECT_EQ(children, expected);
    EXPECT_EQ(link->GetUserClassName(), LocalizedString(3469));
}

// The window fetches the portal page from the loopback server and shows it; its caption hides
// the password. A command link of the portal's page runs command 3 and refuses 14; the same link
// on a page of another host starts nothing.
TEST_P(WebPortal, TheWindowShowsThePageAndRunsOnlyThePortalsAllowedCommands)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    TLoopbackHTTPServer server;
    const QString other = u"http://localhost:"_s + QString::number(server.Port());
    server.Files.insert(
        u"/portal?pw="_s + Password,
        (u"<h1>Wells</h1><p><a href=\"/RunBorlexMethod?MethodID=3&ObjectID=P000010001TES000\">"
         u"Edit well</a></p><p><a href=\"/RunBorlexMethod?MethodID=14\">Report tool</a></p>"
         u"<p><a href=\""_s +
         other + u"/other\">Elsewhere</a></p>"_s)
            .toUtf8());
    server.Files.insert(
        u"/other"_s, "<p><a href=\"/RunBorlexMethod?MethodID=3&ObjectID=P000010001TES000\">Foreign</a></p>");
    server.ContentTypes.insert(u"/portal?pw="_s + Password, "text/html; charset=utf-8");
    server.ContentTypes.insert(u"/other"_s, "text/html; charset=utf-8");
    TWOMDB_Object* object = ObjectWithResultLinks({server.BaseURL() + u"/portal?pw=$%WebPortalPassword$"_s});
    ASSERT_NE(object, nullptr);
    const auto entries = PortalEntries(object->BuildMethodList());
    ASSERT_EQ(entries.size(), 1u);
    RecordMessages();

    std::unique_ptr<TMethWebPortalDisplay> form(CreateBorlexForm<TMethWebPortalDisplay>());
    form->MIdent = CWT_WebPortalDisplay;
    form->MShowType = CWS_NoModal;
    EXPECT_TRUE(form->CaptionPanel()->Caption().endsWith(u"---"_s)) << "no address yet";
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(entries[0].first);
    form->AssignStartParams(params.get());
    form->resize(620, 531);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(form->TreeViewChange(object));
    EXPECT_EQ(form->DatabaseNode(), FOne);
    EXPECT_EQ(server.Requests(), QStringList{u"/portal?pw="_s + Password});
    TBorlexBrowseDisplay& display = *form->BrowseDisplay();
    EXPECT_TRUE(display.WebBrowse()->toPlainText().contains(u"Wells"_s));
    const QString caption = form->CaptionPanel()->Caption();
    EXPECT_EQ(caption, u"  "_s + LocalizedString(3035) + u":  "_s + object->GetUserClassName() + u"    ( "_s +
                           server.BaseURL() + u"/portal?pw=****"_s + u" )"_s);
    EXPECT_FALSE(caption.contains(Password));
    EXPECT_FALSE(form->CaptionPanel()->toolTip().contains(Password));

    ClickLink(display, u"Report tool"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Posted.empty()) << "command 14 is not allowed";
    ClickLink(display, u"Edit well"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(Posted.size(), 1u);
    EXPECT_EQ(Posted[0].Param, 3);

    Posted.clear();
    ClickLink(display, u"Elsewhere"_s);
    EXPECT_EQ(display.PageOrigin().host(), u"localhost"_s);
    ASSERT_TRUE(display.WebBrowse()->toPlainText().contains(u"Foreign"_s));
    ClickLink(display, u"Foreign"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Posted.empty()) << "a page of another host starts nothing";
    form->RunDoneMethod();
}

// A portal page that could not be fetched is fetched again when the command is run again on the
// node; the failure shows no password.
TEST_P(WebPortal, AFailedPageIsFetchedAgainOnTheNextRun)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    TLoopbackHTTPServer server;
    TWOMDB_Object* object = ObjectWithResultLinks({server.BaseURL() + u"/portal?pw=$%WebPortalPassword$"_s});
    ASSERT_NE(object, nullptr);
    const auto entries = PortalEntries(object->BuildMethodList());
    ASSERT_EQ(entries.size(), 1u);

    std::unique_ptr<TMethWebPortalDisplay> form(CreateBorlexForm<TMethWebPortalDisplay>());
    form->MIdent = CWT_WebPortalDisplay;
    form->MShowType = CWS_NoModal;
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(entries[0].first);
    form->AssignStartParams(params.get());
    form->resize(620, 531);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(form->TreeViewChange(object));
    TBorlexBrowseDisplay& display = *form->BrowseDisplay();
    ASSERT_EQ(server.Requests().size(), 1) << "the page is not there yet";
    EXPECT_FALSE(display.WebBrowse()->toPlainText().contains(u"Wells"_s));
    EXPECT_FALSE(display.WebBrowse()->toPlainText().contains(Password));

    server.Files.insert(u"/portal?pw="_s + Password, "<h1>Wells</h1>");
    server.ContentTypes.insert(u"/portal?pw="_s + Password, "text/html; charset=utf-8");
    form->AssignStartParams(params.get());
    ASSERT_TRUE(form->TreeViewChange(object));
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_TRUE(display.WebBrowse()->toPlainText().contains(u"Wells"_s));
    form->RunDoneMethod();
}

// A page that needs scripts goes to the desktop browser only without the password; an address the
// program does not fetch goes there too, unless it carries the password.
TEST_P(WebPortal, ScriptPagesAndOutsideAddressesKeepThePasswordHere)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenSite();
    TLoopbackHTTPServer server;
    const QByteArray scripted = "<script>start()</script><p>Map of the wells</p>";
    for (const QString& path : QStringList{u"/map?pw="_s + Password, u"/map"_s}) {
        server.Files.insert(path, scripted);
        server.ContentTypes.insert(path, "text/html; charset=utf-8");
    }
    TWOMDB_Object* object = ObjectWithResultLinks({server.BaseURL() + u"/map?pw=$%WebPortalPassword$"_s});
    ASSERT_NE(object, nullptr);
    const auto entries = PortalEntries(object->BuildMethodList());
    ASSERT_EQ(entries.size(), 1u);
    QList<QUrl> desktop;
    const TBorlexBrowseDisplay::TExternalBrowser previous =
        TBorlexBrowseDisplay::SetExternalBrowser([&desktop](const QUrl& url) { desktop.append(url); });
    const QByteArray loopbackOnly = qgetenv("BORLEX_TEST_LOOPBACK_ONLY");
    qputenv("BORLEX_TEST_LOOPBACK_ONLY", "1");

    std::unique_ptr<TMethWebPortalDisplay> form(CreateBorlexForm<TMethWebPortalDisplay>());
    form->MIdent = CWT_WebPortalDisplay;
    form->MShowType = CWS_NoModal;
    const auto start = [&form](const QString& url) {
        auto params = TW_Borlex::CreateRoot<TWClass_String>();
        params->SetStringValue(url);
        form->AssignStartParams(params.get());
    };
    start(entries[0].first);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(form->TreeViewChange(object));
    const QString shown = form->BrowseDisplay()->WebBrowse()->toPlainText();
    EXPECT_TRUE(shown.contains(u"Map of the wells"_s));
    EXPECT_TRUE(shown.contains(LocalizedString(12430)));
    EXPECT_TRUE(desktop.isEmpty());

    start(server.BaseURL() + u"/map"_s);
    EXPECT_EQ(desktop, QList<QUrl>{QUrl(server.BaseURL() + u"/map"_s)});
    start(u"https://portal.example/p?pw="_s + Password);
    EXPECT_TRUE(form->BrowseDisplay()->WebBrowse()->toPlainText().contains(LocalizedString(12431)));
    EXPECT_EQ(desktop.size(), 1) << "the password stays here";
    start(u"http://portal.example/p"_s);
    EXPECT_EQ(desktop.size(), 2);

    form->RunDoneMethod();
    form.reset();
    if (loopbackOnly.isNull())
        qunsetenv("BORLEX_TEST_LOOPBACK_ONLY");
    else
        qputenv("BORLEX_TEST_LOOPBACK_ONLY", loopbackOnly);
    TBorlexBrowseDisplay::SetExternalBrowser(previous);
}

BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(WebPortal);
