#include "foundation/text/Ext_StringLists.h"

#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace ExtStringListsDetail {

// One algorithm for both list types; these adaptors are all it needs of them.
int Count(const QStringList& list)
{
    return static_cast<int>(list.size());
}
int Count(const TBorlexStringList& list)
{
    return list.Count();
}
const QString& At(const QStringList& list, int i)
{
    return list.at(i);
}
const QString& At(const TBorlexStringList& list, int i)
{
    return list.Strings(i);
}
void Put(QStringList& list, int i, const QString& text)
{
    list[i] = text;
}
void Put(TBorlexStringList& list, int i, const QString& text)
{
    list.SetString(i, text);
}
void Remove(QStringList& list, int i)
{
    list.removeAt(i);
}
void Remove(TBorlexStringList& list, int i)
{
    list.Delete(i);
}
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

bool IsNameOfLine(const QString& line, const QString& name)
{
    const qsizetype p = line.indexOf(u'=');
    return p >= 0 && p == name.size() && Ext_CompareTextAZ(line.left(p), name) == 0;
}

template <class L> int IndexOfName(const L& list, const QString& name)
{
    for (int i = 0; i < Count(list); ++i)
        if (IsNameOfLine(At(list, i), name))
            return i;
    return -1;
}

template <class L> QString ValueOfName(const L& list, const QString& name)
{
    const int i = IndexOfName(list, name);
    return i < 0 ? QString() : At(list, i).mid(name.size() + 1);
}

// Cuts t at the separator characters; the part after a final separator is included, an
// empty t gives no part at all.
template <class L>
void SplitInto(const QString& t, const QString& separators, int highIndex, bool trimItems, bool skipEmpty,
               L& list)
{
    if (t.isEmpty())
        return;
    qsizetype start = 0;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !Ext_CharInSet(t[i], separators, highIndex))
            continue;
        QString part = t.mid(start, i - start);
        if (trimItems)
            part = Ext_TrimBlanks(part);
        if (!part.isEmpty() || !skipEmpty)
            Append(list, part);
        start = i + 1;
    }
}

template <class L> QString JoinNonEmptyLines(const L& list, const QString& sep)
{
    QString result;
    bool first = true;
    for (int i = 0; i < Count(list); ++i) {
        const QString& line = At(list, i);
        if (line.isEmpty())
            continue;
        if (!first)
            result += sep;
        result += line;
        first = false;
    }
    return result;
}

template <class L> void TrimEmptyTailLines(L& list)
{
    while (Count(list) > 0 && Ext_TrimBlanks(At(list, Count(list) - 1)).isEmpty())
        Remove(list, Count(list) - 1);
}

template <class L> void SetListValue(L& list, const QString& name, const QString& value)
{
    const QString line = name + u'=' + value;
    const int i = IndexOfName(list, name);
    if (i < 0)
        Append(list, line);
    else
        Put(list, i, line);
}

template <class L> QString NameOfListLine(const L& list, int i, bool name)
{
    if (i < 0 || i >= Count(list))
        return QString();
    const QString& line = At(list, i);
    const qsizetype p = line.lastIndexOf(u'=');
    if (p < 0)
        return QString();
    return name ? line.left(p) : line.mid(p + 1);
}

template <class L> void ReduceToValues(L& list)
{
    for (int i = 0; i < Count(list); ++i) {
        const QString& line = At(list, i);
        const qsizetype p = line.indexOf(u'=');
        Put(list, i, p < 0 ? QString() : line.mid(p + 1));
    }
}

template <class L> void DeleteNamedLines(L& list, const QString& name)
{
    for (int i = Count(list) - 1; i >= 0; --i)
        if (IsNameOfLine(At(list, i), name))
            Remove(list, i);
}

bool IsTrueText(const QString& value)
{
    return Ext_SameTextAZ(value, u"true"_s) || value == u"1"_s;
}

bool IsFalseText(const QString& value)
{
    return Ext_SameTextAZ(value, u"false"_s) || value == u"0"_s;
}

template <class L> bool StringsValueBool(const L& list, const QString& name, bool defaultValue)
{
    const QString value = ValueOfName(list, name);
    return value.isEmpty() ? defaultValue : IsTrueText(value);
}

template <class L> bool GetBoolValue(const L& list, const QString& name, bool defaultValue)
{
    const QString value = ValueOfName(list, name);
    return value.isEmpty() ? defaultValue : !IsFalseText(value);
}

template <class L> QString ListText(const L& list)
{
    QString text;
    for (int i = 0; i < Count(list); ++i)
        text += At(list, i) + u"\r\n"_s;
    return text;
}

template <class L> void AddUniqueDotted(const L& source, L& target)
{
    for (int i = 0; i < Count(source); ++i) {
        const QString line = Ext_ReplaceChar(At(source, i), u':', u'.');
        if (!Holds(target, line))
            Append(target, line);
    }
}

template <class L> void AddQuotedItems(const QString& t, L& list)
{
    if (t.count(u'\'') == 2) {
        const qsizetype first = t.indexOf(u'\'');
        const qsizetype second = t.indexOf(u'\'', first + 1);
        Append(list, t.mid(first + 1, second - first - 1));
        return;
    }
    QStringList parts;
    Ext_SplitByChar(t, u',', parts, true, true);
    for (const QString& part : parts)
        Append(list, Ext_LastBracketContent(part, u'\'', u'\''));
}

template <class L> int IndexOfExact(const L& list, const QString& t)
{
    for (int i = 0; i < Count(list); ++i)
        if (At(list, i) == t)
            return i;
    return -1;
}

template <class L> int IndexOfLineName(const L& list, const QString& name, bool caseSensitive)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < Count(list); ++i) {
        const QString lineName = Ext_TextBeforeSeparator(At(list, i), u'[', false);
        if (caseSensitive ? lineName == name : Ext_SameTextAZ(lineName, name))
            return i;
    }
    return -1;
}

template <class L> int IndexOfBracketName(const L& list, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < Count(list); ++i)
        if (Ext_LastBracketContent(At(list, i), u'[', u']') == name)
            return i;
    return -1;
}

template <class L> int IndexOfBracketNumber(const L& list, int n)
{
    // -1 is what a line without a bracket number gives, so it cannot be looked for.
    if (n == -1)
        return -1;
    for (int i = 0; i < Count(list); ++i)
        if (Ext_BracketInt(At(list, i), u'[', u']') == n)
            return i;
    return -1;
}

template <class L> int IndexOfNumberedText(const L& list, const QString& t)
{
    if (t.isEmpty())
        return -1;
    for (int i = 0; i < Count(list); ++i) {
        int number = -1;
        QString text;
        Ext_SplitNumberAndText(At(list, i), number, text);
        if (text == t)
            return i;
    }
    return -1;
}

} // namespace ExtStringListsDetail

// ---- Splitting and joining ----

int Ext_SplitToStrings(const QString& t, const QString& separators, int highIndex, bool trimItems,
                       bool skipEmpty, QStringList& list)
{
    list.clear();
    ExtStringListsDetail::SplitInto(t, separators, highIndex, trimItems, skipEmpty, list);
    return static_cast<int>(list.size());
}

int Ext_SplitByChar(const QString& t, QChar sep, QStringList& list, bool trimItems, bool skipEmpty)
{
    return Ext_SplitToStrings(t, QString(sep), 0, trimItems, skipEmpty, list);
}

void Ext_AddSplitStrings(QStringList& list, const QString& t, QChar sep, bool trimItems, bool skipEmpty)
{
    ExtStringListsDetail::SplitInto(t, QString(sep), 0, trimItems, skipEmpty, list);
}

void Ext_AddSplitStrings(TBorlexStringList& list, const QString& t, QChar sep, bool trimItems, bool skipEmpty)
{
    const TBorlexStringListUpdate update(list);
    ExtStringListsDetail::SplitInto(t, QString(sep), 0, trimItems, skipEmpty, list);
}

bool Ext_HasSplitParts(const QString& t, QStringList* list)
{
    QStringList scratch;
    QStringList& target = list ? *list : scratch;
    return Ext_SplitToStrings(t, u"\r\n"_s, 1, true, true, target) > 0;
}

void Ext_SplitCumulative(const QString& t, QChar sep, QStringList& list)
{
    Ext_SplitByChar(t, sep, list, false, false);
    for (qsizetype i = 1; i < list.size(); ++i)
        list[i] = list[i - 1] + sep + list[i];
}

QString Ext_SplitItem(const QString& t, QChar sep, int index)
{
    QStringList parts;
    Ext_SplitByChar(t, sep, parts, false, false);
    return index >= 0 && index < parts.size() ? parts[index] : QString();
}

QString Ext_ReplaceDelimitedField(const QString& t, const QString& newValue, QChar sep, int index)
{
    QStringList parts;
    Ext_SplitByChar(t, sep, parts, false, false);
    // The empty part after a final separator is no field of its own here.
    if (!t.isEmpty() && t.back() == sep)
        parts.removeLast();
    QString result;
    for (qsizetype i = 0; i < parts.size(); ++i)
        result += (i == index ? newValue : parts[i]) + sep;
    if (index >= parts.size()) {
        result += QString(index - parts.size(), sep);
        result += newValue + sep;
    }
    result.chop(result.isEmpty() ? 0 : 1);
    return result;
}

QString Ext_JoinNonEmptyLines(const QStringList& list, const QString& sep)
{
    return ExtStringListsDetail::JoinNonEmptyLines(list, sep);
}

QString Ext_JoinNonEmptyLines(const TBorlexStringList& list, const QString& sep)
{
    return ExtStringListsDetail::JoinNonEmptyLines(list, sep);
}

void Ext_TrimEmptyTailLines(QStringList& list)
{
    ExtStringListsDetail::TrimEmptyTailLines(list);
}

void Ext_TrimEmptyTailLines(TBorlexStringList& list)
{
    ExtStringListsDetail::TrimEmptyTailLines(list);
}

void Ext_ReverseList(QStringList& list)
{
    std::reverse(list.begin(), list.end());
}

void Ext_ReverseList(TBorlexStringList& list)
{
    for (int i = 0, j = list.Count() - 1; i < j; ++i, --j)
        list.Exchange(i, j);
}

// ---- Name=value lists ----

int Ext_IndexOfName(const QStringList& list, const QString& name)
{
    return ExtStringListsDetail::IndexOfName(list, name);
}

QString Ext_ValueOfName(const QStringList& list, const QString& name)
{
    return ExtStringListsDetail::ValueOfName(list, name);
}

void Ext_SetListValue(QStringList& list, const QString& name, const QString& value)
{
    ExtStringListsDetail::SetListValue(list, name, value);
}

void Ext_SetListValue(TBorlexStringList& list, const QString& name, const QString& value)
{
    // A sorted list refuses changed lines in place; the line takes its sorted place instead.
    const int i = list.Sorted() ? list.IndexOfName(name) : -1;
    if (i >= 0) {
        void* object = list.Objects(i);
        list.Delete(i);
        list.AddObject(name + u'=' + value, object);
        return;
    }
    ExtStringListsDetail::SetListValue(list, name, value);
}

void Ext_AppendNameValue(QStringList& list, const QString& name, const QString& value)
{
    list.append(name + u'=' + value);
}

void Ext_AppendNameValue(TBorlexStringList& list, const QString& name, const QString& value)
{
    list.Add(name + u'=' + value);
}

QString Ext_NameOfListLine(const QStringList& list, int i)
{
    return ExtStringListsDetail::NameOfListLine(list, i, true);
}

QString Ext_NameOfListLine(const TBorlexStringList& list, int i)
{
    return ExtStringListsDetail::NameOfListLine(list, i, true);
}

QString Ext_ValueOfListLine(const QStringList& list, int i)
{
    return ExtStringListsDetail::NameOfListLine(list, i, false);
}

QString Ext_ValueOfListLine(const TBorlexStringList& list, int i)
{
    return ExtStringListsDetail::NameOfListLine(list, i, false);
}

void Ext_ReduceToValues(QStringList& list)
{
    ExtStringListsDetail::ReduceToValues(list);
}

void Ext_ReduceToValues(TBorlexStringList& list)
{
    if (!list.Sorted()) {
        ExtStringListsDetail::ReduceToValues(list);
        return;
    }
    // The values of a sorted list are sorted again.
    TBorlexStringList values(list.ToQStringList());
    ExtStringListsDetail::ReduceToValues(values);
    const TBorlexStringListUpdate update(list);
    list.Clear();
    list.AddStrings(values);
}

void Ext_DeleteNamedLines(QStringList& list, const QString& name)
{
    ExtStringListsDetail::DeleteNamedLines(list, name);
}

void Ext_DeleteNamedLines(TBorlexStringList& list, const QString& name)
{
    ExtStringListsDetail::DeleteNamedLines(list, name);
}

bool Ext_StringsValueBool(const QStringList& list, const QString& name, bool defaultValue)
{
    return ExtStringListsDetail::StringsValueBool(list, name, defaultValue);
}

bool Ext_StringsValueBool(const TBorlexStringList& list, const QString& name, bool defaultValue)
{
    return ExtStringListsDetail::StringsValueBool(list, name, defaultValue);
}

bool Ext_GetBoolValue(const QStringList& list, const QString& name, bool defaultValue)
{
    return ExtStringListsDetail::GetBoolValue(list, name, defaultValue);
}

bool Ext_GetBoolValue(const TBorlexStringList& list, const QString& name, bool defaultValue)
{
    return ExtStringListsDetail::GetBoolValue(list, name, defaultValue);
}

bool Ext_IsFalseValue(const QStringList& list, const QString& name)
{
    return ExtStringListsDetail::IsFalseText(ExtStringListsDetail::ValueOfName(list, name));
}

bool Ext_IsFalseValue(const TBorlexStringList& list, const QString& name)
{
    return ExtStringListsDetail::IsFalseText(ExtStringListsDetail::ValueOfName(list, name));
}

QString Ext_SetValueInDelimitedText(const QString& t, const QString& name, const QString& value, QChar sep)
{
    QStringList list;
    Ext_SplitByChar(t, sep, list, true, true);
    ExtStringListsDetail::SetListValue(list, name, value);
    return ExtStringListsDetail::JoinNonEmptyLines(list, QString(sep));
}

QString Ext_GetDelimitedValue(const QString& t, const QString& name, QChar sep)
{
    QStringList list;
    Ext_SplitByChar(t, sep, list, true, true);
    return ExtStringListsDetail::ValueOfName(list, name);
}

QString Ext_ValueOfDelimitedPairs(const QString& t, const QString& name, QChar sep)
{
    return t.isEmpty() ? QString() : Ext_GetDelimitedValue(t, name, sep);
}

QByteArray Ext_StringListToVariantBytes(const QStringList& list)
{
    return Ext_TextToAnsi(ExtStringListsDetail::ListText(list), 0);
}

QByteArray Ext_StringListToVariantBytes(const TBorlexStringList& list)
{
    return Ext_TextToAnsi(list.Text(), 0);
}

void Ext_AddUniqueDotted(const QStringList& source, QStringList& target)
{
    ExtStringListsDetail::AddUniqueDotted(source, target);
}

void Ext_AddUniqueDotted(const TBorlexStringList& source, TBorlexStringList& target)
{
    if (&source == &target) {
        const TBorlexStringList copy = source;
        ExtStringListsDetail::AddUniqueDotted(copy, target);
        return;
    }
    ExtStringListsDetail::AddUniqueDotted(source, target);
}

void Ext_AddQuotedItems(const QString& t, QStringList& list)
{
    ExtStringListsDetail::AddQuotedItems(t, list);
}

void Ext_AddQuotedItems(const QString& t, TBorlexStringList& list)
{
    ExtStringListsDetail::AddQuotedItems(t, list);
}

// ---- Line look-ups ----

int Ext_IndexOfExact(const QStringList& list, const QString& t)
{
    return ExtStringListsDetail::IndexOfExact(list, t);
}

int Ext_IndexOfExact(const TBorlexStringList& list, const QString& t)
{
    return ExtStringListsDetail::IndexOfExact(list, t);
}

int Ext_IndexOfLineName(const QStringList& list, const QString& name, bool caseSensitive)
{
    return ExtStringListsDetail::IndexOfLineName(list, name, caseSensitive);
}

int Ext_IndexOfLineName(const TBorlexStringList& list, const QString& name, bool caseSensitive)
{
    return ExtStringListsDetail::IndexOfLineName(list, name, caseSensitive);
}

int Ext_IndexOfBracketName(const QStringList& list, const QString& name)
{
    return ExtStringListsDetail::IndexOfBracketName(list, name);
}

int Ext_IndexOfBracketName(const TBorlexStringList& list, const QString& name)
{
    return ExtStringListsDetail::IndexOfBracketName(list, name);
}

int Ext_IndexOfBracketNumber(const QStringList& list, int n)
{
    return ExtStringListsDetail::IndexOfBracketNumber(list, n);
}

int Ext_IndexOfBracketNumber(const TBorlexStringList& list, int n)
{
    return ExtStringListsDetail::IndexOfBracketNumber(list, n);
}

int Ext_IndexOfNumberedText(const QStringList& list, const QString& t)
{
    return ExtStringListsDetail::IndexOfNumberedText(list, t);
}

int Ext_IndexOfNumberedText(const TBorlexStringList& list, const QString& t)
{
    return ExtStringListsDetail::IndexOfNumberedText(list, t);
}

void Ext_SplitNumberAndText(const QString& line, int& number, QString& text)
{
    number = -1;
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0) {
        text = line;
        return;
    }
    text = line.mid(tab + 1);
    qint64 value = 0;
    if (Ext_TryStrToInt64(line.left(tab), value) && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max())
        number = static_cast<int>(value);
}
