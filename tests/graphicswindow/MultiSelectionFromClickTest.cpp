// Several elements selected from the click in the graphics window: Shift-click gives the property
// panel the multi-selection, whose group page groups the two rectangles (one undo step back) and
// whose anchor page gives both the same anchor; both are in the saved layout.
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/TWFRM_MultiSelection.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MultiSelectionFromClickDetail {

template <class T> T* PageOf(TGraphicsWindowSteps& steps)
{
    for (TW3PropertyFrame* frame : steps.Frames())
        if (auto* page = dynamic_cast<T*>(frame))
            return page;
    return nullptr;
}

} // namespace MultiSelectionFromClickDetail

using namespace MultiSelectionFromClickDetail;

TEST(MultiSelectionFromClick, TwoShiftClickedRectanglesAreGroupedAndAnchoredAndSaved)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    auto layout = QVTestLayouts::Layout(u"Plan"_s);
    TWClass_Layers* layers = layout->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    const TWRect places[] = {{400, 800, 900, 1300}, {1100, 800, 1600, 1300}};
    for (const TWRect& place : places) {
        auto* rectangle = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        rectangle->SetElementPosition(place);
        rectangle->Basic()->SetLayer(layout->ActLayer());
        rectangle->SetExtention();
    }
    const QString file = driver.Folder() + u"plan.WLO"_s;
    layout->SaveToFile(file);
    steps.Open();
    steps.OpenFile(file);
    // The first opens the property panel by its double click, the second joins it by Shift-click.
    steps.DoubleClickAt(places[0]);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    steps.ClickAt(places[1], Qt::ShiftModifier);
    driver.Settle();
    ASSERT_EQ(steps.Graphic().W4_CountSelectedObjects(), 2);

    // The anchor page: the right-bottom anchor for both.
    ASSERT_NE(steps.PickPage(u"Anchors"_s), nullptr);
    driver.Settle();
    auto* anchors = PageOf<TWFRM_MultiAnchorsGroup>(steps);
    ASSERT_NE(anchors, nullptr) << "the anchor page of the selection";
    QTest::mouseClick(anchors->AnchorButton(at_RightBottom), Qt::LeftButton);
    driver.Settle();
    for (qsizetype i = 0; i < 2; ++i)
        EXPECT_EQ(steps.Graphic().GraphicObjects()->ElementAt(i)->Basic()->AnchorType(), at_RightBottom);

    // The group page: "2 elements selected.", the group button groups them.
    ASSERT_NE(steps.PickPage(u"Group"_s), nullptr);
    driver.Settle();
    auto* groupPage = PageOf<TWFRM_MultiSelectionGroup>(steps);
    ASSERT_NE(groupPage, nullptr) << "the group page of the selection";
    EXPECT_EQ(groupPage->StatusLabel(0)->text(), u"2 elements selected."_s);
    ASSERT_TRUE(groupPage->Button(0)->isEnabled());
    EXPECT_FALSE(groupPage->Button(1)->isEnabled()) << "nothing to ungroup";
    const int32_t stepsBefore = steps.Graphic().GetBackStepCount();
    QTest::mouseClick(groupPage->Button(0), Qt::LeftButton);
    driver.Settle();
    ASSERT_EQ(steps.Graphic().GraphicObjects()->Count(), 1);
    const TWClass_GraphicElementar* group = steps.Graphic().GraphicObjects()->ElementAt(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Basic()->Ident(), WLOT_GraphicGroup);
    EXPECT_GT(steps.Graphic().GetBackStepCount(), stepsBefore) << "the grouping can be undone";

    // Saved under a new name and read back: one group of two anchored rectangles.
    const QString saved = driver.Folder() + u"grouped.WLO"_s;
    steps.SaveAs(saved);
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(saved, nullptr);
    ASSERT_EQ(reread->GraphicObjects()->Count(), 1);
    const TWClass_GraphicObjects* members = TWClass_GraphicObjects::GroupChildren(reread->GraphicObjects()->ElementAt(0));
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->Count(), 2);
    for (qsizetype i = 0; i < 2; ++i)
        EXPECT_EQ(members->ElementAt(i)->Basic()->AnchorType(), at_RightBottom);

    // Undone, the two rectangles stand alone again.
    steps.Undo();
    driver.Settle();
    EXPECT_EQ(steps.Graphic().GraphicObjects()->Count(), 2);
    driver.Stop();
}
