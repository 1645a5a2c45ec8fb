/*
 * Moves a picture's transparency between its property object and two controls, a check box and a
 * slider, with the slider value repeated in a label. SetupEdits carries the property into the
 * controls; the two change handlers carry a user's change back and then call PropertyChange.
 * Filling the controls raises the same Qt signals as a user's click, so the handlers ask InSetup()
 * before they store anything.
 */
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectTransparency.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_PictureEffectTransparency.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"

#include <QSlider>

using namespace Qt::StringLiterals;

TWFRM_PictureEffectTransparency::TWFRM_PictureEffectTransparency(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(280, 90);
    QWidget* panel = FindFramePanel();
    FCBUseTransparency = new TBorlexCheckBox(panel);
    FCBUseTransparency->setObjectName(u"CBUseTransparency"_s);
    FCBUseTransparency->setText(LocalizedString(8978));
    FCBUseTransparency->move(8, 8);
    FCBUseTransparency->adjustSize();
    SetControlIdent(FCBUseTransparency, TWClass_PictureEffectTransparency::PropUseTransparency);
    FLBT = new TBorlexLabel(panel);
    FLBT->setObjectName(u"LBT"_s);
    FLBT->move(8, 36);
    FTBTransp = new QSlider(Qt::Horizontal, panel);
    FTBTransp->setObjectName(u"TBTransp"_s);
    FTBTransp->setGeometry(8, 56, 260, 24);
    FTBTransp->setRange(0, 255);
    FTBTransp->setTickPosition(QSlider::TicksBelow);
    FTBTransp->setTickInterval(32);
    SetControlIdent(FTBTransp, TWClass_PictureEffectTransparency::PropTransparency);
    connect(FCBUseTransparency, &QCheckBox::toggled, this, [this] { UseTransparencyChanged(); });
    connect(FTBTransp, &QSlider::valueChanged, this, [this] { TransparencyChanged(); });
}

void TWFRM_PictureEffectTransparency::SetupEdits()
{
    auto* transparency = dynamic_cast<TWClass_PictureEffectTransparency*>(FPropBorlex);
    if (!transparency)
        return;
    FCBUseTransparency->setChecked(transparency->UseTransparency());
    FTBTransp->setValue(transparency->GUITransparency());
    // Needed besides the signal: QSlider emits valueChanged only for a new value, so a stored 0 on
    // a fresh slider would leave the label without its text.
    ShowTransparency();
}

void TWFRM_PictureEffectTransparency::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample values below still raise the signals; under the guard the handlers return at
    // InSetup() and the property keeps its own values.
    const TSetupGuard guard(this);
    FCBUseTransparency->setChecked(true);
    FTBTransp->setValue(128);
    ShowTransparency();
}

void TWFRM_PictureEffectTransparency::ShowTransparency()
{
    FLBT->SetCaption(LocalizedString(4916) + u" ("_s + QString::number(FTBTransp->value()) + u"):"_s);
    FLBT->adjustSize();
}

void TWFRM_PictureEffectTransparency::UseTransparencyChanged()
{
    auto* transparency = dynamic_cast<TWClass_PictureEffectTransparency*>(FPropBorlex);
    if (InSetup() || !transparency)
        return;
    transparency->SetUseTransparency(FCBUseTransparency->isChecked());
    PropertyChange(220);
}

void TWFRM_PictureEffectTransparency::TransparencyChanged()
{
    // Comes before the setup check so that the label follows the slider even when nothing is
    // stored.
    ShowTransparency();
    auto* transparency = dynamic_cast<TWClass_PictureEffectTransparency*>(FPropBorlex);
    if (InSetup() || !transparency)
        return;
    // The slider range of 0 to 255 keeps this cast free of loss.
    transparency->SetGUITransparency(uint8_t(FTBTransp->value()));
    PropertyChange(220);
}
