#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_SitePlanGrid;

// The coordinate grid of a site plan's map frame: its horizontal and vertical lines, spaced by a
// division in metres or by a number of divisions, and their line.
class TWFRM_SitePlanGrid : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeFrame = 201;

    explicit TWFRM_SitePlanGrid(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexCheckBox* CBHor() const { return FCBHor; }
    TBorlexCheckBox* CBVer() const { return FCBVer; }
    TBorlexRadioButton* RBAbstand() const { return FRBAbstand; }
    TBorlexRadioButton* RBStepCount() const { return FRBStepCount; }
    TBorlexSpinEdit* EDAbst() const { return FEDAbst; }
    TBorlexSpinEdit* EDStepCount() const { return FEDStepCount; }

private:
    TWClass_SitePlanGrid* Grid() const;
    void Changed();

    TBorlexCheckBox* FCBHor = nullptr;
    TBorlexCheckBox* FCBVer = nullptr;
    TBorlexRadioButton* FRBAbstand = nullptr;
    TBorlexRadioButton* FRBStepCount = nullptr;
    TBorlexSpinEdit* FEDAbst = nullptr;
    TBorlexSpinEdit* FEDStepCount = nullptr;
    TW3PropertyFrame* FLineFrame = nullptr;
};
