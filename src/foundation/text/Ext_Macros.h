#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class TBorlexStringList;

// Macro tokens: texts enclosed in "$" inside layer texts, report cells, queries and formulas.
// Between the dollars a token holds, in this order: an optional condition "%COND[...]" (where "#"
// stands for "$"), an optional prefix "[...]", the name (a leading "%" marks a percent name), an
// optional unit part (after "@", or from a "~" on) and an optional trailing format "[...]".
// Names of the form XXX:field carry a three-letter table prefix.
// Where a helper takes a list, it comes for QStringList and for TBorlexStringList; a
// TBorlexStringList adds by its own sorting and duplicate settings.

struct TMacroTokenParts
{
    QString Name; // without the "%" of a percent name
    QString Prefix;
    bool IsPercent = false;
    QString Condition; // with every "#" turned into "$"
    QString Unit;      // "~" included when the unit starts with it
    QString Format;
};

// Splits one token (with its dollars). False when the token is shorter than 3 characters or no
// name remains; parts found before that stay filled.
bool Ext_ParseMacroToken(const QString& token, TMacroTokenParts& parts);

// Cuts the unit part off t: the text after the first "@" (t keeps the right-trimmed text before
// it), else the text from the last "~" on, unless that "~" is the first character or follows "(".
// unit is empty when there is none.
void Ext_SplitAtSign(QString& t, QString& unit);

// Collects the names of the tokens of text into list (cleared first; a TBorlexStringList sees
// one update). parse: names through Ext_ParseMacroToken, percent names with their "%"; else the
// token without its dollars. Unless wholeNames is set, a name with "." (and without "%LCVALUE")
// is entered by its part after the first "." and its part before (cut at "(") goes to tableList.
// withDollars encloses every entered name in "$".
void Ext_ParseMacros(const QString& text, QStringList& list, QStringList* tableList, bool parse,
                     bool withDollars, bool wholeNames);
void Ext_ParseMacros(const QString& text, TBorlexStringList& list, TBorlexStringList* tableList, bool parse,
                     bool withDollars, bool wholeNames);

// The tokens with their dollars, names after a "." split off, into a cleared list.
void Ext_ListMacros(const QString& text, QStringList& list);
void Ext_ListMacros(const QString& text, TBorlexStringList& list);
// Appends the token names without their dollars.
void Ext_AddMacroNames(const QString& text, QStringList& list, bool wholeNames);
void Ext_AddMacroNames(const QString& text, TBorlexStringList& list, bool wholeNames);
// The whole names of the upper-cased text (A-Z) with ":" turned into ".", each added once.
void Ext_MacroFieldNames(const QString& text, QStringList& list);
void Ext_MacroFieldNames(const QString& text, TBorlexStringList& list);
// The three letters of every whole name of the form XXX:field, each added once (a QStringList
// compares A-Z ignoring case, a TBorlexStringList by its own case setting).
void Ext_MacroTablePrefixes(const QString& text, QStringList& list);
void Ext_MacroTablePrefixes(const QString& text, TBorlexStringList& list);

// Replaces every token whose name ("%" + name for percent names) has a non-empty value in the
// name=value list by that value (ignoring case), then removes every line feed.
QString Ext_ReplaceMacrosFromList(const QString& text, const QStringList& values);
QString Ext_ReplaceMacrosFromList(const QString& text, const TBorlexStringList& values);

// Exactly two "$", one at each end.
bool Ext_IsDollarMacro(const QString& t);

// Resolves a dual-unit macro "$%du:metric_imperial$" (matched up to the last "$" of the line) to
// its metric part (first) or its imperial part; the whole inner text when it has no "_".
QString Ext_ReplaceDUMacro(const QString& text, bool first);

// The content between the first open and the close that balances it. Returns the index just
// after that open, or -1 (content empty) when there is no balanced pair.
int Ext_MatchedBracketContent(const QString& text, QChar open, QChar close, QString& content);
