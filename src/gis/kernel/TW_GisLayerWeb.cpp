/*
 * Draws map layers from web services: a WMS server is asked for one picture of the drawn extent, a
 * tile service for the tiles that cover it. The two factories check the addresses and set the
 * fields that the later steps read. Image picks the system to ask in, converts the extent if the
 * map uses another, builds the addresses, gets the pictures through Fetch and paints them into a
 * mosaic, which is resampled into the map's system when needed. Fetch looks in memory, then for
 * tiles on disk, then asks the network in a nested event loop. Failures of a drawing are collected
 * in FErrors instead of being raised, while the service check raises them and shares its outcome
 * through TGisServiceChecks.
 */
#include "gis/kernel/TW_GisLayerWeb.h"
#include "gis/kernel/TW_GisTileCache.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace TWGisLayerWebDetail {

// Numbers of localized texts. The arguments are passed in the order of the %s marks, so a text
// with two marks needs its list in that order, such as the address and then the seconds.
constexpr uint16_t TextNoAnswer = 11380;       // "The map service %s did not answer within %s seconds."
constexpr uint16_t TextNoPicture = 11381;      // "The answer of the map service %s is no picture."
constexpr uint16_t TextServiceError = 11382;   // "The map service %s answered with the error: %s"
constexpr uint16_t TextOnlyHttp = 11383;       // "Only http and https addresses are asked as map services: %s"
constexpr uint16_t TextUserInfo = 11384;       // "... holds a user name or password ..."
constexpr uint16_t TextTooLarge = 11385;       // "The answer of the map service %s is larger than %s MiB."
constexpr uint16_t TextNoTileAddress = 11386;  // "The tile service has no address (Url1)."
constexpr uint16_t TextNoServiceAddress = 11387; // "The map service has no address."
constexpr uint16_t TextNotLoopback = 11388;    // "Only map services on this machine are asked: %s"
constexpr uint16_t TextNoSystem = 11389;       // "The map service is asked in no coordinate system ..."
constexpr uint16_t TextNoCapabilities = 11390; // "The map service %s gave no capabilities."

// Half the side of the square web-mercator grid in metres, π × 6378137. The XYZ grid runs from
// minus this value to plus this value on both axes.
constexpr double MercatorHalf = 20037508.342789244;

// Keys are lowercased here, so every lookup must use a lowercase key. When a key occurs twice, the
// later line wins.
QHash<QString, QString> DefinitionValues(const QString& definition)
{
    QHash<QString, QString> values;
    for (const QString& raw : definition.split(u'\n')) {
        const QString line = raw.trimmed();
        // The line is split at its first "=", so a value may hold more of them: "Url1=a?b=c" gives
        // the key "url1" with the value "a?b=c". A line that starts with "=" has no key and is
        // skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (line.isEmpty() || line.startsWith(u'[') || equals <= 0)
            continue;
        values.insert(line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    return values;
}

// A missing key reads as an empty text, which does not parse, so missing and malformed values both
// end in the fallback.
double Number(const QHash<QString, QString>& values, const QString& key, double fallback)
{
    bool ok = false;
    const double value = values.value(key).toDouble(&ok);
    return ok ? value : fallback;
}

// Coordinates of a request: 15 significant digits, so that the rounding of the drawing's
// transformation does not show.
QString Number(double value)
{
    // For example 0.1 + 0.2, stored as 0.30000000000000004, is written as 0.3. Equal extents thus
    // give equal addresses, which matters because the addresses are the keys of the kept pictures.
    return QString::number(value, 'g', 15);
}

// The reason of a failed reply: the server's HTTP status, else the transfer's error (without the
// address, which the message names already).
QString ReplyError(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status goes first because it is shorter and clearer than the transfer's text, for
    // example "HTTP 404 Not Found". Trimming removes the blank left when the server sends no
    // reason phrase.
    if (status.isValid() && status.toInt() >= 400)
        return u"HTTP %1 %2"_s.arg(status.toInt())
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
            .trimmed();
    QString text = reply.errorString();
    // A text of the form "Error transferring <address> - server replied: X" becomes "server
    // replied: X"; the 3 is the length of " - ". A text without an address in it stays whole.
    if (const qsizetype dash = text.lastIndexOf(u" - "_s); dash > 0 && text.contains(u"://"_s))
        text = text.mid(dash + 3);
    return text;
}

} // namespace TWGisLayerWebDetail

TW_GisLayerWeb::TW_GisLayerWeb(const QString& name)
    : TW_GisLayer(name)
{
}

// Raises an error for an empty or refused address before a layer exists, so a returned layer has
// an address that passed CheckAddress.
std::unique_ptr<TW_GisLayerWeb> TW_GisLayerWeb::CreateWMS(const QString& name, const QString& address,
                                                          const QString& layers, const QString& format, int32_t epsg)
{
    using namespace TWGisLayerWebDetail;
    if (address.trimmed().isEmpty())
        throw EBorlexError::CreateRes(TextNoServiceAddress);
    CheckAddress(address.trimmed());
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<TW_GisLayerWeb> layer(new TW_GisLayerWeb(name));
    layer->FKind = TKind::WMS;
    layer->FAddress = address.trimmed();
    layer->FLayers = layers.trimmed();
    layer->FFormat = format.trimmed().isEmpty() ? u"image/png"_s : format.trimmed();
    // 0 stands for "ask in the map's system", and negative numbers are folded into it. RequestEPSG
    // relies on this when it tests for a value above 0.
    layer->FEPSG = std::max(0, epsg);
    if (epsg > 0)
        layer->SetCRS(TW_GisCRS::FromEPSG(epsg));
    layer->SetPath(address.trimmed());
    return layer;
}

// The addresses decide the kind of grid, and the grid decides which of the other keys are read.
// Raises an error when no address is given or one of them is refused.
std::unique_ptr<TW_GisLayerWeb> TW_GisLayerWeb::CreateTiles(const QString& name, const QString& definition)
{
    using namespace TWGisLayerWebDetail;
    const QHash<QString, QString> values = DefinitionValues(definition);
    std::unique_ptr<TW_GisLayerWeb> layer(new TW_GisLayerWeb(name));
    layer->FKind = TKind::Tiles;
    // Gaps are allowed: with only Url2 and Url4 filled, the list holds these two and Url2 becomes
    // the first address.
    for (int i = 1; i <= 4; ++i)
        if (const QString url = values.value(u"url%1"_s.arg(i)); !url.isEmpty())
            layer->FTileURLs.append(url);
    if (layer->FTileURLs.isEmpty())
        throw EBorlexError::CreateRes(TextNoTileAddress);
    for (const QString& url : layer->FTileURLs)
        CheckAddress(url);
    const QString format = values.value(u"format"_s, u"png"_s);
    layer->FFormat = format;
    // The first address decides for all of them, so the mirrors of one layer have to be of the
    // same form.
    layer->FXYZ = !layer->FTileURLs.first().contains(u"{xmin}"_s, Qt::CaseInsensitive);
    if (layer->FXYZ) {
        // An XYZ service has a fixed system, grid and tile size; the keys epsg, xmin to ymax,
        // tilewidth and tileheight are not read for it.
        layer->FEPSG = 3857;
        layer->FGridXMin = -MercatorHalf;
        layer->FGridYMin = -MercatorHalf;
        layer->FGridXMax = MercatorHalf;
        layer->FGridYMax = MercatorHalf;
        layer->FTileWidth = 256;
        layer->FTileHeight = 256;
    } else {
        layer->FEPSG = static_cast<int32_t>(Number(values, u"epsg"_s, 4326));
        layer->FGridXMin = Number(values, u"xmin"_s, -180);
        layer->FGridYMin = Number(values, u"ymin"_s, -90);
        layer->FGridXMax = Number(values, u"xmax"_s, 180);
        layer->FGridYMax = Number(values, u"ymax"_s, 90);
        // The lower bound also keeps the tile size above zero, as LevelFor and TilesFor divide by
        // the width.
        layer->FTileWidth = std::clamp(static_cast<int>(Number(values, u"tilewidth"_s, 256)), 16, 4096);
        layer->FTileHeight = std::clamp(static_cast<int>(Number(values, u"tileheight"_s, 256)), 16, 4096);
    }
    // The extent.xmin key switches the data extent on; any other side that is missing takes the
    // grid's side. TilesFor leaves out tiles that do not touch this extent.
    if (values.contains(u"extent.xmin"_s))
        layer->FDataExtent = TGisExtent::Of(Number(values, u"extent.xmin"_s, layer->FGridXMin),
                                            Number(values, u"extent.ymin"_s, layer->FGridYMin),
                                            Number(values, u"extent.xmax"_s, layer->FGridXMax),
                                            Number(values, u"extent.ymax"_s, layer->FGridYMax));
    else
        layer->FDataExtent = TGisExtent::Of(layer->FGridXMin, layer->FGridYMin, layer->FGridXMax, layer->FGridYMax);
    // A forced start level wins over the plain one. The upper bound of 24 keeps the column count
    // at no more than 2^24, well within an int.
    layer->FStartLevel = std::clamp(static_cast<int>(Number(values, u"startlevelforced"_s,
                                                            Number(values, u"startlevel"_s, 0))), 0, 24);
    // The end level is not let below the start level, so LevelFor has at least one level to choose
    // from: start 5 and end 3 give 5 to 5.
    layer->FEndLevel = std::clamp(static_cast<int>(Number(values, u"endlevel"_s, 19)), layer->FStartLevel, 24);
    layer->SetCRS(TW_GisCRS::FromEPSG(layer->FEPSG));
    layer->SetPath(layer->FTileURLs.first());
    if (const QString caption = values.value(u"caption"_s); !caption.isEmpty())
        layer->SetCaption(caption);
    return layer;
}

TGisExtent TW_GisLayerWeb::Extent() const
{
    // A WMS server draws wherever it is asked; its extent is what the map shows.
    return FKind == TKind::Tiles ? FDataExtent : TGisExtent();
}

// Returns quietly when the address may be asked and raises an error otherwise. The messages go
// through ShownAddress, so a password in a refused address does not show up in them.
void TW_GisLayerWeb::CheckAddress(const QString& address)
{
    using namespace TWGisLayerWebDetail;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        throw EBorlexError::CreateResFmt(TextOnlyHttp, {ShownAddress(address)});
    if (!url.userInfo().isEmpty())
        throw EBorlexError::CreateResFmt(TextUserInfo, {ShownAddress(address)});
    if (IsRefusedOutsideTestLoopback(url.host()))
        throw EBorlexError::CreateResFmt(TextNotLoopback, {ShownAddress(address)});
}

// For example the query "layer=a&token=b" is shown as "layer=a&token=***". The result is meant for
// messages; requests use the unmasked address.
QString TW_GisLayerWeb::ShownAddress(const QString& address)
{
    QUrl url(address);
    url.setUserInfo(QString());
    QUrlQuery query(url);
    const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    QUrlQuery shown;
    for (const auto& [key, value] : items) {
        const QString lower = key.toLower();
        // The words are searched anywhere in the key, so "apikey" and "access_token" are masked as
        // well. Masking a harmless key costs less than showing a secret.
        const bool secret = lower.contains(u"key"_s) || lower.contains(u"token"_s) || lower.contains(u"pass"_s) ||
                            lower.contains(u"secret"_s);
        shown.addQueryItem(key, secret ? u"***"_s : value);
    }
    if (!items.isEmpty())
        url.setQuery(shown);
    return url.toDisplayString();
}

// A result of 0 means that neither the layer nor the map names a system. Image then notes an
// error, and RequestURLs returns no addresses.
int32_t TW_GisLayerWeb::RequestEPSG(const TW_GisCRS& crs) const
{
    if (FKind == TKind::Tiles || FEPSG > 0)
        return FEPSG;
    return crs.IsSet() ? crs.EPSG() : 0;
}

QString TW_GisLayerWeb::GetMapURL(const TGisExtent& extent, int width, int height, int32_t epsg) const
{
    using namespace TWGisLayerWebDetail;
    // Version 1.1.1 names the system SRS and takes BBOX as x before y in every system. Version
    // 1.3.0 uses CRS and the axis order of the system itself, so changing the version alone would
    // swap the axes in systems such as EPSG:4326.
    const QList<std::pair<QString, QString>> asked = {
        {u"SERVICE"_s, u"WMS"_s},
        {u"VERSION"_s, u"1.1.1"_s},
        {u"REQUEST"_s, u"GetMap"_s},
        {u"LAYERS"_s, FLayers},
        {u"STYLES"_s, QString()},
        {u"SRS"_s, u"EPSG:%1"_s.arg(epsg)},
        {u"BBOX"_s, Number(extent.XMin) + u',' + Number(extent.YMin) + u',' + Number(extent.XMax) + u',' +
                        Number(extent.YMax)},
        {u"WIDTH"_s, QString::number(width)},
        {u"HEIGHT"_s, QString::number(height)},
        {u"FORMAT"_s, FFormat},
        {u"TRANSPARENT"_s, u"TRUE"_s},
    };
    // What the stored address asks besides stays; every key is written with its "=", also an
    // empty one (servers want "STYLES=").
    QUrl url(FAddress);
    QStringList items;
    // The items are read in encoded form because they are written back unchanged; decoding them
    // here would lose escapes such as %26. WMS parameter names ignore case, so a stored
    // "request=GetCapabilities" gives way to REQUEST=GetMap, while a foreign key such as "map"
    // stays.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
        const bool replaced = std::any_of(asked.begin(), asked.end(), [&key](const auto& item) {
            return item.first.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!replaced)
            items.append(key + u'=' + value);
    }
    // Colon, comma and slash stay as they are, which keeps "EPSG:3857", the BBOX list and
    // "image/png" in their usual form. Other reserved characters are escaped, so a layer name with
    // "&" does not split the query.
    for (const auto& [key, value] : asked)
        items.append(key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value, ":,/")));
    url.setQuery(items.join(u'&'), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

// Each level halves the units per pixel. On the web-mercator grid with 256 pixel tiles, level 0
// has about 156543, level 1 about 78272 and level 2 about 39136, so a request for 50000 gets level
// 2. If even the last level is too coarse, that one is used and its tiles are enlarged.
int TW_GisLayerWeb::LevelFor(double unitsPerPixel) const
{
    const double gridWidth = FGridXMax - FGridXMin;
    for (int level = FStartLevel; level <= FEndLevel; ++level) {
        const double tileUnits = gridWidth / std::ldexp(1.0, level) / FTileWidth;
        // The small allowance keeps a request made exactly at a level's resolution on that level.
        // Without it, rounding could push it to the next one, with four times the tiles.
        if (tileUnits <= unitsPerPixel * 1.0001)
            return level;
    }
    return FEndLevel;
}

QString TW_GisLayerWeb::TileURL(int level, int column, int row, const TGisExtent& tileExtent, int mirror) const
{
    using namespace TWGisLayerWebDetail;
    // The running number spreads the tiles over the addresses in turn: with three addresses, tiles
    // 0, 1, 2 and 3 go to the first, second, third and first.
    QString url = FTileURLs.at(mirror % FTileURLs.size());
    if (FXYZ) {
        // An address without {x} is taken as a base: "base" with level 3, column 4, row 2 and
        // format png becomes "base/3/4/2.png".
        if (!url.contains(u"{x}"_s, Qt::CaseInsensitive)) {
            if (!url.endsWith(u'/'))
                url += u'/';
            url += u"{z}/{x}/{y}."_s + FFormat;
        }
        url.replace(u"{z}"_s, QString::number(level), Qt::CaseInsensitive);
        url.replace(u"{x}"_s, QString::number(column), Qt::CaseInsensitive);
        url.replace(u"{y}"_s, QString::number(row), Qt::CaseInsensitive);
        return url;
    }
    // The corners are those of the whole tile, not of the drawn extent, so a tile keeps its corner
    // values however the map is moved.
    url.replace(u"{xmin}"_s, Number(tileExtent.XMin), Qt::CaseInsensitive);
    url.replace(u"{ymin}"_s, Number(tileExtent.YMin), Qt::CaseInsensitive);
    url.replace(u"{xmax}"_s, Number(tileExtent.XMax), Qt::CaseInsensitive);
    url.replace(u"{ymax}"_s, Number(tileExtent.YMax), Qt::CaseInsensitive);
    url.replace(u"{width}"_s, QString::number(FTileWidth), Qt::CaseInsensitive);
    url.replace(u"{height}"_s, QString::number(FTileHeight), Qt::CaseInsensitive);
    return url;
}

// Lists the tiles of a level that touch the extent, row by row from the top. Columns count from
// the grid's left edge and rows from its top edge, so a larger row lies further south.
std::vector<TW_GisLayerWeb::TTile> TW_GisLayerWeb::TilesFor(const TGisExtent& extent, int level) const
{
    std::vector<TTile> tiles;
    const double tileWidth = (FGridXMax - FGridXMin) / std::ldexp(1.0, level);
    // The height follows from the width, so units per pixel are the same on both axes. Only the
    // width is halved exactly into the grid; the last row may reach below it.
    const double tileHeight = tileWidth * FTileHeight / FTileWidth;
    const int columns = static_cast<int>(std::ldexp(1.0, level));
    // On the default grid of 360 by 180 degrees with square tiles, level 0 has one tile of 360
    // degrees and one row, and level 2 has 4 columns of 90 degrees and 2 rows. The 1e-9 stops a
    // quotient just above a whole number from adding an empty row.
    const int rows = static_cast<int>(std::ceil((FGridYMax - FGridYMin) / tileHeight - 1e-9));
    if (extent.Empty || tileWidth <= 0 || rows <= 0)
        return tiles;
    // An extent on a tile border (up to rounding) does not ask the tile beyond it.
    constexpr double slack = 1e-6;
    // For an extent from 1.9999999 to 3.0000001 tile widths, the slack gives first column 2 and
    // last column 2. Without it, columns 1 to 3 would be asked. The clamping cuts off what lies
    // outside the grid.
    const int c0 = std::max(0, static_cast<int>(std::floor((extent.XMin - FGridXMin) / tileWidth + slack)));
    const int c1 =
        std::min(columns - 1, static_cast<int>(std::ceil((extent.XMax - FGridXMin) / tileWidth - slack)) - 1);
    const int r0 = std::max(0, static_cast<int>(std::floor((FGridYMax - extent.YMax) / tileHeight + slack)));
    const int r1 = std::min(rows - 1, static_cast<int>(std::ceil((FGridYMax - extent.YMin) / tileHeight - slack)) - 1);
    // A drawing never asks more than a screenful of tiles more than once over.
    if (static_cast<qint64>(c1 - c0 + 1) * (r1 - r0 + 1) > 1024)
        return tiles;
    int mirror = 0;
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column) {
            TTile tile;
            tile.Column = column;
            tile.Row = row;
            tile.Extent = TGisExtent::Of(FGridXMin + column * tileWidth, FGridYMax - (row + 1) * tileHeight,
                                         FGridXMin + (column + 1) * tileWidth, FGridYMax - row * tileHeight);
            // Tested before the address is built, so skipped tiles do not advance the mirror
            // number.
            if (!tile.Extent.Intersects(FDataExtent))
                continue;
            tile.URL = TileURL(level, column, row, tile.Extent, mirror++);
            tiles.push_back(tile);
        }
    return tiles;
}

namespace TWGisLayerWebDetail {

// The extent in the other system: the hull of points along its edges.
TGisExtent ConvertedExtent(const TGisExtent& extent, int32_t from, int32_t to)
{
    // Straight edges may become curves in the other system, so the corners alone could miss a
    // bulge. The loop takes 17 places on each of the four edges, 68 points in all.
    constexpr int steps = 16;
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i <= steps; ++i) {
        const double fx = extent.XMin + extent.Width() * i / steps;
        const double fy = extent.YMin + extent.Height() * i / steps;
        xs.insert(xs.end(), {fx, fx, extent.XMin, extent.XMax});
        ys.insert(ys.end(), {extent.YMin, extent.YMax, fy, fy});
    }
    VEZOCoordConvertArray(from, to, xs.data(), ys.data(), nullptr, static_cast<qsizetype>(xs.size()));
    TGisExtent result;
    // Points that have no finite counterpart are left out. If none is left, nothing is added to
    // the result, and the callers test it for Empty.
    for (size_t i = 0; i < xs.size(); ++i)
        if (std::isfinite(xs[i]) && std::isfinite(ys[i]))
            result.Add(xs[i], ys[i]);
    return result;
}

} // namespace TWGisLayerWebDetail

// Follows the same steps as Image without asking the network, so a change to the choice of system,
// level or tiles has to be made in both. An EBorlexError of the conversion reaches the caller
// here, whereas Image notes it for the extent.
QStringList TW_GisLayerWeb::RequestURLs(const TGisExtent& extent, int width, int height, const TW_GisCRS& crs) const
{
    using namespace TWGisLayerWebDetail;
    QStringList urls;
    const int32_t epsg = RequestEPSG(crs);
    if (extent.Empty || width <= 0 || height <= 0 || epsg <= 0)
        return urls;
    const int32_t viewEPSG = crs.IsSet() ? crs.EPSG() : epsg;
    const TGisExtent asked = viewEPSG == epsg ? extent : ConvertedExtent(extent, viewEPSG, epsg);
    if (asked.Empty)
        return urls;
    if (FKind == TKind::WMS) {
        urls.append(GetMapURL(asked, width, height, epsg));
        return urls;
    }
    // The coarser of the two axes decides, which keeps the number of tiles down: 2000 by 1000
    // units on 100 by 100 pixels give 20 and 10, and 20 is used.
    const double unitsPerPixel = std::max(asked.Width() / width, asked.Height() / height);
    for (const TTile& tile : TilesFor(asked, LevelFor(unitsPerPixel)))
        urls.append(tile.URL);
    return urls;
}

// Lowering the bound drops pictures at once. A negative value counts as 0, with which no picture
// is kept, but drawing still works because Fetch returns its own images.
void TW_GisLayerWeb::SetMaxKeptBytes(qint64 bytes)
{
    FAnswers.setMaxCost(std::max<qint64>(0, bytes));
}

// The cache owns the new image and deletes it when it is displaced, or at once when it is too
// large, so no pointer to it may be held. The cost is in bytes, the unit of SetMaxKeptBytes.
void TW_GisLayerWeb::Keep(const QString& url, const QImage& image) const
{
    // A picture larger than the bound is drawn but not kept.
    FAnswers.insert(url, new QImage(image), image.sizeInBytes());
}

// An address that failed is absent from the result, and its reason is in FErrors. Blocks until the
// requests are finished or the time is up.
QHash<QString, QImage> TW_GisLayerWeb::Fetch(const QStringList& urls) const
{
    using namespace TWGisLayerWebDetail;
    QHash<QString, QImage> found;
    QStringList missing;
    for (const QString& url : urls) {
        // An address listed twice is asked once; the hash gives both users the same picture.
        if (found.contains(url) || missing.contains(url))
            continue;
        // The picture is copied right away because the pointer is good only until the cache
        // changes, and Keep may displace it. The lookup also marks it as recently used.
        if (const QImage* kept = FAnswers.object(url)) {
            found.insert(url, *kept);
            continue;
        }
        if (FKind == TKind::Tiles) {
            if (const QByteArray bytes = TW_GisTileCache::Read(url); !bytes.isEmpty()) {
                QImage image;
                if (image.loadFromData(bytes)) {
                    // The same pixel format as the mosaic, so painting needs no conversion. It
                    // takes 4 bytes per pixel: a 256 by 256 tile costs 262144 bytes, and the
                    // default 64 MiB hold 256 of them.
                    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                    Keep(url, image);
                    found.insert(url, image);
                    continue;
                }
                // A damaged kept tile is asked again.
                TW_GisTileCache::Remove(url);
            }
        }
        missing.append(url);
    }
    if (missing.isEmpty())
        return found;
    QNetworkAccessManager manager;
    ApplyUserProxySettings(manager);
    QEventLoop loop;
    qsizetype open = 0;
    struct TAnswer
    {
        QString URL;
        QNetworkReply* Reply = nullptr;
        bool TooLarge = false;
    };
    std::vector<TAnswer> answers;
    answers.reserve(static_cast<size_t>(missing.size()));
    for (const QString& url : missing) {
        QNetworkRequest request{QUrl(url)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        // This limit applies to a transfer that stands still and starts again with each arriving
        // piece. The timer further down bounds the whole batch.
        request.setTransferTimeout(FTimeoutMs);
        QNetworkReply* reply = manager.get(request);
        answers.push_back({url, reply, false});
        ++open;
    }
    // The handlers are connected after the vector is complete, because they hold references to its
    // elements, which must not move any more.
    for (TAnswer& answer : answers) {
        QNetworkReply* reply = answer.Reply;
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&answer](qint64 received, qint64) {
            if (received > MaxAnswerBytes && !answer.TooLarge) {
                // The flag is set before the abort, since an aborted reply reports the same error
                // as one that timed out; it is what tells the two messages apart.
                answer.TooLarge = true;
                answer.Reply->abort();
            }
        });
        // Aborted and failed replies finish as well, so the count reaches 0 whatever the outcome
        // of the single requests.
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&open, &loop] {
            if (--open == 0)
                loop.quit();
        });
    }
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // One second more than the transfer limit, 21 s by default, lets the replies report their own
    // time-out first.
    timer.start(FTimeoutMs + 1000);
    if (open > 0) {
        const TNetworkWaitScope wait;
        // Mouse and key events wait until the loop has ended, so the user cannot start another
        // action in the middle of a drawing. Network and timer events are still handled.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const auto addError = [this](const QString& text) {
        // Many tiles can fail for the same reason; each distinct text is listed once.
        if (!FErrors.contains(text))
            FErrors.append(text);
    };
    for (TAnswer& answer : answers) {
        QNetworkReply* reply = answer.Reply;
        const QString shown = ShownAddress(answer.URL);
        // Covers replies still open when the timer ended the loop and those cancelled by the
        // transfer limit or the size cap.
        if (!reply->isFinished() || reply->error() == QNetworkReply::OperationCanceledError) {
            if (answer.TooLarge)
                addError(LocalizedStringFmt(TextTooLarge, {shown, QString::number(MaxAnswerBytes / (1024 * 1024))}));
            else
                addError(LocalizedStringFmt(TextNoAnswer, {shown, QString::number(FTimeoutMs / 1000.0)}));
            reply->abort();
        } else if (reply->error() != QNetworkReply::NoError) {
            addError(LocalizedStringFmt(TextServiceError, {shown, ReplyError(*reply)}));
        } else {
            const QByteArray bytes = reply->readAll();
            QImage image;
            // A transfer without error may still carry a text, such as a service's error report,
            // so decoding decides whether it is a picture.
            if (!image.loadFromData(bytes)) {
                addError(LocalizedStringFmt(TextNoPicture, {shown}));
            } else {
                image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                Keep(answer.URL, image);
                found.insert(answer.URL, image);
                // The bytes are stored as received and only after they have been decoded, so a
                // later read from disk goes through the same decoding.
                if (FKind == TKind::Tiles)
                    TW_GisTileCache::Write(answer.URL, bytes);
            }
        }
        reply->deleteLater();
    }
    return found;
}

// Network failures do not raise: the picture stays transparent in those places and the reasons are
// in FErrors. The method is const but changes FErrors and FAnswers without a lock, so a layer must
// not be drawn on two threads at once.
QImage TW_GisLayerWeb::Image(const TGisExtent& extent, int width, int height, const TW_GisCRS& crs) const
{
    using namespace TWGisLayerWebDetail;
    FErrors.clear();
    // At least one pixel each way, so a request with a zero size still returns a valid,
    // transparent image.
    QImage result(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    const int32_t epsg = RequestEPSG(crs);
    if (epsg <= 0) {
        FErrors.append(LocalizedString(TextNoSystem));
        return result;
    }
    if (extent.Empty || width <= 0 || height <= 0)
        return result;
    const int32_t viewEPSG = crs.IsSet() ? crs.EPSG() : epsg;
    const bool converted = viewEPSG != epsg;
    TGisExtent asked = extent;
    if (converted) {
        // The extent may not be convertible; the reason is then noted and the layer stays
        // transparent, so the rest of the map can be drawn.
        try {
            asked = ConvertedExtent(extent, viewEPSG, epsg);
        } catch (const EBorlexError& e) {
            FErrors.append(e.Errors());
            return result;
        }
        if (asked.Empty)
            return result;
    }
    // The picture of the asked extent in the service's system.
    QImage mosaic(width, height, QImage::Format_ARGB32_Premultiplied);
    mosaic.fill(Qt::transparent);
    if (FKind == TKind::WMS) {
        const QString url = GetMapURL(asked, width, height, epsg);
        const QHash<QString, QImage> answers = Fetch({url});
        if (const auto answer = answers.constFind(url); answer != answers.constEnd()) {
            QPainter painter(&mosaic);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            // Painted over the full size, so a server that answers with another size than asked
            // still covers the right extent.
            painter.drawImage(QRectF(0, 0, width, height), *answer);
        }
    } else {
        const double unitsPerPixel = std::max(asked.Width() / width, asked.Height() / height);
        const std::vector<TTile> tiles = TilesFor(asked, LevelFor(unitsPerPixel));
        QStringList urls;
        for (const TTile& tile : tiles)
            urls.append(tile.URL);
        const QHash<QString, QImage> answers = Fetch(urls);
        QPainter painter(&mosaic);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const double sx = width / asked.Width();
        const double sy = height / asked.Height();
        for (const TTile& tile : tiles) {
            const auto found = answers.constFind(tile.URL);
            if (found == answers.constEnd())
                continue;
            // Image rows grow downwards while YMax is the top, hence the difference from
            // asked.YMax. With asked.XMin 0, asked.YMax 100 and 2 pixels per unit, a tile with
            // XMin 25, YMax 75 and 50 units a side lands at (50, 50) with 100 by 100 pixels.
            const QRectF target((tile.Extent.XMin - asked.XMin) * sx, (asked.YMax - tile.Extent.YMax) * sy,
                                tile.Extent.Width() * sx, tile.Extent.Height() * sy);
            painter.drawImage(target, *found);
        }
    }
    if (!converted)
        return mosaic;
    // Each pixel of the map's system takes the nearest pixel of the service's picture.
    std::vector<double> xs(static_cast<size_t>(width) * height);
    std::vector<double> ys(xs.size());
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const size_t i = static_cast<size_t>(row) * width + column;
            // The 0.5 takes the middle of the pixel: 100 units on 10 columns put column 0 at XMin
            // + 5. Row 0 is the top, so y falls as the row grows.
            xs[i] = extent.XMin + (column + 0.5) * extent.Width() / width;
            ys[i] = extent.YMax - (row + 0.5) * extent.Height() / height;
        }
    VEZOCoordConvertArray(viewEPSG, epsg, xs.data(), ys.data(), nullptr, static_cast<qsizetype>(xs.size()));
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(row));
        for (int column = 0; column < width; ++column) {
            const size_t i = static_cast<size_t>(row) * width + column;
            if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
                continue;
            // Rounding down matters left of and above the mosaic: -0.3 becomes -1 and is rejected
            // below, where plain truncation would give 0 and smear the edge pixel outwards.
            const int mx = static_cast<int>(std::floor((xs[i] - asked.XMin) / asked.Width() * width));
            const int my = static_cast<int>(std::floor((asked.YMax - ys[i]) / asked.Height() * height));
            if (mx >= 0 && my >= 0 && mx < width && my < height)
                line[column] = mosaic.pixel(mx, my);
        }
    }
    return result;
}

// Raises on failure, unlike Image, and leaves FErrors and the kept pictures alone. A tile layer
// returns empty without asking anything.
QByteArray TW_GisLayerWeb::ReadCapabilities() const
{
    using namespace TWGisLayerWebDetail;
    if (FKind != TKind::WMS)
        return {};
    QUrl url(FAddress);
    QUrlQuery query(url);
    for (const QString& key : {u"SERVICE"_s, u"REQUEST"_s, u"VERSION"_s})
        query.removeAllQueryItems(key);
    query.addQueryItem(u"SERVICE"_s, u"WMS"_s);
    query.addQueryItem(u"REQUEST"_s, u"GetCapabilities"_s);
    query.addQueryItem(u"VERSION"_s, u"1.1.1"_s);
    url.setQuery(query);
    QNetworkAccessManager manager;
    ApplyUserProxySettings(manager);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(FTimeoutMs);
    QNetworkReply* reply = manager.get(request);
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, &tooLarge](qint64 received, qint64) {
        if (received > MaxCapabilitiesBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Tied to the loop, so the timer's call is dropped when the loop is gone before the time is
    // up.
    QTimer::singleShot(FTimeoutMs + 1000, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        const TNetworkWaitScope wait;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const QString shown = ShownAddress(FAddress);
    // From here on the reply is freed on each way out, including the throws. It is declared after
    // the manager and therefore goes before it.
    const std::unique_ptr<QNetworkReply> owned(reply);
    if (!reply->isFinished()) {
        reply->abort();
        throw EBorlexError::CreateResFmt(TextNoAnswer, {shown, QString::number(FTimeoutMs / 1000.0)});
    }
    // Tested before the general error, because the abort for size also shows as a cancelled
    // operation and would be reported as a time-out.
    if (tooLarge)
        throw EBorlexError::CreateResFmt(TextTooLarge, {shown, QString::number(MaxCapabilitiesBytes / (1024 * 1024))});
    if (reply->error() != QNetworkReply::NoError) {
        const QString reason = reply->error() == QNetworkReply::OperationCanceledError
                                   ? LocalizedStringFmt(TextNoAnswer, {shown, QString::number(FTimeoutMs / 1000.0)})
                                   : LocalizedStringFmt(TextServiceError, {shown, ReplyError(*reply)});
        throw EBorlexError::CreateStr(reason);
    }
    const QByteArray answer = reply->readAll();
    // The size is measured again on the body itself, so the cap does not depend on when progress
    // was last reported.
    if (answer.size() > MaxCapabilitiesBytes)
        throw EBorlexError::CreateResFmt(TextTooLarge, {shown, QString::number(MaxCapabilitiesBytes / (1024 * 1024))});
    // Looks at the first byte that is not blank; the document is not parsed here.
    if (!answer.trimmed().startsWith('<'))
        throw EBorlexError::CreateResFmt(TextNoCapabilities, {shown});
    return answer;
}

// A caller that gets false has taken on the question and must call Note whatever happens,
// otherwise loader threads waiting for this address stay blocked.
bool TGisServiceChecks::Begin(const QString& address, QStringList& reasons)
{
    const QCoreApplication* application = QCoreApplication::instance();
    // The main thread must not block here, as that would stop its event handling. Without an
    // application object no thread waits.
    const bool mayWait = application && QThread::currentThread() != application->thread();
    std::unique_lock<std::mutex> lock(FLock);
    for (;;) {
        const auto entry = FEntries.constFind(address);
        if (entry == FEntries.constEnd()) {
            // The entry that is not yet done marks the address as being asked; the next thread to
            // come finds it and waits.
            FEntries.insert(address, TEntry{});
            return false;
        }
        if (entry->Done) {
            reasons = entry->Reasons;
            return true;
        }
        // The main thread may thus ask an address that a loader is asking too. Both then call
        // Note, and the later answer replaces the earlier one.
        if (!mayWait)
            return false;
        // Waiting releases the lock. The wake-up may belong to another address, so the loop looks
        // the entry up anew; the old iterator may be stale by then.
        FDone.wait(lock);
    }
}

void TGisServiceChecks::Note(const QString& address, const QStringList& reasons)
{
    {
        const std::lock_guard<std::mutex> guard(FLock);
        FEntries.insert(address, TEntry{true, reasons});
    }
    // All addresses share one condition variable, so every waiter is woken and checks its own
    // entry. The lock is already released, so they can take it at once.
    FDone.notify_all();
}

// Each path after a false Begin ends in a Note, which releases the waiting threads. With no checks
// object the server is simply asked each time.
void TW_GisLayerWeb::CheckService(TGisServiceChecks* checks) const
{
    QStringList reasons;
    if (checks && checks->Begin(FAddress, reasons)) {
        if (!reasons.isEmpty()) {
            // Rebuilds the error from the noted lines, so each layer of the service reports the
            // same reasons as the one that asked.
            EBorlexError e = EBorlexError::CreateStr(reasons.first());
            for (qsizetype i = 1; i < reasons.size(); ++i)
                e.AddLine(reasons[i]);
            throw e;
        }
        return;
    }
    try {
        ReadCapabilities();
    } catch (const EBorlexError& e) {
        if (checks)
            checks->Note(FAddress, e.Errors());
        throw;
    } catch (const std::exception& e) {
        if (checks)
            checks->Note(FAddress, {QString::fromUtf8(e.what())});
        throw;
    } catch (...) {
        // Whoever waits for the answer gets one.
        if (checks)
            checks->Note(FAddress, {u"?"_s});
        // The reason noted above must not be an empty list, since that means the service answered.
        throw;
    }
    if (checks)
        checks->Note(FAddress, {});
}
