#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A small HTTP server on the loopback interface for download tests: answers GET requests for the
// paths it was given with their bytes and everything else with 404, one request per connection.
// It runs on the test's thread, so it answers while the code under test waits in an event loop.
class TLoopbackHTTPServer : public QObject
{
public:
    TLoopbackHTTPServer();

    // "http://127.0.0.1:<port>"
    QString BaseURL() const;
    // The paths asked for, in order.
    const QStringList& Requests() const { return FRequests; }

    QHash<QString, QByteArray> Files;

private:
    void Answer(class QTcpSocket* socket, const QByteArray& request);

    QTcpServer FServer;
    QStringList FRequests;
};

// The bytes of a ZIP archive with the entries stored as given (names unchecked), for archives no
// honest writer makes.
QByteArray StoredZipArchive(const QList<QPair<QByteArray, QByteArray>>& entries);
