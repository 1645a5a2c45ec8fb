/*
 * Downloads over HTTPS and makes the caller wait: Fetch starts one request, runs a local event
 * loop until the reply has finished and then judges the outcome. The public getters pass through
 * it and differ in what they do with the bytes; they return false when the user cancelled and
 * throw when the transfer failed. Each client handles one transfer at a time, tracked in members
 * that Abort also uses. The free functions give the user's proxy settings to other network
 * managers, also on worker threads, and TNetworkWaitScope counts running waits so that actions can
 * be put off until the outermost one ends.
 */
#include "foundation/net/TBorlexHTTP.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TBorlexHTTPDetail {

constexpr uint16_t TextDataTransferError = 3015; // "Data transfer error."
constexpr uint16_t TextSendingData = 3016;       // "Sending data.."
constexpr uint16_t TextRequestProcessing = 3017; // "Request processing..."
constexpr uint16_t TextDataTransfer = 3018;      // "Data transfer..."
constexpr uint16_t TextCheckProxy = 5444;        // "Connection failed. ... the method '%s'."
constexpr uint16_t TextInternetConnection = 5445;
constexpr uint16_t TextOf = 5449;
constexpr uint16_t TextUserSettings = 5451;
constexpr int MaxRedirects = 5;
// How often a running download looks at the user's cancel request.
constexpr int CancelPollMs = 100;
// Time the manager's network thread gets to finish with a transfer whose reply is gone.
constexpr int NetworkThreadSettleMs = 20;

// Shared by all clients and read when Fetch builds a request, so a change takes effect from the
// next request on.
QList<QSslCertificate>& AdditionalCAs()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

// A user name and password inside the address are left out, as the result ends up in error
// messages.
QString Shown(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

// The failure of a transfer: the reason, then the line naming the address and the proxy hint.
[[noreturn]] void RaiseTransferFailed(const QStringList& reasons, const QUrl& address)
{
    // The first reason becomes the error itself and the others follow as lines. An empty list
    // yields an empty reason instead of failing.
    EBorlexError e = EBorlexError::Create(TextDataTransferError, reasons.value(0));
    for (qsizetype i = 1; i < reasons.size(); ++i)
        e.AddLine(reasons[i]);
    e.AddLine(Shown(address) + u"\r\n\r\n"_s + LocalizedString(TextDataTransferError) + u"\r\n\r\n"_s +
              LocalizedString(TextCheckProxy).replace(u"%s"_s, LocalizedString(TextUserSettings)));
    throw e;
}

bool IsLoopbackHost(const QString& host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The proxy settings of the user, applied to the manager of one request: with the proxy in use
// the server and port, basic authentication with the user name always and the password only when
// one is stored; otherwise a direct connection.
void ApplyProxySettings(QNetworkAccessManager& manager, const TWClass_HTTP_ProxyConfig& config, bool& asked)
{
    // A blank server name counts as no proxy even when its use is switched on. The direct
    // connection is set explicitly, because a manager without a proxy of its own falls back to the
    // application's.
    if (!config.UseProxy() || config.ProxyServer().trimmed().isEmpty()) {
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, config.ProxyServer().trimmed(), config.ProxyPort());
    manager.setProxy(proxy);
    const QString user = config.ProxyUserName();
    const QString password = config.DecodedProxyPassword();
    // User name and password are copied into the handler, but the flag is held by reference, so
    // the caller must keep it alive as long as requests of this manager can ask for credentials.
    QObject::connect(&manager, &QNetworkAccessManager::proxyAuthenticationRequired, &manager,
                     [user, password, &asked](const QNetworkProxy&, QAuthenticator* authenticator) {
                         // Answered once: a proxy that refuses the credentials fails the request.
                         if (asked)
                             return;
                         asked = true;
                         authenticator->setUser(user);
                         if (!password.isEmpty())
                             authenticator->setPassword(password);
                     });
}

QString FormatSize(qint64 bytes)
{
    return Ext_FormatByteSize(true, bytes);
}

// The progress display of one request: opens the window when none is open and closes what it
// opened, also after a failure.
class TTransferProgress
{
public:
    // Only a window opened here is closed by the destructor; FSubAction records that. Inside a
    // running operation the window belongs to that operation and stays open.
    TTransferProgress(uint16_t captionTextNumber, TBorlexHTTP& client) : FWeb(IBorlexProgressWeb::Current())
    {
        FWeb.SetBarPosition(0);
        if (FWeb.Shown()) {
            // The transfer is shown inside the running operation's window.
            FWeb.ShowHandCancel(false);
        } else {
            ProgressAction_Start(captionTextNumber, 2, false);
            FWeb.SetStandAlone();
            FWeb.SetSizeLine(QString());
            ProgressAction_SetActionTxtInc(LocalizedString(captionTextNumber));
            FSubAction = true;
        }
        FWeb.SetLabel(LocalizedString(TextSendingData));
        FWeb.SetCancelHandler([&client] { client.Abort(); });
        FWeb.SetBarMax(2);
        ProgressAction_SetActionTxtInc(LocalizedString(TextInternetConnection));
    }
    ~TTransferProgress()
    {
        // The handler refers to the client, so it is taken out in both cases before the window can
        // outlive the transfer.
        FWeb.SetCancelHandler({});
        if (FSubAction) {
            ProgressAction_Stop();
            FWeb.ResetStandAlone();
        }
    }
    TTransferProgress(const TTransferProgress&) = delete;
    TTransferProgress& operator=(const TTransferProgress&) = delete;

    void Begin(qint64 expected)
    {
        FWeb.SetLabel(LocalizedString(TextDataTransfer));
        // A missing or negative length becomes 0, and the size line then shows 0 as the total.
        FMax = expected > 0 ? expected : 0;
        FWeb.SetSizeLine(u"0 "_s + LocalizedString(TextOf) + u' ' + FormatSize(FMax));
        // The bar counts in int. A size of 3,000,000,000 sets the maximum to 2,147,483,647, and
        // Progress caps the position in the same way, so the bar cannot run past its end through
        // overflow.
        FWeb.SetBarMax(static_cast<int>(std::min<qint64>(FMax, std::numeric_limits<int>::max())));
    }
    void Progress(qint64 received)
    {
        FWeb.SetSizeLine(FormatSize(received) + u' ' + LocalizedString(TextOf) + u' ' + FormatSize(FMax));
        FWeb.SetBarPosition(static_cast<int>(std::min<qint64>(received, std::numeric_limits<int>::max())));
    }
    void End()
    {
        FWeb.SetBarMax(0);
        FWeb.SetLabel(LocalizedString(TextRequestProcessing));
    }

private:
    IBorlexProgressWeb& FWeb;
    bool FSubAction = false;
    qint64 FMax = 0;
};

} // namespace TBorlexHTTPDetail

bool TBorlexHTTP::IsAcceptedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // Test runs never reach beyond this machine.
    if (IsRefusedOutsideTestLoopback(url.host()))
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"https"_s || (scheme == u"http"_s && TBorlexHTTPDetail::IsLoopbackHost(url.host()));
}

// Since the starting address must be HTTPS too, a plain loopback transfer is not redirected even
// to an HTTPS target. The target still goes through IsAcceptedAddress for its host and the test
// restriction.
bool TBorlexHTTP::IsAcceptedRedirect(const QUrl& from, const QUrl& to)
{
    // Only an encrypted transfer is followed, and only to another encrypted one.
    return from.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 &&
           to.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 && IsAcceptedAddress(to);
}

void TBorlexHTTP::SetAdditionalCACertificates(const QList<QSslCertificate>& certificates)
{
    TBorlexHTTPDetail::AdditionalCAs() = certificates;
}

// The flag makes Fetch return false; without it the aborted reply would be reported as a failed
// transfer. Without a running transfer the call has no lasting effect, as Fetch clears the flag
// when it starts.
void TBorlexHTTP::Abort()
{
    FUserAbort = true;
    if (FReply)
        FReply->abort();
}

// The output parameters are written only after every check has passed, so a cancelled or failed
// transfer leaves the caller's values unchanged. The local objects depend on each other, and their
// order of declaration decides the order in which they are destroyed.
bool TBorlexHTTP::Fetch(uint16_t captionTextNumber, const QString& url, QByteArray& content,
                        QByteArray* contentType, QUrl* finalURL)
{
    using namespace TBorlexHTTPDetail;
    // The event loop below keeps delivering events, so code started by one of them can call this
    // client again. A second transfer would overwrite the reply that Abort refers to.
    if (FRunning)
        throw EBorlexError::CreateStr(u"A download is already running."_s);
    const QUrl address = QUrl::fromUserInput(url.trimmed());
    FUserAbort = false;
    if (!IsAcceptedAddress(address))
        RaiseTransferFailed({u"Only HTTPS addresses are fetched."_s}, address);

    // The user's proxy settings are read afresh for every request.
    const std::unique_ptr<TWClass_HTTP_ProxyConfig> proxy = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
    proxy->REGRestore();
    QNetworkAccessManager manager;
    bool proxyAsked = false;
    ApplyProxySettings(manager, *proxy, proxyAsked);

    // Created after the address check, so a refused address opens no window, and before the reply,
    // whose signals report to it.
    TTransferProgress progress(captionTextNumber, *this);
    QNetworkRequest request(address);
    // With this policy Qt holds each redirect until redirectAllowed is emitted, which gives the
    // handler below the chance to check the target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // This limits the time without any data moving, not the whole duration, so a slow but steady
    // download is not cut off.
    request.setTransferTimeout(FTransferTimeoutMs);
    if (address.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0) {
        // The chain is verified against the system's authorities and the host name of the URL.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        // Added to the authorities of the default configuration, not put in their place.
        if (!AdditionalCAs().isEmpty())
            tls.addCaCertificates(AdditionalCAs());
        request.setSslConfiguration(tls);
    }
    // Declared before the reply, whose signals use them until it is gone.
    const int64_t limit = ZipExtractLimits().MaxUnpackedSize;
    QStringList refused;
    // Moves on with each accepted redirect, so every hop is checked against the one before it and
    // finalURL receives the last one.
    QUrl current = address;
    bool begun = false;
    // Ends after the reply and before the manager: the manager's network thread handles the end of
    // the reply (posted to it when the reply goes) before the manager stops it, or that transfer's
    // connection and its TLS state are never freed.
    struct TSettleNetworkThread
    {
        ~TSettleNetworkThread() { QThread::msleep(NetworkThreadSettleMs); }
    } settle;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    FReply = reply.get();
    FRunning = true;
    // Destroyed before the reply, so FReply is cleared while the reply still exists. Being a
    // destructor, it also frees the client for the next request when an error is thrown below.
    struct TRunning
    {
        TBorlexHTTP& Client;
        ~TRunning()
        {
            Client.FReply = nullptr;
            Client.FRunning = false;
        }
    } running{*this};
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl& target) {
        const QUrl next = current.resolved(target);
        if (IsAcceptedRedirect(current, next)) {
            current = next;
            Q_EMIT reply->redirectAllowed();
        } else {
            refused << u"Redirect refused: %1"_s.arg(Shown(next));
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        // The signal can come more than once for a reply; only the first one sets up the size
        // display.
        if (!begun) {
            begun = true;
            progress.Begin(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&](qint64 received, qint64) {
                         // The bytes received are checked, not the announced length, so the limit
                         // also holds when the server sends no length. The test for an empty list
                         // keeps further progress signals from adding the reason again.
                         if (received > limit && refused.isEmpty()) {
                             refused << u"The download is larger than %1 bytes."_s.arg(limit);
                             reply->abort();
                             return;
                         }
                         progress.Progress(received);
                     });
    QTimer cancelPoll;
    QObject::connect(&cancelPoll, &QTimer::timeout, reply.get(), [&] {
        // Second way to cancel besides the window's handler: a request noted elsewhere is picked
        // up here. Once the flag is set, Abort is not called again.
        if (!FUserAbort && UserAbortRequested())
            Abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    cancelPoll.start(CancelPollMs);
    // A reply that has already finished does not emit the signal again, and the loop would then
    // wait without end.
    if (!reply->isFinished()) {
        // A window closed while the download runs is freed after it (the caller is still using it).
        const TNetworkWaitScope wait;
        loop.exec();
    }
    cancelPoll.stop();
    progress.End();

    // The order of the checks matters. A cancel by the user also leaves an error in the reply, so
    // it has to be recognised first.
    if (FUserAbort)
        return false;
    // A refusal from the handlers ended in abort as well. Checked later, it would be taken for a
    // timeout, since both give OperationCanceledError.
    if (!refused.isEmpty())
        RaiseTransferFailed(refused, address);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The status is 0 when no HTTP response arrived. A status outside 200 to 299 fails even if Qt
    // reports no error, so 204 passes with empty content and 304 does not.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        // A status from the server says more than Qt's text and comes first, for example "HTTP 404
        // Not Found"; trimming covers a missing phrase. A cancelled operation that gets this far
        // is the timeout, where 1500 ms is shown as 1.5 s.
        QStringList reasons;
        if (status > 0)
            reasons << u"HTTP %1 %2"_s.arg(status)
                           .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                           .trimmed();
        else if (reply->error() == QNetworkReply::OperationCanceledError)
            reasons << u"The server sent nothing for %1 s."_s.arg(FTransferTimeoutMs / 1000.0);
        else
            reasons << reply->errorString();
        RaiseTransferFailed(reasons, address);
    }
    content = reply->readAll();
    if (contentType)
        *contentType = reply->rawHeader("Content-Type");
    if (finalURL)
        *finalURL = current;
    return true;
}

bool TBorlexHTTP::Get(uint16_t captionTextNumber, const QString& url, QByteArray& content)
{
    return Fetch(captionTextNumber, url, content, nullptr);
}

// The whole content is in memory before the first write, so the stream stays untouched when the
// transfer fails or is cancelled. Writing starts at the stream's current position; afterwards it
// stands at 0, ready for reading.
bool TBorlexHTTP::Get(uint16_t captionTextNumber, const QString& url, QIODevice& stream)
{
    QByteArray content;
    if (!Fetch(captionTextNumber, url, content, nullptr))
        return false;
    if (stream.write(content) != content.size())
        throw EBorlexError::CreateStr(stream.errorString());
    stream.seek(0);
    return true;
}

bool TBorlexHTTP::GetText(uint16_t captionTextNumber, const QString& url, QString& text, QUrl* finalURL)
{
    QByteArray content;
    QByteArray contentType;
    if (!Fetch(captionTextNumber, url, content, &contentType, finalURL))
        return false;
    QByteArray charset;
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray item = part.trimmed();
        // The parameter name is matched in any case and the value is cut from the original text:
        // from Charset="utf-8", mid(8) leaves the quoted value, and removing the quotes gives
        // utf-8.
        if (item.toLower().startsWith("charset="))
            charset = item.mid(8).trimmed().replace('"', "");
    }
    if (!charset.isEmpty()) {
        // A charset name that Qt does not know gives an invalid decoder. The text then takes the
        // same fallback below as a response without a charset.
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            text = decoder.decode(content);
            return true;
        }
    }
    text = Ext_AnsiToText(content, false);
    return true;
}

bool TBorlexHTTP::GetFile(uint16_t captionTextNumber, const QString& url, const QString& fileName)
{
    QByteArray content;
    if (!Fetch(captionTextNumber, url, content, nullptr))
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit. If opening, writing or
    // committing fails, the temporary file is discarded and an existing file keeps its content.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw EBorlexError::CreateResFmt(1709, {fileName});
    return true;
}

bool TBorlexHTTP::DownloadAndUnzip(uint16_t captionTextNumber, const QString& url, const QString& path,
                                   bool replaceSpecialCharacters)
{
    const QString address = replaceSpecialCharacters ? Ext_ToFileSafeName(url.trimmed()) : url.trimmed();
    QByteArray archive;
    if (!Fetch(captionTextNumber, address, archive, nullptr))
        return false;
    // Unpacking begins only when the complete archive has arrived, so a cancelled download writes
    // nothing to the folder.
    ExtractZipStreamToFolder(archive, path, 0);
    return true;
}

// Everyone using this client shares its single transfer: a request made while another one is
// running gets the error from Fetch.
TBorlexHTTP& GlobalHTTPClient()
{
    static TBorlexHTTP client;
    return client;
}

// A missing configuration, a missing INI file and a blank entry all give an empty result, which
// UpdateServerFileURL turns into an error.
QString UpdateServerURL()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TExtIniFile* ini = config ? config->IniFile() : nullptr;
    return ini ? ini->ReadString(u"System"_s, u"UpdateServerURL"_s, QString()).trimmed() : QString();
}

QString UpdateServerFileURL(const QString& path)
{
    QString base = UpdateServerURL();
    if (base.isEmpty())
        throw EBorlexError::Create(
            5661, u"No update server is set (\"UpdateServerURL\" in the section \"System\")."_s);
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u'/' + path;
}

namespace TBorlexHTTPDetail {

// The user's proxy settings as last read on the main thread, for requests of worker threads.
struct TRememberedProxy
{
    // Stays false until the main thread has read the settings once; until then a worker connects
    // directly.
    bool Known = false;
    bool Use = false;
    QString Server;
    uint16_t Port = 0;
    QString UserName;
    QString Password;
};

// Guards the object returned by RememberedProxy. That function hands out a reference, so the lock
// must be held as long as the reference is used.
std::mutex& RememberedProxyLock()
{
    static std::mutex lock;
    return lock;
}

TRememberedProxy& RememberedProxy()
{
    static TRememberedProxy remembered;
    return remembered;
}

// Without an application object there is no thread to compare with, and any thread counts as the
// main one.
bool OnMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

} // namespace TBorlexHTTPDetail

void RememberUserProxySettings()
{
    using namespace TBorlexHTTPDetail;
    if (!OnMainThread())
        return;
    // The settings are read before the lock is taken, so a worker waits only while the values are
    // copied.
    const std::unique_ptr<TWClass_HTTP_ProxyConfig> proxy = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
    proxy->REGRestore();
    const std::lock_guard<std::mutex> guard(RememberedProxyLock());
    TRememberedProxy& remembered = RememberedProxy();
    remembered.Known = true;
    remembered.Use = proxy->UseProxy();
    remembered.Server = proxy->ProxyServer();
    remembered.Port = proxy->ProxyPort();
    remembered.UserName = proxy->ProxyUserName();
    remembered.Password = proxy->DecodedProxyPassword();
}

void ApplyUserProxySettings(QNetworkAccessManager& manager)
{
    using namespace TBorlexHTTPDetail;
    // The settings and the secret store are read on the main thread only; a worker uses what the
    // main thread read last.
    if (OnMainThread())
        RememberUserProxySettings();
    // A temporary settings object that carries the remembered values into ApplyProxySettings. It
    // may go at the end of this function because the handler there keeps its own copies.
    const std::unique_ptr<TWClass_HTTP_ProxyConfig> proxy = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
    {
        const std::lock_guard<std::mutex> guard(RememberedProxyLock());
        const TRememberedProxy& remembered = RememberedProxy();
        proxy->SetUseProxy(remembered.Known && remembered.Use);
        proxy->SetProxyServer(remembered.Server);
        proxy->SetProxyPort(remembered.Port);
        proxy->SetProxyUserName(remembered.UserName);
        proxy->SetDecodedProxyPassword(remembered.Password);
    }
    // The proxy is answered once per manager: the flag lives as long as the manager.
    auto* asked = new bool(false);
    // The signal comes from the QObject destructor, when the manager's own part is already gone,
    // so no proxy question can reach the flag after it is freed.
    QObject::connect(&manager, &QObject::destroyed, [asked] { delete asked; });
    TBorlexHTTPDetail::ApplyProxySettings(manager, *proxy, *asked);
}

bool IsLoopbackHostName(const QString& host)
{
    return TBorlexHTTPDetail::IsLoopbackHost(host);
}

// With the variable unset or empty, no host is refused here.
bool IsRefusedOutsideTestLoopback(const QString& host)
{
    return !qEnvironmentVariableIsEmpty("BORLEX_TEST_LOOPBACK_ONLY") && !TBorlexHTTPDetail::IsLoopbackHost(host);
}

namespace TBorlexHTTPDetail {

// Main thread only.
int GNetworkWaits = 0;
// A QPointer becomes null when its object is deleted, so an action whose context has gone in the
// meantime is dropped.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> GAfterNetworkWaits;

} // namespace TBorlexHTTPDetail

// Waits on worker threads are not counted, which is why the counter needs no lock. The decision is
// stored so that the destructor lowers the counter only if this scope raised it.
TNetworkWaitScope::TNetworkWaitScope() : FCounted(TBorlexHTTPDetail::OnMainThread())
{
    if (FCounted)
        ++TBorlexHTTPDetail::GNetworkWaits;
}

TNetworkWaitScope::~TNetworkWaitScope()
{
    using namespace TBorlexHTTPDetail;
    // Waits can nest when an event handled in one loop starts another transfer. With two of them
    // the inner scope lowers the counter from 2 to 1 and returns; only the outer one reaches 0 and
    // releases the actions.
    if (!FCounted || --GNetworkWaits > 0)
        return;
    // The waiting code returns first; what was put off runs on the loop's next turn.
    auto actions = std::exchange(GAfterNetworkWaits, {});
    for (auto& [context, action] : actions)
        if (context)
            QTimer::singleShot(0, context.data(), std::move(action));
}

bool TNetworkWaitScope::Running()
{
    return TBorlexHTTPDetail::OnMainThread() && TBorlexHTTPDetail::GNetworkWaits > 0;
}

// Without a wait, or on a worker thread, the action runs at once, before this call returns.
// Callers must therefore be ready for both, the immediate and the later run.
void TNetworkWaitScope::AfterWaits(QObject* context, std::function<void()> action)
{
    if (!Running()) {
        action();
        return;
    }
    TBorlexHTTPDetail::GAfterNetworkWaits.emplace_back(context, std::move(action));
}
