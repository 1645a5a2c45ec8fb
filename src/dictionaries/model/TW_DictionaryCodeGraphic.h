#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// Graphic settings of a code in one translation language; the graphics and location objects
// interpret the values.
class TWClass_DictionaryCodeGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryCodeGraphic)

    enum : uint8_t
    {
        PropGraphicType = 1,
        PropSymbolNumber = 2,
        PropLineStyle = 3,
        PropDrawOrder = 4,
        PropTextAlign = 5,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 30; }

    // For a groundwater code the groundwater sign type.
    uint16_t GraphicType() const { return GetPVWord16(PropGraphicType); }
    void SetGraphicType(uint16_t value) { SetPVWord16(PropGraphicType, value); }
    uint16_t SymbolNumber() const { return GetPVWord16(PropSymbolNumber); }
    void SetSymbolNumber(uint16_t value) { SetPVWord16(PropSymbolNumber, value); }
    uint8_t LineStyle() const { return GetPVByte(PropLineStyle); }
    void SetLineStyle(uint8_t value) { SetPVByte(PropLineStyle, value); }
    uint8_t DrawOrder() const { return GetPVByte(PropDrawOrder); }
    void SetDrawOrder(uint8_t value) { SetPVByte(PropDrawOrder, value); }
    uint8_t TextAlign() const { return GetPVByte(PropTextAlign); }
    void SetTextAlign(uint8_t value) { SetPVByte(PropTextAlign, value); }
};
