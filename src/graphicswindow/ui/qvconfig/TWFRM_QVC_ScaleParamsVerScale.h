#pragma once

#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ScaleParamsHorScale.h"

// The quick setting of the vertical scale, in steps of 10, with the unit the scale is meant in
// beside it.
class TWFRM_QVC_ScaleParamsVerScale : public TWFRM_QVC_ScaleParamsHorScale
{
public:
    explicit TWFRM_QVC_ScaleParamsVerScale(QWidget* owner = nullptr);

    TBorlexLabel* LBUFac() const { return FLBUFac; }

protected:
    void SetupPage() override;
    void SetupHelpPage() override;

private:
    TBorlexLabel* FLBUFac = nullptr;
};
