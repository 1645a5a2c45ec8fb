#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexStringList;

// Parts of selection conditions and query templates (INTREE clauses, value lists, parameter
// placeholders, named limits, aggregate calls) and SQL fragments that several query builders
// share. Positions are 0-based; no helper raises on malformed input, except where a value would
// reach SQL unchecked.

// The placeholder of a selector's query template.
enum TSelectorParamType : uint8_t
{
    tspt_without, // no placeholder
    tspt_string,  // "%STRINGPARAM"
    tspt_numeric, // "%NUMERICPARAM"
    tspt_date,    // "%DATEPARAM"
};

// Appends one "INTREE" + argument for every argument of every INTREE(...) clause (keyword found
// ignoring case), then the comma-separated parts of what is left (trimmed, empty parts skipped).
void Ext_CollectIntreeArguments(const QString& text, QStringList& list);
void Ext_CollectIntreeArguments(const QString& text, TBorlexStringList& list);

// The index of the first character at or after from that is not a space, when it is ch; else -1.
int Ext_NextNonBlankIs(const QString& text, int from, QChar ch);
// A text in single quotes at the next non-blank character: value between the quotes and
// endIndex the index of the closing quote.
bool Ext_QuotedTextAt(const QString& text, int from, int& endIndex, QString& value);
// The values after an operator: "(" ... ")" (items as Ext_AddQuotedItems reads them; endIndex
// at ")") or one quoted text whose comma-separated parts are the items (endIndex at its
// closing quote). The items are appended.
bool Ext_ParseValueList(const QString& text, int from, QStringList& list, int& endIndex);
bool Ext_ParseValueList(const QString& text, int from, TBorlexStringList& list, int& endIndex);
// Moves every part in single quotes, with the one character after its closing quote, from the
// text into quoted; rest is what stays. Both lose trailing "," and ";".
void Ext_SplitQuotedParts(const QString& text, QString& quoted, QString& rest);

// The placeholder kind of a query template (ignoring case); numeric before string before date.
TSelectorParamType Ext_ParamPlaceholderKind(const QString& t);
// Replaces the placeholder of kind (ignoring case) by the value: a string or date as an SQL
// string literal with inner quotes doubled, a number in its file form ("," read as "."). A value
// for a numeric placeholder that is no number raises EBorlexError, so that no text reaches a
// statement unquoted. Other kinds, and a text without the placeholder, stay unchanged.
QString Ext_ReplaceQueryParam(const QString& text, TSelectorParamType kind, const QString& value);

// A condition "name op number" with op the first of ">=", "<=", "=", ">", "<" that occurs in it:
// true when the name matches (A-Z ignoring case), the number reads and value op number holds.
bool Ext_CheckNamedLimit(const QString& condition, const QString& name, double value);
// "MAX(DEPTH)": name and argument upper-cased (A-Z); true when name is an aggregate function.
bool Ext_ParseAggregateCall(const QString& t, QString& name, QString& argument);
// Compares dotted version texts part by part as integers: -1, 0 or 1. Parts of b beyond those
// of a are not looked at.
int Ext_CompareVersionTexts(const QString& a, const QString& b);

// ---- SQL fragments (numbers in the file form)

QString Ext_SQLInnerJoinOnLocation(const QString& a, const QString& b);
// (xField>=x-d) AND (xField<=x+d) AND (yField>=y-d) AND (yField<=y+d) with the bounds
// written as numbers. A bound that is no finite number raises EBorlexError.
QString Ext_PointToleranceCondition(const QString& xField, const QString& yField, double x, double y,
                                    double tolerance);
// "($PARSMPID$=n)".
QString Ext_ParentSampleCondition(int n);
