#include "graphics/documents/quickview/TW_QVC_TimeLineRightAxisParam.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineRightAxisParam, TWClass_QVC_AxisParamBase)

QString TWClass_QVC_TimeLineRightAxisParam::GetFrameCaption() const
{
    return LocalizedString(3582);
}
