#pragma once

// The databases the database benchmarks run on: a SQLite file and, when BORLEX_TEST_PG_* name a
// server (see scripts/dbservers), PostgreSQL; a benchmark that asks for it also MariaDB, when
// BORLEX_TEST_MYSQL_* name a server. Each comes with the connection string of the database layer
// and a plain Qt connection to the same database for the limit to compare with.

#include "sql/TSQLDialect.h"
#include "sql/connection/TWDODatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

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
    // SQLite, PostgreSQL or MySQL (a MariaDB server).
    TSQLDialect Dialect = TSQLDialect::SQLite;
    QString ConnectionString;
    // Opens a plain Qt connection named "plain" to the same database.
    std::function<QSqlDatabase()> OpenPlain;
    // Where the database's own C interface connects (BorlexBenchCInterface.h): the SQLite file, or
    // the server's address and login.
    QString SQLiteFile;
    QString Host;
    int Port = 0;
    QString User;
    QString Password;
    QString Database;
};

// The SQLite file is created empty.
inline TBenchBackend BenchSQLiteBackend(const QString& sqliteFile, const std::string& name = "SQLite")
{
    using namespace Qt::StringLiterals;
    {
        QFile create(sqliteFile);
        create.open(QIODevice::WriteOnly);
    }
    TBenchBackend backend;
    backend.Name = name;
    backend.ConnectionString = u"DriverID=SQLite;Database="_s + sqliteFile;
    backend.OpenPlain = [sqliteFile] {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"plain"_s);
        db.setDatabaseName(sqliteFile);
        db.open();
        return db;
    };
    backend.SQLiteFile = sqliteFile;
    return backend;
}

// The servers a benchmark runs on besides SQLite: PostgreSQL, and MariaDB for the benchmarks that
// compare with its C connector.
enum class TBenchServers
{
    PostgreSQL,
    PostgreSQLAndMariaDB,
};

// The server whose settings the variables of its prefix (BORLEX_TEST_PG_, BORLEX_TEST_MYSQL_) give;
// a line saying so, when they are not set.
inline void BenchAddServerBackend(std::vector<TBenchBackend>& backends, TSQLDialect dialect)
{
    using namespace Qt::StringLiterals;
    const bool postgres = dialect == TSQLDialect::PostgreSQL;
    const std::string prefix = postgres ? "BORLEX_TEST_PG_" : "BORLEX_TEST_MYSQL_";
    const char* name = postgres ? "PostgreSQL" : "MariaDB";
    const auto setting = [&prefix](const char* key) { return qEnvironmentVariable((prefix + key).c_str()); };
    const QString host = setting("HOST");
    if (host.isEmpty()) {
        std::printf("%s left out: %s* not set (start scripts/dbservers)\n", name, prefix.c_str());
        return;
    }
    const int port = setting("PORT").toInt();
    const QString user = setting("USER");
    const QString password = setting("PASSWORD");
    const QString database = setting("DB");
    TBenchBackend added;
    added.Name = name;
    added.Dialect = dialect;
    added.ConnectionString = (postgres ? u"DriverID=PG"_s : u"DriverID=MySQL"_s) + u";Server="_s + host +
                             u";Port="_s + QString::number(port) + u";Database="_s + database +
                             u";User_Name="_s + user + u";Password="_s + password;
    added.OpenPlain = [=] {
        QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? u"QPSQL"_s : u"QMYSQL"_s, u"plain"_s);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(database);
        db.setUserName(user);
        db.setPassword(password);
        db.open();
        return db;
    };
    added.Host = host;
    added.Port = port;
    added.User = user;
    added.Password = password;
    added.Database = database;
    backends.push_back(std::move(added));
}

// PostgreSQL, when BORLEX_TEST_PG_* name a server; then MariaDB, when asked for and
// BORLEX_TEST_MYSQL_* name one.
inline void BenchAddServerBackends(std::vector<TBenchBackend>& backends,
                                   TBenchServers servers = TBenchServers::PostgreSQL)
{
    BenchAddServerBackend(backends, TSQLDialect::PostgreSQL);
    if (servers == TBenchServers::PostgreSQLAndMariaDB)
        BenchAddServerBackend(backends, TSQLDialect::MySQL);
}

// BORLEX_BENCH_ONLY keeps the backends whose names begin with its text (a run of one backend).
inline std::vector<TBenchBackend> BenchSelectedBackends(std::vector<TBenchBackend> backends)
{
    const QString only = qEnvironmentVariable("BORLEX_BENCH_ONLY");
    if (!only.isEmpty())
        std::erase_if(backends, [&only](const TBenchBackend& backend) {
            return !QString::fromStdString(backend.Name).startsWith(only, Qt::CaseInsensitive);
        });
    return backends;
}

// The SQLite file is created empty; the servers follow where their settings name them.
inline std::vector<TBenchBackend> BenchBackends(const QString& sqliteFile,
                                                TBenchServers servers = TBenchServers::PostgreSQL)
{
    std::vector<TBenchBackend> backends{BenchSQLiteBackend(sqliteFile)};
    BenchAddServerBackends(backends, servers);
    return BenchSelectedBackends(std::move(backends));
}

// The folders of the SQLite files of a benchmark that prints the disk beside a file system in
// memory: a new folder beside the program's own data folder (the disk the program keeps its
// databases on), and one in /dev/shm where that is a file system in memory. Both go at the end.
struct TBenchSQLiteFolders
{
    TBenchSQLiteFolders() : Disk(DiskTemplate()), Memory(QStringLiteral("/dev/shm/borlex-bench-XXXXXX")) {}
    static QString DiskTemplate()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QDir().mkpath(data);
        return data + QStringLiteral("/borlex-bench-XXXXXX");
    }
    QTemporaryDir Disk;
    QTemporaryDir Memory;
};

// The backends of BenchBackends with the SQLite file on disk, then (where /dev/shm can hold it) a
// second SQLite file in memory, named "SQLite (tmpfs)"; the disk one is "SQLite (disk)".
inline std::vector<TBenchBackend>
BenchBackendsDiskAndMemory(const TBenchSQLiteFolders& folders, const QString& fileName,
                           TBenchServers servers = TBenchServers::PostgreSQL);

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

// The statements of a limit on one connection: prepared once, run with their values bound, the
// rows of a select read as texts. Over Qt's driver here; over the database's own C interface in
// BorlexBenchCInterface.h.
class TBenchPlainStatements
{
public:
    virtual ~TBenchPlainStatements() = default;
    // The dialect its SQL follows where the dialects differ.
    virtual TSQLDialect Dialect() const = 0;
    // The number of the statement ("?" marks its values); -1 when it does not prepare.
    virtual int Prepare(const QString& sql) = 0;
    virtual bool Execute(int statement, const std::vector<QVariant>& values) = 0;
    // Appends every value of every row the select gives, each as a text.
    virtual bool Read(int statement, const std::vector<QVariant>& values, std::vector<QString>& texts) = 0;
    // Appends every value of every row as its bytes: texts in UTF-8, blobs as stored (numbers as the
    // interface gives them).
    virtual bool ReadBytes(int statement, const std::vector<QVariant>& values, std::vector<QByteArray>& bytes) = 0;
    // The columns of the rows the last Read gave.
    int LastColumnCount() const { return FLastColumnCount; }
    // A statement run once, without values.
    virtual bool Run(const QString& sql) = 0;
    virtual bool Begin() = 0;
    virtual bool Commit() = 0;
    virtual bool Rollback() = 0;
    QString LastError() const { return FLastError; }

protected:
    QString FLastError;
    int FLastColumnCount = 0;
};

// The statements over a Qt connection (QSqlQuery, prepared once).
class TBenchQtStatements : public TBenchPlainStatements
{
public:
    explicit TBenchQtStatements(QSqlDatabase db) : FDb(std::move(db)) {}
    TSQLDialect Dialect() const override
    {
        const QString driver = FDb.driverName();
        return driver == QStringLiteral("QPSQL")    ? TSQLDialect::PostgreSQL
               : driver == QStringLiteral("QMYSQL") ? TSQLDialect::MySQL
                                                    : TSQLDialect::SQLite;
    }
    int Prepare(const QString& sql) override
    {
        QSqlQuery query(FDb);
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
            FLastError = query.lastError().text();
            std::printf("prepare failed: %s\n", FLastError.toUtf8().constData());
            return -1;
        }
        FQueries.push_back(std::move(query));
        return int(FQueries.size()) - 1;
    }
    bool Execute(int statement, const std::vector<QVariant>& values) override
    {
        QSqlQuery& query = FQueries[size_t(statement)];
        for (size_t i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values[i]);
        if (query.exec())
            return true;
        FLastError = query.lastError().text();
        return false;
    }
    bool Read(int statement, const std::vector<QVariant>& values, std::vector<QString>& texts) override
    {
        return ReadRows(statement, values, [&](const QVariant& value) { texts.push_back(value.toString()); });
    }
    bool ReadBytes(int statement, const std::vector<QVariant>& values, std::vector<QByteArray>& bytes) override
    {
        return ReadRows(statement, values, [&](const QVariant& value) { bytes.push_back(value.toByteArray()); });
    }
    bool Run(const QString& sql) override
    {
        QSqlQuery query(FDb);
        if (query.exec(sql))
            return true;
        FLastError = query.lastError().text();
        return false;
    }
    bool Begin() override { return FDb.transaction(); }
    bool Commit() override { return FDb.commit(); }
    bool Rollback() override { return FDb.rollback(); }

private:
    // Runs the select and hands every value of every row to take.
    template <class Take> bool ReadRows(int statement, const std::vector<QVariant>& values, Take take)
    {
        QSqlQuery& query = FQueries[size_t(statement)];
        if (!Execute(statement, values))
            return false;
        const int columns = query.record().count();
        FLastColumnCount = columns;
        while (query.next())
            for (int c = 0; c < columns; ++c)
                take(query.value(c));
        query.finish();
        return true;
    }

    QSqlDatabase FDb;
    std::vector<QSqlQuery> FQueries;
};

// The tables of the database that hold rows of objects (a PRJ_ID and a LOCID column).
inline QStringList BenchObjectTables(const QSqlDatabase& db)
{
    QStringList tables;
    for (const QString& table : db.tables()) {
        const QSqlRecord columns = db.record(table);
        if (columns.indexOf(QStringLiteral("PRJ_ID")) >= 0 && columns.indexOf(QStringLiteral("LOCID")) >= 0)
            tables.append(table);
    }
    return tables;
}

// Closes the plain connection of OpenPlain and removes it, so that the next OpenPlain can add it again.
inline void BenchClosePlain(QSqlDatabase& db)
{
    using namespace Qt::StringLiterals;
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
}

// Runs the benchmarks on the backends of BenchBackends (the SQLite file in a temporary folder):
// prepare(backend) fills each, registerBackend(backend) registers its benchmarks where it was
// filled. The backends that ran, for the lines printed after.
template <class Prepare, class Register>
std::vector<TBenchBackend> BenchRunOnBackends(int& argc, char** argv, Prepare prepare,
                                              Register registerBackend)
{
    using namespace Qt::StringLiterals;
    QTemporaryDir dir;
    std::vector<TBenchBackend> backends;
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s))) {
        if (prepare(backend)) {
            backends.push_back(backend);
            registerBackend(backend);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    return backends;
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

inline std::vector<TBenchBackend> BenchBackendsDiskAndMemory(const TBenchSQLiteFolders& folders,
                                                             const QString& fileName, TBenchServers servers)
{
    std::vector<TBenchBackend> backends{BenchSQLiteBackend(folders.Disk.filePath(fileName), "SQLite (disk)")};
    if (folders.Memory.isValid())
        backends.push_back(BenchSQLiteBackend(folders.Memory.filePath(fileName), "SQLite (tmpfs)"));
    else
        std::printf("SQLite in memory left out: /dev/shm cannot hold a folder\n");
    BenchAddServerBackends(backends, servers);
    return BenchSelectedBackends(std::move(backends));
}
