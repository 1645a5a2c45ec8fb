#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexGDIComboBox;

// How clicks on the map select: the layers, the colour and whether only outlines are drawn.
class TWFRM_VEZO_BehaviorSelection : public TW3PropertyFrame
{
public:
    // The open map takes the preferences again.
    static constexpr uint16_t ChangePreferences = 308;

    explicit TWFRM_VEZO_BehaviorSelection(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBTarget() const { return FTarget; }
    TBorlexGDIComboBox* CBColor() const { return FColor; }
    TBorlexCheckBox* CBOutlineOnly() const { return FOutline; }

private:
    TBorlexCBDropDownList* FTarget = nullptr;
    TBorlexGDIComboBox* FColor = nullptr;
    TBorlexCheckBox* FOutline = nullptr;
};
