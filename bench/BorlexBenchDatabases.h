#pragma once

// The databases the database benchmarks run on: a SQLite file and, when BORLEX_TEST_PG_* name a
// server (see scripts/dbservers), PostgreSQL. Each comes with the connection string of the
// database layer and a plain Qt connection to the same database for the limit to compare with.

#include <QFile>
#include <QSqlDatabase>
#include <QString>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct TBenchBackend
{
    std::string Name;
    QString ConnectionString;
    // Opens a plain Qt connection named "plain" to the same database.
    std::function<QSqlDatabase()> OpenPlain;
};

// The SQLite file is created empty.
inline std::vector<TBenchBackend> BenchBackends(const QString& sqliteFile)
{
    using namespace Qt::StringLiterals;
    {
        QFile create(sqliteFile);
        create.open(QIODevice::WriteOnly);
    }
    std::vector<TBenchBackend> backends;
    backends.push_back({"SQLite", u"DriverID=SQLite;Database="_s + sqliteFile, [sqliteFile] {
                            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"plain"_s);
                            db.setDatabaseName(sqliteFile);
                            db.open();
                            return db;
                        }});
    const QString host = qEnvironmentVariable("BORLEX_TEST_PG_HOST");
    if (host.isEmpty()) {
        std::printf("PostgreSQL left out: BORLEX_TEST_PG_* not set (start scripts/dbservers)\n");
        return backends;
    }
    const int port = qEnvironmentVariableIntValue("BORLEX_TEST_PG_PORT");
    const QString user = qEnvironmentVariable("BORLEX_TEST_PG_USER");
    const QString password = qEnvironmentVariable("BORLEX_TEST_PG_PASSWORD");
    const QString name = qEnvironmentVariable("BORLEX_TEST_PG_DB");
    backends.push_back({"PostgreSQL",
                        u"DriverID=PG;Server="_s + host + u";Port="_s + QString::number(port) +
                            u";Database="_s + name + u";User_Name="_s + user + u";Password="_s + password,
                        [=] {
                            QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, u"plain"_s);
                            db.setHostName(host);
                            db.setPort(port);
                            db.setDatabaseName(name);
                            db.setUserName(user);
                            db.setPassword(password);
                            db.open();
                            return db;
                        }});
    return backends;
}
