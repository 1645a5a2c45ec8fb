/*
 * Lets the user choose where in a description a searched code may stand, and shows a small example
 * for the current choice. Radio id, TSVQ_CodePosTree value, entry in Examples and index in
 * FIllustrations are one and the same number from 0 to 2, so a new choice has to be added to all
 * of them in the same place. A click stores the position and then swaps the example; loading and
 * help mode check a button and swap it the same way.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_ClauselTreePos.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMSVQClauselTreePosDetail {

// Both texts are lead-ins: the example's description or attributes are appended after a space.
constexpr uint16_t TextDescription = 4041;
constexpr uint16_t TextAttributedBy = 4044;

// An example description "G, s" (gravel, sandy) and what a clause on sand finds in it for each
// choice: the sand as an attribute, or a main code "S" of "S, g".
struct TExample
{
    const char16_t* Description;
    const char16_t* Attributes;
};
// Indexed by radio id. The first entry joins the other two: "S, g" is attributed by "g" and "G, s"
// by "s", in the same order on both sides of the slash.
constexpr TExample Examples[] = {
    {u"S, g  /  G, s", u"g  /  s"},
    {u"S, g", u"g"},
    {u"G, s", u"s"},
};

} // namespace TWFRMSVQClauselTreePosDetail

using namespace TWFRMSVQClauselTreePosDetail;

TWFRM_SVQ_ClauselTreePos::TWFRM_SVQ_ClauselTreePos(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 150);
    QWidget* panel = FindFramePanel();
    PlaceQueryLabel(panel, u"LBC"_s, LocalizedStringColon(4097), 8, 8);
    FGroup = new QButtonGroup(this);
    const uint16_t texts[] = {4098, 4099, 4100};
    // The radio buttons go down in steps of 22, to y = 30, 52 and 74, but the three example panels
    // share one rectangle. They lie on top of each other, so just one may be visible at a time.
    for (int value = 0; value < 3; ++value) {
        FGroup->addButton(PlaceQueryRadio(panel, u"RB"_s + QString::number(value + 1),
                                          LocalizedString(texts[value]), 16, 30 + value * 22, 220),
                          value);
        auto* example = new TBorlexPanel(panel);
        example->setObjectName(u"IL"_s + QString::number(value + 1));
        example->setGeometry(244, 30, 170, 66);
        PlaceQueryText(example, u"LBDescription"_s,
                       LocalizedString(TextDescription) + u' ' +
                           QString::fromUtf16(Examples[value].Description),
                       4, 4, 162, 28);
        PlaceQueryText(example, u"LBAttributes"_s,
                       LocalizedString(TextAttributedBy) + u' ' +
                           QString::fromUtf16(Examples[value].Attributes),
                       4, 34, 162, 28);
        // The array only points to the panels; their Qt parent owns and deletes them.
        FIllustrations[value] = example;
    }
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([this, id] {
            TWClass_SVQ_ClauselTreePos* position = TreePos();
            if (InSetup() || !position)
                return;
            position->SetClauselTreePosition(static_cast<TSVQ_CodePosTree>(id));
            // The example depends on the checked button alone, which Qt has already switched when
            // idClicked arrives.
            ShowIllustration();
            PropertyChange(ClauselTreePosChange);
        });
    });
}

TWClass_SVQ_ClauselTreePos* TWFRM_SVQ_ClauselTreePos::TreePos() const
{
    return dynamic_cast<TWClass_SVQ_ClauselTreePos*>(GetPropertyClassObject());
}

TBorlexRadioButton* TWFRM_SVQ_ClauselTreePos::Button(int value) const
{
    return static_cast<TBorlexRadioButton*>(FGroup->button(value));
}

TBorlexPanel* TWFRM_SVQ_ClauselTreePos::Illustration(int value) const
{
    // Unlike the button group, the array does not check its index, so values outside 0 to 2 are
    // turned into null here.
    return value >= 0 && value < 3 ? FIllustrations[value] : nullptr;
}

void TWFRM_SVQ_ClauselTreePos::SetupEdits()
{
    const TSetupGuard guard(this);
    // Without an object the buttons keep their last state, and the example shown below follows
    // that.
    if (const TWClass_SVQ_ClauselTreePos* position = TreePos())
        Button(static_cast<int>(position->ClauselTreePosition()))->setChecked(true);
    const bool edit = !ShowDisabled();
    for (QAbstractButton* button : FGroup->buttons())
        button->setEnabled(edit);
    ShowIllustration();
}

void TWFRM_SVQ_ClauselTreePos::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Checking a button from code does not emit idClicked, so the example has to be updated by
    // hand after it.
    const TSetupGuard guard(this);
    Button(0)->setChecked(true);
    ShowIllustration();
}

void TWFRM_SVQ_ClauselTreePos::ShowIllustration()
{
    // If no button is checked the id is -1 and all three panels are hidden. With id 1 the second
    // panel shows and the other two are hidden.
    const int chosen = FGroup->checkedId();
    for (int value = 0; value < 3; ++value)
        FIllustrations[value]->setVisible(value == chosen);
}
