#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The ticks of a scale or an axis: their length in millimetres or the one the element chooses
// ("automatic"), and their line below.
class TWFRM_BasicTickLineHorz : public TWFRM_WellSamplePage
{
public:
    static constexpr uint16_t TickChange = 202;

    explicit TWFRM_BasicTickLineHorz(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
    TW_Borlex* SubPageObject(const TPageControl& row) const override;
};
