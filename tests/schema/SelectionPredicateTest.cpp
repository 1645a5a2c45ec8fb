// The compiled form of selection conditions against the evaluation of the formula: random rows
// and random conditions must give the same decisions, failures and resolved conditions.
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/IRecordConditionEvaluator.h"
#include "schema/tables/TSelectionPredicate.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace SelectionPredicateTest {

// What one way of deciding gave for a record.
struct TOutcome
{
    // Set when the evaluation threw. Result then keeps its false, because the assignment from the
    // call never took place.
    bool Failed = false;
    bool Result = false;
    // Part of the comparison, so both ways have to fail with the same message and not merely both
    // fail.
    QString Error;
    QString Resolved;

    bool operator==(const TOutcome& other) const
    {
        return Failed == other.Failed && Result == other.Result && Error == other.Error &&
               Resolved == other.Resolved;
    }
};

// GoogleTest finds this overload through the namespace of TOutcome, so it has to stay in the same
// one. Without it a mismatch would not show the error and resolved condition in readable form.
void PrintTo(const TOutcome& outcome, std::ostream* out)
{
    *out << (outcome.Failed ? "failed: " + outcome.Error.toStdString() : (outcome.Result ? "true" : "false"))
         << " [" << outcome.Resolved.toStdString() << "]";
}

// Mixes case pairs (abc, ABC), a value with quotes, letters outside ASCII, a character that takes
// two UTF-16 units, bare wildcards, comma lists for HAS, and texts that look like numbers or
// dates.
const char16_t* const TextValues[] = {
    u"",     u"abc", u"ABC",     u"abd", u"x' or '1'='1", u"B-1234",   u"b-12", u"Äpfel",  u"ß",     u"ÿ",
    u"日本", u"𝄞x",  u"123.450", u"12",  u"01.02.2015",   u"  12 ",    u"%",    u"_",      u"S, gS", u"fS",
    u"G",    u"B",   u"-0",      u"0.5", u"20210101",     u"20210102", u"2",    u"Bäcker", u"bb",    u"A-1",
};
// Covers notations and limits: decimal comma, > prefixes, exponents, blanks, leading zeros, and
// 1e400, which is beyond the range of a double. 250.4999999999999999 rounds to the double 250.5,
// while 250.5000000000001 stays different from it, so comparisons with the literal 250.5 hit both
// sides of the limit.
const char16_t* const NumberValues[] = {
    u"",
    u"0",
    u"-0",
    u"12.5",
    u"3,5",
    u"250.5",
    u"250.50",
    u">5",
    u">>2,5",
    u"1e3",
    u"abc",
    u" 7 ",
    u"0.1234567890123456",
    u"123456789012345678",
    u"-0.000",
    u"999.999",
    u"0.0000001",
    u"250.4999999999999999",
    u"7",
    u"-12",
    u"1.5E-7",
    u"+3",
    u".5",
    u"5.",
    u"00012",
    u"1e400",
    u"250.5000000000001",
    u"12345678901234.5",
};
// Next to ordinary dates there are impossible ones (31.02.2015), a real leap day (29.02.2016),
// another notation, missing leading zeros and a date with a time.
const char16_t* const DateValues[] = {
    u"",           u"01.02.2015",  u"31.12.2020", u"01.01.2021", u"30.12.1899",
    u"1.2.2015",   u" 01.02.2015", u"31.02.2015", u"00.00.0000", u"01.01.0001",
    u"31.12.9999", u"abc",         u"2015-02-01", u"29.02.2016", u"01.02.2015 10:20",
};
const char16_t* const TimeStampValues[] = {
    u"",        u"01.02.2015 10:20:30:400", u"01.02.2015",
    u"garbage", u"01.02.2015 25:00",        u"31.12.2020 23:59:59:999",
};
const char16_t* const Comparisons[] = {u"=", u"<", u">", u"<>", u"<=", u">="};
// Some literals repeat entries of NumberValues, such as 250.5, 12.5 and 7, so that = and the
// limits of <= and >= are really met.
const char16_t* const NumberLiterals[] = {
    u"250.5", u"0", u"-1", u"3.5", u"1e2", u"12.5", u"7", u"5", u"-0", u"0.5", u"12345678901234.5"};
// Dates are compared as year, month, day digits, so '20150201' can equal a cell holding
// 01.02.2015. '2015' is a shorter digit text for the same comparisons.
const char16_t* const TextLiterals[] = {u"'abc'",   u"'B%'",   u"''",       u"'20210101'", u"'2015'",
                                        u"'Äpfel'", u"'日本'", u"'B-1234'", u"'12'",       u"'20150201'"};
// 'x*' and '?b?' hold wildcards just when a test passes ? and *. With _ and % the same characters
// are literal text, and the reverse is true for the other patterns.
const char16_t* const Patterns[] = {u"'B%'", u"'b%'", u"'%1%'", u"'_-%'", u"'%%'",  u"'abc'", u"'%'",
                                    u"'ä%'", u"'%2'", u"'x*'",  u"''",    u"'?b?'", u"'A_%%'"};

// Creates random rows and conditions and decides a condition in two ways: Reference() goes through
// the formula, Compiled() through an evaluator. Both return a TOutcome, so the tests can compare
// them directly.
class SelectionPredicate : public ::testing::Test
{
protected:
    // The order has to match the field definitions in the constructor and the names in Field(),
    // since these numbers serve as index for both.
    enum TColumn : int
    {
        ColText,
        ColSoil,
        ColDepth,
        ColLong,
        ColDate,
        ColStamp,
        ColMemo,
        ColumnCount,
    };

    SelectionPredicate() : FTable(TW_Borlex::CreateRoot<TWClass_Table>())
    {
        TWClass_FieldDefs* fields = FieldDefs();
        fields->AddTextFieldDef(u"NAME"_s, 30, QString());
        fields->AddTextFieldDef(u"SOIL"_s, 10, QString())->SetField_Dic(u"SOIL"_s);
        fields->AddDoubleFieldDef(u"DEPTH"_s, QString());
        fields->AddLongFieldDef(u"COUNT"_s, QString());
        fields->AddDateFieldDef(u"SMPDATE"_s, QString());
        fields->AddTimeStampFieldDef(u"STAMP"_s, QString());
        fields->AddMemoFieldDef(u"NOTE"_s, QString());
    }

    TWClass_FieldDefs* FieldDefs() const { return FTable->TableStructure()->FieldDefs(); }

    // The array length is deduced from the argument, so lists can grow without a change here. The
    // remainder keeps the index between 0 and N - 1.
    template <size_t N> QString Pick(const char16_t* const (&values)[N])
    {
        return QString::fromUtf16(values[FRandom() % N]);
    }

    void AddRandomRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            TWClass_Record* record = FTable->TableData()->AppendRecord();
            record->SetValue(ColText, Pick(TextValues));
            record->SetValue(ColSoil, Pick(TextValues));
            // About one row in four gets a text in the number column, which brings in values that
            // cannot be read as numbers.
            record->SetValue(ColDepth, FRandom() % 4 == 0 ? Pick(TextValues) : Pick(NumberValues));
            record->SetValue(ColLong, Pick(NumberValues));
            record->SetValue(ColDate, FRandom() % 5 == 0 ? Pick(TextValues) : Pick(DateValues));
            record->SetValue(ColStamp, Pick(TimeStampValues));
            record->SetValue(ColMemo, Pick(TextValues));
            // Some rows keep their values in the expanded list.
            if (FRandom() % 7 == 0)
                record->MEMValues();
        }
    }

    QString Field(int column) const
    {
        static const char16_t* const Names[ColumnCount] = {u"$NAME$",    u"$SOIL$",  u"$DEPTH$", u"$COUNT$",
                                                           u"$SMPDATE$", u"$STAMP$", u"$NOTE$"};
        return QString::fromUtf16(Names[column]);
    }

    // Builds one condition part. Two of the draws call it again, once for "not" and twice for
    // "or", which makes 3/14 further calls per call on average, so the nesting dies out without a
    // depth limit.
    QString RandomAtom()
    {
        const int column = static_cast<int>(FRandom() % ColumnCount);
        const QString field = Field(column);
        const bool numeric = column == ColDepth || column == ColLong;
        switch (FRandom() % 14) {
        case 0:
            return field + u" LIKE "_s + Pick(Patterns);
        case 1:
            return field + u" NOT LIKE "_s + Pick(Patterns);
        case 2:
            return field + (FRandom() % 2 ? u" =NULL"_s : u" <>NULL"_s);
        case 3:
            return field + u" HAS ('G%', 'b%')"_s;
        case 4:
            // Names SOIL instead of the drawn column, because it is the one field here with a
            // dictionary for INTREE.
            return u"$SOIL$ "_s + (FRandom() % 2 ? u"NOT "_s : QString()) + u"INTREE ('S')"_s;
        case 5:
            return u"not("_s + RandomAtom() + u')';
        case 6:
            // Arithmetic and functions stay with the formula evaluation.
            return FRandom() % 2 ? u"$DEPTH$ + 1 > 3"_s : u"abs($COUNT$) >= 7"_s;
        case 7:
            return u"$UNKNOWN$ = 1"_s;
        case 8:
            return u"("_s + RandomAtom() + u" or "_s + RandomAtom() + u')';
        // Draws 10 to 13 land here, so plain comparisons make up 4 of 14 parts.
        default: {
            const QString comparison = Pick(Comparisons);
            // Now and then a literal of the other type, which the formula refuses.
            const bool numberLiteral = FRandom() % 8 == 0 ? !numeric : numeric;
            const QString literal = numberLiteral ? Pick(NumberLiterals) : Pick(TextLiterals);
            // One comparison in five has the literal on the left, so operators must also be right
            // with their sides exchanged: 5 < $DEPTH$ means $DEPTH$ > 5.
            return FRandom() % 5 == 0 ? literal + u' ' + comparison + u' ' + field
                                      : field + u' ' + comparison + u' ' + literal;
        }
        }
    }

    // Joins one to three parts, with "and" twice as likely as "or" and no brackets around them, so
    // the precedence of the two operators is tested too.
    QString RandomCondition()
    {
        QString condition = RandomAtom();
        const int parts = static_cast<int>(FRandom() % 3);
        for (int i = 0; i < parts; ++i)
            condition += (FRandom() % 3 == 0 ? u" or "_s : u" and "_s) + RandomAtom();
        // Three of twelve conditions get an extra: a suffix that replaces a failure by a fixed
        // result, or a leading %CALC part.
        switch (FRandom() % 12) {
        case 0:
            condition += u" [OnError:Result=true]"_s;
            break;
        case 1:
            condition += u" [OnError:Result=false]"_s;
            break;
        case 2:
            condition = u"%CALC[$DEPTH$ * 2] > 5 and "_s + condition;
            break;
        default:
            break;
        }
        return condition;
    }

    static TOutcome Reference(const QString& condition, const TWClass_FieldDefs* fields,
                              const TWClass_Record* record, QChar single, QChar multi)
    {
        TOutcome outcome;
        QString prepared;
        int_OpParams operands;
        // Stands outside the try block: an exception while preparing reaches the test itself and
        // is not recorded as an outcome of the record.
        PrepareSelection(fields, brlxft_Text, condition, prepared, operands);
        bool emptyValue = false;
        try {
            // Writes the resolved text straight into the outcome, so it is kept when the call
            // throws.
            outcome.Result = EvaluateSelection(prepared, operands, record, single, multi, emptyValue, false,
                                               false, outcome.Resolved);
        } catch (const std::exception& e) {
            outcome.Failed = true;
            outcome.Error = QString::fromUtf8(e.what());
        }
        return outcome;
    }

    // Expects an evaluator whose Prepare() has already run for the condition.
    static TOutcome Compiled(IRecordConditionEvaluator& evaluator, const TWClass_Record* record, QChar single,
                             QChar multi)
    {
        TOutcome outcome;
        try {
            outcome.Result = evaluator.Evaluate(record, single, multi);
        } catch (const std::exception& e) {
            outcome.Failed = true;
            outcome.Error = QString::fromUtf8(e.what());
        }
        // Read after the try block so that a failed evaluation reports its resolved condition too,
        // as Reference() does.
        outcome.Resolved = evaluator.ResolvedCondition();
        return outcome;
    }

    TW_ThreeCodeDictionaries FDictionaries;
    std::unique_ptr<TWClass_Table> FTable;
    // The fixed seed repeats the same draws in each run, so a failing condition can be reproduced.
    // GoogleTest creates a new fixture for each test, which starts the sequence afresh; an added
    // draw shifts all later rows and conditions of that test.
    std::mt19937 FRandom{20240611};
};

} // namespace SelectionPredicateTest

using namespace SelectionPredicateTest;

TEST_F(SelectionPredicate, DecidesAsTheFormulaEvaluation)
{
    AddRandomRows(60);
    const TWClass_TableData* data = FTable->TableData();
    for (int n = 0; n < 400; ++n) {
        const QString condition = RandomCondition();
        // Each third condition uses ? and * in place of _ and %, which changes what the entries of
        // Patterns match.
        const QChar single = n % 3 == 0 ? u'?' : u'_';
        const QChar multi = n % 3 == 0 ? u'*' : u'%';
        // One evaluator serves all 60 rows of a condition, so anything it keeps from one row to
        // the next is tested as well.
        std::unique_ptr<IRecordConditionEvaluator> evaluator = CreateRecordConditionEvaluator();
        evaluator->Prepare(FieldDefs(), condition);
        for (qsizetype i = 0; i < data->RecordCount(); ++i) {
            const TWClass_Record* record = data->Record(i);
            // Asserts, so the test ends at the first difference instead of repeating it for up to
            // 400 conditions times 60 rows.
            ASSERT_EQ(Compiled(*evaluator, record, single, multi),
                      Reference(condition, FieldDefs(), record, single, multi))
                << condition.toStdString() << " on row " << i;
        }
    }
}

TEST_F(SelectionPredicate, TableSelectionKeepsTheRowsTheFormulaAccepts)
{
    AddRandomRows(200);
    for (int n = 0; n < 40; ++n) {
        QString condition = RandomCondition();
        if (condition.contains(u"UNKNOWN"))
            continue;
        std::vector<const TWClass_Record*> expected;
        bool failed = false;
        for (qsizetype i = 0; i < FTable->TableData()->RecordCount(); ++i) {
            const TOutcome outcome =
                Reference(condition, FieldDefs(), FTable->TableData()->Record(i), u'_', u'%');
            // Stays set once a row has failed: a single failing row makes the whole selection
            // throw, whatever the other rows give.
            failed = failed || outcome.Failed;
            if (!failed && outcome.Result)
                expected.push_back(FTable->TableData()->Record(i));
        }
        if (failed) {
            EXPECT_THROW(FTable->TableData()->SelectionRecords(FieldDefs(), condition, u'_', u'%'),
                         EBorlexError)
                << condition.toStdString();
            continue;
        }
        const std::vector<TWClass_Record*> selected =
            FTable->TableData()->SelectionRecords(FieldDefs(), condition, u'_', u'%');
        // Copies the pointers into a vector of const pointers to make the types comparable.
        // Equality then demands the same records in table order, not just the same number of them.
        EXPECT_EQ(std::vector<const TWClass_Record*>(selected.begin(), selected.end()), expected)
            << condition.toStdString();
    }
}

// The differential test means something only when the compiled form decides: the conditions of
// number, date and LIKE parts on plain values are its to decide, not the formula's.
TEST_F(SelectionPredicate, DecidesPlainValuesItself)
{
    // COUNT and STAMP are left unset on purpose: the fourth case needs an empty number that reads
    // as 0 and an empty time stamp that is NULL.
    TWClass_Record* record = FTable->TableData()->AppendRecord();
    record->SetValue(ColText, u"B-1234"_s);
    record->SetValueReal(ColDepth, 3, 251.5);
    record->SetValueDate(ColDate, 43000);
    record->SetValue(ColMemo, u"Äpfel"_s);
    // The second case fails because 251.5 is below 251.6 and the date lies before 2021. In the
    // third the negated part is false, so the comparison of Äpfel with Ä has to decide it.
    const struct
    {
        const char16_t* Condition;
        TSelectionPredicate::TDecision Expected;
    } cases[] = {
        {u"$DEPTH$ >= 250.5 and $SMPDATE$ < '20210101' and $NAME$ LIKE 'B%'", TSelectionPredicate::Holds},
        {u"$DEPTH$ >= 251.6 or $SMPDATE$ >= '20210101'", TSelectionPredicate::Fails},
        {u"not($NAME$ = 'B-1234') or $NOTE$ > 'Ä'", TSelectionPredicate::Holds},
        {u"$COUNT$ = 0 and $STAMP$ =NULL and $NOTE$ NOT LIKE '%x'", TSelectionPredicate::Holds},
        {u"$DEPTH$ + 1 > 3", TSelectionPredicate::Undecided},
    };
    for (const auto& c : cases) {
        QString prepared;
        int_OpParams operands;
        PrepareSelection(FieldDefs(), brlxft_Text, QString::fromUtf16(c.Condition), prepared, operands);
        // Arithmetic does not make compiling fail: the last case also gets a predicate, and it is
        // Decide() that answers Undecided for the record.
        const std::unique_ptr<TSelectionPredicate> predicate =
            TSelectionPredicate::Compile(prepared, operands, false);
        // Has to stop the test on null, since the next line dereferences the predicate.
        ASSERT_NE(predicate, nullptr);
        EXPECT_EQ(predicate->Decide(*record, u'_', u'%'), c.Expected)
            << QString::fromUtf16(c.Condition).toStdString();
    }
}
