// The chart element in the quick view: which quick settings it takes by its chart type, what it
// fills into them and what it takes back, and its parameter tree without a linked object.
#include "ChartTestSupport.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/timeline/TW_QVC_TimeLineWizzard.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineLeftAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineRightAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleLeft.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleRight.h"
#include "graphics/documents/quickview/TW_QVC_XAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_XAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_XAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_YAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_YAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_YAxisScale.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace ChartQuickViewTestDetail {

// One selector of each class the chart may handle, by name for the failure messages.
using TSelectorMaker = std::function<std::unique_ptr<TW_Borlex>()>;
template <class T> std::pair<const char*, TSelectorMaker> Maker(const char* name)
{
    return {name, [] { return std::unique_ptr<TW_Borlex>(TW_Borlex::CreateRoot<T>().release()); }};
}

const std::vector<std::pair<const char*, TSelectorMaker>>& AllSelectors()
{
    static const std::vector<std::pair<const char*, TSelectorMaker>> makers = {
        Maker<TWClass_QVC_XAxisParam>("X parameter"),
        Maker<TWClass_QVC_YAxisParam>("Y parameter"),
        Maker<TWClass_QVC_XAxisRange>("X range"),
        Maker<TWClass_QVC_YAxisRange>("Y range"),
        Maker<TWClass_QVC_XAxisScale>("X scale"),
        Maker<TWClass_QVC_YAxisScale>("Y scale"),
        Maker<TWClass_QVC_TimeLineLeftAxisParam>("left parameter"),
        Maker<TWClass_QVC_TimeLineRightAxisParam>("right parameter"),
        Maker<TWClass_QVC_TimeLineAxisRange>("time range"),
        Maker<TWClass_QVC_TimeLineStartRelative>("relative start"),
        Maker<TWClass_QVC_TimeLineTimeAxisScale>("time scale"),
        Maker<TWClass_QVC_TimeLineYAxisScaleLeft>("left scale"),
        Maker<TWClass_QVC_TimeLineYAxisScaleRight>("right scale"),
        Maker<TWClass_QVC_TimeLine_Wizzard>("assistant"),
        Maker<TWClass_QVC_SelectionSelElement>("selection"),
    };
    return makers;
}

// The names of the selectors the chart handles, in the order of AllSelectors.
QStringList Handled(TWClass_DrawWDChart& chart)
{
    QStringList names;
    for (const auto& [name, make] : AllSelectors()) {
        const std::unique_ptr<TW_Borlex> selector = make();
        if (chart.QView_IAmQVClassHandler(selector.get()) == &chart)
            names.append(QString::fromLatin1(name));
    }
    return names;
}

std::unique_ptr<TWClass_DrawWDChart> Chart(TCTO_DiagrammTyp type)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    chart->SetElementPosition(100, 100, 1000, 800);
    chart->WDChart()->SetChartType(type);
    return chart;
}

} // namespace ChartQuickViewTestDetail

using namespace ChartQuickViewTestDetail;

// An XY chart of values takes all six axis settings; one whose records build the X categories
// only the Y range; a Schoeller chart the range and scale of its value axis; the others none.
TEST(ChartQuickView, EachChartTypeHandlesItsAxisSettings)
{
    const QStringList allXY = {u"X parameter"_s, u"Y parameter"_s, u"X range"_s,
                               u"Y range"_s,     u"X scale"_s,     u"Y scale"_s};
    struct TCase
    {
        const char* Name;
        TCTO_DiagrammTyp Type;
        bool Categories;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"XY", wdtXY, false, allXY},
        {"XY categories", wdtXY, true, {u"Y range"_s}},
        {"Schoeller", wdtSchoeller, false, {u"Y range"_s, u"Y scale"_s}},
        {"Piper", wdtPiper, false, {}},
        {"triangle", wdtTri, false, {}},
        {"Stiff", wdtStiff, false, {}},
        {"unknown", wdtUnknown, false, {}},
    };
    for (const TCase& test : cases) {
        auto chart = Chart(test.Type);
        chart->WDChart()->XYChart()->XParameter()->SetRecordsBuildXCategories(test.Categories);
        EXPECT_EQ(Handled(*chart), test.Expected) << test.Name;
    }
}

// A time line offers its time range with an absolute start and end, the relative start only for a
// relative start; the Y scales only where the axis draws ticks; the assistant only with
// "NetworkPlenk".
TEST(ChartQuickView, ATimeLineHandlesItsRangeByStartTypeAndTheAssistantOnlyWithNetworkPlenk)
{
    auto chart = Chart(wdtTimeLine);
    TWClass_WDTimeLineChart& timeLine = *chart->WDChart()->TimeLineChart();
    TWClass_WDTimeAxisRange& range = *timeLine.TimeAxis()->AxisRange();
    range.SetStartType(tiaxt_absolut);
    range.SetEndType(tiaxt_absolut);
    timeLine.LeftYAxis()->SetDrawTicks(true);
    timeLine.RightYAxis()->SetDrawTicks(false);
    EXPECT_EQ(Handled(*chart), (QStringList{u"left parameter"_s, u"right parameter"_s, u"time range"_s,
                                            u"time scale"_s, u"left scale"_s}));

    range.SetStartType(tiaxt_relativ);
    range.SetEndType(tiaxt_now);
    timeLine.LeftYAxis()->SetDrawTicks(false);
    timeLine.RightYAxis()->SetDrawTicks(true);
    EXPECT_EQ(Handled(*chart), (QStringList{u"left parameter"_s, u"right parameter"_s, u"relative start"_s,
                                            u"time scale"_s, u"right scale"_s}));
    // A relative end alone keeps the absolute range away, and no relative start is offered.
    range.SetStartType(tiaxt_absolut);
    range.SetEndType(tiaxt_relativ);
    EXPECT_FALSE(Handled(*chart).contains(u"time range"_s));
    EXPECT_FALSE(Handled(*chart).contains(u"relative start"_s));

    const ChartTestSupport::TPlenkScope plenk;
    EXPECT_TRUE(Handled(*chart).contains(u"assistant"_s));
    // The assistant belongs to time lines only.
    auto xy = Chart(wdtXY);
    EXPECT_FALSE(Handled(*xy).contains(u"assistant"_s));
}

// Preparing a left axis parameter for a time line without a series on the left, or with one
// without a formula, leaves the setting as it is; with a formula there the setting shows it, the
// axis' range and title. A changed range goes into the chart, which is calculated again.
TEST(ChartQuickView, TheLeftAxisParameterIsPreparedOnlyWithASeriesOnTheLeft)
{
    auto chart = Chart(wdtTimeLine);
    TWClass_WDTimeLineChart& timeLine = *chart->WDChart()->TimeLineChart();
    TWClass_WDTimeLineSeries& series = *chart->WDChartParams()->TimeLineDrawSeries()->Series();
    TWClass_WDTimeLineSerie* right = series.AddSerie(wdtlsData, u"Nitrate"_s);
    right->Calculation()->SetAxisType(tlca_aRight);
    right->DataSource()->SetFormula(u"$WAN:NO3$"_s);
    TWClass_ValueAxisParams& left = *timeLine.LeftYAxis()->AxisParams();
    left.SetUserRange(true);
    left.SetUserVon(0);
    left.SetUserBis(80);
    left.SetDecimals(1);
    timeLine.LeftYAxis()->SetTitle(u"Chloride"_s);

    auto selector = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineLeftAxisParam>();
    selector->SetAxisLabel(u"untouched"_s);
    EXPECT_FALSE(chart->QView_PrepareConfigClass(selector.get()));
    EXPECT_EQ(selector->AxisLabel(), u"untouched"_s);
    EXPECT_FALSE(selector->UserRange());

    // A series on the left without a formula gives nothing to show either.
    TWClass_WDTimeLineSerie* chloride = series.AddSerie(wdtlsData, u"Chloride"_s);
    chloride->Calculation()->SetAxisType(tlca_aLeft);
    EXPECT_FALSE(chart->QView_PrepareConfigClass(selector.get()));
    EXPECT_EQ(selector->AxisLabel(), u"untouched"_s);

    chloride->DataSource()->SetFormula(u"$WAN:CL$"_s);
    ASSERT_TRUE(chart->QView_PrepareConfigClass(selector.get()));
    EXPECT_EQ(selector->Formula(), u"$WAN:CL$"_s);
    EXPECT_EQ(selector->AxisLabel(), u"Chloride"_s);
    EXPECT_TRUE(selector->UserRange());
    EXPECT_EQ(selector->UserBis(), 80.0);
    EXPECT_EQ(selector->Decimals(), 1);
    // Preparing changed nothing in the chart: the right series keeps its own formula.
    EXPECT_EQ(right->DataSource()->Formula(), u"$WAN:NO3$"_s);

    selector->SetUserBis(120);
    selector->SetFormula(u"$WAN:SO4$"_s);
    chart->QView_DoPropChange(selector.get(), selector->ClassChangeMsg());
    EXPECT_EQ(left.UserBis(), 120.0);
    EXPECT_EQ(chloride->DataSource()->Formula(), u"$WAN:SO4$"_s);
    EXPECT_EQ(right->DataSource()->Formula(), u"$WAN:NO3$"_s);
}

// The time window is filled from the chart and assigned back (its types become absolute); the
// relative start likewise, which sets the end to now. The XY settings are filled and assigned but
// report false; a setting of a class the chart does not handle changes nothing.
TEST(ChartQuickView, PreparingFillsTheSettingAndAssignsItBack)
{
    auto chart = Chart(wdtTimeLine);
    TWClass_WDTimeAxisRange& range = *chart->WDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    range.SetStartType(tiaxt_relativ);
    range.SetStartRelativeType(tiaxrt_months);
    range.SetStartRelative(6);
    range.SetStartRelativeRound(false);
    range.SetEndType(tiaxt_auto);
    auto relative = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineStartRelative>();
    ASSERT_TRUE(chart->QView_PrepareConfigClass(relative.get()));
    EXPECT_EQ(relative->StartRelative(), 6u);
    EXPECT_EQ(relative->StartRelativeType(), tiaxrt_months);
    EXPECT_TRUE(range.StartRelativeRound());
    EXPECT_EQ(range.EndType(), tiaxt_now);
    // Not offered for this chart: the window is neither prepared nor applied.
    auto window = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineAxisRange>();
    window->SetStartAbsolute(43831.0);
    EXPECT_FALSE(chart->QView_PrepareConfigClass(window.get()));
    chart->QView_DoPropChange(window.get(), window->ClassChangeMsg());
    EXPECT_EQ(range.StartType(), tiaxt_relativ);

    auto xy = Chart(wdtXY);
    TWClass_ValueAxisParams& x = *xy->WDChart()->XYChart()->XAxis()->AxisParams();
    x.SetUserRange(true);
    x.SetUserVon(2);
    x.SetUserBis(9);
    auto xRange = TW_Borlex::CreateRoot<TWClass_QVC_XAxisRange>();
    EXPECT_FALSE(xy->QView_PrepareConfigClass(xRange.get()));
    EXPECT_TRUE(xRange->UserRange());
    EXPECT_EQ(xRange->UserVon(), 2.0);
    EXPECT_EQ(xRange->UserBis(), 9.0);
    xRange->SetUserBis(12.5);
    xy->QView_DoPropChange(xRange.get(), xRange->ClassChangeMsg());
    EXPECT_EQ(x.UserBis(), 12.5);
    // A categories chart ignores the X range.
    xy->WDChart()->XYChart()->XParameter()->SetRecordsBuildXCategories(true);
    xRange->SetUserBis(30);
    xy->QView_DoPropChange(xRange.get(), xRange->ClassChangeMsg());
    EXPECT_EQ(x.UserBis(), 12.5);
}

// With "NetworkPlenk" the assistant takes the measured series' lines "Geländehöhe" and "Maximum"
// and gives them back, and the chart takes the assistant's series and time window.
TEST(ChartQuickView, TheAssistantShowsAndHidesTheLinesOfTheMeasuredSeries)
{
    auto chart = Chart(wdtTimeLine);
    TWClass_WDTimeLineSeries& series = *chart->WDChartParams()->TimeLineDrawSeries()->Series();
    TWClass_WDTimeLineSerie* measured = series.AddSerie(wdtlsData, u"Messwertserie"_s);
    auto* lines = dynamic_cast<TWClass_WDTimeLineSpecials*>(measured->CalculatedLines());
    ASSERT_NE(lines, nullptr);
    auto* ground = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    ground->SetLegendText(u"Geländehöhe"_s);
    ground->SetShowLine(false);
    auto* maximum = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    maximum->SetLegendText(u"Maximum"_s);
    maximum->SetShowLine(true);

    auto wizard = TW_Borlex::CreateRoot<TWClass_QVC_TimeLine_Wizzard>();
    EXPECT_FALSE(chart->QView_PrepareConfigClass(wizard.get()));
    const ChartTestSupport::TPlenkScope plenk;
    ASSERT_TRUE(chart->QView_PrepareConfigClass(wizard.get()));
    EXPECT_FALSE(wizard->ShowGelaendehoehe());
    EXPECT_TRUE(wizard->ShowMaximum());
    ASSERT_EQ(wizard->Series()->Count(), 1);

    wizard->SetShowGelaendehoehe(true);
    wizard->SetShowMaximum(false);
    wizard->SetTimeScale_Auto(false);
    wizard->SetTimeScale_UserStart(43831.0);
    wizard->SetTimeScale_UserEnd(44196.0);
    chart->QView_DoPropChange(wizard.get(), wizard->ClassChangeMsg());
    // The chart's series are the assistant's copies, its lines switched.
    const TWClass_WDTimeLineSerie* copied = series.Serie(0);
    ASSERT_NE(copied, nullptr);
    const auto* copiedLines = dynamic_cast<const TWClass_WDTimeLineSpecials*>(copied->CalculatedLines());
    ASSERT_EQ(copiedLines->Count(), 2);
    EXPECT_TRUE(copiedLines->Line(0)->ShowLine());
    EXPECT_FALSE(copiedLines->Line(1)->ShowLine());
    const TWClass_WDTimeAxisRange& range = *chart->WDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    EXPECT_EQ(range.StartType(), tiaxt_absolut);
    EXPECT_EQ(range.StartAbsolute(), 43831.0);
    EXPECT_EQ(range.EndAbsolute(), 44196.0);
}

// Preparing the assistant writes it back to the chart: the left axis takes 2 decimals and an
// automatic division, and the time window stays as the chart had it, an absolute one with its
// dates, an automatic one automatic, a relative one ending now (which the assistant cannot show)
// untouched.
TEST(ChartQuickView, PreparingTheAssistantWritesItBackAndKeepsTheTimeWindow)
{
    struct TCase
    {
        const char* Name;
        TTisType Start;
        TTisType End;
        bool WizardAuto;
    };
    const TCase cases[] = {
        {"absolute", tiaxt_absolut, tiaxt_absolut, false},
        {"automatic", tiaxt_auto, tiaxt_auto, true},
        {"relative to now", tiaxt_relativ, tiaxt_now, true},
        {"absolute to now", tiaxt_absolut, tiaxt_now, true},
    };
    const ChartTestSupport::TPlenkScope plenk;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        auto chart = Chart(wdtTimeLine);
        chart->WDChartParams()->TimeLineDrawSeries()->Series()->AddSerie(wdtlsData, u"Messwertserie"_s);
        TWClass_WDTimeAxisRange& range = *chart->WDChart()->TimeLineChart()->TimeAxis()->AxisRange();
        range.SetStartType(test.Start);
        range.SetEndType(test.End);
        range.SetStartAbsolute(43831.0);
        range.SetEndAbsolute(44196.0);
        range.SetStartRelative(6);
        TWClass_ValueAxisParams& left = *chart->WDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
        left.SetDecimals(0);
        left.SetUserRange(true);
        left.SetUserVon(5);
        left.SetUserBis(25);

        auto wizard = TW_Borlex::CreateRoot<TWClass_QVC_TimeLine_Wizzard>();
        ASSERT_TRUE(chart->QView_PrepareConfigClass(wizard.get()));
        EXPECT_EQ(wizard->TimeScale_Auto(), test.WizardAuto);
        EXPECT_EQ(wizard->TimeScale_UserStart(), 43831.0);
        EXPECT_EQ(wizard->TimeScale_UserEnd(), 44196.0);
        EXPECT_EQ(range.StartType(), test.Start);
        EXPECT_EQ(range.EndType(), test.End);
        EXPECT_EQ(range.StartAbsolute(), 43831.0);
        EXPECT_EQ(range.EndAbsolute(), 44196.0);
        EXPECT_EQ(range.StartRelative(), 6u);
        EXPECT_EQ(left.Decimals(), 2);
        EXPECT_FALSE(left.UseAnzahlHaupt());
        EXPECT_TRUE(left.UserRange());
        EXPECT_EQ(left.UserVon(), 5.0);
        EXPECT_EQ(left.UserBis(), 25.0);
    }
}

// A chart's design loads the sign libraries of its areas, renamed first when a replacement is
// given, and keeps the names without one.
TEST(ChartQuickView, TheDesignsAreasTakeTheReplacementSignLibrary)
{
    auto chart = Chart(wdtPiper);
    TWClass_UserPolyLines* areas = chart->WDChartParams()->ChartDesign()->UserPolyLines();
    ASSERT_NE(areas, nullptr);
    TWClass_MergedSign* signs[2] = {};
    for (TWClass_MergedSign*& sign : signs) {
        TWClass_UserPolyLine* area = areas->AddArea();
        ASSERT_NE(area->SignOutLine(), nullptr);
        ASSERT_NE(area->SignOutLine()->Sign(), nullptr);
        sign = area->SignOutLine()->Sign()->SignDefs();
        ASSERT_NE(sign, nullptr);
        sign->SetSignTab(u"OLDSIGNS"_s);
    }
    chart->LoadSgnSymTabs(QString());
    for (const TWClass_MergedSign* sign : signs)
        EXPECT_EQ(sign->SignTab(), u"OLDSIGNS"_s);
    chart->LoadSgnSymTabs(u"BRLXDEF"_s);
    for (const TWClass_MergedSign* sign : signs)
        EXPECT_EQ(sign->SignTab(), u"BRLXDEF"_s);
}

// Without a linked object every tree stays empty and still answers, with hint 2715; the chart
// offers nothing to the clipboard.
TEST(ChartQuickView, WithoutALinkedObjectTheParameterTreeIsEmptyAndTheHintIs2715)
{
    auto chart = Chart(wdtXY);
    EXPECT_EQ(chart->TabList_GetInfoHint(0), LocalizedString(2715));
    EXPECT_EQ(
        LocalizedString(2715),
        u"This list contains no values, when the current graphic element is not linked to an object."_s);
    TW_Borlex* edited[] = {chart->WDChart()->XYChart()->XParameter(), chart->WDChart()->XYChart()->YAxis(),
                           chart->WDChartParams()->Series()->AddSerie()->DataSource()};
    for (TW_Borlex* source : edited) {
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        QString hint;
        EXPECT_TRUE(chart->BuildParameterTree(source, 0, hint, tree.get()));
        EXPECT_EQ(hint, LocalizedString(2715));
        EXPECT_EQ(tree->RootNode(), nullptr);
    }
    TTW_ClipboardInfo info;
    info.ItemClassName = u"before"_s;
    chart->GetClipboardInfo(nullptr, info);
    EXPECT_TRUE(info.ItemClassName.isEmpty());
}

// On a portal page a time line whose time axis has a condition link gives the areas of its axis
// labels, each with its tick's date: 2020 from the left end of the chart, 2030 from the right
// end; a time line without links and an XY chart give none.
TEST(ChartQuickView, AnAxisLinkedTimeLineGivesTheAreasOfItsLabelsOnAPortalPage)
{
    auto chart = Chart(wdtTimeLine);
    TWClass_WDTimeLineAxis& axis = *chart->WDChart()->TimeLineChart()->TimeAxis();
    axis.AxisScale()->SetAnzahlHaupt(0);
    axis.AxisText()->SetDoDrawStartEnd(false);
    TWClass_WDTimeLineSeries& series = *chart->WDChartParams()->TimeLineDrawSeries()->Series();
    series.MinTimeStamp = 43831.0; // 01.01.2020
    series.MaxTimeStamp = 47484.0; // 01.01.2030
    const TWO_System page(0, 0, 2100, 2970, 0, 0, 2100, 2970, false, UnFit);
    auto none = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    chart->PORTAL_GetLinkMap(page, *none);
    EXPECT_EQ(none->Item(0), nullptr);

    TWClass_WLLink* link = axis.ConditionLinks()->AddConditionLink()->WLLink();
    ASSERT_NE(link, nullptr);
    link->SetLinkType(TWLinkType::glinkt_GoToURL);
    link->LinkGoToURL()->SetURLMacro(u"day=$%PORTAL_TIMEAXIS_TICKDATETIME$"_s);
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    chart->PORTAL_GetLinkMap(page, *items);
    // Link macros give dates as day numbers (days since 30.12.1899).
    const std::pair<const char16_t*, int32_t> expected[] = {
        {u"day=43831", 100 + chart->ChartXOffset()}, {u"day=47484", 1100 - chart->ChartXOffset()}};
    for (int i = 0; i < 2; ++i) {
        const TWClass_LinkMapItem* item = items->Item(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_TRUE(item->URLParams().startsWith(QString::fromUtf16(expected[i].first)))
            << item->URLParams().toStdString();
        TWRect area;
        item->PolyPoints()->CalculateExtention(area);
        // Starting at its tick (the labels' font aligns left), below the chart's bottom edge.
        EXPECT_NEAR(std::min(area.Left, area.Right), expected[i].second, 1) << i;
        EXPECT_GT(std::abs(area.Right - area.Left), 20) << i;
        EXPECT_GE(std::min(area.Top, area.Bottom), 900 - chart->ChartYOffset() - 1) << i;
    }
    EXPECT_EQ(items->Item(2), nullptr);

    auto xy = Chart(wdtXY);
    auto nothing = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    xy->PORTAL_GetLinkMap(page, *nothing);
    EXPECT_EQ(nothing->Item(0), nullptr);
}

// The selection parameters marked for the quick view in the pre-selections of the data sources:
// a time line's series, the chart series of other charts; a changed parameter goes to the
// selector of its name only. A chart without such selectors leaves the selection setting alone.
TEST(ChartQuickView, TheQuickSelectorsOfTheDataSourcesAreOfferedAndTakeTheChangedParameter)
{
    const auto addSelector = [](TWClass_PreSelection& preSelection, const QString& name, bool quick) {
        auto* selector = preSelection.Selectors()->AddClassToCollection<TWClass_Selector>();
        selector->SetSelectorName(name);
        selector->SetAllowQuickConfig(quick);
        return selector;
    };
    auto selection = TW_Borlex::CreateRoot<TWClass_QVC_SelectionSelElement>();
    auto piper = Chart(wdtPiper);
    TWClass_WDChartSerie* serie = piper->WDChartParams()->Series()->AddSerie();
    addSelector(*serie->DataSource()->PreSelection(), u"Hidden"_s, false);
    QStringList names;
    EXPECT_FALSE(piper->QView_HasQVSelectors(names));
    EXPECT_EQ(piper->QView_IAmQVClassHandler(selection.get()), nullptr);
    TWClass_Selector* aquifer = addSelector(*serie->DataSource()->PreSelection(), u"Aquifer"_s, true);
    ASSERT_TRUE(piper->QView_HasQVSelectors(names));
    EXPECT_EQ(names, QStringList{u"Aquifer"_s});
    EXPECT_EQ(piper->QView_IAmQVClassHandler(selection.get()), piper.get());
    EXPECT_EQ(piper->QView_GetQVSelector(u"aquifer"_s), aquifer);
    EXPECT_TRUE(piper->QView_SelectorParamChange(u"Aquifer"_s, u"'GW2'"_s));
    EXPECT_EQ(aquifer->ExpressionMacro(), u"'GW2'"_s);
    EXPECT_FALSE(piper->QView_SelectorParamChange(u"Hidden"_s, u"'x'"_s));

    auto timeLine = Chart(wdtTimeLine);
    TWClass_WDTimeLineSerie* nitrate =
        timeLine->WDChartParams()->TimeLineDrawSeries()->Series()->AddSerie(wdtlsData, u"Nitrate"_s);
    TWClass_Selector* well = addSelector(*nitrate->DataSource()->PreSelection(), u"Well"_s, true);
    names.clear();
    ASSERT_TRUE(timeLine->QView_HasQVSelectors(names));
    EXPECT_EQ(names, QStringList{u"Well"_s});
    EXPECT_EQ(timeLine->QView_GetQVSelector(u"Well"_s), well);
    EXPECT_TRUE(timeLine->QView_SelectorParamChange(u"Well"_s, u"'B 2'"_s));
    EXPECT_EQ(well->ExpressionMacro(), u"'B 2'"_s);
}

// A renamed frame query is renamed in the series of both kinds that read it ("-> " and its name);
// every query name they read is listed.
TEST(ChartQuickView, ARenamedFrameQueryIsRenamedInTheTimeLineAndTheChartSeries)
{
    auto chart = Chart(wdtTimeLine);
    TWClass_WDTimeLineSerie* nitrate =
        chart->WDChartParams()->TimeLineDrawSeries()->Series()->AddSerie(wdtlsData, u"Nitrate"_s);
    nitrate->DataSource()->SetQueryName(u"-> Wells"_s);
    TWClass_WDChartSerie* serie = chart->WDChartParams()->Series()->AddSerie();
    serie->DataSource()->SetQueryName(u"-> Wells"_s);
    QStringList used;
    chart->DATA_HandleFrameQueryNames(u"Wells"_s, u"Springs"_s, used);
    EXPECT_EQ(nitrate->DataSource()->QueryName(), u"-> Springs"_s);
    EXPECT_EQ(serie->DataSource()->QueryName(), u"-> Springs"_s);
    EXPECT_EQ(used.count(u"-> Springs"_s), 2) << used.join(u", "_s).toStdString();
}
