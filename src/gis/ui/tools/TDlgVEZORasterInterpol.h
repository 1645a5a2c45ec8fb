#pragma once

#include "gui/TBorlexToolDlg.h"

#include <QPoint>

#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QRadioButton;
class QToolButton;
class TBorlexSpinEdit;
class TVEZORasterInterpolation;
class TWClass_VEZO_LayerElementar;

// The raster interpolation's window: a numeric field of the layer, the resolution and the
// weighting chosen, the grid computed with a colour-ramp preview and saved as an ESRI ASCII grid,
// optionally added to the open map as a layer.
class TDlgVEZORasterInterpol : public TBorlexToolDlg
{
public:
    explicit TDlgVEZORasterInterpol(QWidget* parent = nullptr);
    ~TDlgVEZORasterInterpol() override;

    // The layer's fields, extent and resolution into the controls; no field is chosen.
    void SetupFromLayer(TWClass_VEZO_LayerElementar* layer);
    // Shown inside the online help: the sample figures instead of a layer.
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    TVEZORasterInterpolation& Interpolation() const { return *FInterpolation; }

    QGroupBox* Group_Dimension = nullptr;
    QLabel* LB_XWidth = nullptr;
    QLabel* LB_YHeight = nullptr;
    QGroupBox* Group_Coords = nullptr;
    QLabel* LB_XMin = nullptr;
    QLabel* LB_XMax = nullptr;
    QLabel* LB_YMin = nullptr;
    QLabel* LB_YMax = nullptr;
    TBorlexSpinEdit* Edit_Count = nullptr;
    TBorlexSpinEdit* Edit_CellSize = nullptr;
    QComboBox* Cb_FieldList = nullptr;
    QGroupBox* Group_Settings = nullptr;
    QRadioButton* RB_Gauss = nullptr;
    QRadioButton* RB_Median = nullptr;
    QRadioButton* RB_Average = nullptr;
    QToolButton* Panel_StartCol = nullptr;
    QToolButton* Panel_EndCol = nullptr;
    QLabel* SampleColors = nullptr;
    QLabel* LB_MinVal = nullptr;
    QLabel* LB_MaxVal = nullptr;
    QGroupBox* Group_Preview = nullptr;
    QLabel* PreviewImage = nullptr;
    QToolButton* TBtn_Run = nullptr;
    QToolButton* TBtn_Save = nullptr;
    QMenu* FPopup_Save = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowExtent();
    void Edit_CountChange();
    void Edit_CellSizeChange();
    void FieldChosen();
    void WeightingChosen();
    void ChooseColor(bool start);
    void ShowColors();
    void ShowPreview();
    void UpdateButtons();
    void Run();
    void BuildSaveMenu();
    void Save(bool transfer);

    std::unique_ptr<TVEZORasterInterpolation> FInterpolation;
    TWClass_VEZO_LayerElementar* FLayer = nullptr;
    bool FInSetup = false;
};

// The window for the map layer, its top-left corner at the screen point, shown modally.
void ShowRasterInterpolation(TWClass_VEZO_LayerElementar* layer, const QPoint& position,
                             QWidget* owner = nullptr);
