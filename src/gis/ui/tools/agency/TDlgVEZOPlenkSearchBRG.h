#pragma once

#include "gis/tools/agency/TVEZOPlenkSearchBRG.h"
#include "gui/TBorlexSubForm.h"

#include <QPoint>

class QComboBox;
class QLabel;
class QLineEdit;
class TWClass_VEZO_Map;

// "Search location" of the agency menu: a borehole found by its K-5 sheet and running number in
// the chosen layer of the map. Modal; Enter searches, Escape closes.
class TDlgVEZOPlenkSearchBRG : public TBorlexSubForm
{
public:
    explicit TDlgVEZOPlenkSearchBRG(QWidget* parent = nullptr);

    // Remembers the map, places the window with its left edge at the point and loads the settings.
    void SetupEdits(TWClass_VEZO_Map* map, const QPoint& position);

    QLineEdit* EDIT_ARFACHK5 = nullptr;
    QLineEdit* EDIT_ARNUMK5 = nullptr;
    QLabel* LB_Options = nullptr;
    QWidget* PanelOptions = nullptr;
    QLineEdit* EDIT_ARFACHK5Fld = nullptr;
    QLineEdit* EDIT_ARNUMK5Fld = nullptr;
    QComboBox* Cbx_Layers = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RunSearch();
    void SettingsChanged();
    void ColourLayer();

    TWClass_VEZO_Map* FBorlexMap = nullptr;
    TVEZOPlenkSearchBRG FSearch;
    QStringList FPossibleLayers;
    bool FInSetup = false;
};
