#pragma once

#include "sql/TSQLDialect.h"

#include <QList>
#include <QString>

#include <cstdint>

class TWDODatabase;

// The kind of a bound value. Dates and time stamps are day numbers (days since 30.12.1899, the
// time as fraction) that the connection binds in its own date form.
enum class TWDO_SQLValueKind : uint8_t
{
    Null,
    Text,
    Number,
    Date,
    TimeStamp,
};

// One value of a statement, typed as the field it is compared with.
struct TWDO_SQLValue
{
    TWDO_SQLValueKind Kind = TWDO_SQLValueKind::Null;
    QString Text;
    double Number = 0.0;

    static TWDO_SQLValue Null() { return {}; }
    static TWDO_SQLValue FromText(const QString& text) { return {TWDO_SQLValueKind::Text, text, 0.0}; }
    static TWDO_SQLValue FromNumber(double number) { return {TWDO_SQLValueKind::Number, QString(), number}; }
    static TWDO_SQLValue FromDate(double dayNumber)
    {
        return {TWDO_SQLValueKind::Date, QString(), dayNumber};
    }
    static TWDO_SQLValue FromTimeStamp(double dayNumber)
    {
        return {TWDO_SQLValueKind::TimeStamp, QString(), dayNumber};
    }

    bool IsNull() const { return Kind == TWDO_SQLValueKind::Null; }
    // The value as the record layer writes it: texts as they are, numbers with ".", dates
    // "dd.mm.yyyy", time stamps "dd.mm.yyyy hh:nn:ss:zzz"; empty for Null.
    QString DisplayText() const;
    bool operator==(const TWDO_SQLValue& other) const = default;
};

// An SQL statement with bound values: the text holds the placeholders ":P1" ... ":Pn", the values
// go to the driver apart from it, so that no entered or stored value ever becomes SQL. A statement
// without values runs as it stands, its colons never read as placeholders.
class TWDO_SQLStatement
{
public:
    TWDO_SQLStatement() = default;
    explicit TWDO_SQLStatement(const QString& text) : Text(text) {}
    TWDO_SQLStatement(const QString& text, const QList<TWDO_SQLValue>& values) : Text(text), FValues(values)
    {
    }

    QString Text;

    // Appends the value and returns its placeholder.
    QString Add(const TWDO_SQLValue& value);
    // Appends the values and returns "(" + their placeholders joined by "," + ")".
    QString AddList(const QList<TWDO_SQLValue>& values);
    const QList<TWDO_SQLValue>& Values() const { return FValues; }
    qsizetype Count() const { return FValues.size(); }
    bool HasValues() const { return !FValues.isEmpty(); }
    void Clear();

    // The text with every value put in as a literal of the connection's dialect (its date
    // picture included): what the trace, the preview, plug-ins and the literal mode see.
    QString Render(const TWDODatabase& database) const;
    // The same with the literals of the dialect and its default date picture.
    QString Render(TSQLDialect dialect) const;
    // The values one per line, as the trace shows bound values.
    QString ValuesText() const;

private:
    QList<TWDO_SQLValue> FValues;
};
