#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TW_GisLayer;
class TW_GisLayerVector;
class TWClass_Record;
class TWClass_Table;
class TWClass_VEZO_Geometry;
class TWClass_VEZO_MapObjectLink;

// The geographic system of a code, or WGS 84.
enum TDestSC : uint8_t
{
    DCS_GeoCS,
    DSC_WGS84,
};

enum TFormatDestination : uint8_t
{
    fd_MemoryVector,
    fd_PointShape,
};

// The program's access to GIS files and coordinate conversions: tables as point shapefiles, GIS
// files read into tables, DXF to shapefiles, a value of a GIS file at a point, layer exports and
// conversions by EPSG code. One converter keeps what it opened (the systems of its conversions,
// the files of its point look-ups) for its own life; it is never shared between threads.
class TEGISFormatConverter
{
public:
    TEGISFormatConverter();
    ~TEGISFormatConverter();
    TEGISFormatConverter(const TEGISFormatConverter&) = delete;
    TEGISFormatConverter& operator=(const TEGISFormatConverter&) = delete;

    // After each shape added from a table: the record, the new shape, the index of the object-id
    // field (-1 for none).
    std::function<void(const TWClass_Record& record, TW_GisShape& shape, qsizetype objectIdField)> OnShapeAdded;
    // Before a point is added whose row names its own system: x and y in and out, the code.
    std::function<void(double& x, double& y, int32_t epsg)> OnShapeTransformCoordinate;

    // One layer field per table field: texts as strings of their length, integers as numbers,
    // doubles as floats with their decimals, dates and time stamps as dates; blobs and memos none.
    static void CreateStructureFromTable(const TWClass_Table& table, TW_GisLayerVector& layer);
    // A point per record from the x and y fields (8133 naming the layer and then the field when one
    // is missing); the object-id and EPSG fields are optional. With a link the layer gets
    // "%VEZO_URL", "%VEZO_HREF" and "%VEZO_WebAction", filled from the first condition link that
    // holds for the record.
    void AddPointsToLayer(const TWClass_Table& table, TW_GisLayerVector& layer, const TWClass_VEZO_MapObjectLink* link,
                          const QString& objectIdField, const QString& epsgField, const QString& yField,
                          const QString& xField);
    void AddPointsToLayer(const TWClass_Table& table, TW_GisLayerVector& layer, const QString& yField,
                          const QString& xField);
    // Record i becomes a polygon of the points of geometry i; a missing or empty geometry stops
    // with 3764 (layer name, the record's object id).
    void AddObjectsToLayer(const TWClass_Table& table, TW_GisLayerVector& layer, const QString& objectIdField,
                           const std::vector<const TWClass_VEZO_Geometry*>& geometries);
    // The table as an in-memory point layer; for fd_PointShape also written as a point shapefile
    // with the records' values.
    std::unique_ptr<TW_GisLayerVector> DoConvertion(const TWClass_Table& table, TFormatDestination destination,
                                                    const QString& fileName, const QString& yField,
                                                    const QString& xField);
    // The shapes of a vector file as records: "XCOORD" and "YCOORD" (the centroid), then the
    // attributes. A raster file gives no fields and no records; a missing file raises 3692.
    void GISFileToTable(const QString& fileName, TWClass_Table& table);
    // The DXF's shapes into a shapefile of the type; with convertPolygons the polygons become lines.
    void DXF2SHP(const QString& dxfFile, const QString& shapeFile, bool convertPolygons, TGisShapeType shapeType);

    // The point converted into the geographic system of the code or into WGS 84; unchanged for 0.
    void Coord2SystemCoord(TDestSC target, int32_t epsg, double& x, double& y);
    void Coord2SystemCoord(TDestSC target, int32_t epsg, double& x, double& y, double& z);
    void CoordConvert2D(int32_t sourceEPSG, int32_t targetEPSG, double x, double y, double& destX, double& destY);
    void CoordConvert3D(int32_t sourceEPSG, int32_t targetEPSG, double x, double y, double z, double& destX,
                        double& destY, double& destZ);
    // Equal codes copy the input; in 2-D z' is 0.
    void CoordConvert(bool threeD, int32_t sourceEPSG, int32_t targetEPSG, double x, double y, double z,
                      double& destX, double& destY, double& destZ);

    // The attribute of the shape of a vector file at the point (a raster: the value of the band
    // whose number field names), the point given in the system epsg; the integer 0 when nothing is
    // found there. A missing file raises 3692.
    QVariant GetFieldValueFromGISFile(const QString& fileName, const QString& field, int32_t epsg, double x, double y);

    // Writes the layer as the format of the id (1152 shapefile, 1153 GML, 1154 MIF, 1105 KML,
    // 1156 GeoJSON, 1145 GeoTIFF of a raster) in the system epsg (the layer's own when 0); an empty
    // file name asks with the save dialog (folder key "ExportMapLayer"). False for another id and
    // when the dialog is cancelled.
    bool ExportGISLayerToFile(const TW_GisLayer& layer, int32_t formatId, int32_t epsg, QString& fileName);

    // West, south, east and north of the code's area of use (PROJ's); all -1 for a code without one.
    TGisExtent EPSGBoundings_GetExtent(int32_t epsg);

private:
    TW_GisLayer* OpenCached(const QString& fileName);
    std::map<QString, std::unique_ptr<TW_GisLayer>> FFiles;
    std::map<int32_t, TGisExtent> FBoundings;
};

// Each field that is not deleted keeps only the part of its name after the last ".".
void TruncateGISFieldNames(TW_GisLayerVector& layer);
// ExportGISLayerToFile through a temporary converter.
bool ConvertGISLayer(const TW_GisLayer& layer, int32_t formatId, QString& fileName, int32_t epsg);
// ConvertGISLayer asking for the file, in the layer's own system.
bool ExportGISLayerWithDialog(const TW_GisLayer& layer, int32_t formatId);
// Both non-zero and different.
bool Ext_DifferentNonZero(int32_t a, int32_t b);
// Replaces the geometry's points by the 3-D points of all parts of the shape, converted from the
// layer's system into the viewer's when both are set; nothing when either is missing.
void ShapeToWorldPoints3D(const TW_GisShape* shape, TWClass_VEZO_Geometry* geometry, int32_t layerEPSG,
                          int32_t viewerEPSG);
