#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexMemo;
class TWClass_VEZO_LayerBasic;

// The settings of a map layer: whether its objects are selectable, take digitised objects and show
// in the overview map, and the kernel's parameter text.
class TWFRM_VEZO_LayerBasic : public TW3PropertyFrame
{
public:
    // The overview map is built again.
    static constexpr uint16_t ChangeMiniMap = 309;
    // The kernel layer takes the parameter text again.
    static constexpr uint16_t ChangeLayerParams = 312;

    explicit TWFRM_VEZO_LayerBasic(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBSelectable() const { return FSelectable; }
    TBorlexCheckBox* CBUseForDigit() const { return FUseForDigit; }
    TBorlexCheckBox* CBUseForMiniMap() const { return FUseForMiniMap; }
    TBorlexMemo* MemoConfigString() const { return FConfig; }

private:
    // The settings of the edited layer, or the settings themselves.
    TWClass_VEZO_LayerBasic* Basic() const;

    TBorlexCheckBox* FSelectable = nullptr;
    TBorlexCheckBox* FUseForDigit = nullptr;
    TBorlexCheckBox* FUseForMiniMap = nullptr;
    TBorlexMemo* FConfig = nullptr;
};
