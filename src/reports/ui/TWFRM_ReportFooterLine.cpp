#include "reports/ui/TWFRM_ReportFooterLine.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/definition/TW_ReportFooterLine.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMReportFooterLineDetail {

constexpr uint16_t ChangeReport = 203;
constexpr int LastRowType = int(TRepFooterLineType::trfoolt_NumberX);
// Decimals and label columns are stored in one byte each.
constexpr int LastByte = 255;

const QStringList& AlphaItems()
{
    static const QStringList items{u"0.85"_s, u"0.90"_s, u"0.95"_s, u"0.975"_s, u"0.98"_s, u"0.99"_s};
    return items;
}

// A list index outside the row types is a text line.
TRepFooterLineType RowTypeOfIndex(int index)
{
    return index >= 1 && index <= LastRowType ? TRepFooterLineType(index) : TRepFooterLineType::trfoolt_text;
}

} // namespace TWFRMReportFooterLineDetail

TWFRM_ReportFooterLine::TWFRM_ReportFooterLine(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportFooterLineDetail;
    using L = TWClass_ReportFooterLine;
    SetDesignSize(320, 300);
    QWidget* panel = FindFramePanel();
    auto group = [panel](const QString& name, uint16_t text, int top) {
        auto* frame = new TBorlexGroupBox(panel);
        frame->setObjectName(name);
        frame->setTitle(LocalizedString(text));
        frame->setGeometry(4, top, 312, 50);
        return frame;
    };
    auto label = [panel](const QString& name, const QString& text, int top, int width) {
        auto* caption = new TBorlexLabel(panel);
        caption->setObjectName(name);
        caption->setText(text);
        caption->setGeometry(8, top, width, 20);
        return caption;
    };
    auto spin = [this, panel](const QString& name, int top, uint8_t prop) {
        auto* field = new TBorlexSpinEdit(panel);
        field->setObjectName(name);
        field->SetSpinValueType(vtInteger);
        field->SetMinValue(0);
        field->SetMaxValue(LastByte);
        field->setGeometry(240, top, 72, 22);
        SetControlIdent(field, prop);
        return field;
    };
    auto* name = group(u"GBName"_s, 2051, 4);
    FEDName = new TBorlexEdit(name);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 20, 296, 22);
    auto* rowType = group(u"GBRowType"_s, 3682, 58);
    FCBRowType = new TBorlexComboBox(rowType);
    FCBRowType->setObjectName(u"CBRowType"_s);
    FCBRowType->setGeometry(8, 20, 296, 22);
    for (int type = 0; type <= LastRowType; ++type)
        FCBRowType->addItem(L::FooterLineTypeCaption(TRepFooterLineType(type)));
    SetControlIdent(FCBRowType, L::PropFooterLineType);
    label(u"LBDecimals"_s, LocalizedStringColon(1226), 116, 220);
    FEDDecimals = spin(u"EDDecimals"_s, 114, L::PropDecimals);
    label(u"LBToColumn"_s, LocalizedStringColon(4166), 142, 220);
    FEDToColumn = spin(u"EDToColumn"_s, 140, L::PropCellJoin);
    FCBConfidence = new TBorlexCheckBox(panel);
    FCBConfidence->setObjectName(u"CBConfidence"_s);
    FCBConfidence->setText(LocalizedString(4337));
    FCBConfidence->setGeometry(8, 168, 304, 36);
    label(u"LBAlpha"_s, LocalizedStringColon(4339) + u" ["_s + LocalizedString(4341) + u" (6)]"_s, 210, 226);
    FCBAlpha = new TBorlexComboBox(panel);
    FCBAlpha->setObjectName(u"CBAlpha"_s);
    FCBAlpha->setEditable(true);
    FCBAlpha->addItems(AlphaItems());
    FCBAlpha->setGeometry(240, 208, 72, 22);
    SetControlIdent(FCBAlpha, L::PropProbability_Alpha);
    label(u"LBNotes"_s, LocalizedStringColon(4340), 238, 300);
    FLBFormula = label(u"LBFormula"_s, QString(), 258, 304);
    FLBFormula->setWordWrap(true);
    FLBFormula->setGeometry(8, 258, 304, 38);

    BindText(this, FEDName, L::PropFooterLineName, btr_TrimRight, ChangeReport, [this] { RefreshClassName(); });
    BindNumber(this, FEDDecimals, L::PropDecimals, ChangeReport);
    BindNumber(this, FEDToColumn, L::PropCellJoin, ChangeReport);
    BindCheckBox(this, FCBConfidence, L::PropUseConfidenceInterval, ChangeReport);
    auto line = [this] { return dynamic_cast<L*>(FPropBorlex); };
    connect(FCBRowType, &QComboBox::currentIndexChanged, this, [this, line](int index) {
        ApplicationRunGuarded([this, line, index] {
            L* footerLine = line();
            if (InSetup() || !footerLine)
                return;
            footerLine->SetFooterLineType(RowTypeOfIndex(index));
            RefreshClassNameImage();
            ShowFormula();
            PropertyChange(ChangeReport);
        });
    });
    // Only a number is stored; any other text is refused when the field is left.
    connect(FCBAlpha, &QComboBox::currentTextChanged, this, [this, line](const QString& text) {
        ApplicationRunGuarded([this, line, &text] {
            L* footerLine = line();
            double alpha = 0;
            const bool valid = Ext_TryStrToFloat(text, alpha);
            if (InSetup() || !footerLine || !valid)
                return;
            footerLine->SetProbability_Alpha(alpha);
            PropertyChange(ChangeReport);
        });
    });
    connect(FCBAlpha->lineEdit(), &QLineEdit::editingFinished, this, [this, line] {
        ApplicationRunGuarded([this, line] {
            const L* footerLine = line();
            double alpha = 0;
            const bool valid = Ext_TryStrToFloat(FCBAlpha->currentText(), alpha);
            if (InSetup() || !footerLine || valid)
                return;
            {
                TSetupGuard guard(this);
                ShowAlpha(footerLine->Probability_Alpha());
            }
            RefuseEditValueAt(FCBAlpha, LocalizedString(6064));
        });
    });
}

void TWFRM_ReportFooterLine::SetupEdits()
{
    const auto* footerLine = dynamic_cast<const TWClass_ReportFooterLine*>(FPropBorlex);
    if (!footerLine)
        return;
    FCBRowType->setCurrentIndex(int(footerLine->FooterLineType()));
    ShowAlpha(footerLine->Probability_Alpha());
    ShowFormula();
}

// The list item of the same value (0.9 is "0.90"); a value the list lacks shows as its text.
void TWFRM_ReportFooterLine::ShowAlpha(double alpha)
{
    const QStringList& items = TWFRMReportFooterLineDetail::AlphaItems();
    const auto same = std::find_if(items.begin(), items.end(),
                                   [alpha](const QString& item) { return std::abs(item.toDouble() - alpha) < 1e-9; });
    FCBAlpha->setCurrentIndex(same == items.end() ? -1 : int(same - items.begin()));
    if (same == items.end())
        FCBAlpha->setEditText(Ext_FloatToStrGeneralDot(alpha));
}

void TWFRM_ReportFooterLine::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDName->setText(LocalizedString(6149));
    FEDToColumn->SetValue(1);
    FCBRowType->setCurrentIndex(int(TRepFooterLineType::trfoolt_mean));
    ShowFormula();
}

void TWFRM_ReportFooterLine::ShowFormula()
{
    FLBFormula->setText(TWClass_ReportFooterLine::FooterLineTypeFormula(
        TWFRMReportFooterLineDetail::RowTypeOfIndex(FCBRowType->currentIndex())));
}
