/*
 * Edits how a searched code may carry attributes, through four radio buttons and a block of code
 * list rows shared with other pages. The radio ids are the numeric values of TSVQ_CodePosAttr, so
 * they are cast directly in both directions. A click stores the mode, then Enable opens or closes
 * the rows to match. The rows read and write through lambdas that ask for the current object each
 * time, and their code dictionary comes from the parent clause.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_ClauselAttributes.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "queries/layerqueries/ui/SVQPageControls.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TWFRM_SVQ_ClauselAttributes::TWFRM_SVQ_ClauselAttributes(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(520, 270);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBC"_s, LocalizedStringColon(4108), 8, 8);
    FMode = new QButtonGroup(this);
    // The order must follow TSVQ_CodePosAttr: index, button id and stored value are the same
    // number. Index 2 labels RB3 at y = 28 + 2 * 22 = 72 and writes 2. The last button sits at 94,
    // above the rows that start at 120.
    const uint16_t modes[] = {4098, 4110, 4111, 4113};
    for (int value = 0; value < 4; ++value)
        FMode->addButton(PlaceQueryRadio(panel, u"RB"_s + QString::number(value + 1),
                                         LocalizedString(modes[value]), 16, 28 + value * 22, 496),
                         value);
    const auto dictionary = [this] { return FParentClausel ? FParentClausel->GetFldDictionary() : nullptr; };
    PlaceSVQCodeListRows(
        this, panel, 120, 4119, [this] { return Attributes() ? Attributes()->ClauselAttrMust() : nullptr; },
        [this] { return Attributes() ? Attributes()->ClauselAttrOEDef() : nullptr; },
        [this](TSVQ_CodePosOnlyExcl value) {
            // False tells the rows that there was no object to write to.
            if (!Attributes())
                return false;
            Attributes()->SetClauselAttrOE(value);
            return true;
        },
        dictionary, ClauselAttributesChange, FRows);
    // idClicked comes from clicks only, so setChecked in SetupEdits does not store the mode again.
    connect(FMode, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([this, id] {
            TWClass_SVQ_ClauselAttributes* attributes = Attributes();
            if (InSetup() || !attributes)
                return;
            attributes->SetClauselAttributes(static_cast<TSVQ_CodePosAttr>(id));
            // The object already holds the new mode, but the rows still show the state of the old
            // one until this call.
            Enable();
            PropertyChange(ClauselAttributesChange);
        });
    });
}

TWClass_SVQ_ClauselAttributes* TWFRM_SVQ_ClauselAttributes::Attributes() const
{
    return dynamic_cast<TWClass_SVQ_ClauselAttributes*>(GetPropertyClassObject());
}

TBorlexRadioButton* TWFRM_SVQ_ClauselAttributes::ModeButton(int value) const
{
    // An id outside 0 to 3 has no button and gives null.
    return static_cast<TBorlexRadioButton*>(FMode->button(value));
}

TBorlexRadioButton* TWFRM_SVQ_ClauselAttributes::OnlyExclButton(int value) const
{
    return static_cast<TBorlexRadioButton*>(FRows.OnlyExcl->button(value));
}

TBorlexEdit* TWFRM_SVQ_ClauselAttributes::Edit(int number) const
{
    return FRows.Edit(number);
}

void TWFRM_SVQ_ClauselAttributes::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The clause is needed only for its dictionary. It is looked up again for each object, and
    // dropped with a null one, so that the rows never use the dictionary of an earlier clause.
    FParentClausel =
        object ? static_cast<TWClass_SVQ_Clausel*>(object->GetParentClass(TWClass_SVQ_Clausel::StaticClass()))
               : nullptr;
}

void TWFRM_SVQ_ClauselAttributes::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_SVQ_ClauselAttributes* attributes = Attributes()) {
        ModeButton(static_cast<int>(attributes->ClauselAttributes()))->setChecked(true);
        FRows.Show(attributes->ClauselAttrOE(), attributes->ClauselAttrMust(), attributes->ClauselAttrOEDef());
    }
    // Has to come after the mode is checked, since Enable reads it from the buttons and not from
    // the object.
    Enable();
}

void TWFRM_SVQ_ClauselAttributes::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    // This mode is chosen for the sample because it leaves the code rows in use.
    ModeButton(static_cast<int>(TSVQ_CodePosAttr::qcpa_can))->setChecked(true);
    OnlyExclButton(0)->setChecked(true);
    Enable();
}

void TWFRM_SVQ_ClauselAttributes::Enable()
{
    const bool edit = !ShowDisabled();
    // With no button checked this is -1, which matches neither mode below, so the rows count as
    // unused.
    const int mode = FMode->checkedId();
    // Attribute codes count only where the code may or must carry attributes.
    const bool codes = mode == static_cast<int>(TSVQ_CodePosAttr::qcpa_can) ||
                       mode == static_cast<int>(TSVQ_CodePosAttr::qcpa_must);
    for (QAbstractButton* button : FMode->buttons())
        button->setEnabled(edit);
    // The two conditions are passed separately: whether the codes matter in this mode, and whether
    // the page may be edited at all.
    FRows.Enable(codes, edit);
}
