// Chart series made from summary rows: the points of the triangle, XY, Schoeller, Stiff and ion
// diagrams and the single-value charts.
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_FakeMeasurementGraphics.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace ChartSeriesTest {

// Puts rows of one analysis into a list in memory, has the list turn them into series, and
// compares the resulting point records as joined text. The fixture sets up the description, then
// the list, then the source that picks the rows, while each test adds its own rows before it asks
// for a series. Formulas name a field as $type:field$, so W:L is field L of data type W. Fake
// charts, axes and calculators supply the settings and record what the list hands back to them.
const QString Location = u"PRJ0010042BOH000"_s;

class ChartSeries : public ::testing::Test
{
protected:
    // The list is initialised with the finished description, so the data type is added first. The
    // source names the same location and data type that Row writes, otherwise the added rows would
    // not be part of a series.
    void SetUp() override
    {
        Description = NewDescription();
        Analysis = AddDataType(*Description, u"W"_s, {u"L"_s, u"U"_s, u"R"_s, u"X:C"_s, u"Y"_s, u"E"_s});
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*Description, QString());
        Source.INVIDType = 1;
        Source.INVIDList = {Location};
        Source.DATTYPESList = {u"W"_s};
    }

    // Rows differ only in date and values, as location and sample S are fixed. A field left out of
    // the values stays unset, which some tests use to make a formula fail.
    void Row(const QString& date, const QList<std::pair<QString, QString>>& values)
    {
        AddLoaded(*List, *Analysis, Location, u"S"_s, date, values);
    }

    // Declared before the list, so it is destroyed after the list that was initialised with it.
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* Analysis = nullptr;
    std::unique_ptr<TWClass_MesdataInvidList> List;
    TMesdataSeriesSource Source;
};

TEST_F(ChartSeries, TrianglePointsFromTheThreeShares)
{
    Row(u"01.01.2020"_s, {{u"L"_s, u"20"_s}, {u"U"_s, u"30"_s}, {u"R"_s, u"50"_s}});
    // A sum of 0 has no point, nor has a row whose formula fails.
    Row(u"02.01.2020"_s, {{u"L"_s, u"0"_s}, {u"U"_s, u"0"_s}, {u"R"_s, u"0"_s}});
    // U is missing here, so the second share cannot be calculated, although L and R alone would
    // give a sum of 2.
    Row(u"03.01.2020"_s, {{u"L"_s, u"1"_s}, {u"R"_s, u"1"_s}});
    auto points = PointTable(3);
    List->MakeTriangleSerie(Source, u"$W:L$"_s, u"$W:U$"_s, u"$W:R$+0"_s, *points);
    // The shares are 0.2, 0.3 and 0.5 of the sum 100. The expected x is R plus half of U, 0.5 +
    // 0.15 = 0.65, and y is U times 0.866, 0.3 * 0.866 = 0.2598.
    EXPECT_EQ(Columns(*points, {0, 1}), QStringList{u"0.650000|0.259800"_s});
}

TEST_F(ChartSeries, XYPointsDropValuesThatAreNoNumbers)
{
    // One x per row: a number, an empty value, text, a number too large for a double, and a number
    // with a decimal comma.
    const QStringList xs{u"1"_s, QString(), u"abc"_s, u"1,5e999"_s, u"2,5"_s};
    // Y is the row index, so the points that remain tell which rows they came from.
    for (qsizetype i = 0; i < xs.size(); ++i)
        Row(u"0"_s + QString::number(i + 1) + u".01.2020"_s, {{u"X"_s, xs[i]}, {u"Y"_s, QString::number(i)}});
    auto points = PointTable(8);
    EXPECT_TRUE(List->MakeXYSerie(Source, nullptr, nullptr, u"$W:X$"_s, u"$W:Y$"_s, QString(), false, false,
                                  QString(), *points));
    // Rows 0 and 4 remain, and 2,5 is read as 2.5.
    EXPECT_EQ(Columns(*points, {0, 1}), (QStringList{u"1.000000|0.000000"_s, u"2.500000|4.000000"_s}));

    // With categories built from the records and no distance formula every point lies at 0; the
    // sort field orders the points and goes to column 6.
    TFakeChartAxis categories;
    categories.Categories = true;
    auto categorized = PointTable(8);
    EXPECT_TRUE(List->MakeXYSerie(Source, &categories, nullptr, u"$W:X$"_s, u"$W:Y$"_s, u"W:Y"_s, false,
                                  false, QString(), *categorized));
    // The three rows dropped above are kept here, since x is no longer taken from the value.
    // Column 6 holds the sort value as text, 0 to 4, in the order of the points.
    EXPECT_EQ(Columns(*categorized, {0, 1, 6}),
              (QStringList{u"0.000000|0.000000|0"_s, u"0.000000|1.000000|1"_s, u"0.000000|2.000000|2"_s,
                           u"0.000000|3.000000|3"_s, u"0.000000|4.000000|4"_s}));
}

TEST_F(ChartSeries, AFailingSchoellerFormulaLeavesNoPointAndOneProtocolLine)
{
    Row(u"01.01.2020"_s, {{u"L"_s, u"2"_s}, {u"U"_s, u"3"_s}});
    // The middle formula needs E, which the row lacks. The two formulas around it can be
    // calculated, yet the whole row must give no point.
    TFakeSchoellerChart chart({u"$W:L$"_s, u"$W:E$*2"_s, u"$W:U$"_s});
    auto points = PointTable(6);
    EXPECT_TRUE(List->MakeSchoellerSerie(Source, chart, *points));
    EXPECT_EQ(points->RecordCount(), 0);
    EXPECT_EQ(chart.Protokoll, LocalizedStringFmt(6016, {u"$W:E$*2"_s}) + u'\n');

    // All calculated: axis positions from 1 (or from 0 on the axis) and the values.
    chart.Formulas = {u"$W:L$"_s, u"$W:U$"_s};
    // One value slot for each of the two remaining formulas.
    chart.Values.assign(2, 0.0);
    EXPECT_TRUE(List->MakeSchoellerSerie(Source, chart, *points));
    chart.OnAxis = true;
    EXPECT_TRUE(List->MakeSchoellerSerie(Source, chart, *points));
    // The second call adds its record to the same table, so both runs are compared at once.
    // Position and value alternate: 1 and 2 without the axis, 0 and 1 on it.
    EXPECT_EQ(Columns(*points, {0, 1, 2, 3}),
              (QStringList{u"1|2.000000|2|3.000000"_s, u"0|2.000000|1|3.000000"_s}));
    // The line left by the failed run is gone, so a later run does not keep old messages.
    EXPECT_EQ(chart.Protokoll, QString());
}

TEST_F(ChartSeries, AStiffRangeOutsideTheRowsChangesNothing)
{
    Row(u"01.01.2020"_s, {{u"L"_s, u"1"_s}, {u"U"_s, u"10"_s}});
    Row(u"01.06.2020"_s, {{u"L"_s, u"2"_s}, {u"U"_s, u"20"_s}});
    TFakeStiffChart chart;
    chart.Lists = {{u"$W:L$"_s, u"$W:U$"_s, u"$W:R$"_s}};
    // The fixed range covers 2021 while both rows lie in 2020, so no row falls inside it.
    chart.HasFixedRange = true;
    chart.FixedStart = Ext_StrToDateDMY(u"01.01.2021"_s);
    chart.FixedEnd = Ext_StrToDateDMY(u"31.12.2021"_s);
    List->MakeStiffChart(Source, chart);
    // The chart is still told the dates the rows really span, not the fixed range.
    EXPECT_EQ(chart.RangeStart, Ext_StrToDateDMY(u"01.01.2020"_s));
    EXPECT_EQ(chart.RangeEnd, Ext_StrToDateDMY(u"01.06.2020"_s));
    EXPECT_TRUE(chart.ValuesSet.isEmpty());
    EXPECT_EQ(chart.Prepared + chart.Cleared, 0);

    // The last row of the range; only the first two formulas of a list.
    chart.HasFixedRange = false;
    chart.LastRecord = true;
    List->MakeStiffChart(Source, chart);
    // Each entry reads list:formula=value. The values 2 and 20 come from the June row, and the
    // third formula, whose field R is unset, leaves no entry.
    EXPECT_EQ(chart.ValuesSet, (QStringList{u"0:0=2"_s, u"0:1=20"_s}));
    EXPECT_EQ(chart.Prepared, 1);
}

TEST_F(ChartSeries, DurovPointsComeFromTheInstalledCalculation)
{
    // Four different values, so that a swapped coordinate would show in the result.
    Row(u"01.01.2020"_s, {{u"L"_s, u"0.1"_s}, {u"U"_s, u"0.2"_s}, {u"R"_s, u"0.3"_s}, {u"Y"_s, u"0.4"_s}});
    auto quiet = PointTable(7);
    List->MakeDurovSerie(Source, nullptr, *quiet);
    // Without an installed calculator the series stays empty and no error is raised.
    EXPECT_EQ(quiet->RecordCount(), 0);

    TFakeDiagramCalculator calculator;
    calculator.CationXField = u"W:L"_s;
    calculator.CationYField = u"W:U"_s;
    calculator.AnionXField = u"W:R"_s;
    calculator.AnionYField = u"W:Y"_s;
    // The calculator is declared before the scope and therefore outlives its installation.
    const TDiagramCalculatorScope installed(calculator);
    auto points = PointTable(7);
    List->MakeDurovSerie(Source, nullptr, *points);
    // Columns 0 and 1 are the cation point, 3 and 4 the anion point. Columns 5 and 6 join the
    // anion x 0.3 with the cation y 0.2.
    EXPECT_EQ(Columns(*points, {0, 1, 3, 4, 5, 6}),
              QStringList{u"0.100000|0.200000|0.300000|0.400000|0.300000|0.200000"_s});
    EXPECT_EQ(calculator.Headers, QStringList{u"S / 01.01.2020"_s});
}

TEST_F(ChartSeries, DataSequenceChartsTakeTheirDepthColumns)
{
    auto sounding = TestSounding();
    // Creates a sequence table and fills it with depth and value pairs. Each record carries the
    // temporary number belonging to the table's descriptor.
    const auto addPoints = [&](const QString& name, const QList<std::pair<QString, QString>>& points) {
        TWClass_Table& table = *sounding->DATASEQ_CreateNew(name);
        const QString id = QString::number(TWClass_BorlexObject::TTABS_GetTempTabID(table.Descriptor()));
        for (const auto& [depth, value] : points)
            AddTestRecord(table, {QString(), QString(), id, depth, value});
    };
    addPoints(u"qc"_s, {{u"1"_s, u"3"_s}, {u"2"_s, u"4"_s}});
    addPoints(u"fs"_s, {{u"1"_s, u"30"_s}, {u"2"_s, u"40"_s}});
    // A separate source with only an object: the values come from its sequences, and the list has
    // no rows in this test.
    TMesdataSeriesSource source;
    source.BorlexObject = sounding.get();
    auto points = PointTable(8);
    EXPECT_TRUE(List->MakeXYSerie(source, nullptr, nullptr, u"$>DS:qc$"_s, u"$>DS:fs$"_s, QString(), true,
                                  false, QString(), *points));
    // Values of equal depth form a point: at depth 1, qc 3 and fs 30. Column 3 is the depth, and
    // columns 4 and 5 repeat the two values.
    EXPECT_EQ(Columns(*points, {0, 1, 3, 4, 5}), (QStringList{u"3.000000|30.000000|1|3.000000|30.000000"_s,
                                                              u"4.000000|40.000000|2|4.000000|40.000000"_s}));
}

TEST_F(ChartSeries, SingleChartsTakeEveryRow)
{
    Row(u"01.01.2020"_s, {{u"L"_s, u"1"_s}});
    Row(u"02.01.2020"_s, {{u"L"_s, u"2"_s}});
    TFakeSingleChartParams params;
    params.Field = u"W:L"_s;
    auto results = PointTable(1);
    List->CalculateSingleChartsValues(Source, params, *results);
    // One record per row, with the value as plain text and not as a number with six decimals.
    EXPECT_EQ(Columns(*results, {0}), (QStringList{u"1"_s, u"2"_s}));
}

TEST_F(ChartSeries, LegendTextsExpandWithTheAxisParameter)
{
    Row(u"01.01.2020"_s, {{u"X"_s, u"1"_s}, {u"Y"_s, u"5"_s}});
    auto object = TestBorehole();
    AddTestRecord(*object->TABLES_TableNeeded(u"BHHEAD"_s), {QString(), u"1"_s});
    Source.BorlexObject = object.get();
    // One macro asks for the short name of the x parameter, the other for the long name of the y
    // parameter. Source only borrows the object and the legend, so both must live until the series
    // is made.
    TFakeLegendMacros legend({u"$%XAXISPARAMSHORT$ against $%YAXISPARAMLONG$"_s});
    Source.LegendMacros = &legend;
    auto points = PointTable(8);
    EXPECT_TRUE(List->MakeXYSerie(Source, nullptr, nullptr, u"$W:X$"_s, u"$W:Y$"_s, QString(), false, false,
                                  QString(), *points));
    // Both names appear without the data type prefix W.
    EXPECT_EQ(legend.Texts, QStringList{u"X against Y"_s});
}

} // namespace ChartSeriesTest
