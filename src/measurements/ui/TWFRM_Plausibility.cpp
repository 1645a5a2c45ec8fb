#include "measurements/ui/TWFRM_Plausibility.h"

#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "schema/tables/TW_Plausibility.h"
#include "schema/tables/TW_TableStructure.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace TWFRM_PlausibilityDetail {

constexpr int32_t ImageRefused = 93;
constexpr int32_t ImageWarning = 420;
constexpr int32_t ImageValid = 364;

TBorlexRadioButton* AddRuleRadio(QWidget* parent, const QString& name, uint16_t text, int left, int top,
                                 int width)
{
    auto* button = new TBorlexRadioButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    button->setGeometry(left, top, width, 20);
    return button;
}

TBorlexLabel* AddRuleLabel(QWidget* parent, const QString& name, const QString& caption, int top)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setGeometry(8, top, 480, 21);
    return label;
}

} // namespace TWFRM_PlausibilityDetail

using namespace TWFRM_PlausibilityDetail;

TWFRM_Plausibility::TWFRM_Plausibility(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(499, 443);
    QWidget* panel = FindFramePanel();
    int top = 6;
    FLblName = AddRuleLabel(panel, u"LB1"_s, LocalizedStringColon(2051), top);
    top += 22;
    FEditName = new TBorlexEdit(panel);
    FEditName->setObjectName(u"Edit_Name"_s);
    FEditName->setGeometry(8, top, 330, 21);
    SetControlIdent(FEditName, TWClass_Plausibility::PropName);
    FCbxEnabled = new TBorlexCheckBox(panel);
    FCbxEnabled->setObjectName(u"cbx_Enabled"_s);
    FCbxEnabled->setText(LocalizedString(4357));
    FCbxEnabled->setGeometry(370, top, 120, 20);
    SetControlIdent(FCbxEnabled, TWClass_Plausibility::PropPlausiEnabled);
    top += 30;
    AddRuleLabel(panel, u"LBCond"_s, LocalizedStringColon(1948), top);
    top += 22;
    AddMacroMemo(panel, u"Memo_Formula"_s, u"Btn_Build1"_s, TWClass_Plausibility::PropFormula, top, FMemoFormula,
                 FBtnBuild1);
    top += 88;

    FGbxExpressionType = new TBorlexGroupBox(panel);
    FGbxExpressionType->setObjectName(u"GBx_ExpressionType"_s);
    FGbxExpressionType->setTitle(LocalizedString(4420));
    FGbxExpressionType->setGeometry(4, top, 490, 70);
    FRdbUnplausible = AddRuleRadio(FGbxExpressionType, u"RdB_Unplausible"_s, 2498, 10, 20, 470);
    FRdbPlausible = AddRuleRadio(FGbxExpressionType, u"RdB_Plausible"_s, 2522, 10, 44, 470);
    top += 76;

    FGbAction = new TBorlexGroupBox(panel);
    FGbAction->setObjectName(u"GBAction"_s);
    FGbAction->setTitle(LocalizedString(6190));
    FGbAction->setGeometry(4, top, 490, 48);
    FRbtError = AddRuleRadio(FGbAction, u"rbt_Error"_s, 2787, 10, 20, 120);
    FRbtMessage = AddRuleRadio(FGbAction, u"rbt_Message"_s, 8301, 140, 20, 120);
    FRbtReadOnly = AddRuleRadio(FGbAction, u"rbt_ReadOnly"_s, 2526, 270, 20, 210);
    top += 54;

    AddRuleLabel(panel, u"LBMsg"_s, LocalizedStringColon(5768), top);
    top += 22;
    AddMacroMemo(panel, u"Memo_Message"_s, u"Btn_Build2"_s, TWClass_Plausibility::PropMessageMacro, top,
                 FMemoMessage, FBtnBuild2);

    FEditName->Notify()->OnRefreshValidationImage = [this](QWidget*, const QString& text, int32_t& imageIndex,
                                                           QString& hint) { ValidateName(text, imageIndex, hint); };
    connect(FEditName, &QLineEdit::textChanged, this, [this](const QString& text) {
        TWClass_Plausibility* rule = Rule();
        if (InSetup() || !rule)
            return;
        rule->SetName(text);
        RefreshClassName();
    });
    connect(FCbxEnabled, &QCheckBox::toggled, this, [this](bool checked) {
        if (TWClass_Plausibility* rule = Rule(); rule && !InSetup())
            rule->SetPlausiEnabled(checked);
    });
    connect(FMemoFormula, &QPlainTextEdit::textChanged, this, [this] {
        if (TWClass_Plausibility* rule = Rule(); rule && !InSetup())
            rule->SetFormula(FMemoFormula->toPlainText());
    });
    connect(FMemoMessage, &QPlainTextEdit::textChanged, this, [this] {
        if (TWClass_Plausibility* rule = Rule(); rule && !InSetup())
            rule->SetMessageMacro(FMemoMessage->toPlainText());
    });
    const auto bindMode = [this](TBorlexRadioButton* button, TPlausiMode mode) {
        connect(button, &QRadioButton::toggled, this, [this, mode](bool checked) {
            if (TWClass_Plausibility* rule = Rule(); rule && checked && !InSetup())
                rule->SetPlausiMode(mode);
        });
    };
    bindMode(FRdbPlausible, pm_Plausible);
    bindMode(FRdbUnplausible, pm_UnPlausible);
    const auto bindType = [this](TBorlexRadioButton* button, TPlausiType type) {
        connect(button, &QRadioButton::toggled, this, [this, type](bool checked) {
            if (TWClass_Plausibility* rule = Rule(); rule && checked && !InSetup())
                rule->SetPlausiType(type);
        });
    };
    bindType(FRbtError, pt_Error);
    bindType(FRbtMessage, pt_Message);
    bindType(FRbtReadOnly, pt_RecordReadOnly);
}

TWClass_Plausibility* TWFRM_Plausibility::Rule() const
{
    return dynamic_cast<TWClass_Plausibility*>(GetPropertyClassObject());
}

bool TWFRM_Plausibility::BelowTableStructure() const
{
    const TWClass_Plausibility* rule = Rule();
    return rule && rule->HasAsParent(TWClass_TableStructure::StaticClass());
}

void TWFRM_Plausibility::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The rule of an object table focuses the field its name names.
    FLblName->SetCaption(BelowTableStructure() ? LocalizedStringColon(2051) + u' ' + LocalizedString(9323)
                                               : LocalizedStringColon(2051));
}

void TWFRM_Plausibility::ValidateName(const QString& text, int32_t& imageIndex, QString& hint) const
{
    const QString name = text.trimmed();
    if (name.isEmpty()) {
        hint = LocalizedString(7042);
        imageIndex = ImageRefused;
    } else if (BelowTableStructure() && Ext_LastBracketContent(name, u'[', u']').isEmpty()) {
        hint = LocalizedString(9323);
        imageIndex = ImageWarning;
    } else {
        hint.clear();
        imageIndex = ImageValid;
    }
}

void TWFRM_Plausibility::SetupEdits()
{
    const TWClass_Plausibility* rule = Rule();
    if (!rule)
        return;
    TSetupGuard guard(this);
    FEditName->setText(rule->Name());
    FEditName->Notify()->DoChange(FEditName->text());
    FCbxEnabled->setChecked(rule->PlausiEnabled());
    (rule->PlausiMode() == pm_UnPlausible ? FRdbUnplausible : FRdbPlausible)->setChecked(true);
    switch (rule->PlausiType()) {
    case pt_Error:
        FRbtError->setChecked(true);
        break;
    case pt_RecordReadOnly:
        FRbtReadOnly->setChecked(true);
        break;
    default:
        FRbtMessage->setChecked(true);
        break;
    }
    FMemoFormula->setPlainText(rule->Formula());
    FMemoMessage->setPlainText(rule->MessageMacro());

    const TW_BorlexCompare* compare = ShowCompareFrame() ? rule->Compare_CompareInfo() : nullptr;
    const auto* other = compare ? dynamic_cast<const TWClass_Plausibility*>(compare->CompareResultClass) : nullptr;
    const QColor modeColour = other && other->PlausiMode() != rule->PlausiMode() ? QColor(Qt::red) : QColor(Qt::black);
    const QColor typeColour = other && other->PlausiType() != rule->PlausiType() ? QColor(Qt::red) : QColor(Qt::black);
    for (TBorlexRadioButton* button : {FRdbPlausible, FRdbUnplausible})
        button->SetFontColor(modeColour);
    for (TBorlexRadioButton* button : {FRbtError, FRbtMessage, FRbtReadOnly})
        button->SetFontColor(typeColour);
}

void TWFRM_Plausibility::AddMacroMemo(QWidget* panel, const QString& memoName, const QString& buttonName,
                                      uint8_t propId, int top, TBorlexMemo*& memo, TBorlexSpeedButton*& button)
{
    memo = new TBorlexMemo(panel);
    memo->setObjectName(memoName);
    memo->setGeometry(8, top, 450, 80);
    SetControlIdent(memo, propId);
    button = new TBorlexSpeedButton(panel);
    button->setObjectName(buttonName);
    TBorlexMemo* edited = memo;
    button->BorlexSetup(464, top, 0, 0, 3138, GlyphI_Calculate, [this, propId, edited] { EditMacro(propId, edited); });
}

void TWFRM_Plausibility::EditMacro(uint8_t propId, TBorlexMemo* memo)
{
    TWClass_Plausibility* rule = Rule();
    if (!rule)
        return;
    QString macro = memo->toPlainText();
    if (!EditMeasurementMacroText(rule, propId, rule->Name(), GetCenterPos(), macro))
        return;
    if (propId == TWClass_Plausibility::PropFormula)
        rule->SetFormula(macro);
    else
        rule->SetMessageMacro(macro);
    TSetupGuard guard(this);
    memo->setPlainText(macro);
}

void TWFRM_Plausibility::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEditName->setText(LocalizedString(5774));
    FMemoMessage->setPlainText(LocalizedString(5774));
    FMemoFormula->setPlainText(u"$WST:WASSPNN$<20"_s);
}
