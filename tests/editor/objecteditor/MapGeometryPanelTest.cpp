// The map geometry panel of the general data: the point in the system of its EPSG code, the
// status messages, dragging the point and panning the map.
#include "LayerTestSupport.h"
#include "ObjectTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TLoopbackHTTPServer.h"
#include "TW_ImageCheck.h"

#include "editor/objecteditor/ui/TBorlexVEZOGeometriePanel.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/formats/TW_GisFormatServices.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace MapGeometryPanelTestDetail {

// An object whose master data have coordinates and, when asked, an EPSG field.
struct TMapObject : TLayerObject
{
    // Adds the coordinate fields to the HEAD structure and, for an areal object, a further GEOM
    // table with a WKT field. Check() comes last, when all definitions are in place.
    explicit TMapObject(bool withEPSG = true, bool areal = false)
    {
        TWClass_TableStructure* head =
            Object().ObjectTypeDefinitions()->TableStructureByDescriptorExt(u"HEAD"_s);
        for (const QString& field : withEPSG ? QStringList{u"XCOORD"_s, u"YCOORD"_s, u"EPSG"_s}
                                             : QStringList{u"XCOORD"_s, u"YCOORD"_s})
            head->FieldDefs()->AddTextFieldDef(field, 40, field);
        if (areal)
            AddObjectTestTable(*Object().ObjectTypeDefinitions(), u"BOREHOLE"_s, u"GEOM"_s, 34, u"EGISCLS"_s,
                               QString(), {u"WKT"_s});
        Check();
    }
    // Writes the point as text with three decimals, so 500000 becomes "500000.000". Without an
    // EPSG field the code is dropped silently, which lets callers pass one in every case.
    void Place(double x, double y, int32_t epsg)
    {
        Object().GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(x, 'f', 3), true);
        Object().GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(y, 'f', 3), true);
        if (Object().GENDATA_HasField(u"EPSG"_s))
            Object().GENDATA_SetFieldContent(u"EPSG"_s, QString::number(epsg), true);
    }
};

// The two lists run in parallel: Codes[i] is the system code reported with Points[i].
struct TMoves
{
    std::vector<QPointF> Points;
    std::vector<int32_t> Codes;
};

// A panel of 500 x 400 pixels on the screen that records the coordinates it reports.
struct TShownPanel
{
    // The panel gets its size and is exposed before a test sends mouse events or converts map to
    // screen positions. The callback keeps this pointer, so the struct must stay where it was
    // built.
    TShownPanel()
    {
        Panel.resize(500, 400);
        Panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Panel));
        Panel.OnCoordinateChanged = [this](TBorlexVEZOGeometriePanel*, double x, double y, int32_t code) {
            Moves.Points.emplace_back(x, y);
            Moves.Codes.push_back(code);
        };
    }
    TBorlexVEZOGeometriePanel Panel;
    TMoves Moves;
};

} // namespace MapGeometryPanelTestDetail

using namespace MapGeometryPanelTestDetail;

// The reasons the panel gives instead of a usable map, with the input enabled.
TEST(MapGeometryPanel, StatusTellsWhyTheMapCannotBeUsed)
{
    struct TCase
    {
        bool WithEPSG;
        bool Areal;
        int32_t EPSG;
        int Message;
    };
    // In order: a code field holding 0, no code field at all, and an areal object. The last has a
    // code that is valid for a single point, so its message is due to the areal type alone.
    const TCase cases[] = {
        {true, false, 0, 10210},
        {false, false, 0, 10211},
        {true, true, 25832, 10214},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Message);
        TMapObject object(test.WithEPSG, test.Areal);
        object.Place(500000, 5500000, test.EPSG);
        TBorlexVEZOGeometriePanel panel;
        panel.resize(500, 400);
        panel.SetInputEnabled(true);
        panel.SetupEdits(&object.Object());
        EXPECT_EQ(panel.Controller().StatusTextNumber(), test.Message);
        EXPECT_EQ(panel.StatusLabel->text(), LocalizedString(static_cast<uint16_t>(test.Message)));
        EXPECT_FALSE(panel.StatusImage->isHidden());
        EXPECT_FALSE(panel.MenuButton->isEnabled());
        // An areal object reports no available EPSG field even though its HEAD structure has one.
        EXPECT_EQ(panel.Controller().EPSGFieldAvailable(), test.WithEPSG && !test.Areal);
        EXPECT_EQ(panel.Controller().Areal(), test.Areal);
        // Without a code the map is shown in web mercator; an areal object shows no map at all.
        EXPECT_EQ(panel.Controller().Visible(), test.WithEPSG && !test.Areal);
        // The first case is the only one with a map on show, so the fallback from code 0 to 3857
        // is checked there alone.
        if (test.Message == 10210) {
            EXPECT_EQ(panel.Controller().ViewEPSG(), 3857);
        }
    }
}

// Moves a point from outside the valid extent to inside it with the mouse, and checks that the
// status, the mode and the reported coordinates follow on release.
TEST(MapGeometryPanel, DraggingThePointIntoTheExtentClearsTheWarning)
{
    TMapObject object;
    TShownPanel shown;
    TBorlexVEZOGeometriePanel& panel = shown.Panel;
    TMoves& moves = shown.Moves;
    panel.SetInputEnabled(true);

    // The valid extent of the code, then a point 100 m west of it.
    object.Place(500000, 5500000, 25832);
    // This first setup with a point inside the extent is needed to learn the bounds; the second
    // point is derived from them.
    panel.SetupEdits(&object.Object());
    ASSERT_TRUE(panel.Controller().HasExtent());
    EXPECT_EQ(panel.Controller().StatusTextNumber(), 0);
    EXPECT_TRUE(panel.MenuButton->isEnabled());
    const QRectF extent = panel.Controller().ValidExtent();
    // The height is the middle of the extent, so the point is outside in x only and a purely
    // horizontal drag can bring it back.
    object.Place(extent.left() - 100, extent.center().y(), 25832);
    panel.SetupEdits(&object.Object());
    EXPECT_EQ(panel.StatusLabel->text(), LocalizedString(10203));

    const QPoint at = panel.Controller().MapToScreen(panel.Controller().ObjectPoint()).toPoint();
    const QPoint to = at + QPoint(100, 0);
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, at);
    // Pressing on the point with input enabled starts moving it; the same press without input pans
    // the map instead.
    EXPECT_EQ(panel.Controller().Mode(), TMapGeometryPanelController::mEdit);
    // Halfway through the drag the warning still stands; it is cleared by the release.
    QTest::mouseMove(&panel, at + QPoint(50, 0));
    EXPECT_EQ(panel.StatusLabel->text(), LocalizedString(10203));
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(panel.Controller().Mode(), TMapGeometryPanelController::mSelect);
    EXPECT_EQ(panel.Controller().StatusTextNumber(), 0);
    EXPECT_TRUE(panel.StatusLabel->text().isEmpty());
    // One move event and one release make a single report, carrying the final position.
    ASSERT_EQ(moves.Points.size(), 1u);
    EXPECT_EQ(moves.Codes.front(), 25832);
    EXPECT_GT(moves.Points.front().x(), extent.left());
    // The press and release positions are whole pixels, so y may be off by a little; two pixels in
    // map units are allowed.
    EXPECT_NEAR(moves.Points.front().y(), extent.center().y(), 2 * panel.Controller().ViewScale());
}

// SetInputEnabled is not called here, so the panel is tested in its initial state, where the
// object point can't be moved.
TEST(MapGeometryPanel, WithoutInputDraggingPansTheMap)
{
    TMapObject object;
    object.Place(500000, 5500000, 25832);
    TShownPanel shown;
    TBorlexVEZOGeometriePanel& panel = shown.Panel;
    TMoves& moves = shown.Moves;
    panel.SetupEdits(&object.Object());
    const QPointF point = panel.Controller().ObjectPoint();
    const QPointF centre = panel.Controller().ViewCentre();
    const QPoint at = panel.Controller().MapToScreen(point).toPoint();
    // The press is right on the object point, the place where an enabled panel would start an
    // edit.
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(panel.Controller().Mode(), TMapGeometryPanelController::mPan);
    QTest::mouseMove(&panel, at + QPoint(30, 0));
    // The pan is measured from the press to the release: 50 right and 20 down in all, not added to
    // the 30 of the move before.
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, at + QPoint(50, 20));
    EXPECT_EQ(panel.Controller().ObjectPoint(), point);
    EXPECT_TRUE(moves.Points.empty());
    const double scale = panel.Controller().ViewScale();
    // Dragging right moves the view centre left on the map, and dragging down moves it up, because
    // screen y grows downwards and map y upwards. At a scale of 10 the centre changes by -500 in x
    // and +200 in y.
    EXPECT_NEAR(panel.Controller().ViewCentre().x(), centre.x() - 50 * scale, 1e-6);
    EXPECT_NEAR(panel.Controller().ViewCentre().y(), centre.y() + 20 * scale, 1e-6);
    // The point stays where it was on the map: on the screen it moved with the drag.
    EXPECT_EQ(panel.Controller().MapToScreen(point).toPoint(), at + QPoint(50, 20));
}

// Takes the panel through changes coming from the object's data, then through the menu commands,
// which move the point themselves and report it.
TEST(MapGeometryPanel, FollowsTheGeneralDataAndTheMenuCommands)
{
    TMapObject object;
    object.Place(500000, 5500000, 25832);
    TShownPanel shown;
    TBorlexVEZOGeometriePanel& panel = shown.Panel;
    TMoves& moves = shown.Moves;
    panel.SetInputEnabled(true);
    panel.SetupEdits(&object.Object());

    // The edited general data: a new code and a new point.
    TWClass_Record* general = object.Object().GENDATA_FindRecord(u"HEAD"_s);
    ASSERT_NE(general, nullptr);
    // Code 0 brings back the missing code message; placing a valid code afterwards has to clear it
    // again.
    object.Place(0, 0, 0);
    panel.UpdateCoordinatesByRecord(*general);
    EXPECT_EQ(panel.Controller().EPSGCode(), 0);
    EXPECT_EQ(panel.Controller().StatusTextNumber(), 10210);
    object.Place(500000, 5500000, 25832);
    panel.UpdateCoordinatesByRecord(*general);
    EXPECT_EQ(panel.Controller().StatusTextNumber(), 0);
    object.Place(500100, 5500200, 25832);
    // No record is passed here, so the panel has to fetch the new point from the object given to
    // SetupEdits. The offsets 100 and 200 differ, so swapped axes would show.
    panel.ContentChanged();
    EXPECT_EQ(panel.Controller().ObjectPoint(), QPointF(500100, 5500200));

    panel.Controller().CenterObjectInExtent();
    EXPECT_EQ(panel.Controller().ObjectPoint(), panel.Controller().ValidExtent().center());
    // This is the first report: the updates from the general data above moved the point without
    // calling back.
    ASSERT_EQ(moves.Points.size(), 1u);
    // MoveObjectHere takes no position; it uses the one of this right press, so the press has to
    // come first.
    ASSERT_TRUE(panel.Controller().RightPress(QPointF(10, 10)));
    panel.Controller().MoveObjectHere();
    EXPECT_EQ(panel.Controller().MapToScreen(panel.Controller().ObjectPoint()), QPointF(10, 10));
    EXPECT_EQ(moves.Points.size(), 2u);

    // Switching input off makes the right press return false and disables the menu button, though
    // the object and its valid point are unchanged.
    panel.SetInputEnabled(false);
    EXPECT_FALSE(panel.Controller().RightPress(QPointF(10, 10)));
    EXPECT_FALSE(panel.MenuButton->isEnabled());
    panel.DeInitialize();
    EXPECT_FALSE(panel.Controller().Visible());
}

// With the map subsystem installed as the program does, a web-mercator view shows the tiles of
// the built-in OpenStreetMap service (its servers set to a loopback server) under the object
// point, and asks them once while the view stays.
TEST(MapGeometryPanel, AWebMercatorViewShowsTheTileUnderTheObjectPoint)
{
    // Gives each tile a colour from its column and row, so one pixel tells which tile was drawn.
    // Neighbours differ by 37 in red or 53 in green, modulo 256.
    const auto colour = [](int x, int y) { return QColor((x * 37) % 256, (y * 53) % 256, 200); };
    TLoopbackHTTPServer server;
    // Answers paths of the form /tiles/level/column/row.png and refuses others. The dummy host
    // makes the path a full URL, so that path() leaves out a query.
    server.Route = [&colour](const QString& path, QByteArray& body, QByteArray& type) {
        const QStringList parts = QUrl(u"http://h"_s + path).path().split(u'/', Qt::SkipEmptyParts);
        if (parts.size() != 4 || parts[0] != u"tiles"_s || !parts[3].endsWith(u".png"_s))
            return false;
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(colour(parts[2].toInt(), QString(parts[3]).chopped(4).toInt()));
        // A frame marks the tile's borders.
        QPainter painter(&tile);
        // A one pixel pen draws a 255 wide rectangle over pixels 0 to 255, which is the outermost
        // ring of the tile.
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, 255, 255);
        painter.end();
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        type = "image/png";
        return true;
    };
    QTemporaryDir folder;
    ASSERT_TRUE(ConfigureFromMainIni(folder.path(), u"[System]\nOSMTileServers="_s + server.BaseURL() + u"/tiles/\n"_s));
    // Installing an empty map returns the one installed before, which is kept for restoring.
    const auto before = TMapGeometryPanelController::InstallBackgroundMap({});
    InstallGISFormatServices();
    // The destructor also runs when an ASSERT leaves the test early, so the static map and the
    // configuration don't leak into other tests. It is declared before the panel, so the panel is
    // destroyed first.
    struct TRestore
    {
        TMapGeometryPanelController::TBackgroundMap Map;
        ~TRestore()
        {
            TMapGeometryPanelController::InstallBackgroundMap(Map);
            FreeConfiguration();
        }
    } restore{before};

    TMapObject object;
    object.Place(790000, 6570000, 3857);
    TShownPanel shown;
    TBorlexVEZOGeometriePanel& panel = shown.Panel;
    panel.SetupEdits(&object.Object());
    ASSERT_TRUE(panel.Controller().HasPoint());
    // The tiles are asked after the panel painted, then shown.
    for (int i = 0; i < 200 && server.Requests().isEmpty(); ++i)
        QTest::qWait(10);
    // The loop above waits at most 200 times 10 ms, about two seconds, and ends with the first
    // request.
    ASSERT_FALSE(server.Requests().isEmpty());
    // A request seen by the server is not yet a tile on the panel; this runs the event loop a
    // little longer before the picture is taken.
    QTest::qWait(20);
    const QImage picture = panel.grab().toImage();
    // The tile of the point by the XYZ numbering at the level asked.
    const int level = server.Requests().front().split(u'/', Qt::SkipEmptyParts).value(1).toInt();
    // Web mercator runs from -half to +half on both axes, and level n divides each axis into 2^n
    // tiles.
    constexpr double half = 20037508.342789244;
    const int tiles = 1 << level;
    // Columns count from the west edge. At level 10, 20827508 / 40075017 * 1024 is about 532.19,
    // so column 532.
    const int column = static_cast<int>(std::floor((790000 + half) / (2 * half) * tiles));
    // Rows count from the north edge, hence half minus y. At level 10 this gives about 344.12, so
    // row 344.
    const int row = static_cast<int>(std::floor((half - 6570000) / (2 * half) * tiles));
    EXPECT_TRUE(server.Requests().contains(u"/tiles/%1/%2/%3.png"_s.arg(level).arg(column).arg(row)))
        << server.Requests().join(u' ').toStdString();
    const QPoint at = panel.Controller().MapToScreen(panel.Controller().ObjectPoint()).toPoint();
    // The pixel lies 12 below the point, not on it, and must have exactly this tile's colour; a
    // tile drawn one place off would fail.
    EXPECT_EQ(picture.pixelColor(at + QPoint(0, 12)), colour(column, row));
    EXPECT_TRUE(ImageMatchesReference(picture, u"editor-map-panel-background"_s));
    // A second grab paints the same view again and must not add to this count.
    const qsizetype asked = server.Requests().size();
    (void)panel.grab();
    EXPECT_EQ(server.Requests().size(), asked);
}
