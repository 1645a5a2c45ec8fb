#include "GisTestSupport.h"
#include "TLoopbackHTTPServer.h"
#include "TW_ImageCheck.h"

#include "gis/kernel/TW_GisLayerWeb.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "gis/kernel/TW_GisTileCache.h"
#include "gis/kernel/TW_GisWMSCapabilities.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_TMSConfig.h"

#include "foundation/resources/LocalizedString.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisWebLayersTest {

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The picture the test WMS server answers: four blocks (red, green / blue, yellow) of the size
// asked, whatever the extent.
QImage Blocks(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, width / 2, height / 2), Qt::red);
    painter.fillRect(QRect(width / 2, 0, width - width / 2, height / 2), Qt::green);
    painter.fillRect(QRect(0, height / 2, width / 2, height - height / 2), Qt::blue);
    painter.fillRect(QRect(width / 2, height / 2, width - width / 2, height - height / 2), Qt::yellow);
    return image;
}

// The colour of the test tile service's tile: one colour per column and row.
QColor TileColour(int column, int row)
{
    return QColor((column * 70) % 256, (row * 90) % 256, 160);
}

// A WMS server under "/wms" (capabilities as XML, GetMap as blocks) and XYZ tiles under
// "/tiles/z/x/y.png"; other paths answer 404.
void ServeMaps(TLoopbackHTTPServer& server)
{
    server.Route = [](const QString& path, QByteArray& body, QByteArray& type) {
        const QUrl url(u"http://127.0.0.1"_s + path);
        if (url.path() == u"/wms"_s) {
            const QUrlQuery query(url);
            const QString request = query.queryItemValue(u"REQUEST"_s);
            if (request == u"GetCapabilities"_s) {
                body = "<?xml version=\"1.0\"?><WMT_MS_Capabilities version=\"1.1.1\"/>";
                type = "application/vnd.ogc.wms_xml";
                return true;
            }
            if (request == u"GetMap"_s) {
                body = Png(Blocks(query.queryItemValue(u"WIDTH"_s).toInt(), query.queryItemValue(u"HEIGHT"_s).toInt()));
                type = "image/png";
                return true;
            }
            return false;
        }
        if (url.path() == u"/text"_s) {
            body = "<html>no picture</html>";
            type = "text/html";
            return true;
        }
        const QStringList parts = url.path().split(u'/', Qt::SkipEmptyParts);
        if (parts.size() == 4 && parts[0] == u"tiles"_s && parts[3].endsWith(u".png"_s)) {
            QImage tile(256, 256, QImage::Format_RGB32);
            tile.fill(TileColour(parts[2].toInt(), QString(parts[3]).chopped(4).toInt()));
            body = Png(tile);
            type = "image/png";
            return true;
        }
        return false;
    };
}

QUrlQuery QueryOf(const QString& path)
{
    return QUrlQuery(QUrl(u"http://127.0.0.1"_s + path));
}

// A map in the system with an empty load pass done, so that layers added to it go into the viewer.
struct TWebMap
{
    explicit TWebMap(uint32_t epsg)
    {
        Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        Map->MapSettings()->SetEPSGCode(epsg);
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Viewer.SetCRS(TW_GisCRS::FromEPSG(static_cast<int32_t>(epsg)));
        Viewer.SetDPI(96);
    }
    std::unique_ptr<TWClass_VEZO_Map> Map;
    TW_GisViewer Viewer;
};

} // namespace GisWebLayersTest

using namespace GisWebLayersTest;

// The built-in services in their order with their definitions; the list is written to its file
// and read back; a missing file changes nothing, a file of another kind raises and changes nothing.
TEST(GisTileConfigurations, DefaultsAreWrittenAndReadBackAndTheOSMEntryIsFoundByName)
{
    auto configs = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    EXPECT_EQ(configs->GetDefaultOSMConfig(), nullptr);
    configs->PrepareDefaults();
    ASSERT_EQ(configs->Count(), 2);
    EXPECT_EQ(configs->Config(0)->ServiceName(), u"OpenStreetMaps Tiles"_s);
    EXPECT_EQ(configs->Config(0)->ServiceDescription(), u"map based on OSM data"_s);
    EXPECT_EQ(configs->Config(1)->ServiceName(), u"NASA BMNG"_s);
    const QStringList osm = configs->Config(0)->ServiceConfigString().split(u"\r\n"_s);
    EXPECT_EQ(osm.mid(0, 5), (QStringList{u"[TatukGIS Layer]"_s, u"Storage=WEBTILES"_s, u"Type=TMS"_s,
                                          u"Name=tatukgis_osm"_s, u"Caption=OpenStreetMaps Tiles"_s}));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(osm.value(4 + i).startsWith(u"Url%1=https://"_s.arg(i))) << osm.value(4 + i).toStdString();
    EXPECT_EQ(osm.last(), u"Format=png"_s);
    const QString imagery = configs->Config(1)->ServiceConfigString();
    for (const QString& line : {u"XMin=-180"_s, u"YMin=-166"_s, u"XMax=332"_s, u"YMax=90"_s, u"Extent.YMin=-90"_s,
                                u"TileWidth=480"_s, u"StartLevelForced=2"_s, u"EndLevel=7"_s, u"EPSG=4326"_s})
        EXPECT_TRUE(imagery.split(u"\r\n"_s).contains(line)) << line.toStdString();
    EXPECT_EQ(configs->GetDefaultOSMConfig(), configs->Config(0));
    configs->Config(0)->SetServiceName(u"openstreetmaps TILES"_s);
    EXPECT_EQ(configs->GetDefaultOSMConfig(), configs->Config(0));

    QTemporaryDir folder;
    const QString file = folder.filePath(u"TMSConfig.cfg"_s);
    configs->WriteConfig(file);
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    EXPECT_FALSE(read->PrepareFromConfig(folder.filePath(u"missing.cfg"_s)));
    EXPECT_EQ(read->Count(), 0);
    ASSERT_TRUE(read->PrepareFromConfig(file));
    ASSERT_EQ(read->Count(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(read->Config(i)->ServiceName(), configs->Config(i)->ServiceName());
        EXPECT_EQ(read->Config(i)->ServiceConfigString(), configs->Config(i)->ServiceConfigString());
    }
    // Another kind of stream under the name keeps what was read.
    const QString foreign = folder.filePath(u"foreign.cfg"_s);
    TW_Borlex::CreateRoot<TWClass_VEZO_Map>()->SaveBorlexClassToFile(foreign);
    EXPECT_EQ(RaisedBy([&] { read->PrepareFromConfig(foreign); }).Number, 1633);
    EXPECT_EQ(read->Count(), 2);
}

// The tile grid of WMS requests: the imagery entry over the whole world at 0.375 degrees a pixel
// asks level 2, tiles of 128 degrees (480 pixels) from the grid's upper left corner (-180, 90).
TEST(GisTileConfigurations, TileRequestsOfAWmsGridFollowTheGridFromItsUpperLeftCorner)
{
    auto configs = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    configs->PrepareDefaults();
    // Test runs ask this machine only: the imagery server's address is put on the loopback.
    const QString local = u"http://127.0.0.1:9/wms"_s;
    const auto layer = TW_GisLayerWeb::CreateTiles(
        u"NASA"_s, QString(configs->Config(1)->ServiceConfigString()).replace(TWClass_VEZO_TMSConfigs::DefaultImageryServer(), local));
    const QStringList urls =
        layer->RequestURLs(TGisExtent::Of(-180, -90, 180, 90), 960, 480, TW_GisCRS::FromEPSG(4326));
    // Three columns (-180, -52, 76) and two rows (90 .. -38, -38 .. -166).
    ASSERT_EQ(urls.size(), 6);
    EXPECT_TRUE(urls[0].endsWith(u"&width=480&height=480&bbox=-180,-38,-52,90"_s)) << urls[0].toStdString();
    EXPECT_TRUE(urls[2].endsWith(u"&bbox=76,-38,204,90"_s)) << urls[2].toStdString();
    EXPECT_TRUE(urls[3].endsWith(u"&bbox=-180,-166,-52,-38"_s)) << urls[3].toStdString();
    EXPECT_TRUE(urls[0].startsWith(local + u"?request=GetMap&layers=BMNG&srs=EPSG:4326"_s)) << urls[0].toStdString();
}

// A WMS layer of the map asks its server once for the drawn extent in the map's system at the
// drawn size, and the picture it gets is drawn there.
TEST(GisWebLayers, AWmsLayerAsksTheDrawnExtentInTheMapsSystemAndDrawsTheAnswer)
{
    TLoopbackHTTPServer server;
    ServeMaps(server);
    TWebMap web(25832);
    TWClass_VEZO_LayerADC* layer =
        web.Map->PrepareWMSLayer(server.BaseURL() + u"/wms"_s, u"Blocks"_s, u"image/png"_s, u"BLOCKS"_s);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    EXPECT_TRUE(web.Map->HasWebLayer());
    EXPECT_EQ(layer->SpecialParamString(),
              u"LAYER=BLOCKS\r\nPATH="_s + server.BaseURL() + u"/wms\r\nFORMAT=image/png\r\nEPSG=25832"_s);
    ASSERT_NE(layer->TatukLayer(), nullptr);
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(QueryOf(server.Requests()[0]).queryItemValue(u"REQUEST"_s), u"GetCapabilities"_s);

    web.Viewer.SetPixelSize(400, 200);
    web.Viewer.SetVisibleExtent(TGisExtent::Of(500000, 5760000, 504000, 5762000));
    const QImage drawn = TW_GisRenderer(web.Viewer).RenderVisible();
    ASSERT_EQ(server.Requests().size(), 2);
    const QUrlQuery asked = QueryOf(server.Requests()[1]);
    EXPECT_EQ(QUrl(u"http://h"_s + server.Requests()[1]).path(), u"/wms"_s);
    const QList<std::pair<QString, QString>> expected = {
        {u"SERVICE"_s, u"WMS"_s},          {u"VERSION"_s, u"1.1.1"_s},
        {u"REQUEST"_s, u"GetMap"_s},       {u"LAYERS"_s, u"BLOCKS"_s},
        {u"SRS"_s, u"EPSG:25832"_s},       {u"BBOX"_s, u"500000,5760000,504000,5762000"_s},
        {u"WIDTH"_s, u"400"_s},            {u"HEIGHT"_s, u"200"_s},
        {u"FORMAT"_s, u"image/png"_s},     {u"STYLES"_s, QString()},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(asked.queryItemValue(key), value) << key.toStdString();
    for (const auto& [x, y, colour] : {std::tuple{100, 50, QColor(Qt::red)}, {300, 50, QColor(Qt::green)},
                                        {100, 150, QColor(Qt::blue)}, {300, 150, QColor(Qt::yellow)}})
        EXPECT_EQ(drawn.pixelColor(x, y), colour) << x << "," << y;
    EXPECT_TRUE(ImageMatchesReference(drawn, u"gis-wms-layer"_s));
    EXPECT_TRUE(static_cast<const TW_GisLayerWeb*>(layer->TatukLayer())->Errors().isEmpty());
}

// A tile layer made from a service configuration asks the XYZ tiles under the drawn extent of a
// web-mercator map (level 2: the tiles 1/1 and 2/1 fill 512 x 256 pixels exactly), puts them side
// by side, and asks nothing again for the same drawing.
TEST(GisWebLayers, ATileLayerAsksTheTilesUnderTheDrawnExtentAndPutsThemTogether)
{
    TLoopbackHTTPServer server;
    ServeMaps(server);
    TWebMap web(3857);
    auto config = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfig>();
    config->SetServiceName(u"Test tiles"_s);
    config->SetServiceConfigString(u"[TatukGIS Layer]\r\nStorage=WEBTILES\r\nType=TMS\r\nUrl1="_s + server.BaseURL() +
                                   u"/tiles/\r\nFormat=png"_s);
    TWClass_VEZO_LayerADC* layer = web.Map->PrepareTMSLayer(*config, UseCompleteLoading);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    EXPECT_EQ(layer->DisplayName(), u"Test tiles"_s);
    EXPECT_TRUE(server.Requests().isEmpty());

    constexpr double quarter = 20037508.342789244 / 2;
    web.Viewer.SetPixelSize(512, 256);
    web.Viewer.SetVisibleExtent(TGisExtent::Of(-quarter, 0, quarter, quarter));
    const QImage drawn = TW_GisRenderer(web.Viewer).RenderVisible();
    EXPECT_EQ(server.Requests(), (QStringList{u"/tiles/2/1/1.png"_s, u"/tiles/2/2/1.png"_s}));
    EXPECT_EQ(drawn.pixelColor(128, 128), TileColour(1, 1));
    EXPECT_EQ(drawn.pixelColor(384, 128), TileColour(2, 1));
    EXPECT_TRUE(ImageMatchesReference(drawn, u"gis-tile-layer"_s));
    (void)TW_GisRenderer(web.Viewer).RenderVisible();
    EXPECT_EQ(server.Requests().size(), 2);
}

namespace GisWebLayersTest {

// The tile cache of one test: a folder of its own and the limits it sets, the user's afterwards.
struct TTileCacheScope
{
    explicit TTileCacheScope(qint64 maxBytes = TW_GisTileCache::DefaultMaxBytes)
    {
        TW_GisTileCache::SetFolder(Folder.path());
        TW_GisTileCache::SetLimits(maxBytes, TW_GisTileCache::DefaultMaxAgeDays);
    }
    ~TTileCacheScope()
    {
        TW_GisTileCache::SetFolder(QString());
        TW_GisTileCache::SetLimits(TW_GisTileCache::DefaultMaxBytes, TW_GisTileCache::DefaultMaxAgeDays);
    }
    QStringList Files() const { return QDir(Folder.path()).entryList({u"*.tile"_s}, QDir::Files); }
    QTemporaryDir Folder;
};

// The tile layer of a loopback XYZ service drawn over the extent at 256 pixels a tile.
QImage DrawnTiles(const TLoopbackHTTPServer& server, const TGisExtent& extent, int width, int height,
                  TW_GisLayerWeb** made = nullptr, qint64 maxKept = TW_GisLayerWeb::DefaultMaxKeptBytes)
{
    static std::unique_ptr<TW_GisLayerWeb> layer;
    layer = TW_GisLayerWeb::CreateTiles(u"Tiles"_s, u"[TatukGIS Layer]\r\nType=TMS\r\nUrl1="_s + server.BaseURL() +
                                                        u"/tiles/\r\nFormat=png"_s);
    layer->SetMaxKeptBytes(maxKept);
    if (made)
        *made = layer.get();
    return layer->Image(extent, width, height, TW_GisCRS::FromEPSG(3857));
}

} // namespace GisWebLayersTest

using namespace GisWebLayersTest;

// Tiles once fetched are kept on disk: a new layer of the same service draws them without asking
// the server; a damaged or outdated kept tile is asked again.
TEST(GisTileCache, AFetchedTileIsDrawnFromDiskAndADamagedOrOldOneIsAskedAgain)
{
    TTileCacheScope cache;
    TLoopbackHTTPServer server;
    ServeMaps(server);
    constexpr double quarter = 20037508.342789244 / 2;
    const TGisExtent extent = TGisExtent::Of(-quarter, 0, quarter, quarter);
    const QImage first = DrawnTiles(server, extent, 512, 256);
    EXPECT_EQ(server.Requests(), (QStringList{u"/tiles/2/1/1.png"_s, u"/tiles/2/2/1.png"_s}));
    ASSERT_EQ(cache.Files().size(), 2);
    for (const QString& name : cache.Files())
        EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{64}\\.tile$"_s).match(name).hasMatch()) << name.toStdString();

    const QImage again = DrawnTiles(server, extent, 512, 256);
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again.pixelColor(128, 128), TileColour(1, 1));

    // One kept tile damaged, the other a week and a day old: both are asked again.
    const QStringList files = cache.Files();
    {
        QFile damaged(cache.Folder.filePath(files[0]));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("no picture");
    }
    {
        QFile old(cache.Folder.filePath(files[1]));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-8), QFileDevice::FileModificationTime));
    }
    const QImage renewed = DrawnTiles(server, extent, 512, 256);
    EXPECT_EQ(server.Requests().size(), 4);
    EXPECT_EQ(renewed, first);
    EXPECT_EQ(cache.Files().size(), 2);
}

// Neither cache grows past its bound: the disk cache drops the tiles read longest ago, the layer's
// memory drops pictures while a drawing still shows every tile it asked.
TEST(GisTileCache, TheCachesStayWithinTheirBounds)
{
    TLoopbackHTTPServer server;
    ServeMaps(server);
    constexpr double half = 20037508.342789244;
    // One tile's bytes as the server sends them.
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(TileColour(0, 0));
    const qint64 tileBytes = Png(tile).size();
    TTileCacheScope cache(tileBytes * 25);
    // Level 3 over the whole world: 64 tiles, far more than the bound holds.
    TW_GisLayerWeb* layer = nullptr;
    const qint64 maxKept = 10LL * 256 * 256 * 4;
    const QImage world = DrawnTiles(server, TGisExtent::Of(-half, -half, half, half), 2048, 2048, &layer, maxKept);
    EXPECT_EQ(server.Requests().size(), 64);
    EXPECT_LE(TW_GisTileCache::UsedBytes(), tileBytes * 25);
    EXPECT_GE(cache.Files().size(), 20);
    EXPECT_LE(cache.Files().size(), 25);
    // The first tiles went, the last one stays.
    const auto kept = [&](const QString& path) {
        const QByteArray hash =
            QCryptographicHash::hash((server.BaseURL() + path).toUtf8(), QCryptographicHash::Sha256).toHex();
        return cache.Files().contains(QString::fromLatin1(hash) + u".tile"_s);
    };
    EXPECT_FALSE(kept(u"/tiles/3/0/0.png"_s));
    EXPECT_TRUE(kept(u"/tiles/3/7/7.png"_s));
    EXPECT_LE(layer->KeptBytes(), maxKept);
    EXPECT_GT(layer->KeptBytes(), 0);
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(world.pixelColor(column * 256 + 128, row * 256 + 128), TileColour(column, row))
                << column << "/" << row;
}

namespace GisWebLayersTest {

// The capabilities requests a server got.
qsizetype CapabilitiesRequests(const TLoopbackHTTPServer& server)
{
    qsizetype count = 0;
    for (const QString& path : server.Requests())
        count += QueryOf(path).queryItemValue(u"REQUEST"_s) == u"GetCapabilities"_s ? 1 : 0;
    return count;
}

// Runs a thread pass of the map to its end.
void LoadInThreads(TWClass_VEZO_Map& map, TW_GisViewer& viewer)
{
    QEventLoop loop;
    map.OnMapLoaded = [&loop] { loop.quit(); };
    map.LoadMapSettings(&viewer, UseThreadLoading);
    if (!map.LoadPassEnded())
        loop.exec();
    map.OnMapLoaded = nullptr;
}

} // namespace GisWebLayersTest

// The layers of one server ask it once per load pass, also from the loader threads; each pass asks
// again. A server that fails fails every layer of it with its reason, asked once.
TEST(GisWebLayers, TheLayersOfOneServerAskItOncePerPass)
{
    TLoopbackHTTPServer server;
    ServeMaps(server);
    TWebMap web(25832);
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
        web.Map->PrepareWMSLayer(server.BaseURL() + u"/wms"_s, name, u"image/png"_s, name);
    EXPECT_EQ(CapabilitiesRequests(server), 1);
    for (TWClass_VEZO_LayerElementar* layer : web.Map->VEZO_Layers()->AllLayers())
        EXPECT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();

    LoadInThreads(*web.Map, web.Viewer);
    EXPECT_EQ(CapabilitiesRequests(server), 2);
    EXPECT_EQ(web.Viewer.LayerCount(), 3);

    TWebMap failing(25832);
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
        failing.Map->PrepareWMSLayer(server.BaseURL() + u"/nothing"_s, name, u"image/png"_s, name);
    LoadInThreads(*failing.Map, failing.Viewer);
    EXPECT_EQ(server.Requests().filter(u"/nothing?"_s).size(), 2);
    for (TWClass_VEZO_LayerElementar* layer : failing.Map->VEZO_Layers()->AllLayers()) {
        ASSERT_TRUE(layer->HasLoadErrors());
        EXPECT_EQ(layer->ErrorStack().value(0), LocalizedStringFmt(4876, {layer->DisplayName()}));
        EXPECT_TRUE(layer->ErrorStack().value(1).contains(u"HTTP 404"_s)) << layer->ErrorText().toStdString();
    }
    EXPECT_EQ(failing.Viewer.LayerCount(), 0);
}

// A server that is gone, gives 404, gives no picture or does not answer: the layer reports the
// reason with its name, or draws nothing and keeps the reason; nothing waits past the time-out.
TEST(GisWebLayers, AFailingServerGivesItsReasonAndNeverHangs)
{
    QString goneURL;
    {
        TLoopbackHTTPServer gone;
        goneURL = gone.BaseURL() + u"/wms"_s;
    }
    TWebMap web(25832);
    TWClass_VEZO_LayerADC* layer = web.Map->PrepareWMSLayer(goneURL, u"Gone"_s, QString(), u"BLOCKS"_s);
    ASSERT_TRUE(layer->HasLoadErrors());
    EXPECT_EQ(layer->ErrorStack().value(0), LocalizedStringFmt(4876, {u"Gone"_s}));
    EXPECT_TRUE(layer->ErrorText().contains(LocalizedStringFmt(11382, {goneURL, u""_s}).trimmed()))
        << layer->ErrorText().toStdString();
    EXPECT_EQ(layer->TatukLayer(), nullptr);

    TLoopbackHTTPServer server;
    ServeMaps(server);
    const QString capabilities = u"/silent?SERVICE=WMS&REQUEST=GetCapabilities&VERSION=1.1.1"_s;
    server.Silent.insert(capabilities);
    const auto silent = TW_GisLayerWeb::CreateWMS(u"Silent"_s, server.BaseURL() + u"/silent"_s, u"A"_s, QString(), 0);
    silent->SetTimeoutMs(300);
    const TRaised raised = RaisedBy([&] { silent->CheckService(); });
    EXPECT_EQ(raised.Text(), LocalizedStringFmt(11380, {QString(server.BaseURL() + u"/silent"_s), u"0.3"_s}));

    struct TCase
    {
        QString Path;
        uint16_t Text;
    };
    for (const TCase& c : {TCase{u"/silent"_s, 11380}, TCase{u"/nothing"_s, 11382}, TCase{u"/text"_s, 11381}}) {
        auto failing = TW_GisLayerWeb::CreateWMS(u"L"_s, server.BaseURL() + c.Path, u"A"_s, QString(), 0);
        failing->SetTimeoutMs(300);
        if (c.Text == 11380)
            server.Silent.insert(c.Path + u"?SERVICE=WMS&VERSION=1.1.1&REQUEST=GetMap&LAYERS=A&STYLES=&SRS=EPSG:25832"
                                      u"&BBOX=0,0,10,10&WIDTH=10&HEIGHT=10&FORMAT=image/png&TRANSPARENT=TRUE"_s);
        const QImage image = failing->Image(TGisExtent::Of(0, 0, 10, 10), 10, 10, TW_GisCRS::FromEPSG(25832));
        EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0) << c.Path.toStdString();
        ASSERT_EQ(failing->Errors().size(), 1) << c.Path.toStdString();
        // The text with the asked address (the GetMap request) in its first place.
        const QString text = LocalizedString(c.Text);
        const QString& error = failing->Errors()[0];
        EXPECT_TRUE(error.startsWith(text.section(u"%s"_s, 0, 0) + server.BaseURL() + c.Path + u"?SERVICE=WMS&"_s))
            << error.toStdString();
        EXPECT_TRUE(error.contains(u"&TRANSPARENT=TRUE"_s + text.section(u"%s"_s, 1, 1))) << error.toStdString();
    }
}

// Only http and https addresses without user name or password are asked; with the loopback switch
// only this machine; a secret of the address is never shown.
TEST(GisWebLayers, AddressesOutsideTheSafeFormsAreRefusedBeforeAnyRequest)
{
    const QByteArray loopbackOnly = qgetenv("BORLEX_TEST_LOOPBACK_ONLY");
    qputenv("BORLEX_TEST_LOOPBACK_ONLY", "1");
    struct TRestore
    {
        QByteArray Value;
        ~TRestore() { Value.isNull() ? qunsetenv("BORLEX_TEST_LOOPBACK_ONLY") : qputenv("BORLEX_TEST_LOOPBACK_ONLY", Value); }
    } restore{loopbackOnly};
    struct TCase
    {
        QString Address;
        uint16_t Text;
    };
    for (const TCase& c : {TCase{u"ftp://127.0.0.1/wms"_s, 11383}, TCase{u"file:///etc/passwd"_s, 11383},
                           TCase{u"wms"_s, 11383}, TCase{u"http://user:secret@127.0.0.1/wms"_s, 11384},
                           TCase{u"https://example.org/wms"_s, 11388}}) {
        const TRaised raised =
            RaisedBy([&] { TW_GisLayerWeb::CreateWMS(u"L"_s, c.Address, u"A"_s, QString(), 25832); });
        EXPECT_EQ(raised.Number, c.Text) << c.Address.toStdString();
        EXPECT_FALSE(raised.Text().contains(u"secret"_s));
    }
    const TRaised tiles = RaisedBy([] { TW_GisLayerWeb::CreateTiles(u"T"_s, u"[TatukGIS Layer]\r\nType=TMS"_s); });
    EXPECT_EQ(tiles.Number, 11386);
    EXPECT_EQ(TW_GisLayerWeb::ShownAddress(u"https://h/wms?apikey=abc&LAYERS=x"_s), u"https://h/wms?apikey=***&LAYERS=x"_s);
}

// The map canvas draws a map with a web layer after its painting: the first painting shows the
// last picture, then the server's answer is shown.
TEST(GisWebLayers, TheMapCanvasAsksTheServiceAfterItsPaintingAndThenShowsTheAnswer)
{
    TLoopbackHTTPServer server;
    ServeMaps(server);
    TWebMap web(25832);
    ASSERT_FALSE(web.Map->PrepareWMSLayer(server.BaseURL() + u"/wms"_s, u"Blocks"_s, QString(), u"BLOCKS"_s)
                     ->HasLoadErrors());
    TW_MapCanvas canvas;
    canvas.resize(300, 200);
    canvas.SetViewer(&web.Viewer);
    web.Viewer.SetVisibleExtent(TGisExtent::Of(500000, 5760000, 503000, 5762000));
    (void)canvas.grab();
    EXPECT_EQ(canvas.RenderCount(), 0);
    for (int i = 0; i < 200 && canvas.RenderCount() == 0; ++i)
        QTest::qWait(10);
    ASSERT_EQ(canvas.RenderCount(), 1);
    EXPECT_EQ(server.Requests().size(), 2); // the capabilities, then one picture
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(shown.pixelColor(75, 50), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(225, 150), QColor(Qt::yellow));
    EXPECT_EQ(canvas.RenderCount(), 1);
}

namespace GisWebLayersTest {

// Capabilities of version 1.1.1: a group layer without a name whose systems and style the named
// layers inherit, a nested group, GetMap formats (one twice) and a caption with an escaped "&".
const QByteArray Capabilities111 = R"(<?xml version="1.0"?>
<WMT_MS_Capabilities version="1.1.1">
 <Service><Name>OGC:WMS</Name><Title>Test server</Title></Service>
 <Capability>
  <Request>
   <GetCapabilities><Format>application/vnd.ogc.wms_xml</Format></GetCapabilities>
   <GetMap><Format>image/png</Format><Format>image/jpeg</Format><Format>image/png</Format></GetMap>
  </Request>
  <Layer>
   <Title>Site data</Title>
   <SRS>EPSG:25832</SRS><SRS>EPSG:4326 EPSG:3857</SRS>
   <Style><Name>default</Name><Title>Default</Title></Style>
   <Layer queryable="1">
    <Name>BLOCKS</Name><Title>Colour blocks</Title><SRS>EPSG:31467</SRS>
    <Style><Name>grey</Name><Title>Grey</Title></Style>
   </Layer>
   <Layer>
    <Title>Group</Title>
    <Layer><Name>WELLS</Name><Title>Wells &amp; springs</Title></Layer>
   </Layer>
  </Layer>
 </Capability>
</WMT_MS_Capabilities>
)";

} // namespace GisWebLayersTest

// The named layers of a capabilities document with their inherited styles and systems, and the
// GetMap formats; version 1.3.0 names its systems CRS.
TEST(GisWebLayers, TheCapabilitiesGiveTheNamedLayersWithWhatTheyInherit)
{
    const TGisWMSCapabilities read = ReadWMSCapabilities(GisWebLayersTest::Capabilities111, u"http://127.0.0.1/wms"_s);
    EXPECT_EQ(read.Formats, (QStringList{u"image/png"_s, u"image/jpeg"_s}));
    ASSERT_EQ(read.Layers.size(), 2u);
    EXPECT_EQ(read.Layers[0].Name, u"BLOCKS"_s);
    EXPECT_EQ(read.Layers[0].Title, u"Colour blocks"_s);
    EXPECT_EQ(read.Layers[0].Styles, (QStringList{u"default"_s, u"grey"_s}));
    EXPECT_EQ(read.Layers[0].CRS, (QStringList{u"EPSG:25832"_s, u"EPSG:4326"_s, u"EPSG:3857"_s, u"EPSG:31467"_s}));
    EXPECT_EQ(read.Layers[1].Name, u"WELLS"_s);
    EXPECT_EQ(read.Layers[1].Title, u"Wells & springs"_s);
    EXPECT_EQ(read.Layers[1].Styles, QStringList{u"default"_s});
    EXPECT_EQ(read.Layers[1].CRS, (QStringList{u"EPSG:25832"_s, u"EPSG:4326"_s, u"EPSG:3857"_s}));

    const QByteArray v130 = R"(<?xml version="1.0"?>
<WMS_Capabilities version="1.3.0" xmlns="http://www.opengis.net/wms"><Capability>
<Request><GetMap><Format>image/png</Format></GetMap></Request>
<Layer><Name>ROOT</Name><Title>Root</Title><CRS>EPSG:25832</CRS><CRS>CRS:84</CRS></Layer>
</Capability></WMS_Capabilities>)";
    const TGisWMSCapabilities read130 = ReadWMSCapabilities(v130, u"http://127.0.0.1/wms"_s);
    ASSERT_EQ(read130.Layers.size(), 1u);
    EXPECT_EQ(read130.Layers[0].Name, u"ROOT"_s);
    EXPECT_EQ(read130.Layers[0].CRS, (QStringList{u"EPSG:25832"_s, u"CRS:84"_s}));
    EXPECT_EQ(read130.Formats, QStringList{u"image/png"_s});
}

// Documents outside the reader's bounds give their reason and nothing is read: a document type
// with entities, nesting deeper than 64, more than 8 MiB, broken XML.
TEST(GisWebLayers, CapabilitiesOutsideTheBoundsGiveTheirReason)
{
    const QString address = u"http://127.0.0.1/wms"_s;
    QByteArray deep;
    for (int i = 0; i < 65; ++i)
        deep += "<a>";
    for (int i = 0; i < 65; ++i)
        deep += "</a>";
    QByteArray large = "<WMT_MS_Capabilities>";
    large += QByteArray(8 * 1024 * 1024, ' ');
    large += "</WMT_MS_Capabilities>";
    struct TCase
    {
        const char* Name;
        QByteArray Document;
        QString Text;
    };
    const std::vector<TCase> cases = {
        {"entities", R"(<?xml version="1.0"?><!DOCTYPE x [<!ENTITY big "aaaa">]><x><Layer><Name>&big;</Name></Layer></x>)",
         LocalizedStringFmt(11392, {address})},
        {"too deep", deep, LocalizedStringFmt(11391, {address, u"64"_s})},
        {"too large", large, LocalizedStringFmt(11385, {address, u"8"_s})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RaisedBy([&] { (void)ReadWMSCapabilities(c.Document, address); }).Text(), c.Text);
    }
    const QString broken =
        RaisedBy([&] { (void)ReadWMSCapabilities("<WMT_MS_Capabilities><Capability></WMT_MS_Capabilities>", address); })
            .Text();
    EXPECT_TRUE(broken.startsWith(LocalizedStringFmt(11393, {address, QString()}))) << broken.toStdString();
    EXPECT_GT(broken.size(), LocalizedStringFmt(11393, {address, QString()}).size());
    // Exactly 64 levels are read.
    EXPECT_NO_THROW((void)ReadWMSCapabilities(deep.mid(3, deep.size() - 7), address));
}

// A WMS layer asks its server for the capabilities; an answer above the cap is refused.
TEST(GisWebLayers, TheCapabilitiesAreAskedFromTheServer)
{
    TLoopbackHTTPServer server;
    server.Route = [](const QString& path, QByteArray& body, QByteArray& type) {
        const QUrl url(u"http://127.0.0.1"_s + path);
        if (QUrlQuery(url).queryItemValue(u"REQUEST"_s) != u"GetCapabilities"_s)
            return false;
        type = "application/vnd.ogc.wms_xml";
        body = url.path() == u"/wms"_s ? GisWebLayersTest::Capabilities111
                                       : "<x>" + QByteArray(8 * 1024 * 1024 + 10, ' ') + "</x>";
        return true;
    };
    const auto layer = TW_GisLayerWeb::CreateWMS(u"Test"_s, server.BaseURL() + u"/wms"_s, QString(), QString(), 0);
    const TGisWMSCapabilities read =
        ReadWMSCapabilities(layer->ReadCapabilities(), TW_GisLayerWeb::ShownAddress(server.BaseURL() + u"/wms"_s));
    ASSERT_EQ(read.Layers.size(), 2u);
    EXPECT_EQ(read.Layers[0].Name, u"BLOCKS"_s);
    const QUrlQuery asked = QueryOf(server.Requests().value(0));
    EXPECT_EQ(asked.queryItemValue(u"SERVICE"_s), u"WMS"_s);
    EXPECT_EQ(asked.queryItemValue(u"VERSION"_s), u"1.1.1"_s);

    const auto large = TW_GisLayerWeb::CreateWMS(u"Large"_s, server.BaseURL() + u"/large"_s, QString(), QString(), 0);
    EXPECT_EQ(RaisedBy([&] { (void)large->ReadCapabilities(); }).Text(),
              LocalizedStringFmt(11385, {QString(server.BaseURL() + u"/large"_s), u"8"_s}));
}
