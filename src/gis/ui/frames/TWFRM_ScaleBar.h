#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexRadioButton;
class TBorlexSpinEdit;

// The scale bar of a layout map: its number of main divisions and the way it runs.
class TWFRM_ScaleBar : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeDividers = 201;
    static constexpr uint16_t ChangeAlignment = 202;

    explicit TWFRM_ScaleBar(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDDividerCount() const { return FDividers; }
    TBorlexRadioButton* RB1() const { return FLeft; }
    TBorlexRadioButton* RB2() const { return FRight; }

private:
    TBorlexSpinEdit* FDividers = nullptr;
    TBorlexRadioButton* FLeft = nullptr;
    TBorlexRadioButton* FRight = nullptr;
};
