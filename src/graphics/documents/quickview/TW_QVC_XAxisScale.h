#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisScale.h"

// The quick setting of a chart's X axis's divisions.
class TWClass_QVC_XAxisScale : public TWClass_QVC_AxisScale
{
    BORLEX_CLASS(TWClass_QVC_XAxisScale)

    // "Axis scale X-Axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 55; }

    static constexpr uint16_t ClassNumber = 1059;
};
