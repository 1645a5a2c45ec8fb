#pragma once

#include "foundation/graphics/world/TWO_System.h"

#include <QString>

// What the map placement of an archived map (TADC_VEZOMapInfo) asks of the map document: the
// extent it prints and the name of its map units. The map subsystem's map document implements
// it; a document that does not counts as no map.
class IBorlexVEZOMapPrint
{
public:
    IBorlexVEZOMapPrint() = default;
    virtual ~IBorlexVEZOMapPrint() = default;
    IBorlexVEZOMapPrint(const IBorlexVEZOMapPrint&) = delete;
    IBorlexVEZOMapPrint& operator=(const IBorlexVEZOMapPrint&) = delete;

    virtual TWO_Extent PRINT_MapExtent() const = 0;
    virtual QString PRINT_MapUnits() const = 0;
};
