// The chart element from the click, through the real main window: the installed
// "BOREHOLE_LOG_CURVE.WLO" opened from the File menu, its object frame selected with the mouse, the
// chart tool pressed and a rectangle dragged inside the frame; the new chart is a time line of the
// dragged size, Undo takes it away, and a chart saved with Save As comes back from the file.
#include "ChartTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartFromClickTestDetail {

std::vector<TWClass_DrawWDChart*> Charts(TWClass_Graphic& graphic)
{
    std::vector<TWClass_DrawWDChart*> found;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(), [&found](TWClass_GraphicElementar& element) {
        if (auto* chart = dynamic_cast<TWClass_DrawWDChart*>(&element))
            found.push_back(chart);
    });
    return found;
}

class ChartFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Steps.Open();
        Steps.Window().window()->resize(1200, 900);
        Driver.Settle();
        Steps.OpenInstalledLayout(u"BOREHOLE_LOG_CURVE.WLO"_s);
    }

    // The chart tool's button: offered, with its name and picture; then the drag.
    void DrawChart(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        QAction* tool = Steps.Window().ButtonAction(1072);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->toolTip(), u"Measurement value graphic"_s);
        EXPECT_FALSE(tool->icon().isNull());
        Steps.DragWithTool(1072, u"TB_WGL"_s, left, top, right, bottom);
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace ChartFromClickTestDetail

using namespace ChartFromClickTestDetail;

// No chart before; the tool draws one into the selected frame where the rectangle was dragged, of
// the dragged size, a time line; Undo takes it away; drawn again and saved, it comes back from the
// file with its type.
TEST_F(ChartFromClick, TheChartToolDrawsATimeLineChartOfTheDraggedSizeIntoTheFrame)
{
    ASSERT_TRUE(Charts(Steps.Graphic()).empty());
    TWClass_MObjectFrame* frame = Steps.SelectObjectFrame();
    ASSERT_NE(frame, nullptr);
    const TWRect frameRect = frame->ExtR;
    const int32_t width = std::min(900, (frameRect.Right - frameRect.Left) / 2);
    const int32_t left = frameRect.Right - 40 - width;
    const int32_t top = (frameRect.Top + frameRect.Bottom) / 2;
    const int32_t right = left + width;
    const int32_t bottom = top + 600;
    ASSERT_GT(width, 400);

    DrawChart(left, top, right, bottom);
    std::vector<TWClass_DrawWDChart*> charts = Charts(Steps.Graphic());
    ASSERT_EQ(charts.size(), 1u) << "the tool drew a chart";
    TWClass_DrawWDChart* chart = charts.front();
    EXPECT_EQ(chart->Basic()->Ident(), WLOT_DrawWDChart);
    ASSERT_NE(chart->WDChart(), nullptr);
    EXPECT_EQ(chart->WDChart()->ChartType(), wdtTimeLine);
    // Of the dragged size, to the pixel the mouse stands on.
    const int32_t pixel = Steps.PixelOf(left + 1000, top).x() - Steps.PixelOf(left, top).x();
    ASSERT_GT(pixel, 0);
    const int32_t tolerance = 2 * 1000 / pixel + 1;
    EXPECT_NEAR(chart->Basic()->XPos(), left, tolerance);
    EXPECT_NEAR(chart->Basic()->YPos(), top, tolerance);
    EXPECT_NEAR(chart->Basic()->XWide(), width, 2 * tolerance);
    EXPECT_NEAR(chart->Basic()->YWide(), 600, 2 * tolerance);
    EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());

    Steps.Undo();
    EXPECT_TRUE(Charts(Steps.Graphic()).empty()) << "Undo takes the chart away";

    if (!Steps.Graphic().LAYER_AllEnabled())
        Steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
    ASSERT_NE(Steps.SelectObjectFrame(), nullptr);
    DrawChart(left, top, right, bottom);
    ASSERT_EQ(Charts(Steps.Graphic()).size(), 1u);
    const QString saved = Files + u"chart.WLO"_s;
    Steps.SaveAs(saved);
    ASSERT_TRUE(QFileInfo::exists(saved));
    Steps.OpenFile(saved);
    charts = Charts(Steps.Graphic());
    ASSERT_EQ(charts.size(), 1u) << "the saved layout holds the chart";
    EXPECT_EQ(charts.front()->WDChart()->ChartType(), wdtTimeLine);
    EXPECT_NEAR(charts.front()->Basic()->XWide(), width, 2 * tolerance);
}

// The placed time line draws at once: without series its time axis spans the ten years around the
// current one, under the bottom line of its frame, and the left line of its value axis.
TEST_F(ChartFromClick, ThePlacedTimeLineDrawsItsFrameAndTimeAxis)
{
    TWClass_MObjectFrame* frame = Steps.SelectObjectFrame();
    ASSERT_NE(frame, nullptr);
    const TWRect frameRect = frame->ExtR;
    const int32_t left = frameRect.Left + 200;
    const int32_t top = (frameRect.Top + frameRect.Bottom) / 2;
    DrawChart(left, top, left + 1000, top + 600);
    std::vector<TWClass_DrawWDChart*> charts = Charts(Steps.Graphic());
    ASSERT_EQ(charts.size(), 1u);
    TWClass_DrawWDChart& chart = *charts.front();
    const std::optional<TWO_System> world = chart.CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        chart.DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), ChartTestSupport::PrintOptions());
    }
    const auto line = [&](double x1, double y1, double x2, double y2) {
        return u"Line %1 %2 %3 %4"_s.arg(world->ConWX(x1)).arg(world->ConWY(y1)).arg(world->ConWX(x2)).arg(
            world->ConWY(y2));
    };
    EXPECT_TRUE(recorded.contains(line(0, 0, 1, 0))) << recorded.join(u'\n').toStdString();
    EXPECT_TRUE(recorded.contains(line(0, 0, 0, 1))) << recorded.join(u'\n').toStdString();
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_FALSE(recorded.filter(u"TextOut"_s).filter(year).isEmpty()) << recorded.join(u'\n').toStdString();
}
