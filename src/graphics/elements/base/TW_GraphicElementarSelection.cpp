// Selection, moving and sizing of elements: what the editor leaves to the element when the user
// selects it, drags it or drags one of its corners.
#include "graphics/elements/base/TW_GraphicElementar.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/util/TW_Geometry.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace TWGraphicElementarSelectionDetail {

// Offsets and sizes are computed in 64 bits and brought back here, so an overflow ends at the
// limit instead of changing sign: 3000000000 becomes 2147483647.
int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A square of selection-handle size around one world point.
void PointMark(TWO_DeviceContext& dc, const TWO_System& world, const QPoint& point, int32_t selRWide)
{
    // The rectangle has no extent, so its four corners coincide; asking for the top left one alone
    // draws a single mark.
    world.DrawSelectionPoints(dc, TWRect{point.x(), point.y(), point.x(), point.y()}, selRWide,
                              SelectionCornerBit(src_TopLeft));
}

// Pen and brush of the context stay changed afterwards. InternalSelectionDraw calls this again
// before each group of marks that has its own colour.
void UseColor(TWO_DeviceContext& dc, uint32_t color)
{
    dc.SetPen(TWO_Pen{TWO_PenStyle::Solid, 0, color});
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::Solid, color});
}

// Width and height after dragging a corner by (byX, byY): corners on the left and top shrink
// with positive offsets, those on the right and bottom grow.
void DraggedSize(int32_t actCorner, int64_t xWide, int64_t yWide, int64_t byX, int64_t byY, int64_t& w,
                 int64_t& h)
{
    // Corners are numbered 1 left top, 2 right top, 3 left bottom and 4 right bottom; 0 stands for
    // moving the whole element. For a size of 100 by 50 and offsets (10, 5), corner 1 gives 90 by
    // 45 and corner 4 gives 110 by 55. The results may be negative when a side is dragged past its
    // opposite.
    const bool left = actCorner == 1 || actCorner == 3;
    const bool top = actCorner == 1 || actCorner == 2;
    w = left ? xWide - byX : xWide + byX;
    h = top ? yWide - byY : yWide + byY;
}

// The offsets that make a corner drag leave a square of side c.
void SquareOffsets(int32_t actCorner, int64_t xWide, int64_t yWide, int64_t c, int64_t& byX, int64_t& byY)
{
    // This is DraggedSize solved for the offsets. With 100 by 60, corner 1 and c = 50 the offsets
    // are (50, 10), and DraggedSize turns them back into 50 by 50.
    const bool left = actCorner == 1 || actCorner == 3;
    const bool top = actCorner == 1 || actCorner == 2;
    byX = left ? xWide - c : c - xWide;
    byY = top ? yWide - c : c - yWide;
}

// Position and size after a corner drag; a side dragged across the opposite edge turns over.
void CornerMoved(int32_t actCorner, int64_t& x, int64_t& y, int64_t& w, int64_t& h, int64_t byX, int64_t byY)
{
    // A left or top corner moves the position and takes the same amount from the size, which keeps
    // the opposite edge in place. Right and bottom corners change the size alone.
    switch (actCorner) {
    case 1:
        x += byX, y += byY, w -= byX, h -= byY;
        break;
    case 2:
        y += byY, w += byX, h -= byY;
        break;
    case 3:
        x += byX, w -= byX, h += byY;
        break;
    case 4:
        w += byX, h += byY;
        break;
    // Corner 0 ends here as well and changes nothing, so callers that support moving must handle
    // it themselves.
    default:
        return;
    }
    // With x = 10, w = 30 and corner 4 dragged by -50 the width is -20. It becomes 20 and x
    // becomes -10, so the old left edge at 10 is now the right edge.
    if (w < 0) {
        w = -w;
        x -= w;
    }
    if (h < 0) {
        h = -h;
        y -= h;
    }
}

} // namespace TWGraphicElementarSelectionDetail

// --- Selection ---------------------------------------------------------------------------------------

bool TWClass_GraphicElementar::CheckSelectableOnPoint(const QPoint& mousePos, int32_t /*selWide*/) const
{
    // Left and top edges belong to the element, right and bottom do not. An extent without width
    // or height is therefore never hit.
    return mousePos.x() >= ExtR.Left && mousePos.x() < ExtR.Right && mousePos.y() >= ExtR.Top &&
           mousePos.y() < ExtR.Bottom;
}

bool TWClass_GraphicElementar::IsSelectableOnPoint(const QPoint& mousePos, int32_t selWide) const
{
    return ElementInWorkLayer() && CanSelect() && CheckSelectableOnPoint(mousePos, selWide);
}

// The caller names the layer that counts. An element without a Basic has no selection flag and is
// reported as not selected.
bool TWClass_GraphicElementar::IsSelected(uint8_t actLayer, bool useAllLayer) const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && basic->Selected() && (useAllLayer || basic->Layer() == actLayer);
}

// Here the graphic decides which layer counts, so an element outside a graphic is not selected
// even if its flag is set.
bool TWClass_GraphicElementar::IsSelected() const
{
    const TWClass_GraphicBasic* basic = Basic();
    const IBorlexGraphic* graphic = GetGraphicInterface();
    return basic && graphic && basic->Selected() &&
           (graphic->LAYER_AllEnabled() || graphic->ActiveLayer() == basic->Layer());
}

// Returns 0 or 1 for this one element, which lets a caller add up the results. The holder is
// appended to and not cleared.
int32_t TWClass_GraphicElementar::CountSelected(uint8_t actLayer, bool useAllLayer,
                                                std::vector<TWClass_GraphicElementar*>* holder)
{
    if (!IsSelected(actLayer, useAllLayer))
        return 0;
    if (holder)
        holder->push_back(this);
    return 1;
}

// Sets the bare flag without the layer tests and the drawing of SetSelection.
void TWClass_GraphicElementar::SetSelectionFlag(bool setIt)
{
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetSelected(setIt);
}

void TWClass_GraphicElementar::SetSelection(TWO_DeviceContext* drawDC, const TWO_System* world,
                                            uint8_t actLayer, bool useAllLayer, bool setIt)
{
    TWClass_GraphicBasic* basic = Basic();
    // The layer tests hold for deselecting too: an element on another layer keeps its selection
    // unless useAllLayer is set, and one outside the normal layers is not touched.
    if (!basic || (!useAllLayer && basic->Layer() != actLayer) || !ElementInNormalLayer())
        return;
    // An element already in the wanted state is left alone, so selecting it twice does not draw
    // the marks twice.
    if (basic->Selected() == setIt)
        return;
    // The marks are an overlay of the window: shown when selecting, gone with the next paint.
    if (setIt)
        InternalSelectionDraw(drawDC, world, GraphicEditorOptions().MarkerWide);
    basic->SetSelected(setIt);
}

void TWClass_GraphicElementar::DrawSelection(TWO_DeviceContext* drawDC, const TWO_System* world,
                                             uint8_t actLayer, bool useAllLayer)
{
    if (IsSelected(actLayer, useAllLayer))
        InternalSelectionDraw(drawDC, world, GraphicEditorOptions().MarkerWide);
}

// Draws up to three groups of marks: the extent corners, the position point and the anchor points.
// Without a context or world it does nothing, so SetSelection can still change the flag when there
// is no window to draw on.
void TWClass_GraphicElementar::InternalSelectionDraw(TWO_DeviceContext* drawDC, const TWO_System* world,
                                                     int32_t selRWide)
{
    using namespace TWGraphicElementarSelectionDetail;
    if (!drawDC || !world)
        return;
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    QPoint positionPoint;
    bool showPosition = false;
    if (options.ShowPositionPoint) {
        if (const TWClass_GraphicPage* page = GetGraphicPage()) {
            // The position is fetched through the page's shared ObjPosPoint: SetPosPoint fills it,
            // and the next line reads it. The order is essential, and whatever the record held
            // before is overwritten. Mode 1 asks for the element as it lies, without a drag.
            SetPosPoint(1, 0, 0, 0);
            positionPoint = QPoint(page->ObjPosPoint.ObjPointX1, page->ObjPosPoint.ObjPointY1);
            showPosition = true;
        }
    }
    std::vector<QPoint> anchors;
    if (options.ShowAnchorPoint)
        GetAnchorPoints(anchors);
    // This must stand before the first UseColor, so that it is built from the context with the
    // caller's pen and brush still in place.
    const TWO_DeviceContextState keep(*drawDC);
    UseColor(*drawDC, GetSelectionColor());
    // The outline is told about the other points first, so that it can leave out corners which get
    // a mark in another colour below.
    SelectionOutline(*drawDC, *world, selRWide, showPosition ? &positionPoint : nullptr, anchors);
    if (showPosition) {
        UseColor(*drawDC, options.PositionPointColor);
        PointMark(*drawDC, *world, positionPoint, selRWide);
    }
    // Anchors are drawn last; where one coincides with the position point, the anchor colour ends
    // up on top.
    if (!anchors.empty()) {
        UseColor(*drawDC, options.AnchorPointColor);
        for (const QPoint& anchor : anchors)
            PointMark(*drawDC, *world, anchor, selRWide);
    }
}

// Marks the four corners of the extent except those another mark covers. With an element anchored
// at the left and anchors shown, both left corners are dropped and only the two right ones remain.
// Points that are not exactly on a corner have no effect here.
void TWClass_GraphicElementar::SelectionOutline(TWO_DeviceContext& drawDC, const TWO_System& world,
                                                int32_t selRWide, const QPoint* positionPoint,
                                                const std::vector<QPoint>& anchorPoints)
{
    const std::pair<TSelectionRectangleCorner, QPoint> corners[] = {
        {src_TopLeft, QPoint(ExtR.Left, ExtR.Top)},
        {src_TopRight, QPoint(ExtR.Right, ExtR.Top)},
        {src_BottomLeft, QPoint(ExtR.Left, ExtR.Bottom)},
        {src_BottomRight, QPoint(ExtR.Right, ExtR.Bottom)},
    };
    TSelectionRectangleCorners shown = AllSelectionCorners;
    for (const auto& [corner, point] : corners) {
        const bool covered = (positionPoint && *positionPoint == point) ||
                             std::find(anchorPoints.begin(), anchorPoints.end(), point) != anchorPoints.end();
        if (covered)
            shown &= static_cast<TSelectionRectangleCorners>(~SelectionCornerBit(corner));
    }
    world.DrawSelectionPoints(drawDC, ExtR, selRWide, shown);
}

// Replaces the contents of points and returns their number. A corner anchor gives one point, an
// edge anchor both ends of that edge, and the centre all four corners. Without a Basic, or with an
// anchor type not listed below, the list stays empty.
int32_t TWClass_GraphicElementar::GetAnchorPoints(std::vector<QPoint>& points) const
{
    points.clear();
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return 0;
    const QPoint leftTop(ExtR.Left, ExtR.Top);
    const QPoint leftBottom(ExtR.Left, ExtR.Bottom);
    const QPoint rightTop(ExtR.Right, ExtR.Top);
    const QPoint rightBottom(ExtR.Right, ExtR.Bottom);
    switch (basic->AnchorType()) {
    case at_LeftTop:
        points = {leftTop};
        break;
    case at_Left:
        points = {leftTop, leftBottom};
        break;
    case at_LeftBottom:
        points = {leftBottom};
        break;
    case at_Top:
        points = {leftTop, rightTop};
        break;
    case at_Center:
        points = {leftTop, leftBottom, rightTop, rightBottom};
        break;
    case at_Bottom:
        points = {leftBottom, rightBottom};
        break;
    case at_RightTop:
        points = {rightTop};
        break;
    case at_Right:
        points = {rightTop, rightBottom};
        break;
    case at_RightBottom:
        points = {rightBottom};
        break;
    }
    return int32_t(points.size());
}

// --- Limits of a drag ----------------------------------------------------------------------------------

void TWClass_GraphicElementar::BasicByXByY(int32_t actCorner, int32_t& byX, int32_t& byY) const
{
    // A fixed element takes no part in a drag. The zero offsets tell CheckByXByYRectangle and
    // CheckByXByYEllipse to stop early.
    if (IsFixed()) {
        byX = 0;
        byY = 0;
        return;
    }
    // Moving needs only the permission to move, but dragging a corner needs the permission to
    // scale as well. Each axis is judged by itself, so an element can remain free in one
    // direction.
    if (!CanMoveH() || (actCorner != 0 && !CanScaleH()))
        byX = 0;
    if (!CanMoveV() || (actCorner != 0 && !CanScaleV()))
        byY = 0;
}

// Turns a corner drag into one that leaves a square. Moves and elements without a Basic keep their
// offsets.
void TWClass_GraphicElementar::ShiftKorr(int32_t actCorner, bool /*drawNewPoly*/, int32_t& byX, int32_t& byY)
{
    using namespace TWGraphicElementarSelectionDetail;
    const TWClass_GraphicBasic* basic = Basic();
    if (actCorner < 1 || actCorner > 4 || !basic)
        return;
    int64_t w = 0;
    int64_t h = 0;
    DraggedSize(actCorner, basic->XWide(), basic->YWide(), byX, byY, w, h);
    int64_t x = 0;
    int64_t y = 0;
    // The shorter side decides. A 100 by 60 element dragged at corner 4 by (20, 10) would become
    // 120 by 70, so the side is 70 and the offsets become (-30, 10).
    SquareOffsets(actCorner, basic->XWide(), basic->YWide(), std::min(w, h), x, y);
    byX = Clamp32(x);
    byY = Clamp32(y);
}

void TWClass_GraphicElementar::CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shiftPressed,
                                           int32_t world2, int32_t& byX, int32_t& byY)
{
    CheckByXByYRectangle(actCorner, drawNewPoly, shiftPressed, world2, byX, byY);
}

// Corrects the offsets in a fixed order: permissions, square, group limits, minimum size. Each
// step works on the result of the one before. As the minimum size comes last, it wins where it
// conflicts with the group limits.
void TWClass_GraphicElementar::CheckByXByYRectangle(int32_t actCorner, bool drawNewPoly, bool shiftPressed,
                                                    int32_t /*world2*/, int32_t& byX, int32_t& byY)
{
    using namespace TWGraphicElementarSelectionDetail;
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    BasicByXByY(actCorner, byX, byY);
    if (byX == 0 && byY == 0)
        return;
    if (shiftPressed)
        ShiftKorr(actCorner, drawNewPoly, byX, byY);
    if (TWRect group; GroupINFO_ExtRectangle(group)) {
        // The edges that move stay inside the group.
        const int64_t movingX = actCorner == 2 || actCorner == 4 ? ExtR.Right : ExtR.Left;
        if (movingX + byX < group.Left)
            byX = Clamp32(group.Left - movingX);
        const int64_t otherX = actCorner == 1 || actCorner == 3 ? ExtR.Left : ExtR.Right;
        if (otherX + byX > group.Right)
            byX = Clamp32(group.Right - otherX);
        // The vertical limits follow the same scheme, with the top edge tested first for a move
        // and the bottom edge second.
        const int64_t movingY = actCorner == 3 || actCorner == 4 ? ExtR.Bottom : ExtR.Top;
        if (movingY + byY < group.Top)
            byY = Clamp32(group.Top - movingY);
        const int64_t otherY = actCorner == 1 || actCorner == 2 ? ExtR.Top : ExtR.Bottom;
        if (otherY + byY > group.Bottom)
            byY = Clamp32(group.Bottom - otherY);
    }
    const int64_t xWide = basic->XWide();
    const int64_t yWide = basic->YWide();
    // A value of -1 means that no minimum is set. With a width of 100 and a minimum of 40, corner
    // 2 dragged by -80 is held at -60, and corner 1 dragged by 80 is held at 60. A move passes
    // both tests unchanged.
    if (basic->MinXWide() != -1) {
        const int64_t least = basic->MinXWide();
        if ((actCorner == 2 || actCorner == 4) && xWide + byX < least)
            byX = Clamp32(least - xWide);
        if ((actCorner == 1 || actCorner == 3) && xWide - byX < least)
            byX = Clamp32(xWide - least);
    }
    if (basic->MinYWide() != -1) {
        const int64_t least = basic->MinYWide();
        if ((actCorner == 3 || actCorner == 4) && yWide + byY < least)
            byY = Clamp32(least - yWide);
        if ((actCorner == 1 || actCorner == 2) && yWide - byY < least)
            byY = Clamp32(yWide - least);
    }
}

// For a move the results are offsets, but for a corner that passes the early return they are the
// new full width and height. CornerMoveEllipse and SetPosPointEllipse read them in that sense, so
// the rectangle methods must not be given these values.
void TWClass_GraphicElementar::CheckByXByYEllipse(int32_t actCorner, bool /*drawNewPoly*/, bool shiftPressed,
                                                  int32_t world2, int32_t& byX, int32_t& byY)
{
    using namespace TWGraphicElementarSelectionDetail;
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    BasicByXByY(actCorner, byX, byY);
    if (byX == 0 && byY == 0)
        return;
    const bool corner = actCorner >= 1 && actCorner <= 4;
    const int64_t xWide = basic->XWide();
    const int64_t yWide = basic->YWide();
    if (shiftPressed && corner) {
        // Both halves move: the drag changes the size by twice the offsets.
        int64_t w = 0;
        int64_t h = 0;
        DraggedSize(actCorner, xWide, yWide, 2 * int64_t(byX), 2 * int64_t(byY), w, h);
        int64_t x = 0;
        int64_t y = 0;
        SquareOffsets(actCorner, xWide, yWide, std::min(w, h), x, y);
        // The offsets are halved because the size is computed below with doubled ones. For 100 by
        // 60 and corner 4 dragged by (10, 10) the doubled drag gives 120 by 80. The square of 80
        // needs (-20, 20), which is stored as (-10, 10) and yields 80 by 80 below.
        byX = Clamp32(x / 2);
        byY = Clamp32(y / 2);
    }
    int64_t w = 0;
    int64_t h = 0;
    DraggedSize(actCorner, xWide, yWide, 2 * int64_t(byX), 2 * int64_t(byY), w, h);
    if (TWRect group; GroupINFO_ExtRectangle(group)) {
        // In a move the size does not matter and the extent is held inside the group. The right
        // and bottom tests use the already corrected offsets, so they win when the element is
        // larger than the group.
        if (!corner) {
            int32_t x = byX;
            int32_t y = byY;
            if (ExtR.Left + int64_t(x) < group.Left)
                x = Clamp32(int64_t(group.Left) - ExtR.Left);
            if (ExtR.Right + int64_t(x) > group.Right)
                x = Clamp32(int64_t(group.Right) - ExtR.Right);
            if (ExtR.Top + int64_t(y) < group.Top)
                y = Clamp32(int64_t(group.Top) - ExtR.Top);
            if (ExtR.Bottom + int64_t(y) > group.Bottom)
                y = Clamp32(int64_t(group.Bottom) - ExtR.Bottom);
            byX = x;
            byY = y;
            return;
        }
        // The position of an ellipse is its centre, which stays put while a corner is dragged. The
        // largest width is thus twice the distance to the nearer side: with the centre at 30 in a
        // group from 0 to 100, a width of 80 is cut to 60.
        const int64_t centreX = basic->XPos();
        const int64_t centreY = basic->YPos();
        if (centreX - w / 2 < group.Left)
            w = 2 * (centreX - group.Left);
        if (centreX + w / 2 > group.Right)
            w = 2 * (group.Right - centreX);
        if (centreY - h / 2 < group.Top)
            h = 2 * (centreY - group.Top);
        if (centreY + h / 2 > group.Bottom)
            h = 2 * (group.Bottom - centreY);
        // The lower limit comes after the group limits. It also lifts a width or height that went
        // negative when the corner was dragged across the centre.
        w = std::max<int64_t>(w, world2);
        h = std::max<int64_t>(h, world2);
    } else {
        // Without a group there is nothing to limit a move, and the offsets stay as BasicByXByY
        // left them.
        if (!corner)
            return;
        if (basic->MinXWide() != -1)
            w = std::max<int64_t>(w, basic->MinXWide());
        if (basic->MinYWide() != -1)
            h = std::max<int64_t>(h, basic->MinYWide());
        // Here a negative size keeps its sign and only its amount is raised: with world2 = 10 a
        // width of -3 becomes -10. CornerMoveEllipse takes the absolute value later.
        if (std::llabs(w) < world2)
            w = w < 0 ? -int64_t(world2) : world2;
        if (std::llabs(h) < world2)
            h = h < 0 ? -int64_t(world2) : world2;
    }
    byX = Clamp32(w);
    byY = Clamp32(h);
}

// --- Rubber bands ------------------------------------------------------------------------------------

void TWClass_GraphicElementar::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode,
                                        const TWO_System& world, int32_t actCorner, int32_t byX, int32_t byY)
{
    // Erasing needs no drawing here, so the method returns before it touches the context.
    if (faxMode == fm_erase)
        return;
    TWRect r = ExtR;
    // Corner 0 moves all four edges by the same offset, which keeps the size; a real corner moves
    // just its two adjoining edges. The work is done on a copy, so ExtR keeps the undragged extent
    // while the rubber band follows the mouse.
    const bool moveLeft = actCorner == 0 || actCorner == 1 || actCorner == 3;
    const bool moveRight = actCorner == 0 || actCorner == 2 || actCorner == 4;
    const bool moveTop = actCorner == 0 || actCorner == 1 || actCorner == 2;
    const bool moveBottom = actCorner == 0 || actCorner == 3 || actCorner == 4;
    // The additions saturate, so a long drag near the edge of the number range stops there instead
    // of wrapping to the other side.
    if (moveLeft)
        r.Left = Ext_AddSaturated32(r.Left, byX);
    if (moveRight)
        r.Right = Ext_AddSaturated32(r.Right, byX);
    if (moveTop)
        r.Top = Ext_AddSaturated32(r.Top, byY);
    if (moveBottom)
        r.Bottom = Ext_AddSaturated32(r.Bottom, byY);
    world.Rectangle(faksDC, r);
}

// Draws the rubber band from the page's shared position record, not from this element's own
// extent. Without a page there is no record and nothing is drawn.
void TWClass_GraphicElementar::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return;
    const TWL_ObjPKoord& p = page->ObjPosPoint;
    // The status selects the rectangles: 2 draws only the old one, 0 only the new one and 1 both.
    // The second pair of values in the record is a width and height, so X1 = 10 and X2 = 30 give a
    // right edge at 40.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        world.Rectangle(faksDC, TWRect{p.OldNewPointX1, p.OldNewPointY1,
                                       Ext_AddSaturated32(p.OldNewPointX1, p.OldNewPointX2),
                                       Ext_AddSaturated32(p.OldNewPointY1, p.OldNewPointY2)});
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        world.Rectangle(faksDC,
                        TWRect{p.NewPointX1, p.NewPointY1, Ext_AddSaturated32(p.NewPointX1, p.NewPointX2),
                               Ext_AddSaturated32(p.NewPointY1, p.NewPointY2)});
}

// --- Moving and sizing ---------------------------------------------------------------------------------

void TWClass_GraphicElementar::MoveBy(int32_t byX, int32_t byY)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    // The old rectangle must be noted before the position changes, while ScreenRefreshRectangle
    // still describes the place being left.
    AddRectToUpdOld(ScreenRefreshRectangle);
    basic->SetXPos(Ext_AddSaturated32(basic->XPos(), byX));
    // The flag is copied once so that both tests below agree, even if one of the calls in between
    // should change it. When it is set, the vertical position is left alone and no frame update is
    // requested; the horizontal offset is applied in either case.
    const bool movedByFrame = WasVertMoved;
    if (!movedByFrame)
        basic->SetYPos(Ext_AddSaturated32(basic->YPos(), byY));
    SetExtention();
    CalcWorldCoord();
    // The frame is told after extent and world values have been renewed, so that it can work with
    // the new position.
    if (!movedByFrame)
        FrameCALC_ChildUpdated(WLPU_Move);
    AddRectToUpdNew(ScreenRefreshRectangle);
}

void TWClass_GraphicElementar::CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed,
                                          int32_t byX, int32_t byY, int32_t world2)
{
    CornerMoveRectangle(calcDC, actCorner, ctrlPressed, byX, byY, world2);
}

void TWClass_GraphicElementar::CornerMoveRectangle(TWO_DeviceContext& calcDC, int32_t actCorner,
                                                   bool /*ctrlPressed*/, int32_t byX, int32_t byY,
                                                   int32_t world2)
{
    IntDoCornerMove(actCorner, byX, byY, world2);
    // IntDoCornerMove writes only to the Basic, so the rectangle read here is still the old one.
    // It has to be noted before CalcDraw works out the new drawing.
    AddRectToUpdOld(ScreenRefreshRectangle);
    CalcDraw(calcDC);
    CalcWorldCoord();
}

// Expects in byX and byY the new size that CheckByXByYEllipse returned, not offsets. The centre
// does not move, so the position is not written.
void TWClass_GraphicElementar::CornerMoveEllipse(TWO_DeviceContext& calcDC, int32_t /*actCorner*/,
                                                 bool /*ctrlPressed*/, int32_t byX, int32_t byY,
                                                 int32_t /*world2*/)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    AddRectToUpdOld(ScreenRefreshRectangle);
    // The sign only tells that the corner crossed the centre, so it is dropped. INT32_MIN has no
    // positive counterpart in 32 bits and std::abs would overflow, so it is replaced by INT32_MAX.
    basic->SetXWide(byX == INT32_MIN ? INT32_MAX : std::abs(byX));
    basic->SetYWide(byY == INT32_MIN ? INT32_MAX : std::abs(byY));
    // Only the world sizes are renewed, since the centre and with it the world position stay the
    // same.
    if (const TWClass_GraphicPage* page = GetGraphicPage(); page && page->GetProjectionParams()) {
        basic->SetRXWide(basic->XWide() * page->GetProjectionParams()->ScaleX());
        basic->SetRYWide(basic->YWide() * page->GetProjectionParams()->ScaleY());
    }
    CalcDraw(calcDC);
}

void TWClass_GraphicElementar::IntDoCornerMove(int32_t actCorner, int32_t byX, int32_t byY, int32_t world2)
{
    using namespace TWGraphicElementarSelectionDetail;
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    int64_t x = basic->XPos();
    int64_t y = basic->YPos();
    int64_t w = basic->XWide();
    int64_t h = basic->YWide();
    // The work is done in 64 bits, where 32-bit positions and offsets cannot overflow. An edge
    // dragged across its opposite is turned over here, so w and h are not negative afterwards.
    CornerMoved(actCorner, x, y, w, h, byX, byY);
    basic->SetXPos(Clamp32(x));
    basic->SetYPos(Clamp32(y));
    // A size below world2 is raised to it after the position has been fixed. The element therefore
    // grows to the right and downwards, whichever corner was dragged.
    basic->SetXWide(Clamp32(std::max<int64_t>(w, world2)));
    basic->SetYWide(Clamp32(std::max<int64_t>(h, world2)));
}

void TWClass_GraphicElementar::ScaleToNewGroupSize(const TWRect& newRect)
{
    ScaleToNewGroupSizeRectangle(newRect);
}

// Maps the element from the group's present rectangle into newRect, so it must run while the group
// still reports its old extent. Position and size are scaled first, then limited, and finally the
// element is pushed back inside the right and bottom edges.
void TWClass_GraphicElementar::ScaleToNewGroupSizeRectangle(const TWRect& newRect)
{
    using namespace TWGraphicElementarSelectionDetail;
    TWClass_GraphicBasic* basic = Basic();
    TWRect group;
    if (!basic || !GroupINFO_ExtRectangle(group))
        return;
    const double groupWidth = double(group.Right) - group.Left;
    const double groupHeight = double(group.Bottom) - group.Top;
    // A group without width or height gives no ratio: the element stays as it is.
    if (groupWidth == 0 || groupHeight == 0)
        return;
    const double sx = (double(newRect.Right) - newRect.Left) / groupWidth;
    const double sy = (double(newRect.Bottom) - newRect.Top) / groupHeight;
    // The position is scaled relative to the group's corner. With a group from 0 to 200, a new one
    // from 50 to 150 and XPos 40, sx is 0.5 and x becomes 20 + 50 = 70; a width of 60 becomes 30.
    int64_t x = int64_t(Ext_RoundEven32((double(basic->XPos()) - group.Left) * sx)) + newRect.Left;
    int64_t y = int64_t(Ext_RoundEven32((double(basic->YPos()) - group.Top) * sy)) + newRect.Top;
    int64_t w = Ext_RoundEven32(sx * basic->XWide());
    int64_t h = Ext_RoundEven32(sy * basic->YWide());
    // The minimum is applied before the limit for elements that may not be scaled, so for those
    // the present size is the final upper bound.
    if (basic->MinXWide() != -1)
        w = std::max<int64_t>(w, basic->MinXWide());
    if (basic->MinYWide() != -1)
        h = std::max<int64_t>(h, basic->MinYWide());
    // An element that may not be scaled may shrink, not grow.
    if (!CanScaleH())
        w = std::min<int64_t>(w, basic->XWide());
    if (!CanScaleV())
        h = std::min<int64_t>(h, basic->YWide());
    // The size is kept and the position gives way. An element wider than newRect then starts to
    // the left of it: a width of 120 in a rectangle from 0 to 100 puts x at -20.
    if (x + w > newRect.Right)
        x = newRect.Right - w;
    if (y + h > newRect.Bottom)
        y = newRect.Bottom - h;
    basic->SetXPos(Clamp32(x));
    basic->SetYPos(Clamp32(y));
    basic->SetXWide(Clamp32(w));
    basic->SetYWide(Clamp32(h));
    SetExtention();
    CalcWorldCoord();
}

// Scales the position alone and hands the factors back so that the caller can scale its own size
// values. On false neither the position nor sx and sy have been changed.
bool TWClass_GraphicElementar::ScaleGroupPosition(const TWRect& newRect, double& sx, double& sy)
{
    TWClass_GraphicBasic* basic = Basic();
    TWRect group;
    if (!basic || !GroupINFO_ExtRectangle(group))
        return false;
    const double groupWidth = double(group.Right) - group.Left;
    const double groupHeight = double(group.Bottom) - group.Top;
    // A group without width or height gives no scale.
    if (groupWidth == 0 || groupHeight == 0)
        return false;
    sx = (double(newRect.Right) - newRect.Left) / groupWidth;
    sy = (double(newRect.Bottom) - newRect.Top) / groupHeight;
    // The offset from the group's old corner is scaled and then added to the new corner,
    // saturating at the limits of the number range.
    basic->SetXPos(
        Ext_AddSaturated32(Ext_RoundEven32((double(basic->XPos()) - group.Left) * sx), newRect.Left));
    basic->SetYPos(
        Ext_AddSaturated32(Ext_RoundEven32((double(basic->YPos()) - group.Top) * sy), newRect.Top));
    return true;
}

// Since the position is the centre, it can be scaled like any other point. Minimum sizes and
// scaling permissions are not consulted, and the result is not pushed back into newRect.
void TWClass_GraphicElementar::ScaleToNewGroupSizeEllipse(const TWRect& newRect)
{
    double sx = 1;
    double sy = 1;
    if (!ScaleGroupPosition(newRect, sx, sy))
        return;
    TWClass_GraphicBasic* basic = Basic();
    basic->SetXWide(Ext_RoundEven32(sx * basic->XWide()));
    basic->SetYWide(Ext_RoundEven32(sy * basic->YWide()));
    SetExtention();
    CalcWorldCoord();
}

// --- Page size ---------------------------------------------------------------------------------------

bool TWClass_GraphicElementar::PageSizeCanChange(int32_t oldPageX, int32_t oldPageY, int32_t newPageX,
                                                 int32_t newPageY) const
{
    // Elements in the section and site plan layers do not hold up a change of the page, nor do
    // those without a Basic.
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic || ElementInSectionObjectLayer() || ElementInSitePlanLayer())
        return true;
    // Dynamic anchors scale the element along with the page, so they are not tested against the
    // new size.
    if ((oldPageX == newPageX && oldPageY == newPageY) || basic->AnchorDynamic())
        return true;
    // One axis: the anchored edges must keep the element on the page.
    auto axisFits = [](bool nearAnchored, bool farAnchored, int64_t pos, int64_t wide, int64_t newSize,
                       int64_t diff) {
        // Near means left or top, far means right or bottom. An axis without an anchor accepts any
        // new size.
        if (!nearAnchored && !farAnchored)
            return true;
        // An element anchored at the far edge moves by the whole difference: at position 50 a page
        // smaller by 60 would put it at -10, so the change is refused. The second condition
        // matters only for positions that are already negative, because otherwise the first is the
        // stricter one.
        if (farAnchored && !nearAnchored)
            return pos + diff > 0 && pos + diff / 2 > 0;
        // Anchored at the near edge the element stays where it is and must still fit: position 80
        // with width 30 needs a page of at least 110.
        if (nearAnchored && !farAnchored)
            return newSize >= pos + wide;
        // With both edges anchored the size takes up the difference and must stay positive, so a
        // width of 40 does not survive a page smaller by 50.
        return wide + diff > 0;
    };
    return axisFits(basic->AnchorLeft(), basic->AnchorRight(), basic->XPos(), basic->XWide(), newPageX,
                    int64_t(newPageX) - oldPageX) &&
           axisFits(basic->AnchorTop(), basic->AnchorBottom(), basic->YPos(), basic->YWide(), newPageY,
                    int64_t(newPageY) - oldPageY);
}

void TWClass_GraphicElementar::PageSizeChanged(int32_t oldPageX, int32_t oldPageY, int32_t newPageX,
                                               int32_t newPageY)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic || (oldPageX == newPageX && oldPageY == newPageY))
        return;
    // With dynamic anchors the position follows the ratio of the page sizes, otherwise the
    // difference is passed on. The two axes are handled independently.
    if (basic->AnchorDynamic()) {
        // Anchored edges scale with the page.
        if (oldPageX != 0) {
            const double fx = double(newPageX) / oldPageX;
            if (basic->AnchorLeft()) {
                // For a page growing from 200 to 300 the factor is 1.5: a left edge at 20 goes to
                // 30, and with the right edge anchored too a width of 40 becomes 60.
                basic->SetXPos(Ext_RoundEven32(fx * basic->XPos()));
                if (basic->AnchorRight())
                    basic->SetXWide(Ext_RoundEven32(fx * basic->XWide()));
            } else if (basic->AnchorRight()) {
                // Here the right edge is scaled and the width kept. Position 100 with width 40 has
                // its edge at 140, which goes to 210, so the new position is 170.
                basic->SetXPos(Ext_AddSaturated32(
                    Ext_RoundEven32(fx * (double(basic->XPos()) + basic->XWide())), -basic->XWide()));
            } else {
                // Without a horizontal anchor the element shifts by half the difference and keeps
                // its distance from the middle of the page; from 200 to 300 that is 50.
                basic->SetXPos(
                    Ext_AddSaturated32(basic->XPos(), int32_t((int64_t(newPageX) - oldPageX) / 2)));
            }
        }
        if (oldPageY != 0) {
            const double fy = double(newPageY) / oldPageY;
            // The vertical axis follows the same three cases, with top in place of left and bottom
            // in place of right.
            if (basic->AnchorTop()) {
                basic->SetYPos(Ext_RoundEven32(fy * basic->YPos()));
                if (basic->AnchorBottom())
                    basic->SetYWide(Ext_RoundEven32(fy * basic->YWide()));
            } else if (basic->AnchorBottom()) {
                basic->SetYPos(Ext_AddSaturated32(
                    Ext_RoundEven32(fy * (double(basic->YPos()) + basic->YWide())), -basic->YWide()));
            } else {
                basic->SetYPos(
                    Ext_AddSaturated32(basic->YPos(), int32_t((int64_t(newPageY) - oldPageY) / 2)));
            }
        }
    } else {
        basic->CalculatePositionWithOrigin(Ext_SubSaturated32(newPageX, oldPageX),
                                           Ext_SubSaturated32(newPageY, oldPageY));
    }
    // Extent and world values are derived from the position and size, so they are renewed after
    // either branch.
    SetExtention();
    CalcWorldCoord();
}

// --- Snapping and the position point ----------------------------------------------------------------

bool TWClass_GraphicElementar::SnapPoint(TWClass_GraphicPage* /*thePage*/, const QPoint& mousePnt,
                                         QPoint& sPoint) const
{
    const int32_t distance = GraphicEditorOptions().SnapDistance;
    // The first corner within reach wins, not the nearest one, in the order left top, right top,
    // left bottom, right bottom. If none is in reach, sPoint keeps its value and the result is
    // false.
    for (const QPoint& corner : {QPoint(ExtR.Left, ExtR.Top), QPoint(ExtR.Right, ExtR.Top),
                                 QPoint(ExtR.Left, ExtR.Bottom), QPoint(ExtR.Right, ExtR.Bottom)}) {
        if (PointInSnapSquare(mousePnt, corner, distance)) {
            sPoint = corner;
            return true;
        }
    }
    return false;
}

void TWClass_GraphicElementar::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    SetPosPointRectangle(aMode, actCorner, byX, byY);
}

namespace TWGraphicElementarSelectionDetail {

// The position record of the element as it lies (not yet dragged).
void FillPositionPoint(TWL_ObjPKoord& p, const TWClass_GraphicElementar& element)
{
    const TWClass_GraphicBasic* basic = element.Basic();
    p.ObjFixed = element.IsFixed() ? 1 : 0;
    p.ObjPointType = PPT_Rect;
    p.ObjPointX1 = basic->XPos();
    p.ObjPointY1 = basic->YPos();
    p.ObjPointX2 = basic->XWide();
    p.ObjPointY2 = basic->YWide();
    p.ObjPointWX1 = basic->RXPos();
    p.ObjPointWY1 = basic->RYPos();
    p.ObjPointWX2 = basic->RXWide();
    p.ObjPointWY2 = basic->RYWide();
}

// The world values of a dragged position point.
void WorldOfPositionPoint(TWL_ObjPKoord& p, const TWClass_GraphicPage& page)
{
    // Positions go through the page's conversion, while lengths need the scale alone. The record
    // first holds the element's stored world values, so this has to run after a drag has changed
    // the page values. Without a projection the world lengths are 0.
    const TWClass_ProjectionParams* projection = page.GetProjectionParams();
    p.ObjPointWX1 = page.GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page.GetWY(p.ObjPointY1);
    p.ObjPointWX2 = projection ? p.ObjPointX2 * projection->ScaleX() : 0;
    p.ObjPointWY2 = projection ? p.ObjPointY2 * projection->ScaleY() : 0;
}

} // namespace TWGraphicElementarSelectionDetail

// Writes to the page's shared record and leaves the element itself alone, so a drag can be shown
// before it is carried out.
void TWClass_GraphicElementar::SetPosPointRectangle(int32_t aMode, int32_t actCorner, int32_t byX,
                                                    int32_t byY)
{
    using namespace TWGraphicElementarSelectionDetail;
    TWClass_GraphicPage* page = GetGraphicPage();
    if (!page || !Basic())
        return;
    TWL_ObjPKoord& p = page->ObjPosPoint;
    FillPositionPoint(p, *this);
    // Mode 2 adds the drag; every other mode ends with the element as it lies.
    if (aMode != 2)
        return;
    int64_t x = p.ObjPointX1;
    int64_t y = p.ObjPointY1;
    int64_t w = p.ObjPointX2;
    int64_t h = p.ObjPointY2;
    // A move is handled here because CornerMoved ignores corner 0. The sums are in 64 bits and are
    // clamped when they are written back.
    if (actCorner == 0) {
        x += byX;
        y += byY;
    } else {
        CornerMoved(actCorner, x, y, w, h, byX, byY);
    }
    p.ObjPointX1 = Clamp32(x);
    p.ObjPointY1 = Clamp32(y);
    p.ObjPointX2 = Clamp32(w);
    p.ObjPointY2 = Clamp32(h);
    WorldOfPositionPoint(p, *page);
}

void TWClass_GraphicElementar::SetPosPointEllipse(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    using namespace TWGraphicElementarSelectionDetail;
    TWClass_GraphicPage* page = GetGraphicPage();
    if (!page || !Basic())
        return;
    TWL_ObjPKoord& p = page->ObjPosPoint;
    FillPositionPoint(p, *this);
    if (aMode != 2)
        return;
    // A move shifts the centre by the offsets, saturating at the limits. For a corner the centre
    // stays and byX and byY are taken as the new size, as CheckByXByYEllipse returns it.
    if (actCorner == 0) {
        p.ObjPointX1 = Ext_AddSaturated32(p.ObjPointX1, byX);
        p.ObjPointY1 = Ext_AddSaturated32(p.ObjPointY1, byY);
    } else {
        // The ellipse's drag answers its new size.
        p.ObjPointX2 = byX;
        p.ObjPointY2 = byY;
    }
    WorldOfPositionPoint(p, *page);
}

// Renews the stored world values from the page values, so it has to follow changes of position or
// size. Without a page or projection they are set to 0, so that no values from an earlier
// projection remain.
void TWClass_GraphicElementar::CalcWorldCoord()
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr;
    if (!projection) {
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        basic->SetRXWide(0);
        basic->SetRYWide(0);
        return;
    }
    // Positions are converted by the page, while width and height are lengths and are only
    // multiplied by the scale.
    basic->SetRXPos(page->GetWX(basic->XPos()));
    basic->SetRYPos(page->GetWY(basic->YPos()));
    basic->SetRXWide(basic->XWide() * projection->ScaleX());
    basic->SetRYWide(basic->YWide() * projection->ScaleY());
}

void TWClass_GraphicElementar::GetMinXY(int32_t& aMinX, int32_t& aMinY) const
{
    const TWClass_GraphicBasic* basic = Basic();
    // An element without a Basic answers -1, the same value the drag limits read as no minimum.
    aMinX = basic ? basic->MinXWide() : -1;
    aMinY = basic ? basic->MinYWide() : -1;
}

void TWClass_GraphicElementar::ChangeLayer(uint8_t newLayer, bool onlyIfSelected)
{
    TWClass_GraphicBasic* basic = Basic();
    // The selection flag is not altered, so a selected element stays selected on its new layer.
    if (basic && (!onlyIfSelected || basic->Selected()))
        basic->SetLayer(newLayer);
}

void TWClass_GraphicElementar::POSITION_GetAxisLenghts(int32_t& xLength, int32_t& yLength) const
{
    // Elements of this base report no axes, and the outputs are set to 0 so that the caller does
    // not read old values.
    xLength = 0;
    yLength = 0;
}

void TWClass_GraphicElementar::GetRightInfo(TWClass_GraphicPage* /*thePage*/, const QPoint& /*mousePnt*/,
                                            TWL_RightInfo& rightInfo)
{
    // The record is reset first, as the assignment would otherwise overwrite the -1 set next.
    rightInfo = TWL_RightInfo();
    rightInfo.RightIParam = -1;
}
