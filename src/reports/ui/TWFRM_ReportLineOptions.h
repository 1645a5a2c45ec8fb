#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_ReportDataSource;

// The options that remove lines of a table report, edited on the data source that owns the
// line-options node.
class TWFRM_ReportLineOptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportLineOptions(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCheckBox* CBRemoveEmpty() const { return FCBRemoveEmpty; }
    TBorlexSpinEdit* EDFirstColumn() const { return FEDFirstColumn; }

private:
    TWClass_ReportDataSource* DataSource() const;
    void UpdateEnabling();

    TBorlexCheckBox* FCBRemoveEmpty = nullptr;
    TBorlexLabel* FLBFirstColumn = nullptr;
    TBorlexSpinEdit* FEDFirstColumn = nullptr;
    TBorlexCheckBox* FCBIdentical = nullptr;
    TBorlexCheckBox* FCBNoMeasurements = nullptr;
    TBorlexRadioButton* FRBTopOnly = nullptr;
    TBorlexRadioButton* FRBAllDepths = nullptr;
};
