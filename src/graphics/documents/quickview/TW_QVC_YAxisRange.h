#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisRangeBase.h"

// The quick setting of a chart's Y axis's range.
class TWClass_QVC_YAxisRange : public TWClass_QVC_AxisRangeBase
{
    BORLEX_CLASS(TWClass_QVC_YAxisRange)

    static constexpr uint16_t ClassNumber = 595;
    QString GetFrameCaption() const override;
    int32_t ClassImageIndex() const override { return 52; }

protected:
    int32_t SelectorHelpID() const override { return 5269; }
};
