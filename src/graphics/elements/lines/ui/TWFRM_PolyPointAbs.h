#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TBorlexSpinEdit;

// A point of a polyline placed in the values of the chart's axes: its two values.
class TWFRM_PolyPointAbs : public TW3PropertyFrame
{
public:
    explicit TWFRM_PolyPointAbs(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows 2.5 and 19.5.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* REXR() const { return FREXR; }
    TBorlexSpinEdit* REYR() const { return FREYR; }

private:
    void ValueChanged(TBorlexSpinEdit* edit, uint8_t ident);

    TBorlexLabel* FLBAxis = nullptr;
    TBorlexSpinEdit* FREXR = nullptr;
    TBorlexSpinEdit* FREYR = nullptr;
};
