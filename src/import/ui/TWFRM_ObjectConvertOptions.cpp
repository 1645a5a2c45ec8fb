/*
 * Builds a page of four check boxes, each with an explanation below it, and ties each box to one
 * flag of the options object. SetupEdits copies the flags into the boxes, and a click handler per
 * box writes its own flag back at once. Both directions fetch the object anew through Options and
 * do nothing when it is null.
 */
#include "import/ui/TWFRM_ObjectConvertOptions.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "import/conversion/TW_ObjectConvertOptions.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace TWFRM_ObjectConvertOptionsDetail {

// The parent passed to the constructor owns the box, so nothing here deletes it.
QCheckBox* PlaceOptionBox(QWidget* parent, const QString& name, uint16_t captionText, int y)
{
    auto* box = new QCheckBox(LocalizedString(captionText), parent);
    box->setObjectName(name);
    box->setGeometry(8, y, 380, 22);
    return box;
}

// The indent of 26 plus the width of 362 ends at 388, the same right edge as the boxes (8 + 380).
// The height is fixed, so a wrapped text has to fit into 64 pixels.
TBorlexLabel* PlaceExplanation(QWidget* parent, const QString& name, uint16_t explanationText, int y)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->setText(LocalizedString(explanationText));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(26, y, 362, 64);
    return label;
}

} // namespace TWFRM_ObjectConvertOptionsDetail

TWFRM_ObjectConvertOptions::TWFRM_ObjectConvertOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_ObjectConvertOptionsDetail;
    SetDesignSize(400, 370);
    QWidget* panel = FindFramePanel();
    // The option blocks repeat every 90 pixels: box at y, explanation at y + 24. The first
    // explanation covers 28 to 92 and the next box starts at 94; the last one ends at 298 + 64 =
    // 362, inside the design height of 370. A further block needs a taller frame.
    CBx_UncompleteTranslation = PlaceOptionBox(panel, u"CBx_UncompleteTranslation"_s, 9144, 4);
    Lab_UncompleteTranslation = PlaceExplanation(panel, u"Lab_UncompleteTranslation"_s, 9145, 28);
    CBx_MainRockCorrect = PlaceOptionBox(panel, u"CBx_MainRockCorrect"_s, 9146, 94);
    Lab_MainRockCorrect = PlaceExplanation(panel, u"Lab_MainRockCorrect"_s, 9147, 118);
    CBx_ExtractErrata = PlaceOptionBox(panel, u"CBx_ExtractErrata"_s, 9302, 184);
    Lab_ExtractErrata = PlaceExplanation(panel, u"Lab_ExtractErrata"_s, 9303, 208);
    CBx_ExtractSublayers = PlaceOptionBox(panel, u"CBx_ExtractSublayers"_s, 9300, 274);
    Lab_ExtractSublayers = PlaceExplanation(panel, u"Lab_ExtractSublayers"_s, 9301, 298);
    // clicked comes from user action, not from setChecked, unlike toggled, so loading the boxes
    // does not reach these handlers.
    connect(CBx_UncompleteTranslation, &QCheckBox::clicked, this, [this] { CBx_UncompleteTranslationClick(); });
    connect(CBx_MainRockCorrect, &QCheckBox::clicked, this, [this] { CBx_MainRockCorrectClick(); });
    connect(CBx_ExtractErrata, &QCheckBox::clicked, this, [this] { CBx_ExtractErrataClick(); });
    connect(CBx_ExtractSublayers, &QCheckBox::clicked, this, [this] { CBx_ExtractSublayersClick(); });
}

TWClass_ObjectConvertOptions* TWFRM_ObjectConvertOptions::Options() const
{
    return dynamic_cast<TWClass_ObjectConvertOptions*>(GetPropertyClassObject());
}

void TWFRM_ObjectConvertOptions::SetupEdits()
{
    const TWClass_ObjectConvertOptions* options = Options();
    // Without an options object the boxes keep the state they had.
    if (!options)
        return;
    const TSetupGuard guard(this);
    CBx_UncompleteTranslation->setChecked(options->HandleIncompleteTexts());
    CBx_MainRockCorrect->setChecked(options->MainRockCorrection());
    CBx_ExtractErrata->setChecked(options->ExtractErrata());
    CBx_ExtractSublayers->setChecked(options->ExtractSublayers());
}

void TWFRM_ObjectConvertOptions::CBx_UncompleteTranslationClick()
{
    // Qt has already switched the box when clicked arrives, so isChecked gives the new state.
    if (TWClass_ObjectConvertOptions* options = Options(); options && !InSetup())
        options->SetHandleIncompleteTexts(CBx_UncompleteTranslation->isChecked());
}

void TWFRM_ObjectConvertOptions::CBx_MainRockCorrectClick()
{
    if (TWClass_ObjectConvertOptions* options = Options(); options && !InSetup())
        options->SetMainRockCorrection(CBx_MainRockCorrect->isChecked());
}

void TWFRM_ObjectConvertOptions::CBx_ExtractErrataClick()
{
    if (TWClass_ObjectConvertOptions* options = Options(); options && !InSetup())
        options->SetExtractErrata(CBx_ExtractErrata->isChecked());
}

void TWFRM_ObjectConvertOptions::CBx_ExtractSublayersClick()
{
    if (TWClass_ObjectConvertOptions* options = Options(); options && !InSetup())
        options->SetExtractSublayers(CBx_ExtractSublayers->isChecked());
}
