#include "measurements/ui/TWFRM_InputPropertyNumeric.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/ui/TFRM_Dlg_PropertyValueEnumeration.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRM_InputPropertyNumericDetail {

using TVariant = TWFRM_InputPropertyNumeric::TVariant;

constexpr int LabelLeft = 8;
constexpr int InputLeft = 150;
constexpr int NumberWidth = 120;
constexpr int InputWidth = 262;
constexpr int RowHeight = 26;
constexpr int FrameWidth = 420;

// The variants of the controls in their order, with their captions.
struct TVariantDesign
{
    TInputPropertyVariationType Type;
    const char16_t* AllowName;
    const char16_t* DefaultName;
    uint16_t Caption;
};

// "No value", "Automatic", "Constant", "Values", "Range", "Statistic".
constexpr TVariantDesign Variants[TWFRM_InputPropertyNumeric::vCount] = {
    {TInputPropertyVariationType::ipnt_novalue, u"CBNoValue", u"RBDNoValue", 4588},
    {TInputPropertyVariationType::ipnt_auto, u"CBAuto", u"RBDAuto", 1038},
    {TInputPropertyVariationType::ipnt_constant, u"CBConstant", u"RBDConstant", 4215},
    {TInputPropertyVariationType::ipnt_list, u"CBList", u"RBDList", 4216},
    {TInputPropertyVariationType::ipnt_increment, u"CBIncrement", u"RBDIncrement", 4217},
    {TInputPropertyVariationType::ipnt_statistic, u"CBStatistic", u"RBDStatistic", 6687},
};

TBorlexLabel* AddLabel(QWidget* panel, const QString& name, const QString& caption, int top,
                       int width = InputLeft - LabelLeft - 4)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setGeometry(LabelLeft, top, width, 21);
    return label;
}

TBorlexEdit* AddEdit(QWidget* panel, const QString& name, int top, uint8_t ident)
{
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(InputLeft, top, InputWidth, 21);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    return edit;
}

TBorlexSpinEdit* AddNumber(QWidget* panel, const QString& name, int top, uint8_t ident)
{
    auto* spin = new TBorlexSpinEdit(panel);
    spin->setObjectName(name);
    spin->setGeometry(InputLeft, top, NumberWidth, 21);
    spin->SetSpinValueType(vtFloat);
    TW3PropertyFrame::SetControlIdent(spin, ident);
    return spin;
}

TBorlexCheckBox* AddCheck(QWidget* panel, const QString& name, const QString& caption, int left, int top,
                          int width, uint8_t ident)
{
    auto* box = new TBorlexCheckBox(panel);
    box->setObjectName(name);
    box->setText(caption);
    box->setGeometry(left, top, width, 21);
    TW3PropertyFrame::SetControlIdent(box, ident);
    return box;
}

} // namespace TWFRM_InputPropertyNumericDetail

TWFRM_InputPropertyNumeric::TWFRM_InputPropertyNumeric(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_InputPropertyNumericDetail;
    using N = TWClass_InputPropertyNumeric;
    AutoClassValid = true;
    QWidget* panel = FindFramePanel();
    const int excludeLeft = InputLeft + NumberWidth + 8;
    const int excludeWidth = FrameWidth - excludeLeft - 4;
    int top = 8;
    AddLabel(panel, u"LBUnit"_s, LocalizedStringColon(6317), top);
    FEDUnit = AddEdit(panel, u"EDUnit"_s, top, N::PropPropertyUnit);
    FCboUnitGUID = new TBorlexComboBox(panel);
    FCboUnitGUID->setObjectName(u"CboUnitGUID"_s);
    FCboUnitGUID->setGeometry(InputLeft, top, InputWidth, 21);
    SetControlIdent(FCboUnitGUID, N::PropPropertyUnitGUID);
    FCboUnitGUID->hide();
    FLBUSystem = AddLabel(panel, u"LBUSystem"_s, LocalizedStringColon(4587), top + RowHeight);
    FLBUSystem->hide();
    FEdUnitsSystems = new TBorlexButtonEdit(panel);
    FEdUnitsSystems->setObjectName(u"EdUnitsSystems"_s);
    FEdUnitsSystems->setGeometry(InputLeft, top + RowHeight, InputWidth, 21);
    SetControlIdent(FEdUnitsSystems, N::PropPropertyUnitSystemGUIDs);
    FEdUnitsSystems->SetButtonGlyph(btglyph_3Dots);
    FEdUnitsSystems->SetButtonHint(LocalizedString(4587));
    FEdUnitsSystems->setReadOnly(true);
    FEdUnitsSystems->installEventFilter(this);
    FEdUnitsSystems->hide();
    top += RowHeight;
    AddLabel(panel, u"LBDec"_s, LocalizedStringColon(1226), top);
    FEdDec = AddNumber(panel, u"EdDec"_s, top, N::PropDecimals);
    FEdDec->SetSpinValueType(vtInteger);
    FEdDec->SetMinValue(0);
    FEdDec->SetMaxValue(15);
    top += RowHeight;
    AddLabel(panel, u"LBMin"_s, LocalizedStringColon(3501), top);
    FEDMin = AddNumber(panel, u"EDMin"_s, top, N::PropMinValue);
    FCBMinE = AddCheck(panel, u"CBMinE"_s, LocalizedString(8854), excludeLeft, top, excludeWidth,
                       N::PropMinValueExclude);
    top += RowHeight;
    AddLabel(panel, u"LBMax"_s, LocalizedStringColon(3502), top);
    FEDMax = AddNumber(panel, u"EDMax"_s, top, N::PropMaxValue);
    FCBMaxE = AddCheck(panel, u"CBMaxE"_s, LocalizedString(8854), excludeLeft, top, excludeWidth,
                       N::PropMaxValueExclude);
    top += RowHeight;
    AddLabel(panel, u"LBWarning"_s, LocalizedString(2248), top, FrameWidth - 2 * LabelLeft);
    top += RowHeight;
    AddLabel(panel, u"LBMinW"_s, LocalizedStringColon(3501), top);
    FEdMinW = AddNumber(panel, u"EdMinW"_s, top, N::PropMinValueWarning);
    FCBWMinE = AddCheck(panel, u"CBWMinE"_s, LocalizedString(8854), excludeLeft, top, excludeWidth,
                        N::PropMinValueWarningExclude);
    top += RowHeight;
    AddLabel(panel, u"LBMaxW"_s, LocalizedStringColon(3502), top);
    FEdMaxW = AddNumber(panel, u"EdMaxW"_s, top, N::PropMaxValueWarning);
    FCBWMaxE = AddCheck(panel, u"CBWMaxE"_s, LocalizedString(8854), excludeLeft, top, excludeWidth,
                        N::PropMaxValueWarningExclude);
    top += RowHeight;
    AddLabel(panel, u"LBDef"_s, LocalizedStringColon(5925), top);
    FEdDef = AddNumber(panel, u"EdDef"_s, top, N::PropDefaultValue);
    FCBWithoutDefault = AddCheck(panel, u"CBWithoutDefault"_s, LocalizedString(4578), excludeLeft, top,
                                 excludeWidth, N::PropWithoutDefaultValue);
    top += RowHeight;
    AddLabel(panel, u"LBDefList"_s, LocalizedStringColon(4624), top);
    FEDDefList = AddEdit(panel, u"EDDefList"_s, top, N::PropDefaultValueList);
    top += RowHeight;
    AddLabel(panel, u"LBSpin"_s, LocalizedStringColon(2262), top);
    FEDSpin = AddNumber(panel, u"EDSpin"_s, top, N::PropSpinIncrement);
    top += RowHeight;
    AddLabel(panel, u"LBEnum"_s, LocalizedStringColon(2263), top);
    FMeEnum = new TBorlexMemo(panel);
    FMeEnum->setObjectName(u"MeEnum"_s);
    FMeEnum->setGeometry(InputLeft, top, InputWidth, 3 * RowHeight - 5);
    SetControlIdent(FMeEnum, N::PropEnumeration);
    top += 3 * RowHeight;

    FPNVariant = new TBorlexPanel(panel);
    FPNVariant->setObjectName(u"PNVariant"_s);
    FPNVariant->setGeometry(0, top, FrameWidth, RowHeight * (vCount + 1));
    AddLabel(FPNVariant, u"LBInput"_s, LocalizedString(4214), 0, FrameWidth - 2 * LabelLeft);
    auto* defaults = new QButtonGroup(this);
    for (int i = 0; i < vCount; ++i) {
        const int rowTop = RowHeight * (i + 1);
        auto* button = new TBorlexRadioButton(FPNVariant);
        button->setObjectName(QString::fromUtf16(Variants[i].DefaultName));
        button->setGeometry(LabelLeft, rowTop, 20, 21);
        button->setToolTip(LocalizedString(Variants[i].Caption));
        SetControlIdent(button, N::PropDefaultInputType);
        defaults->addButton(button);
        FDefault[i] = button;
        FAllow[i] = AddCheck(FPNVariant, QString::fromUtf16(Variants[i].AllowName),
                             LocalizedString(Variants[i].Caption), LabelLeft + 24, rowTop,
                             InputLeft - LabelLeft - 28, 0);
    }
    SetControlIdent(FAllow[vNoValue], N::PropAllowInputTypeNoValue);
    SetControlIdent(FAllow[vAuto], N::PropAllowInputTypeAuto);
    SetControlIdent(FAllow[vConstant], N::PropAllowInputTypeConstant);
    SetControlIdent(FAllow[vList], N::PropAllowInputTypeList);
    SetControlIdent(FAllow[vIncrement], N::PropAllowInputTypeIncrement);
    SetControlIdent(FAllow[vStatistic], N::PropAllowInputTypeStatistic);
    FEDStats = AddEdit(FPNVariant, u"EDStats"_s, RowHeight * vCount, N::PropStatisticTypes);
    top += RowHeight * (vCount + 1);

    FPNProfile = new TBorlexPanel(panel);
    FPNProfile->setObjectName(u"PNProfile"_s);
    FPNProfile->setGeometry(0, top, FrameWidth, 2 * RowHeight);
    FCBEditProfile = AddCheck(FPNProfile, u"CBEditProfile"_s, LocalizedString(4347), LabelLeft, 0,
                              FrameWidth - 2 * LabelLeft, N::PropEditProfile);
    AddLabel(FPNProfile, u"LBM"_s, LocalizedStringColon(2230), RowHeight);
    FCbxProfileParam = new TBorlexComboBox(FPNProfile);
    FCbxProfileParam->setObjectName(u"CbxProfileParam"_s);
    FCbxProfileParam->setGeometry(InputLeft, RowHeight, InputWidth, 21);
    SetControlIdent(FCbxProfileParam, N::PropProfileParam);
    top += 2 * RowHeight;
    FCBNoVarCount = AddCheck(panel, u"CBNoVarCount"_s, LocalizedString(4598), LabelLeft, top,
                             FrameWidth - 2 * LabelLeft, N::PropDoNotCountVariations);
    top += RowHeight;
    SetDesignSize(FrameWidth, top + 4);

    // ---- Texts
    const auto bindText = [this](TBorlexEdit* edit, void (N::*setter)(const QString&)) {
        connect(edit, &QLineEdit::textChanged, this, [this, setter](const QString& text) {
            N* numeric = Numeric();
            if (InSetup() || !numeric)
                return;
            (numeric->*setter)(text.trimmed());
            PropertyChange(0);
        });
    };
    bindText(FEDUnit, &N::SetPropertyUnit);
    bindText(FEDDefList, &N::SetDefaultValueList);
    bindText(FEDStats, &N::SetStatisticTypes);
    connect(FEDUnit, &QLineEdit::textChanged, this, [this] {
        if (!InSetup())
            RefreshClassName();
    });
    connect(FMeEnum, &QPlainTextEdit::textChanged, this, [this] {
        N* numeric = Numeric();
        if (InSetup() || !numeric)
            return;
        numeric->SetEnumeration(FMeEnum->toPlainText());
        PropertyChange(0);
    });

    // ---- Numbers: what is no number is refused by the field when it is left; the stored one stays.
    const auto bindNumber = [this](TBorlexSpinEdit* spin, void (N::*setter)(double)) {
        connect(spin->Editor(), &QLineEdit::textChanged, this, [this, spin, setter] {
            N* numeric = Numeric();
            if (InSetup() || !numeric || spin->IsEmpty() || !spin->HasValidText())
                return;
            (numeric->*setter)(spin->Value());
            PropertyChange(0);
        });
    };
    bindNumber(FEDMin, &N::SetMinValue);
    bindNumber(FEDMax, &N::SetMaxValue);
    bindNumber(FEdMinW, &N::SetMinValueWarning);
    bindNumber(FEdMaxW, &N::SetMaxValueWarning);
    bindNumber(FEdDef, &N::SetDefaultValue);
    bindNumber(FEDSpin, &N::SetSpinIncrement);
    connect(FEdDec->Editor(), &QLineEdit::textChanged, this, [this] {
        N* numeric = Numeric();
        if (InSetup() || !numeric || FEdDec->IsEmpty() || !FEdDec->HasValidText())
            return;
        const double decimals = std::round(FEdDec->Value());
        if (decimals < 0 || decimals > 15)
            return;
        numeric->SetDecimals(static_cast<uint8_t>(decimals));
        PropertyChange(0);
        RefreshDisplay();
    });

    // ---- Flags
    const auto bindFlag = [this](TBorlexCheckBox* box, auto store, bool refresh) {
        connect(box, &QCheckBox::clicked, this, [this, store, refresh](bool checked) {
            N* numeric = Numeric();
            if (InSetup() || !numeric)
                return;
            store(*numeric, checked);
            PropertyChange(0);
            if (refresh)
                RefreshDisplay();
        });
    };
    for (auto [box, ident] : {std::pair{FCBMinE, N::PropMinValueExclude}, std::pair{FCBMaxE, N::PropMaxValueExclude},
                              std::pair{FCBWMinE, N::PropMinValueWarningExclude},
                              std::pair{FCBWMaxE, N::PropMaxValueWarningExclude}}) {
        const uint8_t limit = ident;
        bindFlag(box, [limit](N& numeric, bool checked) { numeric.SetLimitExcluded(limit, checked); }, false);
    }
    bindFlag(FCBWithoutDefault, [](N& numeric, bool checked) { numeric.SetWithoutDefaultValue(checked); }, true);
    bindFlag(FCBEditProfile, [](N& numeric, bool checked) { numeric.SetEditProfile(checked); }, false);
    bindFlag(FCBNoVarCount, [](N& numeric, bool checked) { numeric.SetDoNotCountVariations(checked); }, false);
    for (int i = 0; i < vCount; ++i) {
        const TInputPropertyVariationType type = Variants[i].Type;
        bindFlag(FAllow[i], [type](N& numeric, bool checked) { numeric.SetAllowsInputType(type, checked); }, true);
        connect(FDefault[i], &QRadioButton::clicked, this,
                [this] { ApplicationRunGuarded([this] { DefaultClicked(); }); });
    }
    connect(FCboUnitGUID, &QComboBox::activated, this,
            [this](int index) { ApplicationRunGuarded([this, index] { UnitChosen(index); }); });
    FEdUnitsSystems->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { EditUnitSystems(); }); };
    connect(FCbxProfileParam, &QComboBox::activated, this, [this](int index) {
        N* numeric = Numeric();
        if (InSetup() || !numeric)
            return;
        const auto* property = static_cast<const TWClass_InputProperty*>(FCbxProfileParam->itemData(index).value<void*>());
        numeric->SetProfileParam(property ? property->PropertyGUID() : QString());
        PropertyChange(0);
    });
}

void TWFRM_InputPropertyNumeric::SetupUnitEdits(TWClass_InputPropertyNumeric& numeric)
{
    const TBorlexContainingAnalysisConfiguration configuration(&numeric);
    const TW_Borlex* units = configuration.UnitsList();
    const bool inConfiguration = configuration.Configuration() != nullptr;
    FEDUnit->setVisible(!inConfiguration);
    FCboUnitGUID->setVisible(inConfiguration);
    FLBUSystem->setVisible(inConfiguration);
    FEdUnitsSystems->setVisible(inConfiguration);
    if (inConfiguration != FUnitSystemsRow) {
        // The unit systems take the row below the unit: what follows moves by one row.
        const int dy = inConfiguration ? TWFRM_InputPropertyNumericDetail::RowHeight
                                       : -TWFRM_InputPropertyNumericDetail::RowHeight;
        QWidget* panel = FEDUnit->parentWidget();
        const int below = FEDUnit->y() + TWFRM_InputPropertyNumericDetail::RowHeight / 2;
        for (QObject* child : panel->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget == FLBUSystem || widget == FEdUnitsSystems || widget->y() <= below)
                continue;
            widget->move(widget->x(), widget->y() + dy);
        }
        SetDesignSize(TWFRM_InputPropertyNumericDetail::FrameWidth, DesignHeight() + dy);
        FUnitSystemsRow = inConfiguration;
    }
    FCboUnitGUID->clear();
    if (!inConfiguration) {
        FEDUnit->setText(numeric.PropertyUnit());
        return;
    }
    FCboUnitGUID->addItem(QString(), QString());
    int current = 0;
    for (qsizetype i = 0; units && i < units->Count(); ++i) {
        const TW_Borlex* unit = units->CollectionItemClass(i);
        if (!unit)
            continue;
        const QString guid = unit->GetPVString(1);
        FCboUnitGUID->addItem(unit->GetUserClassName(), guid);
        if (current == 0 && !guid.isEmpty() && guid == numeric.PropertyUnitGUID())
            current = FCboUnitGUID->count() - 1;
    }
    FCboUnitGUID->setCurrentIndex(current);
    FEdUnitsSystems->setText(numeric.GetCurrentTorvidUnitSystemsNames());
}

void TWFRM_InputPropertyNumeric::UnitChosen(int index)
{
    TWClass_InputPropertyNumeric* numeric = Numeric();
    if (InSetup() || !numeric)
        return;
    numeric->SetPropertyUnitGUID(FCboUnitGUID->itemData(index).toString());
    if (TWClass_InputProperty* property = numeric->OwningInputProperty();
        property && property->NumericDefinitions() == numeric)
        property->InitializeFieldDefUnit();
    PropertyChange(0);
    RefreshClassName();
}

void TWFRM_InputPropertyNumeric::EditUnitSystems()
{
    TWClass_InputPropertyNumeric* numeric = Numeric();
    if (!numeric || FUnitSystemsOpen || !FEdUnitsSystems->isVisible() || !FEdUnitsSystems->isEnabled())
        return;
    FUnitSystemsOpen = true;
    ++FUnitSystemsOpenings;
    struct TClosed
    {
        bool& Open;
        ~TClosed() { Open = false; }
    } closed{FUnitSystemsOpen};
    auto current = TW_Borlex::CreateRoot<TW_Borlex>();
    auto possible = TW_Borlex::CreateRoot<TW_Borlex>();
    numeric->GetCurrentTorvidUnitSystems(*current);
    numeric->GetPossibleTorvidUnitSystems(*possible);
    if (!ExecutePropertyValueEnumeration(nullptr, current.get(), possible.get(), FEdUnitsSystems->width(),
                                         FEdUnitsSystems->mapToGlobal(QPoint(0, FEdUnitsSystems->height()))))
        return;
    numeric->SetCurrentTorvidUnitSystems(*current);
    {
        TSetupGuard guard(this);
        FEdUnitsSystems->setText(numeric->GetCurrentTorvidUnitSystemsNames());
    }
    PropertyChange(0);
}

bool TWFRM_InputPropertyNumeric::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEdUnitsSystems && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Entering the field by the user opens the choice; the focus coming back from it does not.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
            reason == Qt::ShortcutFocusReason) {
            const int openings = FUnitSystemsOpenings;
            QTimer::singleShot(0, this, [this, openings] {
                if (openings == FUnitSystemsOpenings && FEdUnitsSystems->hasFocus())
                    ApplicationRunGuarded([this] { EditUnitSystems(); });
            });
        }
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

TWClass_InputPropertyNumeric* TWFRM_InputPropertyNumeric::Numeric() const
{
    return dynamic_cast<TWClass_InputPropertyNumeric*>(GetPropertyClassObject());
}

void TWFRM_InputPropertyNumeric::RefreshDisplay()
{
    const TWClass_InputPropertyNumeric* numeric = Numeric();
    if (!numeric)
        return;
    TSetupGuard guard(this);
    for (TBorlexSpinEdit* spin : {FEDMin, FEDMax, FEdMinW, FEdMaxW, FEdDef, FEDSpin}) {
        const double value = spin->Value();
        const bool hadText = !spin->IsEmpty() && spin->HasValidText();
        spin->SetFloatDecimals(numeric->Decimals());
        if (hadText)
            spin->SetValue(value);
    }
    if (ShowEnabled()) {
        for (int i = 0; i < vCount; ++i)
            FDefault[i]->setEnabled(numeric->AllowsInputType(TWFRM_InputPropertyNumericDetail::Variants[i].Type));
        FEDStats->setEnabled(numeric->AllowsInputType(TInputPropertyVariationType::ipnt_statistic));
        FEdDef->setEnabled(!numeric->WithoutDefaultValue());
    }
    // A further definition shares the profile, the variants and the default rule of the main one.
    const bool further = numeric->InNumericsList();
    FPNProfile->setVisible(!further);
    FPNVariant->setVisible(!further);
    FCBWithoutDefault->setVisible(!further);
}

void TWFRM_InputPropertyNumeric::SetupEdits()
{
    using namespace TWFRM_InputPropertyNumericDetail;
    TWClass_InputPropertyNumeric* numeric = Numeric();
    if (!numeric)
        return;
    TSetupGuard guard(this);
    FEdDec->SetText(QString::number(numeric->Decimals()));
    RefreshDisplay();
    SetupUnitEdits(*numeric);
    FEDMin->SetValue(numeric->MinValue());
    FEDMax->SetValue(numeric->MaxValue());
    FCBMinE->setChecked(numeric->LimitExcluded(TWClass_InputPropertyNumeric::PropMinValueExclude));
    FCBMaxE->setChecked(numeric->LimitExcluded(TWClass_InputPropertyNumeric::PropMaxValueExclude));
    FEdMinW->SetValue(numeric->MinValueWarning());
    FEdMaxW->SetValue(numeric->MaxValueWarning());
    FCBWMinE->setChecked(numeric->LimitExcluded(TWClass_InputPropertyNumeric::PropMinValueWarningExclude));
    FCBWMaxE->setChecked(numeric->LimitExcluded(TWClass_InputPropertyNumeric::PropMaxValueWarningExclude));
    FEdDef->SetValue(numeric->DefaultValue());
    FEDDefList->setText(numeric->DefaultValueList());
    FCBWithoutDefault->setChecked(numeric->WithoutDefaultValue());
    FEDSpin->SetValue(numeric->SpinIncrement());
    FMeEnum->setPlainText(numeric->Enumeration());
    for (int i = 0; i < vCount; ++i)
        FAllow[i]->setChecked(numeric->AllowsInputType(Variants[i].Type));
    const TInputPropertyVariationType type = numeric->DefaultInputType();
    int chosen = vStatistic;
    for (int i = 0; i < vStatistic; ++i) {
        if (Variants[i].Type == type)
            chosen = i;
    }
    FDefault[chosen]->setChecked(true);
    FEDStats->setText(numeric->StatisticTypes());
    FCBEditProfile->setChecked(numeric->EditProfile());
    FCbxProfileParam->clear();
    TBorlexStringList parameters;
    numeric->GetTorvidParameters(parameters);
    for (int i = 0; i < parameters.Count(); ++i)
        FCbxProfileParam->addItem(parameters.Strings(i), QVariant::fromValue(parameters.Objects(i)));
    FCbxProfileParam->addItem(QString(), QVariant::fromValue<void*>(nullptr));
    const TWClass_InputProperty* profile = numeric->GetProfileInputProperty();
    FCbxProfileParam->setCurrentIndex(profile ? FCbxProfileParam->findText(profile->MacroName())
                                              : FCbxProfileParam->count() - 1);
    FCBNoVarCount->setChecked(numeric->DoNotCountVariations());
}

void TWFRM_InputPropertyNumeric::DefaultClicked()
{
    using namespace TWFRM_InputPropertyNumericDetail;
    TWClass_InputPropertyNumeric* numeric = Numeric();
    if (InSetup() || !numeric)
        return;
    TInputPropertyVariationType type = TInputPropertyVariationType::ipnt_statistic;
    for (int i = vStatistic - 1; i >= 0; --i) {
        if (FDefault[i]->isChecked())
            type = Variants[i].Type;
    }
    numeric->SetDefaultInputType(type);
    PropertyChange(0);
}

void TWFRM_InputPropertyNumeric::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDUnit->setText(u"h"_s);
    FEdDec->SetText(u"0"_s);
    for (TBorlexSpinEdit* spin : {FEDMin, FEDMax, FEdMinW, FEdMaxW, FEdDef, FEDSpin})
        spin->SetFloatDecimals(0);
    FEDMin->SetValue(1800);
    FEDMax->SetValue(2400);
    FEdDef->SetValue(1800);
    FEDSpin->SetValue(100);
    FMeEnum->setPlainText(u"1800\n2100\n2400"_s);
}
