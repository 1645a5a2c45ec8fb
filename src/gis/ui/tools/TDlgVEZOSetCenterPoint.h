#pragma once

#include "gis/tools/TVEZOGotoTool.h"
#include "gis/ui/tools/TVEZOMapToolDlg.h"

#include <functional>

class QRadioButton;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexSpinEdit;
class TW_GisViewer;

// The go-to window of the map window: the typed point, in the map's coordinate system or in
// another one, becomes the centre of the view, where the map window marks it while the window
// shows.
class TDlgVEZOSetCenterPoint : public TVEZOMapToolDlg
{
public:
    explicit TDlgVEZOSetCenterPoint(QWidget* parent = nullptr);
    ~TDlgVEZOSetCenterPoint() override;

    // Binds the viewer the first time and shows the stored settings.
    void SetupEdits(TW_GisViewer* viewer);
    // The settings are written, then the map goes to the point.
    void BtnOkClick();
    void RB_CSClick();
    void BtnEdit_EPSGButtonClick();
    // The point where the map went; not-a-number values before the first go-to.
    QPointF ResultMarkerPoint() const { return {FTool.ResultX, FTool.ResultY}; }
    // Shown inside the online help: example co-ordinates.
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // The map went to a new point (the owner paints the marker).
    std::function<void()> OnMoved;

    TBorlexSpinEdit* Edit_X = nullptr;
    TBorlexSpinEdit* Edit_Y = nullptr;
    QRadioButton* RB_UseMapCS = nullptr;
    QRadioButton* RB_UseOtherCS = nullptr;
    TBorlexButtonEdit* BtnEdit_EPSG = nullptr;
    TBorlexButton* BtnOk = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls into the tool's settings, and those written.
    void TakeControls();
    void WriteSettings();
    void Go();

    TW_GisViewer* FViewer = nullptr;
    TVEZOGotoTool FTool;
};
