#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// What a well column draws: the translation type of its fill signs (its libraries are loaded when
// chosen), colours, casing wall, borehole, special features and the line width of fill patterns.
class TWFRM_WellGraphic : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WellGraphic(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void SetupPage() override;
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
};
