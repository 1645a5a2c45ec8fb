#pragma once

#include <QString>

#include <cstdint>

// The SQL dialects the database layer speaks. The ordinals are those of the connection's provider
// type (0 unknown until a connection has been opened).
enum class TSQLDialect : uint8_t
{
    Unknown,
    MSAccess,
    MSSQLServer,
    Oracle,
    PostgreSQL,
    MySQL,
    SQLite,
};

// The dialect a connection found when it opened.
using TWDO_ProviderType = TSQLDialect;
inline constexpr TWDO_ProviderType ProviderType_Unknown = TSQLDialect::Unknown;
inline constexpr TWDO_ProviderType ProviderType_MSAccess = TSQLDialect::MSAccess;
inline constexpr TWDO_ProviderType ProviderType_MSSQLServer = TSQLDialect::MSSQLServer;
inline constexpr TWDO_ProviderType ProviderType_Oracle = TSQLDialect::Oracle;
inline constexpr TWDO_ProviderType ProviderType_PostGre = TSQLDialect::PostgreSQL;
inline constexpr TWDO_ProviderType ProviderType_MySQL = TSQLDialect::MySQL;
inline constexpr TWDO_ProviderType ProviderType_SQLite = TSQLDialect::SQLite;

// "Unknown", "Microsoft Access", "Microsoft SQL-Server", "Oracle Server", "PostgreSQL",
// "MySQL Server", "SQLite".
QString ProviderTypeDisplayName(TSQLDialect dialect);

// The name as a quoted identifier of the dialect, every quote character inside doubled: brackets
// on Access and SQL Server, back quotes on MySQL, double quotes elsewhere. PostgreSQL folds the
// unquoted names of stored queries and administrators' SQL to lower case, so there the name is
// written in lower case (ASCII letters), which those texts then reach whatever case they use; the
// other dialects keep the name as given. Quoting keeps reserved words usable as names.
QString QuoteSQLIdentifier(const QString& name, TSQLDialect dialect);
// A name that may carry an owner ("dbo.TABLE"): each part quoted on its own. A part that is
// quoted already is kept as it is.
QString QuoteSQLQualifiedName(const QString& name, TSQLDialect dialect);

// The text as a string literal of the dialect: in quotes, every quote inside doubled. MySQL and
// MariaDB also read a backslash as an escape unless the session runs with NO_BACKSLASH_ESCAPES;
// backslashEscapes says that it does not, and then each backslash is doubled too.
QString QuoteSQLText(const QString& text, TSQLDialect dialect, bool backslashEscapes);

// The dialect's word for one of the eleven DDL keys ("DDL_BLOB" ...; key compared ignoring case),
// from the fixed override table: the FireDAC word where the connection is a FireDAC one and the
// table has one, else the common word. False when the dialect keeps the definition's word.
bool DialectDDLWord(TSQLDialect dialect, const QString& key, bool fireDAC, QString& word);
// The date picture of SQL date literals the dialect needs (the quotes belong to the value);
// false for Access and an unknown dialect, which keep the definition's picture.
bool DialectParamDateFormat(TSQLDialect dialect, QString& format);
