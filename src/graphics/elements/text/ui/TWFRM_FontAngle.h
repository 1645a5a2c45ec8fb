#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TBorlexSpinEdit;

// The angle of a font's text in whole degrees.
class TWFRM_FontAngle : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontAngle(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexSpinEdit* EdAngle() const { return FEdAngle; }

private:
    void AngleChanged();

    TBorlexLabel* FLBAngle = nullptr;
    TBorlexSpinEdit* FEdAngle = nullptr;
};
