#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexSpinEdit;

// The page of a title of the ground-type property mask: the GUID of the property before whose line
// the title stands, and the title's label on the label page of the mask editor.
class TWFRM_UGL_Conf_MaskHeader : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_MaskHeader(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexSpinEdit* EDGUID() const { return FEDGUID; }
    TW3PropertyFrame* SubFrameLabel() const { return FSubFrameLabel; }

private:
    TBorlexSpinEdit* FEDGUID = nullptr;
    TW3PropertyFrame* FSubFrameLabel = nullptr;
};
