#pragma once

#include "graphicswindow/hooks/IBorlexSectionDispatch.h"

#include <cstdint>
#include <vector>

// The cross-section dispatch of tests: the objects it is told are inside a section or a site plan
// answer the object given, and every change it receives is kept. Installed while it lives.
class TW_FakeSectionDispatch : public IBorlexSectionDispatch
{
public:
    TW_FakeSectionDispatch();
    ~TW_FakeSectionDispatch() override;

    TW_Borlex* Section = nullptr;
    TW_Borlex* SitePlan = nullptr;
    std::vector<TW_Borlex*> InSection;
    std::vector<TW_Borlex*> InSitePlan;
    mutable std::vector<int32_t> SectionCodes;
    mutable std::vector<int32_t> SitePlanCodes;

    TW_Borlex* CrossSectionOf(TW_Borlex& object) const override;
    TW_Borlex* SitePlanOf(TW_Borlex& object) const override;
    void CrossSectionChange(TWClass_Graphic& graphic, TW_Borlex& section, TW_Borlex& frameSelected,
                            TW_Borlex* sender, int32_t code, int32_t detail) const override;
    void SitePlanChange(TWClass_Graphic& graphic, TW_Borlex& sitePlan, TW_Borlex& frameSelected,
                        TW_Borlex* sender, int32_t code, int32_t detail) const override;

private:
    const IBorlexSectionDispatch* FPrevious = nullptr;
};
