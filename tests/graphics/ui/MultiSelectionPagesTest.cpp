// The pages of several selected elements: the group commands with the status that says why each
// can or cannot be done (a button only reports its code), and the anchor of all selected elements
// set at once.
#include "ButtonHintCheck.h"
#include "PropertyFrameHost.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "gui/BorlexImages.h"
#include "graphics/documents/document/TW_MultiAnchorsGrp.h"
#include "graphics/documents/document/TW_MultiObjectsGrp.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"
#include "graphics/documents/ui/TWFRM_MultiSelection.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MultiSelectionPagesDetail {

// A document with a single-object frame, a multi-object frame, two plain groups, two rectangles
// and a rectangle inside the first group.
class MultiSelectionPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterFrameClasses();
        // The buttons' pictures come from the program's image lists.
        CreateBorlexImages();
        TWClass_GraphicObjects* objects = Graphic->GraphicObjects();
        const auto group = [&](uint16_t kind, int32_t x) {
            auto* element = objects->AddClassToCollection<TWClass_GraphicGroup>();
            element->GetBasic()->SetIdent(kind);
            element->SetElementPosition(x, 100, 100, 100);
            element->GetBasic()->SetLayer(1);
            return element;
        };
        Frame = group(WLOT_SObjectFrame, 0);
        MultiFrame = group(WLOT_MObjectFrame, 400);
        Group1 = group(WLOT_GraphicGroup, 600);
        Group2 = group(WLOT_GraphicGroup, 800);
        Rectangle = objects->AddClassToCollection<TWClass_DrawRectangle>();
        Rectangle->SetElementPosition(50, 900, 20, 40);
        Rectangle->GetBasic()->SetLayer(1);
        Loose = objects->AddClassToCollection<TWClass_DrawRectangle>();
        Loose->SetElementPosition(150, 900, 20, 40);
        Loose->GetBasic()->SetLayer(1);
        Inner = Group1->Children()->AddClassToCollection<TWClass_DrawRectangle>();
        Inner->GetBasic()->SetLayer(1);
    }
    void TearDown() override { FreeBorlexImages(); }
    TWClass_MultiSelectedObjects& Selection() { return *Graphic->W4_MultiSelected(); }
    TW_Borlex* GroupNode() { return Selection().GetChildObject(TWClass_MultiSelectedObjects::PropGroupFunctions); }
    TW_Borlex* AnchorNode() { return Selection().GetChildObject(TWClass_MultiSelectedObjects::PropGroupAnchors); }

    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_GraphicElementar* Frame = nullptr;
    TWClass_GraphicElementar* MultiFrame = nullptr;
    TWClass_GraphicGroup* Group1 = nullptr;
    TWClass_GraphicElementar* Group2 = nullptr;
    TWClass_GraphicElementar* Rectangle = nullptr;
    TWClass_GraphicElementar* Loose = nullptr;
    TWClass_GraphicElementar* Inner = nullptr;
};

} // namespace MultiSelectionPagesDetail

using namespace MultiSelectionPagesDetail;

TEST_F(MultiSelectionPages, EachNodeHasItsPage)
{
    ASSERT_NE(GroupNode(), nullptr);
    ASSERT_NE(AnchorNode(), nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(&Selection(), nullptr), &FrameClassOf<TWFRM_MultiSelection>());
    EXPECT_EQ(FrameClassRegistry().FindClass(GroupNode(), nullptr), &FrameClassOf<TWFRM_MultiSelectionGroup>());
    EXPECT_EQ(FrameClassRegistry().FindClass(AnchorNode(), nullptr), &FrameClassOf<TWFRM_MultiAnchorsGroup>());
    Selection().SelectedObjects() = {Rectangle, Group2};
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_MultiSelection>(&Selection());
    ASSERT_NE(page->OtherLayerFrame(), nullptr);
    EXPECT_EQ(page->OtherLayerFrame()->objectName(), u"SubFrameLayer"_s);
    EXPECT_EQ(page->ZReiheFrame()->objectName(), u"SubFrameZReihe"_s);
    EXPECT_GT(page->ZReiheFrame()->y(), page->OtherLayerFrame()->y());
    EXPECT_FALSE(page->OtherLayerFrame()->LBLayerName()->text().isEmpty()) << "the layer of the selection";
    EXPECT_TRUE(host.ChangeCodes().empty());
    delete page;
}

TEST_F(MultiSelectionPages, TheStatusSaysWhyAGroupCommandCanOrCannotBeDone)
{
    struct TCase
    {
        const char* Name;
        std::vector<TWClass_GraphicElementar*> Selected;
        // Group, ungroup, lock, unlock, merge: the status text, empty where the row is enabled with
        // its "possible" text.
        QString Status[5];
        bool Enabled[5];
    };
    const TCase cases[] = {
        {"a rectangle and one inside a group",
         {Rectangle, Inner},
         {u"Selction cannot be grouped"_s, u"No group selected"_s, u"1 elements selected."_s,
          u"No group selected"_s, u"Selection cannot be merged"_s},
         {false, false, true, false, false}},
        {"two plain groups",
         {Group1, Group2},
         {u"Selction cannot be grouped"_s, u"2 groups selected."_s, u"Selection contains no group elements"_s,
          u"2 groups selected."_s, u"2 groups selected."_s},
         {false, true, false, true, true}},
        {"a single-object and a multi-object frame",
         {Frame, MultiFrame},
         {u"Selction cannot be grouped"_s, u"No group selected"_s, u"Selection contains no group elements"_s,
          u"2 groups selected."_s, u"Selection cannot be merged"_s},
         {false, false, false, true, false}},
        {"a frame and a plain group",
         {Frame, Group2},
         {u"Selction cannot be grouped"_s, u"No group selected"_s, u"Selection contains no group elements"_s,
          u"2 groups selected."_s, u"2 groups selected."_s},
         {false, false, false, true, true}},
        {"a plain group before a frame",
         {Group2, Frame},
         {u"Selction cannot be grouped"_s, u"Selection contains indivisible elements"_s,
          u"Selection contains no group elements"_s, u"2 groups selected."_s, u"2 groups selected."_s},
         {false, false, false, true, true}},
        {"two loose elements",
         {Rectangle, Loose},
         {u"2 elements selected."_s, u"No group selected"_s, u"Selection contains no group elements"_s,
          u"No group selected"_s, u"Selection cannot be merged"_s},
         {true, false, false, false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Selection().SelectedObjects() = c.Selected;
        TPropertyFrameHost host;
        auto* page = host.Bind<TWFRM_MultiSelectionGroup>(GroupNode());
        for (size_t row = 0; row < 5; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(page->StatusLabel(row)->text(), c.Status[row]);
            EXPECT_EQ(page->Button(row)->isEnabled(), c.Enabled[row]);
            EXPECT_EQ(page->CaptionLabel(row)->isEnabled(), c.Enabled[row]);
        }
        EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
            << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
        delete page;
    }
}

TEST_F(MultiSelectionPages, AGroupButtonOnlyReportsItsCode)
{
    const struct
    {
        std::vector<TWClass_GraphicElementar*> Selected;
        size_t Row;
        uint16_t Code;
    } cases[] = {
        {{Rectangle, Loose}, 0, 260},
        {{Group1, Group2}, 1, 261},
        {{Group1, Group2}, 3, 265},
        {{Group1, Group2}, 4, 262},
        {{Inner}, 2, 264},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        Selection().SelectedObjects() = c.Selected;
        const QByteArray before = Graphic->SaveToBytes();
        TPropertyFrameHost host;
        auto* page = host.Bind<TWFRM_MultiSelectionGroup>(GroupNode());
        ASSERT_TRUE(page->Button(c.Row)->isEnabled());
        QTest::mouseClick(page->Button(c.Row), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(host.ChangeCodes(GroupNode()), (std::vector<uint16_t>{c.Code}));
        EXPECT_EQ(Graphic->SaveToBytes(), before) << "the window does the work";
        delete page;
    }
}

TEST_F(MultiSelectionPages, TheAnchorOfTheFirstElementGoesToAllAndReports254)
{
    Rectangle->GetBasic()->SetAnchorType(at_RightBottom);
    Group2->GetBasic()->SetAnchorType(at_Top);
    Group2->GetBasic()->SetAnchorDynamic(true);
    Selection().SelectedObjects() = {Rectangle, Group2};
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_MultiAnchorsGroup>(AnchorNode());
    EXPECT_TRUE(page->AnchorButton(at_RightBottom)->isChecked()) << "the first element's anchor";
    EXPECT_FALSE(page->CbxDynamic()->isChecked());
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
    EXPECT_TRUE(host.ChangeCodes().empty());

    // Dynamic positioning: all take the first one's anchor with it.
    QTest::mouseClick(page->CbxDynamic(), Qt::LeftButton, {}, QPoint(6, page->CbxDynamic()->height() / 2));
    QApplication::processEvents();
    for (const TWClass_GraphicElementar* element : {Rectangle, Group2}) {
        EXPECT_EQ(element->GetBasic()->AnchorType(), at_RightBottom);
        EXPECT_TRUE(element->GetBasic()->AnchorDynamic());
    }
    EXPECT_EQ(host.ChangeCodes(AnchorNode()), (std::vector<uint16_t>{254}));

    // An anchor button: the anchor for all, the dynamic state kept; only one button is down.
    host.Notes.clear();
    QTest::mouseClick(page->AnchorButton(at_Center), Qt::LeftButton);
    QApplication::processEvents();
    for (const TWClass_GraphicElementar* element : {Rectangle, Group2}) {
        EXPECT_EQ(element->GetBasic()->AnchorType(), at_Center);
        EXPECT_TRUE(element->GetBasic()->AnchorDynamic());
    }
    EXPECT_TRUE(page->AnchorButton(at_Center)->isChecked());
    EXPECT_FALSE(page->AnchorButton(at_RightBottom)->isChecked());
    EXPECT_EQ(host.ChangeCodes(AnchorNode()), (std::vector<uint16_t>{254}));
    delete page;
}
