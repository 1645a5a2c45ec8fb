#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// What the layer texts show and how: depths, descriptions, alignment and decimals.
class TWClass_LogTextOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogTextOptions)

    enum : uint8_t
    {
        PropTextTRC = 1,
        PropDrawDepth = 2,
        PropAbsoluteDepth = 3,
        PropDrawData = 4,
        PropDepthRelatedComponents = 5,
        PropTextAlignTRC = 6,
        PropTextTicks = 7,
        PropTextOnLayerBottomOnly = 8,
        PropUseObjectAngle = 9,
        PropSetDecimals = 10,
        PropDecimals = 11,
    };

    void InitProperties() override;

    // The translation type of the texts; 0: that of the layer table.
    uint8_t TextTRC() const { return GetPVByte(PropTextTRC); }
    void SetTextTRC(uint8_t value) { SetPVByte(PropTextTRC, value); }
    bool DrawDepth() const { return GetPVBoolean(PropDrawDepth); }
    void SetDrawDepth(bool value) { SetPVBoolean(PropDrawDepth, value); }
    // Depth texts as elevations.
    bool AbsoluteDepth() const { return GetPVBoolean(PropAbsoluteDepth); }
    void SetAbsoluteDepth(bool value) { SetPVBoolean(PropAbsoluteDepth, value); }
    bool DrawData() const { return GetPVBoolean(PropDrawData); }
    void SetDrawData(bool value) { SetPVBoolean(PropDrawData, value); }
    // The texts of the components at their own depths.
    bool DepthRelatedComponents() const { return GetPVBoolean(PropDepthRelatedComponents); }
    void SetDepthRelatedComponents(bool value) { SetPVBoolean(PropDepthRelatedComponents, value); }
    // 0 automatic (the translation type's), 1 top, 2 centre, 3 bottom.
    uint8_t TextAlignTRC() const { return GetPVByte(PropTextAlignTRC); }
    void SetTextAlignTRC(uint8_t value) { SetPVByte(PropTextAlignTRC, value); }
    TWClass_Line* TextTicks() const;
    // A layer over several pages is described on one page only.
    bool TextOnLayerBottomOnly() const { return GetPVBoolean(PropTextOnLayerBottomOnly); }
    void SetTextOnLayerBottomOnly(bool value) { SetPVBoolean(PropTextOnLayerBottomOnly, value); }
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }
    // Decimals counts instead of those of the depth field.
    bool SetDecimals() const { return GetPVBoolean(PropSetDecimals); }
    void SetSetDecimals(bool value) { SetPVBoolean(PropSetDecimals, value); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
};
