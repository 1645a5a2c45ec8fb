#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The texts of a well column: depths (to datum, adjusted to the inclination), element data, the
// translation type of coded texts and the font.
class TWFRM_WellText : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WellText(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

    // The switches and the translation type belong to the text options.
    TW_Borlex* EditedObject() const override;

protected:
    void SetupPage() override;
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
    TW_Borlex* SubPageObject(const TPageControl& row) const override;
};
