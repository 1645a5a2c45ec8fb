#include "reports/ui/TWFRM_ReportLabor.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/ui/ReportProgrammeList.h"

#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace TWFRMReportLaborDetail {

constexpr uint16_t ChangeReport = 203;
constexpr uint16_t ChangeName = 293;
// The count is stored in 16 bits.
constexpr int MaxAnalyses = 65535;
constexpr uint16_t TextDataTypes = 2380;
constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextDataType = 6420;
constexpr int32_t DataTypeImage = 122;
// The significant figures are stored in one byte.
constexpr int MaxFigures = 255;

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

// ---- Laboratory programme line

TWFRM_ReportLaborLineMesProg::TWFRM_ReportLaborLineMesProg(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportLaborDetail;
    using M = TWClass_ReportLaborLineMesProg;
    SetDesignSize(300, 140);
    QWidget* panel = FindFramePanel();
    auto* dataType = new TBorlexLabel(panel);
    dataType->setObjectName(u"LBDatType"_s);
    dataType->setText(LocalizedStringColon(TextDataType));
    dataType->setGeometry(8, 6, 284, 20);
    FLegend = new TBorlexImage(panel);
    FLegend->setObjectName(u"Leg1"_s);
    FLegend->setGeometry(8, 30, 16, 16);
    FEditDatType = new TBorlexButtonEdit(panel);
    FEditDatType->setObjectName(u"Edit_DatType"_s);
    FEditDatType->setGeometry(28, 26, 264, 22);
    FEditDatType->SetButtonGlyph(btglyph_3Dots);
    FEditDatType->SetButtonHint(LocalizedString(TextDataTypes));
    SetControlIdent(FEditDatType, M::PropDatType);
    FEditDatType->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseDataType(); }); };
    auto* programme = new TBorlexLabel(panel);
    programme->setObjectName(u"LBMessprogramm"_s);
    programme->setText(LocalizedStringColon(6569));
    programme->setGeometry(8, 52, 284, 20);
    FCbxMessprogramm = new TBorlexComboBox(panel);
    FCbxMessprogramm->setObjectName(u"Cbx_Messprogramm"_s);
    FCbxMessprogramm->setGeometry(8, 72, 284, 22);
    SetControlIdent(FCbxMessprogramm, M::PropMesProgName);
    FCbxUseSignifikant = new TBorlexCheckBox(panel);
    FCbxUseSignifikant->setObjectName(u"cbx_UseSignifikant"_s);
    FCbxUseSignifikant->setText(LocalizedString(5697));
    FCbxUseSignifikant->setGeometry(8, 106, 210, 20);
    FTbxSignifikantAnzahl = new TBorlexSpinEdit(panel);
    FTbxSignifikantAnzahl->setObjectName(u"tbx_SignifikantAnzahl"_s);
    FTbxSignifikantAnzahl->SetSpinValueType(vtInteger);
    FTbxSignifikantAnzahl->SetMinValue(0);
    FTbxSignifikantAnzahl->SetMaxValue(MaxFigures);
    FTbxSignifikantAnzahl->setGeometry(222, 104, 70, 22);

    // A typed data type is taken when the field is left and only when the user typed.
    connect(FEditDatType, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { StoreDataType(true); }); });
    connect(FCbxMessprogramm, &QComboBox::currentIndexChanged, this, [this](int index) {
        ApplicationRunGuarded([&] {
            M* line = Programme();
            if (InSetup() || !line || index < 0)
                return;
            const QString programme = ProgrammeOfEntry(FCbxMessprogramm, index);
            if (programme == line->MesProgName())
                return;
            line->SetMesProgName(programme);
            RefreshCaptions();
            PropertyChange(ChangeReport);
        });
    });
    // The spin edit follows the box.
    BindCheckBox(this, FCbxUseSignifikant, M::PropUseSignifikant, ChangeReport, [this] { RunSetupEdits(); });
    BindNumber(this, FTbxSignifikantAnzahl, M::PropSignifikantAnzahl, ChangeReport);
}

TWClass_ReportLaborLineMesProg* TWFRM_ReportLaborLineMesProg::Programme() const
{
    return dynamic_cast<TWClass_ReportLaborLineMesProg*>(FPropBorlex);
}

void TWFRM_ReportLaborLineMesProg::SetupEdits()
{
    using namespace TWFRMReportLaborDetail;
    const TWClass_ReportLaborLineMesProg* line = Programme();
    if (!line)
        return;
    SetupTableListEntry(line->DatType(), DataTypeImage, FEditDatType, FLegend,
                        TWClass_ReportLaborLineMesProg::PropDatType, {});
    // A data type the report does not offer stands in brackets.
    if (FEditDatType->text().isEmpty() && !line->DatType().isEmpty())
        FEditDatType->setText(u'[' + line->DatType() + u']');
    FillProgrammeList(FCbxMessprogramm, line->DatType(), line->MesProgName());
    FTbxSignifikantAnzahl->setEnabled(line->UseSignifikant());
}

void TWFRM_ReportLaborLineMesProg::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditDatType->setText(LocalizedString(TWFRMReportLaborDetail::TextDataType));
}

void TWFRM_ReportLaborLineMesProg::RefreshCaptions()
{
    RefreshClassName();
    if (TW_Borlex* line = FPropBorlex ? FPropBorlex->GetParentClass(TWClass_ReportLaborLine::StaticClass()) : nullptr)
        line->TreeViewUI_RefreshNodeName();
}

void TWFRM_ReportLaborLineMesProg::StoreDataType(bool typed)
{
    TWClass_ReportLaborLineMesProg* line = Programme();
    // Leaving the field unchanged keeps the stored data type, whatever the entry shows.
    if (InSetup() || !line || (typed && !FEditDatType->isModified()))
        return;
    FEditDatType->setModified(false);
    const QString dataType = Ext_LastBracketContent(FEditDatType->text(), u'[', u']');
    if (dataType == line->DatType())
        return;
    line->SetDatType(dataType);
    {
        const TSetupGuard guard(this);
        FillProgrammeList(FCbxMessprogramm, line->DatType(), line->MesProgName());
    }
    RefreshCaptions();
    PropertyChange(TWFRMReportLaborDetail::ChangeReport);
}

void TWFRM_ReportLaborLineMesProg::ChooseDataType()
{
    using namespace TWFRMReportLaborDetail;
    TWClass_ReportLaborLineMesProg* line = Programme();
    if (!line || InSetup() || ShowDisabled())
        return;
    QString entry = line->DatType();
    if (!SelectTableDialog(line, TWClass_ReportLaborLineMesProg::PropDatType, DataTypeImage, GetCenterPos(), entry,
                           LocalizedString(TextDataTypes), LocalizedString(TextDataSource), {}))
        return;
    // The edit shows the entry, and its data type is stored as if typed.
    SetTableListEntry(entry, FEditDatType, FLegend);
    StoreDataType(false);
}
