#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"

#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRM_BasicLineHorzDetail {

// Hundredths of a millimetre are stored in 16 bits; wider lines are no lines of a page.
constexpr double MaxWidthMm = 100;
// Pixel widths are stored less one in a byte.
constexpr int MinWidthPixel = 1;
constexpr int MaxWidthPixel = 256;

// The field itself refuses, with its message, what is no number within its range; false then.
bool ReadWidth(const TBorlexSpinEdit* edit, double& value)
{
    if (edit->IsEmpty() || !edit->HasValidText())
        return false;
    value = edit->Value();
    return value >= edit->MinValue() && value <= edit->MaxValue();
}

} // namespace TWFRM_BasicLineHorzDetail

TWFRM_BasicLineHorz::TWFRM_BasicLineHorz(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_BasicLineHorzDetail;
    SetDesignSize(320, 34);
    QWidget* panel = FindFramePanel();
    FCBStyle = new TBorlexCBDropDownList(panel);
    FCBStyle->setObjectName(u"CBStyle"_s);
    FCBStyle->setGeometry(8, 6, 100, 22);
    SetControlIdent(FCBStyle, TWClass_Line::PropStyle);
    FillStyles();

    FRBmm = new TBorlexRadioButton(panel);
    FRBmm->setObjectName(u"RBmm"_s);
    FRBmm->setText(u"mm"_s);
    FRBmm->setGeometry(114, 8, 44, 18);
    FEdWidthHMM = new TBorlexSpinEdit(panel);
    FEdWidthHMM->setObjectName(u"EdWidthHMM"_s);
    FEdWidthHMM->setGeometry(158, 6, 56, 22);
    FEdWidthHMM->SetSpinValueType(vtFloat);
    FEdWidthHMM->SetFloatDecimals(2);
    FEdWidthHMM->SetMinValue(0);
    FEdWidthHMM->SetMaxValue(MaxWidthMm);
    FEdWidthHMM->SetIncrement(0.05);
    SetControlIdent(FEdWidthHMM, TWClass_Line::PropWidthHMM);

    FRBPixel = new TBorlexRadioButton(panel);
    FRBPixel->setObjectName(u"RBPixel"_s);
    FRBPixel->setText(u"Pixel"_s);
    FRBPixel->setGeometry(220, 8, 48, 18);
    FEdWidthPixel = new TBorlexSpinEdit(panel);
    FEdWidthPixel->setObjectName(u"EdWidthPixel"_s);
    FEdWidthPixel->setGeometry(268, 6, 44, 22);
    FEdWidthPixel->SetSpinValueType(vtInteger);
    FEdWidthPixel->SetMinValue(MinWidthPixel);
    FEdWidthPixel->SetMaxValue(MaxWidthPixel);
    SetControlIdent(FEdWidthPixel, TWClass_Line::PropWidth);

    auto* units = new QButtonGroup(this);
    units->addButton(FRBmm, 0);
    units->addButton(FRBPixel, 1);
    connect(FCBStyle, &QComboBox::activated, this, [this] { StyleChanged(); });
    connect(units, &QButtonGroup::idClicked, this, [this] { UnitChanged(); });
    connect(FEdWidthHMM->Editor(), &QLineEdit::editingFinished, this, [this] { WidthHMMChanged(); });
    FEdWidthHMM->OnScaleValueChanged = [this] { WidthHMMChanged(); };
    connect(FEdWidthPixel->Editor(), &QLineEdit::editingFinished, this, [this] { WidthPixelChanged(); });
    FEdWidthPixel->OnScaleValueChanged = [this] { WidthPixelChanged(); };
}

TWClass_Line* TWFRM_BasicLineHorz::EditedLine() const
{
    return dynamic_cast<TWClass_Line*>(FPropBorlex);
}

void TWFRM_BasicLineHorz::FillStyles()
{
    FCBStyle->clear();
    const TWClass_PenStylePalette* palette = PenStylePalette();
    for (qsizetype i = 0; palette && palette->PenStyle(i); ++i)
        FCBStyle->addItem(palette->GetPenStyleName(i));
}

void TWFRM_BasicLineHorz::SetupEdits()
{
    const TWClass_Line* line = EditedLine();
    if (!line)
        return;
    if (FCBStyle->count() == 0)
        FillStyles();
    FCBStyle->setCurrentIndex(line->Style() < FCBStyle->count() ? line->Style() : -1);
    FRBmm->setChecked(line->ExtendedPen());
    FRBPixel->setChecked(!line->ExtendedPen());
    FEdWidthHMM->SetValue(line->WidthHMM() / 100.0);
    FEdWidthPixel->SetIntValue(line->Width() + 1);
    EnableWidths();
}

void TWFRM_BasicLineHorz::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FCBStyle->setCurrentIndex(FCBStyle->count() > 1 ? 1 : -1);
    FRBmm->setChecked(true);
    FEdWidthHMM->SetValue(0.1);
    FEdWidthPixel->SetIntValue(1);
    EnableWidths();
}

void TWFRM_BasicLineHorz::EnableWidths()
{
    FEdWidthHMM->setEnabled(FRBmm->isChecked());
    FEdWidthPixel->setEnabled(FRBPixel->isChecked());
}

void TWFRM_BasicLineHorz::StyleChanged()
{
    TWClass_Line* line = EditedLine();
    if (InSetup() || !line || FCBStyle->currentIndex() < 0)
        return;
    line->SetStyle(uint8_t(FCBStyle->currentIndex()));
    PropertyChange(201);
}

void TWFRM_BasicLineHorz::UnitChanged()
{
    EnableWidths();
    TWClass_Line* line = EditedLine();
    if (InSetup() || !line || line->ExtendedPen() == FRBmm->isChecked())
        return;
    line->SetExtendedPen(FRBmm->isChecked());
    PropertyChange(201);
}

void TWFRM_BasicLineHorz::WidthHMMChanged()
{
    TWClass_Line* line = EditedLine();
    double mm = 0;
    if (InSetup() || !line || !TWFRM_BasicLineHorzDetail::ReadWidth(FEdWidthHMM, mm))
        return;
    // Hundredths of a millimetre; halves go to the even hundredth.
    const auto width = static_cast<uint16_t>(std::nearbyint(mm * 100));
    if (width == line->WidthHMM())
        return;
    line->SetWidthHMM(width);
    PropertyChange(201);
}

void TWFRM_BasicLineHorz::WidthPixelChanged()
{
    TWClass_Line* line = EditedLine();
    double pixels = 0;
    if (InSetup() || !line || !TWFRM_BasicLineHorzDetail::ReadWidth(FEdWidthPixel, pixels))
        return;
    const auto width = static_cast<uint8_t>(std::lround(pixels) - 1);
    if (width == line->Width())
        return;
    line->SetWidth(width);
    PropertyChange(201);
}
