#pragma once

#include "gui/TW3PropertyFrame.h"

// The font editors that put one more part under the basic font frame: both parts edit the same
// font, are bound and filled together, and the frame ends at the bottom of the second.
class TWFRM_FontBasicStack : public TW3PropertyFrame
{
public:
    TWFRM_FontBasicStack(QWidget* owner, const TW3PropertyFrameClass& second, const QString& secondName);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    // "SubFrameBasic", a TWFRM_FontBasic.
    TW3PropertyFrame* BasicFrame() const { return FBasic; }
    TW3PropertyFrame* SecondFrame() const { return FSecond; }

private:
    TW3PropertyFrame* FBasic = nullptr;
    TW3PropertyFrame* FSecond = nullptr;
};
