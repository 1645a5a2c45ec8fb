/*
 * Checks how selection conditions, formula texts with $FIELD$ placeholders, decide whether a
 * record matches. The fixture builds a small table, Row() turns a literal struct into a record of
 * it, and the case tables feed both to the selection functions. Evaluation has two steps:
 * PrepareSelection() swaps clauses such as INTREE, HAS and =NULL for numbered markers and collects
 * their operands, then EvaluateSelection() fills in markers and field values for one record and
 * decides the formula. Prepared text and operands therefore belong together and must come from the
 * same call. The two tests at the end use no table: one matches a bare value, the other runs a
 * fuzz corpus.
 */
#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "SelectionConditionFuzzCheck.h"
#include "TW_FakeDictionaries.h"
#include "TextTestPrinters.h"

#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace SelectionConditionsTest {

// The columns of the test table, in field order.
enum TColumn : qsizetype
{
    ColA,     // text without dictionary
    ColSoil,  // text bound to the fake dictionary SOIL (fS below S, G alone)
    ColDepth, // double
    ColN,     // double
    ColD,     // date
    ColXOrY,  // double whose name holds an operator word
    // Must stay last: its value is then the number of columns, which sizes the array in Row() and
    // bounds its loop.
    ColumnCount,
};

// Cell texts of one row, written with designated initializers. A case names just the columns it
// needs and the rest stay empty text, which the conditions see as NULL. Designators have to follow
// the declaration order of the members.
struct TRowValues
{
    const char16_t* A = u"";
    const char16_t* Soil = u"";
    const char16_t* Depth = u"";
    const char16_t* N = u"";
    const char16_t* D = u"";
    const char16_t* XOrY = u"";
};

class SelectionConditions : public ::testing::Test
{
protected:
    // The order of these calls gives the fields their indexes, so it has to repeat TColumn: Row()
    // writes by column number and another test compares FldIndex with ColSoil.
    SelectionConditions() : FTable(TW_Borlex::CreateRoot<TWClass_Table>())
    {
        TWClass_FieldDefs* fields = FieldDefs();
        fields->AddTextFieldDef(u"A"_s, 30, QString());
        // The dictionary is what lets INTREE work on this column. A has none, so in the cases
        // below $A$ INTREE ('X') is false even for the value X, and its NOT form is true.
        fields->AddTextFieldDef(u"SOIL"_s, 10, QString())->SetField_Dic(u"SOIL"_s);
        fields->AddDoubleFieldDef(u"DEPTH"_s, QString());
        fields->AddDoubleFieldDef(u"N"_s, QString());
        fields->AddDateFieldDef(u"D"_s, QString());
        fields->AddDoubleFieldDef(u"X_OR_Y"_s, QString());
    }

    TWClass_FieldDefs* FieldDefs() const { return FTable->TableStructure()->FieldDefs(); }

    // Appends the record to the fixture's table and returns a plain pointer that callers do not
    // release. Rows pile up during a test, which does not disturb the results because the tests
    // evaluate the returned record and do not scan the table.
    TWClass_Record* Row(const TRowValues& values) const
    {
        TWClass_Record* record = FTable->TableData()->AppendRecord();
        // Listed in TColumn order, since the array index is used as the field index.
        const char16_t* texts[ColumnCount] = {values.A, values.Soil, values.Depth,
                                              values.N, values.D,    values.XOrY};
        for (qsizetype column = 0; column < ColumnCount; ++column)
            record->SetValue(column, QString::fromUtf16(texts[column]));
        return record;
    }

    // Declared before the table, so the dictionaries are built first and destroyed last, and they
    // exist for as long as the table does.
    TW_ThreeCodeDictionaries FDictionaries;
    std::unique_ptr<TWClass_Table> FTable;
};

TEST_F(SelectionConditions, RecordMatches)
{
    struct TCase
    {
        const char16_t* Condition;
        TRowValues Values;
        // With false an empty number reads as 0, so $N$ = 0 holds on an empty row and $N$ <> 0
        // does not. With true the formula fails instead, and an [OnError:Result=true] suffix turns
        // that failure into a match.
        bool KeepNumericNULL;
        bool Expected;
        // Expected value of the emptyValue output, which is separate from the result: it is true
        // when a field in the condition is empty or unknown. $A$ =NULL and $A$ <>NULL on an empty
        // row both report true, though just the first one matches.
        bool ExpectedEmpty;
        // The wildcards are arguments of the call and not fixed in the syntax; the case with 'x*'
        // passes its own pair.
        QChar Single = u'_';
        QChar Multi = u'%';
    };
    // Several rules are pinned by value here. LIKE ignores case, so XYZ matches 'x%'. HAS splits
    // the value at commas and tests the parts, so "S, gS" has 'G%' through gS. INTREE accepts
    // codes below a listed one, so fS is in the tree of S but not of G. Numbers may use a decimal
    // comma, and field names ignore case and surrounding blanks.
    const TCase cases[] = {
        {u"$A$ NOT LIKE 'x%'", {.A = u"XYZ"}, false, false, false},
        {u"$A$ NOT LIKE 'x%'", {}, false, true, true},
        {u"$A$ LIKE 'x_z'", {.A = u"XYZ"}, false, true, false},
        {u"$A$ LIKE 'x*'", {.A = u"XYZ"}, false, true, false, u'?', u'*'},
        {u"$A$ =NULL", {}, false, true, true},
        {u"$A$ <>NULL", {}, false, false, true},
        {u"$A$ NOT =NULL", {}, false, true, true},
        {u"$A$ not <>NULL", {.A = u"abc"}, false, true, false},
        {u"$A$ HAS ('G%')", {.A = u"S, gS"}, false, true, false},
        {u"$A$ HAS ('G%')", {.A = u"S, U"}, false, false, false},
        {u"$A$ NOT HAS 'g%, u'", {.A = u"S, U"}, false, false, false},
        {u"$A$ HAS ('G%')", {}, false, false, true},
        {u"$SOIL$ INTREE ('S','G') and $DEPTH$ > 2", {.Soil = u"fS", .Depth = u"3,5"}, false, true, false},
        {u"$SOIL$ INTREE ('G')", {.Soil = u"fS"}, false, false, false},
        {u"$SOIL$ NOT INTREE ('G')", {.Soil = u"fS"}, false, true, false},
        {u"$SOIL$ INTREE ('S')", {}, false, false, true},
        {u"$A$ INTREE ('X')", {.A = u"X"}, false, false, false},
        {u"$A$ NOT INTREE ('X')", {.A = u"X"}, false, true, false},
        {u"$D$ > '20231231'", {.D = u"01.01.2024"}, false, true, false},
        {u"$D$ > '20231231'", {.D = u"31.12.2023"}, false, false, false},
        {u"$depth$ > 3 and $DEPTH$ < 4", {.Depth = u"3,5"}, false, true, false},
        {u"$ DEPTH $ > 3", {.Depth = u"3.5"}, false, true, false},
        {u"$N$ = 0", {}, false, true, true},
        // A kept empty number gives the formula nothing to read, so it fails.
        {u"$N$ = 0", {}, true, false, true},
        {u"$N$ <> 0 [OnError:Result=true]", {}, true, true, true},
        {u"$N$ <> 0 [OnError:Result=true]", {}, false, false, true},
        {u"$N$ > 5", {.N = u">5"}, false, true, false},
        // Values stay values: neither quotes nor operators in them change the condition.
        {u"$A$ = 'y'", {.A = u"x' or '1'='1"}, false, false, false},
        {u"$A$ = 'x'", {.A = u"x' or '1'='1"}, false, false, false},
        {u"$A$ <> 'y'", {.A = u"x' or '1'='1"}, false, true, false},
        {u"$N$ > 12", {.N = u"3 + 10"}, false, false, false},
        {u"$X_OR_Y$ > 1", {.XOrY = u"2"}, false, true, false},
        // An unknown field is false before the formula is looked at.
        {u"$UNKNOWN$ = 1 [OnError:Result=true]", {}, false, false, true},
        {u"$A$ = 'abc' or $UNKNOWN$ = 1", {.A = u"abc"}, false, false, true},
    };
    for (const TCase& c : cases) {
        const QString condition = QString::fromUtf16(c.Condition);
        SCOPED_TRACE(condition.toStdString());
        // Starts as the opposite of the expected value, so a call that leaves the output unwritten
        // fails the check.
        bool emptyValue = !c.ExpectedEmpty;
        EXPECT_EQ(RecordMatchesSelectionEx(condition, Row(c.Values), FieldDefs(), c.Single, c.Multi,
                                           emptyValue, c.KeepNumericNULL),
                  c.Expected);
        EXPECT_EQ(emptyValue, c.ExpectedEmpty);
    }
}

TEST_F(SelectionConditions, UnknownFieldIsFalseThroughRecordMatchesSelection)
{
    EXPECT_TRUE(RecordMatchesSelection(u"$A$ = 'abc'"_s, Row({.A = u"abc"}), FieldDefs()));
    // The first half alone would be true for this row, as the line before shows. The unknown field
    // overrules it, even behind an "or".
    EXPECT_FALSE(RecordMatchesSelection(u"$A$ = 'abc' or $B$ = 'abc'"_s, Row({.A = u"abc"}), FieldDefs()));
    // An empty condition selects nothing rather than everything, and a null record gives false
    // instead of being read.
    EXPECT_FALSE(RecordMatchesSelection(QString(), Row({.A = u"abc"}), FieldDefs()));
    EXPECT_FALSE(RecordMatchesSelection(u"$A$ = 'abc'"_s, nullptr, FieldDefs()));
}

TEST_F(SelectionConditions, PreparedAndResolvedTexts)
{
    struct TCase
    {
        const char16_t* Condition;
        TRowValues Values;
        // Text after PrepareSelection(): operator clauses become markers numbered from 1 in the
        // order of the text, while plain comparisons and %CALC stay as written.
        const char16_t* Prepared;
        // Text that is finally decided. Markers become (1=1) or (1=0), texts are quoted with inner
        // quotes doubled, dates turn into year, month, day digits, and 3,5 becomes 3.5. The value
        // >5 is written slightly above 5 so that > 5 holds, and %CALC[3.5*2] is replaced by 7.
        const char16_t* Resolved;
        bool Expected;
    };
    const TCase cases[] = {
        {u"$SOIL$ INTREE ('S','G') and $DEPTH$ > 2",
         {.Soil = u"fS", .Depth = u"3,5"},
         u"$§OPCODE_1$ and $DEPTH$ > 2",
         u"(1=1) and 3.5 > 2",
         true},
        {u"$depth$ > 3 and $DEPTH$ < 4",
         {.Depth = u"3,5"},
         u"$depth$ > 3 and $DEPTH$ < 4",
         u"3.5 > 3 and 3.5 < 4",
         true},
        {u"$A$ has 'a' and $A$ =NULL", {}, u"$§OPCODE_1$ and $§OPCODE_2$", u"(1=0) and (1=1)", false},
        {u"$A$ = 'y'", {.A = u"x' or '1'='1"}, u"$A$ = 'y'", u"'x'' or ''1''=''1' = 'y'", false},
        {u"$D$ > '20231231'", {.D = u"01.01.2024"}, u"$D$ > '20231231'", u"'20240101' > '20231231'", true},
        {u"$N$ > 5", {.N = u">5"}, u"$N$ > 5", u"5.0000000001 > 5", true},
        {u"%CALC[$DEPTH$*2] > 6", {.Depth = u"3,5"}, u"%CALC[$DEPTH$*2] > 6", u"7 > 6", true},
    };
    for (const TCase& c : cases) {
        const QString condition = QString::fromUtf16(c.Condition);
        SCOPED_TRACE(condition.toStdString());
        QString prepared;
        QString resolved;
        bool emptyValue = false;
        int_OpParams operands;
        PrepareSelection(FieldDefs(), brlxft_Unknown, condition, prepared, operands);
        EXPECT_EQ(prepared, QString::fromUtf16(c.Prepared));
        EXPECT_EQ(EvaluateSelection(prepared, operands, Row(c.Values), u'_', u'%', emptyValue, false, false,
                                    resolved),
                  c.Expected);
        EXPECT_EQ(resolved, QString::fromUtf16(c.Resolved));
    }
}

// One cache serves conditions one after another and rows whose clauses turn out either way; each
// evaluation answers as it does without a cache.
TEST_F(SelectionConditions, ACacheAnswersAsEachRowAlone)
{
    const char16_t* conditions[] = {
        u"$SOIL$ INTREE ('S') and $A$ NOT LIKE 'x%' and $DEPTH$ > 2",
        u"$A$ has 'a%' or $N$ =NULL",
        u"%CALC[$DEPTH$*2] > 6 [OnError:Result=true]",
        u"$A$ = 'abc' or $UNKNOWN$ = 1",
        u"$N$ > 1",
    };
    // The rows make the same clause come out both ways and mix filled, empty and unreadable
    // numbers, so a clause remembered from one row would give a wrong answer on another.
    const TRowValues rows[] = {
        {.A = u"abc", .Soil = u"fS", .Depth = u"3,5"},
        {.A = u"xyz", .Soil = u"G", .Depth = u"1", .N = u"2"},
        {.Soil = u"S", .Depth = u"x", .N = u"not a number"},
        {.A = u"a, b", .Depth = u"4", .N = u"0,5"},
    };
    struct TOutcome
    {
        bool Result = false;
        QString Error;
        bool EmptyValue = false;
        QString Resolved;
    };
    // Lives outside all loops on purpose: it carries over from row to row, between both strict
    // settings and from one condition to the next, where a stale entry would show as a difference.
    TSelectionEvaluationCache cache;
    for (const char16_t* text : conditions) {
        const QString condition = QString::fromUtf16(text);
        QString prepared;
        int_OpParams operands;
        PrepareSelection(FieldDefs(), brlxft_Unknown, condition, prepared, operands);
        for (const bool strict : {false, true}) {
            for (const TRowValues& values : rows) {
                const TWClass_Record* row = Row(values);
                // Runs one evaluation and turns an exception into data, so that failures can be
                // compared as well. EmptyValue and Resolved are written straight into the outcome
                // and keep what was filled in before a throw.
                const auto evaluate = [&](TSelectionEvaluationCache* withCache) {
                    TOutcome outcome;
                    try {
                        outcome.Result =
                            EvaluateSelection(prepared, operands, row, u'_', u'%', outcome.EmptyValue, strict,
                                              false, outcome.Resolved, QString(), withCache);
                    } catch (const EBorlexError& e) {
                        outcome.Error = e.Message();
                    }
                    return outcome;
                };
                // Both runs share the prepared text, operands and row, which leaves the cache as
                // the one difference between them.
                const TOutcome alone = evaluate(nullptr);
                const TOutcome cached = evaluate(&cache);
                SCOPED_TRACE(condition.toStdString() + " / " + QString::fromUtf16(values.A).toStdString());
                EXPECT_EQ(cached.Result, alone.Result);
                EXPECT_EQ(cached.Error, alone.Error);
                EXPECT_EQ(cached.EmptyValue, alone.EmptyValue);
                EXPECT_EQ(cached.Resolved, alone.Resolved);
            }
        }
    }
}

TEST_F(SelectionConditions, InTreeCollectsTheListedSubtrees)
{
    QString prepared;
    int_OpParams operands;
    // 'X' is no code of the dictionary and adds nothing to the collected tree, while 'S' brings
    // itself and fS. The lower case "not intree" is recognised and kept in OpNot.
    PrepareSelection(FieldDefs(), brlxft_Unknown, u"$SOIL$ not intree ('S', 'X') and $A$ <>NULL"_s, prepared,
                     operands);
    // Asserted rather than expected because the operands are dereferenced right after.
    ASSERT_EQ(operands.Count(), 2);
    const int_OpParam& inTree = *operands.At(0);
    EXPECT_EQ(inTree.OpType, opt_InTree);
    EXPECT_TRUE(inTree.OpNot);
    EXPECT_EQ(inTree.FldIndex, ColSoil);
    QStringList codes;
    for (const TW_Borlex* code : inTree.TreeCodes)
        codes.append(code->GetPVString(1));
    EXPECT_EQ(codes, (QStringList{u"S"_s, u"fS"_s}));
    EXPECT_EQ(operands.At(1)->OpType, opt_IsNotNULL);
    EXPECT_EQ(operands.At(1)->OpName, u"$§OPCODE_2$"_s);
}

TEST_F(SelectionConditions, FailureIsReportedWithTheResolvedCondition)
{
    const QString condition = u"$A$ = 'abc' and $B$ = 1"_s;
    QString prepared;
    QString resolved;
    bool emptyValue = false;
    int_OpParams operands;
    PrepareSelection(FieldDefs(), brlxft_Unknown, condition, prepared, operands);
    // The inner handler raises the selection error from within the evaluation's own exception, and
    // ErrorNumberOf() sees that outer error. The resolved text is already filled at that point,
    // which the message depends on.
    const uint16_t number = ErrorNumberOf([&] {
        try {
            EvaluateSelection(prepared, operands, Row({.A = u"abc"}), u'_', u'%', emptyValue, false, false,
                              resolved);
        } catch (const std::exception& e) {
            RaiseSelectionConditionError(condition, resolved, &e);
        }
    });
    EXPECT_EQ(number, 3291);
    // $A$ has a value, so it is the unknown $B$ that sets the flag. It also stays unreplaced in
    // the resolved text.
    EXPECT_TRUE(emptyValue);
    EXPECT_EQ(resolved, u"'abc' = 'abc' and $B$ = 1"_s);
    try {
        // Without a causing exception the message consists of just the condition and its resolved
        // form.
        RaiseSelectionConditionError(condition, resolved);
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), u"Logical condition error:\r\n\r\n"_s + condition +
                                   u"\r\n\r\nreduced to:\r\n\r\n'abc' = 'abc' and $B$ = 1"_s);
    }
}

TEST(SelectionConditionValues, ValueMatchesSelection)
{
    struct TCase
    {
        const char16_t* Value;
        const char16_t* Condition;
        // The type decides how the value enters the formula: as brlxft_Double, 3,5 is compared as
        // the number 3.5.
        TBorlexFieldType Type;
        bool Expected;
    };
    // The value is addressed as $%CELLTEXT$, in either case. Another field name, an unfinished
    // formula or an empty value tested with =NULL gives false and no exception.
    const TCase cases[] = {
        {u"3,5", u"$%CELLTEXT$ > 2", brlxft_Double, true},
        {u"abc", u"$%celltext$ = 'abc'", brlxft_Text, true},
        {u"S, gS", u"$%CELLTEXT$ HAS ('G%')", brlxft_Text, true},
        {u"S", u"$%CELLTEXT$ LIKE 's'", brlxft_Text, true},
        // The code tree needs a field: in single-value mode INTREE stays undecided and fails.
        {u"S", u"$%CELLTEXT$ INTREE ('S')", brlxft_Text, false},
        {u"", u"$%CELLTEXT$ =NULL", brlxft_Text, false},
        {u"abc", u"$OTHER$ = 'abc'", brlxft_Text, false},
        {u"abc", u"$%CELLTEXT$ = ", brlxft_Text, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Condition).toStdString());
        EXPECT_EQ(ValueMatchesSelection(QString::fromUtf16(c.Value), QString::fromUtf16(c.Condition), c.Type,
                                        u'_', u'%', false),
                  c.Expected);
    }
}

// The fuzzer's corpus: conditions are decided, or refused with the condition's error.
TEST(SelectionConditionRobustness, FuzzCorpusDecidesOrFails)
{
    // Asks for a result above 0, so a run that returns 0 does not pass as a success.
    EXPECT_GT(RunFuzzCorpus(QStringLiteral("selection_condition_corpus"), CheckSelectionConditionInput), 0);
}

} // namespace SelectionConditionsTest
