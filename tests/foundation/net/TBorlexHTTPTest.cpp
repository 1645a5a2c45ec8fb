#include "foundation/net/TBorlexHTTP.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/util/TW_ProgressHooks.h"

#include "TLoopbackHTTPServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString ProxyKey = u"UserSettings\\"_s;
const QString ProxySection = u"Proxy"_s;

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The lines of the failure a call raises; empty when it does not raise.
QStringList FailureLines(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EBorlexError& e) {
        return e.Errors();
    }
    return {};
}

// The secret store of the proxy password, held in memory for one test.
struct TMemoryPasswordStore
{
    QString Password;
    TMemoryPasswordStore()
    {
        SetProxyPasswordStore(
            [this](QString& password) {
                password = Password;
                return true;
            },
            [this](const QString& password) {
                Password = password;
                return true;
            });
    }
    ~TMemoryPasswordStore() { SetProxyPasswordStore({}, {}); }
};

// What the HTTP client showed in the progress window's web panel.
struct TRecordingWebPanel : IBorlexProgressWeb
{
    QStringList Labels;
    QList<int> Maxima;
    QList<int> Positions;
    IBorlexProgressWeb* Replaced = IBorlexProgressWeb::Install(this);
    ~TRecordingWebPanel() override { IBorlexProgressWeb::Install(Replaced); }
    void SetLabel(const QString& text) override { Labels << text; }
    void SetBarMax(int value) override { Maxima << value; }
    void SetBarPosition(int value) override { Positions << value; }
};

class BorlexHTTP : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Ext_RegEraseSection(ProxyKey, ProxySection);
    }
    void TearDown() override
    {
        Ext_RegEraseSection(ProxyKey, ProxySection);
        TBorlexHTTP::SetAdditionalCACertificates({});
    }

    QTemporaryDir Dir;
    TBorlexHTTP Http;
};

// A port nobody listens on right now.
uint16_t UnusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// An outside server process, ended with the test. Started waits until its port takes connections.
class TOutsideServer
{
public:
    TOutsideServer(const QString& program, const QStringList& arguments, const QString& folder, uint16_t port)
        : FPort(port)
    {
        FProcess.setWorkingDirectory(folder);
        FProcess.setProcessChannelMode(QProcess::SeparateChannels);
        if (QStandardPaths::findExecutable(program).isEmpty())
            return;
        FProcess.start(program, arguments);
        FProcess.waitForStarted();
    }
    ~TOutsideServer()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.terminate();
            if (!FProcess.waitForFinished(10000))
                FProcess.kill();
            FProcess.waitForFinished(10000);
        }
    }
    TOutsideServer(const TOutsideServer&) = delete;
    TOutsideServer& operator=(const TOutsideServer&) = delete;

    bool Started()
    {
        const QDeadlineTimer deadline(30000);
        while (FProcess.state() == QProcess::Running && !deadline.hasExpired()) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, FPort);
            if (socket.waitForConnected(500)) {
                socket.disconnectFromHost();
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    // What the server wrote to its error channel so far (python3 logs its requests there).
    QByteArray ErrorOutput()
    {
        QCoreApplication::processEvents();
        FProcess.waitForReadyRead(200);
        FError += FProcess.readAllStandardError();
        return FError;
    }
    uint16_t Port() const { return FPort; }

private:
    QProcess FProcess;
    uint16_t FPort;
    QByteArray FError;
};

// python3 -m http.server on the folder.
std::unique_ptr<TOutsideServer> StartPythonServer(const QString& folder)
{
    const uint16_t port = UnusedPort();
    return std::make_unique<TOutsideServer>(u"python3"_s,
                                            QStringList{u"-u"_s, u"-m"_s, u"http.server"_s, u"--bind"_s,
                                                        u"127.0.0.1"_s, u"--directory"_s, folder,
                                                        QString::number(port)},
                                            folder, port);
}

// The HTTP client against the servers of the trade on the loopback interface: python3's
// http.server, openssl's s_server and tinyproxy with basic authentication. A missing tool fails.
class OutsideServers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Ext_RegEraseSection(ProxyKey, ProxySection);
    }
    void TearDown() override
    {
        Ext_RegEraseSection(ProxyKey, ProxySection);
        SetProxyPasswordStore({}, {});
        TBorlexHTTP::SetAdditionalCACertificates({});
    }
    QString Served() const { return Dir.filePath(u"served"_s); }

    QTemporaryDir Dir;
    TBorlexHTTP Http;
};

} // namespace

// The text form decodes by the charset the server declares, and without one by the legacy code
// page.
TEST_F(BorlexHTTP, TheTextFormDecodesByTheDeclaredCharset)
{
    TLoopbackHTTPServer server;
    server.Files[u"/utf8.txt"_s] = u"Grüße"_s.toUtf8();
    server.ContentTypes[u"/utf8.txt"_s] = "text/plain; charset=UTF-8";
    server.Files[u"/plain.txt"_s] = "Gr\xFC\xDF"
                                    "e aus dem Test";
    server.ContentTypes[u"/plain.txt"_s] = "text/plain";
    QString text;
    ASSERT_TRUE(Http.GetText(2291, server.BaseURL() + u"/utf8.txt"_s, text));
    EXPECT_EQ(text, u"Grüße"_s);
    ASSERT_TRUE(Http.GetText(2291, server.BaseURL() + u"/plain.txt"_s, text));
    EXPECT_EQ(text, u"Grüße aus dem Test"_s);
}

// Redirects are followed from HTTPS to HTTPS only; plain HTTP elsewhere than this machine is not
// fetched at all, and the address is named without its user information.
TEST_F(BorlexHTTP, RedirectsAndAddressesAreChecked)
{
    const TTestCertificates certificates = MakeTestCertificates(Dir.path());
    TBorlexHTTP::SetAdditionalCACertificates({certificates.Authority});
    TLoopbackHTTPServer server(certificates.Server, certificates.ServerKey);
    TLoopbackHTTPServer plain;
    plain.Files[u"/x.bin"_s] = "plain";
    server.Files[u"/x.bin"_s] = "secure";
    server.Redirects[u"/moved"_s] = server.BaseURL() + u"/x.bin"_s;
    server.Redirects[u"/down"_s] = plain.BaseURL() + u"/x.bin"_s;
    server.Redirects[u"/loop"_s] = server.BaseURL() + u"/loop"_s;

    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, server.BaseURL() + u"/moved"_s, bytes));
    EXPECT_EQ(bytes, "secure");

    struct TCase
    {
        const char* Name;
        QString Address;
    };
    const std::vector<TCase> cases = {
        {"to plain HTTP", server.BaseURL() + u"/down"_s},
        {"endless", server.BaseURL() + u"/loop"_s},
        {"plain HTTP elsewhere", u"http://user:secret@example.invalid/x.bin"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QStringList lines = FailureLines([&] { Http.Get(5634, c.Address, bytes); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_FALSE(lines.join(u'\n').contains(u"secret"_s));
        EXPECT_TRUE(lines.last().endsWith(u"'User settings'."_s));
    }
    EXPECT_TRUE(plain.Requests().isEmpty());
    // An endless redirect ends after a few requests: six at most (five redirects), each of which
    // Qt may send again on a new connection, and on a loaded machine more than once.
    EXPECT_GE(server.Requests().count(u"/loop"_s), 1);
    EXPECT_LE(server.Requests().count(u"/loop"_s), 24);
}

// A server that sends nothing fails after the transfer time-out; an abort ends the transfer with
// false and leaves the target file as it was.
TEST_F(BorlexHTTP, SilenceFailsAndAbortAnswersFalse)
{
    TLoopbackHTTPServer server;
    server.Silent.insert(u"/silent"_s);
    Http.SetTransferTimeoutMs(2000);
    QByteArray bytes;
    EXPECT_FALSE(FailureLines([&] { Http.Get(5634, server.BaseURL() + u"/silent"_s, bytes); }).isEmpty());

    Http.SetTransferTimeoutMs(TBorlexHTTP::DefaultTransferTimeoutMs);
    const QString target = Dir.filePath(u"kept.bin"_s);
    WriteAll(target, "old");
    QTimer::singleShot(300, [this] { Http.Abort(); });
    EXPECT_FALSE(Http.GetFile(5562, server.BaseURL() + u"/silent"_s, target));
    EXPECT_TRUE(Http.UserAborted());
    EXPECT_EQ(ReadAll(target), "old");

    // The next request starts afresh.
    server.Files[u"/x.bin"_s] = "x";
    EXPECT_TRUE(Http.GetFile(5562, server.BaseURL() + u"/x.bin"_s, target));
    EXPECT_EQ(ReadAll(target), "x");
}

// The web panel shows the transfer: the expected size as the bar's maximum, the bytes received,
// and the end of the transfer.
TEST_F(BorlexHTTP, TheWebPanelShowsTheTransfer)
{
    TLoopbackHTTPServer server;
    const QByteArray body(300000, 'b');
    server.Files[u"/big.bin"_s] = body;
    TRecordingWebPanel panel;
    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, server.BaseURL() + u"/big.bin"_s, bytes));
    EXPECT_TRUE(panel.Maxima.contains(static_cast<int>(body.size())));
    ASSERT_FALSE(panel.Positions.isEmpty());
    EXPECT_EQ(panel.Positions.last(), body.size());
    EXPECT_EQ(panel.Maxima.last(), 0);
    EXPECT_EQ(panel.Labels,
              (QStringList{u"Sending data.."_s, u"Data transfer..."_s, u"Request processing..."_s}));
}

// With the proxy on, the request goes through the proxy, authenticated with the stored user name
// and password (from the secret store); with only a user name the password stays empty; with the
// proxy off the stored server is ignored.
TEST_F(BorlexHTTP, TheProxySettingsAreApplied)
{
    TMemoryPasswordStore store;
    TLoopbackHTTPServer target;
    target.Files[u"/x.bin"_s] = "direct";
    TLoopbackHTTPServer proxy;
    proxy.Files[u"/x.bin"_s] = "proxied";

    struct TCase
    {
        const char* Name;
        QString Password;
        QByteArray Authorization;
    };
    const std::vector<TCase> cases = {
        {"user and password", u"pw:1"_s, "Basic " + QByteArray("proxyuser:pw:1").toBase64()},
        {"user only", QString(), "Basic " + QByteArray("proxyuser:").toBase64()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto config = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
        config->SetUseProxy(true);
        config->SetProxyServer(u"127.0.0.1"_s);
        config->SetProxyPort(proxy.Port());
        config->SetProxyUserName(u"proxyuser"_s);
        config->SetDecodedProxyPassword(c.Password);
        config->REGSave();
        EXPECT_TRUE(ExtReg_ReadString(ProxyKey, ProxySection, u"ProxyPassword"_s, QString()).isEmpty());
        proxy.RequiredProxyAuthorization = c.Authorization;
        const qsizetype before = proxy.RequestHeaders().size();
        QByteArray bytes;
        ASSERT_TRUE(Http.Get(5634, target.BaseURL() + u"/x.bin"_s, bytes));
        EXPECT_EQ(bytes, "proxied");
        ASSERT_GT(proxy.RequestHeaders().size(), before);
        EXPECT_TRUE(proxy.RequestHeaders().last().contains(
            QByteArray(QByteArray("Proxy-Authorization: ") + c.Authorization)));
    }
    EXPECT_TRUE(target.Requests().isEmpty());

    ExtReg_WriteInteger(ProxyKey, ProxySection, u"ProxyUse"_s, 0);
    const qsizetype proxied = proxy.Requests().size();
    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, target.BaseURL() + u"/x.bin"_s, bytes));
    EXPECT_EQ(bytes, "direct");
    EXPECT_EQ(proxy.Requests().size(), proxied);
}

// Requests of worker threads use the proxy settings the main thread read last: neither the
// settings nor the secret store are read off the main thread.
TEST_F(BorlexHTTP, WorkersUseTheProxySettingsReadOnTheMainThread)
{
    std::atomic<int> readsElsewhere = 0;
    QThread* const mainThread = QThread::currentThread();
    SetProxyPasswordStore(
        [&](QString& password) {
            if (QThread::currentThread() != mainThread)
                ++readsElsewhere;
            password = u"secret"_s;
            return true;
        },
        [](const QString&) { return true; });
    auto config = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
    config->SetUseProxy(true);
    config->SetProxyServer(u"127.0.0.1"_s);
    config->SetProxyPort(3128);
    config->SetProxyUserName(u"first"_s);
    config->REGSave();
    RememberUserProxySettings();
    // Changed after the main thread read them: workers keep the settings read before.
    ExtReg_WriteString(ProxyKey, ProxySection, u"Proxyserver"_s, u"127.0.0.2"_s);
    ExtReg_WriteInteger(ProxyKey, ProxySection, u"ProxyPort"_s, 8080);

    const auto proxyOnWorker = [] {
        QNetworkProxy seen;
        std::unique_ptr<QThread> worker(QThread::create([&seen] {
            RememberUserProxySettings(); // does nothing off the main thread
            QNetworkAccessManager manager;
            ApplyUserProxySettings(manager);
            seen = manager.proxy();
        }));
        worker->start();
        worker->wait();
        return seen;
    };
    const QNetworkProxy onWorker = proxyOnWorker();
    EXPECT_EQ(onWorker.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(onWorker.hostName(), u"127.0.0.1"_s);
    EXPECT_EQ(onWorker.port(), 3128);
    EXPECT_EQ(readsElsewhere.load(), 0);

    // The main thread reads afresh, and workers started after it use the new settings.
    QNetworkAccessManager manager;
    ApplyUserProxySettings(manager);
    EXPECT_EQ(manager.proxy().hostName(), u"127.0.0.2"_s);
    EXPECT_EQ(manager.proxy().port(), 8080);
    const QNetworkProxy later = proxyOnWorker();
    EXPECT_EQ(later.hostName(), u"127.0.0.2"_s);
    EXPECT_EQ(later.port(), 8080);

    // Switched off on the main thread: workers ask directly.
    ExtReg_WriteInteger(ProxyKey, ProxySection, u"ProxyUse"_s, 0);
    RememberUserProxySettings();
    EXPECT_EQ(proxyOnWorker().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(readsElsewhere.load(), 0);
    SetProxyPasswordStore({}, {});
}

// Missing values read as: no proxy, port 80.
TEST_F(BorlexHTTP, MissingProxyValuesHaveTheirDefaults)
{
    ExtReg_WriteString(ProxyKey, ProxySection, u"Proxyserver"_s, u"proxy.example"_s);
    auto config = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
    config->SetUseProxy(true);
    config->SetProxyPort(3128);
    config->REGRestore();
    EXPECT_FALSE(config->UseProxy());
    EXPECT_EQ(config->ProxyPort(), 80);
    EXPECT_EQ(config->ProxyServer(), u"proxy.example"_s);
}

// The four forms return what python3's server serves; a file-safe package name arrives as
// "a_ue.zip" in the server's log.
TEST_F(OutsideServers, ThePythonServerServesTheFourForms)
{
    const QByteArray body = "Gr\xFC\xDF"
                            "e vom Server";
    WriteAll(Served() + u"/file.bin"_s, body);
    WriteAll(Served() + u"/a_ue.zip"_s, StoredZipArchive({{"A/x.txt", "inside"}}));
    const auto server = StartPythonServer(Served());
    ASSERT_TRUE(server->Started()) << "python3 -m http.server did not start";
    const QString base = u"http://127.0.0.1:%1"_s.arg(server->Port());

    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, base + u"/file.bin"_s, bytes));
    EXPECT_EQ(bytes, body);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    ASSERT_TRUE(Http.Get(5067, base + u"/file.bin"_s, stream));
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.readAll(), body);
    QString text;
    ASSERT_TRUE(Http.GetText(2291, base + u"/file.bin"_s, text));
    EXPECT_EQ(text, u"Grüße vom Server"_s);
    const QString target = Dir.filePath(u"copy.bin"_s);
    ASSERT_TRUE(Http.GetFile(5562, base + u"/file.bin"_s, target));
    EXPECT_EQ(ReadAll(target), body);

    ASSERT_TRUE(Http.DownloadAndUnzip(1994, base + u"/a ü.zip"_s, Dir.filePath(u"out"_s), true));
    EXPECT_EQ(ReadAll(Dir.filePath(u"out/A/x.txt"_s)), "inside");
    EXPECT_TRUE(server->ErrorOutput().contains("\"GET /a_ue.zip HTTP/1.1\" 200"))
        << server->ErrorOutput().toStdString();

    // A missing file: the error names the address, the target stays.
    WriteAll(target, "old");
    const QStringList lines = FailureLines([&] { Http.GetFile(5562, base + u"/missing.bin"_s, target); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith(base + u"/missing.bin"_s)) << lines.last().toStdString();
    EXPECT_EQ(ReadAll(target), "old");
}

// openssl's s_server (-HTTP) with a certificate for "localhost": "HTTPS://localhost" is fetched; the same
// server as 127.0.0.1 fails on the host name with one error whose last line starts with the
// address and ends with the hint naming 'User settings'; nothing is written.
TEST_F(OutsideServers, TheOpensslServerIsVerifiedWithTheHostName)
{
    const TTestCertificates certificates = MakeTestCertificates(Dir.path());
    ASSERT_FALSE(certificates.Server.isNull());
    // s_server answers with the file as it stands: a whole HTTP answer with its length.
    WriteAll(Dir.filePath(u"x.bin"_s), "HTTP/1.0 200 ok\r\nContent-Type: "
                                       "application/octet-stream\r\nContent-Length: 12\r\n\r\nsecure bytes");
    const uint16_t port = UnusedPort();
    TOutsideServer server(u"openssl"_s,
                          {u"s_server"_s, u"-quiet"_s, u"-HTTP"_s, u"-accept"_s, u"127.0.0.1:%1"_s.arg(port),
                           u"-cert"_s, u"server.pem"_s, u"-key"_s, u"server.key"_s},
                          Dir.path(), port);
    ASSERT_TRUE(server.Started()) << "openssl s_server did not start";
    TBorlexHTTP::SetAdditionalCACertificates({certificates.Authority});

    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, u"HTTPS://localhost:%1/x.bin"_s.arg(port), bytes));
    EXPECT_EQ(bytes, "secure bytes");

    const QString target = Dir.filePath(u"kept.bin"_s);
    const QString address = u"https://127.0.0.1:%1/x.bin"_s.arg(port);
    const QStringList lines = FailureLines([&] { Http.GetFile(5562, address, target); });
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().startsWith(address)) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().endsWith(u"'User settings'."_s)) << lines.last().toStdString();
    EXPECT_FALSE(QFile::exists(target));

    // Without the test's authority the certificate is refused outright.
    TBorlexHTTP::SetAdditionalCACertificates({});
    EXPECT_FALSE(
        FailureLines([&] { Http.Get(5634, u"https://localhost:%1/x.bin"_s.arg(port), bytes); }).isEmpty());
}

// tinyproxy with basic authentication: with the proxy on, the request goes through it (its log
// holds the request, which it let through only with the stored user name and password); a wrong
// password fails; with the proxy off the stored server is ignored.
TEST_F(OutsideServers, TinyproxyCarriesTheAuthenticatedRequest)
{
    WriteAll(Served() + u"/x.bin"_s, "through the proxy");
    const auto target = StartPythonServer(Served());
    ASSERT_TRUE(target->Started()) << "python3 -m http.server did not start";
    const QString address = u"http://127.0.0.1:%1/x.bin"_s.arg(target->Port());

    const uint16_t proxyPort = UnusedPort();
    const QString log = Dir.filePath(u"tinyproxy.log"_s);
    WriteAll(Dir.filePath(u"tinyproxy.conf"_s),
             u"Port %1\nListen 127.0.0.1\nTimeout 30\nLogFile \"%2\"\nLogLevel Info\nMaxClients 10\n"
             "Allow 127.0.0.1\nBasicAuth proxyuser s3cr_et\nDisableViaHeader Yes\n"_s.arg(proxyPort)
                 .arg(log)
                 .toUtf8());
    TOutsideServer proxy(u"tinyproxy"_s, {u"-d"_s, u"-c"_s, Dir.filePath(u"tinyproxy.conf"_s)}, Dir.path(),
                         proxyPort);
    ASSERT_TRUE(proxy.Started()) << "tinyproxy did not start";

    QString stored = u"s3cr_et"_s;
    SetProxyPasswordStore(
        [&stored](QString& password) {
            password = stored;
            return true;
        },
        [&stored](const QString& password) {
            stored = password;
            return true;
        });
    auto config = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
    config->SetUseProxy(true);
    config->SetProxyServer(u"127.0.0.1"_s);
    config->SetProxyPort(proxyPort);
    config->SetProxyUserName(u"proxyuser"_s);
    config->SetDecodedProxyPassword(u"s3cr_et"_s);
    config->REGSave();
    // The password is in the secret store only.
    EXPECT_TRUE(ExtReg_ReadString(ProxyKey, ProxySection, u"ProxyPassword"_s, QString()).isEmpty());

    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, address, bytes));
    EXPECT_EQ(bytes, "through the proxy");
    // The request came to the proxy (first without, then with the credentials it asked for), and
    // the proxy went on to the server only once it had accepted them.
    const QByteArray request = "GET " + address.toUtf8() + " HTTP/1.1";
    const QByteArray forwarded = "Established connection to host \"127.0.0.1\"";
    EXPECT_GE(ReadAll(log).count(request), 1) << ReadAll(log).toStdString();
    EXPECT_EQ(ReadAll(log).count(forwarded), 1) << ReadAll(log).toStdString();

    stored = u"wrong"_s;
    EXPECT_FALSE(FailureLines([&] { Http.Get(5634, address, bytes); }).isEmpty());
    EXPECT_EQ(ReadAll(log).count(forwarded), 1) << "a wrong password was let through";

    // Off: the stored server is not asked.
    ExtReg_WriteInteger(ProxyKey, ProxySection, u"ProxyUse"_s, 0);
    const qsizetype before = ReadAll(log).count(request);
    ASSERT_TRUE(Http.Get(5634, address, bytes));
    EXPECT_EQ(bytes, "through the proxy");
    EXPECT_EQ(ReadAll(log).count(request), before);
    EXPECT_EQ(ReadAll(log).count(forwarded), 1);
}
