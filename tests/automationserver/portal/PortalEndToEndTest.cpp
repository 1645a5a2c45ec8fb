/*
 * Runs a portal over real HTTP: curl asks a loopback server, the request manager answers, and the
 * program's own data request produces the bytes. Serve configures the site and gives Host a route
 * that starts the manager on a new thread. The manager reaches TMainThreadPortalProducer, which
 * sends the work back to the main thread and blocks until it is done. Two things wait in nested
 * event loops for that reason: Fetch for curl, and the route for its thread. A test must open the
 * project first, then call Serve, then Fetch, whose headers are kept until the next Fetch.
 */
#include "BoreholeLogProject.h"
#include "PortalTestSite.h"
#include "TLoopbackHTTPServer.h"
#include "TW_OutsideTools.h"

#include "automationserver/bridge/TAutomationRequestScope.h"
#include "automationserver/hooks/IBorlexPortalProducer.h"
#include "automationserver/portal/TW_HTTP_RequestManager.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/portal/web/TBorlexWebResponse.h"
#include "automationserver/requests/TInterface_DataRequest.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "database/model/ObjectINVID.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "reports/element/TTableReportsHook.h"
#include "foundation/util/TW_AutomationState.h"
#include "querymodel/TW_WQResult.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace PortalEndToEndTestDetail {

using LayerColumnFixture::ReadFixture;

// The producer a portal host installs: every request runs as the automation's data request on the
// main thread (the program's objects live there), one at a time, inside the automation's request
// scope; the server thread that asked waits for it through a blocking queued call.
class TMainThreadPortalProducer : public IBorlexPortalProducer
{
public:
    // Installs itself and keeps the producer that was there before. The destructor puts that one
    // back, so nested producers must end in the reverse order of their creation.
    TMainThreadPortalProducer() : FPrevious(IBorlexPortalProducer::Install(this)) {}
    ~TMainThreadPortalProducer() override { IBorlexPortalProducer::Install(FPrevious); }

    TAutomationVariant Produce(const QString& requestText, const IBorlexPortalEnvironment& /*site*/) override
    {
        // The lock is taken before the change of thread and held to the end of the call. It
        // therefore covers the count in Calls as well as the run itself.
        const QMutexLocker oneAtATime(&FOneAtATime);
        TAutomationVariant answer;
        std::exception_ptr failure;
        const auto run = [&] {
            const TAutomationRequestScope scope(TAutomationRequestScope::ars_Quiet);
            try {
                answer = TInterface_DataRequest().Execute(requestText);
            } catch (...) {
                // An exception must not travel through Qt's event loop, which runs this lambda
                // when another thread asks. It is kept here and thrown again below, in the thread
                // that called Produce.
                failure = std::current_exception();
            }
        };
        // A blocking queued call to one's own thread would wait for itself for ever, so a call
        // from the main thread runs directly.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            run();
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), run, Qt::BlockingQueuedConnection);
        // Counted before the rethrow, so a failed request counts too.
        ++Calls;
        if (failure)
            std::rethrow_exception(failure);
        return answer;
    }

    int Calls = 0;

private:
    IBorlexPortalProducer* FPrevious;
    QMutex FOneAtATime;
};

// The default borehole log of B1 on SQLite as the layout "log" of the site "S", served on the
// loopback interface: each request is answered by the request manager on a thread of its own while
// the main thread runs the producer.
class PortalEndToEnd : public BoreholeLogProjectTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the project first. The automation state is global, so it starts
        // from defaults here, and what a test reads from it afterwards stems from its own
        // requests.
        BoreholeLogProjectTest::SetUp();
        AutomationState() = TAutomationState();
        TTableReportsHook::Install();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, while the base class's project is still there.
        TTableReportsHook::Remove();
        AutomationState() = TAutomationState();
        BoreholeLogProjectTest::TearDown();
    }

    void Serve()
    {
        TWClass_BorlexConfigWebSite* site = Portal.AddSite(u"S"_s);
        site->SetDBAlias(u"One"_s);
        TWClass_BorlexConfigWebLayout* log = site->Layouts()->AddItem();
        log->SetURLName(u"log"_s);
        // The default borehole log with a report of the samples' names in its frame, for the
        // portal's data.
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->LoadFromFileExt(Layout, nullptr);
        // Either kind of frame will do; the first group of one of these types takes the report. A
        // failed ASSERT below leaves only Serve, not the calling test, and then Host has no route.
        TWL_OTypes frames;
        frames.set(WLOT_SObjectFrame);
        frames.set(WLOT_MObjectFrame);
        auto* frame = dynamic_cast<TWClass_GraphicGroup*>(graphic->W4_GetFirstGroupByType(frames));
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(IBorlexTableReports::Current().AddReportElement(*frame, u"BHSAMPLE"_s, {u"$INVNAME$"_s}), nullptr);
        // The changed graphic is written into the site's folder, and the layout then names that
        // same file. The requests thus see the report, which the source layout file does not have.
        graphic->SaveToFile(site->WebSiteRoot() + u"log.wlo"_s);
        log->SetFileName(site->WebSiteRoot() + u"log.wlo"_s);
        Manager.Server = &Portal.Server();
        // The path before the question mark chooses the kind of request, and a path not listed
        // here gets the default page. The lambda uses this fixture's Manager and Host, so it must
        // not be called after they are gone.
        Host.Route = [this](const QString& target, QByteArray& body, QByteArray& type) {
            const QString path = target.section(u'?', 0, 0);
            TBorlexHTTPRequestType kind = hrt_GetDefaultPage;
            if (path == u"/getimage"_s)
                kind = hrt_GetImage;
            else if (path == u"/getportaldata"_s)
                kind = hrt_GetPortalData;
            else if (path == u"/getportalpage"_s)
                kind = hrt_GetPortalPage;
            const TBorlexWebRequest request =
                TBorlexWebRequest::FromTarget(u"GET"_s, target, u"127.0.0.1"_s, Host.Port());
            TBorlexWebResponse response;
            // The thread works on request and response by reference, so both must outlive it; the
            // wait below ensures this.
            std::unique_ptr<QThread> thread(
                QThread::create([&] { Manager.ManageRequest(request, response, kind); }));
            QEventLoop loop;
            // Connected before the start, so that a very quick thread cannot finish unnoticed.
            // While loop runs, this thread still takes queued calls, among them the producer's; a
            // plain wait would leave both threads waiting for each other.
            QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
            thread->start();
            loop.exec();
            // The finished signal comes shortly before the thread has really ended. Only after the
            // wait may the response be read and the QThread be destroyed.
            thread->wait();
            body = response.Content;
            type = response.ContentType.toUtf8();
            for (const auto& [name, value] : response.CustomHeaders)
                Host.RoutedHeaders.append({name.toUtf8(), value.toUtf8()});
            return response.StatusCode == 200;
        };
    }

    // curl's answer to the path: the header lines in Headers, the body in the file "name".
    QString Fetch(const QString& target, const QString& name)
    {
        const QString bodyFile = QDir(Output.path()).absoluteFilePath(name);
        const QString headerFile = bodyFile + u".head"_s;
        QProcess curl;
        // An event loop instead of waitForFinished: the main thread has to keep running the
        // producer's queued calls while curl waits for its answer.
        QEventLoop loop;
        QObject::connect(&curl, &QProcess::finished, &loop, &QEventLoop::quit);
        // QProcess sends no finished signal when the program cannot be started, so the error
        // signal has to end the loop as well.
        QObject::connect(&curl, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        curl.start(u"curl"_s, {u"-s"_s, u"-f"_s, u"--max-time"_s, u"120"_s, u"-D"_s, headerFile, u"-o"_s, bodyFile,
                              Host.BaseURL() + target});
        loop.exec();
        EXPECT_EQ(curl.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(curl.exitCode(), 0) << target.toStdString() << " " << curl.errorString().toStdString();
        // Headers is replaced by each fetch and is empty when curl wrote no header file. Check it
        // before the next Fetch.
        QFile head(headerFile);
        Headers = head.open(QIODevice::ReadOnly) ? QString::fromUtf8(head.readAll()) : QString();
        return bodyFile;
    }

    static QByteArray Bytes(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened gives the same empty result as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Members are destroyed from last to first. Host, whose route uses Manager, goes before
    // Manager, and Manager, which points to the server in Portal, goes before Portal. Keep this
    // order.
    TPortalTestService Portal;
    TWClass_HTTP_RequestManager Manager;
    TLoopbackHTTPServer Host;
    TMainThreadPortalProducer Producer;
    QTemporaryDir Output;
    QString Headers;
};

} // namespace PortalEndToEndTestDetail

using namespace PortalEndToEndTestDetail;

TEST_P(PortalEndToEnd, PicturesAndPagesOfTheBoreholeLogOverCurl)
{
    BORLEX_OPEN_BOREHOLES_OR_END({ReadFixture(u"B1.tsv"_s)});
    Serve();

    const QString png = Fetch(u"/getimage?WEBSITE=S&LAYOUT=log"_s, u"log.png"_s);
    EXPECT_TRUE(Headers.contains(u"Content-Type: image/png\r\n"_s, Qt::CaseInsensitive)) << Headers.toStdString();
    const TOutsideToolRun check = RunOutsideTool(u"pngcheck"_s, {png});
    EXPECT_TRUE(OutsideToolSucceeded(check)) << check.Output.toStdString();

    const QString object = INVID_LocationID(BoreholeLogStore::Project(), 1, u"???000"_s);
    const QString json =
        Fetch(u"/getportaldata?WEBSITE=S&LAYOUT=log&Dataformat=json&ObjectID1="_s + object, u"log.json"_s);
    EXPECT_TRUE(Headers.contains(u"Content-Disposition: attachment;filename=log.json\r\n"_s, Qt::CaseInsensitive))
        << Headers.toStdString();
    // The answer starts with the UTF-8 byte order mark. The script below therefore opens it as
    // utf-8-sig, since Python's json refuses a text that starts with the mark.
    EXPECT_TRUE(Bytes(json).startsWith("\xEF\xBB\xBF")) << Bytes(json).toStdString();
    // The rows are the sample names of the fixture file, as python reads both.
    const TOutsideToolRun parsed = RunSystemPython(
        u"import json,sys\n"
        "data=json.load(open(sys.argv[1],encoding='utf-8-sig'))\n"
        "rows=[r[0] for v in data.values() for r in v if isinstance(r,list)]\n"
        "names=[l.split('\\t')[1] for l in open(sys.argv[2]) if l.startswith('SAMPLE\\t')]\n"
        "assert rows==names,(rows,names)\n"_s,
        {json, QStringLiteral(BORLEX_FIXTURES_DIR "/logs/B1.tsv")});
    // The script compares whole lists, so a missing, repeated or reordered sample fails too. Its
    // assertion message shows both lists.
    EXPECT_TRUE(OutsideToolSucceeded(parsed)) << parsed.Output.toStdString();

    // With IMAGEONLY=1 the portal page is the bare picture, so the answer is checked as a PNG, not
    // as HTML.
    const QString page = Fetch(u"/getportalpage?WEBSITE=S&LAYOUT=log&IMAGEONLY=1"_s, u"page.png"_s);
    const TOutsideToolRun pageCheck = RunOutsideTool(u"pngcheck"_s, {page});
    EXPECT_TRUE(OutsideToolSucceeded(pageCheck)) << pageCheck.Output.toStdString() << Headers.toStdString();
    EXPECT_TRUE(Headers.contains(u"Content-Type: image/png\r\n"_s, Qt::CaseInsensitive)) << Headers.toStdString();

    // Passes for an empty log file as well as for one that was never written.
    EXPECT_EQ(Bytes(Portal.Path(u"log/HTTP-Server.log"_s)).toStdString(), std::string()) << "no failure was logged";
    // One call for each of the three fetches: image, data and page.
    EXPECT_EQ(Producer.Calls, 3);
    EXPECT_EQ(Manager.RunningRequests(), 0);
    // The quiet request scope ended with each request and left no quiet mode behind.
    EXPECT_FALSE(AutomationState().AutomationQuietMode);
}

INSTANTIATE_TEST_SUITE_P(SQLite, PortalEndToEnd, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             // The backend's name becomes the suffix of the test's name;
                             // googletest accepts only letters, digits and underscores there.
                             return std::string(TestBackendName(info.param));
                         });
