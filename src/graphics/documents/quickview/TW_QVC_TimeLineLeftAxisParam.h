#pragma once

#include "graphics/documents/quickview/TW_QVC_AxisParamBase.h"

// The quick setting of a chart's left axis's parameter of a time line.
class TWClass_QVC_TimeLineLeftAxisParam : public TWClass_QVC_AxisParamBase
{
    BORLEX_CLASS(TWClass_QVC_TimeLineLeftAxisParam)

    static constexpr uint16_t ClassNumber = 482;
    QString GetFrameCaption() const override;
    int32_t ClassImageIndex() const override { return 110; }
    // One parameter, the formula.
    int32_t GetPortalParameterInfo(QStringList* list) const override;
    QString GetPortalName() const override;
    void AssignPortalParams(const QStringList& values) override;

protected:
    int32_t SelectorHelpID() const override { return 3701; }
};
