#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TW_GisLayerVector;
class TW_GisViewer;
class TWClass_VEZO_Map;

// One sample point of the elevation grid: its place in the map's system, the height the service
// gave and the uid of its shape in the preview's point layer.
class TPointInfoObject
{
public:
    TPointInfoObject(int64_t uid, double x, double y, double z = 0) : X(x), Y(y), Z(z), FUID(uid) {}

    double X = 0;
    double Y = 0;
    double Z = 0;
    int64_t FUID = 0;
    // The service delivered a height (-32768, its "no data", does not count).
    bool ValidZ = false;
};

// The repeat-request countdown of the map window: asked to wait the seconds before the same
// request goes again; true when the countdown ran out, false when the user cancelled it. Until
// the map window's countdown dialog is installed the quiet answer is false (cancelled).
using TVEZORepeatCountdownHook = std::function<bool(int seconds)>;
bool VEZO_RepeatCountdown(int seconds);
TVEZORepeatCountdownHook SetVEZORepeatCountdownHook(TVEZORepeatCountdownHook hook);

// The elevation tool without its window: a regular grid of sample points over the map's visible
// extent, the service's heights for them in batches of ten, the points with heights and their
// triangles in a preview viewer, styled by height, and the shown layer saved as a GIS file.
class TVEZOElevationTool
{
public:
    enum TWorkingStep : uint8_t
    {
        step_Prepare = 0,
        step_ResultAvail = 1,
    };

    static constexpr int MinDensity = 1;
    static constexpr int MaxDensity = 6;
    static constexpr int PointsPerRequest = 10;
    static constexpr int CountdownSeconds = 20;
    static constexpr double NoHeight = -32768;

    TVEZOElevationTool();
    ~TVEZOElevationTool();
    TVEZOElevationTool(const TVEZOElevationTool&) = delete;
    TVEZOElevationTool& operator=(const TVEZOElevationTool&) = delete;

    // Prepares the preview for the map: its system (8278 when the map has none), copies of its
    // shapefile layers marked for the mini map, the point and triangle layers and the grid over
    // the map's visible extent.
    void SetupEdits(TWClass_VEZO_Map* map);

    int Density() const { return FPtMultiplier; }
    bool CanMorePoints() const
    {
        return FWorkingStep == step_Prepare && !FLoading && FPtMultiplier < MaxDensity;
    }
    bool CanLessPoints() const
    {
        return FWorkingStep == step_Prepare && !FLoading && FPtMultiplier > MinDensity;
    }
    // True while LoadElevations waits for the service. The client's wait runs an event loop, so
    // clicks arrive meanwhile: the grid, its density and a second load stay as they are until the
    // load has ended.
    bool Loading() const { return FLoading; }
    // The density one up or down, with the grid built anew.
    void MorePoints();
    void LessPoints();
    void SetDensity(int density);

    // The grid of (10 x density + 1)^2 points over the extent, rows from the south.
    void BuildPointGrid();
    // The request texts of the points with the service's key, ten to a request.
    void BuildRequests(const QString& key);
    // Asks the service for every request in order; raises 8404, 8424, 7317 or the client's error
    // (the key masked). On success the points carry their heights, the layers are rebuilt and the
    // tool shows its result in 3-D. Progress goes to OnProgress (position, maximum).
    void LoadElevations();
    void UpdatePointLayer();
    void BuildTriangles();

    // 3-D shows the triangles (drawn flat: there is no 3-D viewer), 2-D the points.
    void SetView3D(bool threeD);
    bool View3D() const { return FView3D; }
    TWorkingStep WorkingStep() const { return FWorkingStep; }

    // The layer the save menu offers: the triangles in 3-D, the points in 2-D.
    TW_GisLayerVector* ShownLayer() const;
    // The shown layer written in the format of the id into the file (asked for when empty); false
    // when nothing was written.
    bool SaveShownLayer(int32_t formatId, QString& fileName) const;

    TW_GisViewer& PreviewViewer() const { return *FPreviewGIS; }
    TW_GisLayerVector* PointLayer() const { return FPointRaster; }
    TW_GisLayerVector* DelaunayLayer() const { return FDelaunay; }
    const std::vector<std::unique_ptr<TPointInfoObject>>& Points() const { return FPointColl; }
    const QStringList& Requests() const { return FRequestColl; }
    double StepX() const { return FStepX; }
    double StepY() const { return FStepY; }
    const TGisExtent& GridExtent() const { return FExtent; }

    // The settings of the section "System" of the main INI file: the service's scheme and host
    // ("ElevationServiceURL", 11287 when empty), its key (the secret store's "System\ElevationKey"
    // first, then "ElevationKey") and the maker's web site ("ElevationMakerURL").
    static QString ServiceEndpoint();
    static QString ServiceKey();
    static QString MakerURL();

    std::function<void(int position, int maximum)> OnProgress;
    std::function<void()> OnProgressEnd;

private:
    // Reads the answer of one request into the points from number next on, which it advances;
    // false when the service asks to wait (603). The key is masked in the service's message.
    bool ReadAnswer(const QByteArray& answer, const QString& key, qsizetype& next);
    void ApplyLayerStyle(TW_GisLayerVector& layer, const QString& prefix, double smallest, double largest) const;
    void ClearPoints();

    TWClass_VEZO_Map* FBorlexMap = nullptr;
    std::unique_ptr<TW_GisViewer> FPreviewGIS;
    TW_GisLayerVector* FPointRaster = nullptr;
    TW_GisLayerVector* FDelaunay = nullptr;
    std::vector<std::unique_ptr<TPointInfoObject>> FPointColl;
    QStringList FRequestColl;
    int FPtMultiplier = 2;
    TWorkingStep FWorkingStep = step_Prepare;
    bool FView3D = false;
    bool FLoading = false;
    int32_t FEPSG = 0;
    TGisExtent FExtent;
    double FStepX = 0;
    double FStepY = 0;
};
