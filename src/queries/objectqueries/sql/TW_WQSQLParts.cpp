/*
 * Turns text from queries and their parameters into checked names, checked statements and typed
 * SQL values. The checks return nothing and report a refusal by exception. Parameter text is
 * converted by field type, and a list sends each item through the same conversion as a single
 * value. Portal keys are replaced in one pass over the SQL, where quoted literals are treated
 * apart from the rest. The list parser and the portal pass share one reader for quoted literals,
 * so a change to its handling of doubled quotes affects both.
 */
#include "queries/objectqueries/sql/TW_WQSQLParts.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "sql/TWDO_SQLText.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWWQSQLPartsDetail {

// The numbers of the message texts. The list text is given the value alone, the other two the
// value and the field name; the arguments at each throw have to fit the text.
constexpr uint16_t TextBadList = 10272;
constexpr uint16_t TextNotANumber = 10276;
constexpr uint16_t TextNotADate = 10279;

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The text of the quoted literal whose opening quote stands at the position, doubled quotes read as
// one; the position becomes the one after the closing quote. False when the quote does not close
// (the position is then the end).
bool ReadQuotedLiteral(const QString& text, qsizetype& position, QString& content)
{
    content.clear();
    const qsizetype n = text.size();
    qsizetype i = position + 1;
    while (i < n) {
        if (text.at(i) == u'\'') {
            // A doubled quote has to be tested before the quote is taken as the end, or the
            // literal would stop in its middle.
            if (i + 1 < n && text.at(i + 1) == u'\'') {
                content += u'\'';
                i += 2;
                continue;
            }
            position = i + 1;
            return true;
        }
        content += text.at(i++);
    }
    position = n;
    return false;
}

// The index of the longest key that starts at the position (ignoring case); -1 for none.
qsizetype KeyAt(const QString& text, qsizetype at, const QList<TWQPortalValue>& values)
{
    qsizetype found = -1;
    for (qsizetype v = 0; v < values.size(); ++v) {
        const QString& key = values.at(v).Key;
        // Empty keys are skipped because they would match everywhere with length 0, and the
        // callers, which advance by the key's length, would never move on.
        if (key.isEmpty() || QStringView(text).mid(at, key.size()).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // With the keys AB and ABC, the text ABCD yields ABC wherever it stands in the list. Of
        // two equally long matches the first one stays.
        if (found < 0 || key.size() > values.at(found).Key.size())
            found = v;
    }
    return found;
}

} // namespace TWWQSQLPartsDetail

TSQLDialect WQDialectOf(const TPJO_Database* database)
{
    return database ? database->ProviderType() : TSQLDialect::Unknown;
}

void WQCheckPlainName(const QString& name)
{
    // Empty parts are kept, so a..b is tested as three parts and an empty name as one empty part.
    const QStringList parts = name.split(u'.');
    for (const QString& part : parts) {
        if (!TWClass_FieldDef::IsSQLIdentifier(part))
            throw EBorlexError::CreateResFmt(TextNotPlainName, {name});
    }
}

void WQCheckUserStatement(const QString& sql, TSQLDialect dialect)
{
    WDO_CheckSingleStatement(sql, dialect);
    QString body = sql.trimmed();
    // One closing semicolon is allowed for a whole statement but is cut before the fragment check,
    // which then sees the bare text.
    if (body.endsWith(u';'))
        body.chop(1);
    WDO_CheckSQLFragment(body, dialect);
}

TWClass_WQQuery* WQParentQuery(const TWClass_WQSingleQuery& single)
{
    return static_cast<TWClass_WQQuery*>(single.GetParentClass(TWClass_WQQuery::StaticClass()));
}

double WQDummyDate()
{
    // Read day first: 03 is the day and 01 the month.
    return Ext_StrToDateDMY(u"03.01.1964"_s);
}

// Each replacement is appended to the result and the scan goes on in the original text, so a key
// that occurs inside a value is not replaced again. Values are added to the statement in the order
// of their places in the SQL.
QString WQBindPortalValues(const QString& sql, const QList<TWQPortalValue>& values,
                           TWDO_SQLStatement& statement)
{
    using namespace TWWQSQLPartsDetail;
    if (values.isEmpty())
        return sql;
    QString result;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == u'\'') {
            // A literal: its text up to the closing quote.
            qsizetype end = i;
            QString content;
            ReadQuotedLiteral(sql, end, content);
            // A parameter cannot stand inside quotes, so a literal that holds a key is replaced as
            // a whole: with key KEY and value 7, 'No KEY' becomes one text value "No 7". A literal
            // without a key is copied with its quotes unchanged.
            bool holdsKey = false;
            QString filled;
            for (qsizetype k = 0; k < content.size();) {
                const qsizetype v = KeyAt(content, k, values);
                if (v < 0) {
                    filled += content.at(k++);
                    continue;
                }
                holdsKey = true;
                filled += values.at(v).Value.DisplayText();
                k += values.at(v).Key.size();
            }
            if (holdsKey)
                result += statement.Add(TWDO_SQLValue::FromText(filled));
            else
                result += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        const qsizetype v = KeyAt(sql, i, values);
        // A key that begins in the middle of a longer name is not one: with key ID, the ID in
        // LOCID stays as it is.
        if (v >= 0 && (i == 0 || !IsNameChar(sql.at(i - 1)))) {
            result += statement.Add(values.at(v).Value);
            i += values.at(v).Key.size();
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

// Always throws. The lines of the caught error come first and the new text last, and the message
// is rebuilt only after the merged lines are set. Handlers further up see an EBorlexError,
// whatever type was caught.
void WQRaiseWithText(const std::exception& e, uint16_t textNumber, const TWVariants& args)
{
    EBorlexError error = EBorlexError::CreateResFmt(textNumber, args);
    QStringList lines;
    GetErrorMessages(e, lines);
    lines.append(error.Errors());
    error.SetErrors(lines);
    error.SetMessage(GetErrorMessageText(error, true));
    throw error;
}

TWDO_SQLValue WQTypedParamValue(const QString& value, TBorlexFieldType fieldType, const QString& fieldName)
{
    using namespace TWWQSQLPartsDetail;
    switch (fieldType) {
    case brlxft_Small:
    case brlxft_Long:
    case brlxft_Double: {
        double number = 0;
        // A decimal comma is accepted: "1,5" is read as 1.5.
        if (!Ext_TryStrToFloat(Ext_TrimBlanks(value).replace(u',', u'.'), number))
            throw EBorlexError::CreateResFmt(TextNotANumber, {value, fieldName});
        return TWDO_SQLValue::FromNumber(number);
    }
    case brlxft_Date:
    case brlxft_TimeStamp: {
        double dateTime = 0;
        if (!Ext_TryStrToDateTimeDMY(Ext_TrimBlanks(value), dateTime))
            throw EBorlexError::CreateResFmt(TextNotADate, {value, fieldName});
        // The day is the whole part of the number and the time its fraction, so floor drops the
        // time for a pure date.
        return fieldType == brlxft_Date ? TWDO_SQLValue::FromDate(std::floor(dateTime))
                                        : TWDO_SQLValue::FromTimeStamp(dateTime);
    }
    default:
        return TWDO_SQLValue::FromText(value);
    }
}

// Differs from WQTypedParamValue only for dates, which are taken here as a number and not as
// day-month-year text. The number 0 is refused as not being a date.
TWDO_SQLValue WQPortalTypedValue(const QString& value, TBorlexFieldType fieldType, const QString& fieldName)
{
    if (fieldType != brlxft_Date && fieldType != brlxft_TimeStamp)
        return WQTypedParamValue(value, fieldType, fieldName);
    const double dateTime = Ext_ValueOfText(value);
    if (dateTime == 0.0)
        throw EBorlexError::CreateResFmt(TWWQSQLPartsDetail::TextNotADate, {value, fieldName});
    return fieldType == brlxft_Date ? TWDO_SQLValue::FromDate(std::floor(dateTime))
                                    : TWDO_SQLValue::FromTimeStamp(dateTime);
}

QList<TWDO_SQLValue> WQParamValueList(const QString& value, TBorlexFieldType fieldType,
                                      const QString& fieldName)
{
    using namespace TWWQSQLPartsDetail;
    const auto refuse = [&]() { return EBorlexError::CreateResFmt(TextBadList, {value}); };
    QString text = Ext_TrimBlanks(value);
    const bool opens = text.startsWith(u'(');
    const bool closes = text.endsWith(u')');
    // The brackets are optional but must come as a pair: "(1, 2)" and "1, 2" give the same two
    // items.
    if (opens != closes || (opens && text.size() < 2))
        throw refuse();
    if (opens)
        text = text.mid(1, text.size() - 2);
    QList<TWDO_SQLValue> items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        while (i < n && text.at(i).isSpace())
            ++i;
        QString item;
        if (i < n && text.at(i) == u'\'') {
            // Quotes allow commas and brackets within an item. For a number field '1,5' is one
            // item, 1.5, while 1,5 without quotes is two items, 1 and 5.
            if (!ReadQuotedLiteral(text, i, item))
                throw refuse();
            while (i < n && text.at(i).isSpace())
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text.at(i) != u',')
                ++i;
            item = text.mid(start, i - start).trimmed();
            // Refuses gaps, so an empty list, "1,,2" and a trailing comma all fail. An empty text
            // has to be written as ''.
            if (item.isEmpty() || item.contains(u'\'') || item.contains(u'(') || item.contains(u')'))
                throw refuse();
        }
        items.append(WQTypedParamValue(item, fieldType, fieldName));
        if (i >= n)
            break;
        // Matters after a quoted item, where something like 'a' b would otherwise pass; an
        // unquoted item already ends at a comma or at the end.
        if (text.at(i) != u',')
            throw refuse();
        ++i;
    }
    return items;
}
