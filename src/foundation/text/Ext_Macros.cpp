#include "foundation/text/Ext_Macros.h"

#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ExtMacrosDetail {

void Append(QStringList& list, const QString& text)
{
    list.append(text);
}
void Append(TBorlexStringList& list, const QString& text)
{
    list.Add(text);
}
bool Holds(const QStringList& list, const QString& text)
{
    for (const QString& line : list)
        if (Ext_SameTextAZ(line, text))
            return true;
    return false;
}
bool Holds(const TBorlexStringList& list, const QString& text)
{
    return list.IndexOf(text) >= 0;
}
QString ValueOf(const QStringList& values, const QString& name)
{
    return Ext_ValueOfName(values, name);
}
QString ValueOf(const TBorlexStringList& values, const QString& name)
{
    return values.Values(name);
}

// Observers of a TBorlexStringList see the refill as one change, also when an Add raises.
class UpdateBracket
{
public:
    explicit UpdateBracket(QStringList&) {}
    explicit UpdateBracket(TBorlexStringList& list) : FList(&list) { list.BeginUpdate(); }
    ~UpdateBracket()
    {
        if (FList)
            FList->EndUpdate();
    }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    TBorlexStringList* FList = nullptr;
};

void ClearList(QStringList& list)
{
    list.clear();
}
void ClearList(TBorlexStringList& list)
{
    list.Clear();
}

struct MacroNames
{
    QStringList Entered;
    QStringList Tables;
};

// Every "$" that opens a token pairs with the next "$"; the text between tokens is skipped.
MacroNames CollectMacroNames(const QString& text, bool parse, bool withDollars, bool wholeNames)
{
    MacroNames result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'$', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'$', open + 1);
        if (close < 0)
            break;
        from = close + 1;
        const QString token = text.mid(open, close - open + 1);

        QString name;
        bool isPercent = false;
        if (parse) {
            TMacroTokenParts parts;
            Ext_ParseMacroToken(token, parts);
            name = parts.Name;
            isPercent = parts.IsPercent;
        } else {
            name = token.mid(1, token.size() - 2);
        }
        if (name.isEmpty())
            continue;

        QString entry;
        if (isPercent) {
            entry = u'%' + name;
        } else if (wholeNames || !name.contains(u'.') || Ext_UpperCaseAZ(name).contains(u"%LCVALUE"_s)) {
            entry = name;
        } else {
            const qsizetype dot = name.indexOf(u'.');
            entry = name.mid(dot + 1);
            QString table = name.left(dot);
            const qsizetype paren = table.indexOf(u'(');
            if (paren >= 0)
                table.truncate(paren);
            result.Tables.append(table);
        }
        result.Entered.append(withDollars ? u'$' + entry + u'$' : entry);
    }
    return result;
}

template <class L>
void ParseMacros(const QString& text, L& list, L* tableList, bool parse, bool withDollars, bool wholeNames)
{
    const MacroNames names = CollectMacroNames(text, parse, withDollars, wholeNames);
    {
        UpdateBracket bracket(list);
        ClearList(list);
        for (const QString& name : names.Entered)
            Append(list, name);
    }
    if (tableList)
        for (const QString& table : names.Tables)
            Append(*tableList, table);
}

template <class L> void AddMacroNames(const QString& text, L& list, bool wholeNames)
{
    const MacroNames names = CollectMacroNames(text, false, false, wholeNames);
    for (const QString& name : names.Entered)
        Append(list, name);
}

template <class L> void MacroTablePrefixes(const QString& text, L& list)
{
    const MacroNames names = CollectMacroNames(text, false, false, true);
    for (const QString& name : names.Entered) {
        if (name.indexOf(u':') != 3)
            continue;
        const QString prefix = name.left(3);
        if (!Holds(list, prefix))
            Append(list, prefix);
    }
}

// Works on whole tokens: a token cut at a "." (as Ext_ListMacros gives it) is no longer the text
// that stands in the text, and a format such as "[0.2]" holds a ".".
template <class L> QString ReplaceMacrosFromList(const QString& text, const L& values)
{
    const MacroNames tokens = CollectMacroNames(text, false, true, true);
    QString result = text;
    for (const QString& token : tokens.Entered) {
        TMacroTokenParts parts;
        Ext_ParseMacroToken(token, parts);
        if (parts.Name.isEmpty())
            continue;
        const QString value = ValueOf(values, parts.IsPercent ? u'%' + parts.Name : parts.Name);
        if (!value.isEmpty())
            result = Ext_ReplaceAllText(result, token, value);
    }
    result.remove(u'\n');
    return result;
}

} // namespace ExtMacrosDetail

bool Ext_ParseMacroToken(const QString& token, TMacroTokenParts& parts)
{
    parts = TMacroTokenParts();
    if (token.size() < 3)
        return false;
    QString inner = token.mid(1, token.size() - 2);

    if (inner.startsWith(u"%COND"_s, Qt::CaseInsensitive)) {
        QString condition;
        const int position = Ext_MatchedBracketContent(inner, u'[', u']', condition);
        if (position >= 0) {
            parts.Condition = Ext_ReplaceChar(condition, u'#', u'$');
            inner = inner.mid(position + condition.size() + 1);
        }
    }
    if (inner.isEmpty())
        return false;

    if (inner.startsWith(u'[')) {
        const qsizetype close = inner.indexOf(u']');
        if (close >= 0) {
            parts.Prefix = inner.mid(1, close - 1);
            inner = inner.mid(close + 1);
        }
    }

    // A display switch ">DS:" ends in "]" but is no format.
    if (inner.endsWith(u']') && !inner.contains(u">DS:"_s)) {
        const qsizetype open = inner.lastIndexOf(u'[');
        if (open >= 0) {
            parts.Format = inner.mid(open + 1, inner.size() - open - 2);
            inner.truncate(open);
        }
    }

    Ext_SplitAtSign(inner, parts.Unit);
    inner = Ext_TrimBlanks(inner);
    if (inner.startsWith(u'%')) {
        parts.IsPercent = true;
        inner.remove(0, 1);
    }
    parts.Name = inner;
    return !parts.Name.isEmpty();
}

void Ext_SplitAtSign(QString& t, QString& unit)
{
    unit.clear();
    const qsizetype at = t.indexOf(u'@');
    if (at >= 0) {
        unit = t.mid(at + 1);
        t = Ext_TrimRightBlanks(t.left(at));
        return;
    }
    // A "~" right after "(", "(+" or "(-" belongs to the name (the last and first record of a
    // shifted variable).
    const qsizetype tilde = t.lastIndexOf(u'~');
    const bool shift = tilde > 1 && (t[tilde - 1] == u'+' || t[tilde - 1] == u'-') && t[tilde - 2] == u'(';
    if (tilde > 0 && t[tilde - 1] != u'(' && !shift) {
        unit = t.mid(tilde);
        t.truncate(tilde);
    }
}

void Ext_ParseMacros(const QString& text, QStringList& list, QStringList* tableList, bool parse,
                     bool withDollars, bool wholeNames)
{
    ExtMacrosDetail::ParseMacros(text, list, tableList, parse, withDollars, wholeNames);
}

void Ext_ParseMacros(const QString& text, TBorlexStringList& list, TBorlexStringList* tableList, bool parse,
                     bool withDollars, bool wholeNames)
{
    ExtMacrosDetail::ParseMacros(text, list, tableList, parse, withDollars, wholeNames);
}

void Ext_ListMacros(const QString& text, QStringList& list)
{
    Ext_ParseMacros(text, list, nullptr, false, true, false);
}

void Ext_ListMacros(const QString& text, TBorlexStringList& list)
{
    Ext_ParseMacros(text, list, nullptr, false, true, false);
}

void Ext_AddMacroNames(const QString& text, QStringList& list, bool wholeNames)
{
    ExtMacrosDetail::AddMacroNames(text, list, wholeNames);
}

void Ext_AddMacroNames(const QString& text, TBorlexStringList& list, bool wholeNames)
{
    ExtMacrosDetail::AddMacroNames(text, list, wholeNames);
}

void Ext_MacroFieldNames(const QString& text, QStringList& list)
{
    QStringList names;
    Ext_AddMacroNames(Ext_UpperCaseAZ(text), names, true);
    Ext_AddUniqueDotted(names, list);
}

void Ext_MacroFieldNames(const QString& text, TBorlexStringList& list)
{
    QStringList names;
    Ext_AddMacroNames(Ext_UpperCaseAZ(text), names, true);
    Ext_AddUniqueDotted(TBorlexStringList(names), list);
}

void Ext_MacroTablePrefixes(const QString& text, QStringList& list)
{
    ExtMacrosDetail::MacroTablePrefixes(text, list);
}

void Ext_MacroTablePrefixes(const QString& text, TBorlexStringList& list)
{
    ExtMacrosDetail::MacroTablePrefixes(text, list);
}

QString Ext_ReplaceMacrosFromList(const QString& text, const QStringList& values)
{
    return ExtMacrosDetail::ReplaceMacrosFromList(text, values);
}

QString Ext_ReplaceMacrosFromList(const QString& text, const TBorlexStringList& values)
{
    return ExtMacrosDetail::ReplaceMacrosFromList(text, values);
}

bool Ext_IsDollarMacro(const QString& t)
{
    return t.count(u'$') == 2 && t.startsWith(u'$') && t.endsWith(u'$');
}

QString Ext_ReplaceDUMacro(const QString& text, bool first)
{
    // Greedy: the macro runs to the last "$" of its line.
    static const QRegularExpression pattern(u"\\$%du:.*\\$"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return text;
    const QString matched = match.captured(0);
    QString units = Ext_TrimRightChar(matched.mid(5), u'$');
    const qsizetype underscore = units.indexOf(u'_');
    if (underscore >= 0)
        units = first ? units.left(underscore) : units.mid(underscore + 1);
    return Ext_ReplaceAll(text, matched, units);
}

int Ext_MatchedBracketContent(const QString& text, QChar open, QChar close, QString& content)
{
    content.clear();
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return -1;
    int depth = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == open) {
            ++depth;
        } else if (c == close) {
            if (--depth == 0) {
                content = text.mid(start + 1, i - start - 1);
                return static_cast<int>(start + 1);
            }
        }
    }
    return -1;
}
