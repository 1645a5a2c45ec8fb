/*
 * Collects the values of a statement under numbered placeholders and turns them into text. Add
 * stores a value and returns the placeholder for the caller to put into Text, so the numbers
 * follow the order of the Add calls. Render looks for these placeholders in Text and replaces them
 * with literals that the database object formats. DisplayText serves ValuesText and the numbers
 * and dates in Render.
 */
#include "sql/TWDO_SQLStatement.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "sql/TWDO_SQLPlaceholders.h"
#include "sql/connection/TWDODatabase.h"

using namespace Qt::StringLiterals;

QString TWDO_SQLValue::DisplayText() const
{
    switch (Kind) {
    case TWDO_SQLValueKind::Null:
        return QString();
    case TWDO_SQLValueKind::Text:
        return Text;
    case TWDO_SQLValueKind::Number:
        return Ext_FloatToStrDot(Number);
    case TWDO_SQLValueKind::Date:
        return Ext_DateToStrDMY(Number);
    case TWDO_SQLValueKind::TimeStamp:
        return Ext_DateTimeToStrMs(Number);
    }
    return QString();
}

QString TWDO_SQLStatement::Add(const TWDO_SQLValue& value)
{
    FValues.append(value);
    // The size after the append is the 1-based number, so the first value gets ":P1".
    return u":P"_s + QString::number(FValues.size());
}

QString TWDO_SQLStatement::AddList(const QList<TWDO_SQLValue>& values)
{
    QStringList placeholders;
    for (const TWDO_SQLValue& value : values)
        placeholders.append(Add(value));
    return u'(' + placeholders.join(u',') + u')';
}

void TWDO_SQLStatement::Clear()
{
    Text.clear();
    FValues.clear();
}

QString TWDO_SQLStatement::Render(const TWDODatabase& database) const
{
    if (FValues.isEmpty())
        return Text;
    const auto literal = [&](const TWDO_SQLValue& value) -> QString {
        switch (value.Kind) {
        case TWDO_SQLValueKind::Null:
            return u"NULL"_s;
        case TWDO_SQLValueKind::Text:
            return database.WDO_FormatSQLParameter(value.Text, brlxft_Text);
        case TWDO_SQLValueKind::Number:
            return database.WDO_FormatSQLParameter(value.DisplayText(), brlxft_Double);
        case TWDO_SQLValueKind::Date:
            return database.WDO_ReformatBorlexDateString(value.DisplayText());
        case TWDO_SQLValueKind::TimeStamp:
            // The first 19 characters are "dd.mm.yyyy hh:nn:ss"; the milliseconds after them are
            // cut off.
            return database.WDO_ReformatBorlexDateTimeString(Ext_DateTimeToStrMs(value.Number).left(19));
        }
        return u"NULL"_s;
    };
    QString result;
    // End of the last placeholder handled; the text from here to the next one is copied unchanged.
    qsizetype copied = 0;
    WDO_ForEachPlaceholder(Text, [&](qsizetype at, qsizetype length, int32_t number) {
        result += QStringView(Text).mid(copied, at - copied);
        // A number without a value, such as ":P3" with two values, stays in the text as written.
        result +=
            number >= 1 && number <= FValues.size() ? literal(FValues.at(number - 1)) : Text.mid(at, length);
        copied = at + length;
    });
    result += QStringView(Text).mid(copied);
    return result;
}

QString TWDO_SQLStatement::Render(TSQLDialect dialect) const
{
    TWDODatabase scratch(Unkown_DataBase, QString());
    scratch.WDO_ApplyDialectRules(dialect);
    return Render(scratch);
}

QString TWDO_SQLStatement::ValuesText() const
{
    QStringList lines;
    for (const TWDO_SQLValue& value : FValues)
        lines.append(value.IsNull() ? u"NULL"_s : value.DisplayText());
    return lines.join(u"\r\n"_s);
}
