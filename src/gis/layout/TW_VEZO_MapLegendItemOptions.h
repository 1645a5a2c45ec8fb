#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Font;

// The items of a map legend: their font, indentation and the side of their square picture.
class TWClass_VEZO_MapLegend_ItemOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapLegend_ItemOptions)

    enum : uint8_t
    {
        PropFont = 1,
        PropXShift = 2,
        PropImageSize = 3,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 187; }

    TWClass_Font* Font() const;
    int16_t XShift() const { return GetPVInt16(PropXShift); }
    int16_t ImageSize() const { return GetPVInt16(PropImageSize); }
    void SetImageSize(int16_t size) { SetPVInt16(PropImageSize, size); }

private:
    bool FFontCreated = false;
};
