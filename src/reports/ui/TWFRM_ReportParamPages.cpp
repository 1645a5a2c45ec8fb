/*
 * Edits the parameter name that a statistic parameter or a laboratory line parameter refers to.
 * The base page holds the text field and the picker button, and typed and picked texts both end in
 * StoreParameter, which cuts out the bracketed name and writes it only if it differs. The derived
 * pages supply the display text through ShownParameter. The statistic page adds the detection
 * limit factor, and the laboratory page renews a tree caption after a store.
 */
#include "reports/ui/TWFRM_ReportParamPages.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_Report.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMReportParamPagesDetail {

constexpr uint16_t ChangeReport = 203;
constexpr uint16_t TextParameter = 3050;
// Both parameter classes keep the name under the same ident.
constexpr uint8_t PropParameterName = 1;
// The base page reads and writes through this one ident whichever class it edits. If either class
// renumbered its property, the build stops here instead of the name going into another property.
static_assert(TWClass_ReportStatParam::PropParameterName == PropParameterName);
static_assert(TWClass_ReportLaborLineParam::PropParameterName == PropParameterName);

} // namespace TWFRMReportParamPagesDetail

// ---- Parameter name

TWFRM_ReportParamName::TWFRM_ReportParamName(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportParamPagesDetail;
    SetDesignSize(300, 56);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBParam"_s);
    label->setText(LocalizedStringColon(TextParameter));
    label->setGeometry(8, 6, 284, 20);
    FEDParam = new TBorlexButtonEdit(panel);
    FEDParam->setObjectName(u"EDParam"_s);
    FEDParam->setGeometry(8, 26, 284, 22);
    FEDParam->SetButtonGlyph(btglyph_3Dots);
    FEDParam->SetButtonHint(LocalizedString(TextParameter));
    SetControlIdent(FEDParam, PropParameterName);
    FEDParam->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseParameter(); }); };
    // A typed parameter is taken when the field is left: on the way, a text without its closing
    // bracket would name another one.
    connect(FEDParam, &QLineEdit::editingFinished, this, [this] { ApplicationRunGuarded([this] { StoreParameter(); }); });
}

void TWFRM_ReportParamName::SetupEdits()
{
    using namespace TWFRMReportParamPagesDetail;
    // Emptiness is judged by the stored name, not by the display text, so ShownParameter is asked
    // only when a name is stored. Without an object the field keeps its text.
    if (FPropBorlex)
        FEDParam->setText(FPropBorlex->GetPVString(PropParameterName).isEmpty() ? QString() : ShownParameter());
}

void TWFRM_ReportParamName::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDParam->setText(u"Arsen   [WAS:ARS]"_s);
}

// Shared end of typing and picking. The order matters: the name is written first, since
// RefreshCaption works on the stored state, and the change is reported last.
void TWFRM_ReportParamName::StoreParameter()
{
    using namespace TWFRMReportParamPagesDetail;
    if (InSetup() || !FPropBorlex)
        return;
    // Only what stands in the last brackets names the parameter.
    const QString name = Ext_LastBracketContent(FEDParam->text(), u'[', u']').trimmed();
    // Leaving the field fires editingFinished even if nothing was typed. With the text "Arsen
    // [WAS:ARS]" the name is WAS:ARS, and if that is already stored, no write or change report
    // follows.
    if (name == FPropBorlex->GetPVString(PropParameterName))
        return;
    FPropBorlex->SetPVString(PropParameterName, name);
    RefreshCaption();
    PropertyChange(ChangeReport);
}

void TWFRM_ReportParamName::ChooseParameter()
{
    using namespace TWFRMReportParamPagesDetail;
    if (!FPropBorlex || InSetup() || ShowDisabled())
        return;
    // The picker lists the data source's parameters: without one the report says so.
    const auto* report =
        dynamic_cast<const TWClass_Report*>(FPropBorlex->GetParentClass(TWClass_Report::StaticClass()));
    // This test applies only inside a report; if no enclosing report is found, the picker opens
    // all the same.
    if (report && !report->HasSelectedDataSource())
        return;
    // The picker works on a copy, so the field stays as it was when the call returns false.
    QString text = FEDParam->text();
    if (!EditParameterReference(FPropBorlex, PropParameterName, LocalizedString(TextParameter), GetCenterPos(), text))
        return;
    FEDParam->setText(text);
    // setText does not fire editingFinished, so a picked parameter has to be stored explicitly.
    StoreParameter();
}

// ---- Statistic parameter

TWFRM_ReportStatParam::TWFRM_ReportStatParam(QWidget* owner) : TWFRM_ReportParamName(owner)
{
    using namespace TWFRMReportParamPagesDetail;
    using P = TWClass_ReportStatParam;
    // The base constructor has already built the name field, which ends at 48, and set a height of
    // 56. The page is enlarged here and the factor controls go below that field.
    SetDesignSize(300, 110);
    QWidget* panel = FindFramePanel();
    FCheckUseFactor = new TBorlexCheckBox(panel);
    FCheckUseFactor->setObjectName(u"Check_UseDetectionLimitFactor"_s);
    FCheckUseFactor->setText(LocalizedString(3948));
    FCheckUseFactor->setGeometry(8, 56, 284, 20);
    FLBFactor = new TBorlexLabel(panel);
    FLBFactor->setObjectName(u"LB_Factor"_s);
    FLBFactor->setText(LocalizedStringColon(3702));
    FLBFactor->setGeometry(24, 82, 120, 20);
    FEditFactor = new TBorlexSpinEdit(panel);
    FEditFactor->setObjectName(u"Edit_DetectionLimitFactor"_s);
    FEditFactor->SetSpinValueType(vtFloat);
    FEditFactor->SetFloatDecimals(2);
    FEditFactor->setGeometry(150, 80, 90, 22);
    BindCheckBox(this, FCheckUseFactor, P::PropUseDetectionLimitFactor, ChangeReport);
    BindNumber(this, FEditFactor, P::PropDetectionLimitFactor, ChangeReport);
}

void TWFRM_ReportStatParam::SetupEdits()
{
    // The base fills the name field and reaches this class's ShownParameter through the virtual
    // call.
    TWFRM_ReportParamName::SetupEdits();
    // A parameter that may be negative has no detection limit.
    const auto* param = dynamic_cast<const TWClass_ReportStatParam*>(FPropBorlex);
    // Without a statistic parameter the factor controls are disabled as well.
    const bool limits = param && !param->FldAllowNegative;
    for (QWidget* control : std::initializer_list<QWidget*>{FCheckUseFactor, FLBFactor, FEditFactor})
        control->setEnabled(limits);
}

// Gives the text for the field, whereas the stored value is the bare name. An object of another
// class yields an empty text.
QString TWFRM_ReportStatParam::ShownParameter() const
{
    const auto* param = dynamic_cast<const TWClass_ReportStatParam*>(FPropBorlex);
    return param ? param->GetUIMesParamName() : QString();
}

// ---- Laboratory line parameter

TWFRM_ReportLaborLineParam::TWFRM_ReportLaborLineParam(QWidget* owner) : TWFRM_ReportParamName(owner) {}

QString TWFRM_ReportLaborLineParam::ShownParameter() const
{
    const auto* param = dynamic_cast<const TWClass_ReportLaborLineParam*>(FPropBorlex);
    return param ? param->GetUIMesParamName() : QString();
}

// Called by StoreParameter once the new name is in place. The node renewed is that of the
// enclosing laboratory line, not of the parameter itself; with no object or no such line nothing
// happens.
void TWFRM_ReportLaborLineParam::RefreshCaption()
{
    if (TW_Borlex* line = FPropBorlex ? FPropBorlex->GetParentClass(TWClass_ReportLaborLine::StaticClass()) : nullptr)
        line->TreeViewUI_RefreshNodeName();
}
