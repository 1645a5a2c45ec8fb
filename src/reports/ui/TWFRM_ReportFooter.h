#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexSpinEdit;

// A block of summary lines of a table report: whether the lines are summed per group, and the
// column whose value makes the groups.
class TWFRM_ReportFooter : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportFooter(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBGroup() const { return FCBGroup; }
    TBorlexSpinEdit* EDColumn() const { return FEDColumn; }

private:
    void UpdateEnabling();

    TBorlexCheckBox* FCBGroup = nullptr;
    TBorlexLabel* FLBColumn = nullptr;
    TBorlexSpinEdit* FEDColumn = nullptr;
};
