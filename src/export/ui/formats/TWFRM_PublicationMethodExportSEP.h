#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexLabel;
class TBorlexRadioButton;
class TSEPExportFrameController;
class TWClass_PublicationMethodExportSEP;

// The page of the SEP export: single files or one catalogue. Before a run it asks for the folder
// or the catalogue file; it shows the run's progress and its end.
class TWFRM_PublicationMethodExportSEP : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodExportSEP(QWidget* owner = nullptr);
    ~TWFRM_PublicationMethodExportSEP() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexRadioButton* RBSingleFile() const { return FRBSingleFile; }
    TBorlexRadioButton* RBCatalog() const { return FRBCatalog; }

private:
    TWClass_PublicationMethodExportSEP* Method() const;
    void InstallRunHandlers();

    std::unique_ptr<TSEPExportFrameController> FController;
    TBorlexLabel* FLBHint = nullptr;
    TBorlexRadioButton* FRBSingleFile = nullptr;
    TBorlexRadioButton* FRBCatalog = nullptr;
};
