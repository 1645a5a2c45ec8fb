#pragma once

#include "gui/TBorlexSubForm.h"

class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexImage;
class TBorlexLabel;
class TWClass_FieldDefs;
class TWClass_MeasurementDataType;

// Lists the parameters a change of a measurement data type adds to the database (mode 0) or
// removes from it (mode 1), marking those that hold measurements; removing asks first, more
// urgently when measurements would be lost.
class TDlgFieldDefs : public TBorlexSubForm
{
public:
    enum TMode : uint8_t
    {
        fdm_Added = 0,
        fdm_Removed = 1,
    };

    TDlgFieldDefs(TWClass_MeasurementDataType* dataType, TWClass_FieldDefs* fieldDefs, TMode mode,
                  QWidget* parent = nullptr);

    int32_t GetHelpID() const override { return 8630; }

    // Fills the caption, the action line and the parameter list.
    void FormShow();
    void ButtonOKClick();

    int FieldsWithValues() const { return FFieldsWithValues; }
    TBorlexCxTreeList* Parameters() const { return FParameters; }
    TBorlexLabel* LBAction() const { return FLBAction; }
    QWidget* PNLegend() const { return FPNLegend; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TWClass_MeasurementDataType* FDataType;
    TWClass_FieldDefs* FFieldDefs;
    TMode FMode;
    int FFieldsWithValues = 0;
    bool FShown = false;
    TBorlexCxTreeList* FParameters = nullptr;
    TBorlexLabel* FLBAction = nullptr;
    TBorlexImage* FLA = nullptr;
    QWidget* FPNLegend = nullptr;
    TBorlexButton* FButtonOK = nullptr;
};

// Shows the dialog modally, centred on the active control; true when the user goes on.
bool ExecuteFieldDefsDialog(TWClass_MeasurementDataType* dataType, TWClass_FieldDefs* fieldDefs,
                            TDlgFieldDefs::TMode mode);
