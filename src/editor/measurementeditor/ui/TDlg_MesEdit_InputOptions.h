#pragma once

#include "gui/TBorlexDlgForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TBorlexButton;
class TWClass_MeasurementDataType;
class TWClass_MesEdit_DatTypOptions;
class TWClass_MesEdit_Options;

// The entry and display options of the page's data type and the general options of the time range
// controller. OK stores what the pages show; "Restore the defined time range" forgets the
// remembered ranges and closes.
class TDlg_MesEdit_InputOptions : public TBorlexDlgForm
{
public:
    TDlg_MesEdit_InputOptions(TWClass_MesEdit_Options& options, TWClass_MesEdit_DatTypOptions& dataTypeOptions,
                              const TWClass_MeasurementDataType& dataType, QWidget* parent = nullptr);

    int32_t GetHelpID() const override;
    // The remembered ruler ranges were forgotten.
    bool RulerReset() const { return FRulerReset; }

    QTabWidget* Pages() const { return FPages; }
    QCheckBox* FastInputBox() const { return FFastInput; }
    QSpinBox* SpanEdit(int index) const { return FSpans[index]; }
    QComboBox* DefaultsBox() const { return FDefaults; }
    TBorlexButton* PresetsButton() const { return FBtnPresets; }
    QCheckBox* BelowLimitBox() const { return FBelowLimit; }
    QLineEdit* ColourEdit(int index) const { return FColours[index]; }
    QWidget* RulerPage() const { return FRulerPage; }
    QRadioButton* RulerEditType(int index) const { return FRulerTypes[index]; }
    QCheckBox* UseRulerBox() const { return FUseRuler; }
    QCheckBox* KeepAtPointBox() const { return FKeepAtPoint; }
    QCheckBox* KeepAtDataTypeBox() const { return FKeepAtDataType; }
    TBorlexButton* RestoreButton() const { return FBtnRestore; }
    TBorlexButton* OKButton() const { return FBtOK; }
    TBorlexButton* CancelButton() const { return FBtCancel; }
    TBorlexButton* HelpButton() const { return FBtHelp; }

private:
    void ButtonOKClick();
    void RestoreClick();
    void DefaultsChanged();
    void PresetsClick();

    TWClass_MesEdit_Options& FOptions;
    TWClass_MesEdit_DatTypOptions& FDataTypeOptions;
    const TWClass_MeasurementDataType& FDataType;
    bool FRulerReset = false;
    bool FWithRuler = false;

    QTabWidget* FPages = nullptr;
    QCheckBox* FFastInput = nullptr;
    QSpinBox* FSpans[5] = {};
    QComboBox* FDefaults = nullptr;
    TBorlexButton* FBtnPresets = nullptr;
    QCheckBox* FBelowLimit = nullptr;
    QLineEdit* FColours[3] = {};
    QWidget* FRulerPage = nullptr;
    QRadioButton* FRulerTypes[3] = {};
    QCheckBox* FUseRuler = nullptr;
    QCheckBox* FKeepAtPoint = nullptr;
    QCheckBox* FKeepAtDataType = nullptr;
    TBorlexButton* FBtnRestore = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    TBorlexButton* FBtHelp = nullptr;
};

// The options edited in place; true when the remembered ruler ranges were forgotten (the page is
// then loaded again). ok tells whether the dialog closed with OK.
bool ExecuteInputOptionsDialog(QWidget* parent, TWClass_MesEdit_Options& options,
                               TWClass_MesEdit_DatTypOptions& dataTypeOptions,
                               const TWClass_MeasurementDataType& dataType, bool& ok);
