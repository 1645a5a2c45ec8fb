#include "SectionTestSupport.h"

#include "graphics/documents/hooks/IBorlexSectionExport.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionPoints.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionSpatialOutputTestDetail {

// The section's hooks and a document whose master section runs along (0,0)-(100,0)-(100,100).
struct TLineSection
{
    TLineSection()
    {
        auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
        auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
        for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {100, 0}, {100, 100}})
            polyline->PolyPoints()->AddPoint(0, 0, x, y, false);
        Section().LoadSectionLine(*elements);
        Section().CalcSectionLineLengths();
        // The page's projection for a highest elevation of 100 m at 1:100, the drawing at 500/500.
        Projection = TW_Borlex::CreateRoot<TWClass_ProjectionParams>();
        Projection->SetPaperPosX(500);
        Projection->SetPaperPosY(500);
        Projection->SetWorldPosY(10000);
        Projection->SetScaleY(1);
    }
    TWClass_Section& Section() const { return Document.Section(); }

    TSectionHooksScope Hooks;
    TSectionDocument Document;
    std::unique_ptr<TWClass_ProjectionParams> Projection;
};

std::vector<std::pair<int32_t, int32_t>> PaperPoints(const TWClass_DrawPolyLine& polyline)
{
    std::vector<std::pair<int32_t, int32_t>> points;
    for (qsizetype i = 0; i < polyline.PolyPoints()->Count(); ++i)
        points.emplace_back(polyline.PolyPoints()->PointAt(i)->X(), polyline.PolyPoints()->PointAt(i)->Y());
    return points;
}

} // namespace SectionSpatialOutputTestDetail

using namespace SectionSpatialOutputTestDetail;

// Points of a TIN are projected onto the line into paper points of the page's projection; points
// beside every segment are left out, and none projected answers false.
TEST(SectionSpatialOutput, LoadTinProjectsPointsOntoThePaper)
{
    TLineSection line;
    auto points = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
    points->AddPoint(50, 0, 95);
    points->AddPoint(-50, -50, 90);
    points->AddPoint(50, 10, 99);
    points->AddPoint(150, 50, 100);
    auto polyline = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
    const IBorlexSections& sections = IBorlexSections::Current();
    ASSERT_TRUE(sections.LoadTin(line.Section(), *points, *line.Projection, *polyline));
    // 50 m at 1:1000 is 500 units right of 500; 5 m below 100 m at 1:100 is 500 units below 500.
    // The last point meets the second segment 150 m along the line.
    EXPECT_EQ(PaperPoints(*polyline),
              (std::vector<std::pair<int32_t, int32_t>>{{1000, 1000}, {1000, 600}, {2000, 500}}));

    auto beside = TW_Borlex::CreateRoot<TWClass_WorldPoints3D>();
    beside->AddPoint(-10, -10, 1);
    beside->AddPoint(200, -30, 1);
    auto empty = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
    EXPECT_FALSE(sections.LoadTin(line.Section(), *beside, *line.Projection, *empty));
    EXPECT_EQ(empty->PolyPoints()->Count(), 0);
}

// A point of the section drawing (cm along the line, cm of elevation) lies on the segment its
// distance reaches; beyond the line's end it goes on along the last segment, before its start
// it has no place.
TEST(SectionSpatialOutput, SectionDrawingPointsGoBackIntoTheWorld)
{
    TLineSection line;
    struct TCase
    {
        double RX, RY;
        bool OK;
        double X, Y, Z;
    };
    const TCase cases[] = {
        {15000, 9500, true, 100, 50, 95},  {5000, 10000, true, 50, 0, 100}, {0, 0, true, 0, 0, 0},
        {25000, 9000, true, 100, 150, 90}, {-100, 9000, false, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.RX);
        double x = 0;
        double y = 0;
        double z = 0;
        ASSERT_EQ(line.Section().SectionToWorld3D(c.RX, c.RY, x, y, z), c.OK);
        if (!c.OK)
            continue;
        EXPECT_NEAR(x, c.X, 1e-9);
        EXPECT_NEAR(y, c.Y, 1e-9);
        EXPECT_NEAR(z, c.Z, 1e-9);
    }
}

// The 3-D export of the document takes the master section's lines and polylines into the world
// and writes the line as a point file with the distance along it in centimetres.
TEST(SectionSpatialOutput, ExportMakesWorldObjectsAndThePointFile)
{
    TLineSection line;
    TWClass_Graphic& graphic = *line.Document.Graphic;
    auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    auto* drawn = elements->AddClassToCollection<TWClass_DrawPolyLine>();
    drawn->PolyPoints()->AddPoint(0, 0, 5000, 9500, false);
    drawn->PolyPoints()->AddPoint(0, 0, -500, 9000, false);
    drawn->PolyPoints()->AddPoint(0, 0, 15000, 9000, false);
    // Only one of its points lies on the line: no object.
    auto* shortLine = elements->AddClassToCollection<TWClass_DrawPolyLine>();
    shortLine->PolyPoints()->AddPoint(0, 0, -100, 0, false);
    shortLine->PolyPoints()->AddPoint(0, 0, 100, 0, false);
    auto* single = elements->AddClassToCollection<TWClass_DrawLine>();
    single->Basic()->SetRXPos(0);
    single->Basic()->SetRYPos(10000);
    single->Basic()->SetRXWide(10000);
    single->Basic()->SetRYWide(-1000);
    auto* before = elements->AddClassToCollection<TWClass_DrawLine>();
    before->Basic()->SetRXPos(-10);
    std::vector<TWClass_GraphicElementar*> collection;
    for (qsizetype i = 0; i < elements->Count(); ++i)
        collection.push_back(elements->ElementAt(i));

    TSection3DObjects objects;
    IBorlexSectionExport::Current().Make3DObjects(graphic, collection, objects);
    ASSERT_EQ(objects.Objects.size(), 2u);
    EXPECT_EQ(objects.LineObjectCount, 2);
    EXPECT_EQ(objects.PolyLineObjectCount, 0);
    EXPECT_EQ(objects.AttrLineObjectCount, 0);
    const std::vector<std::array<double, 3>> expectedPolyline = {{50, 0, 95}, {100, 50, 90}};
    EXPECT_EQ(objects.Objects[0].Points, expectedPolyline);
    const std::vector<std::array<double, 3>> expectedLine = {{0, 0, 100}, {100, 0, 90}};
    EXPECT_EQ(objects.Objects[1].Points, expectedLine);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"L1.PNT"_s);
    ASSERT_TRUE(IBorlexSectionExport::Current().WriteSectionLine(graphic, fileName));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              u"1 0.00000 0.00000 0.00000\r\n2 100.00000 0.00000 10000.00000\r\n"
              "3 100.00000 100.00000 20000.00000\r\nEND\r\n"_s);

    line.Section().ClearSchnittLine();
    EXPECT_FALSE(IBorlexSectionExport::Current().WriteSectionLine(graphic, dir.filePath(u"none.PNT"_s)));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"none.PNT"_s)));
}

// One object and no line: its extent is widened to 100 units and a tenth of it goes round.
// Zooming doubles or halves the factor within 1 .. 128 and keeps the point under the mouse,
// with the scroll positions inside their bars.
TEST(SectionSpatialOutput, OverviewMapExtentAndZoom)
{
    TLineSection line;
    TWClass_Section& section = line.Section();
    section.ClearSchnittLine();
    AddObjectAt(section, 1, 10, 20, u"A"_s);
    section.CalcMap();
    EXPECT_DOUBLE_EQ(section.MinSectionXCoord, -50);
    EXPECT_DOUBLE_EQ(section.MaxSectionXCoord, 70);
    EXPECT_DOUBLE_EQ(section.MinSectionYCoord, -40);
    EXPECT_DOUBLE_EQ(section.MaxSectionYCoord, 80);
    EXPECT_DOUBLE_EQ(section.FMaxExtend, 100);

    TSectionMapScroll horizontal{100, 500};
    TSectionMapScroll vertical{0, 50};
    section.MapScaleFactor = 1;
    section.MapZoom(TSectionMapToolType::ZoomIn, QPoint(200, 100), horizontal, vertical);
    EXPECT_EQ(section.MapScaleFactor, 2);
    EXPECT_EQ(horizontal.Position, 300);
    EXPECT_EQ(vertical.Position, 50);
    section.MapScaleFactor = 128;
    section.MapZoom(TSectionMapToolType::ZoomIn, QPoint(0, 0), horizontal, vertical);
    EXPECT_EQ(section.MapScaleFactor, 128);
    section.MapScaleFactor = 1;
    section.MapZoom(TSectionMapToolType::Pan, QPoint(400, 400), horizontal, vertical);
    EXPECT_EQ(section.MapScaleFactor, 1);
    EXPECT_EQ(horizontal.Position, 300);
    section.MapScaleFactor = 2;
    section.MapZoom(TSectionMapToolType::ZoomOut, QPoint(400, 400), horizontal, vertical);
    EXPECT_EQ(section.MapScaleFactor, 1);
    EXPECT_EQ(horizontal.Position, 100);
    EXPECT_EQ(vertical.Position, 0);
    EXPECT_EQ(TWClass_Section::ClientMousePosToMap(QPoint(30, 40), horizontal, vertical), QPoint(110, 20));
}

// The line view draws a direct object red, a projected one purple with its foot, and the line
// blue, inside a white map.
TEST(SectionSpatialOutput, OverviewMapDrawsObjectsAndLine)
{
    TLineSection line;
    TWClass_Section& section = line.Section();
    TWClass_SectionObject& direct = AddObjectAt(section, 1, 100, 0, u"D"_s);
    TWClass_SectionObject& projected = AddObjectAt(section, 2, 50, 20, u"P"_s);
    section.LoadSectionLine(*[] {
        auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
        auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
        for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {100, 0}, {100, 100}})
            polyline->PolyPoints()->AddPoint(0, 0, x, y, false);
        return elements;
    }());
    ASSERT_TRUE(section.CheckVerticalIntersection(projected));
    section.CalcMap();
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    section.ClearMap(painter, image.size());
    section.DrawMapFrame(20, 20, painter, image.size());
    section.DrawMapObjectsLine(20, 20, painter, image.size());
    painter.end();
    EXPECT_GT(section.MapScreenScale, 0);
    const QPoint d(20 + direct.MapPapX, 20 + direct.MapPapY);
    const QPoint foot(20 + projected.MapVIX, 20 + projected.MapVIY);
    // The circle's rim of the direct object, 3 pixels right of its point.
    EXPECT_EQ(image.pixelColor(d + QPoint(3, 0)), QColor(Qt::red));
    // The foot lies on the first segment, which is drawn blue.
    EXPECT_EQ(foot.y(), 20 + section.SectionPoints()->Point(0)->PapY);
    EXPECT_EQ(image.pixelColor(QPoint(20 + section.SectionPoints()->Point(0)->PapX + 40, foot.y())),
              QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(QPoint(2, 2)), QColor(Qt::white));
}
