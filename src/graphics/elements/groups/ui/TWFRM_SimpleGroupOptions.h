#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TBorlexSpeedButton;

// The group commands of a simple element group: ungroup, lock and unlock its elements. The
// graphics window does the work when it hears the change code.
class TWFRM_SimpleGroupOptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_SimpleGroupOptions(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexSpeedButton* SBUngroup() const { return FButtons[0]; }
    TBorlexSpeedButton* SBLock() const { return FButtons[1]; }
    TBorlexSpeedButton* SBUnlock() const { return FButtons[2]; }
    TBorlexLabel* Label(int index) const { return FLabels[index]; }

private:
    TBorlexSpeedButton* FButtons[3] = {};
    TBorlexLabel* FLabels[3] = {};
};
