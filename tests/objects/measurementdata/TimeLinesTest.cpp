// Time lines of one INVID and the year statistics made of them.
#include "MesdataListTestSupport.h"
#include "TW_FakeMeasurementGraphics.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace TimeLinesTest {

// The keys differ only in the location digits, 0042 and 0043, so both wells belong to project
// PRJ001 and their records can meet in one year statistic.
const QString Well = u"PRJ0010042BOH000"_s;
const QString OtherWell = u"PRJ0010043BOH000"_s;

// Fixture with one data type, GWL, and a list that answers from records put in by hand. Tests
// store values through Measure and read a calculated line back as text through Line.
class TimeLines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Description = NewDescription();
        // The type has to be added before the list is initialized, because the list takes the
        // description as it stands then. The pointer refers to an object inside Description, which
        // must outlive it.
        Levels = AddDataType(*Description, u"GWL"_s, {u"LEVEL"_s, u"TEMP"_s});
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*Description, QString());
    }

    // The record gets an empty sample name. Without a temp argument TEMP is stored empty, not as
    // 0.
    void Measure(const QString& invid, const QString& date, const QString& level,
                 const QString& temp = QString())
    {
        AddLoaded(*List, *Levels, invid, QString(), date, {{u"LEVEL"_s, level}, {u"TEMP"_s, temp}});
    }

    // "date|value" of each point.
    QStringList Line(const QString& formula, TTimeLineCalculationOptions options, bool window = false,
                     double start = 0.0, double end = 0.0)
    {
        auto points = PointTable(6);
        List->CalcDataTimeLine(nullptr, nullptr, tmofot_location, 1, Well, {u"GWL"_s}, nullptr, window, start,
                               end, formula, QString(), nullptr, nullptr, *points, options);
        QStringList line;
        // Column 0 holds the date as a number and column 1 the value as text. A point with an
        // empty value therefore ends in a bare bar, as in "02.01.2020|".
        for (int32_t r = 0; r < points->RecordCount(); ++r) {
            const TWClass_Record& point = *points->GetRecord(r);
            line.append(Ext_DateToStrDMY(point.GetValueReal(0)) + u'|' + point.GetValue(1));
        }
        return line;
    }

    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* Levels = nullptr;
    std::unique_ptr<TWClass_MesdataInvidList> List;
};

TEST_F(TimeLines, TheWindowKeepsBothEnds)
{
    // The dates lie one day before the window, on its first day, inside it, on its last day and
    // one day after it. The outer two must drop out.
    for (const QString& date :
         {u"31.12.2019"_s, u"01.01.2020"_s, u"15.06.2020"_s, u"31.12.2020"_s, u"01.01.2021"_s})
        Measure(Well, date, u"2"_s);
    EXPECT_EQ(
        Line(u"$GWL:LEVEL$"_s, {}, true, Ext_StrToDateDMY(u"01.01.2020"_s),
             Ext_StrToDateDMY(u"31.12.2020"_s)),
        (QStringList{u"01.01.2020|2.00000000"_s, u"15.06.2020|2.00000000"_s, u"31.12.2020|2.00000000"_s}));
}

TEST_F(TimeLines, AReferenceToAMissingFieldIsAFormula)
{
    Measure(Well, u"01.01.2020"_s, u"2"_s, u"10"_s);
    // The field is read; a name the rows lack is calculated as a formula, in which a name that is
    // no field counts 0.
    EXPECT_EQ(Line(u"$GWL:TEMP$"_s, {}), QStringList{u"01.01.2020|10.00000000"_s});
    // 2 * 10 gives 20, so both references are read from the same record.
    EXPECT_EQ(Line(u"$GWL:LEVEL$*$GWL:TEMP$"_s, {}), QStringList{u"01.01.2020|20.00000000"_s});
    // SetUp gives GWL only LEVEL and TEMP, so DEPTH is the missing name: alone it gives 0, and in
    // the sum 0 + 2 gives 2.
    EXPECT_EQ(Line(u"$GWL:DEPTH$"_s, {}), QStringList{u"01.01.2020|0.00000000"_s});
    EXPECT_EQ(Line(u"$GWL:DEPTH$+$GWL:LEVEL$"_s, {}), QStringList{u"01.01.2020|2.00000000"_s});
}

TEST_F(TimeLines, EmptyValuesGivePointsOnlyWhenAsked)
{
    // The later day is stored first, so a result in time order can only come from sorting.
    Measure(Well, u"02.01.2020"_s, QString());
    Measure(Well, u"01.01.2020"_s, u"3"_s);
    EXPECT_EQ(Line(u"$GWL:LEVEL$"_s, {}), QStringList{u"01.01.2020|3.00000000"_s});
    EXPECT_EQ(Line(u"$GWL:LEVEL$"_s, tlcop_AddNULLValuePoints | tlcop_SortResultByTime),
              (QStringList{u"01.01.2020|3.00000000"_s, u"02.01.2020|"_s}));
    // Empty values as 0 in a formula.
    EXPECT_EQ(Line(u"$GWL:LEVEL$+1"_s, tlcop_NULLNumericToZero),
              (QStringList{u"02.01.2020|1.00000000"_s, u"01.01.2020|4.00000000"_s}));
}

TEST_F(TimeLines, AYearStatisticHasARowPerYearAndAClosingRow)
{
    Measure(Well, u"15.01.2019"_s, u"1"_s);
    Measure(Well, u"15.07.2019"_s, u"3"_s);
    Measure(OtherWell, u"15.01.2020"_s, u"5"_s);
    TFakeReportYearStatistic parameters;
    parameters.FormulaText = u"$GWL:LEVEL$"_s;
    auto result = PointTable(21);
    List->CalcYearStatistic(1, {Well, OtherWell}, {u"GWL"_s}, nullptr, parameters, *result);
    // Cells are compared as numbers, so their count of decimals does not matter. None of the
    // expected numbers is 0, so a cell that merely falls back to zero cannot pass.
    const auto number = [](const QString& text) { return Ext_StrToFloatOrZero(text); };
    ASSERT_EQ(Columns(*result, {0}), (QStringList{u"2019"_s, u"2020"_s, u"2019 - 2020"_s}));
    const TWClass_Record& first = *result->GetRecord(0);
    // Columns 1 to 12 are the months, here January with 1 and July with 3. Columns 13 and 14 are
    // the half years, 15 the mean (1 + 3) / 2 = 2, 16 the smallest and 18 the largest value.
    EXPECT_EQ(number(first.GetValue(1)), 1.0);
    EXPECT_EQ(number(first.GetValue(7)), 3.0);
    EXPECT_EQ(number(first.GetValue(13)), 1.0);
    EXPECT_EQ(number(first.GetValue(14)), 3.0);
    EXPECT_EQ(number(first.GetValue(15)), 2.0);
    EXPECT_EQ(number(first.GetValue(16)), 1.0);
    EXPECT_EQ(number(first.GetValue(18)), 3.0);
    const TWClass_Record& closing = *result->GetRecord(2);
    // January over all years: 1 and 5.
    EXPECT_EQ(number(closing.GetValue(1)), 3.0);
    // The mean runs over the single values, (1 + 3 + 5) / 3 = 3; the mean of the yearly means 2
    // and 5 would be 3.5.
    EXPECT_EQ(number(closing.GetValue(15)), 3.0);
    EXPECT_EQ(number(closing.GetValue(18)), 5.0);
}

TEST_F(TimeLines, StartMonthElevenCaptionsTheYearItEnds)
{
    Measure(Well, u"15.11.2019"_s, u"1"_s);
    Measure(Well, u"15.01.2020"_s, u"3"_s);
    Measure(Well, u"15.05.2020"_s, u"5"_s);
    TFakeReportYearStatistic parameters;
    parameters.FormulaText = u"$GWL:LEVEL$"_s;
    parameters.Month = 11;
    parameters.CaptionJan = true;
    auto result = PointTable(21);
    List->CalcYearStatistic(1, {Well}, {u"GWL"_s}, nullptr, parameters, *result);
    // The values of November 2019 and of 2020 share one row, captioned 2020. The closing row is
    // written even when there is just one year.
    ASSERT_EQ(Columns(*result, {0}), (QStringList{u"2020"_s, u"2020 - 2020"_s}));
    const TWClass_Record& year = *result->GetRecord(0);
    // November is the first month of the year, January the third, May the seventh.
    EXPECT_EQ(Ext_StrToFloatOrZero(year.GetValue(1)), 1.0);
    // A month's column counts from the start month: January is (1 - 11 + 12) + 1 = 3, May is (5 -
    // 11 + 12) + 1 = 7.
    EXPECT_EQ(Ext_StrToFloatOrZero(year.GetValue(3)), 3.0);
    EXPECT_EQ(Ext_StrToFloatOrZero(year.GetValue(7)), 5.0);
    // November to April, then May to October.
    EXPECT_EQ(Ext_StrToFloatOrZero(year.GetValue(13)), 2.0);
    // The first half takes November and January, (1 + 3) / 2 = 2; May stands alone in the second
    // half with 5.
    EXPECT_EQ(Ext_StrToFloatOrZero(year.GetValue(14)), 5.0);
}

} // namespace TimeLinesTest
