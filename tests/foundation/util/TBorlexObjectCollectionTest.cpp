/*
 * Pins down who destroys the items of a pointer collection. Each item writes its id to a shared
 * log when destroyed, so the log shows both which items were freed and in what order. Calls with
 * Delete in their name only remove an item, whereas Free calls and Truncate also destroy it if the
 * collection owns its items. The log has to outlive the items, so every test declares it before
 * them.
 */
#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/errors/EBorlexError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace TBorlexObjectCollectionTestDetail {

// Records the order in which items are destroyed.
struct CountedItem
{
    CountedItem(int id, std::vector<int>& log) : Id(id), Log(log) {}
    ~CountedItem() { Log.push_back(Id); }
    int Id;
    std::vector<int>& Log;
};

using Collection = TBorlexObjectCollection<CountedItem>;

// Dereferences each item, so a collection holding a null must not be passed in.
std::vector<int> Ids(const Collection& c)
{
    std::vector<int> ids;
    for (const CountedItem* item : c)
        ids.push_back(item->Id);
    return ids;
}

// Ids run from 1, so the item at index i has id i + 1. The items are heap allocated and need an
// owning collection or a delete by the caller.
void Fill(Collection& c, std::vector<int>& log, int count)
{
    for (int i = 1; i <= count; ++i)
        c.Insert(new CountedItem(i, log));
}

} // namespace TBorlexObjectCollectionTestDetail

using namespace TBorlexObjectCollectionTestDetail;

TEST(BorlexObjectCollection, OwningCollectionFreesOnlyInFreeingCalls)
{
    struct Case
    {
        const char* name;
        std::function<void(Collection&)> action;
        std::vector<int> remaining;
        std::vector<int> destroyed; // before the collection itself goes
    };
    // Each action starts from ids 1 to 4. Truncate frees from the back, FreeAll from the front.
    // Move takes the target index as it is after the removal: moving 0 to 2 gives 2, 3, 1, 4.
    const Case cases[] = {
        {"AtDelete", [](Collection& c) { c.AtDelete(1); }, {1, 3, 4}, {}},
        {"DeleteItem", [](Collection& c) { c.DeleteItem(c.At(2)); }, {1, 2, 4}, {}},
        {"DeleteAll", [](Collection& c) { c.DeleteAll(); }, {}, {}},
        {"AtFree", [](Collection& c) { c.AtFree(1); }, {1, 3, 4}, {2}},
        {"FreeItem", [](Collection& c) { c.FreeItem(c.At(2)); }, {1, 2, 4}, {3}},
        {"FreeItemAbsent", [](Collection& c) { c.FreeItem(nullptr); }, {1, 2, 3, 4}, {}},
        {"FreeAll", [](Collection& c) { c.FreeAll(); }, {}, {1, 2, 3, 4}},
        {"TruncateFromEnd", [](Collection& c) { c.Truncate(1); }, {1}, {4, 3, 2}},
        {"TruncateNegative", [](Collection& c) { c.Truncate(-3); }, {}, {4, 3, 2, 1}},
        {"Exchange", [](Collection& c) { c.Exchange(0, 3); }, {4, 2, 3, 1}, {}},
        {"Move", [](Collection& c) { c.Move(0, 2); }, {2, 3, 1, 4}, {}},
        {"AtInsertAtEnd", [](Collection& c) { c.AtInsert(4, nullptr); }, {1, 2, 3, 4}, {}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        std::vector<int> log;
        // Ids are saved next to the pointers because an item freed by the action can no longer be
        // asked for its id.
        std::vector<std::pair<int, CountedItem*>> taken;
        {
            Collection c;
            Fill(c, log, 4);
            for (CountedItem* item : c)
                taken.emplace_back(item->Id, item);
            tc.action(c);
            // The null must go before Ids walks the collection. Only the AtInsert case reaches
            // five entries.
            if (c.Count() == 5) { // the null appended by AtInsert
                EXPECT_EQ(c.At(4), nullptr);
                c.AtDelete(4);
            }
            EXPECT_EQ(Ids(c), tc.remaining);
            EXPECT_EQ(log, tc.destroyed);
            // Whatever was only removed is still alive and ours to delete.
            for (const auto& [id, item] : taken) {
                const bool destroyed =
                    std::find(tc.destroyed.begin(), tc.destroyed.end(), id) != tc.destroyed.end();
                // Items the collection still holds are left to its destructor; deleting them here
                // would free them twice.
                if (!destroyed && c.IndexOf(item) < 0)
                    delete item;
            }
            // Drops the entries of the action and of the deletes above, leaving only what the
            // destructor writes.
            log.clear();
        }
        // Destroying the collection frees exactly what it still held.
        EXPECT_EQ(log, tc.remaining);
    }
}

TEST(BorlexObjectCollection, NonOwningCollectionNeverFrees)
{
    std::vector<int> log;
    std::vector<CountedItem> items;
    // The collection keeps addresses of the vector's elements. Growing the vector would move them,
    // leaving those pointers dangling and logging the destruction of the old elements.
    items.reserve(3);
    {
        Collection c(false);
        EXPECT_FALSE(c.OwnsItems());
        for (int i = 1; i <= 3; ++i) {
            items.emplace_back(i, log);
            c.Insert(&items.back());
        }
        c.AtFree(0);
        c.FreeItem(&items[1]);
        EXPECT_EQ(Ids(c), std::vector<int>({3}));
        // The contents are now 3, 1, so the truncation below really removes an item.
        c.Insert(&items[0]);
        c.Truncate(1);
        EXPECT_EQ(c.Count(), 1);
    }
    EXPECT_TRUE(log.empty());
}

TEST(BorlexObjectCollection, IndexOfIsByIdentity)
{
    std::vector<int> log;
    Collection c;
    c.Insert(new CountedItem(7, log));
    c.Insert(nullptr);
    // Same id as the held item but another address, so it must not be found.
    const CountedItem twin(7, log);
    EXPECT_EQ(c.IndexOf(c.At(0)), 0);
    EXPECT_EQ(c.IndexOf(nullptr), 1);
    EXPECT_EQ(c.IndexOf(&twin), -1);
}

TEST(BorlexObjectCollection, BadIndexRaisesListIndexError)
{
    // With two items the valid indexes are 0 and 1, while AtInsert also accepts 2 to append and
    // fails only from 3.
    const std::function<void(Collection&)> calls[] = {
        [](Collection& c) { c.At(2); },
        [](Collection& c) { c.At(-1); },
        [](Collection& c) { c.AtFree(2); },
        [](Collection& c) { c.AtDelete(-1); },
        [](Collection& c) { c.AtInsert(3, nullptr); },
        [](Collection& c) { c.AtInsert(-1, nullptr); },
        [](Collection& c) { c.Exchange(0, 2); },
        [](Collection& c) { c.Move(2, 0); },
        [](Collection& c) { c.Move(0, -1); },
    };
    std::vector<int> log;
    Collection c;
    Fill(c, log, 2);
    for (size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        try {
            calls[i](c);
            ADD_FAILURE() << "no error raised";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 0);
        }
        // A failed call must leave the contents untouched, which also lets the next call start
        // from the same state.
        EXPECT_EQ(Ids(c), std::vector<int>({1, 2}));
    }
    EXPECT_TRUE(log.empty());
}
