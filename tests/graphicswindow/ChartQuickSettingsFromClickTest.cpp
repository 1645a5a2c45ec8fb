// From the click in the real main window: a layout whose chart is an XY chart offers the ranges of
// both its axes on the quick view's layout page, and not the time window of a time line; the range
// the user types into the range dialog goes into the chart and into the layout when it is written.
// An XY chart whose records build its X categories offers only the Y range.
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeQVNode.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_XAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_YAxisRange.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/documents/ui/TWFRM_GraphicQVConfig.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisRangeBase.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace ChartQuickSettingsFromClickDetail {

// The chart of the layout's single-object frame.
TWClass_DrawWDChart* ChartOf(const TWClass_Graphic& graphic)
{
    const TWClass_GraphicObjects* frame =
        TWClass_GraphicObjects::GroupChildren(graphic.GraphicObjects()->ElementAt(0));
    return frame && frame->Count() > 0 ? dynamic_cast<TWClass_DrawWDChart*>(frame->ElementAt(0)) : nullptr;
}

// The quick view over a folder of two layouts, each a single-object frame with an XY chart that
// offers the X and Y range and the time window: "Values" plots values on both axes, "Categories"
// builds its X categories from the records.
class ChartQuickSettingsFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DoneQVLayouts();
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        Folder = Driver.Folder() + u"Layouts/"_s;
        QVTestLayouts::SaveLayout(Folder + u"Dummy.WLO"_s, u"Dummy"_s, 1);
        SaveChartLayout(u"Values"_s, false);
        SaveChartLayout(u"Categories"_s, true);
        QVTestLayouts::UseLayoutFolder(Folder);
        Node.Objects.append({u"PRJ0010001"_s, u"B 1"_s});
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    void TearDown() override
    {
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
    }
    void SaveChartLayout(const QString& name, bool categories)
    {
        auto layout = QVTestLayouts::Layout(name, 1);
        auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
        chart->SetElementPosition(200, 200, 1200, 1000);
        chart->WDChart()->SetChartType(wdtXY);
        chart->WDChart()->XYChart()->XParameter()->SetRecordsBuildXCategories(categories);
        TWClass_ValueAxisParams& x = *chart->WDChart()->XYChart()->XAxis()->AxisParams();
        x.SetUserRange(true);
        x.SetUserVon(0);
        x.SetUserBis(10);
        static_cast<TWClass_SObjectFrame*>(layout->GraphicObjects()->ElementAt(0))
            ->AddElement(std::move(chart));
        layout->QVClasses()->AddQVClass(TWClass_QVC_XAxisRange::ClassNumber);
        layout->QVClasses()->AddQVClass(TWClass_QVC_YAxisRange::ClassNumber);
        layout->QVClasses()->AddQVClass(TWClass_QVC_TimeLineAxisRange::ClassNumber);
        layout->SaveToFile(Folder + name + u".WLO"_s);
    }
    // The range pages on the page of the layout's quick-view configuration, by their captions.
    std::vector<TWFRM_QVC_AxisRangeBase*> RangePages()
    {
        // The quick settings stand on the page of the layout's quick-view configuration.
        std::vector<TWFRM_QVC_AxisRangeBase*> pages;
        for (TW3PropertyFrame* frame : Steps.QuickViewLayoutPage().SubFrames()) {
            if (auto* page = dynamic_cast<TWFRM_QVC_AxisRangeBase*>(frame))
                pages.push_back(page);
            if (auto* config = dynamic_cast<TWFRM_GraphicQVConfig*>(frame))
                for (TW3PropertyFrame* sub : config->SubFrames())
                    if (auto* page = dynamic_cast<TWFRM_QVC_AxisRangeBase*>(sub))
                        pages.push_back(page);
        }
        return pages;
    }
    static QStringList Captions(const std::vector<TWFRM_QVC_AxisRangeBase*>& pages)
    {
        QStringList captions;
        for (const TWFRM_QVC_AxisRangeBase* page : pages)
            captions.append(page->LB1()->text());
        return captions;
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    TW_FakeQVNode Node;
    QString Folder;
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
};

TEST_F(ChartQuickSettingsFromClick, TheXRangeTypedInTheRangeDialogGoesIntoTheChartAndTheLayout)
{
    TGRF_MAIN& window = QVTestLayouts::ShowInQuickView(Driver, Steps, u"Values"_s);
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_NE(graphic, nullptr);
    TWClass_DrawWDChart* chart = ChartOf(*graphic);
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(graphic->QVLiveSelectors()->Count(), 2) << "no time window for an XY chart";
    const std::vector<TWFRM_QVC_AxisRangeBase*> pages = RangePages();
    ASSERT_EQ(Captions(pages), (QStringList{u"X-Axis range:"_s, u"Y-Axis range:"_s}));
    TWFRM_QVC_AxisRangeBase& xPage = *pages[0];
    // The page shows the chart's own range.
    EXPECT_TRUE(xPage.CBUser()->isChecked());
    EXPECT_TRUE(xPage.BTUser()->isEnabled());

    // The range button, typed with the German comma and confirmed.
    TWFormatSettings germanNumbers;
    germanNumbers.DecimalSeparator = u',';
    germanNumbers.ThousandSeparator = u'.';
    const TWFormatSettingsScope german(germanNumbers);
    bool opened = false;
    Driver.OnWindow<TFRM_DLG_Range>([&](TFRM_DLG_Range& dialog) {
        opened = true;
        EXPECT_DOUBLE_EQ(dialog.REBis()->Value(), 10.0);
        Driver.Type(dialog.REVon()->Editor(), u"-2,5"_s);
        Driver.Type(dialog.REBis()->Editor(), u"12,75"_s);
        Driver.Click(dialog.ButtonOK());
    });
    Driver.Click(xPage.BTUser());
    Driver.Settle();
    EXPECT_TRUE(opened);
    const TWClass_ValueAxisParams& x = *chart->WDChart()->XYChart()->XAxis()->AxisParams();
    EXPECT_TRUE(x.UserRange());
    EXPECT_EQ(x.UserVon(), -2.5);
    EXPECT_EQ(x.UserBis(), 12.75);
    EXPECT_TRUE(graphic->IsBadQVCGraph) << "the quick settings are changed";

    // The shown layout written to a file holds the new range.
    const QString copy = Driver.Folder() + u"Values copy.WLO"_s;
    graphic->SaveToFile(copy);
    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    stored->LoadFromFileExt(copy, nullptr);
    const TWClass_DrawWDChart* storedChart = ChartOf(*stored);
    ASSERT_NE(storedChart, nullptr);
    EXPECT_EQ(storedChart->WDChart()->XYChart()->XAxis()->AxisParams()->UserBis(), 12.75);
    EXPECT_EQ(storedChart->WDChart()->XYChart()->XAxis()->AxisParams()->UserVon(), -2.5);
}

TEST_F(ChartQuickSettingsFromClick, ACategoriesChartOffersOnlyTheYRange)
{
    TGRF_MAIN& window = QVTestLayouts::ShowInQuickView(Driver, Steps, u"Categories"_s);
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_NE(graphic, nullptr);
    ASSERT_NE(ChartOf(*graphic), nullptr);
    EXPECT_EQ(graphic->QVLiveSelectors()->Count(), 1);
    EXPECT_EQ(Captions(RangePages()), QStringList{u"Y-Axis range:"_s});
}

} // namespace ChartQuickSettingsFromClickDetail
