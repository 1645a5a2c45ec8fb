#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexBevel;
class TBorlexLabel;
class TBorlexSpeedButton;
class TWFRM_BasicRectPos;

// Locks and unlocks the elements of an object frame; the graphics window does the work when it
// hears the code.
class TWFRM_ComplexGroupOptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_ComplexGroupOptions(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexSpeedButton* SBLock() const { return FButtons[0]; }
    TBorlexSpeedButton* SBUnlock() const { return FButtons[1]; }

private:
    TBorlexSpeedButton* FButtons[2] = {};
};

// The position page of single- and multi-object frames: the position (without axis lengths)
// above the lock commands.
class TWFRM_ComplexGroupPos : public TW3PropertyFrame
{
public:
    explicit TWFRM_ComplexGroupPos(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TWFRM_BasicRectPos* SubFramePos() const { return FSubFramePos; }
    TWFRM_ComplexGroupOptions* SubFrameGrp() const { return FSubFrameGrp; }

private:
    void PlaceSubFrames();

    TWFRM_BasicRectPos* FSubFramePos = nullptr;
    TBorlexBevel* FBevel = nullptr;
    TWFRM_ComplexGroupOptions* FSubFrameGrp = nullptr;
};
