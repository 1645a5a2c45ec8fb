#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The labelling of a cross section's distance ruler: its heading, the macro written for every
// object (typed or made in the macro editor), the language its codes are translated into, and
// whether an object's text stands below the object or between it and the next.
class TWFRM_SectionObjectInfoOptions : public TWFRM_LayerColumnPage
{
public:
    static constexpr uint16_t ChangeRuler = 233;

    explicit TWFRM_SectionObjectInfoOptions(QWidget* owner = nullptr);

    // The macro editor on the macro, as the macro edit's button opens it; what it gives is stored.
    void EditMacro();

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void SetupHelpPage() override;
};
