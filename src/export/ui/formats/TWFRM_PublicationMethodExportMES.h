/*
 * Holds the controls of one property page, the controller behind them and the overrides through
 * which the frame base drives the page. One format index selects the entries that belong together
 * in the arrays of option groups, file edits and check boxes. The public accessors hand out plain
 * pointers, so a caller reaches the live widgets and takes over no ownership.
 */
#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TMesExportFrameController;
class TWClass_PublicationMethodExportMES;

// The page of the measurement-data export in the publication window: the data type and its
// parameters, the export format with the unit system, and the options of the chosen format (only
// that group shows). It also reports the result of a run. What a choice stores is decided by the
// controller.
class TWFRM_PublicationMethodExportMES : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodExportMES(QWidget* owner = nullptr);
    // Declared so that its body can stand where TMesExportFrameController is a complete type. An
    // implicit destructor would be generated wherever the page is destroyed, and the unique_ptr
    // member would not compile there with the forward declaration alone.
    ~TWFRM_PublicationMethodExportMES() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBDataTypes() const { return FCBDataTypes; }
    TBorlexButton* BtnSelectParameters() const { return FBtnSelectParameters; }
    TBorlexRadioButton* RBExcel() const { return FRBExcel; }
    TBorlexRadioButton* RBAccess() const { return FRBAccess; }
    TBorlexRadioButton* RBCSV() const { return FRBCSV; }
    TBorlexRadioButton* RBGMS() const { return FRBGMS; }
    TBorlexCBDropDownList* CBUnitSystem() const { return FCBUnitSystem; }
    // The index must be 0 to 3, here and in the accessors below that take a format. The arrays
    // have four entries and nothing checks the range, so an index of 4 would already read past the
    // end.
    TBorlexGroupBox* GBOptions(int format) const { return FGBOptions[format]; }
    TBorlexButtonEdit* DestFileEdit(int format) const { return FDestFile[format]; }
    TBorlexCheckBox* IDFieldsBox(int format) const { return FIDFields[format]; }
    TBorlexCheckBox* VisNameBox(int format) const { return FVisName[format]; }
    TBorlexCheckBox* ObjFieldsBox(int format) const { return FObjFields[format]; }
    TBorlexCBDropDownList* CBExcelHeader() const { return FCBExcelHeader; }
    TBorlexCBDropDownList* CBCSVHeader() const { return FCBCSVHeader; }
    TBorlexCheckBox* CBExcelSheets() const { return FCBExcelSheets; }
    TBorlexCheckBox* CBExcelStart() const { return FCBExcelStart; }
    TBorlexLabel* LBAccessTable() const { return FLBAccessTable; }
    // Null while no controller is set. The page keeps the ownership, so the pointer must not be
    // deleted or used after the page is gone.
    TMesExportFrameController* Controller() const { return FController.get(); }

private:
    TWClass_PublicationMethodExportMES* Method() const;
    void Changed();
    void ShowOptions();
    void BuildOptionGroups(QWidget* panel);
    void ChooseFile(int format);
    void ChooseDatabase();
    void SelectParameters();
    void InstallRunHandlers();

    std::unique_ptr<TMesExportFrameController> FController;
    TBorlexGroupBox* FGBDataTypes = nullptr;
    TBorlexCBDropDownList* FCBDataTypes = nullptr;
    TBorlexButton* FBtnSelectParameters = nullptr;
    TBorlexGroupBox* FGBFormat = nullptr;
    TBorlexRadioButton* FRBExcel = nullptr;
    TBorlexRadioButton* FRBAccess = nullptr;
    TBorlexRadioButton* FRBCSV = nullptr;
    TBorlexRadioButton* FRBGMS = nullptr;
    TBorlexLabel* FLBUnitSystem = nullptr;
    TBorlexCBDropDownList* FCBUnitSystem = nullptr;
    // Each array starts with four null pointers, so its accessor returns null for a format until
    // that control has been assigned.
    TBorlexGroupBox* FGBOptions[4] = {};
    TBorlexButtonEdit* FDestFile[4] = {};
    TBorlexCheckBox* FIDFields[4] = {};
    TBorlexCheckBox* FVisName[4] = {};
    TBorlexCheckBox* FObjFields[4] = {};
    TBorlexCBDropDownList* FCBExcelHeader = nullptr;
    TBorlexCBDropDownList* FCBCSVHeader = nullptr;
    TBorlexCheckBox* FCBExcelSheets = nullptr;
    TBorlexCheckBox* FCBExcelStart = nullptr;
    TBorlexLabel* FLBAccessTable = nullptr;
    bool FUnitGroups = true;
};
