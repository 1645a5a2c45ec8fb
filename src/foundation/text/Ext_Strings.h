#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// Free helpers on texts. Positions are 0-based. "Blank" is any code unit below 33.
// Equality of names, descriptors, codes and keywords ignoring case folds the letters A-Z only;
// searching and replacing ignoring case (contains, replace, wildcards) upper-cases both sides
// with the Unicode casing rules (QString::toUpper).

// ---- Case folding of names (A-Z only) ----

// Three-way ordinal comparison after folding a-z to A-Z: negative, 0 or positive.
int Ext_CompareTextAZ(const QString& a, const QString& b);
bool Ext_SameTextAZ(const QString& a, const QString& b);
// Upper-cases a-z only; every other character stays as it is.
QString Ext_UpperCaseAZ(const QString& t);
// Whether the texts are equal ignoring case by the Unicode rules, as a.compare(b,
// Qt::CaseInsensitive) == 0; texts of ASCII characters are compared in place, without folding.
bool Ext_SameTextIgnoreCase(QStringView a, QStringView b);
// Whether the bytes are all plain ASCII (below 0x80), which read the same in UTF-8 and Latin-1.
bool Ext_IsAscii(const char* bytes, qsizetype size);

// ---- Plain trimming (code units below 33) ----

QString Ext_TrimBlanks(const QString& t);
QString Ext_TrimLeftBlanks(const QString& t);
QString Ext_TrimRightBlanks(const QString& t);

// ---- Characters and case ----

// The character 0 for an empty text.
QChar Ext_FirstChar(const QString& t);
QChar Ext_LastChar(const QString& t);
QChar Ext_FirstCharUpper(const QString& t);
QString Ext_UpperFirstChar(const QString& t);
QString Ext_LowerFirstChar(const QString& t);
QString Ext_IncludeTrailingChar(const QString& t, QChar ch);
int Ext_CountChar(const QString& t, QChar ch);
// True when the value is among the elements 0..highIndex (indexes past the end are ignored).
bool Ext_CharInSet(QChar ch, const QString& chars, int highIndex);
bool Ext_IntInArray(int value, const QList<int>& values, int highIndex);
QString Ext_RepeatChar(QChar ch, int n);
// Removes the first occurrence of sub again and again and counts the removals, so "ab" counts
// twice in "aabb". An empty text or sub counts 0.
int Ext_CountSubText(const QString& t, const QString& sub, bool ignoreCase);
// True when t contains sub ignoring case; an empty sub is contained nowhere.
bool Ext_ContainsText(const QString& sub, const QString& t);
// Three-way comparison of the first n characters, ignoring case (A-Z).
int Ext_SameTextPrefix(const QString& a, const QString& b, int n);
bool Ext_IsEmptyOrContainedIn(const QString& t, const QString& a, const QString& b);

// ---- Enclosing, quoting, brackets ----

QString Ext_InParentheses(const QString& t);
QString Ext_InBrackets(const QString& t);
QString Ext_AsMacro(const QString& t);
QString Ext_AddColonSpace(const QString& t);
QString Ext_QuoteWithChar(const QString& t, QChar ch);
QString Ext_DoubleQuoted(const QString& t);
// Removes one ch at the start and, independently, one at the end.
QString Ext_StripEnclosingChar(const QString& t, QChar ch);
QString Ext_RemoveQuotes(const QString& t);
// A JSON string value without its enclosing double quotes.
QString Ext_JSONEscape(const QString& t);
QString Ext_AppendBracketed(const QString& t, const QString& v);
QString Ext_AppendBracketedShort(const QString& t, const QString& v);
QString Ext_AppendIfNotEmpty(const QString& t, const QString& suffix);
QString Ext_AddWithSeparator(const QString& t, const QString& sep, const QString& addition);
QString Ext_AppendPositiveNumber(const QString& t, qint64 n);
// The suffix "%MACRON" puts combining macrons on t instead of being appended.
QString Ext_AppendMacronSuffix(const QString& t, const QString& suffix);
// The trimmed text between the first startTag and the next endTag.
QString Ext_TextBetween(const QString& t, const QString& startTag, const QString& endTag,
                        bool wholeIfMissing);
// The content of the last bracket pair, nested brackets kept: "x [a [b] c]" gives "a [b] c".
QString Ext_LastBracketContent(const QString& t, QChar open, QChar close);
// The integer in the last bracket pair; -1 when there is none.
int Ext_BracketInt(const QString& t, QChar open, QChar close);
// "Depth [m]" gives "Depth"; a text that starts with its last "[" is unchanged.
QString Ext_StripBracketSuffix(const QString& t);

// ---- Trimming, padding, cutting ----

QString Ext_TrimRightChars(const QString& t, const QString& chars, int highIndex);
QString Ext_TrimLeftChars(const QString& t, const QString& chars, int highIndex);
QString Ext_TrimRightChar(const QString& t, QChar ch);
QString Ext_TrimLeftChar(const QString& t, QChar ch);
QString Ext_PadLeft(const QString& t, QChar ch, int minLength);
// Zeros go between the sign and the digits: -5 at width 3 gives "-05".
QString Ext_IntToStrZero(qint64 n, int width);
QString Ext_LeftStr(const QString& t, int n);
QString Ext_Abbreviate(const QString& t, int max);
// Wraps every line at width columns, breaking after a blank, tab or "-"; a word longer than the
// width stays whole. The lines are joined with CR LF.
QString Ext_WrapLines(const QString& t, int width);

// ---- Search and replace ----

QString Ext_ReplaceChar(const QString& t, QChar oldChar, QChar newChar);
QString Ext_ReplaceCharsBy(const QString& t, const QString& chars, int highIndex, QChar newChar);
// An empty pattern replaces nothing.
QString Ext_ReplaceAll(const QString& t, const QString& pattern, const QString& by);
QString Ext_ReplaceFirst(const QString& t, const QString& pattern, const QString& by);
QString Ext_ReplaceAllText(const QString& t, const QString& pattern, const QString& by);
QString Ext_RemovePrefixNoCase(const QString& prefix, const QString& t);
QString Ext_RemovePatternAndDollars(const QString& t, const QString& pattern);
// Removes the characters of chars that are one of the separators , ; - + ( ) :
QString Ext_RemoveSeparatorChars(const QString& t, const QString& chars);
QString Ext_BlankAfterSeparators(const QString& t);
QString Ext_TextBeforeChar(const QString& t, QChar ch, bool wholeIfMissing);
QString Ext_TextAfterChar(const QString& t, QChar ch, bool wholeIfMissing);
QString Ext_TextBeforeSub(const QString& t, const QString& sub, bool caseSensitive);
QString Ext_TextAfter(const QString& t, const QString& sub, bool caseSensitive);
// The right-trimmed text before the first (or last) sep, else before a tab found the same way.
QString Ext_TextBeforeSeparator(const QString& t, QChar sep, bool first);
void Ext_SplitAtLastChar(const QString& t, QChar ch, bool keepChar, QString& before, QString& after);
QString Ext_TextAfterLastDot(const QString& t);

// ---- Matching, distance, hashing ----

// Wildcard match: singleChar stands for one character, multiChar for any run. A mask that is
// left with more than one multiChar after the text is used up does not match ("a" and "a**").
bool Ext_MatchesMask(const QString& t, const QString& mask, QChar multiChar, bool caseSensitive,
                     QChar singleChar);
bool Ext_MatchesWildcard(const QString& t, const QString& mask, bool caseSensitive);
// True when a comma-separated part of t matches a mask line with "%" and "_", case-sensitive.
bool Ext_AnyMatchesMask(const QString& t, const QStringList& masks);
// Levenshtein distance, characters compared exactly.
int Ext_EditDistance(const QString& a, const QString& b);
uint32_t Ext_StringHash(const QString& t);

// ---- Safe names ----

// At most 30 characters of digits, ASCII letters and U+00C0..U+00FF; a numeric suffix after
// the last "_" survives the cut.
QString Ext_MakeSafeName(const QString& t);
QString Ext_ToFileSafeName(const QString& t);
QString Ext_HTMLEncodeUmlauts(const QString& t);
// "#RRGGBB" of a colour value that keeps red in its low byte.
QString Ext_ColorToHTML(uint32_t colour);

// The other families of text helpers.
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
