#pragma once

#include "gis/tools/agency/TVEZOPlenkInterpol.h"
#include "gis/ui/tools/TVEZOMapToolDlg.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexDateEdit;
class TWClass_VEZO_Map;

// The groundwater level at a plot: the measuring points selected in the map with their values by
// mode, the level interpolated at the centroid of the selected plot and written into the plot's
// object. Created once by the map window, hidden rather than closed, told of every change of the
// map's selection.
class TDlgVEZOPlenkInterpol : public TVEZOMapToolDlg
{
public:
    explicit TDlgVEZOPlenkInterpol(QWidget* parent = nullptr);
    ~TDlgVEZOPlenkInterpol() override;

    // Fills the layer list, restores the stored information layer, then takes the selection.
    void SetupEdits(TWClass_VEZO_Map* map);
    // The map's selection changed; ignored while the window is hidden.
    void MapSelectionChanged();
    // The map goes: the window forgets it.
    void ForgetMap();

    const TVEZOPlenkInterpol& Tool() const { return FTool; }

    QLabel* LabKennung = nullptr;
    QLabel* LabCenter = nullptr;
    QComboBox* CmB_Modus = nullptr;
    QLabel* LabDescription = nullptr;
    QGroupBox* GroupData = nullptr;
    QLabel* LabPeriod = nullptr;
    TBorlexDateEdit* MEdDate = nullptr;
    TBorlexDateEdit* MEdToDate = nullptr;
    QComboBox* CmBYear = nullptr;
    TBorlexCxTreeList* FValueGrid = nullptr;
    TBorlexButton* Btn_Calculate = nullptr;
    TBorlexButton* Btn_AutoCalc = nullptr;
    TBorlexButton* Btn_ExcludeIntervals = nullptr;
    QLabel* LabResult = nullptr;
    QLabel* PanResult = nullptr;
    QLabel* LabExtrapoliert = nullptr;
    QLabel* LB_Options = nullptr;
    QWidget* Panel_Config = nullptr;
    QComboBox* CB_VectorLayers = nullptr;
    TBorlexButton* Btn_CloseOptions = nullptr;
    TBorlexButton* Btn_OK = nullptr;
    TBorlexButton* Btn_Cancel = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ModeChanged();
    void YearChosen();
    void ItemChanged(QTreeWidgetItem* item, int column);
    void Calculate();
    void CalculateYearly();
    void EditExcludeIntervals();
    void Save();
    void SetOptionsVisible(bool visible);
    // The tool's rows into the grid, its result into the result panel.
    void ShowRows();
    void ShowResult();
    // A refusal as its warning, with the focus where the user mends it; false when there is one.
    bool Accepted(TVEZOPlenkInterpol::TRefusal refusal);

    TWClass_VEZO_Map* FBorlexMap = nullptr;
    TVEZOPlenkInterpol FTool;
    bool FInSetup = false;
};
