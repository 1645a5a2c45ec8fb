#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class TBorlexButton;
class TWClass_CalcFormulas;
class TWClass_MeasurementDataType;

// Chooses what the editor calculates over its records: some of the data type's formulas, one
// formula typed in, or the formulas of the subordinate data types, and for which records.
class TDlg_MesEdit_CalcFormulas : public TBorlexDlgForm
{
public:
    // sysDataType: the program-wide description of the data type whose formulas are listed (may
    // be none: the list stays empty). The lists receive the formulas on OK.
    TDlg_MesEdit_CalcFormulas(const TWClass_MeasurementDataType& dataType,
                              const TWClass_MeasurementDataType* sysDataType, TWClass_CalcFormulas& calcFormulas,
                              TWClass_CalcFormulas& systemFormulas, QWidget* parent = nullptr);

    // 0 the selected formulas, 1 the single formula, 2 the subordinate data types.
    int Mode() const;
    // 1 all visible records, 2 the selected records.
    int RecordChoice() const;

    QRadioButton* SelectedModeButton() const { return FRBSelected; }
    QRadioButton* SingleModeButton() const { return FRBSingle; }
    QRadioButton* SubordinateModeButton() const { return FRBSubordinate; }
    QCheckBox* OnlyActiveBox() const { return FCBOnlyActive; }
    QTreeWidget* FormulaTree() const { return FTree; }
    QComboBox* TargetList() const { return FTarget; }
    QLineEdit* FormulaEdit() const { return FFormula; }
    TBorlexButton* FormulaButton() const { return FBtFormula; }
    QLineEdit* ConditionEdit() const { return FCondition; }
    QCheckBox* OverwriteBox() const { return FCBOverwrite; }
    QCheckBox* OnlyCompleteBox() const { return FCBOnlyComplete; }
    QCheckBox* TextBox() const { return FCBText; }
    TBorlexButton* ApplyButton() const { return FBtApply; }
    QRadioButton* VisibleRecordsButton() const { return FRBVisible; }
    QRadioButton* SelectedRecordsButton() const { return FRBSelectedRecords; }
    TBorlexButton* OKButton() const { return FBtOK; }
    TBorlexButton* CancelButton() const { return FBtCancel; }
    TBorlexButton* HelpButton() const { return FBtHelp; }
    int32_t GetHelpID() const override { return 3860; }

private:
    void FillFormulaTree();
    void UpdateCalcControls();
    void ApplySelectedFormula();
    void EditFormula();
    void ButtonOKClick();
    bool AcceptSelected();
    bool AcceptSingle();
    QString TargetName() const;

    const TWClass_MeasurementDataType& FDataType;
    const TWClass_MeasurementDataType* FSysDataType = nullptr;
    TWClass_CalcFormulas& FCalcFormulas;
    TWClass_CalcFormulas& FSystemFormulas;
    QRadioButton* FRBSelected = nullptr;
    QRadioButton* FRBSingle = nullptr;
    QRadioButton* FRBSubordinate = nullptr;
    QCheckBox* FCBOnlyActive = nullptr;
    QTreeWidget* FTree = nullptr;
    QComboBox* FTarget = nullptr;
    QLineEdit* FFormula = nullptr;
    TBorlexButton* FBtFormula = nullptr;
    QLineEdit* FCondition = nullptr;
    QCheckBox* FCBOverwrite = nullptr;
    QCheckBox* FCBOnlyComplete = nullptr;
    QCheckBox* FCBText = nullptr;
    TBorlexButton* FBtApply = nullptr;
    QRadioButton* FRBVisible = nullptr;
    QRadioButton* FRBSelectedRecords = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    TBorlexButton* FBtHelp = nullptr;
};

// The calculation dialog on the data type: 0 when cancelled, 1 for all visible records, 2 for the
// selected ones; mode as TDlg_MesEdit_CalcFormulas::Mode.
int ExecuteCalcFormulasDialog(QWidget* parent, const TWClass_MeasurementDataType& dataType,
                              TWClass_CalcFormulas& calcFormulas, TWClass_CalcFormulas& systemFormulas, int& mode);
