#include "reports/ui/TWFRM_ReportGrainConfigA.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMReportGrainConfigDetail {

// The report's layout redraws.
constexpr uint16_t ChangeReport = 203;

// The controls of a sheet's settings, placed row by row.
class TSheetControls
{
public:
    TSheetControls(TW3PropertyFrame* frame) : FFrame(frame), FPanel(frame->FindFramePanel()) {}

    void Label(const QString& name, const QString& caption)
    {
        auto* label = new TBorlexLabel(FPanel);
        label->setObjectName(name);
        label->move(8, FTop);
        label->SetCaption(caption);
        FTop += 18;
    }
    TBorlexSpinEdit* Spin(const QString& name, uint8_t ident, int minimum, int maximum)
    {
        auto* edit = new TBorlexSpinEdit(FPanel);
        edit->setObjectName(name);
        edit->setGeometry(8, FTop, 120, 21);
        edit->SetSpinValueType(vtInteger);
        edit->SetMinValue(minimum);
        edit->SetMaxValue(maximum);
        TW3PropertyFrame::SetControlIdent(edit, ident);
        FTop += 28;
        return edit;
    }
    TBorlexCheckBox* Check(const QString& name, const QString& caption, uint8_t ident)
    {
        auto* box = new TBorlexCheckBox(FPanel);
        box->setObjectName(name);
        box->setText(caption);
        box->setGeometry(8, FTop, 234, 21);
        TW3PropertyFrame::SetControlIdent(box, ident);
        FTop += 28;
        return box;
    }
    TBorlexEdit* Row(int row, const QString& caption, uint8_t ident)
    {
        Label(u"lbl_Row"_s + QString::number(row), caption);
        auto* edit = new TBorlexEdit(FPanel);
        edit->setObjectName(u"tbx_Row"_s + QString::number(row));
        edit->setGeometry(8, FTop, 234, 21);
        TW3PropertyFrame::SetControlIdent(edit, ident);
        FTop += 28;
        return edit;
    }
    int Top() const { return FTop; }

private:
    TW3PropertyFrame* FFrame;
    QWidget* FPanel;
    int FTop = 4;
};

QString Unit(uint16_t caption, uint16_t unit)
{
    return LocalizedStringColon(caption) + u' ' + LocalizedString(unit);
}

} // namespace TWFRMReportGrainConfigDetail

// ---- Hydrometer sheet

TWFRM_ReportGrainConfigA::TWFRM_ReportGrainConfigA(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportGrainConfigDetail;
    using A = TWClass_ReportGrainConfigA;
    TSheetControls controls(this);
    controls.Label(u"LBDecimals"_s, LocalizedStringColon(1226));
    FEDDecimals = controls.Spin(u"EDDecimals"_s, A::PropDecimals, 0, 8);
    controls.Label(u"LBBasicWide"_s, LocalizedStringColon(3499));
    FEDBasicWide = controls.Spin(u"EDBasicWide"_s, A::PropBasicCellWide, 2, 50);
    FCbxDrawHeader = controls.Check(u"cbx_DrawHeader"_s, LocalizedStringColon(5474), A::PropDrawHeader);
    const QString captions[A::RowCount] = {LocalizedStringColon(5475), u"R':"_s, u"R=R'+Cm:"_s,
                                           Unit(4833, 5303), LocalizedStringColon(4825), u"Ct:"_s,
                                           u"R+Ct:"_s, LocalizedStringColon(5312)};
    for (int row = 1; row <= A::RowCount; ++row)
        FRows.push_back(controls.Row(row, captions[row - 1], uint8_t(A::PropRow1 + row - 1)));
    SetDesignSize(250, controls.Top() + 4);
    connect(FEDDecimals->Editor(), &QLineEdit::textChanged, this, [this] {
        ApplicationRunGuarded([&] {
            if (InSetup() || !FPropBorlex || FEDDecimals->IsEmpty() || !FEDDecimals->HasValidText())
                return;
            static_cast<A*>(FPropBorlex)->SetDecimals(uint8_t(std::lround(FEDDecimals->Value())));
            PropertyChange(ChangeReport);
        });
    });
    // The basic cell width is kept in tenths and shown in whole units.
    BindTenths(this, FEDBasicWide, A::PropBasicCellWide, [] { return ChangeReport; });
    connect(FCbxDrawHeader, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([&] {
            if (InSetup() || !FPropBorlex)
                return;
            static_cast<A*>(FPropBorlex)->SetDrawHeader(checked ? 1 : 0);
            PropertyChange(ChangeReport);
            RunSetupEdits();
        });
    });
    for (int row = 1; row <= A::RowCount; ++row)
        connect(FRows[size_t(row - 1)], &QLineEdit::textEdited, this, [this, row](const QString& text) {
            ApplicationRunGuarded([&] {
                if (InSetup() || !FPropBorlex)
                    return;
                static_cast<A*>(FPropBorlex)->SetRow(row, text);
                PropertyChange(ChangeReport);
            });
        });
}

void TWFRM_ReportGrainConfigA::SetupEdits()
{
    using namespace TWFRMReportGrainConfigDetail;
    const auto* config = dynamic_cast<const TWClass_ReportGrainConfigA*>(FPropBorlex);
    if (!config)
        return;
    FEDDecimals->SetValue(config->Decimals());
    FCbxDrawHeader->setChecked(config->DrawHeader() == 1);
    for (int row = 1; row <= TWClass_ReportGrainConfigA::RowCount; ++row) {
        TBorlexEdit* edit = FRows[size_t(row - 1)];
        if (edit->text() != config->Row(row))
            edit->setText(config->Row(row));
        edit->setEnabled(config->DrawHeader() == 1 && ShowEnabled());
    }
}

void TWFRM_ReportGrainConfigA::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDDecimals->SetValue(1);
    FEDBasicWide->SetValue(15);
}

// ---- Sieve and presieve sheets

TWFRM_ReportGrainConfigF::TWFRM_ReportGrainConfigF(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportGrainConfigDetail;
    using F = TWClass_ReportGrainConfigF;
    TSheetControls controls(this);
    controls.Label(u"LBBasicWide"_s, LocalizedStringColon(3499));
    FEDBasicWide = controls.Spin(u"EDBasicWide"_s, F::PropBasicCellWide, 2, 50);
    FCbxDrawHeader = controls.Check(u"cbx_DrawHeader"_s, LocalizedStringColon(5474), F::PropDrawHeader);
    const QString captions[F::RowCount] = {LocalizedStringColon(5433) + u' ' + LocalizedStringColon(5303),
                                           LocalizedStringColon(4831), LocalizedStringColon(5311),
                                           LocalizedStringColon(5312), LocalizedStringColon(4829)};
    const uint8_t idents[F::RowCount] = {F::PropRow1, F::PropRow1 + 1, F::PropRow1 + 2, F::PropRow4, F::PropRow5};
    for (int row = 1; row <= F::RowCount; ++row)
        FRows.push_back(controls.Row(row, captions[row - 1], idents[row - 1]));
    SetDesignSize(250, controls.Top() + 4);
    // The basic cell width is kept in tenths and shown in whole units.
    BindTenths(this, FEDBasicWide, F::PropBasicCellWide, [] { return ChangeReport; });
    connect(FCbxDrawHeader, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([&] {
            if (InSetup() || !FPropBorlex)
                return;
            static_cast<F*>(FPropBorlex)->SetDrawHeader(checked ? 1 : 0);
            PropertyChange(ChangeReport);
            RunSetupEdits();
        });
    });
    for (int row = 1; row <= F::RowCount; ++row)
        connect(FRows[size_t(row - 1)], &QLineEdit::textEdited, this, [this, row](const QString& text) {
            ApplicationRunGuarded([&] {
                if (InSetup() || !FPropBorlex)
                    return;
                static_cast<F*>(FPropBorlex)->SetRow(row, text);
                PropertyChange(ChangeReport);
            });
        });
}

void TWFRM_ReportGrainConfigF::SetupEdits()
{
    using namespace TWFRMReportGrainConfigDetail;
    const auto* config = dynamic_cast<const TWClass_ReportGrainConfigF*>(FPropBorlex);
    if (!config)
        return;
    FCbxDrawHeader->setChecked(config->DrawHeader() == 1);
    for (int row = 1; row <= TWClass_ReportGrainConfigF::RowCount; ++row) {
        TBorlexEdit* edit = FRows[size_t(row - 1)];
        if (edit->text() != config->Row(row))
            edit->setText(config->Row(row));
        // The share of the total sample is always open.
        edit->setEnabled((row == 5 || config->DrawHeader() == 1) && ShowEnabled());
    }
}

void TWFRM_ReportGrainConfigF::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDBasicWide->SetValue(15);
}
