/*
 * Checks the request manager and the HTML builder in one process, with a fake producer in place of
 * the real program and without a network. AskManager passes a request straight to ManageRequest on
 * the caller's thread and returns the filled response. The cache tests replace the manager's
 * clock, so that minutes pass by calculation, and call ExpireCacheItems themselves as the tick.
 * They judge the cache mostly by WorkersRun, which stays the same when a kept page answers. The
 * builder tests compare whole generated texts and the errors left on the server's error stack, and
 * the last test compares the counters after many threads have run at once.
 */
#include "TW_FakePortalProducer.h"
#include "PortalTestSite.h"

#include "automationserver/portal/TW_HTTP_HTMLBuilder.h"
#include "automationserver/portal/TW_HTTP_RequestManager.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/portal/web/TBorlexWebResponse.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_HTTPServerError.h"
#include "automationserver/service/TW_HTTPServerErrors.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/service/TW_HTTP_QVCs.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/service/TW_HTTP_ServerErrorStack.h"
#include "automationserver/service/TW_HTTP_ServerInfo.h"
#include "automationserver/service/TW_HTTP_Templates.h"
#include "automationserver/service/TW_HTTP_UserSnippet.h"
#include "automationserver/service/TW_HTTP_UserSnippets.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace PortalRequestManagerTestDetail {

// Request and response are new for each call, so threads can use this helper at the same time and
// share only the manager. The kind is given by the caller and is not read from the target here, so
// the two have to be kept in step.
TBorlexWebResponse AskManager(TWClass_HTTP_RequestManager& manager, TBorlexHTTPRequestType type, const QString& target,
                       const QString& method = u"GET"_s)
{
    const TBorlexWebRequest request = TBorlexWebRequest::FromTarget(method, target, u"portal.test"_s, 80);
    TBorlexWebResponse response;
    manager.ManageRequest(request, response, type);
    return response;
}

// A clock the test moves on by minutes.
struct TTestClock
{
    // The unit is the day, with the time as its fraction. One minute is 1/1440, so AddMinutes(1)
    // adds about 0.00069.
    double Now = 45000.5;
    void AddMinutes(double minutes) { Now += minutes / (24.0 * 60.0); }
};

TWClass_BorlexConfigWebSite* SiteWithLog(TPortalTestService& portal)
{
    TWClass_BorlexConfigWebSite* site = portal.AddSite(u"S"_s);
    TWClass_BorlexConfigWebLayout* layout = site->Layouts()->AddItem();
    layout->SetURLName(u"log"_s);
    // The layout's file is only named, not written; the tests here do not need its content.
    layout->SetFileName(portal.Path(u"log.wlo"_s));
    return site;
}

} // namespace PortalRequestManagerTestDetail

using namespace PortalRequestManagerTestDetail;

TEST(PortalRequestManager, CachedPagesAnswerWithoutAWorker)
{
    TW_FakePortalProducer producer;
    TPortalTestService portal;
    SiteWithLog(portal);
    TTestClock clock;
    TWClass_HTTP_RequestManager manager;
    manager.Server = &portal.Server();
    // The manager reads the test's clock by reference. The clock is declared first and so outlives
    // the manager.
    manager.Clock = [&clock] { return clock.Now; };
    manager.OnPrepareWorker = [](TWClass_HTTP_RequestWorker& worker) {
        worker.CacheOption = {true, 5, false};
    };
    const TBorlexWebResponse first = AskManager(manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log"_s);
    const TBorlexWebResponse second = AskManager(manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log"_s);
    // The first request ran a worker and the second was answered from the cache, so manager and
    // producer both stand at one.
    EXPECT_EQ(manager.WorkersRun(), 1);
    EXPECT_EQ(producer.Calls.load(), 1);
    EXPECT_EQ(second.Content, first.Content);
    EXPECT_EQ(QString::fromUtf8(second.Content), u"<html>LAYOUT=log</html>"_s);
    // A POST is never answered from the cache; other fields are another page.
    AskManager(manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log"_s, u"POST"_s);
    AskManager(manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log"_s, u"POST"_s);
    AskManager(manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log&PageNumber=2"_s);
    // One worker for the first page, two for the POSTs and one for PageNumber=2 make four.
    EXPECT_EQ(manager.WorkersRun(), 4);
    // The cached page is no answer to another kind of request with the same fields.
    const TBorlexWebResponse data = AskManager(manager, hrt_GetPortalData, u"/getportaldata?LAYOUT=log"_s);
    EXPECT_EQ(manager.WorkersRun(), 5);
    EXPECT_NE(data.Content, first.Content);
    // Only registered requests are counted.
    EXPECT_EQ(portal.Server().ServerInfo()->Counter(TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalPage), 4u);
    // The second page request, answered from the cache, is missing from both figures. Four pages
    // are counted above, and the data request makes five here.
    EXPECT_EQ(manager.RequestsInTimeSlot(), 5);
    EXPECT_TRUE(manager.StatisticNeedSave());
}

TEST(PortalRequestManager, RenewedPagesLiveWhileTheyAreAskedFor)
{
    TW_FakePortalProducer producer;
    TPortalTestService portal;
    SiteWithLog(portal);
    // Each pass has its own clock, manager and cache; only the portal is shared. The worker counts
    // therefore start from zero.
    for (const bool renew : {true, false}) {
        SCOPED_TRACE(renew);
        TTestClock clock;
        TWClass_HTTP_RequestManager manager;
        manager.Server = &portal.Server();
        manager.Clock = [&clock] { return clock.Now; };
        manager.OnPrepareWorker = [renew](TWClass_HTTP_RequestWorker& worker) {
            // The second value is the lifetime in minutes, and the third tells whether a request
            // for the page starts that lifetime again.
            worker.CacheOption = {true, 2, renew};
        };
        AskManager(manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log"_s);
        // Without renewal, the page made at minute 0 still answers at minutes 1 and 2 and is gone
        // at 3. New pages are made at minutes 3, 6 and 9, so four workers run. With renewal the
        // page is never older than one minute when the tick comes.
        for (int minute = 1; minute <= 10; ++minute) {
            clock.AddMinutes(1);
            // The tick comes before the request, so a page that is due is already gone when it is
            // asked for.
            manager.ExpireCacheItems();
            AskManager(manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log"_s);
        }
        // With renewal one worker served all eleven; without, the page expired after 3 minutes.
        if (renew)
            EXPECT_EQ(manager.WorkersRun(), 1);
        else
            EXPECT_EQ(manager.WorkersRun(), 4);
    }
}

// A temporary file announced without options is gone after the first tick past a minute.
TEST(PortalRequestManager, TemporaryFilesExpire)
{
    TW_FakePortalProducer producer;
    TPortalTestService portal;
    TWClass_BorlexConfigWebSite* site = SiteWithLog(portal);
    TTestClock clock;
    TWClass_HTTP_RequestManager manager;
    manager.Server = &portal.Server();
    manager.Clock = [&clock] { return clock.Now; };
    AskManager(manager, hrt_GetPortalPage, u"/getportalpage?LAYOUT=log"_s);
    const QStringList pictures = QDir(site->TmpFileFolder()).entryList(QDir::Files);
    // The one page request left one picture in the site's temporary folder and one cache item that
    // stands for it.
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(manager.CacheItemCount(), 1);
    clock.AddMinutes(0.5);
    manager.ExpireCacheItems();
    EXPECT_EQ(manager.CacheItemCount(), 1);
    // Together 0.5 and 0.75 make 1.25 minutes. The first tick came too early at half a minute, and
    // this one is past the limit.
    clock.AddMinutes(0.75);
    manager.ExpireCacheItems();
    EXPECT_EQ(manager.CacheItemCount(), 0);
    // Expiry removes the file from the disk as well as the item from the cache.
    EXPECT_TRUE(QDir(site->TmpFileFolder()).entryList(QDir::Files).isEmpty());
}

TEST(PortalHTMLBuilder, QuickSettingsFormAndItsErrors)
{
    TPortalTestService portal;
    portal.Config().SetUseJScript(true);
    // The builder fills in the tags it knows. The last tag is unknown to it and must come through
    // unchanged.
    portal.WriteFile(u"master.html"_s, "<#PageName>|<#QVCSettings>|<#PortalImageWidth>x<#PortalImageHeight>|<#Other a=1>");
    portal.Config().JScriptSettings()->SetHTMLMasterTemplate(portal.Path(u"master.html"_s));
    TWClass_HTTP_QVCs* qvcs = portal.Config().JScriptSettings()->Templates()->HTTP_QVCs();
    qvcs->SetBeforeQVC(u"<form>"_s);
    // The %s receives the numbers of the page's quick-view classes, joined by commas, as the value
    // of the button.
    qvcs->SetAfterQVC(u"<button value=\"%s\"></form>"_s);
    qvcs->TemplateOfClass(447)->SetPortalFrameHTML(u"<i>vertical</i>"_s);
    TWClass_HTTP_HTMLBuilder builder;
    builder.Server = &portal.Server();

    auto layout = TW_Borlex::CreateRoot<TWClass_GraphicQVClasses>();
    layout->AddQVClass(447);
    // No frame is set for 999. It adds nothing to the form, but its number still appears in the
    // button's value, and no error is logged for it.
    layout->AddQVClass(999);
    EXPECT_EQ(builder.GeneratePortalPageHTML(u"P"_s, u""_s, u"img.png"_s, 640, 480, layout.get()),
              u"P|<form><i>vertical</i><button value=\"447,999\"></form>|640x480|<#Other a=1>"_s);
    // No frame HTML is set for 448 either, but this class is reported. The form then stops after
    // the frame of 447: the closing part with the button is left out, while the rest of the page
    // is still built.
    layout->AddQVClass(448);
    EXPECT_EQ(builder.GeneratePortalPageHTML(u"P"_s, u""_s, u"img.png"_s, 1, 2, layout.get()),
              u"P|<form><i>vertical</i>|1x2|<#Other a=1>"_s);
    TWClass_HTTPServerErrors* errors = portal.Server().ServerErrorStack()->HTTPServerErrors();
    // Two pages were built by now, yet there is a single error, the one for 448.
    ASSERT_EQ(errors->Count(), 1);
    EXPECT_EQ(errors->Item(0)->EMessage(),
              u"There is no HTML template for quicksetting [TWClass_QVC_TimeLineStartRelative]"_s);
    EXPECT_EQ(errors->Item(0)->ErrorType(), EC_WebService_Config_Error);

    // Without a master template the page is empty.
    QFile::remove(portal.Path(u"master.html"_s));
    EXPECT_EQ(builder.GeneratePortalPageHTML(u"P"_s, u""_s, u""_s, 1, 1, layout.get()), QString());
    // Only the missing file is added. The builder gives up before the quick settings, so 448 is
    // not reported a second time.
    ASSERT_EQ(errors->Count(), 2);
    EXPECT_EQ(errors->Item(1)->EMessage(), u"The file "_s + portal.Path(u"master.html"_s) + u" does not exist."_s);
}

TEST(PortalHTMLBuilder, Snippets)
{
    // The language is global and decides the date format expected below. The local struct puts the
    // old one back in its destructor, so this also happens when an assertion ends the test early.
    const TResourceLanguage language = UserLanguage();
    SetUserLanguageValue(gstr_english);
    struct TRestore
    {
        TResourceLanguage Language;
        ~TRestore() { SetUserLanguageValue(Language); }
    } restore{language};
    TPortalTestService portal;
    TWClass_HTTP_UserSnippets* snippets = portal.Config().JScriptSettings()->Templates()->HTTP_UserSnippets();
    TWClass_HTTP_UserSnippet* all = snippets->AddItem();
    all->Setid(u"Now"_s);
    all->SetContent(u"user now"_s);
    TWClass_HTTP_UserSnippet* quick = snippets->AddItem();
    quick->Setid(u"q"_s);
    quick->SetContent(u"quick"_s);
    // Limits this snippet to quick settings. The first snippet keeps the default section and is
    // found without them.
    quick->SetEffectiveSection(TEffectiveSection::es_QuickSettings);
    TWClass_HTTP_HTMLBuilder builder;
    builder.Server = &portal.Server();
    // The short format shows minutes, and the minute may change while the text is generated. The
    // time is therefore taken before and after, and either one is accepted.
    const QString before = QLocale(u"en_US"_s).toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    // The five tags give, in order, the current time, the user's text, nothing, the server
    // language and nothing. The quick-settings snippet is empty because this call has no
    // quick-view classes, and the last tag because it names no snippet. A tag may be written in
    // lower case, and ID serves as well as Name.
    const QString text = builder.GenerateWEBMAP(
        u"<#Snippet Name=now>|<#snippet ID=Now>|<#Snippet Name=q>|<#Snippet Name=ServerLanguage>|<#Snippet>"_s);
    const QString after = QLocale(u"en_US"_s).toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    // "now" is no user snippet (letter case counts) and resolves through the run-time "Now".
    const QString expectedTail = u"|user now||en-US|"_s;
    EXPECT_TRUE(text == before + expectedTail || text == after + expectedTail) << text.toStdString();

    // The quick-settings snippet counts only on a page with quick-view classes.
    portal.Config().SetUseJScript(true);
    portal.WriteFile(u"m.html"_s, "<#Snippet Name=q>");
    portal.Config().JScriptSettings()->SetHTMLMasterTemplate(portal.Path(u"m.html"_s));
    auto layout = TW_Borlex::CreateRoot<TWClass_GraphicQVClasses>();
    // The same template gives an empty page while the layout has no class, and the snippet's text
    // as soon as 447 is added.
    EXPECT_EQ(builder.GeneratePortalPageHTML(u""_s, u""_s, u""_s, 1, 1, layout.get()), QString());
    layout->AddQVClass(447);
    EXPECT_EQ(builder.GeneratePortalPageHTML(u""_s, u""_s, u""_s, 1, 1, layout.get()), u"quick"_s);
}

// Many request threads at once: every registered request is counted once, under the lock.
TEST(PortalRequestManager, ManyThreadsAtOnce)
{
    TW_FakePortalProducer producer;
    TPortalTestService portal;
    SiteWithLog(portal);
    TWClass_HTTP_RequestManager manager;
    manager.Server = &portal.Server();
    constexpr int Threads = 16;
    constexpr int PerThread = 500;
    const std::pair<TBorlexHTTPRequestType, const char16_t*> mix[] = {
        {hrt_GetImage, u"/getimage?LAYOUT=log"},
        {hrt_GetImageTools, u"/getimagetools?LAYOUT=log"},
        {hrt_GetInfoPage, u"/?Image=Borlex"},
        {hrt_GetPortalPage, u"/getportalpage?LAYOUT=log"},
        {hrt_GetPortalFile, u"/getportalfile?FILE=none.png"},
        {hrt_GetPortalData, u"/getportaldata?LAYOUT=log"},
        {hrt_GetPortalReport, u"/getportalreport?LAYOUT=log"},
        {hrt_ShowDocument, u"/showdocument?DOCUMENT=d"},
        {hrt_GetDefaultPage, u"/"},
        {hrt_GetPrintFile, u"/getprintfile?"},
        {hrt_GetMap, u"/getmap?MapName=m"},
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                // Each thread starts one kind further on than the one before, so different kinds
                // run at the same time. Thread 0 begins with the image, thread 1 with the image
                // tools, and so on round the table.
                const auto& [type, target] = mix[(t + i) % std::size(mix)];
                AskManager(manager, type, QString::fromUtf16(target) + u"&n="_s + QString::number(i));
            }
        });
    }
    // The counters are read only after all threads have ended; before that the figures would still
    // be moving.
    for (std::thread& thread : threads)
        thread.join();
    const TWClass_HTTP_ServerInfo* info = portal.Server().ServerInfo();
    EXPECT_EQ(manager.RequestsInTimeSlot(), Threads * PerThread);
    // No cache option is set for the workers here, so each of the 16 * 500 = 8000 requests runs
    // one of its own.
    EXPECT_EQ(manager.WorkersRun(), Threads * PerThread);
    EXPECT_EQ(manager.RunningRequests(), 0);
    int counted = 0;
    int failures = 0;
    // Works out the expected figures by going through the same index formula as the threads. A
    // simple division would not do: 500 is 45 * 11 + 5, so the five extra requests of a thread
    // depend on the kind it started with.
    for (int t = 0; t < Threads; ++t) {
        for (int i = 0; i < PerThread; ++i) {
            const TBorlexHTTPRequestType type = mix[(t + i) % std::size(mix)].first;
            // Relies on the order of the enum's values: kinds up to hrt_ShowDocument are counted,
            // except the info page. A new kind inserted in the enum can change this sum.
            // RequestsInTimeSlot, in contrast, includes all kinds.
            counted += type <= hrt_ShowDocument && type != hrt_GetInfoPage ? 1 : 0;
            // No image-tools template, the missing file, the missing report list, the document and
            // the print file fail.
            failures += type == hrt_GetImageTools || type == hrt_GetPortalFile || type == hrt_GetPortalReport || type == hrt_ShowDocument ||
                                type == hrt_GetPrintFile
                            ? 1
                            : 0;
        }
    }
    EXPECT_EQ(info->RequestCount(), uint32_t(counted));
    EXPECT_EQ(portal.Server().ServerErrorStack()->HTTPServerErrors()->Count(), failures);
    QFile log(portal.Path(u"log/HTTP-Server.log"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Each failure writes exactly one line. Fewer line ends would mean that threads lost entries,
    // and more that a message was split over several lines.
    EXPECT_EQ(log.readAll().count('\n'), failures);
}
