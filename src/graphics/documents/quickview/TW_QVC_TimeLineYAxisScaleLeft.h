#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisScale.h"

// The quick setting of a chart's left axis's divisions of a time line.
class TWClass_QVC_TimeLineYAxisScaleLeft : public TWClass_QVC_AxisScale
{
    BORLEX_CLASS(TWClass_QVC_TimeLineYAxisScaleLeft)

    static constexpr uint16_t ClassNumber = 1251;
};
