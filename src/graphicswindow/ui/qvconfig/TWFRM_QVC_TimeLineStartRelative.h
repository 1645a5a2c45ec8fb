#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The quick setting of a time line that starts so many minutes, hours, days, months or years
// back: the count and the kind of period, each stored at every change (change 203). A kind the
// list does not hold shows as "Months".
class TWFRM_QVC_TimeLineStartRelative : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_QVC_TimeLineStartRelative(QWidget* owner = nullptr);

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
};
