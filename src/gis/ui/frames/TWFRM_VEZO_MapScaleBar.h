#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexSpinEdit;
class TWClass_VEZO_MapScaleBar;

// The page of a layout map's scale bar: whether it is drawn, its place relative to the map and
// its height (mm), and its width as a share of the map's width.
class TWFRM_VEZO_MapScaleBar : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_MapScaleBar(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBDrawScaleBar() const { return FCBDrawScaleBar; }
    TBorlexSpinEdit* EDX() const { return FEDX; }
    TBorlexSpinEdit* EDY() const { return FEDY; }
    TBorlexSpinEdit* EDHeight() const { return FEDHeight; }
    TBorlexSpinEdit* EDWidth() const { return FEDWidth; }

private:
    TWClass_VEZO_MapScaleBar* ScaleBar() const;

    TBorlexCheckBox* FCBDrawScaleBar = nullptr;
    TBorlexSpinEdit* FEDX = nullptr;
    TBorlexSpinEdit* FEDY = nullptr;
    TBorlexSpinEdit* FEDHeight = nullptr;
    TBorlexSpinEdit* FEDWidth = nullptr;
};
