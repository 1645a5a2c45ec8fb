#pragma once

#include <memory>
#include <vector>

class TW_GisLayer;
class TWClass_VEZO_Map;

// The shapefile layers of the map marked for the mini map (without load errors), in layer order,
// each opened anew from the layer's file with its name, parameters and code page: the background
// of the mini map and of the elevation tool's preview.
std::vector<std::unique_ptr<TW_GisLayer>> VEZO_MiniMapLayerCopies(const TWClass_VEZO_Map& map);
