// A statistic over a query, from the click in the graphics window's property panel: its page offers
// only the combination of all measurement points of a multi-object frame, and only inside one.
#include "PropertyFrameHost.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "reports/calculated/TWFrame_ReportStatLocData.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/ui/TWFRM_ReportStat.h"
#include "reports/ui/TWFRM_ReportStatLocData.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportStatLocDataFromClickDetail {

// Used both to place the report in the layout and to double-click it in the window.
const TWRect SlReportPlace{400, 600, 1600, 1800};

// A statistic report over the object query "Wells" (no measurement report descriptor).
void SlQueryStatistic(TWClass_Report& report)
{
    report.SetReportType(TGrfReportType::grfrp_calculated);
    report.SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    // The data source decides which page the statistic answers with: with a query it is the page
    // of this test, and once it is emptied the statistic falls back to its own class, as the end
    // of the last test shows.
    report.ReportDataSource()->SetDataSource(u"Wells"_s);
}

TWClass_DrawReport* SlReport(const TWClass_Graphic& graphic)
{
    // The report is expected as the first element of the graphic; another class there gives null.
    return dynamic_cast<TWClass_DrawReport*>(graphic.GraphicObjects()->ElementAt(0));
}

} // namespace ReportStatLocDataFromClickDetail

using namespace ReportStatLocDataFromClickDetail;

// Outside a multi-object frame the combination is off and cannot be chosen: a stored one is
// cleared, and the saved layout no longer holds it.
TEST(ReportStatLocDataFromClick, AQueryStatisticShowsOnlyTheFrameCombinationAndOutsideAFrameClearsIt)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    {
        // The layout lives only in this block, so the window gets everything from the file and
        // shares no object with the test.
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->SetIsLayout(true);
        TWClass_Layers* layers = layout->Layers();
        // The layer is added only if the name is missing, so the lookup for its number below
        // always has a layer to find.
        if (!layers->FindLayer(u"Layer 1"_s))
            layers->AddNewLayer(u"Layer 1"_s);
        layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
        auto* report = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawReport>();
        report->SetElementPosition(SlReportPlace);
        report->Basic()->SetLayer(layout->ActLayer());
        SlQueryStatistic(*report->Report());
        // Sets the combination although the report stands directly in the layout and in no frame.
        // This is the stored state the page has to clear; without it the checks for false would
        // prove nothing.
        dynamic_cast<TWClass_ReportStat*>(report->Report()->ReportStat())->SetMergeAllMFrameObjects(true);
        report->SetExtention();
        layout->SaveToFile(file);
    }
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(SlReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    driver.Settle();
    // The statistic comes from the graphic open in the window, so the check after the page has
    // opened sees the model that the page works on.
    auto* stat = dynamic_cast<TWClass_ReportStat*>(SlReport(steps.Graphic())->Report()->ReportStat());
    ASSERT_NE(stat, nullptr);
    ASSERT_NE(steps.PickPageOf(stat), nullptr);
    driver.Settle();
    TWFRM_ReportStatLocData* page = nullptr;
    // The loop goes through all frames without stopping at the match, so a page of measurement
    // statistics is noticed wherever it stands in the list.
    for (TW3PropertyFrame* frame : steps.Frames()) {
        EXPECT_EQ(dynamic_cast<TWFRM_ReportStat*>(frame), nullptr)
            << "not the page of measurement statistics";
        if (auto* shown = dynamic_cast<TWFRM_ReportStatLocData*>(frame))
            page = shown;
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GR1()->title(), u"Combine all measurement points"_s);
    // The box is off and unticked, and its hint must not be empty, so that the user can learn why
    // it cannot be chosen.
    EXPECT_FALSE(page->CB1()->isEnabled());
    EXPECT_FALSE(page->CB1()->isChecked());
    EXPECT_FALSE(page->CB1()->toolTip().isEmpty());
    // Showing the page is enough to clear the flag in the model; the test never clicks the box.
    EXPECT_FALSE(stat->MergeAllMFrameObjects());
    EXPECT_FALSE(steps.HasControl(u"Cbx_Messprogramm"_s));

    // Saved under another name, because the first file still holds the flag as true. Reading the
    // copy shows that the cleared state was written.
    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(saved, nullptr);
    const auto* stored = dynamic_cast<const TWClass_ReportStat*>(SlReport(*reread)->Report()->ReportStat());
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->MergeAllMFrameObjects());
    driver.Stop();
}

// Inside a multi-object frame the box is offered; a tick is stored and reported as a report change.
// A statistic over a measurement report keeps the page of measurement statistics.
TEST(ReportStatLocDataPages, InsideAMultiObjectFrameTheCombinationIsStored)
{
    // No window is needed here: the frame and the report are built directly and the page is bound
    // through the host.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    // The report is added to the frame's children and not to the graphic itself, which is what
    // makes it part of a multi-object frame and the box available.
    auto* element = frame->Children()->AddClassToCollection<TWClass_DrawReport>();
    ASSERT_TRUE(element->INFO_IsPartOfMFrame());
    SlQueryStatistic(*element->Report());
    auto* stat = dynamic_cast<TWClass_ReportStat*>(element->Report()->ReportStat());
    ASSERT_NE(stat, nullptr);
    // The frame key, not the statistic's class, selects the page for a statistic over a query.
    EXPECT_EQ(&stat->GetFrameClass(nullptr), &TWFrame_ReportStatLocData::StaticClass());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_ReportStatLocData>(stat);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->CB1()->isEnabled());
    EXPECT_FALSE(page->CB1()->isChecked());
    // The box starts unticked, so the first click sets the flag and the second clears it. Each
    // reports one 203, and filling the page before them reports nothing, which gives exactly two
    // codes.
    page->CB1()->click();
    EXPECT_TRUE(stat->MergeAllMFrameObjects());
    page->CB1()->click();
    EXPECT_FALSE(stat->MergeAllMFrameObjects());
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{203, 203}));

    // Without the query the same statistic, still inside the frame, answers with its own class
    // again. The key thus follows the data source and is worked out on each call.
    element->Report()->ReportDataSource()->SetDataSource(QString());
    EXPECT_EQ(&stat->GetFrameClass(nullptr), &TWClass_ReportStat::StaticClass());
}
