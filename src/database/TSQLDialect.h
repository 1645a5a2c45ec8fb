#pragma once

#include <QString>

#include <cstdint>

// The SQL dialects the statement builders write for.
enum class TSQLDialect : uint8_t
{
    SQLite,
    PostgreSQL,
};

// The name as a quoted identifier of the dialect: in double quotes, every double quote inside
// doubled. Callers accept only plain identifiers first; quoting keeps reserved words usable as
// column names.
QString QuoteSQLIdentifier(const QString& name, TSQLDialect dialect);
