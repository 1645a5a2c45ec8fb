#pragma once

#include "sections/ui/TWFRM_SectionWideScenePage.h"

class TWClass_GraphicLegend;

// The page of a section's legend scene: the legend runs along the whole section. Its name, whether
// it is shown, whether it stands above or below the objects and how far up or down (millimetres),
// and where it starts and ends relative to the section's ends (millimetres).
class TWFRM_SectionSceneLegend : public TWFRM_SectionWideScenePage
{
public:
    explicit TWFRM_SectionSceneLegend(QWidget* owner = nullptr);

    TBorlexSpinEdit* EDStartX() const { return FEDStartX; }
    TBorlexSpinEdit* EDEndX() const { return FEDEndX; }

private:
    TWClass_GraphicLegend* Legend() const;

    TBorlexSpinEdit* FEDStartX = nullptr;
    TBorlexSpinEdit* FEDEndX = nullptr;
};
