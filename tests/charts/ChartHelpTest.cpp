// The help of the chart pages from the click, through the real main window: the Piper diagram of
// the installed "WATER_ANALYSIS.WLO" double-clicked, a node picked in the panel's tree, then the
// panel's help button or F1: the help asked for is the topic of the picked node (the element 618,
// the chart type 622, ...), and the window's own topic with the panel closed. Every part of each
// chart kind carries its topic after the load and after the type is chosen on the chart-type page.
#include "ChartFrameSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/TWFRM_WDChart.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_TableSelection.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "querymodel/TW_PreSelection.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace ChartHelpTestDetail {

// Fixture for asking the program for help and reading back which topic numbers it asked for. SetUp
// opens the water analysis layout and then replaces the help hook, so that each request ends up in
// Topics instead of going to the hook that was there before. The tests pick a node of the chart,
// clear Topics, trigger help by button or F1 and compare the whole list. The last test needs no
// help request for most of its checks: it reads the topic numbers directly from the chart's parts,
// using the table in PartTopics.
class ChartHelp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The layout is opened before the hook is exchanged, so Topics holds nothing from the
        // start of the program.
        ChartFrameSupport::OpenWaterAnalysisLayout(Driver, Steps);
        // The hook captures this fixture, so it must not stay installed longer than the fixture
        // lives; the hook it displaces is kept for TearDown.
        Replaced = SetShowHelpTopicHook([this](int32_t topic) { Topics.push_back(topic); });
    }
    // Runs before the members are destroyed, and also after a failed ASSERT in a test body, so the
    // hook never points to a dead fixture and the next test finds the former one in place.
    void TearDown() override { SetShowHelpTopicHook(Replaced); }

    // The topics asked for by a click on the panel's help button.
    std::vector<int32_t> HelpButtonTopics()
    {
        // Requests from earlier steps are dropped, so the result covers this one click.
        Topics.clear();
        TBorlexSpeedButton* help = Steps.Panel().HelpButton();
        EXPECT_NE(help, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, hence the EXPECT above and
        // this early exit; the empty list then also fails the caller's comparison.
        if (!help)
            return {};
        EXPECT_FALSE(help->toolTip().isEmpty());
        EXPECT_FALSE(help->icon().isNull());
        Driver.Click(help);
        Driver.Settle();
        // A copy is returned, so the caller's list is not touched when the next call clears
        // Topics.
        return Topics;
    }

    // Declared before Driver: members are destroyed in reverse order, so the list outlives the
    // driver and the steps.
    std::vector<int32_t> Topics;
    TShowHelpTopicHook Replaced;
    TBorlexWindowDriver Driver;
    // Steps is built from Driver, so Driver has to be declared above it.
    TGraphicsWindowSteps Steps{Driver};
};

} // namespace ChartHelpTestDetail

using namespace ChartHelpTestDetail;

// Each node of the chart asks for its own topic.
TEST_F(ChartHelp, TheHelpButtonShowsTheTopicOfThePickedChartNode)
{
    // No setTo is given, so the chart stays as the layout holds it; a layout without a Piper chart
    // raises and the test fails here.
    TWClass_DrawWDChart& chart = ChartFrameSupport::ChartOfKind(Steps, Driver, wdtPiper);
    TWClass_WDChartParams* params = chart.WDChartParams();
    const struct
    {
        // The node pointers are taken once, before the panel opens, so the rows are valid only
        // while the chart keeps these parts. The series row is the first single series with topic
        // 629, not the list of series, which has 633 in PartTopics; the layout therefore needs at
        // least one series.
        const char* Name;
        const TW_Borlex* Node;
        int32_t Topic;
    } cases[] = {
        {"element", &chart, 618},
        {"position", chart.Basic(), 619},
        {"properties", params, 621},
        {"chart type", chart.WDChart(), 622},
        {"Piper diagram", chart.WDChart()->PiperChart(), 638},
        {"layout", params->ChartTemplate(), 630},
        {"series", params->Series()->Serie(0), 629},
        {"design", params->ChartDesign(), 1673},
        {"analysis parameters", chart.WDChart()->PiperChart()->Params(), 639},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Checked before the pick, since a null node could not be looked for in the tree.
        ASSERT_NE(c.Node, nullptr);
        // The first round opens the panel with a double click; later rounds find it open and use a
        // single click on the chart.
        ChartFrameSupport::ShowChartPageOf(Steps, chart, c.Node);
        // The complete list is compared, so exactly one request must arrive: for the Piper diagram
        // {638} passes, while an empty list or {638, 638} fails.
        EXPECT_EQ(HelpButtonTopics(), std::vector<int32_t>{c.Topic});
    }
}

// F1 with the focus in the panel's tree asks for the picked node's topic as the button does.
TEST_F(ChartHelp, F1InThePanelShowsTheTopicOfThePickedChartNode)
{
    TWClass_DrawWDChart& chart = ChartFrameSupport::ChartOfKind(Steps, Driver, wdtPiper);
    // Neighbouring rows have different topics, 622, 639, 618, so a topic left over from the
    // previous pick would not pass.
    const std::pair<const TW_Borlex*, int32_t> cases[] = {
        {chart.WDChart(), 622}, {chart.WDChart()->PiperChart()->Params(), 639}, {&chart, 618}};
    for (const auto& [node, topic] : cases) {
        ChartFrameSupport::ShowChartPageOf(Steps, chart, node);
        TBorlexTreeView* tree = Steps.Panel().PropsTV();
        // keyClick sends the key to the tree whether or not it has the focus. The focus is
        // therefore checked separately, since a user's F1 goes to the focused widget, which may
        // also be a child of the tree.
        ASSERT_TRUE(tree->hasFocus() || tree->isAncestorOf(QApplication::focusWidget()));
        // Cleared after the pick, so only what F1 asks for is counted.
        Topics.clear();
        QTest::keyClick(tree, Qt::Key_F1);
        Driver.Settle();
        EXPECT_EQ(Topics, std::vector<int32_t>{topic});
    }
    // With the panel closed, the window's own topic.
    Driver.Click(Steps.Panel().CloseButton());
    Driver.Settle();
    // The window's topic is expected only with the panel closed, so the closing must have taken
    // effect before F1 is sent.
    ASSERT_FALSE(Steps.Window().Props_PageActive());
    Topics.clear();
    // This time the key goes to the window itself, as the panel's tree is no longer in use.
    QTest::keyClick(&Steps.Window(), Qt::Key_F1);
    Driver.Settle();
    EXPECT_EQ(Topics, std::vector<int32_t>{33});
}

namespace ChartHelpTestDetail {

using TPart = std::function<TW_Borlex*(TWClass_DrawWDChart&)>;

// One row of the table: a part of the chart, how to reach it and the topic it must carry.
struct TPartTopic
{
    // The kind whose parts these are; wdtUnknown for the parts of every chart.
    TCTO_DiagrammTyp Kind;
    const char* Name;
    // A function rather than a pointer, so one table serves any chart and each call gives the part
    // the chart holds at that moment, even after its type has changed.
    TPart Part;
    int32_t Topic;
};

// Shortens the lambdas below; it dereferences without a check, so the chart must have its model.
TWClass_WDChart& Model(TWClass_DrawWDChart& chart)
{
    return *chart.WDChart();
}

// The lambdas take auto&, and TPart fixes the argument to the chart element. Each returns its own
// part type, which converts to TW_Borlex* only where that class is fully defined, so the headers
// of the part types are needed here. A new kind needs rows here, a caption in KindCaption and a
// place in the last test's loop; without rows, ExpectTopics would pass for it without checking
// anything.
const std::vector<TPartTopic>& PartTopics()
{
    // Built at the first call and shared by all later ones.
    static const std::vector<TPartTopic> table = {
        {wdtUnknown, "element", [](auto& c) { return &c; }, 618},
        {wdtUnknown, "position", [](auto& c) { return c.Basic(); }, 619},
        {wdtUnknown, "properties", [](auto& c) { return c.WDChartParams(); }, 621},
        {wdtUnknown, "chart type", [](auto& c) { return c.WDChart(); }, 622},
        {wdtUnknown, "series", [](auto& c) { return c.WDChartParams()->Series(); }, 633},
        {wdtUnknown, "time-line series",
         [](auto& c) { return c.WDChartParams()->TimeLineDrawSeries()->Series(); }, 484},
        {wdtUnknown, "layout", [](auto& c) { return c.WDChartParams()->ChartTemplate(); }, 630},
        {wdtUnknown, "layout labels", [](auto& c) { return c.WDChartParams()->ChartTemplate()->Labels(); },
         669},
        {wdtUnknown, "layout parameters",
         [](auto& c) { return c.WDChartParams()->ChartTemplate()->Parameters(); }, 670},
        {wdtUnknown, "layout contour", [](auto& c) { return c.WDChartParams()->ChartTemplate()->Contour(); },
         673},
        {wdtUnknown, "main divisions",
         [](auto& c) { return c.WDChartParams()->ChartTemplate()->MainDivisions(); }, 674},
        {wdtUnknown, "help divisions",
         [](auto& c) { return c.WDChartParams()->ChartTemplate()->HelpDivisions(); }, 675},
        {wdtTimeLine, "time-line chart", [](auto& c) { return Model(c).TimeLineChart(); }, 683},
        {wdtTimeLine, "time axis", [](auto& c) { return Model(c).TimeLineChart()->TimeAxis(); }, 702},
        {wdtTimeLine, "axis scale", [](auto& c) { return Model(c).TimeLineChart()->TimeAxis()->AxisScale(); },
         706},
        {wdtTimeLine, "axis range", [](auto& c) { return Model(c).TimeLineChart()->TimeAxis()->AxisRange(); },
         704},
        {wdtTimeLine, "axis text", [](auto& c) { return Model(c).TimeLineChart()->TimeAxis()->AxisText(); },
         1669},
        {wdtTimeLine, "axis text font",
         [](auto& c) { return Model(c).TimeLineChart()->TimeAxis()->AxisText()->Font(); }, 1671},
        {wdtTimeLine, "left Y axis", [](auto& c) { return Model(c).TimeLineChart()->LeftYAxis(); }, 694},
        {wdtTimeLine, "left axis parameters",
         [](auto& c) { return Model(c).TimeLineChart()->LeftYAxis()->AxisParams(); }, 700},
        {wdtTimeLine, "right Y axis", [](auto& c) { return Model(c).TimeLineChart()->RightYAxis(); }, 695},
        {wdtTimeLine, "right axis parameters",
         [](auto& c) { return Model(c).TimeLineChart()->RightYAxis()->AxisParams(); }, 698},
        {wdtXY, "XY chart", [](auto& c) { return Model(c).XYChart(); }, 682},
        {wdtXY, "X axis", [](auto& c) { return Model(c).XYChart()->XAxis(); }, 685},
        {wdtXY, "X axis parameters", [](auto& c) { return Model(c).XYChart()->XAxis()->AxisParams(); }, 687},
        {wdtXY, "Y axis", [](auto& c) { return Model(c).XYChart()->YAxis(); }, 686},
        {wdtXY, "Y axis parameters", [](auto& c) { return Model(c).XYChart()->YAxis()->AxisParams(); }, 688},
        {wdtTri, "triangle", [](auto& c) { return Model(c).Triangle(); }, 643},
        {wdtTri, "left edge",
         [](auto& c) { return Model(c).Triangle()->Edge(TWClass_WDChartTriangle::PropLeftEdge); }, 676},
        {wdtTri, "upper edge",
         [](auto& c) { return Model(c).Triangle()->Edge(TWClass_WDChartTriangle::PropUpperEdge); }, 677},
        {wdtTri, "right edge",
         [](auto& c) { return Model(c).Triangle()->Edge(TWClass_WDChartTriangle::PropRightEdge); }, 678},
        {wdtPiper, "Piper chart", [](auto& c) { return Model(c).PiperChart(); }, 638},
        {wdtPiper, "Piper analysis parameters", [](auto& c) { return Model(c).PiperChart()->Params(); }, 639},
        {wdtDurov, "Durov chart", [](auto& c) { return Model(c).DurovChart(); }, 623},
        {wdtDurov, "Durov analysis parameters", [](auto& c) { return Model(c).DurovChart()->Params(); }, 631},
        {wdtGeneseBbg, "genesis chart", [](auto& c) { return Model(c).GeneseChart(); }, 626},
        {wdtGeneseBbg, "genesis analysis parameters",
         [](auto& c) { return Model(c).GeneseChart()->Params(); }, 617},
        {wdtCircle, "circle chart", [](auto& c) { return Model(c).CircleChart(); }, 8637},
        {wdtCircle, "circle axis", [](auto& c) { return Model(c).CircleChart()->RadiusAxis(); }, 8703},
        {wdtCircle, "angle parameter", [](auto& c) { return Model(c).CircleChart()->AngleParam(); }, 8702},
        {wdtStiff, "Stiff chart", [](auto& c) { return Model(c).StiffChart(); }, 10784},
        {wdtStiff, "Stiff X axis", [](auto& c) { return Model(c).StiffChart()->AxisX(); }, 10790},
        {wdtStiff, "time axis range", [](auto& c) { return Model(c).StiffChart()->TimeAxisRange(); }, 10794},
        {wdtStiff, "parameter lists", [](auto& c) { return Model(c).StiffChart()->Rows(); }, 10801},
        {wdtStiff, "sign outline", [](auto& c) { return Model(c).StiffChart()->SignOutLine(); }, 10807},
        {wdtSingleCharts, "single charts", [](auto& c) { return Model(c).SingleCharts(); }, 5465},
        {wdtSingleCharts, "their parameters", [](auto& c) { return Model(c).SingleCharts()->Params(); },
         5484},
        {wdtSingleCharts, "data source", [](auto& c) { return Model(c).SingleCharts()->DataSource(); }, 5466},
        {wdtSingleCharts, "pre-selection",
         [](auto& c) { return Model(c).SingleCharts()->DataSource()->PreSelection(); }, 5472},
        {wdtSingleCharts, "table selection",
         [](auto& c) { return Model(c).SingleCharts()->DataSource()->TableSelection(); }, 5473},
        {wdtSingleCharts, "pie layout", [](auto& c) { return Model(c).SingleCharts()->ChartTemplate(); },
         5506},
        {wdtGrain, "grain-size chart", [](auto& c) { return Model(c).GrainChart(); }, 6297},
    };
    return table;
}

// The caption of the kind in the chart-type page's list.
QString KindCaption(TCTO_DiagrammTyp kind)
{
    // The captions are searched for with an exact match, so they must equal the list's text letter
    // by letter, including the spelling of "Circle diagramm".
    switch (kind) {
    case wdtTimeLine:
        return u"Time series"_s;
    case wdtXY:
        return u"XY-diagram"_s;
    case wdtTri:
        return u"Triangle"_s;
    case wdtPiper:
        return u"Piper diagram"_s;
    case wdtDurov:
        return u"Durov diagram"_s;
    case wdtGeneseBbg:
        return u"Formation diagram (PESK)"_s;
    case wdtSingleCharts:
        return u"Pie/Bar chart"_s;
    case wdtGrain:
        return u"Particle size distribution"_s;
    case wdtCircle:
        return u"Circle diagramm"_s;
    case wdtStiff:
        return u"Stiff diagram"_s;
    // Kinds without a case, such as wdtUnknown, have no caption and cannot be chosen through the
    // list.
    default:
        return {};
    }
}

// Compares the topics of the parts that belong to the kind. As an argument, wdtUnknown means no
// filter, so the rows of all kinds are checked.
void ExpectTopics(TWClass_DrawWDChart& chart, TCTO_DiagrammTyp kind)
{
    for (const TPartTopic& row : PartTopics()) {
        // For a real kind the common rows, which carry wdtUnknown themselves, are left out: wdtXY
        // checks just its five rows, 682 and 685 to 688.
        if (kind != wdtUnknown && row.Kind != kind)
            continue;
        SCOPED_TRACE(row.Name);
        TW_Borlex* part = row.Part(chart);
        // A missing part ends the check at this row, while a wrong topic below is noted and the
        // remaining rows still run.
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->HelpClassID(), row.Topic);
    }
}

} // namespace ChartHelpTestDetail

// After the load every listed part of the chart carries its topic. Then each kind is chosen with a
// press on its picture on the chart-type page, its parts' topics taken away first as a kind made
// anew has none: the choice gives them back. The rose chart has none.
TEST_F(ChartHelp, EveryPartOfEachChartKindHasItsTopicAfterTheLoadAndAfterTheTypeIsChosen)
{
    TWClass_DrawWDChart& chart = ChartFrameSupport::ChartOfKind(Steps, Driver, wdtPiper);
    {
        SCOPED_TRACE("after the load");
        // All rows are read although the chart is a Piper diagram, so the parts of the other
        // listed kinds must exist before their kind is chosen.
        ExpectTopics(chart, wdtUnknown);
    }
    // This is why the rose chart has no rows in the table and no turn in the loop.
    EXPECT_EQ(Model(chart).RoseChart(), nullptr);
    // The chart starts as a Piper diagram, so wdtPiper comes last; that way each round really
    // changes the type.
    for (const TCTO_DiagrammTyp kind : {wdtTimeLine, wdtXY, wdtTri, wdtDurov, wdtGeneseBbg, wdtCircle,
                                        wdtStiff, wdtSingleCharts, wdtGrain, wdtPiper}) {
        const QString caption = KindCaption(kind);
        SCOPED_TRACE(caption.toStdString());
        // No row expects -1, so a topic found at the end of the round must have been set again
        // after this step. The common parts keep theirs.
        for (const TPartTopic& row : PartTopics())
            if (row.Kind == kind)
                row.Part(chart)->SetHelpClassID(-1);
        ChartFrameSupport::ShowChartPageOf(Steps, chart, chart.WDChart());
        // Looked up anew in each round by its class among the panel's current frames, after the
        // chart-type node has been picked.
        TWFRM_WDChart* page = nullptr;
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (auto* typePage = dynamic_cast<TWFRM_WDChart*>(frame))
                page = typePage;
        ASSERT_NE(page, nullptr);
        const QList<QListWidgetItem*> items = page->ListView()->findItems(caption, Qt::MatchExactly);
        // Exactly one match makes front() valid and the choice unambiguous.
        ASSERT_EQ(items.size(), 1);
        // The press goes to the viewport, which receives the mouse events of a list widget, at the
        // middle of the picture's rectangle.
        QTest::mouseClick(page->ListView()->viewport(), Qt::LeftButton, {},
                          page->PictureRect(items.front()).center());
        Driver.Settle();
        // Checked before the topics, so a press that did not change the type is reported as such
        // and not as wrong topics.
        ASSERT_EQ(Model(chart).ChartType(), kind);
        ExpectTopics(chart, kind);
        // For one kind the way is followed to its end: the restored number, 683, must also be what
        // the help button asks for.
        if (kind == wdtTimeLine) {
            // The help of the new kind's node, from the panel's help button.
            ChartFrameSupport::ShowChartPageOf(Steps, chart, Model(chart).TimeLineChart());
            EXPECT_EQ(HelpButtonTopics(), std::vector<int32_t>{683});
        }
    }
}
