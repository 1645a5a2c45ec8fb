#include "graphics/elements/pictures/ui/TWFRM_PictureEffectColoring.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_PictureEffectColoring.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"

#include <QSlider>

using namespace Qt::StringLiterals;

namespace TWFRMPictureEffectColoringDetail {

struct TColoringSlider
{
    const char16_t* Label;
    const char16_t* Slider;
    uint16_t Caption;
    uint8_t Ident;
    int Min;
    int Max;
};

constexpr TColoringSlider ColoringSliders[] = {
    {u"LBHue", u"TBHue", 8865, TWClass_PictureEffectColoring::PropHue, 0, 239},
    {u"LBSat", u"TBSat", 8866, TWClass_PictureEffectColoring::PropSaturation, 0, 239},
    {u"LBBri", u"TBBri", 8867, TWClass_PictureEffectColoring::PropBrightness, -255, 255},
};

} // namespace TWFRMPictureEffectColoringDetail

TWFRM_PictureEffectColoring::TWFRM_PictureEffectColoring(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMPictureEffectColoringDetail;
    SetDesignSize(280, 190);
    QWidget* panel = FindFramePanel();
    FCBColoring = new TBorlexCheckBox(panel);
    FCBColoring->setObjectName(u"CBColoring"_s);
    FCBColoring->setText(LocalizedString(8864));
    FCBColoring->move(8, 8);
    FCBColoring->adjustSize();
    SetControlIdent(FCBColoring, TWClass_PictureEffectColoring::PropColoring);
    connect(FCBColoring, &QCheckBox::toggled, this, [this] { ColoringChanged(); });
    for (int i = 0; i < 3; ++i) {
        const TColoringSlider& s = ColoringSliders[i];
        auto* label = new TBorlexLabel(panel);
        label->setObjectName(QString::fromUtf16(s.Label));
        label->move(8, 36 + 50 * i);
        auto* slider = new QSlider(Qt::Horizontal, panel);
        slider->setObjectName(QString::fromUtf16(s.Slider));
        slider->setGeometry(8, 54 + 50 * i, 260, 24);
        slider->setRange(s.Min, s.Max);
        SetControlIdent(slider, s.Ident);
        FLabels[size_t(i)] = label;
        FSliders[size_t(i)] = slider;
        connect(slider, &QSlider::valueChanged, this, [this, i] { SliderChanged(i); });
    }
}

void TWFRM_PictureEffectColoring::SetupEdits()
{
    auto* coloring = dynamic_cast<TWClass_PictureEffectColoring*>(FPropBorlex);
    if (!coloring)
        return;
    FCBColoring->setChecked(coloring->Coloring());
    FSliders[0]->setValue(coloring->Hue());
    FSliders[1]->setValue(coloring->Saturation());
    FSliders[2]->setValue(coloring->Brightness());
    for (int i = 0; i < 3; ++i)
        ShowValue(i);
}

void TWFRM_PictureEffectColoring::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FCBColoring->setChecked(true);
    FSliders[0]->setValue(120);
    FSliders[1]->setValue(120);
    FSliders[2]->setValue(0);
    for (int i = 0; i < 3; ++i)
        ShowValue(i);
}

void TWFRM_PictureEffectColoring::ShowValue(int index)
{
    TBorlexLabel* label = FLabels[size_t(index)];
    label->SetCaption(LocalizedString(TWFRMPictureEffectColoringDetail::ColoringSliders[index].Caption) +
                      u" ("_s + QString::number(FSliders[size_t(index)]->value()) + u"):"_s);
    label->adjustSize();
}

void TWFRM_PictureEffectColoring::ColoringChanged()
{
    auto* coloring = dynamic_cast<TWClass_PictureEffectColoring*>(FPropBorlex);
    if (InSetup() || !coloring)
        return;
    coloring->SetColoring(FCBColoring->isChecked());
    PropertyChange(218);
}

void TWFRM_PictureEffectColoring::SliderChanged(int index)
{
    ShowValue(index);
    auto* coloring = dynamic_cast<TWClass_PictureEffectColoring*>(FPropBorlex);
    if (InSetup() || !coloring)
        return;
    const int value = FSliders[size_t(index)]->value();
    if (index == 0)
        coloring->SetHue(uint8_t(value));
    else if (index == 1)
        coloring->SetSaturation(uint8_t(value));
    else
        coloring->SetBrightness(int16_t(value));
    PropertyChange(218);
}
