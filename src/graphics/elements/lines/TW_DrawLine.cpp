/*
 * Implements a straight line kept as a start position plus a signed width and height in the
 * element's basic data. RotateWell brings it into a normal form in which the height is not
 * negative and a level line runs to the right; SetExtention and the drag limits rely on that form.
 * Corner 0 stands for the whole line, 1 for the start and 4 for the end. For a drag, CheckByXByY
 * limits the offset and CornerMove applies it to the ends, while DrawFaks shows the line at an
 * offset without changing it.
 */
#include "graphics/elements/lines/TW_DrawLine.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_OutLine.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

BORLEX_CLASS_IMPL(TWClass_DrawLine, TWClass_GraphicElementar)

namespace TWDrawLineDetail {

constexpr uint16_t TextLine = 1027;

int32_t Clamp32(int64_t value)
{
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A value of 0 or below counts as pointing the negative way.
int32_t Signed(int32_t value, int32_t magnitude)
{
    return value <= 0 ? -magnitude : magnitude;
}

// Limits by so that edge + by stays within [low, high] (as far as the edge is inside already).
int32_t KeepEdgeInside(int32_t by, int32_t edge, int32_t low, int32_t high)
{
    // With edge 90, by 20 and high 100 the result is 10. An edge already outside is brought back
    // to the bound it passed: edge 110 with by 5 gives -10.
    const int64_t moved = int64_t(edge) + by;
    if (moved < low)
        return TWDrawLineDetail::Clamp32(int64_t(low) - edge);
    if (moved > high)
        return TWDrawLineDetail::Clamp32(int64_t(high) - edge);
    return by;
}

} // namespace TWDrawLineDetail

void TWClass_DrawLine::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_OutLine>(PropLineOutLine, 2);
    InitBorlexClass<TWClass_GraphicElementAttributes>(PropAttributes);
    Basic()->SetIdent(WLOT_DrawLine);
}

void TWClass_DrawLine::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawLine);
    if (auto* attributes = ChildAs<TWClass_GraphicElementAttributes>(PropAttributes))
        attributes->AttributeType = ATTRIBUTES_GetType();
}

void TWClass_DrawLine::BeforeTGStore()
{
    TWClass_GraphicElementar::BeforeTGStore();
    // Attributes detached here stay off the object until AfterTGStore puts them back, so the two
    // calls must come in pairs.
    FSavedAttributes.DetachWhenEmpty(*this, PropAttributes);
}

void TWClass_DrawLine::AfterTGStore()
{
    FSavedAttributes.PutBack(*this);
    TWClass_GraphicElementar::AfterTGStore();
}

QString TWClass_DrawLine::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawLine::GetObjName() const
{
    return LocalizedString(TWDrawLineDetail::TextLine);
}

void TWClass_DrawLine::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_DrawLine::TreeViewUI_CreateChildNodes()
{
    TWClass_GraphicElementar::TreeViewUI_CreateChildNodes();
    if (ATTRIBUTES_Defined())
        TreeViewUI_AddChildNode(Attributes(), LineOutLine());
}

TW_Borlex* TWClass_DrawLine::TreeViewUI_DefaultClass()
{
    return GetOutLine();
}

TWClass_OutLine* TWClass_DrawLine::LineOutLine() const
{
    return ChildAs<TWClass_OutLine>(PropLineOutLine);
}

TWClass_Line* TWClass_DrawLine::GetOutLine() const
{
    const TWClass_OutLine* outline = LineOutLine();
    return outline ? outline->Line() : nullptr;
}

TW_Borlex* TWClass_DrawLine::OutLine() const
{
    return GetOutLine();
}

TW_Borlex* TWClass_DrawLine::Attributes() const
{
    return GetChildObject(PropAttributes);
}

QPoint TWClass_DrawLine::P1() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic ? QPoint(basic->XPos(), basic->YPos()) : QPoint();
}

QPoint TWClass_DrawLine::P2() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic ? QPoint(basic->XRight(), basic->YBottom()) : QPoint();
}

void TWClass_DrawLine::SetElementRectangle(const TWRect& packed)
{
    TWClass_GraphicElementar::SetElementRectangle(packed);
    // The line has to be in normal form before SetExtention, which has no case for a negative
    // height.
    RotateWell();
    SetExtention();
    CalcWorldCoord();
}

void TWClass_DrawLine::RotateWell()
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    // A negative height swaps the ends: position (100, 100) with size (30, -40) becomes position
    // (130, 60) with size (-30, 40). The position is moved first because it needs the old sizes.
    // Start and end, and with them corners 1 and 4, change places.
    if (basic->YWide() < 0) {
        basic->SetXPos(Ext_AddSaturated32(basic->XPos(), basic->XWide()));
        basic->SetYPos(Ext_AddSaturated32(basic->YPos(), basic->YWide()));
        basic->SetXWide(TWDrawLineDetail::Clamp32(-int64_t(basic->XWide())));
        basic->SetYWide(TWDrawLineDetail::Clamp32(-int64_t(basic->YWide())));
    }
    // A level line is turned by its width alone: x = 100 with width -20 becomes x = 80 with width
    // 20.
    if (basic->YWide() == 0 && basic->XWide() < 0) {
        basic->SetXPos(Ext_AddSaturated32(basic->XPos(), basic->XWide()));
        basic->SetXWide(TWDrawLineDetail::Clamp32(-int64_t(basic->XWide())));
    }
    CalcWorldCoord();
}

bool TWClass_DrawLine::CheckSelectableOnPoint(const QPoint& mousePos, int32_t selWide) const
{
    const QPoint a = P1();
    const QPoint b = P2();
    double fx = 0;
    double fy = 0;
    if (!PerpendicularFootOnSegment(fx, fy, a.x(), a.y(), b.x(), b.y(), mousePos.x(), mousePos.y()))
        return false;
    // The distance is tested for each axis separately, and a distance equal to selWide no longer
    // counts as a hit.
    return std::abs(mousePos.x() - fx) < selWide && std::abs(mousePos.y() - fy) < selWide;
}

void TWClass_DrawLine::SelectionOutline(TWO_DeviceContext& drawDC, const TWO_System& world, int32_t selRWide,
                                        const QPoint* positionPoint, const std::vector<QPoint>& anchorPoints)
{
    for (const QPoint& end : {P1(), P2()}) {
        // An x of -1 marks a position point that is not set, and the anchors below follow the same
        // rule. An end that coincides with one of them gets no square here.
        if (positionPoint && positionPoint->x() != -1 && *positionPoint == end)
            continue;
        const bool anchored =
            std::any_of(anchorPoints.begin(), anchorPoints.end(),
                        [&](const QPoint& anchor) { return anchor.x() != -1 && anchor == end; });
        if (anchored)
            continue;
        const int32_t x = world.ConWX(end.x());
        const int32_t y = world.ConWY(end.y());
        drawDC.Rectangle(x - selRWide, y - selRWide, x + selRWide + 1, y + selRWide + 1);
    }
}

void TWClass_DrawLine::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                    const TWO_System& world, const TWL_DrawOptions& /*drawOpt*/)
{
    const TWClass_Line* line = GetOutLine();
    const TWClass_GraphicBasic* basic = Basic();
    if (!line || !basic)
        return;
    const QPoint a = P1();
    const QPoint b = P2();
    // With an export group the device is passed as null, so the line goes to one target only.
    line->DrawWorld(parentClass ? nullptr : drawDC, parentClass, world, basic->Layer(), a.x(), a.y(), b.x(),
                    b.y());
}

void TWClass_DrawLine::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                int32_t actCorner, int32_t byX, int32_t byY)
{
    if (faxMode == fm_erase)
        return;
    QPoint a = P1();
    QPoint b = P2();
    const QPoint by(byX, byY);
    // The ends are moved as copies, so the element keeps its place. Corners other than 0, 1 and 4
    // draw nothing.
    switch (actCorner) {
    case 0:
        a += by;
        b += by;
        break;
    case 1:
        a += by;
        break;
    case 4:
        b += by;
        break;
    default:
        return;
    }
    world.Line(faksDC, a.x(), a.y(), b.x(), b.y());
}

void TWClass_DrawLine::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return;
    const TWL_ObjPKoord& p = page->ObjPosPoint;
    // Status 1 draws the old and the new position, 2 only the old one and 0 only the new one.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        world.Line(faksDC, p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        world.Line(faksDC, p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

void TWClass_DrawLine::SetExtention()
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic) {
        ExtR = TWRect();
        CalculateScreenRefreshRectangle();
        return;
    }
    const int32_t m = W2Pix;
    const int32_t x = basic->XPos();
    const int32_t y = basic->YPos();
    const int32_t w = basic->XWide();
    const int32_t h = basic->YWide();
    // A vertical or level line would give a rectangle without area, so it is widened by W2Pix to
    // both sides. A negative width swaps the x edges: x = 100 and w = -30 give 70 to 100. The
    // height is taken as not negative, as RotateWell leaves it.
    if (w == 0)
        ExtR = TWRect{Ext_SubSaturated32(x, m), y, Ext_AddSaturated32(x, m), Ext_AddSaturated32(y, h)};
    else if (h == 0)
        ExtR = TWRect{x, Ext_SubSaturated32(y, m), Ext_AddSaturated32(x, w), Ext_AddSaturated32(y, m)};
    else if (w < 0)
        ExtR = TWRect{Ext_AddSaturated32(x, w), y, x, Ext_AddSaturated32(y, h)};
    else
        ExtR = TWRect{x, y, Ext_AddSaturated32(x, w), Ext_AddSaturated32(y, h)};
    CalculateScreenRefreshRectangle();
}

void TWClass_DrawLine::CalcWorldCoord()
{
    TWClass_GraphicElementar::CalcWorldCoord();
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr;
    if (!basic || !projection)
        return;
    // The base class call has to come first, as the signs are turned on the world sizes it leaves.
    if (!projection->YDirectionDown())
        basic->SetRYWide(-basic->RYWide());
    if (!projection->XDirectionRight())
        basic->SetRXWide(-basic->RXWide());
}

// Straightens the dragged line to level, vertical or diagonal by changing the offset, not the
// line. Corner 0 moves the line as a whole and needs no correction.
void TWClass_DrawLine::ShiftKorr(int32_t actCorner, bool /*drawNewPoly*/, int32_t& byX, int32_t& byY)
{
    using namespace TWDrawLineDetail;
    const TWClass_GraphicBasic* basic = Basic();
    if (actCorner == 0 || !basic)
        return;
    const int32_t w = basic->XWide();
    const int32_t h = basic->YWide();
    // The vector the line would get.
    const int64_t a = actCorner == 1 ? int64_t(w) - byX : int64_t(w) + byX;
    const int64_t b = actCorner == 1 ? int64_t(h) - byY : int64_t(h) + byY;
    const int32_t absA = TWDrawLineDetail::Clamp32(std::llabs(a));
    const int32_t absB = TWDrawLineDetail::Clamp32(std::llabs(b));
    const int32_t c = std::max(absA, absB);
    // A side shorter than a third of the other is taken to zero. With size (100, 0) and the end
    // dragged by (0, 20) the height 20 is below 33, so byY becomes 0 and the line stays level.
    if (absB < absA / 3) {
        byY = actCorner == 4 ? -h : h;
    } else if (absA < absB / 3) {
        byX = actCorner == 4 ? -w : w;
    } else {
        // Otherwise both sides get the longer length, each with its own sign. The same line
        // dragged by (0, 50) gives c = 100 and the offset (0, 100), which makes the size (100,
        // 100).
        const int32_t sa = Signed(TWDrawLineDetail::Clamp32(a), c);
        const int32_t sb = Signed(TWDrawLineDetail::Clamp32(b), c);
        if (actCorner == 4) {
            byX = TWDrawLineDetail::Clamp32(int64_t(sa) - w);
            byY = TWDrawLineDetail::Clamp32(int64_t(sb) - h);
        } else {
            byX = TWDrawLineDetail::Clamp32(int64_t(w) - sa);
            byY = TWDrawLineDetail::Clamp32(int64_t(h) - sb);
        }
    }
}

void TWClass_DrawLine::CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2,
                                   int32_t& byX, int32_t& byY)
{
    using namespace TWDrawLineDetail;
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    BasicByXByY(actCorner, byX, byY);
    if (byX == 0 && byY == 0)
        return;
    // The group limits come after this and work on each axis alone, so near the border of the
    // group they take precedence over the straightened direction.
    if (shiftPressed)
        ShiftKorr(actCorner, drawNewPoly, byX, byY);
    const int32_t w = basic->XWide();
    const int32_t h = basic->YWide();
    if (TWRect group; GroupINFO_ExtRectangle(group)) {
        if (actCorner == 0) {
            byX = KeepEdgeInside(byX, ExtR.Left, group.Left, group.Right);
            byX = KeepEdgeInside(byX, ExtR.Right, group.Left, group.Right);
            byY = KeepEdgeInside(byY, ExtR.Top, group.Top, group.Bottom);
            byY = KeepEdgeInside(byY, ExtR.Bottom, group.Top, group.Bottom);
        } else if (actCorner == 1 || actCorner == 4) {
            // The extent's edges at the dragged end.
            const bool startDragged = actCorner == 1;
            const bool endRight = w >= 0;
            // The start lies on the left when the line runs to the right, so equal flags pick the
            // left edge. Dragging the end of a line with w = -30 compares false with false and
            // gives Left.
            const int32_t edgeX = startDragged == endRight ? ExtR.Left : ExtR.Right;
            byX = KeepEdgeInside(byX, edgeX, group.Left, group.Right);
            // Either end of a level line can be dragged up or down, so the upper edge is checked
            // only against the top of the group and the lower edge only against its bottom.
            if (h == 0) {
                byY = KeepEdgeInside(byY, ExtR.Top, group.Top, std::numeric_limits<int32_t>::max());
                byY = KeepEdgeInside(byY, ExtR.Bottom, std::numeric_limits<int32_t>::min(), group.Bottom);
            } else {
                const int32_t edgeY = startDragged ? ExtR.Top : ExtR.Bottom;
                byY = KeepEdgeInside(byY, edgeY, group.Top, group.Bottom);
            }
        } else {
            byY = KeepEdgeInside(byY, ExtR.Top, group.Top, std::numeric_limits<int32_t>::max());
            byY = KeepEdgeInside(byY, ExtR.Bottom, std::numeric_limits<int32_t>::min(), group.Bottom);
        }
    }
    // An end dragged onto the other would leave no line.
    if (actCorner == 1 && byX == w && byY == h)
        byX = Ext_AddSaturated32(w, world2);
    else if (actCorner == 4 && byX == -w && byY == -h)
        byX = Ext_AddSaturated32(world2, TWDrawLineDetail::Clamp32(-int64_t(w)));
}

void TWClass_DrawLine::CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool /*ctrlPressed*/,
                                  int32_t byX, int32_t byY, int32_t /*world2*/)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    // Must come before the sizes change, while ScreenRefreshRectangle still belongs to the old
    // position.
    AddRectToUpdOld(ScreenRefreshRectangle);
    // Moving the start takes the offset off the size again, so the end stays: x = 100 and width 50
    // moved by 10 give 110 and 40, still ending at 150.
    if (actCorner == 1) {
        basic->SetXPos(Ext_AddSaturated32(basic->XPos(), byX));
        basic->SetYPos(Ext_AddSaturated32(basic->YPos(), byY));
        basic->SetXWide(TWDrawLineDetail::Clamp32(int64_t(basic->XWide()) - byX));
        basic->SetYWide(TWDrawLineDetail::Clamp32(int64_t(basic->YWide()) - byY));
    } else if (actCorner == 4) {
        basic->SetXWide(Ext_AddSaturated32(basic->XWide(), byX));
        basic->SetYWide(Ext_AddSaturated32(basic->YWide(), byY));
    }
    // A drag past the other end can make the height negative, so the normal form is restored
    // before the line is recalculated.
    RotateWell();
    CalcDraw(calcDC);
}

void TWClass_DrawLine::ScaleToNewGroupSize(const TWRect& newRect)
{
    double sx = 1;
    double sy = 1;
    if (!ScaleGroupPosition(newRect, sx, sy))
        return;
    TWClass_GraphicBasic* basic = Basic();
    // A negative width keeps its sign: the factor 0.5 turns -30 into -15. Extent and world values
    // are worked out afterwards because they depend on the new sizes.
    basic->SetXWide(Ext_RoundEven32(sx * basic->XWide()));
    basic->SetYWide(Ext_RoundEven32(sy * basic->YWide()));
    SetExtention();
    CalcWorldCoord();
}

bool TWClass_DrawLine::SnapPoint(TWClass_GraphicPage* /*thePage*/, const QPoint& mousePnt,
                                 QPoint& sPoint) const
{
    const int32_t distance = GraphicEditorOptions().SnapDistance;
    for (const QPoint& end : {P1(), P2()}) {
        // The start is tried first and wins when both ends are in reach. Without a hit sPoint
        // keeps its old value.
        if (PointInSnapSquare(mousePnt, end, distance)) {
            sPoint = end;
            return true;
        }
    }
    return false;
}

void TWClass_DrawLine::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    TWClass_GraphicElementar::SetPosPoint(aMode, actCorner, byX, byY);
    TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return;
    TWL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjPointType = PPT_Line;
    // After the base class call the second pair is read as a size and turned into the end point:
    // 100 and 30 become 130.
    p.ObjPointX2 = Ext_AddSaturated32(p.ObjPointX1, p.ObjPointX2);
    p.ObjPointY2 = Ext_AddSaturated32(p.ObjPointY1, p.ObjPointY2);
    const TWClass_ProjectionParams* projection = page->GetProjectionParams();
    // Without projection parameters both directions count as false, and the world sizes are
    // subtracted.
    const bool right = projection && projection->XDirectionRight();
    const bool down = projection && projection->YDirectionDown();
    p.ObjPointWX2 = right ? p.ObjPointWX1 + p.ObjPointWX2 : p.ObjPointWX1 - p.ObjPointWX2;
    p.ObjPointWY2 = down ? p.ObjPointWY1 + p.ObjPointWY2 : p.ObjPointWY1 - p.ObjPointWY2;
}
