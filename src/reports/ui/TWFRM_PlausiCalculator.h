#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexGroupBox;
class TBorlexRadioButton;
class TWClass_PlausiCalculator;

// The plausibility report's choice of the records it shows: all, only the plausible or only the
// implausible ones.
class TWFRM_PlausiCalculator : public TW3PropertyFrame
{
public:
    explicit TWFRM_PlausiCalculator(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexGroupBox* Group1() const { return FGroup1; }
    TBorlexRadioButton* RB1() const { return FRB1; }
    TBorlexRadioButton* RB2() const { return FRB2; }
    TBorlexRadioButton* RB3() const { return FRB3; }

private:
    TWClass_PlausiCalculator* Calculator() const;

    TBorlexGroupBox* FGroup1 = nullptr;
    TBorlexRadioButton* FRB1 = nullptr;
    TBorlexRadioButton* FRB2 = nullptr;
    TBorlexRadioButton* FRB3 = nullptr;
};
