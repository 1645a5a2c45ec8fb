#pragma once

// The databases the database benchmarks run on: a SQLite file and, when BORLEX_TEST_PG_* name a
// server (see scripts/dbservers), PostgreSQL. Each comes with the connection string of the
// database layer and a plain Qt connection to the same database for the limit to compare with.

#include "sql/connection/TWDODatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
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

// The best rate of each named work over the runs: what the machine's other load leaves of it.
inline std::map<std::string, double>& BenchBestRates()
{
    static std::map<std::string, double> rates;
    return rates;
}

// The time of one run of the work on units (rows, look-ups): the iteration's time, its rate under
// the counter name and the best rate of the work.
inline void BenchRecordRate(benchmark::State& state, const std::string& name, const char* counter,
                            double units, qint64 nanoseconds)
{
    const double seconds = static_cast<double>(nanoseconds) / 1e9;
    state.SetIterationTime(seconds);
    state.counters[counter] = units / seconds;
    double& best = BenchBestRates()[name];
    best = std::max(best, units / seconds);
}

// A database object of the class (constructed from a kind and a name) connected to the backend;
// none, with the benchmark skipped, when it cannot connect.
template <class Database>
std::unique_ptr<Database> BenchOpenDatabase(benchmark::State& state, const TBenchBackend& backend)
{
    using namespace Qt::StringLiterals;
    auto database = std::make_unique<Database>(FDC_DataBase, u"Bench"_s);
    try {
        database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
    return database;
}

// Fills the prepared insert into BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID[, OPT_PARAM]) with
// the sample location objects: objectsPerProject boreholes in each project; with optParam the
// fifth value is the object number modulo 4. False at the first insert that fails.
template <class ProjectIDOf>
bool BenchInsertLocations(QSqlQuery& query, int projectCount, int objectsPerProject, ProjectIDOf projectID,
                          bool optParam)
{
    using namespace Qt::StringLiterals;
    bool ok = true;
    for (int p = 0; ok && p < projectCount; ++p)
        for (int o = 1; ok && o <= objectsPerProject; ++o) {
            query.bindValue(0, projectID(p));
            query.bindValue(1, o);
            query.bindValue(2, u"W1BORLOG"_s);
            query.bindValue(3,
                            QString(projectID(p) + QString::number(o).rightJustified(4, u'0') + u"LOC000"_s));
            if (optParam)
                query.bindValue(4, o % 4);
            ok = query.exec();
        }
    return ok;
}
