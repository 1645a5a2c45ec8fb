#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;
class TWClass_Torvid_FoundationClass;

// The frame of a foundation class: its name, whether it is active, and the button that brings the
// pre-defined foundations of its types up to the analysis types of the configuration.
class TWFRM_Torvid_FoundationClass : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_FoundationClass(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexCheckBox* CBActive() const { return FCBActive; }
    TBorlexButton* BTRefreshPreDef() const { return FBTRefreshPreDef; }

private:
    TWClass_Torvid_FoundationClass* Edited() const;

    TBorlexEdit* FEDName = nullptr;
    TBorlexCheckBox* FCBActive = nullptr;
    TBorlexButton* FBTRefreshPreDef = nullptr;
};
