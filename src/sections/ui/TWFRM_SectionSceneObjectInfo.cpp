/*
 * Edits a ruler scene's height and the two offsets of its text line, on top of what the wide-scene
 * base page offers. The rows work on two different objects: the height belongs to the scene
 * itself, the offsets to the options of the element the scene holds. The base fills and stores all
 * three through the functions handed to LengthRow, so no filling code is needed here.
 */
#include "sections/ui/TWFRM_SectionSceneObjectInfo.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/section/TW_SectionObjectInfo.h"
#include "sections/section/TW_SectionObjectInfoOptions.h"
#include "sections/section/TW_SectionScene.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSectionSceneObjectInfoDetail {

constexpr uint16_t TextHeight = 1243;
constexpr uint16_t TextRulerStart = 8839;
constexpr uint16_t TextRulerEnd = 8842;
// The example height of the help pictures, in millimetres.
constexpr double HelpHeight = 5;

} // namespace TWFRMSectionSceneObjectInfoDetail

TWFRM_SectionSceneObjectInfo::TWFRM_SectionSceneObjectInfo(QWidget* owner) : TWFRM_SectionWideScenePage(owner, 380)
{
    using namespace TWFRMSectionSceneObjectInfoDetail;
    auto* rows = new QGridLayout();
    PageLayout()->addLayout(rows);
    // The last argument bars negative heights; the two offsets below keep the default and may go
    // either way from their object.
    FEDHeightUser = LengthRow(rows, 0, u"EDHeightUser"_s, LocalizedStringColon(TextHeight),
                              [this]() -> TW_Borlex* { return Scene(); }, TWClass_SectionScene::PropUserHeight,
                              ChangeDimension, false);
    const auto options = [this]() -> TW_Borlex* { return Options(); };
    FEDStartX = LengthRow(rows, 1, u"EDStartX"_s, LocalizedStringColon(TextRulerStart), options,
                          TWClass_SectionObjectInfoOptions::PropTextLineStartOffsetX, ChangeRuler);
    FEDEndX = LengthRow(rows, 2, u"EDEndX"_s, LocalizedStringColon(TextRulerEnd), options,
                        TWClass_SectionObjectInfoOptions::PropTextLineEndOffsetX, ChangeRuler);
    PageLayout()->addStretch(1);
}

// Gives null without a scene, or when its element is of another type; the base then shows 0 in
// both offset rows and disables them.
TWClass_SectionObjectInfoOptions* TWFRM_SectionSceneObjectInfo::Options() const
{
    const TWClass_SectionScene* scene = Scene();
    const auto* info = scene ? dynamic_cast<const TWClass_SectionObjectInfo*>(scene->SceneObject()) : nullptr;
    return info ? info->SectionObjectInfoOptions() : nullptr;
}

void TWFRM_SectionSceneObjectInfo::ShowOwnHelpValues()
{
    FEDHeightUser->SetValue(TWFRMSectionSceneObjectInfoDetail::HelpHeight);
}
