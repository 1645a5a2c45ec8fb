// The page layout of the measured-curve element before it is painted: the ticks, labels and grid
// positions of the depth and value axes, the points of a page with the curve entering it, peak
// markers and the texts of coded values.

#include "foundation/text/Ext_Numbers.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logs/elements/TDataSeqAxisTicks.h"
#include "logs/elements/TDataSeqPagePoints.h"
#include "logs/params/TW_DataSeqTable.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace CurveDrawingLayoutTestDetail {

std::vector<int32_t> CurveMainPlaces(const TDataSeqAxisTicks& ticks)
{
    std::vector<int32_t> places;
    for (const TDataSeqMainTick& tick : ticks.Main)
        places.push_back(tick.Pos);
    return places;
}

std::vector<int32_t> CurveGridPlaces(const TDataSeqAxisTicks& ticks)
{
    std::vector<int32_t> places;
    for (const TDataSeqMainTick& tick : ticks.Main)
        if (tick.Grid)
            places.push_back(tick.Pos);
    return places;
}

std::vector<int32_t> CurveHelpPlaces(const TDataSeqAxisTicks& ticks)
{
    std::vector<int32_t> places;
    for (const TDataSeqHelpTick& tick : ticks.Help)
        places.push_back(tick.Pos);
    return places;
}

// The page 10 to 20 m at 0.01 m per unit in a box from 0 to 1000.
TDataSeqDepthAxisInput CurveDepthPage()
{
    TDataSeqDepthAxisInput input;
    input.PageBegin = 10;
    input.PageEnd = 20;
    input.VerticalScale = 0.01;
    input.Top = 0;
    input.Bottom = 1000;
    input.Step = 5;
    input.Decimals = 1;
    input.LabelHeight = 30;
    return input;
}

// A linear axis 0 .. 30 in steps of 10 over a box from 100 to 400.
TDataSeqValueAxisInput CurveValueAxis()
{
    TDataSeqValueAxisInput input;
    input.Start = 0;
    input.End = 30;
    input.Step = 10;
    input.StartCounter = 0;
    input.EndCounter = 3;
    input.ValueScale = 0.1;
    input.Left = 100;
    input.Right = 400;
    input.Decimals = 1;
    input.CutDec = true;
    return input;
}

void AddCurvePicture(TSVO_DataSeqPics& pictures, double top, double bottom, double value, const QString& text = {})
{
    pictures.Insert(new TSVO_DataSeqPic(top, bottom, value, true, text.isEmpty() ? QString::number(value) : text, 0));
}

TDataSeqPointsInput CurvePointsPage(TDataSeqPointsKind kind)
{
    TDataSeqPointsInput input;
    input.Kind = kind;
    input.PageBegin = 10;
    input.PageEnd = 20;
    input.VerticalScale = 0.01;
    input.Left = 100;
    input.Top = 0;
    input.Right = 400;
    input.Bottom = 1000;
    input.Start = 0;
    input.ValueScale = 0.1;
    input.ElementBottom = 1200;
    return input;
}

QString CurveDotted(QString text)
{
    return text.replace(u',', u'.');
}

} // namespace CurveDrawingLayoutTestDetail

using namespace CurveDrawingLayoutTestDetail;

TEST(CurveDrawingLayout, DepthTicksOfAPageLieOnAndInsideTheBox)
{
    TDataSeqDepthAxisInput input = CurveDepthPage();
    input.AnzahlTeil = 4;
    TDataSeqAxisTicks ticks;
    ticks.ComputeDepth(input);
    // Two steps of margin on each side of the page's indices 2 .. 4.
    EXPECT_EQ(ticks.FirstIndex, 0);
    EXPECT_EQ(ticks.LastIndex, 6);
    EXPECT_EQ(CurveMainPlaces(ticks), (std::vector<int32_t>{0, 500, 1000}));
    ASSERT_EQ(ticks.Main.size(), 3u);
    EXPECT_DOUBLE_EQ(ticks.Main[0].Value, 10);
    EXPECT_DOUBLE_EQ(ticks.Main[1].Value, 15);
    EXPECT_DOUBLE_EQ(ticks.Main[2].Value, 20);
    // No grid line on the top and bottom border.
    EXPECT_EQ(CurveGridPlaces(ticks), std::vector<int32_t>{500});
    // A tick too close to the top for its label gets none.
    EXPECT_TRUE(ticks.Main[0].Label.isEmpty());
    EXPECT_EQ(CurveDotted(ticks.Main[1].Label), u"15.0"_s);
    EXPECT_EQ(CurveDotted(ticks.Main[2].Label), u"20.0"_s);
    // Four help ticks between main ticks 500 units apart: every 100 units.
    EXPECT_EQ(CurveHelpPlaces(ticks), (std::vector<int32_t>{100, 200, 300, 400, 600, 700, 800, 900}));
}

TEST(CurveDrawingLayout, AMirroredValueAxisStartsAtTheRightEdge)
{
    TDataSeqValueAxisInput input = CurveValueAxis();
    TDataSeqAxisTicks plain;
    plain.ComputeValue(input);
    EXPECT_EQ(CurveMainPlaces(plain), (std::vector<int32_t>{100, 200, 300, 400}));
    EXPECT_EQ(CurveGridPlaces(plain), (std::vector<int32_t>{200, 300}));
    std::vector<QString> labels;
    for (const TDataSeqMainTick& tick : plain.Main)
        labels.push_back(tick.Label);
    EXPECT_EQ(labels, (std::vector<QString>{u"0"_s, u"10"_s, u"20"_s, u"30"_s}));

    input.Mirror = true;
    TDataSeqAxisTicks mirrored;
    mirrored.ComputeValue(input);
    ASSERT_EQ(mirrored.Main.size(), 4u);
    EXPECT_DOUBLE_EQ(mirrored.Main[0].Value, 0);
    EXPECT_EQ(mirrored.Main[0].Pos, 400);
    EXPECT_EQ(mirrored.Main[3].Pos, 100);
    // A point at the axis start lies at the left edge before mirroring; the symbols and the
    // curve mirror it to the right edge.
    EXPECT_EQ(TDataSeqPagePoints::XOf(0, CurvePointsPage(TDataSeqPointsKind::Curve)), 100);
}

TEST(CurveDrawingLayout, ALogarithmicAxisHasDecadesAndHelpTicksAtTheirMultiples)
{
    TDataSeqValueAxisInput input = CurveValueAxis();
    input.LogScale = true;
    input.Start = 1;
    input.End = 1000;
    input.AnzahlTeil = 9;
    // Three decades over 300 units.
    input.ValueScale = 0.01;
    TDataSeqAxisTicks ticks;
    ticks.ComputeValue(input);
    EXPECT_EQ(CurveMainPlaces(ticks), (std::vector<int32_t>{100, 200, 300, 400}));
    std::vector<double> values;
    for (const TDataSeqMainTick& tick : ticks.Main)
        values.push_back(tick.Value);
    EXPECT_EQ(values, (std::vector<double>{1, 10, 100, 1000}));
    // 100 log10(2 .. 9), rounded (python3: [round(100*math.log10(j)) for j in range(2, 10)]).
    const std::vector<int32_t> decade{30, 48, 60, 70, 78, 85, 90, 95};
    std::vector<int32_t> expected;
    for (int32_t start : {100, 200, 300})
        for (int32_t offset : decade)
            expected.push_back(start + offset);
    EXPECT_EQ(CurveHelpPlaces(ticks), expected);
}

TEST(CurveDrawingLayout, TickLoopsAreBounded)
{
    TDataSeqDepthAxisInput depth = CurveDepthPage();
    depth.PageBegin = 0;
    depth.PageEnd = 1000;
    depth.Bottom = 100000;
    depth.Step = 0.001;
    TDataSeqAxisTicks depthTicks;
    depthTicks.ComputeDepth(depth);
    EXPECT_LE(depthTicks.LastIndex - depthTicks.FirstIndex, TDataSeqAxisTicks::MaxTicks + 4);
    EXPECT_LE(depthTicks.Main.size(), size_t(TDataSeqAxisTicks::MaxTicks + 1));
    EXPECT_GE(depthTicks.Main.size(), size_t(TDataSeqAxisTicks::MaxTicks));
    EXPECT_DOUBLE_EQ(depthTicks.UsedStep, 0.1);

    TDataSeqValueAxisInput value = CurveValueAxis();
    value.End = 1e7;
    value.Step = 1;
    value.EndCounter = 10000000;
    value.ValueScale = 1e7 / 300;
    TDataSeqAxisTicks valueTicks;
    valueTicks.ComputeValue(value);
    EXPECT_LE(valueTicks.LastIndex - valueTicks.FirstIndex, TDataSeqAxisTicks::MaxTicks);
    EXPECT_LE(valueTicks.Main.size(), size_t(TDataSeqAxisTicks::MaxTicks + 2));
}

TEST(CurveDrawingLayout, CodedValuesWriteTheirTexts)
{
    auto table = TW_Borlex::CreateRoot<TWClass_DataSeqTable>();
    table->SetInterpretValues(true);
    table->SetUseNullValues(true);
    const struct
    {
        double Value;
        QString Label;
        QString Expected;
    } cases[] = {
        {-88, u"-88"_s, u"n.t."_s}, {-99, u"-99"_s, u"n.f."_s}, {-5, u"-5"_s, u"<5"_s},
        {0, u"0"_s, u"n.i."_s},     {0.0015, u"1.5E-3"_s, u"1.5E-3"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label.toStdString());
        EXPECT_EQ(CurveDotted(table->LabelText(true, c.Value, c.Label)), c.Expected);
    }
    // A missing value keeps its label; without null values a 0 writes nothing.
    EXPECT_EQ(table->LabelText(false, 0, u"gap"_s), u"gap"_s);
    table->SetUseNullValues(false);
    EXPECT_TRUE(table->LabelText(true, 0, u"0"_s).isEmpty());
    table->SetInterpretValues(false);
    EXPECT_TRUE(table->LabelText(true, 0, u"0"_s).isEmpty());
    EXPECT_EQ(table->LabelText(true, -5, u"-5"_s), u"-5"_s);
}

TEST(CurveDrawingLayout, TheCurveEntersThePageBetweenItsNeighbours)
{
    TSVO_DataSeqPics pictures;
    AddCurvePicture(pictures, 0, 8, 2);
    AddCurvePicture(pictures, 8, 12, 6);
    AddCurvePicture(pictures, 12, 16, 10);
    AddCurvePicture(pictures, 16, 24, 20);
    TDataSeqPagePoints points;
    points.Compute(pictures, CurvePointsPage(TDataSeqPointsKind::Curve));
    const TWClass_Table& table = points.Points();
    ASSERT_EQ(table.RecordCount(), 4);
    // At 10 m the value half way from 2 to 6; at 20 m half way from 10 to 20.
    const struct
    {
        int32_t X;
        int32_t Y;
    } expected[] = {{140, 0}, {160, 200}, {200, 600}, {250, 1000}};
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.GetRecord(i)->GetValueInt(dspf_X), expected[i].X);
        EXPECT_EQ(table.GetRecord(i)->GetValueInt(dspf_Y), expected[i].Y);
        EXPECT_EQ(table.GetRecord(i)->GetValueInt(dspf_Missing), 0);
    }

    // Bars step: at each depth first the new value at the previous depth (the first step starts
    // at the page's top).
    TDataSeqPagePoints bars;
    bars.Compute(pictures, CurvePointsPage(TDataSeqPointsKind::Bar));
    const TWClass_Table& steps = bars.Points();
    std::vector<std::pair<int32_t, int32_t>> got;
    for (int32_t i = 0; i < steps.RecordCount(); ++i)
        got.emplace_back(steps.GetRecord(i)->GetValueInt(dspf_X), steps.GetRecord(i)->GetValueInt(dspf_Y));
    const std::vector<std::pair<int32_t, int32_t>> wanted{{160, 0},   {160, 0},   {160, 200}, {200, 200},
                                                          {200, 600}, {300, 600}, {300, 1000}};
    EXPECT_EQ(got, wanted);

    // Symbols take only the pictures on the page.
    TDataSeqPagePoints symbols;
    symbols.Compute(pictures, CurvePointsPage(TDataSeqPointsKind::Symbols));
    EXPECT_EQ(symbols.Points().RecordCount(), 2);
}

TEST(CurveDrawingLayout, APeakBelowAnotherIsPushedDownByTheTextHeight)
{
    TSVO_DataSeqPics pictures;
    AddCurvePicture(pictures, 11, 11.5, 10);
    AddCurvePicture(pictures, 11.5, 11.9, 50, u"50"_s);
    AddCurvePicture(pictures, 11.9, 12.0, 60, u"60"_s);
    AddCurvePicture(pictures, 12.0, 15.0, 10);
    TDataSeqPointsInput input = CurvePointsPage(TDataSeqPointsKind::Curve);
    input.DrawPeaks = true;
    input.PeakTextHeight = 30;
    TDataSeqPagePoints points;
    points.Compute(pictures, input);
    ASSERT_EQ(points.Peaks.size(), 2u);
    EXPECT_EQ(points.Peaks[0].Y, 190);
    EXPECT_EQ(points.Peaks[0].MarkY, 190);
    EXPECT_EQ(points.Peaks[0].Text, u"50"_s);
    EXPECT_EQ(points.Peaks[1].Y, 200);
    EXPECT_EQ(points.Peaks[1].MarkY, 220);
    // No markers in the table pass, nor for the symbols of a curve with symbols.
    input.Kind = TDataSeqPointsKind::Table;
    points.Compute(pictures, input);
    EXPECT_TRUE(points.Peaks.empty());
    input.Kind = TDataSeqPointsKind::Symbols;
    input.SymbolsOfCurve = true;
    points.Compute(pictures, input);
    EXPECT_TRUE(points.Peaks.empty());
}
