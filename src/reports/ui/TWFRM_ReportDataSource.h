#pragma once

#include "gui/TW3PropertyFrame.h"

class QWidget;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexImage;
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

    TBorlexButtonEdit* EDDataSource() const { return FEDDataSource; }
    TBorlexButtonEdit* EDObjectIDQuery() const { return FEDObjectIDQuery; }
    QWidget* PNMeasurementPoints() const { return FPNMeasurementPoints; }
    TBorlexComboBox* CBField() const { return FCBField; }
    TBorlexGroupBox* GBQueryOptions() const { return FGBQueryOptions; }

private:
    void UpdateEnabling();
    void ChooseDataSource();
    // From the field only when the user typed into it.
    void StoreDataSource(bool typed);
    void ChooseObjectIDQuery();
    void FillFields();

    TBorlexImage* FLegend = nullptr;
    TBorlexButtonEdit* FEDDataSource = nullptr;
    TBorlexLabel* FLBObjectIDQuery = nullptr;
    TBorlexButtonEdit* FEDObjectIDQuery = nullptr;
    QWidget* FPNMeasurementPoints = nullptr;
    TBorlexLabel* FLBSelection = nullptr;
    TBorlexLabel* FLBContents = nullptr;
    TBorlexEdit* FEDContents = nullptr;
    TBorlexLabel* FLBField = nullptr;
    TBorlexComboBox* FCBField = nullptr;
    // The default sign field of the object's table, which an empty field name stands for.
    QString FDefaultSignField;
    TBorlexRadioButton* FRBInclude = nullptr;
    TBorlexRadioButton* FRBExclude = nullptr;
    TBorlexGroupBox* FGBQueryOptions = nullptr;
    TBorlexCheckBox* FCBDistinct = nullptr;
    TBorlexCheckBox* FCBSequential = nullptr;
    TBorlexSpinEdit* FEDObjectNumber = nullptr;
    TBorlexCheckBox* FCBNewPage = nullptr;
    TBorlexCheckBox* FCBInterpret = nullptr;
};
