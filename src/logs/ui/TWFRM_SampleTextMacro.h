#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The label of a sample: the standard text (the object's default macro) or a macro of the user,
// typed or built in the macro editor.
class TWFRM_SampleTextMacro : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_SampleTextMacro(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
};
