#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexSpinEdit;
class TWClass_QVC_SiteplanScale;

// The quick setting of a layout's site plan: its map scale and the lower left corner of its map
// (easting and northing), and the button that gives the plan its own fitted map again.
class TWFRM_QVC_SiteplanScale : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeScale = 244;
    static constexpr uint16_t ChangeReset = 245;
    static constexpr uint16_t ChangeStart = 246;

    explicit TWFRM_QVC_SiteplanScale(QWidget* owner = nullptr);

    void SetupEdits() override;
    void RefreshPropertyFrameData(int param) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* REScale() const { return FREScale; }
    TBorlexSpinEdit* REXMin() const { return FREXMin; }
    TBorlexSpinEdit* REYMin() const { return FREYMin; }
    TBorlexButton* BtReset() const { return FBtReset; }

private:
    TWClass_QVC_SiteplanScale* Selector() const;

    TBorlexSpinEdit* FREScale = nullptr;
    TBorlexSpinEdit* FREXMin = nullptr;
    TBorlexSpinEdit* FREYMin = nullptr;
    TBorlexButton* FBtReset = nullptr;
};
