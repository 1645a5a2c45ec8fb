/*
 * Supplies the localized caption for the Y axis's parameter, built on the shared parameter base.
 */
#include "graphics/documents/quickview/TW_QVC_YAxisParam.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_YAxisParam, TWClass_QVC_AxisParamBase)

QString TWClass_QVC_YAxisParam::GetFrameCaption() const
{
    return LocalizedString(3915);
}
