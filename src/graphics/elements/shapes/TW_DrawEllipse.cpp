/*
 * Keeps an ellipse as a centre and two full axes in its basic and derives the box ExtR from them
 * in SetExtention. Drawing, export, the region and the move outline all read that box, so
 * SetExtention has to run after the basic changes. Checking, resizing, scaling and the position
 * point are handed to the ellipse helpers of the base class. The three free functions at the top
 * hold the box, position and region work that does not depend on the class.
 */
#include "graphics/elements/shapes/TW_DrawEllipse.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_DrawEllipse, TWClass_GraphicElementar)

namespace TWDrawEllipseDetail {

constexpr uint16_t TextEllipse = 1006;

} // namespace TWDrawEllipseDetail

TWRect RectAboutCentre(int32_t x, int32_t y, int32_t xWide, int32_t yWide)
{
    // Each axis is halved before it is applied, so an odd axis loses one unit: x 100 and xWide 31
    // give 85 to 115. The saturated helpers stop an edge at the 32-bit limits, where plain
    // arithmetic could wrap to the opposite side.
    return TWRect{Ext_SubSaturated32(x, xWide / 2), Ext_SubSaturated32(y, yWide / 2),
                  Ext_AddSaturated32(x, xWide / 2), Ext_AddSaturated32(y, yWide / 2)};
}

void DrawPositionBoxFaks(const TWL_ObjPKoord& p,
                         const std::function<void(int32_t, int32_t, int32_t, int32_t)>& draw)
{
    const auto box = [&](int32_t x, int32_t y, int32_t xWide, int32_t yWide) {
        const TWRect r = RectAboutCentre(x, y, xWide, yWide);
        draw(r.Left, r.Top, r.Right, r.Bottom);
    };
    // Status 0 draws the new box only, 2 the old one only, and 1 both, the old one first. With
    // another status nothing is drawn.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        box(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        box(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

QRegion EllipticContureRegion(const TWRect& extR, TWL_DestType outDest, const TWO_System& world,
                              int32_t& shadeFactor)
{
    // Set before the branch, so that the device path also answers a usable factor: 1, no scaling.
    shadeFactor = 1;
    if (outDest == WLDT_Printer || outDest == WLDT_HTML) {
        // The edges are divided, not the width: with a factor of 4, edges 10 and 49 become 2 and
        // 12, a width of 10, while 39 / 4 would give 9. The caller needs the factor to bring the
        // region back to world units.
        TWO_System::EnsureRectRangeDivisor(extR, shadeFactor);
        const int32_t l = extR.Left / shadeFactor;
        const int32_t t = extR.Top / shadeFactor;
        return QRegion(l, t, extR.Right / shadeFactor - l, extR.Bottom / shadeFactor - t, QRegion::Ellipse);
    }
    const int32_t l = world.ConWX(extR.Left);
    const int32_t t = world.ConWY(extR.Top);
    // QRegion takes a width, so the extra unit brings in the last pixel: device edges 10 and 20
    // need a width of 11.
    const int32_t r = world.ConWX(extR.Right) + 1;
    const int32_t b = world.ConWY(extR.Bottom) + 1;
    // The device mapping may turn an axis round; the smaller edge and the absolute size keep the
    // region from getting a negative width or height.
    return QRegion(std::min(l, r), std::min(t, b), std::abs(r - l), std::abs(b - t), QRegion::Ellipse);
}

void TWClass_DrawEllipse::InitProperties()
{
    // The base call comes first, because Basic() is used below without a null check and has to
    // exist by then.
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 2);
    Basic()->SetIdent(WLOT_DrawEllipse);
}

void TWClass_DrawEllipse::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // Sets the ident again whatever value was found, so the basic of an ellipse keeps naming an
    // ellipse.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawEllipse);
}

QString TWClass_DrawEllipse::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawEllipse::GetObjName() const
{
    return LocalizedString(TWDrawEllipseDetail::TextEllipse);
}

TW_Borlex* TWClass_DrawEllipse::SignOutLine() const
{
    return GetChildObject(PropSignOutLine);
}

TW_Borlex* TWClass_DrawEllipse::OutLine() const
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline ? outline->OutLine() : nullptr;
}

void TWClass_DrawEllipse::SetExtention()
{
    // Without a basic the box keeps its last values; the refresh rectangle is calculated either
    // way, after the box.
    if (const TWClass_GraphicBasic* basic = Basic())
        ExtR = RectAboutCentre(basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide());
    CalculateScreenRefreshRectangle();
}

void TWClass_DrawEllipse::DrawObjectContureToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                                    TWL_DrawFillOptions /*options*/)
{
    world.Ellipse(drawDC, ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom);
}

void TWClass_DrawEllipse::DrawObjectContureToIO(TWClass_GrfExpGroup* parentClass,
                                                TWL_DrawFillOptions /*options*/)
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    if (parentClass && outline && Basic())
        parentClass->AddEllipse(outline->OutLine(), Basic()->Layer(), ExtR.Left, ExtR.Top, ExtR.Right,
                                ExtR.Bottom);
}

QRegion TWClass_DrawEllipse::GetObjectContureRegion(TWL_DestType outDest, const TWO_System& world,
                                                    int32_t& shadeFactor) const
{
    return EllipticContureRegion(ExtR, outDest, world, shadeFactor);
}

void TWClass_DrawEllipse::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                   int32_t actCorner, int32_t byX, int32_t byY)
{
    const TWClass_GraphicBasic* basic = Basic();
    if (faxMode == fm_erase || !basic)
        return;
    // For a corner, byX and byY are the new full axes, not offsets: XPos 100 and byX 40 draw from
    // 80 to 120. With corner 0 the ellipse moves, and the same byX of 40 shifts both edges by 40.
    if (actCorner != 0) {
        world.Ellipse(faksDC, basic->XPos() - byX / 2, basic->YPos() - byY / 2, basic->XPos() + byX / 2,
                      basic->YPos() + byY / 2);
        return;
    }
    world.Ellipse(faksDC, ExtR.Left + byX, ExtR.Top + byY, ExtR.Right + byX, ExtR.Bottom + byY);
}

void TWClass_DrawEllipse::CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2,
                                      int32_t& byX, int32_t& byY)
{
    CheckByXByYEllipse(actCorner, drawNewPoly, shiftPressed, world2, byX, byY);
}

void TWClass_DrawEllipse::CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed,
                                     int32_t byX, int32_t byY, int32_t world2)
{
    CornerMoveEllipse(calcDC, actCorner, ctrlPressed, byX, byY, world2);
}

void TWClass_DrawEllipse::ScaleToNewGroupSize(const TWRect& newRect)
{
    ScaleToNewGroupSizeEllipse(newRect);
}

void TWClass_DrawEllipse::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    SetPosPointEllipse(aMode, actCorner, byX, byY);
}

void TWClass_DrawEllipse::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return;
    // The drawing function is used only during this call, so its references to world and faksDC
    // stay valid.
    DrawPositionBoxFaks(page->ObjPosPoint, [&](int32_t l, int32_t t, int32_t r, int32_t b) {
        world.Ellipse(faksDC, l, t, r, b);
    });
}

void TWClass_DrawEllipse::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                           TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawEllipse::TreeViewUI_DefaultClass()
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline && outline->Sign() ? outline->Sign()->SignDefs() : nullptr;
}
