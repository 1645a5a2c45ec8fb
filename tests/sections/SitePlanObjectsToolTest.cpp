#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/tools/TSitePlanObjectsToolController.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SitePlanObjectsToolDetail {

QStringList Names(const std::vector<TWClass_SitePlanObject*>& objects)
{
    QStringList names;
    for (const TWClass_SitePlanObject* object : objects)
        names.append(object->LongName());
    return names;
}

struct TLimits
{
    double MinX, MaxX, MinY, MaxY;
};

class SitePlanObjectsTool : public SectionProjectTest
{
protected:
    TWClass_SitePlan& Plan() const { return *dynamic_cast<TWClass_SitePlan*>(Document->Graphic->MasterSitePlan()); }

    // The master plan started, the tool on it.
    void Start()
    {
        Plan().SitePlanStartStop();
        Tool.SetCurrentSitePlan(&Plan());
    }

    TWClass_SitePlanObject* Listed(const QString& name) const
    {
        for (TWClass_SitePlanObject* object : Tool.ListedObjects())
            if (object->LongName() == name)
                return object;
        return nullptr;
    }

    void ExpectLimits(const TLimits& wanted, double tolerance = 1e-6) const
    {
        const TWClass_SitePlanParams* params = Plan().SitePlanParams();
        EXPECT_NEAR(params->MinRP(), wanted.MinX, tolerance);
        EXPECT_NEAR(params->MaxRP(), wanted.MaxX, tolerance);
        EXPECT_NEAR(params->MinHP(), wanted.MinY, tolerance);
        EXPECT_NEAR(params->MaxHP(), wanted.MaxY, tolerance);
    }

    TSectionHooksScope Hooks;
    TSitePlanObjectsToolController Tool;
};

} // namespace SitePlanObjectsToolDetail

using namespace SitePlanObjectsToolDetail;

// The first objects of a plan set its limits to their extent although the limits are
// user-defined; S5 (no coordinates) stays out; the same query again adds nothing and leaves the
// limits the user typed since.
TEST_P(SitePlanObjectsTool, TheFirstObjectsSetTheLimitsAndTheSameQueryAddsNothing)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Start();
    ASSERT_FALSE(Plan().SitePlanParams()->AutoFrame());
    EXPECT_TRUE(Tool.AddResult(*ResultOf({u"S3"_s, u"S1"_s, u"S5"_s, u"S2"_s, u"S4"_s})));
    EXPECT_EQ(Names(Tool.ListedObjects()), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}));
    // The fixture's extent of S1 to S4.
    ExpectLimits({3500100, 3500300, 5800100, 5800180});

    Tool.SetFrameValue(TSitePlanObjectsToolController::TFrameField::MinX, 3499000);
    EXPECT_FALSE(Tool.AddResult(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s})));
    EXPECT_EQ(Plan().SitePlanObjects()->Count(), 4);
    ExpectLimits({3499000, 3500300, 5800100, 5800180});

    const TSitePlanObjectsToolController::TObjectInfo info = Tool.ObjectInfo(Listed(u"S2"_s));
    EXPECT_EQ(info.X, u"3500150.00000 (3500150.00000)"_s);
    EXPECT_EQ(info.Y, u"5800110.00000 (5800110.00000)"_s);
    EXPECT_TRUE(Tool.ObjectInfo(nullptr).X.isEmpty());
}

// A minimum typed at or above its maximum moves the maximum to minimum + 1.
TEST_P(SitePlanObjectsTool, AMinimumNotBelowTheMaximumMovesTheMaximum)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Start();
    ASSERT_TRUE(Tool.AddResult(*ResultOf({u"S1"_s, u"S4"_s})));
    using TField = TSitePlanObjectsToolController::TFrameField;
    const struct
    {
        TField Field;
        double Value;
        bool Moves;
        TLimits After;
    } cases[] = {
        {TField::MinX, 3500200, false, {3500200, 3500300, 5800100, 5800180}},
        {TField::MinX, 3500300, true, {3500300, 3500301, 5800100, 5800180}},
        {TField::MinY, 5900000, true, {3500300, 3500301, 5900000, 5900001}},
        {TField::MaxY, 5950000.5, false, {3500300, 3500301, 5900000, 5950000.5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tool.SetFrameValue(c.Field, c.Value), c.Moves) << c.Value;
        ExpectLimits(c.After);
    }
}

// Another meridian recomputes the objects into its strip (the positions cs2cs gives from strip 3
// to the 12° strip on the Bessel ellipsoid) and resets the limits to their extent; the meridian
// already set changes nothing.
TEST_P(SitePlanObjectsTool, AnotherMeridianRecomputesTheObjectsAndResetsTheLimits)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Start();
    ASSERT_TRUE(Tool.AddResult(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})));
    EXPECT_EQ(Tool.MeridianIndex(), 0);
    EXPECT_FALSE(Tool.ChooseMeridian(0));
    Tool.SetFrameValue(TSitePlanObjectsToolController::TFrameField::MinX, 3400000);

    EXPECT_TRUE(Tool.ChooseMeridian(3));
    EXPECT_EQ(Plan().SitePlanParams()->Meridian(), 12.0);
    const TWClass_SitePlanObject* s1 = Listed(u"S1"_s);
    ASSERT_NE(s1, nullptr);
    EXPECT_NEAR(s1->XCalcCoord(), 4295659.274, 0.01);
    EXPECT_NEAR(s1->YCalcCoord(), 5804334.411, 0.01);
    EXPECT_EQ(s1->XCoord(), 3500100.0);
    ExpectLimits({4295659.274, 4295862.522, 5804329.435, 5804406.089}, 0.01);
    EXPECT_FALSE(Tool.ChooseMeridian(3));
    EXPECT_FALSE(Tool.ChooseMeridian(5));
}

// With the automatic frame the limits cannot be typed, and removing objects shrinks them to the
// remaining ones (0..1000 when none remain).
TEST_P(SitePlanObjectsTool, RemovingObjectsShrinksAutomaticLimits)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    Start();
    ASSERT_TRUE(Tool.AddResult(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})));
    EXPECT_TRUE(Tool.ControlStates().LimitsEnabled);
    Tool.SetAutoFrame(true);
    EXPECT_FALSE(Tool.ControlStates().LimitsEnabled);
    EXPECT_TRUE(Tool.RemoveObjects({Listed(u"S4"_s)}));
    EXPECT_EQ(Names(Tool.ListedObjects()), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s}));
    ExpectLimits({3500100, 3500220, 5800100, 5800110});
    EXPECT_FALSE(Tool.RemoveObjects({}));
    EXPECT_TRUE(Tool.RemoveObjects(Tool.ListedObjects()));
    ExpectLimits({0, 1000, 0, 1000});
}

INSTANTIATE_TEST_SUITE_P(Backends, SitePlanObjectsTool,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
