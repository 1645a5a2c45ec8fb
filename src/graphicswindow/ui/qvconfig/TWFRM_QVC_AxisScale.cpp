/*
 * Edits how an axis is divided: either by a step between main divisions or by their count, plus
 * the number of help ticks. The two radio buttons choose the kind, and Enable opens just the field
 * that belongs to it. Typed values are checked, written back into their field and stored, and
 * PropertyChange follows when the stored value really changes. Writing to the fields from code
 * runs under TSetupGuard in the handlers, so it does not start them again.
 */
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisScale.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_AxisScale.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMQVCAxisScaleDetail {

constexpr uint16_t TextMainDivisions = 1220;
constexpr uint16_t TextOr = 3190;
constexpr uint16_t TextDivisionCount = 3191;
constexpr uint16_t TextHelpTicks = 1227;

// With decimals at 0 the field takes integers; with maxLength at 0 the editor keeps its own length
// limit.
TBorlexSpinEdit* AxisScaleSpin(QWidget* panel, const QString& name, int y, double min, double max, int decimals,
                               int maxLength)
{
    auto* spin = new TBorlexSpinEdit(panel);
    spin->setObjectName(name);
    spin->setGeometry(220, y, 90, 22);
    spin->SetSpinValueType(decimals > 0 ? vtFloat : vtInteger);
    if (decimals > 0)
        spin->SetFloatDecimals(uint8_t(decimals));
    spin->SetMinValue(min);
    spin->SetMaxValue(max);
    spin->SetIncrement(1);
    if (maxLength > 0)
        spin->Editor()->setMaxLength(maxLength);
    return spin;
}

} // namespace TWFRMQVCAxisScaleDetail

TWFRM_QVC_AxisScale::TWFRM_QVC_AxisScale(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVCAxisScaleDetail;
    SetDesignSize(320, 124);
    QWidget* panel = FindFramePanel();
    FRBMain = new TBorlexRadioButton(panel);
    FRBMain->setObjectName(u"RBMain"_s);
    FRBMain->setText(LocalizedStringColon(TextMainDivisions));
    FRBMain->setGeometry(8, 8, 200, 20);
    FREEdit = AxisScaleSpin(panel, u"REEdit"_s, 6, 0, 1000000, 6, 0);
    FREEdit->setAccessibleName(LocalizedString(TextMainDivisions));
    FLBOder = new TBorlexLabel(panel);
    FLBOder->setObjectName(u"LBOder"_s);
    FLBOder->move(28, 34);
    FLBOder->SetCaption(LocalizedString(TextOr));
    FRBAnzahl = new TBorlexRadioButton(panel);
    FRBAnzahl->setObjectName(u"RBAnzahl"_s);
    FRBAnzahl->setText(LocalizedStringColon(TextDivisionCount));
    FRBAnzahl->setGeometry(8, 56, 200, 20);
    // At least one main division is required, whereas the help ticks below may be 0.
    FEdAnzahlMain = AxisScaleSpin(panel, u"EdAnzahlMain"_s, 54, 1, 50, 0, 2);
    FEdAnzahlMain->setAccessibleName(LocalizedString(TextDivisionCount));
    FLBHelp = new TBorlexLabel(panel);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->move(8, 90);
    FLBHelp->SetCaption(LocalizedString(TextHelpTicks));
    FEdHelp = AxisScaleSpin(panel, u"EdHelp"_s, 86, 0, 50, 0, 2);
    FEdHelp->setAccessibleName(LocalizedString(TextHelpTicks));
    FLBHelp->setBuddy(FEdHelp);
    // The group makes the two radio buttons exclusive and is owned by the page. KindClicked reads
    // the buttons and ignores the ids.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(FRBMain, 0);
    kinds->addButton(FRBAnzahl, 1);
    setTabOrder(FRBAnzahl, FRBMain);
    setTabOrder(FRBMain, FREEdit);
    setTabOrder(FREEdit, FEdAnzahlMain);
    setTabOrder(FEdAnzahlMain, FEdHelp);

    connect(kinds, &QButtonGroup::idClicked, this, [this] { KindClicked(); });
    connect(FREEdit->Editor(), &QLineEdit::editingFinished, this, [this] { StepTyped(); });
    FREEdit->OnScaleValueChanged = [this] { StepTyped(); };
    // The pointer is captured by value; a reference to the loop variable would be invalid once the
    // loop has ended.
    for (TBorlexSpinEdit* count : {FEdAnzahlMain, FEdHelp}) {
        connect(count->Editor(), &QLineEdit::editingFinished, this, [this, count] { CountTyped(count); });
        count->OnScaleValueChanged = [this, count] { CountTyped(count); };
    }
}

TWClass_QVC_AxisScale* TWFRM_QVC_AxisScale::Scale() const
{
    return dynamic_cast<TWClass_QVC_AxisScale*>(FPropBorlex);
}

void TWFRM_QVC_AxisScale::SetupEdits()
{
    const TWClass_QVC_AxisScale* scale = Scale();
    if (!scale)
        return;
    // Both calls are needed. An exclusive group refuses to uncheck its checked button, so when the
    // step is chosen the first call may do nothing, and checking the other button then clears it.
    FRBAnzahl->setChecked(scale->UseMainTick());
    FRBMain->setChecked(!scale->UseMainTick());
    FREEdit->SetValue(scale->Step());
    FEdAnzahlMain->SetIntValue(scale->MainTick());
    FEdHelp->SetIntValue(scale->HelpTick());
    // Must follow the radio buttons, because it reads their state.
    Enable();
}

// Without a scale setting all fields are disabled. Otherwise the choice of kind and the help ticks
// are open, and of the step and count fields just the chosen one.
void TWFRM_QVC_AxisScale::Enable()
{
    const bool writable = Scale() && ShowEnabled();
    FRBMain->setEnabled(writable);
    FRBAnzahl->setEnabled(writable);
    FREEdit->setEnabled(writable && FRBMain->isChecked());
    FEdAnzahlMain->setEnabled(writable && FRBAnzahl->isChecked());
    FEdHelp->setEnabled(writable);
}

void TWFRM_QVC_AxisScale::KindClicked()
{
    TWClass_QVC_AxisScale* scale = Scale();
    if (!scale || InSetup())
        return;
    // One flag holds the choice: true for the count, false for the step. The value of the kind not
    // chosen stays stored, so switching back brings it up again.
    scale->SetUseMainTick(FRBAnzahl->isChecked());
    Enable();
    PropertyChange(AreaChange);
}

void TWFRM_QVC_AxisScale::StepTyped()
{
    TWClass_QVC_AxisScale* scale = Scale();
    if (!scale || InSetup())
        return;
    // A text that is no number is refused: the stored step comes back.
    if (FREEdit->IsEmpty() || !FREEdit->HasValidText() || !std::isfinite(FREEdit->Value())) {
        const TSetupGuard guard(this);
        FREEdit->SetValue(scale->Step());
        return;
    }
    const double step = FREEdit->CheckedValue();
    {
        // CheckedValue may differ from the typed text, so the field is made to show the number
        // that gets stored.
        const TSetupGuard guard(this);
        FREEdit->SetValue(step);
    }
    // Leaving the field without a change also ends up here and must not be reported.
    if (step == scale->Step())
        return;
    scale->SetStep(step);
    PropertyChange(AreaChange);
}

// Serves both count fields and tells them apart by the pointer. Limits come from the field itself:
// in the main field 0 becomes 1 and 75 becomes 50, while the help field keeps 0. Limiting first
// also keeps the result within uint8_t.
void TWFRM_QVC_AxisScale::CountTyped(TBorlexSpinEdit* edit)
{
    TWClass_QVC_AxisScale* scale = Scale();
    if (!scale || InSetup())
        return;
    const bool main = edit == FEdAnzahlMain;
    const uint8_t stored = main ? scale->MainTick() : scale->HelpTick();
    // Checked before any rounding, since a value that is not finite has no usable integer.
    if (edit->IsEmpty() || !edit->HasValidText() || !std::isfinite(edit->Value())) {
        const TSetupGuard guard(this);
        edit->SetIntValue(stored);
        return;
    }
    // Counts beyond the field's range are limited to it.
    const auto count = uint8_t(std::lround(std::clamp(edit->Value(), edit->MinValue(), edit->MaxValue())));
    {
        // Shows the limited count in place of the typed one, even when it equals the stored count
        // and nothing else happens.
        const TSetupGuard guard(this);
        edit->SetIntValue(count);
    }
    if (count == stored)
        return;
    if (main)
        scale->SetMainTick(count);
    else
        scale->SetHelpTick(count);
    PropertyChange(AreaChange);
}

void TWFRM_QVC_AxisScale::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Sample values for the help mode go into the controls alone; the setting is not touched.
    // Checking the count button clears the step button through the group, which fits the disabled
    // step field.
    const TSetupGuard guard(this);
    FREEdit->SetValue(10);
    FREEdit->setEnabled(false);
    FRBAnzahl->setChecked(true);
    FEdAnzahlMain->SetIntValue(5);
}
