#pragma once

// The limit's statements over the database's own C interface: sqlite3 on a SQLite file, libpq on
// PostgreSQL, the MariaDB C connector (libmariadb) on MariaDB. Each statement is prepared once
// (sqlite3_prepare_v2, PQprepare, mysql_stmt_prepare) and run with its values bound (sqlite3_bind_*,
// PQexecPrepared with the values as texts, mysql_stmt_bind_param); the rows of a select are read as
// texts. A benchmark that includes this links SQLite::SQLite3, PostgreSQL::PostgreSQL and
// PkgConfig::BENCH_MARIADB.

#include "BorlexBenchDatabases.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <libpq-fe.h>
#include <mysql.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The statements on a SQLite file through sqlite3 itself.
class TBenchSQLiteStatements : public TBenchPlainStatements
{
public:
    explicit TBenchSQLiteStatements(const QString& file)
    {
        if (sqlite3_open_v2(file.toUtf8().constData(), &FDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            Fail();
        else
            sqlite3_busy_timeout(FDb, 5000);
    }
    ~TBenchSQLiteStatements() override
    {
        for (sqlite3_stmt* statement : FStatements)
            sqlite3_finalize(statement);
        sqlite3_close(FDb);
    }
    TBenchSQLiteStatements(const TBenchSQLiteStatements&) = delete;
    TBenchSQLiteStatements& operator=(const TBenchSQLiteStatements&) = delete;

    bool Connected() const { return FDb && FLastError.isEmpty(); }
    TSQLDialect Dialect() const override { return TSQLDialect::SQLite; }
    int Prepare(const QString& sql) override
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(FDb, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            Fail();
            std::printf("prepare failed: %s\n", FLastError.toUtf8().constData());
            return -1;
        }
        FStatements.push_back(statement);
        return int(FStatements.size()) - 1;
    }
    bool Execute(int statement, const std::vector<QVariant>& values) override
    {
        sqlite3_stmt* s = FStatements[size_t(statement)];
        Bind(s, values);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        return Done(s, rc);
    }
    bool Read(int statement, const std::vector<QVariant>& values, std::vector<QString>& texts) override
    {
        // Numbers are read as numbers and written as texts the way Qt writes them (shortest exact
        // digits), not through SQLite's own slower formatting.
        return ReadRows(statement, values, [&](sqlite3_stmt* s, int c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_NULL:
                texts.emplace_back();
                break;
            case SQLITE_INTEGER:
                texts.push_back(QString::number(sqlite3_column_int64(s, c)));
                break;
            case SQLITE_FLOAT:
                texts.push_back(QString::number(sqlite3_column_double(s, c), 'g', QLocale::FloatingPointShortest));
                break;
            default: {
                const void* text = sqlite3_column_text16(s, c);
                texts.push_back(QString(static_cast<const QChar*>(text), sqlite3_column_bytes16(s, c) / 2));
            }
            }
        });
    }
    bool ReadBytes(int statement, const std::vector<QVariant>& values, std::vector<QByteArray>& bytes) override
    {
        return ReadRows(statement, values, [&](sqlite3_stmt* s, int c) {
            const char* data = static_cast<const char*>(sqlite3_column_blob(s, c));
            bytes.push_back(data ? QByteArray(data, sqlite3_column_bytes(s, c)) : QByteArray());
        });
    }
    bool Run(const QString& sql) override
    {
        if (sqlite3_exec(FDb, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
        Fail();
        return false;
    }
    bool Begin() override { return Run(QStringLiteral("BEGIN")); }
    bool Commit() override { return Run(QStringLiteral("COMMIT")); }
    bool Rollback() override { return Run(QStringLiteral("ROLLBACK")); }

private:
    // Steps through the select's rows and hands every column of each to take.
    template <class Take> bool ReadRows(int statement, const std::vector<QVariant>& values, Take take)
    {
        sqlite3_stmt* s = FStatements[size_t(statement)];
        Bind(s, values);
        const int columns = sqlite3_column_count(s);
        FLastColumnCount = columns;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                take(s, c);
        return Done(s, rc);
    }

    // The values stay alive until the statement is reset, so they are bound without a copy.
    void Bind(sqlite3_stmt* s, const std::vector<QVariant>& values)
    {
        FTexts.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const QVariant& value = values[i];
            const int n = int(i) + 1;
            switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
            case QMetaType::UnknownType:
                sqlite3_bind_null(s, n);
                break;
            case QMetaType::Double:
                sqlite3_bind_double(s, n, value.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
                sqlite3_bind_int64(s, n, value.toLongLong());
                break;
            case QMetaType::QByteArray: {
                const QByteArray& blob = *static_cast<const QByteArray*>(value.constData());
                sqlite3_bind_blob(s, n, blob.constData(), int(blob.size()), SQLITE_STATIC);
                break;
            }
            default:
                FTexts[i] = value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate)
                                                               : value.toString();
                sqlite3_bind_text16(s, n, FTexts[i].utf16(), int(FTexts[i].size() * 2), SQLITE_STATIC);
            }
        }
    }
    bool Done(sqlite3_stmt* s, int rc)
    {
        sqlite3_reset(s);
        if (rc == SQLITE_DONE)
            return true;
        Fail();
        return false;
    }
    void Fail() { FLastError = QString::fromUtf8(sqlite3_errmsg(FDb)); }

    sqlite3* FDb = nullptr;
    std::vector<sqlite3_stmt*> FStatements;
    std::vector<QString> FTexts;
};

// The statements on PostgreSQL through libpq itself; "?" marks become $1, $2, ...
class TBenchLibpqStatements : public TBenchPlainStatements
{
public:
    explicit TBenchLibpqStatements(const TBenchBackend& backend)
    {
        const QByteArray host = backend.Host.toUtf8();
        const QByteArray port = QByteArray::number(backend.Port);
        const QByteArray database = backend.Database.toUtf8();
        const QByteArray user = backend.User.toUtf8();
        const QByteArray password = backend.Password.toUtf8();
        const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
        const char* values[] = {host.constData(), port.constData(),     database.constData(),
                                user.constData(), password.constData(), nullptr};
        FConnection = PQconnectdbParams(keys, values, 0);
        if (PQstatus(FConnection) != CONNECTION_OK)
            FLastError = QString::fromUtf8(PQerrorMessage(FConnection));
    }
    ~TBenchLibpqStatements() override { PQfinish(FConnection); }
    TBenchLibpqStatements(const TBenchLibpqStatements&) = delete;
    TBenchLibpqStatements& operator=(const TBenchLibpqStatements&) = delete;

    bool Connected() const { return PQstatus(FConnection) == CONNECTION_OK; }
    TSQLDialect Dialect() const override { return TSQLDialect::PostgreSQL; }
    int Prepare(const QString& sql) override
    {
        QByteArray numbered;
        int marks = 0;
        for (const char c : sql.toUtf8())
            if (c == '?')
                numbered += '$' + QByteArray::number(++marks);
            else
                numbered += c;
        const std::string name = "s" + std::to_string(FNames.size());
        if (!Check(PQprepare(FConnection, name.c_str(), numbered.constData(), 0, nullptr))) {
            std::printf("prepare failed: %s\n", FLastError.toUtf8().constData());
            return -1;
        }
        FNames.push_back(name);
        return int(FNames.size()) - 1;
    }
    bool Execute(int statement, const std::vector<QVariant>& values) override
    {
        return Check(ExecutePrepared(statement, values));
    }
    bool Read(int statement, const std::vector<QVariant>& values, std::vector<QString>& texts) override
    {
        return ReadRows(statement, values, 0, [&](const char* data, int length) {
            texts.push_back(data ? QString::fromUtf8(data, length) : QString());
        });
    }
    // Asks for the rows in binary form: a blob as stored, a text as its UTF-8.
    bool ReadBytes(int statement, const std::vector<QVariant>& values, std::vector<QByteArray>& bytes) override
    {
        return ReadRows(statement, values, 1, [&](const char* data, int length) {
            bytes.push_back(data ? QByteArray(data, length) : QByteArray());
        });
    }
    bool Run(const QString& sql) override { return Check(PQexec(FConnection, sql.toUtf8().constData())); }
    bool Begin() override { return Check(PQexec(FConnection, "BEGIN")); }
    bool Commit() override { return Check(PQexec(FConnection, "COMMIT")); }
    bool Rollback() override { return Check(PQexec(FConnection, "ROLLBACK")); }

private:
    // Runs the select and hands every value of every row to take (none for NULL).
    template <class Take>
    bool ReadRows(int statement, const std::vector<QVariant>& values, int resultFormat, Take take)
    {
        PGresult* result = ExecutePrepared(statement, values, resultFormat);
        if (PQresultStatus(result) == PGRES_TUPLES_OK) {
            const int rows = PQntuples(result);
            const int columns = PQnfields(result);
            FLastColumnCount = columns;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    take(PQgetisnull(result, r, c) ? nullptr : PQgetvalue(result, r, c), PQgetlength(result, r, c));
        }
        return Check(result);
    }
    // Blobs go as binary values, everything else as text.
    PGresult* ExecutePrepared(int statement, const std::vector<QVariant>& values, int resultFormat = 0)
    {
        FTexts.resize(values.size());
        FValues.resize(values.size());
        FLengths.assign(values.size(), 0);
        FFormats.assign(values.size(), 0);
        for (size_t i = 0; i < values.size(); ++i) {
            const QVariant& value = values[i];
            if (value.isNull()) {
                FValues[i] = nullptr;
                continue;
            }
            switch (value.typeId()) {
            case QMetaType::QByteArray:
                FTexts[i] = value.toByteArray();
                FFormats[i] = 1;
                break;
            case QMetaType::Double:
                FTexts[i] = QByteArray::number(value.toDouble(), 'g', 17);
                break;
            case QMetaType::QDate:
                FTexts[i] = value.toDate().toString(Qt::ISODate).toUtf8();
                break;
            default:
                FTexts[i] = value.toString().toUtf8();
            }
            FValues[i] = FTexts[i].constData();
            FLengths[i] = int(FTexts[i].size());
        }
        return PQexecPrepared(FConnection, FNames[size_t(statement)].c_str(), int(values.size()),
                              FValues.data(), FLengths.data(), FFormats.data(), resultFormat);
    }
    // Takes the result and clears it; false with the message when the statement failed.
    bool Check(PGresult* result)
    {
        const ExecStatusType status = PQresultStatus(result);
        const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        if (!ok)
            FLastError = QString::fromUtf8(PQresultErrorMessage(result));
        PQclear(result);
        return ok;
    }

    PGconn* FConnection = nullptr;
    std::vector<std::string> FNames;
    std::vector<QByteArray> FTexts;
    std::vector<const char*> FValues;
    std::vector<int> FLengths;
    std::vector<int> FFormats;
};

// The statements on MariaDB through its C connector itself (libmariadb's prepared statements): the
// values are bound in their own types (numbers as numbers, dates as dates, blobs as bytes), the
// rows fetched one by one into buffers bound once per statement.
class TBenchMariaDBStatements : public TBenchPlainStatements
{
public:
    explicit TBenchMariaDBStatements(const TBenchBackend& backend) : FConnection(mysql_init(nullptr))
    {
        if (!FConnection) {
            FLastError = QStringLiteral("mysql_init failed");
            return;
        }
        mysql_options(FConnection, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        FConnected = mysql_real_connect(
                         FConnection, backend.Host.toUtf8().constData(), backend.User.toUtf8().constData(),
                         backend.Password.toUtf8().constData(), backend.Database.toUtf8().constData(),
                         unsigned(backend.Port), nullptr, 0) != nullptr;
        if (!FConnected)
            Fail();
    }
    ~TBenchMariaDBStatements() override
    {
        for (TStatement& statement : FStatements)
            mysql_stmt_close(statement.Handle);
        if (FConnection)
            mysql_close(FConnection);
    }
    TBenchMariaDBStatements(const TBenchMariaDBStatements&) = delete;
    TBenchMariaDBStatements& operator=(const TBenchMariaDBStatements&) = delete;

    bool Connected() const { return FConnected; }
    TSQLDialect Dialect() const override { return TSQLDialect::MySQL; }
    int Prepare(const QString& sql) override
    {
        MYSQL_STMT* handle = mysql_stmt_init(FConnection);
        const QByteArray text = sql.toUtf8();
        if (!handle || mysql_stmt_prepare(handle, text.constData(), text.size()) != 0) {
            FLastError = QString::fromUtf8(handle ? mysql_stmt_error(handle) : mysql_error(FConnection));
            if (handle)
                mysql_stmt_close(handle);
            std::printf("prepare failed: %s\n", FLastError.toUtf8().constData());
            return -1;
        }
        FStatements.emplace_back();
        FStatements.back().Handle = handle;
        return int(FStatements.size()) - 1;
    }
    bool Execute(int statement, const std::vector<QVariant>& values) override
    {
        TStatement& s = FStatements[size_t(statement)];
        if (!BindAndExecute(s, values))
            return false;
        // A select run as a statement: its rows are dropped.
        if (mysql_stmt_field_count(s.Handle) > 0)
            mysql_stmt_free_result(s.Handle);
        return true;
    }
    bool Read(int statement, const std::vector<QVariant>& values, std::vector<QString>& texts) override
    {
        // Numbers are fetched as numbers and written as texts the way Qt writes them.
        return ReadRows(statement, values, false, [&](const TColumn& column) {
            if (column.Null)
                texts.emplace_back();
            else if (column.Kind == ck_Integer)
                texts.push_back(column.Unsigned ? QString::number(quint64(column.Integer))
                                                : QString::number(column.Integer));
            else if (column.Kind == ck_Real)
                texts.push_back(QString::number(column.Real, 'g', QLocale::FloatingPointShortest));
            else
                texts.push_back(QString::fromUtf8(column.Bytes.data(), qsizetype(column.Length)));
        });
    }
    // Every column fetched as bytes: texts in UTF-8, blobs as stored, numbers as the connector
    // writes them.
    bool ReadBytes(int statement, const std::vector<QVariant>& values,
                   std::vector<QByteArray>& bytes) override
    {
        return ReadRows(statement, values, true, [&](const TColumn& column) {
            bytes.push_back(column.Null ? QByteArray()
                                        : QByteArray(column.Bytes.data(), qsizetype(column.Length)));
        });
    }
    bool Run(const QString& sql) override
    {
        const QByteArray text = sql.toUtf8();
        if (mysql_real_query(FConnection, text.constData(), text.size()) != 0)
            return Fail();
        if (MYSQL_RES* rows = mysql_store_result(FConnection))
            mysql_free_result(rows);
        else if (mysql_field_count(FConnection) != 0)
            return Fail();
        return true;
    }
    bool Begin() override { return Run(QStringLiteral("START TRANSACTION")); }
    bool Commit() override { return mysql_commit(FConnection) == 0 || Fail(); }
    bool Rollback() override { return mysql_rollback(FConnection) == 0 || Fail(); }

private:
    enum TColumnKind
    {
        ck_Integer,
        ck_Real,
        ck_Bytes
    };
    // One column of a select's rows: the buffer its values are fetched into.
    struct TColumn
    {
        TColumnKind Kind = ck_Bytes;
        bool Unsigned = false;
        long long Integer = 0;
        double Real = 0;
        std::vector<char> Bytes;
        unsigned long Length = 0;
        my_bool Null = 0;
        my_bool Truncated = 0;
    };
    struct TStatement
    {
        MYSQL_STMT* Handle = nullptr;
        // The result columns, bound for texts or for bytes once, when first read so.
        bool ResultsBound = false;
        bool ResultsAsBytes = false;
        std::vector<TColumn> Columns;
        std::vector<MYSQL_BIND> Results;
    };

    // Binds the values (they stay in the members until the next statement runs) and executes.
    bool BindAndExecute(TStatement& s, const std::vector<QVariant>& values)
    {
        const size_t n = values.size();
        FParams.assign(n, MYSQL_BIND{});
        FTexts.resize(n);
        FNumbers.resize(n);
        FDates.resize(n);
        FLengths.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const QVariant& value = values[i];
            MYSQL_BIND& bind = FParams[i];
            switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
            case QMetaType::UnknownType:
                bind.buffer_type = MYSQL_TYPE_NULL;
                break;
            case QMetaType::Double:
                FNumbers[i].Real = value.toDouble();
                bind.buffer_type = MYSQL_TYPE_DOUBLE;
                bind.buffer = &FNumbers[i].Real;
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
                FNumbers[i].Integer = value.toLongLong();
                bind.buffer_type = MYSQL_TYPE_LONGLONG;
                bind.buffer = &FNumbers[i].Integer;
                break;
            case QMetaType::QDate: {
                const QDate date = value.toDate();
                FDates[i] = MYSQL_TIME{};
                FDates[i].year = unsigned(date.year());
                FDates[i].month = unsigned(date.month());
                FDates[i].day = unsigned(date.day());
                FDates[i].time_type = MYSQL_TIMESTAMP_DATE;
                bind.buffer_type = MYSQL_TYPE_DATE;
                bind.buffer = &FDates[i];
                break;
            }
            default: {
                const bool blob = value.typeId() == QMetaType::QByteArray;
                FTexts[i] = blob ? value.toByteArray() : value.toString().toUtf8();
                FLengths[i] = static_cast<unsigned long>(FTexts[i].size());
                bind.buffer_type = blob ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
                bind.buffer = const_cast<char*>(FTexts[i].constData());
                bind.buffer_length = FLengths[i];
                bind.length = &FLengths[i];
            }
            }
        }
        if ((n > 0 && mysql_stmt_bind_param(s.Handle, FParams.data()) != 0) ||
            mysql_stmt_execute(s.Handle) != 0)
            return Fail(s);
        return true;
    }

    // Fetches the select's rows and hands every column of each to take.
    template <class Take>
    bool ReadRows(int statement, const std::vector<QVariant>& values, bool asBytes, Take take)
    {
        TStatement& s = FStatements[size_t(statement)];
        if ((!s.ResultsBound || s.ResultsAsBytes != asBytes) && !BindResults(s, asBytes))
            return false;
        if (!BindAndExecute(s, values))
            return false;
        FLastColumnCount = int(s.Columns.size());
        int rc;
        while ((rc = mysql_stmt_fetch(s.Handle)) == 0 || rc == MYSQL_DATA_TRUNCATED) {
            if (rc == MYSQL_DATA_TRUNCATED && !FetchTruncated(s))
                break;
            for (const TColumn& column : s.Columns)
                take(column);
        }
        const bool ok = rc == MYSQL_NO_DATA || Fail(s);
        mysql_stmt_free_result(s.Handle);
        return ok;
    }

    // The result buffers of the statement: numbers in their own type unless read as bytes, every
    // other value in a buffer that grows to the longest value fetched.
    bool BindResults(TStatement& s, bool asBytes)
    {
        MYSQL_RES* metadata = mysql_stmt_result_metadata(s.Handle);
        if (!metadata)
            return Fail(s);
        const unsigned int count = mysql_num_fields(metadata);
        const MYSQL_FIELD* fields = mysql_fetch_fields(metadata);
        s.Columns.assign(count, TColumn{});
        s.Results.assign(count, MYSQL_BIND{});
        for (unsigned int c = 0; c < count; ++c) {
            TColumn& column = s.Columns[c];
            MYSQL_BIND& bind = s.Results[c];
            switch (fields[c].type) {
            case MYSQL_TYPE_TINY:
            case MYSQL_TYPE_SHORT:
            case MYSQL_TYPE_INT24:
            case MYSQL_TYPE_LONG:
            case MYSQL_TYPE_LONGLONG:
            case MYSQL_TYPE_YEAR:
                column.Kind = asBytes ? ck_Bytes : ck_Integer;
                break;
            case MYSQL_TYPE_FLOAT:
            case MYSQL_TYPE_DOUBLE:
                column.Kind = asBytes ? ck_Bytes : ck_Real;
                break;
            default:
                column.Kind = ck_Bytes;
            }
            column.Unsigned = (fields[c].flags & UNSIGNED_FLAG) != 0;
            bind.is_null = &column.Null;
            bind.error = &column.Truncated;
            bind.length = &column.Length;
            if (column.Kind == ck_Integer) {
                bind.buffer_type = MYSQL_TYPE_LONGLONG;
                bind.buffer = &column.Integer;
                bind.is_unsigned = column.Unsigned;
            } else if (column.Kind == ck_Real) {
                bind.buffer_type = MYSQL_TYPE_DOUBLE;
                bind.buffer = &column.Real;
            } else {
                column.Bytes.resize(std::clamp<size_t>(fields[c].length, 64, 1024));
                bind.buffer_type = MYSQL_TYPE_STRING;
                bind.buffer = column.Bytes.data();
                bind.buffer_length = static_cast<unsigned long>(column.Bytes.size());
            }
        }
        mysql_free_result(metadata);
        if (mysql_stmt_bind_result(s.Handle, s.Results.data()) != 0)
            return Fail(s);
        s.ResultsBound = true;
        s.ResultsAsBytes = asBytes;
        return true;
    }

    // The values of the row that did not fit their buffers: each buffer grows to its value, which is
    // fetched again, and stays bound at that size for the rows after.
    bool FetchTruncated(TStatement& s)
    {
        for (size_t c = 0; c < s.Columns.size(); ++c) {
            TColumn& column = s.Columns[c];
            if (column.Kind != ck_Bytes || !column.Truncated || column.Length <= column.Bytes.size())
                continue;
            column.Bytes.resize(column.Length);
            MYSQL_BIND& bind = s.Results[c];
            bind.buffer = column.Bytes.data();
            bind.buffer_length = column.Length;
            if (mysql_stmt_fetch_column(s.Handle, &bind, unsigned(c), 0) != 0)
                return Fail(s);
        }
        if (mysql_stmt_bind_result(s.Handle, s.Results.data()) != 0)
            return Fail(s);
        return true;
    }

    // Always false, with the message of the connection or of the statement.
    bool Fail()
    {
        FLastError = QString::fromUtf8(mysql_error(FConnection));
        return false;
    }
    bool Fail(TStatement& s)
    {
        FLastError = QString::fromUtf8(mysql_stmt_error(s.Handle));
        return false;
    }

    union TNumber {
        long long Integer;
        double Real;
    };

    MYSQL* FConnection = nullptr;
    bool FConnected = false;
    std::vector<TStatement> FStatements;
    std::vector<MYSQL_BIND> FParams;
    std::vector<QByteArray> FTexts;
    std::vector<TNumber> FNumbers;
    std::vector<MYSQL_TIME> FDates;
    std::vector<unsigned long> FLengths;
};

// The name of the C interface of the backend, for the printed lines.
inline const char* BenchCInterfaceName(const TBenchBackend& backend)
{
    switch (backend.Dialect) {
    case TSQLDialect::PostgreSQL:
        return "libpq";
    case TSQLDialect::MySQL:
        return "libmariadb";
    default:
        return "sqlite3";
    }
}

// The statements through the C interface of the backend's database (the SQLite file or the
// server); none, after a line saying why, when it does not connect.
inline std::unique_ptr<TBenchPlainStatements> BenchOpenCInterface(const TBenchBackend& backend)
{
    const auto connected = [&backend](auto statements,
                                      const char* fails) -> std::unique_ptr<TBenchPlainStatements> {
        if (statements->Connected())
            return statements;
        std::printf("%s: %s %s: %s\n", backend.Name.c_str(), BenchCInterfaceName(backend), fails,
                    statements->LastError().toUtf8().constData());
        return nullptr;
    };
    switch (backend.Dialect) {
    case TSQLDialect::PostgreSQL:
        return connected(std::make_unique<TBenchLibpqStatements>(backend), "does not connect");
    case TSQLDialect::MySQL:
        return connected(std::make_unique<TBenchMariaDBStatements>(backend), "does not connect");
    default:
        return connected(std::make_unique<TBenchSQLiteStatements>(backend.SQLiteFile),
                         "does not open the file");
    }
}
