#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;

// The user's map preferences: the scale bar, anti-aliasing and flashing of objects selected in the
// object manager.
class TWFRM_VEZO_Behavior : public TW3PropertyFrame
{
public:
    // The open map takes the preferences again.
    static constexpr uint16_t ChangePreferences = 308;

    explicit TWFRM_VEZO_Behavior(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBScalebar() const { return FScalebar; }
    TBorlexCheckBox* CBAntiAliasing() const { return FAntiAliasing; }
    TBorlexCheckBox* CBFlashOnWOMHit() const { return FFlash; }

private:
    TBorlexCheckBox* FScalebar = nullptr;
    TBorlexCheckBox* FAntiAliasing = nullptr;
    TBorlexCheckBox* FFlash = nullptr;
};
