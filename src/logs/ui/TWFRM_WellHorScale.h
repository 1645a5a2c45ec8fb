#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The horizontal scale of a well column: a scale or a constant width, the borehole widened or
// narrowed by a percentage, the presentation centred. The settings shown are saved, so that the
// column can tell whether a change moved anything.
class TWFRM_WellHorScale : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WellHorScale(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void SetupPage() override;
    void RefreshStates() override;
};
