// The map kernel's two bulk paths against the simplest program doing the same work:
// - 1,000,000 points converted from EPSG:31467 to EPSG:25832 one by one through VEZOCoordConvert2D,
//   against one proj_trans_generic over the whole array (aim: at most 1.3 times its time);
// - a shapefile of 500,000 points (a text and a number each) read into the kernel's vector layer,
//   against a plain OGR loop that reads every feature's point and attributes into an array (aim:
//   at most 1.5 times its time).
// - an object-query layer of 20,000 objects of a SQLite file built by the map (the statement of its
//   query, the rows into the layer's table and a point feature with its attributes per row), against
//   the same SELECT with the same bound values read by a plain QSqlQuery loop into an array of
//   points and texts (aim: at most 2 times its time).
// - rendering 2,000 x 2,000 pixels of 200,000 points and 20,000 polygons through the map renderer,
//   into an image and into a PDF page, against a bare QPainter replay of the same device paths
//   with the same pens and brushes (aim: at most 2 times its time).
// - the match comparison of a topology operation over 2,000 x 2,000 polygons (each of A with the
//   first polygon of B it meets), against a GEOS STRtree of B queried with each polygon of A and an
//   intersects loop over the candidates in B's order (aim: at most 1.5 times its time).
// - the map window's rectangle selection over 200,000 points, against a GEOS STRtree of the points
//   queried with the rectangle's box alone (aim: at most 1.5 times its time); once more on a layer
//   that lists the selected shapes' uids as ids, against the same query that makes the found
//   points' uids into a list of texts.
// - the map window's viewer panned over 200,000 points: each mouse move goes through the function
//   library and repaints the widget from the kept picture of the map plus the marker over it; the
//   longest of 200 frames is printed (aim: below 16 ms), against a bare widget whose paint draws the
//   same picture moved by the drag and the same marker, repainted for the same moves.
// - the raster interpolation's grid of 100 x 100 nodes over 10,000 points, k 4, Gauss, its
//   neighbours found through the buckets, against a brute-force loop over all points for each node
//   (aim: at most 0.2 times its time); both grids must agree.
// Each side runs three times interleaved; the ratio of the medians of processor time is printed
// with its aim, and "NOT MET" where the aim is missed (the pan: the median of the longest frames,
// in wall-clock time, as the user sees them).
#include "BorlexBenchGraphicsApp.h"
#include "BorlexBenchTiming.h"

#include "foundation/geo/GdalHandles.h"
#include "foundation/geo/GdalLibrary.h"
#include "foundation/geo/ProjLibrary.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/query/TW_WQGISQuery.h"
#include "gis/tools/TInterpolation.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/tables/TW_Table.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_CompareOptions.h"
#include "gis/query/TW_VEZO_TopoOperation.h"
#include "gis/query/TW_VEZO_TopoOperationParams.h"
#include "gis/query/TW_VEZO_TopoOperations.h"
#include "gis/query/TW_VEZO_TopoProcess.h"
#include "gis/query/TW_VEZO_TopoProcesses.h"
#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/query/TW_VEZO_TSQSource.h"
#include "gis/query/TW_VEZO_TSQSources.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/window/TEGIS_Functions.h"

#include "foundation/geo/GeosHandles.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWindow>
#include <QMouseEvent>
#include <QWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchGisDetail {

constexpr int ConvertedPoints = 1000000;
constexpr int ShapefilePoints = 500000;

std::vector<double> Eastings()
{
    std::vector<double> x(ConvertedPoints);
    for (int i = 0; i < ConvertedPoints; ++i)
        x[static_cast<size_t>(i)] = 3400000.0 + (i % 1000) * 150.0;
    return x;
}

std::vector<double> Northings()
{
    std::vector<double> y(ConvertedPoints);
    for (int i = 0; i < ConvertedPoints; ++i)
        y[static_cast<size_t>(i)] = 5300000.0 + (i / 1000) * 700.0;
    return y;
}

double OursConvert(const std::vector<double>& x, const std::vector<double>& y)
{
    double sum = 0;
    double outX = 0;
    double outY = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        VEZOCoordConvert2D(31467, 25832, x[i], y[i], outX, outY);
        sum += outX + outY;
    }
    return sum;
}

// One PROJ transformation over the arrays, easting first as the visualisation order gives it.
double LimitConvert(std::vector<double> x, std::vector<double> y)
{
    const TProjLibrary& proj = ProjLibrary();
    PJ_CONTEXT* context = proj.ContextCreate();
    PJ* source = proj.Create(context, "EPSG:31467");
    PJ* target = proj.Create(context, "EPSG:25832");
    PJ* raw = proj.CreateCrsToCrsFromPj(context, source, target, nullptr, nullptr);
    PJ* transformation = proj.NormalizeForVisualization(context, raw);
    proj.TransGeneric(transformation, PJ_FWD, x.data(), sizeof(double), x.size(), y.data(), sizeof(double),
                      y.size(), nullptr, 0, 0, nullptr, 0, 0);
    double sum = 0;
    for (size_t i = 0; i < x.size(); ++i)
        sum += x[i] + y[i];
    proj.Destroy(transformation);
    proj.Destroy(raw);
    proj.Destroy(target);
    proj.Destroy(source);
    proj.ContextDestroy(context);
    return sum;
}

void WriteShapefile(const QString& fileName)
{
    TW_GisLayerVector layer(u"points"_s);
    layer.SetCRS(TW_GisCRS::FromEPSG(25832));
    const qsizetype name = layer.AddField(u"NAME"_s, TGisFieldType::String, 20);
    const qsizetype id = layer.AddField(u"ID"_s, TGisFieldType::Number, 10);
    for (int i = 0; i < ShapefilePoints; ++i) {
        TW_GisShape* shape = layer.CreateShape(TGisShapeType::Point);
        shape->AddPoint(400000.0 + (i % 1000) * 10.0, 5700000.0 + (i / 1000) * 10.0);
        shape->SetAttribute(name, QString(u"P"_s + QString::number(i)));
        shape->SetAttribute(id, QVariant(qlonglong(i)));
    }
    layer.ShapesChanged();
    TW_GisFiles::WriteVector(layer, fileName, TGisVectorFormat::Shapefile, 25832);
}

qsizetype OursRead(const QString& fileName)
{
    std::unique_ptr<TW_GisLayer> layer = TW_GisFiles::Open(fileName);
    return layer->AsVector() ? layer->AsVector()->ShapeCount() : 0;
}

struct TPlainPoint
{
    double X = 0;
    double Y = 0;
    std::string Name;
    long long Id = 0;
};

size_t LimitRead(const QString& fileName)
{
    const TGdalLibrary& gdal = GdalLibrary();
    const char* const drivers[] = {"ESRI Shapefile", nullptr};
    const QByteArray path = QFile::encodeName(fileName);
    TGdalDatasetPtr dataset(gdal.OpenEx(path.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    OGRLayerH layer = gdal.DatasetGetLayer(dataset.get(), 0);
    std::vector<TPlainPoint> points;
    gdal.LayerResetReading(layer);
    while (OGRFeatureH feature = gdal.LayerGetNextFeature(layer)) {
        TPlainPoint point;
        if (OGRGeometryH geometry = gdal.FeatureGetGeometryRef(feature)) {
            double z = 0;
            gdal.GeometryGetPoint(geometry, 0, &point.X, &point.Y, &z);
        }
        point.Name = gdal.FeatureGetFieldAsString(feature, 0);
        point.Id = gdal.FeatureGetFieldAsInteger64(feature, 1);
        points.push_back(std::move(point));
        gdal.FeatureDestroy(feature);
    }
    return points.size();
}

// Three rounds of each side, interleaved; the ratio of the median processor times.
double Ratio(const std::function<void()>& ours, const std::function<void()>& limit, double& oursSeconds,
             double& limitSeconds)
{
    std::vector<double> a;
    std::vector<double> b;
    for (int round = 0; round < 3; ++round) {
        const auto measure = [](const std::function<void()>& run) {
            BorlexBenchSettleFreedMemory();
            const double start = BorlexBenchCPUSeconds();
            run();
            return BorlexBenchCPUSeconds() - start;
        };
        if (round % 2 == 0) {
            a.push_back(measure(ours));
            b.push_back(measure(limit));
        } else {
            b.push_back(measure(limit));
            a.push_back(measure(ours));
        }
    }
    oursSeconds = BorlexBenchMedian(a);
    limitSeconds = BorlexBenchMedian(b);
    return limitSeconds > 0 ? oursSeconds / limitSeconds : 0;
}

void PrintRatio(const char* label, double ratio, double aim, double ours, double limit)
{
    std::printf("%-52s ours %.3f s / limit %.3f s = %.2f   aim <= %.1f   %s\n", label, ours, limit, ratio, aim,
                ratio <= aim ? "met" : "NOT MET");
}

constexpr int RenderedPoints = 200000;
constexpr int RenderedPolygons = 20000;
constexpr int RenderSize = 2000;

// 200,000 points in a 10 km square and 20,000 hexagons over it, in EPSG:25832.
void FillRenderViewer(TW_GisViewer& viewer)
{
    viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
    viewer.SetPixelSize(RenderSize, RenderSize);
    auto areas = std::make_unique<TW_GisLayerVector>(u"Areas"_s);
    for (int i = 0; i < RenderedPolygons; ++i) {
        const double cx = 500000.0 + (i % 141) * 70.0 + 35;
        const double cy = 5700000.0 + (i / 141) * 70.0 + 35;
        TW_GisShape* shape = areas->CreateShape(TGisShapeType::Polygon);
        for (int k = 0; k <= 6; ++k) {
            const double a = (k % 6) * 3.14159265358979323846 / 3;
            shape->AddPoint(cx + 30 * std::cos(a), cy + 30 * std::sin(a));
        }
    }
    areas->ShapesChanged();
    areas->SetParamsText(u"[TatukGIS Layer]\r\nArea.Color=$80C0FF\r\nArea.OutlineColor=BLACK\r\n"_s);
    viewer.Add(std::move(areas));
    auto points = std::make_unique<TW_GisLayerVector>(u"Points"_s);
    for (int i = 0; i < RenderedPoints; ++i) {
        TW_GisShape* shape = points->CreateShape(TGisShapeType::Point);
        shape->AddPoint(500000.0 + (i % 447) * 22.3, 5700000.0 + (i / 447) * 22.3);
    }
    points->ShapesChanged();
    points->SetParamsText(u"[TatukGIS Layer]\r\nMarker.Color=RED\r\nMarker.Style=CIRCLE\r\nMarker.Size=-5\r\n"_s);
    viewer.Add(std::move(points));
    viewer.SetVisibleExtent(TGisExtent::Of(500000, 5700000, 510000, 5710000));
}

// The device paths of the same shapes, worked out once before the replay is timed.
struct TReplay
{
    std::vector<QPolygonF> Areas;
    std::vector<QPointF> Points;
};

TReplay MakeReplay(const TW_GisViewer& viewer)
{
    TReplay replay;
    const QTransform transform =
        TW_GisRenderer(viewer).WorldToDevice(QRectF(0, 0, RenderSize, RenderSize), viewer.VisibleExtent());
    const TW_GisLayerVector* areas = viewer.Layer(0)->AsVector();
    for (qsizetype i = 0; i < areas->ShapeCount(); ++i) {
        QPolygonF polygon;
        for (const TGisPoint3D& p : areas->Shape(i)->Parts().front())
            polygon.append(transform.map(QPointF(p.X, p.Y)));
        replay.Areas.push_back(std::move(polygon));
    }
    const TW_GisLayerVector* points = viewer.Layer(1)->AsVector();
    for (qsizetype i = 0; i < points->ShapeCount(); ++i) {
        const TGisPoint3D& p = points->Shape(i)->Parts().front().front();
        replay.Points.push_back(transform.map(QPointF(p.X, p.Y)));
    }
    return replay;
}

void Replay(QPainter& painter, const TReplay& replay)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 192, 128));
    QPainterPath path;
    for (const QPolygonF& polygon : replay.Areas) {
        path.clear();
        path.setFillRule(Qt::OddEvenFill);
        path.addPolygon(polygon);
        painter.drawPath(path);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::red);
    for (const QPointF& p : replay.Points)
        painter.drawEllipse(p, 2.5, 2.5);
}

// ---- Object-query layer ------------------------------------------------------------------------

constexpr int QueryLayerObjects = 20000;

// The location register of a new SQLite file with the objects, written plainly (the benchmark times
// the reading, not the storing).
bool FillQueryLayerDatabase(const QString& file)
{
    {
        // A database file is opened only when it is there.
        QFile create(file);
        create.open(QIODevice::WriteOnly);
    }
    {
        TPJO_Database database(FDC_DataBase, u"Fill"_s);
        database.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + file, QString(), true);
        database.TABLES_CheckSystemTables(true);
    }
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fill"_s);
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery query(db);
        db.transaction();
        ok = ok && query.prepare(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, SHORTNAME, "
                                 u"LONGNAME, XCOORD, YCOORD) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
        for (int n = 0; ok && n < QueryLayerObjects; ++n) {
            const QString project = u"P"_s + QString::number(n / 1000).rightJustified(5, u'0');
            const int object = n % 1000 + 1;
            query.bindValue(0, project);
            query.bindValue(1, object);
            query.bindValue(2, u"BOREHOLE"_s);
            query.bindValue(3, QString(project + QString::number(object).rightJustified(4, u'0') + u"BOH000"_s));
            query.bindValue(4, QString(u"B"_s + QString::number(n)));
            query.bindValue(5, QString(u"Borehole "_s + QString::number((n * 7919) % 1000003)));
            query.bindValue(6, 3500000.0 + (n % 200) * 10.0);
            query.bindValue(7, 5800000.0 + (n / 200) * 10.0);
            ok = query.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(u"fill"_s);
    return ok;
}

// The register's boreholes with their names, as a map layer asks for them.
std::unique_ptr<TWClass_WQQuery> BoreholeLayerQuery()
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(wqqrt_loc);
    query->SetQueryExecuteType(wqqet_sqlselect);
    TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
    single->SetQueryType(wqsqt_DefaultJoin);
    single->Tables()->AddTables({u"LOCREG"_s});
    for (const QString& field : {u"LOCREG.SHORTNAME"_s, u"LOCREG.LONGNAME"_s})
        single->ResultFields()->AddResultField(field);
    single->Where()->AddOr()->AddAnd(u"LOCREG.LOCTYPE"_s, u"='BOREHOLE'"_s, true);
    return query;
}

struct TPlainObject
{
    QString ID;
    double X = 0;
    double Y = 0;
    QString ShortName;
    QString LongName;
};

void QueryLayerRatioRun();

void QueryLayerRatio()
{
    try {
        QueryLayerRatioRun();
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        const auto* error = dynamic_cast<const EBorlexError*>(&e);
        std::printf("the query layer could not be built: error %d %s\n", error ? error->WDError() : 0,
                    lines.join(u" / "_s).toUtf8().constData());
    }
}

void QueryLayerRatioRun()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"layer.db"_s);
    if (!FillQueryLayerDatabase(file)) {
        std::printf("the query layer's objects could not be stored\n");
        return;
    }
    auto registered = TW_Borlex::CreateRoot<TWClass_Database>();
    registered->INIT_CreatePhysicalLink(FDC_DataBase, u"Layer"_s);
    TPJO_Database& database = *registered->WDODatabase();
    database.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + file, QString(), true);
    std::unique_ptr<TWClass_WQQuery> query = BoreholeLayerQuery();
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->SetCurrentDB(registered.get());
    auto* layer = map->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
    layer->SetDisplayName(u"Boreholes"_s);
    layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
    layer->WQQuery()->AssignClass(query.get());
    // The statement the layer runs, for the limit: its text and bound values.
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    runner->GetGISResultTable(database, *query->FirstSingleQuery(), false, gqf_Database, nullptr, *table, QString());
    const TWDO_SQLStatement statement = runner->LastStatement();
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"plain"_s);
    db.setDatabaseName(file);
    db.open();
    TW_GisViewer viewer;
    qsizetype oursCount = 0;
    size_t limitCount = 0;
    double ours = 0;
    double limit = 0;
    const double ratio = Ratio(
        [&] {
            map->LoadMapSettings(&viewer, UseCompleteLoading);
            oursCount = layer->TatukVectorLayer() ? layer->TatukVectorLayer()->ShapeCount() : 0;
        },
        [&] {
            QSqlQuery plain(db);
            plain.setForwardOnly(true);
            plain.prepare(statement.Text);
            // The placeholders ":P1" ... take the values as the connection binds them.
            for (qsizetype i = 0; i < statement.Values().size(); ++i) {
                const TWDO_SQLValue& value = statement.Values()[i];
                plain.bindValue(u":P"_s + QString::number(i + 1),
                                value.Kind == TWDO_SQLValueKind::Text ? QVariant(value.Text) : QVariant(value.Number));
            }
            plain.exec();
            std::vector<TPlainObject> objects;
            while (plain.next())
                objects.push_back({plain.value(0).toString(), plain.value(1).toDouble(), plain.value(2).toDouble(),
                                   plain.value(3).toString(), plain.value(4).toString()});
            limitCount = objects.size();
        },
        ours, limit);
    PrintRatio("a query layer of 20,000 objects from SQLite", ratio, 2.0, ours, limit);
    if (static_cast<size_t>(oursCount) != limitCount || limitCount != static_cast<size_t>(QueryLayerObjects))
        std::printf("the layers differ: %lld against %zu objects (%s)\n", static_cast<long long>(oursCount),
                    limitCount, layer->ErrorText().toUtf8().constData());
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
}

// Into a white image of the size, or into a PDF page in memory of the same number of pixels.
void PaintImage(const std::function<void(QPainter&)>& draw)
{
    QImage image(RenderSize, RenderSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
}

void PaintPdf(const std::function<void(QPainter&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QSizeF(RenderSize * 25.4 / 96, RenderSize * 25.4 / 96), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    draw(painter);
}

} // namespace BenchGisDetail

// A map layer of squares on a grid, for the comparison of two layers.
class TWClass_BenchSquareLayer : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_BenchSquareLayer)

    void DoBuildLayer(TVEZOLoadMode /*mode*/) override
    {
        auto vector = std::make_unique<TW_GisLayerVector>(DisplayName());
        for (const auto& square : Squares) {
            TW_GisShape* shape = vector->CreateShape(TGisShapeType::Polygon);
            for (const auto& [x, y] : square)
                shape->AddPoint(x, y);
        }
        vector->ShapesChanged();
        TakeKernelLayer(std::move(vector));
        DoLayerLoaded(this);
    }
    std::vector<std::vector<std::pair<double, double>>> Squares;
};

BORLEX_CLASS_IMPL(TWClass_BenchSquareLayer, TWClass_VEZO_LayerElementarVector)

namespace BenchGisCompareDetail {

constexpr int ComparedPolygons = 2000;

// 2,000 squares of 10 m on a grid of 12 m, the second layer's shifted by (6, 6): each square of A
// meets up to four of B.
std::vector<std::vector<std::pair<double, double>>> Squares(double shift)
{
    std::vector<std::vector<std::pair<double, double>>> squares;
    for (int i = 0; i < ComparedPolygons; ++i) {
        const double x = 500000 + (i % 50) * 12 + shift;
        const double y = 5800000 + (i / 50) * 12 + shift;
        squares.push_back({{x, y}, {x, y + 10}, {x + 10, y + 10}, {x + 10, y}, {x, y}});
    }
    return squares;
}

GEOSGeometry* GeosPolygon(const std::vector<std::pair<double, double>>& points)
{
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    GEOSCoordSequence* sequence = geos.CoordSeqCreate(context, static_cast<unsigned>(points.size()), 2);
    for (size_t i = 0; i < points.size(); ++i)
        geos.CoordSeqSetXY(context, sequence, static_cast<unsigned>(i), points[i].first, points[i].second);
    return geos.CreatePolygon(context, geos.CreateLinearRing(context, sequence), nullptr, 0);
}

void CollectIndex(void* item, void* userdata)
{
    static_cast<std::vector<size_t>*>(userdata)->push_back(*static_cast<size_t*>(item));
}

// The points of the polygon's shell, as a result keeps them.
std::vector<double> ShellPoints(const GEOSGeometry* polygon)
{
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    const GEOSCoordSequence* sequence = geos.GetCoordSeq(context, geos.GetExteriorRing(context, polygon));
    unsigned size = 0;
    geos.CoordSeqGetSize(context, sequence, &size);
    std::vector<double> points(2 * size);
    for (unsigned i = 0; i < size; ++i)
        geos.CoordSeqGetXY(context, sequence, i, &points[2 * i], &points[2 * i + 1]);
    return points;
}

// For each polygon of A the first polygon of B (in B's order) it meets, both kept as copies of
// their points: the number of pairs.
size_t LimitMatch(const std::vector<GEOSGeometry*>& a, const std::vector<GEOSGeometry*>& b,
                  const std::vector<size_t>& positions)
{
    std::vector<std::vector<double>> results;
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    GEOSSTRtree* tree = geos.STRtreeCreate(context, 10);
    for (size_t i = 0; i < b.size(); ++i)
        geos.STRtreeInsert(context, tree, b[i], const_cast<size_t*>(&positions[i]));
    size_t pairs = 0;
    std::vector<size_t> candidates;
    for (GEOSGeometry* polygon : a) {
        candidates.clear();
        geos.STRtreeQuery(context, tree, polygon, &CollectIndex, &candidates);
        std::sort(candidates.begin(), candidates.end());
        for (const size_t candidate : candidates) {
            if (geos.Intersects(context, polygon, b[candidate]) == 1) {
                results.push_back(ShellPoints(polygon));
                results.push_back(ShellPoints(b[candidate]));
                ++pairs;
                break;
            }
        }
    }
    geos.STRtreeDestroy(context, tree);
    return pairs;
}

void CompareLayers()
{
    TW_ClassRegistry registry;
    RegisterBorlexClasses(registry);
    RegisterGISClasses(registry);
    registry.RegisterBorlexClass(TWClass_BenchSquareLayer::StaticClass(), 65100);
    TW_ClassRegistryScope scope(registry);
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    for (const auto& [name, shift] : {std::pair{u"A"_s, 0.0}, std::pair{u"B"_s, 6.0}}) {
        auto* layer = map->VEZO_Layers()->AddClassToCollection<TWClass_BenchSquareLayer>();
        layer->SetDisplayName(name);
        layer->LayerBasic()->SetLayerType(lt_SHP);
        layer->LayerBasic()->SetActive(true);
        layer->Squares = Squares(shift);
    }
    TW_GisViewer viewer;
    map->LoadMapSettings(&viewer, UseCompleteLoading);
    auto processes = TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcesses>();
    processes->ConnectMap(map.get());
    TWClass_VEZO_TopoOperation* operation = processes->AddProcess()->VEZO_TopoOperations()->AddOperation();
    operation->SetOperationType(tot_Compare);
    operation->VEZO_TopoOperationParams()->CompareOptions()->SetCompareType(lct_Match);
    for (int i = 0; i < 2; ++i) {
        TWClass_VEZO_TSQLayerSource* source = operation->VEZO_TSQSources()->Source(i)->VEZO_TSQLayerSource();
        source->SetLayerName(i == 0 ? u"A"_s : u"B"_s);
        source->SetSourceType(lst_allObjects);
        source->SetMergeMode(mm_None);
    }
    // The sources are searched once, outside the timing, as an operation reuses them.
    operation->Execute();

    std::vector<GEOSGeometry*> a;
    std::vector<GEOSGeometry*> b;
    for (const auto& square : Squares(0))
        a.push_back(GeosPolygon(square));
    for (const auto& square : Squares(6))
        b.push_back(GeosPolygon(square));
    std::vector<size_t> positions(b.size());
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    size_t limitPairs = 0;
    double ours = 0;
    double limit = 0;
    const double ratio = BenchGisDetail::Ratio([&] { operation->Execute(); },
                                               [&] { limitPairs = LimitMatch(a, b, positions); }, ours, limit);
    BenchGisDetail::PrintRatio("match of 2,000 x 2,000 polygons", ratio, 1.5, ours, limit);
    if (static_cast<size_t>(operation->ResultCount()) != 2 * limitPairs)
        std::printf("the matches differ: %d results against %zu pairs\n", operation->ResultCount(), limitPairs);
    for (GEOSGeometry* geometry : a)
        GeosLibrary().GeomDestroy(GeosThreadContext(), geometry);
    for (GEOSGeometry* geometry : b)
        GeosLibrary().GeomDestroy(GeosThreadContext(), geometry);
}

} // namespace BenchGisCompareDetail

// A layer of points on a grid, built without a file.
class TWClass_BenchPointLayer : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_BenchPointLayer)

    void DoBuildLayer(TVEZOLoadMode /*mode*/) override
    {
        auto vector = std::make_unique<TW_GisLayerVector>(DisplayName());
        for (const auto& [x, y] : Points) {
            TW_GisShape* shape = vector->CreateShape(TGisShapeType::Point);
            shape->AddPoint(x, y);
        }
        vector->ShapesChanged();
        TakeKernelLayer(std::move(vector));
        DoLayerLoaded(this);
    }
    QString GetObjIDFieldname() const override { return IdField; }
    std::vector<std::pair<double, double>> Points;
    // "GIS_UID" lists the selected shapes' uids as their ids; empty lists none.
    QString IdField;
};

BORLEX_CLASS_IMPL(TWClass_BenchPointLayer, TWClass_VEZO_LayerElementarVector)

namespace BenchGisWindowDetail {

constexpr int SelectedGridWidth = 500;
constexpr int SelectedPoints = 200000;

// A map of 200,000 points on a grid, their objects selectable, in a class registry that knows
// the layer class, for as long as it lives.
struct TBenchPointMap
{
    TBenchPointMap()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        Registry.RegisterBorlexClass(TWClass_BenchPointLayer::StaticClass(), 65101);
        Scope = std::make_unique<TW_ClassRegistryScope>(Registry);
        Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        Layer = Map->VEZO_Layers()->AddClassToCollection<TWClass_BenchPointLayer>();
        Layer->SetDisplayName(u"Points"_s);
        Layer->LayerBasic()->SetLayerType(lt_SHP);
        Layer->LayerBasic()->SetActive(true);
        Layer->LayerBasic()->SetObjectsSelectable(true);
        for (int i = 0; i < SelectedPoints; ++i)
            Layer->Points.emplace_back(500000 + (i % SelectedGridWidth) * 10.0,
                                       5800000 + (i / SelectedGridWidth) * 10.0);
    }
    ~TBenchPointMap()
    {
        // The map goes while its classes are still known.
        Map.reset();
    }
    TBenchPointMap(const TBenchPointMap&) = delete;
    TBenchPointMap& operator=(const TBenchPointMap&) = delete;

    TW_ClassRegistry Registry;
    std::unique_ptr<TW_ClassRegistryScope> Scope;
    std::unique_ptr<TWClass_VEZO_Map> Map;
    TWClass_BenchPointLayer* Layer = nullptr;
};

// The points found in the box by the tree alone.
size_t LimitRectangle(GEOSSTRtree* tree, const GEOSGeometry* box)
{
    std::vector<size_t> found;
    GeosLibrary().STRtreeQuery(GeosThreadContext(), tree, box, BenchGisCompareDetail::CollectIndex, &found);
    return found.size();
}

// The same, and the found points' uids (their positions plus one) as texts in a list.
size_t LimitRectangleIds(GEOSSTRtree* tree, const GEOSGeometry* box)
{
    std::vector<size_t> found;
    GeosLibrary().STRtreeQuery(GeosThreadContext(), tree, box, BenchGisCompareDetail::CollectIndex, &found);
    QStringList ids;
    ids.reserve(qsizetype(found.size()));
    for (const size_t position : found)
        ids.append(QString::number(position + 1));
    return size_t(ids.size());
}

// The map window's rectangle selection (the map's selection in a drawn rectangle of the viewer)
// over 200,000 points, against a GEOS STRtree of the points queried with the rectangle's box.
// With ids the layer lists the selected shapes' uids, and the limit makes the same texts of the
// found points into a list.
void SelectRectangle(bool withIds)
{
    TBenchPointMap grid;
    TWClass_VEZO_Map* map = grid.Map.get();
    TWClass_BenchPointLayer* layer = grid.Layer;
    if (withIds)
        layer->IdField = u"GIS_UID"_s;
    TW_GisViewer viewer;
    viewer.SetPixelSize(1000, 800);
    map->LoadMapSettings(&viewer, UseCompleteLoading);
    map->FullExtent();
    // The middle of the view, as a user draws it.
    const QRectF rect(250, 200, 500, 400);
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    viewer.ClientToMap(rect.left(), rect.top(), x1, y1);
    viewer.ClientToMap(rect.right(), rect.bottom(), x2, y2);

    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    std::vector<GEOSGeometry*> points;
    std::vector<size_t> positions(layer->Points.size());
    GEOSSTRtree* tree = geos.STRtreeCreate(context, 10);
    for (size_t i = 0; i < layer->Points.size(); ++i) {
        GEOSCoordSequence* sequence = geos.CoordSeqCreate(context, 1, 2);
        geos.CoordSeqSetXY(context, sequence, 0, layer->Points[i].first, layer->Points[i].second);
        points.push_back(geos.CreatePoint(context, sequence));
        positions[i] = i;
        geos.STRtreeInsert(context, tree, points.back(), &positions[i]);
    }
    GEOSGeometry* box = BenchGisCompareDetail::GeosPolygon(
        {{std::min(x1, x2), std::min(y1, y2)}, {std::min(x1, x2), std::max(y1, y2)},
         {std::max(x1, x2), std::max(y1, y2)}, {std::max(x1, x2), std::min(y1, y2)},
         {std::min(x1, x2), std::min(y1, y2)}});
    // The tree is built once, outside the timing; its first query builds its index. The map is
    // drawn once, as a user sees it before drawing a rectangle over it; the drawing builds the
    // layer's index.
    LimitRectangle(tree, box);
    {
        QImage image(1000, 800, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        TW_GisRenderer(viewer).Render(painter, QRectF(0, 0, 1000, 800), viewer.VisibleExtent(), 96);
    }
    // One selection takes about a millisecond: each round times several, on both sides alike.
    constexpr int repeats = 20;
    size_t limitCount = 0;
    double ours = 0;
    double limit = 0;
    const double ratio = BenchGisDetail::Ratio(
        [&] {
            for (int i = 0; i < repeats; ++i)
                map->DoSelectRect(false, rect);
        },
        [&] {
            for (int i = 0; i < repeats; ++i)
                limitCount = withIds ? LimitRectangleIds(tree, box) : LimitRectangle(tree, box);
        },
        ours, limit);
    std::printf("%-52s ours %.3f ms / limit %.3f ms = %.2f   aim <= 1.5   %s\n",
                withIds ? "rectangle selection over 200,000 points, with ids" : "rectangle selection over 200,000 points", ours * 1000 / repeats, limit * 1000 / repeats, ratio,
                ratio <= 1.5 ? "met" : "NOT MET");
    qsizetype selected = 0;
    const TW_GisLayerVector* vector = layer->TatukVectorLayer();
    for (qsizetype i = 0; vector && i < vector->ShapeCount(); ++i)
        selected += vector->Shape(i)->Selected ? 1 : 0;
    if (static_cast<size_t>(selected) != limitCount)
        std::printf("the selections differ: %lld selected against %zu found\n", static_cast<long long>(selected),
                    limitCount);
    geos.STRtreeDestroy(context, tree);
    geos.GeomDestroy(context, box);
    for (GEOSGeometry* point : points)
        geos.GeomDestroy(context, point);
}

constexpr int PanFrames = 200;
constexpr int PanStep = 2;
const QSize PanSize(1000, 800);

// The simplest widget that pans a map: the kept picture drawn moved by the drag and a marker over it.
class TBenchBarePanWidget : public QWidget
{
public:
    QImage Picture;
    QPointF Offset;
    QPointF Marker;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(Offset, Picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.drawLine(QPointF(Marker.x() - 5, Marker.y()), QPointF(Marker.x() + 5, Marker.y()));
        painter.drawLine(QPointF(Marker.x(), Marker.y() - 5), QPointF(Marker.x(), Marker.y() + 5));
    }
};

// The longest of the frames: each a move of the mouse with the left button held, handled and
// painted at once; the press before and the release after are not timed.
double LongestPanFrame(QWidget& widget, const std::function<void(QEvent::Type, const QPointF&)>& mouse)
{
    const QPointF start(PanSize.width() / 2.0, PanSize.height() / 2.0);
    mouse(QEvent::MouseButtonPress, start);
    widget.repaint();
    double longest = 0;
    QElapsedTimer timer;
    for (int frame = 1; frame <= PanFrames; ++frame) {
        timer.start();
        mouse(QEvent::MouseMove, start + QPointF(frame * PanStep, frame * PanStep / 2.0));
        widget.repaint();
        longest = std::max(longest, double(timer.nsecsElapsed()) / 1e6);
    }
    mouse(QEvent::MouseButtonRelease, start + QPointF(PanFrames * PanStep, PanFrames * PanStep / 2.0));
    widget.repaint();
    return longest;
}

// A widget paints only once its window is shown on the screen (offscreen too).
void ShowAndWait(QWidget& widget)
{
    widget.show();
    for (int i = 0; i < 1000 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

void SendMouse(QWidget& widget, QEvent::Type type, const QPointF& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The map window's pan over 200,000 points, against the bare widget.
void PanFrames200000()
{
    TBenchPointMap grid;
    TWClass_VEZO_Map* map = grid.Map.get();
    TW_GisViewer viewer;
    TW_MapCanvas canvas;
    canvas.resize(PanSize);
    canvas.SetViewer(&viewer);
    ShowAndWait(canvas);
    map->LoadMapSettings(&viewer, UseCompleteLoading);
    map->FullExtent();
    map->SetCurrentMethod(TWClass_VEZO_Map::methPan);
    // The mouse as the map window hands it on: to the function library, whose overlays and drag
    // the canvas then shows, with the search marker the window paints over every frame.
    TEGIS_Functions functions;
    functions.SetCurrentMap(map);
    const QPointF marker(300, 200);
    const auto show = [&] {
        std::vector<TGisOverlay> overlays = functions.Overlays();
        TGisOverlay cross = TGisOverlay::Cross(marker, 5);
        cross.Color = QColor(255, 0, 0);
        overlays.push_back(cross);
        canvas.SetOverlays(std::move(overlays));
        canvas.SetPanOffset(functions.PanOffset());
    };
    canvas.OnMouseDown = [&](QMouseEvent& event) {
        functions.MouseDown(event.button(), event.modifiers(), event.position().x(), event.position().y());
        show();
    };
    canvas.OnMouseMove = [&](QMouseEvent& event) {
        functions.MouseMove(event.modifiers(), event.position().x(), event.position().y(),
                            event.buttons().testFlag(Qt::LeftButton));
        show();
    };
    canvas.OnMouseUp = [&](QMouseEvent& event) {
        functions.MouseUp(event.button(), event.modifiers(), event.position().x(), event.position().y());
        show();
    };
    canvas.repaint();

    TBenchBarePanWidget bare;
    bare.resize(PanSize);
    bare.Picture = canvas.ViewerImage();
    bare.Marker = marker;
    ShowAndWait(bare);
    QPointF pressed;
    const auto bareMouse = [&](QEvent::Type type, const QPointF& at) {
        if (type == QEvent::MouseButtonPress)
            pressed = at;
        bare.Offset = type == QEvent::MouseButtonRelease ? QPointF() : at - pressed;
    };
    bare.repaint();

    std::vector<double> ours;
    std::vector<double> limit;
    const TGisExtent before = viewer.VisibleExtent();
    const double zoom = viewer.Zoom();
    const int renders = canvas.RenderCount();
    for (int round = 0; round < 3; ++round) {
        const auto oursRound = [&] {
            ours.push_back(LongestPanFrame(
                canvas, [&](QEvent::Type type, const QPointF& at) { SendMouse(canvas, type, at); }));
        };
        const auto limitRound = [&] { limit.push_back(LongestPanFrame(bare, bareMouse)); };
        if (round % 2 == 0) {
            oursRound();
            limitRound();
        } else {
            limitRound();
            oursRound();
        }
    }
    const double oursMs = BorlexBenchMedian(ours);
    const double limitMs = BorlexBenchMedian(limit);
    std::printf("%-52s ours %.2f ms / limit %.2f ms = %.2f   aim < 16 ms   %s\n",
                "pan over 200,000 points, longest frame", oursMs, limitMs, limitMs > 0 ? oursMs / limitMs : 0,
                oursMs < 16 ? "met" : "NOT MET");
    // Each round draws the map once more, after its release, and moves the view by the drag.
    const double movedX = before.CenterX() - viewer.VisibleExtent().CenterX();
    if (canvas.RenderCount() != renders + 3 || zoom <= 0 ||
        std::abs(movedX - 3 * PanFrames * PanStep / zoom) > 1e-6 * std::abs(before.CenterX()))
        std::printf("the pan differs: %d drawings after %d, the view moved %.3f map units\n", canvas.RenderCount(),
                    renders, movedX);
}

} // namespace BenchGisWindowDetail

namespace BenchGisKnnDetail {

constexpr int KnnPoints = 10000;
constexpr int KnnNodes = 100;
constexpr int KnnNeighbours = 4;

struct TKnnPoints
{
    std::vector<double> X;
    std::vector<double> Y;
    std::vector<double> Z;
};

// Scattered points over 10 x 10 km, with a value that rises to the north-east.
TKnnPoints MakeKnnPoints()
{
    TKnnPoints points;
    uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state) / 4294967296.0;
    };
    for (int i = 0; i < KnnPoints; ++i) {
        points.X.push_back(500000 + next() * 10000);
        points.Y.push_back(5700000 + next() * 10000);
        points.Z.push_back((points.X.back() - 500000 + points.Y.back() - 5700000) / 100 + next());
    }
    return points;
}

double NodeX(int i) { return 500000 + i * 10000.0 / (KnnNodes - 1); }
double NodeY(int r) { return 5700000 + r * 10000.0 / (KnnNodes - 1); }

std::vector<double> OursGrid(const TInterpolation& interpolation)
{
    std::vector<double> grid;
    grid.reserve(size_t(KnnNodes) * KnnNodes);
    // One buffer over the grid, as the raster interpolation keeps it.
    TInterpolation::TEstimateBuffer buffer;
    for (int r = 0; r < KnnNodes; ++r)
        for (int i = 0; i < KnnNodes; ++i)
            grid.push_back(interpolation.EstimateAtPoint(NodeX(i), NodeY(r), buffer));
    return grid;
}

// The simplest correct program: every point's distance for every node, the four nearest kept (a
// tie by the index), and the Gauss estimate of them.
std::vector<double> LimitGrid(const TKnnPoints& points)
{
    std::vector<double> grid;
    grid.reserve(size_t(KnnNodes) * KnnNodes);
    for (int r = 0; r < KnnNodes; ++r)
        for (int i = 0; i < KnnNodes; ++i) {
            const double x = NodeX(i);
            const double y = NodeY(r);
            std::pair<double, int> best[KnnNeighbours];
            int found = 0;
            for (int p = 0; p < KnnPoints; ++p) {
                const double dx = points.X[size_t(p)] - x;
                const double dy = points.Y[size_t(p)] - y;
                const std::pair<double, int> candidate(dx * dx + dy * dy, p);
                if (found == KnnNeighbours && !(candidate < best[KnnNeighbours - 1]))
                    continue;
                int at = found < KnnNeighbours ? found++ : KnnNeighbours - 1;
                while (at > 0 && candidate < best[at - 1]) {
                    best[at] = best[at - 1];
                    --at;
                }
                best[at] = candidate;
            }
            double mean = 0;
            double distances[KnnNeighbours];
            for (int k = 0; k < KnnNeighbours; ++k) {
                distances[k] = std::sqrt(best[k].first);
                mean += distances[k];
            }
            mean /= KnnNeighbours;
            if (mean == 0)
                mean = 0.001;
            double weights = 0;
            double weighted = 0;
            for (int k = 0; k < KnnNeighbours; ++k) {
                const double t = 1.4 * distances[k] / mean;
                const double w = std::exp(-(t * t));
                weights += w;
                weighted += w * points.Z[size_t(best[k].second)];
            }
            grid.push_back(weighted / weights);
        }
    return grid;
}

void KnnGrid()
{
    const TKnnPoints points = MakeKnnPoints();
    TInterpolation interpolation;
    interpolation.SetCount(KnnPoints);
    for (int p = 0; p < KnnPoints; ++p)
        interpolation.AddXYZ(p, points.X[size_t(p)], points.Y[size_t(p)], points.Z[size_t(p)]);
    interpolation.NearestNeighbors = KnnNeighbours;
    interpolation.WeightingMode = wmGauss;
    std::vector<double> ours;
    std::vector<double> limit;
    double oursSeconds = 0;
    double limitSeconds = 0;
    // The buckets are made at the first estimate after the table was filled, inside the timing.
    const double ratio = BenchGisDetail::Ratio(
        [&] {
            interpolation.AddXYZ(0, points.X[0], points.Y[0], points.Z[0]);
            ours = OursGrid(interpolation);
        },
        [&] { limit = LimitGrid(points); }, oursSeconds, limitSeconds);
    BenchGisDetail::PrintRatio("kNN grid 100 x 100 nodes over 10,000 points, k 4", ratio, 0.2, oursSeconds,
                               limitSeconds);
    double largest = 0;
    for (size_t n = 0; n < ours.size() && n < limit.size(); ++n)
        largest = std::max(largest, std::abs(ours[n] - limit[n]));
    if (ours.size() != limit.size() || largest > 1e-9)
        std::printf("the grids differ: %zu against %zu nodes, by %.3g at most\n", ours.size(), limit.size(), largest);
}

} // namespace BenchGisKnnDetail

using namespace BenchGisDetail;

int main(int argc, char** argv)
{
    // The pan shows the map window's viewer widget.
    TBorlexBenchGraphicsApp application(
        argc, argv, [](int& count, char** values) { return std::make_unique<QApplication>(count, values); });
    // "bench_gis query" times the query layer alone.
    if (argc > 1 && std::string(argv[1]) == "query") {
        QueryLayerRatio();
        return 0;
    }
    // "bench_gis select" times the map window's rectangle selection alone.
    if (argc > 1 && std::string(argv[1]) == "select") {
        BenchGisWindowDetail::SelectRectangle(false);
        return 0;
    }
    // "bench_gis select-ids" times it on a layer that lists the selected shapes' ids.
    if (argc > 1 && std::string(argv[1]) == "select-ids") {
        BenchGisWindowDetail::SelectRectangle(true);
        return 0;
    }
    // "bench_gis pan" times the map window's pan alone.
    if (argc > 1 && std::string(argv[1]) == "pan") {
        BenchGisWindowDetail::PanFrames200000();
        return 0;
    }
    // "bench_gis knn" times the raster interpolation's grid alone.
    if (argc > 1 && std::string(argv[1]) == "knn") {
        BenchGisKnnDetail::KnnGrid();
        return 0;
    }
    // "bench_gis match" times the match comparison alone.
    if (argc > 1 && std::string(argv[1]) == "match") {
        BenchGisCompareDetail::CompareLayers();
        return 0;
    }
    const std::vector<double> x = Eastings();
    const std::vector<double> y = Northings();
    // Warm-up outside the timing: PROJ's database and the thread's conversion.
    double check = 0;
    VEZOCoordConvert2D(31467, 25832, x[0], y[0], check, check);
    double oursSum = 0;
    double limitSum = 0;
    double ours = 0;
    double limit = 0;
    const double convert = Ratio([&] { oursSum = OursConvert(x, y); }, [&] { limitSum = LimitConvert(x, y); }, ours, limit);
    PrintRatio("1,000,000 points 31467 -> 25832, one by one", convert, 1.3, ours, limit);
    if (std::abs(oursSum - limitSum) > 1e-3 * ConvertedPoints)
        std::printf("the conversions differ: %.3f against %.3f\n", oursSum, limitSum);

    QTemporaryDir folder;
    const QString file = folder.filePath(u"points.shp"_s);
    WriteShapefile(file);
    qsizetype oursCount = 0;
    size_t limitCount = 0;
    const double read = Ratio([&] { oursCount = OursRead(file); }, [&] { limitCount = LimitRead(file); }, ours, limit);
    PrintRatio("a shapefile of 500,000 points into the vector layer", read, 1.5, ours, limit);
    if (static_cast<size_t>(oursCount) != limitCount || limitCount != static_cast<size_t>(ShapefilePoints))
        std::printf("the reads differ: %lld against %zu shapes\n", static_cast<long long>(oursCount), limitCount);

    BenchGisCompareDetail::CompareLayers();

    TW_GisViewer viewer;
    FillRenderViewer(viewer);
    const TReplay replay = MakeReplay(viewer);
    const TW_GisRenderer renderer(viewer);
    const auto ourDrawing = [&](QPainter& painter) {
        renderer.Render(painter, QRectF(0, 0, RenderSize, RenderSize), viewer.VisibleExtent(), 96);
    };
    const auto replayDrawing = [&](QPainter& painter) { Replay(painter, replay); };
    const double toImage =
        Ratio([&] { PaintImage(ourDrawing); }, [&] { PaintImage(replayDrawing); }, ours, limit);
    PrintRatio("200,000 points and 20,000 polygons into 2000 x 2000 px", toImage, 2.0, ours, limit);
    const double toPdf = Ratio([&] { PaintPdf(ourDrawing); }, [&] { PaintPdf(replayDrawing); }, ours, limit);
    PrintRatio("the same into a PDF page", toPdf, 2.0, ours, limit);

    QueryLayerRatio();
    BenchGisWindowDetail::SelectRectangle(false);
    BenchGisWindowDetail::SelectRectangle(true);
    BenchGisWindowDetail::PanFrames200000();
    BenchGisKnnDetail::KnnGrid();
    return 0;
}
