#include "TW_OutsideTools.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/ui/TEGISWorldLocator.h"
#include "gis/ui/TW_MapCanvas.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WorldLocatorTest {

void ExpectPart(const TW_GisShape& shape, const std::vector<std::pair<double, double>>& points,
                double tolerance)
{
    ASSERT_EQ(shape.Parts().size(), 1u);
    const std::vector<TGisPoint3D>& part = shape.Parts().front();
    ASSERT_EQ(part.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(part[i].X, points[i].first, tolerance) << "point " << i;
        EXPECT_NEAR(part[i].Y, points[i].second, tolerance) << "point " << i;
    }
}

} // namespace WorldLocatorTest

using namespace WorldLocatorTest;

// The outline the program carries is what ogrinfo reads as CRS84 polygons with their "FID".
TEST(WorldLocator, TheWorldOutlineIsCRS84Polygons)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(u"world.geojson"_s);
    ASSERT_TRUE(QFile::copy(TEGISWorldLocator::WorldOutlineFileName(), copy));
    const TOutsideToolRun run = OgrInfoSummary(copy);
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(u"Geometry: Multi Polygon"_s)) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"Feature Count: 177"_s)) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"ID[\"EPSG\",4326]"_s)) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"FID: Integer"_s)) << run.Output.toStdString();
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("urn:ogc:def:crs:OGC:1.3:CRS84"));

    TEGISWorldLocator locator;
    locator.Prepare();
    ASSERT_NE(locator.WorldLayer(), nullptr);
    EXPECT_EQ(locator.WorldLayer()->ShapeCount(), 177);
    EXPECT_EQ(locator.Viewer().CRS().EPSG(), 4326);
    EXPECT_EQ(locator.WorldLayer()->Transparency, 50);
}

// Code 0 takes the extent as longitude and latitude; the cross-hair spans the view as it was (all
// of the world), and without a zoom factor the view stays on the world. The locator takes no input.
TEST(WorldLocator, CodeZeroTakesTheExtentAsLongitudeAndLatitude)
{
    TEGISWorldLocator locator;
    locator.resize(300, 200);
    locator.show();
    locator.Prepare();
    const TGisExtent world = locator.Viewer().VisibleExtent();
    EXPECT_LE(world.XMin, locator.WorldLayer()->Extent().XMin);
    EXPECT_GE(world.XMax, locator.WorldLayer()->Extent().XMax);
    locator.LocateExtent(TGisExtent::Of(8, 50, 10, 52), 0, 0);
    const TW_GisLayerVector& paint = *locator.PaintLayer();
    ASSERT_EQ(paint.ShapeCount(), 3);
    ExpectPart(*paint.Shape(0), {{8, 50}, {8, 52}, {10, 52}, {10, 50}, {8, 50}}, 1e-12);
    ExpectPart(*paint.Shape(1), {{9, world.YMin}, {9, world.YMax}}, 1e-12);
    ExpectPart(*paint.Shape(2), {{world.XMin, 51}, {world.XMax, 51}}, 1e-12);
    EXPECT_NEAR(locator.Viewer().VisibleExtent().CenterX(), world.CenterX(), 1e-9);
    EXPECT_FALSE(locator.Canvas()->isEnabled());
}

// A projected extent is converted corner by corner (cs2cs EPSG:25832 -> EPSG:4326); zoom factor
// 5 centres the view on it and zooms in five times; the next cross-hair spans that view.
TEST(WorldLocator, AProjectedExtentIsConvertedAndZoomedInto)
{
    TEGISWorldLocator locator;
    locator.resize(300, 200);
    locator.show();
    locator.Prepare();
    locator.LocateExtent(TGisExtent::Of(8, 50, 10, 52), 0, 0);
    const double worldZoom = locator.Viewer().Zoom();
    locator.LocateExtent(TGisExtent::Of(400000, 5700000, 600000, 5800000), 5, 25832);
    const double x1 = 7.561123206;
    const double y1 = 51.442352317;
    const double x2 = 10.467878199;
    const double y2 = 52.341175348;
    ExpectPart(*locator.PaintLayer()->Shape(0), {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}}, 1e-8);
    EXPECT_NEAR(locator.Viewer().VisibleExtent().CenterX(), (x1 + x2) / 2, 1e-6);
    EXPECT_NEAR(locator.Viewer().VisibleExtent().CenterY(), (y1 + y2) / 2, 1e-6);
    EXPECT_NEAR(locator.Viewer().Zoom(), worldZoom * 5, worldZoom * 1e-9);

    const TGisExtent zoomed = locator.Viewer().VisibleExtent();
    locator.LocateExtent(TGisExtent::Of(8, 50, 10, 52), 0, 0);
    ExpectPart(*locator.PaintLayer()->Shape(1), {{9, zoomed.YMin}, {9, zoomed.YMax}}, 1e-9);

    // The snapshot: a blue frame, the map inside it.
    QImage image(150, 92, QImage::Format_ARGB32);
    locator.SnapShot(image, 96);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(149, 91), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(75, 0), QColor(Qt::blue));
    bool drawn = false;
    for (int y = 1; y < 91 && !drawn; ++y) {
        for (int x = 1; x < 149 && !drawn; ++x)
            drawn = image.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_TRUE(drawn) << "nothing of the world inside the frame";
}
