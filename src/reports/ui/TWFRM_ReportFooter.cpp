#include "reports/ui/TWFRM_ReportFooter.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "reports/definition/TW_ReportFooter.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMReportFooterDetail {

constexpr uint16_t ChangeReport = 203;
// The column is stored in two signed bytes, counted from 0.
constexpr int LastColumn = 32767;

} // namespace TWFRMReportFooterDetail

TWFRM_ReportFooter::TWFRM_ReportFooter(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportFooterDetail;
    using F = TWClass_ReportFooter;
    SetDesignSize(300, 80);
    QWidget* panel = FindFramePanel();
    FCBGroup = new TBorlexCheckBox(panel);
    FCBGroup->setObjectName(u"CBGroup"_s);
    FCBGroup->setText(LocalizedString(4660));
    FCBGroup->setGeometry(8, 4, 284, 20);
    SetControlIdent(FCBGroup, F::PropGroupRecords);
    FLBColumn = new TBorlexLabel(panel);
    FLBColumn->setObjectName(u"LBColumn"_s);
    FLBColumn->setGeometry(26, 30, 200, 20);
    FLBColumn->setText(LocalizedStringColon(4661));
    FEDColumn = new TBorlexSpinEdit(panel);
    FEDColumn->setObjectName(u"EDColumn"_s);
    FEDColumn->SetSpinValueType(vtInteger);
    FEDColumn->SetMinValue(1);
    FEDColumn->SetMaxValue(LastColumn);
    FEDColumn->setGeometry(230, 28, 60, 22);
    SetControlIdent(FEDColumn, F::PropGroupColumn);
    connect(FCBGroup, &QCheckBox::toggled, this, [this](bool checked) {
        ApplicationRunGuarded([&] {
            UpdateEnabling();
            auto* footer = dynamic_cast<F*>(FPropBorlex);
            if (InSetup() || !footer)
                return;
            footer->SetGroupRecords(checked);
            PropertyChange(ChangeReport);
        });
    });
    // Shown from 1, stored from 0; a refused text stays at the field and stores nothing.
    connect(FEDColumn->Editor(), &QLineEdit::textChanged, this, [this] {
        ApplicationRunGuarded([&] {
            auto* footer = dynamic_cast<F*>(FPropBorlex);
            if (InSetup() || !footer || FEDColumn->IsEmpty() || !FEDColumn->TypedTextRefusal().isEmpty())
                return;
            const auto column = int16_t(std::lround(FEDColumn->Value()) - 1);
            if (column == footer->GroupColumn())
                return;
            footer->SetGroupColumn(column);
            PropertyChange(ChangeReport);
        });
    });
}

void TWFRM_ReportFooter::SetupEdits()
{
    const auto* footer = dynamic_cast<const TWClass_ReportFooter*>(FPropBorlex);
    if (!footer)
        return;
    FCBGroup->setChecked(footer->GroupRecords());
    FEDColumn->SetValue(footer->GroupColumn() + 1);
    UpdateEnabling();
}

void TWFRM_ReportFooter::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDColumn->SetValue(1);
}

void TWFRM_ReportFooter::UpdateEnabling()
{
    FLBColumn->setEnabled(FCBGroup->isChecked());
    FEDColumn->setEnabled(FCBGroup->isChecked());
}
