#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// A named font of a palette: its name and, below it, the basic font frame on its font.
class TWFRM_NamedFont : public TW3PropertyFrame
{
public:
    explicit TWFRM_NamedFont(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    // "SubFrameFont", a TWFRM_FontBasic.
    TW3PropertyFrame* FontFrame() const { return FFontFrame; }

private:
    void NameChanged();

    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TW3PropertyFrame* FFontFrame = nullptr;
};
