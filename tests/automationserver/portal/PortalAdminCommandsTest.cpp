/*
 * Sends administration commands and portal requests as real HTTP, with curl as the client and a
 * loopback server in the test process. The route of the host passes "/admin" to the service root
 * and other paths to the request manager, and notes their status or error text in members, because
 * curl sees only the host's own code. The test leads one host through a chain of states: counted
 * requests, stopped, started again, configuration reloaded. Its steps build on each other, so
 * moving one changes the counts that later ones expect.
 */
#include "PortalTestSite.h"
#include "TLoopbackHTTPServer.h"
#include "TW_FakePortalProducer.h"

#include "automationserver/portal/TW_HTTP_RequestManager.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/portal/web/TBorlexWebResponse.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_HTTPServerErrors.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerErrorStack.h"
#include "automationserver/service/TW_HTTP_ServerInfo.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PortalAdminCommandsTestDetail {

// A service host on the loopback interface: "/admin?CMD=..." runs an administration command of the
// service root, every other path is a portal request of the request manager.
class TAdminHost
{
public:
    TAdminHost()
    {
        // The aliases One and one differ only in letter case, so three sites must give a list of
        // two databases.
        for (const auto& [name, alias] : {std::pair{u"S"_s, u"One"_s}, {u"T"_s, u"Two"_s}, {u"U"_s, u"one"_s}}) {
            TWClass_BorlexConfigWebSite* site = Portal.AddSite(name);
            site->SetDBAlias(alias);
            TWClass_BorlexConfigWebLayout* layout = site->Layouts()->AddItem();
            layout->SetURLName(u"log"_s);
            layout->SetFileName(Portal.Path(u"log.wlo"_s));
        }
        // The manager keeps a bare pointer to the server that Portal owns.
        Manager.Server = &Portal.Server();
        // The lambda holds this, so the host must stay where it was created. Returning false makes
        // the loopback server answer with an error, which curl sees as 404 for a refused command.
        Host.Route = [this](const QString& target, QByteArray& body, QByteArray& type) {
            const QString path = target.section(u'?', 0, 0);
            if (path == u"/admin"_s) {
                const QString command = QUrlQuery(target.section(u'?', 1)).queryItemValue(u"CMD"_s);
                // The error ends here: its text is kept for the test, and the client gets only the
                // failure.
                try {
                    body = Portal.Service().ExecuteAdminCommand(command);
                } catch (const EBorlexError& error) {
                    LastError = error.Message();
                    return false;
                }
                type = "text/plain";
                return true;
            }
            // Any path other than the two below counts as an info page, "/?Image=Borlex" included.
            TBorlexHTTPRequestType kind = hrt_GetInfoPage;
            if (path == u"/getimage"_s)
                kind = hrt_GetImage;
            else if (path == u"/getportalfile"_s)
                kind = hrt_GetPortalFile;
            const TBorlexWebRequest request =
                TBorlexWebRequest::FromTarget(u"GET"_s, target, u"127.0.0.1"_s, Host.Port());
            TBorlexWebResponse response;
            Manager.ManageRequest(request, response, kind);
            // Kept because a status other than 200 becomes a plain false below, and the manager's
            // own number, such as 503, would be lost.
            LastStatus = response.StatusCode;
            body = response.Content;
            type = response.ContentType.toUtf8();
            return response.StatusCode == 200;
        };
    }

    // curl's body of the path; Code gets the HTTP status.
    QByteArray Fetch(const QString& target)
    {
        QProcess curl;
        QEventLoop loop;
        // Connected before the start, so that no signal is missed. If curl cannot be started, only
        // errorOccurred is sent and finished never comes; without the second connection the loop
        // would not end.
        QObject::connect(&curl, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&curl, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        // -w puts a line end and the status code after the body, and --max-time ends a request
        // that hangs.
        curl.start(u"curl"_s, {u"-s"_s, u"--max-time"_s, u"60"_s, u"-w"_s, u"\n%{http_code}"_s, Host.BaseURL() + target});
        // Events of this thread go on being handled while curl waits for its answer.
        loop.exec();
        EXPECT_EQ(curl.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(curl.exitCode(), 0) << target.toStdString();
        QByteArray out = curl.readAllStandardOutput();
        // The last line end is the one added by -w, so a body with line ends of its own stays
        // whole: "1\n200" gives the body "1" and Code 200.
        const qsizetype cut = out.lastIndexOf('\n');
        Code = out.mid(cut + 1).toInt();
        return out.left(cut);
    }
    // The command goes into the address unencoded, so it may hold only characters that are allowed
    // there.
    QByteArray Admin(const QString& command) { return Fetch(u"/admin?CMD="_s + command); }

    TW_FakePortalProducer Producer;
    TPortalTestService Portal;
    TWClass_HTTP_RequestManager Manager;
    // Declared after Portal and Manager and therefore destroyed before them, so its route cannot
    // reach objects that are gone.
    TLoopbackHTTPServer Host;
    int Code = 0;
    // Set by portal requests only; an administration command leaves the old value standing.
    int LastStatus = 0;
    QString LastError;
};

} // namespace PortalAdminCommandsTestDetail

using namespace PortalAdminCommandsTestDetail;

// Every command of the administration vocabulary does its work, asked over HTTP as a service host
// passes it on.
TEST(PortalAdminCommands, EachCommandDoesItsWork)
{
    TAdminHost host;

    const QByteArray started = host.Admin(u"STARTUPTIME"_s);
    EXPECT_EQ(host.Code, 200);
    EXPECT_TRUE(QRegularExpression(u"^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3}$"_s)
                    .match(QString::fromUtf8(started))
                    .hasMatch())
        << started.toStdString();
    // The same text to the millisecond shows a stored start time and not the present one.
    EXPECT_EQ(host.Admin(u"STARTUPTIME"_s), started);

    EXPECT_EQ(host.Admin(u"GET_HTTPSTATE"_s), "1");
    EXPECT_EQ(host.Admin(u"get_httpstate"_s), "1");
    EXPECT_EQ(host.Admin(u"GET_BORLEXSERVICE_EXE"_s), host.Portal.Path(u"borlexservice"_s).toUtf8());
    // No core is started in this process.
    EXPECT_EQ(host.Admin(u"GET_BORLEX_INI"_s), "");
    // An empty answer is still a success and differs from a refused command by its code.
    EXPECT_EQ(host.Code, 200);
    // Each alias once, whatever its letter case.
    EXPECT_EQ(host.Admin(u"GET_DatabaseList"_s), "One;Two");

    // One counted image request and one failing file request.
    host.Fetch(u"/getimage?WEBSITE=S&LAYOUT=log"_s);
    host.Fetch(u"/getportalfile?WEBSITE=S&FILE=none.png"_s);
    auto info = TW_Borlex::CreateRoot<TWClass_HTTP_ServerInfo>();
    info->LoadFromBytes(host.Admin(u"GET_HTTPSERVERINFOOBJECT"_s));
    EXPECT_EQ(info->Counter(TWClass_HTTP_ServerInfo::PropSTATISTIC_GetImage), 1u);
    // The request for a missing file fails and is counted all the same.
    EXPECT_EQ(info->Counter(TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalFile), 1u);
    // The administration commands so far are not in this number, as they do not pass through the
    // request manager.
    EXPECT_EQ(info->RequestCount(), 2u);
    auto messages = TW_Borlex::CreateRoot<TWClass_HTTP_ServerErrorStack>();
    messages->LoadFromBytes(host.Admin(u"GET_ServiceMessages"_s));
    // Only the failing file request left a message; the image request left none.
    EXPECT_EQ(messages->HTTPServerErrors()->Count(), 1);

    // A stopped server answers nothing and counts nothing; started again it answers.
    EXPECT_FALSE(host.Fetch(u"/?Image=Borlex"_s).isEmpty());
    EXPECT_EQ(host.Code, 200);
    EXPECT_EQ(host.Admin(u"STOP_HTTP"_s), "OK");
    EXPECT_EQ(host.Admin(u"GET_HTTPSTATE"_s), "0");
    // Read after the stop, so that any difference could only come from the next request.
    const int32_t before = host.Manager.RequestsInTimeSlot();
    host.Fetch(u"/getimage?WEBSITE=S&LAYOUT=log"_s);
    EXPECT_EQ(host.LastStatus, 503);
    EXPECT_EQ(host.Manager.RequestsInTimeSlot(), before);
    // Still 2: neither the refused image request nor the "/?Image=Borlex" before the stop has
    // raised it.
    EXPECT_EQ(host.Portal.Server().ServerInfo()->RequestCount(), 2u);
    EXPECT_EQ(host.Admin(u"START_HTTP"_s), "OK");
    EXPECT_EQ(host.Admin(u"GET_HTTPSTATE"_s), "1");
    EXPECT_FALSE(host.Fetch(u"/?Image=Borlex"_s).isEmpty());
    EXPECT_EQ(host.LastStatus, 200);

    // An unknown command is refused with its name.
    host.Admin(u"FORMAT_C"_s);
    EXPECT_EQ(host.Code, 404);
    EXPECT_EQ(host.LastError, u"Unknown administration command: FORMAT_C"_s);

    // The configuration is read again from its file: a site added since is gone.
    host.Portal.Service().SaveAllConfig();
    host.Portal.AddSite(u"V"_s)->SetDBAlias(u"Three"_s);
    EXPECT_EQ(host.Admin(u"GET_DatabaseList"_s), "One;Two;Three");
    EXPECT_EQ(host.Admin(u"RELOADCONFIG"_s), "OK");
    EXPECT_EQ(host.Admin(u"GET_DatabaseList"_s), "One;Two");
}
