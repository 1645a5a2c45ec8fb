#pragma once

#include "gis/ui/tools/TVEZOMapToolDlg.h"

#include <QPointF>
#include <QStringList>

#include <memory>

class QSlider;
class TBorlexButton;
class TW_GisLayer;
class TW_GisViewer;
class TW_MapCanvas;
class TWClass_VEZO_BehaviorPleSubMap;

// The agency's object maps: a second viewer that follows the main map's view and shows the
// scanned image of each grid cell in view (the first ten). Created once by the map window.
class TDlgVEZOPlenkSubMap : public TVEZOMapToolDlg
{
public:
    explicit TDlgVEZOPlenkSubMap(QWidget* parent = nullptr);
    ~TDlgVEZOPlenkSubMap() override;

    // The main viewer and the object-map settings; a grid of another file replaces the grid.
    void SetupEdits(TW_GisViewer* masterGIS, const TWClass_VEZO_BehaviorPleSubMap& settings);
    // With takeExtent the view of the main viewer first; only while showing unless forced.
    void RefreshExtent(bool takeExtent, bool force);
    // The main viewer goes.
    void ForgetMap();

    TW_GisViewer& SubGIS() const { return *FSubGIS; }
    // The grid layer ("MappingInfoGrid"), none before a set-up.
    TW_GisLayer* InfoGrid() const { return FInfoGrid; }
    // The cell values skipped and the images that did not open, one line each.
    const QStringList& Protocol() const { return FProtocol; }

    TBorlexButton* SBtn_ZoomInOut = nullptr;
    TBorlexButton* SBtn_Pan = nullptr;
    TBorlexButton* SBtn_Refresh = nullptr;
    QSlider* TrackBar_Transparary = nullptr;
    TW_MapCanvas* Canvas = nullptr;

private:
    void SetTransparency();

    TW_GisViewer* FMasterGIS = nullptr;
    std::unique_ptr<TW_GisViewer> FSubGIS;
    TW_GisLayer* FInfoGrid = nullptr;
    QString FInfoField;
    QString FSourceFolder;
    bool FInRefresh = false;
    bool FPanMode = false;
    QPointF FDragStart;
    QStringList FProtocol;
};
