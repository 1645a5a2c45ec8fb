#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

#include <span>

// The sub-layers of a layer column: whether components are drawn, and the object-type family
// whose parameter set applies; the tree then shows that family's nodes only.
class TWFRM_LogSubLayers : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_LogSubLayers(QWidget* owner = nullptr);
    static std::span<const TPageControl> Controls();

    TW_Borlex* EditedObject() const override;
    // Bound to an object of another class the page stores nothing but still reports.
    bool ReportsWithoutEditedObject() const override { return true; }

protected:
    void SetupPage() override;
    bool ControlChanged(const TPageControl& row) override;
    void AfterWrite(const TPageControl& row) override;
};
