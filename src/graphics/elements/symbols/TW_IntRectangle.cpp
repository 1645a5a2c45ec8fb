/*
 * Stores a rectangle as four 32-bit integer properties, written together by SetRect and read back
 * by Rect. The edges are kept as given, neither ordered nor clamped, so a Left greater than Right
 * comes back unchanged.
 */
#include "graphics/elements/symbols/TW_IntRectangle.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_IntRectangle, TW_Borlex)

void TWClass_IntRectangle::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropLeft);
    InitProperty<TW_PropertyInt32>(PropTop);
    InitProperty<TW_PropertyInt32>(PropRight);
    InitProperty<TW_PropertyInt32>(PropBottom);
}

void TWClass_IntRectangle::SetRect(const TWRect& rect)
{
    SetPVInt32(PropLeft, rect.Left);
    SetPVInt32(PropTop, rect.Top);
    SetPVInt32(PropRight, rect.Right);
    SetPVInt32(PropBottom, rect.Bottom);
}

TWRect TWClass_IntRectangle::Rect() const
{
    return TWRect{GetPVInt32(PropLeft), GetPVInt32(PropTop), GetPVInt32(PropRight), GetPVInt32(PropBottom)};
}
