/*
 * Moves a text definition between its object and the controls, writing each change into the
 * TWClass_InputPropertyString as it is made. SetupEdits fills the controls under a TSetupGuard,
 * and the click and text handlers return early while it is held or when there is no definition.
 * Two independent radio groups are kept: the kind of text, and the default kind of value.
 * UpdateEnabling reads the check marks on screen rather than the object, so it runs after they
 * have been set.
 */
#include "measurements/ui/inputproperties/TWFRM_InputPropertyString.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QButtonGroup>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using enum TInputPropertyVariationType;

namespace TWFRM_InputPropertyStringDetail {

constexpr int Left = 8;
// With 8 on the left, the controls end at 412 in a design width of 420, which leaves the same
// margin on the right.
constexpr int Width = 404;

// The kinds of the rows, their captions and the names of their controls.
struct TRow
{
    TInputPropertyVariationType Type;
    uint16_t Caption;
    const char16_t* Default;
    const char16_t* Allow;
};
// The position in this table is the row number used with FDefaults and FAllows, so the order has
// to match RowNoValue, RowAuto, RowConstant and RowList in the header.
constexpr TRow Rows[] = {
    {ipnt_novalue, 4588, u"RBDNoValue", u"CBNoValue"},
    {ipnt_auto, 1038, u"RBDAuto", u"CBAuto"},
    {ipnt_constant, 4215, u"RBDConstant", u"CBConstant"},
    {ipnt_list, 4216, u"RBDList", u"CBList"},
};

// Places the button at the full width of the page; the rows of value kinds narrow it afterwards.
TBorlexRadioButton* AddRadio(QWidget* parent, const QString& name, const QString& caption, int top)
{
    auto* button = new TBorlexRadioButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(Left, top, Width, 21);
    return button;
}

} // namespace TWFRM_InputPropertyStringDetail

TWFRM_InputPropertyString::TWFRM_InputPropertyString(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_InputPropertyStringDetail;
    AutoClassValid = true;
    SetDesignSize(420, 420);
    QWidget* panel = FindFramePanel();
    // The three kinds of text are one choice.
    auto* types = new QButtonGroup(this);
    FRBFreeText = AddRadio(panel, u"RB_FreeText"_s, LocalizedString(4995), 8);
    auto* freeText = new TBorlexPanel(panel);
    freeText->setObjectName(u"Panel_FreeText"_s);
    freeText->setGeometry(Left + 20, 32, Width - 20, 26);
    auto* length = new TBorlexLabel(freeText);
    length->setObjectName(u"LB_Lenght"_s);
    length->SetCaption(LocalizedStringColon(1363));
    length->setGeometry(0, 3, 120, 21);
    FSpinLength = new TBorlexSpinEdit(freeText);
    FSpinLength->setObjectName(u"Spin_Length"_s);
    FSpinLength->SetSpinValueType(vtInteger);
    // The range is what TypedTextRefusal checks against, so a typed 0 or 40000 is not passed on to
    // the definition.
    FSpinLength->SetMinValue(1);
    FSpinLength->SetMaxValue(32767);
    FSpinLength->SetIncrement(1);
    FSpinLength->setGeometry(124, 2, 90, 21);
    FRBDictionary = AddRadio(panel, u"RB_Dictionary"_s, LocalizedString(5832), 62);
    FRBEnum = AddRadio(panel, u"RB_Enum"_s, LocalizedStringColon(2263), 88);
    for (TBorlexRadioButton* button : {FRBFreeText, FRBDictionary, FRBEnum})
        types->addButton(button);
    FMeEnum = new TBorlexMemo(panel);
    FMeEnum->setObjectName(u"MeEnum"_s);
    FMeEnum->setGeometry(Left + 20, 112, Width - 20, 100);
    auto* def = new TBorlexLabel(panel);
    def->setObjectName(u"LBDef"_s);
    def->SetCaption(LocalizedStringColon(5925));
    def->setGeometry(Left, 222, 140, 21);
    FEDDef = new TBorlexEdit(panel);
    FEDDef->setObjectName(u"EDDef"_s);
    FEDDef->setGeometry(Left + 144, 222, Width - 144, 21);

    auto* inputTypes = new TBorlexPanel(panel);
    inputTypes->setObjectName(u"PNInputType"_s);
    inputTypes->setGeometry(Left, 252, Width, 150);
    auto* input = new TBorlexLabel(inputTypes);
    input->setObjectName(u"LBInput"_s);
    input->SetCaption(LocalizedStringColon(4214));
    input->setGeometry(0, 0, Width, 21);
    // A group separate from the one for the kinds of text, so choosing a default kind does not
    // clear the choice above.
    auto* defaults = new QButtonGroup(this);
    for (int row = 0; row < 4; ++row) {
        // The four rows stand at 26, 52, 78 and 104; the last ends at 125, inside the panel's
        // height of 150.
        const int top = 26 + row * 26;
        // Without a caption: the check box beside it names the kind.
        FDefaults[row] = AddRadio(inputTypes, QString::fromUtf16(Rows[row].Default), QString(), top);
        // Replaces the full width given by AddRadio: 22 leaves room for the check box that starts
        // at 26.
        FDefaults[row]->setGeometry(0, top, 22, 21);
        FDefaults[row]->setToolTip(LocalizedString(4214));
        defaults->addButton(FDefaults[row]);
        FAllows[row] = new TBorlexCheckBox(inputTypes);
        FAllows[row]->setObjectName(QString::fromUtf16(Rows[row].Allow));
        FAllows[row]->setText(LocalizedString(Rows[row].Caption));
        FAllows[row]->setGeometry(26, top, Width - 26, 21);
        connect(FDefaults[row], &QRadioButton::clicked, this, [this] { ApplicationRunGuarded([this] { DefaultClicked(); }); });
        // The row travels with the click because each check box stands alone. The radio buttons
        // need none, as DefaultClicked looks for the one that is checked.
        connect(FAllows[row], &QCheckBox::clicked, this,
                [this, row](bool checked) { ApplicationRunGuarded([this, row, checked] { AllowClicked(row, checked); }); });
    }

    for (TBorlexRadioButton* button : {FRBFreeText, FRBDictionary, FRBEnum})
        connect(button, &QRadioButton::clicked, this, [this] { ApplicationRunGuarded([this] { TypeClicked(); }); });
    // The length is stored whenever the number in the edit changes.
    connect(FSpinLength->Editor(), &QLineEdit::textChanged, this, [this] {
        ApplicationRunGuarded([this] {
            TWClass_InputPropertyString* definition = Definition();
            // An empty or refused text keeps the last length that was taken. Typing 120 stores 1,
            // then 12, then 120.
            if (InSetup() || !definition || FSpinLength->IsEmpty() || !FSpinLength->TypedTextRefusal().isEmpty())
                return;
            definition->SetPropertyLength(static_cast<int32_t>(FSpinLength->Value()));
        });
    });
    // This signal also fires when SetupEdits calls setPlainText, so it is the InSetup() test that
    // keeps loading from writing back.
    connect(FMeEnum, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([this] {
            if (TWClass_InputPropertyString* definition = Definition(); definition && !InSetup())
                definition->SetEnumeration(FMeEnum->toPlainText());
        });
    });
    // The textEdited signal comes from typing and not from setText, unlike the signal used for the
    // memo.
    connect(FEDDef, &QLineEdit::textEdited, this, [this](const QString& text) {
        ApplicationRunGuarded([this, &text] {
            if (TWClass_InputPropertyString* definition = Definition(); definition && !InSetup())
                definition->SetDefaultValue(text);
        });
    });
}

TWClass_InputPropertyString* TWFRM_InputPropertyString::Definition() const
{
    // Null for a missing object or one of another class; the callers test for it before they
    // write.
    return dynamic_cast<TWClass_InputPropertyString*>(GetPropertyClassObject());
}

void TWFRM_InputPropertyString::SetupEdits()
{
    const TWClass_InputPropertyString* definition = Definition();
    if (!definition)
        return;
    // Setting the memo and the length fires their change signals, and without the guard the object
    // would be written while it is still being read.
    TSetupGuard guard(this);
    FMeEnum->setPlainText(definition->Enumeration());
    switch (definition->PropertyType()) {
    case TInpPropTp::tipt_Simple: FRBFreeText->setChecked(true); break;
    case TInpPropTp::tipt_Dict: FRBDictionary->setChecked(true); break;
    // Whatever is neither simple text nor a dictionary is shown as an enumeration.
    default: FRBEnum->setChecked(true); break;
    }
    FSpinLength->SetValue(definition->PropertyLength());
    FEDDef->setText(definition->DefaultValue());
    switch (definition->DefaultInputType()) {
    case ipnt_novalue: FDefaults[RowNoValue]->setChecked(true); break;
    case ipnt_auto: FDefaults[RowAuto]->setChecked(true); break;
    case ipnt_constant: FDefaults[RowConstant]->setChecked(true); break;
    // A stored default other than the three above is shown in the list row.
    default: FDefaults[RowList]->setChecked(true); break;
    }
    FAllows[RowNoValue]->setChecked(definition->AllowInputTypeNoValue());
    FAllows[RowAuto]->setChecked(definition->AllowInputTypeAuto());
    FAllows[RowConstant]->setChecked(definition->AllowInputTypeConstant());
    FAllows[RowList]->setChecked(definition->AllowInputTypeList());
    // Comes last because it enables the rows, the memo and the length from the check marks set
    // above.
    UpdateEnabling();
}

void TWFRM_InputPropertyString::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    // The base call may change the enabling of the controls, so the dependent ones are worked out
    // again after it.
    UpdateEnabling();
}

void TWFRM_InputPropertyString::UpdateEnabling()
{
    // On a page that is not open for editing, the state set by the base class stands.
    if (ShowDisabled() || !Definition())
        return;
    FMeEnum->setEnabled(FRBEnum->isChecked());
    FSpinLength->setEnabled(FRBFreeText->isChecked());
    // A row that is not allowed has its default button disabled but not unchecked: taking away the
    // allowance of a default list leaves that button marked and grey.
    for (int row = 0; row < 4; ++row)
        FDefaults[row]->setEnabled(FAllows[row]->isChecked());
}

void TWFRM_InputPropertyString::TypeClicked()
{
    TWClass_InputPropertyString* definition = Definition();
    if (InSetup() || !definition)
        return;
    // The group keeps one of the three buttons checked, so the enumeration needs no test of its
    // own.
    definition->SetPropertyType(FRBFreeText->isChecked()     ? TInpPropTp::tipt_Simple
                                : FRBDictionary->isChecked() ? TInpPropTp::tipt_Dict
                                                             : TInpPropTp::tipt_Enum);
    UpdateEnabling();
    // The code list is a node of its own only for the kind that uses it.
    definition->TreeViewUI_RefreshChildNodes(true);
}

void TWFRM_InputPropertyString::DefaultClicked()
{
    TWClass_InputPropertyString* definition = Definition();
    if (InSetup() || !definition)
        return;
    // Reads the button group instead of being told the row; with the first three unchecked, the
    // list row is the chosen one.
    definition->SetDefaultInputType(FDefaults[RowNoValue]->isChecked() ? ipnt_novalue
                                    : FDefaults[RowAuto]->isChecked()  ? ipnt_auto
                                    : FDefaults[RowConstant]->isChecked() ? ipnt_constant
                                                                          : ipnt_list);
}

// A default kind whose allowance goes stays stored: the check on leaving names it.
void TWFRM_InputPropertyString::AllowClicked(int row, bool checked)
{
    TWClass_InputPropertyString* definition = Definition();
    if (InSetup() || !definition)
        return;
    switch (row) {
    case RowNoValue: definition->SetAllowInputTypeNoValue(checked); break;
    case RowAuto: definition->SetAllowInputTypeAuto(checked); break;
    case RowConstant: definition->SetAllowInputTypeConstant(checked); break;
    default: definition->SetAllowInputTypeList(checked); break;
    }
    // Lets the default button of the same row follow its check box at once.
    UpdateEnabling();
}
