#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

class TBorlexStringList;

// Splitting, joining, name=value lists and line look-ups. Where a helper takes a list, it comes
// in two forms: for QStringList and for TBorlexStringList. The name of a line is the part
// before its first "="; name look-ups fold the letters A-Z only.

// ---- Splitting and joining ----

// Clears list and cuts t at every character of separators[0..highIndex]. A final separator
// gives a last empty part; an empty t gives no line. Returns the number of lines.
int Ext_SplitToStrings(const QString& t, const QString& separators, int highIndex, bool trimItems,
                       bool skipEmpty, QStringList& list);
int Ext_SplitByChar(const QString& t, QChar sep, QStringList& list, bool trimItems, bool skipEmpty);
// Appends the parts of a non-empty t.
void Ext_AddSplitStrings(QStringList& list, const QString& t, QChar sep, bool trimItems, bool skipEmpty);
void Ext_AddSplitStrings(TBorlexStringList& list, const QString& t, QChar sep, bool trimItems,
                         bool skipEmpty);
// Splits t at CR and LF (trimmed, empty parts skipped) into list, when given.
bool Ext_HasSplitParts(const QString& t, QStringList* list = nullptr);
// "a;b;c" gives "a", "a;b", "a;b;c".
void Ext_SplitCumulative(const QString& t, QChar sep, QStringList& list);
QString Ext_SplitItem(const QString& t, QChar sep, int index);
// Sets field index of a sep-delimited text, adding empty fields as needed ("a;b", 3, "x" gives
// "a;b;;x").
QString Ext_ReplaceDelimitedField(const QString& t, const QString& newValue, QChar sep, int index);
QString Ext_JoinNonEmptyLines(const QStringList& list, const QString& sep);
QString Ext_JoinNonEmptyLines(const TBorlexStringList& list, const QString& sep);
void Ext_TrimEmptyTailLines(QStringList& list);
void Ext_TrimEmptyTailLines(TBorlexStringList& list);
void Ext_ReverseList(QStringList& list);
void Ext_ReverseList(TBorlexStringList& list);

// ---- Name=value lists ----

// The first line with "=" whose name equals name (A-Z ignoring case); -1 when none.
int Ext_IndexOfName(const QStringList& list, const QString& name);
// The text after "name=" of that line; empty when missing.
QString Ext_ValueOfName(const QStringList& list, const QString& name);

// Sets the line name=value; appends it when the name is missing (an empty value too).
void Ext_SetListValue(QStringList& list, const QString& name, const QString& value);
void Ext_SetListValue(TBorlexStringList& list, const QString& name, const QString& value);
void Ext_AppendNameValue(QStringList& list, const QString& name, const QString& value);
void Ext_AppendNameValue(TBorlexStringList& list, const QString& name, const QString& value);
// The part of line i before / after its LAST "="; empty when it has none or i is out of range.
QString Ext_NameOfListLine(const QStringList& list, int i);
QString Ext_NameOfListLine(const TBorlexStringList& list, int i);
QString Ext_ValueOfListLine(const QStringList& list, int i);
QString Ext_ValueOfListLine(const TBorlexStringList& list, int i);
// Every line replaced by the text after its first "=".
void Ext_ReduceToValues(QStringList& list);
void Ext_ReduceToValues(TBorlexStringList& list);
void Ext_DeleteNamedLines(QStringList& list, const QString& name);
void Ext_DeleteNamedLines(TBorlexStringList& list, const QString& name);
// Empty or missing gives the default; "true" or "1" gives true; anything else false.
bool Ext_StringsValueBool(const QStringList& list, const QString& name, bool defaultValue);
bool Ext_StringsValueBool(const TBorlexStringList& list, const QString& name, bool defaultValue);
// Empty or missing gives the default; "false" or "0" gives false; anything else true.
bool Ext_GetBoolValue(const QStringList& list, const QString& name, bool defaultValue);
bool Ext_GetBoolValue(const TBorlexStringList& list, const QString& name, bool defaultValue);
bool Ext_IsFalseValue(const QStringList& list, const QString& name);
bool Ext_IsFalseValue(const TBorlexStringList& list, const QString& name);
// Name=value pairs in one text separated by sep, such as a connection string.
QString Ext_SetValueInDelimitedText(const QString& t, const QString& name, const QString& value, QChar sep);
QString Ext_GetDelimitedValue(const QString& t, const QString& name, QChar sep);
QString Ext_ValueOfDelimitedPairs(const QString& t, const QString& name, QChar sep);
// The list's text, every line ended by CR LF, in the system code page.
QByteArray Ext_StringListToVariantBytes(const QStringList& list);
QByteArray Ext_StringListToVariantBytes(const TBorlexStringList& list);
// Adds every source line with ":" replaced by "." unless target holds it: a QStringList
// compares A-Z ignoring case, a TBorlexStringList by its own case setting.
void Ext_AddUniqueDotted(const QStringList& source, QStringList& target);
void Ext_AddUniqueDotted(const TBorlexStringList& source, TBorlexStringList& target);
// Adds the texts in single quotes: of "'a'" the text a; of "x 'a', 'b'" a and b.
void Ext_AddQuotedItems(const QString& t, QStringList& list);
void Ext_AddQuotedItems(const QString& t, TBorlexStringList& list);

// ---- Line look-ups: the first matching line, -1 when none ----

int Ext_IndexOfExact(const QStringList& list, const QString& t);
int Ext_IndexOfExact(const TBorlexStringList& list, const QString& t);
// Matches the right-trimmed text before the line's last "[" (else its last tab).
int Ext_IndexOfLineName(const QStringList& list, const QString& name, bool caseSensitive);
int Ext_IndexOfLineName(const TBorlexStringList& list, const QString& name, bool caseSensitive);
// Matches the content of the line's last square brackets, case-sensitive.
int Ext_IndexOfBracketName(const QStringList& list, const QString& name);
int Ext_IndexOfBracketName(const TBorlexStringList& list, const QString& name);
// Matches the integer in the line's last square brackets; -1 finds nothing.
int Ext_IndexOfBracketNumber(const QStringList& list, int n);
int Ext_IndexOfBracketNumber(const TBorlexStringList& list, int n);
// Matches the text after the line's first tab, case-sensitive.
int Ext_IndexOfNumberedText(const QStringList& list, const QString& t);
int Ext_IndexOfNumberedText(const TBorlexStringList& list, const QString& t);
// "12<TAB>text": text after the first tab (the whole line without one); number the integer
// before the tab, -1 when there is no tab or no integer.
void Ext_SplitNumberAndText(const QString& line, int& number, QString& text);
