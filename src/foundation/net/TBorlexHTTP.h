#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <cstdint>
#include <functional>

class QIODevice;
class QObject;
class QNetworkAccessManager;
class QUrl;

// The program's one HTTP client: every download goes through GlobalHTTPClient(). Only HTTPS
// addresses are fetched, with the certificate chain and the host name verified; plain HTTP is
// accepted for the loopback interface only (a server on this machine). A redirect is followed
// from HTTPS to HTTPS only, at most five times. A download is kept in memory up to the zip layer's
// size limit before anything is written.
//
// Each request makes its network objects afresh and reads the user's proxy settings anew; the
// progress window shows the transfer in its web panel, whose cancel button calls Abort.
//
// The forms answer true when the transfer completed and false when it ended after Abort (or the
// user's cancel request); then nothing is written. A failure raises the reason followed by one line
// of the address (without user information), "Data transfer error." and the hint to the proxy
// settings of the 'User settings'.
class TBorlexHTTP
{
public:
    TBorlexHTTP() = default;
    TBorlexHTTP(const TBorlexHTTP&) = delete;
    TBorlexHTTP& operator=(const TBorlexHTTP&) = delete;

    // The body into content (replaced only on success). captionTextNumber is the caption of the
    // progress window when the request opens it itself.
    bool Get(uint16_t captionTextNumber, const QString& url, QByteArray& content);
    // The body into the stream, which is positioned at its start afterwards.
    bool Get(uint16_t captionTextNumber, const QString& url, QIODevice& stream);
    // The body as text, decoded by the charset the server declares, else by the legacy code page.
    // finalURL, when given, receives the address the body came from (after redirects).
    bool GetText(uint16_t captionTextNumber, const QString& url, QString& text, QUrl* finalURL = nullptr);
    // The body into the file (created or replaced atomically); after an abort or a failure the file
    // is unchanged.
    bool GetFile(uint16_t captionTextNumber, const QString& url, const QString& fileName);
    // Downloads the archive and extracts it into path (created when missing) through the zip
    // layer's checks. With replaceSpecialCharacters the address is first made file-safe (blanks
    // "_", "ü" "ue" ...), as the packages on the server are named. False after an abort, with
    // nothing extracted; the zip layer's errors raise unchanged.
    bool DownloadAndUnzip(uint16_t captionTextNumber, const QString& url, const QString& path,
                          bool replaceSpecialCharacters);
    // Ends the running transfer; its form answers false.
    void Abort();
    // Set by Abort, cleared by the next request.
    bool UserAborted() const { return FUserAbort; }

    // True for an address the client fetches from; with the environment variable
    // BORLEX_TEST_LOOPBACK_ONLY set, only addresses of this machine.
    static bool IsAcceptedAddress(const QUrl& url);
    // True when a redirect from one address to the other is followed.
    static bool IsAcceptedRedirect(const QUrl& from, const QUrl& to);

    // A transfer that receives nothing for this long fails (60 s).
    static constexpr int DefaultTransferTimeoutMs = 60000;
    void SetTransferTimeoutMs(int milliseconds) { FTransferTimeoutMs = milliseconds; }
    int TransferTimeoutMs() const { return FTransferTimeoutMs; }

    // For tests only: certificate authorities trusted besides the system's (a test server's own).
    static void SetAdditionalCACertificates(const QList<QSslCertificate>& certificates);

private:
    bool Fetch(uint16_t captionTextNumber, const QString& url, QByteArray& content, QByteArray* contentType,
               QUrl* finalURL = nullptr);

    bool FUserAbort = false;
    bool FRunning = false;
    class QNetworkReply* FReply = nullptr;
    int FTransferTimeoutMs = DefaultTransferTimeoutMs;
};

// The client every download of the program uses; it lives as long as the program.
TBorlexHTTP& GlobalHTTPClient();

// The base address of the update server: "UpdateServerURL" of the section "System" of the main
// INI file, without default; empty when it is not set.
QString UpdateServerURL();
// The address of a file on the update server: its base address without trailing '/', then '/' and
// the path. Throws (5661) when no update server is set.
QString UpdateServerFileURL(const QString& path);

// Sets the user's proxy settings on a manager that makes requests of its own, as the client does
// for each of its requests. On the main thread they are read afresh; on another thread the ones
// the main thread read last are used (none before any), since the settings are read on the main
// thread only.
void ApplyUserProxySettings(QNetworkAccessManager& manager);
// Reads the user's proxy settings for requests of worker threads started next; main thread only
// (elsewhere it does nothing).
void RememberUserProxySettings();

// The host is this machine: "localhost" or a loopback address (127.0.0.0/8, ::1).
bool IsLoopbackHostName(const QString& host);
// Test runs (environment variable BORLEX_TEST_LOOPBACK_ONLY set) reach no host beyond this machine.
bool IsRefusedOutsideTestLoopback(const QString& host);

// Held by code that waits for network answers in an event loop of its own on the main thread. Such
// a loop runs timers and window-system events, so a window can be closed while code up the stack
// (a map drawing, say) still uses what the window owns; windows are therefore freed after the
// outermost wait has returned. Waits on other threads are not counted.
class TNetworkWaitScope
{
public:
    TNetworkWaitScope();
    ~TNetworkWaitScope();
    TNetworkWaitScope(const TNetworkWaitScope&) = delete;
    TNetworkWaitScope& operator=(const TNetworkWaitScope&) = delete;

    // True while a wait runs on the main thread.
    static bool Running();
    // Runs the action on the event loop's next turn after the outermost wait has ended (at once
    // when none runs); dropped when the context is freed first.
    static void AfterWaits(QObject* context, std::function<void()> action);

private:
    bool FCounted = false;
};
