#pragma once

#include "gui/TW3PropertyFrame.h"

class QWidget;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;

// Where a table report reads its lines from: the data source, the query that picks the objects,
// the measurement points taken, and how a query and a multi-object frame are run.
class TWFRM_ReportDataSource : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportDataSource(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    QWidget* PNMeasurementPoints() const { return FPNMeasurementPoints; }
    TBorlexGroupBox* GBQueryOptions() const { return FGBQueryOptions; }

private:
    void UpdateEnabling();

    TBorlexEdit* FEDDataSource = nullptr;
    TBorlexLabel* FLBObjectIDQuery = nullptr;
    TBorlexEdit* FEDObjectIDQuery = nullptr;
    QWidget* FPNMeasurementPoints = nullptr;
    TBorlexLabel* FLBSelection = nullptr;
    TBorlexLabel* FLBContents = nullptr;
    TBorlexEdit* FEDContents = nullptr;
    TBorlexRadioButton* FRBInclude = nullptr;
    TBorlexRadioButton* FRBExclude = nullptr;
    TBorlexGroupBox* FGBQueryOptions = nullptr;
    TBorlexCheckBox* FCBDistinct = nullptr;
    TBorlexCheckBox* FCBSequential = nullptr;
    TBorlexSpinEdit* FEDObjectNumber = nullptr;
    TBorlexCheckBox* FCBNewPage = nullptr;
    TBorlexCheckBox* FCBInterpret = nullptr;
};
