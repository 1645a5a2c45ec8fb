/*
 * Compares, trims, cuts, searches, escapes, wraps and hashes QString texts with free functions
 * that keep no state between calls, so they need no order of calls. Case is ignored in two ways:
 * the AZ functions fold the letters a-z only, while the searching functions compare upper-cased
 * copies that also cover letters such as ä. Those copies keep the length of the text, so a
 * position found in the copy is used directly to cut the original. The helpers in ExtStringsDetail
 * hold the shared rules for blanks, character sets, folding and wrapping, and the public functions
 * build on them and on each other.
 */
#include "foundation/text/Ext_Strings.h"

#include "foundation/text/Ext_Numbers.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace ExtStringsDetail {

// Code units outside a-z come back unchanged, so ä and Ä stay different here.
inline char16_t FoldAZ(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

// Covers the space and the control characters below it, such as tab, CR and LF; a no-break space
// (0xA0) is not blank.
inline bool IsBlank(QChar c)
{
    return c.unicode() < 33;
}

inline bool IsAscii(QStringView t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The first place from "from" on where the ASCII pattern stands in the ASCII text, letters
// compared ignoring case; -1 when none.
qsizetype IndexOfAsciiText(QStringView t, QStringView pattern, qsizetype from)
{
    // The pattern must not be empty, because its first character is read without a test. With a
    // pattern longer than the text, last is negative and the loop never runs.
    const qsizetype last = t.size() - pattern.size();
    const char16_t first = FoldAZ(pattern[0].unicode());
    for (qsizetype i = from; i <= last; ++i) {
        if (FoldAZ(t[i].unicode()) != first)
            continue;
        qsizetype k = 1;
        while (k < pattern.size() && FoldAZ(t[i + k].unicode()) == FoldAZ(pattern[k].unicode()))
            ++k;
        if (k == pattern.size())
            return i;
    }
    return -1;
}

// Upper-cases for searching while keeping every position in place: a few letters grow when
// upper-cased as a whole text (sharp s becomes "SS"), and then every code unit is mapped alone.
QString UpperForSearch(const QString& t)
{
    // Equal length is taken as proof that no letter grew, so index i of the copy still means index
    // i of t. Callers cut the original text at positions found in this copy.
    QString upper = t.toUpper();
    if (upper.size() == t.size())
        return upper;
    upper = t;
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

// The result is a position in t itself in both modes, since the upper-cased copy has the same
// length.
qsizetype IndexOfSub(const QString& t, const QString& sub, bool caseSensitive, qsizetype from = 0)
{
    if (caseSensitive)
        return t.indexOf(sub, from);
    return UpperForSearch(t).indexOf(UpperForSearch(sub), from);
}

// highIndex is the index of the last character that counts, not a length: with chars "abc" and
// highIndex 1 only a and b belong to the set. It is clamped to the text, and a negative highIndex
// or empty chars matches nothing.
bool InHighIndexSet(QChar ch, const QString& chars, int highIndex)
{
    const qsizetype last = std::min<qsizetype>(highIndex, chars.size() - 1);
    for (qsizetype i = 0; i <= last; ++i)
        if (chars[i] == ch)
            return true;
    return false;
}

bool IsWrapBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Appends at least one piece for each line, so that empty lines survive the wrapping. With width
// 5, "ab cd-ef" gives "ab" and "cd-ef": the hyphen at index 5 would make a piece of six
// characters, so the blank at index 2 is the cut.
void WrapOneLine(const QString& line, int width, QStringList& out)
{
    if (width <= 0 || line.size() <= width) {
        out.append(line);
        return;
    }
    const qsizetype n = line.size();
    qsizetype pos = 0;
    bool emitted = false;
    while (n - pos > width) {
        qsizetype cut = -1;
        // The scan starts one place past the width, because a blank there is dropped and costs no
        // room. A hyphen stays at the end of its piece and so must lie inside the width. Stopping
        // above pos keeps cut greater than pos, which makes the outer loop advance each time.
        for (qsizetype k = pos + width; k > pos; --k) {
            if (IsWrapBlank(line[k])) {
                cut = k;
                break;
            }
            if (line[k] == u'-' && k < pos + width) {
                cut = k + 1;
                break;
            }
        }
        if (cut < 0) {
            // A word longer than the width stays whole up to its next break character.
            for (qsizetype k = pos + 1; k < n && cut < 0; ++k) {
                if (IsWrapBlank(line[k]))
                    cut = k;
                else if (line[k] == u'-')
                    cut = k + 1;
            }
            // Without a further break character the rest is left to the final append, whole and
            // longer than the width.
            if (cut < 0)
                break;
        }
        // Blanks before the cut are not kept. A piece made of blanks only, as with a deep indent,
        // is skipped altogether.
        qsizetype end = cut;
        while (end > pos && IsWrapBlank(line[end - 1]))
            --end;
        if (end > pos) {
            out.append(line.mid(pos, end - pos));
            emitted = true;
        }
        pos = cut;
        while (pos < n && IsWrapBlank(line[pos]))
            ++pos;
    }
    // A line of nothing but blanks, longer than the width, has used up its text here without
    // giving a piece; it then adds one empty line.
    if (pos < n || !emitted)
        out.append(line.mid(pos));
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The range from 0xC0 to 0xFF lets accented Latin letters such as ä through. The underscore is not
// in the set, which does no harm in Ext_MakeSafeName, as it is replaced by itself.
bool IsSafeNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return IsAsciiDigit(c) || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           (u >= 0xC0 && u <= 0xFF);
}

} // namespace ExtStringsDetail

// ---- Case folding of names ----

int Ext_CompareTextAZ(const QString& a, const QString& b)
{
    using ExtStringsDetail::FoldAZ;
    // Gives -1, 0 or 1 by code unit and not by the rules of a language; when one text is the start
    // of the other, the shorter comes first. Folding goes to upper case, which also decides the
    // order against signs: "a_" comes after "ab", since the underscore (0x5F) is above B (0x42).
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = FoldAZ(a[i].unicode());
        const char16_t cb = FoldAZ(b[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// The length test spares the pass over texts that cannot be equal.
bool Ext_SameTextAZ(const QString& a, const QString& b)
{
    return a.size() == b.size() && Ext_CompareTextAZ(a, b) == 0;
}

bool Ext_SameTextIgnoreCase(QStringView a, QStringView b)
{
    // Folding keeps every code unit a code unit: texts of different lengths never match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[i].unicode();
        // The first pair with a non-ASCII character hands both whole texts to Qt, whose folding
        // knows more letters. So ä equals Ä here, but not in Ext_SameTextAZ.
        if (ca >= 0x80 || cb >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (ca != cb && ExtStringsDetail::FoldAZ(ca) != ExtStringsDetail::FoldAZ(cb))
            return false;
    }
    return true;
}

bool Ext_IsAscii(const char* bytes, qsizetype size)
{
    // Collects the bits of all bytes; the top bit ends up set as soon as one byte has it. A size
    // of 0 counts as ASCII.
    unsigned char high = 0;
    for (qsizetype i = 0; i < size; ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    return high < 0x80;
}

QString Ext_UpperCaseAZ(const QString& t)
{
    QString result = t;
    for (QChar& c : result)
        c = QChar(ExtStringsDetail::FoldAZ(c.unicode()));
    return result;
}

// ---- Plain trimming ----

QString Ext_TrimBlanks(const QString& t)
{
    // Most texts have no blank at either end: they come back shared, without a pass.
    if (t.isEmpty() || (!ExtStringsDetail::IsBlank(t.front()) && !ExtStringsDetail::IsBlank(t.back())))
        return t;
    return Ext_TrimLeftBlanks(Ext_TrimRightBlanks(t));
}

QString Ext_TrimLeftBlanks(const QString& t)
{
    qsizetype i = 0;
    while (i < t.size() && ExtStringsDetail::IsBlank(t[i]))
        ++i;
    return t.mid(i);
}

QString Ext_TrimRightBlanks(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && ExtStringsDetail::IsBlank(t[n - 1]))
        --n;
    return t.left(n);
}

// ---- Characters and case ----

QChar Ext_FirstChar(const QString& t)
{
    // An empty text gives the null character, which cannot be told from a text that really starts
    // with U+0000.
    return t.isEmpty() ? QChar() : t.front();
}

QChar Ext_LastChar(const QString& t)
{
    return t.isEmpty() ? QChar() : t.back();
}

QChar Ext_FirstCharUpper(const QString& t)
{
    // Upper-cases a one-letter text and not the character, so ß becomes "SS" and gives S.
    // Ext_UpperFirstChar maps the character alone and leaves ß as it is.
    return t.isEmpty() ? QChar() : t.left(1).toUpper().front();
}

QString Ext_UpperFirstChar(const QString& t)
{
    QString result = t;
    if (!result.isEmpty())
        result[0] = result[0].toUpper();
    return result;
}

QString Ext_LowerFirstChar(const QString& t)
{
    QString result = t;
    if (!result.isEmpty())
        result[0] = result[0].toLower();
    return result;
}

QString Ext_IncludeTrailingChar(const QString& t, QChar ch)
{
    // An empty t does not end with ch, so the result is ch alone.
    return t.endsWith(ch) ? t : t + ch;
}

int Ext_CountChar(const QString& t, QChar ch)
{
    return static_cast<int>(t.count(ch));
}

bool Ext_CharInSet(QChar ch, const QString& chars, int highIndex)
{
    return ExtStringsDetail::InHighIndexSet(ch, chars, highIndex);
}

bool Ext_IntInArray(int value, const QList<int>& values, int highIndex)
{
    const qsizetype last = std::min<qsizetype>(highIndex, values.size() - 1);
    for (qsizetype i = 0; i <= last; ++i)
        if (values[i] == value)
            return true;
    return false;
}

QString Ext_RepeatChar(QChar ch, int n)
{
    // The test keeps a negative count from reaching the QString constructor as a size.
    return n > 0 ? QString(n, ch) : QString();
}

int Ext_CountSubText(const QString& t, const QString& sub, bool ignoreCase)
{
    // An empty sub would be found forever.
    if (t.isEmpty() || sub.isEmpty())
        return 0;
    QString rest = ignoreCase ? ExtStringsDetail::UpperForSearch(t) : t;
    const QString pattern = ignoreCase ? ExtStringsDetail::UpperForSearch(sub) : sub;
    int count = 0;
    qsizetype p = 0;
    // Removing an occurrence can join its neighbours into a new one just before it.
    while ((p = rest.indexOf(pattern, std::max<qsizetype>(0, p - pattern.size() + 1))) >= 0) {
        // The next search starts pattern size minus one places before the removal, the earliest
        // place where joined text can form a match. In "aabb" with "ab" the match at 1 is removed,
        // "ab" remains, and the search from 0 finds it: the count is 2.
        rest.remove(p, pattern.size());
        ++count;
    }
    return count;
}

bool Ext_ContainsText(const QString& sub, const QString& t)
{
    // An empty sub would be found at position 0 of every text; here it counts as not contained.
    if (sub.isEmpty())
        return false;
    return ExtStringsDetail::IndexOfSub(t, sub, false) >= 0;
}

int Ext_SameTextPrefix(const QString& a, const QString& b, int n)
{
    // No characters to compare means equal. A text shorter than n is used whole: "ab" against
    // "abc" gives 0 for n = 2 and -1 for n = 3.
    if (n <= 0)
        return 0;
    return Ext_CompareTextAZ(a.left(n), b.left(n));
}

bool Ext_IsEmptyOrContainedIn(const QString& t, const QString& a, const QString& b)
{
    // A t of blanks only counts as empty and gives true, whatever a and b hold.
    const QString trimmed = Ext_TrimBlanks(t);
    return trimmed.isEmpty() || Ext_ContainsText(trimmed, a) || Ext_ContainsText(trimmed, b);
}

// ---- Enclosing, quoting, brackets ----

QString Ext_InParentheses(const QString& t)
{
    return u'(' + t + u')';
}

QString Ext_InBrackets(const QString& t)
{
    return u'[' + t + u']';
}

QString Ext_AsMacro(const QString& t)
{
    return u'$' + t + u'$';
}

QString Ext_AddColonSpace(const QString& t)
{
    return t + u": "_s;
}

QString Ext_QuoteWithChar(const QString& t, QChar ch)
{
    return ch + t + ch;
}

QString Ext_DoubleQuoted(const QString& t)
{
    return Ext_QuoteWithChar(t, u'"');
}

QString Ext_StripEnclosingChar(const QString& t, QChar ch)
{
    QString result = t;
    // Each end is handled on its own, so a character at one end only is removed too. At most one
    // goes from each end, and a text that is just ch becomes empty.
    if (result.startsWith(ch))
        result.remove(0, 1);
    if (result.endsWith(ch))
        result.chop(1);
    return result;
}

QString Ext_RemoveQuotes(const QString& t)
{
    // Single quotes go first, so '"a"' gives a, while "'a'" loses its double quotes only and keeps
    // the single ones.
    return Ext_StripEnclosingChar(Ext_StripEnclosingChar(t, u'\''), u'"');
}

QString Ext_JSONEscape(const QString& t)
{
    QString result;
    result.reserve(t.size() + 8);
    for (QChar c : t) {
        switch (c.unicode()) {
        case u'"':
            result += u"\\\""_s;
            break;
        case u'\\':
            result += u"\\\\"_s;
            break;
        case u'\b':
            result += u"\\b"_s;
            break;
        case u'\f':
            result += u"\\f"_s;
            break;
        case u'\n':
            result += u"\\n"_s;
            break;
        case u'\r':
            result += u"\\r"_s;
            break;
        case u'\t':
            result += u"\\t"_s;
            break;
        default:
            if (c.unicode() < 0x20)
                result += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
            else
                result += c;
        }
    }
    return result;
}

QString Ext_AppendBracketed(const QString& t, const QString& v)
{
    return v.isEmpty() ? t : t + u"   ["_s + v + u']';
}

QString Ext_AppendBracketedShort(const QString& t, const QString& v)
{
    return v.isEmpty() ? t : t + u" ["_s + v + u']';
}

QString Ext_AppendIfNotEmpty(const QString& t, const QString& suffix)
{
    return t.isEmpty() ? QString() : t + suffix;
}

QString Ext_AddWithSeparator(const QString& t, const QString& sep, const QString& addition)
{
    // The separator depends on t alone: an empty t gives just the addition, while an empty
    // addition still leaves t with the separator at its end.
    return Ext_AppendIfNotEmpty(t, sep) + addition;
}

QString Ext_AppendPositiveNumber(const QString& t, qint64 n)
{
    return n > 0 ? t + QString::number(n) : t;
}

QString Ext_AppendMacronSuffix(const QString& t, const QString& suffix)
{
    if (suffix.isEmpty())
        return t;
    // The suffix %MACRON, in upper or lower case, is not appended as text but asks for a line over
    // t, drawn with combining characters.
    if (!Ext_SameTextAZ(suffix, u"%MACRON"_s))
        return t + suffix;
    // A single character takes the combining macron U+0304, which stands after the letter it
    // covers.
    if (t.size() <= 1)
        return t.isEmpty() ? t : t + QChar(0x0304);
    QString result;
    result.reserve(t.size() * 2);
    for (qsizetype i = 0; i < t.size(); ++i) {
        result += t[i];
        // U+035E spans the characters on both sides of it, so it goes between neighbours and not
        // after the last one: "abc" becomes five code units.
        if (i + 1 < t.size())
            result += QChar(0x035E);
    }
    return result;
}

QString Ext_TextBetween(const QString& t, const QString& startTag, const QString& endTag, bool wholeIfMissing)
{
    const qsizetype start = t.indexOf(startTag);
    // wholeIfMissing covers a missing start tag only; a start tag without an end tag gives an
    // empty text.
    if (start < 0)
        return wholeIfMissing ? Ext_TrimBlanks(t) : QString();
    // The end tag is looked for after the start tag, so both tags may be the same text.
    const QString rest = t.mid(start + startTag.size());
    const qsizetype end = rest.indexOf(endTag);
    if (end < 0)
        return QString();
    return Ext_TrimBlanks(rest.left(end));
}

QString Ext_LastBracketContent(const QString& t, QChar open, QChar close)
{
    const qsizetype last = t.lastIndexOf(close);
    if (last < 0)
        return QString();
    // Walks left from the last close and counts nested pairs. In "f(a(b)c)" the close at 5 raises
    // depth to 2, the open at 3 lowers it to 1, and the open at 1 ends the scan with "a(b)c".
    int depth = 1;
    // Open is tested first, so that with equal open and close the nearest one ends the scan.
    for (qsizetype i = last - 1; i >= 0; --i) {
        const QChar c = t[i];
        if (c == open) {
            if (depth == 1)
                return t.mid(i + 1, last - i - 1);
            --depth;
        } else if (c == close) {
            ++depth;
        }
    }
    // With no matching open, everything before the last close is the content: "ab)" gives "ab".
    return t.left(last);
}

int Ext_BracketInt(const QString& t, QChar open, QChar close)
{
    if (t.isEmpty())
        return -1;
    // The number is read with 64 bits and then checked against the int range, so a large value
    // gives -1 and is not cut to a wrong int. A real -1 in the brackets looks the same as a
    // failure.
    qint64 value = 0;
    if (!Ext_TryStrToInt64(Ext_LastBracketContent(t, open, close), value) ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(value);
}

QString Ext_StripBracketSuffix(const QString& t)
{
    const qsizetype p = t.lastIndexOf(u'[');
    // A bracket at position 0 is kept, because cutting there would leave no name. "Name [x]" gives
    // "Name".
    return p > 0 ? Ext_TrimRightBlanks(t.left(p)) : t;
}

// ---- Trimming, padding, cutting ----

QString Ext_TrimRightChars(const QString& t, const QString& chars, int highIndex)
{
    qsizetype n = t.size();
    while (n > 0 && ExtStringsDetail::InHighIndexSet(t[n - 1], chars, highIndex))
        --n;
    return t.left(n);
}

QString Ext_TrimLeftChars(const QString& t, const QString& chars, int highIndex)
{
    qsizetype i = 0;
    while (i < t.size() && ExtStringsDetail::InHighIndexSet(t[i], chars, highIndex))
        ++i;
    return t.mid(i);
}

QString Ext_TrimRightChar(const QString& t, QChar ch)
{
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == ch)
        --n;
    return t.left(n);
}

QString Ext_TrimLeftChar(const QString& t, QChar ch)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == ch)
        ++i;
    return t.mid(i);
}

QString Ext_PadLeft(const QString& t, QChar ch, int minLength)
{
    // Only fills up; a text already longer than minLength is not cut.
    return t.size() < minLength ? QString(minLength - t.size(), ch) + t : t;
}

QString Ext_IntToStrZero(qint64 n, int width)
{
    const bool negative = n < 0;
    // Negating in unsigned arithmetic also works for the smallest qint64, whose positive value
    // does not fit the signed type. The minus sign counts towards the width: -7 with width 4 gives
    // "-007".
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    const QString digits = Ext_PadLeft(QString::number(magnitude), u'0', width - (negative ? 1 : 0));
    return negative ? u'-' + digits : digits;
}

QString Ext_LeftStr(const QString& t, int n)
{
    return n > 0 ? t.left(n) : QString();
}

QString Ext_Abbreviate(const QString& t, int max)
{
    if (t.size() <= max)
        return t;
    // The dots come on top of max: "abcdef" with max 3 gives "abc...", six characters.
    return Ext_LeftStr(t, max) + u"..."_s;
}

QString Ext_WrapLines(const QString& t, int width)
{
    QStringList out;
    qsizetype start = 0;
    const qsizetype n = t.size();
    // The loop runs one step past the text, so that its end closes the last line like a break
    // does. "a" followed by CR LF thus gives the lines "a" and "", and joining them restores the
    // final break.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && t[i] != u'\r' && t[i] != u'\n')
            continue;
        ExtStringsDetail::WrapOneLine(t.mid(start, i - start), width, out);
        // CR LF is one break; without the skip its LF would add an empty line. A lone CR or LF
        // also ends a line and comes out as CR LF.
        if (i + 1 < n && t[i] == u'\r' && t[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return out.join(u"\r\n"_s);
}

// ---- Search and replace ----

QString Ext_ReplaceChar(const QString& t, QChar oldChar, QChar newChar)
{
    QString result = t;
    return result.replace(oldChar, newChar);
}

QString Ext_ReplaceCharsBy(const QString& t, const QString& chars, int highIndex, QChar newChar)
{
    QString result = t;
    for (QChar& c : result)
        if (ExtStringsDetail::InHighIndexSet(c, chars, highIndex))
            c = newChar;
    return result;
}

QString Ext_ReplaceAll(const QString& t, const QString& pattern, const QString& by)
{
    // QString::replace with an empty pattern would insert the new text around every character.
    if (pattern.isEmpty())
        return t;
    QString result = t;
    return result.replace(pattern, by);
}

QString Ext_ReplaceFirst(const QString& t, const QString& pattern, const QString& by)
{
    const qsizetype p = pattern.isEmpty() ? -1 : t.indexOf(pattern);
    if (p < 0)
        return t;
    QString result = t;
    return result.replace(p, pattern.size(), by);
}

QString Ext_ReplaceAllText(const QString& t, const QString& pattern, const QString& by)
{
    if (pattern.isEmpty() || t.isEmpty())
        return t;
    // Plain ASCII texts, the common case of formulas and field names, are compared letter by letter
    // without upper-cased copies: the same positions as the search in the copies finds.
    const bool ascii = ExtStringsDetail::IsAscii(t) && ExtStringsDetail::IsAscii(pattern);
    const QString upper = ascii ? QString() : ExtStringsDetail::UpperForSearch(t);
    const QString upperPattern = ascii ? QString() : ExtStringsDetail::UpperForSearch(pattern);
    // Both searches give positions that are valid in t, so the pieces are copied from t and keep
    // their own case.
    const auto next = [&](qsizetype from) {
        return ascii ? ExtStringsDetail::IndexOfAsciiText(t, pattern, from) : upper.indexOf(upperPattern, from);
    };
    QString result;
    qsizetype from = 0;
    qsizetype p = 0;
    while ((p = next(from)) >= 0) {
        result += QStringView(t).mid(from, p - from);
        result += by;
        // The search goes on after the match and never looks into inserted text, so by may contain
        // the pattern. "Aba" with "a" replaced by "x" gives "xbx".
        from = p + (ascii ? pattern.size() : upperPattern.size());
    }
    // The pattern is not empty, so every match moves from forward; 0 means that nothing was found.
    if (from == 0)
        return t;
    result += QStringView(t).mid(from);
    return result;
}

QString Ext_RemovePrefixNoCase(const QString& prefix, const QString& t)
{
    if (prefix.isEmpty() || t.isEmpty() || prefix.size() > t.size())
        return t;
    if (ExtStringsDetail::UpperForSearch(t.left(prefix.size())) != ExtStringsDetail::UpperForSearch(prefix))
        return t;
    return t.mid(prefix.size());
}

QString Ext_RemovePatternAndDollars(const QString& t, const QString& pattern)
{
    // The pattern goes before the dollars, as a pattern that itself contains "$" could not be
    // found afterwards.
    QString result = Ext_ReplaceAllText(t, pattern, QString());
    return result.remove(u'$');
}

QString Ext_RemoveSeparatorChars(const QString& t, const QString& chars)
{
    static const QString separators = u",;-+():"_s;
    QString result = t;
    // Only characters that are in both chars and the fixed set are removed: "a,b c" with chars ",
    // " gives "ab c", as the blank is no separator here.
    for (QChar c : chars)
        if (separators.contains(c))
            result.remove(c);
    return result;
}

QString Ext_BlankAfterSeparators(const QString& t)
{
    QString result;
    result.reserve(t.size() + 8);
    for (qsizetype i = 0; i < t.size(); ++i) {
        result += t[i];
        // No blank is added where one follows or at the end of the text: "a,b; c," gives "a, b;
        // c,".
        if ((t[i] == u',' || t[i] == u';') && i + 1 < t.size() && t[i + 1] != u' ')
            result += u' ';
    }
    return result;
}

QString Ext_TextBeforeChar(const QString& t, QChar ch, bool wholeIfMissing)
{
    const qsizetype p = t.indexOf(ch);
    if (p < 0)
        return wholeIfMissing ? t : QString();
    return t.left(p);
}

QString Ext_TextAfterChar(const QString& t, QChar ch, bool wholeIfMissing)
{
    const qsizetype p = t.indexOf(ch);
    if (p < 0)
        return wholeIfMissing ? t : QString();
    return t.mid(p + 1);
}

QString Ext_TextBeforeSub(const QString& t, const QString& sub, bool caseSensitive)
{
    const qsizetype p = ExtStringsDetail::IndexOfSub(t, sub, caseSensitive);
    // A missing sub gives an empty text here, whereas Ext_TextAfter then returns the whole t.
    return p < 0 ? QString() : Ext_TrimRightBlanks(t.left(p));
}

QString Ext_TextAfter(const QString& t, const QString& sub, bool caseSensitive)
{
    const qsizetype p = ExtStringsDetail::IndexOfSub(t, sub, caseSensitive);
    return p < 0 ? t : t.mid(p + sub.size());
}

QString Ext_TextBeforeSeparator(const QString& t, QChar sep, bool first)
{
    if (t.isEmpty())
        return QString();
    qsizetype p = first ? t.indexOf(sep) : t.lastIndexOf(sep);
    // A tab stands in for a missing separator, searched from the same side. With neither, the
    // whole text is used, trimmed at its right end.
    if (p < 0)
        p = first ? t.indexOf(u'\t') : t.lastIndexOf(u'\t');
    return Ext_TrimRightBlanks(p < 0 ? t : t.left(p));
}

void Ext_SplitAtLastChar(const QString& t, QChar ch, bool keepChar, QString& before, QString& after)
{
    const qsizetype p = t.lastIndexOf(ch);
    if (p < 0) {
        before = t;
        after.clear();
        return;
    }
    // t is read again after before is written, so before must not be the same object as t.
    before = t.left(p);
    after = t.mid(keepChar ? p : p + 1);
}

QString Ext_TextAfterLastDot(const QString& t)
{
    const qsizetype p = t.lastIndexOf(u'.');
    return p < 0 ? t : t.mid(p + 1);
}

// ---- Matching, distance, hashing ----

bool Ext_MatchesMask(const QString& t, const QString& mask, QChar multiChar, bool caseSensitive,
                     QChar singleChar)
{
    const QString text = caseSensitive ? t : ExtStringsDetail::UpperForSearch(t);
    const QString m = caseSensitive ? mask : ExtStringsDetail::UpperForSearch(mask);
    const qsizetype n = text.size();
    const qsizetype maskSize = m.size();
    // Dynamic programming over the mask from its end: next[i] tells whether text[i..] matches
    // the rest of the mask after position j. This gives the answers of the recursive scan
    // without its exponential cost on masks with many multiChars.
    std::vector<char> next(static_cast<size_t>(n) + 1, 0);
    std::vector<char> current(static_cast<size_t>(n) + 1, 0);
    // Past the end of the mask only the used-up text matches. For "ab" and "a*" the star then sets
    // every entry to 1, and the letter a leaves a 1 at index 0, so the text matches.
    next[static_cast<size_t>(n)] = 1;
    for (qsizetype j = maskSize - 1; j >= 0; --j) {
        const QChar c = m[j];
        // Once the text is used up, only a last lone multiChar still matches.
        current[static_cast<size_t>(n)] = (j == maskSize - 1 && c == multiChar) ? 1 : 0;
        // anyLater tells whether the rest of the mask matches from i or from any later place,
        // which is what a multiChar standing for zero or more characters needs.
        char anyLater = next[static_cast<size_t>(n)];
        for (qsizetype i = n - 1; i >= 0; --i) {
            const size_t k = static_cast<size_t>(i);
            anyLater = static_cast<char>(anyLater || next[k]);
            if (c == singleChar)
                current[k] = next[k + 1];
            else if (c == multiChar)
                current[k] = anyLater;
            else
                current[k] = static_cast<char>(c == text[i] && next[k + 1]);
        }
        // After the swap next holds the row just computed, and current is free to be overwritten.
        std::swap(current, next);
    }
    return next[0] != 0;
}

bool Ext_MatchesWildcard(const QString& t, const QString& mask, bool caseSensitive)
{
    return Ext_MatchesMask(t, mask, u'*', caseSensitive, u'?');
}

bool Ext_AnyMatchesMask(const QString& t, const QStringList& masks)
{
    // One matching part of the comma-separated t is enough. The masks use % and _ as in SQL LIKE
    // and are case-sensitive; a t without any part matches nothing, not even "%".
    QStringList parts;
    Ext_SplitByChar(t, u',', parts, true, true);
    for (const QString& part : parts)
        for (const QString& mask : masks)
            if (Ext_MatchesMask(part, mask, u'%', true, u'_'))
                return true;
    return false;
}

int Ext_EditDistance(const QString& a, const QString& b)
{
    const qsizetype m = b.size();
    // Two rows replace the full table: previous[j] is the number of edits from the characters of a
    // read so far to the first j of b. It starts with j, the insertions needed from an empty text.
    std::vector<int> previous(static_cast<size_t>(m) + 1);
    std::vector<int> row(static_cast<size_t>(m) + 1);
    for (qsizetype j = 0; j <= m; ++j)
        previous[static_cast<size_t>(j)] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const size_t k = static_cast<size_t>(j);
            // The three ways are dropping a character of a, inserting one of b, or replacing one,
            // which is free when they are equal. "ab" to "b" costs 1.
            const int substitution = previous[k - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[k] = std::min({previous[k] + 1, row[k - 1] + 1, substitution});
        }
        std::swap(previous, row);
    }
    return previous[static_cast<size_t>(m)];
}

uint32_t Ext_StringHash(const QString& t)
{
    uint32_t hash = 0;
    // Rotates left by 5 bits, so no bit is lost, and mixes in the code unit: "AB" gives 0x41, then
    // 0x820 xor 0x42 = 0x862. An empty text gives 0.
    for (QChar c : t)
        hash = ((hash << 5) | (hash >> 27)) ^ c.unicode();
    return hash;
}

// ---- Safe names ----

QString Ext_MakeSafeName(const QString& t)
{
    constexpr qsizetype MaxLength = 30;
    QString result = t;
    for (QChar& c : result)
        if (!ExtStringsDetail::IsSafeNameChar(c))
            c = u'_';
    if (result.size() <= MaxLength)
        return result;
    // A number after the last underscore survives the cut, so long names that differ only in it
    // stay different. The underscore may be one that has just replaced a blank or another sign.
    const qsizetype underscore = result.lastIndexOf(u'_');
    if (underscore >= 0) {
        const QString suffix = result.mid(underscore + 1);
        const bool numeric =
            !suffix.isEmpty() && std::all_of(suffix.begin(), suffix.end(), ExtStringsDetail::IsAsciiDigit);
        // A suffix too long to leave room for a name is cut like any other text.
        if (numeric && suffix.size() < MaxLength - 1)
            return result.left(MaxLength - 1 - suffix.size()) + u'_' + suffix;
    }
    return result.left(MaxLength);
}

QString Ext_ToFileSafeName(const QString& t)
{
    QString result;
    result.reserve(t.size() + 4);
    for (QChar c : t) {
        switch (c.unicode()) {
        // Capital umlauts give lower-case pairs as well, so "Ä b" becomes "ae_b".
        case 0x00E4: // ä
        case 0x00C4:
            result += u"ae"_s;
            break;
        case 0x00F6: // ö
        case 0x00D6:
            result += u"oe"_s;
            break;
        case 0x00FC: // ü
        case 0x00DC:
            result += u"ue"_s;
            break;
        case 0x00DF: // ß
            result += u"ss"_s;
            break;
        case 0x00E9: // é, è
        case 0x00C9:
        case 0x00E8:
        case 0x00C8:
            result += u'e';
            break;
        default:
            result += ExtStringsDetail::IsBlank(c) ? QChar(u'_') : c;
        }
    }
    return result;
}

QString Ext_HTMLEncodeUmlauts(const QString& t)
{
    // One pass gives the same result as replacing pair after pair with "&" first: no later
    // character occurs in an inserted entity.
    QString result;
    result.reserve(t.size() + 16);
    for (QChar c : t) {
        switch (c.unicode()) {
        case u'&':
            result += u"&amp;"_s;
            break;
        case 0x00C4:
            result += u"&Auml;"_s;
            break;
        case 0x00E4:
            result += u"&auml;"_s;
            break;
        case 0x00D6:
            result += u"&Ouml;"_s;
            break;
        case 0x00F6:
            result += u"&ouml;"_s;
            break;
        case 0x00DC:
            result += u"&Uuml;"_s;
            break;
        case 0x00FC:
            result += u"&uuml;"_s;
            break;
        case 0x00DF:
            result += u"&#223;"_s;
            break;
        case u'<':
            result += u"&lt;"_s;
            break;
        case u'>':
            result += u"&gt;"_s;
            break;
        case u'"':
            result += u"&quot;"_s;
            break;
        case u'\'':
            result += u"&apos;"_s;
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString Ext_ColorToHTML(uint32_t colour)
{
    QString result = u"#"_s;
    // The lowest byte is written first, so the red part is expected in bits 0 to 7 and the blue
    // part in bits 16 to 23: 0x00FF8000 gives "#0080FF". Bits 24 to 31 are ignored.
    for (int shift = 0; shift <= 16; shift += 8)
        result += QString::number((colour >> shift) & 0xFF, 16).toUpper().rightJustified(2, u'0');
    return result;
}
