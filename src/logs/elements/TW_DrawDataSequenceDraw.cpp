// The measured-curve element on a page: an element whose calculation failed marks its place.

#include "logs/elements/TW_DrawDataSequence.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"

namespace TWDrawDataSequenceDrawDetail {

// Stored colour values (blue, green, red from the high byte down).
constexpr uint32_t ColourNoObject = 16711680;
constexpr uint32_t ColourFailed = 255;
constexpr uint32_t ColourNoPictures = 16711935;

} // namespace TWDrawDataSequenceDrawDetail

using namespace TWDrawDataSequenceDrawDetail;

uint32_t TWClass_DrawDataSequence::ErrorFrameColour() const
{
    if (!DATA_GetObject())
        return ColourNoObject;
    if (HasPict() && CalcError != CalcErrorNoSerieDrawn)
        return ColourFailed;
    return ElementInSectionObjectLayer() ? 0 : ColourNoPictures;
}

void TWClass_DrawDataSequence::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* /*parentClass*/,
                                            const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (CalcOK)
        return;
    if (!drawDC || !DrawOptionsNoData(drawOpt))
        return;
    if (const uint32_t colour = ErrorFrameColour())
        DrawErrorFaks(*drawDC, world, colour);
}
