#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <memory>

class TWDOBASDatabase;
class TWDODatabase;

// The databases the database tests run on: a SQLite file of the test and the throwaway servers
// that scripts/dbservers starts on loopback (settings in BORLEX_TEST_PG_* and BORLEX_TEST_MYSQL_*).
enum class TTestBackend
{
    SQLite,
    PostgreSQL,
    MariaDB,
};

struct TTestServerSettings
{
    QString Host;
    int Port = 0;
    QString User;
    QString Password;
    QString Database;
};

// "SQLite", "PostgreSQL" or "MariaDB" (test names).
const char* TestBackendName(TTestBackend backend);
// The server's settings from the environment; false when they are not set (SQLite needs none).
bool TestServerSettings(TTestBackend backend, TTestServerSettings& settings);
// True when a test that cannot reach its server must fail instead of being skipped: in CI (CI set)
// or when BORLEX_REQUIRE_SERVERS is set.
bool TestServersRequired();
// The FireDAC connection string of the backend; the SQLite file lies in folder. withPassword false
// leaves the password out (it is then asked for).
QString TestConnectionString(TTestBackend backend, const QString& folder, bool withPassword = true);
// The FireDAC connection string of a server backend for the settings (a database that
// RecreateTestServerDatabase made, say).
QString TestServerConnectionString(TTestBackend backend, const TTestServerSettings& settings,
                                   bool withPassword = true);
// Opens the connection of the database object to the backend (its SQLite file created empty when
// missing); false, with the reason in whyNot, when the server is not configured or cannot be
// reached.
bool OpenTestConnection(TWDODatabase& database, TTestBackend backend, const QString& folder, QString& whyNot);
// An open connection to the backend; none, with the reason in whyNot, when it cannot be opened.
std::unique_ptr<TWDOBASDatabase> OpenTestDatabase(TTestBackend backend, const QString& folder,
                                                  QString& whyNot);
// Makes a new, empty server database of the name (dropped first when it exists) and fills settings
// with the server's settings naming it; false, with the reason in whyNot, when the server is not
// configured or cannot be reached. For tests that need a database without any table.
bool RecreateTestServerDatabase(TTestBackend backend, const QString& name, TTestServerSettings& settings,
                                QString& whyNot);
// Ends every connection of the program to the PostgreSQL database of the settings, as a server
// restart does (the connection of the call itself excepted); fails the test when the program held
// none.
void TerminateServerConnections(const TTestServerSettings& server);
// Drops the table when it exists.
void DropTestTable(TWDOBASDatabase& database, const QString& tableName);
// Drops every table whose name begins with the prefix and "_" (ignoring case): a server database
// starts each test without the tables of an earlier one.
void DropTestTables(TWDOBASDatabase& database, const QString& prefix);

// Makes the server refuse every row it inserts or updates that meets the condition, which names
// the columns of that row as "NEW." + name ("NEW.PETRO = 'Refused'"): a CHECK constraint, on
// SQLite (which adds no constraint to an existing table) a pair of triggers. A write that meets such
// a row fails inside the server, as a real constraint violation does. The servers check the rows
// already stored too.
void RefuseTestRows(TWDOBASDatabase& database, TTestBackend backend, const QString& tableName,
                    const QString& condition);
// Takes back the refusal RefuseTestRows made with the same table and condition.
void AllowTestRows(TWDOBASDatabase& database, TTestBackend backend, const QString& tableName,
                   const QString& condition);

// Counts the transactions that SQLite commits on the connection opened to the file, for the
// lifetime of the object (each commit is one sync of the database file); refuses commits when told.
class TSQLiteCommitCounter
{
public:
    explicit TSQLiteCommitCounter(const QString& fileName);
    ~TSQLiteCommitCounter();
    TSQLiteCommitCounter(const TSQLiteCommitCounter&) = delete;
    TSQLiteCommitCounter& operator=(const TSQLiteCommitCounter&) = delete;

    // False when no open connection to the file was found.
    bool Attached() const { return FHandle != nullptr; }
    int Commits() const { return FState.Commits; }
    // The next `count` commits fail (SQLite rolls each of them back), as a commit that the disk
    // or a lock refuses does.
    void RefuseNextCommits(int count) { FState.Refusals = count; }
    int RefusalsLeft() const { return FState.Refusals; }

    struct TState
    {
        int Commits = 0;
        int Refusals = 0;
    };

private:
    void* FHandle = nullptr;
    TState FState;
};

// Ends the test for a backend that cannot be reached (the reason in `whyNot`): FAIL when servers
// are required, else SKIP.
#define BORLEX_END_UNREACHABLE(backend, whyNot)                                                              \
    do {                                                                                                     \
        if (TestServersRequired())                                                                           \
            FAIL() << TestBackendName(backend)                                                               \
                   << " is required but not reachable: " << (whyNot).toStdString();                          \
        GTEST_SKIP() << TestBackendName(backend)                                                             \
                     << " not reachable (start scripts/dbservers): " << (whyNot).toStdString();              \
    } while (false)

// Opens the backend into `var` or ends the test: FAIL when servers are required, else SKIP.
#define BORLEX_OPEN_TEST_DATABASE(var, backend, folder)                                                      \
    BORLEX_OPEN_TEST_DATABASE_AS(var, TWDOBASDatabase, backend, folder)

// The same with a database object of the class (constructed from a kind and a name).
#define BORLEX_OPEN_TEST_DATABASE_AS(var, Class, backend, folder)                                            \
    auto var = std::make_unique<Class>(FDC_DataBase, QString::fromUtf8(TestBackendName(backend)));           \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        if (!OpenTestConnection(*var, backend, folder, borlexWhyNot))                                        \
            BORLEX_END_UNREACHABLE(backend, borlexWhyNot);                                                   \
    }

// Instantiates a suite of backend tests for SQLite and PostgreSQL, named after the backend.
#define BORLEX_INSTANTIATE_BACKEND_TESTS(Suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                                \
                             ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),              \
                             [](const ::testing::TestParamInfo<TTestBackend>& info) {                        \
                                 return std::string(TestBackendName(info.param));                            \
                             })

// The same for SQLite, PostgreSQL and MariaDB.
#define BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(Suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Backends, Suite,                                                                                     \
        ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),            \
        [](const ::testing::TestParamInfo<TTestBackend>& info) {                                             \
            return std::string(TestBackendName(info.param));                                                 \
        })
