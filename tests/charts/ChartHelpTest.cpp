// The help of the chart pages from the click, through the real main window: the Piper diagram of
// the installed "WATER_ANALYSIS.WLO" double-clicked, a node picked in the panel's tree, then the
// panel's help button or F1: the help asked for is the topic of the picked node (the element 618,
// the chart type 622, ...), and the window's own topic where a node has none.
#include "ChartFrameSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace ChartHelpTestDetail {

class ChartHelp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ChartFrameSupport::OpenWaterAnalysisLayout(Driver, Steps);
        Replaced = SetShowHelpTopicHook([this](int32_t topic) { Topics.push_back(topic); });
    }
    void TearDown() override { SetShowHelpTopicHook(Replaced); }

    // The topics asked for by a click on the panel's help button.
    std::vector<int32_t> HelpButtonTopics()
    {
        Topics.clear();
        TBorlexSpeedButton* help = Steps.Panel().HelpButton();
        EXPECT_NE(help, nullptr);
        if (!help)
            return {};
        EXPECT_FALSE(help->toolTip().isEmpty());
        EXPECT_FALSE(help->icon().isNull());
        Driver.Click(help);
        Driver.Settle();
        return Topics;
    }

    std::vector<int32_t> Topics;
    TShowHelpTopicHook Replaced;
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
};

} // namespace ChartHelpTestDetail

using namespace ChartHelpTestDetail;

// Each node of the chart asks for its own topic; a node without one (the parameter list) for the
// graphics window's.
TEST_F(ChartHelp, TheHelpButtonShowsTheTopicOfThePickedChartNode)
{
    TWClass_DrawWDChart& chart = ChartFrameSupport::ChartOfKind(Steps, Driver, wdtPiper);
    TWClass_WDChartParams* params = chart.WDChartParams();
    const struct
    {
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
        {"parameter list without a topic", chart.WDChart()->PiperChart()->Params(), 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Node, nullptr);
        ChartFrameSupport::ShowChartPageOf(Steps, chart, c.Node);
        EXPECT_EQ(HelpButtonTopics(), std::vector<int32_t>{c.Topic});
    }
}

// F1 with the focus in the panel's tree asks for the picked node's topic as the button does.
TEST_F(ChartHelp, F1InThePanelShowsTheTopicOfThePickedChartNode)
{
    TWClass_DrawWDChart& chart = ChartFrameSupport::ChartOfKind(Steps, Driver, wdtPiper);
    const std::pair<const TW_Borlex*, int32_t> cases[] = {{chart.WDChart(), 622}, {&chart, 618}};
    for (const auto& [node, topic] : cases) {
        ChartFrameSupport::ShowChartPageOf(Steps, chart, node);
        TBorlexTreeView* tree = Steps.Panel().PropsTV();
        ASSERT_TRUE(tree->hasFocus() || tree->isAncestorOf(QApplication::focusWidget()));
        Topics.clear();
        QTest::keyClick(tree, Qt::Key_F1);
        Driver.Settle();
        EXPECT_EQ(Topics, std::vector<int32_t>{topic});
    }
    // With the panel closed, the window's own topic.
    Driver.Click(Steps.Panel().CloseButton());
    Driver.Settle();
    ASSERT_FALSE(Steps.Window().Props_PageActive());
    Topics.clear();
    QTest::keyClick(&Steps.Window(), Qt::Key_F1);
    Driver.Settle();
    EXPECT_EQ(Topics, std::vector<int32_t>{33});
}
