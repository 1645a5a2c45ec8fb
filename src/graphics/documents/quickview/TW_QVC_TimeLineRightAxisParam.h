#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisParamBase.h"

// The quick setting of a chart's right axis's parameter of a time line.
class TWClass_QVC_TimeLineRightAxisParam : public TWClass_QVC_AxisParamBase
{
    BORLEX_CLASS(TWClass_QVC_TimeLineRightAxisParam)

    static constexpr uint16_t ClassNumber = 489;
    QString GetFrameCaption() const override;
};
