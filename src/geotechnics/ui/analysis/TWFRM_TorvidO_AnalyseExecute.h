#pragma once

#include "geotechnics/ui/analysis/TWFRM_TorvidO_ObjectHeader.h"

class TBorlexButton;
class TBorlexCheckBox;
class TWClass_TorvidO_AnalyseExecute;
class TWFRM_InputPropertyValue;
class TWFRM_TorvidO_Analyse_ExeResults;

// The page of an analysis run: its head and values, the foundations and ground masses a basic run
// combines or the earlier results a post-processing run takes, and the buttons that start the
// calculation kernel or write its input for inspection.
class TWFRM_TorvidO_AnalyseExecute : public TWFRM_TorvidO_ObjectHeader
{
public:
    explicit TWFRM_TorvidO_AnalyseExecute(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    void AdjustFrameHandlerHeight() override;

    TBorlexEdit* Edit_Name() const { return NameEdit(); }
    TBorlexPanel* Panel_ActionAndGroundMass() const { return FPanelActionAndGroundMass; }
    TWFRM_InputPropertyValue* SubFrameActions() const { return FSubFrameActions; }
    TWFRM_InputPropertyValue* SubFrameGroundMasses() const { return FSubFrameGroundMasses; }
    TBorlexPanel* PN_PostProcResults() const { return FPNPostProcResults; }
    TWFRM_TorvidO_Analyse_ExeResults* ExeResultsFrame() const { return FExeResultsFrame; }
    TBorlexPanel* Panel_Run() const { return FPanelRun; }
    TBorlexButton* Btn_Run() const { return FBtnRun; }
    TBorlexButton* BTDebug() const { return FBTDebug; }
    TBorlexCheckBox* CBCopyResultFiles() const { return FCBCopyResultFiles; }
    TBorlexButton* btn_ReadXML() const { return FBtnReadXML; }

protected:
    TItems Items() const override;
    TWClass_InputPropertiesValues* PropertyValues() const override;
    bool IsGenerator() const override;
    QString VariationText() const override;
    void RefreshGeneralData() override;
    void ConvertToUnitSystem() override;
    // A run keeps its name as typed, and its subtree shows no units.
    bool TrimsName() const override { return false; }
    bool RefreshesSubtreeCaptions() const override { return false; }
    void PropsChanged() override;

private:
    TWClass_TorvidO_AnalyseExecute* Edited() const;
    void PlacePanels();
    void RunClick();
    void DebugClick();
    void ReadXMLClick();

    TBorlexPanel* FPanelActionAndGroundMass = nullptr;
    TWFRM_InputPropertyValue* FSubFrameActions = nullptr;
    TWFRM_InputPropertyValue* FSubFrameGroundMasses = nullptr;
    TBorlexPanel* FPNPostProcResults = nullptr;
    TBorlexPanel* FPNLabel = nullptr;
    TWFRM_TorvidO_Analyse_ExeResults* FExeResultsFrame = nullptr;
    TBorlexPanel* FPanelRun = nullptr;
    TBorlexButton* FBtnRun = nullptr;
    TBorlexButton* FBTDebug = nullptr;
    TBorlexCheckBox* FCBCopyResultFiles = nullptr;
    TBorlexButton* FBtnReadXML = nullptr;
    // The count after a change of the values reuses the counted foundations and ground masses.
    bool FCachedCounts = false;
};
