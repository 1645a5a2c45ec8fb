#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TWClass_ReportStat;

// A statistic over a query: its parameters come from the query, so only the combination of all
// measurement points of a multi-object frame is left to choose.
class TWFRM_ReportStatLocData : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportStatLocData(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexGroupBox* GR1() const { return FGR1; }
    TBorlexCheckBox* CB1() const { return FCB1; }

private:
    TWClass_ReportStat* Stat() const;
    // Only inside a multi-object frame; elsewhere the box is unticked and the property cleared.
    void UpdateEnabling();

    TBorlexGroupBox* FGR1 = nullptr;
    TBorlexCheckBox* FCB1 = nullptr;
    TBorlexLabel* FLB1 = nullptr;
};
