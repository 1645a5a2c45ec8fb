/*
 * Shows where an extent lies on the earth, using a private viewer with two vector layers: the
 * world outline below and the marks above. Prepare fills the viewer, and LocateExtent calls it by
 * itself when the marking layer is still missing. Each LocateExtent then rewrites the same three
 * mark shapes and sets the view anew from the whole world. SnapShot prints the view as the last of
 * these calls left it, without going through the canvas.
 */
#include "gis/ui/TEGISWorldLocator.h"

#include "foundation/geo/TW_CoordinateSystems.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/ui/TW_MapCanvas.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TEGISWorldLocatorDetail {

// The viewer and both layers use this system, with x as longitude and y as latitude. Extents in
// another system are converted to it before they are marked.
constexpr int32_t LocatorEPSG = 4326;

// One ring of GeoJSON positions as a part of the shape.
void AddRing(TW_GisShape& shape, const QJsonArray& ring)
{
    // Each ring is a part of its own, so outer rings and holes of a country's polygons stand side
    // by side in one shape.
    shape.AddPart();
    for (const QJsonValue& position : ring) {
        const QJsonArray xy = position.toArray();
        // A position needs x and y; a shorter one is left out and a third number, the height, is
        // ignored.
        if (xy.size() >= 2)
            shape.AddPoint(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
}

// The polygons of the world outline (a GeoJSON feature collection of polygons and multipolygons
// with their "FID") in the layer.
void ReadWorldOutline(TW_GisLayerVector& layer, const QByteArray& bytes)
{
    // Bytes that are no valid JSON give an empty document: the loop below then finds no features
    // and the layer gets its field but no shapes.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const qsizetype fid = layer.AddField(u"FID"_s, TGisFieldType::Number, 10);
    for (const QJsonValue& featureValue : document.object().value(u"features"_s).toArray()) {
        const QJsonObject feature = featureValue.toObject();
        const QJsonObject geometry = feature.value(u"geometry"_s).toObject();
        const QString type = geometry.value(u"type"_s).toString();
        const QJsonArray coordinates = geometry.value(u"coordinates"_s).toArray();
        // GeoJSON nests a multipolygon one level deeper than a polygon. Wrapping the single
        // polygon lets one loop serve both: a polygon with an outer ring and one hole becomes a
        // list of one polygon, and AddRing runs twice.
        QJsonArray polygons;
        if (type == u"Polygon"_s)
            polygons.append(coordinates);
        else if (type == u"MultiPolygon"_s)
            polygons = coordinates;
        else
            continue;
        TW_GisShape* shape = layer.CreateShape(TGisShapeType::Polygon);
        for (const QJsonValue& polygon : polygons) {
            for (const QJsonValue& ring : polygon.toArray())
                AddRing(*shape, ring.toArray());
        }
        // The attribute row gets its size before the value is set. A feature without a numeric FID
        // is stored with 0.
        shape->ResizeAttributes(layer.FieldCount());
        shape->SetAttribute(fid, feature.value(u"properties"_s).toObject().value(u"FID"_s).toInt());
    }
    layer.ShapesChanged();
}

} // namespace TEGISWorldLocatorDetail

using namespace TEGISWorldLocatorDetail;

TEGISWorldLocator::TEGISWorldLocator(QWidget* parent)
    : QWidget(parent), FViewer(std::make_unique<TW_GisViewer>())
{
    setObjectName(u"WorldLocator"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FCanvas = new TW_MapCanvas(this);
    FCanvas->setObjectName(u"WorldLocatorMap"_s);
    layout->addWidget(FCanvas);
    FCanvas->SetViewer(FViewer.get());
}

TEGISWorldLocator::~TEGISWorldLocator()
{
    // The canvas is a child widget, deleted by the QWidget base destructor after the member
    // FViewer is gone. Unless it is detached here, its own destructor would remove its listener
    // from a viewer that no longer exists.
    FCanvas->SetViewer(nullptr);
}

QString TEGISWorldLocator::WorldOutlineFileName()
{
    return u":/syslib/gis/world.geojson"_s;
}

void TEGISWorldLocator::Prepare()
{
    // The two layer pointers refer to layers handed over to the viewer, so they are reset together
    // with its contents.
    FViewer->Clear();
    FWorld = nullptr;
    FPaint = nullptr;
    FViewer->SetCRS(TW_GisCRS::FromEPSG(LocatorEPSG));
    auto world = std::make_unique<TW_GisLayerVector>(u"World"_s);
    world->SetCRS(FViewer->CRS());
    QFile file(WorldOutlineFileName());
    // If the outline cannot be opened, the layer stays empty and WorldExtent answers with the
    // whole globe.
    if (file.open(QIODevice::ReadOnly))
        ReadWorldOutline(*world, file.readAll());
    world->Transparency = 50;
    // The viewer takes the layer over; the member keeps a plain pointer for later access, cast
    // back to the type created above.
    FWorld = static_cast<TW_GisLayerVector*>(FViewer->Add(std::move(world)));

    auto paint = std::make_unique<TW_GisLayerVector>(u"Locator"_s);
    paint->SetCRS(FViewer->CRS());
    paint->Params().SetValue(u"Area.Pattern"_s, u"CLEAR"_s);
    paint->Params().SetValue(u"Area.Color"_s, u"RED"_s);
    paint->Params().SetValue(u"Area.OutlineColor"_s, u"MAROON"_s);
    paint->Params().SetValue(u"Area.OutlineWidth"_s, u"-1"_s);
    paint->Params().SetValue(u"Line.Color"_s, u"RED"_s);
    paint->Params().SetValue(u"Line.Width"_s, u"-1"_s);
    FPaint = static_cast<TW_GisLayerVector*>(FViewer->Add(std::move(paint)));
    // The order of creation fixes the indices LocateExtent relies on: 0 the rectangle, 1 the
    // vertical and 2 the horizontal line.
    FPaint->CreateShape(TGisShapeType::Polygon);
    FPaint->CreateShape(TGisShapeType::Arc);
    FPaint->CreateShape(TGisShapeType::Arc);
    FViewer->SetVisibleExtent(WorldExtent());
    // Qt passes no mouse or key input to a disabled widget, so the canvas handlers stay quiet.
    FCanvas->setEnabled(false);
}

TGisExtent TEGISWorldLocator::WorldExtent() const
{
    // The globe itself while the outline is missing (the program is always built with it).
    return FWorld && !FWorld->Extent().Empty ? FWorld->Extent() : TGisExtent::Of(-180, -90, 180, 90);
}

void TEGISWorldLocator::LocateExtent(const TGisExtent& extent, double zoomFactor, int32_t epsg)
{
    if (!FPaint)
        Prepare();
    double x1 = extent.XMin;
    double y1 = extent.YMin;
    double x2 = extent.XMax;
    double y2 = extent.YMax;
    // The lower left and upper right corners are converted, and the upright rectangle between the
    // results is marked. With code 0 the values are used as they come.
    if (epsg != 0) {
        VEZOCoordConvert2D(epsg, LocatorEPSG, extent.XMin, extent.YMin, x1, y1);
        VEZOCoordConvert2D(epsg, LocatorEPSG, extent.XMax, extent.YMax, x2, y2);
    }
    // Read before the view is changed below, since the cross-hair is to span this extent. An empty
    // view falls back to the world.
    const TGisExtent before = FViewer->VisibleExtent().Empty ? WorldExtent() : FViewer->VisibleExtent();
    const double cx = (x1 + x2) / 2;
    const double cy = (y1 + y2) / 2;
    // The ring is closed by repeating its first corner, hence five points. For 10 to 20 by 40 to
    // 50 the centre is 15, 45, where the two lines cross.
    FPaint->Shape(0)->SetParts({{{x1, y1, 0}, {x1, y2, 0}, {x2, y2, 0}, {x2, y1, 0}, {x1, y1, 0}}});
    FPaint->Shape(1)->SetParts({{{cx, before.YMin, 0}, {cx, before.YMax, 0}}});
    FPaint->Shape(2)->SetParts({{{before.XMin, cy, 0}, {before.XMax, cy, 0}}});
    FPaint->ShapesChanged();
    // Going back to the world first makes the factor relative to the world view: two calls with
    // factor 4 both end at four times that zoom, not at sixteen.
    FViewer->SetVisibleExtent(WorldExtent());
    if (zoomFactor != 0) {
        FViewer->SetCenter(cx, cy);
        FViewer->SetZoom(FViewer->Zoom() * zoomFactor);
    }
    FViewer->NotifyChanged();
    FCanvas->setEnabled(false);
    FCanvas->update();
}

void TEGISWorldLocator::SnapShot(QImage& image, double pixelsPerInch) const
{
    if (image.isNull())
        return;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 1));
    painter.setBrush(Qt::NoBrush);
    // The half pixel puts the pen on the middle of the edge pixels: in an image 100 wide the frame
    // runs from 0.5 to 99.5, on columns 0 and 99.
    painter.drawRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1));
    if (FViewer->VisibleExtent().Empty)
        return;
    // The map is inset by one pixel on each side, 98 of 100 in width, so that it does not paint
    // over the frame.
    TW_GisRenderer(*FViewer).Render(painter, QRectF(1, 1, image.width() - 2, image.height() - 2),
                                    FViewer->VisibleExtent(), pixelsPerInch);
}
