/*
 * Lets the user pick a library, one of its vector signs and the colours, and draws the result as a
 * preview. The bound sign is the single source of truth: handlers write into it, and the preview
 * is painted from it rather than from the controls. A new sign or library runs through
 * ColorUpdate, which renews standard colours before Report announces the change and repaints. The
 * sign stores a number while the picker works with an index, so the registry translates in both
 * directions. Code that fills controls holds a TSetupGuard, which makes the handlers ignore the
 * resulting signals.
 */
#include "graphics/elements/symbols/ui/TWFRM_SimpleVectorSign.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/symbols/ui/TSignColourBox.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TSignBox.h"

#include <QButtonGroup>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace TWFRMSimpleVectorSignDetail {

constexpr uint16_t TextTable = 1173;
constexpr uint16_t TextColors = 1233;
constexpr uint16_t TextStandard = 3088;
constexpr uint16_t TextUser = 1219;
constexpr uint16_t TextBackground = 3089;
constexpr uint16_t TextForeground = 3090;
constexpr uint16_t TextPreview = 1203;
// A layer query keeps the library of its own; a single layer query draws its fills over its area.
constexpr uint16_t LayerQueryClass = 857;
constexpr uint16_t SingleLayerQueryClass = 189;

} // namespace TWFRMSimpleVectorSignDetail

TWFRM_SimpleVectorSign::TWFRM_SimpleVectorSign(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSimpleVectorSignDetail;
    SetDesignSize(320, 420);
    QWidget* panel = FindFramePanel();
    FLBTab = new TBorlexLabel(panel);
    FLBTab->setObjectName(u"LBTab"_s);
    FLBTab->move(8, 10);
    FLBTab->SetCaption(LocalizedStringColon(TextTable));
    FCBSignTabs = new TBorlexCBDropDownList(panel);
    FCBSignTabs->setObjectName(u"CBSignTabs"_s);
    FCBSignTabs->setGeometry(100, 6, 210, 22);
    FCBSignTabs->setAccessibleName(LocalizedString(TextTable));
    FLBTab->setBuddy(FCBSignTabs);
    SetControlIdent(FCBSignTabs, TWClass_MergedSign::PropSignTab);
    FSignBox = new TSignBox(panel);
    FSignBox->setObjectName(u"TheSignBox"_s);
    FSignBox->setGeometry(8, 36, 302, 130);
    FSignBox->SetColRowCnt(5, 2);
    FSignBox->SetSgnStyle(sbsVector);

    FLBColors = new TBorlexLabel(panel);
    FLBColors->setObjectName(u"LBColors"_s);
    FLBColors->move(8, 176);
    FLBColors->SetCaption(LocalizedStringColon(TextColors));
    FRBDefault = new TBorlexRadioButton(panel);
    FRBDefault->setObjectName(u"RBDefault"_s);
    FRBDefault->setText(LocalizedString(TextStandard));
    FRBDefault->setGeometry(16, 196, 294, 20);
    FRBUser = new TBorlexRadioButton(panel);
    FRBUser->setObjectName(u"RBUser"_s);
    FRBUser->setText(LocalizedString(TextUser));
    FRBUser->setGeometry(16, 218, 294, 20);
    SetControlIdent(FRBUser, TWClass_SignColors::PropUserDefined);
    // A button group is exclusive by default, so checking one of the two unchecks the other,
    // independent of further radio buttons on the panel.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(FRBDefault, 0);
    kinds->addButton(FRBUser, 1);
    const TSignColourBox back =
        TSignColourBox::Create(panel, u"LBBack"_s, u"BackColBox"_s, TextBackground, 32, 244, sbsUniqueColor);
    FLBBack = back.Label;
    FBackColBox = back.Box;
    SetControlIdent(FBackColBox, TWClass_SignColors::PropBackColor);
    const TSignColourBox sign = TSignColourBox::Create(panel, u"LBSign"_s, u"SignColBox"_s, TextForeground, 32, 272);
    FLBSign = sign.Label;
    FSignColBox = sign.Box;
    SetControlIdent(FSignColBox, TWClass_SignColors::PropSignColor);

    FLBPreview = new TBorlexLabel(panel);
    FLBPreview->setObjectName(u"LBPreview"_s);
    FLBPreview->move(8, 306);
    FLBPreview->SetCaption(LocalizedStringColon(TextPreview));
    FMonBox = new TBorlexPaintBox(panel);
    FMonBox->setObjectName(u"MonBox"_s);
    FMonBox->setGeometry(100, 306, 100, 100);
    FMonBox->setAccessibleName(LocalizedString(TextPreview));
    // Reads the bound sign at every paint, so after a change to the object an update() of the box
    // is enough. Without a usable sign the area is just white.
    FMonBox->OnPaint = [this](QPainter& painter, const QRect& rect) {
        const TWClass_GraphicSign* sign = Sign();
        if (!sign) {
            painter.fillRect(rect, Qt::white);
            return;
        }
        TWO_DeviceContext dc(&painter);
        sign->DrawVectorPreview(dc, TWRect{rect.left(), rect.top(), rect.right(), rect.bottom()}, PreviewWide);
    };

    // The activated signal comes from a user's choice only, so refilling the list in SetupEdits
    // loads no library. LibraryChosen rethrows a failed load, and an exception must not escape
    // into Qt's event handling, hence the guarded run.
    connect(FCBSignTabs, &QComboBox::activated, this,
            [this] { ApplicationRunGuarded([this] { LibraryChosen(); }); });
    FSignBox->OnSgnChange = [this] { SignPicked(); };
    connect(FRBDefault, &QRadioButton::clicked, this, [this] {
        TWClass_GraphicSign* sign = Sign();
        if (!sign || InSetup())
            return;
        // The flag has to be cleared first, because ColorUpdate replaces the stored colours only
        // while they are not user-defined.
        sign->Colors()->SetUserDefined(false);
        Enable();
        ColorUpdate();
    });
    connect(FRBUser, &QRadioButton::clicked, this, [this] {
        TWClass_GraphicSign* sign = Sign();
        if (!sign || InSetup())
            return;
        sign->Colors()->SetUserDefined(true);
        Enable();
        FMonBox->update();
    });
    FBackColBox->OnChange = [this] {
        if (TWClass_GraphicSign* sign = Sign(); sign && !InSetup()) {
            sign->Colors()->SetBackColor(FBackColBox->GDIColor());
            Report();
        }
    };
    FSignColBox->OnChange = [this] {
        if (TWClass_GraphicSign* sign = Sign(); sign && !InSetup()) {
            sign->Colors()->SetSignColor(FSignColBox->GDIColor());
            Report();
        }
    };
}

// Returns the bound sign only if it has both its sign definitions and its colours. The other
// methods rely on this and follow both pointers without testing them again.
TWClass_GraphicSign* TWFRM_SimpleVectorSign::Sign() const
{
    auto* sign = dynamic_cast<TWClass_GraphicSign*>(FPropBorlex);
    return sign && sign->SignDefs() && sign->Colors() ? sign : nullptr;
}

// Worked out at each call, since it depends on the parents of the sign bound at that moment: below
// class 189 it gives 203, elsewhere, or without a sign, 201.
uint16_t TWFRM_SimpleVectorSign::ChangeCode() const
{
    const TWClass_GraphicSign* sign = Sign();
    return sign && sign->HasAsParent(TWFRMSimpleVectorSignDetail::SingleLayerQueryClass) ? AreaChange
                                                                                          : RedrawChange;
}

void TWFRM_SimpleVectorSign::SetupEdits()
{
    const TWClass_GraphicSign* sign = Sign();
    if (!sign)
        return;
    const TSGN_SgnReg* registry = SignRegistry();
    const QString library = sign->SignDefs()->SignTab();
    FCBSignTabs->clear();
    if (registry)
        FCBSignTabs->addItems(registry->SGN_List());
    // MatchFixedString compares without regard to case. A library missing from the list gives -1,
    // which leaves the box without a selection.
    FCBSignTabs->setCurrentIndex(FCBSignTabs->findText(library, Qt::MatchFixedString));
    // The table comes before the sign, because the index that ShowSignInPicker sets counts within
    // this library.
    FSignBox->SetSignTable(library);
    ShowSignInPicker();
    FRBUser->setChecked(sign->Colors()->UserDefined());
    FRBDefault->setChecked(!sign->Colors()->UserDefined());
    FBackColBox->SetColTab(library);
    FBackColBox->SetGDIColor(sign->Colors()->BackColor());
    FSignColBox->SetGDIColor(sign->Colors()->SignColor());
    Enable();
    FMonBox->update();
}

// Turns the stored sign number into the picker's index. Number 0 is not looked up and, as with no
// registry, selects index 0. The guard keeps SignPicked from taking the selection for a user's
// pick.
void TWFRM_SimpleVectorSign::ShowSignInPicker()
{
    const TWClass_GraphicSign* sign = Sign();
    const TSGN_SgnReg* registry = SignRegistry();
    const TSetupGuard guard(this);
    const int32_t number = sign ? sign->SignDefs()->MainSign(1)->Index() : 0;
    FSignBox->SetSgnIndex(registry && number != 0 ? registry->GetSignIndexByNumber(sign->SignDefs()->SignTab(), number)
                                                  : 0);
}

void TWFRM_SimpleVectorSign::Enable()
{
    using namespace TWFRMSimpleVectorSignDetail;
    const TWClass_GraphicSign* sign = Sign();
    const bool writable = sign && ShowEnabled();
    // The colour controls need a writable sign and user-defined colours. The library list needs a
    // writable sign with no layer query above it, so below class 857 the signs can still be picked
    // while the list stays disabled.
    const bool user = writable && sign->Colors()->UserDefined();
    const bool ownLibrary = writable && !sign->HasAsParent(LayerQueryClass);
    FLBTab->setEnabled(ownLibrary);
    FCBSignTabs->setEnabled(ownLibrary);
    FSignBox->setEnabled(writable);
    FRBDefault->setEnabled(writable);
    FRBUser->setEnabled(writable);
    for (QWidget* control : {static_cast<QWidget*>(FLBBack), static_cast<QWidget*>(FBackColBox),
                             static_cast<QWidget*>(FLBSign), static_cast<QWidget*>(FSignColBox)})
        control->setEnabled(user);
}

void TWFRM_SimpleVectorSign::SignPicked()
{
    TWClass_GraphicSign* sign = Sign();
    const TSGN_SgnReg* registry = SignRegistry();
    if (!sign || !registry || InSetup())
        return;
    const int32_t number = registry->GetSignNumberByIndex(sign->SignDefs()->SignTab(), FSignBox->SgnIndex());
    // A negative number names no sign. It must be dropped here, since the cast below would turn it
    // into a large valid-looking number.
    if (number < 0)
        return;
    sign->SignDefs()->MainSign(1)->SetIndex(uint16_t(number));
    // Report alone would not do: with standard colours the background depends on the sign just
    // picked.
    ColorUpdate();
}

void TWFRM_SimpleVectorSign::LibraryChosen()
{
    TWClass_GraphicSign* sign = Sign();
    TSGN_SgnReg* registry = SignRegistry();
    if (!sign || !registry || InSetup())
        return;
    const QString old = sign->SignDefs()->SignTab();
    const QString chosen = FCBSignTabs->currentText();
    // Loading comes before any change to the sign. If it throws, the sign still has its old
    // library, the list is set back to that name, and the exception goes on to the caller.
    try {
        registry->LoadSignLib(chosen, false);
    } catch (...) {
        const TSetupGuard guard(this);
        FCBSignTabs->setCurrentIndex(FCBSignTabs->findText(old, Qt::MatchFixedString));
        throw;
    }
    sign->SignDefs()->SetSignTab(chosen);
    // The old number belongs to the old library and need not exist in the new one, so the choice
    // starts again at 0.
    sign->SignDefs()->MainSign(1)->SetIndex(0);
    {
        const TSetupGuard guard(this);
        FSignBox->SetSignTable(chosen);
        FBackColBox->SetColTab(chosen);
    }
    ShowSignInPicker();
    ColorUpdate();
    Enable();
}

// Leaves user-defined colours alone. Otherwise the background is looked up in the library, from
// number to index to colour, and the foreground becomes 0. With no registry the background is
// 0xFFFFFF. The change is reported in both cases, so callers need no Report of their own.
void TWFRM_SimpleVectorSign::ColorUpdate()
{
    TWClass_GraphicSign* sign = Sign();
    if (!sign)
        return;
    TWClass_SignColors* colors = sign->Colors();
    if (!colors->UserDefined()) {
        const TSGN_SgnReg* registry = SignRegistry();
        const TWClass_MergedSign* merged = sign->SignDefs();
        const int32_t index =
            registry ? registry->GetSignIndexByNumber(merged->SignTab(), merged->MainSign(1)->Index()) : 0;
        colors->SetBackColor(registry ? registry->GetColorByIndex(merged->SignTab(), index) : 0xFFFFFF);
        colors->SetSignColor(0);
        // Showing the new colours must not look like input, or the boxes' handlers could store and
        // report them a second time. The block ends the guard before Report runs.
        const TSetupGuard guard(this);
        FBackColBox->SetGDIColor(colors->BackColor());
        FSignColBox->SetGDIColor(colors->SignColor());
    }
    Report();
}

void TWFRM_SimpleVectorSign::Report()
{
    PropertyChange(ChangeCode());
    FMonBox->update();
}

void TWFRM_SimpleVectorSign::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample values are for display: under the guard the handlers ignore them, and a bound
    // sign keeps its own library and colours.
    const TSetupGuard guard(this);
    FSignBox->SetSignTable(u"BRLXDEF"_s);
    FSignBox->SetSgnStyle(sbsVector);
    FRBUser->setChecked(true);
    FBackColBox->SetGDIColor(8701183);
    FSignColBox->SetGDIColor(0);
}
