#pragma once

#include "gis/tools/TVEZODistanceTool.h"
#include "gis/ui/tools/TVEZOMapToolDlg.h"

class QLabel;
class QTreeWidget;
class TW_GisViewer;

// The distance window of the map's measuring tool: one row per clicked point with its map
// co-ordinates and the distance to the next point, and the sum of the path once it ends.
class TDlgVEZODistance : public TVEZOMapToolDlg
{
public:
    explicit TDlgVEZODistance(QWidget* parent = nullptr);

    // Binds the viewer the first time; the list is cleared.
    void SetupEdits(TW_GisViewer* viewer);
    void AddSegmentPoint(double x, double y);
    void ShowDistanceInfo(double x, double y);
    void EndPath();
    std::optional<QPointF> LastPoint() const { return FTool.LastPoint(); }
    const TVEZODistanceTool& Tool() const { return FTool; }

    std::function<void()> OnFinished;

    QTreeWidget* List = nullptr;
    QLabel* LB_Sum = nullptr;

private:
    void ShowRows();

    TVEZODistanceTool FTool;
};
