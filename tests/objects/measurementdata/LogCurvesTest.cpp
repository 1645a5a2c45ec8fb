// Borehole-log curves of measured parameters and the measurement macros of variable texts.
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"

#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace LogCurvesTest {

// Both INVIDs begin with the same ten characters, so the two samples belong to one location. The
// tests differ in the intervals and values they give them.
const QString Sample1 = u"PRJ0010042PRB001"_s;
const QString Sample2 = u"PRJ0010042PRB002"_s;

// Depths and values come from two places joined by the INVID: AddSampleRecord puts the intervals
// into the object's BHSAMPLE table, and AddLoaded puts the measured values into List. A test needs
// both before it calls Curve or Text.
class LogCurves : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Description = NewDescription();
        Soil = AddDataType(*Description, u"B"_s, {u"WC"_s, u"ANG"_s});
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
        // The data type has to be in the description before the list is initialized with it. A
        // test that changes the description later must repeat this call, as the unit test further
        // down does.
        List->InitalizeMeasurementDescription(*Description, QString());
        Object = TestBorehole();
        // Samples is a plain pointer to a table reached through Object, so it may be used only
        // while Object lives.
        Samples = Object->TABLES_TableNeeded(u"BHSAMPLE"_s);
        AddTestRecord(*Object->TABLES_TableNeeded(u"BHHEAD"_s), {QString(), u"1"_s});
    }

    void AddSampleRecord(const QString& invid, const QString& top, const QString& bottom)
    {
        // Both counts are taken before the record is added, so the first record gets the number 1
        // and the name P1, the second 2 and P2. The values go in by position, so their order must
        // match the columns of BHSAMPLE.
        AddTestRecord(*Samples, {QString(), QString::number(Samples->RecordCount() + 1), invid, top, bottom,
                                 u"P"_s + QString::number(Samples->RecordCount() + 1)});
    }

    // "depth|value" of the points of the sample curve.
    QStringList Curve(const QStringList& invids, int32_t display)
    {
        auto points = PointTable(4);
        // display chooses where an interval is drawn. For 2 to 4, the value 1 gives the middle at
        // 3, 2 gives the top at 2, and 0 gives a step curve.
        List->MakeMesSondi(Object.get(), u"B:WC"_s, QString(), u"B:ANG"_s, QString(), dsqsource_MESSamples,
                           invids, {u"B"_s}, nullptr, display, *points);
        return Columns(*points, {0, 1});
    }

    // The macro is taken by value because MakeGrfText writes the expanded text back into its last
    // argument; the caller's string stays as it was.
    QString Text(QString macro, const QString& invid = QString())
    {
        List->MakeGrfText(Object.get(), nullptr, u"Nowhere"_s, invid, false, 0, macro);
        return macro;
    }

    // Description owns the data type Soil points to. It is declared first and therefore destroyed
    // last, after the list and the object.
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* Soil = nullptr;
    std::unique_ptr<TWClass_MesdataInvidList> List;
    std::unique_ptr<TWClass_BorlexObject> Object;
    TWClass_Table* Samples = nullptr;
};

TEST_F(LogCurves, IntervalsByTheirMiddleTopOrAsSteps)
{
    AddSampleRecord(Sample1, u"2"_s, u"4"_s);
    // The intervals meet at 4. In the step curve a valueless point opens at 2, then each value
    // stands at the lower edge of its interval: 12 at 4 and 20 at 6.
    AddSampleRecord(Sample2, u"4"_s, u"6"_s);
    // Of several values of a sample the last one counts.
    AddLoaded(*List, *Soil, Sample1, u"1"_s, QString(), {{u"WC"_s, u"11"_s}});
    AddLoaded(*List, *Soil, Sample1, u"1"_s, QString(), {{u"WC"_s, u"12"_s}});
    AddLoaded(*List, *Soil, Sample2, u"2"_s, QString(), {{u"WC"_s, u"20"_s}});
    // The middle is (2 + 4) / 2 = 3, and 12 has replaced the 11 loaded before it.
    EXPECT_EQ(Curve({Sample1}, 1), QStringList{u"3.0000|12"_s});
    EXPECT_EQ(Curve({Sample1}, 2), QStringList{u"2.0000|12"_s});
    // The step curve: no second valueless point where the next interval begins.
    EXPECT_EQ(Curve({Sample1, Sample2}, 0), (QStringList{u"2|"_s, u"4|12"_s, u"6|20"_s}));
}

TEST_F(LogCurves, IntervalsWithoutHeight)
{
    AddSampleRecord(Sample1, u"0"_s, u"0"_s);
    AddSampleRecord(Sample2, u"5"_s, u"5"_s);
    AddLoaded(*List, *Soil, Sample1, u"1"_s, QString(), {{u"WC"_s, u"1"_s}});
    AddLoaded(*List, *Soil, Sample2, u"2"_s, QString(), {{u"WC"_s, u"2"_s}});
    // An interval without height is widened by 0.0001. At depth 0 it grows downwards, so its value
    // stands at 0.0001; at depth 5 it grows upwards, so it opens at 4.9999 and keeps its value at
    // 5.
    EXPECT_EQ(Curve({Sample1, Sample2}, 0), (QStringList{u"0.0001|1"_s, u"4.9999|"_s, u"5|2"_s}));
}

TEST_F(LogCurves, TextMacrosExpandWhereTheyNameKnownData)
{
    AddSampleRecord(Sample1, u"1"_s, u"2"_s);
    AddSampleRecord(Sample2, u"3"_s, u"4"_s);
    AddLoaded(*List, *Soil, Sample2, u"2"_s, u"01.02.2020"_s, {{u"WC"_s, u"7.5"_s}});
    AddLoaded(*List, *Soil, Sample2, u"2"_s, u"02.02.2020"_s, {{u"WC"_s, u"9.5"_s}});
    // Sample1 counts as loaded but has no records, which is a different state from never having
    // been loaded.
    MarkLoaded(*List, *Soil, Sample1);
    // The sample at position 2 of the object's samples.
    EXPECT_EQ(Text(u"max $[(]SMP[2].B:WC@MAX[)]$ end"_s), u"max (9.50) end"_s);
    // A sample without data: the token disappears.
    EXPECT_EQ(Text(u"a $B:WC@MAX$ b"_s, Sample1), u"a  b"_s);
    // What does not expand stays: an unknown data type, a source without its number, text after a
    // lone "$".
    EXPECT_EQ(Text(u"$XYZ:WC@MAX$ $SMP.B:WC@MAX$"_s), u"$XYZ:WC@MAX$ $SMP.B:WC@MAX$"_s);
    // Here the two "$" enclose " or ", which names no data, and the last token has no closing "$".
    // The text comes back unchanged although Sample2 has values.
    EXPECT_EQ(Text(u"costs 5$ or $B:WC@MAX"_s, Sample2), u"costs 5$ or $B:WC@MAX"_s);
    // COUNT gives the number of values, two for Sample2, and is written without decimals, unlike
    // MAX.
    EXPECT_EQ(Text(u"$B:WC@COUNT$ and 5$"_s, Sample2), u"2 and 5$"_s);
    // The unit of the parameter, without data.
    Soil->MESPARAM_DATTYPE_FindFieldDef(u"WC"_s)->SetField_Unit(u"%"_s);
    // The unit was set on the data type after SetUp had initialized the list, so the list is
    // initialized again before the macro is expanded.
    List->InitalizeMeasurementDescription(*Description, QString());
    // No INVID is passed, so the unit can only come from the description.
    EXPECT_EQ(Text(u"[$B:WC~US$]"_s), u"[%]"_s);
}

TEST_F(LogCurves, TextMacrosOverAGivenTable)
{
    AddSampleRecord(Sample1, u"1"_s, u"2"_s);
    AddSampleRecord(Sample2, u"3"_s, u"4.5"_s);
    // Three kinds of token: an aggregate over a field of the table, an aggregate over a measured
    // parameter, and a plain field without an aggregate.
    QString text = u"to $INVZEND@MAX$ m, $B:WC@MAX$ $INVZEND$"_s;
    // Text passes no table, so this test calls MakeGrfText itself. The lower edges are 2 and 4.5,
    // and the larger is written with two decimals as 4.50.
    List->MakeGrfText(Object.get(), Samples, u"Nowhere"_s, QString(), false, 0, text);
    // Only aggregates of the table's fields expand.
    EXPECT_EQ(text, u"to 4.50 m, $B:WC@MAX$ $INVZEND$"_s);
}

} // namespace LogCurvesTest
