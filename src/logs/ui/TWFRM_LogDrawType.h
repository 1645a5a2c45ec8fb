#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The drawing type of the layer column: graphically or tabular. A click switches the tree and the column
// (change 211).
class TWFRM_LogDrawType : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogDrawType(QWidget* owner = nullptr);
};
