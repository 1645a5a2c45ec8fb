#pragma once

#include "gui/TW3PropertyFrame.h"

class QSlider;
class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexLabel;
class TBorlexSpinEdit;

// The drop shadow of a picture: whether it is drawn, its offset in millimetres and its opacity.
class TWFRM_PictureEffectShadow : public TW3PropertyFrame
{
public:
    explicit TWFRM_PictureEffectShadow(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBDrawShadow() const { return FCBDrawShadow; }
    TBorlexSpinEdit* EDX() const { return FEDX; }
    TBorlexSpinEdit* EDY() const { return FEDY; }
    QSlider* TBAlpha() const { return FTBAlpha; }
    TBorlexLabel* LBT() const { return FLBT; }
    TBorlexGDIComboBox* ColorBox() const { return FColorBox; }

private:
    TBorlexLabel* AddLabel(const QString& name, const QString& caption, int left, int top);
    TBorlexSpinEdit* AddOffsetEdit(const QString& name, int left, uint8_t ident);
    void ShowAlpha();
    void DrawShadowChanged();
    // The offset typed in millimetres is stored in tenths; a refused text stores nothing.
    void OffsetChanged(TBorlexSpinEdit* edit, uint8_t ident);
    void AlphaChanged();
    void ColorChanged();

    TBorlexCheckBox* FCBDrawShadow = nullptr;
    TBorlexSpinEdit* FEDX = nullptr;
    TBorlexSpinEdit* FEDY = nullptr;
    QSlider* FTBAlpha = nullptr;
    TBorlexLabel* FLBT = nullptr;
    TBorlexGDIComboBox* FColorBox = nullptr;
};
