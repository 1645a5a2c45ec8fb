/*
 * Tests how a table sorts, selects, scales and summarises its records. The cases build small
 * tables of text fields with MakeTable, run one or a few table methods on them, and read the
 * outcome back through Column, RecordIDs or SortIDs. Because MakeTable numbers the records from 1
 * in row order, the list of ids after a sort shows directly where each row went. Cases that need
 * numbers or dates change the field type after the rows are filled. The user-abort hook lives
 * outside the tables, so it is replaced through TAbortScope, which puts the previous one back.
 */
#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/IWorldToDeviceMapping.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TableSelectionTest {

// Text fields of the names; the value rows by field index, every record id its row number from 1.
std::unique_ptr<TWClass_Table> MakeTable(const QStringList& fieldNames, const QList<QStringList>& rows)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->Description()->SetTab_Desc(u"T"_s);
    for (const QString& name : fieldNames)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 40, QString());
    int32_t id = 0;
    for (const QStringList& values : rows) {
        TWClass_Record* record = table->AppendRecord();
        // The loop runs over the given values, not the fields, so a short row leaves its remaining
        // fields unset; the frequency test fills one field of five this way.
        for (qsizetype i = 0; i < values.size(); ++i)
            record->SetValue(i, values[i]);
        // The id stays with the record when rows are moved or copied, which is what lets RecordIDs
        // reveal a new order. SortID is not set here.
        record->RecordID = ++id;
    }
    return table;
}

QStringList Column(const TWClass_Table& table, qsizetype field)
{
    QStringList values;
    // Reads in the table's current order, so after a sort or selection the list reflects the new
    // sequence.
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        values.append(table.GetRecord(i)->GetValue(field));
    return values;
}

std::vector<int32_t> RecordIDs(const TWClass_Table& table)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        ids.push_back(table.GetRecord(i)->RecordID);
    return ids;
}

std::vector<int32_t> SortIDs(const TWClass_Table& table)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        ids.push_back(table.GetRecord(i)->SortID);
    return ids;
}

// Restores the user-abort hook it replaces.
class TAbortScope
{
public:
    // The setter returns the hook it replaces, so one call both installs the fixed answer and
    // keeps the old hook for the destructor.
    explicit TAbortScope(bool abort) : FPrevious(SetUserAbortRequestedHook([abort] { return abort; })) {}
    ~TAbortScope() { SetUserAbortRequestedHook(FPrevious); }
    // A copy would restore the old hook a second time when it is destroyed, possibly over a hook
    // installed in between.
    TAbortScope(const TAbortScope&) = delete;
    TAbortScope& operator=(const TAbortScope&) = delete;

private:
    TUserAbortRequestedHook FPrevious;
};

// A mapping simple enough to check by hand: world x 0.5 becomes device 50, and world y 0 becomes
// device 5. The offset of 5 keeps the device position of world 0 distinct from 0.
class TLinearWorld : public IWorldToDeviceMapping
{
public:
    double ConWX(double worldX) const override { return 100 * worldX; }
    double ConWY(double worldY) const override { return 10 * worldY + 5; }
};

TEST(TableSelection, SortByOneFieldReversesTiesAndRenumbers)
{
    auto table = MakeTable({u"K"_s, u"V"_s}, {{u"0"_s, u"b"_s}, {u"0"_s, u"a"_s}, {u"0"_s, u"b"_s}});
    // Ascending by the second field: "a" (id 2) comes first, then the two "b" rows in reverse of
    // their old order, 3 before 1. This overload also rewrites SortID to 1, 2, 3 in the new order.
    table->SortByField(1, u'C');
    EXPECT_EQ(RecordIDs(*table), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(SortIDs(*table), (std::vector<int32_t>{1, 2, 3}));
}

TEST(TableSelection, SortByTypeLetter)
{
    struct TCase
    {
        const char* Name;
        QChar Type;
        QStringList Values;
        std::vector<int32_t> Order;
    };
    // The letter passed to the sort decides how texts are compared, though the field itself is a
    // text field. "2,5" reads as 2.5 and so lies between -1.5 and 10; the invalid date "x" counts
    // as 0 and comes before the real dates.
    const TCase cases[] = {
        {"texts ordinal, upper case first", u'C', {u"a"_s, u"Z"_s, u"b"_s}, {2, 1, 3}},
        {"numbers with either separator", u'N', {u"10"_s, u"2,5"_s, u"-1.5"_s}, {3, 2, 1}},
        {"dates, invalid as 0", u'D', {u"02.01.2020"_s, u"x"_s, u"01.01.2020"_s}, {2, 3, 1}},
        {"unknown letter: all equal, reversed", u'X', {u"c"_s, u"a"_s, u"b"_s}, {3, 2, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QList<QStringList> rows;
        for (const QString& value : c.Values)
            rows.append({value});
        auto table = MakeTable({u"V"_s}, rows);
        table->SortByField(0, c.Type);
        EXPECT_EQ(RecordIDs(*table), c.Order);
    }
}

TEST(TableSelection, SortByTwoFields)
{
    struct TCase
    {
        qsizetype Field2;
        bool Down;
        std::vector<int32_t> Order;
    };
    // The first key is V with b, a, b; -1 means no second key. Descending keeps the tied rows 1
    // and 3 in order, ascending swaps them. With K as second key the tie is decided by 1 against
    // 2, and the direction applies to both keys.
    const TCase cases[] = {
        {-1, true, {1, 3, 2}},
        {-1, false, {2, 3, 1}},
        {0, false, {2, 1, 3}},
        {0, true, {3, 1, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Field2 << " " << c.Down);
        auto table = MakeTable({u"K"_s, u"V"_s}, {{u"1"_s, u"b"_s}, {u"0"_s, u"a"_s}, {u"2"_s, u"b"_s}});
        // An arbitrary mark: this overload must leave SortID alone, unlike the one taking a type
        // letter. The record is looked up by its id afterwards because it may have moved.
        table->GetRecord(0)->SortID = 7;
        table->SortByField(1, c.Field2, c.Down);
        EXPECT_EQ(RecordIDs(*table), c.Order);
        EXPECT_EQ(table->FindRecordByRecordID(1)->SortID, 7);
    }
    auto table = MakeTable({u"V"_s}, {{u"b"_s}, {u"a"_s}});
    // The table has one field, so index 1 is out of range. The order must stay as it was, without
    // even the reversal that equal keys would get.
    table->SortByField(1, -1, false);
    EXPECT_EQ(RecordIDs(*table), (std::vector<int32_t>{1, 2}));
}

// Numbers and dates sort by their values: ties (equal numbers in other texts, texts that are no
// number, -0 and 0) keep the order the type letters promise, with one key and with two.
TEST(TableSelection, SortByNumbersKeepsTheOrderOfTies)
{
    const QStringList numbers = {u"1"_s, u"1.0"_s, u"-0"_s,   u"0"_s,   u"x"_s,
                                 u""_s,  u"2,5"_s, u"2.50"_s, u"-1e1"_s};
    const QStringList dates = {u"01.01.2020"_s, u"01.01.2020"_s, u"x"_s, u""_s, u"31.12.2019"_s};
    QList<QStringList> rows;
    // 7 and 9 share no factor, so nine successive rows use each number text once. The date index
    // advances once every seven rows, so equal numbers meet both equal and differing dates.
    for (int i = 0; i < 60; ++i)
        rows.append({numbers[(i * 7) % numbers.size()], dates[(i * 5 + i / 7) % dates.size()]});
    struct TKeyed
    {
        double Key1;
        double Key2;
        int32_t ID;
    };
    for (const bool down : {false, true}) {
        for (const bool second : {false, true}) {
            SCOPED_TRACE(testing::Message() << down << " " << second);
            auto table = MakeTable({u"N"_s, u"D"_s}, rows);
            // This sort overload receives no type letter, so the field definitions must say that
            // the texts are numbers and dates.
            table->TableStructure()->FieldDefs()->FieldDef(0)->SetField_Type(u"N"_s);
            table->TableStructure()->FieldDefs()->FieldDef(1)->SetField_Type(u"D"_s);
            std::vector<TKeyed> expected;
            for (int32_t i = 0; i < table->RecordCount(); ++i) {
                const TWClass_Record* record = table->GetRecord(i);
                // The keys come from the record's own conversions, so the expected order rests on
                // the same reading of texts like "x" or "2,5". Without a second key, 0.0 makes
                // that comparison a tie throughout.
                expected.push_back({record->GetValueReal(qsizetype(0)),
                                    second ? record->GetValueDate(1) : 0.0, record->RecordID});
            }
            // An ascending sort puts equal keys in the reverse of their order, a descending one keeps it.
            if (!down)
                std::reverse(expected.begin(), expected.end());
            // Stability carries the prepared order of ties into the expectation. Comparing with !=
            // also treats -0 and 0 as equal, so those rows fall through to the second key.
            std::stable_sort(expected.begin(), expected.end(), [down](const TKeyed& a, const TKeyed& b) {
                if (a.Key1 != b.Key1)
                    return down ? a.Key1 > b.Key1 : a.Key1 < b.Key1;
                return down ? a.Key2 > b.Key2 : a.Key2 < b.Key2;
            });
            std::vector<int32_t> order;
            for (const TKeyed& entry : expected)
                order.push_back(entry.ID);
            table->SortByField(0, second ? 1 : -1, down);
            EXPECT_EQ(RecordIDs(*table), order);
        }
    }
}

TEST(TableSelection, GetSelectionCopiesTheMatchesIntoTheDestination)
{
    auto table = MakeTable({u"F0"_s}, {{u"a"_s}, {u"c"_s}, {u"eel"_s}});
    auto destination = MakeTable({u"F0"_s}, {{u"old"_s}});
    // The last two arguments are the LIKE wildcards. "c" matches the first part and "eel" the
    // second; the destination's "old" row is replaced, and the copies keep their ids 2 and 3.
    table->GetSelection(u"$F0$ = 'c' or $F0$ LIKE 'e%'"_s, *destination, u'%', u'_');
    EXPECT_EQ(Column(*destination, 0), (QStringList{u"c"_s, u"eel"_s}));
    EXPECT_EQ(RecordIDs(*destination), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(table->RecordCount(), 3);
}

TEST(TableSelection, GetSelectionFailuresLeaveTheDestinationAlone)
{
    struct TCase
    {
        const char* Name;
        QString Condition;
        bool Abort;
        int Error;
    };
    // Both conditions compare the numeric field with a text. In the second case the abort hook
    // answers yes, and the cancel error is the one that must arrive.
    const TCase cases[] = {
        {"rejected condition", u"$F0$ = 'x'"_s, false, 3291},
        {"cancelled by the user", u"$F0$ = 'a'"_s, true, UserCancelledErrorNumber},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = MakeTable({u"F0"_s, u"N"_s}, {{u"a"_s, u"1"_s}, {u"bad"_s, u"2"_s}});
        table->TableStructure()->FieldDefs()->FieldDef(0)->SetField_Type(u"N"_s);
        auto destination = MakeTable({u"F0"_s}, {{u"old"_s}});
        // Declared inside the loop, so the previous hook is back before the next case starts.
        const TAbortScope abort(c.Abort);
        try {
            table->GetSelection(c.Condition, *destination, u'%', u'_');
            // Reached only if the call returns normally, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Error);
            if (c.Error == 3291) {
                EXPECT_TRUE(e.Message().startsWith(u"Logical condition error"_s));
            }
        }
        EXPECT_EQ(Column(*destination, 0), (QStringList{u"old"_s}));
        EXPECT_EQ(table->RecordCount(), 2);
    }
}

TEST(TableSelection, TryMakeSelectionSwallowsConditionErrorsOnly)
{
    auto table = MakeTable({u"F0"_s}, {{u"a"_s}, {u"b"_s}});
    table->TableStructure()->FieldDefs()->FieldDef(0)->SetField_Type(u"N"_s);
    // This variant selects within the table itself. After the rejected condition both records must
    // still be there.
    table->TryMakeSelection(u"$F0$ = 'x'"_s, u'%', u'_');
    EXPECT_EQ(table->RecordCount(), 2);
    const TAbortScope abort(true);
    // The condition compares a number with a number, so the error comes from the abort hook and
    // must not be swallowed.
    EXPECT_THROW(table->TryMakeSelection(u"$F0$ = 1"_s, u'%', u'_'), EBorlexError);
}

TEST(TableSelection, Normiere)
{
    struct TCase
    {
        QStringList Values;
        QStringList Expected;
        double Scale;
        double Min;
    };
    // Each value becomes (value - minimum) / scale, the scale being the range: for 2, 4, 6 that is
    // (4 - 2) / 4 = 0.5. An empty text counts as 0, giving (0 + 1) / 4 = 0.25. Equal values have
    // range 0 and stay unchanged.
    const TCase cases[] = {
        {{u"2"_s, u"4"_s, u"6"_s}, {u"0"_s, u"0.5"_s, u"1"_s}, 4, 2},
        {{u"7"_s, u"7"_s}, {u"7"_s, u"7"_s}, 0, 7},
        {{u"-1"_s, u""_s, u"3"_s}, {u"0"_s, u"0.25"_s, u"1"_s}, 4, -1},
        {{u"5"_s}, {u"5"_s}, -9, -9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Values.join(u' ').toStdString());
        QList<QStringList> rows;
        for (const QString& value : c.Values)
            rows.append({value});
        auto table = MakeTable({u"V"_s}, rows);
        // The -9 marks an output that was not written: with a single record the call leaves both
        // variables and the value alone.
        double scale = -9;
        double minimum = -9;
        table->Normiere(0, scale, minimum);
        EXPECT_EQ(Column(*table, 0), c.Expected);
        EXPECT_EQ(scale, c.Scale);
        EXPECT_EQ(minimum, c.Min);
    }
}

TEST(TableSelection, SelectByMesFrequencyKeepsRunsAndMarksTheirEnds)
{
    auto table = MakeTable({u"D"_s, u"F1"_s, u"F2"_s, u"F3"_s, u"F4"_s},
                           {{u"1"_s}, {u"1.5"_s}, {u"5"_s}, {u"9"_s}, {u"9.2"_s}});
    // 1 and 1.5 lie within 1 of each other, as do 9 and 9.2, so both pairs stay. 5 is 3.5 and 4
    // away from its neighbours and is dropped. The last record of each run gets "1" in field 4.
    table->SelectByMesFrequency(0, true, 0, true, 1);
    EXPECT_EQ(Column(*table, 0), (QStringList{u"1"_s, u"1.5"_s, u"9"_s, u"9.2"_s}));
    EXPECT_EQ(Column(*table, 4), (QStringList{u""_s, u"1"_s, u""_s, u"1"_s}));
}

TEST(TableSelection, MultipleMeasurementsOfOneMoment)
{
    auto table = MakeTable({u"SMPID"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"SMPNAME"_s},
                           {{u"id1"_s, u"05.03.2020"_s, u"10:00"_s, u"A"_s},
                            {u"id2"_s, u"05.03.2020"_s, u"10:00"_s, u"B"_s},
                            {u"x"_s, u"05.03.2020"_s, u"11:00"_s, u"A"_s},
                            {u"id3"_s, u"05.03.2020"_s, u"10:00"_s, u"A"_s}});
    TBorlexStringList list;
    TBorlexStringList names;
    // With false the sample name is ignored: three records share the moment and their ids are
    // joined by "|". The label then starts with a blank where the name would stand. The single
    // record at 11:00 forms no group.
    table->FindMultipleMesRecords(list, names, false);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"id1|id2|id3"_s}));
    EXPECT_EQ(names.ToQStringList(), (QStringList{u" 05.03.2020 10:00\t(3)"_s}));

    // With true the name must match too, so "B" drops out. The lists are reused and must hold the
    // new result alone.
    table->FindMultipleMesRecords(list, names, true);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"id1|id3"_s}));
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"A 05.03.2020 10:00\t(2)"_s}));

    std::vector<TWClass_Record*> records;
    // The joined id text is the same form that the search above produces. The unknown id "none" is
    // passed over, and the result points at the table's own records.
    table->GetMultipleMesRecords(u"id1|id3|none"_s, records);
    EXPECT_EQ(records, (std::vector<TWClass_Record*>{table->GetRecord(0), table->GetRecord(3)}));
}

TEST(TableSelection, FieldStatisticSkipsNoDataAndTakesAbsoluteValues)
{
    auto table = MakeTable({u"V"_s}, {{u"-99"_s}, {u"-2"_s}, {u"x"_s}, {u"4"_s}, {u""_s}});
    TSummaryStatisticResults results;
    // The record holding 4 is excluded, -99 counts as no data, and "x" and the empty text are no
    // numbers. That leaves -2, taken as 2.
    table->CalculateFieldStatistic(0, false, table->GetRecord(3), results);
    EXPECT_EQ(results.Res_Count, 1);
    EXPECT_EQ(results.Res_Sum, 2);
    // With true, -99 and the sign are kept, so -99, -2 and 4 are counted. The reused results must
    // start afresh.
    table->CalculateFieldStatistic(0, true, nullptr, results);
    EXPECT_EQ(results.Res_Count, 3);
    EXPECT_EQ(results.Res_Min, -99);
    EXPECT_EQ(table->CalculatePercentil(0, 100), 4);
}

TEST(TableSelection, CurvePointsClipToTheChart)
{
    // x, y, flag: from outside on the left, across the chart, beyond its right edge.
    auto table =
        MakeTable({u"X"_s, u"Y"_s, u"F2"_s, u"F3"_s, u"F"_s}, {{u"-1"_s, u"0"_s, u""_s, u""_s, u"0"_s},
                                                               {u"0.5"_s, u"3"_s, u""_s, u""_s, u"0"_s},
                                                               {u"2"_s, u"6"_s, u""_s, u""_s, u"0"_s}});
    auto points = MakeTable({u"DY"_s, u"DX"_s, u"F2"_s, u"F3"_s, u"F"_s}, {});
    // The first segment rises by 2 per unit of x, so it enters the chart at x 0 with y 2. That is
    // device 25, mirrored about 5 to -15. Field 0 of the output takes the y position, field 1 the
    // x position.
    table->CalculateCurvePoints(TLinearWorld(), *points, false, false);
    // World y 2, 3, 4 mirrored about world 0 (device 5): -15, -25, -35.
    EXPECT_EQ(Column(*points, 0), (QStringList{u"-15"_s, u"-25"_s}));
    EXPECT_EQ(Column(*points, 1), (QStringList{u"0"_s, u"50"_s}));
}

} // namespace TableSelectionTest
