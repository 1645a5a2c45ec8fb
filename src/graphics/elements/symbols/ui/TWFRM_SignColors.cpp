/*
 * Edits the colours, transparency and line width of a fill. SetupEdits loads the controls, the
 * handlers write each change straight to the colours object and report it, and Enable decides
 * which controls can be used. Its parent fill supplies the standard colours and tells whether the
 * pattern is a vector one, on which the line width controls and the background's colour table
 * depend. Handlers whose signals may also come from code test InSetup(), so loading does not write
 * back.
 */
#include "graphics/elements/symbols/ui/TWFRM_SignColors.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/ui/TSignColourBox.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMSignColorsDetail {

constexpr uint16_t TextStandard = 3088;
constexpr uint16_t TextUser = 1219;
constexpr uint16_t TextBackground = 3089;
constexpr uint16_t TextForeground = 3090;
constexpr uint16_t TextTransparent = 3091;
constexpr uint16_t TextLineWidth = 1512;
constexpr uint16_t TextPrintOnly = 3092;

} // namespace TWFRMSignColorsDetail

TWFRM_SignColors::TWFRM_SignColors(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSignColorsDetail;
    SetDesignSize(320, 190);
    QWidget* panel = FindFramePanel();
    FRBDefault = new TBorlexRadioButton(panel);
    FRBDefault->setObjectName(u"RBDefault"_s);
    FRBDefault->setText(LocalizedString(TextStandard));
    FRBDefault->setGeometry(8, 6, 304, 20);
    FRBUser = new TBorlexRadioButton(panel);
    FRBUser->setObjectName(u"RBUser"_s);
    FRBUser->setText(LocalizedString(TextUser));
    FRBUser->setGeometry(8, 28, 304, 20);
    SetControlIdent(FRBUser, TWClass_SignColors::PropUserDefined);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(FRBDefault, 0);
    kinds->addButton(FRBUser, 1);
    const TSignColourBox back = TSignColourBox::Create(panel, u"LBBack"_s, u"BackColBox"_s, TextBackground, 24, 54);
    FLBBack = back.Label;
    FBackColBox = back.Box;
    SetControlIdent(FBackColBox, TWClass_SignColors::PropBackColor);
    const TSignColourBox sign = TSignColourBox::Create(panel, u"LBSign"_s, u"SignColBox"_s, TextForeground, 24, 82);
    FLBSign = sign.Label;
    FSignColBox = sign.Box;
    SetControlIdent(FSignColBox, TWClass_SignColors::PropSignColor);
    FCBTrans = new TBorlexCheckBox(panel);
    FCBTrans->setObjectName(u"CBTrans"_s);
    FCBTrans->setText(LocalizedString(TextTransparent));
    FCBTrans->setGeometry(8, 112, 304, 20);
    SetControlIdent(FCBTrans, TWClass_SignColors::PropTransparent);
    FLBWidth = new TBorlexLabel(panel);
    FLBWidth->setObjectName(u"LBWidth"_s);
    FLBWidth->move(8, 142);
    FLBWidth->SetCaption(LocalizedStringColon(TextLineWidth));
    FEdWidth = new TBorlexSpinEdit(panel);
    FEdWidth->setObjectName(u"EdWidth"_s);
    FEdWidth->setGeometry(250, 138, 60, 22);
    FEdWidth->SetSpinValueType(vtInteger);
    // The field shows the stored pen width plus one, so 1 to 50 here stands for 0 to 49 in the
    // object.
    FEdWidth->SetMinValue(1);
    FEdWidth->SetMaxValue(50);
    FEdWidth->setAccessibleName(LocalizedString(TextLineWidth));
    FLBWidth->setBuddy(FEdWidth);
    SetControlIdent(FEdWidth, TWClass_SignColors::PropPenWidth);
    FLBDruck = new TBorlexLabel(panel);
    FLBDruck->setObjectName(u"LBDruck"_s);
    FLBDruck->move(8, 166);
    FLBDruck->SetCaption(LocalizedString(TextPrintOnly));

    // clicked does not fire for setChecked, so loading the radio buttons in SetupEdits starts
    // neither handler.
    connect(FRBDefault, &QRadioButton::clicked, this, [this] { DefaultClicked(); });
    connect(FRBUser, &QRadioButton::clicked, this, [this] { UserClicked(); });
    FBackColBox->OnChange = [this] {
        if (TWClass_SignColors* colors = Colors(); colors && !InSetup()) {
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
    // Unlike clicked, toggled fires for setChecked too; the InSetup() test stops SetupEdits from
    // writing the value back and reporting a change.
    connect(FCBTrans, &QCheckBox::toggled, this, [this](bool checked) {
        if (TWClass_SignColors* colors = Colors(); colors && !InSetup()) {
            colors->SetTransparent(checked);
            PropertyChange(RedrawChange);
        }
    });
    // Shared by the two ways to change the width: finishing the text and the spin field's own
    // value change. Text that is not valid is left in the field and nothing is stored.
    const auto widthChanged = [this] {
        TWClass_SignColors* colors = Colors();
        if (!colors || InSetup() || !FEdWidth->HasValidText())
            return;
        // An emptied field is no width: the stored one comes back.
        if (FEdWidth->IsEmpty()) {
            const TSetupGuard guard(this);
            FEdWidth->SetIntValue(colors->PenWidth() + 1);
            return;
        }
        const int width = int(std::lround(FEdWidth->CheckedValue()));
        // editingFinished also comes when the field merely loses focus. An unchanged width ends
        // here, so no change is reported: with 4 stored, a shown 5 gives 5 - 1 = 4 and returns.
        if (width - 1 == colors->PenWidth())
            return;
        colors->SetPenWidth(uint8_t(width - 1));
        PropertyChange(WidthChange);
    };
    connect(FEdWidth->Editor(), &QLineEdit::editingFinished, this, widthChanged);
    FEdWidth->OnScaleValueChanged = widthChanged;
}

TWClass_SignColors* TWFRM_SignColors::Colors() const
{
    return dynamic_cast<TWClass_SignColors*>(FPropBorlex);
}

TWClass_GraphicSign* TWFRM_SignColors::OwningSign() const
{
    return FPropBorlex ? dynamic_cast<TWClass_GraphicSign*>(FPropBorlex->ParentBorlex()) : nullptr;
}

void TWFRM_SignColors::SetupEdits()
{
    const TWClass_SignColors* colors = Colors();
    if (!colors)
        return;
    const TWClass_GraphicSign* sign = OwningSign();
    // Without a parent fill, or with one that has no pattern, the page behaves as for a raster
    // fill.
    const bool vector = sign && sign->SignDefs() && sign->SignDefs()->SignType() == FTWL_Vector;
    // The background of a vector sign is picked among the colours of its library.
    FBackColBox->SetColTab(vector ? sign->SignDefs()->SignTab() : QString());
    FRBUser->setChecked(colors->UserDefined());
    FRBDefault->setChecked(!colors->UserDefined());
    FBackColBox->SetGDIColor(colors->BackColor());
    FSignColBox->SetGDIColor(colors->SignColor());
    FCBTrans->setChecked(colors->Transparent());
    FEdWidth->SetIntValue(colors->PenWidth() + 1);
    Enable();
}

// Applies three conditions: a writable object for the kind buttons and transparency, user-defined
// colours as well for the colour boxes, and a vector pattern for the line width and its note. It
// must run again whenever the user-defined flag changes, as both click handlers do.
void TWFRM_SignColors::Enable()
{
    const TWClass_SignColors* colors = Colors();
    const TWClass_GraphicSign* sign = OwningSign();
    const bool writable = colors && ShowEnabled();
    const bool user = writable && colors->UserDefined();
    const bool vector = sign && sign->SignDefs() && sign->SignDefs()->SignType() == FTWL_Vector;
    FRBDefault->setEnabled(writable);
    FRBUser->setEnabled(writable);
    FCBTrans->setEnabled(writable);
    for (QWidget* control : {static_cast<QWidget*>(FLBBack), static_cast<QWidget*>(FBackColBox),
                             static_cast<QWidget*>(FLBSign), static_cast<QWidget*>(FSignColBox)})
        control->setEnabled(user);
    for (QWidget* control : {static_cast<QWidget*>(FLBWidth), static_cast<QWidget*>(FEdWidth),
                             static_cast<QWidget*>(FLBDruck)})
        control->setEnabled(writable && vector);
}

void TWFRM_SignColors::DefaultClicked()
{
    TWClass_SignColors* colors = Colors();
    if (!colors || InSetup())
        return;
    // The flag goes first, so that the object already counts as standard when its colours are
    // replaced and Enable locks the boxes.
    colors->SetUserDefined(false);
    // If no parent fill is found, the present colours stay and are simply shown again.
    if (const TWClass_GraphicSign* sign = OwningSign()) {
        uint32_t back = 0;
        uint32_t fore = 0;
        sign->GetDefaultColors(back, fore);
        colors->SetBackColor(back);
        colors->SetSignColor(fore);
    }
    {
        // The boxes take over the colours just stored. Under the guard their OnChange handlers do
        // not write them a second time or report them; the single report follows below.
        const TSetupGuard guard(this);
        FBackColBox->SetGDIColor(colors->BackColor());
        FSignColBox->SetGDIColor(colors->SignColor());
    }
    Enable();
    PropertyChange(RedrawChange);
}

void TWFRM_SignColors::UserClicked()
{
    TWClass_SignColors* colors = Colors();
    if (!colors || InSetup())
        return;
    // The colours themselves stay as they are, so the user starts from the standard ones and
    // changes them in the boxes that Enable now opens.
    colors->SetUserDefined(true);
    Enable();
}

void TWFRM_SignColors::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The colours set here are for display. The guard keeps the OnChange handlers from storing
    // them in an object that may be attached.
    const TSetupGuard guard(this);
    FRBUser->setChecked(true);
    FBackColBox->SetGDIColor(8701183);
    FSignColBox->SetGDIColor(0);
}
