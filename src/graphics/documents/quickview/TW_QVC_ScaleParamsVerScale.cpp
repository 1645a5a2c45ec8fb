#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_ScaleParamsVerScale, TWClass_QVC_Elementar)

namespace TWQVCScaleParamsVerScaleDetail {

constexpr uint16_t TextVerticalScale = 3573;

} // namespace TWQVCScaleParamsVerScaleDetail

void TWClass_QVC_ScaleParamsVerScale::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyWord32>(PropScale);
    InitProperty<TW_PropertyString>(PropFrameHTML);
}

QString TWClass_QVC_ScaleParamsVerScale::GetUserClassName() const
{
    return LocalizedString(TWQVCScaleParamsVerScaleDetail::TextVerticalScale);
}
