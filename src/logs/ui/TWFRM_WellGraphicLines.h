#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The lines of a well column: the borehole line (type, colour, width) and the width of the
// casing pen; the outline style of each pipe part comes from the part itself.
class TWFRM_WellGraphicLines : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WellGraphicLines(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    TW_Borlex* SubPageObject(const TPageControl& row) const override;
};
