#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisRangeBase.h"

// The quick setting of a chart's X axis's range.
class TWClass_QVC_XAxisRange : public TWClass_QVC_AxisRangeBase
{
    BORLEX_CLASS(TWClass_QVC_XAxisRange)

    static constexpr uint16_t ClassNumber = 594;
    QString GetFrameCaption() const override;
    int32_t ClassImageIndex() const override { return 55; }

protected:
    int32_t SelectorHelpID() const override { return 5268; }
};
