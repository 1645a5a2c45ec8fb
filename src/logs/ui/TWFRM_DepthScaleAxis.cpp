/*
 * Edits the axis settings of a depth scale through a table of control rows, with special treatment
 * for the settings that depend on each other. HandleChange takes over direction, user range and
 * cross-section height, since a change to one of them can alter the others, and returns false for
 * the remaining rows. The user range is entered in a pop-up, which EditRange opens, checks and
 * writes back. After such a coupled change the controls are refilled from the axis under a
 * TSetupGuard, so that the refill is not mistaken for input. UpdateEnabled then derives from the
 * axis and its graphic element which controls can be used.
 */
#include "logs/ui/TWFRM_DepthScaleAxis.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_DepthScaleAxis.h"

#include <QWidget>

#include <iterator>

namespace TWFRMDepthScaleAxisDetail {

using enum TLogControlKind;
using A = TWClass_DepthScaleAxis;

// These codes stand in the rows and are handed to PropertyChange. Only the number of help ticks
// gets by with a redraw; the other rows that hold a value use the calculate code.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t TextUserDefined = 1219;
constexpr uint16_t TextToAboveFrom = 1222;
constexpr uint16_t TextFromAboveTo = 1223;

// One row per control: the table is read across.
// clang-format off
constexpr TLogPageRow Rows[] = {
    {.Name = "LBRelation", .Kind = Label, .Caption = 1215, .Suffix = ":", .Left = 8, .Top = 6},
    {.Name = "RBDown", .Kind = Radio, .Caption = 1216, .Ident = A::PropDirection, .Code = ChangeCalculate, .Left = 16, .Top = 24, .Width = 90, .Value = 0},
    {.Name = "RBUp", .Kind = Radio, .Caption = 1217, .Ident = A::PropDirection, .Code = ChangeCalculate, .Left = 110, .Top = 24, .Width = 90, .Value = 1},
    {.Name = "RBAbsolute", .Kind = Radio, .Caption = 1218, .Ident = A::PropDirection, .Code = ChangeCalculate, .Left = 204, .Top = 24, .Width = 90, .Value = 2},
    {.Name = "CBAngle", .Kind = Check, .Caption = 5819, .Ident = A::PropUseObjectAngle, .Code = ChangeCalculate, .Left = 8, .Top = 50, .Width = 284},
    {.Name = "CBStartByNull", .Kind = Check, .Caption = 1023, .Ident = A::PropStartByNull, .Code = ChangeCalculate, .Left = 8, .Top = 72, .Width = 284},
    {.Name = "CBCrossSection", .Kind = Check, .Caption = 4308, .Ident = A::PropCrossSectionHeight, .Code = ChangeCalculate, .Left = 8, .Top = 94, .Width = 284},
    {.Name = "CBUserRange", .Kind = Check, .Caption = TextUserDefined, .Ident = A::PropUserRange, .Code = ChangeCalculate, .Left = 8, .Top = 116, .Width = 284, .Pops = true},
    {.Name = "LBFrom", .Kind = Label, .Caption = 1149, .Suffix = ":", .Left = 24, .Top = 142},
    {.Name = "EDFrom", .Kind = Spin, .Ident = A::PropRangeFrom, .Code = ChangeCalculate, .Left = 60, .Top = 140, .Width = 80, .Min = -10000, .Max = 100000, .Decimals = 3, .Pops = true},
    {.Name = "LBTo", .Kind = Label, .Caption = 1150, .Suffix = ":", .Left = 150, .Top = 142},
    {.Name = "EDTo", .Kind = Spin, .Ident = A::PropRangeTo, .Code = ChangeCalculate, .Left = 180, .Top = 140, .Width = 80, .Min = -10000, .Max = 100000, .Decimals = 3, .Pops = true},
    {.Name = "LBRangeUnit", .Kind = Label, .Suffix = "m", .Left = 266, .Top = 142},
    {.Name = "RBStep", .Kind = Radio, .Caption = 1220, .Ident = A::PropUseAnzahlHaupt, .Code = ChangeCalculate, .Left = 8, .Top = 170, .Width = 150, .Value = 0},
    {.Name = "EDStep", .Kind = Spin, .Ident = A::PropStep, .Code = ChangeCalculate, .Left = 206, .Top = 170, .Width = 80, .Min = 0.001, .Max = 10000, .Decimals = 3},
    {.Name = "LBStepUnit", .Kind = Label, .Suffix = "m", .Left = 290, .Top = 172},
    {.Name = "LBOr", .Kind = Label, .Caption = 3190, .Left = 8, .Top = 196},
    {.Name = "RBAnzahl", .Kind = Radio, .Caption = 3191, .Ident = A::PropUseAnzahlHaupt, .Code = ChangeCalculate, .Left = 8, .Top = 214, .Width = 196, .Value = 1},
    {.Name = "EDAnzahl", .Kind = Spin, .Ident = A::PropAnzahlHaupt, .Code = ChangeCalculate, .Left = 206, .Top = 214, .Width = 80, .Min = 2, .Max = 50},
    {.Name = "LBHelpTicks", .Kind = Label, .Caption = 1227, .Left = 8, .Top = 244},
    {.Name = "EDHelpTicks", .Kind = Spin, .Ident = A::PropAnzahlTeil, .Code = ChangeRedraw, .Left = 206, .Top = 242, .Width = 80, .Min = 0, .Max = 100},
    {.Name = "LBFactor", .Kind = Label, .Caption = 1599, .Left = 8, .Top = 272},
    {.Name = "EDFactor", .Kind = Spin, .Ident = A::PropFactor, .Code = ChangeCalculate, .Left = 206, .Top = 270, .Width = 80, .Min = 0.001, .Max = 10000, .Decimals = 5},
};
// clang-format on

bool IsDirectionRow(const TLogPageRow& row)
{
    // Three radio rows share the direction property, so the test goes by property and kind and not
    // by control name.
    return row.Ident == A::PropDirection && row.Kind == Radio;
}

} // namespace TWFRMDepthScaleAxisDetail

namespace DSA = TWFRMDepthScaleAxisDetail;

// The check function returns 0 for a valid range or else the number of the message text. The
// direction is copied when the pop-up is built, so the check does not need the axis later. For
// increasing depths 0 to 10 passes and 10 to 0 gives 1222; for the other directions 10 to 0 passes
// and 0 to 10 gives 1223. Equal limits are refused in both cases.
TGRF_MeterRange::TGRF_MeterRange(const TWClass_DepthScaleAxis& axis, const QPoint& screenPoint,
                                 QWidget* parent)
    : TLogRangePopup(
          LocalizedString(DSA::TextUserDefined), true, 3, axis.RangeFrom(), axis.RangeTo(), true, screenPoint,
          [direction = axis.Direction()](double from, double to, bool checked) -> uint16_t {
              // With the user range off the limits are not compared, so any pair can be confirmed.
              if (!checked)
                  return 0;
              if (direction == TDepthScaleDirection::dsc_down)
                  return from < to ? 0 : DSA::TextToAboveFrom;
              return from > to ? 0 : DSA::TextFromAboveTo;
          },
          parent)
{
    setObjectName(QStringLiteral("TGRF_MeterRange"));
}

std::span<const TLogPageRow> TWFRM_DepthScaleAxis::ControlRows()
{
    return DSA::Rows;
}

TWFRM_DepthScaleAxis::TWFRM_DepthScaleAxis(QWidget* owner) : TLogTablePage(owner, DSA::Rows, 310, 300)
{
    // Entering either range field opens the pop-up with the focus on the matching limit.
    OpenOnEnter("EDFrom", [this] { EditRange(false); });
    OpenOnEnter("EDTo", [this] { EditRange(true); });
}

TWClass_DepthScaleAxis* TWFRM_DepthScaleAxis::Axis() const
{
    return dynamic_cast<TWClass_DepthScaleAxis*>(FPropBorlex);
}

// Null when no object is set or when its parent is not a graphic element; callers have to allow
// for both.
const TWClass_GraphicElementar* TWFRM_DepthScaleAxis::Element() const
{
    return FPropBorlex
               ? dynamic_cast<const TWClass_GraphicElementar*>(FPropBorlex->GetParentGraphicElementar())
               : nullptr;
}

// True when the scale parameters of the surrounding element prescribe the angle. Without an
// element or scale parameters the answer is false, and the axis's own setting counts.
bool TWFRM_DepthScaleAxis::AngleFromGraphic() const
{
    const TWClass_GraphicElementar* element = Element();
    const TWClass_ScaleParams* scale = element ? element->INFO_GetScaleParams() : nullptr;
    return scale && scale->UseAngleInGraphic();
}

// Runs the pop-up modally and writes its three values only when it is confirmed. It returns false
// without opening anything when there is no axis or during setup, where focus and value changes do
// not come from the user.
bool TWFRM_DepthScaleAxis::EditRange(bool focusTo)
{
    TWClass_DepthScaleAxis* axis = Axis();
    if (!axis || InSetup())
        return false;
    auto* userRange = ControlAs<TBorlexCheckBox>(QStringLiteral("CBUserRange"));
    // The pop-up is placed 5 pixels below the lower left corner of the check box, in screen
    // coordinates.
    TGRF_MeterRange popup(*axis, userRange->mapToGlobal(QPoint(0, userRange->height() + 5)), window());
    if (focusTo)
        popup.EDTo()->setFocus();
    const bool confirmed = popup.exec() == QDialog::Accepted;
    if (confirmed) {
        // The limits are written even if the range was switched off in the pop-up; Checked() alone
        // decides whether it is in use.
        axis->SetRangeFrom(popup.From());
        axis->SetRangeTo(popup.To());
        axis->SetUserRange(popup.Checked());
    }
    {
        // The refill also follows a cancelled pop-up, so the controls show the stored values
        // again.
        const TSetupGuard guard(this);
        FillRows(*axis);
    }
    UpdateEnabled();
    if (confirmed)
        PropertyChange(DSA::ChangeCalculate);
    // Takes the focus away from the range fields, because entering one of them opens the pop-up.
    SetFocusToTreeView();
    return confirmed;
}

// Returns true when the row is dealt with here, which includes the case without an axis, and false
// for a row that was left untouched.
bool TWFRM_DepthScaleAxis::HandleChange(const TLogPageRow& row, TW_Borlex& /*object*/)
{
    TWClass_DepthScaleAxis* axis = Axis();
    if (!axis)
        return true;
    if (DSA::IsDirectionRow(row)) {
        // The row's Value is cast directly to the direction, so the values 0, 1 and 2 in the table
        // must match TDepthScaleDirection. The user range is switched off because the required
        // order of its limits depends on the direction: 0 to 10 is valid for increasing depths and
        // invalid for the others. Cross-section height goes off too, as UpdateEnabled offers it
        // only for the absolute direction.
        axis->SetDirection(TDepthScaleDirection(row.Value));
        axis->SetUserRange(false);
        axis->SetCrossSectionHeight(false);
        {
            const TSetupGuard guard(this);
            FillRows(*axis);
        }
        PropertyChange(row.Code);
        return true;
    }
    if (row.Ident == DSA::A::PropUserRange) {
        const bool on = ControlAs<TBorlexCheckBox>(QString::fromLatin1(row.Name))->isChecked();
        if (on) {
            // The box stays ticked only when the pop-up is confirmed with the range on.
            {
                const TSetupGuard guard(this);
                ShowRowValue(row, axis->UserRange());
            }
            // EditRange refills the controls and reports a confirmed change itself, so a
            // PropertyChange here would report it twice, or report one that was cancelled.
            EditRange(false);
            return true;
        }
        // Switching the range off needs no limits and therefore no pop-up.
        axis->SetUserRange(false);
        PropertyChange(row.Code);
        return true;
    }
    // Ticking the box inside a section layer also switches the user range on. Unticking it leaves
    // the user range as it stands, so the range fields can then become editable.
    if (row.Ident == DSA::A::PropCrossSectionHeight) {
        const bool on = ControlAs<TBorlexCheckBox>(QString::fromLatin1(row.Name))->isChecked();
        axis->SetCrossSectionHeight(on);
        // The range follows the section's heights, which the section sets when it is calculated.
        if (on && Element() && Element()->ElementInSectionObjectLayer())
            axis->SetUserRange(true);
        {
            // The user range may just have changed along with this box, so all rows are filled
            // again.
            const TSetupGuard guard(this);
            FillRows(*axis);
        }
        PropertyChange(row.Code);
        return true;
    }
    return false;
}

// Works from the stored axis and not from the state of the controls, so a setting must be written
// before this is called.
void TWFRM_DepthScaleAxis::UpdateEnabled()
{
    const TWClass_DepthScaleAxis* axis = Axis();
    if (!axis)
        return;
    const auto enable = [this](const char* name, bool on) {
        if (QWidget* control = Control(QString::fromLatin1(name)))
            control->setEnabled(on);
    };
    // When the graphic prescribes the angle, the box is shown ticked and locked. The guard keeps
    // this tick from being handled as a change to the axis.
    const bool angleFixed = AngleFromGraphic();
    if (angleFixed) {
        const TSetupGuard guard(this);
        ControlAs<TBorlexCheckBox>(QStringLiteral("CBAngle"))->setChecked(true);
    }
    enable("CBAngle", !angleFixed);
    const TWClass_GraphicElementar* element = Element();
    // Cross-section heights make sense only for an element in a section layer, so the box is
    // hidden elsewhere. Being visible is not enough to use it: the direction must be absolute as
    // well.
    Control(QStringLiteral("CBCrossSection"))->setVisible(element && element->ElementInSectionObjectLayer());
    enable("CBCrossSection", axis->Direction() == TDepthScaleDirection::dsc_absolute);
    const bool userEnabled = !axis->CrossSectionHeight();
    enable("CBUserRange", userEnabled);
    // The fields need the user range on and cross-section height off. With both on, as after
    // ticking the box in a section layer, the range is in force but cannot be edited by hand.
    const bool rangeFields = userEnabled && axis->UserRange();
    for (const char* name : {"LBFrom", "EDFrom", "LBTo", "EDTo", "LBRangeUnit"})
        enable(name, rangeFields);
    // Step and number of main divisions are alternatives, so exactly one of the two fields is
    // enabled.
    enable("EDStep", !axis->UseAnzahlHaupt());
    enable("EDAnzahl", axis->UseAnzahlHaupt());
    // The factor can be entered only if the angle comes neither from the object nor from the
    // graphic.
    enable("EDFactor", !axis->UseObjectAngle() && !angleFixed);
    enable("CBStartByNull", !axis->UserRange());
}

void TWFRM_DepthScaleAxis::ShowHelpValues()
{
    // The picture shows a fresh axis.
    const auto sample = TW_Borlex::CreateRoot<TWClass_DepthScaleAxis>();
    // The values come from a temporary root object and not from FPropBorlex, so no real axis has
    // to be set.
    FillRows(*sample);
}
