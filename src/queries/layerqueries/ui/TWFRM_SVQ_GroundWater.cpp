/*
 * Offers the positions against the groundwater level as radio buttons whose ids are the stored
 * values. The same page serves layers and sequences: SetPropertyClassObject finds out which one it
 * is from the parents of the object, and SetCaptions then words the label and the buttons to
 * match. A click writes the id to the object, and SetupEdits checks the button of the stored
 * value.
 */
#include "queries/layerqueries/ui/TWFRM_SVQ_GroundWater.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/ui/QueriesUiControls.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMSVQGroundWaterDetail {

// The label and the three positions with their "%s" (layers or the sequence).
constexpr uint16_t TextLayersLabel = 4384;
constexpr uint16_t TextSequenceLabel = 4533;
constexpr uint16_t TextAny = 4098;
// Indexed by the value minus 1, because value 0 has a text of its own.
constexpr uint16_t TextPositions[] = {4385, 4386, 4556};
constexpr uint16_t TextLayers = 4534;
constexpr uint16_t TextSequence = 4466;

} // namespace TWFRMSVQGroundWaterDetail

using namespace TWFRMSVQGroundWaterDetail;

TWFRM_SVQ_GroundWater::TWFRM_SVQ_GroundWater(QWidget* owner) : TW3PropertyFrame(owner)
{
    AlignClient = true;
    SetDesignSize(420, 170);
    QWidget* panel = FindFramePanel();
    FLBGW = PlaceQueryLabel(panel, u"LBGW"_s, QString(), 8, 8);
    FGroup = new QButtonGroup(this);
    // The buttons RBS1 to RBS4 get the ids 0 to 3 and stand at 30, 52, 74 and 96. Their texts stay
    // empty until SetCaptions.
    for (int value = 0; value < 4; ++value)
        FGroup->addButton(PlaceQueryRadio(panel, u"RBS"_s + QString::number(value + 1), QString(), 16,
                                          30 + value * 22, 396),
                          value);
    PlaceQueryText(panel, u"PN2"_s, LocalizedString(4387) + u' ' + LocalizedString(4388), 8, 124, 404, 40);
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int value) {
        ApplicationRunGuarded([this, value] {
            TWClass_SVQ_GroundWater* groundWater = GroundWater();
            if (InSetup() || !groundWater)
                return;
            // The cast relies on the enum having the values 0 to 3 in the order of the buttons.
            groundWater->SetGroundWater(static_cast<TSVQ_GrundWasser>(value));
            PropertyChange(GroundWaterChange);
        });
    });
    // Has to come last, since it uses the label and all four buttons.
    SetCaptions();
}

TWClass_SVQ_GroundWater* TWFRM_SVQ_GroundWater::GroundWater() const
{
    return dynamic_cast<TWClass_SVQ_GroundWater*>(GetPropertyClassObject());
}

TBorlexRadioButton* TWFRM_SVQ_GroundWater::Button(int value) const
{
    // An id outside the group gives null, and the cast keeps it null.
    return static_cast<TBorlexRadioButton*>(FGroup->button(value));
}

void TWFRM_SVQ_GroundWater::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The sequence may be any ancestor that GetParentClass finds; no object counts as not below a
    // sequence. This has to be set before the captions, which depend on it.
    FBelowSequence = object && object->GetParentClass(TWClass_SVQ_Folge::StaticClass()) != nullptr;
    SetCaptions();
}

void TWFRM_SVQ_GroundWater::SetCaptions()
{
    FLBGW->SetCaption(LocalizedStringColon(FBelowSequence ? TextSequenceLabel : TextLayersLabel));
    // The label was placed with an empty text and has to grow to the caption it gets now.
    FLBGW->adjustSize();
    const QString what = LocalizedString(FBelowSequence ? TextSequence : TextLayers);
    Button(0)->setText(LocalizedString(TextAny));
    // Value 2, for instance, takes entry 1, text 4386, and fills in the word for layers or for the
    // sequence.
    for (int value = 1; value < 4; ++value)
        Button(value)->setText(LocalizedStringFmt(TextPositions[value - 1], {what}));
    // Across the level is a position of sequences only.
    Button(3)->setVisible(FBelowSequence);
}

void TWFRM_SVQ_GroundWater::SetupEdits()
{
    const TSetupGuard guard(this);
    // With no object, or a value that has no button, the present choice stays as it is.
    if (const TWClass_SVQ_GroundWater* groundWater = GroundWater())
        if (TBorlexRadioButton* button = Button(static_cast<int>(groundWater->GroundWater())))
            button->setChecked(true);
}

void TWFRM_SVQ_GroundWater::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    Button(0)->setChecked(true);
}
