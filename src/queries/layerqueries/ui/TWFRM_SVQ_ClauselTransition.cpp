/*
 * Edits whether a searched code may stand in a transition or an enumeration, and with which
 * partner codes. Control is staged: the mode decides whether the two kind check boxes apply, and
 * these decide whether the partner rows apply. Enable works out both stages from the controls
 * themselves, so it has to run after each change to the mode or the boxes. Mode and rows are
 * loaded by SetupEdits, while the check boxes are tied to their properties by BindCheckBox.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_ClauselTransition.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TWFRM_SVQ_ClauselTransition::TWFRM_SVQ_ClauselTransition(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(520, 290);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBC"_s, LocalizedStringColon(4101), 8, 8);
    FMode = new QButtonGroup(this);
    // Entries stand in the order of TSVQ_CodePosMain, because the index becomes the button id that
    // is later cast to that type. Index 3 labels RB4 and writes 3.
    const uint16_t modes[] = {4098, 4103, 4104, 4112};
    for (int value = 0; value < 4; ++value)
        FMode->addButton(PlaceQueryRadio(panel, u"RB"_s + QString::number(value + 1),
                                         LocalizedString(modes[value]), 16, 28 + value * 22, 240),
                         value);
    // The boxes stand to the right of the radio buttons, which are therefore only 240 wide: 16 +
    // 240 = 256 ends before x = 264.
    FCBAlTrans = PlaceQueryCheckBox(panel, u"CBAlTrans"_s, LocalizedString(4105), 264, 50, 248);
    FLBUO = PlaceQueryLabel(panel, u"LBUO"_s, LocalizedString(4121), 282, 72);
    FCBAlSeq = PlaceQueryCheckBox(panel, u"CBAlSeq"_s, LocalizedString(4106), 264, 92, 248);
    // Either box can open or close the partner rows, so both bindings call Enable.
    BindCheckBox(this, FCBAlTrans, TWClass_SVQ_ClauselTransition::PropAllowTransition,
                 ClauselTransitionChange, [this] { Enable(); });
    BindCheckBox(this, FCBAlSeq, TWClass_SVQ_ClauselTransition::PropAllowSequence, ClauselTransitionChange,
                 [this] { Enable(); });
    const auto dictionary = [this] { return FParentClausel ? FParentClausel->GetFldDictionary() : nullptr; };
    // The getters return null while no transition object is set, which is the case during
    // construction.
    PlaceSVQCodeListRows(
        this, panel, 124, 4107, [this] { return Transition() ? Transition()->ClauselMainMust() : nullptr; },
        [this] { return Transition() ? Transition()->ClauselMainOEDef() : nullptr; },
        [this](TSVQ_CodePosOnlyExcl value) {
            if (!Transition())
                return false;
            Transition()->SetClauselMainOE(value);
            return true;
        },
        dictionary, ClauselTransitionChange, FRows);
    connect(FMode, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([this, id] {
            TWClass_SVQ_ClauselTransition* transition = Transition();
            if (InSetup() || !transition)
                return;
            // The cast is valid because the ids were given as 0 to 3 in the constructor.
            transition->SetClauselTransition(static_cast<TSVQ_CodePosMain>(id));
            Enable();
            PropertyChange(ClauselTransitionChange);
        });
    });
}

TWClass_SVQ_ClauselTransition* TWFRM_SVQ_ClauselTransition::Transition() const
{
    // A missing object and one of another type both give null, which the handlers and SetupEdits
    // take as nothing to edit.
    return dynamic_cast<TWClass_SVQ_ClauselTransition*>(GetPropertyClassObject());
}

TBorlexRadioButton* TWFRM_SVQ_ClauselTransition::ModeButton(int value) const
{
    return static_cast<TBorlexRadioButton*>(FMode->button(value));
}

TBorlexRadioButton* TWFRM_SVQ_ClauselTransition::OnlyExclButton(int value) const
{
    return static_cast<TBorlexRadioButton*>(FRows.OnlyExcl->button(value));
}

TBorlexEdit* TWFRM_SVQ_ClauselTransition::Edit(int number) const
{
    return FRows.Edit(number);
}

void TWFRM_SVQ_ClauselTransition::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Searches upwards from the edited object, as the dictionary belongs to the field of the
    // clause and not to the transition.
    FParentClausel =
        object ? static_cast<TWClass_SVQ_Clausel*>(object->GetParentClass(TWClass_SVQ_Clausel::StaticClass()))
               : nullptr;
}

void TWFRM_SVQ_ClauselTransition::SetupEdits()
{
    // Show puts stored codes into the row edits; the guard marks this as loading, not as input.
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_ClauselTransition* transition = Transition()) {
        ModeButton(static_cast<int>(transition->ClauselTransition()))->setChecked(true);
        FRows.Show(transition->ClauselMainOE(), transition->ClauselMainMust(), transition->ClauselMainOEDef());
    }
    Enable();
}

void TWFRM_SVQ_ClauselTransition::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    // The rows are open only if the mode allows a kind and at least one box is checked, so the
    // sample sets all of these before calling Enable.
    ModeButton(static_cast<int>(TSVQ_CodePosMain::qcpm_can))->setChecked(true);
    FCBAlTrans->setChecked(true);
    FCBAlSeq->setChecked(true);
    OnlyExclButton(0)->setChecked(true);
    FRows.Must[0]->setText(u"%G,%X,%C"_s);
    Enable();
}

void TWFRM_SVQ_ClauselTransition::Enable()
{
    const bool edit = !ShowDisabled();
    const int mode = FMode->checkedId();
    // The kinds and partner codes count only where the code may or must stand in one.
    const bool kinds = mode == static_cast<int>(TSVQ_CodePosMain::qcpm_can) ||
                       mode == static_cast<int>(TSVQ_CodePosMain::qcpm_must);
    // With "may" chosen and both boxes off, the boxes can be used but the rows are closed;
    // checking either one opens them. With "alone" chosen the rows stay closed even if a box is
    // still checked.
    const bool partners = kinds && (FCBAlTrans->isChecked() || FCBAlSeq->isChecked());
    for (QAbstractButton* button : FMode->buttons())
        button->setEnabled(edit);
    // Only the enabled state changes. The check marks stay, so going back to a mode with kinds
    // brings the earlier choice back.
    FCBAlTrans->setEnabled(edit && kinds);
    FCBAlSeq->setEnabled(edit && kinds);
    // The label follows the mode alone, so on a page that cannot be edited it still shows whether
    // the kinds apply.
    FLBUO->setEnabled(kinds);
    FRows.Enable(partners, edit);
}
