#pragma once

#include "gui/TW3PropertyFrame.h"

class QGroupBox;
class TBorlexEdit;
class TBorlexMemo;
class TBorlexRadioButton;
class TWClass_InputPropertyDependence;

// The frame of a dependence: its name (stored trimmed, it names the node), the condition (stored
// as typed) and the one kind, hiding, always checked.
class TWFRM_InputPropertyDependence : public TW3PropertyFrame
{
public:
    explicit TWFRM_InputPropertyDependence(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexMemo* ExpMemo() const { return FExpMemo; }
    TBorlexRadioButton* RBVisibility() const { return FRBVisibility; }

private:
    TWClass_InputPropertyDependence* Dependence() const;

    TBorlexEdit* FEDName = nullptr;
    TBorlexMemo* FExpMemo = nullptr;
    QGroupBox* FGBType = nullptr;
    TBorlexRadioButton* FRBVisibility = nullptr;
};
