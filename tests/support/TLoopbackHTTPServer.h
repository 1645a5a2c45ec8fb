#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

// A small HTTP server on the loopback interface for download tests: answers GET requests for the
// paths it was given with their bytes and everything else with 404, one request per connection.
// It runs on the test's thread, so it answers while the code under test waits in an event loop.
// With a certificate and key it speaks HTTPS; asked as a proxy ("GET http://host/path") it serves
// the path the same way.
class TLoopbackHTTPServer : public QObject
{
public:
    TLoopbackHTTPServer();
    TLoopbackHTTPServer(const QSslCertificate& certificate, const QSslKey& key);

    // "http://127.0.0.1:<port>", or "https://localhost:<port>" for the HTTPS server.
    QString BaseURL() const;
    uint16_t Port() const;
    // The paths asked for, in order.
    const QStringList& Requests() const { return FRequests; }
    // The whole header of every request, in order.
    const QList<QByteArray>& RequestHeaders() const { return FRequestHeaders; }

    QHash<QString, QByteArray> Files;
    // The Content-Type sent with a file (default "application/zip").
    QHash<QString, QByteArray> ContentTypes;
    // Paths answered with "302 Found" and this Location.
    QHash<QString, QString> Redirects;
    // Paths that get no answer at all: the connection stays open and silent.
    QSet<QString> Silent;
    // When set, every request is held unanswered (its connection open) and the path given to it;
    // ReleaseHeld answers the held ones as usual (Requests lists them then) and ends the holding.
    std::function<void(const QString& path)> Hold;
    void ReleaseHeld();
    // Answers a request whose path (with its query) is none of the files: true with the body and
    // its Content-Type, false for 404. Map services answer so, their requests carrying the query.
    std::function<bool(const QString& path, QByteArray& body, QByteArray& type)> Route;
    // Further header lines of the routed answer (a download's "Content-Disposition"): the route
    // fills them; they are emptied before each call.
    QList<QPair<QByteArray, QByteArray>> RoutedHeaders;
    // When set, a request without this "Proxy-Authorization" value gets "407" with a basic
    // challenge, as an authenticating proxy answers.
    QByteArray RequiredProxyAuthorization;

private:
    void Listen();
    void Answer(class QTcpSocket* socket, const QByteArray& request);

    std::unique_ptr<QTcpServer> FServer;
    bool FTls = false;
    QStringList FRequests;
    QList<QByteArray> FRequestHeaders;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> FHeld;
};

// A certificate authority and a server certificate for "localhost" signed by it, made by openssl
// in the folder (a missing openssl fails the test that asks).
struct TTestCertificates
{
    QSslCertificate Authority;
    QSslCertificate Server;
    QSslKey ServerKey;
};
TTestCertificates MakeTestCertificates(const QString& folder);

// The bytes of a ZIP archive with the entries stored as given (names unchecked), for archives no
// honest writer makes.
QByteArray StoredZipArchive(const QList<QPair<QByteArray, QByteArray>>& entries);
