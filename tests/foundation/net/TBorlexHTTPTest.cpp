#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/util/TW_ProgressHooks.h"

#include "TLoopbackHTTPServer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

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

} // namespace

// Each form returns the served bytes; the text form decodes by the declared charset, and without
// one by the legacy code page.
TEST_F(BorlexHTTP, TheFormsReturnTheServedBytes)
{
    TLoopbackHTTPServer server;
    const QByteArray body = "Gr\xFC\xDF" "e aus dem Test";
    server.Files[u"/file.bin"_s] = body;
    server.Files[u"/utf8.txt"_s] = u"Grüße"_s.toUtf8();
    server.ContentTypes[u"/utf8.txt"_s] = "text/plain; charset=UTF-8";
    server.Files[u"/plain.txt"_s] = body;
    server.ContentTypes[u"/plain.txt"_s] = "text/plain";
    server.Files[u"/package.zip"_s] = StoredZipArchive({{"A/x.txt", "inside"}});

    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, server.BaseURL() + u"/file.bin"_s, bytes));
    EXPECT_EQ(bytes, body);

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    ASSERT_TRUE(Http.Get(5634, server.BaseURL() + u"/file.bin"_s, stream));
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.readAll(), body);

    QString text;
    ASSERT_TRUE(Http.GetText(2291, server.BaseURL() + u"/utf8.txt"_s, text));
    EXPECT_EQ(text, u"Grüße"_s);
    ASSERT_TRUE(Http.GetText(2291, server.BaseURL() + u"/plain.txt"_s, text));
    EXPECT_EQ(text, u"Grüße aus dem Test"_s);

    const QString target = Dir.filePath(u"file.bin"_s);
    ASSERT_TRUE(Http.GetFile(5562, server.BaseURL() + u"/file.bin"_s, target));
    EXPECT_EQ(ReadAll(target), body);

    ASSERT_TRUE(Http.DownloadAndUnzip(6090, server.BaseURL() + u"/package.zip"_s, Dir.filePath(u"out"_s), false));
    EXPECT_EQ(ReadAll(Dir.filePath(u"out/A/x.txt"_s)), "inside");
}

// The address of a file-safe request has "_" for the blank and "ue" for the "ü", as the server's
// log shows.
TEST_F(BorlexHTTP, FileSafeNamesAreRequested)
{
    TLoopbackHTTPServer server;
    server.Files[u"/a_ue.zip"_s] = StoredZipArchive({{"x.txt", "1"}});
    ASSERT_TRUE(Http.DownloadAndUnzip(1994, server.BaseURL() + u"/a ü.zip"_s, Dir.filePath(u"out"_s), true));
    EXPECT_EQ(server.Requests(), QStringList{u"/a_ue.zip"_s});
}

// A certificate of the test's own authority for "localhost" is accepted (also with the scheme in
// capitals); the same server reached as 127.0.0.1 fails on the host name with one error whose last
// line starts with the address and ends with the hint naming 'User settings', and the target file
// stays as it was.
TEST_F(BorlexHTTP, TlsIsVerifiedWithTheHostName)
{
    const TTestCertificates certificates = MakeTestCertificates(Dir.path());
    ASSERT_FALSE(certificates.Server.isNull());
    TBorlexHTTP::SetAdditionalCACertificates({certificates.Authority});
    TLoopbackHTTPServer server(certificates.Server, certificates.ServerKey);
    server.Files[u"/x.bin"_s] = "secure";

    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, u"HTTPS://localhost:%1/x.bin"_s.arg(server.Port()), bytes));
    EXPECT_EQ(bytes, "secure");

    const QString target = Dir.filePath(u"kept.bin"_s);
    WriteAll(target, "old");
    const QString address = u"https://127.0.0.1:%1/x.bin"_s.arg(server.Port());
    const QStringList lines = FailureLines([&] { Http.GetFile(5562, address, target); });
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().startsWith(address)) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().endsWith(u"'User settings'."_s)) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().contains(u"\r\n\r\nData transfer error.\r\n\r\n"_s));
    EXPECT_EQ(ReadAll(target), "old");

    // Without the test's authority the certificate is refused outright.
    TBorlexHTTP::SetAdditionalCACertificates({});
    EXPECT_FALSE(FailureLines([&] { Http.Get(5634, server.BaseURL() + u"/x.bin"_s, bytes); }).isEmpty());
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
    // An endless redirect ends after a few requests (Qt may repeat one on a new connection).
    EXPECT_GE(server.Requests().count(u"/loop"_s), 1);
    EXPECT_LE(server.Requests().count(u"/loop"_s), 12);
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
        EXPECT_TRUE(proxy.RequestHeaders().last().contains(QByteArray(QByteArray("Proxy-Authorization: ") + c.Authorization)));
    }
    EXPECT_TRUE(target.Requests().isEmpty());

    ExtReg_WriteInteger(ProxyKey, ProxySection, u"ProxyUse"_s, 0);
    const qsizetype proxied = proxy.Requests().size();
    QByteArray bytes;
    ASSERT_TRUE(Http.Get(5634, target.BaseURL() + u"/x.bin"_s, bytes));
    EXPECT_EQ(bytes, "direct");
    EXPECT_EQ(proxy.Requests().size(), proxied);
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
