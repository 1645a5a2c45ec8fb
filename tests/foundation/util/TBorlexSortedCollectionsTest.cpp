#include "foundation/util/TBorlexID1VsID2.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"
#include "foundation/util/TBorlexSortedRealObjectItems.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BorlexSortedRealObjectItems, SortsObjectsByExactValue)
{
    int objects[4] = {};
    TBorlexSortedRealObjectItems items(true);
    items.Insert(new TBorlexRealObjectItem(&objects[0], 12.5));
    items.Insert(new TBorlexRealObjectItem(&objects[1], -3.0));
    items.Insert(new TBorlexRealObjectItem(&objects[2], 12.5 + 1e-12));
    items.Insert(new TBorlexRealObjectItem(&objects[3], 0.0));
    std::vector<void*> order;
    for (const TBorlexRealObjectItem* item : items)
        order.push_back(item->ObjectItem);
    EXPECT_EQ(order, (std::vector<void*>{&objects[1], &objects[3], &objects[0], &objects[2]}));

    qsizetype index = -1;
    EXPECT_TRUE(items.Search(TWVariant(12.5), index));
    EXPECT_EQ(index, 2);
    // An integer key meets the real keys by value.
    EXPECT_TRUE(items.Search(TWVariant(0), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(items.Search(TWVariant(12.6), index));
    EXPECT_EQ(index, 4);
}

TEST(BorlexSortedIDIndexCollection, MapsIdsToIndexes)
{
    TBorlexSortedIDIndexCollection index(false);
    const int32_t ids[] = {40, -2, 17, 40, 5};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(index.Insert(new TBorlexIDIndexItem(ids[i], i)), i != 3) << i;
    std::vector<int32_t> sorted;
    for (const TBorlexIDIndexItem* item : index)
        sorted.push_back(item->ID);
    EXPECT_EQ(sorted, (std::vector<int32_t>{-2, 5, 17, 40}));
    qsizetype found = -1;
    ASSERT_TRUE(index.Search(TWVariant::FromInt32(40), found));
    EXPECT_EQ(index.At(found)->Index, 0);
    EXPECT_FALSE(index.Search(TWVariant::FromInt32(6), found));
    EXPECT_EQ(found, 2);
}

TEST(BorlexID1VsID2, ConflictingPairIsRefusedInBothDirections)
{
    TBorlexID1VsID2 map;
    EXPECT_EQ(map.GetID2(1), -1);
    EXPECT_EQ(map.GetID1(7), -1);

    EXPECT_TRUE(map.Insert(1, 7));
    EXPECT_TRUE(map.Insert(2, 3));
    EXPECT_FALSE(map.Insert(1, 9)); // ID1 taken
    EXPECT_FALSE(map.Insert(5, 7)); // ID2 taken
    EXPECT_FALSE(map.Insert(1, 7)); // the same pair again

    EXPECT_EQ(map.GetID2(1), 7);
    EXPECT_EQ(map.GetID1(7), 1);
    EXPECT_EQ(map.GetID1(9), -1);
    EXPECT_EQ(map.GetID2(5), -1);
    EXPECT_EQ(map.GetID2(2), 3);
    EXPECT_EQ(map.GetID1(3), 2);
    EXPECT_EQ(map.ID1ID2().Count(), 2);
    EXPECT_EQ(map.ID2ID1().Count(), 2);
}
