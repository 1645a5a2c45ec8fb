/*
 * Gives typed access to the colours, transparency and pen width of a fill, with the values held as
 * numbered properties, not as fields. The setters are independent of each other: setting a colour
 * does not mark it as user defined, so the caller sets that flag separately.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// How the signs of a fill are coloured.
class TWClass_SignColors : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SignColors)

    enum : uint8_t
    {
        PropUserDefined = 1,
        PropBackColor = 2,
        PropSignColor = 3,
        PropTransparent = 4,
        PropPenWidth = 5,
    };

    void InitProperties() override;
    // "Color / Transparency".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 68; }
    int32_t ClassChangeMsg() const override { return 201; }

    // The colours were set explicitly.
    bool UserDefined() const { return GetPVBoolean(PropUserDefined); }
    void SetUserDefined(bool value) { SetPVBoolean(PropUserDefined, value); }
    uint32_t BackColor() const { return uint32_t(GetPVInt32(PropBackColor)); }
    // The casts between signed and unsigned keep all 32 bits, so a colour comes back exactly as it
    // was set.
    void SetBackColor(uint32_t color) { SetPVInt32(PropBackColor, int32_t(color)); }
    uint32_t SignColor() const { return uint32_t(GetPVInt32(PropSignColor)); }
    void SetSignColor(uint32_t color) { SetPVInt32(PropSignColor, int32_t(color)); }
    // The background is not painted.
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    uint8_t PenWidth() const { return GetPVByte(PropPenWidth); }
    // One byte holds 0 to 255; a wider integer is cut on the way in, so 256 becomes 0.
    void SetPenWidth(uint8_t width) { SetPVByte(PropPenWidth, width); }
};
