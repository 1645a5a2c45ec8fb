#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// An axis line with its main and minor ticks, one below the other; the sub-pages report their
// own changes.
class TWFRM_Axis : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_Axis(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    TW_Borlex* SubPageObject(const TPageControl& row) const override;
};
