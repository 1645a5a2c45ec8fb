/*
 * Puts vector layers with known contents on a map, built either from features held in memory or
 * from a GIS fixture file. AddShapeLayer and AddFileLayer only configure a layer and store its
 * source on it; DoBuildLayer turns that source into the kernel layer and hands it over.
 * RegisterShapeLayer enters both layer classes in a class registry under their test numbers.
 * SelectedValues looks at the finished kernel layer to tell which shapes are selected.
 */
#include "GisShapeLayerSupport.h"

#include "GisTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"

BORLEX_CLASS_IMPL(TWClass_GisTestShapeLayer, TWClass_VEZO_LayerElementarVector)

void TWClass_GisTestShapeLayer::DoBuildLayer(TVEZOLoadMode /*mode*/)
{
    auto vector = std::make_unique<TW_GisLayerVector>(DisplayName());
    for (const QString& field : FieldNames)
        vector->AddField(field, TGisFieldType::String, 40);
    for (const GisShapeLayerSupport::TFeature& feature : Features) {
        // Shapes are created in the order of Features, which is what ties a feature's position to
        // its uid.
        TW_GisShape* shape = vector->CreateShape(feature.Type);
        for (const auto& part : feature.Parts) {
            // Each inner list opens its own part before its points go in, so a feature with two
            // rings becomes one shape with two parts.
            shape->AddPart();
            for (const TGisPoint3D& point : part)
                shape->AddPoint(point);
        }
        // Values go to fields by position, so a feature must not carry more values than the layer
        // has fields; with fewer, the remaining fields are not set.
        for (qsizetype i = 0; i < feature.Values.size(); ++i)
            shape->SetAttribute(i, feature.Values[i]);
    }
    vector->ShapesChanged();
    // The layer is filled completely before ownership moves away; the local pointer is empty
    // afterwards.
    TakeKernelLayer(std::move(vector));
    DoLayerLoaded(this);
}

BORLEX_CLASS_IMPL(TWClass_GisTestGISFileLayer, TWClass_VEZO_LayerElementarVector)

void TWClass_GisTestGISFileLayer::DoBuildLayer(TVEZOLoadMode /*mode*/)
{
    try {
        TakeKernelLayer(TW_GisFiles::Open(FileName, DisplayName()));
    } catch (const EBorlexError& e) {
        // A file that cannot be opened leaves its messages on the layer's error stack instead of
        // raising, and DoLayerLoaded is reached in both cases.
        ErrorStack().append(e.Errors());
    }
    DoLayerLoaded(this);
}

namespace GisShapeLayerSupport {

TFeature Point(double x, double y, const QStringList& values)
{
    return TFeature{TGisShapeType::Point, {{TGisPoint3D{x, y, 0}}}, values};
}

TFeature Polygon(const std::vector<TGisPoint3D>& ring, const QStringList& values)
{
    return TFeature{TGisShapeType::Polygon, {ring}, values};
}

TFeature Square(double x, double y, double size, const QStringList& values)
{
    // (x, y) is the corner with the lowest coordinates: Square(10, 20, 5) gives (10, 20), (10,
    // 25), (15, 25), (15, 20). The first point is not repeated at the end.
    return Polygon({{x, y, 0}, {x, y + size, 0}, {x + size, y + size, 0}, {x + size, y, 0}}, values);
}

TFeature Line(const std::vector<TGisPoint3D>& points, const QStringList& values)
{
    return TFeature{TGisShapeType::Arc, {points}, values};
}

void RegisterShapeLayer(TW_ClassRegistry& registry)
{
    registry.RegisterBorlexClass(TWClass_GisTestShapeLayer::StaticClass(), TestShapeLayerNumber);
    registry.RegisterBorlexClass(TWClass_GisTestGISFileLayer::StaticClass(), TestFileLayerNumber);
}

TWClass_GisTestShapeLayer* AddShapeLayer(TWClass_VEZO_Map& map, const QString& name, const QStringList& fields,
                                         const std::vector<TFeature>& features, TEGISLayerType type)
{
    auto* layer = map.VEZO_Layers()->AddClassToCollection<TWClass_GisTestShapeLayer>();
    layer->SetDisplayName(name);
    layer->LayerBasic()->SetLayerType(type);
    layer->LayerBasic()->SetActive(true);
    layer->LayerBasic()->SetObjectsSelectable(true);
    layer->FieldNames = fields;
    layer->Features = features;
    // The first field identifies the objects; with no fields the name is empty.
    layer->ObjIDField = fields.value(0);
    return layer;
}

TWClass_GisTestGISFileLayer* AddFileLayer(TWClass_VEZO_Map& map, const QString& name, const QString& fixture,
                                       TEGISLayerType type, const QString& objIDField)
{
    auto* layer = map.VEZO_Layers()->AddClassToCollection<TWClass_GisTestGISFileLayer>();
    layer->SetDisplayName(name);
    layer->LayerBasic()->SetLayerType(type);
    layer->LayerBasic()->SetActive(true);
    layer->LayerBasic()->SetObjectsSelectable(true);
    layer->FileName = GisTestSupport::Fixture(fixture);
    layer->ObjIDField = objIDField;
    return layer;
}

QStringList SelectedValues(const TWClass_VEZO_LayerElementarVector& layer, const QString& field)
{
    QStringList values;
    const TW_GisLayerVector* vector = layer.TatukVectorLayer();
    // -1 stands for a missing kernel layer as well as an unknown field. Without a layer the result
    // is empty; with an unknown field the uids of the selected shapes are returned instead of
    // values.
    const qsizetype index = vector ? vector->FindField(field) : -1;
    for (qsizetype i = 0; vector && i < vector->ShapeCount(); ++i) {
        if (vector->Shape(i)->Selected)
            values.append(index >= 0 ? vector->ValueText(*vector->Shape(i), index) : QString::number(vector->Shape(i)->Uid()));
    }
    return values;
}

} // namespace GisShapeLayerSupport
