// The pages of a report's list comparison open on fresh objects and, left alone, write nothing.
#include "PropertyFrameTestSupport.h"

#include "gui/TBorlexFrameClasses.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/calculated/ui/TWFRM_ListComparisonPages.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ListComparisonFrames, EveryPageOpensOnAFreshComparisonAndWritesNothing)
{
    TBorlexFrameClasses registry;
    RegisterListComparisonFrameClasses(registry);
    ExpectEveryFrameOpensAndWritesNothing(registry, [](const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder) {
        auto comparison = TW_Borlex::CreateRoot<TWClass_ListComparison>();
        TW_Borlex* shown = comparison.get();
        // The frame keys of the two nested pages need an object inside the comparison: its
        // automatic parameters, or a manual parameter added here because a fresh comparison is not
        // relied on to have one.
        if (&cls == &TWClass_ListComparisonAutoParams::StaticClass())
            shown = comparison->AutoParams();
        else if (&cls == &TWClass_ListComparisonParam::StaticClass())
            shown = comparison->ManualParams()->AddParam(u"WAN:NO3"_s);
        // The holder takes the root, since the shown object may only be a part of it and has to
        // stay alive after this lambda returns.
        holder = std::move(comparison);
        return shown;
    });
}
