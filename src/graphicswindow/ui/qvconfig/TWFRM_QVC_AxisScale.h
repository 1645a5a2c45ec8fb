#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_QVC_AxisScale;

// The quick setting of a chart axis's divisions: a step between main divisions or their number,
// and the help ticks of each division.
class TWFRM_QVC_AxisScale : public TW3PropertyFrame
{
public:
    static constexpr uint16_t AreaChange = 203;

    explicit TWFRM_QVC_AxisScale(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Step 10 (disabled), five main divisions chosen.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBMain() const { return FRBMain; }
    TBorlexRadioButton* RBAnzahl() const { return FRBAnzahl; }
    TBorlexSpinEdit* REEdit() const { return FREEdit; }
    TBorlexSpinEdit* EdAnzahlMain() const { return FEdAnzahlMain; }
    TBorlexSpinEdit* EdHelp() const { return FEdHelp; }

private:
    TWClass_QVC_AxisScale* Scale() const;
    void Enable();
    void KindClicked();
    void StepTyped();
    void CountTyped(TBorlexSpinEdit* edit);

    TBorlexRadioButton* FRBMain = nullptr;
    TBorlexSpinEdit* FREEdit = nullptr;
    TBorlexLabel* FLBOder = nullptr;
    TBorlexRadioButton* FRBAnzahl = nullptr;
    TBorlexSpinEdit* FEdAnzahlMain = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexSpinEdit* FEdHelp = nullptr;
};
