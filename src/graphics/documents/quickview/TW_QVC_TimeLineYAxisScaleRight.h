#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisScale.h"

// The quick setting of a chart's right axis's divisions of a time line.
class TWClass_QVC_TimeLineYAxisScaleRight : public TWClass_QVC_AxisScale
{
    BORLEX_CLASS(TWClass_QVC_TimeLineYAxisScaleRight)

    // "Axis range right Y-Axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 52; }

    static constexpr uint16_t ClassNumber = 1252;

protected:
    int32_t SelectorHelpID() const override { return 8999; }
};
