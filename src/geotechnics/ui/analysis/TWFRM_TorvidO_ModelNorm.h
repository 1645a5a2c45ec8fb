#pragma once

#include "gui/TW3PropertyFrame.h"

#include <functional>

class TWClass_TorvidO_ModelNorm;
class TWFRM_InputPropertyValue;

// The norms chosen for one model of an object's analysis, as the pick input of its input value.
class TWFRM_TorvidO_ModelNorm : public TW3PropertyFrame
{
public:
    explicit TWFRM_TorvidO_ModelNorm(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    int HorAlignInputPropertyValue(int maxLength) override;

    // Called after the norms were changed in the input.
    std::function<void(TWFRM_TorvidO_ModelNorm*)> FModelChangeNotify;

    TWFRM_InputPropertyValue* InputFrame() const { return FInputFrame; }

private:
    TWFRM_InputPropertyValue* FInputFrame = nullptr;
};
