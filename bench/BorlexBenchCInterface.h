#pragma once

// The limit's statements over the database's own C interface: sqlite3 on a SQLite file, libpq on
// PostgreSQL. Each statement is prepared once (sqlite3_prepare_v2, PQprepare) and run with its
// values bound (sqlite3_bind_*, PQexecPrepared with the values as texts); the rows of a select are
// read as texts. A benchmark that includes this links SQLite::SQLite3 and PostgreSQL::PostgreSQL.

#include "BorlexBenchDatabases.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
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
    bool PostgreSQL() const override { return false; }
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
    bool PostgreSQL() const override { return true; }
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

// The statements through the C interface of the backend's database (the SQLite file or the
// server); none, after a line saying why, when it does not connect.
inline std::unique_ptr<TBenchPlainStatements> BenchOpenCInterface(const TBenchBackend& backend)
{
    if (!backend.SQLiteFile.isEmpty()) {
        auto statements = std::make_unique<TBenchSQLiteStatements>(backend.SQLiteFile);
        if (statements->Connected())
            return statements;
        std::printf("%s: sqlite3 does not open the file: %s\n", backend.Name.c_str(),
                    statements->LastError().toUtf8().constData());
        return nullptr;
    }
    auto statements = std::make_unique<TBenchLibpqStatements>(backend);
    if (statements->Connected())
        return statements;
    std::printf("%s: libpq does not connect: %s\n", backend.Name.c_str(),
                statements->LastError().toUtf8().constData());
    return nullptr;
}

// The name of the C interface of the backend, for the printed lines.
inline const char* BenchCInterfaceName(const TBenchBackend& backend)
{
    return backend.SQLiteFile.isEmpty() ? "libpq" : "sqlite3";
}
