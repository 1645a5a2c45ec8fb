#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

#include <span>

// The component areas of one object-type family: drawn or not, and their position against the
// centre line of the column. Bound to an object of another class it shows and stores nothing.
class TWFRM_LogSubLayersArea : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_LogSubLayersArea(QWidget* owner = nullptr);
    static std::span<const TPageControl> Controls();

    TW_Borlex* EditedObject() const override;
    // Bound to an object of another class the page stores nothing but still reports.
    bool ReportsWithoutEditedObject() const override { return true; }
};
