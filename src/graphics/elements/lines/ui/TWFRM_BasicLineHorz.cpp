/*
 * Edits the style, colour and width of a line, the width either in millimetres or in pixels.
 * SetupEdits fills the controls from the line; each handler goes the other way, writing one value
 * to the line and then calling PropertyChange. Handlers do nothing during setup or when the edited
 * object is no TWClass_Line. The two radio buttons decide which width field is enabled, while both
 * widths stay stored in the line.
 */
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"

#include "graphics/elements/lines/TW_Line.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGDIComboBox.h"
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
// The greatest width, 256, is stored as 255, the largest value a byte holds.
constexpr int MaxWidthPixel = 256;

// The field itself refuses, with its message, what is no number within its range; false then.
bool ReadWidth(const TBorlexSpinEdit* edit, double& value)
{
    // Tested before Value() is read, so that an empty or half-typed field never reaches the line.
    if (edit->IsEmpty() || !edit->HasValidText())
        return false;
    value = edit->Value();
    // The callers narrow the result to 16 or 8 bits and rely on this range: 100 mm becomes 10000,
    // and 256 pixels become 255.
    return value >= edit->MinValue() && value <= edit->MaxValue();
}

} // namespace TWFRM_BasicLineHorzDetail

TWFRM_BasicLineHorz::TWFRM_BasicLineHorz(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_BasicLineHorzDetail;
    SetDesignSize(320, 62);
    QWidget* panel = FindFramePanel();
    FCBStyle = new TBorlexGDIComboBox(panel);
    FCBStyle->setObjectName(u"CBStyle"_s);
    FCBStyle->setGeometry(8, 6, 150, 22);
    FCBStyle->SetGDIStyle(sbsLine);
    SetControlIdent(FCBStyle, TWClass_Line::PropStyle);
    FCBStyle->OnChange = [this] { StyleChanged(); };
    FCBColor = new TBorlexGDIComboBox(panel);
    FCBColor->setObjectName(u"CBColor"_s);
    FCBColor->setGeometry(166, 6, 80, 22);
    FCBColor->SetGDIStyle(sbsColor);
    FCBColor->SetCustomColorStyle(true);
    SetControlIdent(FCBColor, TWClass_Line::PropColor);
    FCBColor->OnChange = [this] { ColorChanged(); };

    FRBmm = new TBorlexRadioButton(panel);
    FRBmm->setObjectName(u"RBmm"_s);
    FRBmm->setText(u"mm"_s);
    FRBmm->setGeometry(8, 36, 48, 18);
    FEdWidthHMM = new TBorlexSpinEdit(panel);
    FEdWidthHMM->setObjectName(u"EdWidthHMM"_s);
    FEdWidthHMM->setGeometry(58, 34, 64, 22);
    FEdWidthHMM->SetSpinValueType(vtFloat);
    FEdWidthHMM->SetFloatDecimals(2);
    FEdWidthHMM->SetMinValue(0);
    FEdWidthHMM->SetMaxValue(MaxWidthMm);
    FEdWidthHMM->SetIncrement(0.05);
    SetControlIdent(FEdWidthHMM, TWClass_Line::PropWidthHMM);

    FRBPixel = new TBorlexRadioButton(panel);
    FRBPixel->setObjectName(u"RBPixel"_s);
    FRBPixel->setText(u"Pixel"_s);
    FRBPixel->setGeometry(166, 36, 52, 18);
    FEdWidthPixel = new TBorlexSpinEdit(panel);
    FEdWidthPixel->setObjectName(u"EdWidthPixel"_s);
    FEdWidthPixel->setGeometry(220, 34, 56, 22);
    FEdWidthPixel->SetSpinValueType(vtInteger);
    FEdWidthPixel->SetMinValue(MinWidthPixel);
    FEdWidthPixel->SetMaxValue(MaxWidthPixel);
    SetControlIdent(FEdWidthPixel, TWClass_Line::PropWidth);

    // The group makes the two buttons exclusive. Its idClicked comes from user clicks and not from
    // setChecked, so code that sets the buttons has to call EnableWidths itself.
    auto* units = new QButtonGroup(this);
    units->addButton(FRBmm, 0);
    units->addButton(FRBPixel, 1);
    connect(units, &QButtonGroup::idClicked, this, [this] { UnitChanged(); });
    // Typing and OnScaleValueChanged both end in the same handler, which may therefore run again
    // for an unchanged value; its comparison with the stored width stops a needless
    // PropertyChange.
    connect(FEdWidthHMM->Editor(), &QLineEdit::editingFinished, this, [this] { WidthHMMChanged(); });
    FEdWidthHMM->OnScaleValueChanged = [this] { WidthHMMChanged(); };
    connect(FEdWidthPixel->Editor(), &QLineEdit::editingFinished, this, [this] { WidthPixelChanged(); });
    FEdWidthPixel->OnScaleValueChanged = [this] { WidthPixelChanged(); };
}

TWClass_Line* TWFRM_BasicLineHorz::EditedLine() const
{
    // Null when the edited object is not a line, which every caller has to test.
    return dynamic_cast<TWClass_Line*>(FPropBorlex);
}

void TWFRM_BasicLineHorz::SetupEdits()
{
    const TWClass_Line* line = EditedLine();
    if (!line)
        return;
    FCBStyle->SetGDIIndex(line->Style());
    FCBColor->SetGDIColor(uint32_t(line->Color()));
    // An exclusive group ignores unchecking its checked button, so it is the call with true that
    // does the switching; both calls together cover either unit.
    FRBmm->setChecked(line->ExtendedPen());
    FRBPixel->setChecked(!line->ExtendedPen());
    // Stored hundredths are shown as millimetres, 25 as 0.25; the pixel width is shown one higher
    // than stored, 0 as 1.
    FEdWidthHMM->SetValue(line->WidthHMM() / 100.0);
    FEdWidthPixel->SetIntValue(line->Width() + 1);
    EnableWidths();
}

void TWFRM_BasicLineHorz::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample values below are for display only; the guard, with the InSetup() tests in the
    // handlers, keeps them out of the line.
    const TSetupGuard guard(this);
    FCBStyle->SetGDIIndex(1);
    // Blue (0x00BBGGRR).
    FCBColor->SetGDIColor(0xFF0000);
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
    // A negative index means no style is chosen; cast to a byte, -1 would be stored as 255.
    if (InSetup() || !line || FCBStyle->GDIIndex() < 0)
        return;
    line->SetStyle(uint8_t(FCBStyle->GDIIndex()));
    PropertyChange(201);
}

void TWFRM_BasicLineHorz::ColorChanged()
{
    TWClass_Line* line = EditedLine();
    if (InSetup() || !line)
        return;
    line->SetColor(int32_t(FCBColor->GDIColor()));
    PropertyChange(201);
}

void TWFRM_BasicLineHorz::UnitChanged()
{
    // Comes before the early return, so that the enabled field follows the chosen button even when
    // nothing is written to the line.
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
    // Asked before the rounding below; when it returns true, the line keeps its width.
    if (RefuseSurplusDecimals(FEdWidthHMM, 100, line->WidthHMM() / 100.0))
        return;
    // Hundredths of a millimetre, as typed.
    const auto width = static_cast<uint16_t>(std::nearbyint(mm * 100));
    // Rounding matters here: 0.29 * 100 lies just below 29 as a double, and a plain cast would
    // store 28.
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
    // The reverse of the + 1 in SetupEdits. ReadWidth has already refused 0, which would otherwise
    // wrap round to 255.
    const auto width = static_cast<uint8_t>(std::lround(pixels) - 1);
    if (width == line->Width())
        return;
    line->SetWidth(width);
    PropertyChange(201);
}
