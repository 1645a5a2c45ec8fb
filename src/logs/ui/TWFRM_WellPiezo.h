#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// One pipe string of a well column: whether it is drawn and its distance from the column axis
// (used while the piezometers are not spaced automatically).
class TWFRM_WellPiezo : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WellPiezo(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();
};
