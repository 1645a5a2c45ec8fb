#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;

// Whether a picture's effects are used; the effects show in the property tree only while they are.
class TWFRM_PictureEffects : public TW3PropertyFrame
{
public:
    explicit TWFRM_PictureEffects(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBUseEffects() const { return FCBUseEffects; }

private:
    void UseEffectsChanged();

    TBorlexCheckBox* FCBUseEffects = nullptr;
};
