#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// How a series of the measured-curves column is drawn: curve, bar chart, table, symbols or curve
// with symbols. A click stores the type, shows the type's options in the tree and draws the
// column again (change 203).
class TWFRM_DataSeqGraphic : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_DataSeqGraphic(QWidget* owner = nullptr);
};
