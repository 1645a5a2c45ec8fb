#pragma once

#include "graphics/elements/groups/ui/TWFRM_ChangeButtons.h"
#include "graphics/elements/groups/ui/TWFRM_SimpleGroupPos.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexBevel;
class TBorlexLabel;
class TBorlexSpeedButton;

// Locks and unlocks the elements of an object frame; the graphics window does the work when it
// hears the code.
class TWFRM_ComplexGroupOptions : public TWFRM_ChangeButtonsFrame
{
public:
    explicit TWFRM_ComplexGroupOptions(QWidget* owner = nullptr);

    TBorlexSpeedButton* SBLock() const { return Button(0); }
    TBorlexSpeedButton* SBUnlock() const { return Button(1); }
};

// The position page of single- and multi-object frames: the position (without axis lengths)
// above the lock commands.
class TWFRM_ComplexGroupPos : public TWFRM_GroupPosBase
{
public:
    explicit TWFRM_ComplexGroupPos(QWidget* owner = nullptr);

    TWFRM_ComplexGroupOptions* SubFrameGrp() const;
};
