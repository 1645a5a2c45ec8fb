#pragma once

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_BorlexDrawOptions.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>

class IBorlexVEZOMapLayout;
class IBorlexVEZOMapPrint;
class TW_Borlex;

// Where an archived map is placed in a map-layout element: which part of the map is drawn, at
// which scale, into which part of the element, and where the scale bar and legend go. It
// combines the answers of the element and of the map document (neither is owned) with the
// element rectangle and the rounding of the map limits. Without an element the map's print
// extent is shown, rounded to 1000 map units; without a map every extent is empty.
class TADC_VEZOMapInfo : public TW_BorlexDrawOptions
{
public:
    // Stores the element; one that does not offer the map-layout interface counts as none.
    void ConnectLayout(TW_Borlex* element);
    // Stores the map document; one that does not offer the print interface counts as none.
    void ConnectMap(TW_Borlex* map);
    TW_Borlex* VEZO_MapLayout() const { return FEGIS_MapLayout; }
    TW_Borlex* BorlexMap() const { return FBorlexMap; }

    // Kept for printing by the map's drawing.
    TWO_Extent PrintExtent;
    // The part of the element the map occupies (layout units of 0.1 mm).
    TWRect MapLayoutRect;
    bool UseScreenBuffer = true;
    // The layout is shown in its print preview (its overlays are drawn at 96 dpi).
    bool InPrintPreview = false;

    // --- The element's answers (neutral without element) ---
    bool DrawNorthArrow() const;
    bool DrawScalebar() const;
    bool DrawLegend() const;
    bool UseUserExtent() const;
    bool UseUserCenter() const;
    // The element's positions from the left and top edges of MapLayoutRect.
    int32_t ScalebarX1Pos() const;
    int32_t ScalebarY1Pos() const;
    // The element's percent of the width of MapLayoutRect, rounded half to even.
    int32_t ScalebarWidth() const;
    int32_t LegendXPos() const;
    int32_t LegendYPos() const;
    int32_t LegendXWide() const;
    TWO_Extent UserExtent() const;
    TWO_Extent UserCenter() const;
    // True without element.
    bool RoundMapLimits() const;
    // 1000 without element.
    double RoundStep() const;

    // --- The map's answers ---
    TWO_Extent PRINT_MapExtent() const;
    QString PRINT_MapUnits() const;

    // The user extent (centre extent) is used and has XMin < XMax and YMin < YMax.
    bool HasUserExtent() const;
    bool HasUserCenter() const;
    // With rounding on and a step S > 0: a lower limit v becomes Trunc(v / S) * S, an upper limit
    // Trunc((v - 1) / S) * S + S, cutting toward zero; otherwise v is kept.
    double CheckRoundExtentMin(double value) const;
    double CheckRoundExtentMax(double value) const;
    // The user extent rounded, else the user centre extent as it is, else the map's print extent
    // rounded.
    TWO_Extent DisplayExtent() const;
    double GetCenterX() const;
    double GetCenterY() const;
    // The scale denominator of the display extent's width shown across MapLayoutRect.
    double MapScale() const;
    // MapLayoutRect: the part of the element rectangle the display extent takes, fitted centred
    // with its aspect kept.
    void RecalcMapLayoutRect(const TWRect& elementRect);
    // The size (0.1 mm) the display extent takes at the scale, rounded half to even; nothing for
    // a scale of 0.
    void CalculateScaleSize(int32_t& width, int32_t& height, double scale) const;

private:
    TW_Borlex* FEGIS_MapLayout = nullptr;
    TW_Borlex* FBorlexMap = nullptr;
    const IBorlexVEZOMapLayout* FLayout = nullptr;
    const IBorlexVEZOMapPrint* FMap = nullptr;
};
