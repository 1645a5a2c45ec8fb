#pragma once

#include "gui/TW3PropertyFrame.h"

class QButtonGroup;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_SVQ_PaketThickness;

// The page of a layer packet's thickness: any thickness, or one within an interval, measured with
// or without the packets it encloses.
class TWFRM_SVQ_PaketThickness : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_PaketThickness(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // RB1 to RB4 by number (1 to 4).
    TBorlexRadioButton* Button(int number) const;
    TBorlexSpinEdit* EDMin() const { return FEDMin; }
    TBorlexSpinEdit* EDMax() const { return FEDMax; }

    static constexpr uint16_t PaketThicknessChange = 774;

private:
    TWClass_SVQ_PaketThickness* Thickness() const;
    void Enable();

    QButtonGroup* FFixed = nullptr;
    QButtonGroup* FIncluding = nullptr;
    TBorlexSpinEdit* FEDMin = nullptr;
    TBorlexSpinEdit* FEDMax = nullptr;
};
