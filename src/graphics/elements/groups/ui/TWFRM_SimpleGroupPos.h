#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexBevel;
class TWFRM_BasicRectPos;
class TWFRM_SimpleGroupOptions;

// The position page of a simple element group: its position (without axis lengths) above the
// group commands.
class TWFRM_SimpleGroupPos : public TW3PropertyFrame
{
public:
    explicit TWFRM_SimpleGroupPos(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TWFRM_BasicRectPos* SubFramePos() const { return FSubFramePos; }
    TWFRM_SimpleGroupOptions* SubFrameGrp() const { return FSubFrameGrp; }

private:
    void PlaceSubFrames();

    TWFRM_BasicRectPos* FSubFramePos = nullptr;
    TBorlexBevel* FBevel = nullptr;
    TWFRM_SimpleGroupOptions* FSubFrameGrp = nullptr;
};
