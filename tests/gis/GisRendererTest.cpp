/*
 * Renders a small fixed map through TW_GisRenderer and checks pixels, reference pictures and a PDF
 * page against what its layers must show. The GisRenderer fixture builds the scene anew for each
 * TEST_F, so a test may change the viewer or the wells without touching the others. A test then
 * renders, turns map metres into a pixel with Pixel() and compares the colour there, which holds
 * only while the extent and picture size set by the fixture stay as they are. The GisMapCanvas
 * test works without the fixture and checks how the widget keeps, repaints and overlays a viewer's
 * picture.
 */
#include "GisTestSupport.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerPixel.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/ui/TW_MapCanvas.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisRendererTest {

// The scene: 5000 x 3000 m of EPSG:25832 drawn into 500 x 300 pixels, 10 m a pixel.
constexpr double XMin = 498500;
// The north edge, because pixel rows count downwards from the top while y grows to the north.
constexpr double YMax = 5762500;
// Must agree with the fixture's extent and pixel size: 5000 m / 500 and 3000 m / 300 both give 10.
constexpr double MetresPerPixel = 10;

// The image pixel that holds a map point of the unturned scene. For (499250, 5762250) it is (750 /
// 10, 250 / 10) = (75, 25).
QPoint Pixel(double x, double y)
{
    // Rounding down keeps a point just outside the left or upper edge at -1; a plain cast would
    // cut towards zero and move it into pixel 0.
    return QPoint(static_cast<int>(std::floor((x - XMin) / MetresPerPixel)),
                  static_cast<int>(std::floor((YMax - y) / MetresPerPixel)));
}

// The marker styles in a row along y = 5762250, one each 500 m from x = 499250.
const QStringList MarkerStyles = {u"BOX"_s,        u"CIRCLE"_s,       u"CROSS"_s,        u"DIAGCROSS"_s,
                                  u"TRIANGLEUP"_s, u"TRIANGLEDOWN"_s, u"TRIANGLELEFT"_s, u"TRIANGLERIGHT"_s};

class GisRenderer : public ::testing::Test
{
protected:
    // Layers are added from bottom to top: a later one is painted over the earlier ones, so the
    // wells lie above the areas, the grid, the veil and the road. The probes in the tests count on
    // this order.
    GisRenderer()
    {
        Viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
        Viewer.SetPixelSize(500, 300);
        Viewer.SetDPI(96);

        auto areas = TW_GisFiles::Open(Fixture(u"areas.shp"_s), u"Areas"_s);
        // Colours written with $ have blue first and red last, so the end colour $0080FF is
        // QColor(255, 128, 0). With two zones from 7 to 8, code 8 gets that end colour, which
        // several tests expect as the background in the east.
        areas->SetParamsText(u"[TatukGIS Layer]\r\nArea.Color=RENDER\r\nArea.OutlineColor=BLACK\r\n"
                             u"Area.OutlineWidth=-2\r\nRender.Expression=CODE\r\nRender.MinVal=7\r\n"
                             u"Render.MaxVal=8\r\nRender.Zones=2\r\nRender.StartColor=GREEN\r\n"
                             u"Render.EndColor=$0080FF\r\nLabel.Field=DISTRICT\r\nLabel.Font.Size=10\r\n"
                             u"Label.Position=DOWNCENTER\r\n"_s);
        Viewer.Add(std::move(areas));

        auto grid = TW_GisFiles::Open(Fixture(u"grid.tif"_s), u"Grid"_s);
        // Three zones that meet at 6 and 12, in red, green and blue once the $ notation is read
        // from the right. Changing a limit or colour here means changing the expected colours of
        // the grid test too.
        grid->SetParamsText(u"[TatukGIS Layer]\r\nAltitudeMapZone1=0,6,$0000FF,low\r\n"
                            u"AltitudeMapZone2=6,12,$00FF00,middle\r\nAltitudeMapZone3=12,17,$FF0000,high\r\n"_s);
        Viewer.Add(std::move(grid));

        auto veil = std::make_unique<TW_GisLayerVector>(u"Veil"_s);
        TW_GisShape* square = veil->CreateShape(TGisShapeType::Polygon);
        // The ring is closed by repeating its first point. It covers 1000 x 300 m, the pixel
        // columns from 50 and rows from 260, 100 wide and 30 high.
        for (const auto& [x, y] : {std::pair{499000.0, 5759600.0}, {499000.0, 5759900.0}, {500000.0, 5759900.0},
                                   {500000.0, 5759600.0}, {499000.0, 5759600.0}})
            square->AddPoint(x, y);
        veil->ShapesChanged();
        veil->SetParamsText(u"[TatukGIS Layer]\r\nArea.Color=BLUE\r\nArea.OutlineColor=BLUE\r\n"_s);
        // Half blue over the white background gives 255 / 2, rounded to 128, in red and green;
        // ProbePointsShowTheColourOfWhatLiesThere expects that mix.
        veil->Transparency = 50;
        Viewer.Add(std::move(veil));

        auto line = std::make_unique<TW_GisLayerVector>(u"Road"_s);
        TW_GisShape* road = line->CreateShape(TGisShapeType::Arc);
        // From pixel (20, 280) to (480, 20), a diagonal through nearly the whole picture.
        road->AddPoint(498700, 5759700);
        road->AddPoint(503300, 5762300);
        line->ShapesChanged();
        line->SetParamsText(u"[TatukGIS Layer]\r\nLine.Color=BLUE\r\nLine.Width=-3\r\nLine.Style=DASH\r\n"_s);
        Viewer.Add(std::move(line));

        auto points = std::make_unique<TW_GisLayerVector>(u"Wells"_s);
        // The field has to exist before the wells are made, as its index is what SetAttribute
        // needs below.
        const qsizetype name = points->AddField(u"NAME"_s, TGisFieldType::String);
        for (qsizetype i = 0; i < MarkerStyles.size(); ++i) {
            TW_GisShape* well = points->CreateShape(TGisShapeType::Point);
            // The row runs from x = 499250 for W1 to 502750 for W8, which is pixel columns 75 to
            // 425 in row 25.
            well->AddPoint(499250 + 500.0 * static_cast<double>(i), 5762250);
            well->SetAttribute(name, u"W%1"_s.arg(i + 1));
        }
        // A hidden well and a selected one below the row.
        TW_GisShape* hidden = points->CreateShape(TGisShapeType::Point);
        // Hidden and selected wells share the column of W8 but lie 100 and 150 pixels below it,
        // clear of its marker. Neither gets a NAME.
        hidden->AddPoint(502750, 5761250);
        hidden->Hidden = true;
        TW_GisShape* selected = points->CreateShape(TGisShapeType::Point);
        selected->AddPoint(502750, 5760750);
        selected->Selected = true;
        points->ShapesChanged();
        points->SetParamsText(u"[TatukGIS Layer]\r\nMarker.Color=RED\r\nMarker.OutlineColor=BLACK\r\n"
                              u"Marker.Size=-14\r\nMarker.OutlineWidth=-2\r\nLabel.Field=NAME\r\nLabel.Font.Size=7\r\nLabel.Color=WHITE\r\n"_s);
        // Taken before the move, since points is empty afterwards. The layer itself stays where it
        // is; only its ownership passes on.
        Wells = points.get();
        Viewer.Add(std::move(points));

        Viewer.SetVisibleExtent(TGisExtent::Of(XMin, YMax - 3000, XMin + 5000, YMax));
    }

    // The marker style of the row's well number i in its own layer parameters.
    void StyleWells(qsizetype i)
    {
        // The style belongs to the layer, so all wells change to it, not just number i. The index
        // must lie in 0 to 7, as the list is read without a check.
        Wells->Params().SetValue(u"Marker.Style"_s, MarkerStyles[i]);
    }

    // Holds the layers of the scene; the tests render from it and change its settings directly.
    TW_GisViewer Viewer;
    // Not owned: points at the layer handed to Viewer, so it can be used only while Viewer keeps
    // that layer.
    TW_GisLayerVector* Wells = nullptr;
};

TEST_F(GisRenderer, TheMapOfAllKindsOfLayersMatchesItsReviewedPicture)
{
    // Each well in a style of its own: one layer per style, copied from the wells.
    for (qsizetype i = 0; i < MarkerStyles.size(); ++i) {
        // The style is set in the layer's parameters, so eight styles side by side take eight
        // layers. Their markers stand 50 pixels below the row of wells, in pixel row 75.
        auto one = std::make_unique<TW_GisLayerVector>(u"Style %1"_s.arg(i));
        TW_GisShape* well = one->CreateShape(TGisShapeType::Point);
        well->AddPoint(499250 + 500.0 * static_cast<double>(i), 5761750);
        one->ShapesChanged();
        one->SetParamsText(u"[TatukGIS Layer]\r\nMarker.Color=$00C0FF\r\nMarker.Size=-16\r\nMarker.Style="_s +
                           MarkerStyles[i] + u"\r\n"_s);
        Viewer.Add(std::move(one));
    }
    EXPECT_TRUE(ImageMatchesReference(TW_GisRenderer(Viewer).RenderVisible(), u"gis-map-layers"_s));
}

// Colours at probe points: what each kind of layer puts there.
TEST_F(GisRenderer, ProbePointsShowTheColourOfWhatLiesThere)
{
    const QImage image = TW_GisRenderer(Viewer).RenderVisible();
    struct TProbe
    {
        const char* What;
        double X;
        double Y;
        QColor Expected;
    };
    // Each point is chosen so that one known layer decides its colour; moving a layer of the
    // fixture can put another one on top of a probe.
    const TProbe probes[] = {
        {"the eastern area's code 8 in the end colour", 502500, 5760250, QColor(255, 128, 0)},
        {"a red marker", 499250, 5762250, QColor(255, 0, 0)},
        {"the selected well in the selection colour", 502750, 5760750, QColor(255, 255, 0)},
        {"blue at half transparency over white", 499500, 5759750, QColor(128, 128, 255)},
        {"white outside every layer", 503300, 5759600, QColor(255, 255, 255)},
    };
    for (const TProbe& probe : probes) {
        const QColor got = image.pixelColor(Pixel(probe.X, probe.Y));
        // Compared by channel with a tolerance of 2, because blending and colour steps may round
        // differently.
        EXPECT_LE(std::abs(got.red() - probe.Expected.red()), 2) << probe.What;
        EXPECT_LE(std::abs(got.green() - probe.Expected.green()), 2) << probe.What;
        EXPECT_LE(std::abs(got.blue() - probe.Expected.blue()), 2) << probe.What;
    }
    // The hidden well leaves the area's colour.
    EXPECT_EQ(image.pixelColor(Pixel(502750, 5761250)), image.pixelColor(Pixel(502400, 5761250)));
}

TEST_F(GisRenderer, TheGridShowsTheZoneOfTheValueGdalReadsThere)
{
    const QImage image = TW_GisRenderer(Viewer).RenderVisible();
    const std::pair<double, double> probes[] = {
        {499250, 5761750}, {500250, 5761250}, {500750, 5760750}, {499750, 5760600}, {500850, 5760150}};
    for (const auto& [x, y] : probes) {
        // With -geoloc the two numbers are map coordinates rather than column and row, and
        // -valonly leaves just the value in the output. The same x and y can thus be used for the
        // tool and for Pixel().
        const TOutsideToolRun run = RunOutsideTool(
            u"gdallocationinfo"_s, {u"-valonly"_s, u"-geoloc"_s, Fixture(u"grid.tif"_s), QString::number(x, 'f', 0),
                                    QString::number(y, 'f', 0)});
        // Stops here if the tool fails, as its output would not be a value to compare with.
        ASSERT_TRUE(OutsideToolSucceeded(run));
        const double value = run.Output.trimmed().toDouble();
        // A value on a limit counts for the lower zone: 6 is red, 6.5 and 12 are green, 12.5 is
        // blue.
        const QColor expected = value <= 6 ? QColor(255, 0, 0) : value <= 12 ? QColor(0, 255, 0) : QColor(0, 0, 255);
        EXPECT_EQ(image.pixelColor(Pixel(x, y)), expected) << x << " " << y << " value " << value;
    }
}

TEST_F(GisRenderer, EveryMarkerStyleIsDrawnInTheMarkerColourAtItsPoint)
{
    for (qsizetype i = 0; i < MarkerStyles.size(); ++i) {
        // Rendered again for each style, but only well i is looked at. The centre is a fitting
        // probe for every style: the arms of the crosses meet there and the boxes, circles and
        // triangles enclose it.
        StyleWells(i);
        const QImage image = TW_GisRenderer(Viewer).RenderVisible();
        const QPoint at = Pixel(499250 + 500.0 * static_cast<double>(i), 5762250);
        EXPECT_EQ(image.pixelColor(at), QColor(255, 0, 0)) << MarkerStyles[i].toStdString();
    }
}

// The last well's label runs right of it, under a blue cover: drawn after every layer it is seen,
// drawn with its own layer the cover hides it.
TEST_F(GisRenderer, LabelsOnTopComeAfterEveryLayerAndTheOthersStayUnderLaterOnes)
{
    // The cover begins at pixel column 433, 8 to the right of the centre of W8, so it lies over
    // the label and leaves the middle of the marker free.
    auto cover = std::make_unique<TW_GisLayerVector>(u"Cover"_s);
    TW_GisShape* square = cover->CreateShape(TGisShapeType::Polygon);
    for (const auto& [x, y] : {std::pair{502830.0, 5762150.0}, {502830.0, 5762350.0}, {503300.0, 5762350.0},
                               {503300.0, 5762150.0}, {502830.0, 5762150.0}})
        square->AddPoint(x, y);
    cover->ShapesChanged();
    cover->SetParamsText(u"[TatukGIS Layer]\r\nArea.Color=BLUE\r\nArea.OutlineColor=BLUE\r\n"_s);
    Viewer.Add(std::move(cover));
    // Renders anew at each call, so the second count sees the changed LabelsOnTop.
    const auto darkPixels = [&] {
        const QImage image = TW_GisRenderer(Viewer).RenderVisible();
        int dark = 0;
        // Columns 434 to 469 and rows 17 to 32, all inside the cover. Only one coordinate of each
        // Pixel() is used, hence the zeros for the other.
        for (int x = Pixel(502840, 0).x(); x < Pixel(503200, 0).x(); ++x) {
            for (int y = Pixel(0, 5762330).y(); y < Pixel(0, 5762170).y(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // All three channels must be low, so the cover's pure blue and white do not count
                // and only dark letters do.
                dark += c.red() < 80 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            }
        }
        return dark;
    };
    // The fixture leaves LabelsOnTop at its default, which this line expects to be on.
    EXPECT_GT(darkPixels(), 10);
    Wells->LabelsOnTop = false;
    EXPECT_EQ(darkPixels(), 0);
}

// 10 m a pixel at 96 dpi: a pixel is 25.4 / 96 = 0.2646 mm, so the map is drawn at 1 : 37795.
// A layer whose range leaves that scale out draws neither its markers nor its labels.
TEST_F(GisRenderer, AVectorLayerOutsideItsScaleRangeIsLeftOutWithItsLabels)
{
    // The picture without the layer is the yardstick for the cases in which it is left out.
    Wells->Active = false;
    const QImage withoutWells = TW_GisRenderer(Viewer).RenderVisible();
    Wells->Active = true;
    const QImage withWells = TW_GisRenderer(Viewer).RenderVisible();
    const QPoint marker = Pixel(499250, 5762250);
    // Both pictures must differ at the marker, otherwise the cases below would prove nothing.
    ASSERT_EQ(withWells.pixelColor(marker), QColor(255, 0, 0));
    ASSERT_NE(withoutWells.pixelColor(marker), QColor(255, 0, 0));
    struct TCase
    {
        const char* MinScale;
        const char* MaxScale;
        bool Drawn;
    };
    // The limits are scale denominators and 0 means no limit. For 37795, a minimum of 50000 is too
    // high and a maximum of 20000 too low, while 37000 and 30000 to 40000 let the layer through.
    const TCase cases[] = {
        {"50000", "0", false},    // shown from 1 : 50000 on only
        {"0", "20000", false},    // shown up to 1 : 20000 only
        {"30000", "40000", true}, // the range holds the scale
        {"0", "0", true},         // no range
        {"37000", "0", true},
    };
    for (const TCase& c : cases) {
        // Both limits are written in every round, so nothing is left over from the case before.
        Wells->Params().SetValue(u"MinScale"_s, QString::fromLatin1(c.MinScale));
        Wells->Params().SetValue(u"MaxScale"_s, QString::fromLatin1(c.MaxScale));
        const QImage image = TW_GisRenderer(Viewer).RenderVisible();
        const std::string what = std::string(c.MinScale) + " .. " + c.MaxScale;
        EXPECT_EQ(image.pixelColor(marker) == QColor(255, 0, 0), c.Drawn) << what;
        // The whole picture is compared because one pixel of the marker says nothing about the
        // labels.
        EXPECT_TRUE(image == (c.Drawn ? withWells : withoutWells)) << what;
    }
}

TEST_F(GisRenderer, SelectionAsOutlineOnlyKeepsTheInside)
{
    Viewer.SelectionOutlineOnly = true;
    // Cyan differs from the marker's red, its black outline and the orange area, so finding it at
    // the edge shows the selection colour at work.
    Viewer.SelectionColor = QColor(0, 255, 255);
    const QImage image = TW_GisRenderer(Viewer).RenderVisible();
    const QPoint centre = Pixel(502750, 5760750);
    EXPECT_EQ(image.pixelColor(centre), QColor(255, 128, 0)); // the area under the marker
    // Seven pixels are half of the marker's size of 14, which puts the probe on its edge.
    EXPECT_EQ(image.pixelColor(centre + QPoint(7, 0)), QColor(0, 255, 255));
}

// The map turned by -90 degrees (a north arrow of 90) about the centre: a well east of the
// centre comes to lie below it on the page.
TEST_F(GisRenderer, ATurnedMapDrawsEveryPointTurnedAboutTheRotationPoint)
{
    Viewer.SetRotation(-90);
    // The centre of the visible extent: 498500 + 2500 and 5762500 - 1500.
    Viewer.SetRotationPoint(501000, 5761000);
    const QImage image = TW_GisRenderer(Viewer).RenderVisible();
    const double angle = -90 * M_PI / 180;
    // The selected well: 1750 m east, 250 m south of the rotation point.
    const double u = 502750 - 501000.0;
    const double v = 5760750 - 5761000.0;
    // The usual rotation of (u, v) about the origin, moved back to the rotation point. At -90
    // degrees it turns (u, v) into (v, -u), so (1750, -250) lands at (500750, 5759250), which is
    // pixel row 325.
    const double turnedX = 501000 + u * std::cos(angle) - v * std::sin(angle);
    const double turnedY = 5761000 + u * std::sin(angle) + v * std::cos(angle);
    // 300 pixels high: the turned point lies outside the lower edge; the well at 1000 m north of
    // the centre does not, so probe the red well 750 m west and 1250 m north.
    const double u2 = 500250 - 501000.0;
    const double v2 = 5762250 - 5761000.0;
    // Here (-750, 1250) becomes (1250, 750), so the well is expected at (502250, 5761750), pixel
    // (375, 75).
    const double x2 = 501000 + u2 * std::cos(angle) - v2 * std::sin(angle);
    const double y2 = 5761000 + u2 * std::sin(angle) + v2 * std::cos(angle);
    EXPECT_EQ(image.pixelColor(Pixel(x2, y2)), QColor(255, 0, 0));
    EXPECT_GT(Pixel(turnedX, turnedY).y(), 299);
    // Unturned the same pixel shows no marker.
    Viewer.SetRotation(0);
    EXPECT_NE(TW_GisRenderer(Viewer).RenderVisible().pixelColor(Pixel(x2, y2)), QColor(255, 0, 0));
}

TEST_F(GisRenderer, ThePdfPageShowsWhatTheImageShows)
{
    // Deletes the folder and the PDF in it when the test ends.
    QTemporaryDir folder;
    const QString file = folder.filePath(u"map.pdf"_s);
    {
        // The inner block matters: at its end the painter goes first and then the writer, which
        // completes the file before the tools read it.
        QPdfWriter writer(file);
        // At 96 dpi one painter unit equals one pixel of the image, so the 500 x 300 rectangle
        // below fills the page.
        writer.setResolution(96);
        // 500 pixels are 132.29 mm and 300 pixels 79.375 mm.
        writer.setPageSize(QPageSize(QSizeF(500 * 25.4 / 96, 300 * 25.4 / 96), QPageSize::Millimeter));
        // Any margin would shift the map against the image it is compared with.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        TW_GisRenderer(Viewer).Render(painter, QRectF(0, 0, 500, 300), Viewer.VisibleExtent(), 96);
    }
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun run;
    const QImage page = PdfPageToImage(file, 1, &run, 96);
    ASSERT_TRUE(OutsideToolSucceeded(run));
    const QImage drawn = TW_GisRenderer(Viewer).RenderVisible();
    // Page size in pixels may be rounded up, so the page is cut to the image's size below. A
    // smaller page would make copy() add pixels that were never drawn.
    ASSERT_GE(page.width(), drawn.width());
    ASSERT_GE(page.height(), drawn.height());
    // Both sides go through the same format and averaging, as two different rasterisers do not
    // smooth edges and letters alike pixel for pixel.
    EXPECT_TRUE(ImagesMatch(BoxAveraged(drawn.convertToFormat(QImage::Format_RGB32), 4),
                            BoxAveraged(page.copy(drawn.rect()).convertToFormat(QImage::Format_RGB32), 4), u"gis-map-pdf"_s));
    // The labels are text of the page.
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // Letters drawn as mere outlines could pass the picture comparison but would yield no text
    // here.
    EXPECT_TRUE(text.Output.contains(u"Ost"_s)) << text.Output.toStdString();
}

TEST_F(GisRenderer, TheLegendSampleOfAnAreaIsItsTriangleInTheAreaColour)
{
    TW_GisLayerParams params;
    params.SetText(u"[TatukGIS Layer]\r\nArea.Color=$0000FF\r\nArea.OutlineColor=BLACK\r\n"_s);
    QImage sample(30, 30, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the white expected outside the triangle has to be
    // painted first.
    sample.fill(Qt::white);
    QPainter painter(&sample);
    // Works from parameters alone, with no viewer or layer. The box is scaled by 30 / 9 and its y
    // counts upwards: pixel (24, 24) is about (7.2, 1.8), below the diagonal and filled, while (6,
    // 6) is about (1.8, 7.2), above it.
    TW_GisRenderer::DrawSample(painter, QRectF(0, 0, 30, 30), params, 0, TGisShapeType::Polygon, 96);
    painter.end();
    // The triangle (1, 1), (8, 8), (8, 1) of the 9 x 9 box: filled near its lower right corner,
    // white in the upper left.
    EXPECT_EQ(sample.pixelColor(24, 24), QColor(255, 0, 0));
    EXPECT_EQ(sample.pixelColor(6, 6), QColor(255, 255, 255));
}

TEST(GisMapCanvas, ShowsTheViewersPictureDrawnOncePerChangeAndForwardsTheWheel)
{
    // Declared before the canvas, so it is destroyed after the canvas that points to it.
    TW_GisViewer viewer;
    viewer.SetCRS(TW_GisCRS::FromEPSG(25832));
    viewer.Add(TW_GisFiles::Open(Fixture(u"areas.shp"_s), u"Areas"_s));
    TW_MapCanvas canvas;
    canvas.resize(320, 200);
    canvas.SetViewer(&viewer);
    canvas.show();
    // The viewer takes its pixel size from the canvas. The full extent is set only after that, so
    // it is fitted to 320 x 200.
    EXPECT_EQ(viewer.PixelWidth(), 320);
    EXPECT_EQ(viewer.PixelHeight(), 200);
    viewer.FullExtentView();

    // Grabbing makes the widget paint itself, which is what brings about a render when one is due.
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The count is remembered instead of being fixed at 1, since showing the widget may already
    // have caused a render.
    const int drawn = canvas.RenderCount();
    EXPECT_GE(drawn, 1);
    EXPECT_TRUE(ImagesMatch(shown, TW_GisRenderer(viewer).RenderVisible().convertToFormat(QImage::Format_RGB32),
                            u"gis-map-canvas"_s));
    canvas.grab();
    EXPECT_EQ(canvas.RenderCount(), drawn); // nothing changed: the kept picture
    // A changed zoom makes the kept picture out of date, and the next paint must render exactly
    // once.
    viewer.SetZoom(viewer.Zoom() * 2);
    canvas.grab();
    EXPECT_EQ(canvas.RenderCount(), drawn + 1);

    // An overlay is drawn over the picture, not into it.
    canvas.SetOverlays({TGisOverlay::Cross(QPointF(160, 100), 10)});
    const QImage crossed = canvas.grab().toImage();
    // Five pixels right of the cross's centre (160, 100), so on its arm of 10.
    EXPECT_EQ(crossed.pixelColor(165, 100), QColor(255, 0, 0));
    EXPECT_NE(canvas.ViewerImage().pixelColor(165, 100), QColor(255, 0, 0));

    // Starts as false, so the test also fails if the handler is not called.
    bool zoomedIn = false;
    QPointF at;
    canvas.OnWheel = [&](bool in, double x, double y) {
        zoomedIn = in;
        at = QPointF(x, y);
    };
    // An angle delta of 120 is one notch of a usual wheel, turned away from the user, and has to
    // arrive as zooming in.
    QWheelEvent wheel(QPointF(40, 50), canvas.mapToGlobal(QPointF(40, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the handler has run before the checks below.
    QCoreApplication::sendEvent(&canvas, &wheel);
    EXPECT_TRUE(zoomedIn);
    EXPECT_EQ(at, QPointF(40, 50));
}

} // namespace GisRendererTest
