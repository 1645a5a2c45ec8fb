#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;

// Makes a layout list the user's standard one, which the graphics window opens by its button.
// Another list marked later replaces it; the mark is not taken back here.
class TWFRM_LayoutList : public TW3PropertyFrame
{
public:
    explicit TWFRM_LayoutList(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCheckBox* CBDef() const { return FCBDef; }
    TBorlexLabel* LBHint() const { return FLBHint; }

private:
    TBorlexCheckBox* FCBDef = nullptr;
    TBorlexLabel* FLBHint = nullptr;
};
