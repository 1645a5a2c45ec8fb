#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexSpinEdit;

// What a quick-search hit does: flash, select, and centre the map at a zoom level.
class TWFRM_VEZO_BehaviorQuickSearch : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_BehaviorQuickSearch(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBFlash() const { return FFlash; }
    TBorlexCheckBox* CBSelect() const { return FSelect; }
    TBorlexCheckBox* CBZoom() const { return FZoom; }
    TBorlexSpinEdit* SpinZoomPercent() const { return FPercent; }

private:
    TBorlexCheckBox* FFlash = nullptr;
    TBorlexCheckBox* FSelect = nullptr;
    TBorlexCheckBox* FZoom = nullptr;
    TBorlexSpinEdit* FPercent = nullptr;
};
