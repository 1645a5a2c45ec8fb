#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

class TBorlexVEZOLegend;
class TWClass_Line;
class TWClass_VEZO_MapLegend_ItemOptions;
class TWClass_VEZO_MapLegend_LayerOptions;

// The legend of a map in a layout: beside the map rectangle (offsets from its corner), its
// layer headlines and items, framed by a line. Its elements come from the legend last connected.
class TWClass_VEZO_MapLegend : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapLegend)

    enum : uint8_t
    {
        PropDrawLegend = 1,
        PropXOffset = 2,
        PropYOffset = 3,
        PropXWide = 4,
        PropLayerOptions = 5,
        PropItemOptions = 6,
        PropBorder = 7,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 186; }

    bool DrawLegend() const { return GetPVBoolean(PropDrawLegend); }
    void SetDrawLegend(bool draw) { SetPVBoolean(PropDrawLegend, draw); }
    int16_t XOffset() const { return GetPVInt16(PropXOffset); }
    int16_t YOffset() const { return GetPVInt16(PropYOffset); }
    void SetOffset(int16_t x, int16_t y)
    {
        SetPVInt16(PropXOffset, x);
        SetPVInt16(PropYOffset, y);
    }
    int16_t XWide() const { return GetPVInt16(PropXWide); }
    TWClass_VEZO_MapLegend_LayerOptions* LayerOptions() const;
    TWClass_VEZO_MapLegend_ItemOptions* ItemOptions() const;
    TWClass_Line* Border() const;

    // Keeps the legend and its rectangle and gives the legend its picture size: the side is
    // round(DPI / (ImageSize / 100 x 2.54) / 2) pixels at the legend's resolution.
    void ConnectCurrentLegend(TBorlexVEZOLegend* legend, const TWRect& rect);
    TBorlexVEZOLegend* CurrentLegend() const { return FCurrentLegend; }
    const TWRect& LegendRect() const { return FLegendRect; }
    // The frame, headlines, separator lines, item pictures and texts inside the legend rectangle,
    // appended through the graphic the legend belongs to (nothing outside one or without legend).
    void GetElementList(TW_Borlex& elementList, uint8_t layer) const;

private:
    TBorlexVEZOLegend* FCurrentLegend = nullptr;
    TWRect FLegendRect;
};
