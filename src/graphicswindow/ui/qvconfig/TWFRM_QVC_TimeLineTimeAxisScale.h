#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The quick setting of a time line's time-axis divisions: the number of main divisions (change
// 202) and of help ticks (change 201), each stored at every change. The page's title is "Axis scale
// time axis".
class TWFRM_QVC_TimeLineTimeAxisScale : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_QVC_TimeLineTimeAxisScale(QWidget* owner = nullptr);
};
