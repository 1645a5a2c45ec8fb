#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

#include <span>

// The component symbols of the KWEP and Z1 families: drawn or not, their size and their position
// against the centre line of the column. Bound to an object of another class it shows and stores
// nothing.
class TWFRM_LogSubLayersSymbol : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_LogSubLayersSymbol(QWidget* owner = nullptr);
    static std::span<const TPageControl> Controls();

    TW_Borlex* EditedObject() const override;
    // Bound to an object of another class the page stores nothing but still reports.
    bool ReportsWithoutEditedObject() const override { return true; }
};
