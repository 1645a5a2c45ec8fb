#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexSpinEdit;

// The vignette of a picture: whether it is drawn and its width in pixels.
class TWFRM_PictureEffectVignette : public TW3PropertyFrame
{
public:
    explicit TWFRM_PictureEffectVignette(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBDrawVignette() const { return FCBDrawVignette; }
    TBorlexSpinEdit* EDD() const { return FEDD; }

private:
    void DrawVignetteChanged();
    void DimensionChanged();

    TBorlexCheckBox* FCBDrawVignette = nullptr;
    TBorlexLabel* FLBD = nullptr;
    TBorlexSpinEdit* FEDD = nullptr;
    TBorlexLabel* FLBP = nullptr;
};
