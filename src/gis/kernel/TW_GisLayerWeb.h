#pragma once

#include "gis/kernel/TW_GisLayer.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// The answers of map services to the check their layers make when they open, shared by the layers
// of one load pass: a server is asked once however many of its layers the map shows, and one that
// does not answer costs one time-out, not one per layer. Safe on any thread; a loader thread
// waits for the answer another thread is asking for, the main thread asks itself instead.
class TGisServiceChecks
{
public:
    // True with the reasons (none: it answered) when the address is known; false when the caller
    // is to ask and then Note the answer.
    bool Begin(const QString& address, QStringList& reasons);
    void Note(const QString& address, const QStringList& reasons);

private:
    struct TEntry
    {
        bool Done = false;
        QStringList Reasons;
    };
    std::mutex FLock;
    std::condition_variable FDone;
    QHash<QString, TEntry> FEntries;
};

// A layer of the map kernel drawn from a web service: an OGC WMS server asked for one picture of
// the drawn extent (GetMap in the map's system, or the layer's own when the map has none), or a
// tile service whose tiles are fetched for the drawn extent and put together. Tile services are
// either XYZ tile addresses ("Type=TMS": the addresses with {z}, {x} and {y}, or base addresses to
// which "/z/x/y.<format>" is appended, over the square web-mercator grid) or WMS requests with the
// placeholders {xmin}, {ymin}, {xmax}, {ymax}, {width} and {height} cut into tiles of TileWidth ×
// TileHeight pixels over the grid XMin…YMax in the system EPSG. Tiles in another system than the
// map's are converted point by point.
//
// Requests go through Qt's network classes with the user's proxy settings; only http and https
// addresses without user name or password are asked, a request that gets no answer within the
// time-out fails, and an answer larger than the cap or no picture fails. With the environment
// variable BORLEX_TEST_LOOPBACK_ONLY set, hosts other than the loopback interface are refused.
// Answers are kept by address while the layer lives, up to a bound of bytes (the ones drawn longest
// ago go first); tiles are also kept on disk in the user's cache folder (TW_GisTileCache), so that
// a tile once fetched is not asked again for a week.
class TW_GisLayerWeb : public TW_GisLayer
{
public:
    enum class TKind
    {
        WMS,
        Tiles,
    };

    // A WMS layer: the service address (a query part is kept and extended), the technical layer
    // names (comma-separated), the image format (default "image/png") and the system the server is
    // asked in (0: the map's).
    static std::unique_ptr<TW_GisLayerWeb> CreateWMS(const QString& name, const QString& address, const QString& layers,
                                                     const QString& format, int32_t epsg);
    // A tile layer from the kernel's layer definition text (lines key=value, section line and
    // unknown keys ignored).
    static std::unique_ptr<TW_GisLayerWeb> CreateTiles(const QString& name, const QString& definition);

    TW_GisLayerWeb* AsWeb() override { return this; }
    const TW_GisLayerWeb* AsWeb() const override { return this; }
    TGisExtent Extent() const override;

    TKind Kind() const { return FKind; }

    // The picture of the extent (in the system crs, or the layer's own when not set) at the size;
    // transparent where the service gave nothing. The reasons of failed requests go to Errors().
    QImage Image(const TGisExtent& extent, int width, int height, const TW_GisCRS& crs) const;
    // The addresses one Image call asks, in order (tiles row by row from the top left).
    QStringList RequestURLs(const TGisExtent& extent, int width, int height, const TW_GisCRS& crs) const;
    // The reasons of the last drawing's failed requests; empty when all answered.
    const QStringList& Errors() const { return FErrors; }

    // Asks the WMS server for its capabilities; raises the reason when it does not answer with XML.
    // With checks, the answer of the pass is used when the address was asked already.
    void CheckService(TGisServiceChecks* checks = nullptr) const;
    // The WMS server's capabilities document (GetCapabilities, version 1.1.1), at most
    // MaxCapabilitiesBytes; raises the reason when it does not answer with XML. Empty for tiles.
    QByteArray ReadCapabilities() const;
    static constexpr qint64 MaxCapabilitiesBytes = 8 * 1024 * 1024;

    // Time-out of one drawing's requests (default 20 s) and the size cap of one answer (16 MiB).
    static constexpr int DefaultTimeoutMs = 20000;
    static constexpr qint64 MaxAnswerBytes = 16 * 1024 * 1024;
    void SetTimeoutMs(int milliseconds) { FTimeoutMs = milliseconds; }
    // The bound of the pictures kept in memory (default 64 MiB) and what they take now.
    static constexpr qint64 DefaultMaxKeptBytes = 64LL * 1024 * 1024;
    void SetMaxKeptBytes(qint64 bytes);
    qint64 KeptBytes() const { return FAnswers.totalCost(); }

    // Raises the refusal of an address no map service is asked at (scheme, user information, a host
    // outside the loopback interface under BORLEX_TEST_LOOPBACK_ONLY).
    static void CheckAddress(const QString& address);
    // The address as shown in messages: without user information, query values of keys that look
    // like secrets masked.
    static QString ShownAddress(const QString& address);

private:
    explicit TW_GisLayerWeb(const QString& name);

    struct TTile
    {
        QString URL;
        TGisExtent Extent;
        int Column = 0;
        int Row = 0;
    };
    // The level whose tile resolution is nearest to (not coarser than) the resolution asked.
    int LevelFor(double unitsPerPixel) const;
    std::vector<TTile> TilesFor(const TGisExtent& extent, int level) const;
    QString TileURL(int level, int column, int row, const TGisExtent& tileExtent, int mirror) const;
    QString GetMapURL(const TGisExtent& extent, int width, int height, int32_t epsg) const;
    // The pictures of the addresses: kept ones, tiles from the disk cache, the others fetched;
    // failures into FErrors (and no picture for them).
    QHash<QString, QImage> Fetch(const QStringList& urls) const;
    void Keep(const QString& url, const QImage& image) const;
    // The drawn extent in the system the service is asked in.
    int32_t RequestEPSG(const TW_GisCRS& crs) const;

    TKind FKind = TKind::WMS;
    QString FAddress;
    QString FLayers;
    QString FFormat;
    int32_t FEPSG = 0;
    QStringList FTileURLs;
    bool FXYZ = false;
    double FGridXMin = 0, FGridYMin = 0, FGridXMax = 0, FGridYMax = 0;
    TGisExtent FDataExtent;
    int FTileWidth = 256;
    int FTileHeight = 256;
    int FStartLevel = 0;
    int FEndLevel = 19;
    int FTimeoutMs = DefaultTimeoutMs;
    mutable QCache<QString, QImage> FAnswers{DefaultMaxKeptBytes};
    mutable QStringList FErrors;
};
