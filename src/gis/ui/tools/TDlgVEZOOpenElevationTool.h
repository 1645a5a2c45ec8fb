#pragma once

#include "gui/TBorlexToolDlg.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QProgressBar;
class QToolButton;
class TVEZOElevationTool;
class TW_MapCanvas;
class TWClass_VEZO_Map;

// The elevation tool window of the map window: the sample grid and then the points with their
// heights (2-D) or their coloured triangles (3-D, drawn flat) in a small preview, the buttons of
// the two working steps and the save menu.
class TDlgVEZOOpenElevationTool : public TBorlexToolDlg
{
public:
    explicit TDlgVEZOOpenElevationTool(QWidget* parent = nullptr);
    ~TDlgVEZOOpenElevationTool() override;

    // Prepares the window for the map; raises 8278 for a map without coordinate system.
    void SetupEdits(TWClass_VEZO_Map* map);
    int32_t GetHelpID() const override { return 8799; }

    // Adds a written file to the open map (file name, display setting); set by the map window.
    std::function<bool(const QString& fileName, const QString& displaySetting)> AddFileLayerToMap;

    TVEZOElevationTool& Tool() const { return *FTool; }
    QMenu* SaveMenu() const { return FPopup_Save; }

    QToolButton* TBtn_MorePoints = nullptr;
    QToolButton* TBtn_LessPoints = nullptr;
    QToolButton* TBtn_Run = nullptr;
    QToolButton* TBtn_Save = nullptr;
    QToolButton* TBtn_2D = nullptr;
    QToolButton* TBtn_3D = nullptr;
    QToolButton* TBtn_Help = nullptr;
    TW_MapCanvas* Preview = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* LBCourtesy = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetButtons();
    void FillSaveMenu();
    void SaveAndInsert();

    std::unique_ptr<TVEZOElevationTool> FTool;
    QMenu* FPopup_Save = nullptr;
};
