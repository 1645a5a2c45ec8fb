#include "graphics/documents/ui/TWFRM_PaperSize.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/TW_PaperSize.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMPaperSizeDetail {

constexpr double CentimetresPerInch = 2.54;
// The object model's code for "the selected object's name changed".
constexpr uint16_t ChangeName = 208;

} // namespace TWFRMPaperSizeDetail

TWFRM_PaperSize::TWFRM_PaperSize(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(240, 176);
    QWidget* panel = FindFramePanel();
    FLblName = new TBorlexLabel(panel);
    FLblName->setObjectName(u"lbl_Name"_s);
    FLblName->move(8, 4);
    FLblName->SetCaption(LocalizedString(1087));
    FTbxName = new TBorlexEdit(panel);
    FTbxName->setObjectName(u"tbx_Name"_s);
    FTbxName->setGeometry(8, 22, 224, 21);
    FLblUnit = new TBorlexLabel(panel);
    FLblUnit->setObjectName(u"lbl_Unit"_s);
    FLblUnit->move(8, 52);
    FLblUnit->SetCaption(LocalizedStringColon(1262));
    FRbtMetric = new TBorlexRadioButton(panel);
    FRbtMetric->setObjectName(u"rbt_Metric"_s);
    FRbtMetric->setText(LocalizedString(4333));
    FRbtMetric->move(80, 50);
    FRbtMetric->adjustSize();
    FRbtUs = new TBorlexRadioButton(panel);
    FRbtUs->setObjectName(u"rbt_Us"_s);
    FRbtUs->setText(LocalizedString(8857));
    FRbtUs->move(156, 50);
    FRbtUs->adjustSize();
    FTbxHeight = AddSpinEdit(u"Height"_s, 1051, TWClass_PaperSize::PropHeight, 80);
    FTbxWidth = AddSpinEdit(u"Width"_s, 1242, TWClass_PaperSize::PropWidth, 124);
    connect(FTbxName, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        FPropBorlex->SetPVString(TWClass_PaperSize::PropName, FTbxName->text());
        RefreshClassName();
        PropertyChange(TWFRMPaperSizeDetail::ChangeName);
    });
    connect(FRbtMetric, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SwitchUnit(true);
    });
    connect(FRbtUs, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SwitchUnit(false);
    });
}

TBorlexSpinEdit* TWFRM_PaperSize::AddSpinEdit(const QString& name, uint16_t caption, uint8_t ident, int top)
{
    auto* label = new TBorlexLabel(FindFramePanel());
    label->setObjectName(u"lbl_"_s + name);
    label->move(8, top);
    label->SetCaption(LocalizedStringColon(caption));
    auto* edit = new TBorlexSpinEdit(FindFramePanel());
    edit->setObjectName(u"tbx_"_s + name);
    edit->setGeometry(8, top + 18, 120, 21);
    edit->SetSpinValueType(vtFloat);
    connect(edit->Editor(), &QLineEdit::textChanged, this, [this, edit, ident] { SideChanged(edit, ident); });
    return edit;
}

void TWFRM_PaperSize::SetupEdits()
{
    using namespace TWFRMPaperSizeDetail;
    if (!FPropBorlex)
        return;
    FTbxName->setText(FPropBorlex->GetPVString(TWClass_PaperSize::PropName));
    FRbtMetric->setChecked(ShowMetric);
    FRbtUs->setChecked(!ShowMetric);
    for (TBorlexSpinEdit* edit : {FTbxHeight, FTbxWidth}) {
        edit->SetFloatDecimals(ShowMetric ? 1 : 2);
        edit->SetMinValue(ShowMetric ? 1 : 1 / CentimetresPerInch);
        edit->SetMaxValue(ShowMetric ? 1000 : 1000 / CentimetresPerInch);
    }
    FTbxHeight->SetValue(FPropBorlex->GetPVReal(TWClass_PaperSize::PropHeight));
    FTbxWidth->SetValue(FPropBorlex->GetPVReal(TWClass_PaperSize::PropWidth));
}

bool TWFRM_PaperSize::FrameIsValid(bool showErrorMessage)
{
    // The object keeps centimetres; inches are a view of the frame only.
    if (!ShowMetric && FPropBorlex) {
        ScaleSides(TWFRMPaperSizeDetail::CentimetresPerInch);
        ShowMetric = true;
        RunSetupEdits();
    }
    return TW3PropertyFrame::FrameIsValid(showErrorMessage);
}

void TWFRM_PaperSize::SwitchUnit(bool metric)
{
    if (InSetup() || !FPropBorlex || metric == ShowMetric)
        return;
    ScaleSides(metric ? TWFRMPaperSizeDetail::CentimetresPerInch
                      : 1 / TWFRMPaperSizeDetail::CentimetresPerInch);
    ShowMetric = metric;
    RunSetupEdits();
}

void TWFRM_PaperSize::ScaleSides(double factor)
{
    for (const uint8_t ident : {TWClass_PaperSize::PropHeight, TWClass_PaperSize::PropWidth})
        FPropBorlex->SetPVReal(ident, FPropBorlex->GetPVReal(ident) * factor);
}

void TWFRM_PaperSize::SideChanged(TBorlexSpinEdit* edit, uint8_t ident)
{
    if (InSetup() || !FPropBorlex || edit->IsEmpty())
        return;
    FPropBorlex->SetPVReal(ident, edit->Value());
}
