#pragma once

#include "DatabaseTestServers.h"

#include <QString>
#include <QStringList>

// The rows of a statement as the backend's own command-line client prints them (sqlite3 on the
// test's SQLite file, psql, mariadb on the test server), the values of a row joined by "|". A
// client that fails fails the test. On a server, serverDatabase names another database than the
// servers' default one.
QStringList DatabaseClientRows(TTestBackend backend, const QString& sqliteFile, const QString& sql,
                               const QString& serverDatabase = QString());
