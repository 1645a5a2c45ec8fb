#pragma once

#include "graphics/elements/groups/ui/TWFRM_ChangeButtons.h"

// The group commands of a simple element group: ungroup, lock and unlock its elements.
class TWFRM_SimpleGroupOptions : public TWFRM_ChangeButtonsFrame
{
public:
    explicit TWFRM_SimpleGroupOptions(QWidget* owner = nullptr);

    TBorlexSpeedButton* SBUngroup() const { return Button(0); }
    TBorlexSpeedButton* SBLock() const { return Button(1); }
    TBorlexSpeedButton* SBUnlock() const { return Button(2); }
};
