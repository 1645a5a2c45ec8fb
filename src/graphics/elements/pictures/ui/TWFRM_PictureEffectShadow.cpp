#include "graphics/elements/pictures/ui/TWFRM_PictureEffectShadow.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_PictureEffectShadow.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>
#include <QSlider>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMPictureEffectShadowDetail {

constexpr double MinOffset = -500;
constexpr double MaxOffset = 500;
constexpr uint16_t ChangeShadow = 217;
constexpr uint16_t ChangeOffset = 202;
constexpr uint16_t ChangeAlpha = 201;

} // namespace TWFRMPictureEffectShadowDetail

TWFRM_PictureEffectShadow::TWFRM_PictureEffectShadow(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(280, 178);
    QWidget* panel = FindFramePanel();
    FCBDrawShadow = new TBorlexCheckBox(panel);
    FCBDrawShadow->setObjectName(u"CBDrawShadow"_s);
    FCBDrawShadow->setText(LocalizedString(8852));
    FCBDrawShadow->move(8, 8);
    FCBDrawShadow->adjustSize();
    SetControlIdent(FCBDrawShadow, TWClass_PictureEffectShadow::PropDrawShadow);
    AddLabel(u"LBS"_s, LocalizedStringColon(2471), 8, 38);
    AddLabel(u"LBX"_s, u"X:"_s, 8, 62);
    FEDX = AddOffsetEdit(u"EDX"_s, 28, TWClass_PictureEffectShadow::PropXOffset);
    AddLabel(u"LBY"_s, u"Y:"_s, 120, 62);
    FEDY = AddOffsetEdit(u"EDY"_s, 140, TWClass_PictureEffectShadow::PropYOffset);
    AddLabel(u"LBMM"_s, u"mm"_s, 232, 62);
    FLBT = AddLabel(u"LBT"_s, QString(), 8, 92);
    FTBAlpha = new QSlider(Qt::Horizontal, panel);
    FTBAlpha->setObjectName(u"TBAlpha"_s);
    FTBAlpha->setGeometry(8, 112, 260, 24);
    FTBAlpha->setRange(0, 255);
    FTBAlpha->setTickPosition(QSlider::TicksBelow);
    FTBAlpha->setTickInterval(32);
    SetControlIdent(FTBAlpha, TWClass_PictureEffectShadow::PropAlpha);
    AddLabel(u"LBC"_s, LocalizedStringColon(1024), 8, 150);
    FColorBox = new TBorlexGDIComboBox(panel);
    FColorBox->setObjectName(u"ColorBox"_s);
    FColorBox->setGeometry(80, 146, 120, 22);
    FColorBox->SetGDIStyle(sbsColor);
    SetControlIdent(FColorBox, TWClass_PictureEffectShadow::PropColor);
    FColorBox->OnChange = [this] { ColorChanged(); };
    connect(FCBDrawShadow, &QCheckBox::toggled, this, [this] { DrawShadowChanged(); });
    connect(FTBAlpha, &QSlider::valueChanged, this, [this] { AlphaChanged(); });
}

TBorlexLabel* TWFRM_PictureEffectShadow::AddLabel(const QString& name, const QString& caption, int left,
                                                  int top)
{
    auto* label = new TBorlexLabel(FindFramePanel());
    label->setObjectName(name);
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}

TBorlexSpinEdit* TWFRM_PictureEffectShadow::AddOffsetEdit(const QString& name, int left, uint8_t ident)
{
    using namespace TWFRMPictureEffectShadowDetail;
    auto* edit = new TBorlexSpinEdit(FindFramePanel());
    edit->setObjectName(name);
    edit->setGeometry(left, 58, 80, 21);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(1);
    edit->SetMinValue(MinOffset);
    edit->SetMaxValue(MaxOffset);
    edit->SetIncrement(1);
    SetControlIdent(edit, ident);
    // Taken when the field is left or stepped, never digit by digit.
    connect(edit->Editor(), &QLineEdit::editingFinished, this,
            [this, edit, ident] { OffsetChanged(edit, ident); });
    edit->OnScaleValueChanged = [this, edit, ident] { OffsetChanged(edit, ident); };
    return edit;
}

void TWFRM_PictureEffectShadow::SetupEdits()
{
    auto* shadow = dynamic_cast<TWClass_PictureEffectShadow*>(FPropBorlex);
    if (!shadow)
        return;
    FCBDrawShadow->setChecked(shadow->DrawShadow());
    FEDX->SetValue(shadow->XOffset() / 10.0);
    FEDY->SetValue(shadow->YOffset() / 10.0);
    FTBAlpha->setValue(shadow->GUIAlpha());
    FColorBox->SetGDIColor(uint32_t(shadow->Color()));
    ShowAlpha();
}

void TWFRM_PictureEffectShadow::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FCBDrawShadow->setChecked(true);
    FEDX->SetValue(2);
    FEDY->SetValue(2);
    FTBAlpha->setValue(55);
    ShowAlpha();
}

void TWFRM_PictureEffectShadow::ShowAlpha()
{
    FLBT->SetCaption(LocalizedString(4916) + u" ("_s + QString::number(FTBAlpha->value()) + u"):"_s);
    FLBT->adjustSize();
}

void TWFRM_PictureEffectShadow::DrawShadowChanged()
{
    auto* shadow = dynamic_cast<TWClass_PictureEffectShadow*>(FPropBorlex);
    if (InSetup() || !shadow)
        return;
    shadow->SetDrawShadow(FCBDrawShadow->isChecked());
    PropertyChange(TWFRMPictureEffectShadowDetail::ChangeShadow);
}

void TWFRM_PictureEffectShadow::OffsetChanged(TBorlexSpinEdit* edit, uint8_t ident)
{
    using namespace TWFRMPictureEffectShadowDetail;
    auto* shadow = dynamic_cast<TWClass_PictureEffectShadow*>(FPropBorlex);
    if (InSetup() || !shadow)
        return;
    // A text that is no number or lies outside the range has been refused by the edit with its
    // message, and the old value shows again.
    if (edit->IsEmpty() || !edit->HasValidText() || edit->Value() < MinOffset || edit->Value() > MaxOffset)
        return;
    if (RefuseSurplusDecimals(edit, 10, shadow->GetPVInt16(ident) / 10.0))
        return;
    const auto tenths = static_cast<int16_t>(std::nearbyint(edit->Value() * 10));
    if (shadow->GetPVInt16(ident) == tenths)
        return;
    shadow->SetPVInt16(ident, tenths);
    PropertyChange(ChangeOffset);
}

void TWFRM_PictureEffectShadow::ColorChanged()
{
    auto* shadow = dynamic_cast<TWClass_PictureEffectShadow*>(FPropBorlex);
    if (InSetup() || !shadow)
        return;
    shadow->SetColor(int32_t(FColorBox->GDIColor()));
    PropertyChange(TWFRMPictureEffectShadowDetail::ChangeShadow);
}

void TWFRM_PictureEffectShadow::AlphaChanged()
{
    ShowAlpha();
    auto* shadow = dynamic_cast<TWClass_PictureEffectShadow*>(FPropBorlex);
    if (InSetup() || !shadow)
        return;
    shadow->SetGUIAlpha(uint8_t(FTBAlpha->value()));
    PropertyChange(TWFRMPictureEffectShadowDetail::ChangeAlpha);
}
