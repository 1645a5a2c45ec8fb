#pragma once

#include "graphicswindow/hooks/IBorlexSectionDispatch.h"

// The property changes of the graphics window's panel for the cross sections and site plans: the object of a
// section's tree answers its section, and each change code becomes the section's rebuild,
// recalculation, break-off, undo step or scene change.
class TSectionDispatchHook : public IBorlexSectionDispatch
{
public:
    TW_Borlex* CrossSectionOf(TW_Borlex& object) const override;
    void CrossSectionChange(TWClass_Graphic& graphic, TW_Borlex& section, TW_Borlex& frameSelected,
                            TW_Borlex* sender, int32_t code, int32_t detail) const override;
    TW_Borlex* SitePlanOf(TW_Borlex& object) const override;
    // The change codes of the site-plan pages: the plan's check cycles, its break-up, undo steps.
    void SitePlanChange(TWClass_Graphic& graphic, TW_Borlex& sitePlan, TW_Borlex& frameSelected,
                        TW_Borlex* sender, int32_t code, int32_t detail) const override;

    // Makes the hook current for the program's lifetime; Remove restores what it replaced.
    static void Install();
    static void Remove();
};
