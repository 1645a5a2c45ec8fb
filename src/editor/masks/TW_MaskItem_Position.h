#pragma once

#include "editor/masks/TMaskBounds.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>

// Place and size of one mask item, stored unscaled.
class TWClass_MaskItem_Position : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskItem_Position)

    enum : uint8_t
    {
        PropLeft = 1,
        PropTop = 2,
        PropWidth = 3,
        PropHeight = 4,
    };

    void InitProperties() override;
    // "Position".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 24; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    int16_t Left() const { return GetPVInt16(PropLeft); }
    int16_t Top() const { return GetPVInt16(PropTop); }
    int16_t Width() const { return GetPVInt16(PropWidth); }
    int16_t Height() const { return GetPVInt16(PropHeight); }
    // The four values are stored as 16-bit numbers.
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);

    TMaskBounds UnscaledBounds() const;
    // The stored bounds scaled for the display (see CheckScaleBounds).
    TMaskBounds Bounds(bool scaled) const;
    // Scales the four numbers in place: with scaled each is multiplied by MaskScaleFactor and
    // rounded; then, when the screen factor (logical dots per inch / 96) is not exactly 1, each is
    // multiplied by it and rounded. The first form takes the screen factor of the program's screen.
    static void CheckScaleBounds(TMaskBounds& bounds, bool scaled);
    static void CheckScaleBounds(TMaskBounds& bounds, bool scaled, double screenFactor);
    // Unscaled, by its edges.
    TWRect BoundsRect() const;
};
