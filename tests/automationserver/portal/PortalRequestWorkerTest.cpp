/*
 * Sends portal requests straight to the request manager, with no socket, and checks the response
 * together with the entries in the server's error list. A test sets up a temporary portal with its
 * sites and files, builds a request from a method and a target, and reads status, type and content
 * back. Successful requests must leave the error list as it was, while a failure adds one entry.
 * Tests that need pictures, page counts or data create the fake producer before the portal. The
 * hash test alone uses a worker without manager or server.
 */
#include "TW_FakePortalProducer.h"
#include "PortalTestSite.h"

#include "automationserver/portal/TW_HTTP_RequestManager.h"
#include "automationserver/portal/TW_HTTP_RequestWorker.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/portal/web/TBorlexWebResponse.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_HTTPServerError.h"
#include "automationserver/service/TW_HTTPServerErrors.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/service/TW_HTTP_ServerErrorStack.h"

#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PortalRequestWorkerTestDetail {

struct TWorkerRun
{
    // Request and response live on the heap as a pair, so the references handed to the manager
    // keep their addresses after the helper has returned.
    TBorlexWebRequest Request;
    TBorlexWebResponse Response;
};

// Runs the request through the manager (which enters failures into the server's error list).
std::unique_ptr<TWorkerRun> ServeRequest(TPortalTestService& portal, TWClass_HTTP_RequestManager& manager,
                                TBorlexHTTPRequestType type, const QString& target,
                                const QString& method = u"GET"_s, const QByteArray& form = QByteArray())
{
    auto run = std::make_unique<TWorkerRun>();
    run->Request = TBorlexWebRequest::FromTarget(method, target, u"portal.test"_s, 8080, form);
    // Set before each call, so a test can pass a newly made manager without any preparation.
    manager.Server = &portal.Server();
    manager.ManageRequest(run->Request, run->Response, type);
    return run;
}

TWClass_HTTPServerErrors& ServerErrors(TPortalTestService& portal)
{
    // This is the live list and not a snapshot: a count taken before a request must be kept in a
    // variable to be compared later.
    return *portal.Server().ServerErrorStack()->HTTPServerErrors();
}

// A site "S" with the layout "log" and its image-tools template.
TWClass_BorlexConfigWebSite* SiteWithToolsTemplate(TPortalTestService& portal, const QByteArray& templateText)
{
    TWClass_BorlexConfigWebSite* site = portal.AddSite(u"S"_s);
    TWClass_BorlexConfigWebLayout* layout = site->Layouts()->AddItem();
    // The URL name is what LAYOUT=log in a request refers to, and it also gives the name of a data
    // download, log.json.
    layout->SetURLName(u"log"_s);
    // Only the path is set; this helper writes the template file but no log.wlo.
    layout->SetFileName(portal.Path(u"log.wlo"_s));
    portal.WriteFile(u"tools.html"_s, templateText);
    layout->SetWrapperTemplate(portal.Path(u"tools.html"_s));
    return site;
}

} // namespace PortalRequestWorkerTestDetail

using namespace PortalRequestWorkerTestDetail;

// The template puts the five page fields in one line, so a single comparison covers the links and
// both numbers. The links are limited to the range from 1 to the page count, here 3.
TEST(PortalRequestWorker, PageLinksStopAtTheFirstAndLastPage)
{
    TW_FakePortalProducer producer;
    TPortalTestService portal;
    SiteWithToolsTemplate(portal, "<#PREVPAGE>|<#NEXTPAGE>|<#LASTPAGE>|<#PageCount>|<#CURRENTPAGE>");
    TWClass_HTTP_RequestManager manager;
    // HTML-escaped, as the URLs stand in attributes.
    const QString tools = u"http://portal.test:8080/getimagetools?LAYOUT=log&amp;PageNumber="_s;
    auto first = ServeRequest(portal, manager, hrt_GetImageTools, u"/getimagetools?LAYOUT=log&PageNumber=1"_s);
    EXPECT_EQ(first->Response.ContentType, u"text/html"_s);
    // On page 1 the previous link stays at 1 and the next one goes to 2. The closing "3|3|1" is
    // the end of the last-page link, then the page count and the current page.
    EXPECT_EQ(QString::fromUtf8(first->Response.Content).toStdString(),
              QString(tools + u"1|"_s + tools + u"2|"_s + tools + u"3|3|1"_s).toStdString());
    auto last = ServeRequest(portal, manager, hrt_GetImageTools, u"/getimagetools?LAYOUT=log&PageNumber=3"_s);
    // On page 3 the previous link goes to 2, and the next link stays at 3 instead of reaching 4.
    EXPECT_EQ(QString::fromUtf8(last->Response.Content).toStdString(),
              QString(tools + u"2|"_s + tools + u"3|"_s + tools + u"3|3|3"_s).toStdString());
    // Reaching the first or last page is no failure, so neither request may enter an error.
    EXPECT_EQ(ServerErrors(portal).Count(), 0);
}

TEST(PortalRequestWorker, FailuresGiveTheErrorPageAndAnEntry)
{
    TPortalTestService portal;
    TWClass_HTTP_RequestManager manager;
    // One row holds a request and the failure it must give: the id of the localized message and
    // the category of the entry.
    struct TCase
    {
        TBorlexHTTPRequestType Type;
        const char16_t* Target;
        uint16_t Text;
        TBorlexErrorCategorie Category;
    };
    // Two sites are needed for the request that names none. With a single site the other tests
    // leave WEBSITE out and are still served.
    portal.AddSite(u"S"_s);
    portal.AddSite(u"T"_s);
    const TCase cases[] = {
        {hrt_GetPrintFile, u"/getprintfile?WEBSITE=S", 10170, EC_WebService_Config_Error},
        // Two sites and none named.
        {hrt_GetImage, u"/getimage?LAYOUT=log", 8159, EC_WebService_URL_Error},
        {hrt_GetImage, u"/getimage?WEBSITE=X", 8146, EC_WebService_URL_Error},
        {hrt_GetPortalPage, u"/getportalpage?WEBSITE=S&LAYOUT=../x", 8511, EC_WebService_URL_Error},
        {hrt_GetImageTools, u"/getimagetools?WEBSITE=S", 8510, EC_WebService_URL_Error},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Target).toStdString());
        // New entries go to the end of the list, so the old count is also the index of the entry
        // this request adds.
        const qsizetype before = ServerErrors(portal).Count();
        auto run = ServeRequest(portal, manager, c.Type, QString::fromUtf16(c.Target));
        EXPECT_EQ(run->Response.ContentType, u"text/html"_s);
        EXPECT_TRUE(run->Response.Content.contains("<h1>Borlex Server</h1>"));
        // Ends the test when no entry was added, as Item(before) would then be read past the end.
        ASSERT_EQ(ServerErrors(portal).Count(), before + 1);
        const TWClass_HTTPServerError* error = ServerErrors(portal).Item(before);
        EXPECT_EQ(error->ErrorType(), c.Category);
        // The message is built with the character U+0001 in place of the inserted value and cut
        // there, so only the fixed text before that value is compared. A message such as "The file
        // gone.png does not exist." would be compared as "The file ".
        EXPECT_TRUE(error->EMessage().startsWith(LocalizedStringFmt(c.Text, {u"\u0001"_s}).section(u'\u0001', 0, 0)))
            << error->EMessage().toStdString();
    }
    // The source names the path and the decoded fields once the parameters were read; the log has
    // one line per failure.
    EXPECT_EQ(ServerErrors(portal).Item(0)->ESource(), QString());
    // Index 1 is the second row of the table, so the order of the rows matters to these checks.
    EXPECT_EQ(ServerErrors(portal).Item(1)->ESource(), u"/getimage?LAYOUT=log\r\n"_s);
    QFile log(portal.Path(u"log/HTTP-Server.log"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The source of the second entry ends with a line break, yet the five failures must give
    // exactly five line ends in the log.
    EXPECT_EQ(log.readAll().count('\n'), qsizetype(std::size(cases)));
}

// A name with a folder part answers as a file that is not there.
TEST(PortalRequestWorker, PortalFilesOnlyFromTheTemporaryFolder)
{
    TPortalTestService portal;
    portal.AddSite(u"S"_s);
    // Two files share the name a.png, one in the temporary folder and one in the folder above it.
    // Their different contents show which of them was served.
    portal.WriteFile(u"S-tmp/a.png"_s, "PNGDATA");
    portal.WriteFile(u"a.png"_s, "SECRET");
    TWClass_HTTP_RequestManager manager;
    auto found = ServeRequest(portal, manager, hrt_GetPortalFile, u"/getportalfile?FILE=a.png"_s);
    EXPECT_EQ(found->Response.Content, QByteArray("PNGDATA"));
    EXPECT_EQ(found->Response.ContentType, u"image/png"_s);
    // The answer for a plain missing name is the reference that the names with a folder part are
    // compared with.
    auto missing = ServeRequest(portal, manager, hrt_GetPortalFile, u"/getportalfile?FILE=gone.png"_s);
    // %5C is an encoded backslash and %2F an encoded slash, so the check has to work on the
    // decoded name and with both delimiters.
    for (const QString& name : {u"..%5Ca.png"_s, u"../a.png"_s, u"%2Fetc%2Fpasswd"_s}) {
        auto outside = ServeRequest(portal, manager, hrt_GetPortalFile, u"/getportalfile?FILE="_s + name);
        EXPECT_EQ(outside->Response.StatusCode, missing->Response.StatusCode) << name.toStdString();
        EXPECT_EQ(outside->Response.ContentType, missing->Response.ContentType);
        EXPECT_FALSE(outside->Response.Content.contains("SECRET"));
    }
    // One entry comes from gone.png and three from the loop; the picture that was found adds none.
    ASSERT_EQ(ServerErrors(portal).Count(), 4);
    for (qsizetype i = 1; i < 4; ++i) {
        EXPECT_EQ(ServerErrors(portal).Item(i)->ErrorType(), ServerErrors(portal).Item(0)->ErrorType());
        EXPECT_TRUE(ServerErrors(portal).Item(i)->EMessage().startsWith(u"The file "_s));
    }
    EXPECT_TRUE(ServerErrors(portal).Item(0)->EMessage().startsWith(u"The file gone.png does not exist."_s));
}

TEST(PortalRequestWorker, RequestHashOfTheQueryFields)
{
    // The hash needs nothing but the request. The worker holds a pointer to it, so each request
    // must stay alive while it is hashed.
    TWClass_HTTP_RequestWorker worker;
    // Expected values from python3 (rotate left by 5, exclusive or per character).
    const TBorlexWebRequest get =
        TBorlexWebRequest::FromTarget(u"GET"_s, u"/getimage?WEBSITE=S&LAYOUT=log"_s, u"h"_s, 80);
    worker.Request = &get;
    // The cast compares the 32-bit pattern, as a value such as 0xE6B6D198 has its top bit set and
    // is negative as a signed number.
    EXPECT_EQ(uint32_t(worker.RequestHash()), 0x5528C2C5u);
    const TBorlexWebRequest swapped =
        TBorlexWebRequest::FromTarget(u"GET"_s, u"/getimage?LAYOUT=log&WEBSITE=S"_s, u"h"_s, 80);
    worker.Request = &swapped;
    // The same fields in another order give another hash, because every character is mixed into an
    // already rotated value.
    EXPECT_EQ(uint32_t(worker.RequestHash()), 0xE6B6D198u);
    const TBorlexWebRequest post =
        TBorlexWebRequest::FromTarget(u"POST"_s, u"/getimage?WEBSITE=S&LAYOUT=log"_s, u"h"_s, 80);
    worker.Request = &post;
    // A POST request has no hash and gives -1, even with the query of the first request.
    EXPECT_EQ(worker.RequestHash(), -1);
}

// Request and configuration text is HTML-escaped where a page reflects it.
TEST(PortalRequestWorker, ReflectedTextIsEscaped)
{
    TW_FakePortalProducer producer;
    TPortalTestService portal;
    TWClass_BorlexConfigWebSite* site =
        SiteWithToolsTemplate(portal, "<#QueryFields>|<#Image>|<#ListWebSites>|<#BaseUrl>|<#MainPageTitle>");
    site->Layouts()->Item(0)->SetIsStartLayout(true);
    site->SetName(u"S<b>"_s);
    portal.Config().SetMainPageTitle(u"T&'"_s);
    TWClass_HTTP_RequestManager manager;
    // The value of x decodes to a quote, a closing bracket and a script element, which would end
    // an attribute and start a tag if written out as it is.
    auto run = ServeRequest(portal, manager, hrt_GetImageTools,
                   u"/getimagetools?LAYOUT=log&x=%22%3E%3Cscript%3Ealert(1)%3C/script%3E"_s);
    const QString page = QString::fromUtf8(run->Response.Content);
    EXPECT_FALSE(page.contains(u"<script>"_s)) << page.toStdString();
    EXPECT_FALSE(page.contains(u"\"><"_s));
    // The query value stays percent-encoded in the page, while names and titles from the
    // configuration get HTML entities, as "S<b>" becomes "S&lt;b&gt;".
    EXPECT_TRUE(page.contains(u"x=%22%3E%3Cscript%3Ealert(1)%3C/script%3E"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u">S&lt;b&gt;</a>"_s)) << page.toStdString();
    EXPECT_TRUE(page.endsWith(u"|http://portal.test:8080|T&amp;&#39;"_s)) << page.toStdString();
}

TEST(PortalRequestWorker, PicturesPagesAndData)
{
    TW_FakePortalProducer producer;
    TPortalTestService portal;
    TWClass_BorlexConfigWebSite* site = SiteWithToolsTemplate(portal, "");
    TWClass_HTTP_RequestManager manager;
    auto image = ServeRequest(portal, manager, hrt_GetImage, u"/getimage?LAYOUT=log"_s);
    EXPECT_EQ(image->Response.ContentType, u"image/png"_s);
    EXPECT_TRUE(image->Response.Content.startsWith("\x89PNG"));
    // With PageCountOnly the content is the bare number as text, not a picture.
    EXPECT_EQ(ServeRequest(portal, manager, hrt_GetImage, u"/getimage?LAYOUT=log&PageCountOnly=1"_s)->Response.Content,
              QByteArray("3"));

    auto data = ServeRequest(portal, manager, hrt_GetPortalData, u"/getportaldata?LAYOUT=log&Dataformat=2"_s);
    EXPECT_EQ(data->Response.ContentType, u"application/json; charset=UTF-8"_s);
    EXPECT_EQ(data->Response.CustomHeader(u"Content-Disposition"_s), u"attachment;filename=log.json"_s);
    // The content starts with the UTF-8 byte order mark EF BB BF; C3 BC is the letter "ü" in
    // UTF-8.
    EXPECT_EQ(data->Response.Content, QByteArray("\xEF\xBB\xBF[{\"depth\":1.5,\"name\":\"Ton \xC3\xBC\"}]"));

    auto pageOnly = ServeRequest(portal, manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log&IMAGEONLY=1"_s);
    EXPECT_TRUE(pageOnly->Response.Content.startsWith("\x89PNG"));
    auto page = ServeRequest(portal, manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log&PageNumber=2"_s);
    EXPECT_EQ(page->Response.ContentType, u"text/html"_s);
    EXPECT_EQ(QString::fromUtf8(page->Response.Content), u"<html>LAYOUT=log&amp;PageNumber=2</html>"_s);
    // The page request named its picture in the site's temporary folder.
    const QStringList requests = producer.Requests();
    // The last entry belongs to the page request only as long as no other request is served in
    // between.
    EXPECT_TRUE(requests.last().contains(u"TmpImageFileName="_s + site->TmpFileFolder() + u"/BORLEX_"_s))
        << requests.last().toStdString();
    EXPECT_EQ(ServerErrors(portal).Count(), 0);
}

TEST(PortalRequestWorker, ScriptFilesOnlyInsideTheScriptFolder)
{
    TPortalTestService portal;
    portal.Config().SetUseJScript(true);
    QDir(portal.Path(QString())).mkpath(u"js/lib"_s);
    portal.Config().JScriptSettings()->SetJSPath(portal.Path(u"js"_s));
    // The field name is in capitals here and in mixed case in ReflectedTextIsEscaped; both
    // spellings are replaced.
    portal.WriteFile(u"js/lib/app.js"_s, "var base='<#BASEURL>';");
    // This file lies next to the script folder, one level above what a request may reach.
    portal.WriteFile(u"secret.txt"_s, "SECRET");
    TWClass_HTTP_RequestManager manager;
    auto script = ServeRequest(portal, manager, hrt_GetDefaultPage, u"/?lib/app.js"_s);
    EXPECT_EQ(script->Response.StatusCode, 200);
    EXPECT_EQ(script->Response.ContentType, u"text/js"_s);
    EXPECT_EQ(script->Response.Content, QByteArray("var base='http://portal.test:8080';"));
    // The second target stays inside the folder but names no file; it gets the same status and
    // empty content as the two that lead out.
    for (const QString& target : {u"/?../secret.txt"_s, u"/?lib/none.js"_s, u"/?..%5Csecret.txt"_s}) {
        auto refused = ServeRequest(portal, manager, hrt_GetDefaultPage, target);
        EXPECT_EQ(refused->Response.StatusCode, 501) << target.toStdString();
        EXPECT_TRUE(refused->Response.Content.isEmpty());
    }
    // Without a query the same request type answers with the server's information page, even with
    // scripts switched on.
    auto info = ServeRequest(portal, manager, hrt_GetDefaultPage, u"/"_s);
    EXPECT_TRUE(info->Response.Content.contains("<h1>Borlex Server</h1>"));
    auto picture = ServeRequest(portal, manager, hrt_GetInfoPage, u"/?Image=masthead"_s);
    EXPECT_EQ(picture->Response.ContentType, u"image/png"_s);
    EXPECT_TRUE(picture->Response.Content.startsWith("\x89PNG"));
}
