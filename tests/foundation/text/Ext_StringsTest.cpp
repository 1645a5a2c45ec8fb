#include "foundation/text/Ext_Strings.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A row of a known-answer table: what was computed and what it must be.
struct TextCase
{
    const char* what;
    QString got;
    QString expected;
};

struct IntCase
{
    const char* what;
    qint64 got;
    qint64 expected;
};

struct BoolCase
{
    const char* what;
    bool got;
    bool expected;
};

template <class Case, size_t N> void CheckAll(const Case (&cases)[N])
{
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

int Sign(int x)
{
    return (x > 0) - (x < 0);
}

} // namespace

TEST(ExtStrings, CaseFoldingOfNamesFoldsOnlyAToZ)
{
    const IntCase cases[] = {
        {"same ignoring case", Sign(Ext_CompareTextAZ(u"abc"_s, u"ABC"_s)), 0},
        {"umlauts are not folded", Ext_CompareTextAZ(u"\u00e4"_s, u"\u00c4"_s) != 0, 1},
        {"folds to upper: _ after A", Sign(Ext_CompareTextAZ(u"_"_s, u"a"_s)), 1},
        {"shorter first", Sign(Ext_CompareTextAZ(u"a"_s, u"AB"_s)), -1},
        {"ordinal after folding", Sign(Ext_CompareTextAZ(u"b"_s, u"A"_s)), 1},
        {"same text", Ext_SameTextAZ(u"Stra\u00dfe"_s, u"STRA\u00dfE"_s), 1},
        {"sharp s not equal to SS", Ext_SameTextAZ(u"Stra\u00dfe"_s, u"STRASSE"_s), 0},
    };
    CheckAll(cases);
    EXPECT_EQ(Ext_UpperCaseAZ(u"abc\u00e4\u00df1"_s), u"ABC\u00e4\u00df1"_s);
}

TEST(ExtStrings, SameTextIgnoringCaseAgreesWithUnicodeComparison)
{
    struct PairCase
    {
        const char* what;
        QString a;
        QString b;
        bool expected;
    };
    const PairCase cases[] = {
        {"ASCII ids ignoring case", u"prj001"_s, u"PRJ001"_s, true},
        {"ASCII differing in the last letter", u"PRJ001"_s, u"PRJ002"_s, false},
        {"different lengths", u"PRJ001"_s, u"PRJ0011"_s, false},
        {"empty texts", QString(), u""_s, true},
        {"umlauts folded by Unicode", u"\u00e4bc"_s, u"\u00c4BC"_s, true},
        {"Kelvin sign folds to k", u"\u212a1"_s, u"k1"_s, true},
        {"long s folds to s", u"\u017f1"_s, u"S1"_s, true},
        {"not the same letter after an ASCII one", u"a\u00e4"_s, u"A\u00f6"_s, false},
        {"signs are not letters", u"[1"_s, u"{1"_s, false},
    };
    for (const PairCase& c : cases) {
        EXPECT_EQ(Ext_SameTextIgnoreCase(c.a, c.b), c.expected) << c.what;
        EXPECT_EQ(Ext_SameTextIgnoreCase(c.a, c.b), c.a.compare(c.b, Qt::CaseInsensitive) == 0) << c.what;
    }
}

TEST(ExtStrings, CharactersAndCase)
{
    EXPECT_EQ(Ext_FirstChar(u"abc"_s), u'a');
    EXPECT_EQ(Ext_FirstChar(QString()), QChar());
    EXPECT_EQ(Ext_LastChar(u"abc"_s), u'c');
    EXPECT_EQ(Ext_LastChar(QString()), QChar());
    EXPECT_EQ(Ext_FirstCharUpper(u"\u00e4b"_s), QChar(0x00C4));
    EXPECT_EQ(Ext_FirstCharUpper(QString()), QChar());

    const TextCase texts[] = {
        {"UpperFirstChar", Ext_UpperFirstChar(u"\u00e4pfel"_s), u"\u00c4pfel"_s},
        {"UpperFirstChar sharp s per character", Ext_UpperFirstChar(u"\u00dfx"_s), u"\u00dfx"_s},
        {"UpperFirstChar empty", Ext_UpperFirstChar(QString()), QString()},
        {"LowerFirstChar", Ext_LowerFirstChar(u"ABC"_s), u"aBC"_s},
        {"IncludeTrailingChar present", Ext_IncludeTrailingChar(u"a/"_s, u'/'), u"a/"_s},
        {"IncludeTrailingChar added", Ext_IncludeTrailingChar(u"a"_s, u'/'), u"a/"_s},
        {"IncludeTrailingChar empty", Ext_IncludeTrailingChar(QString(), u'/'), u"/"_s},
        {"RepeatChar", Ext_RepeatChar(u'-', 3), u"---"_s},
        {"RepeatChar 0", Ext_RepeatChar(u'-', 0), QString()},
        {"RepeatChar negative", Ext_RepeatChar(u'-', -2), QString()},
    };
    CheckAll(texts);

    const IntCase counts[] = {
        {"CountChar", Ext_CountChar(u"a;b;;c"_s, u';'), 3},
        {"CountSubText joins neighbours", Ext_CountSubText(u"aabb"_s, u"ab"_s, false), 2},
        {"CountSubText ignoring case", Ext_CountSubText(u"AaBb"_s, u"ab"_s, true), 2},
        {"CountSubText case-sensitive", Ext_CountSubText(u"aAbab"_s, u"ab"_s, false), 1},
        {"CountSubText repeated", Ext_CountSubText(u"ababab"_s, u"ab"_s, false), 3},
        {"CountSubText overlapping", Ext_CountSubText(u"aaa"_s, u"aa"_s, false), 1},
        {"CountSubText empty text", Ext_CountSubText(QString(), u"a"_s, false), 0},
        {"CountSubText empty sub", Ext_CountSubText(u"abc"_s, QString(), false), 0},
        {"SameTextPrefix equal", Sign(Ext_SameTextPrefix(u"abcX"_s, u"ABCy"_s, 3)), 0},
        {"SameTextPrefix greater", Sign(Ext_SameTextPrefix(u"abd"_s, u"ABC"_s, 3)), 1},
        {"SameTextPrefix shorter", Sign(Ext_SameTextPrefix(u"ab"_s, u"abc"_s, 3)), -1},
    };
    CheckAll(counts);

    const QList<int> values{1, 2, 3};
    const BoolCase flags[] = {
        {"CharInSet beyond highIndex", Ext_CharInSet(u'c', u"abc"_s, 1), false},
        {"CharInSet within", Ext_CharInSet(u'b', u"abc"_s, 1), true},
        {"CharInSet highIndex past the end", Ext_CharInSet(u'c', u"abc"_s, 10), true},
        {"IntInArray beyond highIndex", Ext_IntInArray(3, values, 1), false},
        {"IntInArray within", Ext_IntInArray(3, values, 2), true},
        {"ContainsText", Ext_ContainsText(u"BC"_s, u"abcd"_s), true},
        {"ContainsText umlauts", Ext_ContainsText(u"\u00e4B"_s, u"X\u00c4b"_s), true},
        {"ContainsText empty sub", Ext_ContainsText(QString(), u"abc"_s), false},
        {"ContainsText missing", Ext_ContainsText(u"x"_s, u"abc"_s), false},
        {"IsEmptyOrContainedIn blank", Ext_IsEmptyOrContainedIn(u" \t"_s, u"x"_s, u"y"_s), true},
        {"IsEmptyOrContainedIn in a", Ext_IsEmptyOrContainedIn(u" b "_s, u"ABC"_s, QString()), true},
        {"IsEmptyOrContainedIn in b", Ext_IsEmptyOrContainedIn(u"D"_s, u"abc"_s, u"def"_s), true},
        {"IsEmptyOrContainedIn nowhere", Ext_IsEmptyOrContainedIn(u"z"_s, u"abc"_s, u"def"_s), false},
    };
    CheckAll(flags);
}

TEST(ExtStrings, EnclosingAndQuoting)
{
    const TextCase cases[] = {
        {"InParentheses", Ext_InParentheses(u"a"_s), u"(a)"_s},
        {"InBrackets", Ext_InBrackets(u"a"_s), u"[a]"_s},
        {"AsMacro", Ext_AsMacro(u"a"_s), u"$a$"_s},
        {"AddColonSpace", Ext_AddColonSpace(u"Depth"_s), u"Depth: "_s},
        {"QuoteWithChar", Ext_QuoteWithChar(u"a'b"_s, u'\''), u"'a'b'"_s},
        {"DoubleQuoted", Ext_DoubleQuoted(u"a"_s), u"\"a\""_s},
        {"StripEnclosingChar both", Ext_StripEnclosingChar(u"'a'"_s, u'\''), u"a"_s},
        {"StripEnclosingChar start", Ext_StripEnclosingChar(u"'a"_s, u'\''), u"a"_s},
        {"StripEnclosingChar one each", Ext_StripEnclosingChar(u"''''"_s, u'\''), u"''"_s},
        {"StripEnclosingChar lone", Ext_StripEnclosingChar(u"'"_s, u'\''), QString()},
        {"RemoveQuotes nested", Ext_RemoveQuotes(u"'\"a\"'"_s), u"a"_s},
        {"RemoveQuotes mixed", Ext_RemoveQuotes(u"\"a'"_s), u"a"_s},
        {"JSONEscape", Ext_JSONEscape(u"a\"b\\c\n\t\u0001/\u00e9"_s), u"a\\\"b\\\\c\\n\\t\\u0001/\u00e9"_s},
        {"AppendBracketed", Ext_AppendBracketed(u"Depth"_s, u"m"_s), u"Depth   [m]"_s},
        {"AppendBracketed empty", Ext_AppendBracketed(u"Depth"_s, QString()), u"Depth"_s},
        {"AppendBracketedShort", Ext_AppendBracketedShort(u"Depth"_s, u"m"_s), u"Depth [m]"_s},
        {"AppendIfNotEmpty", Ext_AppendIfNotEmpty(u"a"_s, u", "_s), u"a, "_s},
        {"AppendIfNotEmpty empty", Ext_AppendIfNotEmpty(QString(), u", "_s), QString()},
        {"AddWithSeparator", Ext_AddWithSeparator(u"a"_s, u", "_s, u"b"_s), u"a, b"_s},
        {"AddWithSeparator empty", Ext_AddWithSeparator(QString(), u", "_s, u"b"_s), u"b"_s},
        {"AppendPositiveNumber", Ext_AppendPositiveNumber(u"Layer"_s, 3), u"Layer3"_s},
        {"AppendPositiveNumber 0", Ext_AppendPositiveNumber(u"Layer"_s, 0), u"Layer"_s},
        {"Macron empty suffix", Ext_AppendMacronSuffix(u"a"_s, QString()), u"a"_s},
        {"Macron other suffix", Ext_AppendMacronSuffix(u"a"_s, u"x"_s), u"ax"_s},
        {"Macron one character", Ext_AppendMacronSuffix(u"a"_s, u"%macron"_s), u"a\u0304"_s},
        {"Macron several", Ext_AppendMacronSuffix(u"abc"_s, u"%MACRON"_s), u"a\u035eb\u035ec"_s},
        {"Macron empty text", Ext_AppendMacronSuffix(QString(), u"%MACRON"_s), QString()},
        {"TextBetween", Ext_TextBetween(u"x <b> y </b>"_s, u"<b>"_s, u"</b>"_s, false), u"y"_s},
        {"TextBetween whole", Ext_TextBetween(u"  plain "_s, u"<"_s, u">"_s, true), u"plain"_s},
        {"TextBetween missing", Ext_TextBetween(u"plain"_s, u"<"_s, u">"_s, false), QString()},
        {"TextBetween no end tag", Ext_TextBetween(u"a <b"_s, u"<"_s, u">"_s, true), QString()},
        {"LastBracketContent last", Ext_LastBracketContent(u"x [a [b] c] [d]"_s, u'[', u']'), u"d"_s},
        {"LastBracketContent nested", Ext_LastBracketContent(u"x [a [b] c]"_s, u'[', u']'), u"a [b] c"_s},
        {"LastBracketContent quotes", Ext_LastBracketContent(u"it's 'quoted' here"_s, u'\'', u'\''),
         u"quoted"_s},
        {"LastBracketContent no close", Ext_LastBracketContent(u"a [b"_s, u'[', u']'), QString()},
        {"LastBracketContent no open", Ext_LastBracketContent(u"a]"_s, u'[', u']'), u"a"_s},
        {"StripBracketSuffix blank", Ext_StripBracketSuffix(u"Depth [m]"_s), u"Depth"_s},
        {"StripBracketSuffix no blank", Ext_StripBracketSuffix(u"Depth[m]"_s), u"Depth"_s},
        {"StripBracketSuffix only bracket", Ext_StripBracketSuffix(u"[m]"_s), u"[m]"_s},
        {"StripBracketSuffix none", Ext_StripBracketSuffix(u"Depth"_s), u"Depth"_s},
    };
    CheckAll(cases);

    const IntCase numbers[] = {
        {"BracketInt", Ext_BracketInt(u"Layer [12]"_s, u'[', u']'), 12},
        {"BracketInt nested last", Ext_BracketInt(u"a [1] [-7]"_s, u'[', u']'), -7},
        {"BracketInt not a number", Ext_BracketInt(u"Layer [x]"_s, u'[', u']'), -1},
        {"BracketInt no brackets", Ext_BracketInt(u"Layer"_s, u'[', u']'), -1},
        {"BracketInt empty", Ext_BracketInt(QString(), u'[', u']'), -1},
        {"BracketInt too large", Ext_BracketInt(u"[99999999999]"_s, u'[', u']'), -1},
    };
    CheckAll(numbers);
}

TEST(ExtStrings, TrimmingPaddingCutting)
{
    const TextCase cases[] = {
        {"TrimBlanks control characters", Ext_TrimBlanks(u"\u0001 a b\t\r\n"_s), u"a b"_s},
        {"TrimBlanks keeps no-break space", Ext_TrimBlanks(u"\u00a0a"_s), u"\u00a0a"_s},
        {"TrimRightChars", Ext_TrimRightChars(u"a.;,"_s, u".;,"_s, 2), u"a"_s},
        {"TrimRightChars highIndex", Ext_TrimRightChars(u"a.;,"_s, u".;,"_s, 0), u"a.;,"_s},
        {"TrimLeftChars", Ext_TrimLeftChars(u"00012"_s, u"0"_s, 0), u"12"_s},
        {"TrimRightChar", Ext_TrimRightChar(u"a///"_s, u'/'), u"a"_s},
        {"TrimLeftChar", Ext_TrimLeftChar(u"//a/"_s, u'/'), u"a/"_s},
        {"PadLeft", Ext_PadLeft(u"7"_s, u'0', 3), u"007"_s},
        {"PadLeft long enough", Ext_PadLeft(u"1234"_s, u'0', 3), u"1234"_s},
        {"IntToStrZero", Ext_IntToStrZero(7, 3), u"007"_s},
        {"IntToStrZero negative", Ext_IntToStrZero(-5, 3), u"-05"_s},
        {"IntToStrZero wide number", Ext_IntToStrZero(1234, 2), u"1234"_s},
        {"LeftStr", Ext_LeftStr(u"abc"_s, 2), u"ab"_s},
        {"LeftStr longer", Ext_LeftStr(u"abc"_s, 5), u"abc"_s},
        {"LeftStr negative", Ext_LeftStr(u"abc"_s, -1), QString()},
        {"Abbreviate", Ext_Abbreviate(u"abcdef"_s, 3), u"abc..."_s},
        {"Abbreviate fits", Ext_Abbreviate(u"abc"_s, 3), u"abc"_s},
        {"WrapLines at blank", Ext_WrapLines(u"aaa bbb ccc"_s, 7), u"aaa bbb\r\nccc"_s},
        {"WrapLines after hyphen", Ext_WrapLines(u"one-two"_s, 5), u"one-\r\ntwo"_s},
        {"WrapLines long word whole", Ext_WrapLines(u"abcdefgh ij"_s, 4), u"abcdefgh\r\nij"_s},
        {"WrapLines per line", Ext_WrapLines(u"a b\nc"_s, 10), u"a b\r\nc"_s},
        {"WrapLines tabs", Ext_WrapLines(u"aa\tbb\tcc"_s, 5), u"aa\tbb\r\ncc"_s},
    };
    CheckAll(cases);
}

TEST(ExtStrings, SearchAndReplace)
{
    const TextCase cases[] = {
        {"ReplaceChar", Ext_ReplaceChar(u"a.b.c"_s, u'.', u','), u"a,b,c"_s},
        {"ReplaceCharsBy", Ext_ReplaceCharsBy(u"a;b,c"_s, u";,"_s, 1, u'|'), u"a|b|c"_s},
        {"ReplaceAll", Ext_ReplaceAll(u"aXbXc"_s, u"X"_s, u"--"_s), u"a--b--c"_s},
        {"ReplaceAll case-sensitive", Ext_ReplaceAll(u"aXbx"_s, u"x"_s, u"-"_s), u"aXb-"_s},
        {"ReplaceAll empty pattern", Ext_ReplaceAll(u"abc"_s, QString(), u"x"_s), u"abc"_s},
        {"ReplaceFirst", Ext_ReplaceFirst(u"aXbX"_s, u"X"_s, u"-"_s), u"a-bX"_s},
        {"ReplaceAllText", Ext_ReplaceAllText(u"aXbxc"_s, u"x"_s, u"-"_s), u"a-b-c"_s},
        {"ReplaceAllText umlauts", Ext_ReplaceAllText(u"\u00c4pfel \u00e4pfel"_s, u"\u00e4PFEL"_s, u"B"_s),
         u"B B"_s},
        {"ReplaceAllText keeps positions", Ext_ReplaceAllText(u"Stra\u00dfe STRASSE"_s, u"strasse"_s, u"x"_s),
         u"Stra\u00dfe x"_s},
        {"ReplaceAllText side by side", Ext_ReplaceAllText(u"$1:$1: and not $A$"_s, u"$1:"_s, u"(1=1)"_s),
         u"(1=1)(1=1) and not $A$"_s},
        {"ReplaceAllText ASCII letters", Ext_ReplaceAllText(u"[Depth] > $depth$ + $DEPTH$"_s, u"$Depth$"_s, u"2"_s),
         u"[Depth] > 2 + 2"_s},
        {"ReplaceAllText no match", Ext_ReplaceAllText(u"abc"_s, u"abcd"_s, u"x"_s), u"abc"_s},
        // Letters outside ASCII whose capitals are ASCII letters match those.
        {"ReplaceAllText dotless i", Ext_ReplaceAllText(u"\u0131d id"_s, u"ID"_s, u"x"_s), u"x x"_s},
        {"RemovePrefixNoCase", Ext_RemovePrefixNoCase(u"ab"_s, u"ABcd"_s), u"cd"_s},
        {"RemovePrefixNoCase empty prefix", Ext_RemovePrefixNoCase(QString(), u"abc"_s), u"abc"_s},
        {"RemovePrefixNoCase longer prefix", Ext_RemovePrefixNoCase(u"abc"_s, u"ab"_s), u"ab"_s},
        {"RemovePrefixNoCase other", Ext_RemovePrefixNoCase(u"x"_s, u"abc"_s), u"abc"_s},
        {"RemovePatternAndDollars", Ext_RemovePatternAndDollars(u"$Depth$ [DEPTH]"_s, u"depth"_s), u" []"_s},
        {"RemoveSeparatorChars", Ext_RemoveSeparatorChars(u"a,b;c-d.e"_s, u",.;"_s), u"abc-d.e"_s},
        {"BlankAfterSeparators", Ext_BlankAfterSeparators(u"a,b; c;"_s), u"a, b; c;"_s},
        {"TextBeforeChar", Ext_TextBeforeChar(u"key=value"_s, u'=', false), u"key"_s},
        {"TextBeforeChar whole", Ext_TextBeforeChar(u"novalue"_s, u'=', true), u"novalue"_s},
        {"TextBeforeChar missing", Ext_TextBeforeChar(u"novalue"_s, u'=', false), QString()},
        {"TextAfterChar", Ext_TextAfterChar(u"key=va=lue"_s, u'=', false), u"va=lue"_s},
        {"TextAfterChar whole", Ext_TextAfterChar(u"x"_s, u'=', true), u"x"_s},
        {"TextAfterChar missing", Ext_TextAfterChar(u"x"_s, u'=', false), QString()},
        {"TextBeforeSub", Ext_TextBeforeSub(u"Depth  [m]"_s, u"["_s, true), u"Depth"_s},
        {"TextBeforeSub missing", Ext_TextBeforeSub(u"abc"_s, u"x"_s, true), QString()},
        {"TextBeforeSub ignoring case", Ext_TextBeforeSub(u"Depth UNIT m"_s, u"unit"_s, false), u"Depth"_s},
        {"TextAfter", Ext_TextAfter(u"a::b::c"_s, u"::"_s, true), u"b::c"_s},
        {"TextAfter missing", Ext_TextAfter(u"abc"_s, u"x"_s, true), u"abc"_s},
        {"TextAfter ignoring case", Ext_TextAfter(u"KEY=1"_s, u"key="_s, false), u"1"_s},
        {"TextBeforeSeparator last", Ext_TextBeforeSeparator(u"Name [m] [x]"_s, u'[', false), u"Name [m]"_s},
        {"TextBeforeSeparator first", Ext_TextBeforeSeparator(u"Name [m] [x]"_s, u'[', true), u"Name"_s},
        {"TextBeforeSeparator tab", Ext_TextBeforeSeparator(u"Name \tx"_s, u'[', true), u"Name"_s},
        {"TextBeforeSeparator none", Ext_TextBeforeSeparator(u"Name  "_s, u'[', true), u"Name"_s},
        {"TextBeforeSeparator empty", Ext_TextBeforeSeparator(QString(), u'[', true), QString()},
        {"TextAfterLastDot", Ext_TextAfterLastDot(u"file.tar.gz"_s), u"gz"_s},
        {"TextAfterLastDot none", Ext_TextAfterLastDot(u"file"_s), u"file"_s},
    };
    CheckAll(cases);

    struct SplitCase
    {
        QString t;
        bool keep;
        QString before;
        QString after;
    };
    const SplitCase splits[] = {
        {u"a.b.c"_s, false, u"a.b"_s, u"c"_s},
        {u"a.b.c"_s, true, u"a.b"_s, u".c"_s},
        {u"abc"_s, true, u"abc"_s, QString()},
    };
    for (const SplitCase& c : splits) {
        QString before = u"old"_s;
        QString after = u"old"_s;
        Ext_SplitAtLastChar(c.t, u'.', c.keep, before, after);
        EXPECT_EQ(before, c.before) << c.t.toStdString();
        EXPECT_EQ(after, c.after) << c.t.toStdString();
    }
}

TEST(ExtStrings, MatchingDistanceHashing)
{
    const BoolCase matches[] = {
        {"a* matches abc", Ext_MatchesWildcard(u"abc"_s, u"a*"_s, true), true},
        {"two wildcards left over", Ext_MatchesWildcard(u"a"_s, u"a**"_s, true), false},
        {"two wildcards with text left", Ext_MatchesWildcard(u"ab"_s, u"a**"_s, true), true},
        {"lone * matches empty", Ext_MatchesWildcard(QString(), u"*"_s, true), true},
        {"empty matches empty", Ext_MatchesWildcard(QString(), QString(), true), true},
        {"empty mask", Ext_MatchesWildcard(u"x"_s, QString(), true), false},
        {"? needs a character", Ext_MatchesWildcard(QString(), u"?"_s, true), false},
        {"? in the middle", Ext_MatchesWildcard(u"abc"_s, u"a?c"_s, true), true},
        {"* at the start", Ext_MatchesWildcard(u"abc"_s, u"*c"_s, true), true},
        {"* at the start, wrong end", Ext_MatchesWildcard(u"abc"_s, u"*b"_s, true), false},
        {"* then ?", Ext_MatchesWildcard(u"axbyd"_s, u"a*b?d"_s, true), true},
        {"ignoring case", Ext_MatchesWildcard(u"\u00e4bc"_s, u"\u00c4*"_s, false), true},
        {"case-sensitive", Ext_MatchesWildcard(u"abc"_s, u"A*"_s, true), false},
        {"many wildcards fail",
         Ext_MatchesWildcard(QString(40, u'a') + u'b', u"*a*a*a*a*a*a*a*a*a*a*c"_s, true), false},
        {"percent and underscore", Ext_MatchesMask(u"AB12"_s, u"AB_%"_s, u'%', true, u'_'), true},
        {"AnyMatchesMask", Ext_AnyMatchesMask(u"X1, AB2"_s, {u"Z%"_s, u"AB%"_s}), true},
        {"AnyMatchesMask none", Ext_AnyMatchesMask(u"X1, Y2"_s, {u"AB%"_s, u"Z_"_s}), false},
        {"AnyMatchesMask case-sensitive", Ext_AnyMatchesMask(u"ab2"_s, {u"AB%"_s}), false},
    };
    CheckAll(matches);

    const IntCase distances[] = {
        {"kitten", Ext_EditDistance(u"kitten"_s, u"sitting"_s), 3},
        {"empty", Ext_EditDistance(QString(), u"abc"_s), 3},
        {"equal", Ext_EditDistance(u"abc"_s, u"abc"_s), 0},
        {"case counts", Ext_EditDistance(u"a"_s, u"A"_s), 1},
        {"flaw", Ext_EditDistance(u"flaw"_s, u"lawn"_s), 2},
        {"hash of empty", Ext_StringHash(QString()), 0},
        {"hash of ab", Ext_StringHash(u"ab"_s), 0xC42},
        {"hash wraps the high bits", Ext_StringHash(QString(7, u'\uffff')), 0xBDEF4210},
    };
    CheckAll(distances);
    EXPECT_NE(Ext_StringHash(u"ab"_s), Ext_StringHash(u"ac"_s));
}

TEST(ExtStrings, SafeNames)
{
    const QString longName = QString(37, u'a') + u"_12"_s;
    const QString longSuffix = u"a_"_s + QString(30, u'1');
    const TextCase cases[] = {
        {"MakeSafeName empty", Ext_MakeSafeName(QString()), QString()},
        {"MakeSafeName replaces", Ext_MakeSafeName(u"Layer 1/\u00e4-\u0100"_s), u"Layer_1_\u00e4__"_s},
        {"MakeSafeName keeps numeric suffix", Ext_MakeSafeName(longName), QString(27, u'a') + u"_12"_s},
        {"MakeSafeName cuts", Ext_MakeSafeName(QString(32, u'a') + u"_b"_s), QString(30, u'a')},
        {"MakeSafeName suffix too long", Ext_MakeSafeName(longSuffix), longSuffix.left(30)},
        {"ToFileSafeName", Ext_ToFileSafeName(u"Bericht Gr\u00f6\u00dfe \u00dc \u00e9 \u00c8"_s),
         u"Bericht_Groesse_ue_e_e"_s},
        {"HTMLEncodeUmlauts", Ext_HTMLEncodeUmlauts(u"a&b<\u00c4>\"'\u00df\u00fc"_s),
         u"a&amp;b&lt;&Auml;&gt;&quot;&apos;&#223;&uuml;"_s},
        {"HTMLEncodeUmlauts entity once", Ext_HTMLEncodeUmlauts(u"&amp;"_s), u"&amp;amp;"_s},
        {"ColorToHTML red", Ext_ColorToHTML(0x0000FF), u"#FF0000"_s},
        {"ColorToHTML bytes", Ext_ColorToHTML(0x123456), u"#563412"_s},
    };
    CheckAll(cases);
    EXPECT_EQ(Ext_MakeSafeName(longName).size(), 30);
}
