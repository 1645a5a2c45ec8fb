#include "foundation/net/TBorlexHTTP.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace TBorlexHTTPDetail {

constexpr uint16_t TextDownloadFailed = 5661;
// A server that sends nothing for this long counts as gone.
constexpr int TransferTimeoutMs = 60000;
// How often a running download looks at the user's cancel request.
constexpr int CancelPollMs = 100;

[[noreturn]] void RaiseDownloadFailed(const QString& reason)
{
    EBorlexError e = EBorlexError::Create(TextDownloadFailed, reason);
    e.AddLine(LocalizedString(TextDownloadFailed));
    throw e;
}

QString Shown(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

bool IsLoopbackHost(const QString& host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace TBorlexHTTPDetail

bool TBorlexHTTP::IsAcceptedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"https"_s || (scheme == u"http"_s && TBorlexHTTPDetail::IsLoopbackHost(url.host()));
}

QByteArray TBorlexHTTP::Get(const QString& url)
{
    using namespace TBorlexHTTPDetail;
    const QUrl address = QUrl::fromUserInput(url.trimmed());
    if (!IsAcceptedAddress(address))
        RaiseDownloadFailed(u"Only HTTPS addresses are fetched: %1"_s.arg(Shown(address)));

    FAbort = false;
    QNetworkAccessManager manager;
    // The user's proxy settings are read afresh for every download.
    const std::unique_ptr<TWClass_HTTP_ProxyConfig> proxy = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
    proxy->REGRestore();
    manager.setProxy(proxy->NetworkProxy());
    QNetworkRequest request(address);
    // Every redirect is checked against the same rule as the first address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    // Declared before the reply, whose signals use them until it is gone.
    const int64_t limit = ZipExtractLimits().MaxUnpackedSize;
    QString refused;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl& target) {
        if (IsAcceptedAddress(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            refused = u"Redirect refused: %1"_s.arg(Shown(target));
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&](qint64 received, qint64) {
                         if (received > limit && refused.isEmpty()) {
                             refused = u"The download is larger than %1 bytes."_s.arg(limit);
                             reply->abort();
                         }
                     });
    QTimer cancelPoll;
    QObject::connect(&cancelPoll, &QTimer::timeout, reply.get(), [&] {
        if ((FAbort || UserAbortRequested()) && refused.isEmpty()) {
            refused = LocalizedString(5661);
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    cancelPoll.start(CancelPollMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    cancelPoll.stop();

    if (FAbort || UserAbortRequested())
        RaiseUserCancelled();
    if (!refused.isEmpty())
        RaiseDownloadFailed(refused);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        const QString reason =
            status > 0 ? u"HTTP %1 %2"_s.arg(status).arg(
                             reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                       : reply->errorString();
        RaiseDownloadFailed(u"%1: %2"_s.arg(Shown(address), reason.trimmed()));
    }
    return reply->readAll();
}

bool TBorlexHTTP::DownloadAndUnzip(uint16_t progressTextNumber, const QString& url, const QString& path,
                                   bool replaceSpecialCharacters)
{
    ProgressAction_SetActionTxtInc(LocalizedString(progressTextNumber));
    QString address = url.trimmed();
    if (replaceSpecialCharacters)
        address = QUrl::fromUserInput(address).toString(QUrl::FullyEncoded);
    const QByteArray archive = Get(address);
    ExtractZipStreamToFolder(archive, path, 0);
    return true;
}

QString UpdateServerURL()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TExtIniFile* ini = config ? config->IniFile() : nullptr;
    return ini ? ini->ReadString(u"System"_s, u"UpdateServerURL"_s, QString()).trimmed() : QString();
}
