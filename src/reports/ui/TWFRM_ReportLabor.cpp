#include "reports/ui/TWFRM_ReportLabor.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/calculated/TW_ReportLabor.h"

#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace TWFRMReportLaborDetail {

constexpr uint16_t ChangeReport = 203;
constexpr uint16_t ChangeName = 293;
// The count is stored in 16 bits.
constexpr int MaxAnalyses = 65535;

} // namespace TWFRMReportLaborDetail

// ---- Laboratory report

TWFRM_ReportLabor::TWFRM_ReportLabor(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportLaborDetail;
    using R = TWClass_ReportLabor;
    SetDesignSize(300, 60);
    QWidget* panel = FindFramePanel();
    FCBMulti = new TBorlexCheckBox(panel);
    FCBMulti->setObjectName(u"CBMulti"_s);
    FCBMulti->setText(LocalizedString(4068));
    FCBMulti->setGeometry(8, 6, 284, 20);
    auto* count = new TBorlexLabel(panel);
    count->setObjectName(u"LBCount"_s);
    count->setText(LocalizedStringColon(4069));
    count->setGeometry(8, 32, 190, 20);
    FEDCount = new TBorlexSpinEdit(panel);
    FEDCount->setObjectName(u"EDCount"_s);
    FEDCount->SetSpinValueType(vtInteger);
    FEDCount->SetMinValue(0);
    FEDCount->SetMaxValue(MaxAnalyses);
    FEDCount->setGeometry(200, 30, 80, 22);
    BindCheckBox(this, FCBMulti, R::PropShowMultiAnalyses, ChangeReport);
    BindNumber(this, FEDCount, R::PropMultiAnalysesCount, ChangeReport);
}

void TWFRM_ReportLabor::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDCount->SetIntValue(1);
}

// ---- Laboratory report line

TWFRM_ReportLaborLine::TWFRM_ReportLaborLine(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportLaborDetail;
    using L = TWClass_ReportLaborLine;
    SetDesignSize(300, 252);
    QWidget* panel = FindFramePanel();
    auto* name = new TBorlexLabel(panel);
    name->setObjectName(u"LBName"_s);
    name->setText(LocalizedStringColon(2051));
    name->setGeometry(8, 6, 284, 20);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 26, 284, 22);

    auto* type = new TBorlexGroupBox(panel);
    type->setObjectName(u"GBType"_s);
    type->setTitle(LocalizedString(3682));
    type->setGeometry(4, 54, 292, 140);
    FLineTypeGroup = new QButtonGroup(this);
    constexpr const char16_t* names[] = {u"RBMesParam", u"RBText", u"RBNewPage", u"RBMesProg", u"RBDynCaptions"};
    constexpr uint16_t texts[] = {3683, 1008, 3685, 3331, 4067};
    for (int i = 0; i < 5; ++i) {
        auto* button = new TBorlexRadioButton(type);
        button->setObjectName(QString::fromUtf16(names[i]));
        button->setText(LocalizedString(texts[i]));
        button->setGeometry(8, 20 + i * 23, 276, 20);
        FLineTypes[size_t(i)] = button;
        FLineTypeGroup->addButton(button, i);
    }
    SetControlIdent(FLineTypes[0], L::PropLineType);

    FCBEmptyHeaders = new TBorlexCheckBox(panel);
    FCBEmptyHeaders->setObjectName(u"CBEmptyHeaders"_s);
    FCBEmptyHeaders->setGeometry(8, 200, 20, 20);
    FLBRH = new TBorlexLabel(panel);
    FLBRH->setObjectName(u"LBRH"_s);
    FLBRH->setText(LocalizedString(3347));
    FLBRH->setWordWrap(true);
    FLBRH->setGeometry(28, 198, 264, 30);
    // The label toggles its box.
    FLBRH->installEventFilter(this);
    FCBRDyn = new TBorlexCheckBox(panel);
    FCBRDyn->setObjectName(u"CBRDyn"_s);
    FCBRDyn->setText(LocalizedString(3592));
    FCBRDyn->setGeometry(8, 230, 284, 20);

    BindText(this, FEDName, L::PropLineName, btr_TrimRight, ChangeName, [this] { RefreshClassName(); });
    BindCheckBox(this, FCBEmptyHeaders, L::PropRemoveHeaders, ChangeReport);
    BindCheckBox(this, FCBRDyn, L::PropRepeatDynamicCaptions, ChangeReport);
    connect(FLineTypeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            L* line = Line();
            UpdateEnabling();
            if (InSetup() || !line || line->LineType() == TGReportLaborLine(id))
                return;
            line->SetLineType(TGReportLaborLine(id));
            RefreshClassName();
            line->TreeViewUI_RefreshChildNodes(false);
            PropertyChange(ChangeReport);
        });
    });
}

TWClass_ReportLaborLine* TWFRM_ReportLaborLine::Line() const
{
    return dynamic_cast<TWClass_ReportLaborLine*>(FPropBorlex);
}

void TWFRM_ReportLaborLine::SetupEdits()
{
    const TWClass_ReportLaborLine* line = Line();
    if (!line)
        return;
    // A stored type outside the five shows no choice.
    const auto type = size_t(line->LineType());
    FLineTypeGroup->setExclusive(false);
    for (size_t i = 0; i < FLineTypes.size(); ++i)
        FLineTypes[i]->setChecked(i == type);
    FLineTypeGroup->setExclusive(true);
    UpdateEnabling();
}

void TWFRM_ReportLaborLine::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FLineTypes[size_t(rplb_MesParam)]->setChecked(true);
    UpdateEnabling();
}

void TWFRM_ReportLaborLine::UpdateEnabling()
{
    const bool headers = FLineTypes[size_t(rplb_Text)]->isChecked() ||
                         FLineTypes[size_t(rplb_NewPage)]->isChecked() ||
                         FLineTypes[size_t(rplb_DynamicCaptions)]->isChecked();
    FCBEmptyHeaders->setEnabled(headers);
    FLBRH->setEnabled(headers);
    FCBRDyn->setEnabled(FLineTypes[size_t(rplb_DynamicCaptions)]->isChecked());
}

bool TWFRM_ReportLaborLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FLBRH && event->type() == QEvent::MouseButtonRelease && FCBEmptyHeaders->isEnabled() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        FCBEmptyHeaders->toggle();
    return TW3PropertyFrame::eventFilter(watched, event);
}
