#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexBevel;
class TWFRM_BasicRectPos;
class TWFRM_SimpleGroupOptions;

// The position page of a group: its position (without axis lengths) above a bevel and the
// group's command sub-page, which the page kinds choose.
class TWFRM_GroupPosBase : public TW3PropertyFrame
{
public:
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TWFRM_BasicRectPos* SubFramePos() const { return FSubFramePos; }

protected:
    TWFRM_GroupPosBase(QWidget* owner, const TW3PropertyFrameClass& commandsClass);
    TW3PropertyFrame* CommandsFrame() const { return FSubFrameGrp; }

private:
    void PlaceSubFrames();

    TWFRM_BasicRectPos* FSubFramePos = nullptr;
    TBorlexBevel* FBevel = nullptr;
    TW3PropertyFrame* FSubFrameGrp = nullptr;
};

// The position page of a simple element group: its position above the group commands.
class TWFRM_SimpleGroupPos : public TWFRM_GroupPosBase
{
public:
    explicit TWFRM_SimpleGroupPos(QWidget* owner = nullptr);

    TWFRM_SimpleGroupOptions* SubFrameGrp() const;
};
