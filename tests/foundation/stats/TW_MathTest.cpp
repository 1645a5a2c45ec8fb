/*
 * Pins down the numeric helpers, from bit operations and rounding to axis steps, sorting and
 * averages. Each table row pairs inputs with the exact expected result, and many rows sit on a
 * boundary such as a tie, an empty range, a NaN or an index past the end. Output parameters are
 * often preset to values that the expected results do not use, which shows whether a call wrote
 * them. Array tests also compare the contents afterwards, since some helpers work in place and
 * others must leave their input alone.
 */
#include "foundation/util/TW_Math.h"

#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TWMathTestDetail {
// NaN compares unequal to everything including itself, so a result that should be NaN has to be
// checked with isnan, not with EXPECT_EQ.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
} // namespace TWMathTestDetail

using namespace TWMathTestDetail;

TEST(TWMath, Bits)
{
    struct Case
    {
        uint32_t v;
        int n;
        bool byteBit;
        bool bit;
    };
    // The byte variant knows just bits 0 to 7, so bit 8 of 0x100 is false there and true in the
    // 32-bit variant. The latter wraps the number: 33 reads bit 1, and -1 reads bit 31.
    const Case cases[] = {
        {0x01, 0, true, true},         {0x80, 7, true, true},   {0x100, 8, false, true},
        {0xFFFFFFFF, 31, false, true}, {0x01, 32, false, true}, {0x02, 33, false, true}, // bit n mod 32
        {0x80000000, -1, false, true}, {0x02, 0, false, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.v << " bit " << tc.n);
        EXPECT_EQ(Ext_ByteBitIsSet(tc.v, tc.n), tc.byteBit);
        EXPECT_EQ(Ext_BitIsSet(tc.v, tc.n), tc.bit);
    }

    // The same variable runs through all the steps, so each expectation builds on the one before:
    // 5 becomes 7, then 6, then 0x80000006.
    uint32_t v = 5;
    Ext_SetBit(v, 1);
    EXPECT_EQ(v, 7u);
    Ext_SetBit(v, 1); // already set: adds nothing
    EXPECT_EQ(v, 7u);
    Ext_ClearBit(v, 0);
    EXPECT_EQ(v, 6u);
    Ext_ClearBit(v, 0);
    EXPECT_EQ(v, 6u);
    Ext_SetBit(v, 31);
    EXPECT_EQ(v, 0x80000006u);
    // Setting does not wrap the bit number as the query does: 40 would otherwise set bit 8, but
    // the value stays as it is.
    Ext_SetBit(v, 40);
    EXPECT_EQ(v, 0x80000006u);

    // Bit n of the first value is replaced by bit n of the second. Bit 0 is 1 in 0101, so 1010
    // becomes 1011; bit 1 is 0 there, so 1010 becomes 1000.
    EXPECT_EQ(Ext_CopyBit(0b1010, 0b0101, 0), 0b1011u);
    EXPECT_EQ(Ext_CopyBit(0b1010, 0b0101, 1), 0b1000u);
    EXPECT_TRUE(Ext_SameBit(0b10, 0b11, 1));
    EXPECT_FALSE(Ext_SameBit(0b10, 0b11, 0));
    EXPECT_EQ(Ext_LowFourBits(0x1234), 4);
    EXPECT_EQ(Ext_LowFourBits(-1), 15);
}

TEST(TWMath, SetByteSwapped)
{
    struct Case
    {
        int byteNo;
        uint32_t expected;
    };
    // Bytes are numbered from 1 at the most significant end. For byte 2, 0x11223344 first becomes
    // 0x11AA3344 and then, reversed, 0x4433AA11. The reversal happens even for the numbers 0 and
    // 5, which select no byte.
    const Case cases[] = {
        {1, 0x443322AA}, // bits 24-31 replaced, then the bytes reversed
        {2, 0x4433AA11}, {3, 0x44AA2211},
        {4, 0xAA332211}, {0, 0x44332211}, // nothing replaced, still reversed
        {5, 0x44332211},
    };
    for (const Case& tc : cases) {
        uint32_t v = 0x11223344;
        Ext_SetByteSwapped(v, tc.byteNo, 0xAA);
        EXPECT_EQ(v, tc.expected) << "byte " << tc.byteNo;
    }
}

TEST(TWMath, Scalars)
{
    EXPECT_EQ(Ext_MaxReal(1.5, -2), 1.5);
    EXPECT_EQ(Ext_MinReal(1.5, -2), -2);
    EXPECT_EQ(Ext_MaxInt(3, 7), 7);
    EXPECT_EQ(Ext_MinInt(3, 7), 3);
    EXPECT_EQ(Ext_Midpoint(10, 2), 6);
    EXPECT_EQ(Ext_Midpoint(-4, 4), 0);
    // Weights come first, then values: (1*10 + 3*20) / 4 = 17.5. When the weights add up to zero,
    // as with 2 and -2, the result is 0 instead of a division by zero.
    EXPECT_EQ(Ext_WeightedMean2(1, 3, 10, 20), 17.5);
    EXPECT_EQ(Ext_WeightedMean2(0, 0, 10, 20), 0);
    EXPECT_EQ(Ext_WeightedMean2(2, -2, 10, 20), 0);
    // Zero counts as positive in both sign functions, so callers get 1 or -1 here and no third
    // value.
    EXPECT_EQ(Ext_SignInt(0), 1);
    EXPECT_EQ(Ext_SignInt(-3), -1);
    EXPECT_EQ(Ext_SignReal(0.0), 1);
    EXPECT_EQ(Ext_SignReal(-0.5), -1);
    int32_t a = 1;
    int32_t b = 2;
    Ext_SwapInt(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    EXPECT_NEAR(Ext_CosDeg(60), 0.5, 1e-14);
    EXPECT_NEAR(Ext_Log10(1000), 3, 1e-14);
    // Whole decades are whole: axes count them by truncation.
    for (int decade = -5; decade <= 12; ++decade)
        EXPECT_EQ(std::trunc(Ext_Log10(std::pow(10.0, decade))), decade) << decade;
    EXPECT_EQ(Power10(3), 1000);
    // Zero and negative arguments have no logarithm and yield 0, which is also the result for 1; a
    // caller that must tell them apart has to check the argument first.
    EXPECT_EQ(Ext_Log10(0), 0);
    EXPECT_EQ(Ext_Log10(-5), 0);
    EXPECT_NEAR(Power10(2), 100, 1e-12);
    EXPECT_NEAR(Power10(-3), 0.001, 1e-15);
}

TEST(TWMath, Complex)
{
    const TExtComplex a = Ext_MakeComplex(1, 2);
    const TExtComplex b = Ext_MakeComplex(3, 4);
    const TExtComplex sum = Ext_ComplexAdd(a, b);
    // (1 + 2i)(3 + 4i) has the real part 3 - 8 = -5 and the imaginary part 4 + 6 = 10.
    const TExtComplex product = Ext_ComplexMul(a, b);
    const TExtComplex scaled = Ext_ComplexMulReal(a, 3);
    EXPECT_EQ(sum.Re, 4);
    EXPECT_EQ(sum.Im, 6);
    EXPECT_EQ(product.Re, -5);
    EXPECT_EQ(product.Im, 10);
    EXPECT_EQ(scaled.Re, 3);
    EXPECT_EQ(scaled.Im, 6);
}

TEST(TWMath, IntervalIntersection)
{
    struct Case
    {
        double a, b, c, d;
        bool overlaps;
        double lo, hi;
    };
    // Merely touching at 5 is no overlap, yet the zero-length interval 5..5 strictly inside 0..10
    // is one and yields 5..5.
    const Case cases[] = {
        {0, 5, 5, 10, false, 0, 0}, // touching at an end point
        {10, 12, 5, 10, false, 0, 0}, {0, 6, 5, 10, true, 5, 6},   {6, 12, 5, 10, true, 6, 10},
        {2, 3, 0, 10, true, 2, 3},    {0, 20, 5, 10, true, 5, 10}, {5, 5, 0, 10, true, 5, 5},
        {1, 2, 5, 5, false, 0, 0}, // empty second interval
        {20, 30, 5, 10, false, 0, 0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message()
                     << "[" << tc.a << ", " << tc.b << "] [" << tc.c << ", " << tc.d << "]");
        // Preset to -1 because the bounds must stay unwritten when there is no overlap. The query
        // without outputs is run on the same rows so that the two functions cannot drift apart.
        double lo = -1;
        double hi = -1;
        EXPECT_EQ(Ext_IntervalIntersection(lo, hi, tc.a, tc.b, tc.c, tc.d), tc.overlaps);
        EXPECT_EQ(Ext_IntervalsOverlap(tc.a, tc.b, tc.c, tc.d), tc.overlaps);
        if (tc.overlaps) {
            EXPECT_EQ(lo, tc.lo);
            EXPECT_EQ(hi, tc.hi);
        } else {
            EXPECT_EQ(lo, -1);
            EXPECT_EQ(hi, -1);
        }
    }
}

TEST(TWMath, DepthInInterval)
{
    struct Case
    {
        double depth, top, bottom;
        bool inside;
    };
    // The top is excluded and the bottom included, so a depth of 2 belongs to 1..2 and would not
    // also belong to an interval starting at 2. Depth 0 is the exception: it is accepted when the
    // top is 0, as nothing above could claim it, but not in -1..2.
    const Case cases[] = {
        {0, 0, 2, true},   {0, 1, 2, false},   {2, 1, 2, true},   {1, 1, 2, false},
        {1.5, 1, 2, true}, {2.5, 1, 2, false}, {0, -1, 2, false},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(DepthInInterval(tc.depth, tc.top, tc.bottom), tc.inside)
            << tc.depth << " in " << tc.top << ".." << tc.bottom;
}

TEST(TWMath, CheckLimits)
{
    struct Case
    {
        bool lowerExclusive, upperExclusive;
        double v, lower, upper;
        bool violates;
        QString lowerSign, upperSign;
    };
    // The signs follow the exclusive flags, not the outcome: 5 in 0..10 with both limits exclusive
    // violates nothing and still returns both signs. The flags matter for the result just at the
    // limit itself, where 0 against a lower limit of 0 is a violation if exclusive.
    const Case cases[] = {
        {false, false, 0, 0, 10, false, u""_s, u""_s}, {true, false, 0, 0, 10, true, u">"_s, u""_s},
        {false, true, 10, 0, 10, true, u""_s, u"<"_s}, {false, false, 10, 0, 10, false, u""_s, u""_s},
        {true, true, 5, 0, 10, false, u">"_s, u"<"_s}, {false, false, -1, 0, 10, true, u""_s, u""_s},
        {false, false, 11, 0, 10, true, u""_s, u""_s},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.v << " in " << tc.lower << ".." << tc.upper);
        // Both strings start as x so that a call which skips writing one of them is noticed, also
        // for inclusive limits.
        QString lowerSign = u"x"_s;
        QString upperSign = u"x"_s;
        EXPECT_EQ(Ext_CheckLimits(tc.lowerExclusive, tc.upperExclusive, lowerSign, tc.v, tc.lower, tc.upper,
                                  upperSign),
                  tc.violates);
        EXPECT_EQ(lowerSign, tc.lowerSign);
        EXPECT_EQ(upperSign, tc.upperSign);
    }
}

TEST(TWMath, RoundTo)
{
    struct Case
    {
        double v;
        int digit;
        double expected;
    };
    // The digit is a power of ten: -2 rounds to hundredths, 2 to hundreds. Ties go to the even
    // neighbour, so 2.5 gives 2 but 3.5 gives 4, and 250 gives 200 but 350 gives 400. Huge and
    // infinite values must come back unchanged instead of overflowing while being scaled.
    const Case cases[] = {
        {2.5, 0, 2},        {3.5, 0, 4},       {-2.5, 0, -2},
        {1.25, -1, 1.2},    {0.125, -2, 0.12}, {0.375, -2, 0.38},
        {250, 2, 200},      {350, 2, 400},     {1234.5678, -2, 1234.57},
        {0.3, -1, 0.3}, // the result is the double nearest to the decimal
        {1e300, -3, 1e300}, {Inf, 0, Inf},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(RoundTo(tc.v, tc.digit), tc.expected) << tc.v << " to " << tc.digit;
}

TEST(TWMath, RoundHalfUpTo)
{
    struct Case
    {
        double x;
        int digit;
        double expected;
    };
    // Ties move away from zero, so -2.5 gives -3, unlike the even rule of RoundTo. The last rows
    // rule out simply adding 0.5 and truncating: 0.49999999999999994 + 0.5 rounds to 1 in a
    // double, and 4503599627370497 + 0.5 rounds to the next even integer, one too high.
    const Case cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {1234.5, 0, 1235},
        {1.25, -1, 1.3},
        {-1.25, -1, -1.3},
        // Decimal halves that binary holds a little low still round up.
        {1.005, -2, 1.01},
        {-1.005, -2, -1.01},
        {2.675, -2, 2.68},
        {1.004, -2, 1},
        {250, 2, 300},
        {249, 2, 200},
        {0.49999999999999994, 0, 0},
        {-0.4, 0, 0},
        {4503599627370497.0, 0, 4503599627370497.0},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(Ext_RoundHalfUpTo(tc.x, tc.digit), tc.expected) << tc.x << " to " << tc.digit;
}

TEST(TWMath, RoundDownToStep16)
{
    struct Case
    {
        uint16_t v;
        int step;
        uint16_t expected;
    };
    // 17 with step 5 drops to 15, and 65535 with step 100 to 65500. Steps 3 and 0 return the value
    // unchanged; a plain multiple of 3 would have been 15.
    const Case cases[] = {
        {7, 2, 6},      {8, 2, 8},       {17, 5, 15},         {99, 10, 90}, {45, 20, 40},
        {149, 50, 100}, {250, 100, 200}, {65535, 100, 65500}, {17, 3, 17},  {17, 0, 17},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(Ext_RoundDownToStep16(tc.v, tc.step), tc.expected) << tc.v << " step " << tc.step;
}

TEST(TWMath, LeadingDigitPower)
{
    struct Case
    {
        double x;
        int expected;
    };
    // The result is the decimal exponent of the first non-zero digit: 250 gives 2, 9.99 gives 0
    // and 0.05 gives -2. Zero has no such digit and yields -9.
    const Case cases[] = {
        {250, 2},  {1, 0},     {9.99, 0},   {10, 1}, {7.4, 0}, {1e20, 20},
        {0.5, -1}, {0.05, -2}, {0.005, -3}, {0, -9}, {NaN, 1}, // no decimal point in the text
    };
    for (const Case& tc : cases)
        EXPECT_EQ(Ext_LeadingDigitPower(tc.x), tc.expected) << tc.x;
}

TEST(TWMath, CalcAxisStep)
{
    struct Case
    {
        int n;
        double min, max;
        double step;
        int digits;
    };
    // The step is never below the raw width in these rows: 37/5 = 7.4 becomes 9 and 100/4 = 25
    // becomes 30, so n steps cover the range. The digits are the decimal exponent of the step, 1
    // for 30 and -1 for 0.5. Unusable input falls back to step 1 with digits 1; this includes
    // -1e308..1e308, whose finite ends have a difference that overflows to infinity.
    const Case cases[] = {
        {5, 0, 37, 9, 0}, // not restricted to 1-2-5 steps
        {4, 0, 100, 30, 1}, {3, 0, 10, 5, 0},   {10, 0, 1, 0.1, -1}, {2, 1, 2, 0.5, -1},
        {5, 2, 2, 0, -9}, // an empty range has no step
        {1, 5, 3, 1, 1},  // min > max
        {0, 0, 10, 1, 1},   {5, NaN, 10, 1, 1}, {5, -Inf, 10, 1, 1}, {5, -1e308, 1e308, 1, 1},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.n << " intervals " << tc.min << ".." << tc.max);
        double step = -1;
        int digits = -1;
        CalcAxisStep(tc.n, step, digits, tc.min, tc.max);
        EXPECT_EQ(step, tc.step);
        EXPECT_EQ(digits, tc.digits);
    }
}

TEST(TWMath, NiceStep)
{
    struct Case
    {
        double x;
        double expected;
    };
    // Values go up to the next 1, 2 or 5 times a power of ten: 0.021 becomes 0.05 and 7 becomes
    // 10. Zero and negative input gives the smallest step, 0.001. Very large input is returned as
    // it is, so 6e16 does not become 1e17.
    const Case cases[] = {
        {0.0015, 0.002}, {7, 10},       {0, 0.001}, {-3, 0.001},  {0.001, 0.001},
        {0.3, 0.5},      {0.021, 0.05}, {25, 50},   {5e16, 5e16}, {6e16, 6e16},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(Ext_NiceStep(tc.x), tc.expected) << tc.x;
}

TEST(TWMath, StepIndexRange)
{
    constexpr int32_t minInt = std::numeric_limits<int32_t>::min();
    constexpr int32_t maxInt = std::numeric_limits<int32_t>::max();
    struct Case
    {
        double lower, upper, step;
        int32_t first, last;
    };
    // The indices are those whose multiples of the step lie in the range: the lower quotient is
    // rounded up and the upper one down. For 1..9 with step 2 that is 0.5 to 1 and 4.5 to 4. First
    // greater than last means no multiple fits, as in 0.5..0.7, so a loop from first to last runs
    // zero times. Quotients beyond 32 bits are clamped to the integer limits.
    const Case cases[] = {
        {0, 10, 2.5, 0, 4},  {1, 9, 2, 1, 4},
        {-3, -1, 2, -1, -1}, {-4, 4, 2, -2, 2},
        {0.5, 0.7, 1, 1, 0}, {-5, 5, -2, 3, -3},
        {1, 5, 0, 1, 0}, // no step: an empty range
        {0, 0, 0, 1, 0},     {-1e20, 1e20, 1, minInt, maxInt},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.lower << ".." << tc.upper << " step " << tc.step);
        int32_t first = -7;
        int32_t last = -7;
        Ext_StepIndexRange(first, last, tc.lower, tc.upper, tc.step);
        EXPECT_EQ(first, tc.first);
        EXPECT_EQ(last, tc.last);
    }
}

TEST(TWMath, MedianSortsThePrefix)
{
    struct Case
    {
        TWD_ValueArray values;
        int32_t high;
        double median;
        TWD_ValueArray after;
    };
    // The second field is the last index, not a count. With 5, 9, 1, 7 and index 2, the first
    // three are sorted to 1, 5, 9 with median 5, and the 7 stays put. An even number of values
    // yields the mean of the middle two, here 2.5.
    const Case cases[] = {
        {{3, 1, 2}, 2, 2, {1, 2, 3}},
        {{4, 1, 3, 2}, 3, 2.5, {1, 2, 3, 4}},
        {{5, 9, 1, 7}, 2, 5, {1, 5, 9, 7}}, // only indices 0..high
        {{8}, 0, 8, {8}},
    };
    for (const Case& tc : cases) {
        TWD_ValueArray values = tc.values;
        EXPECT_EQ(Ext_Median(values, tc.high), tc.median) << testing::PrintToString(tc.values);
        EXPECT_EQ(values, tc.after);
    }

    // NaN has no place in an ordinary less-than order and would upset a plain sort; here it must
    // end up behind all the numbers.
    TWD_ValueArray withNaN{3, NaN, 1};
    Ext_SortReals(withNaN, 2);
    EXPECT_EQ(withNaN[0], 1);
    EXPECT_EQ(withNaN[1], 3);
    EXPECT_TRUE(std::isnan(withNaN[2]));

    TWD_ValueArray four{4, 1, 3, 2};
    // Index 4 is one past the last element and -1 is before the first. Both calls yield error
    // number 0, and the closing comparison shows that neither touched the array.
    EXPECT_EQ(ErrorNumberOf([&] { Ext_Median(four, 4); }), 0);
    EXPECT_EQ(ErrorNumberOf([&] { Ext_SortReals(four, -1); }), 0);
    TWD_ValueArray empty;
    EXPECT_EQ(ErrorNumberOf([&] { Ext_Median(empty, 0); }), 0);
    EXPECT_EQ(four, (TWD_ValueArray{4, 1, 3, 2}));
}

TEST(TWMath, ArrayQueries)
{
    int32_t index = -1;
    // Among equal values the first one wins: 1 occurs at positions 1 and 3, and position 1 is
    // reported.
    EXPECT_EQ(MinValueIndex({3, 1, 2, 1}, index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(MaxValueIndex({3, 5, 5, -1}, index), 5);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(ErrorNumberOf([&] { MinValueIndex({}, index); }), 0);
    EXPECT_EQ(ErrorNumberOf([&] { MaxValueIndex({}, index); }), 0);

    EXPECT_EQ(Ext_CountEqual({1, 2, 1, 1}, 1), 3);
    EXPECT_EQ(Ext_CountEqual({NaN, 1}, NaN), 0);

    const TWD_ValueArray values{4, 1, 3, 2};
    // This variant leaves the caller's array in its original order, unlike Ext_Median, which sorts
    // in place. It also accepts an empty array and returns 0.
    EXPECT_EQ(Ext_MedianOfArray(values), 2.5);
    EXPECT_EQ(values, (TWD_ValueArray{4, 1, 3, 2}));
    EXPECT_EQ(Ext_MedianOfArray({5, 1, 3}), 3);
    EXPECT_EQ(Ext_MedianOfArray({}), 0);
}

TEST(TWMath, NormalizeArray)
{
    struct Case
    {
        TWD_ValueArray values;
        int32_t n;
        TWD_ValueArray expected;
    };
    // Each value becomes (v - min) / (max - min), so 4 in 2..6 gives 0.5. A count above the size
    // is cut to the size. A count of 1, or values that are all equal and so leave a zero range,
    // changes nothing.
    const Case cases[] = {
        {{2, 4, 6}, 3, {0, 0.5, 1}}, {{2, 4, 6}, 2, {0, 0.5, 6}}, // min and max of the whole array, first n
                                                                  // scaled
        {{2, 4, 6}, 1, {2, 4, 6}},   {{3, 3}, 2, {3, 3}},         {{2, 4, 6}, 5, {0, 0.5, 1}}, {{}, 3, {}},
    };
    for (const Case& tc : cases) {
        TWD_ValueArray values = tc.values;
        Ext_NormalizeArray(values, tc.n);
        EXPECT_EQ(values, tc.expected) << testing::PrintToString(tc.values) << " n " << tc.n;
    }
}

TEST(TWMath, WeightedAverageByX)
{
    struct Case
    {
        TWD_ValueArray y, x;
        int32_t n;
        double expected;
    };
    // The average is the area under the line through the points divided by the width. For y 1, 3,
    // 2 at x 0, 1, 3 the strips are 2*1 and 2.5*2, so 7/3. Entries past the count are ignored,
    // such as the 100. A single value needs no positions at all, and a count of 0 yields 0.
    const Case cases[] = {
        {{5}, {}, 1, 5},
        {{2, 4}, {0, 10}, 2, 3},
        {{1, 2, 3}, {1, 5, 1}, 3, 2}, // first and last position equal: plain mean
        {{7, 7, 7}, {0, 1, 5}, 3, 7},
        {{1, 3, 2}, {0, 1, 3}, 3, 7.0 / 3.0},
        {{1, 3, 2, 100}, {0, 1, 3, 4}, 3, 7.0 / 3.0},
        {{1, 3}, {0, 1}, 0, 0},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(Ext_WeightedAverageByX(tc.y, tc.x, tc.n), tc.expected) << testing::PrintToString(tc.y);

    // The count must not exceed the length of either array; one call has too few positions, the
    // other too few values.
    EXPECT_EQ(ErrorNumberOf([] { Ext_WeightedAverageByX({1, 2, 3}, {0, 1}, 3); }), 0);
    EXPECT_EQ(ErrorNumberOf([] { Ext_WeightedAverageByX({1, 2}, {0, 1, 2}, 3); }), 0);
}
