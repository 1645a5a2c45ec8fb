#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_WellGraphicLines;

// What a well column draws and how: the translation type whose sign tables fill it, colours, the
// casing wall, the borehole, special features, the wall colour and the line types.
class TWClass_WellGraphicOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WellGraphicOptions)

    enum : uint8_t
    {
        PropWellTRC = 1,
        PropDrawColors = 2,
        PropSignPenWidth = 3,
        PropDrawCasingWall = 4,
        PropDrawBorehole = 5,
        PropDrawSpecialCasing = 6,
        PropWallColor = 7,
        PropLines = 8,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 203; }

    // The translation type of the fill signs; 0: none.
    uint8_t WellTRC() const { return static_cast<uint8_t>(GetPVByte(PropWellTRC)); }
    void SetWellTRC(uint8_t value) { SetPVByte(PropWellTRC, value); }
    bool DrawColors() const { return GetPVBoolean(PropDrawColors); }
    void SetDrawColors(bool value) { SetPVBoolean(PropDrawColors, value); }
    uint8_t SignPenWidth() const { return static_cast<uint8_t>(GetPVByte(PropSignPenWidth)); }
    void SetSignPenWidth(uint8_t value) { SetPVByte(PropSignPenWidth, value); }
    bool DrawCasingWall() const { return GetPVBoolean(PropDrawCasingWall); }
    void SetDrawCasingWall(bool value) { SetPVBoolean(PropDrawCasingWall, value); }
    bool DrawBorehole() const { return GetPVBoolean(PropDrawBorehole); }
    void SetDrawBorehole(bool value) { SetPVBoolean(PropDrawBorehole, value); }
    bool DrawSpecialCasing() const { return GetPVBoolean(PropDrawSpecialCasing); }
    void SetDrawSpecialCasing(bool value) { SetPVBoolean(PropDrawSpecialCasing, value); }
    // Light grey by default.
    int32_t WallColor() const { return GetPVInt32(PropWallColor); }
    void SetWallColor(int32_t value) { SetPVInt32(PropWallColor, value); }
    TWClass_WellGraphicLines* Lines() const;

    bool HideBorehole() const { return !DrawBorehole(); }
    bool HideSpecialCasing() const { return !DrawSpecialCasing(); }
};
