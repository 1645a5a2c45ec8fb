#include "graphics/documents/quickview/TW_QVC_TimeLineLeftAxisParam.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineLeftAxisParam, TWClass_QVC_AxisParamBase)

QString TWClass_QVC_TimeLineLeftAxisParam::GetFrameCaption() const
{
    return LocalizedString(3607);
}
