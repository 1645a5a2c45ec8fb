/*
 * Answers section and site plan lookups from the test's lists and keeps the codes of the changes
 * it receives, from its construction until its destructor puts the earlier dispatch back.
 */
#include "TW_FakeSectionDispatch.h"

#include <algorithm>

TW_FakeSectionDispatch::TW_FakeSectionDispatch() : FPrevious(IBorlexSectionDispatch::Install(this)) {}

TW_FakeSectionDispatch::~TW_FakeSectionDispatch()
{
    IBorlexSectionDispatch::Install(FPrevious);
}

TW_Borlex* TW_FakeSectionDispatch::CrossSectionOf(TW_Borlex& object) const
{
    // Objects match by address, not by content; a listed object still answers null while Section
    // is unset.
    return std::find(InSection.begin(), InSection.end(), &object) != InSection.end() ? Section : nullptr;
}

TW_Borlex* TW_FakeSectionDispatch::SitePlanOf(TW_Borlex& object) const
{
    return std::find(InSitePlan.begin(), InSitePlan.end(), &object) != InSitePlan.end() ? SitePlan : nullptr;
}

void TW_FakeSectionDispatch::CrossSectionChange(TWClass_Graphic&, TW_Borlex&, TW_Borlex&, TW_Borlex*, int32_t code,
                                                int32_t) const
{
    SectionCodes.push_back(code);
}

void TW_FakeSectionDispatch::SitePlanChange(TWClass_Graphic&, TW_Borlex&, TW_Borlex&, TW_Borlex*, int32_t code,
                                            int32_t) const
{
    SitePlanCodes.push_back(code);
}
