#pragma once

#include "gui/TBorlexPanel.h"

#include <QPointer>

class TBorlexCBDropDownList;
class TBorlexCxGrid;
class TBorlexLabel;
class TBorlexSpeedButton;

// The panel that switches the saved views of a grid: the combo box of the views and the buttons
// to reset, save and delete the current one.
class TBorlexCxViewSettingsController : public TBorlexPanel
{
public:
    explicit TBorlexCxViewSettingsController(QWidget* owner = nullptr);

    TBorlexCxGrid* BorlexCxGrid() const { return FGrid; }
    // Binds the grid and makes the combo box its view combo.
    void SetBorlexCxGrid(TBorlexCxGrid* grid);
    void LanguageChanged();
    // The buttons' command (tags 182 reset, 183 save, 184 delete).
    void ButtonClick(int tag);

    TBorlexLabel* LabelViews = nullptr;
    TBorlexCBDropDownList* Views = nullptr;
    TBorlexSpeedButton* TB_VSDefault = nullptr;
    TBorlexSpeedButton* TB_VSSave = nullptr;
    TBorlexSpeedButton* TB_VSDelete = nullptr;

private:
    void PlaceControls();

    QPointer<TBorlexCxGrid> FGrid;
};
