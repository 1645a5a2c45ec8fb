#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The kind of layer query that gives the signs: an operation of a layer-query file or a single condition
// (change 203).
class TWFRM_LogLayerQuery : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogLayerQuery(QWidget* owner = nullptr);
};
