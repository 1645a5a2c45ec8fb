#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;

// The texts of a groundwater column: depth or absolute level, data texts and their font.
class TWClass_GWaterTextOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GWaterTextOptions)

    enum : uint8_t
    {
        PropDrawDepth = 1,
        PropAbsoluteDepth = 2,
        PropDecimals = 3,
        PropDrawData = 4,
        PropDrawDataExt = 5,
        PropSchriftart = 6,
        PropUseObjectAngle = 7,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 202; }

    bool DrawDepth() const { return GetPVBoolean(PropDrawDepth); }
    void SetDrawDepth(bool value) { SetPVBoolean(PropDrawDepth, value); }
    // The absolute level (elevation minus depth) instead of the depth.
    bool AbsoluteDepth() const { return GetPVBoolean(PropAbsoluteDepth); }
    void SetAbsoluteDepth(bool value) { SetPVBoolean(PropAbsoluteDepth, value); }
    uint8_t Decimals() const { return static_cast<uint8_t>(GetPVByte(PropDecimals)); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
    bool DrawData() const { return GetPVBoolean(PropDrawData); }
    void SetDrawData(bool value) { SetPVBoolean(PropDrawData, value); }
    bool DrawDataExt() const { return GetPVBoolean(PropDrawDataExt); }
    void SetDrawDataExt(bool value) { SetPVBoolean(PropDrawDataExt, value); }
    TWClass_Font* Schriftart() const;
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }

    // Some text is written.
    bool DrawAText() const { return DrawDepth() || DrawData() || DrawDataExt(); }
};
