/*
 * Covers sorted collections keyed by real numbers or ids, and a two-way id map made of two such
 * lists. Search reports a hit together with its index, or on a miss the index where the key would
 * be inserted. Bulk insertion is checked against a second collection filled item by item, which
 * serves as the reference for contents, order and number of items taken. The objects behind the
 * real keys are only addresses used as marks.
 */
#include "foundation/util/TBorlexID1VsID2.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"
#include "foundation/util/TBorlexSortedRealObjectItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

TEST(BorlexSortedRealObjectItems, SortsObjectsByExactValue)
{
    int objects[4] = {};
    TBorlexSortedRealObjectItems items(true);
    items.Insert(new TBorlexRealObjectItem(&objects[0], 12.5));
    items.Insert(new TBorlexRealObjectItem(&objects[1], -3.0));
    // Differs from 12.5 by far less than a rounding tolerance would keep apart, yet must sort
    // after it.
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
    // The key exceeds every held one, so the insert position equals the count.
    EXPECT_EQ(index, 4);
}

TEST(BorlexSortedIDIndexCollection, MapsIdsToIndexes)
{
    TBorlexSortedIDIndexCollection index(false);
    const int32_t ids[] = {40, -2, 17, 40, 5};
    // The second 40, at i = 3, is the only refused item, so id 40 keeps index 0 from the first
    // insertion.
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
    // Between 5 at index 1 and 17 at index 2, a 6 would be inserted at 2.
    EXPECT_EQ(found, 2);
}

// Each id may occur once on its side, so the map stays one to one. Lookups of unknown ids give -1
// in both directions.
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
    // The refused pairs 1, 9 and 5, 7 must leave no trace; a half done insertion would show up
    // here or in the counts below.
    EXPECT_EQ(map.GetID1(9), -1);
    EXPECT_EQ(map.GetID2(5), -1);
    EXPECT_EQ(map.GetID2(2), 3);
    EXPECT_EQ(map.GetID1(3), 2);
    EXPECT_EQ(map.ID1ID2().Count(), 2);
    EXPECT_EQ(map.ID2ID1().Count(), 2);
}

namespace {

// "id:index" of every item in order.
template <class C> std::vector<std::pair<int32_t, int32_t>> Contents(const C& collection)
{
    std::vector<std::pair<int32_t, int32_t>> contents;
    for (const TBorlexIDIndexItem* item : collection)
        contents.emplace_back(item->ID, item->Index);
    return contents;
}

} // namespace

TEST(BorlexSortedIDIndexCollection, InsertAllLeavesWhatInsertingOneAtATimeLeaves)
{
    // The fixed seed makes the generator give the same sequence in each run, so a failing round
    // can be repeated.
    std::mt19937 random(1216);
    for (int round = 0; round < 200; ++round) {
        // Together with the next line, four successive rounds cover all combinations of duplicates
        // and ownership.
        const bool duplicates = round % 2 == 0;
        const bool owns = round % 4 < 2;
        const int present = int(random() % 20);
        const int offered = int(random() % 200);
        const uint32_t range = 1 + random() % 60; // small ranges give many equal keys
        TBorlexSortedIDIndexCollection one(duplicates, owns);
        TBorlexSortedIDIndexCollection all(duplicates, owns);
        std::vector<TBorlexIDIndexItem*> unowned; // items a non-owning collection leaves to us
        for (int i = 0; i < present; ++i) {
            // Ids lie between -10 and 49; with a range of 1 all of them are -10, the extreme case
            // for equal keys.
            const int32_t id = int32_t(random() % range) - 10;
            // Each list gets its own object with equal contents, since an owning list destroys its
            // items. Negative indexes tell earlier items from the batch, apart from the shared 0.
            auto* a = new TBorlexIDIndexItem(id, -i);
            auto* b = new TBorlexIDIndexItem(id, -i);
            // An owning list has already destroyed a refused item, so only a non-owning one leaves
            // it to be deleted here.
            if (!one.Insert(a) && !owns)
                delete a;
            if (!all.Insert(b) && !owns)
                delete b;
        }
        std::vector<TBorlexIDIndexItem*> batch;
        qsizetype takenOne = 0;
        for (int i = 0; i < offered; ++i) {
            const int32_t id = int32_t(random() % range) - 10;
            auto* a = new TBorlexIDIndexItem(id, i);
            batch.push_back(new TBorlexIDIndexItem(id, i));
            if (one.Insert(a))
                ++takenOne;
            else if (!owns)
                delete a;
        }
        const qsizetype takenAll = all.InsertAll(batch);
        EXPECT_EQ(takenAll, takenOne) << "round " << round;
        // Comparing the index as well as the id reveals a different order among equal keys or a
        // different choice of which duplicate was kept.
        EXPECT_EQ(Contents(all), Contents(one)) << "round " << round;
        if (!owns) {
            // Refused items stay with the caller; the kept ones are freed with the lists below.
            std::vector<const TBorlexIDIndexItem*> kept(all.begin(), all.end());
            // Items are looked up by address, because a refused item can have the same id as a
            // kept one.
            for (TBorlexIDIndexItem* item : batch) {
                if (std::find(kept.begin(), kept.end(), item) == kept.end())
                    delete item;
            }
            for (TBorlexIDIndexItem* item : one)
                unowned.push_back(item);
            for (TBorlexIDIndexItem* item : all)
                unowned.push_back(item);
            // The lists are emptied before their items are deleted, so they hold no dangling
            // pointers.
            one.DeleteAll();
            all.DeleteAll();
            for (TBorlexIDIndexItem* item : unowned)
                delete item;
        }
    }
}

TEST(BorlexSortedRealObjectItems, InsertAllWithNotANumberKeepsTheOneAtATimeOrder)
{
    // Not-a-number compares equal to every value, so no single sorted order exists: such keys are
    // inserted one at a time, exactly as before.
    const double values[] = {3.0, std::nan(""), 1.0, 2.0, std::nan(""), 0.5, 3.0};
    TBorlexSortedRealObjectItems one(true);
    TBorlexSortedRealObjectItems all(true);
    std::vector<TBorlexRealObjectItem*> batch;
    for (size_t i = 0; i < std::size(values); ++i) {
        // The numbers 1 to 7 cast to pointers are marks that are never dereferenced; they tell the
        // two 3.0 keys and the two not-a-number keys apart.
        one.Insert(new TBorlexRealObjectItem(reinterpret_cast<void*>(i + 1), values[i]));
        batch.push_back(new TBorlexRealObjectItem(reinterpret_cast<void*>(i + 1), values[i]));
    }
    all.InsertAll(batch);
    std::vector<void*> orderOne;
    std::vector<void*> orderAll;
    for (const TBorlexRealObjectItem* item : one)
        orderOne.push_back(item->ObjectItem);
    for (const TBorlexRealObjectItem* item : all)
        orderAll.push_back(item->ObjectItem);
    EXPECT_EQ(orderAll, orderOne);
}
