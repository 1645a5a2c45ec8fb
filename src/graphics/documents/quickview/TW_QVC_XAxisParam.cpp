/*
 * Supplies the localized caption for the X axis's parameter, built on the shared parameter base.
 */
#include "graphics/documents/quickview/TW_QVC_XAxisParam.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_XAxisParam, TWClass_QVC_AxisParamBase)

QString TWClass_QVC_XAxisParam::GetFrameCaption() const
{
    return LocalizedString(3914);
}
