/*
 * Checks how a graphic element answers drags, size changes of its group or page, and selection.
 * CheckByXByY cuts a wished distance down in place, while CornerMove and MoveBy apply one. Where a
 * parent matters, the element is added to a fake group or fake graphic, whose public fields set
 * limits and record what was sent up. Drawing is compared as text: a device context with a string
 * list and no painter writes its calls there. Corner 0 moves the whole element; 1 is left top, 2
 * right top, 3 left bottom and 4 right bottom.
 */
#include "TW_FakeGraphic.h"
#include "TW_FakeGraphicGroup.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The element is a root without a parent, so no group limits it until a test adds it to one. The
// last two numbers are width and height, not the far edges.
std::unique_ptr<TWClass_GraphicElementar> NewElement(int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto element = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
    element->SetElementPosition(x, y, w, h);
    return element;
}

TEST(ElementMoving, DragLimitsOfTheRectangle)
{
    const struct
    {
        const char* Case;
        int32_t Corner;
        // Shift makes the result square: dragging corner 1 by (10, 30) would leave 90 by 50, so
        // the horizontal distance grows to 50 and both sides become 50.
        bool Shift;
        // The element's own least width. At 40, corner 2 dragged by -80 would leave 20, so the
        // distance is cut to -60; -50 leaves 50 and passes unchanged.
        int32_t MinXWide;
        // Style 31 permits the moves and scalings tried here. Adding 32 fixes the element,
        // dropping 2 stops horizontal moves and dropping 16 stops vertical scaling.
        uint16_t Style;
        int32_t ByX;
        int32_t ByY;
        int32_t ExpectedX;
        int32_t ExpectedY;
    } cases[] = {
        {"fixed element", 0, false, -1, 31 | 32, 40, 50, 0, 0},
        {"fixed element, corner", 4, false, -1, 31 | 32, 40, 50, 0, 0},
        {"free move", 0, false, -1, 31, 40, 50, 40, 50},
        {"no horizontal move", 0, false, -1, 31 & ~2, 40, 50, 0, 50},
        {"no vertical scale", 4, false, -1, 31 & ~16, 40, 50, 40, 0},
        {"shift square", 1, false, -1, 31, 10, 30, 10, 30},
        {"shift square", 1, true, -1, 31, 10, 30, 50, 30},
        {"least width", 2, false, 40, 31, -80, 0, -60, 0},
        {"least width, left corner", 1, false, 40, 31, 80, 0, 60, 0},
        {"least width kept", 2, false, 40, 31, -50, 0, -50, 0},
    };
    for (const auto& c : cases) {
        auto element = NewElement(0, 0, 100, 80);
        element->Basic()->SetStyle(c.Style);
        element->Basic()->SetMinXWide(c.MinXWide);
        // The check writes its answer into these two, so they are copies of the constant case row.
        int32_t byX = c.ByX;
        int32_t byY = c.ByY;
        element->CheckByXByY(c.Corner, false, c.Shift, 20, byX, byY);
        EXPECT_EQ(byX, c.ExpectedX) << c.Case;
        EXPECT_EQ(byY, c.ExpectedY) << c.Case;
    }
}

// A corner dragged past the opposite edge must not leave a negative size. Corner 4 by -150 puts
// the right edge at 100 - 150 = -50, left of x 0, so the edges change places: x -50, width 50.
TEST(ElementMoving, CornerDragsAcrossTheOppositeEdgeTurnOver)
{
    const struct
    {
        int32_t Corner;
        int32_t ByX;
        int32_t ByY;
        TWRect Expected; // packed x, y, width, height
    } cases[] = {
        {4, -150, 0, {-50, 0, 50, 50}}, {4, 10, 20, {0, 0, 110, 70}},
        {1, 10, 20, {10, 20, 90, 30}},  {2, 5, 45, {0, 45, 105, 20}},  // height 5 raised to the least 20
        {3, 30, -10, {30, 0, 70, 40}},  {1, 100, 0, {100, 0, 20, 50}}, // width 0 raised to 20
    };
    for (const auto& c : cases) {
        auto element = NewElement(0, 0, 100, 50);
        TWO_DeviceContext information(nullptr);
        element->CornerMove(information, c.Corner, false, c.ByX, c.ByY, 20);
        EXPECT_EQ(element->ElementRectangle(), c.Expected) << c.Corner << " " << c.ByX << " " << c.ByY;
        // ExtR holds edges, while the packed rectangle holds the width in Right, so the two are
        // added: -50 + 50 gives 0 in the first case.
        EXPECT_EQ(element->ExtR.Right, c.Expected.Left + c.Expected.Right);
    }
}

// Unlike CheckByXByY, the ellipse check replaces the distances by sizes, and the drag counts on
// both sides: 100 + 2 * 10 = 120 and 60 + 2 * 5 = 70.
TEST(ElementMoving, EllipseCornerDragsAnswerTheNewSize)
{
    auto element = NewElement(500, 500, 100, 60);
    int32_t byX = 10;
    int32_t byY = 5;
    element->CheckByXByYEllipse(4, false, false, 20, byX, byY);
    EXPECT_EQ(byX, 120);
    EXPECT_EQ(byY, 70);
    byX = -60;
    byY = 0;
    // 100 - 2 * 60 gives -20. The sign is kept at this step, as the drag went past the centre.
    element->CheckByXByYEllipse(4, false, false, 20, byX, byY);
    EXPECT_EQ(byX, -20);
    EXPECT_EQ(byY, 60);
    TWO_DeviceContext information(nullptr);
    // The values passed on are the sizes from the check, not distances; the -20 ends as a width of
    // 20.
    element->CornerMoveEllipse(information, 4, false, byX, byY, 20);
    EXPECT_EQ(element->Basic()->XWide(), 20);
    EXPECT_EQ(element->Basic()->YWide(), 60);
}

TEST(ElementMoving, TheGroupKeepsItsChildrenInside)
{
    auto group = TW_FakeGraphicGroup::Create();
    group->ExtR = TWRect{0, 0, 500, 400};
    auto* element = group->Add(NewElement(390, 100, 100, 50));
    int32_t byX = 50;
    int32_t byY = 0;
    // The right edge is at 390 + 100 = 490 and the group ends at 500, so 10 of the 50 remain.
    element->CheckByXByY(0, false, false, 20, byX, byY);
    EXPECT_EQ(byX, 10);
    byX = -500;
    byY = -500;
    element->CheckByXByY(0, false, false, 20, byX, byY);
    EXPECT_EQ(byX, -390);
    EXPECT_EQ(byY, -100);
    byX = 0;
    byY = 300;
    // The checks before shortened distances but did not move the element, so its bottom edge is
    // still at 150. The group ends at 400, which leaves 250.
    element->CheckByXByY(4, false, false, 20, byX, byY);
    EXPECT_EQ(byY, 250);
}

TEST(ElementMoving, MoveByTellsTheGroupUnlessTheFrameMovedItVertically)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* group = graphic->Add(TW_FakeGraphicGroup::Create());
    auto* element = group->Add(NewElement(100, 100, 50, 50));
    element->MoveBy(10, 20);
    EXPECT_EQ(element->ExtR, (TWRect{110, 120, 160, 170}));
    ASSERT_EQ(group->ChildChanges.size(), 1u);
    EXPECT_EQ(group->ChildChanges[0].first, element);
    EXPECT_EQ(group->ChildChanges[0].second, WLPU_Move);
    EXPECT_EQ(graphic->UpdRectsOld.back(), (TWRect{100, 100, 150, 150}));
    EXPECT_EQ(graphic->UpdRectsNew.back(), (TWRect{110, 120, 160, 170}));
    // With the flag set, the same call moves x by 10 but leaves y at 120, and the group gets no
    // second notice. The flag stays until ResetMoveStatus clears it.
    element->WasVertMoved = true;
    element->MoveBy(10, 20);
    EXPECT_EQ(element->ExtR, (TWRect{120, 120, 170, 170}));
    EXPECT_EQ(group->ChildChanges.size(), 1u);
    element->ResetMoveStatus();
    EXPECT_FALSE(element->WasVertMoved);
}

TEST(ElementMoving, FollowingTheGroupSize)
{
    auto group = TW_FakeGraphicGroup::Create();
    group->ExtR = TWRect{0, 0, 400, 200};
    auto* element = group->Add(NewElement(100, 50, 100, 50));
    // The group's ExtR still holds the old size and the argument is the new one. The width doubles
    // and the height halves, so x 100 becomes 200 and y 50 becomes 25.
    element->ScaleToNewGroupSize(TWRect{0, 0, 800, 100});
    EXPECT_EQ(element->ElementRectangle(), (TWRect{200, 25, 200, 25}));
    auto* fixed = group->Add(NewElement(100, 50, 100, 50));
    fixed->SetFixedHorizontal(true);
    fixed->ScaleToNewGroupSize(TWRect{0, 0, 800, 100});
    EXPECT_EQ(fixed->Basic()->XWide(), 100);
    // A group without width gives no ratio.
    group->ExtR = TWRect{0, 0, 0, 200};
    // The heights alone would still give a ratio of one half, yet y stays 25 too: a missing width
    // stops the scaling in both directions.
    element->ScaleToNewGroupSize(TWRect{0, 0, 800, 100});
    EXPECT_EQ(element->ElementRectangle(), (TWRect{200, 25, 200, 25}));
}

TEST(ElementMoving, PageSizeChanges)
{
    auto element = NewElement(100, 100, 1000, 500);
    element->Basic()->SetAnchorType(at_Top);
    // A dynamic anchor scales the element with the page: 2970 / 2100 is about 1.414, so x becomes
    // 141 and the width 1414. The right edge is their sum, 1555.
    element->Basic()->SetAnchorDynamic(true);
    EXPECT_TRUE(element->PageSizeCanChange(2100, 2970, 2970, 2970));
    element->PageSizeChanged(2100, 2970, 2970, 2970);
    EXPECT_EQ(element->Basic()->XPos(), 141);
    EXPECT_EQ(element->Basic()->XWide(), 1414);
    EXPECT_EQ(element->ExtR.Right, 1555);

    auto left = NewElement(1500, 100, 700, 100);
    // The element keeps its place, with its right edge at 1500 + 700 = 2200. A page of 2200 still
    // holds it, one of 2100 does not.
    EXPECT_FALSE(left->PageSizeCanChange(2970, 2970, 2100, 2970));
    EXPECT_TRUE(left->PageSizeCanChange(2970, 2970, 2200, 2970));
    auto right = NewElement(100, 100, 700, 100);
    right->Basic()->SetAnchorType(at_RightTop);
    // Anchored at the right, the element keeps its distance to the right page edge. A page 170
    // narrower would put x at -70, which is refused; one 100 wider moves x to 200.
    EXPECT_FALSE(right->PageSizeCanChange(2970, 2970, 2800, 2970));
    right->PageSizeChanged(2970, 2970, 3070, 2970);
    EXPECT_EQ(right->Basic()->XPos(), 200);
    auto both = NewElement(100, 100, 700, 100);
    both->Basic()->SetAnchorType(at_Top);
    // Here the width takes up the change: a page 700 narrower would leave a width of 0, which is
    // refused, while 699 narrower leaves 1.
    EXPECT_FALSE(both->PageSizeCanChange(2970, 2970, 2270, 2970));
    EXPECT_TRUE(both->PageSizeCanChange(2970, 2970, 2271, 2970));
}

TEST(ElementSelection, SnapPointsAreTheCornersWithinTheSnapDistance)
{
    auto element = NewElement(100, 100, 200, 100);
    QPoint snapped;
    // A point 20 away from the corner still snaps, one 21 away does not.
    EXPECT_TRUE(element->SnapPoint(nullptr, QPoint(120, 100), snapped));
    EXPECT_EQ(snapped, QPoint(100, 100));
    EXPECT_FALSE(element->SnapPoint(nullptr, QPoint(121, 100), snapped));
    EXPECT_TRUE(element->SnapPoint(nullptr, QPoint(290, 215), snapped));
    EXPECT_EQ(snapped, QPoint(300, 200));
    EXPECT_TRUE(element->CheckSelectableOnPoint(QPoint(100, 100), 0));
    // The right edge, x 300, no longer belongs to the element, while its left top corner does.
    EXPECT_FALSE(element->CheckSelectableOnPoint(QPoint(300, 150), 0));
}

TEST(ElementSelection, HandlesAreMarkerSizedSquaresWithoutTheAnchoredCorner)
{
    // The options are reached through a shared reference, so the test starts from the defaults and
    // puts them back. A failing EXPECT does not leave the test, so the reset further down is still
    // reached.
    GraphicEditorOptions() = TGraphicEditorOptions();
    auto element = NewElement(10, 20, 100, 50);
    element->SetSelectionFlag(true);
    QStringList lines;
    TWO_DeviceContext dc(nullptr, &lines);
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    element->DrawSelection(&dc, &page, 0, false);
    // A handle runs from 3 before its corner to 4 after it: corner (10, 20) gives 7 17 14 24.
    EXPECT_EQ(lines, (QStringList{u"Rectangle 7 17 14 24"_s, u"Rectangle 107 17 114 24"_s,
                                  u"Rectangle 7 67 14 74"_s, u"Rectangle 107 67 114 74"_s}));
    // The anchor at the top left replaces that corner's handle by an anchor mark.
    GraphicEditorOptions().ShowAnchorPoint = true;
    lines.clear();
    element->DrawSelection(&dc, &page, 0, false);
    // The anchor mark fills the same square as the handle it replaces, so in this list it shows by
    // coming last.
    EXPECT_EQ(lines, (QStringList{u"Rectangle 107 17 114 24"_s, u"Rectangle 7 67 14 74"_s,
                                  u"Rectangle 107 67 114 74"_s, u"Rectangle 7 17 14 24"_s}));
    // The drawing state is given back after the marks.
    EXPECT_EQ(dc.Brush(), TWO_Brush());
    EXPECT_EQ(dc.Pen(), TWO_Pen());
    GraphicEditorOptions() = TGraphicEditorOptions();
    // Not drawn on another layer.
    lines.clear();
    element->DrawSelection(&dc, &page, 1, false);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(ElementSelection, SelectionColorsOfFixedElements)
{
    GraphicEditorOptions() = TGraphicEditorOptions();
    auto element = NewElement(0, 0, 10, 10);
    EXPECT_EQ(element->GetSelectionColor(), 0xC0C0C0u);
    // The fixed style changes the colour that is answered, not the one that is stored: once the
    // style is removed, 0xFF6060 comes back.
    element->AddStyle(TWClass_GraphicElementar::StyleFixed);
    EXPECT_EQ(element->GetSelectionColor(), 0x50A7FFu);
    element->SetSelectionColor(0xFF6060);
    EXPECT_EQ(element->GetSelectionColor(), 0xFF0000u);
    element->RemoveStyle(TWClass_GraphicElementar::StyleFixed);
    EXPECT_EQ(element->GetSelectionColor(), 0xFF6060u);
}

TEST(ElementSelection, SelectionFollowsTheLayersOfTheGraphic)
{
    auto graphic = TW_FakeGraphic::Create();
    graphic->VisibleLayers = {0, 1};
    auto* element = graphic->Add(NewElement(0, 0, 10, 10));
    element->Basic()->SetLayer(1);
    QStringList lines;
    TWO_DeviceContext dc(nullptr, &lines);
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    // The element lies on layer 1, so a call for layer 0 must neither select it nor draw its four
    // handles.
    element->SetSelection(&dc, &page, 0, false, true);
    EXPECT_FALSE(element->Basic()->Selected());
    element->SetSelection(&dc, &page, 1, false, true);
    EXPECT_TRUE(element->Basic()->Selected());
    EXPECT_EQ(lines.size(), 4);
    // The selected flag alone is not enough: IsSelected also wants the element's layer to be the
    // active one of the graphic.
    EXPECT_FALSE(element->IsSelected());
    graphic->Active = 1;
    EXPECT_TRUE(element->IsSelected());
    std::vector<TWClass_GraphicElementar*> holder;
    EXPECT_EQ(element->CountSelected(0, true, &holder), 1);
    EXPECT_EQ(holder.size(), 1u);
    EXPECT_TRUE(element->IsSelectableOnPoint(QPoint(5, 5), 0));
    element->ChangeLayer(0, true);
    EXPECT_EQ(element->Basic()->Layer(), 0);
}

TEST(ElementSelection, RubberBandsAndThePositionPoint)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* element = graphic->Add(NewElement(100, 200, 50, 40));
    QStringList lines;
    TWO_DeviceContext dc(nullptr, &lines);
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    element->DrawFaks(dc, fm_erase, page, 0, 10, 10);
    EXPECT_TRUE(lines.isEmpty());
    element->DrawFaks(dc, fm_draw, page, 2, 10, 5);
    // Corner 2 moves the top and right edges: y 205, width 60, height 35. The far edges are drawn
    // one further, 161 instead of 160 and 241 instead of 240.
    EXPECT_EQ(lines, (QStringList{u"Rectangle 100 205 161 241"_s}));
    // With corner 4 the point type is a rectangle and the second pair holds the new size, 50 + 10
    // and 40 + 20. The W value is the same length divided by 100.
    element->SetPosPoint(2, 4, 10, 20);
    const TWL_ObjPKoord& p = graphic->Page()->ObjPosPoint;
    EXPECT_EQ(p.ObjPointType, PPT_Rect);
    EXPECT_EQ(p.ObjPointX1, 100);
    EXPECT_EQ(p.ObjPointX2, 60);
    EXPECT_EQ(p.ObjPointY2, 60);
    EXPECT_DOUBLE_EQ(p.ObjPointWX2, 0.6);
    // Corner 0 moves the start point instead. The reference taken above shows the new values,
    // since the same object is filled again.
    element->SetPosPoint(2, 0, 10, 20);
    EXPECT_EQ(p.ObjPointX1, 110);
    EXPECT_EQ(p.ObjPointY1, 220);
    EXPECT_DOUBLE_EQ(p.ObjPointWX1, 1.1);
    std::vector<QPoint> anchors;
    element->Basic()->SetAnchorType(at_Center);
    EXPECT_EQ(element->GetAnchorPoints(anchors), 4);
    EXPECT_EQ(anchors[1], QPoint(100, 240));
}

} // namespace
