#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexCheckBox;

// Whether shapes digitised into a layer make database objects, and of which object type.
class TWFRM_VEZO_DigitizeObject : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_DigitizeObject(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBCreate() const { return FCreate; }
    TBorlexCBDropDownList* CBObjectType() const { return FType; }

private:
    TBorlexCheckBox* FCreate = nullptr;
    TBorlexCBDropDownList* FType = nullptr;
};
