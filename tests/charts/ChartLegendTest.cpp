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
