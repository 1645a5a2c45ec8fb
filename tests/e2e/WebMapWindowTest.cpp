// The web map ("Web portal") started from the command of a query node and of an object node, on
// the walk's embedded database with its boreholes placed by their registration rows.

#include "BoreholeWalk.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TLoopbackHTTPServer.h"

#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerParams.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/ui/window/TBorlexVEZOScaleBar.h"
#include "gis/ui/window/TMethWebMap.h"
#include "gui/TDlgSelectEPSGCode.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QLabel>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace WebMapWindowTestDetail {

constexpr uint16_t TextWebMapCommand = 10124;

void AddBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& name)
{
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, name);
    ClickButton(driver, *editor, TB_Save);
    CloseEditor(driver);
}

// The registration row of the borehole of the name: its type, position and code.
void Place(const TWalkSite& site, const QString& name, const QString& type, double x, double y, int epsg)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"webmap"_s);
        db.setDatabaseName(site.DatabaseFile);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        ASSERT_TRUE(
            query.prepare(u"UPDATE BORLEX_LOC_LOCREG SET LOCTYPE = ?, XCOORD = ?, YCOORD = ?, EPSG = ? "
                          "WHERE LONGNAME = ?"_s));
        query.addBindValue(type);
        query.addBindValue(x);
        query.addBindValue(y);
        query.addBindValue(epsg);
        query.addBindValue(name);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        ASSERT_EQ(query.numRowsAffected(), 1) << name.toStdString();
    }
    QSqlDatabase::removeDatabase(u"webmap"_s);
}

QByteArray TilePng()
{
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(200, 230, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return bytes;
}

class WebMapWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site = StartOnEmbeddedDatabase(Driver);
        ASSERT_FALSE(HasFatalFailure());
        Server.Route = [this](const QString& path, QByteArray& body, QByteArray& type) {
            if (!path.startsWith(u"/osm/"_s) || !path.endsWith(u".png"_s))
                return false;
            body = Tile;
            type = "image/png";
            return true;
        };
        // The base map's tile server is a setting: here the test's own.
        BorlexConfig()->IniFile()->WriteString(u"System"_s, u"OSMTileServers"_s,
                                               Server.BaseURL() + u"/osm/"_s);
        for (const QString& name : {u"B 1"_s, u"B 2"_s})
            AddBorehole(Driver, Site, name);
    }

    // The web map started from the node's command; none when it did not open.
    TMethWebMap* Start(const QStringList& node)
    {
        Driver.SelectNode(node);
        Driver.ClickCommand(LocalizedString(TextWebMapCommand));
        Driver.Settle();
        return dynamic_cast<TMethWebMap*>(BorlexMethods().FindMethodForm(CWT_WebMap));
    }
    // Started as above, its first picture drawn with the tiles fetched.
    TMethWebMap* StartDrawn(const QStringList& node)
    {
        TMethWebMap* window = Start(node);
        Driver.ExpectAllWindowsSeen();
        if (window) {
            EXPECT_FALSE(window->Canvas()->ViewerImage().isNull());
            Driver.Settle();
        }
        return window;
    }
    void Close()
    {
        if (QToolButton* close = Driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_WebMap))) {
            Driver.Click(close);
            Driver.Settle();
        }
        EXPECT_EQ(BorlexMethods().FindMethodForm(CWT_WebMap), nullptr);
    }

    TBorlexWindowDriver Driver;
    TWalkSite Site;
    TLoopbackHTTPServer Server;
    const QByteArray Tile = TilePng();
};

} // namespace WebMapWindowTestDetail

using namespace WebMapWindowTestDetail;

// Objects that all carry codes show at once in Web Mercator over the tiles of the configured
// server, without previews and without asking.
TEST_F(WebMapWindow, ObjectsWithCodesShowAtOnceOverTheTiles)
{
    Place(Site, u"B 1"_s, u"TRMSTDV1"_s, 500000, 5800000, 25832);
    Place(Site, u"B 2"_s, u"TRMSTDV1"_s, 3500000, 5810000, 31467);
    TMethWebMap* window = Start(AllObjectsPath(Driver, Site));
    ASSERT_NE(window, nullptr);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window->windowTitle(), u"Web portal"_s);
    EXPECT_EQ(window->CoordinateSystemButton()->toolTip(), u"Please choose a coordinate system"_s);
    EXPECT_EQ(window->LabelsButton()->toolTip(), u"Label"_s);
    EXPECT_FALSE(window->CoordinateSystemButton()->icon().isNull());
    EXPECT_EQ(window->ShortInfo().CoordinateState, fullEPSG);
    EXPECT_TRUE(window->Previews().empty());
    EXPECT_FALSE(window->OptionsPanel()->isVisible());
    EXPECT_EQ(window->CodeInView(), 0);
    EXPECT_EQ(window->Viewer().CRS().EPSG(), 3857);
    // The scale bar at the map's lower right: 330 from its right edge, 35 from its bottom.
    const QWidget* bar = window->ScaleBar();
    EXPECT_EQ(bar->size(), QSize(300, 20));
    EXPECT_EQ(bar->x(), std::max(0, window->Canvas()->width() - 330));
    EXPECT_EQ(bar->y(), window->Canvas()->height() - 35);
    // The wheel zooms in about the pointer.
    const double zoom = window->Viewer().Zoom();
    QWheelEvent wheel(QPointF(window->Canvas()->rect().center()),
                      window->Canvas()->mapToGlobal(QPointF(window->Canvas()->rect().center())), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->Canvas(), &wheel);
    EXPECT_NEAR(window->Viewer().Zoom(), zoom * 1.25, zoom * 1e-9);
    // The zoomed view's tiles are fetched before the window closes: a fetch waits in an event loop
    // of its own, in which the close would free the layer it reads.
    EXPECT_FALSE(window->Canvas()->ViewerImage().isNull());
    Driver.Settle();
    ASSERT_EQ(window->Map()->VEZO_Layers()->Count(), 2);
    ASSERT_NE(window->ObjectLayer(), nullptr);
    const TW_GisLayerVector* objects = window->ObjectLayer()->TatukVectorLayer();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->ShapeCount(), 2);
    // The base map asks the loopback server for its tiles.
    EXPECT_TRUE(Driver.WaitFor([&] { return !Server.Requests().isEmpty(); }, 15000));
    for (const QString& request : Server.Requests())
        EXPECT_TRUE(request.startsWith(u"/osm/"_s) && request.endsWith(u".png"_s)) << request.toStdString();
    Close();
}

// The window closed from its button while the drawing of new tiles waits for the server (which
// holds the requests open) is freed once the drawing has returned, and the held tiles are answered.
TEST_F(WebMapWindow, ClosedWhileItsTilesAreFetchedItGoesAfterTheDrawing)
{
    Place(Site, u"B 1"_s, u"TRMSTDV1"_s, 500000, 5800000, 25832);
    Place(Site, u"B 2"_s, u"TRMSTDV1"_s, 3500000, 5810000, 31467);
    TMethWebMap* window = StartDrawn(AllObjectsPath(Driver, Site));
    ASSERT_NE(window, nullptr);
    QToolButton* close = Driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_WebMap));
    ASSERT_NE(close, nullptr);
    const QPointer<TMethWebMap> guard(window);
    QStringList held;
    Server.Hold = [&](const QString& path) {
        held.append(path);
        if (held.size() > 1)
            return;
        Driver.Click(close);
        QTimer::singleShot(0, &Server, [this] { Server.ReleaseHeld(); });
    };
    // Zoomed in far enough that the tiles of another level are asked.
    for (int i = 0; i < 4; ++i) {
        QWheelEvent wheel(QPointF(40, 40), window->Canvas()->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->Canvas(), &wheel);
    }
    EXPECT_TRUE(Driver.WaitFor([&] { return !held.isEmpty() && !guard; }, 15000));
    Driver.Settle();
    ASSERT_FALSE(held.isEmpty());
    EXPECT_EQ(guard, nullptr);
    EXPECT_EQ(BorlexMethods().FindMethodForm(CWT_WebMap), nullptr);
    for (const QString& path : held)
        EXPECT_TRUE(Server.Requests().contains(path)) << path.toStdString();
}

// A single object of type "ABDBKWEP" at (3500000, 5800000) without code fits only EPSG 31467 of
// its two systems (cs2cs: 9.000 E in 31467, 20.420 E in 31466): it is shown in that one, without
// previews, and the locator marks it.
TEST_F(WebMapWindow, AnUncodedObjectGetsItsOnlyCandidate)
{
    Place(Site, u"B 1"_s, u"ABDBKWEP"_s, 3500000, 5800000, 0);
    TMethWebMap* window = Start(BoreholePath(Driver, Site, u"B 1"_s));
    ASSERT_NE(window, nullptr);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window->Candidates(), std::vector<int32_t>{31467});
    EXPECT_TRUE(window->Previews().empty());
    EXPECT_EQ(window->CodeInView(), 31467);
    EXPECT_TRUE(window->LocatorPanel()->isVisible());
    ASSERT_NE(window->ObjectLayer(), nullptr);
    EXPECT_EQ(window->ObjectLayer()->LayerEPSGCode(), 31467u);

    // The pointer over the object: its longitude and latitude, and its place in the object's
    // system (cs2cs EPSG:31467 -> EPSG:4326: 8.998936 E, 52.333393 N), within a pixel or two.
    TW_MapCanvas* canvas = window->Canvas();
    QTest::mouseMove(canvas, canvas->rect().center());
    Driver.Settle();
    const auto number = [&](int panel) { return window->StatusPanel(panel)->text().toDouble(); };
    EXPECT_NEAR(number(0), 8.998936, 1e-4) << window->StatusPanel(0)->text().toStdString();
    EXPECT_NEAR(number(1), 52.333393, 1e-4) << window->StatusPanel(1)->text().toStdString();
    EXPECT_NEAR(number(2), 3500000, 5) << window->StatusPanel(2)->text().toStdString();
    EXPECT_NEAR(number(3), 5800000, 5) << window->StatusPanel(3)->text().toStdString();

    // The labels are the query's label macro (the walk's query labels by "{LONGNAME}"); "Label"
    // hides them, and the choice is kept when the window closes.
    EXPECT_TRUE(window->LabelsShown());
    EXPECT_TRUE(window->LabelsButton()->isChecked());
    Driver.Click(window->LabelsButton());
    EXPECT_FALSE(window->LabelsShown());
    EXPECT_FALSE(window->LabelsButton()->isChecked());
    EXPECT_EQ(window->ObjectLayer()->TatukLayer()->Params().Value(u"Label.Visible"_s), u"NO"_s);
    EXPECT_EQ(window->ObjectLayer()->TatukLayer()->Params().Value(u"Label.Field"_s), u"LONGNAME"_s);
    Close();
    EXPECT_FALSE(ExtReg_ReadBool(u"ChildWindows\\"_s, u"MapView"_s, u"ShowLabels"_s, true));
}

// Objects of two types, none with a code, are refused with "2" of "2"; an object of a type outside
// the table opens the coordinate-system dialog; an object at (0, 0) shows nothing and asks nothing.
TEST_F(WebMapWindow, MixedTypesAreRefusedAnUnknownTypeAsksAndNoPositionShowsNothing)
{
    Place(Site, u"B 1"_s, u"TRMSTDV1"_s, 3500000, 5800000, 0);
    Place(Site, u"B 2"_s, u"TRMKRZV1"_s, 3501000, 5801000, 0);
    QStringList errors;
    Driver.OnErrorDialog([&](const QStringList& lines) { errors = lines; });
    TMethWebMap* window = Start(AllObjectsPath(Driver, Site));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(errors.join(u'\n').contains(u"2 of 2 objects have no EPSG information."_s))
        << errors.join(u'\n').toStdString();
    if (window)
        EXPECT_EQ(window->ObjectLayer(), nullptr);
    Close();

    Place(Site, u"B 1"_s, u"NOSUCHTY"_s, 3500000, 5800000, 0);
    bool asked = false;
    Driver.OnWindow<TDlgSelectEPSGCode>([&](TDlgSelectEPSGCode& dialog) {
        asked = true;
        EXPECT_FALSE(dialog.DontShowAgain()->isVisible());
        Driver.Dismiss(dialog);
    });
    window = Start(BoreholePath(Driver, Site, u"B 1"_s));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(asked);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ObjectLayer(), nullptr) << "nothing is shown after Cancel";
    Close();

    Place(Site, u"B 1"_s, u"ABDBKWEP"_s, 0, 0, 0);
    window = Start(BoreholePath(Driver, Site, u"B 1"_s));
    Driver.ExpectAllWindowsSeen();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ShortInfo().DataExtent.Empty);
    EXPECT_TRUE(window->Candidates().empty());
    EXPECT_EQ(window->ObjectLayer(), nullptr);
    Close();
}

// Uncoded objects of "TRMSENBL" in UTM coordinates fit three zones (cs2cs: 3, 9 and 15 E): the
// options open with a preview of each, side by side, the first highlighted and shown; a click on
// the second shows its system, a double click on the third closes the options and shows that one.
TEST_F(WebMapWindow, SeveralCandidatesArePreviewedAndOneIsPicked)
{
    Place(Site, u"B 1"_s, u"TRMSENBL"_s, 500000, 5800000, 0);
    Place(Site, u"B 2"_s, u"TRMSENBL"_s, 501000, 5801000, 0);
    TMethWebMap* window = Start(AllObjectsPath(Driver, Site));
    ASSERT_NE(window, nullptr);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window->Candidates(), (std::vector<int32_t>{25831, 25832, 25833}));
    ASSERT_EQ(window->Previews().size(), 3u);
    EXPECT_TRUE(window->OptionsPanel()->isVisible());
    EXPECT_EQ(window->OptionsPanel()->height(), 320);
    EXPECT_EQ(window->CodeInView(), 25831);
    for (size_t i = 0; i < 3; ++i) {
        const TMapPreviewItem& item = window->Previews()[i];
        EXPECT_EQ(item.Panel->geometry(), QRect(int(i) * 300 + 5, 5, 300, 300));
        EXPECT_EQ(item.MapImage->geometry(), QRect(4, 18, 292, 278));
        EXPECT_FALSE(item.MapImage->pixmap().isNull());
        EXPECT_FALSE(item.LocatorImage->isVisible());
    }
    EXPECT_EQ(window->Previews()[1].Caption->text(), u"ETRS89 / UTM zone 32N"_s);
    EXPECT_EQ(window->Map()->VEZO_Layers()->Count(), 2) << "the previews leave no layer behind";

    QWidget* second = window->Previews()[1].Panel;
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(150, 150));
    Driver.Settle();
    EXPECT_EQ(window->CodeInView(), 25832);
    EXPECT_EQ(window->ObjectLayer()->LayerEPSGCode(), 25832u);
    EXPECT_TRUE(window->OptionsPanel()->isVisible());
    QWidget* third = window->Previews()[2].Panel;
    QTest::mouseDClick(third, Qt::LeftButton, {}, QPoint(150, 150));
    Driver.Settle();
    EXPECT_EQ(window->CodeInView(), 25833);
    EXPECT_FALSE(window->OptionsPanel()->isVisible());
    EXPECT_EQ(window->Map()->VEZO_Layers()->Count(), 2);
    Close();
}

namespace WebMapWindowTestDetail {

QString StoredINVID(const TWalkSite& site, const QString& name)
{
    QString invid;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"webmapid"_s);
        db.setDatabaseName(site.DatabaseFile);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        EXPECT_TRUE(query.prepare(u"SELECT INVID FROM BORLEX_LOC_LOCREG WHERE LONGNAME = ?"_s));
        query.addBindValue(name);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        if (query.next())
            invid = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(u"webmapid"_s);
    return invid;
}

// The client point of a position in Web Mercator.
QPoint ClientPoint(const TMethWebMap& window, double x, double y)
{
    double px = 0;
    double py = 0;
    window.Viewer().MapToClient(x, y, px, py);
    return QPointF(px, py).toPoint();
}

// The object pop-up opened by a left click at the point; none when it did not open.
QMenu* PressForMenu(TBorlexWindowDriver& driver, TMethWebMap& window, QPoint at)
{
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, at);
    QMenu* menu = window.ObjectMenu();
    return driver.WaitFor([menu] { return menu->isVisible(); }, 3000) ? menu : nullptr;
}

// A click on the menu's entry of the name; the editor it starts, once open.
TBorlexMethodForm* ChooseEntry(TBorlexWindowDriver& driver, QMenu& menu, const QString& entry,
                               TMethodIdent editor)
{
    QAction* chosen = menu.findChild<QAction*>(entry);
    if (!chosen) {
        ADD_FAILURE() << "no entry " << entry.toStdString();
        return nullptr;
    }
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(chosen).center());
    driver.Settle();
    EXPECT_FALSE(menu.isVisible());
    TBorlexMethodForm* form = nullptr;
    driver.WaitFor([&] { return (form = BorlexMethods().FindMethodForm(editor)) != nullptr; }, 5000);
    EXPECT_NE(form, nullptr);
    return form;
}

// "B 2" at (500500, 5800500) in EPSG 25832 is (1002692.6628, 6864531.7177) in Web Mercator (cs2cs).
constexpr double B2X = 1002692.6628;
constexpr double B2Y = 6864531.7177;

} // namespace WebMapWindowTestDetail

// A press on an object opens the pop-up with its data management and measurement data; each
// selects the object's node below the query and opens its editor there.
TEST_F(WebMapWindow, APressOnAnObjectOpensItsEditorsFromThePopup)
{
    Place(Site, u"B 1"_s, u"TRMSTDV1"_s, 500000, 5800000, 25832);
    Place(Site, u"B 2"_s, u"TRMSTDV1"_s, 500500, 5800500, 25832);
    const QString invid = StoredINVID(Site, u"B 2"_s);
    ASSERT_EQ(invid.size(), 16) << invid.toStdString();
    const QStringList b2 = BoreholePath(Driver, Site, u"B 2"_s);
    TMethWebMap* window = StartDrawn(AllObjectsPath(Driver, Site));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ObjectLayer(), nullptr);

    struct TCase
    {
        QString Entry;
        QString Caption;
        TMethodIdent Editor;
    };
    const TCase cases[] = {
        {u"PopupBE"_s, u"Data management"_s, CWT_BASEditor},
        {u"PopupME"_s, u"Measurement data"_s, CWT_MESEditor},
    };
    for (const TCase& entry : cases) {
        SCOPED_TRACE(entry.Entry.toStdString());
        // Three pixels beside the object still hit it.
        QMenu* menu = PressForMenu(Driver, *window, ClientPoint(*window, B2X, B2Y) + QPoint(3, 0));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(window->ClickedObjectID(), invid);
        const QList<QAction*> entries = menu->actions();
        ASSERT_EQ(entries.size(), 2);
        EXPECT_EQ(entries[0]->text(), u"Data management"_s);
        EXPECT_EQ(entries[1]->text(), u"Measurement data"_s);
        for (const QAction* action : entries) {
            EXPECT_EQ(action->toolTip(), action->text());
            EXPECT_FALSE(action->icon().isNull());
        }
        TBorlexMethodForm* editor = ChooseEntry(Driver, *menu, entry.Entry, entry.Editor);
        EXPECT_EQ(Driver.SelectedPath(), b2);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->WOMClass(), nullptr);
        EXPECT_EQ(editor->WOMClass()->INV_ID(), invid);
        EXPECT_EQ(menu->findChild<QAction*>(entry.Entry)->text(), entry.Caption);
        if (QToolButton* close = Driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(entry.Editor))) {
            Driver.Click(close);
            Driver.Settle();
        }
        EXPECT_EQ(BorlexMethods().FindMethodForm(entry.Editor), nullptr);
        window = dynamic_cast<TMethWebMap*>(BorlexMethods().FindMethodForm(CWT_WebMap));
        ASSERT_NE(window, nullptr);
    }
    Close();
}

// Started on an object node, the pop-up's data management opens the editor on that node itself.
TEST_F(WebMapWindow, OnAnObjectNodeThePopupOpensTheNodeItself)
{
    Place(Site, u"B 2"_s, u"TRMSTDV1"_s, 500500, 5800500, 25832);
    const QString invid = StoredINVID(Site, u"B 2"_s);
    const QStringList b2 = BoreholePath(Driver, Site, u"B 2"_s);
    TMethWebMap* window = StartDrawn(b2);
    ASSERT_NE(window, nullptr);
    QMenu* menu = PressForMenu(Driver, *window, ClientPoint(*window, B2X, B2Y));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(window->ClickedObjectID(), invid);
    TBorlexMethodForm* editor = ChooseEntry(Driver, *menu, u"PopupBE"_s, CWT_BASEditor);
    EXPECT_EQ(Driver.SelectedPath(), b2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->WOMClass()->INV_ID(), invid);
    CloseEditor(Driver);
    Close();
}

// A press beside the objects drags the map: the picture follows the mouse, and on the release the
// centre moves against the drag by its pixels; no menu opens, and the map has the focus.
TEST_F(WebMapWindow, APressBesideTheObjectsPansTheMap)
{
    Place(Site, u"B 1"_s, u"TRMSTDV1"_s, 500000, 5800000, 25832);
    Place(Site, u"B 2"_s, u"TRMSTDV1"_s, 500500, 5800500, 25832);
    TMethWebMap* window = StartDrawn(AllObjectsPath(Driver, Site));
    ASSERT_NE(window, nullptr);
    TW_MapCanvas* canvas = window->Canvas();
    const TGisExtent before = window->Viewer().VisibleExtent();
    const double zoom = window->Viewer().Zoom();
    ASSERT_GT(zoom, 0);
    const QPoint start(20, 30);
    const QPoint end(60, 60);
    QTest::mousePress(canvas, Qt::LeftButton, {}, start);
    QTest::mouseMove(canvas, end);
    EXPECT_EQ(canvas->PanOffset(), QPointF(40, 30));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, end);
    Driver.Settle();
    EXPECT_FALSE(window->ObjectMenu()->isVisible());
    EXPECT_TRUE(window->ClickedObjectID().isEmpty());
    EXPECT_TRUE(canvas->PanOffset().isNull());
    const TGisExtent after = window->Viewer().VisibleExtent();
    EXPECT_NEAR(after.CenterX(), before.CenterX() - 40 / zoom, 1e-6 / zoom);
    EXPECT_NEAR(after.CenterY(), before.CenterY() + 30 / zoom, 1e-6 / zoom);
    EXPECT_NEAR(window->Viewer().Zoom(), zoom, zoom * 1e-9);
    EXPECT_EQ(canvas->window()->focusWidget(), canvas);
    Close();
}
