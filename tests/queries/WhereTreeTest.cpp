/*
 * Builds where trees of a single query in memory and checks the SQL text, parameter state, display
 * names, bound values and code lists they yield. MakeWhere turns nested lists of TCondition into a
 * tree, one OR node per group and one AND node per condition, and every test starts from it. The
 * table-driven cases compare the text of GetWhereClausel; the others reach into the tree through
 * Item and AndAt, change a node and ask again. Those node pointers are raw, so the query returned
 * by MakeWhere has to outlive them.
 */
#include "BorlexTestSupport.h"
#include "QueryTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "sql/TSQLDialect.h"
#include "sql/TWDO_SQLStatement.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace WhereTreeTest {

// One condition: field, condition text, required, run-time value.
struct TCondition
{
    QString Field;
    QString Condition;
    // Matters for a ":?" without a value: false drops the condition from the text, true keeps it,
    // as in "(B )".
    bool Required = true;
    // Empty means that no value was entered; MakeWhere then leaves the parameter unfilled.
    QString Runtime;
    // Negative means no distance. Zero already counts as one, since MakeWhere tests for >= 0.
    double Distance = -1;
};

struct TWhereCase
{
    // Becomes part of the test name once other characters are turned into underscores, so it must
    // stay unique after that replacement.
    const char* Name;
    std::vector<std::vector<TCondition>> Groups;
    // False joins the conditions of a group by AND and the groups by OR; true swaps the two.
    bool AndTree;
    TWQ_QueryBuildSQLOptions Options;
    // Wraps the field name in dollar signs, as in "$LOCREG.DEPTH$".
    bool Dollars;
    QString Expected;
};

// A single query whose where tree holds the groups; parameter values as a dialog sets them.
std::unique_ptr<TWClass_WQSingleQuery> MakeWhere(const std::vector<std::vector<TCondition>>& groups,
                                                 bool andTree)
{
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    single->SetAndTree(andTree);
    for (const auto& group : groups) {
        TWClass_WQOr* added = single->Where()->AddOr();
        for (const TCondition& c : group) {
            TWClass_WQAnd* condition = added->AddAnd(c.Field, c.Condition, c.Required);
            condition->RuntimeParam = c.Runtime;
            if (c.Distance >= 0) {
                condition->SetAddDistanceValue(true);
                condition->SetDistanceValue(c.Distance);
            }
            // An empty value is not passed on, so the condition still counts as a parameter
            // waiting for its value.
            if (!c.Runtime.isEmpty())
                condition->SetFinalConditionParam(c.Runtime);
        }
    }
    // Runs once the whole tree stands. The result, true while a value is missing, is dropped
    // because some cases leave a parameter empty on purpose.
    single->Where()->CheckFinalConditions();
    return single;
}

// With this option INTREE conditions do not reach the text.
const TWQ_QueryBuildSQLOptions Execute = WQBuildOption(qbusqlo_Execute);
// With this option ":?" stays in the text even when a value was entered.
const TWQ_QueryBuildSQLOptions Preview = WQBuildOption(qbusqlo_Preview);

class WhereTexts : public ::testing::TestWithParam<TWhereCase>
{
};

TEST_P(WhereTexts, BuildTheirWhereText)
{
    const TWhereCase& c = GetParam();
    auto single = MakeWhere(c.Groups, c.AndTree);
    EXPECT_EQ(single->Where()->GetWhereClausel(c.Options, c.Dollars), c.Expected);
}

// The condition starts with a blank and the builder puts another after the field, hence the two
// blanks in the expected "$LOCREG.LAYER$  INTREE".
const TCondition IntreeCondition{u"LOCREG.LAYER"_s, u" INTREE ('S','G')"_s};

// The distance case turns "12,5" with 0.5 into two bounds around 12.5, with a decimal point. The
// INTREE cases show what dropping a condition does to the rest: beside AND partners the others
// remain, as in "(B >1)", but when one of two OR groups vanishes the whole text is empty, because
// keeping only "B >1" would lose records that the INTREE group admits.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhereTexts,
    ::testing::Values(
        TWhereCase{"two groups",
                   {{{u"A"_s, u"='X'"_s}, {u"B"_s, u">5"_s}}, {{u"C"_s, u"<>0"_s}}},
                   false,
                   0,
                   false,
                   u"(((A ='X') AND (B >5)) OR (C <>0))"_s},
        TWhereCase{"and tree swaps the joiners",
                   {{{u"A"_s, u"='X'"_s}, {u"B"_s, u">5"_s}}, {{u"C"_s, u"<>0"_s}}},
                   true,
                   0,
                   false,
                   u"(((A ='X') OR (B >5)) AND (C <>0))"_s},
        TWhereCase{"distance around a comma value",
                   {{{u"X"_s, u"=:?"_s, true, u"12,5"_s, 0.5}}},
                   false,
                   0,
                   false,
                   u"((X >= 12.5-0.5) AND (X <= 12.5+0.5))"_s},
        TWhereCase{"preview keeps the mark",
                   {{{u"A"_s, u">:?"_s, true, u"3"_s}}},
                   false,
                   Preview,
                   false,
                   u"(A >:?)"_s},
        TWhereCase{"the final condition without preview",
                   {{{u"A"_s, u">:?"_s, true, u"3"_s}}},
                   false,
                   0,
                   false,
                   u"(A >3)"_s},
        TWhereCase{"an optional parameter without value is left out",
                   {{{u"A"_s, u"='X'"_s}, {u"B"_s, u">:?"_s, false}}},
                   false,
                   0,
                   false,
                   u"(A ='X')"_s},
        TWhereCase{
            "a required empty parameter stays", {{{u"B"_s, u">:?"_s, true}}}, false, 0, false, u"(B )"_s},
        TWhereCase{"a field without condition is left out",
                   {{{u"A"_s, QString()}, {u"B"_s, u">1"_s}}},
                   false,
                   0,
                   false,
                   u"(B >1)"_s},
        TWhereCase{"INTREE alone for execution", {{IntreeCondition}}, false, Execute, false, QString()},
        TWhereCase{"INTREE beside a plain condition",
                   {{IntreeCondition, {u"B"_s, u">1"_s}}},
                   false,
                   Execute,
                   false,
                   u"(B >1)"_s},
        TWhereCase{"INTREE in one of two OR groups",
                   {{IntreeCondition}, {{u"B"_s, u">1"_s}}},
                   false,
                   Execute,
                   false,
                   QString()},
        TWhereCase{"INTREE group under an and tree",
                   {{IntreeCondition}, {{u"B"_s, u">1"_s}}},
                   true,
                   Execute,
                   false,
                   u"(B >1)"_s},
        TWhereCase{"INTREE kept for the record filter",
                   {{IntreeCondition}},
                   false,
                   0,
                   true,
                   u"($LOCREG.LAYER$  INTREE ('S','G'))"_s},
        TWhereCase{"dollars", {{{u"LOCREG.DEPTH"_s, u">10"_s}}}, false, 0, true, u"($LOCREG.DEPTH$ >10)"_s},
        TWhereCase{"text after the mark is kept",
                   {{{u"D"_s, u"BETWEEN :? AND 10"_s, true, u"2"_s}}},
                   false,
                   0,
                   false,
                   u"(D BETWEEN 2 AND 10)"_s}),
    [](const ::testing::TestParamInfo<TWhereCase>& info) {
        // GoogleTest does not accept blanks in a parameter name, so "two groups" becomes
        // "two_groups".
        std::string name = info.param.Name;
        // The cast keeps isalnum defined for characters that are negative as plain char.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(WhereTree, ParametersAreReportedAndCleared)
{
    // Only B has a ":?", so it alone decides the parameter answers below.
    auto single = MakeWhere({{{u"A"_s, u"='X'"_s}, {u"B"_s, u">:?"_s, true}}}, false);
    TWClass_WQWhere* where = single->Where();
    EXPECT_TRUE(where->HasParams());
    EXPECT_TRUE(where->HasEmptyParams());
    // True reports that a value is still missing; it turns false once B has its 4.
    EXPECT_TRUE(where->CheckFinalConditions());
    where->Item(0)->AndAt(1)->SetFinalConditionParam(u"4"_s);
    EXPECT_FALSE(where->HasEmptyParams());
    EXPECT_FALSE(where->CheckFinalConditions());
    where->ClearParams();
    EXPECT_TRUE(where->HasEmptyParams());
    EXPECT_EQ(where->Item(0)->AndAt(0)->FinalCondition, QString());
    // The operator chosen at the run replaces the condition and is remembered.
    TWClass_WQAnd* param = where->Item(0)->AndAt(1);
    // The blanks of the operator carry over: " <= " and "7" give " <= 7" in place of ">:?".
    param->SetFinalOperatorParam(u" <= "_s);
    param->SetFinalConditionParam(u"7"_s);
    EXPECT_EQ(param->FinalCondition, u" <= 7"_s);
    EXPECT_EQ(param->LastOperator(), u" <= "_s);
}

TEST(WhereTree, UndefinedConditionsAreNamedAndLeftOutOfFieldsAndTables)
{
    // The first condition has no text and counts as undefined, although its field is set.
    auto single =
        MakeWhere({{{u"LOCREG.A"_s, QString()}, {u"filreg.B"_s, u">1"_s}, {u"C"_s, u"=1"_s}}}, false);
    TWClass_WQWhere* where = single->Where();
    EXPECT_EQ(where->Item(0)->AndAt(0)->GetUserClassName(), u"LOCREG.A ("_s + LocalizedString(3469) + u')');
    EXPECT_EQ(where->Item(0)->AndAt(1)->GetUserClassName(), LocalizedString(2402) + u" filreg.B >1"_s);
    // LOCREG.A is missing because it is undefined, and C comes before filreg.B, so the list does
    // not follow the order of the tree.
    EXPECT_EQ(where->GetFieldList(), u"C, filreg.B"_s);
    EXPECT_FALSE(where->HasTable(u"LOCREG"_s));
    // Table names compare without regard to case: "filreg.B" answers to FILREG.
    EXPECT_TRUE(where->HasTable(u"FILREG"_s));
    EXPECT_TRUE(where->HasTable(QString()));
    // A group shows only its first condition, with dots standing for the rest.
    EXPECT_EQ(where->Item(0)->GetUserClassName(),
              LocalizedString(2400) + u"  "_s + where->Item(0)->AndAt(0)->GetUserClassName() + u"  ..."_s);
}

TEST(WhereTree, BoundConditionsKeepTheTextAndCarryOnlyTheValue)
{
    QStringList texts;
    std::vector<QString> values;
    // Both values contain a quote and would change the statement if pasted in as they are, so
    // equal texts prove that neither got into the SQL.
    for (const QString& entered : {u"O'Brien"_s, u"x') OR (1=1"_s}) {
        auto single =
            MakeWhere({{{u"LOCREG.OWNER"_s, u"=:?"_s}, {u"LOCREG.D"_s, u"BETWEEN :? AND 10"_s}}}, false);
        TWClass_WQAnd* owner = single->Where()->Item(0)->AndAt(0);
        owner->SetFinalConditionValue(u"="_s, TWDO_SQLValue::FromText(entered), TSQLDialect::SQLite);
        // Only the part before the mark is given here; "AND 10" comes from the stored condition.
        single->Where()->Item(0)->AndAt(1)->SetFinalConditionValue(
            u"BETWEEN "_s, TWDO_SQLValue::FromNumber(2), TSQLDialect::SQLite);
        // Filled in the order of the marks in the text, so P1 is the owner and P2 the number.
        TWDO_SQLStatement args;
        texts.append(single->Where()->GetWhereClausel(Execute, false, &args));
        // Stops the test here, since the lines below index both values.
        ASSERT_EQ(args.Count(), 2);
        values.push_back(args.Values()[0].Text);
        EXPECT_EQ(args.Values()[1], TWDO_SQLValue::FromNumber(2));
        // Shown with the value as a literal.
        EXPECT_EQ(owner->FinalCondition, u"='"_s + QString(entered).replace(u"'"_s, u"''"_s) + u'\'');
    }
    EXPECT_EQ(texts.at(0), texts.at(1));
    EXPECT_EQ(texts.at(0), u"((LOCREG.OWNER =:P1) AND (LOCREG.D BETWEEN :P2 AND 10))"_s);
    EXPECT_EQ(values.at(0), u"O'Brien"_s);
    EXPECT_EQ(values.at(1), u"x') OR (1=1"_s);
}

TEST(WhereTree, ABoundDistanceNeedsANumber)
{
    // The value occurs in both bounds and is bound twice, as P1 and P2, while the distance 0.5 is
    // written into the text.
    auto single = MakeWhere({{{u"X"_s, u"=:?"_s, true, u"12,5"_s, 0.5}}}, false);
    TWDO_SQLStatement args;
    EXPECT_EQ(single->Where()->GetWhereClausel(Execute, false, &args),
              u"((X >= :P1-0.5) AND (X <= :P2+0.5))"_s);
    EXPECT_DOUBLE_EQ(args.Values()[0].Number, 12.5);
    // Set directly, without a new final condition: the distance form reads RuntimeParam when the
    // text is built.
    single->Where()->Item(0)->AndAt(0)->RuntimeParam = u"1; DROP"_s;
    TWDO_SQLStatement refused;
    EXPECT_THROW(single->Where()->GetWhereClausel(Execute, false, &refused), EBorlexError);
}

TEST(WhereTree, CodeListsComeFromTheLastBracketsOrQuotes)
{
    struct TCase
    {
        QString Condition;
        QStringList Codes;
    };
    // A comma inside quotes does not split: ('S','G', 'U') gives three codes, ('S,G') just one.
    // Empty quotes and a bare ">5" give none.
    const TCase cases[] = {{u" IN ('S','G', 'U')"_s, {u"S"_s, u"G"_s, u"U"_s}},
                           {u" IN ('S,G')"_s, {u"S,G"_s}},
                           {u"='KS'"_s, {u"KS"_s}},
                           {u"=''"_s, {}},
                           {u">5"_s, {}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Condition.toStdString());
        auto single = MakeWhere({{{u"A"_s, c.Condition}}}, false);
        QStringList codes;
        single->Where()->Item(0)->AndAt(0)->GetCodeList(codes);
        EXPECT_EQ(codes, c.Codes);
    }
}

} // namespace WhereTreeTest
