#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexRadioButton;
class TWClass_Torvid_FoundationType;

// The frame of a foundation type: its names for the user, the generator and the kernel, whether
// it has sublevel properties and how it is drawn.
class TWFRM_Torvid_FoundationType : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_FoundationType(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDGenName() const { return FEDGenName; }
    TBorlexEdit* EDXMLPName() const { return FEDXMLPName; }
    TBorlexEdit* EDXMLName() const { return FEDXMLName; }
    TBorlexCheckBox* CBUseExtProps() const { return FCBUseExtProps; }
    TBorlexEdit* EDSublevelName() const { return FEDSublevelName; }
    TBorlexRadioButton* RBNo() const { return FRBNo; }
    TBorlexRadioButton* RBSpudcan() const { return FRBSpudcan; }

private:
    TWClass_Torvid_FoundationType* Edited() const;
    void EnableSublevelName();

    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDGenName = nullptr;
    TBorlexEdit* FEDXMLPName = nullptr;
    TBorlexEdit* FEDXMLName = nullptr;
    TBorlexCheckBox* FCBUseExtProps = nullptr;
    TBorlexEdit* FEDSublevelName = nullptr;
    TBorlexRadioButton* FRBNo = nullptr;
    TBorlexRadioButton* FRBSpudcan = nullptr;
};
