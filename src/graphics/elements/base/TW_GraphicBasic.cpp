/*
 * Keeps an element's place, size, style, anchors and origin as properties and works out what
 * follows from them. The right and bottom edges are not stored: they are position plus size, so
 * setting an edge changes the size and leaves the position alone. Anchors are a bit mask that the
 * anchor type methods map to nine named cases, while the coordinate origin is a code read through
 * the OriginIs tests. CalculatePositionWithOrigin brings both together when the page size changes,
 * handling x and y separately. Coordinate sums and differences saturate at the 32-bit limits
 * instead of wrapping.
 */
#include "graphics/elements/base/TW_GraphicBasic.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "graphics/elements/base/TWL_OType.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_GraphicBasic, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_BasicRectPos, TWClass_GraphicBasic)
BORLEX_CLASS_IMPL(TWFrame_SimpeGroupPos, TWClass_GraphicBasic)
BORLEX_CLASS_IMPL(TWFrame_ComplexGroupPos, TWClass_GraphicBasic)

namespace TWGraphicBasicDetail {

constexpr uint16_t TextPosition = 1256;
constexpr int32_t HelpPosition = 8971;
constexpr uint16_t DefaultStyle = 31;

// Brings a 64-bit difference back to the nearest 32-bit value: 4000000000 becomes 2147483647,
// where a plain cast would give a negative size.
int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace TWGraphicBasicDetail

// A default is written just where InitProperty returns true, so other calls leave the value in
// place. The default anchors are 1 | 2 = 3, which AnchorType reads as left top.
void TWClass_GraphicBasic::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyWord16>(PropIdent))
        SetIdent(WLOT_GraphicBasic);
    InitProperty<TW_PropertyByte>(PropSelected);
    InitProperty<TW_PropertyByte>(PropLayer);
    if (InitProperty<TW_PropertyWord16>(PropStyle))
        SetStyle(TWGraphicBasicDetail::DefaultStyle);
    InitProperty<TW_PropertyInt32>(PropXPos);
    InitProperty<TW_PropertyInt32>(PropYPos);
    InitProperty<TW_PropertyInt32>(PropXWide);
    InitProperty<TW_PropertyInt32>(PropYWide);
    if (InitProperty<TW_PropertyInt32>(PropMinXWide))
        SetMinXWide(-1);
    if (InitProperty<TW_PropertyInt32>(PropMinYWide))
        SetMinYWide(-1);
    InitProperty<TW_PropertyReal>(PropRXPos);
    InitProperty<TW_PropertyReal>(PropRYPos);
    InitProperty<TW_PropertyReal>(PropRXWide);
    InitProperty<TW_PropertyReal>(PropRYWide);
    InitProperty<TW_PropertyInt32>(PropBasePX);
    InitProperty<TW_PropertyInt32>(PropBasePY);
    InitProperty<TW_PropertyString>(PropElementName);
    if (InitProperty<TW_PropertyByte>(PropAnchors))
        SetAnchors(AnchorLeftBit | AnchorTopBit);
    InitProperty<TW_PropertyByte>(PropAnchorDynamic);
    InitProperty<TW_PropertyByte>(PropCoordinateOrigin);
}

void TWClass_GraphicBasic::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWGraphicBasicDetail::HelpPosition;
}

QString TWClass_GraphicBasic::GetUserClassName() const
{
    return LocalizedString(TWGraphicBasicDetail::TextPosition);
}

void TWClass_GraphicBasic::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

const TW_MetaClass& TWClass_GraphicBasic::GetFrameClass(const TW_Borlex*) const
{
    if (const auto* element = ParentSupports<IBorlexGraphicElementar>())
        return element->GetPositionFrameClass();
    return TWFrame_BasicRectPos::StaticClass();
}

// --- Derived ---------------------------------------------------------------------------------------

int32_t TWClass_GraphicBasic::XRight() const
{
    return Ext_AddSaturated32(XPos(), XWide());
}

// Moves the right edge by changing the width: with XPos 300, a value of 500 gives XWide 200, and a
// value of 250 gives XWide -50. The subtraction runs in 64 bits so that it cannot overflow before
// the clamp.
void TWClass_GraphicBasic::SetXRight(int32_t value)
{
    SetXWide(TWGraphicBasicDetail::Clamp32(int64_t(value) - XPos()));
}

int32_t TWClass_GraphicBasic::YBottom() const
{
    return Ext_AddSaturated32(YPos(), YWide());
}

void TWClass_GraphicBasic::SetYBottom(int32_t value)
{
    SetYWide(TWGraphicBasicDetail::Clamp32(int64_t(value) - YPos()));
}

int32_t TWClass_GraphicBasic::BeginPX() const
{
    return Ext_AddSaturated32(XPos(), BasePX());
}

int32_t TWClass_GraphicBasic::BeginPY() const
{
    return Ext_AddSaturated32(YPos(), BasePY());
}

// Right and Bottom carry width and height here, not edges. A rectangle of real edges has to be
// converted first.
void TWClass_GraphicBasic::SetElementRectangle(const TWRect& packed)
{
    SetXPos(packed.Left);
    SetYPos(packed.Top);
    SetXWide(packed.Right);
    SetYWide(packed.Bottom);
}

void TWClass_GraphicBasic::SetAnchorBit(uint8_t bit, bool value)
{
    SetAnchors(value ? uint8_t(Anchors() | bit) : uint8_t(Anchors() & ~bit));
}

// Reads the mask as a whole: 7 is left, top and right (1 + 2 + 4), so the element hangs on the top
// edge and stretches sideways. Masks without a name, such as 0 or 5, come out as left top, so
// setting the returned type again would turn them into 3.
TGraphicAnchorType TWClass_GraphicBasic::AnchorType() const
{
    switch (Anchors()) {
    case 6:
        return at_RightTop;
    case 7:
        return at_Top;
    case 9:
        return at_LeftBottom;
    case 11:
        return at_Left;
    case 12:
        return at_RightBottom;
    case 13:
        return at_Bottom;
    case 14:
        return at_Right;
    case 15:
        return at_Center;
    default:
        return at_LeftTop;
    }
}

// Replaces the whole mask, with the same pairs as AnchorType, so each of the nine types reads back
// unchanged. The two switches must be kept in step.
void TWClass_GraphicBasic::SetAnchorType(TGraphicAnchorType type)
{
    switch (type) {
    case at_Left:
        SetAnchors(11);
        break;
    case at_LeftBottom:
        SetAnchors(9);
        break;
    case at_Top:
        SetAnchors(7);
        break;
    case at_Center:
        SetAnchors(15);
        break;
    case at_Bottom:
        SetAnchors(13);
        break;
    case at_RightTop:
        SetAnchors(6);
        break;
    case at_Right:
        SetAnchors(14);
        break;
    case at_RightBottom:
        SetAnchors(12);
        break;
    case at_LeftTop:
    default:
        SetAnchors(3);
        break;
    }
}

// --- Coordinate origin -------------------------------------------------------------------------------

bool TWClass_GraphicBasic::OriginIsLeft() const
{
    // Codes 0 to 8 form a grid of three rows of three, so the left column is 0, 3 and 6; 11 is
    // left with no y part. OriginNone fails all six tests.
    const uint8_t o = CoordinateOrigin();
    return o == 0 || o == 3 || o == 6 || o == 11;
}

bool TWClass_GraphicBasic::OriginIsRight() const
{
    const uint8_t o = CoordinateOrigin();
    return o == 2 || o == 5 || o == 8 || o == 12;
}

bool TWClass_GraphicBasic::OriginIsCenterX() const
{
    const uint8_t o = CoordinateOrigin();
    return o == 1 || o == 4 || o == 7 || o == 9;
}

bool TWClass_GraphicBasic::OriginIsTop() const
{
    const uint8_t o = CoordinateOrigin();
    return o == 0 || o == 1 || o == 2 || o == 13;
}

bool TWClass_GraphicBasic::OriginIsBottom() const
{
    const uint8_t o = CoordinateOrigin();
    return o == 6 || o == 7 || o == 8 || o == 14;
}

bool TWClass_GraphicBasic::OriginIsCenterY() const
{
    const uint8_t o = CoordinateOrigin();
    return o == 3 || o == 4 || o == 5 || o == 10;
}

// The OriginIs tests read the code that is about to be replaced, so the new one is chosen before
// it is set. Origin 8 (right bottom) becomes 12; a RemoveOriginX after that finds no y part in 12
// and leaves OriginNone.
void TWClass_GraphicBasic::RemoveOriginY()
{
    SetCoordinateOrigin(OriginIsLeft() ? 11 : OriginIsRight() ? 12 : OriginIsCenterX() ? 9 : OriginNone);
}

void TWClass_GraphicBasic::RemoveOriginX()
{
    SetCoordinateOrigin(OriginIsTop() ? 13 : OriginIsBottom() ? 14 : OriginIsCenterY() ? 10 : OriginNone);
}

void TWClass_GraphicBasic::CalculatePositionWithOrigin(int32_t xDiff, int32_t yDiff)
{
    // Anchors are taken by their value, as the anchor types name them: any other value (5 for
    // left and right alone, say) follows the origin like the default left-top anchor.
    const int32_t halfX = xDiff / 2;
    // Integer division drops the fraction towards zero, so a change of 5 moves a centred element
    // by 2 and a change of -5 by -2.
    const int32_t halfY = yDiff / 2;
    // For xDiff 870, an element with mask 6 at XPos 1000 moves to 1870, or to 1435 with a centred
    // origin. With mask 15 it stays at 1000 and a width of 500 grows to 1370.
    switch (Anchors()) {
    case 6:
    case 12:
    case 14:
        SetXPos(Ext_AddSaturated32(XPos(), OriginIsCenterX() ? halfX : xDiff));
        break;
    case 7:
    case 13:
    case 15:
        SetXWide(Ext_AddSaturated32(XWide(), xDiff));
        break;
    default:
        if (OriginIsCenterX())
            SetXPos(Ext_AddSaturated32(XPos(), halfX));
        else if (OriginIsRight())
            SetXPos(Ext_AddSaturated32(XPos(), xDiff));
        break;
    }
    // The same mask is grouped anew for y: 13 stretched the width above but moves the element
    // here, as it holds the bottom without the top.
    switch (Anchors()) {
    case 9:
    case 12:
    case 13:
        SetYPos(Ext_AddSaturated32(YPos(), OriginIsCenterY() ? halfY : yDiff));
        break;
    case 11:
    case 14:
    case 15:
        SetYWide(Ext_AddSaturated32(YWide(), yDiff));
        break;
    default:
        if (OriginIsCenterY())
            SetYPos(Ext_AddSaturated32(YPos(), halfY));
        else if (OriginIsBottom())
            SetYPos(Ext_AddSaturated32(YPos(), yDiff));
        break;
    }
}
