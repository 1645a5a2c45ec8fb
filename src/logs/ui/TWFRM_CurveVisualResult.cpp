/*
 * Edits one result curve: its name, kind, level, band side and what is shown of it. Which kinds
 * and which level field appear depends on the class number of the curve's owner, so SetupEdits
 * rebuilds the kind list and switches the level field for the object at hand. HandleChange then
 * stores the user's change in the curve and reports it with the row's code, skipping a name, kind
 * or level that is already stored.
 */
#include "logs/ui/TWFRM_CurveVisualResult.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_CurveVisualResult.h"

#include <QComboBox>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMCurveVisualResultDetail {

using enum TLogControlKind;
using R = TWClass_CurveVisualResult;

// The name and the legend box report the first code, the other editing rows the second.
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextTolerance = 4955;
constexpr uint16_t TextLevel = 8579;
constexpr uint16_t TextNotZero = 11341;

// Every kind in the order a chosen text is matched against them.
constexpr TWFRM_CurveVisualResult::TResultKind AllKinds[] = {
    {10074, clm_ConfidenceTolmbund},
    {10075, clm_ConfidenceBand},
    {10076, clm_PredictionBand},
    {4954, clm_ToleranceBand},
};

// clang-format off
constexpr TLogPageRow Rows[] = {
    {.Name = "LB_DisplayName", .Kind = Label, .Caption = 2051, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "Edit_DisplayName", .Kind = Edit, .Caption = 2051, .Ident = R::PropDisplayName, .Code = ChangeCalculate, .Left = 100, .Top = 6, .Width = 190},
    {.Name = "LB_ResultType", .Kind = Label, .Caption = 1071, .Suffix = ":", .Left = 8, .Top = 36},
    {.Name = "Cbx_ResultType", .Kind = Combo, .Caption = 1071, .Ident = R::PropCalculationMode, .Code = ChangePictures, .Left = 100, .Top = 32, .Width = 190},
    {.Name = "LB_AdditionalParam", .Kind = Label, .Left = 8, .Top = 62},
    {.Name = "Spin_Confidence", .Kind = Spin, .Ident = R::PropLevelValue, .Code = ChangePictures, .Left = 100, .Top = 58, .Width = 80, .Min = 0.05, .Max = 0.995, .Decimals = 2},
    {.Name = "Spin_Tolerance", .Kind = Spin, .Ident = R::PropLevelValue, .Code = ChangePictures, .Left = 100, .Top = 58, .Width = 80, .Decimals = 2},
    {.Name = "RB_HighBand", .Kind = Radio, .Caption = 8562, .Ident = R::PropLevelType, .Code = ChangePictures, .Left = 8, .Top = 86, .Width = 92, .Value = tlt_HighBand},
    {.Name = "RB_LowBand", .Kind = Radio, .Caption = 8561, .Ident = R::PropLevelType, .Code = ChangePictures, .Left = 102, .Top = 86, .Width = 92, .Value = tlt_LowBand},
    {.Name = "RB_BothBand", .Kind = Radio, .Caption = 8580, .Ident = R::PropLevelType, .Code = ChangePictures, .Left = 196, .Top = 86, .Width = 92, .Value = tlt_BothBand},
    {.Name = "CB_ShowCurve", .Kind = Check, .Caption = 8565, .Ident = R::PropShowLine, .Code = ChangePictures, .Left = 8, .Top = 112, .Width = 280},
    {.Name = "CB_ShowSymbol", .Kind = Check, .Caption = 3199, .Ident = R::PropShowSymbol, .Code = ChangePictures, .Left = 8, .Top = 134, .Width = 280},
    {.Name = "CB_ShowInLegend", .Kind = Check, .Caption = 1811, .Ident = R::PropShowInLegend, .Code = ChangeCalculate, .Left = 8, .Top = 156, .Width = 280},
};
// clang-format on

} // namespace TWFRMCurveVisualResultDetail

namespace CVRD = TWFRMCurveVisualResultDetail;

std::span<const TLogPageRow> TWFRM_CurveVisualResult::ControlRows()
{
    return CVRD::Rows;
}

// The lists are cut from AllKinds by position, so reordering that table changes what each owner
// offers. A generator gets the tolerance band alone, a regression the three others, and any other
// owner, 0 included, the middle two.
std::vector<TWFRM_CurveVisualResult::TResultKind>
TWFRM_CurveVisualResult::OfferedKinds(uint16_t ownerClassNumber)
{
    if (ownerClassNumber == TWClass_CurveVisualResult::RegressionClassNumber)
        return {CVRD::AllKinds[0], CVRD::AllKinds[1], CVRD::AllKinds[2]};
    if (ownerClassNumber == TWClass_CurveVisualResult::GeneratorClassNumber)
        return {CVRD::AllKinds[3]};
    return {CVRD::AllKinds[1], CVRD::AllKinds[2]};
}

TWFRM_CurveVisualResult::TWFRM_CurveVisualResult(QWidget* owner) : TLogTablePage(owner, CVRD::Rows, 300, 182)
{
    // The name is typed; there is nothing to choose it from.
    ControlAs<TBorlexButtonEdit>(u"Edit_DisplayName"_s)->Button()->setVisible(false);
    ControlAs<TBorlexSpinEdit>(u"Spin_Confidence"_s)->SetIncrement(0.05);
    ControlAs<TBorlexSpinEdit>(u"Spin_Tolerance"_s)->SetIncrement(1);
    ControlAs<QComboBox>(u"Cbx_ResultType"_s)->setEditable(false);
    // Both spins edit the same property and lie in the same place, so they share the hint;
    // ShowContext decides which one is seen.
    for (const char* name : {"Spin_Confidence", "Spin_Tolerance"})
        Control(QString::fromLatin1(name))->setToolTip(LocalizedString(CVRD::TextLevel));
    ShowContext(false);
}

bool TWFRM_CurveVisualResult::UnderGenerator() const
{
    const auto* curve = dynamic_cast<const TWClass_CurveVisualResult*>(FPropBorlex);
    return curve && curve->OwnerClassNumber() == TWClass_CurveVisualResult::GeneratorClassNumber;
}

// The level caption and the two overlapping fields have to switch together: a generator shows
// Spin_Tolerance, for which the table sets no limits, and any other owner Spin_Confidence, limited
// to 0.05 to 0.995.
void TWFRM_CurveVisualResult::ShowContext(bool generator)
{
    ControlAs<TBorlexLabel>(u"LB_AdditionalParam"_s)
        ->SetCaption(LocalizedStringColon(generator ? CVRD::TextTolerance : CVRD::TextLevel));
    Control(u"Spin_Confidence"_s)->setVisible(!generator);
    Control(u"Spin_Tolerance"_s)->setVisible(generator);
}

void TWFRM_CurveVisualResult::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const auto* curve = dynamic_cast<const TWClass_CurveVisualResult*>(FPropBorlex);
    if (!curve)
        return;
    ShowContext(UnderGenerator());
    // Clearing and refilling the list moves its current entry. The guard marks that as setup, so
    // that it is not taken for a choice by the user.
    const TSetupGuard guard(this);
    auto* combo = ControlAs<QComboBox>(u"Cbx_ResultType"_s);
    combo->clear();
    // Starts at -1, which a combo box shows as no selection. With a regression as owner and a
    // stored prediction band, the third entry matches and this becomes 2.
    int selected = -1;
    for (const TResultKind& kind : OfferedKinds(curve->OwnerClassNumber())) {
        if (kind.Mode == curve->CalculationMode())
            selected = combo->count();
        combo->addItem(LocalizedString(kind.Text));
    }
    // A stored kind the owner does not offer stays stored and shows no entry.
    combo->setCurrentIndex(selected);
}

bool TWFRM_CurveVisualResult::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* curve = dynamic_cast<TWClass_CurveVisualResult*>(&object);
    if (!curve)
        return true;
    switch (row.Ident) {
    case TWClass_CurveVisualResult::PropCalculationMode: {
        // The choice is found by its text, not its position, because the list holds a part of
        // AllKinds: entry 0 is AllKinds[1] under a plain owner but AllKinds[3] under a generator.
        // Two kinds with the same text would both lead to the first.
        const QString chosen = ControlAs<QComboBox>(u"Cbx_ResultType"_s)->currentText();
        for (const TResultKind& kind : CVRD::AllKinds) {
            if (chosen.compare(LocalizedString(kind.Text), Qt::CaseInsensitive) != 0)
                continue;
            if (kind.Mode != curve->CalculationMode()) {
                curve->SetCalculationMode(static_cast<TCalculationMode>(kind.Mode));
                PropertyChange(row.Code);
            }
            break;
        }
        return true;
    }
    case TWClass_CurveVisualResult::PropLevelValue: {
        double typed = 0;
        if (!TypedSpinValue(row, typed))
            return true;
        auto* spin = ControlAs<TBorlexSpinEdit>(QString::fromLatin1(row.Name));
        if (typed == 0) {
            // A level of 0 draws no band: the previous level stays.
            ShowRowValue(row, curve->LevelValue());
            // The old level is back in the field before the refusal is shown; the curve is not
            // touched and no change is reported.
            RefuseEditValueAt(spin, LocalizedString(CVRD::TextNotZero));
            return true;
        }
        // The limit is half of the last shown decimal. A stored 0.954 appears as 0.95, and reading
        // that back differs by 0.004, so the finer value survives; 0.96 differs by 0.006 and is
        // stored.
        if (std::abs(typed - curve->LevelValue()) < 0.005)
            return true;
        curve->SetLevelValue(typed);
        PropertyChange(row.Code);
        return true;
    }
    case TWClass_CurveVisualResult::PropDisplayName: {
        const QString typed = ControlAs<TBorlexButtonEdit>(QString::fromLatin1(row.Name))->text();
        if (typed == curve->DisplayName())
            return true;
        curve->SetDisplayName(typed);
        RefreshClassName();
        PropertyChange(row.Code);
        return true;
    }
    case TWClass_CurveVisualResult::PropShowLine:
    case TWClass_CurveVisualResult::PropShowSymbol:
    case TWClass_CurveVisualResult::PropShowInLegend:
        // The three boxes write through row.Ident, so one branch serves them all; unlike the other
        // cases it does not compare with the stored value first.
        curve->SetPVBoolean(row.Ident,
                            ControlAs<TBorlexCheckBox>(QString::fromLatin1(row.Name))->isChecked());
        // The line's and the symbol's nodes come and go with their boxes.
        curve->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    default:
        // Not handled here: of the editing rows in the table, the three radio buttons for the band
        // side get this far.
        return false;
    }
}

void TWFRM_CurveVisualResult::ShowHelpValues()
{
    // The help page is shown as if under a plain owner, which is why Spin_Confidence gets the
    // sample value.
    ShowContext(false);
    ControlAs<TBorlexButtonEdit>(u"Edit_DisplayName"_s)->setText(LocalizedString(CVRD::TextLevel) + u" 95"_s);
    ShowRowValue("Spin_Confidence", 0.95);
    ShowRowValue("RB_BothBand", tlt_BothBand);
    ShowRowValue("CB_ShowCurve", 1);
    ShowRowValue("CB_ShowSymbol", 0);
    ShowRowValue("CB_ShowInLegend", 1);
}
