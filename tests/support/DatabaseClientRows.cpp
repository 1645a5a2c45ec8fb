/*
 * Runs an SQL text through the database's own command-line client and returns the rows in one form
 * for all three backends, fields joined by "|". Tests can thus compare what is stored without
 * going through the program's own database code.
 */
#include "DatabaseClientRows.h"

#include "TW_OutsideTools.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

QStringList DatabaseClientRows(TTestBackend backend, const QString& sqliteFile, const QString& sql,
                               const QString& serverDatabase)
{
    TTestServerSettings server;
    TestServerSettings(backend, server);
    if (!serverDatabase.isEmpty())
        server.Database = serverDatabase;
    TOutsideToolRun run;
    switch (backend) {
    case TTestBackend::SQLite:
        run = RunOutsideTool(u"sqlite3"_s, {u"-separator"_s, u"|"_s, sqliteFile, sql});
        break;
    case TTestBackend::PostgreSQL: {
        // The password for psql only: a PGPASSWORD left in the test's environment would log in
        // the program's own later connections without their login dialog.
        const QByteArray previous = qgetenv("PGPASSWORD");
        // qgetenv gives an empty result both for an unset and for an empty variable, so this flag
        // decides whether to restore or to remove it.
        const bool hadPrevious = qEnvironmentVariableIsSet("PGPASSWORD");
        qputenv("PGPASSWORD", server.Password.toUtf8());
        run = RunOutsideTool(u"psql"_s, {u"-h"_s, server.Host, u"-p"_s, QString::number(server.Port), u"-U"_s,
                                         server.User, u"-d"_s, server.Database, u"-At"_s, u"-F"_s, u"|"_s,
                                         u"-c"_s, sql});
        if (hadPrevious)
            qputenv("PGPASSWORD", previous);
        else
            qunsetenv("PGPASSWORD");
        break;
    }
    case TTestBackend::MariaDB:
        // Batch mode separates fields by tabs, and -r keeps the client from escaping special
        // characters in the values.
        run = RunOutsideTool(u"mariadb"_s, {u"-h"_s, server.Host, u"-P"_s, QString::number(server.Port), u"-u"_s,
                                            server.User, u"--password="_s + server.Password, u"-N"_s, u"-B"_s, u"-r"_s,
                                            u"-e"_s, sql, server.Database});
        break;
    }
    // A failed run marks the test as failed but does not end it; the caller still gets whatever
    // was printed.
    EXPECT_TRUE(OutsideToolSucceeded(run));
    // The tabs of the MariaDB client become "|", so "1", tab, "A" reads "1|A" as from the others.
    // Empty lines are dropped, and with them a row whose only field is empty.
    return run.Output.replace(u'\t', u'|').split(u'\n', Qt::SkipEmptyParts);
}
