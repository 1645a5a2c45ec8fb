#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

#include <span>

// The interbedding of KUBRAN logs: how many sub-layers, from which share, and the least height
// of an interbedded section (whole millimetres, stored in tenths).
class TWFRM_LogSubLayersKUBRANParams : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_LogSubLayersKUBRANParams(QWidget* owner = nullptr);
    static std::span<const TPageControl> Controls();

    TW_Borlex* EditedObject() const override;
    // Bound to an object of another class the page stores nothing but still reports.
    bool ReportsWithoutEditedObject() const override { return true; }
};
