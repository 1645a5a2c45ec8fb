#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <QString>

#include <cstdint>
#include <memory>

class TW_GisLayer;
class TW_GisLayerPixel;
class TW_GisLayerVector;

// The vector formats the kernel writes.
enum class TGisVectorFormat : uint8_t
{
    Shapefile,
    GML,
    MIF,
    KML,
    GeoJSON,
};

// GIS files through GDAL/OGR: opened only by the drivers of shapefile, DXF, GML, MIF/TAB, KML,
// GeoJSON, CSV, GeoTIFF, PNG, JPEG, the ASCII and binary grids and IMG. Names starting with "/vsi"
// and texts starting with "<GDAL_WMS" (virtual files and service descriptions) are refused.
class TW_GisFiles
{
public:
    // Whether the name may be handed to GDAL at all.
    static bool IsAcceptedName(const QString& fileName);
    // The file as a layer named name (the file's base name when empty): a vector file wholly read
    // into a vector layer (its first layer), or a raster file. A missing file raises 3692; a
    // refused name, a format outside the list or a file that does not open raises 4876 with the
    // file name, chained after the reason.
    static std::unique_ptr<TW_GisLayer> Open(const QString& fileName, const QString& name = QString());
    // Writes every shape of the layer into a new file of the format in the system epsg (the
    // layer's own when 0; KML always longitude and latitude of WGS 84), converting the points when
    // the systems differ. forcedType makes every shape a shape of that type in a shapefile (polygons
    // as their outlines for Arc). Raises 4876 with the file name when the file cannot be written.
    // Both writers replace an older file set of the name (a shapefile's .shx, .dbf, .prj ... too)
    // only when the whole new set is written; after a failure the old set is as it was and
    // nothing of the new one is left.
    static void WriteVector(const TW_GisLayerVector& layer, const QString& fileName, TGisVectorFormat format,
                            int32_t epsg, TGisShapeType forcedType = TGisShapeType::Unknown);
    // Writes the raster as GeoTIFF; a raster without a system gets the system epsg.
    static void WriteGeoTIFF(const TW_GisLayerPixel& layer, const QString& fileName, int32_t epsg);
};
