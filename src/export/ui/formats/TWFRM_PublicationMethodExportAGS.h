#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TAGSExportFrameController;
class TBorlexButtonEdit;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexCxGrid;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_PublicationMethodExportAGS;

// The page of the AGS export in the publication window: the export definition, the version, single
// files, the coding standard and, for version 4.0, the TRAN record in a one-row grid. It supplies
// the run's progress and the choice of the target before a run; the controller decides.
class TWFRM_PublicationMethodExportAGS : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodExportAGS(QWidget* owner = nullptr);
    ~TWFRM_PublicationMethodExportAGS() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexButtonEdit* EditAGSConfigFile() const { return FEditConfig; }
    TBorlexRadioButton* Rbt31() const { return FRbt31; }
    TBorlexRadioButton* Rbt40() const { return FRbt40; }
    TBorlexCheckBox* CBSingleFiles() const { return FCBSingleFiles; }
    TBorlexCBDropDownList* DdlDescriptionTypes() const { return FDdlDescriptionTypes; }
    QWidget* PanGrid() const { return FPanGrid; }
    TBorlexCxGrid* Grid() const { return FGrid; }
    TAGSExportFrameController* Controller() const { return FController.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TWClass_PublicationMethodExportAGS* Method() const;
    // The grid shows the method's TRAN table while the page is shown.
    void AttachGrid();
    void ReleaseGrid();
    void ShowGrid();
    void InstallRunHandlers();
    void ChooseConfigFile();

    std::unique_ptr<TAGSExportFrameController> FController;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexButtonEdit* FEditConfig = nullptr;
    TBorlexRadioButton* FRbt31 = nullptr;
    TBorlexRadioButton* FRbt40 = nullptr;
    TBorlexCheckBox* FCBSingleFiles = nullptr;
    TBorlexCBDropDownList* FDdlDescriptionTypes = nullptr;
    QWidget* FPanGrid = nullptr;
    TBorlexCxGrid* FGrid = nullptr;
    bool FGridAttached = false;
};
