/*
 * Lets the user pick one of three presentations for a plausibility calculator. SetupEdits copies
 * the stored value into the radio buttons; a click travels the other way, through the toggled
 * handler into SetPlausiPresentation and then PropertyChange. Both directions get the object from
 * Calculator(), and a setup guard keeps checks made by code from being written back.
 */
#include "reports/ui/TWFRM_PlausiCalculator.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"
#include "reports/calculated/TW_PlausiCalculator.h"

using namespace Qt::StringLiterals;

namespace TWFRMPlausiCalculatorDetail {

constexpr uint16_t ChangeReport = 203;

} // namespace TWFRMPlausiCalculatorDetail

TWFRM_PlausiCalculator::TWFRM_PlausiCalculator(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 100);
    QWidget* panel = FindFramePanel();
    FGroup1 = new TBorlexGroupBox(panel);
    FGroup1->setObjectName(u"Group1"_s);
    FGroup1->setTitle(LocalizedString(5769));
    FGroup1->setGeometry(4, 4, 292, 92);
    const auto addButton = [this](const QString& name, uint16_t text, int top, TPlausiPresentation presentation) {
        auto* button = new TBorlexRadioButton(FGroup1);
        button->setObjectName(name);
        button->setText(LocalizedString(text));
        button->setGeometry(10, top, 270, 20);
        SetControlIdent(button, TWClass_PlausiCalculator::PropPlausiPresentation);
        // One click toggles two buttons, the old one off and the new one on. Dropping the
        // unchecked signal leaves a single write and a single report per choice.
        connect(button, &QRadioButton::toggled, this, [this, presentation](bool checked) {
            ApplicationRunGuarded([&] {
                TWClass_PlausiCalculator* calculator = Calculator();
                if (!checked || InSetup() || !calculator)
                    return;
                calculator->SetPlausiPresentation(presentation);
                PropertyChange(TWFRMPlausiCalculatorDetail::ChangeReport);
            });
        });
        return button;
    };
    FRB1 = addButton(u"RB1"_s, 1503, 20, pp_ShowAll);
    FRB2 = addButton(u"RB2"_s, 5770, 44, pp_ShowPlausible);
    FRB3 = addButton(u"RB3"_s, 5771, 68, pp_ShowImplausible);
}

TWClass_PlausiCalculator* TWFRM_PlausiCalculator::Calculator() const
{
    return dynamic_cast<TWClass_PlausiCalculator*>(FPropBorlex);
}

void TWFRM_PlausiCalculator::SetupEdits()
{
    const TWClass_PlausiCalculator* calculator = Calculator();
    if (!calculator)
        return;
    const TSetupGuard guard(this);
    switch (calculator->PlausiPresentation()) {
    case pp_ShowAll:
        FRB1->setChecked(true);
        break;
    case pp_ShowPlausible:
        FRB2->setChecked(true);
        break;
    // Takes pp_ShowImplausible and any value outside the three, so a button is checked whatever is
    // stored.
    default:
        FRB3->setChecked(true);
        break;
    }
}

void TWFRM_PlausiCalculator::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Without the guard the sample choice would run the toggled handler and overwrite the
    // presentation of a loaded calculator.
    const TSetupGuard guard(this);
    FRB3->setChecked(true);
}
