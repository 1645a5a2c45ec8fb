#include "measurements/ui/TWFRM_InputProperty.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/ui/TFRM_Dlg_PropertyValueEnumeration.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace TWFRM_InputPropertyDetail {

constexpr int LabelLeft = 8;
constexpr int InputLeft = 150;
constexpr int InputWidth = 262;
constexpr int RowHeight = 28;

TBorlexLabel* AddLabel(QWidget* panel, const QString& name, const QString& caption, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setGeometry(LabelLeft, top, InputLeft - LabelLeft - 4, 21);
    return label;
}

template <class TEdit> TEdit* AddEdit(QWidget* panel, const QString& name, int top, uint8_t ident)
{
    auto* edit = new TEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(InputLeft, top, InputWidth, 21);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    return edit;
}

QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace TWFRM_InputPropertyDetail

TWFRM_InputProperty::TWFRM_InputProperty(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_InputPropertyDetail;
    SetDesignSize(420, 12 + 10 * RowHeight);
    QWidget* panel = FindFramePanel();
    int top = 8;
    FLBGUID = AddLabel(panel, u"LBGUID"_s, QString(), top);
    FLBGUID->setGeometry(LabelLeft, top, InputLeft + InputWidth - LabelLeft, 21);
    top += RowHeight;
    AddLabel(panel, u"LBM"_s, LocalizedStringColon(2236), top);
    FEDMacroName = AddEdit<TBorlexEdit>(panel, u"EDMacroName"_s, top, TWClass_InputProperty::PropMacroName);
    top += RowHeight;
    AddLabel(panel, u"LBD"_s, LocalizedStringColon(2237), top);
    FEDDesc = AddEdit<TBorlexEdit>(panel, u"EDDesc"_s, top, TWClass_InputProperty::PropDescription);
    top += RowHeight;
    AddLabel(panel, u"LBXMLName"_s, LocalizedStringColon(5066), top);
    FEDXMLName = AddEdit<TBorlexEdit>(panel, u"EDXMLName"_s, top, TWClass_InputProperty::PropXMLName);
    top += RowHeight;

    auto* types = new QButtonGroup(this);
    const auto addType = [&](TBorlexRadioButton*& button, const QString& name, uint16_t text, int left) {
        button = new TBorlexRadioButton(panel);
        button->setObjectName(name);
        button->setText(LocalizedString(text));
        button->setGeometry(left, top, 100, 21);
        SetControlIdent(button, TWClass_InputProperty::PropPropertyType);
        types->addButton(button);
    };
    addType(FRBNum, u"RBNum"_s, 3444, LabelLeft);
    addType(FRBAlpha, u"RBAlpha"_s, 3445, LabelLeft + 100);
    addType(FRBFileName, u"RBFileName"_s, 6464, LabelLeft + 200);
    addType(FRBDate, u"RBDate"_s, 3446, LabelLeft + 300);
    top += RowHeight;

    FCBParamGroup = new TBorlexCheckBox(panel);
    FCBParamGroup->setObjectName(u"CBParamGroup"_s);
    FCBParamGroup->setText(LocalizedString(4612));
    FCBParamGroup->setGeometry(LabelLeft, top, InputLeft + InputWidth - LabelLeft, 21);
    SetControlIdent(FCBParamGroup, TWClass_InputProperty::PropEditParameterGroup);
    top += RowHeight;
    FLBParams = AddLabel(panel, u"LBParams"_s, LocalizedStringColon(3700), top);
    FEDParams = AddEdit<TBorlexButtonEdit>(panel, u"EDParams"_s, top, TWClass_InputProperty::PropParameterGroupParams);
    FEDParams->SetButtonGlyph(btglyph_3Dots);
    FEDParams->SetButtonHint(LocalizedString(3700));
    FEDParams->setReadOnly(true);
    FEDParams->installEventFilter(this);
    top += RowHeight;
    FLBName = AddLabel(panel, u"LBName"_s, LocalizedStringColon(2051), top);
    FEDName = AddEdit<TBorlexEdit>(panel, u"EDName"_s, top, TWClass_InputProperty::PropParameterGroupName);
    top += RowHeight;
    AddLabel(panel, u"LBHint"_s, LocalizedStringColon(5293), top);
    FEDHint = AddEdit<TBorlexEdit>(panel, u"EDHint"_s, top, TWClass_InputProperty::PropHint);

    connect(FEDMacroName, &QLineEdit::textChanged, this, [this](const QString& text) {
        TWClass_InputProperty* property = Property();
        if (InSetup() || !property)
            return;
        property->SetMacroName(text.trimmed());
        RefreshClassName();
        PropertyChange(0);
    });
    const auto bindText = [this](TBorlexEdit* edit, void (TWClass_InputProperty::*setter)(const QString&),
                                 bool trimBoth) {
        connect(edit, &QLineEdit::textChanged, this, [this, setter, trimBoth](const QString& text) {
            TWClass_InputProperty* property = Property();
            if (InSetup() || !property)
                return;
            (property->*setter)(trimBoth ? text.trimmed() : WithoutTrailingBlanks(text));
            PropertyChange(0);
        });
    };
    bindText(FEDDesc, &TWClass_InputProperty::SetDescription, true);
    bindText(FEDXMLName, &TWClass_InputProperty::SetXMLName, true);
    bindText(FEDName, &TWClass_InputProperty::SetParameterGroupName, false);
    bindText(FEDHint, &TWClass_InputProperty::SetHint, false);
    for (TBorlexRadioButton* button : {FRBNum, FRBAlpha, FRBFileName, FRBDate}) {
        connect(button, &QRadioButton::clicked, this, [this] { ApplicationRunGuarded([this] { TypeClicked(); }); });
    }
    connect(FCBParamGroup, &QCheckBox::clicked, this, [this](bool checked) {
        TWClass_InputProperty* property = Property();
        if (!InSetup() && property) {
            property->SetEditParameterGroup(checked);
            PropertyChange(0);
        }
        UpdateParamGroupControls();
    });
    FEDParams->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { EditParameterGroupParams(); }); };
}

TWClass_InputProperty* TWFRM_InputProperty::Property() const
{
    return dynamic_cast<TWClass_InputProperty*>(GetPropertyClassObject());
}

void TWFRM_InputProperty::SetupEdits()
{
    const TWClass_InputProperty* property = Property();
    if (!property)
        return;
    TSetupGuard guard(this);
    FLBGUID->SetCaption(u"GUID: "_s + property->PropertyGUID());
    FEDMacroName->setText(property->MacroName());
    FEDDesc->setText(property->Description());
    FEDXMLName->setText(property->XMLName());
    switch (property->PropertyType()) {
    case TInputPropertyType::iptp_numeric:
        FRBNum->setChecked(true);
        break;
    case TInputPropertyType::iptp_text:
        FRBAlpha->setChecked(true);
        break;
    case TInputPropertyType::iptp_filename:
        FRBFileName->setChecked(true);
        break;
    default:
        FRBDate->setChecked(true);
        break;
    }
    FCBParamGroup->setChecked(property->EditParameterGroup());
    FEDParams->setText(property->GetCurrentParameterGroupParamsNames());
    FEDName->setText(property->ParameterGroupName());
    FEDHint->setText(property->Hint());
    UpdateParamGroupControls();
}

void TWFRM_InputProperty::UpdateParamGroupControls()
{
    const bool group = FCBParamGroup->isChecked() && ShowEnabled();
    for (QWidget* control : {static_cast<QWidget*>(FLBParams), static_cast<QWidget*>(FEDParams),
                             static_cast<QWidget*>(FLBName), static_cast<QWidget*>(FEDName)})
        control->setEnabled(group);
}

void TWFRM_InputProperty::TypeClicked()
{
    TWClass_InputProperty* property = Property();
    if (InSetup() || !property)
        return;
    TInputPropertyType type = TInputPropertyType::iptp_date;
    if (FRBNum->isChecked())
        type = TInputPropertyType::iptp_numeric;
    else if (FRBAlpha->isChecked())
        type = TInputPropertyType::iptp_text;
    else if (FRBFileName->isChecked())
        type = TInputPropertyType::iptp_filename;
    if (type == property->PropertyType())
        return;
    property->SetPropertyType(type);
    // Each kind has its own definitions below the property.
    property->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(0);
}

void TWFRM_InputProperty::EditParameterGroupParams()
{
    TWClass_InputProperty* property = Property();
    if (!property || FParamsOpen || !FEDParams->isEnabled())
        return;
    FParamsOpen = true;
    ++FParamsOpenings;
    struct TClosed
    {
        bool& Open;
        ~TClosed() { Open = false; }
    } closed{FParamsOpen};
    auto current = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    auto possible = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    property->GetCurrentParameterGroupParams(*current);
    property->GetPossibleParameterGroupParams(*possible);
    if (!ExecutePropertyValueEnumeration(nullptr, current.get(), possible.get(), FEDParams->width(),
                                         FEDParams->mapToGlobal(QPoint(0, FEDParams->height()))))
        return;
    property->SetCurrentParameterGroupParams(*current);
    {
        TSetupGuard guard(this);
        FEDParams->setText(property->GetCurrentParameterGroupParamsNames());
    }
    PropertyChange(0);
}

bool TWFRM_InputProperty::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEDParams && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Entering the field by the user opens the choice; the focus coming back from it does not.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
            reason == Qt::ShortcutFocusReason) {
            const int openings = FParamsOpenings;
            QTimer::singleShot(0, this, [this, openings] {
                if (openings == FParamsOpenings && FEDParams->hasFocus())
                    ApplicationRunGuarded([this] { EditParameterGroupParams(); });
            });
        }
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_InputProperty::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FLBGUID->SetCaption(u"GUID"_s);
    FEDMacroName->setText(u"Par1"_s);
    FRBNum->setChecked(true);
}
