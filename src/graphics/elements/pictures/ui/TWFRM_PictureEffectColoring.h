#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QSlider;
class TBorlexCheckBox;
class TBorlexLabel;

// The colouring of a picture: whether it is used, its hue, saturation and brightness.
class TWFRM_PictureEffectColoring : public TW3PropertyFrame
{
public:
    explicit TWFRM_PictureEffectColoring(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBColoring() const { return FCBColoring; }
    // 0 hue, 1 saturation, 2 brightness.
    QSlider* Slider(int index) const { return FSliders[size_t(index)]; }
    TBorlexLabel* Label(int index) const { return FLabels[size_t(index)]; }

private:
    void ColoringChanged();
    void SliderChanged(int index);
    void ShowValue(int index);

    TBorlexCheckBox* FCBColoring = nullptr;
    std::array<TBorlexLabel*, 3> FLabels{};
    std::array<QSlider*, 3> FSliders{};
};
