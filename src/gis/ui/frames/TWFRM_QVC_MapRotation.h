#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexSpinEdit;

// The quick setting of a layout map's rotation angle in degrees.
class TWFRM_QVC_MapRotation : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeAngle = 203;

    explicit TWFRM_QVC_MapRotation(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexSpinEdit* SpinAngle() const { return FAngle; }

private:
    TBorlexSpinEdit* FAngle = nullptr;
};
