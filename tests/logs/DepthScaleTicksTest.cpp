// The layout of a depth scale's page: steps, values, places and labels of the ticks, the blocks of
// the band, and the bounds of the tick loops.

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Borlex.h"
#include "logs/elements/TLogDepthTicks.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_TickLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// 1:100 on a page of 0.1 mm units: 100 units per metre.
constexpr double OutScale = 0.01;

// A page whose top stands at 100 units. One metre is 1 / 0.01 = 100 units, so a depth d lies at
// 100 + (d - begin) * 100: on a page from 0 to 10, depth 5 is at 600 and the bottom at 1100.
TLogDepthWindow Page(double begin, double end)
{
    TLogDepthWindow window;
    window.TBeg = begin;
    window.TEnd = end;
    window.PageLength = end - begin;
    window.OutScale = OutScale;
    window.YPos = 100;
    // The quotient may come out just below a whole number, so it is rounded and not cut off.
    window.YWide = static_cast<int32_t>(std::lround((end - begin) / OutScale));
    return window;
}

// The labels with the decimal point, whatever the user's separator.
QStringList Labels(const TLogDepthTicks& ticks)
{
    QStringList labels;
    // The ticks are constant and replace changes its string in place, hence the copy of each
    // label.
    for (const TLogDepthTick& tick : ticks.Ticks)
        labels.append(QString(tick.Label).replace(u',', u'.'));
    return labels;
}

// A scale with its default settings. Several tests count on these: a step of 1 m, a factor of 1
// and one decimal.
std::unique_ptr<TWClass_DepthScale> Scale()
{
    return TW_Borlex::CreateRoot<TWClass_DepthScale>();
}

} // namespace

TEST(DepthScaleTicks, TheStepFollowsTheNumberOfMainDivisions)
{
    struct Case
    {
        double PageLength;
        double Step;
    };
    // Two main divisions are asked for. 10 / 2 = 5 and 0.8 / 2 = 0.4 are used as they are, while
    // 7.3 / 2 = 3.65 becomes the rounder step 4.
    for (const Case& c : {Case{10.0, 5.0}, Case{7.3, 4.0}, Case{0.8, 0.4}}) {
        auto scale = Scale();
        scale->Axis()->SetUseAnzahlHaupt(true);
        scale->Axis()->SetAnzahlHaupt(2);
        TLogDepthTicks ticks;
        ASSERT_TRUE(ticks.Compute(Page(0.0, c.PageLength), *scale));
        EXPECT_DOUBLE_EQ(ticks.UsedStep, c.Step) << c.PageLength;
    }
    auto scale = Scale();
    scale->Axis()->SetUseAnzahlHaupt(true);
    scale->Axis()->SetAnzahlHaupt(2);
    TLogDepthTicks ticks;
    ASSERT_TRUE(ticks.Compute(Page(0.0, 10.0), *scale));
    EXPECT_EQ(Labels(ticks), (QStringList{u"0.0"_s, u"5.0"_s, u"10.0"_s}));
    ASSERT_EQ(ticks.Ticks.size(), 3u);
    EXPECT_EQ(ticks.Ticks[0].Y, 100);
    EXPECT_EQ(ticks.Ticks[1].Y, 600);
    EXPECT_EQ(ticks.Ticks[2].Y, 1100);
}

TEST(DepthScaleTicks, DirectionsGiveDepthsNegativeDepthsOrElevations)
{
    auto scale = Scale();
    scale->Axis()->SetDirection(TDepthScaleDirection::dsc_absolute);
    TLogDepthWindow window = Page(0.0, 3.0);
    // Elevations fall with depth, so this page reaches from 102.3 down to 99.3. The first tick is
    // the highest full step within it, 102.0, and not the elevation of the page's top.
    window.Elevation = 102.3;
    TLogDepthTicks ticks;
    ASSERT_TRUE(ticks.Compute(window, *scale));
    EXPECT_EQ(ticks.StartNN, 102.0);
    ASSERT_GE(ticks.Ticks.size(), 3u);
    EXPECT_EQ(Labels(ticks).mid(0, 3), (QStringList{u"102.0"_s, u"101.0"_s, u"100.0"_s}));
    // 102.0 stands at the depth 0.3, 101.0 at 1.3.
    EXPECT_EQ(ticks.Ticks[0].Y, 100 + 30);
    EXPECT_EQ(ticks.Ticks[1].Y, 100 + 130);

    auto up = Scale();
    up->Axis()->SetDirection(TDepthScaleDirection::dsc_up);
    TLogDepthTicks upTicks;
    ASSERT_TRUE(upTicks.Compute(Page(0.0, 2.0), *up));
    // Only the sign of the labels changes, even for 0; the ticks keep the places they have on a
    // downward scale.
    EXPECT_EQ(Labels(upTicks), (QStringList{u"-0.0"_s, u"-1.0"_s, u"-2.0"_s}));
    EXPECT_EQ(upTicks.Ticks[1].Y, 200);

    // Without an elevation an elevation scale draws nothing.
    window.Elevation = TLogDepthTicks::NoElevation;
    EXPECT_FALSE(ticks.Compute(window, *scale));
    EXPECT_TRUE(ticks.Ticks.empty());
}

TEST(DepthScaleTicks, HelpTicksBlocksAndTheTopLabel)
{
    auto scale = Scale();
    scale->Axis()->SetAnzahlTeil(4);
    scale->Graphic()->SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
    TLogDepthTicks ticks;
    // The text height is an input and must be set before Compute, which uses it to move the top
    // label: 100 + 40 = 140.
    ticks.ATextHigh = 40;
    ASSERT_TRUE(ticks.Compute(Page(0.0, 2.0), *scale));
    // Every 0.2 m: 20 units apart, four between two main ticks.
    EXPECT_EQ(ticks.HelpTicks, (std::vector<int32_t>{120, 140, 160, 180, 220, 240, 260, 280}));
    // Each main step gives one block, and filled and empty ones alternate from the top.
    ASSERT_EQ(ticks.Blocks.size(), 2u);
    EXPECT_TRUE(ticks.Blocks[0].Filled);
    EXPECT_EQ(ticks.Blocks[0].Top, 100);
    EXPECT_EQ(ticks.Blocks[0].Bottom, 200);
    EXPECT_FALSE(ticks.Blocks[1].Filled);
    // The label at the very top moves down by its height; the others stand on their ticks.
    EXPECT_EQ(ticks.Ticks[0].LabelY, 140);
    EXPECT_EQ(ticks.Ticks[1].LabelY, 200);
    // With this setting the first label stays on its tick at 100 in spite of the text height.
    scale->Text()->SetStartValueAtTop(true);
    ASSERT_TRUE(ticks.Compute(Page(0.0, 2.0), *scale));
    EXPECT_EQ(ticks.Ticks[0].LabelY, 100);
}

TEST(DepthScaleTicks, UserRangeAndStartAtZero)
{
    auto scale = Scale();
    scale->Axis()->SetUserRange(true);
    scale->Axis()->SetRangeFrom(1.0);
    scale->Axis()->SetRangeTo(3.0);
    TLogDepthTicks ticks;
    ASSERT_TRUE(ticks.Compute(Page(0.0, 5.0), *scale));
    EXPECT_EQ(Labels(ticks), (QStringList{u"1.0"_s, u"2.0"_s, u"3.0"_s}));
    // The drawn part is the overlap of page and range. The depths 1 and 3 lie at 100 + 100 = 200
    // and 100 + 300 = 400.
    EXPECT_EQ(ticks.Yt, 200);
    EXPECT_EQ(ticks.Yb, 400);
    // A page wholly below the range draws nothing.
    EXPECT_FALSE(ticks.Compute(Page(5.0, 10.0), *scale));

    auto fromZero = Scale();
    fromZero->Axis()->SetStartByNull(true);
    // The page begins above 0, and the scale starts at 0 instead. Places are still measured from
    // the page's top at -1, so 0 stands at 200.
    ASSERT_TRUE(ticks.Compute(Page(-1.0, 2.0), *fromZero));
    EXPECT_EQ(ticks.TBeg, 0.0);
    EXPECT_EQ(ticks.Yt, 200);
    EXPECT_EQ(Labels(ticks).first(), u"0.0"_s);
}

TEST(DepthScaleTicks, TickLoopsAreBoundedAndBadValuesDrawNothing)
{
    auto scale = Scale();
    // This step would need 1e12 ticks on 1000 m. Compute widens it to 1000 / (MaxTicks - 6), which
    // keeps the loops within MaxTicks.
    scale->Axis()->SetStep(1e-9);
    scale->Axis()->SetAnzahlTeil(255);
    TLogDepthTicks ticks;
    ASSERT_TRUE(ticks.Compute(Page(0.0, 1000.0), *scale));
    EXPECT_LE(ticks.EndM - ticks.BegM + 1, TLogDepthTicks::MaxTicks);
    EXPECT_LE(ticks.Ticks.size(), size_t(TLogDepthTicks::MaxTicks));
    // The help ticks need a limit of their own, as 255 of them between two main ticks would go far
    // beyond the main limit.
    EXPECT_LE(ticks.HelpTicks.size(), size_t(TLogDepthTicks::MaxTicks));
    // The limit makes the step coarser; it does not drop the scale or leave just a few ticks.
    EXPECT_GT(ticks.Ticks.size(), 9000u);
    EXPECT_NEAR(ticks.UsedStep, 1000.0 / (TLogDepthTicks::MaxTicks - 6), 1e-9);

    // Steps and factors not above 0 count as 1; an unbounded window draws nothing.
    scale->Axis()->SetStep(0.0);
    scale->Axis()->SetFactor(-2.0);
    scale->Axis()->SetAnzahlTeil(0);
    ASSERT_TRUE(ticks.Compute(Page(0.0, 2.0), *scale));
    EXPECT_EQ(ticks.UsedStep, 1.0);
    EXPECT_EQ(ticks.UsedFactor, 1.0);
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        TLogDepthWindow window = Page(0.0, 2.0);
        window.TEnd = bad;
        EXPECT_FALSE(ticks.Compute(window, *scale));
    }
    // A very long page is still finite, so unlike the two values above it is drawn, with a widened
    // step.
    TLogDepthWindow huge = Page(0.0, 1e12);
    ASSERT_TRUE(ticks.Compute(huge, *scale));
    EXPECT_LE(ticks.Ticks.size(), size_t(TLogDepthTicks::MaxTicks));
}

TEST(DepthScaleTicks, TheWidthFollowsTheWidestLabel)
{
    auto scale = Scale();
    // Nothing to draw: four characters.
    EXPECT_EQ(TLogDepthTicks::LabelChars({}, *scale), 4);
    // 20 m pages with a 1 m step and one decimal: "-2.0" to "22.0".
    TLogDepthWindow page = Page(0.0, 20.0);
    // The labels reckoned with go two steps beyond the page at both ends, and "-2.0" and "22.0"
    // both have four characters.
    EXPECT_EQ(TLogDepthTicks::LabelChars({page}, *scale), 4);
    TLogDepthWindow deep = Page(90.0, 110.0);
    // The widest label of all pages counts. The second page reaches 100 and more, which takes five
    // characters, as in "110.0".
    EXPECT_EQ(TLogDepthTicks::LabelChars({page, deep}, *scale), 5);
    scale->Text()->SetAnzKomma(18);
    scale->Axis()->SetFactor(1e12);
    // At 110 m the label would need 15 digits, the point and 18 decimals, 34 characters in all.
    // The answer stops at 30.
    EXPECT_EQ(TLogDepthTicks::LabelChars({deep}, *scale), 30);
    scale->Text()->SetAnzKomma(1);
    scale->Axis()->SetFactor(1.0);

    const TWO_System pageSystem = TWO_System::CreatePage(2100, 2970);
    int32_t high = 0;
    int32_t wide = 0;
    // Measures four digits on a page of these units; height and width come back through the last
    // two arguments.
    scale->Text()->Schriftart()->GetTextExtend(&pageSystem, QString(4, u'8'), high, wide);
    int32_t xPos = 500;
    int32_t xWide = 200;
    // Position and width are changed in place. The old width of 200 gives way to the text width
    // plus 20, and the left edge stays.
    TLogDepthTicks::PlaceWidth(wide, *scale, xPos, xWide);
    EXPECT_EQ(xPos, 500);
    EXPECT_EQ(xWide, wide + 20);
    // The width depends on the font at hand, so only a plausible range is checked. It also rules
    // out a measured width of 0.
    EXPECT_GT(xWide, 60);
    EXPECT_LT(xWide, 110);
    // Labels on the left: the right edge stays; the band adds its width.
    scale->Text()->SetTickOrientation(TDepthScaleTickOrientation::dsto_left);
    scale->Graphic()->SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
    // The call above has overwritten both values, so they are set again. The right edge is then
    // 500 + 200 = 700, and the position has to move for it to stay there.
    xPos = 500;
    xWide = 200;
    TLogDepthTicks::PlaceWidth(wide, *scale, xPos, xWide);
    EXPECT_EQ(xWide, wide + 10 + 20);
    EXPECT_EQ(xPos + xWide, 700);
}
