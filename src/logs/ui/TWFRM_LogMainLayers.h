#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The main layers of the layer column: drawn or not, in colour, transparent, and the line thickness of fill
// patterns for printing.
class TWFRM_LogMainLayers : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogMainLayers(QWidget* owner = nullptr);
};
