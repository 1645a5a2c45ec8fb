// The map kernel's two bulk paths against the simplest program doing the same work:
// - 1,000,000 points converted from EPSG:31467 to EPSG:25832 one by one through VEZOCoordConvert2D,
//   against one proj_trans_generic over the whole array (aim: at most 1.3 times its time);
// - a shapefile of 500,000 points (a text and a number each) read into the kernel's vector layer,
//   against a plain OGR loop that reads every feature's point and attributes into an array (aim:
//   at most 1.5 times its time).
// Each side runs three times interleaved; the ratio of the medians of processor time is printed
// with its aim, and "NOT MET" where the aim is missed.
#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include "foundation/geo/GdalHandles.h"
#include "foundation/geo/GdalLibrary.h"
#include "foundation/geo/ProjLibrary.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerVector.h"

#include <QFile>
#include <QTemporaryDir>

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

} // namespace BenchGisDetail

using namespace BenchGisDetail;

int main()
{
    BorlexBenchKeepFreedMemory();
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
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
    return 0;
}
