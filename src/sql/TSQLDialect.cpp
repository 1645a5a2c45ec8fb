/*
 * Holds the spelling differences between the SQL dialects: display names, quoting of identifiers
 * and texts, DDL words and date pictures. The functions keep no state and work from the dialect
 * passed in, mostly by a switch; the DDL words come from a constant table. The two lookups with a
 * bool result leave their output argument unchanged when they return false, so a caller can preset
 * it with its own default.
 */
#include "sql/TSQLDialect.h"

#include "foundation/text/Ext_Strings.h"

#include <QStringList>

#include <iterator>

using namespace Qt::StringLiterals;

namespace TSQLDialectDetail {

// One record of the override table: the word a dialect needs for a DDL key; WordFD, where set,
// is the word of FireDAC connections.
struct TDDLFieldType
{
    TSQLDialect ProviderType;
    const char16_t* DDL_Type;
    const char16_t* DDL_Value;
    // An empty string, not null, marks a key without a FireDAC word; DialectDDLWord builds a
    // QString from it and tests that for emptiness.
    const char16_t* DDL_ValueFD;
};

// The table is searched from the top and the first match wins; at present no dialect lists a key
// twice. Some values are patterns and not plain words: "DROP (%s)" has one placeholder and "ALTER
// COLUMN %s TYPE %s" has two, so code that uses a word must cope with both forms. Access has no
// entry and therefore keeps every word of the definition.
constexpr TDDLFieldType DDLOverrides[] = {
    {TSQLDialect::Oracle, u"DDL_BLOB", u"LONG RAW", u"BLOB"},
    {TSQLDialect::Oracle, u"DDL_MEMO", u"LONG", u"CLOB"},
    {TSQLDialect::Oracle, u"DDL_DATETIME", u"DATE", u""},
    {TSQLDialect::Oracle, u"DDL_ADDCOLUMN", u"ADD", u""},
    {TSQLDialect::Oracle, u"DDL_ALTERCOLUMN", u"MODIFY", u""},
    {TSQLDialect::Oracle, u"DDL_DROPCOLUMN", u"DROP (%s)", u""},
    {TSQLDialect::MSSQLServer, u"DDL_DATE", u"DATETIME", u""},
    {TSQLDialect::MSSQLServer, u"DDL_MEMO", u"TEXT", u""},
    {TSQLDialect::MSSQLServer, u"DDL_ADDCOLUMN", u"ADD", u""},
    {TSQLDialect::PostgreSQL, u"DDL_DATETIME", u"TIMESTAMP", u""},
    {TSQLDialect::PostgreSQL, u"DDL_BLOB", u"BYTEA", u""},
    {TSQLDialect::PostgreSQL, u"DDL_MEMO", u"TEXT", u""},
    {TSQLDialect::PostgreSQL, u"DDL_ALTERCOLUMN", u"ALTER COLUMN %s TYPE %s", u""},
    {TSQLDialect::MySQL, u"DDL_FLOAT", u"DOUBLE", u""},
    {TSQLDialect::MySQL, u"DDL_BLOB", u"LONGBLOB", u""},
    {TSQLDialect::MySQL, u"DDL_MEMO", u"LONGTEXT", u""},
    {TSQLDialect::MySQL, u"DDL_ALTERCOLUMN", u"MODIFY COLUMN", u""},
    {TSQLDialect::SQLite, u"DDL_DATE", u"DATETIME", u""},
    {TSQLDialect::SQLite, u"DDL_BLOB", u"BLOB", u""},
};

// Changes only A to Z and leaves other letters alone, unlike QString::toLower: "GRÖSSE_Nr" becomes
// "grÖsse_nr".
QString AsciiLower(const QString& name)
{
    QString lower = name;
    for (QChar& ch : lower) {
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + (u'a' - u'A'));
    }
    return lower;
}

// Looks only at the first and last character, which must form a matching pair of any dialect's
// quotes. The length test keeps a lone quote character from counting as both its own start and
// end.
bool IsQuotedPart(const QString& part)
{
    if (part.size() < 2)
        return false;
    const QChar first = part.front();
    const QChar last = part.back();
    return (first == u'"' && last == u'"') || (first == u'`' && last == u'`') ||
           (first == u'[' && last == u']');
}

} // namespace TSQLDialectDetail

QString ProviderTypeDisplayName(TSQLDialect dialect)
{
    switch (dialect) {
    case TSQLDialect::MSAccess:
        return u"Microsoft Access"_s;
    case TSQLDialect::MSSQLServer:
        return u"Microsoft SQL-Server"_s;
    case TSQLDialect::Oracle:
        return u"Oracle Server"_s;
    case TSQLDialect::PostgreSQL:
        return u"PostgreSQL"_s;
    case TSQLDialect::MySQL:
        return u"MySQL Server"_s;
    case TSQLDialect::SQLite:
        return u"SQLite"_s;
    case TSQLDialect::Unknown:
        break;
    }
    return u"Unknown"_s;
}

QString QuoteSQLIdentifier(const QString& name, TSQLDialect dialect)
{
    switch (dialect) {
    case TSQLDialect::MSAccess:
    case TSQLDialect::MSSQLServer: {
        QString inner = name;
        // Only the closing bracket can end the name, so only it is doubled: a[b]c becomes
        // [a[b]]c].
        inner.replace(u']', u"]]"_s);
        return u'[' + inner + u']';
    }
    case TSQLDialect::MySQL: {
        QString inner = name;
        inner.replace(u'`', u"``"_s);
        return u'`' + inner + u'`';
    }
    case TSQLDialect::PostgreSQL: {
        QString inner = TSQLDialectDetail::AsciiLower(name);
        inner.replace(u'"', u"\"\""_s);
        return u'"' + inner + u'"';
    }
    case TSQLDialect::Unknown:
    case TSQLDialect::Oracle:
    case TSQLDialect::SQLite:
        break;
    }
    QString inner = name;
    inner.replace(u'"', u"\"\""_s);
    return u'"' + inner + u'"';
}

// On SQL Server "dbo.TABLE" becomes [dbo].[TABLE], and "[dbo].TABLE" gives the same result because
// its first part is kept.
QString QuoteSQLQualifiedName(const QString& name, TSQLDialect dialect)
{
    QStringList parts = name.split(u'.');
    for (QString& part : parts) {
        if (!TSQLDialectDetail::IsQuotedPart(part))
            part = QuoteSQLIdentifier(part, dialect);
    }
    return parts.join(u'.');
}

QString QuoteSQLText(const QString& text, TSQLDialect dialect, bool backslashEscapes)
{
    QString inner = text;
    if (dialect == TSQLDialect::MySQL && backslashEscapes)
        inner.replace(u'\\', u"\\\\"_s);
    inner.replace(u'\'', u"''"_s);
    return u'\'' + inner + u'\'';
}

// For Oracle, "DDL_BLOB" gives BLOB on a FireDAC connection and LONG RAW otherwise, while
// "DDL_DATETIME" gives DATE on both because its FireDAC word is empty.
bool DialectDDLWord(TSQLDialect dialect, const QString& key, bool fireDAC, QString& word)
{
    for (const TSQLDialectDetail::TDDLFieldType& entry : TSQLDialectDetail::DDLOverrides) {
        if (entry.ProviderType != dialect || !Ext_SameTextAZ(QString::fromUtf16(entry.DDL_Type), key))
            continue;
        const QString valueFD = QString::fromUtf16(entry.DDL_ValueFD);
        word = fireDAC && !valueFD.isEmpty() ? valueFD : QString::fromUtf16(entry.DDL_Value);
        return true;
    }
    return false;
}

bool DialectParamDateFormat(TSQLDialect dialect, QString& format)
{
    switch (dialect) {
    case TSQLDialect::Oracle:
        format = u"'dd-mmm-yyyy'"_s;
        return true;
    // Year, month, day is the one date text every server reads the same way, whatever the
    // session's date style or language (a day-first text is read month-first under PostgreSQL's
    // "ISO, MDY"); MySQL reads no other.
    case TSQLDialect::MSSQLServer:
    case TSQLDialect::PostgreSQL:
    case TSQLDialect::MySQL:
    case TSQLDialect::SQLite:
        format = u"'YYYY-MM-DD'"_s;
        return true;
    case TSQLDialect::MSAccess:
    case TSQLDialect::Unknown:
        break;
    }
    return false;
}
