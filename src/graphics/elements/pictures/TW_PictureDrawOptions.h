#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Line;

// How a picture is drawn: raster images copied or combined with the background (AND), one colour
// of them transparent, the aspect kept; and the pen of pictures drawn by a data object.
class TWClass_PictureDrawOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PictureDrawOptions)

    enum : uint8_t
    {
        PropTransparent = 1,
        PropMonochromeColor = 2,
        PropKeepAspect = 3,
        PropTransparentByColor = 4,
        PropTransparentColor = 5,
        PropBorlexObjectLineStyle = 6,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 201; }
    // The pen of object-data pictures shows only for pictures drawn by their data object.
    void TreeViewUI_CreateChildNodes() override;

    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    int32_t MonochromeColor() const { return GetPVInt32(PropMonochromeColor); }
    void SetMonochromeColor(int32_t value) { SetPVInt32(PropMonochromeColor, value); }
    bool KeepAspect() const { return GetPVBoolean(PropKeepAspect); }
    void SetKeepAspect(bool value) { SetPVBoolean(PropKeepAspect, value); }
    bool TransparentByColor() const { return GetPVBoolean(PropTransparentByColor); }
    void SetTransparentByColor(bool value) { SetPVBoolean(PropTransparentByColor, value); }
    // A Windows colour value (red in the low byte).
    int32_t TransparentColor() const { return GetPVInt32(PropTransparentColor); }
    void SetTransparentColor(int32_t value) { SetPVInt32(PropTransparentColor, value); }
    TWClass_Line* BorlexObjectLineStyle() const;
};
