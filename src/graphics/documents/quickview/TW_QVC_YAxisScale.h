#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisScale.h"

// The quick setting of a chart's Y axis's divisions.
class TWClass_QVC_YAxisScale : public TWClass_QVC_AxisScale
{
    BORLEX_CLASS(TWClass_QVC_YAxisScale)

    // "Axis scale Y-Axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 52; }

    static constexpr uint16_t ClassNumber = 1060;
};
