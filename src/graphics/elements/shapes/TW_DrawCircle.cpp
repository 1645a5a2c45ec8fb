/*
 * Draws, moves, resizes and exports a circle whose centre (XPos, YPos) and radius (XWide) lie in
 * its TWClass_GraphicBasic child. In a corner drag CheckByXByY turns the offset into an absolute
 * radius, which DrawFaks previews, SetPosPoint reports and CornerMove stores. With actCorner 0 the
 * same parameters are an offset of the centre. ExtR, the square around the circle, is derived by
 * SetExtention and has to match the basic data, because the move limits and the contour region are
 * taken from it.
 */
#include "graphics/elements/shapes/TW_DrawCircle.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"

#include <algorithm>
#include <cmath>

BORLEX_CLASS_IMPL(TWClass_DrawCircle, TWClass_GraphicElementar)

namespace TWDrawCircleDetail {

constexpr uint16_t TextCircle = 1007;

} // namespace TWDrawCircleDetail

void TWClass_DrawCircle::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 2);
    // Basic() is used without a null test, so the base call has to come first.
    Basic()->SetIdent(WLOT_DrawCircle);
}

void TWClass_DrawCircle::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // Whatever ident the properties held, the circle gets its own type back.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawCircle);
}

QString TWClass_DrawCircle::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    // A name given to the element wins over the general localized one.
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawCircle::GetObjName() const
{
    return LocalizedString(TWDrawCircleDetail::TextCircle);
}

TW_Borlex* TWClass_DrawCircle::SignOutLine() const
{
    return GetChildObject(PropSignOutLine);
}

TW_Borlex* TWClass_DrawCircle::OutLine() const
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline ? outline->OutLine() : nullptr;
}

int32_t TWClass_DrawCircle::Radius() const
{
    return Basic() ? Basic()->XWide() : 0;
}

int32_t TWClass_DrawCircle::MinRadius() const
{
    // -1 means that there is no lower limit; GetMinXY and CheckByXByY test for it.
    return Basic() ? Basic()->MinXWide() : -1;
}

void TWClass_DrawCircle::SetExtention()
{
    if (const TWClass_GraphicBasic* basic = Basic()) {
        const int32_t r = basic->XWide();
        // XWide is the radius, not the width: centre 1000 and radius 300 give 700 to 1300. The
        // saturating sums stop at the int32_t limits instead of wrapping round.
        ExtR = TWRect{Ext_SubSaturated32(basic->XPos(), r), Ext_SubSaturated32(basic->YPos(), r),
                      Ext_AddSaturated32(basic->XPos(), r), Ext_AddSaturated32(basic->YPos(), r)};
    }
    CalculateScreenRefreshRectangle();
}

void TWClass_DrawCircle::DrawObjectContureToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                                   TWL_DrawFillOptions /*options*/)
{
    if (const TWClass_GraphicBasic* basic = Basic())
        world.Circle(drawDC, basic->XPos(), basic->YPos(), basic->XWide());
}

void TWClass_DrawCircle::DrawObjectContureToIO(TWClass_GrfExpGroup* parentClass,
                                               TWL_DrawFillOptions /*options*/)
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    const TWClass_GraphicBasic* basic = Basic();
    if (parentClass && outline && basic)
        parentClass->AddCircle(outline->OutLine(), basic->Layer(), basic->XPos(), basic->YPos(),
                               basic->XWide());
}

QRegion TWClass_DrawCircle::GetObjectContureRegion(TWL_DestType outDest, const TWO_System& world,
                                                   int32_t& shadeFactor) const
{
    // A circle is the ellipse that fills its bounding square, so the ellipse code serves here.
    return EllipticContureRegion(ExtR, outDest, world, shadeFactor);
}

void TWClass_DrawCircle::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                  int32_t actCorner, int32_t byX, int32_t byY)
{
    const TWClass_GraphicBasic* basic = Basic();
    if (faxMode == fm_erase || !basic)
        return;
    // At a corner byX is already the new radius and the centre stays; otherwise byX and byY shift
    // the centre.
    if (actCorner != 0)
        world.Circle(faksDC, basic->XPos(), basic->YPos(), byX);
    else
        world.Circle(faksDC, basic->XPos() + byX, basic->YPos() + byY, basic->XWide());
}

void TWClass_DrawCircle::GetMinXY(int32_t& aMinX, int32_t& aMinY) const
{
    const int32_t least = MinRadius();
    // Converts a radius to a width: 50 gives 100. The -1 is passed on as it is, since doubling it
    // would give -2 and lose its meaning.
    aMinX = least == -1 ? -1 : 2 * least;
    aMinY = aMinX;
}

void TWClass_DrawCircle::CheckByXByY(int32_t actCorner, bool /*drawNewPoly*/, bool /*shiftPressed*/,
                                     int32_t world2, int32_t& byX, int32_t& byY)
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const int32_t x = basic->XPos();
    const int32_t y = basic->YPos();
    if (actCorner == 0) {
        if (IsFixed()) {
            byX = 0;
            byY = 0;
        }
        if (!CanMoveH())
            byX = 0;
        if (!CanMoveV())
            byY = 0;
        if (byX == 0 && byY == 0)
            return;
        if (TWRect group; GroupINFO_ExtRectangle(group)) {
            // The offset may not carry ExtR out of the group. std::clamp needs an upper bound not
            // below the lower one, which std::max ensures if the circle is wider than the group:
            // for a group from 0 to 100 and ExtR from 20 to 220 both bounds are -20, and the left
            // edges meet.
            byX = std::clamp(byX, group.Left - ExtR.Left,
                             std::max(group.Left - ExtR.Left, group.Right - ExtR.Right));
            byY = std::clamp(byY, group.Top - ExtR.Top,
                             std::max(group.Top - ExtR.Top, group.Bottom - ExtR.Bottom));
        }
        return;
    }
    if (IsFixed() || !CanScaleH() || !CanScaleV()) {
        // The present radius and not 0, because at a corner the result is read as a radius. One
        // locked direction is enough to stop scaling, as a circle cannot stretch one way.
        byX = Radius();
        byY = Radius();
        return;
    }
    // At corners 2 and 4 a positive byX enlarges the circle, at the others it shrinks it: radius
    // 300 and byX 50 give 350 or 250. The incoming byY plays no part.
    int32_t r = actCorner == 2 || actCorner == 4 ? Radius() + byX : Radius() - byX;
    // Each test cuts the radius to the distance between the centre and one group edge, so the
    // nearest edge decides. The minimum radius is looked at only when there is no group rectangle.
    if (TWRect group; GroupINFO_ExtRectangle(group)) {
        if (x - r < group.Left)
            r = x - group.Left;
        if (x + r > group.Right)
            r = group.Right - x;
        if (y - r < group.Top)
            r = y - group.Top;
        if (y + r > group.Bottom)
            r = group.Bottom - y;
    } else if (MinRadius() != -1 && r < MinRadius()) {
        r = MinRadius();
    }
    // Applied last, so world2 is the least radius even where a group edge would ask for less.
    r = std::max(r, world2);
    byX = r;
    byY = r;
}

void TWClass_DrawCircle::CornerMove(TWO_DeviceContext& calcDC, int32_t /*actCorner*/, bool /*ctrlPressed*/,
                                    int32_t byX, int32_t /*byY*/, int32_t /*world2*/)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    // byX is stored unchanged as the radius, so it must be the result of CheckByXByY and not a raw
    // offset.
    basic->SetXWide(byX);
    // Handed over before CalcDraw, while the rectangle still belongs to the circle's old size.
    AddRectToUpdOld(ScreenRefreshRectangle);
    CalcDraw(calcDC);
    CalcWorldCoord();
}

void TWClass_DrawCircle::ScaleToNewGroupSize(const TWRect& newRect)
{
    double sx = 1;
    double sy = 1;
    if (!ScaleGroupPosition(newRect, sx, sy))
        return;
    // A circle stays round: its radius takes the smaller of the two scales.
    TWClass_GraphicBasic* basic = Basic();
    // The absolute values keep the radius positive when a scale is negative: radius 100 with
    // scales 2 and -0.5 becomes 50.
    basic->SetXWide(Ext_RoundEven32(basic->XWide() * std::min(std::fabs(sx), std::fabs(sy))));
    // ExtR and the world radius both derive from XWide, so they follow once it is set.
    SetExtention();
    CalcWorldCoord();
}

void TWClass_DrawCircle::CalcWorldCoord()
{
    TWClass_GraphicElementar::CalcWorldCoord();
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr;
    // The world radius uses the horizontal scale alone and is 0 without a page or projection.
    if (basic)
        basic->SetRXWide(projection ? basic->XWide() * projection->ScaleX() : 0);
}

void TWClass_DrawCircle::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return;
    const TWL_ObjPKoord& p = page->ObjPosPoint;
    // Status 1 draws the old and the new circle, 2 only the old and 0 only the new. The X2 fields
    // hold the radius.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        world.Circle(faksDC, p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        world.Circle(faksDC, p.NewPointX1, p.NewPointY1, p.NewPointX2);
}

void TWClass_DrawCircle::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_GraphicBasic* basic = Basic();
    if (!page || !basic)
        return;
    TWL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjFixed = IsFixed() ? 1 : 0;
    p.ObjPointType = PPT_Circ;
    p.ObjPointX1 = basic->XPos();
    p.ObjPointY1 = basic->YPos();
    // The second point's X field carries the radius.
    p.ObjPointX2 = basic->XWide();
    p.ObjPointWX1 = basic->RXPos();
    p.ObjPointWY1 = basic->RYPos();
    p.ObjPointWX2 = basic->RXWide();
    // Other modes report the stored circle; mode 2 goes on to put in the values of the running
    // drag.
    if (aMode != 2)
        return;
    if (actCorner == 0) {
        p.ObjPointX1 = Ext_AddSaturated32(p.ObjPointX1, byX);
        p.ObjPointY1 = Ext_AddSaturated32(p.ObjPointY1, byY);
    } else {
        // Assigned and not added, because byX is the whole radius here.
        p.ObjPointX2 = byX;
    }
    const TWClass_ProjectionParams* projection = page->GetProjectionParams();
    // Calculated from the dragged page values, as the basic data still hold the state before the
    // drag.
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
    p.ObjPointWX2 = projection ? p.ObjPointX2 * projection->ScaleX() : 0;
}

void TWClass_DrawCircle::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                          TTW_ClipboardInfo& info) const
{
    // The caller's info is reset to its defaults, whichever class is asked about.
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawCircle::TreeViewUI_DefaultClass()
{
    // Null if the outline or its sign is absent.
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline && outline->Sign() ? outline->Sign()->SignDefs() : nullptr;
}
