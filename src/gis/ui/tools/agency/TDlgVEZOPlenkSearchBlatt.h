#pragma once

#include "gis/kernel/TW_GisShape.h"
#include "gui/TBorlexSubForm.h"

#include <QPoint>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class TBorlexButton;
class TWClass_VEZO_LayerElementarVector;
class TWClass_VEZO_Map;

// "Search sheet" of the agency menu: a sheet of the map's sheet grid chosen by its number fills
// about 70 % of the view. Modal; the settings part opens by itself when the search is not
// possible.
class TDlgVEZOPlenkSearchBlatt : public TBorlexSubForm
{
public:
    explicit TDlgVEZOPlenkSearchBlatt(QWidget* parent = nullptr);

    // Remembers the map, places the window with its right edge at the point, loads the settings
    // and lists the sheet numbers.
    void SetupEdits(TWClass_VEZO_Map* map, const QPoint& position);
    // The sheet chosen into the view; 5022 with the layer's name when the search is not possible.
    void BtnOKClick();
    bool SizeBtnOpen() const { return FSizeBtnOpen; }

    QComboBox* CB_Blattnummern = nullptr;
    QWidget* PanelSettings = nullptr;
    QLineEdit* ED_LayerName = nullptr;
    QLineEdit* ED_BlattNrField = nullptr;
    QLabel* LB4 = nullptr;
    TBorlexButton* Btn_Size = nullptr;
    TBorlexButton* Btn_OK = nullptr;

private:
    void Setup();
    void SetOpen(bool open);

    TWClass_VEZO_Map* FBorlexMap = nullptr;
    TWClass_VEZO_LayerElementarVector* FLay = nullptr;
    // The extent of each listed sheet, in list order.
    std::vector<TGisExtent> FExtents;
    bool FInSetup = false;
    bool FSizeBtnOpen = false;
};
