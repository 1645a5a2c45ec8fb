/*
 * Provides the database tests with their backends: connection settings from the environment, a
 * server database for the running suite, open connections, and ways to drop tables, refuse rows
 * and count commits. TestServerSettings is the root of it; connection strings, OpenTestConnection
 * and RecreateTestServerDatabase build on what it fills in. Administrative statements run over
 * short-lived Qt connections, apart from the connection under test. RefuseTestRows and
 * AllowTestRows find each other through a name computed from their arguments. A
 * TSQLiteCommitCounter has to be made after the connection it watches is open, because it searches
 * the connections once, in its constructor.
 */
#include "DatabaseTestServers.h"

#include "foundation/errors/EBorlexError.h"
#include "schema/sql/TWDOBASDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <functional>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

const char* TestBackendName(TTestBackend backend)
{
    // There is no default case, so a compiler can warn when a new backend is not handled here.
    switch (backend) {
    case TTestBackend::SQLite:
        return "SQLite";
    case TTestBackend::PostgreSQL:
        return "PostgreSQL";
    case TTestBackend::MariaDB:
        return "MariaDB";
    }
    return "?";
}

namespace {
// Runs the work on a connection of its own to the server database of the settings; false when the
// connection cannot be made (the driver's message in whyNot) or the work fails.
bool RunOnServer(TTestBackend backend, const TTestServerSettings& settings,
                 const std::function<bool(QSqlQuery& query)>& work, QString* whyNot = nullptr)
{
    bool ok = false;
    // Qt keeps connections in a registry of the whole process, and adding a name twice replaces
    // the first connection; the UUID keeps concurrent calls apart.
    const QString connection = u"server-work-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            backend == TTestBackend::PostgreSQL ? u"QPSQL"_s : u"QMYSQL"_s, connection);
        db.setHostName(settings.Host);
        db.setPort(settings.Port);
        db.setUserName(settings.User);
        db.setPassword(settings.Password);
        db.setDatabaseName(settings.Database);
        if (db.open()) {
            QSqlQuery query(db);
            ok = work(query);
            // This is the error of the last statement run. Work that chains its statements with &&
            // stops at the first failure, so that failure's text is the one reported.
            if (!ok && whyNot)
                *whyNot = query.lastError().text();
            db.close();
        } else if (whyNot) {
            *whyNot = db.lastError().text();
        }
    }
    // The inner block has ended the database and query objects by now; Qt warns that a connection
    // is still in use when it is removed while such objects live.
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Every test executable works in a server database of its own ("<base>_<suite>"), so that suites
// running at the same time never drop or rebuild each other's tables; an executable whose suites
// CTest runs one by one at the same time names each suite's own ("BORLEX_TEST_SUITE").
QString SuiteDatabaseName(const QString& base)
{
    QString suite = qEnvironmentVariable("BORLEX_TEST_SUITE").toLower();
    // Without the variable the executable names the suite: "test_grid" becomes "grid", and with
    // the base "tests" the database is "tests_grid".
    if (suite.isEmpty())
        suite = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower();
    if (suite.startsWith(u"test_"_s))
        suite = suite.mid(5);
    QString clean;
    // Whatever is not an ASCII letter or digit becomes "_", so "grid-view.exe" gives
    // "grid_view_exe".
    for (const QChar c : suite)
        clean += (c.isLetterOrNumber() && c.unicode() < 128) ? c : u'_';
    return clean.isEmpty() ? base : base + u'_' + clean;
}

// Creates the suite's database on the server once per process (the base database's user may
// create databases there: scripts/dbservers grants it).
bool EnsureSuiteDatabase(TTestBackend backend, const TTestServerSettings& base, const QString& name)
{
    static QMutex mutex;
    static QSet<QString> ensured;
    // The lock is held during the server work too, so a second thread asking for the same database
    // waits until it exists instead of creating it as well.
    const QMutexLocker lock(&mutex);
    // The backend is part of the key because both servers can have a database of the same name:
    // "1/tests_grid" is PostgreSQL's, "2/tests_grid" MariaDB's.
    const QString key = QString::number(int(backend)) + u'/' + name;
    if (ensured.contains(key))
        return true;
    const bool ok = RunOnServer(backend, base, [&](QSqlQuery& query) {
        if (backend == TTestBackend::PostgreSQL) {
            // PostgreSQL knows no CREATE DATABASE IF NOT EXISTS, so the catalogue is asked first;
            // a row found there ends the work with success and nothing is created.
            query.prepare(u"SELECT 1 FROM pg_database WHERE datname = ?"_s);
            query.addBindValue(name);
            return query.exec() && (query.next() || query.exec(u"CREATE DATABASE \""_s + name + u'"'));
        }
        return query.exec(u"CREATE DATABASE IF NOT EXISTS `"_s + name + u"` CHARACTER SET utf8mb4"_s);
    });
    // A failure is not remembered, so the next call tries again.
    if (ok)
        ensured.insert(key);
    return ok;
}
} // namespace

bool TestServerSettings(TTestBackend backend, TTestServerSettings& settings)
{
    // The settings stay as the caller passed them.
    if (backend == TTestBackend::SQLite)
        return true;
    const QString prefix =
        backend == TTestBackend::PostgreSQL ? u"BORLEX_TEST_PG_"_s : u"BORLEX_TEST_MYSQL_"_s;
    const auto env = [&](const char16_t* name) {
        return qEnvironmentVariable((prefix + QString::fromUtf16(name)).toUtf8().constData());
    };
    settings.Host = env(u"HOST");
    // A missing or non-numeric port gives 0, which the check below takes as not configured. User
    // and password may be empty.
    settings.Port = env(u"PORT").toInt();
    settings.User = env(u"USER");
    settings.Password = env(u"PASSWORD");
    settings.Database = env(u"DB");
    if (settings.Host.isEmpty() || settings.Port <= 0 || settings.Database.isEmpty())
        return false;
    const QString suiteDatabase = SuiteDatabaseName(settings.Database);
    // When the suite's database cannot be made, the settings keep the base database and the result
    // is still true: true means configured, not reachable. An unreachable server shows only when
    // the connection is opened.
    if (suiteDatabase != settings.Database && EnsureSuiteDatabase(backend, settings, suiteDatabase))
        settings.Database = suiteDatabase;
    return true;
}

void TerminateServerConnections(const TTestServerSettings& server)
{
    const QString name = u"admin-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
        admin.setHostName(server.Host);
        admin.setPort(server.Port);
        admin.setUserName(server.User);
        admin.setPassword(server.Password);
        admin.setDatabaseName(server.Database);
        if (!admin.open()) {
            // Neither this nor the EXPECT checks leave the function, so the connection is removed
            // at the end in either case.
            ADD_FAILURE() << admin.lastError().text().toStdString();
        } else {
            QSqlQuery query(admin);
            // The statement ends sessions by database, whichever process holds them. It leaves out
            // its own session, which is connected to that same database and would otherwise cut
            // itself off before returning the rows.
            EXPECT_TRUE(query.exec(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '"_s +
                                   server.Database + u"' AND pid <> pg_backend_pid()"_s))
                << query.lastError().text().toStdString();
            int ended = 0;
            // Each row holds true when the signal was sent to that session; only those count as
            // ended.
            while (query.next())
                ended += query.value(0).toBool() ? 1 : 0;
            EXPECT_GT(ended, 0) << "the program held no connection";
        }
    }
    QSqlDatabase::removeDatabase(name);
}

bool TestServersRequired()
{
    // Only the presence of a value matters: "0" or "false" requires the servers too, while a
    // variable set to nothing does not.
    return !qEnvironmentVariableIsEmpty("CI") || !qEnvironmentVariableIsEmpty("BORLEX_REQUIRE_SERVERS");
}

QString TestConnectionString(TTestBackend backend, const QString& folder, bool withPassword)
{
    if (backend == TTestBackend::SQLite)
        return u"DriverID=SQLite;Database="_s + folder + u"/test.db"_s;
    TTestServerSettings s;
    // The result is not looked at here; unset settings give a string with empty parts.
    // OpenTestConnection therefore checks the settings before it asks for the string.
    TestServerSettings(backend, s);
    return TestServerConnectionString(backend, s, withPassword);
}

QString TestServerConnectionString(TTestBackend backend, const TTestServerSettings& s, bool withPassword)
{
    // For example "DriverID=PG;Server=localhost;Port=5432;Database=tests_grid;User_Name=tester",
    // with ";Password=" and the password at the end when wanted.
    QString text = (backend == TTestBackend::PostgreSQL ? u"DriverID=PG"_s : u"DriverID=MySQL"_s) +
                   u";Server="_s + s.Host + u";Port="_s + QString::number(s.Port) + u";Database="_s +
                   s.Database + u";User_Name="_s + s.User;
    if (withPassword)
        text += u";Password="_s + s.Password;
    return text;
}

bool OpenTestConnection(TWDODatabase& database, TTestBackend backend, const QString& folder, QString& whyNot)
{
    TTestServerSettings settings;
    if (!TestServerSettings(backend, settings)) {
        whyNot = u"its BORLEX_TEST_* settings are not set"_s;
        return false;
    }
    if (backend == TTestBackend::SQLite) {
        // SQLite takes an empty file as a new database without tables. A file that is already
        // there is left alone, so opening the same folder again finds the earlier tables.
        QFile file(folder + u"/test.db"_s);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.close();
    }
    // The exception becomes a reason in whyNot, so that the caller can decide between skipping and
    // failing the test.
    try {
        database.WDO_OpenConnection(TestConnectionString(backend, folder), QString(), true);
    } catch (const std::exception& e) {
        whyNot = GetErrorTextSingleLine(e);
        return false;
    }
    return true;
}

bool RecreateTestServerDatabase(TTestBackend backend, const QString& name, TTestServerSettings& settings,
                                QString& whyNot)
{
    TTestServerSettings base;
    if (backend == TTestBackend::SQLite || !TestServerSettings(backend, base)) {
        whyNot = u"its BORLEX_TEST_* settings are not set"_s;
        return false;
    }
    // The base database of the server, not the suite's, holds the connection that drops and makes.
    base.Database = qEnvironmentVariable(backend == TTestBackend::PostgreSQL ? "BORLEX_TEST_PG_DB"
                                                                             : "BORLEX_TEST_MYSQL_DB");
    const bool ok = RunOnServer(
        backend, base,
        [&](QSqlQuery& query) {
            // FORCE ends sessions still connected to the database, which would otherwise make
            // PostgreSQL refuse the drop. Drop and create are separate statements because
            // PostgreSQL runs neither inside a transaction block.
            if (backend == TTestBackend::PostgreSQL)
                return query.exec(u"DROP DATABASE IF EXISTS \""_s + name + u"\" WITH (FORCE)"_s) &&
                       query.exec(u"CREATE DATABASE \""_s + name + u'"');
            return query.exec(u"DROP DATABASE IF EXISTS `"_s + name + u'`') &&
                   query.exec(u"CREATE DATABASE `"_s + name + u"` CHARACTER SET utf8mb4"_s);
        },
        &whyNot);
    // The settings are filled in on failure as well; only the result tells whether the database
    // exists.
    settings = base;
    settings.Database = name;
    return ok;
}

std::unique_ptr<TWDOBASDatabase> OpenTestDatabase(TTestBackend backend, const QString& folder,
                                                  QString& whyNot)
{
    auto database =
        std::make_unique<TWDOBASDatabase>(FDC_DataBase, QString::fromUtf8(TestBackendName(backend)));
    if (!OpenTestConnection(*database, backend, folder, whyNot))
        return nullptr;
    return database;
}

void DropTestTable(TWDOBASDatabase& database, const QString& tableName)
{
    if (database.TableInDBExists(tableName))
        database.DropTableInDB(tableName);
}

void DropTestTables(TWDOBASDatabase& database, const QString& prefix)
{
    QStringList names;
    database.GetTableNames(names, false);
    for (const QString& name : names) {
        // With the prefix "grid", "GRID_A" and "grid_b" are dropped, "gridlines" is not.
        if (name.startsWith(prefix + u'_', Qt::CaseInsensitive))
            database.DropTableInDB(name);
    }
}

namespace DatabaseTestServersDetail {
QString RefusalName(const QString& tableName, const QString& condition)
{
    // The hash turns a condition of any length and characters into a valid identifier. With a
    // 64-bit hash the name has at most 23 characters, or 30 with "_INSERT", well within the
    // servers' limits.
    return u"refuse_"_s + QString::number(qHash(tableName + condition), 16);
}
} // namespace DatabaseTestServersDetail

void RefuseTestRows(TWDOBASDatabase& database, TTestBackend backend, const QString& tableName,
                    const QString& condition)
{
    const QString table = database.WDO_SQLTableName(tableName);
    const QString name = DatabaseTestServersDetail::RefusalName(tableName, condition);
    if (backend == TTestBackend::SQLite) {
        // A SQLite trigger fires for one kind of statement, hence one for each. ABORT undoes the
        // statement that met the row and leaves the transaction open.
        for (const QString& action : {u"INSERT"_s, u"UPDATE"_s}) {
            database.ExecuteSQL(u"CREATE TRIGGER "_s + name + u'_' + action + u" BEFORE "_s + action +
                                u" ON "_s + table + u" WHEN "_s + condition +
                                u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
        }
        return;
    }
    QString check = condition;
    // A CHECK names columns directly: "NEW.PETRO = 'Refused'" becomes CHECK (NOT (PETRO =
    // 'Refused')). The inner parentheses keep a condition with OR whole. A condition that is NULL
    // lets the row pass, as it does with the triggers.
    check.replace(u"NEW."_s, QString());
    database.ExecuteSQL(u"ALTER TABLE "_s + table + u" ADD CONSTRAINT "_s + name + u" CHECK (NOT ("_s +
                        check + u"))"_s);
}

void AllowTestRows(TWDOBASDatabase& database, TTestBackend backend, const QString& tableName,
                   const QString& condition)
{
    // The condition must be the same text as before; even one more space gives another name.
    const QString name = DatabaseTestServersDetail::RefusalName(tableName, condition);
    if (backend == TTestBackend::SQLite) {
        for (const QString& action : {u"INSERT"_s, u"UPDATE"_s})
            database.ExecuteSQL(u"DROP TRIGGER "_s + name + u'_' + action);
        return;
    }
    database.ExecuteSQL(u"ALTER TABLE "_s + database.WDO_SQLTableName(tableName) + u" DROP CONSTRAINT "_s +
                        name);
}

namespace DatabaseTestServersDetail {
int CountCommit(void* counter)
{
    auto& state = *static_cast<TSQLiteCommitCounter::TState*>(counter);
    // A nonzero result makes SQLite roll back instead of committing. Refused commits are not
    // counted: with two refusals set, three commits leave Commits at 1 and Refusals at 0.
    if (state.Refusals > 0) {
        --state.Refusals;
        return 1;
    }
    ++state.Commits;
    return 0;
}
} // namespace DatabaseTestServersDetail

TSQLiteCommitCounter::TSQLiteCommitCounter(const QString& fileName)
{
    // Both sides are compared as absolute paths, so a relative file name finds its connection too.
    const QString wanted = QFileInfo(fileName).absoluteFilePath();
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // The false keeps Qt from opening a closed connection just because it is looked at.
        const QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.driverName() != u"QSQLITE"_s || !database.isOpen() ||
            QFileInfo(database.databaseName()).absoluteFilePath() != wanted)
            continue;
        const QVariant handle = database.driver()->handle();
        // The driver hands out its native handle in a QVariant; the type name is checked before
        // the stored pointer is read as a sqlite3*.
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            FHandle = *static_cast<sqlite3* const*>(handle.constData());
            // SQLite keeps one commit hook per connection, so this replaces an earlier one. It
            // also keeps the address of FState, so the object must stay where it is; copying is
            // deleted.
            sqlite3_commit_hook(static_cast<sqlite3*>(FHandle), DatabaseTestServersDetail::CountCommit,
                                &FState);
            return;
        }
    }
}

TSQLiteCommitCounter::~TSQLiteCommitCounter()
{
    // The handle belongs to the connection, which must still be open here: destroy the counter
    // before closing it.
    if (FHandle)
        sqlite3_commit_hook(static_cast<sqlite3*>(FHandle), nullptr, nullptr);
}
