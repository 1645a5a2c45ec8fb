#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisScale.h"

// The quick setting of a chart's right axis's divisions of a time line.
class TWClass_QVC_TimeLineYAxisScaleRight : public TWClass_QVC_AxisScale
{
    BORLEX_CLASS(TWClass_QVC_TimeLineYAxisScaleRight)

    static constexpr uint16_t ClassNumber = 1252;
};
