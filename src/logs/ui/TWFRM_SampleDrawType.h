#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// How a sample column presents its samples: graphically or as a table (the property tree then
// offers the options of that presentation), and whether the width follows the contents.
class TWFRM_SampleDrawType : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_SampleDrawType(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    bool ControlChanged(const TPageControl& row) override;
};
