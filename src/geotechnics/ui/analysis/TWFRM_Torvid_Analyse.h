#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_Torvid_Analyse;

// The frame of an analysis type: its names, the kernel program and its version, whether it is a
// basic or a post-processing analysis, and the analysis it depends on.
class TWFRM_Torvid_Analyse : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_Analyse(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDXMLName() const { return FEDXMLName; }
    TBorlexLabel* LBGUID() const { return FLBGUID; }
    TBorlexRadioButton* RBBasic() const { return FRBBasic; }
    TBorlexRadioButton* RBPostProc() const { return FRBPostProc; }
    TBorlexEdit* EDUser() const { return FEDUser; }
    TBorlexCheckBox* CBActive() const { return FCBActive; }
    TBorlexEdit* EDExecName() const { return FEDExecName; }
    TBorlexEdit* EDVersion() const { return FEDVersion; }
    TBorlexCBDropDownList* CbxDepAnalysis() const { return FCbxDepAnalysis; }

private:
    TWClass_Torvid_Analyse* Analysis() const;
    // The analyses of the configuration (this one too) and the empty entry, sorted.
    void FillDependencies();

    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDXMLName = nullptr;
    TBorlexLabel* FLBGUID = nullptr;
    TBorlexRadioButton* FRBBasic = nullptr;
    TBorlexRadioButton* FRBPostProc = nullptr;
    TBorlexEdit* FEDUser = nullptr;
    TBorlexCheckBox* FCBActive = nullptr;
    TBorlexEdit* FEDExecName = nullptr;
    TBorlexEdit* FEDVersion = nullptr;
    TBorlexCBDropDownList* FCbxDepAnalysis = nullptr;
};
