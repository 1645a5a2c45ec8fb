#pragma once

#include "DatabaseTestServers.h"

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of one test, in a temporary folder of its own (scripts/dbservers
// own-postgres): the test stops it and starts it again while the program works on it, which the
// shared servers of scripts/dbservers must never see. Removed with the object.
class TOwnPostgresServer
{
public:
    TOwnPostgresServer();
    ~TOwnPostgresServer();
    TOwnPostgresServer(const TOwnPostgresServer&) = delete;
    TOwnPostgresServer& operator=(const TOwnPostgresServer&) = delete;

    // The first start makes the cluster and its database; a later one serves the same data on
    // the same port. False, with the script's output in whyNot, when it does not start.
    bool Start(QString& whyNot);
    // Ends the server (its connections are closed); its data stay.
    bool Stop(QString& whyNot);
    // The settings of the started server (as TestServerSettings gives them for the shared one).
    const TTestServerSettings& Settings() const { return FSettings; }

private:
    bool Run(const QString& action, QString& whyNot);

    QTemporaryDir FDir;
    TTestServerSettings FSettings;
};
