#pragma once

// A vector layer of the map built from features the test gives: the search, search-in-polygons and
// topology tests put their shapes on maps with it.

#include "gis/kernel/TW_GisShape.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"

#include <QString>
#include <QStringList>

#include <vector>

class TW_ClassRegistry;
class TWClass_VEZO_Map;

namespace GisShapeLayerSupport {

struct TFeature
{
    TGisShapeType Type = TGisShapeType::Point;
    // The rings or lines; a point feature has one part of one point.
    std::vector<std::vector<TGisPoint3D>> Parts;
    // The values in the layer's field order.
    QStringList Values;
};

TFeature Point(double x, double y, const QStringList& values);
TFeature Polygon(const std::vector<TGisPoint3D>& ring, const QStringList& values);
TFeature Square(double x, double y, double size, const QStringList& values);
TFeature Line(const std::vector<TGisPoint3D>& points, const QStringList& values);

} // namespace GisShapeLayerSupport

// The layer: text fields of the given names and one shape per feature, in order (uid 1 first).
class TWClass_GisTestShapeLayer : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_GisTestShapeLayer)

    void DoBuildLayer(TVEZOLoadMode mode) override;
    QString GetObjIDFieldname() const override { return ObjIDField; }

    QStringList FieldNames;
    std::vector<GisShapeLayerSupport::TFeature> Features;
    QString ObjIDField;
};

// A layer of a GIS file read wholly by the kernel.
class TWClass_GisTestGISFileLayer : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_GisTestGISFileLayer)

    void DoBuildLayer(TVEZOLoadMode mode) override;
    QString GetObjIDFieldname() const override { return ObjIDField; }

    QString FileName;
    QString ObjIDField;
};

namespace GisShapeLayerSupport {

constexpr uint16_t TestShapeLayerNumber = 65012;
constexpr uint16_t TestFileLayerNumber = 65013;
void RegisterShapeLayer(TW_ClassRegistry& registry);
// A layer of the map with the fields and features; its type is the one given.
TWClass_GisTestShapeLayer* AddShapeLayer(TWClass_VEZO_Map& map, const QString& name, const QStringList& fields,
                                         const std::vector<TFeature>& features, TEGISLayerType type = lt_SHP);
// A layer of the map of the file of tests/fixtures/gis.
TWClass_GisTestGISFileLayer* AddFileLayer(TWClass_VEZO_Map& map, const QString& name, const QString& fixture,
                                       TEGISLayerType type, const QString& objIDField);
// The values of the field of the layer's selected shapes, in uid order.
QStringList SelectedValues(const TWClass_VEZO_LayerElementarVector& layer, const QString& field);

} // namespace GisShapeLayerSupport
