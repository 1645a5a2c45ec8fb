/*
 * Edits background, foreground and transparency of one colour object in place. SetupEdits copies
 * the object's values into the controls, and the handlers carry a user's change back and report it
 * through PropertyChange. Both directions use the same controls, so the handlers do nothing while
 * InSetup() holds.
 */
#include "graphics/elements/symbols/ui/TWFRM_SimpleSignColors.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/ui/TSignColourBox.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRMSimpleSignColorsDetail {

constexpr uint16_t TextBackground = 3089;
constexpr uint16_t TextForeground = 3090;
constexpr uint16_t TextTransparent = 3091;

} // namespace TWFRMSimpleSignColorsDetail

TWFRM_SimpleSignColors::TWFRM_SimpleSignColors(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSimpleSignColorsDetail;
    SetDesignSize(320, 88);
    QWidget* panel = FindFramePanel();
    const TSignColourBox back = TSignColourBox::Create(panel, u"LBBack"_s, u"BackColBox"_s, TextBackground, 8, 4);
    FLBBack = back.Label;
    FBackColBox = back.Box;
    const TSignColourBox sign = TSignColourBox::Create(panel, u"LBSign"_s, u"SignColBox"_s, TextForeground, 8, 32);
    FLBSign = sign.Label;
    FSignColBox = sign.Box;
    FCBTrans = new TBorlexCheckBox(panel);
    FCBTrans->setObjectName(u"CBTrans"_s);
    FCBTrans->setText(LocalizedString(TextTransparent));
    FCBTrans->setGeometry(8, 62, 302, 20);
    SetControlIdent(FBackColBox, TWClass_SignColors::PropBackColor);
    SetControlIdent(FSignColBox, TWClass_SignColors::PropSignColor);
    SetControlIdent(FCBTrans, TWClass_SignColors::PropTransparent);

    FBackColBox->OnChange = [this] {
        if (TWClass_SignColors* colors = Colors(); colors && !InSetup()) {
            // The object is written before the report, so that whoever reacts to the change
            // already reads the new colour.
            colors->SetBackColor(FBackColBox->GDIColor());
            PropertyChange(RedrawChange);
        }
    };
    FSignColBox->OnChange = [this] {
        if (TWClass_SignColors* colors = Colors(); colors && !InSetup()) {
            colors->SetSignColor(FSignColBox->GDIColor());
            PropertyChange(RedrawChange);
        }
    };
    // Qt emits clicked for user input only, not for setChecked, so filling the box from code does
    // not come through here.
    connect(FCBTrans, &QCheckBox::clicked, this, [this](bool checked) {
        if (TWClass_SignColors* colors = Colors(); colors && !InSetup()) {
            colors->SetTransparent(checked);
            PropertyChange(RedrawChange);
        }
    });
}

TWClass_SignColors* TWFRM_SimpleSignColors::Colors() const
{
    // Gives null when nothing is bound or the bound object is of another class. Callers test for
    // it before each use.
    return dynamic_cast<TWClass_SignColors*>(FPropBorlex);
}

void TWFRM_SimpleSignColors::SetupEdits()
{
    const TWClass_SignColors* colors = Colors();
    if (!colors)
        return;
    FBackColBox->SetGDIColor(colors->BackColor());
    FSignColBox->SetGDIColor(colors->SignColor());
    FCBTrans->setChecked(colors->Transparent());
    const bool writable = ShowEnabled();
    for (QWidget* control : {static_cast<QWidget*>(FBackColBox), static_cast<QWidget*>(FSignColBox),
                             static_cast<QWidget*>(FCBTrans)})
        control->setEnabled(writable);
}

void TWFRM_SimpleSignColors::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The guard has to outlive the three setters below. Without it a box that reports its new
    // colour would have the sample values written into a bound object.
    const TSetupGuard guard(this);
    FBackColBox->SetGDIColor(8701183);
    FSignColBox->SetGDIColor(0);
    FCBTrans->setChecked(true);
}
