#pragma once

#include "foundation/text/TBorlexFieldType.h"
#include "foundation/text/TW_Variant.h"
#include "sql/TSQLDialect.h"
#include "sql/TWDO_SQLStatement.h"

#include <QList>
#include <QString>

#include <exception>

class TPJO_Database;
class TWClass_WQQuery;
class TWClass_WQSingleQuery;

// Small helpers of the SQL builder and its runners.

inline constexpr uint16_t TextNotPlainName = 10274;

// The dialect of the database; unknown without one (a preview).
TSQLDialect WQDialectOf(const TPJO_Database* database);
// A table name of a query: plain identifiers, optionally with an owner ("dbo.TABLE"); else 10274.
void WQCheckPlainName(const QString& name);
// A user's own statement: one statement (10270), with nothing hidden in a comment (10271); a ";"
// may end it.
void WQCheckUserStatement(const QString& sql, TSQLDialect dialect);
// The query the single query belongs to; none for a single query on its own.
TWClass_WQQuery* WQParentQuery(const TWClass_WQSingleQuery& single);
// 3 January 1964, the value that stands for dates in statements read for their structure only.
double WQDummyDate();

// A value a placeholder of a user's statement stands for ("%STRINGPARAM1" and the like).
struct TWQPortalValue
{
    QString Key;
    TWDO_SQLValue Value;
};

// The statement text with every placeholder key (ignoring case) bound: outside quotes the key
// becomes ":Pn" with its value; a quoted literal that holds a key becomes ":Pn" as a whole, bound
// to the literal's text with the key replaced by the value's text. Where keys overlap at one
// position, the longest wins.
QString WQBindPortalValues(const QString& sql, const QList<TWQPortalValue>& values,
                           TWDO_SQLStatement& statement);

// Raises an EBorlexError of the text number (with the arguments) that keeps the lines of the
// caught error before its own: the caller sees what failed and where.
[[noreturn]] void WQRaiseWithText(const std::exception& e, uint16_t textNumber, const TWVariants& args);

// The typed value of an entered parameter for the field type: numbers must read as one after
// "," became "." (10276), dates and time stamps as one (10279); everything else is text.
TWDO_SQLValue WQTypedParamValue(const QString& value, TBorlexFieldType fieldType, const QString& fieldName);
// The typed value of a portal request's parameter: numbers as WQTypedParamValue reads them; dates
// and time stamps read as a day number, a time or a date text.
TWDO_SQLValue WQPortalTypedValue(const QString& value, TBorlexFieldType fieldType, const QString& fieldName);
// The items of an "IN" parameter "(a, 'b', ...)" (the brackets may be left out), each typed as
// WQTypedParamValue types it; a list that does not read raises 10272.
QList<TWDO_SQLValue> WQParamValueList(const QString& value, TBorlexFieldType fieldType,
                                      const QString& fieldName);
