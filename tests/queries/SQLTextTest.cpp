/*
 * Checks the text level below the query builder: fragments and user statements are screened,
 * values are typed by their field and bound to numbered placeholders, and a statement is rendered
 * with its literals. Most tests run a table of inputs, where an expected error of -1 stands for
 * accepted input. The last test covers the regular expression helpers, which need no SQL.
 */
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_RegExSearch.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "sql/TWDO_SQLStatement.h"
#include "sql/TWDO_SQLText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace SQLTextTest {

// Turns a thrown EBorlexError into its number so that it fits into a table of cases; -1 means that
// nothing was thrown. Other exceptions pass through and fail the test.
int ErrorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const EBorlexError& e) {
        return e.WDError();
    }
    return -1;
}

// Error 10271 stands for a semicolon or comment outside quotes, 10277 for a quote or parenthesis
// that does not pair up. Equal counts are not enough: ") OR (1=1" has one of each but closes
// before it opens. The dialect matters for "#", which starts a comment in MySQL and encloses a
// date in MSAccess.
TEST(SQLText, FragmentsAreSinglePartsOfAStatement)
{
    struct TCase
    {
        QString Fragment;
        TSQLDialect Dialect;
        int Error;
    };
    const TCase cases[] = {
        {u"='ab' --"_s, TSQLDialect::SQLite, 10271},
        {u"=1; DROP TABLE X"_s, TSQLDialect::PostgreSQL, 10271},
        {u"=1 /* x */"_s, TSQLDialect::SQLite, 10271},
        {u"=1 # x"_s, TSQLDialect::MySQL, 10271},
        {u"='it''s'"_s, TSQLDialect::SQLite, -1},
        {u"='a;b--c/*d'"_s, TSQLDialect::SQLite, -1},
        {u"IN ('A', 'B')"_s, TSQLDialect::SQLite, -1},
        {u"=#12/24/2026#"_s, TSQLDialect::MSAccess, -1},
        {u"='open"_s, TSQLDialect::SQLite, 10277},
        {u"IN ('A'"_s, TSQLDialect::SQLite, 10277},
        {u") OR (1=1"_s, TSQLDialect::SQLite, 10277},
        {u"=\"x"_s, TSQLDialect::PostgreSQL, 10277},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Fragment.toStdString());
        EXPECT_EQ(ErrorOf([&] { WDO_CheckSQLFragment(c.Fragment, c.Dialect); }), c.Error);
    }
}

// One closing semicolon is allowed if only blanks and comments follow it; a second one is already
// too many. Semicolons inside quotes or comments do not count, but a line comment ends at its line
// break, so the semicolon after "-- x\n" does.
TEST(SQLText, AUserStatementIsOneStatement)
{
    struct TCase
    {
        QString SQL;
        int Error;
    };
    const TCase cases[] = {
        {u"SELECT 1; DELETE FROM X"_s, 10270},
        {u"SELECT 1;;"_s, 10270},
        {u"SELECT 1 ; -- done\n"_s, -1},
        {u"SELECT ';' FROM X"_s, -1},
        {u"SELECT 1 -- ; DELETE FROM X"_s, -1},
        {u"SELECT 1 /* ; */ FROM X"_s, -1},
        {u"SELECT 1 -- x\n; DELETE FROM X"_s, 10270},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.SQL.toStdString());
        EXPECT_EQ(ErrorOf([&] { WDO_CheckSingleStatement(c.SQL, TSQLDialect::PostgreSQL); }), c.Error);
    }
}

// Only a star standing as a column in the outer select list counts, alone or as "t.*". FROMAGE
// shows that FROM has to match as a whole word, or the list would end before its star.
TEST(SQLText, AStatementReadingEveryColumnIsKnown)
{
    const std::pair<QString, bool> cases[] = {
        {u"SELECT * FROM T WHERE ID = :P1"_s, true},
        {u"select distinct t.* from T t"_s, true},
        {u"SELECT ID, /* * */ NAME FROM T"_s, false},
        {u"SELECT COUNT(*) FROM T"_s, false},
        {u"SELECT ID, '*' FROM T"_s, false},
        {u"SELECT ID FROM T WHERE A = 2 * B"_s, false},
        {u"SELECT ID FROM (SELECT * FROM T) X"_s, false},
        {u"SELECT FROMAGE, * FROM T"_s, true},
    };
    for (const auto& [sql, every] : cases)
        EXPECT_EQ(WDO_SelectsEveryColumn(sql, TSQLDialect::SQLite), every) << sql.toStdString();
}

TEST(SQLText, StatementsNumberTheirPlaceholdersAndRenderLiterals)
{
    TWDO_SQLStatement statement;
    // Placeholders are numbered in the order they are added.
    const QString name = statement.Add(TWDO_SQLValue::FromText(u"O'Brien"_s));
    // Adds one placeholder for each item and returns them in parentheses, ready to stand behind
    // IN.
    const QString list = statement.AddList({TWDO_SQLValue::FromNumber(1.5), TWDO_SQLValue::FromNumber(2)});
    const QString none = statement.Add(TWDO_SQLValue::Null());
    // Add only hands back the placeholder's name; the caller has to put it into the text. The
    // quoted ':P1' is ordinary text and must survive rendering.
    statement.Text =
        u"SELECT ':P1' FROM T WHERE A = "_s + name + u" AND B IN "_s + list + u" AND C = "_s + none;
    EXPECT_EQ(statement.Text, u"SELECT ':P1' FROM T WHERE A = :P1 AND B IN (:P2,:P3) AND C = :P4"_s);
    EXPECT_EQ(statement.Count(), 4);
    EXPECT_EQ(statement.Render(TSQLDialect::SQLite),
              u"SELECT ':P1' FROM T WHERE A = 'O''Brien' AND B IN (1.5,2) AND C = NULL"_s);
    // A statement without values is its text, colons and all.
    EXPECT_EQ(TWDO_SQLStatement(u"SELECT x::text, ':P1'"_s).Render(TSQLDialect::PostgreSQL),
              u"SELECT x::text, ':P1'"_s);
}

TEST(SQLText, ParameterValuesAreTypedByTheirField)
{
    // In a single number the comma is the decimal sign and blanks around it are dropped, so " 12,5
    // " becomes 12.5. A text field keeps the comma.
    EXPECT_EQ(WQTypedParamValue(u" 12,5 "_s, brlxft_Double, u"F"_s), TWDO_SQLValue::FromNumber(12.5));
    EXPECT_EQ(WQTypedParamValue(u"12,5"_s, brlxft_Text, u"F"_s), TWDO_SQLValue::FromText(u"12,5"_s));
    for (const QString& bad : {u"12,5,3"_s, u"5 OR 1=1"_s, u"1e"_s, u"0x10"_s})
        EXPECT_EQ(ErrorOf([&] { WQTypedParamValue(bad, brlxft_Long, u"F"_s); }), 10276) << bad.toStdString();
    const TWDO_SQLValue date = WQTypedParamValue(u"24.12.2026"_s, brlxft_Date, u"F"_s);
    EXPECT_EQ(date.Kind, TWDO_SQLValueKind::Date);
    EXPECT_EQ(date.DisplayText(), u"24.12.2026"_s);
    // There is no month 13; a bad date has its own error number, apart from that for bad numbers.
    EXPECT_EQ(ErrorOf([&] { WQTypedParamValue(u"1.13.2026"_s, brlxft_Date, u"F"_s); }), 10279);

    struct TListCase
    {
        QString Text;
        TBorlexFieldType Type;
        QList<TWDO_SQLValue> Items;
    };
    // In a list the comma separates items, so "1, 2,5" is 1, 2 and 5 and not 1 and 2.5. The
    // parentheses may be left out, and quotes around an item are removed, even for a number.
    const TListCase lists[] = {
        {u"('A','B')"_s, brlxft_Text, {TWDO_SQLValue::FromText(u"A"_s), TWDO_SQLValue::FromText(u"B"_s)}},
        {u" ( 'it''s' , x ) "_s,
         brlxft_Text,
         {TWDO_SQLValue::FromText(u"it's"_s), TWDO_SQLValue::FromText(u"x"_s)}},
        {u"1, 2,5"_s,
         brlxft_Double,
         {TWDO_SQLValue::FromNumber(1), TWDO_SQLValue::FromNumber(2), TWDO_SQLValue::FromNumber(5)}},
        {u"('7')"_s, brlxft_Long, {TWDO_SQLValue::FromNumber(7)}},
    };
    for (const TListCase& c : lists)
        EXPECT_EQ(WQParamValueList(c.Text, c.Type, u"F"_s), c.Items) << c.Text.toStdString();
    // A list that is badly formed gives 10272. One that is well formed but holds an item of the
    // wrong type gives the number error 10276, as the last check shows.
    for (const QString& bad :
         {u"(1,2"_s, u"1,2)"_s, u"()"_s, u"(,)"_s, u"('a' 'b')"_s, u"('a)"_s, u"(a(b))"_s})
        EXPECT_EQ(ErrorOf([&] { WQParamValueList(bad, brlxft_Text, u"F"_s); }), 10272) << bad.toStdString();
    EXPECT_EQ(ErrorOf([&] { WQParamValueList(u"(1, x)"_s, brlxft_Long, u"F"_s); }), 10276);
}

// Names are found whatever their case. The quotes around a placeholder go away with it, and a "%"
// behind the name moves into the value, so the LIKE binds the text with "%" at its end. Each use
// is bound separately: two values give three placeholders.
TEST(SQLText, PortalPlaceholdersAreBound)
{
    TWDO_SQLStatement statement;
    const QList<TWQPortalValue> values = {
        {u"%NUMERICPARAM1"_s, TWDO_SQLValue::FromNumber(5)},
        {u"%STRINGPARAM2"_s, TWDO_SQLValue::FromText(u"x' OR '1'='1"_s)},
    };
    statement.Text = WQBindPortalValues(
        u"SELECT * FROM T WHERE A > %numericparam1 AND B = '%STRINGPARAM2' AND C LIKE '%STRINGPARAM2%' AND "
        "D = 'plain'"_s,
        values, statement);
    EXPECT_EQ(statement.Text, u"SELECT * FROM T WHERE A > :P1 AND B = :P2 AND C LIKE :P3 AND D = 'plain'"_s);
    // Must hold before the values at positions 1 and 2 are read.
    ASSERT_EQ(statement.Count(), 3);
    EXPECT_EQ(statement.Values().at(1), TWDO_SQLValue::FromText(u"x' OR '1'='1"_s));
    EXPECT_EQ(statement.Values().at(2), TWDO_SQLValue::FromText(u"x' OR '1'='1%"_s));
}

TEST(RegExSearch, MatchesOfAText)
{
    QStringList list = {u"kept"_s};
    // The last argument decides whether the list is emptied first: false adds to it, true starts
    // afresh even when nothing matches.
    EXPECT_TRUE(RegExAllMatches(u"a1b22c333"_s, u"[0-9]+"_s, list, false));
    EXPECT_EQ(list, QStringList({u"kept"_s, u"1"_s, u"22"_s, u"333"_s}));
    EXPECT_FALSE(RegExAllMatches(u"abc"_s, u"[0-9]+"_s, list, false));
    EXPECT_EQ(list.size(), 4);
    EXPECT_FALSE(RegExAllMatches(u"abc"_s, u"[0-9]+"_s, list, true));
    EXPECT_TRUE(list.isEmpty());

    struct TEndCase
    {
        QString Subject;
        QString Pattern;
        int EndPos;
        QString Match;
    };
    // EndPos counts the characters up to the end of the match: in a1b22c333 the 22 ends at 5.
    // Position 4 lies inside it and 10 beyond the text, so both give an empty string.
    const TEndCase ends[] = {
        {u"a1b22c333"_s, u"[0-9]+"_s, 5, u"22"_s},    {u"a1b22c333"_s, u"[0-9]+"_s, 4, QString()},
        {u"a1b22c333"_s, u"[0-9]+"_s, 2, u"1"_s},     {u"a1b22c333"_s, u"[0-9]+"_s, 9, u"333"_s},
        {u"a1b22c333"_s, u"[0-9]+"_s, 10, QString()},
    };
    for (const TEndCase& c : ends)
        EXPECT_EQ(RegexMatchEndingAt(c.Subject, c.Pattern, c.EndPos), c.Match) << c.EndPos;

    // The search respects case and passes over ABC to reach abc.
    EXPECT_EQ(RegExFirstMatch(u"xABCabc"_s, u"abc"_s), u"abc"_s);
    EXPECT_EQ(RegExFirstMatch(u"ABC"_s, u"abc"_s), QString());
    // An empty match moves on by one character instead of finding itself again.
    EXPECT_TRUE(RegExAllMatches(u"ab"_s, u"x*"_s, list, true));
    // One empty match before a, one before b and one at the end of the text.
    EXPECT_EQ(list, QStringList({QString(), QString(), QString()}));
    // A pattern that cannot be compiled throws instead of counting as no match.
    EXPECT_THROW(RegExFirstMatch(u"abc"_s, u"(a"_s), EBorlexError);
}

} // namespace SQLTextTest
