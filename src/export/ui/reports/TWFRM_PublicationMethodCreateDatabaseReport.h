#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexClassEditPanel;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexSpeedButton;
class TWClass_PublicationMethod;
class TWClass_PublicationMethodCreateDatabaseReport;

// The page of "Create report": the template and the target file, the option to remove replaced
// commands, and below them the parameters the chosen template asks for. Before a run it refuses
// empty parameters; after a run it shows the protocol and writes the report when the user goes on.
class TWFRM_PublicationMethodCreateDatabaseReport : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodCreateDatabaseReport(QWidget* owner = nullptr);
    ~TWFRM_PublicationMethodCreateDatabaseReport() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void AdjustFrameHandlerHeight() override;

    void SpeedSelFile1Click();
    void SpeedSelFile2Click();
    void OnBeforeExecute(TWClass_PublicationMethod& sender, bool& canExecute);
    void OnAfterExecute(TWClass_PublicationMethod& sender);

    TBorlexLabel* LBHelp() const { return FLBHelp; }
    TBorlexSpeedButton* SpeedSelFile1() const { return FSpeedSelFile1; }
    TBorlexSpeedButton* SpeedSelFile2() const { return FSpeedSelFile2; }
    TBorlexLabel* lbl_FileOpen() const { return FLblFileOpen; }
    TBorlexLabel* lbl_FileOpen2() const { return FLblFileOpen2; }
    TBorlexCheckBox* cbx_DoReplace() const { return FCbxDoReplace; }
    TBorlexPanel* PNParams() const { return FPNParams; }
    TBorlexClassEditPanel* ParamsPanel() const { return FParamsPanel; }

private:
    TWClass_PublicationMethodCreateDatabaseReport* Method() const;
    // The template's parameters in the parameter panel, and the heights that follow.
    void ShowParameters();

    TBorlexLabel* FLBHelp = nullptr;
    TBorlexSpeedButton* FSpeedSelFile1 = nullptr;
    TBorlexSpeedButton* FSpeedSelFile2 = nullptr;
    TBorlexLabel* FLblFileOpen = nullptr;
    TBorlexLabel* FLblFileOpen2 = nullptr;
    TBorlexCheckBox* FCbxDoReplace = nullptr;
    TBorlexPanel* FPNParams = nullptr;
    TBorlexClassEditPanel* FParamsPanel = nullptr;
};
