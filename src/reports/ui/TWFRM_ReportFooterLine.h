#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexSpinEdit;

// One summary line of a table report: its name, what it computes, its decimals, the columns its
// label spans, and whether values outside the confidence interval are left out.
class TWFRM_ReportFooterLine : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportFooterLine(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

private:
    void ShowFormula();
    void ShowAlpha(double alpha);

    TBorlexEdit* FEDName = nullptr;
    TBorlexComboBox* FCBRowType = nullptr;
    TBorlexSpinEdit* FEDDecimals = nullptr;
    TBorlexSpinEdit* FEDToColumn = nullptr;
    TBorlexCheckBox* FCBConfidence = nullptr;
    TBorlexComboBox* FCBAlpha = nullptr;
    TBorlexLabel* FLBFormula = nullptr;
};
