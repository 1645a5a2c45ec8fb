/*
 * Runs SQL on one database connection through Qt's driver and, for SQLite and PostgreSQL, also
 * prepares statements directly on the native handle that the driver owns. Opening sets up the
 * driver and borrows that handle; closing gives up everything prepared on it before the connection
 * goes. Prepared statements are kept in lists ordered by last use, and driver queries and
 * PostgreSQL names that leave them are retired until no transaction is open. Driver errors are
 * reduced to a few codes that do not depend on the server. Further functions map column types to
 * common kinds and convert dates between values and texts.
 */
#include "sql/connection/TWDOQtConnection.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_OpenDatabaseFiles.h"
#include "sql/TWDO_FieldDataType.h"
#include "sql/TWDO_SQLText.h"
#include "sql/connection/PostgreSQLLibrary.h"
#include "sql/connection/TWDO_ConnectionString.h"

#include <QAtomicInteger>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>
#include <QTime>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace TWDOQtConnectionDetail {

// DriverError puts one of these three codes in front of the message, whatever the server, so a
// missing table can be told from a faulty statement without knowing the dialect.
const QString TableMissing = u"80040E37"_s;
const QString SyntaxError = u"80040E14"_s;
const QString OtherError = u"80004005"_s;

// The size in parentheses of a declared type ("VARCHAR(40)"), 0 without one.
int32_t DeclaredSize(const QString& declared)
{
    // Only digits directly after the parenthesis count, with blanks allowed before them: "VARCHAR(
    // 40 )" gives 40, while "VARCHAR(MAX)" does not match and gives 0.
    static const QRegularExpression size(u"\\(\\s*(\\d+)"_s);
    const QRegularExpressionMatch match = size.match(declared);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// SQLite keeps the type a column was declared with; its words decide as they do for SQLite's own
// affinity, refined to the system's kinds.
TWDOColumnInfo SQLiteColumn(const QString& declaredType)
{
    // The order of the tests matters, because the words contain one another: "DATETIME" holds both
    // "DATE" and "TIME", and "SMALLINT" and "BIGINT" hold "INT". The longer word has to be asked
    // first. A declared type with none of the words keeps the default kind of TWDOColumnInfo.
    const QString t = declaredType.toUpper();
    TWDOColumnInfo info;
    if (t.contains(u"MEMO"_s) || t.contains(u"TEXT"_s) || t.contains(u"CLOB"_s))
        info.DataType = wdft_Memo;
    else if (t.contains(u"CHAR"_s) || t.contains(u"STRING"_s)) {
        info.DataType = wdft_String;
        info.Size = DeclaredSize(t);
    } else if (t.contains(u"BLOB"_s) || t.contains(u"IMAGE"_s) || t.contains(u"BINARY"_s) ||
               t.contains(u"BYTEA"_s))
        info.DataType = wdft_Blob;
    else if (t.contains(u"DATETIME"_s) || t.contains(u"TIMESTAMP"_s))
        info.DataType = wdft_DateTime;
    else if (t.contains(u"DATE"_s))
        info.DataType = wdft_Date;
    else if (t.contains(u"TIME"_s))
        info.DataType = wdft_Time;
    else if (t.contains(u"BOOL"_s))
        info.DataType = wdft_Boolean;
    else if (t.contains(u"SMALLINT"_s) || t.contains(u"TINYINT"_s) || t.contains(u"INT2"_s))
        info.DataType = wdft_Smallint;
    else if (t.contains(u"BIGINT"_s) || t.contains(u"INT8"_s))
        info.DataType = wdft_Largeint;
    else if (t.contains(u"INT"_s))
        info.DataType = wdft_Integer;
    else if (t.contains(u"DOUB"_s) || t.contains(u"FLOAT"_s) || t.contains(u"REAL"_s))
        info.DataType = wdft_Float;
    else if (t.contains(u"NUMERIC"_s) || t.contains(u"DECIMAL"_s))
        info.DataType = wdft_FMTBcd;
    return info;
}

// Columns without a declared type (expressions): what the value type says.
int32_t DataTypeOfMetaType(QMetaType type)
{
    // Signed and unsigned numbers share a kind. A type not listed gives wdft_Unknown, as does the
    // invalid type of a column that has no value to go by.
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
        return wdft_Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return wdft_Largeint;
    case QMetaType::Short:
    case QMetaType::UShort:
        return wdft_Smallint;
    case QMetaType::Double:
    case QMetaType::Float:
        return wdft_Float;
    case QMetaType::QDate:
        return wdft_Date;
    case QMetaType::QTime:
        return wdft_Time;
    case QMetaType::QDateTime:
        return wdft_DateTime;
    case QMetaType::QByteArray:
        return wdft_Blob;
    case QMetaType::Bool:
        return wdft_Boolean;
    case QMetaType::QString:
        return wdft_String;
    default:
        return wdft_Unknown;
    }
}

// PostgreSQL type OIDs.
int32_t PostgreSQLDataType(int oid)
{
    // Types that are not listed, uuid or json for example, give wdft_Unknown; ColumnOf then falls
    // back to the type of Qt's value, while PostgreSQLColumns reports them as unknown.
    switch (oid) {
    case 16:
        return wdft_Boolean;
    case 17:
        return wdft_Blob;
    case 20:
        return wdft_Largeint;
    case 21:
        return wdft_Smallint;
    case 23:
    case 26:
        return wdft_Integer;
    case 25:
        return wdft_WideMemo;
    case 700:
    case 701:
        return wdft_Float;
    case 790:
        return wdft_Currency;
    case 1700:
        return wdft_FMTBcd;
    case 18:
    case 1042:
        return wdft_FixedWideChar;
    case 19:
    case 1043:
        return wdft_WideString;
    case 1082:
        return wdft_Date;
    case 1083:
    case 1266:
        return wdft_Time;
    case 1114:
    case 1184:
        return wdft_TimeStamp;
    default:
        return wdft_Unknown;
    }
}

// MySQL's enum_field_types; blob types carry texts too, told apart by the binary flag.
int32_t MySQLDataType(int typeId, bool binary)
{
    // The year type, 13, is read as a small integer. For the character types the flag decides: 253
    // is text for a VARCHAR and bytes for a VARBINARY, and 252 is a memo for a TEXT and a blob for
    // a BLOB.
    switch (typeId) {
    case 1:
        return wdft_Shortint;
    case 2:
        return wdft_Smallint;
    case 3:
    case 9:
        return wdft_Integer;
    case 8:
        return wdft_Largeint;
    case 13:
        return wdft_Smallint;
    case 4:
    case 5:
        return wdft_Float;
    case 0:
    case 246:
        return wdft_FMTBcd;
    case 10:
    case 14:
        return wdft_Date;
    case 11:
        return wdft_Time;
    case 7:
        return wdft_TimeStamp;
    case 12:
        return wdft_DateTime;
    case 16:
        return wdft_Boolean;
    case 15:
    case 253:
        return binary ? wdft_Bytes : wdft_WideString;
    case 254:
        return binary ? wdft_Bytes : wdft_FixedWideChar;
    case 249:
    case 250:
    case 251:
    case 252:
        return binary ? wdft_Blob : wdft_WideMemo;
    default:
        return wdft_Unknown;
    }
}

// ODBC SQL types.
int32_t ODBCDataType(int sqlType)
{
    // Dates and times appear under two numbers each, that of ODBC 2 and that of ODBC 3 (9 and 91
    // for a date), as a driver may report either.
    switch (sqlType) {
    case 1:
        return wdft_FixedChar;
    case 12:
        return wdft_String;
    case -1:
        return wdft_Memo;
    case -8:
        return wdft_FixedWideChar;
    case -9:
        return wdft_WideString;
    case -10:
        return wdft_WideMemo;
    case 5:
        return wdft_Smallint;
    case -6:
        return wdft_Shortint;
    case 4:
        return wdft_Integer;
    case -5:
        return wdft_Largeint;
    case 6:
    case 7:
    case 8:
        return wdft_Float;
    case 2:
    case 3:
        return wdft_FMTBcd;
    case 9:
    case 91:
        return wdft_Date;
    case 10:
    case 92:
        return wdft_Time;
    case 11:
    case 93:
        return wdft_DateTime;
    case -7:
        return wdft_Boolean;
    case -2:
    case -3:
    case -4:
        return wdft_Blob;
    default:
        return wdft_Unknown;
    }
}

// The digits of text[from, from + count) as a number; -1 when one of them is none.
int DigitsAt(const QString& text, qsizetype from, qsizetype count)
{
    // This test lets callers ask for fixed positions without looking at the length first: the day
    // at position 8 of "2024-03" is simply -1. Only the digits 0 to 9 count, not those of other
    // scripts.
    if (from + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "yyyy-MM-dd", optionally followed by " hh:mm:ss" or "Thh:mm:ss" and a fraction: the forms SQLite
// keeps and the servers write; read without the date parser, as reads meet them on every row.
double ISODateTime(const QString& text)
{
    // Returns 0.0 for a text that is no such date, the same value DateTimeOfValue gives for null,
    // so callers see one kind of "no date".
    const int year = DigitsAt(text, 0, 4);
    const int month = DigitsAt(text, 5, 2);
    const int day = DigitsAt(text, 8, 2);
    // Two digits found at position 8 prove at least ten characters, so text[7] exists by the time
    // it is read. The first dash is not tested here; DateTimeOfValue looks at it before calling.
    if (year < 0 || month < 0 || day < 0 || text[7] != u'-')
        return 0.0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    // The time is read only when all of "hh:mm:ss" fits, which takes 19 characters; a plain date
    // keeps midnight.
    if (text.size() >= 19 && (text[10] == u' ' || text[10] == u'T')) {
        hour = DigitsAt(text, 11, 2);
        minute = DigitsAt(text, 14, 2);
        second = DigitsAt(text, 17, 2);
        if (hour < 0 || minute < 0 || second < 0)
            return 0.0;
        if (text.size() > 20 && text[19] == u'.') {
            // The first three digits of the fraction are the milliseconds.
            int scale = 100;
            // The scale runs 100, 10, 1, so a short fraction is worth what it says: ".5" adds 500
            // milliseconds and ".1234" adds 123, the fourth digit being ignored.
            for (qsizetype i = 20; i < text.size() && i < 23 && text[i].isDigit(); ++i, scale /= 10)
                msec += (text[i].unicode() - u'0') * scale;
        }
    }
    double result = 0.0;
    Ext_EncodeDateTime(year, month, day, hour, minute, second, msec, result);
    return result;
}

// A consistent copy of the database file, read by a connection of its own: SQLite keeps the file
// descriptors of a closed connection while another one of the process holds locks on the file,
// so this copy leaves them in place (an ordinary read of the file would drop them).
void CopySQLiteDatabase(const QString& databaseFile, const QString& targetFileName)
{
    sqlite3* handle = nullptr;
    const QByteArray source = QFile::encodeName(databaseFile);
    int result = sqlite3_open_v2(source.constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands out a handle even when opening fails, and it must be closed as well. It
    // is therefore owned before the result is looked at, and it stays open long enough for the
    // error text below.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owned(handle, &sqlite3_close_v2);
    sqlite3_stmt* statement = nullptr;
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(handle, 5000);
        // SQLite itself writes the copy as one consistent state, even while others write to the
        // database. It refuses a target that already exists and is not empty.
        result = sqlite3_prepare_v2(handle, "VACUUM INTO ?1", -1, &statement, nullptr);
    }
    // Declared after the connection's owner and so destroyed before it: the statement is finalized
    // first, then its connection is closed.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> prepared(statement, &sqlite3_finalize);
    if (result == SQLITE_OK) {
        const QByteArray target = QFile::encodeName(targetFileName);
        sqlite3_bind_text(statement, 1, target.constData(), int(target.size()), SQLITE_TRANSIENT);
        result = sqlite3_step(statement);
    }
    // A finished copy ends with SQLITE_DONE; any other outcome of opening, preparing or stepping
    // arrives here. Without a handle there is no connection to ask for a message, and the general
    // text of the code is used.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        Ext_RaiseFileError(1709, targetFileName,
                           handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                  : QString::fromUtf8(sqlite3_errstr(result)));
}

QString NextConnectionName()
{
    // Qt registers connections by name for the whole process, and a second one under the same name
    // would replace the first. The counter is atomic because connections are opened on more than
    // one thread.
    static QAtomicInteger<quint64> counter;
    return u"borlex-wdo-"_s + QString::number(++counter);
}

} // namespace TWDOQtConnectionDetail

// Tells failures caused by another transaction, which may succeed when repeated, from faults of
// the statement itself. The codes are serialization failure, deadlock and unavailable lock on
// PostgreSQL, and deadlock and lock wait timeout on MySQL. The remaining dialects report no
// conflict.
bool WDO_IsConflictError(TSQLDialect dialect, const QString& nativeCode, const QString& message)
{
    switch (dialect) {
    case TSQLDialect::SQLite: {
        // SQLITE_BUSY and SQLITE_LOCKED with their extended codes (a stale snapshot among them).
        const int code = nativeCode.toInt();
        // An extended code keeps the basic one in its low byte: 517, a stale snapshot, is 2 * 256
        // + 5 and so counts as busy.
        if ((code & 0xff) == 5 || (code & 0xff) == 6)
            return true;
        // The text is a second way to recognise the lock errors when the code does not show them.
        const QString m = message.toLower();
        return m.contains(u"database is locked"_s) || m.contains(u"database table is locked"_s);
    }
    case TSQLDialect::PostgreSQL:
        return nativeCode == u"40001"_s || nativeCode == u"40P01"_s || nativeCode == u"55P03"_s;
    case TSQLDialect::MySQL:
        return nativeCode == u"1213"_s || nativeCode == u"1205"_s;
    default:
        return false;
    }
}

QString WDO_ClassifyDriverError(TSQLDialect dialect, const QString& nativeCode, const QString& message)
{
    using namespace TWDOQtConnectionDetail;
    switch (dialect) {
    case TSQLDialect::SQLite: {
        // SQLite reports a missing table and a syntax error under the same general error code, so
        // only the wording of the message separates them.
        const QString m = message.toLower();
        if (m.contains(u"no such table"_s))
            return TableMissing;
        static const QRegularExpression syntax(
            u"syntax error|unrecognized token|no such column|duplicate column|already exists|"
            "near \"|unknown column|incomplete input"_s);
        return m.contains(syntax) ? SyntaxError : OtherError;
    }
    case TSQLDialect::PostgreSQL:
        // The missing table has to be asked first, since its code also begins with "42", the class
        // of syntax and access errors tested next.
        if (nativeCode == u"42P01"_s)
            return TableMissing;
        return nativeCode.startsWith(u"42"_s) ? SyntaxError : OtherError;
    case TSQLDialect::MySQL: {
        const int code = nativeCode.toInt();
        // Code 1146 is the missing table. The list below holds errors of the statement's text or
        // of its names, 1064 for a syntax error and 1054 for an unknown column among them.
        if (code == 1146)
            return TableMissing;
        static const int Syntax[] = {1050, 1054, 1059, 1060, 1063, 1064, 1074, 1102, 1103, 1166};
        for (const int s : Syntax) {
            if (code == s)
                return SyntaxError;
        }
        return OtherError;
    }
    case TSQLDialect::Unknown:
    case TSQLDialect::MSAccess:
    case TSQLDialect::MSSQLServer:
    case TSQLDialect::Oracle:
        break;
    }
    // ODBC drivers name the SQLSTATE in the code or the message.
    const QString both = nativeCode + u' ' + message;
    // The missing table is asked first here too: a driver can put several states into one message,
    // and a general 42000 beside 42S02 must not hide it.
    if (both.contains(u"42S02"_s))
        return TableMissing;
    static const QRegularExpression odbcSyntax(u"42000|37000|42S01|42S21|42S22"_s);
    return both.contains(odbcSyntax) ? SyntaxError : OtherError;
}

TWDOQtConnection::TWDOQtConnection() = default;

TWDOQtConnection::~TWDOQtConnection()
{
    Close();
}

// May be called on an open connection, which is closed first. The calling thread is noted because
// a Qt connection may be used only on the thread that created it, and OwnedByCurrentThread answers
// from this. The password is kept so that DriverError can mask it in messages.
void TWDOQtConnection::Open(const TWDOConnectionParams& params)
{
    Close();
    FDialect = params.Dialect;
    FPassword = params.Password;
    FThread = QThread::currentThread();
    FConnectionName = TWDOQtConnectionDetail::NextConnectionName();
    // The name is already set at this point, and it has to be, because Close does nothing without
    // one. A failure at whatever step of OpenDatabase thus leaves no half-open connection
    // registered with Qt.
    try {
        OpenDatabase(params);
    } catch (...) {
        Close();
        throw;
    }
}

void TWDOQtConnection::OpenDatabase(const TWDOConnectionParams& params)
{
    FDatabase = QSqlDatabase::addDatabase(params.QtDriver, FConnectionName);
    FDatabase.setDatabaseName(params.DatabaseName);
    const bool sqlite = params.QtDriver == u"QSQLITE"_s;
    const bool memory = sqlite && params.DatabaseName == u":memory:"_s;
    // A WAL database read in a folder that takes no new files has no WAL index to read through: it
    // is read as an unchanging file, which it is as long as nobody may write into its folder. A WAL
    // left by an interrupted writer is read through (its index is there too).
    bool immutable = false;
    if (sqlite && !memory && params.ReadOnly) {
        const QFileInfo file(params.DatabaseName);
        const QString base = file.absoluteFilePath();
        immutable = !QFileInfo(file.absolutePath()).isWritable() &&
                    !(QFileInfo::exists(base + u"-wal"_s) && QFileInfo::exists(base + u"-shm"_s));
        if (immutable) {
            QUrl url = QUrl::fromLocalFile(base);
            url.setQuery(u"immutable=1"_s);
            FDatabase.setDatabaseName(url.toString(QUrl::FullyEncoded));
        }
    }
    if (!params.HostName.isEmpty())
        FDatabase.setHostName(params.HostName);
    if (params.Port > 0)
        FDatabase.setPort(params.Port);
    FDatabase.setUserName(params.UserName);
    FDatabase.setPassword(params.Password);
    QString options = params.ConnectOptions;
    if (sqlite) {
        // Another program (or a clone on a worker) may hold the file for a moment.
        options = Ext_AddWithSeparator(options, u";"_s, u"QSQLITE_BUSY_TIMEOUT=5000"_s);
        if (params.ReadOnly)
            options = Ext_AddWithSeparator(options, u";"_s, u"QSQLITE_OPEN_READONLY"_s);
        if (immutable)
            options = Ext_AddWithSeparator(options, u";"_s, u"QSQLITE_OPEN_URI"_s);
    }
    // MySQL counts the rows an UPDATE changed, not those it met: a save that writes a row as it
    // stands would look as if the row were gone.
    if (params.QtDriver == u"QMYSQL"_s)
        options = Ext_AddWithSeparator(options, u";"_s, u"CLIENT_FOUND_ROWS"_s);
    FDatabase.setConnectOptions(options);
    if (!FDatabase.open())
        RaiseDriverError(FDatabase.lastError());
    // In WAL mode readers can go on while another connection writes. The mode is stored in the
    // file, so setting it is itself a write and is left out for a read-only connection.
    if (sqlite && !memory && !params.ReadOnly)
        Exec(u"PRAGMA journal_mode=WAL"_s);
    // Code that wants a copy of this file while it is open gets it through the registered
    // function. The function holds the path by value, as it outlives this call; the entry is kept
    // under this object until Close removes it.
    if (sqlite && !memory) {
        const QString file = QFileInfo(params.DatabaseName).absoluteFilePath();
        RegisterOpenDatabaseFile(this, file, [file](const QString& target) {
            TWDOQtConnectionDetail::CopySQLiteDatabase(file, target);
        });
    }
    // The variant holds a pointer to the driver's sqlite3*, hence the check of the type name
    // before the cast. The handle is only borrowed: the driver closes it, so it must not be closed
    // here or used after Close.
    if (sqlite && FDatabase.driver()) {
        const QVariant handle = FDatabase.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            FSQLite = *static_cast<sqlite3* const*>(handle.constData());
    }
    if (params.QtDriver == u"QPSQL"_s) {
        // ISO makes the server write dates as "yyyy-MM-dd", the form that ISODateTime reads. DMY
        // settles only how it reads an ambiguous input such as "05.03.2024", with the day first.
        Exec(u"SET DateStyle='ISO, DMY'"_s);
        const QVariant handle = FDatabase.driver() ? FDatabase.driver()->handle() : QVariant();
        // The driver names the type by libpq's structure.
        const bool libpq =
            handle.isValid() &&
            (qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0);
        // Without the library's functions every statement goes through the driver.
        try {
            if (libpq && LibPQ().PQtransactionStatus)
                FPostgreSQL = *static_cast<pg_conn* const*>(handle.constData());
        } catch (const std::exception&) {
            FPostgreSQL = nullptr;
        }
    }
    if (params.QtDriver == u"QMYSQL"_s) {
        QSqlQuery query(FDatabase);
        // A backslash in a literal stays a backslash, as on every other server.
        query.exec(u"SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), "
                   "'NO_BACKSLASH_ESCAPES')"_s);
        // The mode is read back, as the statement above may have been refused. If it cannot be
        // read either, backslashes are taken as escapes; WDO_QuoteText writes its literals by this
        // answer.
        FBackslashEscapes =
            !(query.exec(u"SELECT @@SESSION.sql_mode"_s) && query.next() &&
              query.value(0).toString().contains(u"NO_BACKSLASH_ESCAPES"_s, Qt::CaseInsensitive));
        // The driver gives lengths in bytes, and MAXLEN says how many of them a character of the
        // results can take. ColumnOf divides by it, hence the lower limit of 1.
        if (query.exec(u"SELECT MAXLEN FROM information_schema.CHARACTER_SETS "
                       "WHERE CHARACTER_SET_NAME = @@character_set_results"_s) &&
            query.next())
            FMySQLCharBytes = std::max(1, query.value(0).toInt());
    }
}

// The connection name doubles as the mark of an open object, so a second call, or one by the
// destructor after an explicit Close, returns at once. The steps run from what depends on the
// connection to the connection itself.
void TWDOQtConnection::Close()
{
    if (FConnectionName.isEmpty())
        return;
    UnregisterOpenDatabaseFile(this);
    // The library's own statements go before the connection they were prepared on.
    FSQLiteStatements.clear();
    FSQLite = nullptr;
    // Statements prepared on the PostgreSQL connection end with it.
    FPostgreSQLStatements.clear();
    FRetiredPostgreSQLNames.clear();
    FPostgreSQL = nullptr;
    // Queries still alive when Qt removes the connection would refer to one that no longer exists,
    // so the kept and the retired ones go first.
    FPrepared.clear();
    FRetired.clear();
    if (FDatabase.isOpen()) {
        // A transaction still open here is rolled back, not committed, and an error of the
        // rollback is not reported.
        if (FInTransaction)
            FDatabase.rollback();
        FDatabase.close();
    }
    FInTransaction = false;
    FBackslashEscapes = true;
    // Qt wants no QSqlDatabase object left for a connection that is being removed, so the member
    // is emptied before removeDatabase.
    FDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnectionName);
    FConnectionName.clear();
}

bool TWDOQtConnection::IsOpen() const
{
    return !FConnectionName.isEmpty() && FDatabase.isOpen();
}

// A broken link to a server shows only when it is used, so a small statement makes the round trip.
// SQLite and Access work on a file and count as alive while open. Oracle needs a table in the
// SELECT, hence DUAL.
bool TWDOQtConnection::Alive() const
{
    if (!IsOpen())
        return false;
    if (FDialect == TSQLDialect::SQLite || FDialect == TSQLDialect::MSAccess)
        return true;
    QSqlQuery query = NewQuery();
    return query.exec(FDialect == TSQLDialect::Oracle ? u"SELECT 1 FROM DUAL"_s : u"SELECT 1"_s);
}

bool TWDOQtConnection::OwnedByCurrentThread() const
{
    return FThread == QThread::currentThread();
}

// Builds the exception without throwing it and, as a side effect, notes whether the error was a
// conflict; that note holds only until the next driver error. A missing SQLite table gives
// "80040E37: no such table: ITEM".
EBorlexError TWDOQtConnection::DriverError(const QSqlError& error) const
{
    QString message = error.databaseText();
    // The server's text is preferred and the driver's is the substitute. A failed connect shows
    // both, since there the driver's words say which step went wrong.
    if (message.isEmpty())
        message = error.driverText();
    else if (!error.driverText().isEmpty() && error.type() == QSqlError::ConnectionError)
        message = error.driverText() + u": "_s + message;
    // The password is masked before the text is used any further, because a server or driver may
    // repeat the connection data in its message.
    message = WDO_MaskSecret(message.trimmed(), FPassword);
    const QString code = WDO_ClassifyDriverError(FDialect, error.nativeErrorCode(), message);
    FLastErrorWasConflict = WDO_IsConflictError(FDialect, error.nativeErrorCode(), message);
    return EBorlexError::CreateList({code + u": "_s + message});
}

void TWDOQtConnection::RaiseDriverError(const QSqlError& error) const
{
    throw DriverError(error);
}

QSqlQuery TWDOQtConnection::NewQuery() const
{
    QSqlQuery query(FDatabase);
    // Forward only spares Qt from keeping the rows already passed, which matters for large
    // results. The rows can then be walked once, with next().
    query.setForwardOnly(true);
    return query;
}

QSqlQuery TWDOQtConnection::NewReadQuery(const QString& sql) const
{
    QSqlQuery query = NewQuery();
    if (FDialect == TSQLDialect::SQLite && WDO_SelectsEveryColumn(sql, FDialect)) {
        // Touching the schema table lets SQLite compare its picture with the file's; a failure
        // here shows again in the statement itself.
        query.exec(u"SELECT 1 FROM sqlite_master LIMIT 1"_s);
        // An unfinished SELECT would keep its read lock on the file, so the probe is ended before
        // the real statement runs.
        query.finish();
    }
    return query;
}

// A kept statement has the columns it was prepared with. One that selects every column could miss
// a column added since, so the answer for it is no. The search for "*" is cheap and saves the
// closer look at most texts.
bool TWDOQtConnection::MayKeepPrepared(const QString& sql) const
{
    // A text without "*" names its columns; only one with it is read through.
    return !sql.contains(u'*') || !WDO_SelectsEveryColumn(sql, FDialect);
}

void TWDOQtConnection::Exec(const QString& sql) const
{
    QSqlQuery query = NewQuery();
    if (!query.exec(sql))
        RaiseDriverError(query.lastError());
}

// Tries a statement that may fail and returns false instead of raising. PostgreSQL refuses
// everything after an error until the transaction is rolled back, so inside one the attempt is
// fenced by a savepoint and the work done before it survives a failure.
bool TWDOQtConnection::Probe(QSqlQuery& query, const QString& sql) const
{
    const bool savepoint = FInTransaction && FDialect == TSQLDialect::PostgreSQL;
    if (savepoint)
        Exec(u"SAVEPOINT borlex_probe"_s);
    const bool ok = query.exec(sql);
    if (savepoint) {
        // Rolling back to a savepoint leaves the savepoint itself in place, so the release follows
        // on both paths.
        if (!ok)
            Exec(u"ROLLBACK TO SAVEPOINT borlex_probe"_s);
        Exec(u"RELEASE SAVEPOINT borlex_probe"_s);
    }
    return ok;
}

// Returns a text that changes when the schema changes, to be compared with one taken earlier. An
// empty text means that no mark could be had, so two empty marks say nothing about the schemas
// being equal.
QString TWDOQtConnection::SchemaMark() const
{
    if (FDialect == TSQLDialect::SQLite && FSQLite) {
        // A database in memory has no file name and therefore no mark.
        const char* file = sqlite3_db_filename(FSQLite, "main");
        if (!file || !*file)
            return QString();
        // The file's identity as well: another database put in its place may count the same.
        struct stat status {};
        if (::stat(file, &status) != 0)
            return QString();
        sqlite3_stmt* statement = nullptr;
        // SQLite counts this number up with every change of the schema, those of other connections
        // to the file included.
        if (sqlite3_prepare_v2(FSQLite, "PRAGMA schema_version", -1, &statement, nullptr) != SQLITE_OK)
            return QString();
        QString mark;
        if (sqlite3_step(statement) == SQLITE_ROW)
            mark = u"sqlite:"_s + QString::number(qulonglong(status.st_dev)) + u':' +
                   QString::number(qulonglong(status.st_ino)) + u':' +
                   QString::number(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        return mark;
    }
    // A failed read inside a transaction would abort it.
    if (FDialect == TSQLDialect::PostgreSQL && !FInTransaction) {
        // One digest over the columns of all user tables and views with their types. The fixed
        // order inside the aggregate makes equal schemas give equal digests. The table's oid is
        // part of it, so a table dropped and created anew changes the mark even with the same
        // columns.
        QSqlQuery query = NewQuery();
        const QString sql =
            u"SELECT md5(string_agg(n.nspname || '.' || c.relname || '.' || c.oid || '.' || a.attnum || "
            u"'.' || a.attname || '.' || a.atttypid || '.' || a.atttypmod || '.' || a.attnotnull, ',' "
            u"ORDER BY n.nspname, c.relname, a.attnum)) FROM pg_catalog.pg_attribute a "
            u"JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
            u"JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            u"WHERE c.relkind IN ('r', 'v', 'm', 'p', 'f') AND a.attnum > 0 AND NOT a.attisdropped "
            u"AND n.nspname <> 'information_schema' AND n.nspname NOT LIKE 'pg\\_%'"_s;
        if (!query.exec(sql) || !query.next())
            return QString();
        // Without a user table the aggregate is NULL and the digest empty, which counts as no
        // mark.
        const QString digest = query.value(0).toString();
        return digest.isEmpty() ? QString() : u"pg:"_s + digest;
    }
    return QString();
}

bool TWDOQtConnection::HasTransactions() const
{
    return FDatabase.driver() && FDatabase.driver()->hasFeature(QSqlDriver::Transactions);
}

void TWDOQtConnection::BeginTransaction()
{
    if (!FDatabase.transaction())
        RaiseDriverError(FDatabase.lastError());
    FInTransaction = true;
    // The number lets other code notice that a transaction has ended and another begun, which the
    // flag alone cannot show. RunReadOnly counts up for the transactions it starts itself.
    ++FTransactionNumber;
}

void TWDOQtConnection::CommitTransaction()
{
    if (!FDatabase.commit()) {
        // The error is copied first, because the rollback replaces the driver's last error. The
        // flag is cleared before raising, so RunInTransaction does not roll back a second time.
        const QSqlError error = FDatabase.lastError();
        FDatabase.rollback();
        FInTransaction = false;
        RaiseDriverError(error);
    }
    FInTransaction = false;
    FreeRetiredQueries();
}

void TWDOQtConnection::RollbackTransaction()
{
    // Cleared before the attempt: even if the rollback fails, this object no longer counts as
    // being in a transaction.
    FInTransaction = false;
    if (!FDatabase.rollback())
        RaiseDriverError(FDatabase.lastError());
    FreeRetiredQueries();
}

// Runs the work in a transaction of its own, or joins the one already open; then it neither
// commits nor rolls back, and the outermost caller decides about everything. With a driver that
// has no transactions the work runs without one, and a failure leaves its earlier statements in
// effect.
void TWDOQtConnection::RunInTransaction(const std::function<void()>& work)
{
    const bool own = !FInTransaction && HasTransactions();
    if (own)
        BeginTransaction();
    try {
        work();
        if (own)
            CommitTransaction();
    } catch (...) {
        // After a failed commit the transaction is already gone and the flag cleared, so only a
        // failure of the work itself leads to a rollback here.
        if (own && FInTransaction) {
            try {
                RollbackTransaction();
            } catch (const std::exception&) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
}

// Keeps other writers off the table until the transaction ends, so that a key worked out from its
// contents is not taken by someone else meanwhile. Outside a transaction the lock would end with
// its own statement, so nothing is done. Both names go into the SQL as they are and must come
// quoted.
void TWDOQtConnection::ClaimTableForInsert(const QString& sqlTableName, const QString& sqlKeyField) const
{
    if (!FInTransaction)
        return;
    if (FDialect == TSQLDialect::PostgreSQL) {
        // Readers go on; a second writer of the table waits for the commit.
        Exec(u"LOCK TABLE "_s + sqlTableName + u" IN SHARE ROW EXCLUSIVE MODE"_s);
    } else if (FDialect == TSQLDialect::MySQL) {
        // The value is not used; FOR UPDATE makes MySQL lock what the statement reads until the
        // transaction ends.
        QSqlQuery query = NewQuery();
        if (!query.exec(u"SELECT MAX("_s + sqlKeyField + u") FROM "_s + sqlTableName + u" FOR UPDATE"_s))
            RaiseDriverError(query.lastError());
    } else if (FDialect == TSQLDialect::SQLite) {
        // A write as the transaction's first statement takes the file's write lock at once (waiting
        // for another writer as long as the busy timeout allows), before anything is read.
        Exec(u"UPDATE "_s + sqlTableName + u" SET "_s + sqlKeyField + u" = "_s + sqlKeyField +
             u" WHERE 1 = 0"_s);
    }
}

// Runs the work with writing blocked by the database where the dialect offers a way: a switch on
// SQLite, a read-only transaction on PostgreSQL and MySQL. For the other dialects the work simply
// runs, and the depth is not raised.
void TWDOQtConnection::RunReadOnly(const std::function<void()>& work)
{
    // A nested scope only counts, as the outer one already set the mode and must be the one to end
    // it. A server transaction under way cannot be replaced by a read-only one, so the work joins
    // it; SQLite's switch belongs to the connection and works inside a transaction as well.
    if (FReadOnlyDepth > 0 || (FInTransaction && FDialect != TSQLDialect::SQLite)) {
        ++FReadOnlyDepth;
        try {
            work();
        } catch (...) {
            --FReadOnlyDepth;
            throw;
        }
        --FReadOnlyDepth;
        return;
    }
    // How the scope begins and ends on this connection.
    std::function<void()> begin;
    std::function<void()> end;
    const auto run = [this](const QString& sql) {
        QSqlQuery& query = PreparedQuery(sql);
        if (!query.exec())
            RaiseDriverError(query.lastError());
        query.finish();
    };
    switch (FDialect) {
    case TSQLDialect::SQLite:
        begin = [run] { run(u"PRAGMA query_only = 1"_s); };
        end = [run] { run(u"PRAGMA query_only = 0"_s); };
        break;
    case TSQLDialect::PostgreSQL:
    case TSQLDialect::MySQL:
        // Qt's transaction() cannot ask for a read-only one, so the statement is sent directly and
        // the flag and number that BeginTransaction would set are kept by hand.
        begin = [this] {
            Exec(u"START TRANSACTION READ ONLY"_s);
            FInTransaction = true;
            ++FTransactionNumber;
        };
        // Nothing was written, so a rollback ends the transaction as well as a commit would. The
        // flag is cleared first, so a failing statement does not leave it set.
        end = [this] {
            FInTransaction = false;
            Exec(u"ROLLBACK"_s);
        };
        break;
    default:
        work();
        return;
    }
    // Begun before the depth is raised: if this fails, the exception leaves with the count
    // unchanged.
    begin();
    ++FReadOnlyDepth;
    try {
        work();
    } catch (...) {
        --FReadOnlyDepth;
        try {
            end();
        } catch (const std::exception&) {
            // The work's failure is the one to report.
        }
        FreeRetiredQueries();
        throw;
    }
    // Here the work has succeeded, so a failure to end the scope is not swallowed as above but
    // reaches the caller.
    --FReadOnlyDepth;
    end();
    FreeRetiredQueries();
}

// Returns the kept query for exactly this text, or prepares one. The list runs from the longest
// unused to the last used entry. The query lives behind a pointer, so the reference survives moves
// within the list, but not the query being retired and freed, which outside a transaction can
// happen at once.
QSqlQuery& TWDOQtConnection::PreparedQuery(const QString& sql)
{
    for (auto it = FPrepared.begin(); it != FPrepared.end(); ++it) {
        if (it->SQL == sql) {
            // Moves the hit to the end and the entries behind it one place forward; with A, B, C a
            // hit on A leaves B, C, A.
            std::rotate(it, it + 1, FPrepared.end());
            return *FPrepared.back().Query;
        }
    }
    auto query = std::make_unique<QSqlQuery>(FDatabase);
    query->setForwardOnly(true);
    // A text that fails to prepare raises before it is stored, so it leaves no entry behind.
    if (!query->prepare(sql))
        RaiseDriverError(query->lastError());
    // Enough for the reads and writes of every table of an object type, which come again for the
    // next object.
    constexpr size_t KeptStatements = 128;
    if (FPrepared.size() >= KeptStatements) {
        // The entry at the front has been unused the longest. It is retired and not destroyed, so
        // that during a transaction it lives on until the end of that transaction.
        FRetired.push_back(std::move(FPrepared.front().Query));
        FPrepared.erase(FPrepared.begin());
        FreeRetiredQueries();
    }
    FPrepared.push_back({sql, std::move(query)});
    return *FPrepared.back().Query;
}

// Forgets one text, so that its next use prepares it anew. An unknown text changes nothing in the
// list.
void TWDOQtConnection::DropPreparedQuery(const QString& sql)
{
    for (auto it = FPrepared.begin(); it != FPrepared.end(); ++it) {
        if (it->SQL == sql) {
            FRetired.push_back(std::move(it->Query));
            FPrepared.erase(it);
            break;
        }
    }
    FreeRetiredQueries();
}

// Empties all three lists. Driver queries and PostgreSQL names are retired and may outlast an open
// transaction; SQLite statements are finalized at once, so pointers obtained from SQLiteStatement
// end here.
void TWDOQtConnection::ClearPreparedQueries()
{
    for (TPreparedQuery& prepared : FPrepared)
        FRetired.push_back(std::move(prepared.Query));
    FPrepared.clear();
    FSQLiteStatements.clear();
    for (TKeptPostgreSQLStatement& kept : FPostgreSQLStatements)
        FRetiredPostgreSQLNames.push_back(kept.Statement->Name);
    FPostgreSQLStatements.clear();
    FreeRetiredQueries();
}

void TWDOQtConnection::TSQLiteStatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

// The counterpart of PreparedQuery on SQLite's own connection; FSQLite must be set. The list owns
// the statement. A kept one comes back as its last user left it, as neither a reset nor a clearing
// of its bindings happens here.
sqlite3_stmt* TWDOQtConnection::SQLiteStatement(const QString& sql)
{
    for (auto it = FSQLiteStatements.begin(); it != FSQLiteStatements.end(); ++it) {
        if (it->SQL == sql) {
            std::rotate(it, it + 1, FSQLiteStatements.end());
            return FSQLiteStatements.back().Statement.get();
        }
    }
    sqlite3_stmt* statement = nullptr;
    // The length is wanted in bytes, and a UTF-16 unit takes two. The flag tells SQLite that the
    // statement will be kept for long and used many times.
    const int result = sqlite3_prepare16_v3(FSQLite, sql.utf16(), int(sql.size() * 2),
                                            SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(statement);
        RaiseDriverError(SQLiteError(result, u"Unable to execute statement"_s));
    }
    // As many as PreparedQuery keeps.
    constexpr size_t KeptStatements = 128;
    // Unlike a driver query, the statement pushed out is finalized immediately, so a pointer to it
    // must not be held across calls for other texts.
    if (FSQLiteStatements.size() >= KeptStatements)
        FSQLiteStatements.erase(FSQLiteStatements.begin());
    FSQLiteStatements.push_back({sql, std::unique_ptr<sqlite3_stmt, TSQLiteStatementDeleter>(statement)});
    return statement;
}

void TWDOQtConnection::DropSQLiteStatement(const QString& sql)
{
    const auto found = std::find_if(FSQLiteStatements.begin(), FSQLiteStatements.end(),
                                    [&sql](const TSQLiteStatement& kept) { return kept.SQL == sql; });
    if (found != FSQLiteStatements.end())
        FSQLiteStatements.erase(found);
}

// SQLite keeps only the message of the latest call on the connection, so this has to run before
// another call replaces it.
QSqlError TWDOQtConnection::SQLiteError(int resultCode, const QString& description) const
{
    const void* message = FSQLite ? sqlite3_errmsg16(FSQLite) : nullptr;
    return QSqlError(description,
                     message ? QString::fromUtf16(static_cast<const char16_t*>(message)) : QString(),
                     QSqlError::StatementError, QString::number(resultCode));
}

void TWDOQtConnection::FreeRetiredQueries()
{
    // An aborted PostgreSQL transaction refuses every statement but its end, DEALLOCATE among
    // them. Clearing therefore waits; commit, rollback and the end of a read-only scope call this
    // again.
    if (FInTransaction)
        return;
    FRetired.clear();
    // The server's own view is asked as well, because a command still running or a transaction not
    // known to the flag would also get in the way. The names then stay in the list for a later
    // call.
    if (FRetiredPostgreSQLNames.empty() || !FPostgreSQL ||
        LibPQ().PQtransactionStatus(FPostgreSQL) != PQTRANS_IDLE)
        return;
    // The result is freed without a look at it: a name that cannot be released costs a little
    // memory on the server and is no reason to fail the caller.
    for (const QByteArray& name : FRetiredPostgreSQLNames)
        LibPQ().PQclear(LibPQ().PQexec(FPostgreSQL, QByteArray("DEALLOCATE " + name).constData()));
    FRetiredPostgreSQLNames.clear();
}

namespace TWDOQtConnectionDetail {

// The statement with its placeholders (":" and a name) as PostgreSQL's "$1", "$2", ... (each
// spelling one number, in the order of its first use, as TWDODatabase::PrepareParameters lists the
// ":P" ones) and their spellings; false where the text holds a "?", which Qt's driver binds too.
bool PostgreSQLText(const QString& sql, QByteArray& text, QStringList& spellings)
{
    // For example "A = :P0 OR B = :P1 OR C = :P0" becomes "A = $1 OR B = $2 OR C = $1" with the
    // spellings ":P0" and ":P1". The text is set only on success, while the spellings may already
    // hold entries when false is returned.
    QString converted;
    converted.reserve(sql.size());
    QChar quote;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            // A doubled quote inside a literal needs no case of its own: the first closes the
            // literal and the second opens it again at once.
            if (c == quote)
                quote = QChar();
            converted += c;
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
            converted += c;
            continue;
        }
        if (c == u'?')
            return false;
        const bool nameFollows = i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_');
        // A cast such as "X::date" has to stay as it is. Its first colon is followed by no name,
        // and its second has a colon before it.
        if (c != u':' || !nameFollows || (i > 0 && sql[i - 1] == u':')) {
            converted += c;
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
            ++end;
        const QString spelling = sql.mid(i, end - i);
        // A spelling met again gets its old number, so one value serves all its places.
        qsizetype number = spellings.indexOf(spelling);
        if (number < 0) {
            number = spellings.size();
            spellings.append(spelling);
        }
        converted += u'$' + QString::number(number + 1);
        // Set to the last character of the name, as the loop moves on by one itself.
        i = end - 1;
    }
    text = converted.toUtf8();
    return true;
}

} // namespace TWDOQtConnectionDetail

// Returns null without the library's own connection and also while a command is still in progress
// on it, for example a result the driver is still fetching, as libpq takes no second command
// meanwhile.
pg_conn* TWDOQtConnection::PostgreSQLHandle() const
{
    if (!FPostgreSQL || LibPQ().PQtransactionStatus(FPostgreSQL) == PQTRANS_ACTIVE)
        return nullptr;
    return FPostgreSQL;
}

// Returns the kept or newly prepared statement, or null when the text cannot be converted.
// FPostgreSQL has to be set, which PostgreSQLHandle tells. The list owns the result and may drop
// it when other texts are prepared.
const TWDOPostgreSQLStatement* TWDOQtConnection::PostgreSQLStatement(const QString& sql)
{
    for (auto it = FPostgreSQLStatements.begin(); it != FPostgreSQLStatements.end(); ++it) {
        if (it->SQL == sql) {
            std::rotate(it, it + 1, FPostgreSQLStatements.end());
            return FPostgreSQLStatements.back().Statement.get();
        }
    }
    auto statement = std::make_unique<TWDOPostgreSQLStatement>();
    QByteArray text;
    if (!TWDOQtConnectionDetail::PostgreSQLText(sql, text, statement->Spellings))
        return nullptr;
    const TLibPQLibrary& pq = LibPQ();
    // The number is never used twice, because a retired name can still exist on the server and
    // preparing under it again would fail.
    statement->Name = "borlex_" + QByteArray::number(++FPostgreSQLNames);
    // No parameter types are given, so the server infers them from the places where the parameters
    // stand.
    PGresult* prepared = pq.PQprepare(FPostgreSQL, statement->Name.constData(), text.constData(),
                                      int(statement->Spellings.size()), nullptr);
    if (pq.PQresultStatus(prepared) != PGRES_COMMAND_OK) {
        // The error is built before the result is freed, as the SQLSTATE is read from that result.
        const QSqlError error = PostgreSQLError(prepared, u"Unable to prepare statement"_s);
        pq.PQclear(prepared);
        RaiseDriverError(error);
    }
    pq.PQclear(prepared);
    // Asks for the column types once, without running the statement, so they are known for each
    // later run.
    PGresult* described = pq.PQdescribePrepared(FPostgreSQL, statement->Name.constData());
    if (pq.PQresultStatus(described) != PGRES_COMMAND_OK) {
        const QSqlError error = PostgreSQLError(described, u"Unable to prepare statement"_s);
        pq.PQclear(described);
        // Preparing succeeded, so the name exists on the server although the statement is not
        // kept, and it has to be released later.
        FRetiredPostgreSQLNames.push_back(statement->Name);
        RaiseDriverError(error);
    }
    for (int c = 0; c < pq.PQnfields(described); ++c)
        statement->ColumnTypes.push_back(pq.PQftype(described, c));
    pq.PQclear(described);
    // As many as PreparedQuery keeps.
    constexpr size_t KeptStatements = 128;
    if (FPostgreSQLStatements.size() >= KeptStatements) {
        FRetiredPostgreSQLNames.push_back(FPostgreSQLStatements.front().Statement->Name);
        FPostgreSQLStatements.erase(FPostgreSQLStatements.begin());
        FreeRetiredQueries();
    }
    FPostgreSQLStatements.push_back({sql, std::move(statement)});
    return FPostgreSQLStatements.back().Statement.get();
}

void TWDOQtConnection::DropPostgreSQLStatement(const QString& sql)
{
    const auto found =
        std::find_if(FPostgreSQLStatements.begin(), FPostgreSQLStatements.end(),
                     [&sql](const TKeptPostgreSQLStatement& kept) { return kept.SQL == sql; });
    if (found == FPostgreSQLStatements.end())
        return;
    FRetiredPostgreSQLNames.push_back(found->Statement->Name);
    FPostgreSQLStatements.erase(found);
    FreeRetiredQueries();
}

// The error takes the form that Qt's driver gives it, with the SQLSTATE in parentheses behind the
// message and as the native code. WDO_ClassifyDriverError and WDO_IsConflictError read that code,
// so both ways of running a statement are judged alike. The result may be null; the code is then
// empty.
QSqlError TWDOQtConnection::PostgreSQLError(const pg_result* result, const QString& description) const
{
    const TLibPQLibrary& pq = LibPQ();
    QString message = QString::fromUtf8(FPostgreSQL ? pq.PQerrorMessage(FPostgreSQL) : "");
    QString code;
    if (result) {
        const char* state = pq.PQresultErrorField(result, PG_DIAG_SQLSTATE);
        code = QString::fromLatin1(state ? state : "");
        message += u'(' + code + u')';
    }
    return QSqlError(u"QPSQL: "_s + description, message, QSqlError::StatementError, code);
}

TWDOColumnInfo TWDOQtConnection::ColumnOf(const QSqlQuery& query, int column) const
{
    using namespace TWDOQtConnectionDetail;
    const QSqlField field = query.record().field(column);
    TWDOColumnInfo info;
    switch (FDialect) {
    case TSQLDialect::SQLite: {
        // The declared type of an SQLite column is read from the statement behind the query, and
        // the variant's type name is checked before its pointer is used.
        const QVariant handle = query.result() ? query.result()->handle() : QVariant();
        const char* declared = nullptr;
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0) {
            if (sqlite3_stmt* statement = *static_cast<sqlite3_stmt* const*>(handle.constData()))
                declared = sqlite3_column_decltype(statement, column);
        }
        // An expression such as COUNT(*) has no declared type, so the type of the value has to
        // serve.
        if (declared)
            info = SQLiteColumn(QString::fromUtf8(declared));
        else
            info.DataType = DataTypeOfMetaType(field.metaType());
        break;
    }
    case TSQLDialect::PostgreSQL:
        info.DataType = PostgreSQLDataType(field.typeID());
        // Only texts of limited length get a size; memos and all other kinds keep the default of
        // TWDOColumnInfo.
        if (WDO_IsStringKind(info.DataType) && !WDO_IsMemoKind(info.DataType))
            info.Size = std::max(0, field.length());
        break;
    case TSQLDialect::MySQL:
        info.DataType = MySQLDataType(field.typeID(), field.metaType().id() == QMetaType::QByteArray);
        // The driver's length is in bytes: 160 with four bytes per character is a column of 40
        // characters.
        if (WDO_IsStringKind(info.DataType) && !WDO_IsMemoKind(info.DataType))
            info.Size = std::max(0, field.length()) / FMySQLCharBytes;
        break;
    case TSQLDialect::Unknown:
    case TSQLDialect::MSAccess:
    case TSQLDialect::MSSQLServer:
    case TSQLDialect::Oracle:
        info.DataType = ODBCDataType(field.typeID());
        if (info.DataType == wdft_Unknown)
            info.DataType = DataTypeOfMetaType(field.metaType());
        if (WDO_IsStringKind(info.DataType) && !WDO_IsMemoKind(info.DataType))
            info.Size = std::max(0, field.length());
        break;
    }
    // A last attempt by the value's type for servers whose type number was not recognised. SQLite
    // is left out, as its branch has already used the value type where no type was declared.
    if (info.DataType == wdft_Unknown && FDialect != TSQLDialect::SQLite)
        info.DataType = DataTypeOfMetaType(field.metaType());
    info.Name = field.name();
    return info;
}

QList<TWDOColumnInfo> TWDOQtConnection::Columns(const QSqlQuery& query) const
{
    QList<TWDOColumnInfo> columns;
    const int count = query.record().count();
    columns.reserve(count);
    for (int i = 0; i < count; ++i)
        columns.append(ColumnOf(query, i));
    return columns;
}

// Describes the columns of a statement run on SQLite's own connection as ColumnOf does for the
// driver. onRow has to be true only while the statement stands on a row, since SQLite defines a
// value type only then; without a row an expression column stays unknown.
QList<TWDOColumnInfo> TWDOQtConnection::SQLiteColumns(sqlite3_stmt* statement, bool onRow)
{
    using namespace TWDOQtConnectionDetail;
    QList<TWDOColumnInfo> columns;
    const int count = sqlite3_column_count(statement);
    columns.reserve(count);
    for (int i = 0; i < count; ++i) {
        TWDOColumnInfo info;
        if (const char* declared = sqlite3_column_decltype(statement, i)) {
            info = SQLiteColumn(QString::fromUtf8(declared));
        } else {
            // The driver types such a column by the value of the first row.
            switch (onRow ? sqlite3_column_type(statement, i) : SQLITE_NULL) {
            case SQLITE_INTEGER:
                info.DataType = DataTypeOfMetaType(QMetaType(QMetaType::Int));
                break;
            case SQLITE_FLOAT:
                info.DataType = DataTypeOfMetaType(QMetaType(QMetaType::Double));
                break;
            case SQLITE_BLOB:
                info.DataType = DataTypeOfMetaType(QMetaType(QMetaType::QByteArray));
                break;
            case SQLITE_TEXT:
                info.DataType = DataTypeOfMetaType(QMetaType(QMetaType::QString));
                break;
            default:
                info.DataType = wdft_Unknown;
                break;
            }
        }
        // The driver drops the double quotes of a name.
        const auto* name = static_cast<const char16_t*>(sqlite3_column_name16(statement, i));
        info.Name = name ? QString::fromUtf16(name).remove(u'"') : QString();
        columns.append(info);
    }
    return columns;
}

QList<TWDOColumnInfo> TWDOQtConnection::PostgreSQLColumns(const pg_result* result)
{
    using namespace TWDOQtConnectionDetail;
    const TLibPQLibrary& pq = LibPQ();
    QList<TWDOColumnInfo> columns;
    const int count = pq.PQnfields(result);
    columns.reserve(count);
    for (int i = 0; i < count; ++i) {
        TWDOColumnInfo info;
        info.DataType = PostgreSQLDataType(int(pq.PQftype(result, i)));
        if (WDO_IsStringKind(info.DataType) && !WDO_IsMemoKind(info.DataType)) {
            // The driver's length: the fixed size, else the declared one (the modifier less its
            // four bytes of header).
            int length = pq.PQfsize(result, i);
            const int modifier = pq.PQfmod(result, i);
            // A VARCHAR(40) has no fixed size, which gives -1, and the modifier 44, which gives
            // 40. Without a declared length the modifier is -1 as well, and the size ends as 0.
            if (length == -1 && modifier >= 4)
                length = modifier - 4;
            info.Size = std::max(0, length);
        }
        info.Name = QString::fromUtf8(pq.PQfname(result, i));
        columns.append(info);
    }
    return columns;
}

// Turns a date value into what is bound to a parameter: a date or time object for the ODBC
// dialects, an ISO text for the others. A date and time comes out as "2024-03-05 12:00:00.000", a
// wdft_Date stops after the day, and a wdft_Time has the part after the blank only.
QVariant TWDOQtConnection::DateValue(double dateTime, int32_t dataType) const
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    Ext_DecodeDateTime(dateTime, year, month, day, hour, minute, second, msec);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    const bool odbc = FDialect != TSQLDialect::SQLite && FDialect != TSQLDialect::PostgreSQL &&
                      FDialect != TSQLDialect::MySQL;
    if (odbc) {
        if (dataType == wdft_Date)
            return date;
        if (dataType == wdft_Time)
            return time;
        return QDateTime(date, time);
    }
    // Texts in the ISO forms: they compare as the literals do on SQLite, and PostgreSQL and
    // MySQL read them whatever the time zone of the session. Written digit by digit, as every
    // date of a large insert comes here.
    char16_t buffer[23];
    qsizetype size = 0;
    // Writes from the last digit back, so leading zeros appear by themselves: 7 in two digits is
    // "07". It advances by exactly the given width, and the longest form,
    // 4+1+2+1+2+1+2+1+2+1+2+1+3, fills the 23 places of the buffer.
    const auto put = [&](int value, int digits) {
        for (int d = digits - 1; d >= 0; --d) {
            buffer[size + d] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        }
        size += digits;
    };
    if (dataType != wdft_Time) {
        put(year, 4);
        buffer[size++] = u'-';
        put(month, 2);
        buffer[size++] = u'-';
        put(day, 2);
        if (dataType == wdft_Date)
            return QString(reinterpret_cast<const QChar*>(buffer), size);
        buffer[size++] = u' ';
    }
    put(hour, 2);
    buffer[size++] = u':';
    put(minute, 2);
    buffer[size++] = u':';
    put(second, 2);
    buffer[size++] = u'.';
    put(msec, 3);
    return QString(reinterpret_cast<const QChar*>(buffer), size);
}

// Reads a column value of whatever type the driver delivers as a date value. Null, an invalid date
// and an unreadable text all give 0.0, and none of them raises.
double TWDOQtConnection::DateTimeOfValue(const QVariant& value)
{
    if (value.isNull())
        return 0.0;
    QDate date;
    QTime time(0, 0);
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        date = value.toDate();
        break;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        date = dt.date();
        time = dt.time();
        break;
    }
    case QMetaType::QTime:
        // The day zero of the date values, so a time alone becomes a mere fraction of a day: 06:00
        // is 0.25.
        date = QDate(1899, 12, 30);
        time = value.toTime();
        break;
    default: {
        const QString text = value.toString().trimmed();
        // The separator tells the two forms apart: a dash at position 4 means year first, a dot at
        // position 2 means day first as in "05.03.2024". A text that is shorter or has neither
        // counts as no date.
        if (text.size() >= 10 && text[4] == u'-')
            return TWDOQtConnectionDetail::ISODateTime(text);
        if (text.size() >= 10 && text[2] == u'.') {
            try {
                return Ext_StrToDateTimeDMY(text);
            } catch (const std::exception&) {
                // Ext_StrToDateTimeDMY raises on a text it cannot read; here that is only another
                // case of no date, so one bad value does not stop the reading of a row.
                return 0.0;
            }
        }
        break;
    }
    }
    if (!date.isValid())
        return 0.0;
    if (!time.isValid())
        time = QTime(0, 0);
    double result = 0.0;
    Ext_EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                       time.msec(), result);
    return result;
}

// Gives the day-first text of a column value, with milliseconds behind a colon when the time is
// wanted: "2024-03-05 14:30:00.5" becomes "05.03.2024 14:30:00:500", or "05.03.2024" without the
// time. A value that is no date gives an empty text.
QString TWDOQtConnection::RecordDateText(const QVariant& value, bool withTime)
{
    using TWDOQtConnectionDetail::DigitsAt;
    // The ISO texts that SQLite keeps are rearranged as they are, without a date parser.
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        const int year = DigitsAt(text, 0, 4);
        const int month = DigitsAt(text, 5, 2);
        const int day = DigitsAt(text, 8, 2);
        const bool plainDate = text.size() == 10;
        const bool dateTime =
            text.size() >= 19 && text[10] == u' ' && text[13] == u':' && text[16] == u':' &&
            DigitsAt(text, 11, 2) >= 0 && DigitsAt(text, 14, 2) >= 0 && DigitsAt(text, 17, 2) >= 0 &&
            (text.size() == 19 || (text[19] == u'.' && DigitsAt(text, 20, text.size() - 20) >= 0));
        // The digits are tested first, since the day found at position 8 proves that the dashes
        // can be indexed. A plain date has no hour, and the -1 it gets passes the last test. Other
        // texts, those with a "T" among them, go the longer way below.
        if (year >= 0 && month >= 0 && day >= 0 && text[4] == u'-' && text[7] == u'-' &&
            (plainDate || dateTime) && QDate::isValid(year, month, day) && DigitsAt(text, 11, 2) < 24) {
            // 30.12.1899 is the day whose value is 0, which stands for no date; it must not appear
            // as a real one.
            const bool dayZero = year == 1899 && month == 12 && day == 30;
            QString result;
            result.reserve(23);
            result.append(QStringView(text).mid(8, 2))
                .append(u'.')
                .append(QStringView(text).mid(5, 2))
                .append(u'.');
            result.append(QStringView(text).left(4));
            if (!withTime)
                return dayZero ? QString() : result;
            if (plainDate) {
                if (dayZero)
                    return QString();
                return result + u" 00:00:00:000"_s;
            }
            // The time is copied as it stands, from "hh" to the seconds; only the separator before
            // the milliseconds changes from "." to ":".
            result.append(u' ').append(QStringView(text).mid(11, 8)).append(u':');
            // The fraction is cut or filled up to three digits: ".1234" gives "123", ".5" gives
            // "500", and a missing one gives "000".
            QString millis = text.size() > 20 ? text.mid(20, 3) : QString();
            while (millis.size() < 3)
                millis.append(u'0');
            result.append(millis);
            // Day zero at midnight is the value 0.0 and is left empty, as in the test after
            // DateTimeOfValue below. With a time it stays, since it then carries a time of day.
            if (dayZero && result.endsWith(u" 00:00:00:000"_s))
                return QString();
            return result;
        }
    }
    // Date and time objects and all texts not handled above go through the date value.
    const double dateTime = DateTimeOfValue(value);
    if (dateTime == 0.0)
        return QString();
    return withTime ? Ext_DateTimeToStrMs(dateTime) : Ext_DateToStrDMY(dateTime);
}
