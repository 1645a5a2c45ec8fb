/*
 * Reads the pieces of search conditions and builds SQL fragments from values and field names. The
 * parsers work on positions: Ext_NextNonBlankIs finds an expected character, Ext_QuotedTextAt and
 * the value-list reader build on it, and endIndex tells the caller where the piece closed. On the
 * building side, values pass through SQLStringLiteral, SQLNumberOperand or SQLBound before they
 * enter the text, whereas table and field names go in as given. The templates in the detail
 * namespace serve both list classes through the Append overloads and overloaded helpers.
 */
#include "foundation/text/Ext_Conditions.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ExtConditionsDetail {

// These overloads must stand before the template that calls them: for Qt's list type,
// argument-dependent lookup would not find them in this namespace later.
void Append(QStringList& list, const QString& text)
{
    list.append(text);
}
void Append(TBorlexStringList& list, const QString& text)
{
    list.Add(text);
}

template <class L> void CollectIntreeArguments(const QString& text, L& list)
{
    if (text.isEmpty())
        return;
    const QString keyword = u"INTREE"_s;
    // Works on a copy from which each complete call is cut out. "A,INTREE(B,C),D" first adds
    // "INTREEB" and "INTREEC", leaving "A,,D" for the split at the end, so the tree arguments come
    // before the plain parts whatever their place in the text.
    QString work = text;
    QStringList parts;
    for (;;) {
        // A-Z folding keeps the positions of the upper-cased text valid in the original.
        const qsizetype start = Ext_UpperCaseAZ(work).indexOf(keyword);
        if (start < 0)
            break;
        const qsizetype open = work.indexOf(u'(', start + keyword.size());
        // A call without a complete pair of brackets ends the search; what is left of the text is
        // then split like plain parts.
        if (open < 0)
            break;
        const qsizetype close = work.indexOf(u')', open + 1);
        if (close < 0)
            break;
        Ext_SplitByChar(work.mid(open + 1, close - open - 1), u',', parts, true, true);
        for (const QString& argument : parts)
            Append(list, keyword + argument);
        // Each round takes out at least the keyword and its brackets, so the text shrinks and the
        // loop ends.
        work.remove(start, close - start + 1);
    }
    Ext_SplitByChar(work, u',', parts, true, true);
    for (const QString& part : parts)
        Append(list, part);
}

template <class L> bool ParseValueList(const QString& text, int from, L& list, int& endIndex)
{
    // Two forms are read. In "IN ('A','B')" from position 2, the bracket opens at 3 and endIndex
    // becomes 11. In "= 'A,B'" from position 1, one quoted text holds all values and endIndex
    // becomes 6.
    const int open = Ext_NextNonBlankIs(text, from, u'(');
    if (open >= 0) {
        const qsizetype close = text.indexOf(u')', open + 1);
        if (close >= 0) {
            Ext_AddQuotedItems(text.mid(open + 1, close - open - 1), list);
            endIndex = static_cast<int>(close);
            return true;
        }
    }
    QString value;
    // An opening bracket without a closing one also comes here and fails, as the next character is
    // not a quote. The list and endIndex are then unchanged.
    if (!Ext_QuotedTextAt(text, from, endIndex, value))
        return false;
    Ext_AddSplitStrings(list, value, u',', true, true);
    return true;
}

QString SQLStringLiteral(const QString& value)
{
    QString quoted = value;
    // A quote inside the value would otherwise end the literal early; A'B becomes 'A''B'.
    quoted.replace(u'\'', u"''"_s);
    return u'\'' + quoted + u'\'';
}

// A number in its file form. A negative one goes into brackets, so that a template such as
// "X-%NUMERICPARAM" cannot turn into the comment "X--5".
QString SQLNumberOperand(const QString& value)
{
    double number = 0.0;
    // The operand enters the SQL text without quotes, so anything that does not read as a number
    // has to stop here. The digits are then kept as written instead of being formatted anew, which
    // avoids rounding.
    if (!Ext_TryStrToFloat(value, number))
        throw EBorlexError::CreateStr(u"The value \""_s + value +
                                      u"\" of a numeric query parameter is not a number."_s);
    QString operand = value.trimmed();
    operand.replace(u',', u'.');
    return operand.startsWith(u'-') ? Ext_InParentheses(operand) : operand;
}

QString SQLBound(double bound)
{
    // Infinity and NaN have no numeric form in SQL, so they must not reach the condition.
    if (!std::isfinite(bound))
        throw EBorlexError::CreateStr(u"A coordinate bound of a search condition is not a finite number."_s);
    return Ext_FloatToStrGeneralDot(bound);
}

} // namespace ExtConditionsDetail

void Ext_CollectIntreeArguments(const QString& text, QStringList& list)
{
    ExtConditionsDetail::CollectIntreeArguments(text, list);
}

void Ext_CollectIntreeArguments(const QString& text, TBorlexStringList& list)
{
    ExtConditionsDetail::CollectIntreeArguments(text, list);
}

int Ext_NextNonBlankIs(const QString& text, int from, QChar ch)
{
    // A negative start counts as 0. Only the blank is skipped; a tab in front of the character
    // gives -1.
    qsizetype i = std::max(from, 0);
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i < text.size() && text[i] == ch ? static_cast<int>(i) : -1;
}

bool Ext_QuotedTextAt(const QString& text, int from, int& endIndex, QString& value)
{
    const int open = Ext_NextNonBlankIs(text, from, u'\'');
    if (open < 0)
        return false;
    const qsizetype close = text.indexOf(u'\'', open + 1);
    if (close < 0)
        return false;
    value = text.mid(open + 1, close - open - 1);
    endIndex = static_cast<int>(close);
    return true;
}

bool Ext_ParseValueList(const QString& text, int from, QStringList& list, int& endIndex)
{
    return ExtConditionsDetail::ParseValueList(text, from, list, endIndex);
}

bool Ext_ParseValueList(const QString& text, int from, TBorlexStringList& list, int& endIndex)
{
    return ExtConditionsDetail::ParseValueList(text, from, list, endIndex);
}

void Ext_SplitQuotedParts(const QString& text, QString& quoted, QString& rest)
{
    // The result is cleared before the text is read, so text and quoted must be different strings.
    quoted.clear();
    QString work = text;
    qsizetype open = work.indexOf(u'\'');
    while (open >= 0) {
        const qsizetype close = work.indexOf(u'\'', open + 1);
        if (close < 0)
            break;
        // The character after the closing quote (a separator) travels with the quoted part.
        const qsizetype end = std::min(close + 2, work.size());
        // In "'A,B',C;'D'" the first round takes "A,B" with its comma and leaves "C;'D'", the
        // second adds "D". After the trimming below, quoted is "A,B,D" and rest is "C".
        quoted += work.mid(open + 1, close - open - 1) + work.mid(close + 1, end - close - 1);
        work.remove(open, end - open);
        // The removal has moved the following text to this position, so the search goes on from
        // here and not from the old end.
        open = work.indexOf(u'\'', open);
    }
    const QString separators = u",;"_s;
    quoted = Ext_TrimRightChars(quoted, separators, 1);
    rest = Ext_TrimRightChars(work, separators, 1);
}

TSelectorParamType Ext_ParamPlaceholderKind(const QString& t)
{
    const QString upper = Ext_UpperCaseAZ(t);
    // The order decides when a text holds several placeholders: numeric comes before string, and
    // string before date.
    if (upper.contains(u"%NUMERICPARAM"_s))
        return tspt_numeric;
    if (upper.contains(u"%STRINGPARAM"_s))
        return tspt_string;
    if (upper.contains(u"%DATEPARAM"_s))
        return tspt_date;
    return tspt_without;
}

QString Ext_ReplaceQueryParam(const QString& text, TSelectorParamType kind, const QString& value)
{
    switch (kind) {
    case tspt_string:
        return Ext_ReplaceAllText(text, u"%STRINGPARAM"_s, ExtConditionsDetail::SQLStringLiteral(value));
    case tspt_numeric: {
        const QString placeholder = u"%NUMERICPARAM"_s;
        // The value is checked only when the text has the placeholder; otherwise a value that is
        // no number would raise an error for a text that does not use it.
        if (!Ext_ContainsText(placeholder, text))
            return text;
        return Ext_ReplaceAllText(text, placeholder, ExtConditionsDetail::SQLNumberOperand(value));
    }
    case tspt_date:
        return Ext_ReplaceAllText(text, u"%DATEPARAM"_s, ExtConditionsDetail::SQLStringLiteral(value));
    default:
        return text;
    }
}

bool Ext_CheckNamedLimit(const QString& condition, const QString& name, double value)
{
    // The two-character operators stand first, or "DEPTH>=5" would be split at "=" or ">". With
    // the value 7.5 it is split at ">=", the name "DEPTH" is compared, and "7.5" is tested against
    // "5".
    static const QString operators[] = {u">="_s, u"<="_s, u"="_s, u">"_s, u"<"_s};
    for (const QString& op : operators) {
        const qsizetype at = condition.indexOf(op);
        if (at < 0)
            continue;
        if (!Ext_SameTextAZ(Ext_TrimBlanks(condition.left(at)), name))
            return false;
        // 15 significant digits keep the value well inside the tolerance of number equality.
        return Ext_CompareNumberTexts(Ext_FloatToStrDot(value), condition.mid(at + op.size()), op);
    }
    return false;
}

bool Ext_ParseAggregateCall(const QString& t, QString& name, QString& argument)
{
    static const QString aggregates[] = {
        u"LASTDATE"_s, u"FIRSTDATE"_s, u"MAXDATE"_s, u"MINDATE"_s,  u"LAST"_s,
        u"FIRST"_s,    u"MIN"_s,       u"MAX"_s,     u"MEAN"_s,     u"SUM"_s,
        u"COUNT"_s,    u"PERCENTIL"_s, u"STDDEV"_s,  u"VARIANCE"_s, u"VARIANCECOEFF"_s,
    };
    name.clear();
    argument.clear();
    if (t.isEmpty())
        return false;
    name = Ext_UpperCaseAZ(t);
    const qsizetype open = name.indexOf(u'(');
    if (open >= 0) {
        // Taken from the folded name and before it is cut, so "max(depth)" gives "MAX" and
        // "DEPTH".
        argument = Ext_TextBetween(name, u"("_s, u")"_s, false);
        name.truncate(open);
    }
    // The whole name has to match, so "MAXDATE" is not taken for "MAX". "COUNT" without brackets
    // is accepted with an empty argument. After a false result, name and argument still hold what
    // was read.
    for (const QString& aggregate : aggregates)
        if (name == aggregate)
            return true;
    return false;
}

int Ext_CompareVersionTexts(const QString& a, const QString& b)
{
    QStringList partsA;
    QStringList partsB;
    Ext_SplitByChar(a, u'.', partsA, true, true);
    Ext_SplitByChar(b, u'.', partsB, true, true);
    for (qsizetype i = 0; i < partsA.size(); ++i) {
        // Parts are compared as numbers, not as text: "1.10" against "1.9" gives 1 because 10 is
        // greater than 9. A part that b lacks counts as 0, so "2.1" against "2" gives 1.
        const int x = Ext_StrToIntOrZero(partsA[i]);
        const int y = i < partsB.size() ? Ext_StrToIntOrZero(partsB[i]) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString Ext_SQLInnerJoinOnLocation(const QString& a, const QString& b)
{
    // The names are used again in front of ".LOCID" and ".PRJ_ID", where a trailing blank would
    // come between table and field.
    const QString left = Ext_TrimBlanks(a);
    const QString right = Ext_TrimBlanks(b);
    return left + u" INNER JOIN "_s + right + u" ON ("_s + left + u".LOCID = "_s + right +
           u".LOCID) AND ("_s + left + u".PRJ_ID = "_s + right + u".PRJ_ID)"_s;
}

QString Ext_PointToleranceCondition(const QString& xField, const QString& yField, double x, double y,
                                    double tolerance)
{
    using ExtConditionsDetail::SQLBound;
    // Tests a square, not a circle, with its edges included: x = 100 and a tolerance of 0.5 accept
    // 99.5 to 100.5. Each comparison has its own brackets but the whole has none, so a NOT put in
    // front would apply to the first comparison alone.
    return u'(' + xField + u">="_s + SQLBound(x - tolerance) + u") AND ("_s + xField + u"<="_s +
           SQLBound(x + tolerance) + u") AND ("_s + yField + u">="_s + SQLBound(y - tolerance) +
           u") AND ("_s + yField + u"<="_s + SQLBound(y + tolerance) + u')';
}

QString Ext_ParentSampleCondition(int n)
{
    return u"($PARSMPID$="_s + QString::number(n) + u')';
}
