#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexSpinEdit;

// The frame of a condition of a where tree: its field and condition text and, for a parameter
// condition (one holding ":?"), whether the parameter is required, its default value and the
// interval around a numeric value.
class TWFRM_WQAnd : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQAnd(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDFieldName() const { return FEDFieldName; }
    TBorlexEdit* EDCondition() const { return FEDCondition; }
    TBorlexGroupBox* GBParam() const { return FGBParam; }
    TBorlexCheckBox* CBParamRequired() const { return FCBParamRequired; }
    TBorlexEdit* EDDefaultValue() const { return FEDDefaultValue; }
    TBorlexCheckBox* CBDistance() const { return FCBDistance; }
    TBorlexSpinEdit* EDDistance() const { return FEDDistance; }

private:
    // The parameter controls follow the condition text and the interval box.
    void UpdateParamGroup();
    // A new default: every parameter of the where tree is asked again from its default.
    void DefaultChanged();

    TBorlexEdit* FEDFieldName = nullptr;
    TBorlexEdit* FEDCondition = nullptr;
    TBorlexGroupBox* FGBParam = nullptr;
    TBorlexCheckBox* FCBParamRequired = nullptr;
    TBorlexEdit* FEDDefaultValue = nullptr;
    TBorlexCheckBox* FCBDistance = nullptr;
    TBorlexSpinEdit* FEDDistance = nullptr;
    TBorlexLabel* FLBFormat = nullptr;
};
