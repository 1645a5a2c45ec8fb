/*
 * Tests the sorted collection template through a small subclass that supplies the key of an item
 * and the order of two keys. Search, Insert and IndexOf are checked with and without duplicates,
 * since that flag changes where an item lands and how it is recognised. Items can count their
 * destruction through a pointer, which makes ownership of refused items visible. Names are joined
 * into one string so that a single comparison checks the whole order.
 */
#include "foundation/util/TBorlexSortedObjectCollection.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace TBorlexSortedObjectCollectionTestDetail {

struct KeyedItem
{
    // The counter is optional; if given, it must outlive the item, because the destructor writes
    // to it.
    KeyedItem(int key, QString name, int* destroyed = nullptr)
        : Key(key), Name(std::move(name)), Destroyed(destroyed)
    {
    }
    ~KeyedItem()
    {
        if (Destroyed)
            ++*Destroyed;
    }
    int Key;
    QString Name;
    int* Destroyed;
};

class KeyedCollection : public TBorlexSortedObjectCollection<KeyedItem>
{
public:
    using TBorlexSortedObjectCollection::TBorlexSortedObjectCollection;
    TWVariant KeyOf(const KeyedItem* item) const override { return TWVariant(item->Key); }
    // Returns only the sign of the order. Comparing instead of subtracting avoids overflow for
    // keys that are far apart.
    int Compare(const TWVariant& key1, const TWVariant& key2) const override
    {
        return key1.ToInt32() < key2.ToInt32() ? -1 : (key1.ToInt32() > key2.ToInt32() ? 1 : 0);
    }
};

QString Names(const KeyedCollection& c)
{
    QString names;
    for (const KeyedItem* item : c)
        names += item->Name;
    return names;
}

} // namespace TBorlexSortedObjectCollectionTestDetail

using namespace TBorlexSortedObjectCollectionTestDetail;

TEST(BorlexSortedObjectCollection, SearchFindsFirstOrInsertPosition)
{
    struct Case
    {
        bool duplicates;
        int key;
        bool found;
        // Index of the first equal key, or the insert position on a miss. Key 4 gives 4 in 1 3 3 3
        // 5 but 2 in 1 3 5.
        qsizetype index;
    };
    // Keys 1 3 3 3 5 with duplicates, 1 3 5 without.
    const Case cases[] = {
        {true, 0, false, 0},  {true, 1, true, 0},  {true, 2, false, 1},  {true, 3, true, 1},
        {true, 4, false, 4},  {true, 5, true, 4},  {true, 6, false, 5},  {false, 0, false, 0},
        {false, 1, true, 0},  {false, 3, true, 1}, {false, 4, false, 2}, {false, 5, true, 2},
        {false, 6, false, 3},
    };
    KeyedCollection withDuplicates(true);
    KeyedCollection withoutDuplicates(false);
    for (int key : {5, 3, 1, 3, 3}) {
        withDuplicates.Insert(new KeyedItem(key, QString::number(key)));
        // The second and third 3 are refused here and destroyed by the collection, so nothing has
        // to be deleted.
        withoutDuplicates.Insert(new KeyedItem(key, QString::number(key)));
    }
    ASSERT_EQ(Names(withDuplicates), u"13335"_s);
    ASSERT_EQ(Names(withoutDuplicates), u"135"_s);
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.duplicates << " key " << tc.key);
        // No valid index is negative, so a leftover -7 would show that Search did not set the
        // index on a miss.
        qsizetype index = -7;
        const KeyedCollection& c = tc.duplicates ? withDuplicates : withoutDuplicates;
        EXPECT_EQ(c.Search(TWVariant(tc.key), index), tc.found);
        EXPECT_EQ(index, tc.index);
    }
    qsizetype index = -7;
    EXPECT_FALSE(KeyedCollection(false).Search(TWVariant(1), index));
    EXPECT_EQ(index, 0);
}

// A new item goes to the first position of its equal keys, so A, B, C end up as C, B, A. Z and X
// have keys 9 and 1 and frame them.
TEST(BorlexSortedObjectCollection, EqualKeysGoBeforeExistingOnes)
{
    KeyedCollection c(true);
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
        EXPECT_TRUE(c.Insert(new KeyedItem(4, name)));
    c.Insert(new KeyedItem(9, u"Z"_s));
    c.Insert(new KeyedItem(1, u"X"_s));
    EXPECT_EQ(Names(c), u"XCBAZ"_s);
    qsizetype index = -1;
    EXPECT_TRUE(c.Search(TWVariant(4), index));
    // Search returns the first of the equal keys, which is the one inserted last.
    EXPECT_EQ(c.At(index)->Name, u"C"_s);
}

TEST(BorlexSortedObjectCollection, DuplicateKeyRefusedWhenNotAllowed)
{
    int destroyed = 0;
    {
        KeyedCollection owning(false);
        EXPECT_TRUE(owning.Insert(new KeyedItem(5, u"kept"_s)));
        EXPECT_TRUE(owning.Insert(new KeyedItem(1, u"one"_s)));
        // The owning collection took the offered item over and destroyed it.
        EXPECT_FALSE(owning.Insert(new KeyedItem(5, u"offered"_s, &destroyed)));
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(Names(owning), u"onekept"_s);
    }

    destroyed = 0;
    // These items live on the stack, so a collection that freed them would be an error; the second
    // constructor argument turns ownership off.
    KeyedItem kept(5, u"kept"_s);
    KeyedItem offered(5, u"offered"_s, &destroyed);
    {
        KeyedCollection viewOnly(false, false);
        EXPECT_TRUE(viewOnly.Insert(&kept));
        EXPECT_FALSE(viewOnly.Insert(&offered));
        EXPECT_EQ(viewOnly.Count(), 1);
        EXPECT_EQ(viewOnly.At(0), &kept);
    }
    // Checked after the collection is gone, so neither the refusal nor its destructor may have
    // destroyed the offered item.
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(offered.Name, u"offered"_s);
}

TEST(BorlexSortedObjectCollection, IndexOfWalksEqualKeysOnlyWithDuplicates)
{
    KeyedItem a(2, u"A"_s), b(2, u"B"_s), c(2, u"C"_s), low(1, u"L"_s), stranger(2, u"S"_s),
        absent(3, u"N"_s);

    KeyedCollection withDuplicates(true, false);
    for (KeyedItem* item : {&a, &b, &c, &low})
        withDuplicates.Insert(item);
    ASSERT_EQ(Names(withDuplicates), u"LCBA"_s);
    // All three items with key 2 start at index 1; the walk passes C and B and finds A at 3.
    EXPECT_EQ(withDuplicates.IndexOf(&a), 3);
    EXPECT_EQ(withDuplicates.IndexOf(&c), 1);
    // The stranger shares key 2 but is none of the three objects, so the walk ends without a hit.
    EXPECT_EQ(withDuplicates.IndexOf(&stranger), -1);
    EXPECT_EQ(withDuplicates.IndexOf(&absent), -1);

    // Without duplicates the key decides: another object with the same key is reported at its index.
    KeyedCollection withoutDuplicates(false, false);
    withoutDuplicates.Insert(&low);
    withoutDuplicates.Insert(&a);
    EXPECT_EQ(withoutDuplicates.IndexOf(&a), 1);
    EXPECT_EQ(withoutDuplicates.IndexOf(&stranger), 1);
    EXPECT_EQ(withoutDuplicates.IndexOf(&absent), -1);
    // Freeing by item stays by identity, so a key twin never frees the held item.
    withoutDuplicates.FreeItem(&stranger);
    // IndexOf reports the stranger at 1, so a FreeItem relying on it alone would have removed A
    // and left one item.
    EXPECT_EQ(withoutDuplicates.Count(), 2);
}
