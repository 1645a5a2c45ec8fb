/*
 * Checks how TADC_VEZOMapInfo works out the shown map extent, the map's place in the layout and
 * its scale. Two small classes play the layout element and the map: the tests set their public
 * fields, connect them with ConnectLayout and ConnectMap, and then query the info object. Field
 * changes made after connecting count in the next call, so one connected pair serves several
 * settings.
 */
#include "TVEZOMapLayoutAnswers.h"

#include "documents/IBorlexVEZOMapPrint.h"
#include "documents/TADC_VEZOMapInfo.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/model/TW_Borlex.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A map-layout element and a map document of the tests.
class TVEZOMapInfoTestLayout : public TW_Borlex, public TVEZOMapLayoutAnswers
{
    BORLEX_CLASS(TVEZOMapInfoTestLayout)

    TVEZOMapLayoutExtent* VEZO_MapLayoutExtent() override { return &Extent; }
    TVEZONorthArrow VEZO_NorthArrow() const override { return {}; }
    void VEZO_AddMapElements(TW_Borlex&, const TWRect&) override {}

    TVEZOMapLayoutExtent Extent;
};

BORLEX_CLASS_IMPL(TVEZOMapInfoTestLayout, TW_Borlex)

class TVEZOMapInfoTestMap : public TW_Borlex, public IBorlexVEZOMapPrint
{
    BORLEX_CLASS(TVEZOMapInfoTestMap)

    TWO_Extent PRINT_MapExtent() const override { return Extent; }
    QString PRINT_MapUnits() const override { return u"m"_s; }

    TWO_Extent Extent;
};

BORLEX_CLASS_IMPL(TVEZOMapInfoTestMap, TW_Borlex)

namespace VEZOMapInfoTest {

struct TRoundCase
{
    double Value;
    bool Lower;
    double Expected;
};

TEST(VEZOMapInfo, MapLimitsAreRoundedTowardZeroInWholeSteps)
{
    auto layout = TW_Borlex::CreateRoot<TVEZOMapInfoTestLayout>();
    TADC_VEZOMapInfo info;
    info.ConnectLayout(layout.get());
    // These rows use the default answers, which round in steps of 1000. A lower limit loses its
    // remainder toward zero, so -1500.5 gives -1000. An upper limit goes up to the next step,
    // 3457001 to 3458000, but a fraction below 1 does not count: 3457000.5 gives 3457000.
    const TRoundCase cases[] = {
        {3456789.2, true, 3456000},  {3457000, false, 3457000}, {3457001, false, 3458000},
        {3457000.5, false, 3457000}, {-1500.5, true, -1000},    {999.9, true, 0},
    };
    for (const TRoundCase& c : cases) {
        const double rounded =
            c.Lower ? info.CheckRoundExtentMin(c.Value) : info.CheckRoundExtentMax(c.Value);
        EXPECT_DOUBLE_EQ(rounded, c.Expected) << c.Value << (c.Lower ? " lower" : " upper");
    }
    // Rounding off, or a step of 0 or less: the value stays.
    layout->AnswerRoundMapLimits = false;
    EXPECT_DOUBLE_EQ(info.CheckRoundExtentMin(3456789.2), 3456789.2);
    layout->AnswerRoundMapLimits = true;
    for (double step : {0.0, -10.0}) {
        // With a step of 1000 this value would become 3458000, so the unchanged result shows that
        // rounding was skipped.
        layout->AnswerRoundStep = step;
        EXPECT_DOUBLE_EQ(info.CheckRoundExtentMax(3457001), 3457001);
    }
}

TEST(VEZOMapInfo, TheDisplayExtentIsTheUserExtentTheCentreOrThePrintExtent)
{
    auto layout = TW_Borlex::CreateRoot<TVEZOMapInfoTestLayout>();
    auto map = TW_Borlex::CreateRoot<TVEZOMapInfoTestMap>();
    map->Extent = {1200.5, 2100, 4800, 6001};
    TADC_VEZOMapInfo info;
    info.ConnectLayout(layout.get());
    info.ConnectMap(map.get());

    // A user extent of no width is not used.
    layout->AnswerUseUserExtent = true;
    // XMin equals XMax, so the print extent is shown instead, rounded: 1200.5 to 1000, 2100 to
    // 2000, 4800 to 5000 and 6001 to 7000.
    layout->AnswerUserExtent = {500, 500, 500, 900};
    TWO_Extent shown = info.DisplayExtent();
    EXPECT_EQ(std::tuple(shown.XMin, shown.YMin, shown.XMax, shown.YMax),
              std::tuple(1000.0, 2000.0, 5000.0, 7000.0));
    layout->AnswerUserExtent = {1500, 1500, 2500.5, 3000};
    shown = info.DisplayExtent();
    EXPECT_EQ(std::tuple(shown.XMin, shown.YMin, shown.XMax, shown.YMax),
              std::tuple(1000.0, 1000.0, 3000.0, 3000.0));
    // The centre extent is taken as it is.
    layout->AnswerUseUserExtent = false;
    layout->AnswerUseUserCenter = true;
    // Rounding is still on, yet the fractions stay. GetCenterX gives the middle of these limits,
    // (10.5 + 30.5) / 2 = 20.5.
    layout->AnswerUserCenter = {10.5, 20.5, 30.5, 40.5};
    shown = info.DisplayExtent();
    EXPECT_EQ(std::tuple(shown.XMin, shown.YMin, shown.XMax, shown.YMax), std::tuple(10.5, 20.5, 30.5, 40.5));
    EXPECT_DOUBLE_EQ(info.GetCenterX(), 20.5);
    EXPECT_DOUBLE_EQ(info.GetCenterY(), 30.5);
    // Rounding off: the print extent unrounded.
    layout->AnswerUseUserCenter = false;
    layout->AnswerRoundMapLimits = false;
    shown = info.DisplayExtent();
    EXPECT_EQ(std::tuple(shown.XMin, shown.YMin, shown.XMax, shown.YMax),
              std::tuple(1200.5, 2100.0, 4800.0, 6001.0));
    EXPECT_EQ(info.PRINT_MapUnits(), u"m"_s);
}

TEST(VEZOMapInfo, WithoutElementThePrintExtentIsRoundedTo1000AndTheAnswersAreNeutral)
{
    auto map = TW_Borlex::CreateRoot<TVEZOMapInfoTestMap>();
    map->Extent = {3456789.2, 5500100, 3457001, 5501000};
    TADC_VEZOMapInfo info;
    info.ConnectMap(map.get());
    const TWO_Extent shown = info.DisplayExtent();
    EXPECT_EQ(std::tuple(shown.XMin, shown.YMin, shown.XMax, shown.YMax),
              std::tuple(3456000.0, 5500000.0, 3458000.0, 5501000.0));
    EXPECT_FALSE(info.DrawScalebar());
    EXPECT_FALSE(info.DrawNorthArrow());
    EXPECT_FALSE(info.DrawLegend());
    EXPECT_EQ(info.ScalebarWidth(), 0);
    EXPECT_EQ(info.LegendXPos(), 0);
    EXPECT_TRUE(info.RoundMapLimits());
    EXPECT_DOUBLE_EQ(info.RoundStep(), 1000);
    // An object that offers neither interface counts as none.
    auto plain = TW_Borlex::CreateRoot<TW_Borlex>();
    // The object is still kept and returned by VEZO_MapLayout, so a non-null result there does not
    // mean that it can answer layout questions.
    info.ConnectLayout(plain.get());
    info.ConnectMap(plain.get());
    EXPECT_EQ(info.VEZO_MapLayout(), plain.get());
    const TWO_Extent empty = info.DisplayExtent();
    EXPECT_EQ(std::tuple(empty.XMin, empty.YMin, empty.XMax, empty.YMax),
              std::tuple(0.0, 0.0, 1000.0, 1000.0));
    EXPECT_EQ(info.PRINT_MapUnits(), QString());
}

TEST(VEZOMapInfo, TheMapTakesTheCentredPartOfTheElementAndItsScale)
{
    auto layout = TW_Borlex::CreateRoot<TVEZOMapInfoTestLayout>();
    layout->AnswerDrawScalebar = true;
    layout->AnswerScalebarX = 20;
    layout->AnswerScalebarY = 30;
    layout->AnswerScalebarWidthPercent = 25;
    layout->AnswerLegendX = 5;
    layout->AnswerLegendY = 7;
    auto map = TW_Borlex::CreateRoot<TVEZOMapInfoTestMap>();
    map->Extent = {0, 0, 2000, 1000};
    TADC_VEZOMapInfo info;
    info.ConnectLayout(layout.get());
    info.ConnectMap(map.get());
    // Comes before the position checks, which depend on this rectangle. An extent of 2000 by 1000
    // in a square of 1000 takes the full width and half the height, leaving 250 above and below.
    info.RecalcMapLayoutRect(TWRect{0, 0, 1000, 1000});
    EXPECT_EQ(info.MapLayoutRect, (TWRect{0, 250, 1000, 750}));
    // 25 percent of the map's width of 1000. The positions are offsets from the map rectangle, not
    // the element: 250 + 30 = 280 for the scale bar, 250 + 7 = 257 for the legend.
    EXPECT_EQ(info.ScalebarWidth(), 250);
    EXPECT_EQ(info.ScalebarX1Pos(), 20);
    EXPECT_EQ(info.ScalebarY1Pos(), 280);
    EXPECT_EQ(info.LegendXPos(), 5);
    EXPECT_EQ(info.LegendYPos(), 257);
    // 2000 m over 1000 layout units is 2 m per unit, so at 20000 one unit stands for 0.1 mm.
    EXPECT_DOUBLE_EQ(info.MapScale(), 20000);
}

struct TScaleCase
{
    double Width;
    double Height;
    double Scale;
    int32_t ExpectedWidth;
    int32_t ExpectedHeight;
};

TEST(VEZOMapInfo, TheSizeAtAScaleIsRoundedHalfToEven)
{
    auto layout = TW_Borlex::CreateRoot<TVEZOMapInfoTestLayout>();
    // Keeps the extents exact: in steps of 1000, a width of 2001 would become 3000.
    layout->AnswerRoundMapLimits = false;
    auto map = TW_Borlex::CreateRoot<TVEZOMapInfoTestMap>();
    TADC_VEZOMapInfo info;
    info.ConnectLayout(layout.get());
    info.ConnectMap(map.get());
    // In units of 0.1 mm, 2000 m at 25000 is 0.08 m or 800. At 20000, 2001 gives 1000.5 and so
    // 1000, 2003 gives 1001.5 and so 1002, and a height of 1 gives 0.5 and so 0.
    const TScaleCase cases[] = {
        {2000, 1500, 25000, 800, 600},
        {2001, 1500, 20000, 1000, 750},
        {2003, 1, 20000, 1002, 0},
    };
    for (const TScaleCase& c : cases) {
        map->Extent = {0, 0, c.Width, c.Height};
        int32_t width = -1;
        int32_t height = -1;
        info.CalculateScaleSize(width, height, c.Scale);
        EXPECT_EQ(width, c.ExpectedWidth) << c.Width;
        EXPECT_EQ(height, c.ExpectedHeight) << c.Height;
    }
    int32_t width = 7;
    int32_t height = 9;
    // A scale of 0 leaves both arguments untouched, so a caller must give them values beforehand.
    info.CalculateScaleSize(width, height, 0);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
}

TEST(VEZOMapInfo, TheItemMakesOnePlacementAndForgetsAFreedMap)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    auto layout = TW_Borlex::CreateRoot<TVEZOMapInfoTestLayout>();
    TADC_VEZOMapInfo* info = item->VEZO_CreateMapInfo(layout.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->VEZO_MapLayout(), layout.get());
    auto other = TW_Borlex::CreateRoot<TVEZOMapInfoTestLayout>();
    // A later call returns the existing object and ignores the layout passed in.
    EXPECT_EQ(item->VEZO_CreateMapInfo(other.get()), info);
    EXPECT_EQ(info->VEZO_MapLayout(), layout.get());
    // ConnectMap also accepts an object that is no map, here the layout. UnPrepareData has to
    // clear this pointer but keep info itself, which is read afterwards.
    info->ConnectMap(layout.get());
    item->UnPrepareData();
    EXPECT_EQ(info->BorlexMap(), nullptr);
}

} // namespace VEZOMapInfoTest
