#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexComboBox;
class TBorlexLabel;
class TBorlexRadioButton;

// The type of a table report: original data, a calculation of measurement data (which one), or
// a report that a configured plug-in makes.
class TWFRM_ReportType : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportType(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBBasic() const { return FRBBasic; }
    TBorlexRadioButton* RBCalculated() const { return FRBCalculated; }
    TBorlexRadioButton* RBPlugin() const { return FRBPlugin; }
    TBorlexComboBox* CBCalcType() const { return FCBCalcType; }
    TBorlexComboBox* CBPlugin() const { return FCBPlugin; }

private:
    void TypeChosen();
    void UpdateEnabling();

    TBorlexRadioButton* FRBBasic = nullptr;
    TBorlexRadioButton* FRBCalculated = nullptr;
    TBorlexRadioButton* FRBPlugin = nullptr;
    TBorlexComboBox* FCBCalcType = nullptr;
    TBorlexComboBox* FCBPlugin = nullptr;
};
