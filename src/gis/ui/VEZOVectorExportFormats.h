#pragma once

#include <cstdint>
#include <span>

// A vector format the map's menus offer for saving a layer: the legend command that writes it and
// the number of its menu text.
struct TVEZOVectorExportFormat
{
    int32_t Command = 0;
    uint16_t Text = 0;
};

// The vector formats in the order every save and export menu shows them: Shape, GML, MapInfo,
// KML, GeoJSON.
std::span<const TVEZOVectorExportFormat> VEZO_VectorExportFormats();
