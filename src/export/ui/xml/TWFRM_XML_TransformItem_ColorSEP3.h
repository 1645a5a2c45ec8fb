#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexRadioButton;

// The settings of the SEP3 layer colours: the code list and whether the colour or the colour mixture is
// meant.
class TWFRM_XML_TransformItem_ColorSEP3 : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_ColorSEP3(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditListName() const { return FEditListName; }
    TBorlexRadioButton* RB_Color() const { return FRB_Color; }
    TBorlexRadioButton* RB_Mixture() const { return FRB_Mixture; }

private:
    TBorlexEdit* FEditListName = nullptr;
    TBorlexRadioButton* FRB_Color = nullptr;
    TBorlexRadioButton* FRB_Mixture = nullptr;
};
