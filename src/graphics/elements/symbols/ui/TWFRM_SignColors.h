#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_GraphicSign;
class TWClass_SignColors;

// The colours of a fill: the standard colours of its sign or colours of the user's own, the
// transparent areas, and the line width of vector signs in print. Every change goes to the sign at
// once.
class TWFRM_SignColors : public TW3PropertyFrame
{
public:
    static constexpr uint16_t RedrawChange = 201;
    static constexpr uint16_t WidthChange = 293;

    explicit TWFRM_SignColors(QWidget* owner = nullptr);

    void SetupEdits() override;
    // User-defined, background 8701183, foreground black.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBDefault() const { return FRBDefault; }
    TBorlexRadioButton* RBUser() const { return FRBUser; }
    TBorlexGDIComboBox* BackColBox() const { return FBackColBox; }
    TBorlexGDIComboBox* SignColBox() const { return FSignColBox; }
    TBorlexCheckBox* CBTrans() const { return FCBTrans; }
    TBorlexSpinEdit* EdWidth() const { return FEdWidth; }

private:
    TWClass_SignColors* Colors() const;
    TWClass_GraphicSign* OwningSign() const;
    void Enable();
    void DefaultClicked();
    void UserClicked();

    TBorlexRadioButton* FRBDefault = nullptr;
    TBorlexRadioButton* FRBUser = nullptr;
    TBorlexLabel* FLBBack = nullptr;
    TBorlexGDIComboBox* FBackColBox = nullptr;
    TBorlexLabel* FLBSign = nullptr;
    TBorlexGDIComboBox* FSignColBox = nullptr;
    TBorlexCheckBox* FCBTrans = nullptr;
    TBorlexLabel* FLBWidth = nullptr;
    TBorlexSpinEdit* FEdWidth = nullptr;
    TBorlexLabel* FLBDruck = nullptr;
};
