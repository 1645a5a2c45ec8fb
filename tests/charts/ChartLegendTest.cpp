// The legend of a chart and its own design: the items a time line, a diagram and single charts
// give the layout's legend, the legend placeholders of design texts, the measurement-frequency
// filter of a data series, and the free texts and polylines drawn in chart or axis coordinates.
#include "ChartTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphics/elements/text/TW_UserText.h"
#include "graphics/elements/text/TW_UserTexts.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include "TW_ImageCheck.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartLegendTestDetail {

// A chart of the type at 100, 100, 1000 x 800 without labels and titles.
struct TChart
{
    explicit TChart(TCTO_DiagrammTyp type)
    {
        Chart = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawWDChart>());
        Chart->SetElementPosition(100, 100, 1000, 800);
        Chart->WDChart()->SetChartType(type);
        Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(false);
        Chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(false);
        if (type == wdtTimeLine)
            Chart->WDChart()->TimeLineChart()->TimeAxis()->AxisText()->SetDoDraw(false);
        TWO_DeviceContext information(nullptr);
        Chart->CalcDraw(information);
    }

    TWClass_WDTimeLineSeries& TimeLines() const { return *Chart->WDChartParams()->TimeLineDrawSeries()->Series(); }

    // A time-line series whose legend macro has been evaluated to the text, with one point.
    TWClass_WDTimeLineSerie& TimeLine(TWDTimeLineSerieType type, const QString& legend, bool withPoint = true) const
    {
        TWClass_WDTimeLineSerie& serie = *TimeLines().AddSerie(type, legend);
        TWClass_LegendMacros& macros = *serie.LegendMacros();
        while (macros.Count() > 0)
            macros.AtFree(0);
        macros.AddMacro(legend)->LegendText = legend;
        if (withPoint) {
            TWClass_Record* record = serie.Pictures().AppendRecord();
            record->SetValueReal(0, 6, 0.5);
            record->SetValueReal(1, 6, 0.5);
        }
        return serie;
    }

    TWClass_UserText& DesignText(const QString& name, const QString& text, double x, double y) const
    {
        auto* userText = Chart->WDChartParams()->ChartDesign()->UserTexts()->AddClassToCollection<TWClass_UserText>();
        userText->SetName(name);
        userText->SetText(text);
        userText->SetRXPos(x);
        userText->SetRYPos(y);
        return *userText;
    }

    QStringList ItemTexts() const
    {
        QStringList texts;
        const TWClass_LegendItems* items = Chart->LEGEND_GetItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i)
            texts << items->Item(i)->Text();
        return texts;
    }

    // What drawing the element directly records.
    QStringList Record() const
    {
        QStringList recorded;
        {
            TWO_DeviceContext dc(nullptr, &recorded);
            Chart->IntDrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), ChartTestSupport::PrintOptions());
        }
        return recorded;
    }

    const TW_SignRegistriesScope Registries;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawWDChart* Chart = nullptr;
};

} // namespace ChartLegendTestDetail

using namespace ChartLegendTestDetail;

// A stack over three source series gives one item per source with its stack outline, the last
// source first; the sources themselves, drawn as curves, keep their own items.
TEST(ChartLegend, AStackOverThreeSourcesListsThemLastFirst)
{
    TChart chart(wdtTimeLine);
    for (const QString& name : {u"Calcium"_s, u"Magnesium"_s, u"Sodium"_s}) {
        TWClass_WDTimeLineSerie& source = chart.TimeLine(wdtlsData, name);
        source.Graphic()->SetDrawCurve(true);
        source.Graphic()->SetShowInLegend(true);
    }
    TWClass_WDTimeLineSerie& stack = chart.TimeLine(wdtlsAggregation, u"Stack"_s);
    auto& aggregation = static_cast<TWClass_WDTimeLineAggregation&>(*stack.Aggregation());
    aggregation.SetStatisticType(tsm_Stack);
    aggregation.SourceSeries()->AddIDs({1, 2, 3});
    stack.StackGraphic()->SetPVBoolean(TWClass_WDTimeLineStackGraphic::PropDrawStack, true);
    chart.Chart->LEGEND_FinalCalculation();
    EXPECT_EQ(chart.ItemTexts(),
              (QStringList{u"Calcium"_s, u"Magnesium"_s, u"Sodium"_s, u"Sodium"_s, u"Magnesium"_s, u"Calcium"_s}));
    const TWClass_LegendItem& stacked = *chart.Chart->LEGEND_GetItems()->Item(3);
    ASSERT_EQ(stacked.LegendSymbols()->Count(), 1);
    EXPECT_TRUE(stacked.LegendSymbols()->CollectionItemClass(0)->InheritsFrom(TWClass_SignOutLine::StaticClass()));
}

// A time line whose series have no points lists its shown fixed lines only; a fixed line hidden or
// left out of the legend gives nothing.
TEST(ChartLegend, ATimeLineWithoutDataListsItsFixedLinesOnly)
{
    TChart chart(wdtTimeLine);
    TWClass_WDTimeLineSerie& nitrate = chart.TimeLine(wdtlsData, u"Nitrate"_s, false);
    nitrate.Graphic()->SetDrawCurve(true);
    nitrate.Graphic()->SetShowInLegend(true);
    struct TCase
    {
        const char16_t* Name;
        bool ShowLine;
        bool InLegend;
    };
    for (const TCase& line : {TCase{u"Limit 50 mg/l", true, true}, TCase{u"Hidden", false, true},
                              TCase{u"Not listed", true, false}}) {
        TWClass_WDTimeLineSerie& serie = chart.TimeLine(wdtlsFixedLine, QString::fromUtf16(line.Name), false);
        auto& fixed = static_cast<TWClass_WDTimeLineFixedLine&>(*serie.FixedLine());
        fixed.SetShowLine(line.ShowLine);
        fixed.SetPVBoolean(TWClass_WDTimeLineFixedLine::PropShowInLegend, line.InLegend);
    }
    chart.Chart->LEGEND_FinalCalculation();
    EXPECT_EQ(chart.ItemTexts(), QStringList{u"Limit 50 mg/l"_s});
    const TWClass_LegendItem& limit = *chart.Chart->LEGEND_GetItems()->Item(0);
    ASSERT_EQ(limit.LegendSymbols()->Count(), 1);
    EXPECT_TRUE(limit.LegendSymbols()->CollectionItemClass(0)->InheritsFrom(TWClass_Line::StaticClass()));
}

// A series' calculated lines follow its item: the legend text of the line when it has one, else
// the series' text and the name of the line's kind.
TEST(ChartLegend, CalculatedLinesFollowTheirSeriesWithTheNameOfTheirKind)
{
    TChart chart(wdtTimeLine);
    TWClass_WDTimeLineSerie& nitrate = chart.TimeLine(wdtlsData, u"Nitrate"_s);
    nitrate.Graphic()->SetDrawSymbols(true);
    nitrate.Graphic()->SetShowInLegend(true);
    auto& lines = static_cast<TWClass_WDTimeLineSpecials&>(*nitrate.CalculatedLines());
    struct TCase
    {
        TtlsLine Type;
        const char16_t* LegendText;
        uint16_t Name;
    };
    for (const TCase& line : {TCase{tlsl_max, u"", 6148}, TCase{tlsl_TrendLinear, u"", 1425},
                              TCase{tlsl_mean, u"Average of the year", 0}}) {
        auto* special = lines.AddClassToCollection<TWClass_WDTimeLineSpecial>();
        special->SetSLineType(line.Type);
        special->SetShowLine(true);
        special->SetPVBoolean(TWClass_WDTimeLineSpecial::PropShowInLegend, true);
        special->SetLegendText(QString::fromUtf16(line.LegendText));
    }
    chart.Chart->LEGEND_FinalCalculation();
    EXPECT_EQ(chart.ItemTexts(), (QStringList{u"Nitrate"_s, u"Nitrate "_s + LocalizedString(6148),
                                              u"Nitrate "_s + LocalizedString(1425), u"Average of the year"_s}));
    EXPECT_EQ(LocalizedString(6148), u"Maximum"_s);
}

// Single charts list each parameter by its title with its outline.
TEST(ChartLegend, SingleChartsListTheirParameters)
{
    TChart chart(wdtSingleCharts);
    TWClass_SingleChartParams& params = *chart.Chart->WDChart()->SingleCharts()->Params();
    params.AddParam(u"$WAN:CA$"_s, u"Calcium"_s);
    params.AddParam(u"$WAN:MG$"_s, u"Magnesium"_s);
    chart.Chart->LEGEND_FinalCalculation();
    EXPECT_EQ(chart.ItemTexts(), (QStringList{u"Calcium"_s, u"Magnesium"_s}));
}

// A diagram lists the series with points only, each with its symbol; a Stiff chart has no legend.
TEST(ChartLegend, ADiagramListsItsSeriesWithPoints)
{
    TChart chart(wdtPiper);
    TWClass_WDChartSeries& series = *chart.Chart->WDChartParams()->Series();
    for (const QString& name : {u"Well 1"_s, u"Well 2"_s}) {
        TWClass_WDChartSerie& serie = *series.AddSerie();
        auto& macros = *serie.ChildAs<TWClass_LegendMacros>(TWClass_WDChartSerie::PropLegendMacros);
        while (macros.Count() > 0)
            macros.AtFree(0);
        macros.AddMacro(name)->LegendText = name;
    }
    TWClass_Table& pictures = *series.Serie(1)->Pictures();
    while (pictures.ReadTableStructure()->FieldDefs()->Count() < 2)
        pictures.TableStructure()->FieldDefs()->AddTextFieldDef(
            u"C"_s + QString::number(pictures.ReadTableStructure()->FieldDefs()->Count()), 40, QString());
    pictures.AppendRecord()->SetValue(0, u"0.5"_s);
    chart.Chart->LEGEND_FinalCalculation();
    EXPECT_EQ(chart.ItemTexts(), QStringList{u"Well 2"_s});
    EXPECT_EQ(chart.Chart->LEGEND_GetItems()->Item(0)->LegendSymbols()->Count(), 1) << "the series' symbol";
    chart.Chart->WDChart()->SetChartType(wdtStiff);
    chart.Chart->LEGEND_FinalCalculation();
    EXPECT_TRUE(chart.ItemTexts().isEmpty());
}

// A design text named "%LEG:" with S and L takes legend line L of series S; every other name, a
// series that is not a number or a line outside the macros leaves it or gives "?".
TEST(ChartLegend, DesignTextPlaceholdersTakeTheLegendLinesOfTheirSeries)
{
    TChart chart(wdtTimeLine);
    for (const QString& name : {u"First"_s, u"Second"_s}) {
        TWClass_WDTimeLineSerie& serie = chart.TimeLine(wdtlsData, name);
        serie.LegendMacros()->AddMacro(u"line 2"_s)->LegendText = name + u" line 2"_s;
    }
    struct TCase
    {
        const char16_t* Name;
        const char16_t* Expected;
    };
    const TCase cases[] = {
        {u"%LEG:S=2,L=1", u"Second"},
        {u"Note %leg: s = 1 , l = 2 ", u"First line 2"},
        {u"%LEG:S=2,L=3", u"?"},
        {u"%LEG:S=x,L=1", u"unchanged"},
        {u"%LEG:L=1", u"unchanged"},
        {u"%LEG:S=3,L=1", u"unchanged"},
        {u"Legend S=1,L=1", u"unchanged"},
    };
    for (const TCase& c : cases)
        chart.DesignText(QString::fromUtf16(c.Name), u"unchanged"_s, 0.1, 0.9);
    chart.Chart->LEGEND_FinalCalculation();
    const TWClass_UserTexts& texts = *chart.Chart->WDChartParams()->ChartDesign()->UserTexts();
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        EXPECT_EQ(texts.UserText(i)->Text(), QString::fromUtf16(cases[i].Expected))
            << QString::fromUtf16(cases[i].Name).toStdString();
}

// Design texts stand at their chart positions; a clipped one at x 1.0 is drawn, at 1.01 it is not;
// an axis value is placed through the X and Y axis of an XY chart, but a triangle takes it as it is.
TEST(ChartLegend, DesignTextsAreClippedAndPlacedByAxisValuesWhereTheChartHasAxes)
{
    {
        TChart chart(wdtTimeLine);
        chart.DesignText(u"a"_s, u"On the edge"_s, 1.0, 0.5).SetClipText(true);
        chart.DesignText(u"b"_s, u"Beside"_s, 1.01, 0.5).SetClipText(true);
        chart.DesignText(u"c"_s, u"Beside, not clipped"_s, 1.01, 0.5);
        const QStringList written = chart.Record().filter(u"TextOut"_s);
        EXPECT_EQ(written.filter(u"On the edge"_s).size(), 1);
        EXPECT_EQ(written.filter(u"Beside"_s).size(), 1) << written.join(u'\n').toStdString();
        EXPECT_EQ(written.filter(u"Beside, not clipped"_s).size(), 1);
    }
    {
        TChart chart(wdtXY);
        for (TWClass_WDChartAxis* axis : {chart.Chart->WDChart()->XYChart()->XAxis(),
                                          chart.Chart->WDChart()->XYChart()->YAxis()}) {
            axis->AxisParams()->SetUserRange(true);
            axis->AxisParams()->SetUserVon(0);
            axis->AxisParams()->SetUserBis(200);
            axis->AxisParams()->CheckGesamtMinMax();
        }
        EXPECT_TRUE(chart.Chart->AllowAbsoluteDesigns());
        double x = 0;
        double y = 0;
        ASSERT_TRUE(chart.Chart->CheckUserElement(50, 150, true, true, x, y));
        EXPECT_DOUBLE_EQ(x, 0.25);
        EXPECT_DOUBLE_EQ(y, 0.75);
        EXPECT_DOUBLE_EQ(chart.Chart->GetDesignPolyPointX(0.25), 50);
        EXPECT_FALSE(chart.Chart->CheckUserElement(250, 150, true, true, x, y)) << "beyond the axis end";
    }
    {
        TChart chart(wdtTri);
        EXPECT_FALSE(chart.Chart->AllowAbsoluteDesigns());
        double x = 0;
        double y = 0;
        ASSERT_TRUE(chart.Chart->CheckUserElement(0.3, 0.2, true, true, x, y));
        EXPECT_DOUBLE_EQ(x, 0.3);
        EXPECT_DOUBLE_EQ(y, 0.2);
    }
}

// A design polyline is drawn through its chart points; clipped, the part outside the chart goes,
// and one lying wholly outside draws nothing.
TEST(ChartLegend, DesignPolylinesAreCutToTheChartWhenClipped)
{
    struct TCase
    {
        double X1, Y1, X2, Y2;
        bool Clip;
        double CutX2; // the end drawn; below 0 nothing is drawn
    };
    for (const TCase& c : {TCase{0.2, 0.5, 0.6, 0.5, false, 0.6}, TCase{0.2, 0.5, 1.4, 0.5, true, 1.0},
                           TCase{1.2, 0.5, 1.6, 0.5, true, -1}, TCase{1.2, 0.5, 1.6, 0.5, false, 1.6}}) {
        SCOPED_TRACE(c.X2);
        TChart chart(wdtTimeLine);
        TWClass_UserPolyLine& polyLine = *chart.Chart->WDChartParams()->ChartDesign()->UserPolyLines()->AddArea();
        polyLine.PolyPoints()->AddPoint(0, 0, c.X1, c.Y1, false);
        polyLine.PolyPoints()->AddPoint(0, 0, c.X2, c.Y2, false);
        polyLine.SetClipPoly(c.Clip);
        const std::optional<TWO_System> world = chart.Chart->CreateChartWorld();
        ASSERT_TRUE(world.has_value());
        QStringList recorded;
        {
            TWO_DeviceContext dc(nullptr, &recorded);
            chart.Chart->DrawChartDesignPolys(&dc, nullptr, TWO_System::CreatePage(2100, 2970), *world,
                                              ChartTestSupport::PrintOptions());
        }
        const QStringList lines = recorded.filter(u"Poly"_s);
        if (c.CutX2 < 0) {
            EXPECT_TRUE(lines.isEmpty()) << recorded.join(u'\n').toStdString();
            continue;
        }
        const QString expected = u"Polyline %1,%2 %3,%4"_s.arg(world->ConWX(c.X1))
                                     .arg(world->ConWY(c.Y1))
                                     .arg(world->ConWX(c.CutX2))
                                     .arg(world->ConWY(c.Y2));
        EXPECT_EQ(lines, QStringList{expected}) << recorded.join(u'\n').toStdString();
    }
}

// The frequency filter of a data source, at a gap of more than 0 and at most 2 days: the runs of
// points measured at most 2 days apart stay, each ending with a break; lone points go.
TEST(ChartLegend, TheFrequencyFilterKeepsRunsOfPointsMeasuredAtTheWantedFrequency)
{
    TChart chart(wdtTimeLine);
    TWClass_WDTimeLineSerie& serie = chart.TimeLine(wdtlsData, u"Level"_s, false);
    auto& frequency = static_cast<TWClass_WDMesFrequency&>(*serie.DataSource()->MesFrequency());
    frequency.SetStopValue(2);
    frequency.SetStopTimeType(tiaxrt_days);
    frequency.SetStopLessEqual(true);
    // Days 0, 1, 2 (a run), 10 (alone), 20, 22 (a run), 30 (alone), 30 again.
    const double days[] = {0, 1, 2, 10, 20, 22, 30, 30};
    for (const double day : days) {
        TWClass_Record* record = serie.Pictures().AppendRecord();
        record->SetValueReal(0, 6, 45292 + day);
        record->SetValueReal(1, 6, day);
    }
    serie.CheckMesFrequency();
    EXPECT_EQ(serie.Pictures().RecordCount(), int32_t(std::size(days))) << "the check is off";
    frequency.SetCheckMesFrequency(true);
    serie.CheckMesFrequency();
    QStringList kept;
    for (int32_t i = 0; i < serie.Pictures().RecordCount(); ++i) {
        const TWClass_Record* record = serie.Pictures().GetRecord(i);
        kept << u"%1%2"_s.arg(record->GetValueReal(qsizetype(1)))
                    .arg(record->GetValueInt(TWClass_WDTimeLineSerie::ColBreak) == 1 ? u"|"_s : QString());
    }
    EXPECT_EQ(kept, (QStringList{u"0"_s, u"1"_s, u"2|"_s, u"20"_s, u"22|"_s}));
}

namespace ChartLegendTestDetail {

// A stack over three source series on a time line, its records given as (x, value) per time step
// and source, and what drawing its series records.
struct TStack
{
    explicit TStack(TWDTimeLineStackGraphicType type)
    {
        for (const QString& name : {u"A"_s, u"B"_s, u"C"_s}) {
            TWClass_WDTimeLineSerie& source = Chart.TimeLine(wdtlsData, name, false);
            auto* outline = static_cast<TWClass_SignOutLine*>(source.Graphic()->StackSignOutLine());
            outline->OutLine()->SetStyle(1);
        }
        Stack = &Chart.TimeLine(wdtlsAggregation, u"Stack"_s, false);
        auto& aggregation = static_cast<TWClass_WDTimeLineAggregation&>(*Stack->Aggregation());
        aggregation.SetStatisticType(tsm_Stack);
        aggregation.SourceSeries()->AddIDs({1, 2, 3});
        Stack->StackGraphic()->SetPVBoolean(TWClass_WDTimeLineStackGraphic::PropDrawStack, true);
        Stack->StackGraphic()->SetPVWord16(TWClass_WDTimeLineStackGraphic::PropStackWide, 40);
        Stack->StackGraphic()->SetPVInt32(TWClass_WDTimeLineStackGraphic::PropBarWidth, 20);
        Stack->StackGraphic()->SetPVInt32(TWClass_WDTimeLineStackGraphic::PropBarSpacing, 10);
        static_cast<TWClass_WDTimeLineStackGraphic&>(*Stack->StackGraphic()).SetStackGraphicType(type);
        World = *Chart.Chart->CreateChartWorld();
    }
    // One time step: each source's value at x, then the stack as the aggregation makes it.
    void Step(double x, std::initializer_list<double> values) const
    {
        qsizetype k = 0;
        for (const double value : values) {
            TWClass_Record* record = Chart.TimeLines().Serie(k++)->Pictures().AppendRecord();
            record->SetValueReal(0, 6, x);
            record->SetValueReal(1, 6, value);
        }
        Chart.TimeLines().CalcAggregation(*Stack);
    }
    QStringList Record() const
    {
        QStringList recorded;
        {
            TWO_DeviceContext dc(nullptr, &recorded);
            if (const auto type = static_cast<TWClass_WDTimeLineStackGraphic&>(*Stack->StackGraphic()).StackGraphicType();
                type == wdtsStackTrend || type == wdtsPercentTrend)
                Chart.Chart->IntDrawStackFull(&dc, nullptr, TWO_System::CreatePage(2100, 2970), World,
                                              ChartTestSupport::PrintOptions(), *Stack);
            else
                Chart.Chart->IntDrawStack(&dc, nullptr, TWO_System::CreatePage(2100, 2970), World,
                                          ChartTestSupport::PrintOptions(), *Stack);
        }
        return recorded;
    }
    // The device rectangle of a segment as the filled polygon records it.
    QString Filled(int32_t x1, int32_t x2, double bottom, double top) const
    {
        const int32_t y1 = World.ConWY(bottom);
        const int32_t y2 = World.ConWY(top);
        return u"Polygon %1,%2 %1,%3 %4,%3 %4,%2"_s.arg(x1).arg(y1).arg(y2).arg(x2);
    }

    TChart Chart{wdtTimeLine};
    TWClass_WDTimeLineSerie* Stack = nullptr;
    TWO_System World;
};

} // namespace ChartLegendTestDetail

TEST(ChartStack, StackedSegmentsStandOnEachOtherAndAreCutAtTheChartTop)
{
    TStack stack(wdtsStack);
    stack.Step(0.25, {0.2, 0.3, 0.1});
    stack.Step(0.5, {0.0, 0.0, 0.0});
    stack.Step(0.75, {0.5, 0.4, 0.3});
    const QStringList recorded = stack.Record();
    const QStringList polygons = recorded.filter(u"Polygon"_s);
    const int32_t a = stack.World.ConWX(0.25);
    const int32_t c = stack.World.ConWX(0.75);
    EXPECT_EQ(polygons, (QStringList{stack.Filled(a - 20, a + 20, 0, 0.2), stack.Filled(a - 20, a + 20, 0.2, 0.5),
                                     stack.Filled(a - 20, a + 20, 0.5, 0.6), stack.Filled(c - 20, c + 20, 0, 0.5),
                                     stack.Filled(c - 20, c + 20, 0.5, 0.9), stack.Filled(c - 20, c + 20, 0.9, 1.0)}))
        << recorded.join(u'\n').toStdString();
    // The five whole segments show left side, top and right side; the cut one its two sides.
    EXPECT_EQ(recorded.filter(u"Polyline"_s).size(), 5) << recorded.join(u'\n').toStdString();
    const QString top = QString::number(stack.World.ConWY(1.0));
    EXPECT_TRUE(recorded.contains(u"Line %1 %2 %1 %3"_s.arg(c - 20).arg(stack.World.ConWY(0.9)).arg(top)))
        << recorded.join(u'\n').toStdString();
}

TEST(ChartStack, PercentStacksAreShareOfTheStepsLargestValueAndBarStacksStandSideBySide)
{
    {
        TStack stack(wdtsPercent);
        stack.Step(0.5, {0.2, 0.4, 0.1});
        const int32_t x = stack.World.ConWX(0.5);
        const QStringList polygons = stack.Record().filter(u"Polygon"_s);
        ASSERT_EQ(polygons.size(), 3);
        EXPECT_EQ(polygons.first(), stack.Filled(x - 20, x + 20, 0, 0.2 / 0.7));
        EXPECT_EQ(polygons.last(), stack.Filled(x - 20, x + 20, 0.6 / 0.7, 1.0)) << "the shares make the whole";
    }
    {
        TStack stack(wdtsBar);
        stack.Step(0.5, {0.2, 0.4, 0.1});
        const int32_t start = stack.World.ConWX(0.5) - (3 * 20 + 2 * 10) / 2;
        EXPECT_EQ(stack.Record().filter(u"Polygon"_s),
                  (QStringList{stack.Filled(start, start + 20, 0, 0.2), stack.Filled(start + 30, start + 50, 0, 0.4),
                               stack.Filled(start + 60, start + 80, 0, 0.1)}));
    }
}

TEST(ChartStack, StackedAreasNeedTwoTimeStepsAndRunToTheirFullHeight)
{
    TStack stack(wdtsStackTrend);
    stack.Step(0.25, {0.2, 0.3, 0.1});
    EXPECT_TRUE(stack.Record().filter(u"Polygon"_s).isEmpty());
    stack.Step(0.75, {0.4, 0.5, 0.6});
    const QStringList polygons = stack.Record().filter(u"Polygon"_s);
    ASSERT_EQ(polygons.size(), 6) << "two fills per source";
    const auto point = [&](double x, double y) {
        return u"%1,%2"_s.arg(stack.World.ConWX(x)).arg(stack.World.ConWY(y));
    };
    // The second source lies between the values of the first and its own.
    const QStringList corners{point(0.25, 0.2), point(0.25, 0.5), point(0.75, 0.4), point(0.75, 0.9)};
    EXPECT_EQ(polygons.at(2), u"Polygon "_s + corners.join(u' '));
    EXPECT_EQ(polygons.at(3).count(u','), 8);
    // The top band's total of 1.5 lies above the axis maximum; unlike bars, the area keeps that
    // corner instead of being cut at the chart top.
    const QStringList top{point(0.25, 0.5), point(0.25, 0.6), point(0.75, 0.9), point(0.75, 1.5)};
    EXPECT_EQ(polygons.at(4), u"Polygon "_s + top.join(u' '));
}

// A regression's curve result with both bands draws the high and the low band as curves through
// their points; with the high band only, one curve.
TEST(ChartStack, TheBandsOfARegressionCurveAreDrawnAsCurves)
{
    for (const TLevelType level : {tlt_BothBand, tlt_HighBand}) {
        SCOPED_TRACE(int(level));
        TChart chart(wdtTimeLine);
        TWClass_WDTimeLineSerie& serie = *chart.TimeLines().AddSerie(wdtlsRegression, u"R"_s);
        auto& regression = static_cast<TWClass_WDTimeLineRegression&>(*serie.Regression());
        auto* result = regression.CurveVisualResults()->AddClassToCollection<TWClass_CurveVisualResult>();
        result->SetLevelType(level);
        result->SetShowLine(true);
        result->CurveLine()->OutLine()->SetStyle(1);
        for (TWClass_Table* band : {result->TABLE_HighBand(), result->TABLE_LowBand()}) {
            if (!band)
                continue;
            const double offset = band == result->TABLE_HighBand() ? 0.1 : -0.1;
            for (const double x : {0.2, 0.5, 0.8}) {
                TWClass_Record* record = band->AppendRecord();
                record->SetValueReal(0, 6, x);
                record->SetValueReal(1, 6, 0.5 + offset);
            }
        }
        const std::optional<TWO_System> world = chart.Chart->CreateChartWorld();
        ASSERT_TRUE(world.has_value());
        QStringList recorded;
        {
            TWO_DeviceContext dc(nullptr, &recorded);
            chart.Chart->IntDrawVisResultsTables(*regression.CurveVisualResults(), &dc, nullptr,
                                                 TWO_System::CreatePage(2100, 2970), *world,
                                                 ChartTestSupport::PrintOptions(), false);
        }
        const QStringList curves = recorded.filter(u"Polyline"_s);
        EXPECT_EQ(curves.size(), level == tlt_BothBand ? 2 : 1) << recorded.join(u'\n').toStdString();
        const QString high = u"%1,%2"_s.arg(world->ConWX(0.2)).arg(world->ConWY(0.6));
        EXPECT_FALSE(curves.filter(high).isEmpty()) << recorded.join(u'\n').toStdString();
    }
}

// Stacked bars (the last step cut at the chart top) and stacked areas as the page shows them.
TEST(ChartStack, StackedBarsAndAreasMatchTheirReviewedPicture)
{
    const uint32_t colours[] = {0x3050D0, 0x30B050, 0xD07030};
    QImage image(1200 * 96 / 254, 1000 * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System page = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1200, 1000, image.rect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options = ChartTestSupport::PrintOptions();
        options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
        for (const TWDTimeLineStackGraphicType type : {wdtsStack, wdtsStackTrend}) {
            TStack stack(type);
            for (qsizetype k = 0; k < 3; ++k)
                static_cast<TWClass_SignOutLine*>(
                    stack.Chart.TimeLines().Serie(k)->Graphic()->StackSignOutLine())
                    ->SetSolidSingleColor(colours[k]);
            stack.Chart.Chart->SetElementPosition(100, type == wdtsStack ? 50 : 520, 1000, 430);
            TWO_DeviceContext information(nullptr);
            stack.Chart.Chart->CalcDraw(information);
            stack.World = *stack.Chart.Chart->CreateChartWorld();
            stack.Stack->StackGraphic()->SetPVWord16(TWClass_WDTimeLineStackGraphic::PropStackWide, 120);
            stack.Step(0.15, {0.2, 0.3, 0.1});
            stack.Step(0.5, {0.1, 0.2, 0.3});
            stack.Step(0.85, {0.5, 0.4, 0.3});
            stack.Chart.Chart->DrawTimeLineContour(&dc, nullptr, page, stack.World);
            if (type == wdtsStack)
                stack.Chart.Chart->IntDrawStack(&dc, nullptr, page, stack.World, options, *stack.Stack);
            else
                stack.Chart.Chart->IntDrawStackFull(&dc, nullptr, page, stack.World, options, *stack.Stack);
        }
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"chart-time-line-stacks"_s));
}
