#include "graphics/documents/quickview/TW_QVC_MFrameStartElevation.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_MFrameStartElevation, TWClass_QVC_Elementar)

namespace TWQVCMFrameStartElevationDetail {

constexpr uint16_t TextAlignToElevation = 4241;

} // namespace TWQVCMFrameStartElevationDetail

void TWClass_QVC_MFrameStartElevation::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    if (InitProperty<TW_PropertyReal>(PropStartElevation))
        SetStartElevation(0);
}

QString TWClass_QVC_MFrameStartElevation::GetUserClassName() const
{
    return LocalizedString(TWQVCMFrameStartElevationDetail::TextAlignToElevation);
}
