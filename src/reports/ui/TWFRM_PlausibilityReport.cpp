/*
 * Edits one plausibility rule: its name, its mode, its formula and its message macro. SetupEdits
 * fills the controls from the rule under a setup guard; after that each edit runs a handler that
 * writes the value into the rule first and then calls PropertyChange. The two macro memos can also
 * be changed through their build buttons, which lead to EditMacro and its dialog. Handlers do
 * nothing during setup or when Rule() finds no rule.
 */
#include "reports/ui/TWFRM_PlausibilityReport.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "reports/definition/TW_Report.h"
#include "schema/tables/TW_Plausibility.h"

using namespace Qt::StringLiterals;

namespace TWFRMPlausibilityReportDetail {

constexpr uint16_t ChangeName = 201;
constexpr uint16_t ChangeReport = 203;

TBorlexLabel* AddLabel(QWidget* parent, const QString& name, uint16_t text, int top)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(LocalizedStringColon(text));
    label->setGeometry(8, top, 314, 20);
    return label;
}

TBorlexRadioButton* AddModeButton(QWidget* parent, const QString& name, uint16_t text, int left)
{
    auto* button = new TBorlexRadioButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    button->setGeometry(left, 20, 150, 20);
    return button;
}

} // namespace TWFRMPlausibilityReportDetail

TWFRM_PlausibilityReport::TWFRM_PlausibilityReport(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMPlausibilityReportDetail;
    SetDesignSize(330, 330);
    QWidget* panel = FindFramePanel();
    FLB1 = AddLabel(panel, u"LB1"_s, 2051, 6);
    FEditName = new TBorlexEdit(panel);
    FEditName->setObjectName(u"Edit_Name"_s);
    FEditName->setGeometry(8, 28, 314, 21);
    SetControlIdent(FEditName, TWClass_Plausibility::PropName);

    FGbxExpressionType = new TBorlexGroupBox(panel);
    FGbxExpressionType->setObjectName(u"GBx_ExpressionType"_s);
    FGbxExpressionType->setTitle(LocalizedString(6144));
    FGbxExpressionType->setGeometry(4, 58, 322, 48);
    // Both buttons share the group box as parent, and Qt keeps sibling radio buttons mutually
    // exclusive, so no button group is needed. A button placed under another parent would no
    // longer switch its partner off.
    FRdbPlausible = AddModeButton(FGbxExpressionType, u"RdB_Plausible"_s, 6140, 10);
    FRdbUnplausible = AddModeButton(FGbxExpressionType, u"RdB_Unplausible"_s, 6141, 165);

    // Each block takes 102 units: the label starts at top, the memo 22 below it with a height of
    // 80. With top 114 the memo covers 136 to 216; the second block at 222 ends at 324, inside the
    // design height of 330.
    FMemoFormula = AddMacroMemo(panel, u"LB2"_s, 6745, u"Memo_Formula"_s, u"Btn_Build1"_s,
                                TWClass_Plausibility::PropFormula, 114, FBtnBuild1);
    FMemoMessage = AddMacroMemo(panel, u"LB3"_s, 5768, u"Memo_Message"_s, u"Btn_Build2"_s,
                                TWClass_Plausibility::PropMessageMacro, 222, FBtnBuild2);

    // The report reacts to each change: whatever it raises is shown, never leaves the handler.
    connect(FEditName, &QLineEdit::textChanged, this, [this](const QString& text) {
        ApplicationRunGuarded([&] {
            TWClass_Plausibility* rule = Rule();
            if (InSetup() || !rule)
                return;
            rule->SetName(text);
            // Has to follow SetName, so that whatever is refreshed can see the new name and not
            // the previous one.
            RefreshClassName();
            PropertyChange(ChangeName);
        });
    });
    connect(FMemoFormula, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([&] {
            TWClass_Plausibility* rule = Rule();
            if (InSetup() || !rule)
                return;
            rule->SetFormula(FMemoFormula->toPlainText());
            PropertyChange(ChangeReport);
        });
    });
    connect(FMemoMessage, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([&] {
            TWClass_Plausibility* rule = Rule();
            if (InSetup() || !rule)
                return;
            rule->SetMessageMacro(FMemoMessage->toPlainText());
            PropertyChange(ChangeReport);
        });
    });
    // Ties a button to the mode it stands for. The mode is captured by value because the
    // connection outlives this call. Switching modes toggles both buttons, and only the one that
    // becomes checked writes.
    const auto bindMode = [this](TBorlexRadioButton* button, TPlausiMode mode) {
        connect(button, &QRadioButton::toggled, this, [this, mode](bool checked) {
            ApplicationRunGuarded([&] {
                TWClass_Plausibility* rule = Rule();
                if (!checked || InSetup() || !rule)
                    return;
                rule->SetPlausiMode(mode);
                PropertyChange(TWFRMPlausibilityReportDetail::ChangeReport);
            });
        });
    };
    bindMode(FRdbPlausible, pm_Plausible);
    bindMode(FRdbUnplausible, pm_UnPlausible);
}

// The rule being edited, or null when the frame has no object or one of another type. Callers test
// for null before they touch it.
TWClass_Plausibility* TWFRM_PlausibilityReport::Rule() const
{
    return dynamic_cast<TWClass_Plausibility*>(FPropBorlex);
}

// Builds one macro block and returns its memo; the button comes back through the reference
// parameter, so the caller's field is set by this call. The same propId marks the memo for
// SetControlIdent and later tells EditMacro which property to write.
TBorlexMemo* TWFRM_PlausibilityReport::AddMacroMemo(QWidget* panel, const QString& labelName, uint16_t labelText,
                                                    const QString& memoName, const QString& buttonName,
                                                    uint8_t propId, int top, TBorlexSpeedButton*& button)
{
    TWFRMPlausibilityReportDetail::AddLabel(panel, labelName, labelText, top);
    auto* memo = new TBorlexMemo(panel);
    memo->setObjectName(memoName);
    memo->setGeometry(8, top + 22, 284, 80);
    SetControlIdent(memo, propId);
    button = new TBorlexSpeedButton(panel);
    button->setObjectName(buttonName);
    // propId and memo are copied into the handler, since the click comes long after these
    // parameters are gone. The memo lives as long as the panel that owns it.
    button->BorlexSetup(298, top + 22, 0, 0, 3138, GlyphI_Calculate,
                        [this, propId, memo] { ApplicationRunGuarded([&] { EditMacro(propId, memo); }); });
    return memo;
}

// Opens the macro editor on the memo's current text and, if it returns true, stores the result in
// the formula or the message, depending on propId. Any propId other than PropFormula is treated as
// the message, so a third macro property would need its own branch here.
void TWFRM_PlausibilityReport::EditMacro(uint8_t propId, TBorlexMemo* memo)
{
    using namespace TWFRMPlausibilityReportDetail;
    TWClass_Plausibility* rule = Rule();
    if (!rule || ShowDisabled())
        return;
    // The condition reads the fields of the report's data source: without one the report says so.
    if (propId == TWClass_Plausibility::PropFormula) {
        // Only the formula is held back by a missing data source; the message can be edited
        // without one. A rule with no report above it skips the check and goes on to the editor.
        const auto* report = dynamic_cast<const TWClass_Report*>(rule->GetParentClass(TWClass_Report::StaticClass()));
        if (report && !report->HasSelectedDataSource())
            return;
    }
    // Serves as input and output: it starts as the memo's text and holds the edited macro once
    // EditMacroText returns true.
    QString macro = memo->toPlainText();
    if (EditMacroText(rule, propId, rule->Name(), GetCenterPos(), macro, tedmt_makro)) {
        if (propId == TWClass_Plausibility::PropFormula)
            rule->SetFormula(macro);
        else
            rule->SetMessageMacro(macro);
        // The rule already has the new macro. The guard stops the memo's textChanged handler from
        // writing it again and reporting the change a second time; the PropertyChange below does
        // the reporting.
        const TSetupGuard guard(this);
        memo->setPlainText(macro);
    }
    PropertyChange(ChangeReport);
}

void TWFRM_PlausibilityReport::SetupEdits()
{
    const TWClass_Plausibility* rule = Rule();
    if (!rule)
        return;
    // Filling the edits emits textChanged and toggled. Unguarded, each of them would write the
    // value straight back and report a change although the user did nothing.
    const TSetupGuard guard(this);
    FEditName->setText(rule->Name());
    FMemoFormula->setPlainText(rule->Formula());
    FMemoMessage->setPlainText(rule->MessageMacro());
    (rule->PlausiMode() == pm_UnPlausible ? FRdbUnplausible : FRdbPlausible)->setChecked(true);
}

void TWFRM_PlausibilityReport::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The texts below are samples for display. The guard keeps them out of a rule that may be
    // loaded in the frame.
    const TSetupGuard guard(this);
    FEditName->setText(LocalizedString(5774));
    FMemoMessage->setPlainText(LocalizedString(5774));
    FMemoFormula->setPlainText(u"$WST:WASSPNN$<20"_s);
}
