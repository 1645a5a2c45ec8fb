#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The centre line and the termination line of the layer column: drawn or not, and each line on
// its sub-page ("SubFrameCenter", "SubFrameBottom").
class TWFRM_LogLines : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogLines(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    TW3PropertyFrame* CenterFrame() const { return FCenterFrame; }
    TW3PropertyFrame* BottomFrame() const { return FBottomFrame; }

protected:
    void SetupPage() override;

private:
    TW3PropertyFrame* FCenterFrame = nullptr;
    TW3PropertyFrame* FBottomFrame = nullptr;
};
