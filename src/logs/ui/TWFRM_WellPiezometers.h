#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The pipe strings of a well column: whether their distances are computed.
class TWFRM_WellPiezometers : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WellPiezometers(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();
};
