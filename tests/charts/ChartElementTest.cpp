// The chart element: the class the chart tool creates, its margins around the chart area, the
// chart world of every chart type, the pages of single charts and what an empty chart draws.

#include "ChartTestSupport.h"
#include "TW_FakeGraphic.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/documents/hooks/IBorlexElementKinds.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ChartElementTestDetail {

// A chart element of 1000 x 800 at (100, 200) on a page of its own.
struct TChartOnPage
{
    explicit TChartOnPage(TCTO_DiagrammTyp type)
    {
        Chart = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawWDChart>());
        Chart->SetElementPosition(100, 200, 1000, 800);
        Chart->WDChart()->SetChartType(type);
        SetTexts(false, false);
    }
    TWClass_WDChartTemplate& Template() const { return *Chart->WDChartParams()->ChartTemplate(); }
    void SetTexts(bool labels, bool names) const
    {
        Template().Labels()->SetDoDraw(labels);
        Template().Parameters()->SetDoDraw(names);
    }
    void Calculate() const
    {
        TWO_DeviceContext information(nullptr);
        Chart->CalcDraw(information);
    }
    QStringList Draw() const
    {
        QStringList recorded;
        TWO_DeviceContext dc(nullptr, &recorded);
        TWL_DrawOptions options;
        Chart->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
        return recorded;
    }
    // The height of a text in the font of the template's labels, in page units.
    int32_t LabelHeight(const QString& text) const
    {
        const TWO_System page = TWO_System::CreatePage(Chart->GetGraphPageFX(), Chart->GetGraphPageFY());
        int32_t height = 0;
        int32_t width = 0;
        Template().Labels()->Font()->GetTextExtend(&page, text, height, width);
        return height;
    }

    ChartTestSupport::TInstalledChartHooks Hooks;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawWDChart* Chart = nullptr;
};

} // namespace ChartElementTestDetail

using namespace ChartElementTestDetail;

// The chart tool's kind is the chart element, a new one a time line; the kinds of the logs still
// come from their hook, whichever of the two was installed first.
TEST(ChartElement, TheChartKindIsTheChartElementAndTheOtherKindsStayWithTheirHook)
{
    TLogElementKindsHook::Install();
    {
        ChartTestSupport::TInstalledChartHooks hooks;
        const IBorlexElementKinds& kinds = IBorlexElementKinds::Current();
        EXPECT_EQ(kinds.ElementClass(WLOT_DrawWDChart), &TWClass_DrawWDChart::StaticClass());
        EXPECT_EQ(kinds.ElementClass(WLOT_DrawLog), &TWClass_DrawLog::StaticClass());
        EXPECT_EQ(kinds.ElementClass(WLOT_Null), nullptr);
    }
    TLogElementKindsHook::Remove();

    auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    EXPECT_EQ(chart->Basic()->Ident(), WLOT_DrawWDChart);
    EXPECT_EQ(chart->WDChart()->ChartType(), wdtTimeLine);
    EXPECT_EQ(chart->GetUserClassName(), u"Measurement value graphic"_s);
    chart->Basic()->SetElementName(u"Nitrate"_s);
    EXPECT_EQ(chart->GetUserClassName(), u"Nitrate"_s);
    EXPECT_EQ(chart->GetObjName(), u"Measurement value graphic"_s);
    int32_t wide = 0;
    int32_t begin = -1;
    int32_t end = -1;
    EXPECT_TRUE(chart->GetMinElWide(-1, wide, begin, end));
    EXPECT_EQ(wide, 400);
    EXPECT_EQ(begin, 0);
    EXPECT_EQ(end, 0);
}

// Every chart type's world on the chart area: stretched types fill it corner to corner; types of
// equal scales keep one scale, are centred and touch two opposite sides. Stiff charts use 0..2
// while their X axis is mirrored, else -1..1.
TEST(ChartElement, EachChartTypeMapsItsWorldOntoTheChartArea)
{
    struct TCase
    {
        TCTO_DiagrammTyp Type;
        bool Mirrored;
        double Left, Top, Right, Bottom;
        bool Equal;
    };
    const TCase cases[] = {
        {wdtTri, false, 0, 0.866, 1, 0, true},
        {wdtGeneseBbg, false, -0.866, 1, 1, -0.866, true},
        {wdtPiper, false, -1.02, 1.752, 1.02, 0, true},
        {wdtDurov, false, -0.866, 1.866, 1, 0, true},
        {wdtCircle, false, -1, -1, 1, 1, true},
        {wdtStiff, true, 0, 1, 2, 0, true},
        {wdtStiff, false, -1, 1, 1, 0, true},
        {wdtXY, false, 0, 1, 1, 0, false},
        {wdtSingleCharts, false, 0, 1, 1, 0, false},
        {wdtGrain, false, 0, 1, 1, 0, false},
        {wdtSchoeller, false, 0, 1, 1, 0, false},
        {wdtTimeLine, false, 0, 1, 1, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Type) * 10 + c.Mirrored);
        TChartOnPage page(c.Type);
        page.Chart->WDChart()->StiffChart()->AxisX()->AxisParams()->SetSpiegel(c.Mirrored);
        page.Calculate();
        const int32_t dx = page.Chart->ChartXOffset();
        const int32_t dy = page.Chart->ChartYOffset();
        const int32_t top = 200 + (c.Type == wdtTimeLine ? page.Chart->TimeLineYTopYOffset() : dy);
        const int32_t left = 100 + dx;
        const int32_t right = 1100 - dx;
        const int32_t bottom = 1000 - dy;
        const std::optional<TWO_System> world = page.Chart->CreateChartWorld();
        ASSERT_TRUE(world.has_value());
        const int32_t x1 = world->ConWX(c.Left);
        const int32_t x2 = world->ConWX(c.Right);
        const int32_t y1 = world->ConWY(c.Top);
        const int32_t y2 = world->ConWY(c.Bottom);
        EXPECT_LT(x1, x2);
        EXPECT_LT(y1, y2) << "the world's top is the chart's top on the page";
        EXPECT_NEAR((x1 + x2) / 2.0, (left + right) / 2.0, 1.0);
        EXPECT_NEAR((y1 + y2) / 2.0, (top + bottom) / 2.0, 1.0);
        if (!c.Equal) {
            EXPECT_NEAR(x1, left, 1);
            EXPECT_NEAR(x2, right, 1);
            EXPECT_NEAR(y1, top, 1);
            EXPECT_NEAR(y2, bottom, 1);
            continue;
        }
        // One scale, to the page unit the fitted area is rounded to.
        EXPECT_NEAR(std::abs(world->WorldXS) / std::abs(world->WorldYS), 1.0, 2e-3);
        EXPECT_GE(x1, left - 1);
        EXPECT_LE(x2, right + 1);
        EXPECT_GE(y1, top - 1);
        EXPECT_LE(y2, bottom + 1);
        const bool fillsWidth = std::abs(x1 - left) <= 1 && std::abs(x2 - right) <= 1;
        const bool fillsHeight = std::abs(y1 - top) <= 1 && std::abs(y2 - bottom) <= 1;
        EXPECT_TRUE(fillsWidth || fillsHeight);
    }
    for (TCTO_DiagrammTyp type : {wdtUnknown, wdtRose}) {
        TChartOnPage page(type);
        EXPECT_FALSE(page.Chart->CreateChartWorld().has_value()) << int(type);
    }
}

// A triangle without labels and names keeps 20 all round; with labels its top and bottom margins
// make room for "50%". A Piper diagram with names makes room for "Ca+Fe" on all sides.
TEST(ChartElement, TheDiagramMarginsMakeRoomForTheirTexts)
{
    TChartOnPage triangle(wdtTri);
    triangle.Calculate();
    EXPECT_EQ(triangle.Chart->ChartXOffset(), 20);
    EXPECT_EQ(triangle.Chart->ChartYOffset(), 20);
    triangle.SetTexts(true, false);
    triangle.Calculate();
    const int32_t percent = triangle.LabelHeight(u"50%"_s);
    ASSERT_GT(percent, 0);
    EXPECT_EQ(triangle.Chart->ChartYOffset(), percent + 20);
    EXPECT_EQ(triangle.Chart->ChartXOffset(), 20);

    TChartOnPage piper(wdtPiper);
    piper.SetTexts(false, true);
    piper.Calculate();
    const TWO_System pageWorld = TWO_System::CreatePage(piper.Chart->GetGraphPageFX(), piper.Chart->GetGraphPageFY());
    int32_t height = 0;
    int32_t width = 0;
    piper.Template().Parameters()->Font()->GetTextExtend(&pageWorld, u"Ca+Fe"_s, height, width);
    ASSERT_GT(width, 0);
    EXPECT_EQ(piper.Chart->ChartXOffset(), width + 20);
    EXPECT_EQ(piper.Chart->ChartYOffset(), height + 20);
}

// An XY chart keeps 20 + 20 around its area without texts; with a fixed grid it uses the whole
// element rectangle.
TEST(ChartElement, AnXYChartWithAFixedGridUsesTheWholeRectangle)
{
    TChartOnPage xy(wdtXY);
    xy.Calculate();
    EXPECT_EQ(xy.Chart->ChartXOffset(), 40);
    EXPECT_EQ(xy.Chart->ChartYOffset(), 40);
    xy.Chart->WDChart()->XYChart()->SetFixedGrid(true);
    xy.Calculate();
    EXPECT_EQ(xy.Chart->ChartXOffset(), 0);
    EXPECT_EQ(xy.Chart->ChartYOffset(), 0);
    const std::optional<TWO_System> world = xy.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    EXPECT_EQ(world->ConWX(0), 100);
    EXPECT_EQ(world->ConWX(1), 1100);
    EXPECT_EQ(world->ConWY(1), 200);
    EXPECT_EQ(world->ConWY(0), 1000);
}

// Unknown and rose charts paint the white background when it is opaque and nothing else; a chart
// of no size paints nothing.
TEST(ChartElement, UnknownAndRoseChartsPaintOnlyTheirBackground)
{
    for (TCTO_DiagrammTyp type : {wdtUnknown, wdtRose}) {
        SCOPED_TRACE(int(type));
        TChartOnPage page(type);
        page.Calculate();
        EXPECT_TRUE(page.Draw().isEmpty()) << "a transparent chart without a world draws nothing";
        page.Template().SetBackGroundOpaque(true);
        const QStringList recorded = page.Draw();
        ASSERT_EQ(recorded.size(), 1) << recorded.join(u" | "_s).toStdString();
        EXPECT_TRUE(recorded.front().startsWith(u"Rectangle"_s)) << recorded.front().toStdString();
        EXPECT_TRUE(recorded.front().contains(u"100"_s)) << recorded.front().toStdString();
        page.Chart->SetElementPosition(100, 200, 0, 0);
        EXPECT_TRUE(page.Draw().isEmpty()) << "a chart of no size draws nothing";
    }
}

// Single charts print one page per analysed sample, every other chart one page.
TEST(ChartElement, SingleChartsReportOnePagePerSample)
{
    TChartOnPage single(wdtSingleCharts);
    TWClass_Table* results = single.Chart->WDChart()->SingleCharts()->ResultTable();
    ASSERT_NE(results, nullptr);
    for (int i = 0; i < 3; ++i)
        results->AppendRecord();
    EXPECT_EQ(single.Chart->CALC_GetPageCount(), 3);
    single.Chart->WDChart()->SetChartType(wdtXY);
    EXPECT_EQ(single.Chart->CALC_GetPageCount(), 1);
    TChartOnPage timeLine(wdtTimeLine);
    EXPECT_EQ(timeLine.Chart->CALC_GetPageCount(), 1);
}

// A chart whose margins leave no room for its chart draws nothing, not even its background.
TEST(ChartElement, AChartSmallerThanItsMarginsDrawsNothing)
{
    TChartOnPage triangle(wdtTri);
    triangle.SetTexts(true, true);
    triangle.Template().SetBackGroundOpaque(true);
    triangle.Chart->SetElementPosition(100, 200, 30, 30);
    triangle.Calculate();
    ASSERT_GE(2 * triangle.Chart->ChartYOffset(), 30);
    EXPECT_TRUE(triangle.Draw().isEmpty());
    triangle.Chart->SetElementPosition(100, 200, 1000, 800);
    triangle.Calculate();
    EXPECT_GT(triangle.Draw().size(), 30) << "the same chart at its size draws its diagram";
}

// The element's tree opens at the series of its type; its protocol is that of its diagram.
TEST(ChartElement, TheTreeOpensAtTheSeriesOfTheTypeAndTheProtocolIsTheDiagrams)
{
    TChartOnPage page(wdtTimeLine);
    TWClass_WDChartParams& params = *page.Chart->WDChartParams();
    TWClass_WDChart& chart = *params.WDChart();
    const std::pair<TCTO_DiagrammTyp, TW_Borlex*> nodes[] = {
        {wdtTimeLine, params.TimeLineDrawSeries()->Series()},
        {wdtSingleCharts, chart.SingleCharts()},
        {wdtStiff, chart.StiffChart()},
        {wdtPiper, params.Series()},
        {wdtXY, params.Series()},
    };
    for (const auto& [type, node] : nodes) {
        chart.SetChartType(type);
        ASSERT_NE(node, nullptr) << int(type);
        EXPECT_EQ(page.Chart->TreeViewUI_DefaultClass(), node) << int(type);
    }
    chart.PiperChart()->Params()->AddProtokollHeader(u"S1 W1"_s);
    chart.SetChartType(wdtPiper);
    EXPECT_EQ(page.Chart->GetProtokoll(), u"S1 W1"_s);
    chart.SetChartType(wdtDurov);
    EXPECT_TRUE(page.Chart->GetProtokoll().isEmpty());
    chart.StiffChart()->AppendProtokoll(u"no sample"_s);
    chart.SetChartType(wdtStiff);
    EXPECT_TRUE(page.Chart->GetProtokoll().contains(u"no sample"_s));
    chart.SetChartType(wdtTri);
    EXPECT_TRUE(page.Chart->GetProtokoll().isEmpty());
}

// An XY chart of 1000 x 800 with its margins of 40 has axes of 920 x 720; axes set to 900 x 700
// record a rectangle of 980 x 780 for the editor and leave the stored size. A triangle's axes
// cannot be set.
TEST(ChartElement, AnXYChartIsSizedByTheLengthsOfItsAxes)
{
    TChartOnPage xy(wdtXY);
    xy.Calculate();
    ASSERT_EQ(xy.Chart->ChartXOffset(), 40);
    EXPECT_TRUE(xy.Chart->POSITION_CanChangeAxisLength());
    int32_t x = 0;
    int32_t y = 0;
    xy.Chart->POSITION_GetAxisLenghts(x, y);
    EXPECT_EQ(x, 920);
    EXPECT_EQ(y, 720);
    xy.Chart->POSITION_SetAxisLenghts(900, 700);
    const TWL_ObjPKoord& recorded = xy.Graphic->Page()->ObjPosPoint;
    EXPECT_EQ(recorded.ObjPointX1, 100);
    EXPECT_EQ(recorded.ObjPointY1, 200);
    EXPECT_EQ(recorded.ObjPointX2, 980);
    EXPECT_EQ(recorded.ObjPointY2, 780);
    EXPECT_EQ(xy.Chart->Basic()->XWide(), 1000);
    EXPECT_EQ(xy.Chart->Basic()->YWide(), 800);

    TChartOnPage timeLine(wdtTimeLine);
    timeLine.Calculate();
    timeLine.Chart->POSITION_GetAxisLenghts(x, y);
    EXPECT_EQ(x, 1000 - 2 * timeLine.Chart->ChartXOffset());
    EXPECT_EQ(y, 800 - timeLine.Chart->ChartYOffset() - timeLine.Chart->TimeLineYTopYOffset());
    TChartOnPage triangle(wdtTri);
    EXPECT_FALSE(triangle.Chart->POSITION_CanChangeAxisLength());
}
