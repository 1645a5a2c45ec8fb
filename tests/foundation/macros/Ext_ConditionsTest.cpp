/*
 * Checks helpers that take condition texts apart and build new ones: value lists, quoted parts,
 * parameter placeholders, named limits, aggregate calls, version texts and SQL fragments.
 * Positions count from 0, and an end position is the index of the last character read, or -1 on
 * failure. Helpers that collect into a list append to it, while those that return texts through
 * arguments overwrite them. Values that cannot be written into a condition raise an error instead
 * of giving a wrong text.
 */
#include "foundation/text/Ext_Conditions.h"

#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"

#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

TEST(ExtConditions, CollectIntreeArguments)
{
    struct Case
    {
        QString Text;
        QStringList Expected;
    };
    // The arguments of the bracketed clauses come first, each with INTREE in front, wherever the
    // clause stands; the other parts follow in their order. Parts are trimmed and empty ones
    // dropped, so the first row gives INTREE1, INTREE2, A, B, C.
    const Case cases[] = {
        {u"A, intree(1, 2 ,), B,,C"_s, {u"INTREE1"_s, u"INTREE2"_s, u"A"_s, u"B"_s, u"C"_s}},
        {u"INTREE(1),X,InTree (2,3)"_s, {u"INTREE1"_s, u"INTREE2"_s, u"INTREE3"_s, u"X"_s}},
        // Without its brackets the clause is an ordinary part.
        {u"INTREE 5, Y"_s, {u"INTREE 5"_s, u"Y"_s}},
        {u"INTREE(5, Y"_s, {u"INTREE(5"_s, u"Y"_s}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        // The entry already in the list must survive, which shows that the function appends.
        QStringList list{u"kept"_s};
        Ext_CollectIntreeArguments(c.Text, list);
        EXPECT_EQ(list, QStringList{u"kept"_s} + c.Expected) << c.Text.toStdString();
    }
    // A sorted list decides the order itself, so INTREE1 comes before INTREE2 although the text
    // names 2 first.
    TBorlexStringList sorted;
    sorted.SetSorted(true);
    Ext_CollectIntreeArguments(u"B,INTREE(2,1),A"_s, sorted);
    EXPECT_EQ(sorted.ToQStringList(), (QStringList{u"A"_s, u"B"_s, u"INTREE1"_s, u"INTREE2"_s}));
}

TEST(ExtConditions, NextNonBlankAndQuotedText)
{
    struct BlankCase
    {
        QString Text;
        int From;
        QChar Ch;
        int Expected;
    };
    // A negative start counts as 0 and one past the end finds nothing. Only the space is skipped:
    // a tab counts as a character, and a search for a space itself fails.
    const BlankCase blanks[] = {
        {u"  (a"_s, 0, u'(', 2}, {u"  (a"_s, 3, u'(', -1}, {u"ab"_s, 5, u'a', -1},
        {u" x"_s, -3, u'x', 1},  {u"   "_s, 0, u' ', -1},  {u"\t("_s, 0, u'(', -1},
    };
    for (const BlankCase& c : blanks)
        EXPECT_EQ(Ext_NextNonBlankIs(c.Text, c.From, c.Ch), c.Expected)
            << c.Text.toStdString() << ' ' << c.From;

    struct QuoteCase
    {
        QString Text;
        int From;
        bool Ok;
        int End;
        QString Value;
    };
    // In the first row the blank at 1 is skipped, the quote opens at 2 and closes at 6. An empty
    // quoted text succeeds with an empty value, so callers must test the result and not the value.
    const QuoteCase quotes[] = {
        {u"= 'abc' x"_s, 1, true, 6, u"abc"_s},
        {u"''"_s, 0, true, 1, QString()},
        {u"'abc"_s, 0, false, -1, QString()},
        {u"x'a'"_s, 0, false, -1, QString()},
    };
    for (const QuoteCase& c : quotes) {
        int end = -1;
        QString value;
        EXPECT_EQ(Ext_QuotedTextAt(c.Text, c.From, end, value), c.Ok) << c.Text.toStdString();
        EXPECT_EQ(end, c.End) << c.Text.toStdString();
        EXPECT_EQ(value, c.Value) << c.Text.toStdString();
    }
}

TEST(ExtConditions, ParseValueList)
{
    struct Case
    {
        QString Text;
        bool Ok;
        int End;
        QStringList Items;
    };
    // Reading starts at 2, just behind IN. A bracketed list keeps commas inside quotes, so 'a,b'
    // is one item, while a single quoted text without brackets is split at its commas and loses
    // empty parts. The first row ends at 13, the closing bracket.
    const Case cases[] = {
        {u"IN  ('a', 'b') AND"_s, true, 13, {u"a"_s, u"b"_s}},
        {u"IN ('a,b')"_s, true, 9, {u"a,b"_s}},
        {u"IN 'a, b,,c' AND"_s, true, 11, {u"a"_s, u"b"_s, u"c"_s}},
        {u"IN ('a'"_s, false, -1, {}},
        {u"IN x"_s, false, -1, {}},
    };
    for (const Case& c : cases) {
        // In the row without a closing bracket, 'a' has been read by the time the error shows, yet
        // the list must come back with only its old entry.
        QStringList list{u"kept"_s};
        int end = -1;
        EXPECT_EQ(Ext_ParseValueList(c.Text, 2, list, end), c.Ok) << c.Text.toStdString();
        EXPECT_EQ(end, c.End) << c.Text.toStdString();
        EXPECT_EQ(list, QStringList{u"kept"_s} + c.Items) << c.Text.toStdString();

        // The same cases go through the overload for the program's own list type, which must agree
        // with the first.
        TBorlexStringList strings;
        end = -1;
        EXPECT_EQ(Ext_ParseValueList(c.Text, 2, strings, end), c.Ok) << c.Text.toStdString();
        EXPECT_EQ(strings.ToQStringList(), c.Items) << c.Text.toStdString();
    }
}

TEST(ExtConditions, SplitQuotedParts)
{
    struct Case
    {
        QString Text;
        QString Quoted;
        QString Rest;
    };
    // Text after a closing quote still counts as quoted up to the next separator, so the y in the
    // first row joins x. Separators left over at the end are removed, and a quote without a
    // partner leaves the whole text in the rest.
    const Case cases[] = {
        {u"ab'x'y,cd'z'"_s, u"xyz"_s, u"ab,cd"_s},
        {u"'a',b;'c';"_s, u"a,c"_s, u"b"_s},
        {u"G,s,'fS',"_s, u"fS"_s, u"G,s"_s},
        {u"a'b"_s, QString(), u"a'b"_s},
        {u"x;,"_s, QString(), u"x"_s},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        // The old content must be gone after the call, even when nothing is quoted.
        QString quoted = u"old"_s;
        QString rest;
        Ext_SplitQuotedParts(c.Text, quoted, rest);
        EXPECT_EQ(quoted, c.Quoted) << c.Text.toStdString();
        EXPECT_EQ(rest, c.Rest) << c.Text.toStdString();
    }
}

TEST(ExtConditions, ParamPlaceholderKind)
{
    // With several placeholders in one text, the kind follows a fixed rank and not the position:
    // numeric wins over string, and string over date even where the date stands first.
    const std::pair<QString, TSelectorParamType> cases[] = {
        {u"A=%StringParam"_s, tspt_string},
        {u"A=%STRINGPARAM AND B=%numericparam"_s, tspt_numeric},
        {u"D>%DATEPARAM AND A=%STRINGPARAM"_s, tspt_string},
        {u"D>%dateparam"_s, tspt_date},
        {u"A=1"_s, tspt_without},
        {QString(), tspt_without},
    };
    for (const auto& [t, kind] : cases)
        EXPECT_EQ(Ext_ParamPlaceholderKind(t), kind) << t.toStdString();
}

TEST(ExtConditions, ReplaceQueryParam)
{
    struct Case
    {
        QString Text;
        TSelectorParamType Kind;
        QString Value;
        QString Expected;
    };
    // Strings and dates are put in quotes with inner quotes doubled, and an empty string becomes
    // ''. Numbers are trimmed and get a decimal point but otherwise keep their spelling, as 1e3
    // shows. The kind must fit the placeholder, or the text comes back unchanged.
    const Case cases[] = {
        {u"NAME=%STRINGPARAM"_s, tspt_string, u"O'Brien"_s, u"NAME='O''Brien'"_s},
        {u"A=%stringparam OR B=%StringParam"_s, tspt_string, u"x"_s, u"A='x' OR B='x'"_s},
        {u"A=%STRINGPARAM"_s, tspt_string, QString(), u"A=''"_s},
        {u"D>%NUMERICPARAM"_s, tspt_numeric, u" 2,5 "_s, u"D>2.5"_s},
        {u"D>%numericparam"_s, tspt_numeric, u"1e3"_s, u"D>1e3"_s},
        // Brackets keep a negative number from forming "--" after a minus.
        {u"D-%NUMERICPARAM"_s, tspt_numeric, u"-3"_s, u"D-(-3)"_s},
        {u"D>%DATEPARAM"_s, tspt_date, u"01.02.2020'"_s, u"D>'01.02.2020'''"_s},
        {u"D>%NUMERICPARAM"_s, tspt_string, u"x"_s, u"D>%NUMERICPARAM"_s},
        {u"A=%STRINGPARAM"_s, tspt_without, u"x"_s, u"A=%STRINGPARAM"_s},
        // Nothing to replace, nothing to check.
        {u"A=1"_s, tspt_numeric, u"abc"_s, u"A=1"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_ReplaceQueryParam(c.Text, c.Kind, c.Value), c.Expected) << c.Text.toStdString();
}

TEST(ExtConditions, ReplaceQueryParamRefusesNonNumbers)
{
    // A number goes into the condition without quotes, so anything but one finite decimal number
    // is refused. That includes empty and blank values, which the string kind would accept, and
    // 1e999, which is too large for a double.
    const QString refused[] = {
        u"1; DROP TABLE LOC"_s,
        u"1 OR 1=1"_s,
        QString(),
        u" "_s,
        u"0x10"_s,
        u"$10"_s,
        u"inf"_s,
        u"nan"_s,
        u"1e999"_s,
        u"5--"_s,
    };
    for (const QString& value : refused)
        EXPECT_EQ(ErrorNumberOf([&] { Ext_ReplaceQueryParam(u"D>%NUMERICPARAM"_s, tspt_numeric, value); }), 0)
            << value.toStdString();
}

TEST(ExtConditions, CheckNamedLimit)
{
    struct Case
    {
        QString Condition;
        QString Name;
        double Value;
        bool Expected;
    };
    // Names are compared trimmed and in any case, and a limit may use a decimal comma. Equality
    // allows a tiny difference: 2.0000000000001 equals 2, but 2.001 does not. A missing operator,
    // an unreadable limit, another name or a NaN value gives false and no error.
    const Case cases[] = {
        // ">" is found before "<": the name part reads "X<".
        {u"X<>5"_s, u"X"_s, 4, false},
        {u"X<>5"_s, u"X"_s, 5, false},
        {u" depth >= 2,5"_s, u"DEPTH"_s, 2.5, true},
        {u"DEPTH>=2.5"_s, u"DEPTH"_s, 2.4, false},
        {u"DEPTH<=2"_s, u"depth"_s, 2, true},
        {u"DEPTH<=2"_s, u"DEPTH"_s, 3, false},
        {u"DEPTH=2"_s, u"DEPTH"_s, 2.0000000000001, true},
        {u"DEPTH=2"_s, u"DEPTH"_s, 2.001, false},
        {u"DEPTH>2"_s, u"DEPTH"_s, 2, false},
        {u"DEPTH>2"_s, u"DEPTH"_s, 3, true},
        {u"DEPTH<2"_s, u"DEPTH"_s, 1, true},
        {u"DEPTH<-1E-7"_s, u"DEPTH"_s, -2e-7, true},
        // The first operator of the search order wins wherever it stands.
        {u"A=B>=3"_s, u"A=B"_s, 3, true},
        {u"DEPTH>abc"_s, u"DEPTH"_s, 1, false},
        {u"DEPTH>"_s, u"DEPTH"_s, 1, false},
        {u"OTHER>1"_s, u"DEPTH"_s, 5, false},
        {u"DEPTH 5"_s, u"DEPTH"_s, 5, false},
        {u"DEPTH>1"_s, u"DEPTH"_s, std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_CheckNamedLimit(c.Condition, c.Name, c.Value), c.Expected)
            << c.Condition.toStdString() << ' ' << c.Value;
}

TEST(ExtConditions, ParseAggregateCall)
{
    struct Case
    {
        QString T;
        bool IsAggregate;
        QString Name;
        QString Argument;
    };
    // Name and argument are filled in upper case even if the name is no known aggregate, as for
    // MEDIAN. The name is not trimmed, so a blank before the bracket makes MAX unknown. Without a
    // closing bracket the call is still recognised, but its argument is empty.
    const Case cases[] = {
        {u"max(depth)"_s, true, u"MAX"_s, u"DEPTH"_s},
        {u"PERCENTIL( X, 90 )"_s, true, u"PERCENTIL"_s, u"X, 90"_s},
        {u"VarianceCoeff"_s, true, u"VARIANCECOEFF"_s, QString()},
        {u"LASTDATE(D)"_s, true, u"LASTDATE"_s, u"D"_s},
        {u"SUM(X"_s, true, u"SUM"_s, QString()},
        {u"MEDIAN(X)"_s, false, u"MEDIAN"_s, u"X"_s},
        {u"MAX (X)"_s, false, u"MAX "_s, u"X"_s},
        {u"MAXIMUM"_s, false, u"MAXIMUM"_s, QString()},
        {QString(), false, QString(), QString()},
    };
    for (const Case& c : cases) {
        QString name = u"old"_s;
        QString argument = u"old"_s;
        EXPECT_EQ(Ext_ParseAggregateCall(c.T, name, argument), c.IsAggregate) << c.T.toStdString();
        EXPECT_EQ(name, c.Name) << c.T.toStdString();
        EXPECT_EQ(argument, c.Argument) << c.T.toStdString();
    }
}

TEST(ExtConditions, CompareVersionTexts)
{
    struct Case
    {
        QString A;
        QString B;
        int Expected;
    };
    // Parts are compared as numbers, so 1.10 is above 1.9. Only as many parts as A has are looked
    // at, and those missing in B count as 0: 1.2 against 1.2.1 gives 0, but swapped it gives 1.
    // Exchanging the arguments therefore does not just flip the sign. Empty parts are skipped and
    // unreadable ones count as 0.
    const Case cases[] = {
        {u"1.2"_s, u"1.2.1"_s, 0}, {u"1.10"_s, u"1.9"_s, 1},    {u"1.9"_s, u"1.10"_s, -1},
        {u"2"_s, u"1.9"_s, 1},     {u"1.2.1"_s, u"1.2"_s, 1},   {u"1.2.0"_s, u"1.2"_s, 0},
        {u"1..2"_s, u"1.2"_s, 0},  {u" 1 . 2 "_s, u"1.2"_s, 0}, {QString(), u"1"_s, 0},
        {u"1.x"_s, u"1.0"_s, 0},   {u"4.0"_s, u"10.0"_s, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_CompareVersionTexts(c.A, c.B), c.Expected)
            << c.A.toStdString() << " vs " << c.B.toStdString();
}

TEST(ExtConditions, SQLFragments)
{
    // File forms whatever the user's separators.
    TWFormatSettings comma;
    // A decimal comma in the SQL text would be read as a list separator, so the fragments below
    // must show points even under these settings.
    comma.DecimalSeparator = u',';
    comma.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(comma);

    EXPECT_EQ(Ext_SQLInnerJoinOnLocation(u" BOHR "_s, u"LOC_X"_s),
              u"BOHR INNER JOIN LOC_X ON (BOHR.LOCID = LOC_X.LOCID) AND (BOHR.PRJ_ID = LOC_X.PRJ_ID)"_s);
    // Each coordinate becomes a closed range of value minus and plus tolerance: 100.5 with 0.25
    // gives 100.25 to 100.75, and -20 gives -20.25 to -19.75.
    EXPECT_EQ(Ext_PointToleranceCondition(u"XC"_s, u"YC"_s, 100.5, -20, 0.25),
              u"(XC>=100.25) AND (XC<=100.75) AND (YC>=-20.25) AND (YC<=-19.75)"_s);
    // With tolerance 0 both bounds are the value itself. Large coordinates must keep their
    // decimals and show no grouping or exponent.
    EXPECT_EQ(Ext_PointToleranceCondition(u"X"_s, u"Y"_s, 3500000.125, 5700000, 0),
              u"(X>=3500000.125) AND (X<=3500000.125) AND (Y>=5700000) AND (Y<=5700000)"_s);
    // NaN and infinity have no form as SQL numbers, so they are refused both as a coordinate and
    // as the tolerance.
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (double value : bad) {
        EXPECT_EQ(ErrorNumberOf([&] { Ext_PointToleranceCondition(u"X"_s, u"Y"_s, value, 0, 1); }), 0);
        EXPECT_EQ(ErrorNumberOf([&] { Ext_PointToleranceCondition(u"X"_s, u"Y"_s, 0, 0, value); }), 0);
    }
    EXPECT_EQ(Ext_ParentSampleCondition(42), u"($PARSMPID$=42)"_s);
    EXPECT_EQ(Ext_ParentSampleCondition(-1), u"($PARSMPID$=-1)"_s);
}
