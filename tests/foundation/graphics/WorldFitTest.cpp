// A world fitted into a viewport with one scale for both directions: the side that shrinks stays
// inside the viewport and keeps its direction, whichever way the world grows; centred it lies in
// the middle, fitted to one side it keeps that side's edge. A square world 0..1 in a viewport of
// 1000 x 500 (x shrinks) and 500 x 1000 (y shrinks).
#include "foundation/graphics/world/TWO_System.h"

#include <gtest/gtest.h>

namespace {

struct TFitCase
{
    const char* Name;
    double X1w, Y1w, X2w, Y2w;
    int32_t X1v, Y1v, X2v, Y2v;
    // Where the world's first and second corner land.
    int32_t X1, Y1, X2, Y2;
    FitType Fit = Center;
};

} // namespace

TEST(WorldFit, TheShrunkSideIsCentredAndKeepsItsDirection)
{
    const TFitCase cases[] = {
        // The world's y grows upwards, the device's downwards: the height shrinks about 500.
        {"y up, height shrinks", 0, 0, 1, 1, 0, 1000, 500, 0, 0, 750, 500, 250},
        // The world's y grows downwards like the device's.
        {"y down, height shrinks", 0, 1, 1, 0, 0, 0, 500, 1000, 0, 250, 500, 750},
        {"x right, width shrinks", 0, 0, 1, 1, 0, 500, 1000, 0, 250, 500, 750, 0},
        // The world's x runs to the left: its first corner stays on the viewport's left.
        {"x left, width shrinks", 1, 0, 0, 1, 0, 500, 1000, 0, 250, 500, 750, 0},
    };
    for (const TFitCase& item : cases) {
        SCOPED_TRACE(item.Name);
        const TWO_System world(item.X1w, item.Y1w, item.X2w, item.Y2w, item.X1v, item.Y1v, item.X2v, item.Y2v,
                               true, item.Fit);
        EXPECT_EQ(world.ConWX(item.X1w), item.X1);
        EXPECT_EQ(world.ConWY(item.Y1w), item.Y1);
        EXPECT_EQ(world.ConWX(item.X2w), item.X2);
        EXPECT_EQ(world.ConWY(item.Y2w), item.Y2);
    }
}

// Fitted to one side, the viewport keeps its second y edge (first x edge) or its first y edge
// (second x edge), and the shrunk side lies inside it whichever way the world grows.
TEST(WorldFit, TheShrunkSideFittedToOneSideStaysInsideTheViewport)
{
    const TFitCase cases[] = {
        {"y up, left lower", 0, 0, 1, 1, 0, 1000, 500, 0, 0, 500, 500, 0, LeftLower},
        {"y down, left lower", 0, 1, 1, 0, 0, 0, 500, 1000, 0, 500, 500, 1000, LeftLower},
        {"x right, left lower", 0, 0, 1, 1, 0, 500, 1000, 0, 0, 500, 500, 0, LeftLower},
        {"x left, left lower", 1, 0, 0, 1, 0, 500, 1000, 0, 0, 500, 500, 0, LeftLower},
        {"y up, right upper", 0, 0, 1, 1, 0, 1000, 500, 0, 0, 1000, 500, 500, RightUpper},
        {"y down, right upper", 0, 1, 1, 0, 0, 0, 500, 1000, 0, 0, 500, 500, RightUpper},
        {"x right, right upper", 0, 0, 1, 1, 0, 500, 1000, 0, 500, 500, 1000, 0, RightUpper},
        {"x left, right upper", 1, 0, 0, 1, 0, 500, 1000, 0, 500, 500, 1000, 0, RightUpper},
    };
    for (const TFitCase& item : cases) {
        SCOPED_TRACE(item.Name);
        const TWO_System world(item.X1w, item.Y1w, item.X2w, item.Y2w, item.X1v, item.Y1v, item.X2v, item.Y2v,
                               true, item.Fit);
        EXPECT_EQ(world.ConWX(item.X1w), item.X1);
        EXPECT_EQ(world.ConWY(item.Y1w), item.Y1);
        EXPECT_EQ(world.ConWX(item.X2w), item.X2);
        EXPECT_EQ(world.ConWY(item.Y2w), item.Y2);
    }
}
