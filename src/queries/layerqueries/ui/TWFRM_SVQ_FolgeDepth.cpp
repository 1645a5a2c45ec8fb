/*
 * Edits whether the depth of a sequence is checked, the two limits of the range and how the
 * sequence lies in it. Both radio groups use the stored values as button ids, so a click writes
 * its id to the object and SetupEdits finds the button back through Button(). The limits are bound
 * to their properties directly. Enable() derives the state of the whole range block from the first
 * group, so it has to run after each change of that group.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_FolgeDepth.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/layerqueries/TW_SVQ_FolgeDepth.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TWFRM_SVQ_FolgeDepth::TWFRM_SVQ_FolgeDepth(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(420, 230);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"PN1"_s, LocalizedStringColon(4526), 8, 8);
    // The ids are the stored values: without / with the depth check, then the three ways of lying.
    FCheck = new QButtonGroup(this);
    FCheck->addButton(PlaceQueryRadio(panel, u"RB1"_s, LocalizedString(4527), 16, 30, 390), 0);
    FCheck->addButton(PlaceQueryRadio(panel, u"RB2"_s, LocalizedStringColon(4528), 16, 52, 390), 1);
    // FRangeControls gathers the labels, edits and buttons that Enable() switches together; a
    // control added to the range block has to be appended as well.
    FRangeControls.append(PlaceQueryLabel(panel, u"LB1"_s, LocalizedString(4532), 34, 80));
    FRangeControls.append(PlaceQueryLabel(panel, u"LBMin"_s, u">="_s, 120, 80));
    FEDMin = PlaceSVQMetreEdit(panel, u"EDMin"_s, 144, 77);
    FRangeControls.append(PlaceQueryLabel(panel, u"LBMinUnit"_s, u"m"_s, 250, 80));
    FRangeControls.append(PlaceQueryLabel(panel, u"LB2"_s, LocalizedString(3013), 34, 108));
    FRangeControls.append(PlaceQueryLabel(panel, u"LBMax"_s, u"<="_s, 120, 108));
    FEDMax = PlaceSVQMetreEdit(panel, u"EDMax"_s, 144, 105);
    FRangeControls.append(PlaceQueryLabel(panel, u"LBMaxUnit"_s, u"m"_s, 250, 108));
    FRange = new QButtonGroup(this);
    // Value 0 to 2 gives the names RB3 to RB5, the texts 4529 to 4531 and the rows at 138, 160 and
    // 182.
    for (int value = 0; value < 3; ++value) {
        TBorlexRadioButton* button = PlaceQueryRadio(panel, u"RB"_s + QString::number(value + 3),
                                                     LocalizedString(static_cast<uint16_t>(4529 + value)), 34,
                                                     138 + value * 22, 372);
        FRange->addButton(button, value);
        FRangeControls.append(button);
    }
    FRangeControls.append(FEDMin);
    FRangeControls.append(FEDMax);
    BindNumber(this, FEDMin, TWClass_SVQ_FolgeDepth::PropTiefeMin, FolgeDepthChange);
    BindNumber(this, FEDMax, TWClass_SVQ_FolgeDepth::PropTiefeMax, FolgeDepthChange);
    // The group raises idClicked for clicks but not for setChecked, so loading an object does not
    // write it back.
    connect(FCheck, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([this, id] {
            TWClass_SVQ_FolgeDepth* depth = Depth();
            if (InSetup() || !depth)
                return;
            // The object is changed first, then the range block follows, and the report comes
            // last, when page and object agree.
            depth->SetTiefenCheck(id == 1);
            Enable();
            PropertyChange(FolgeDepthChange);
        });
    });
    connect(FRange, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([this, id] {
            TWClass_SVQ_FolgeDepth* depth = Depth();
            if (InSetup() || !depth)
                return;
            // The cast relies on the enum running from 0 to 2 in the order of the buttons.
            depth->SetTiefenBereich(static_cast<TSVQ_FolgenTiefe>(id));
            PropertyChange(FolgeDepthChange);
        });
    });
}

TWClass_SVQ_FolgeDepth* TWFRM_SVQ_FolgeDepth::Depth() const
{
    // Gives null without an object or with one of another class, which the callers test.
    return dynamic_cast<TWClass_SVQ_FolgeDepth*>(GetPropertyClassObject());
}

TBorlexRadioButton* TWFRM_SVQ_FolgeDepth::Button(int number) const
{
    // Numbers 1 and 2 are the ids 0 and 1 of the check group, 3 to 5 the ids 0 to 2 of the range
    // group: Button(4) is id 1 there. Other numbers give null.
    if (number == 1 || number == 2)
        return static_cast<TBorlexRadioButton*>(FCheck->button(number - 1));
    return number >= 3 && number <= 5 ? static_cast<TBorlexRadioButton*>(FRange->button(number - 3)) : nullptr;
}

void TWFRM_SVQ_FolgeDepth::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_FolgeDepth* depth = Depth()) {
        Button(depth->TiefenCheck() ? 2 : 1)->setChecked(true);
        // The stored position has to be 0 to 2; 2, for instance, leads to Button(5).
        Button(3 + static_cast<int>(depth->TiefenBereich()))->setChecked(true);
    }
    // Runs after the buttons are set, because it reads which one is checked, and also without an
    // object.
    Enable();
}

void TWFRM_SVQ_FolgeDepth::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Help mode shows the first choice of each group without touching an object; with the depth
    // check off, the range block is disabled.
    const TSetupGuard guard(this);
    Button(1)->setChecked(true);
    Button(3)->setChecked(true);
    Enable();
}

void TWFRM_SVQ_FolgeDepth::Enable()
{
    // The range and how the sequence lies in it count only with the depth check.
    const bool range = !ShowDisabled() && FCheck->checkedId() == 1;
    // With no button checked checkedId() is -1, which leaves the block disabled too.
    for (QWidget* control : FRangeControls)
        control->setEnabled(range);
}
