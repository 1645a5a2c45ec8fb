/*
 * Edits one conditional link: its condition type, condition text, cell value type and font colour.
 * SetupEdits copies the link into the controls, and the handlers write a user's choice back to the
 * link and then report it with PropertyChange. The handlers do nothing during setup, so filling
 * the page changes no link. Which controls can be used is worked out in one place,
 * EnableConditionControls, from the link's type, the help mode and the edit mode.
 */
#include "automationserver/ui/TWFRM_WLConditionLink.h"

#include "automation/links/TLinkFrameRules.h"
#include "automation/links/TW_WLConditionLink.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW3PropertyBinders.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMWLConditionLinkDetail {

using TLink = TWClass_WLConditionLink;

constexpr uint16_t TextCondition = 1948;
// The position of a caption is the number of its condition type: TypeChosen casts the button index
// straight to Tcltype, and SetupEdits compares it with the link's type. Reordering the captions
// alone would mislabel the stored types.
constexpr std::array<uint16_t, 3> TypeCaptions{5907, 3440, 3441};
constexpr uint16_t TextCellType = 3443;
constexpr std::array<uint16_t, 4> CellTypeCaptions{3444, 3445, 3446, 8163};
constexpr uint16_t TextFontColor = 5801;
constexpr uint16_t ChangeLink = 203;

} // namespace TWFRMWLConditionLinkDetail

TWFRM_WLConditionLink::TWFRM_WLConditionLink(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMWLConditionLinkDetail;
    SetDesignSize(320, 330);
    QWidget* panel = FindFramePanel();
    const TPortalConditionRows rows =
        AddPortalConditionRows(this, TypeCaptions, FTypeButtons, 60, [this] { EditCondition(); });
    FEdName = rows.Name;
    FTypes = rows.Types;
    FMemCondition = rows.Condition;

    FGbCellType = new TBorlexGroupBox(panel);
    FGbCellType->setObjectName(u"gb_CellType"_s);
    FGbCellType->setTitle(LocalizedString(TextCellType));
    FGbCellType->setGeometry(8, 206, 304, 68);
    FCellTypes = new QButtonGroup(this);
    for (size_t i = 0; i < FCellTypeButtons.size(); ++i) {
        auto* button = new TBorlexRadioButton(FGbCellType);
        button->setObjectName(u"rb_CellType"_s + QString::number(i));
        button->setText(LocalizedString(CellTypeCaptions[i]));
        // Places the buttons in two columns and two rows, for example i = 3 at x = 10 + 146 = 156
        // and y = 20 + 22 = 42.
        button->setGeometry(10 + int(i % 2) * 146, 20 + int(i / 2) * 22, 140, 19);
        SetControlIdent(button, TLink::PropCellTextFormat);
        FCellTypes->addButton(button, int(i));
        FCellTypeButtons[i] = button;
    }
    TBorlexLabel::Place(panel, u"lbl_FontColor"_s, LocalizedStringColon(TextFontColor), 8, 282);
    FCbFontColor = new TBorlexGDIComboBox(panel);
    FCbFontColor->setObjectName(u"cb_FontColor"_s);
    FCbFontColor->SetGDIStyle(sbsColor);
    FCbFontColor->setGeometry(8, 300, 160, 22);
    SetControlIdent(FCbFontColor, TLink::PropFontColor);

    // Qt emits idClicked for clicks and not for setChecked, so checking the buttons in SetupEdits
    // does not come back here as a choice.
    connect(FTypes, &QButtonGroup::idClicked, this,
            [this](int index) { ApplicationRunGuarded([&] { TypeChosen(index); }); });
    connect(FCellTypes, &QButtonGroup::idClicked, this,
            [this](int index) { ApplicationRunGuarded([&] { CellTypeChosen(index); }); });
    FCbFontColor->OnChange = [this] {
        auto* link = dynamic_cast<TLink*>(FPropBorlex);
        if (InSetup() || !link || FHelpMode)
            return;
        // The link takes the colour as a signed and the box as an unsigned 32-bit number; the
        // casts here and in SetupEdits keep the bits, so a colour survives the round trip.
        link->SetFontColor(int32_t(FCbFontColor->GDIColor()));
        PropertyChange(ChangeLink);
    };
}

void TWFRM_WLConditionLink::SetupEdits()
{
    const auto* link = dynamic_cast<const TWClass_WLConditionLink*>(FPropBorlex);
    if (!link)
        return;
    const auto type = static_cast<size_t>(link->ConditionLinkType());
    for (size_t i = 0; i < FTypeButtons.size(); ++i)
        FTypeButtons[i]->setChecked(i == type);
    // Setting the text again would reset the cursor and the undo history, so equal text is left
    // alone.
    if (FMemCondition->toPlainText() != link->Condition())
        FMemCondition->setPlainText(link->Condition());
    // The buttons have an order of their own, so the stored format is translated to a button here
    // and back again in CellTypeChosen.
    FCellTypeButtons[TLinkFrameRules::CellTypeButtonOf(link->CellTextFormat())]->setChecked(true);
    FCbFontColor->SetGDIColor(uint32_t(link->FontColor()));
    EnableConditionControls();
}

void TWFRM_WLConditionLink::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    // The mode is remembered because the enabled states are worked out again after a new type or a
    // new link, when this method is not called.
    FEditMode = editMode;
    EnableConditionControls();
}

void TWFRM_WLConditionLink::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    FHelpMode = helpCtrlClassMode;
    if (helpCtrlClassMode) {
        const TSetupGuard guard(this);
        FCbFontColor->SetGDIColor(0);
    }
    EnableConditionControls();
}

void TWFRM_WLConditionLink::EnableConditionControls()
{
    const auto* link = dynamic_cast<const TWClass_WLConditionLink*>(FPropBorlex);
    // Without a link the page behaves as for a link without condition.
    const Tcltype type = link ? link->ConditionLinkType() : Tcltype::tcl_withoutcondition;
    const auto controls = TLinkFrameRules::ConditionControls(type, FHelpMode);
    // The rules say what suits the condition type; the edit mode and ShowEnabled can only take
    // away from that, never enable more.
    const bool editable = FEditMode && ShowEnabled();
    FMemCondition->setEnabled(controls.ConditionMemo && editable);
    FGbCellType->setEnabled(controls.CellTypeGroup && editable);
    for (TBorlexRadioButton* button : FCellTypeButtons)
        button->setEnabled(controls.FormatButtons && editable);
}

void TWFRM_WLConditionLink::TypeChosen(int index)
{
    auto* link = dynamic_cast<TWClass_WLConditionLink*>(FPropBorlex);
    // The index becomes a Tcltype by a cast, so anything outside 0 to 2 is dropped before it could
    // store a value without a button.
    if (InSetup() || !link || index < 0 || index > 2)
        return;
    // The condition text stays as it is: switching back finds it again.
    link->SetConditionLinkType(static_cast<Tcltype>(index));
    // The type is already stored at this point, which matters because the enabled states are read
    // from the link and not from the buttons.
    EnableConditionControls();
    PropertyChange(TWFRMWLConditionLinkDetail::ChangeLink);
}

void TWFRM_WLConditionLink::CellTypeChosen(int index)
{
    auto* link = dynamic_cast<TWClass_WLConditionLink*>(FPropBorlex);
    if (InSetup() || !link || index < 0 || index > 3)
        return;
    link->SetCellTextFormat(TLinkFrameRules::CellTextFormatOf(static_cast<TLinkFrameRules::TCellTypeButton>(index)));
    PropertyChange(TWFRMWLConditionLinkDetail::ChangeLink);
}

// Runs the macro editor on the link's stored condition and not on the memo's text. A disabled memo
// opens no editor, so a link whose type takes no condition cannot get one this way. When the
// editor returns false, link and memo stay untouched and no change is reported.
void TWFRM_WLConditionLink::EditCondition()
{
    using namespace TWFRMWLConditionLinkDetail;
    auto* link = dynamic_cast<TWClass_WLConditionLink*>(FPropBorlex);
    if (InSetup() || !link || !FMemCondition->isEnabled())
        return;
    QString macro = link->Condition();
    if (!EditPortalMacro(*this, TLink::PropCondition,
                         LocalizedString(TextCondition) + u": "_s + link->ConditionLinkName(), {}, macro))
        return;
    link->SetCondition(macro.trimmed());
    {
        const TSetupGuard guard(this);
        // The memo is refilled from the link, so it shows the trimmed text that was stored, and
        // under the guard, so this is not taken for input.
        FMemCondition->setPlainText(link->Condition());
    }
    PropertyChange(ChangeLink);
}
