/*
 * Groups the scale bar's placement and its look as two child objects and derives the drawing scale
 * from the first. InitProperties creates both children, AfterComplete passes a help topic down
 * into the look, its pen and its font, and DrawScale reads the scale denominator from the
 * placement child.
 */
#include "sections/section/TW_SectionHorScale.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "sections/section/TW_SectionHorScaleGraphic.h"
#include "sections/section/TW_SectionHorScalePosition.h"

BORLEX_CLASS_IMPL(TWClass_SectionHorScale, TW_Borlex)

namespace TWSectionHorScaleDetail {
constexpr uint16_t TextHorizontalScale = 3239;
constexpr int32_t HelpGraphic = 10730;
} // namespace TWSectionHorScaleDetail

void TWClass_SectionHorScale::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SectionHorScalePosition>(PropSectionHorScalePosition);
    InitBorlexClass<TWClass_SectionHorScaleGraphic>(PropSectionHorScaleGraphic);
}

void TWClass_SectionHorScale::AfterComplete()
{
    using TWSectionHorScaleDetail::HelpGraphic;
    TW_Borlex::AfterComplete();
    if (TWClass_SectionHorScaleGraphic* graphic = SectionHorScaleGraphic()) {
        graphic->SetHelpClassID(HelpGraphic);
        // Pen and font are children of the look, not of this object, so they are reached through
        // it and checked one by one.
        if (graphic->Line())
            graphic->Line()->SetHelpClassID(HelpGraphic);
        if (graphic->Font())
            graphic->Font()->SetHelpClassID(HelpGraphic);
    }
}

QString TWClass_SectionHorScale::GetUserClassName() const
{
    return LocalizedString(TWSectionHorScaleDetail::TextHorizontalScale);
}

TWClass_SectionHorScalePosition* TWClass_SectionHorScale::SectionHorScalePosition() const
{
    return ChildAs<TWClass_SectionHorScalePosition>(PropSectionHorScalePosition);
}

TWClass_SectionHorScaleGraphic* TWClass_SectionHorScale::SectionHorScaleGraphic() const
{
    return ChildAs<TWClass_SectionHorScaleGraphic>(PropSectionHorScaleGraphic);
}

double TWClass_SectionHorScale::DrawScale() const
{
    const TWClass_SectionHorScalePosition* position = SectionHorScalePosition();
    // A scale of 1:500 gives 500 / 10000 = 0.05 m per page unit, which makes a page unit a tenth
    // of a millimetre. The division is in double, so small denominators keep their fraction.
    // Without a position child the result is 0, as it is for a stored scale of 0, so check it
    // before dividing by it.
    return position ? position->SectionHorScale() / 10000 : 0;
}
