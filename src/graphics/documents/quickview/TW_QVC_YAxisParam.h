#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisParamBase.h"

// The quick setting of a chart's Y axis's parameter.
class TWClass_QVC_YAxisParam : public TWClass_QVC_AxisParamBase
{
    BORLEX_CLASS(TWClass_QVC_YAxisParam)

    static constexpr uint16_t ClassNumber = 480;
    QString GetFrameCaption() const override;
    int32_t ClassImageIndex() const override { return 110; }

protected:
    int32_t SelectorHelpID() const override { return 4331; }
};
