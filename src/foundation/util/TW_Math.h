#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Numeric helpers shared by graphics, charts, reports, input checks and table calculations.
// Comparisons are exact; unqualified rounding rounds halves to the even neighbour.

// The series type of all statistics.
using TWD_ValueArray = std::vector<double>;

// The aggregation of the time-line and data-sequence chart elements (stored as a byte).
enum TStatisticMethod : uint8_t
{
    tsm_Mean,
    tsm_Sum,
    tsm_Diff,
    tsm_Min,
    tsm_Max,
    tsm_Stack,
    tsm_Median,
};
// A set of methods as stored: bit n stands for the method of ordinal n.
using TStatisticMethods = uint8_t;
constexpr TStatisticMethods StatisticMethodBit(TStatisticMethod method)
{
    return static_cast<TStatisticMethods>(1u << method);
}

struct TExtComplex
{
    long double Re = 0;
    long double Im = 0;
};

// ---- Bits. Bit numbers outside 0..31 set, clear and copy nothing, and never differ.

// Bit n (0-7) of the low byte; any other n gives false.
bool Ext_ByteBitIsSet(uint32_t v, int n);
// Bit (n mod 32).
bool Ext_BitIsSet(uint32_t v, int n);
void Ext_SetBit(uint32_t& v, int n);
void Ext_ClearBit(uint32_t& v, int n);
uint32_t Ext_CopyBit(uint32_t target, uint32_t source, int n);
bool Ext_SameBit(uint32_t a, uint32_t b, int n);
// Replaces byte byteNo (1 = bits 24-31 ... 4 = bits 0-7; any other number none), then reverses
// the order of the four bytes.
void Ext_SetByteSwapped(uint32_t& v, int byteNo, uint8_t b);
int32_t Ext_LowFourBits(int32_t v);

// ---- Scalars

double Ext_MaxReal(double a, double b);
double Ext_MinReal(double a, double b);
int32_t Ext_MaxInt(int32_t a, int32_t b);
int32_t Ext_MinInt(int32_t a, int32_t b);
double Ext_Midpoint(double a, double b);
// (wa * a + wb * b) / (wa + wb); 0 when the weights add up to 0.
double Ext_WeightedMean2(int32_t wa, int32_t wb, double a, double b);
// -1 for a negative value, else 1 (also for 0).
int Ext_SignInt(int32_t v);
int Ext_SignReal(double v);
void Ext_SwapInt(int32_t& a, int32_t& b);

// Overlap of [a, b] with [c, d]: false when c = d; intervals that only touch do not overlap.
bool Ext_IntervalIntersection(double& lo, double& hi, double a, double b, double c, double d);
bool Ext_IntervalsOverlap(double a, double b, double c, double d);
// top < depth <= bottom; a depth of 0 belongs to an interval starting at 0.
bool DepthInInterval(double depth, double top, double bottom);
// LowerSign is ">" for an exclusive lower limit, UpperSign "<" for an exclusive upper one; true
// when v violates the limits.
bool Ext_CheckLimits(bool lowerExclusive, bool upperExclusive, QString& lowerSign, double v, double lower,
                     double upper, QString& upperSign);

double Ext_CosDeg(double a);
// 0 for x <= 0.
double Ext_Log10(double x);
double Power10(double x);

TExtComplex Ext_MakeComplex(long double re, long double im);
TExtComplex Ext_ComplexAdd(const TExtComplex& a, const TExtComplex& b);
TExtComplex Ext_ComplexMul(const TExtComplex& a, const TExtComplex& b);
TExtComplex Ext_ComplexMulReal(const TExtComplex& a, long double r);

// ---- Rounding and axis steps

// The nearest 32-bit integer, halves to the even neighbour; values beyond the range give its
// nearest end and NaN gives 0. Inline: the drawing code rounds every coordinate through it.
inline int32_t Ext_RoundEven32(double value)
{
    // Adding and taking away 1.5 * 2^52 leaves a double of this size whole, rounded as the FPU
    // rounds: halves to even.
    constexpr double Shifter = 6755399441055744.0;
    if (value > -2147483649.0 && value < 2147483648.0) {
        const double rounded = (value + Shifter) - Shifter;
        if (rounded > 2147483647.0)
            return INT32_MAX;
        if (rounded < -2147483648.0)
            return INT32_MIN;
        return static_cast<int32_t>(rounded);
    }
    if (value > 0)
        return INT32_MAX;
    return value < 0 ? INT32_MIN : 0;
}
// A 64-bit integer kept within the 32-bit range. Extents of elements are computed in 64 bits
// and brought back through it, so that positions and sizes read from a file never overflow.
inline int32_t Ext_Saturate32(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}
// The sum of two 32-bit integers, kept within the range.
inline int32_t Ext_AddSaturated32(int32_t a, int32_t b)
{
    return Ext_Saturate32(static_cast<int64_t>(a) + b);
}
// The difference a - b, kept within the range (also for b = INT32_MIN, whose negation has none).
inline int32_t Ext_SubSaturated32(int32_t a, int32_t b)
{
    return Ext_Saturate32(static_cast<int64_t>(a) - b);
}

// v rounded to a multiple of 10^digit (digit -2: two decimals), halves to the even neighbour.
double RoundTo(double v, int digit);

// Rounds x to a multiple of 10^digit, halves away from zero. Decimal halves that binary cannot
// hold exactly (1.005, 2.675) count as halves; the result is the double nearest to the decimal.
double Ext_RoundHalfUpTo(double x, int digit);
// Step 2 clears bit 0; 5, 10, 20, 50, 100 round down to a multiple; other steps change nothing.
uint16_t Ext_RoundDownToStep16(uint16_t v, int step);
// The decimal position of the leading digit, as a rounding digit: 250 gives 2, 0.005 gives -3.
int Ext_LeadingDigitPower(double x);
// Divides min..max into n intervals of a rounded step; digits is the step's rounding digit.
// Step 1 and digits 1 when min > max, n < 1 or a limit is not finite.
void CalcAxisStep(int n, double& step, int& digits, double min, double max);
// The first of 0.001, 0.002, 0.005, 0.01, ... 5e16 that is >= x; x itself beyond that.
double Ext_NiceStep(double x);
// first = ceiling of lower / step, last = floor of upper / step, saturated to 32 bits; an empty
// range (first 1, last 0) when a quotient is not a number.
void Ext_StepIndexRange(int32_t& first, int32_t& last, double lower, double upper, double step);

// ---- Value arrays. A bad index raises the list-index error.

// Smallest / largest value and the index of its first occurrence; the array must not be empty.
double MinValueIndex(const TWD_ValueArray& values, int32_t& index);
double MaxValueIndex(const TWD_ValueArray& values, int32_t& index);
int32_t Ext_CountEqual(const TWD_ValueArray& values, double v);
// As the real collection's median; 0 for an empty array.
double Ext_MedianOfArray(const TWD_ValueArray& values);
// For n > 1, with min and max of the whole array: the first n values scaled to 0..1.
void Ext_NormalizeArray(TWD_ValueArray& values, int32_t n);
// Trapezoid average of y over the positions x (first n of each); 0 for n < 1.
double Ext_WeightedAverageByX(const TWD_ValueArray& y, const TWD_ValueArray& x, int32_t n);
// Sorts indices 0..high ascending in place (NaN last); 0 <= high < size.
void Ext_SortReals(TWD_ValueArray& values, int32_t high);
// Sorts indices 0..high and returns their median.
double Ext_Median(TWD_ValueArray& values, int32_t high);
