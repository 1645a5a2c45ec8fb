/*
 * Adds the start and end offsets of a legend to the common page for wide scenes, handing
 * LengthRow() a lookup for the legend and the property to edit.
 */
#include "sections/ui/TWFRM_SectionSceneLegend.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "sections/section/TW_SectionScene.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSectionSceneLegendDetail {

constexpr uint16_t TextLegendStart = 2663;
constexpr uint16_t TextLegendEnd = 2664;

} // namespace TWFRMSectionSceneLegendDetail

TWFRM_SectionSceneLegend::TWFRM_SectionSceneLegend(QWidget* owner) : TWFRM_SectionWideScenePage(owner, 360)
{
    using namespace TWFRMSectionSceneLegendDetail;
    auto* ends = new QGridLayout();
    PageLayout()->addLayout(ends);
    // Evaluated when a row needs the legend, so the rows follow the scene currently bound instead
    // of one captured at construction.
    const auto legend = [this]() -> TW_Borlex* { return Legend(); };
    FEDStartX = LengthRow(ends, 0, u"EDStartX"_s, LocalizedStringColon(TextLegendStart), legend,
                          TWClass_GraphicLegend::PropLegendStartOffsetX, ChangeSceneObjects);
    FEDEndX = LengthRow(ends, 1, u"EDEndX"_s, LocalizedStringColon(TextLegendEnd), legend,
                        TWClass_GraphicLegend::PropLegendEndOffsetX, ChangeSceneObjects);
    PageLayout()->addStretch(1);
}

// Null when no scene is bound or its object is not a graphic legend.
TWClass_GraphicLegend* TWFRM_SectionSceneLegend::Legend() const
{
    const TWClass_SectionScene* scene = Scene();
    return scene ? dynamic_cast<TWClass_GraphicLegend*>(scene->SceneObject()) : nullptr;
}
