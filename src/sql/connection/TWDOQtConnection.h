#pragma once

#include "foundation/errors/EBorlexError.h"
#include "sql/TSQLDialect.h"

#include <QList>
#include <QStringList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QSqlError;
class QSqlQuery;
class QThread;
struct sqlite3;
struct sqlite3_stmt;
struct pg_conn;
struct pg_result;

// What a Qt Sql connection needs: the driver and its settings, as the connection definition's
// ADO or FireDAC string maps onto them.
struct TWDOConnectionParams
{
    // "QSQLITE", "QPSQL", "QMYSQL" or "QODBC".
    QString QtDriver;
    // The file (SQLite), the database (servers) or the ODBC connection string.
    QString DatabaseName;
    QString HostName;
    int Port = -1;
    QString UserName;
    QString Password;
    QString ConnectOptions;
    bool ReadOnly = false;
    // Known from the mapping; unknown for a plain ODBC source, whose dialect is probed.
    TSQLDialect Dialect = TSQLDialect::Unknown;
};

// A column of a result as the connection sees it.
struct TWDOColumnInfo
{
    QString Name;
    // A TWDO_FieldDataType.
    int32_t DataType = 0;
    // Characters of text columns; 0 when unknown or unlimited.
    int32_t Size = 0;
};

// A statement prepared on a PostgreSQL connection itself (see TWDOQtConnection::PostgreSQLStatement).
struct TWDOPostgreSQLStatement
{
    QByteArray Name;
    // The placeholder (":" and its name) of each "$1", "$2", ... of the prepared text.
    QStringList Spellings;
    // The type (PostgreSQL's type id) of each result column; none for a statement without rows.
    std::vector<uint32_t> ColumnTypes;
};

// The ADO error number of a driver error: "80040E37" (table missing), "80040E14" (syntax, bad
// names and types) or "80004005" (anything else), from the driver's native code and message.
QString WDO_ClassifyDriverError(TSQLDialect dialect, const QString& nativeCode, const QString& message);

// One Qt Sql connection, used only on the thread that opened it. It carries the dialect's
// physical type mapping, the forms in which values are bound and read, the classification of
// driver errors and the transactions.
class TWDOQtConnection
{
public:
    TWDOQtConnection();
    ~TWDOQtConnection();
    TWDOQtConnection(const TWDOQtConnection&) = delete;
    TWDOQtConnection& operator=(const TWDOQtConnection&) = delete;

    // Connects; a failure raises the driver error. SQLite files run in WAL mode with a busy
    // timeout; PostgreSQL reads dates day first ("ISO, DMY"); MySQL sessions read backslashes
    // as plain characters and count the rows an UPDATE meets.
    void Open(const TWDOConnectionParams& params);
    void Close();
    bool IsOpen() const;
    // Whether the server still answers (a trivial statement runs); a file database answers while
    // it is open. Drivers keep a connection open that the server has ended: this finds out.
    bool Alive() const;
    const QSqlDatabase& Database() const { return FDatabase; }
    TSQLDialect Dialect() const { return FDialect; }
    void SetDialect(TSQLDialect dialect) { FDialect = dialect; }
    // True on the thread that opened the connection.
    bool OwnedByCurrentThread() const;

    // The driver's error as lines "80040E37: message" (see WDO_ClassifyDriverError), with the
    // password of the connection masked.
    EBorlexError DriverError(const QSqlError& error) const;
    [[noreturn]] void RaiseDriverError(const QSqlError& error) const;

    // A forward-only query on the connection.
    QSqlQuery NewQuery() const;
    // The same for a statement that reads rows. SQLite keeps a connection's picture of the tables
    // until a statement finds it stale, and Qt's driver takes the columns of a statement from
    // that picture: where another connection added or dropped columns meanwhile, a statement
    // reading every column would misread its rows (or crash the driver). SQLite looks again
    // before such a statement.
    QSqlQuery NewReadQuery(const QString& sql) const;
    // Whether a statement of this text may be kept prepared for later runs (see NewReadQuery).
    bool MayKeepPrepared(const QString& sql) const;
    // Runs a statement without result rows; raises the driver error.
    void Exec(const QString& sql) const;
    // Runs a statement whose failure is expected (a table probe); inside a transaction on
    // PostgreSQL under a savepoint, so that the failure does not abort the transaction.
    bool Probe(QSqlQuery& query, const QString& sql) const;
    // A mark of the structure of every table the connection sees, read in one statement: equal
    // marks, the same tables with the same columns. SQLite: the file and the schema version that
    // any connection's change of a structure counts up; PostgreSQL: a digest of the columns of the
    // tables of its schemas. Empty where there is none to read (other dialects, an in-memory or
    // temporary SQLite database, a failed read, a PostgreSQL transaction running).
    QString SchemaMark() const;

    // A MySQL or MariaDB session that reads a backslash in a string literal as an escape. The
    // connection switches that off (NO_BACKSLASH_ESCAPES) when it opens; this says whether the
    // server took it. Meaningless for the other dialects.
    bool BackslashEscapes() const { return FBackslashEscapes; }

    bool HasTransactions() const;
    bool InTransaction() const { return FInTransaction; }
    // Counts the transactions begun on the connection: work that runs under one number ran in one
    // transaction.
    uint64_t TransactionNumber() const { return FTransactionNumber; }
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();
    // Runs the work in a transaction of its own, unless one runs already or the driver has none:
    // committed at the end, rolled back when the work fails (the work's error is the one raised).
    void RunInTransaction(const std::function<void()>& work);
    // Runs the work so that the connection changes nothing (see TWDODatabase::WDO_RunReadOnly).
    void RunReadOnly(const std::function<void()>& work);
    // Inside a transaction: claims the table for a writer that reads its highest key and inserts
    // the next one. A second claimer waits until this transaction ends: PostgreSQL locks the table
    // against other writers, MySQL locks the end of the key's range, SQLite takes the file's write
    // lock before anything is read.
    void ClaimTableForInsert(const QString& sqlTableName, const QString& sqlKeyField) const;
    // Whether the last driver error was a conflict with another writer that a new try of the same
    // transaction may get past: a serialization failure or a deadlock of a server, a lock that did
    // not come in time, or a SQLite file another connection wrote to.
    bool LastErrorWasConflict() const { return FLastErrorWasConflict; }
    void ForgetLastError() const { FLastErrorWasConflict = false; }

    // A forward-only query prepared for the statement, kept for the next run of the same text (the
    // last few texts): a frame query asked for object after object prepares once. Raises the
    // driver error when the statement cannot be prepared.
    QSqlQuery& PreparedQuery(const QString& sql);
    // A statement that failed is prepared anew the next time.
    void DropPreparedQuery(const QString& sql);
    // Forgets every kept statement; called before anything may change the tables they read.
    void ClearPreparedQueries();

    // The SQLite library's own connection under the Qt one (a database opened through QSQLITE);
    // null for every other driver. What runs on it joins the transaction of the Qt connection.
    sqlite3* SQLiteHandle() const { return FSQLite; }
    // A statement of the text prepared on that connection and kept for the next run of the same
    // text, as PreparedQuery keeps its queries. The caller resets it when done. Raises the driver
    // error when the text cannot be prepared.
    sqlite3_stmt* SQLiteStatement(const QString& sql);
    // A statement that failed is prepared anew the next time.
    void DropSQLiteStatement(const QString& sql);
    // The error of the last call on the SQLite connection (its result code given), in the form in
    // which the Qt driver reports it.
    QSqlError SQLiteError(int resultCode, const QString& description) const;

    // The PostgreSQL connection under a QPSQL one; null for every other driver, and while a
    // statement of Qt's driver still reads on it (the driver ends such a statement before it runs
    // the next one; a statement run past the driver could not). What runs on it joins the
    // transaction of the Qt connection.
    pg_conn* PostgreSQLHandle() const;
    // A statement of the text prepared on that connection, its placeholders (":" and a name) as
    // "$1", "$2", ..., kept for the next run of the same text as PreparedQuery keeps its queries;
    // null where the text holds a "?", which only Qt's driver binds.
    // Raises the driver error when the text cannot be prepared.
    const TWDOPostgreSQLStatement* PostgreSQLStatement(const QString& sql);
    // A statement that failed is prepared anew the next time.
    void DropPostgreSQLStatement(const QString& sql);
    // The error of a result (or of the connection, for none), in the form in which the Qt driver
    // reports it.
    QSqlError PostgreSQLError(const pg_result* result, const QString& description) const;

    // The physical types of the result's columns (executed query).
    QList<TWDOColumnInfo> Columns(const QSqlQuery& query) const;
    // The same for a statement run on the SQLite connection itself, as Columns gives them for the
    // statement run through the driver: stepped once, on its first row (or none where onRow is
    // false; a column without a declared type then has no type).
    static QList<TWDOColumnInfo> SQLiteColumns(sqlite3_stmt* statement, bool onRow);
    // The same for a result of a statement run on the PostgreSQL connection itself.
    static QList<TWDOColumnInfo> PostgreSQLColumns(const pg_result* result);
    // A date or date-time (a day number) in the form the driver binds: SQLite keeps
    // "yyyy-MM-dd" and "yyyy-MM-dd hh:mm:ss.zzz" texts, which compare as the dialect's literals
    // do; the other drivers take date and date-time values.
    QVariant DateValue(double dateTime, int32_t dataType) const;
    // The day number of a date, time or date-time value read from the driver (texts in the ISO
    // forms included); 0 when the value holds none.
    static double DateTimeOfValue(const QVariant& value);
    // The same value as a text of the record layer: "dd.mm.yyyy", with time "dd.mm.yyyy
    // hh:nn:ss:zzz"; empty for no date and for day 0.
    static QString RecordDateText(const QVariant& value, bool withTime);

private:
    struct TPreparedQuery
    {
        QString SQL;
        std::unique_ptr<QSqlQuery> Query;
    };
    struct TSQLiteStatementDeleter
    {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct TSQLiteStatement
    {
        QString SQL;
        std::unique_ptr<sqlite3_stmt, TSQLiteStatementDeleter> Statement;
    };
    struct TKeptPostgreSQLStatement
    {
        QString SQL;
        std::unique_ptr<TWDOPostgreSQLStatement> Statement;
    };

    void OpenDatabase(const TWDOConnectionParams& params);
    // Frees the queries put aside, unless a transaction runs: PostgreSQL frees a prepared statement
    // only outside an aborted transaction.
    void FreeRetiredQueries();
    TWDOColumnInfo ColumnOf(const QSqlQuery& query, int column) const;

    QString FConnectionName;
    QSqlDatabase FDatabase;
    TSQLDialect FDialect = TSQLDialect::Unknown;
    QString FPassword;
    QThread* FThread = nullptr;
    bool FInTransaction = false;
    uint64_t FTransactionNumber = 0;
    // Nested read-only runs; SQLite leaves query_only when the outermost ends.
    int FReadOnlyDepth = 0;
    // The kept statements, the most recent last, and those put aside to be freed.
    std::vector<TPreparedQuery> FPrepared;
    std::vector<std::unique_ptr<QSqlQuery>> FRetired;
    // The SQLite connection under a QSQLITE one, and the statements kept on it, the most recent last.
    sqlite3* FSQLite = nullptr;
    std::vector<TSQLiteStatement> FSQLiteStatements;
    // The PostgreSQL connection under a QPSQL one, the statements kept on it (the most recent last),
    // the names of those put aside to be freed, and the number of the last name given.
    pg_conn* FPostgreSQL = nullptr;
    std::vector<TKeptPostgreSQLStatement> FPostgreSQLStatements;
    std::vector<QByteArray> FRetiredPostgreSQLNames;
    uint64_t FPostgreSQLNames = 0;
    // The session reads a backslash in a literal as an escape (MySQL without NO_BACKSLASH_ESCAPES).
    bool FBackslashEscapes = true;
    // Bytes per character of MySQL's text columns (the driver reports their size in bytes).
    int FMySQLCharBytes = 1;
    mutable bool FLastErrorWasConflict = false;
};

// Whether a driver error is a conflict with another writer (see LastErrorWasConflict).
bool WDO_IsConflictError(TSQLDialect dialect, const QString& nativeCode, const QString& message);
