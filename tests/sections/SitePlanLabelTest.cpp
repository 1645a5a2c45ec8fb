#include "sections/siteplan/TSitePlanLabelPlacer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace SitePlanLabelTestDetail {

TSiteLabelObject ObjectAt(int32_t x, int32_t y, int32_t symbolSize, int32_t textWidth, int32_t textHeight)
{
    TSiteLabelObject object;
    object.SymbolRect = {x - symbolSize / 2, y - symbolSize / 2, x + symbolSize / 2, y + symbolSize / 2};
    object.TextWidth = textWidth;
    object.TextHeight = textHeight;
    return object;
}

TSiteLabelSearch WideMap()
{
    TSiteLabelSearch search;
    search.Map = {0, 0, 100000, 100000};
    return search;
}

} // namespace SitePlanLabelTestDetail

using namespace SitePlanLabelTestDetail;

// A free symbol puts its label up and right: anchor 11 outside the symbol, the tag line from 6
// outside it, the text bottom-left aligned (8).
TEST(SitePlanLabels, AFreeLabelStandsAboveRight)
{
    std::vector<TSiteLabelObject> objects{ObjectAt(1000, 1000, 20, 100, 30)};
    TSitePlanLabelPlacer placer(objects, WideMap());
    const TSiteLabelPlace place = placer.Place(0);
    ASSERT_TRUE(place.Found);
    EXPECT_EQ(place.Direction, 1);
    EXPECT_EQ(place.Distance, 6);
    EXPECT_EQ(place.TextRect, (TWRect{1021, 949, 1122, 980}));
    EXPECT_EQ(place.LineStart, QPoint(1016, 984));
    EXPECT_EQ(place.LineEnd, QPoint(1025, 975));
    EXPECT_EQ(place.TextAlign, 8);
    EXPECT_TRUE(objects[0].TextPlaced);
    EXPECT_EQ(objects[0].TextRect, place.TextRect);
}

// A symbol that covers every place around is never left: the label goes, unless it is to be kept
// anyway, then it stands at direction 1, distance 6.
TEST(SitePlanLabels, ABlockedLabelIsRemovedOrKeptAtTheFirstPlace)
{
    for (bool keep : {false, true}) {
        std::vector<TSiteLabelObject> objects{ObjectAt(1000, 1000, 20, 100, 30), ObjectAt(1000, 1000, 800, 0, 0)};
        TSitePlanLabelPlacer placer(objects, WideMap());
        const TSiteLabelPlace place = placer.Place(0, keep);
        EXPECT_FALSE(place.Found);
        EXPECT_EQ(place.Direction, 1);
        EXPECT_EQ(place.Distance, 6);
        EXPECT_EQ(objects[0].TextPlaced, keep);
    }
}

// A label that would leave the map turns; with the limits ignored it stays at direction 1.
TEST(SitePlanLabels, TheMapLimitsTurnALabel)
{
    std::vector<TSiteLabelObject> objects{ObjectAt(1000, 1000, 20, 100, 30)};
    TSiteLabelSearch search = WideMap();
    search.Map = {0, 0, 1050, 2000};
    const TSiteLabelPlace inside = TSitePlanLabelPlacer(objects, search).Place(0);
    ASSERT_TRUE(inside.Found);
    EXPECT_NE(inside.Direction, 1);
    EXPECT_LE(inside.TextRect.Right - 1, 1050);
    objects[0].TextPlaced = false;
    search.IgnoreLimit = true;
    EXPECT_EQ(TSitePlanLabelPlacer(objects, search).Place(0).Direction, 1);
}

TEST(SitePlanLabels, AnEmptyLabelNeedsNoSearch)
{
    std::vector<TSiteLabelObject> objects{ObjectAt(1000, 1000, 20, 0, 0), ObjectAt(1000, 1000, 800, 0, 0)};
    const TSiteLabelPlace place = TSitePlanLabelPlacer(objects, WideMap()).Place(0);
    EXPECT_TRUE(place.Found);
    EXPECT_EQ(place.Direction, 1);
    EXPECT_EQ(place.Distance, 6);
}

// A placed label blocks the next one: the second object's label goes elsewhere.
TEST(SitePlanLabels, EarlierLabelsClaimTheirPlaces)
{
    std::vector<TSiteLabelObject> objects{ObjectAt(1000, 1000, 20, 100, 30), ObjectAt(1040, 1000, 20, 100, 30)};
    TSitePlanLabelPlacer placer(objects, WideMap());
    const TSiteLabelPlace first = placer.Place(0);
    const TSiteLabelPlace second = placer.Place(1);
    ASSERT_TRUE(first.Found);
    ASSERT_TRUE(second.Found);
    const TWRect& a = first.TextRect;
    const TWRect& b = second.TextRect;
    EXPECT_FALSE(std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
                 std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom));
}

// The grid of cells answers as the test of every object does, on 500 objects in a crowded map.
TEST(SitePlanLabels, TheGridIndexGivesTheSamePlacesAsTheDirectSearch)
{
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int32_t> position(0, 2000);
    std::uniform_int_distribution<int32_t> size(5, 40);
    std::uniform_int_distribution<int32_t> width(0, 300);
    std::vector<TSiteLabelObject> direct;
    for (int i = 0; i < 500; ++i) {
        TSiteLabelObject object = ObjectAt(position(random), position(random), size(random), width(random), 30);
        object.InPlan = i % 17 != 0;
        direct.push_back(object);
    }
    std::vector<TSiteLabelObject> indexed = direct;
    TSiteLabelSearch search;
    search.Map = {0, 0, 2000, 2000};
    TSitePlanLabelPlacer plain(direct, search, false);
    TSitePlanLabelPlacer grid(indexed, search, true);
    int found = 0;
    int notFound = 0;
    for (size_t i = 0; i < direct.size(); ++i) {
        if (!direct[i].InPlan)
            continue;
        const TSiteLabelPlace a = plain.Place(i);
        const TSiteLabelPlace b = grid.Place(i);
        ASSERT_EQ(a.Found, b.Found) << i;
        ASSERT_EQ(a.Direction, b.Direction) << i;
        ASSERT_EQ(a.Distance, b.Distance) << i;
        ASSERT_EQ(a.TextRect, b.TextRect) << i;
        (a.Found ? found : notFound) += 1;
    }
    // The map is crowded enough that both outcomes occur.
    EXPECT_GT(found, 0);
    EXPECT_GT(notFound, 0);
}
