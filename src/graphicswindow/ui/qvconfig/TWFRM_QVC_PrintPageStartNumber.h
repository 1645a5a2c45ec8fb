#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The quick setting of the number the printed pages start with, stored at every change (change
// 202). The number is kept in 16 bits: a number above 65535 is refused at the field.
class TWFRM_QVC_PrintPageStartNumber : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_QVC_PrintPageStartNumber(QWidget* owner = nullptr);
};
