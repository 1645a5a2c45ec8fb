#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

class TBorlexLabel;

// The quick setting of the horizontal scale: "1:" and the n of the scale, stored at every change
// (change 206).
class TWFRM_QVC_ScaleParamsHorScale : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_QVC_ScaleParamsHorScale(QWidget* owner = nullptr);

protected:
    TWFRM_QVC_ScaleParamsHorScale(QWidget* owner, std::span<const TLayerPageControl> controls);
};
