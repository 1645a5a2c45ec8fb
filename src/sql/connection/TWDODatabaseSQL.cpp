// The SQL texts of the connection's dialect: literals, table names and the statements the
// connection builds.

#include "sql/connection/TWDODatabase.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "sql/TWDO_DF_SQLCmd.h"
#include "sql/TWDO_DF_TabDef.h"
#include "sql/TWDO_SQLText.h"
#include "sql/connection/TWDOQtConnection.h"

using namespace Qt::StringLiterals;

namespace TWDODatabaseSQLDetail {

// A number as the statement gets it: trimmed, "," read as "."; anything that is no number is
// refused, so that no text reaches a statement unquoted. An empty value is NULL.
QString NumberLiteral(const QString& text)
{
    // The trim comes first, so a value of blanks alone counts as empty too and ends as NULL, not
    // as an error.
    QString value = Ext_TrimBlanks(text);
    if (value.isEmpty())
        return u"NULL"_s;
    value.replace(u',', u'.');
    double number = 0.0;
    // The parser only judges the text; its number is thrown away and the text itself goes into the
    // statement. "3,75" therefore leaves as "3.75" with the digits as they were entered, without
    // rounding through a double. The error quotes the value as received, before the trim and the
    // exchange of the comma.
    if (!Ext_TryStrToFloat(value, number))
        throw EBorlexError::CreateStrFmt(0, u"'%s' is not a valid floating point value"_s, {text});
    return value;
}

// True when each part between dots is an identifier or already stands in matching quotes, back
// ticks or brackets. WDO_SQLName uses the answer to tell a name, which it quotes, from an
// expression, which it leaves alone.
bool IsPlainQualifiedName(const QString& name)
{
    const QStringList parts = name.split(u'.');
    for (const QString& part : parts) {
        // The length test comes before front() and back(), which need a character, and keeps a
        // lone quote from counting as both its own start and its own end.
        const bool quoted = part.size() >= 2 && ((part.front() == u'"' && part.back() == u'"') ||
                                                 (part.front() == u'`' && part.back() == u'`') ||
                                                 (part.front() == u'[' && part.back() == u']'));
        if (!quoted && !WDO_IsSQLIdentifier(part))
            return false;
    }
    return true;
}

} // namespace TWDODatabaseSQLDetail

// Without a connection the server's mode is not known, and backslashes are then treated as
// escapes. With one, the mode found out at opening decides, so the same text can give different
// literals before and after a connect.
QString TWDODatabase::WDO_QuoteText(const QString& s) const
{
    return QuoteSQLText(s, FProviderType, !FConnection || FConnection->BackslashEscapes());
}

// Turns a day-first text into the date literal of the dialect. Oracle gets the text itself with
// its picture, "05.03.2024" becoming TO_DATE('05.03.2024','dd.mm.yyyy'), so there the server does
// the parsing; for the other dialects the text is parsed here and written anew.
QString TWDODatabase::WDO_ReformatBorlexDateString(const QString& s) const
{
    // An empty date gives an empty text, unlike an empty number, which NumberLiteral turns into
    // NULL.
    if (s.isEmpty())
        return QString();
    if (FProviderType == ProviderType_Oracle)
        return u"TO_DATE("_s + WDO_QuoteText(s) + u",'dd.mm.yyyy')"_s;
    // SQL Server reads a year-first text as a date only under its DATEFORMAT, unless it is cast to
    // DATE.
    if (FProviderType == ProviderType_MSSQLServer)
        return u"CAST("_s + Ext_FormatDateValue(Ext_StrToDateDMY(s), u"'yyyy-mm-dd'"_s) + u" AS DATE)"_s;
    return Ext_FormatDateValue(Ext_StrToDateDMY(s), ParamDateFormat());
}

QString TWDODatabase::WDO_ReformatBorlexDateTimeString(const QString& s) const
{
    if (s.isEmpty())
        return QString();
    // The picture covers 19 characters, "dd.mm.yyyy hh:mm:ss"; the cut removes milliseconds behind
    // them, which an Oracle DATE does not hold and the picture would not match.
    if (FProviderType == ProviderType_Oracle)
        return u"TO_DATE("_s + WDO_QuoteText(s.left(19)) + u",'dd.mm.yyyy hh24:mi:ss')"_s;
    // A value that is no date-time is refused (raises) before it reaches a statement.
    const double value = Ext_StrToDateTimeDMY(s);
    // With the "T" SQL Server reads the text as ISO 8601 whatever its DATEFORMAT and language.
    if (FProviderType == ProviderType_MSSQLServer)
        return u"CAST('"_s + Ext_FormatDateValue(value, u"yyyy-mm-dd"_s) + u'T' +
               Ext_FormatDateValue(value, u"hh:nn:ss"_s) + u"' AS DATETIME)"_s;
    const QString format = ParamDateFormat();
    if (format.isEmpty())
        return s;
    QString picture = format;
    // The time has to go inside the delimiters: "#mm/dd/yyyy#" becomes "#mm/dd/yyyy hh:nn:ss#",
    // while a picture without them, such as "yyyy-mm-dd", just gets the time at its end. The size
    // test keeps a picture of one single delimiter from being split.
    const QChar enclosing = picture.front();
    if ((enclosing == u'#' || enclosing == u'\'') && picture.size() >= 2 && picture.back() == enclosing)
        picture.insert(picture.size() - 1, u" hh:nn:ss"_s);
    else
        picture += u" hh:nn:ss"_s;
    QString result = Ext_FormatDateValue(value, picture);
    // A picture written with "/" must not come out with "." between its parts. The time added
    // above is separated by ":", so the exchange touches the date part only.
    if (format.contains(u'/'))
        result.replace(u'.', u'/');
    return result;
}

// Picks the literal by the field type. Numbers and dates go through their converters, which can
// raise; the text types, blobs and fields of unknown type all end as quoted text.
QString TWDODatabase::WDO_FormatSQLParameter(const QString& s, TBorlexFieldType fieldType) const
{
    switch (fieldType) {
    case brlxft_Small:
    case brlxft_Long:
    case brlxft_Double:
        return TWDODatabaseSQLDetail::NumberLiteral(s);
    case brlxft_Date:
        return WDO_ReformatBorlexDateString(s);
    case brlxft_TimeStamp:
        return WDO_ReformatBorlexDateTimeString(s);
    case brlxft_Text:
    case brlxft_Blob:
    case brlxft_Memo:
    case brlxft_Unknown:
        break;
    }
    return WDO_QuoteText(s);
}

// Gives two results. finalCondition is the literal for the statement; the return value equals it
// for numbers and dates, but for texts it is the raw value without quotes. A caller that builds
// SQL from a text needs finalCondition.
QString TWDODatabase::WDO_FormatPortalParameter(const QString& s, TBorlexFieldType fieldType,
                                                QString& finalCondition) const
{
    QString result;
    switch (fieldType) {
    case brlxft_Small:
    case brlxft_Long:
    case brlxft_Double:
        // Portal values come from outside: they must be numbers.
        result = TWDODatabaseSQLDetail::NumberLiteral(s);
        finalCondition = result;
        return result;
    case brlxft_Date:
    case brlxft_TimeStamp: {
        // The text becomes a date value first and is then written day first, because the two
        // methods called next read only that form.
        const double value = Ext_ValueOfText(s);
        result = fieldType == brlxft_Date ? WDO_ReformatBorlexDateString(Ext_DateToStrDMY(value))
                                          : WDO_ReformatBorlexDateTimeString(Ext_DateTimeToStrMs(value));
        finalCondition = result;
        return result;
    }
    case brlxft_Text:
    case brlxft_Blob:
    case brlxft_Memo:
    case brlxft_Unknown:
        break;
    }
    finalCondition = WDO_QuoteText(s);
    return s;
}

// The jokers come from the connection's definitions, so the answer depends on the database. With
// "_" as the single joker an ordinary value such as "A_1" counts as holding a wildcard.
bool TWDODatabase::WDO_StringContainsWildCard(const QString& s) const
{
    return s.contains(SingleJoker()) || s.contains(MultiJoker());
}

QString TWDODatabase::WDO_SingleJoker(int len) const
{
    return Ext_RepeatChar(SingleJoker(), len);
}

// The prefix of the table set and the name are joined by "_": with the default prefix "BORLEX" the
// name "ITEM" becomes "BORLEX_ITEM". The owner is not part of it.
QString TWDODatabase::WDO_GetPrefixTabName(const QString& tabName) const
{
    return OneTableSetPrefix() + u'_' + tabName;
}

// The owner carries its own "." when set, so plain joining is enough: "SCOTT." and "ITEM" give
// "SCOTT.ITEM", an empty owner gives "ITEM".
QString TWDODatabase::WDO_GetOwnerTabName(const QString& tabName) const
{
    return DBOwner() + tabName;
}

// The blank at the end lets the next SQL word be appended directly; a use of the result as a mere
// name carries that blank along.
QString TWDODatabase::WDO_GetOwnerPrefixTabName(const QString& tabName) const
{
    return DBOwner() + OneTableSetPrefix() + u'_' + tabName + u' ';
}

QString TWDODatabase::WDO_GetObjOwner() const
{
    // The definitions default the user name to a single blank, which is why the other branch
    // trims: a name that was never set comes out empty.
    if (FDatabaseDefs->FObjOwnerWSLogin)
        return GetUpperCaseUserName();
    return Ext_TrimBlanks(UserName()).toUpper();
}

QString TWDODatabase::WDO_GenSelFrom(const QString& fieldList)
{
    return u"SELECT "_s + fieldList + u" FROM "_s;
}

// Only the table name is given its owner and quoted. The field list, the condition and the order
// enter the text as they are, so they must be finished SQL. With paramSQL the same text is stored
// there as well as returned.
QString TWDODatabase::WDO_CreateSimpleSelect(const QString& tabName, bool distinct, const QString& fieldList,
                                             const QString& clausel, const QString& orderBy,
                                             TWDO_DF_SQLCmd* paramSQL) const
{
    QString sql = distinct ? u"SELECT DISTINCT "_s + fieldList + u" FROM "_s : WDO_GenSelFrom(fieldList);
    sql += WDO_SQLName(WDO_GetOwnerTabName(tabName));
    if (!clausel.isEmpty())
        sql += u"  WHERE "_s + clausel;
    if (!orderBy.isEmpty())
        sql += u"  ORDER BY "_s + orderBy;
    if (paramSQL)
        paramSQL->SQLCmd = sql;
    return sql;
}

// Each clause keeps its own parentheses: "A=1" and "B=2 AND C=3" give "(A=1) OR (B=2 AND C=3)".
// The whole gets none, so an AND placed next to it would bind to the neighbouring clause only. An
// empty list gives an empty text.
QString TWDODatabase::WDO_SQL_CombineOrClausels(const QStringList& clausels)
{
    QStringList parts;
    for (const QString& clausel : clausels)
        parts.append(u'(' + clausel + u')');
    return parts.join(u" OR "_s);
}

QString TWDODatabase::WDO_QuoteName(const QString& name) const
{
    return QuoteSQLIdentifier(name, FProviderType);
}

// Quotes without the test that WDO_SQLName makes; tabName has to be a table name, not an
// expression.
QString TWDODatabase::WDO_SQLTableName(const QString& tabName) const
{
    return QuoteSQLQualifiedName(WDO_GetOwnerTabName(tabName), FProviderType);
}

// Anything that is not a plain name, such as "COUNT(*)", passes unchanged, since quoting it would
// turn the expression into the name of a column.
QString TWDODatabase::WDO_SQLName(const QString& name) const
{
    if (!TWDODatabaseSQLDetail::IsPlainQualifiedName(name))
        return name;
    return QuoteSQLQualifiedName(name, FProviderType);
}

// The words come from the database's definitions, and only text fields add their length: FldLen 40
// gives "VARCHAR(40)" with the default word. An unknown type raises nothing and yields the fixed
// words at the end.
QString TWDODatabase::WDO_FieldTypeText(const TWDO_DF_FldEntry& entry) const
{
    const TWDODatabaseDefs& d = *FDatabaseDefs;
    switch (entry.FldType) {
    case brlxft_Text:
        return d.FDDLVARCHAR + u'(' + QString::number(entry.FldLen) + u')';
    case brlxft_Small:
        return d.FDDLSMALLINT;
    case brlxft_Long:
        return d.FDDLINTEGER;
    case brlxft_Double:
        return d.FDDLFLOAT;
    case brlxft_Date:
        return d.FDDLDATE;
    case brlxft_TimeStamp:
        return d.FDDLTIMESTAMP;
    case brlxft_Blob:
        return d.FDDLBLOB;
    case brlxft_Memo:
        return d.FDDLMEMO;
    case brlxft_Unknown:
        break;
    }
    return u"UNKNOWN FIELDTYPE"_s;
}

// The statements have to run in the order of the list, as the first creates the table that the
// index statements after it refer to.
QStringList TWDODatabase::WDO_SQLCreateTable(const QString& tabName, const TWDO_DF_TabDef& tabDef,
                                             const QStringList& combinationIndexDefs) const
{
    const QString table = WDO_SQLTableName(tabName);
    QStringList fields;
    for (const TWDO_DF_FldEntry* entry : tabDef)
        fields.append(WDO_QuoteName(entry->FldName) + u' ' + WDO_FieldTypeText(*entry));
    QStringList statements{u"CREATE TABLE "_s + table + u" ("_s + fields.join(u", "_s) + u')'};
    for (qsizetype i = 0; i < tabDef.Count(); ++i) {
        const TWDO_DF_FldEntry* entry = tabDef.At(i);
        // Bit 1 asks for an index and bit 2 makes it unique, so 3 gives a unique index, 1 an
        // ordinary one, and 2 alone none.
        if (!(entry->FldOpt & 1u))
            continue;
        const QString format =
            (entry->FldOpt & 2u) ? u"CREATE UNIQUE INDEX %s ON %s (%s)"_s : u"CREATE INDEX %s ON %s (%s)"_s;
        // The number is the field's position, not a count of indexes: an index on the third field
        // of ITEM is named ITEM_I3 even when the first two have none. The combined indexes below
        // use "_C", so the two series cannot collide.
        statements.append(Ext_Format(format, {WDO_QuoteName(tabName + u"_I"_s + QString::number(i + 1)),
                                              table, WDO_QuoteName(entry->FldName)}));
    }
    for (qsizetype k = 0; k < combinationIndexDefs.size(); ++k) {
        // One definition lists the fields of one index, separated by commas; blanks around the
        // names are dropped before quoting.
        QStringList names;
        for (const QString& name : combinationIndexDefs[k].split(u','))
            names.append(WDO_SQLName(Ext_TrimBlanks(name)));
        statements.append(
            Ext_Format(u"CREATE INDEX %s ON %s (%s)"_s,
                       {WDO_QuoteName(tabName + u"_C"_s + QString::number(k + 1)), table, names.join(u',')}));
    }
    return statements;
}

// The configured words become part of the format text, so a "%" in them is read as a format sign.
QString TWDODatabase::WDO_SQLAddField(const QString& tabName, const TWDO_DF_FldEntry& entry) const
{
    return u"ALTER TABLE "_s + WDO_SQLTableName(tabName) + u' ' +
           Ext_Format(FDatabaseDefs->FDDLADDCOLUMN + u" %s %s"_s,
                      {WDO_QuoteName(entry.FldName), WDO_FieldTypeText(entry)});
}

QString TWDODatabase::WDO_SQLModifyField(const QString& tabName, const TWDO_DF_FldEntry& entry) const
{
    const QString& word = FDatabaseDefs->FDDLALTERCOLUMN;
    // Dialects place the type differently. Words with their own "%s", such as "ALTER COLUMN %s
    // TYPE %s", set both places; otherwise the name and the type follow the words.
    const QString format = word.contains(u"%s"_s) ? word : word + u" %s %s"_s;
    return u"ALTER TABLE "_s + WDO_SQLTableName(tabName) + u' ' +
           Ext_Format(format, {WDO_QuoteName(entry.FldName), WDO_FieldTypeText(entry)});
}

QStringList TWDODatabase::WDO_SQLDropFields(const QString& tabName, const QStringList& fieldNames) const
{
    const QString prefix = u"ALTER TABLE "_s + WDO_SQLTableName(tabName) + u' ';
    const QString& word = FDatabaseDefs->FDDLDROPCOLUMN;
    QStringList names;
    for (const QString& name : fieldNames)
        names.append(WDO_QuoteName(name));
    // Without fields there is nothing to drop, and an empty list comes back instead of an ALTER
    // TABLE without a clause.
    if (names.isEmpty())
        return {};
    // Configured words with "%s" win over the rules of the dialect below and get all names at
    // once, separated by commas.
    if (word.contains(u"%s"_s))
        return {prefix + Ext_Format(word, {names.join(u',')})};
    // SQLite drops one column per statement; PostgreSQL and MySQL want the clause per column.
    if (FProviderType == ProviderType_SQLite) {
        QStringList statements;
        for (const QString& name : names)
            statements.append(prefix + word + u' ' + name);
        return statements;
    }
    // Two fields A and B give one statement ending in "DROP COLUMN A, DROP COLUMN B"; the
    // remaining dialects get "DROP COLUMN A,B" from the last line.
    if (FProviderType == ProviderType_PostGre || FProviderType == ProviderType_MySQL) {
        QStringList clauses;
        for (const QString& name : names)
            clauses.append(word + u' ' + name);
        return {prefix + clauses.join(u", "_s)};
    }
    return {prefix + word + u' ' + names.join(u',')};
}

QString TWDODatabase::WDO_SQLDropTable(const QString& tabName) const
{
    return u"DROP TABLE "_s + WDO_SQLTableName(tabName);
}
