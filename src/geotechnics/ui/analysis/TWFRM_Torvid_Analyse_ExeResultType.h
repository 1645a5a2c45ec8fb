#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexSpinEdit;
class TWClass_Torvid_Analyse_ExeResultType;

// The frame of a result type of a post-processing analysis: the analysis whose results it takes
// and how many of them are to be chosen (0 to 10000).
class TWFRM_Torvid_Analyse_ExeResultType : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_Analyse_ExeResultType(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCBDropDownList* CbxAnalysisTypes() const { return FCbxAnalysisTypes; }
    TBorlexSpinEdit* EDMin() const { return FEDMin; }
    TBorlexSpinEdit* EDMax() const { return FEDMax; }
    static constexpr int MaximumResults = 10000;

private:
    TWClass_Torvid_Analyse_ExeResultType* ResultType() const;

    TBorlexCBDropDownList* FCbxAnalysisTypes = nullptr;
    TBorlexSpinEdit* FEDMin = nullptr;
    TBorlexSpinEdit* FEDMax = nullptr;
};
