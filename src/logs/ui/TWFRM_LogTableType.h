#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The text surround of the tabular layer column: table, rectangle, rounded rectangle or circle (change 202).
class TWFRM_LogTableType : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogTableType(QWidget* owner = nullptr);
};
