#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

class TWClass_Line;

// The width of a pen alone, in millimetres or in pixels: for lines whose style comes from
// elsewhere (the outlines of the pipe parts of a well column).
class TWFRM_BasicLineWide : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_BasicLineWide(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void RefreshStates() override;
};
