#pragma once

#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>

class TW_Borlex;

// The north arrow of a map layout (layout units; Angle in degrees).
struct TVEZONorthArrow
{
    bool Drawn = false;
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    double Angle = 0.0;
};

// The extent of a map layout: the map's centre may come from the object's data.
struct TVEZOMapLayoutExtent
{
    bool UseUserCenter = false;
    QString XCoordMacro;
    QString YCoordMacro;
    double CenterX = 0.0;
    double CenterY = 0.0;
};

// What a variable picture element asks of its map layout child (the layout extras of a shown
// map: site-plan frames, north arrow, scale bar, legend, overlays). The map subsystem's layout
// class implements it; a child that does not is asked nothing.
class IBorlexVEZOMapLayout
{
public:
    IBorlexVEZOMapLayout() = default;
    virtual ~IBorlexVEZOMapLayout() = default;
    IBorlexVEZOMapLayout(const IBorlexVEZOMapLayout&) = delete;
    IBorlexVEZOMapLayout& operator=(const IBorlexVEZOMapLayout&) = delete;

    virtual TVEZOMapLayoutExtent* VEZO_MapLayoutExtent() = 0;
    virtual TVEZONorthArrow VEZO_NorthArrow() const = 0;
    // The elements of the site-plan frames, the scale bar and the legend for the map rectangle,
    // added to the temporary element list.
    virtual void VEZO_AddMapElements(TW_Borlex& elementList, const TWRect& mapRect) = 0;
};
