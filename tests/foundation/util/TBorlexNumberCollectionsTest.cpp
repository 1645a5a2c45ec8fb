/*
 * Fills integer and real collections from plain vectors and checks what they compute from their
 * values: free numbers, joined text, median and percentile. Values stay in insertion order until a
 * computing call sorts the collection in place, so a query can change what later index or text
 * access returns. Both kinds take a constructor flag that refuses duplicates, and Add reports
 * whether the value was taken.
 */
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "foundation/util/TBorlexRealCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace TBorlexNumberCollectionsTestDetail {

TBorlexIntegerCollection Integers(const std::vector<int32_t>& values)
{
    TBorlexIntegerCollection c;
    for (int32_t v : values)
        c.Add(v);
    return c;
}

TBorlexRealCollection Reals(const std::vector<double>& values)
{
    TBorlexRealCollection c;
    for (double v : values)
        c.Add(v);
    return c;
}

} // namespace TBorlexNumberCollectionsTestDetail

using namespace TBorlexNumberCollectionsTestDetail;

TEST(BorlexIntegerCollection, FreeValues)
{
    constexpr int32_t maxInt = std::numeric_limits<int32_t>::max();
    struct Case
    {
        std::vector<int32_t> values;
        // Smallest value from 1 upwards that is not present; for 4, 1, 2 that is 3.
        int32_t firstFree;
        // One above the largest value, but at least 1; for 4, 1, 2 that is 5. When the largest is
        // already the int32 maximum, adding one would overflow, so the first free value is
        // expected instead: 1 and maxInt give 2.
        int32_t nextFree;
    };
    const Case cases[] = {
        {{}, 1, 1},
        {{4, 1, 2}, 3, 5},
        {{3, 2}, 1, 4},
        {{2, 1, 1, 3}, 4, 4},
        {{0, 1}, 2, 2},
        // Values below 1 never make the first free value 0 or negative.
        {{-5, 3}, 1, 4},
        {{-1, 1, 2}, 3, 3},
        {{1, maxInt}, 2, 2},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::PrintToString(tc.values));
        TBorlexIntegerCollection c = Integers(tc.values);
        EXPECT_EQ(c.GetFirstFreeValue(), tc.firstFree);
        EXPECT_EQ(c.GetNextFreeValue(), tc.nextFree);
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    }
}

TEST(BorlexIntegerCollection, GetAsStringKeepsOrderUntilSorted)
{
    TBorlexIntegerCollection c = Integers({3, 1, 2, -10});
    EXPECT_EQ(c.GetAsString(u';'), u"3;1;2;-10"_s);
    // Called only for its side effect: it sorts the collection, which the next text shows.
    c.GetNextFreeValue();
    EXPECT_EQ(c.GetAsString(u';'), u"-10;1;2;3"_s);
    EXPECT_EQ(TBorlexIntegerCollection().GetAsString(u';'), QString());
    EXPECT_EQ(Integers({7}).GetAsString(u','), u"7"_s);
}

TEST(BorlexIntegerCollection, AddHonoursDuplicates)
{
    TBorlexIntegerCollection unique(false);
    EXPECT_TRUE(unique.Add(4));
    EXPECT_FALSE(unique.Add(4));
    EXPECT_TRUE(unique.Add(2));
    EXPECT_EQ(unique.Count(), 2);
    // Refusing duplicates does not imply sorting: 2 was added after 4 and stays at index 1.
    EXPECT_EQ(unique.IndexOf(2), 1);
    EXPECT_EQ(unique.IndexOf(3), -1);

    TBorlexIntegerCollection any;
    EXPECT_TRUE(any.Add(4));
    EXPECT_TRUE(any.Add(4));
    EXPECT_EQ(any.Count(), 2);
    // With two values, index 2 equals the count and is already out of range.
    EXPECT_THROW(any[2], EBorlexError);
    EXPECT_THROW(any.Items(-1), EBorlexError);
}

TEST(BorlexRealCollection, AddHonoursExactDuplicates)
{
    TBorlexRealCollection unique(false);
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3, so the two count as different
    // values; equality is exact, without a tolerance.
    EXPECT_TRUE(unique.Add(0.1 + 0.2));
    EXPECT_FALSE(unique.Add(0.1 + 0.2));
    EXPECT_TRUE(unique.Add(0.3));
    EXPECT_EQ(unique.Count(), 2);
    EXPECT_EQ(unique[1], 0.3);
    EXPECT_THROW(unique[2], EBorlexError);
}

TEST(BorlexRealCollection, MedianAndPercentile)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        std::vector<double> values;
        double percent;
        double percentile;
        double median;
    };
    // P is count times percent / 100, a 1-based rank in the sorted values. A whole P inside the
    // range averages that value and the next, other ranks are rounded. Empty input and percents
    // outside 0 to 100, including not-a-number, give 0.
    const Case cases[] = {
        {{}, 50, 0, 0},
        {{7}, 50, 7, 7},
        {{3, 1}, 50, 2, 2},           // P = 1: mean of the 1st and 2nd
        {{4, 3, 2, 1}, 50, 2.5, 2.5}, // P = 2: mean of the 2nd and 3rd
        {{3, 1, 2}, 50, 2, 2},        // P = 1.5 rounds to 2
        {{1, 2, 3, 4, 5}, 50, 2, 3},  // P = 2.5 rounds to 2 (half to even)
        {{5, 1, 4, 2, 3}, 90, 4, 3},  // P = 4.5 rounds to 4
        {{5, 1, 4, 2, 3}, 70, 4, 3},  // P = 3.5 rounds to 4
        {{1, 2, 3, 4}, 100, 4, 2.5},  // clamped to the maximum
        {{1, 2, 3, 4}, 0, 1, 2.5},    // clamped to the minimum
        {{1, 2, 3, 4}, 10, 1, 2.5},   // P = 0.4 rounds to 0
        {{1, 2, 3, 4}, -0.5, 0, 2.5},
        {{1, 2, 3, 4}, 100.5, 0, 2.5},
        {{1, 2, 3, 4}, nan, 0, 2.5},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::PrintToString(tc.values) + " at " + testing::PrintToString(tc.percent));
        TBorlexRealCollection c = Reals(tc.values);
        EXPECT_DOUBLE_EQ(c.Percentile(tc.percent), tc.percentile);
        // The median is not the 50th percentile: for 1 to 5 it is the middle value 3, while the
        // percentile rounds rank 2.5 down to 2.
        EXPECT_DOUBLE_EQ(c.Median(), tc.median);
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    }
}
