#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

class TWClass_DrawWell;

// The texts of one well-construction table in a well column: shown or not, the standard text of
// the object or a macro of the user (built in the macro editor), and where the leaders start.
// A standard text shows the macro the object writes for it.
class TWFRM_WellTableText : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WellTableText(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void SetupPage() override;
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;

private:
    const TWClass_DrawWell* Column() const;
    void ShowDefaultMacro();
};
