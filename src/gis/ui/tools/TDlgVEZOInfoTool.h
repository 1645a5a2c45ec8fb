#pragma once

#include "gis/ui/tools/TVEZOMapToolDlg.h"

class QTreeWidget;
class TW_GisViewer;

// The information window of the map window: the attributes of the shape clicked last, its
// internal number first.
class TDlgVEZOInfoTool : public TVEZOMapToolDlg
{
public:
    explicit TDlgVEZOInfoTool(QWidget* parent = nullptr);

    void SetupEdits(TW_GisViewer* viewer);
    // The click at the client pixel: the nearest shape of all layers within five pixels is shown
    // and flashes; nothing found leaves the window as it was.
    void ShowShapeInfo(double x, double y);

    QTreeWidget* Attributes = nullptr;

private:
    TW_GisViewer* FViewer = nullptr;
};
