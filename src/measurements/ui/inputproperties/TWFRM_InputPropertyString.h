#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_InputPropertyString;

// The frame of a text definition: free text of a length, a choice from a code list or from an
// enumeration, the default text, and the kinds of value it allows with the one a new value starts
// with. Leaving it checks that a kind is allowed and that the default is one of them.
class TWFRM_InputPropertyString : public TW3PropertyFrame
{
public:
    explicit TWFRM_InputPropertyString(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;

    TBorlexRadioButton* RBFreeText() const { return FRBFreeText; }
    TBorlexRadioButton* RBDictionary() const { return FRBDictionary; }
    TBorlexRadioButton* RBEnum() const { return FRBEnum; }
    TBorlexSpinEdit* SpinLength() const { return FSpinLength; }
    TBorlexMemo* MeEnum() const { return FMeEnum; }
    TBorlexEdit* EDDef() const { return FEDDef; }
    // The rows of the kinds in their order: no value, automatic, constant, values. The radio button
    // marks the default kind, the check box allows the kind.
    TBorlexRadioButton* DefaultButton(int row) const { return FDefaults[row]; }
    TBorlexCheckBox* AllowBox(int row) const { return FAllows[row]; }
    static constexpr int RowNoValue = 0;
    static constexpr int RowAuto = 1;
    static constexpr int RowConstant = 2;
    static constexpr int RowList = 3;

private:
    TWClass_InputPropertyString* Definition() const;
    void UpdateEnabling();
    void TypeClicked();
    void DefaultClicked();
    void AllowClicked(int row, bool checked);

    TBorlexRadioButton* FRBFreeText = nullptr;
    TBorlexSpinEdit* FSpinLength = nullptr;
    TBorlexRadioButton* FRBDictionary = nullptr;
    TBorlexRadioButton* FRBEnum = nullptr;
    TBorlexMemo* FMeEnum = nullptr;
    TBorlexEdit* FEDDef = nullptr;
    TBorlexRadioButton* FDefaults[4] = {};
    TBorlexCheckBox* FAllows[4] = {};
};
