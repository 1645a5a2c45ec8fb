#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// Whether the filter sections of the well are shown beside the layer column (change 201).
class TWFRM_LogFilters : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogFilters(QWidget* owner = nullptr);
};
