#include "gis/kernel/TW_GisLayerVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace GisLayerIndexTest {

constexpr int GridWidth = 100;
constexpr int GridPoints = GridWidth * GridWidth;

// A grid of 100 x 100 points, point i at (i % 100, i / 100) with uid i + 1; uid 2112 is hidden.
// After the grid come a shape without points and a line from (-5, -5) to (-1, -1).
class GisLayerIndex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < GridPoints; ++i)
            Layer.CreateShape(TGisShapeType::Point)->AddPoint(i % GridWidth, i / GridWidth);
        Layer.ShapeByUid(2112)->Hidden = true;
        Layer.CreateShape(TGisShapeType::Point);
        TW_GisShape* line = Layer.CreateShape(TGisShapeType::Arc);
        line->AddPoint(-5, -5);
        line->AddPoint(-1, -1);
        Layer.ShapesChanged();
    }

    std::vector<int64_t> Uids(const TGisExtent& extent) const
    {
        std::vector<TW_GisShape*> found{Layer.Shape(0)};
        Layer.ShapesInExtent(extent, found);
        std::vector<int64_t> uids;
        for (const TW_GisShape* shape : found)
            uids.push_back(shape->Uid());
        return uids;
    }

    TW_GisLayerVector Layer{u"Grid"_s};
};

// Few shapes found are put in order one way, many another; both give the uid order, the edges
// of the extent included and hidden shapes among them.
TEST_F(GisLayerIndex, TheShapesInAnExtentComeInUidOrder)
{
    const struct
    {
        const char* Name;
        TGisExtent Extent;
        std::vector<int64_t> Uids;
    } cases[] = {
        {"a small box, edges included", TGisExtent::Of(10, 20, 12, 21.5), {2011, 2012, 2013, 2111, 2112, 2113}},
        {"one point exactly", TGisExtent::Of(10, 20, 10, 20), {2011}},
        {"the line's corner and the grid's", TGisExtent::Of(-1, -1, 0, 0), {1, GridPoints + 2}},
        {"outside everything", TGisExtent::Of(200, 200, 300, 300), {}},
        {"an empty extent", TGisExtent(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Uids(c.Extent), c.Uids) << c.Name;

    // The whole grid: every point once, in uid order, and the line; not the shape without points.
    const std::vector<int64_t> all = Uids(TGisExtent::Of(-10, -10, 200, 200));
    ASSERT_EQ(all.size(), size_t(GridPoints + 1));
    for (int i = 0; i < GridPoints; ++i)
        ASSERT_EQ(all[size_t(i)], i + 1) << i;
    EXPECT_EQ(all.back(), GridPoints + 2);

    // A quarter of the grid, as a drawn rectangle over the middle takes: rows 25..74, columns
    // 25..74 in uid order.
    const std::vector<int64_t> middle = Uids(TGisExtent::Of(24.5, 24.5, 74.5, 74.5));
    std::vector<int64_t> expected;
    for (int row = 25; row < 75; ++row)
        for (int column = 25; column < 75; ++column)
            expected.push_back(row * GridWidth + column + 1);
    EXPECT_EQ(middle, expected);

    // The walk over the same extent leaves the hidden shape out.
    int walked = 0;
    bool hiddenWalked = false;
    Layer.ForEachShape(nullptr, TGisExtent::Of(10, 20, 12, 21), [&](TW_GisShape& shape) {
        ++walked;
        hiddenWalked = hiddenWalked || shape.Uid() == 2112;
        return true;
    });
    EXPECT_EQ(walked, 5);
    EXPECT_FALSE(hiddenWalked);
}

// The index follows the layer: a deleted shape is gone, a moved one is found where it now is,
// and a new shape is found at once.
TEST_F(GisLayerIndex, TheIndexFollowsChangesOfTheLayer)
{
    const TGisExtent box = TGisExtent::Of(10, 20, 12, 20);
    ASSERT_EQ(Uids(box), (std::vector<int64_t>{2011, 2012, 2013}));
    Layer.DeleteShape(2012);
    EXPECT_EQ(Uids(box), (std::vector<int64_t>{2011, 2013}));

    Layer.ShapeByUid(1)->SetParts({{TGisPoint3D{11, 20, 0}}});
    Layer.ShapesChanged();
    EXPECT_EQ(Uids(box), (std::vector<int64_t>{1, 2011, 2013}));
    EXPECT_TRUE(Uids(TGisExtent::Of(0, 0, 0, 0)).empty());

    Layer.CreateShape(TGisShapeType::Point)->AddPoint(12, 20);
    Layer.ShapesChanged();
    EXPECT_EQ(Uids(box), (std::vector<int64_t>{1, 2011, 2013, Layer.LastUid()}));

    Layer.Clear();
    EXPECT_TRUE(Uids(box).empty());
}

} // namespace GisLayerIndexTest
