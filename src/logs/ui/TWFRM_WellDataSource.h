#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The data source of a well column: the well-construction version (the automatic entry: the
// object's first one) and the object number inside a multi-object frame.
class TWFRM_WellDataSource : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WellDataSource(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void SetupPage() override;
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
};
