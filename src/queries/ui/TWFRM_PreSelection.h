#pragma once

#include "gui/TW3PropertyFrame.h"

// The frame of a pre-selection in a query: what a pre-selection does (its selectors are edited in
// their own frames).
class TWFRM_PreSelection : public TW3PropertyFrame
{
public:
    explicit TWFRM_PreSelection(QWidget* owner = nullptr);
};
