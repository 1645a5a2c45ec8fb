/*
 * Works out bit edits, interval tests, decimal rounding, axis steps and simple statistics with
 * free functions that keep no state between calls. The detail namespace holds the shared pieces:
 * powers of ten, half-to-even rounding, an ordering that copes with NaN and a saturating cast.
 * RoundTo builds on the first two, and CalcAxisStep uses RoundTo and Ext_LeadingDigitPower in turn
 * to reach a rounded step. Ext_Median sorts the caller's array through Ext_SortReals, which checks
 * the index first.
 */
#include "foundation/util/TW_Math.h"

#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TBorlexRealCollection.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TWMathDetail {

constexpr double DegToRadFactor = 0.0174532925199433;
constexpr double TwoPower52 = 4503599627370496.0;

// 10^k for k >= 0; exact up to 10^22.
double PowerOfTen(int k)
{
    double p = 1.0;
    // Stops once p is infinite, so a huge k costs about 309 rounds at most.
    for (int i = 0; i < k && std::isfinite(p); ++i)
        p *= 10.0;
    return p;
}

double RoundHalfEven(double q)
{
    // std::round takes halves away from zero, so an exact half is redone through q / 2: 2.5 gives
    // 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    const double r = std::round(q);
    if (std::fabs(r - q) == 0.5)
        return 2.0 * std::round(q / 2.0);
    return r;
}

// Ordering with NaN last, so that sorting never sees an inconsistent comparison.
bool LessNaNLast(double a, double b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

// Compares before casting, because casting an out-of-range double is undefined. NaN passes both
// tests, so the caller must exclude it, as Ext_StepIndexRange does.
int32_t SaturateToInt32(double v)
{
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

void CheckHigh(const TWD_ValueArray& values, int32_t high)
{
    if (high < 0 || static_cast<size_t>(high) >= values.size())
        BorlexCollections::RaiseListIndexError(high);
}

// Guards the shifts: shifting a 32-bit value by a negative count or by 32 and more is undefined.
bool ValidBit(int n)
{
    return n >= 0 && n < 32;
}

} // namespace TWMathDetail

// ---- Bits

bool Ext_ByteBitIsSet(uint32_t v, int n)
{
    return n >= 0 && n < 8 && (v & (1u << n)) != 0;
}

bool Ext_BitIsSet(uint32_t v, int n)
{
    // n & 31 is n mod 32 also for negative n.
    return (v & (1u << (n & 31))) != 0;
}

void Ext_SetBit(uint32_t& v, int n)
{
    if (TWMathDetail::ValidBit(n))
        v |= 1u << n;
}

void Ext_ClearBit(uint32_t& v, int n)
{
    if (TWMathDetail::ValidBit(n))
        v &= ~(1u << n);
}

uint32_t Ext_CopyBit(uint32_t target, uint32_t source, int n)
{
    if (!TWMathDetail::ValidBit(n))
        return target;
    const uint32_t mask = 1u << n;
    return (target & ~mask) | (source & mask);
}

bool Ext_SameBit(uint32_t a, uint32_t b, int n)
{
    if (!TWMathDetail::ValidBit(n))
        return true;
    return ((a ^ b) & (1u << n)) == 0;
}

// The replacement uses the byte numbering before the swap: 0x11223344 with byteNo 1 and b 0xAA
// becomes 0xAA223344, then 0x443322AA. The swap happens for a bad byteNo too.
void Ext_SetByteSwapped(uint32_t& v, int byteNo, uint8_t b)
{
    if (byteNo >= 1 && byteNo <= 4) {
        const int shift = (4 - byteNo) * 8;
        v = (v & ~(0xFFu << shift)) | (static_cast<uint32_t>(b) << shift);
    }
    v = ((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
}

int32_t Ext_LowFourBits(int32_t v)
{
    return v & 15;
}

// ---- Scalars

double Ext_MaxReal(double a, double b)
{
    return a > b ? a : b;
}

double Ext_MinReal(double a, double b)
{
    return a < b ? a : b;
}

int32_t Ext_MaxInt(int32_t a, int32_t b)
{
    return a > b ? a : b;
}

int32_t Ext_MinInt(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

double Ext_Midpoint(double a, double b)
{
    const double lower = std::min(a, b);
    const double upper = std::max(a, b);
    // Adding half the distance keeps two huge values of the same sign from overflowing, as their
    // sum could.
    return lower + (upper - lower) / 2.0;
}

double Ext_WeightedMean2(int32_t wa, int32_t wb, double a, double b)
{
    // Added as doubles, since the sum of two int32_t weights could overflow.
    const double weights = static_cast<double>(wa) + static_cast<double>(wb);
    if (weights == 0.0)
        return 0.0;
    return (wa * a + wb * b) / weights;
}

int Ext_SignInt(int32_t v)
{
    return v < 0 ? -1 : 1;
}

int Ext_SignReal(double v)
{
    return v < 0 ? -1 : 1;
}

void Ext_SwapInt(int32_t& a, int32_t& b)
{
    std::swap(a, b);
}

bool Ext_IntervalIntersection(double& lo, double& hi, double a, double b, double c, double d)
{
    if (c == d)
        return false;
    // Either a lies in [c, d), or b lies in (c, d], or [a, b] covers [c, d]. [0, 5] and [3, 8]
    // meet in 3..5, while [0, 3] and [3, 8] pass none of the tests. On false, lo and hi keep their
    // old values.
    const bool overlaps = (c <= a && a < d) || (c < b && b <= d) || (a <= c && b >= d);
    if (!overlaps)
        return false;
    lo = std::max(a, c);
    hi = std::min(b, d);
    return true;
}

bool Ext_IntervalsOverlap(double a, double b, double c, double d)
{
    double lo = 0;
    double hi = 0;
    return Ext_IntervalIntersection(lo, hi, a, b, c, d);
}

bool DepthInInterval(double depth, double top, double bottom)
{
    // The open upper end gives a shared boundary to one interval only: with 0-2 and 2-5, depth 2
    // belongs to the first. Depth 0 would then belong to none, hence this case.
    if (depth == 0.0)
        return top == 0.0;
    return top < depth && depth <= bottom;
}

bool Ext_CheckLimits(bool lowerExclusive, bool upperExclusive, QString& lowerSign, double v, double lower,
                     double upper, QString& upperSign)
{
    lowerSign = lowerExclusive ? u">"_s : QString();
    upperSign = upperExclusive ? u"<"_s : QString();
    const bool aboveLower = lowerExclusive ? v > lower : v >= lower;
    const bool belowUpper = upperExclusive ? v < upper : v <= upper;
    // The signs are set whatever the outcome. A NaN fails both comparisons and so counts as a
    // violation.
    return !(aboveLower && belowUpper);
}

double Ext_CosDeg(double a)
{
    return std::cos(a * TWMathDetail::DegToRadFactor);
}

double Ext_Log10(double x)
{
    if (x <= 0.0)
        return 0.0;
    // Exact for the powers of ten: an axis counts its decades by truncating the logarithm.
    return std::log10(x);
}

double Power10(double x)
{
    return std::pow(10.0, x);
}

TExtComplex Ext_MakeComplex(long double re, long double im)
{
    return TExtComplex{re, im};
}

TExtComplex Ext_ComplexAdd(const TExtComplex& a, const TExtComplex& b)
{
    return TExtComplex{a.Re + b.Re, a.Im + b.Im};
}

TExtComplex Ext_ComplexMul(const TExtComplex& a, const TExtComplex& b)
{
    return TExtComplex{a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re};
}

TExtComplex Ext_ComplexMulReal(const TExtComplex& a, long double r)
{
    return TExtComplex{a.Re * r, a.Im * r};
}

// ---- Rounding and axis steps

double RoundTo(double v, int digit)
{
    if (!std::isfinite(v))
        return v;
    const double p = TWMathDetail::PowerOfTen(std::abs(digit));
    // Scales by a whole power of ten either way, because 10^-2 has no exact double. For digit -2,
    // 0.125 becomes 12.5, then 12, then 0.12; for digit 2, 250 becomes 2.5, then 2, then 200.
    const double q = digit < 0 ? v * p : v / p;
    // Beyond 2^52 the scaled value is whole already.
    if (!(std::fabs(q) < TWMathDetail::TwoPower52))
        return v;
    // Dividing by the exact power gives the double nearest to the decimal result.
    return digit < 0 ? TWMathDetail::RoundHalfEven(q) / p : TWMathDetail::RoundHalfEven(q) * p;
}

double Ext_RoundHalfUpTo(double x, int digit)
{
    if (!std::isfinite(x))
        return x;
    // Works on the magnitude, so negative values round away from zero like positive ones.
    const double m = std::fabs(x);
    const double p = TWMathDetail::PowerOfTen(std::abs(digit));
    // The scaled value rounded upward, so that a decimal half stored a little below its true
    // value still counts as a half; done exactly here rather than by switching the process's
    // rounding mode.
    double q = digit < 0 ? m * p : m / p;
    if (!(q < TWMathDetail::TwoPower52)) // whole already
        return x;
    // fma rounds only once, so the sign of the residual tells whether q was rounded below the true
    // scaled value. 1.005 at digit -2 gives q just under 100.5 with a positive residual; the next
    // double is 100.5, which rounds to 101 and gives 1.01.
    const double residual = digit < 0 ? std::fma(m, p, -q) : std::fma(-q, p, m);
    if (residual > 0)
        q = std::nextafter(q, std::numeric_limits<double>::infinity());
    const double whole = std::floor(q);
    const double t = q - whole >= 0.5 ? whole + 1.0 : whole;
    const double r = digit < 0 ? t / p : t * p;
    // Keeps a small negative x, such as -0.004 at digit -2, from returning negative zero.
    if (r == 0.0)
        return 0.0;
    return x < 0 ? -r : r;
}

uint16_t Ext_RoundDownToStep16(uint16_t v, int step)
{
    switch (step) {
    case 2:
        return static_cast<uint16_t>(v & ~1u);
    case 5:
    case 10:
    case 20:
    case 50:
    case 100:
        return static_cast<uint16_t>(v - v % step);
    default:
        return v;
    }
}

// Reads the position from the decimal text, not from a logarithm. With eight decimals, 0 and
// values that print as 0 give -9.
int Ext_LeadingDigitPower(double x)
{
    const QString text = QString::number(x, 'f', 8);
    const qsizetype point = text.indexOf(u'.');
    // The texts for NaN and infinity have no point.
    if (point < 0)
        return 1;
    if (x >= 1.0)
        return static_cast<int>(point) - 1;
    int zeros = 0;
    for (qsizetype i = point + 1; i < text.size() && text.at(i) == u'0'; ++i)
        ++zeros;
    return -1 - zeros;
}

// Rounds the even share of the range to its leading digit, then widens it until n steps cover the
// range. For 0..10 and n = 4, 2.5 rounds to 2, which covers only 8; 10 / 3 then rounds to 3, which
// covers 12.
void CalcAxisStep(int n, double& step, int& digits, double min, double max)
{
    step = 1.0;
    digits = 1;
    if (!(min <= max) || n < 1 || !std::isfinite(min) || !std::isfinite(max))
        return;
    const double r = max - min;
    if (!std::isfinite(r))
        return;
    const double g = r / n;
    step = g;
    // Where the division is inexact and n * g misses r, the search starts from one interval fewer.
    if (n > 1 && n * g != r)
        step = r / (n - 1);
    digits = Ext_LeadingDigitPower(step);
    step = RoundTo(step, digits);
    // Equal limits, or a range too small for the digits, end here with step 0; the search for a
    // positive d below would never finish.
    if (step == 0.0)
        return;
    for (int h = 1; n * step < r; ++h) {
        if (n - h <= 0) {
            // No smaller divisor is left. With n = 1 and a range of 14, the step 10 falls short,
            // and 15 rounds to 20.
            step = RoundTo(g + 1.0, digits);
            break;
        }
        step = RoundTo(r / (n - h), digits);
    }
    // The step between the first two distinct grid values, as they are drawn.
    const double t0 = RoundTo(min, digits);
    double d = 0.0;
    for (int j = 1;; ++j) {
        d = RoundTo(min + j * step, digits) - t0;
        if (d > 0.0)
            break;
    }
    step = d;
    // Taken again because rounding can add a digit: a step of 9.6 rounded to 10 moves from power 0
    // to 1.
    digits = Ext_LeadingDigitPower(d);
}

double Ext_NiceStep(double x)
{
    static const double mantissas[] = {1.0, 2.0, 5.0};
    // Candidates rise, so the first that reaches x is the smallest: 0.03 gives 0.05. Zero and
    // negative x give 0.001.
    for (int decade = -3; decade <= 16; ++decade) {
        for (double m : mantissas) {
            // Dividing by an exact power of ten gives the double nearest to the decimal step.
            const double candidate =
                decade < 0 ? m / TWMathDetail::PowerOfTen(-decade) : m * TWMathDetail::PowerOfTen(decade);
            if (candidate >= x)
                return candidate;
        }
    }
    return x;
}

void Ext_StepIndexRange(int32_t& first, int32_t& last, double lower, double upper, double step)
{
    const double qLower = lower / step;
    const double qUpper = upper / step;
    // Also catches a step of 0, whose quotients are infinite or NaN.
    if (!std::isfinite(qLower) || !std::isfinite(qUpper)) {
        first = 1;
        last = 0;
        return;
    }
    // The indices count the multiples of step within the limits: 12..47 with step 10 gives 2..4,
    // for 20, 30 and 40.
    first = TWMathDetail::SaturateToInt32(std::ceil(qLower));
    last = TWMathDetail::SaturateToInt32(std::floor(qUpper));
}

// ---- Value arrays

double MinValueIndex(const TWD_ValueArray& values, int32_t& index)
{
    if (values.empty())
        BorlexCollections::RaiseListIndexError(0);
    index = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        // The strict comparison keeps the first of equal values.
        if (values[i] < values[static_cast<size_t>(index)])
            index = static_cast<int32_t>(i);
    }
    return values[static_cast<size_t>(index)];
}

double MaxValueIndex(const TWD_ValueArray& values, int32_t& index)
{
    if (values.empty())
        BorlexCollections::RaiseListIndexError(0);
    index = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i] > values[static_cast<size_t>(index)])
            index = static_cast<int32_t>(i);
    }
    return values[static_cast<size_t>(index)];
}

int32_t Ext_CountEqual(const TWD_ValueArray& values, double v)
{
    return static_cast<int32_t>(std::count(values.begin(), values.end(), v));
}

double Ext_MedianOfArray(const TWD_ValueArray& values)
{
    // Works on a copy, so the caller's order stays, unlike in Ext_Median.
    TBorlexRealCollection collection;
    for (double v : values)
        collection.Add(v);
    return collection.Median();
}

void Ext_NormalizeArray(TWD_ValueArray& values, int32_t n)
{
    if (n <= 1 || values.empty())
        return;
    double min = values.front();
    double max = values.front();
    for (double v : values) {
        if (v < min)
            min = v;
        if (v > max)
            max = v;
    }
    // Equal values would divide by zero, so they stay unscaled.
    if (min == max)
        return;
    // Only the first n change, though the limits come from all: {2, 4, 10} with n = 2 becomes {0,
    // 0.25, 10}.
    const size_t count = std::min(values.size(), static_cast<size_t>(n));
    for (size_t i = 0; i < count; ++i)
        values[i] = (values[i] - min) / (max - min);
}

double Ext_WeightedAverageByX(const TWD_ValueArray& y, const TWD_ValueArray& x, int32_t n)
{
    if (n < 1)
        return 0.0;
    const auto count = static_cast<size_t>(n);
    if (y.size() < count)
        BorlexCollections::RaiseListIndexError(static_cast<qsizetype>(y.size()));
    if (n == 1)
        return y[0];
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i)
        sum += y[i];
    const double mean = sum / n;
    if (n == 2)
        return mean;
    // Checked only now, because one or two values need no positions.
    if (x.size() < count)
        BorlexCollections::RaiseListIndexError(static_cast<qsizetype>(x.size()));
    // The final division needs distinct end positions.
    if (x[0] == x[count - 1])
        return mean;
    const auto [minIt, maxIt] = std::minmax_element(y.begin(), y.begin() + n);
    if (*minIt == *maxIt)
        return *minIt;
    // Each pair's mean counts by its width: y {0, 10, 10} at x {0, 2, 10} gives (10 + 80) / 10 =
    // 9.
    double area = 0.0;
    for (size_t i = 0; i + 1 < count; ++i)
        area += (y[i] + y[i + 1]) / 2.0 * (x[i + 1] - x[i]);
    return area / (x[count - 1] - x[0]);
}

void Ext_SortReals(TWD_ValueArray& values, int32_t high)
{
    TWMathDetail::CheckHigh(values, high);
    std::sort(values.begin(), values.begin() + high + 1, TWMathDetail::LessNaNLast);
}

double Ext_Median(TWD_ValueArray& values, int32_t high)
{
    Ext_SortReals(values, high);
    // high is an index, so an even high means an odd count: high 4 takes index 2, high 3 averages
    // indices 1 and 2.
    const auto middle = static_cast<size_t>(high / 2);
    if (high % 2 == 0)
        return values[middle];
    return (values[middle] + values[middle + 1]) / 2.0;
}
