/*
 * Answers whether a proposed name collides with one of two fixed word tables. Each table is a
 * compile-time array, and each has one function that exposes it as a span and one that tests a
 * name against it. Both tests hand their span to the same linear search, so the matching rule is
 * written once and the tables differ in content alone. Nothing here changes at run time, so calls
 * need no set-up and no particular order.
 */
#include "schema/fields/TW_FieldDefReservedNames.h"

#include "foundation/text/Ext_Strings.h"

#include <array>

namespace TWFieldDefReservedNamesDetail {

// The size is part of the type and has to follow the list: one entry too many fails to compile,
// while one too few leaves a null pointer at the end that InList would pass on as a word. The
// alphabetical order helps the reader; the search does not depend on it.
constexpr std::array<const char16_t*, 186> SQLWords{
    u"ACCESS",       u"ADD",          u"ALL",
    u"ALTER",        u"ANALYZE",      u"AND",
    u"ANY",          u"ARRAYLEN",     u"AS",
    u"ASC",          u"AUDIT",        u"AUTHORIZATION",
    u"BETWEEN",      u"BIGINT",       u"BINARY",
    u"BIT",          u"BOOLEAN",      u"BOTH",
    u"BY",           u"CASE",         u"CAST",
    u"CHAR",         u"CHARACTER",    u"CHECK",
    u"CLUSTER",      u"COALESCE",     u"COLLATE",
    u"COLUMN",       u"COMMENT",      u"COMPRESS",
    u"CONNECT",      u"CONSTRAINT",   u"CONVERT",
    u"CREATE",       u"CROSS",        u"CURRENT",
    u"CURRENT_DATE", u"CURRENT_TIME", u"CURRENT_TIMESTAMP",
    u"CURRENT_USER", u"DATE",         u"DEC",
    u"DECIMAL",      u"DEFAULT",      u"DEFERRABLE",
    u"DELETE",       u"DESC",         u"DISTINCT",
    u"DO",           u"DROP",         u"ELSE",
    u"END",          u"EXCEPT",       u"EXCLUSIVE",
    u"EXISTS",       u"EXTRACT",      u"FALSE",
    u"FILE",         u"FLOAT",        u"FOR",
    u"FOREIGN",      u"FREEZE",       u"FROM",
    u"FULL",         u"GRANT",        u"GROUP",
    u"HAVING",       u"IDENTIFIED",   u"ILIKE",
    u"IMMEDIATE",    u"IN",           u"INCREMENT",
    u"INDEX",        u"INITIAL",      u"INITIALLY",
    u"INNER",        u"INSERT",       u"INT",
    u"INTEGER",      u"INTERSECT",    u"INTERVAL",
    u"INTO",         u"IS",           u"ISNULL",
    u"JOIN",         u"LANGUAGE",     u"LEADING",
    u"LEFT",         u"LEVEL",        u"LIKE",
    u"LIMIT",        u"LOCALTIME",    u"LOCALTIMESTAMP",
    u"LOCK",         u"LONG",         u"MAXEXTENTS",
    u"MINUS",        u"MODE",         u"MODIFY",
    u"NATURAL",      u"NCHAR",        u"NEW",
    u"NOAUDIT",      u"NOCOMPRESS",   u"NONE",
    u"NOT",          u"NOTFOUND",     u"NOTNULL",
    u"NOWAIT",       u"NULL",         u"NULLIF",
    u"NUMBER",       u"NUMERIC",      u"OF",
    u"OFF",          u"OFFLINE",      u"OLD",
    u"ON",           u"ONLINE",       u"ONLY",
    u"OPTION",       u"OR",           u"ORDER",
    u"OUTER",        u"OVERLAPS",     u"OVERLAY",
    u"PCTFREE",      u"PLACING",      u"POSITION",
    u"PRIMARY",      u"PRIOR",        u"PRIVILEGES",
    u"PUBLIC",       u"RAW",          u"REAL",
    u"REFERENCES",   u"RENAME",       u"RESOURCE",
    u"REVOKE",       u"RIGHT",        u"ROW",
    u"ROWID",        u"ROWLABEL",     u"ROWNUM",
    u"ROWS",         u"SELECT",       u"SESSION",
    u"SESSION_USER", u"SETOF",        u"SHARE",
    u"SIMILAR",      u"SIZE",         u"SMALLINT",
    u"SOME",         u"SQLBUF",       u"START",
    u"SUBSTRING",    u"SUCCESSFUL",   u"SYNONYM",
    u"SYSDATE",      u"TABLE",        u"THEN",
    u"TIME",         u"TIMESTAMP",    u"TO",
    u"TRAILING",     u"TREAT",        u"TRIGGER",
    u"TRIM",         u"TRUE",         u"UID",
    u"UNION",        u"UNIQUE",       u"UPDATE",
    u"USER",         u"USING",        u"VALIDATE",
    u"VALUES",       u"VARCHAR",      u"VARCHAR2",
    u"VERBOSE",      u"VIEW",         u"WHEN",
    u"WHENEVER",     u"WHERE",        u"WITH",
};

// The same size rule applies here. Entries are whole names, so INVTYPE and INV_TYPE are separate
// entries and neither covers the other.
constexpr std::array<const char16_t*, 12> SystemFieldNames{
    u"LOCID",   u"RECID",    u"INVID",    u"SMPID",    u"SMPNAME",    u"SMPDATE",
    u"SMPTIME", u"INV_TYPE", u"DAT_TYPE", u"PARSMPID", u"BORLEXGUID", u"INVTYPE",
};

// Compares the whole name with one entry after another and stops at the first match, so a name
// that merely contains a listed word, such as ORDER_NO, is not a match. An empty list gives false.
bool InList(std::span<const char16_t* const> list, const QString& name)
{
    // Entries carry no length; fromUtf16 reads up to the terminating zero, which the u"" literals
    // supply.
    for (const char16_t* word : list) {
        if (Ext_SameTextAZ(name, QString::fromUtf16(word)))
            return true;
    }
    return false;
}

} // namespace TWFieldDefReservedNamesDetail

std::span<const char16_t* const> ReservedSQLWords()
{
    // The span refers to an array with static storage, so callers may keep it for the life of the
    // program.
    return TWFieldDefReservedNamesDetail::SQLWords;
}

std::span<const char16_t* const> ReservedSystemFieldNames()
{
    return TWFieldDefReservedNamesDetail::SystemFieldNames;
}

bool IsReservedSQLWord(const QString& name)
{
    return TWFieldDefReservedNamesDetail::InList(ReservedSQLWords(), name);
}

bool IsReservedSystemFieldName(const QString& name)
{
    return TWFieldDefReservedNamesDetail::InList(ReservedSystemFieldNames(), name);
}
