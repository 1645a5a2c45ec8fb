#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisParamBase.h"

// The quick setting of a chart's left axis's parameter of a time line.
class TWClass_QVC_TimeLineLeftAxisParam : public TWClass_QVC_AxisParamBase
{
    BORLEX_CLASS(TWClass_QVC_TimeLineLeftAxisParam)

    static constexpr uint16_t ClassNumber = 482;
    QString GetFrameCaption() const override;
};
