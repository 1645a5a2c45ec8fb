// Snapping to the layer column's boundaries and the cross-section tool's Shift click on a range.

#include "logs/elements/TLogColumnSnap.h"
#include "logs/elements/TLogSectionRange.h"

#include <gtest/gtest.h>

namespace {

TLogColumnSnap Column()
{
    TLogColumnSnap snap;
    snap.Left = 200;
    snap.Right = 300;
    snap.Boundaries = true;
    snap.Ys = {100, 130, 160};
    return snap;
}

TEST(ColumnSnap, TheNearestTargetWinsAndTheLaterOneOnATie)
{
    TLogColumnSnap snap = Column();
    QPoint point;
    ASSERT_TRUE(snap.Snap(QPoint(205, 112), 20, point));
    EXPECT_EQ(point, QPoint(200, 100));
    // 115 is 15 from both 100 and 130: the later boundary.
    ASSERT_TRUE(snap.Snap(QPoint(200, 115), 20, point));
    EXPECT_EQ(point, QPoint(200, 130));
    // Far from both edges: nothing without the centre line, the centre with it.
    EXPECT_FALSE(snap.Snap(QPoint(250, 130), 20, point));
    snap.CentreLine = true;
    ASSERT_TRUE(snap.Snap(QPoint(255, 128), 20, point));
    EXPECT_EQ(point, QPoint(250, 130));
    // The snap square: 21 units away in x is outside.
    snap.CentreLine = false;
    EXPECT_FALSE(snap.Snap(QPoint(179, 100), 20, point));
    EXPECT_TRUE(snap.Snap(QPoint(180, 100), 20, point));
    // Neither boundaries nor centre line: nothing snaps.
    snap.Boundaries = false;
    EXPECT_FALSE(snap.Snap(QPoint(200, 100), 20, point));
}

struct SectionCase
{
    int32_t ClickedTop;
    int32_t ClickedBottom;
    TLogSectionRange::TResult Result;
    int32_t Top;
    int32_t Bottom;
};

class SectionShiftClick : public testing::TestWithParam<SectionCase>
{
};

TEST_P(SectionShiftClick, OnAThreeLayerItem)
{
    // An item of the layers 100..130, 130..160 and 160..200.
    const SectionCase c = GetParam();
    int32_t top = 100;
    int32_t bottom = 200;
    EXPECT_EQ(TLogSectionRange::ShiftClick(top, bottom, c.ClickedTop, c.ClickedBottom), c.Result);
    if (c.Result != TLogSectionRange::logsr_removed) {
        EXPECT_EQ(top, c.Top);
        EXPECT_EQ(bottom, c.Bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SectionShiftClick,
                         testing::Values(
                             // The top layer leaves the lower two; the bottom layer the upper two.
                             SectionCase{100, 130, TLogSectionRange::logsr_cut, 130, 200},
                             SectionCase{160, 200, TLogSectionRange::logsr_cut, 100, 160},
                             // The middle layer is strictly inside: the item goes.
                             SectionCase{130, 160, TLogSectionRange::logsr_removed, 0, 0},
                             // A layer below or above extends the range, also across a gap.
                             SectionCase{200, 240, TLogSectionRange::logsr_extended, 100, 240},
                             SectionCase{40, 70, TLogSectionRange::logsr_extended, 40, 200}));

TEST(SectionShiftClick, TheOnlyLayerOfAnItemRemovesIt)
{
    int32_t top = 100;
    int32_t bottom = 130;
    EXPECT_EQ(TLogSectionRange::ShiftClick(top, bottom, 100, 130), TLogSectionRange::logsr_removed);
}

} // namespace
