/*
 * Places a library symbol in a layout as a box given by centre and full size, and lets it be
 * moved, sized and snapped to. Position, size and layer come from Basic(), the picture from the
 * graphic symbol child, and DrawToDevice brings the two together. SetExtention derives ExtR from
 * the position and SnapPoint reads ExtR, so a changed position counts for snapping only after
 * SetExtention has run.
 */
#include "graphics/elements/symbols/TW_DrawSymbol.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"

#include <cstdlib>

BORLEX_CLASS_IMPL(TWClass_DrawSymbol, TWClass_GraphicElementar)

namespace TWDrawSymbolDetail {

constexpr uint16_t TextSymbol = 1061;

} // namespace TWDrawSymbolDetail

void TWClass_DrawSymbol::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_GraphicSymbol>(PropSymbol, 2);
    Basic()->SetIdent(WLOT_DrawSymbol);
}

void TWClass_DrawSymbol::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // Replaces any other ident the object may carry, so that it is WLOT_DrawSymbol again after
    // each check.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawSymbol);
}

QString TWClass_DrawSymbol::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawSymbol::GetObjName() const
{
    return LocalizedString(TWDrawSymbolDetail::TextSymbol);
}

TW_Borlex* TWClass_DrawSymbol::Symbol() const
{
    return GetChildObject(PropSymbol);
}

TWClass_GraphicSymbol* TWClass_DrawSymbol::GetSymbol() const
{
    return ChildAs<TWClass_GraphicSymbol>(PropSymbol);
}

TW_Borlex* TWClass_DrawSymbol::SignOutLine() const
{
    const TWClass_GraphicSymbol* symbol = GetSymbol();
    return symbol ? symbol->SignOutLine() : nullptr;
}

TW_Borlex* TWClass_DrawSymbol::OutLine() const
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline ? outline->OutLine() : nullptr;
}

void TWClass_DrawSymbol::SetExtention()
{
    // Without Basic() the old ExtR stays, and the refresh rectangle is still calculated.
    if (const TWClass_GraphicBasic* basic = Basic())
        ExtR = RectAboutCentre(basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide());
    CalculateScreenRefreshRectangle();
}

void TWClass_DrawSymbol::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, const TWL_DrawOptions& /*drawOpt*/)
{
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_GraphicSymbol* symbol = GetSymbol();
    if (!basic || !symbol)
        return;
    TWClass_GrfExpGroup* block = nullptr;
    // The symbol goes to one target: with an export block the device passed on is null, otherwise
    // drawDC is used, also when CheckExportBlock gives no block.
    if (parentClass)
        block = static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, QString()));
    // DrawSymbolToWorld gets the low corner and the full size, not the centre. With XPos 100 and
    // XWide 41 the corner is 100 - 20 = 80, and the width passed on is still 41.
    symbol->DrawSymbolToWorld(block ? nullptr : drawDC, block, world, basic->Layer(),
                              basic->XPos() - basic->XWide() / 2, basic->YPos() - basic->YWide() / 2,
                              basic->XWide(), basic->YWide());
}

void TWClass_DrawSymbol::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                  int32_t actCorner, int32_t byX, int32_t byY)
{
    const TWClass_GraphicBasic* basic = Basic();
    if (faxMode == fm_erase || !basic)
        return;
    const int32_t x = basic->XPos();
    const int32_t y = basic->YPos();
    // byX and byY change their meaning with actCorner: at a corner they are the new full size
    // about the fixed centre, for 0 they shift the box. With XPos 100 and XWide 40, byX 60 at a
    // corner draws from 70 to 130, while byX 10 as a shift draws from 90 to 130.
    if (actCorner != 0) {
        world.Rectangle(faksDC, x - byX / 2, y - byY / 2, x + byX / 2, y + byY / 2);
        return;
    }
    world.Rectangle(faksDC, x + byX - basic->XWide() / 2, y + byY - basic->YWide() / 2,
                    x + byX + basic->XWide() / 2, y + byY + basic->YWide() / 2);
}

void TWClass_DrawSymbol::CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shiftPressed, int32_t world2,
                                     int32_t& byX, int32_t& byY)
{
    // This method and the next three rely on the shared ellipse helpers, so the meaning byX and
    // byY have there must agree with DrawFaks.
    CheckByXByYEllipse(actCorner, drawNewPoly, shiftPressed, world2, byX, byY);
}

void TWClass_DrawSymbol::CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed,
                                    int32_t byX, int32_t byY, int32_t world2)
{
    CornerMoveEllipse(calcDC, actCorner, ctrlPressed, byX, byY, world2);
}

void TWClass_DrawSymbol::ScaleToNewGroupSize(const TWRect& newRect)
{
    ScaleToNewGroupSizeEllipse(newRect);
}

void TWClass_DrawSymbol::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    SetPosPointEllipse(aMode, actCorner, byX, byY);
}

bool TWClass_DrawSymbol::GetMinElWide(int32_t /*aUserWide*/, int32_t& objXWide, int32_t& objYBeg,
                                      int32_t& objYEnd)
{
    objXWide = 20;
    objYBeg = 0;
    objYEnd = 0;
    return true;
}

bool TWClass_DrawSymbol::SnapPoint(TWClass_GraphicPage* /*thePage*/, const QPoint& mousePnt,
                                   QPoint& sPoint) const
{
    // Half the difference is added to the low edge and rounding drops the remainder: edges 10 and
    // 51 give 10 + 20 = 30.
    const QPoint centre(ExtR.Left + (ExtR.Right - ExtR.Left) / 2, ExtR.Top + (ExtR.Bottom - ExtR.Top) / 2);
    const int32_t distance = GraphicEditorOptions().SnapDistance;
    // Each axis is tested alone, so the catch area is a square: with distance 5 an offset of (5,
    // 5) snaps and (6, 0) does not. On a miss sPoint is left untouched.
    if (std::abs(mousePnt.x() - centre.x()) > distance || std::abs(mousePnt.y() - centre.y()) > distance)
        return false;
    sPoint = centre;
    return true;
}

void TWClass_DrawSymbol::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return;
    DrawPositionBoxFaks(page->ObjPosPoint, [&](int32_t l, int32_t t, int32_t r, int32_t b) {
        world.Rectangle(faksDC, l, t, r, b);
    });
}

void TWClass_DrawSymbol::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                          TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawSymbol::TreeViewUI_DefaultClass()
{
    const TWClass_GraphicSymbol* symbol = GetSymbol();
    return symbol ? symbol->SymbolDefs() : nullptr;
}
