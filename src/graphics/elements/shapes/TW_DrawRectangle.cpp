/*
 * Draws a plain or rounded rectangle from the box ExtR and exports its outline and its fill
 * through two separate methods. The same class also serves as a scratch element: the two Simple
 * methods place it under a foreign owner, load a fill or an outline and send it through the normal
 * DrawToDevice path. What they load stays on the element, so one call can affect what the next one
 * draws.
 */
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_DrawRectangle, TWClass_GraphicElementar)

namespace TWDrawRectangleDetail {

constexpr uint16_t TextRectangle = 1004;

} // namespace TWDrawRectangleDetail

void TWClass_DrawRectangle::InitProperties()
{
    // The base call has to come first, since Basic() is used below without a null check.
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 2);
    Basic()->SetIdent(WLOT_DrawRectangle);
}

void TWClass_DrawRectangle::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // Sets the ident again whatever value was found, so the basic keeps naming a rectangle.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawRectangle);
}

QString TWClass_DrawRectangle::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawRectangle::GetObjName() const
{
    return LocalizedString(TWDrawRectangleDetail::TextRectangle);
}

TW_Borlex* TWClass_DrawRectangle::SignOutLine() const
{
    return GetChildObject(PropSignOutLine);
}

TW_Borlex* TWClass_DrawRectangle::OutLine() const
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline ? outline->OutLine() : nullptr;
}

void TWClass_DrawRectangle::DrawObjectContureToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                                      TWL_DrawFillOptions /*options*/)
{
    // Rounded is looked at only here, for the device; the two export methods work from the plain
    // box.
    if (!Rounded) {
        world.Rectangle(drawDC, ExtR);
        return;
    }
    // The corner is a quarter of the shorter side and is used for both directions: a box of 200 by
    // 80 gets corners of 20. A side shorter than 4 units gives 0.
    const int32_t corner = std::min(ExtR.Right - ExtR.Left, ExtR.Bottom - ExtR.Top) / 4;
    world.RoundRectangle(drawDC, ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom, corner, corner);
}

void TWClass_DrawRectangle::DrawObjectContureToIO(TWClass_GrfExpGroup* parentClass,
                                                  TWL_DrawFillOptions /*options*/)
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    if (parentClass && outline && Basic())
        parentClass->AddRectangle(outline->OutLine(), Basic()->Layer(), ExtR.Left, ExtR.Top, ExtR.Right,
                                  ExtR.Bottom);
}

// The fill goes out apart from the outline drawn by DrawObjectContureToIO; both use the same box
// and layer, so they cover each other exactly.
void TWClass_DrawRectangle::DrawObjectHatchToIO(TWClass_GrfExpGroup* parentClass)
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    if (parentClass && outline && Basic())
        parentClass->AddRectangleHatch(outline->Sign(), Basic()->Layer(), ExtR.Left, ExtR.Top, ExtR.Right,
                                       ExtR.Bottom);
}

void TWClass_DrawRectangle::PlaceScratch(TW_Borlex* owner, uint8_t layer, const TWRect& aRect)
{
    // Links the scratch element to its owner from its own side only, so that lookups up the parent
    // chain find the owner. The link is not taken back after drawing.
    SetParentBorlex(owner);
    TWClass_GraphicBasic* basic = Basic();
    // XPos and YPos take the left top corner here, not a centre as for an ellipse; the sizes are
    // edge differences, so 10 to 60 gives 50.
    basic->SetXPos(aRect.Left);
    basic->SetYPos(aRect.Top);
    basic->SetXWide(aRect.Right - aRect.Left);
    basic->SetYWide(aRect.Bottom - aRect.Top);
    basic->SetLayer(layer);
    // Has to follow the setters: drawing reads the extent, not the single values.
    SetExtention();
}

void TWClass_DrawRectangle::SimpleRectangleOut(TW_Borlex* owner, uint8_t layer, TWO_DeviceContext* drawDC,
                                               TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                                               const TWClass_SignOutLine* aSignOutLine,
                                               const TWL_DrawOptions& drawOpt, const TWRect& aRect)
{
    PlaceScratch(owner, layer, aRect);
    // Without a given sign outline the element draws with the fill and line it already holds,
    // including those left by an earlier call.
    if (aSignOutLine && GetSignOutLine())
        GetSignOutLine()->AssignClass(aSignOutLine);
    DrawToDevice(drawDC, parentClass, world, drawOpt);
}

void TWClass_DrawRectangle::SimpleBackGroundOut(TW_Borlex* owner, uint8_t layer, TWO_DeviceContext* drawDC,
                                                TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                                                const TW_Borlex* aBackGround, const TWL_DrawOptions& drawOpt,
                                                const TWRect& aRect)
{
    PlaceScratch(owner, layer, aRect);
    TWClass_SignOutLine* outline = GetSignOutLine();
    if (!outline)
        return;
    // Style 0 means no line, so only the fill shows. It stays set: a later SimpleRectangleOut
    // without a sign outline draws no frame either.
    outline->OutLine()->SetStyle(0);
    // Without a background the fill from before is used; the call still draws.
    if (aBackGround)
        outline->Sign()->AssignClass(aBackGround);
    DrawToDevice(drawDC, parentClass, world, drawOpt);
}

void TWClass_DrawRectangle::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                             TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawRectangle::TreeViewUI_DefaultClass()
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    return outline && outline->Sign() ? outline->Sign()->SignDefs() : nullptr;
}
