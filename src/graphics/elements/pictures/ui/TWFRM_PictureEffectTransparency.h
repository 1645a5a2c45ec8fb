#pragma once

#include "gui/TW3PropertyFrame.h"

class QSlider;
class TBorlexCheckBox;
class TBorlexLabel;

// The transparency of a picture: whether it is used and how strong it is (0 to 255).
class TWFRM_PictureEffectTransparency : public TW3PropertyFrame
{
public:
    explicit TWFRM_PictureEffectTransparency(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBUseTransparency() const { return FCBUseTransparency; }
    TBorlexLabel* LBT() const { return FLBT; }
    QSlider* TBTransp() const { return FTBTransp; }

private:
    void UseTransparencyChanged();
    void TransparencyChanged();
    void ShowTransparency();

    TBorlexCheckBox* FCBUseTransparency = nullptr;
    TBorlexLabel* FLBT = nullptr;
    QSlider* FTBTransp = nullptr;
};
