#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class TW_GisViewer;
class TW_MapCanvas;
class TWClass_VEZO_Map;

// The overview below the map window's legend: the map's shapefile layers marked for it, drawn in
// a viewer of its own, with the main view's extent as a red area. Dragging the area (left or
// middle button; with Ctrl the mouse alone moves it) and letting go sets the main view's centre
// to that point.
class TBorlexMiniMapPanel : public QWidget
{
public:
    explicit TBorlexMiniMapPanel(QWidget* parent = nullptr);
    ~TBorlexMiniMapPanel() override;

    // The overview of the map (not owned; none empties it), in the map's coordinate system.
    void BuildMiniMap(TWClass_VEZO_Map* map);
    // The area follows the main view's visible extent.
    void MiniMapRefresh();
    TW_GisViewer& Viewer() const { return *FViewer; }
    TW_MapCanvas* Canvas() const { return FCanvas; }
    bool Moving() const { return FMoving; }
    // The main view's new centre (map units), when the area was let go.
    std::function<void(double x, double y)> OnCenter;

private:
    void MouseDown(QMouseEvent& event);
    void MouseMove(QMouseEvent& event);
    void MouseUp(QMouseEvent& event);
    // The area put about the mouse position.
    void PlaceArea(double px, double py);

    std::unique_ptr<TW_GisViewer> FViewer;
    TW_MapCanvas* FCanvas = nullptr;
    TWClass_VEZO_Map* FMap = nullptr;
    bool FMoving = false;
};
