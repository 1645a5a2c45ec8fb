/*
 * Lets a packet's thickness be free or fixed to an interval, and says how the interval is
 * measured. The two limits are bound to their properties, while the two radio groups are handled
 * by hand: SetupEdits checks the buttons from the object, and a click stores the choice and
 * reports the change. Enable follows the first group, because the limits and the second group
 * matter only for a fixed thickness.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_PaketThickness.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TWFRM_SVQ_PaketThickness::TWFRM_SVQ_PaketThickness(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(420, 200);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"PN1"_s, LocalizedStringColon(4480), 8, 8);
    // The buttons' ids are the stored values: not fixed / fixed, excluding / including.
    FFixed = new QButtonGroup(this);
    FFixed->addButton(PlaceQueryRadio(panel, u"RB1"_s, LocalizedString(4481), 16, 30, 390), 0);
    FFixed->addButton(PlaceQueryRadio(panel, u"RB2"_s, LocalizedString(4482), 16, 52, 390), 1);
    PlaceQueryLabel(panel, u"LB1"_s, LocalizedString(4483), 34, 80);
    PlaceQueryLabel(panel, u"LBMin"_s, u">="_s, 120, 80);
    FEDMin = PlaceSVQMetreEdit(panel, u"EDMin"_s, 144, 77);
    PlaceQueryLabel(panel, u"LB2"_s, LocalizedString(3013), 34, 108);
    PlaceQueryLabel(panel, u"LBMax"_s, u"<="_s, 120, 108);
    FEDMax = PlaceSVQMetreEdit(panel, u"EDMax"_s, 144, 105);
    FIncluding = new QButtonGroup(this);
    // The ids run against the order on the page: RB3 stands first with 1, RB4 second with 0. The
    // click handler compares with 1, so swapping them would turn the stored choice round.
    FIncluding->addButton(PlaceQueryRadio(panel, u"RB3"_s, LocalizedString(4490), 34, 138, 372), 1);
    FIncluding->addButton(PlaceQueryRadio(panel, u"RB4"_s, LocalizedString(4491), 34, 160, 372), 0);
    BindNumber(this, FEDMin, TWClass_SVQ_PaketThickness::PropMinMaecht, PaketThicknessChange);
    BindNumber(this, FEDMax, TWClass_SVQ_PaketThickness::PropMaxMaecht, PaketThicknessChange);
    // idClicked answers clicks only, not setChecked, so checking a button in SetupEdits stores
    // nothing.
    connect(FFixed, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([this, id] {
            TWClass_SVQ_PaketThickness* thickness = Thickness();
            if (InSetup() || !thickness)
                return;
            thickness->SetLegeMaechtFest(id == 1);
            // The group already has the new button checked when the click arrives, so Enable sees
            // the new choice.
            Enable();
            PropertyChange(PaketThicknessChange);
        });
    });
    connect(FIncluding, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([this, id] {
            TWClass_SVQ_PaketThickness* thickness = Thickness();
            if (InSetup() || !thickness)
                return;
            thickness->SetMaechtIncZw(id == 1);
            PropertyChange(PaketThicknessChange);
        });
    });
}

// Null without an object or with one of another class; the click handlers then store nothing.
TWClass_SVQ_PaketThickness* TWFRM_SVQ_PaketThickness::Thickness() const
{
    return dynamic_cast<TWClass_SVQ_PaketThickness*>(GetPropertyClassObject());
}

// Turns button numbers into group ids: 1 and 2 are the ids 0 and 1 of the first group, 3 and 4 the
// ids 1 and 0 of the second. Other numbers give null. The casts hold because the constructor adds
// only radio buttons to the groups.
TBorlexRadioButton* TWFRM_SVQ_PaketThickness::Button(int number) const
{
    switch (number) {
    case 1: return static_cast<TBorlexRadioButton*>(FFixed->button(0));
    case 2: return static_cast<TBorlexRadioButton*>(FFixed->button(1));
    case 3: return static_cast<TBorlexRadioButton*>(FIncluding->button(1));
    case 4: return static_cast<TBorlexRadioButton*>(FIncluding->button(0));
    default: return nullptr;
    }
}

void TWFRM_SVQ_PaketThickness::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_PaketThickness* thickness = Thickness()) {
        // Only the wanted button is checked; the group is exclusive and clears the other by
        // itself.
        Button(thickness->LegeMaechtFest() ? 2 : 1)->setChecked(true);
        Button(thickness->MaechtIncZw() ? 3 : 4)->setChecked(true);
    }
    // Must follow the checking above, since Enable reads the checked button and not the object.
    Enable();
}

void TWFRM_SVQ_PaketThickness::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    // RB1 has the id 0, so the closing Enable shows the sample limits 5 and 9999 and the second
    // group disabled.
    Button(1)->setChecked(true);
    FEDMin->SetValue(5);
    FEDMax->SetValue(9999);
    Button(3)->setChecked(true);
    Enable();
}

void TWFRM_SVQ_PaketThickness::Enable()
{
    // The interval and how it is measured count only for a fixed thickness.
    const bool interval = !ShowDisabled() && FFixed->checkedId() == 1;
    FEDMin->setEnabled(interval);
    FEDMax->setEnabled(interval);
    for (QAbstractButton* button : FIncluding->buttons())
        button->setEnabled(interval);
}
