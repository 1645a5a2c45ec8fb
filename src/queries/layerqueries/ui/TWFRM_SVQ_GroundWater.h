#pragma once

#include "gui/TW3PropertyFrame.h"

class QButtonGroup;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_SVQ_GroundWater;

// The page of where layers, or a layer packet sequence, lie against the groundwater level: any
// position, above or below it, and for a sequence also across it.
class TWFRM_SVQ_GroundWater : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_GroundWater(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The button of the value (0 to 3).
    TBorlexRadioButton* Button(int value) const;
    TBorlexLabel* LBGW() const { return FLBGW; }
    // The edited object belongs to a layer packet sequence.
    bool BelowSequence() const { return FBelowSequence; }

    static constexpr uint16_t GroundWaterChange = 771;

private:
    TWClass_SVQ_GroundWater* GroundWater() const;
    void SetCaptions();

    bool FBelowSequence = false;
    TBorlexLabel* FLBGW = nullptr;
    QButtonGroup* FGroup = nullptr;
};
