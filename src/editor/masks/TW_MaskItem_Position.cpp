/*
 * Stores a mask item's place and size as four 16-bit properties and hands them out as plain
 * bounds, as scaled bounds or as a rectangle of edges. Scaling works on a copy, so the stored
 * numbers never take up a display factor. Bounds reads the stored values and passes them through
 * CheckScaleBounds, which callers can also apply to bounds of their own.
 */
#include "editor/masks/TW_MaskItem_Position.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QtGlobal>

BORLEX_CLASS_IMPL(TWClass_MaskItem_Position, TW_Borlex)

namespace TWMaskItemPositionDetail {

// Each number is rounded on its own, so a scaled right edge can differ from the scaled sum: Left 1
// and Width 1 with factor 1.5 give 2 and 2, an edge at 4 instead of 3.
void ScaleBy(TMaskBounds& bounds, double factor)
{
    bounds.Left = qRound(bounds.Left * factor);
    bounds.Top = qRound(bounds.Top * factor);
    bounds.Width = qRound(bounds.Width * factor);
    bounds.Height = qRound(bounds.Height * factor);
}

} // namespace TWMaskItemPositionDetail

void TWClass_MaskItem_Position::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt16>(PropLeft);
    InitProperty<TW_PropertyInt16>(PropTop);
    InitProperty<TW_PropertyInt16>(PropWidth);
    InitProperty<TW_PropertyInt16>(PropHeight);
}

QString TWClass_MaskItem_Position::GetUserClassName() const
{
    return LocalizedString(1256);
}

void TWClass_MaskItem_Position::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                 TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_MaskItem_Position::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // Values have to lie between -32768 and 32767, since the cast keeps only 16 bits.
    SetPVInt16(PropLeft, static_cast<int16_t>(left));
    SetPVInt16(PropTop, static_cast<int16_t>(top));
    SetPVInt16(PropWidth, static_cast<int16_t>(width));
    SetPVInt16(PropHeight, static_cast<int16_t>(height));
}

TMaskBounds TWClass_MaskItem_Position::UnscaledBounds() const
{
    return {Left(), Top(), Width(), Height()};
}

TMaskBounds TWClass_MaskItem_Position::Bounds(bool scaled) const
{
    TMaskBounds bounds = UnscaledBounds();
    CheckScaleBounds(bounds, scaled);
    return bounds;
}

void TWClass_MaskItem_Position::CheckScaleBounds(TMaskBounds& bounds, bool scaled)
{
    CheckScaleBounds(bounds, scaled, Ext_ScreenScale());
}

void TWClass_MaskItem_Position::CheckScaleBounds(TMaskBounds& bounds, bool scaled, double screenFactor)
{
    using TWMaskItemPositionDetail::ScaleBy;
    // The two steps are not the same as one multiplication, because the first result is rounded
    // before the second: with factors 1.5 and 1.25, 1 becomes 2 and then 3, while 1.875 at once
    // would give 2.
    if (scaled)
        ScaleBy(bounds, MaskScaleFactor);
    if (screenFactor != 1.0)
        ScaleBy(bounds, screenFactor);
}

TWRect TWClass_MaskItem_Position::BoundsRect() const
{
    return {Left(), Top(), Left() + Width(), Top() + Height()};
}
