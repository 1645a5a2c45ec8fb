// Placement of the layer texts beside the column: leader lines, texts drawn only on the page of
// their layer's bottom, and the overflow of paged logs.

#include "logdata/TSVO_LayerTexts.h"
#include "logs/elements/TLogTextPlacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TextPlacer, TallTextsOfThinLayersFollowEachOtherWithASlantedTick)
{
    // Layers 100..110 and 110..120 with texts of 40: the second block starts where the first ends;
    // its tick runs from its layer top down to it.
    const TLogTextCursor cursor{110, 120, 180, 40, 140};
    const auto ticks = TLogTextPlacer::DataTicks(cursor, logta_top, false);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].Y1, 110);
    EXPECT_EQ(ticks[0].Y2, 140);
}

TEST(TextPlacer, LeaderLinesByAlignment)
{
    const TLogTextCursor bottom{100, 200, 200, 40, 160};
    const auto b = TLogTextPlacer::DataTicks(bottom, logta_bottom, false);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Y1, 200);
    EXPECT_EQ(b[0].Y2, 200);

    // Centre, a layer starting at the page begin: a straight tick at its top, and one at its bottom.
    const TLogTextCursor centre{100, 200, 200, 40, 130};
    const auto c = TLogTextPlacer::DataTicks(centre, logta_centre, true);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Y1, 100);
    EXPECT_EQ(c[0].Y2, 100);
    EXPECT_EQ(c[1].Y1, 200);
    EXPECT_EQ(c[1].Y2, 200);

    // Centre with a text taller than its layer: from the layer bottom to the block bottom.
    const TLogTextCursor tall{100, 120, 140, 40, 100};
    const auto t = TLogTextPlacer::DataTicks(tall, logta_centre, false);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Y1, 120);
    EXPECT_EQ(t[0].Y2, 140);
}

TEST(TextPlacer, BlocksAreNeverLowerThanADepthTextAndTooWideLinesDoNotFit)
{
    EXPECT_EQ(TLogTextPlacer::BlockHeight(0, 35), 35);
    EXPECT_EQ(TLogTextPlacer::BlockHeight(120, 35), 120);
    EXPECT_TRUE(TLogTextPlacer::Fits(0, 0));
    EXPECT_TRUE(TLogTextPlacer::Fits(300, 300));
    EXPECT_FALSE(TLogTextPlacer::Fits(301, 300));
    EXPECT_FALSE(TLogTextPlacer::Fits(10, -20));
}

TEST(TextPlacer, TextOnLayerBottomOnlyAppearsOnThePageHoldingTheReferenceDepth)
{
    // A layer 8.0 to 12.0 m on pages of 10 m.
    EXPECT_FALSE(TLogTextPlacer::WantedOnPage(true, logta_bottom, 8.0, 12.0, 0.0, 10.0, false));
    EXPECT_TRUE(TLogTextPlacer::WantedOnPage(true, logta_bottom, 8.0, 12.0, 10.0, 20.0, false));
    EXPECT_TRUE(TLogTextPlacer::WantedOnPage(true, logta_top, 8.0, 12.0, 0.0, 10.0, false));
    EXPECT_FALSE(TLogTextPlacer::WantedOnPage(true, logta_centre, 8.0, 12.0, 10.0, 20.0, false));
    // Without the option, or on a master's own page, always.
    EXPECT_TRUE(TLogTextPlacer::WantedOnPage(false, logta_bottom, 8.0, 12.0, 0.0, 10.0, false));
    EXPECT_TRUE(TLogTextPlacer::WantedOnPage(true, logta_bottom, 8.0, 12.0, 0.0, 10.0, true));
    // The boundary belongs to both pages.
    EXPECT_TRUE(TLogTextPlacer::WantedOnPage(true, logta_bottom, 0.0, 10.0, 0.0, 10.0, false));
    EXPECT_TRUE(TLogTextPlacer::WantedOnPage(true, logta_bottom, 0.0, 10.0, 10.0, 20.0, false));
}

TSVO_UserBreakText Entry(int32_t top, int32_t bottom)
{
    TSVO_UserBreakText entry;
    entry.IsMain = true;
    entry.MainTop = top;
    entry.MainBottom = bottom;
    entry.RealTop = top;
    return entry;
}

std::vector<int32_t> Tops(const std::vector<TSVO_UserBreakText>& entries)
{
    std::vector<int32_t> tops;
    for (const TSVO_UserBreakText& entry : entries)
        tops.push_back(entry.MainTop);
    return tops;
}

TEST(TextPlacer, OverflowFillsTheLowestGapFirst)
{
    // Log bottom 300, texts from 100. Gaps: 40 between the first two, 20 between the last two.
    std::vector<TSVO_UserBreakText> entries{Entry(100, 160), Entry(200, 240), Entry(260, 330)};
    TLogTextPlacer::ResolveOverflow(entries, 300, 100);
    // The lowest gap (20) is closed first, then 10 of the gap above.
    EXPECT_EQ(Tops(entries), (std::vector<int32_t>{100, 190, 230}));
    EXPECT_EQ(entries.back().MainBottom, 300);
}

TEST(TextPlacer, OverflowUsesEveryGapAndStopsWhenNoneIsLeft)
{
    std::vector<TSVO_UserBreakText> entries{Entry(110, 160), Entry(170, 240), Entry(240, 400)};
    TLogTextPlacer::ResolveOverflow(entries, 300, 100);
    // The gap of 10 between the first two and the 10 above the first are used; then the texts stay.
    EXPECT_EQ(Tops(entries), (std::vector<int32_t>{100, 150, 220}));
    EXPECT_EQ(entries.back().MainBottom, 380);
}

TEST(TextPlacer, ASingleTextRisesAtMostToTheFirstLayerTop)
{
    std::vector<TSVO_UserBreakText> one{Entry(150, 400)};
    TLogTextPlacer::ResolveOverflow(one, 300, 100);
    EXPECT_EQ(one[0].MainTop, 100);
    EXPECT_EQ(one[0].MainBottom, 350);

    std::vector<TSVO_UserBreakText> little{Entry(150, 320)};
    TLogTextPlacer::ResolveOverflow(little, 300, 100);
    EXPECT_EQ(little[0].MainTop, 130);
    EXPECT_EQ(little[0].MainBottom, 300);

    // Already at the top: it stays, and a text that fits is not moved.
    std::vector<TSVO_UserBreakText> stuck{Entry(100, 400)};
    TLogTextPlacer::ResolveOverflow(stuck, 300, 100);
    EXPECT_EQ(stuck[0].MainTop, 100);
    std::vector<TSVO_UserBreakText> fits{Entry(150, 250)};
    TLogTextPlacer::ResolveOverflow(fits, 300, 100);
    EXPECT_EQ(fits[0].MainTop, 150);
    std::vector<TSVO_UserBreakText> none;
    TLogTextPlacer::ResolveOverflow(none, 300, 100);
    EXPECT_TRUE(none.empty());
}

TEST(TextPlacer, BreakTextTicksEndBelowThePreviousText)
{
    TSVO_UserBreakText entry = Entry(140, 180);
    entry.RealTop = 110;
    EXPECT_EQ(TLogTextPlacer::TickTextY(entry, 100), 110);
    EXPECT_EQ(TLogTextPlacer::TickTextY(entry, 140), 140);
    // A text moved above its layer: the tick goes to the text's top.
    entry.MainTop = 90;
    EXPECT_EQ(TLogTextPlacer::TickTextY(entry, 60), 90);
}

} // namespace
