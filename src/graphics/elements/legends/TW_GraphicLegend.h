#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_LegendItemStructure;
class TWClass_LegendOptions;
class TWClass_SignOutLine;

// The legend settings of a legend element or scene: spacing and source, the look of a cell, the
// background, and the horizontal start and end offsets.
class TWClass_GraphicLegend : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicLegend)

    enum : uint8_t
    {
        PropLegendOptions = 1,
        PropLegendItemStructure = 2,
        PropSignOutline = 3,
        PropLegendStartOffsetX = 4,
        PropLegendEndOffsetX = 5,
    };

    void InitProperties() override;
    // The help ids of the parts the property tree shows.
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_LegendOptions* LegendOptions() const;
    TWClass_LegendItemStructure* LegendItemStructure() const;
    TWClass_SignOutLine* SignOutline() const;
    int16_t LegendStartOffsetX() const { return GetPVInt16(PropLegendStartOffsetX); }
    void SetLegendStartOffsetX(int16_t value) { SetPVInt16(PropLegendStartOffsetX, value); }
    int16_t LegendEndOffsetX() const { return GetPVInt16(PropLegendEndOffsetX); }
    void SetLegendEndOffsetX(int16_t value) { SetPVInt16(PropLegendEndOffsetX, value); }
};
