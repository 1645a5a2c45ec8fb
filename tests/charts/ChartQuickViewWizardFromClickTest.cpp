// The page of the time-line assistant from the click, through the real main window: with the
// special function of the customer's network switched on, the quick view of a layout with a time
// line that offers the assistant; the quick-settings button opens it in the class-property
// dialog, values are typed key by key with a decimal comma and left with Tab. Nothing reaches the
// chart while "Refresh automatically" is off, until "Refresh"; OK keeps the settings in the layout.
#include "ChartTestSupport.h"
#include "NetworkPlenkScope.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeQVNode.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/timeline/TW_QVC_TimeLineWizzard.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"

#include <QDir>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartQuickViewWizardFromClickDetail {

constexpr uint16_t WizardClassNumber = 680;

// The fixed line of the chart's series "Limit".
TWClass_WDTimeLineFixedLine* LimitOf(TWClass_DrawWDChart& chart)
{
    TWClass_WDTimeLineSeries& series = *chart.WDChartParams()->TimeLineDrawSeries()->Series();
    for (int i = 0; i < series.Count(); ++i)
        if (TWClass_WDTimeLineSerie* serie = series.Serie(i); serie && serie->UserCaption() == u"Limit"_s)
            return dynamic_cast<TWClass_WDTimeLineFixedLine*>(serie->FixedLine());
    return nullptr;
}

TWClass_DrawWDChart* ChartOf(const TWClass_Graphic& graphic)
{
    TWClass_DrawWDChart* found = nullptr;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(),
                                        [&found](TWClass_GraphicElementar& element) {
                                            if (!found)
                                                found = dynamic_cast<TWClass_DrawWDChart*>(&element);
                                        });
    return found;
}

// The quick view over a folder with the layout "Levels": a time line with a measured series and the
// free line "Limit" at 12.5, drawn 3 pixels wide, that offers the assistant.
class ChartQuickViewWizardFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        German.DecimalSeparator = u',';
        German.ThousandSeparator = u'.';
        DoneQVLayouts();
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        Plenk = std::make_unique<TNetworkPlenkScope>();
        Folder = Driver.Folder() + u"Layouts/"_s;
        QDir().mkpath(Folder);
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(u"Levels"_s);
        auto* chart = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawWDChart>();
        chart->SetElementPosition(200, 200, 1500, 1000);
        chart->WDChart()->SetChartType(wdtTimeLine);
        TWClass_WDTimeLineSeries& series = *chart->WDChartParams()->TimeLineDrawSeries()->Series();
        series.AddSerie(wdtlsData, u"Messwertserie"_s);
        ChartTestSupport::AddLimitLine(series);
        layout->QVClasses()->AddQVClass(WizardClassNumber);
        layout->SetGRLPagesC();
        layout->SaveToFile(Folder + u"Levels.WLO"_s);
        auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
        config->LayoutLists()->SetItems(TBorlexStringList());
        TBorlexStringList folders;
        folders.Add(Folder);
        config->LayoutFolders()->SetItems(folders);
        config->REGSave(QVLConfigRegOption::CRG_FullSave);
        Node.Objects.append({u"PRJ0010001"_s, u"B 1"_s});
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    void TearDown() override
    {
        Plenk.reset();
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
    }
    // The layout shown in the quick view from the main window.
    TGRF_MAIN& ShowLayout() { return Steps.OpenQuickViewLayout(u"Levels"_s); }
    template <class T> T* Control(TDlg_TWProp& dialog, const char* name)
    {
        auto* control = dynamic_cast<T*>(Steps.DialogControl(dialog, QString::fromLatin1(name)));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    TWFormatSettings German;
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    std::unique_ptr<TNetworkPlenkScope> Plenk;
    QString Folder;
    TW_FakeQVNode Node;
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
};

} // namespace ChartQuickViewWizardFromClickDetail

using namespace ChartQuickViewWizardFromClickDetail;

// The free line's value typed "15,5" stays with the assistant while the refresh is not
// automatic; "Refresh" gives it to the chart. With the refresh ticked a pixel width of 1 reaches the
// chart at once, stored as 0; a width of 0 is refused at its field. OK keeps both in the layout.
TEST_F(ChartQuickViewWizardFromClick, TheAssistantReachesTheChartOnRefreshAndOKKeepsIt)
{
    const TWFormatSettingsScope scope(German);
    TGRF_MAIN& window = ShowLayout();
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_NE(graphic, nullptr);
    ASSERT_EQ(graphic->QVLiveSelectors()->Count(), 1) << "the chart handles the assistant";
    auto* wizard = dynamic_cast<TWClass_QVC_TimeLine_Wizzard*>(graphic->QVLiveSelectors()->Selector(0));
    ASSERT_NE(wizard, nullptr);
    // The chart's free line as the quick view holds it now: applying the assistant builds the
    // series anew.
    const auto limit = [&window]() -> TWClass_WDTimeLineFixedLine* {
        TWClass_Graphic* shown = window.CurrentQVLayout() ? window.CurrentQVLayout()->WGraphic() : nullptr;
        TWClass_DrawWDChart* chart = shown ? ChartOf(*shown) : nullptr;
        TWClass_WDTimeLineFixedLine* line = chart ? LimitOf(*chart) : nullptr;
        if (!line)
            throw std::runtime_error("the quick view's chart has no free line \"Limit\"");
        return line;
    };
    ASSERT_EQ(limit()->FixedValue(), 12.5);
    const QString caption = wizard->GetUserClassName();

    Steps.EditQuickSettings([&](TDlg_TWProp& dialog) {
        ASSERT_NE(Steps.PickDialogPage(dialog, caption), nullptr);
        auto* autoRefresh = Control<TBorlexCheckBox>(dialog, "CB_AutoRefresh");
        auto* refresh = Control<TBorlexButton>(dialog, "Btn_Refresh");
        auto* tabs = Control<TBorlexPageControl>(dialog, "PageControl");
        ASSERT_TRUE(autoRefresh && refresh && tabs);
        EXPECT_FALSE(autoRefresh->isChecked());
        EXPECT_FALSE(refresh->toolTip().isEmpty());
        EXPECT_FALSE(refresh->icon().isNull());
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        Driver.Settle();
        auto* value = Control<TBorlexSpinEdit>(dialog, "ED_FreeLineValue");
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Value(), 12.5);
        Steps.TypeAndLeave(value, u"15,5"_s);
        Driver.Settle();
        EXPECT_EQ(limit()->FixedValue(), 12.5) << "nothing reaches the chart before Refresh";
        Driver.Click(refresh);
        Driver.Settle();
        EXPECT_EQ(limit()->FixedValue(), 15.5) << "Refresh gives the value to the chart";

        Driver.Click(autoRefresh);
        Driver.Settle();
        auto* pixels = Control<TBorlexSpinEdit>(dialog, "EdWidthPixel");
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->Text(), u"4"_s) << "a stored 3 is 4 pixels";
        Steps.TypeAndLeave(pixels, u"1"_s);
        Driver.Settle();
        EXPECT_EQ(limit()->Line()->Width(), 0) << "1 pixel is stored as 0, at once with the refresh ticked";
        QString refusal;
        Driver.OnMessageBox([&refusal](const QString& text) { refusal = text; });
        Steps.TypeAndLeave(pixels, u"0"_s);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(refusal.isEmpty()) << "0 pixels are refused at the field";
        EXPECT_EQ(pixels->Text(), u"1"_s);
        EXPECT_EQ(limit()->Line()->Width(), 0);
        Driver.Click(dialog.ButtonOK);
    });

    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    stored->LoadFromFileExt(Folder + u"Levels.WLO"_s, nullptr);
    TWClass_DrawWDChart* storedChart = ChartOf(*stored);
    ASSERT_NE(storedChart, nullptr);
    TWClass_WDTimeLineFixedLine* storedLimit = LimitOf(*storedChart);
    ASSERT_NE(storedLimit, nullptr);
    EXPECT_EQ(storedLimit->FixedValue(), 15.5);
    EXPECT_EQ(storedLimit->Line()->Width(), 0);
    ASSERT_EQ(stored->QVClasses()->Count(), 1);
}

// Without the special function the same layout's chart does not take the assistant: the quick view
// holds no selector for it, although the layout's quick-view settings name it.
TEST_F(ChartQuickViewWizardFromClick, WithoutTheSpecialFunctionTheAssistantIsNotOffered)
{
    Plenk.reset();
    TGRF_MAIN& window = ShowLayout();
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_NE(graphic, nullptr);
    ASSERT_EQ(graphic->QVClasses()->Count(), 1);
    EXPECT_EQ(graphic->QVLiveSelectors()->Count(), 0);
}
