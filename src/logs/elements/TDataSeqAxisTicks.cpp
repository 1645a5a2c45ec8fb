/*
 * Computes where the ticks of a depth or value axis fall and what their labels say. Both
 * computations clear the former result, choose a step, walk an index range, turn each index into a
 * value and the value into a device place, and keep what falls inside the box. Help ticks are
 * measured from the preceding main tick, so the walks reach past the visible range to fill the
 * partly visible intervals at its ends. Unusable scales or steps leave both lists empty and
 * LastIndex below FirstIndex.
 */
#include "logs/elements/TDataSeqAxisTicks.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/Ext_WindowHelpers.h"
#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <cmath>

namespace TDataSeqAxisTicksDetail {

constexpr double AxisPlaceLimit = 1073741823.0;
// Decades beyond this are no numbers a double holds.
constexpr int32_t AxisMaxDecades = 330;

int64_t TickPlaceOf(double v)
{
    // NaN is not less than 0 and so goes to the upper limit. Results stay in 64 bits, so adding a
    // box edge and a second place cannot overflow before the tick is tested against the box.
    if (!std::isfinite(v))
        return v < 0 ? -int64_t(AxisPlaceLimit) : int64_t(AxisPlaceLimit);
    return int64_t(std::clamp(std::round(v), -AxisPlaceLimit, AxisPlaceLimit));
}

int32_t TickIndexOf(double v)
{
    if (!std::isfinite(v))
        return 0;
    // The limits stay far enough inside the 32-bit range for callers to add their margin of one or
    // two indexes.
    return int32_t(std::clamp(std::trunc(v), -2147483000.0, 2147483000.0));
}

} // namespace TDataSeqAxisTicksDetail

using namespace TDataSeqAxisTicksDetail;

QString TDataSeqAxisTicks::ValueLabel(double value, uint8_t decimals, bool cutDec, bool useExponent)
{
    if (useExponent)
        return Ext_FloatToExpStr(value);
    QString label = Ext_FloatToStrFixed(value, std::min<int>(decimals, 18));
    if (cutDec) {
        const QChar separator = Ext_LocaleDecimalSeparator();
        // Without a separator the zeros belong to the number: 100 must not become 1. With one,
        // 12.500 becomes 12.5 and 12.000 becomes 12.
        if (label.contains(separator)) {
            while (label.endsWith(u'0'))
                label.chop(1);
            if (label.endsWith(separator))
                label.chop(1);
        }
    }
    return label;
}

void TDataSeqAxisTicks::ComputeDepth(const TDataSeqDepthAxisInput& input)
{
    Main.clear();
    Help.clear();
    FirstIndex = 0;
    LastIndex = -1;
    UsedStep = 0;
    const double r = input.AngleFactor > 0 && std::isfinite(input.AngleFactor) ? input.AngleFactor : 1.0;
    const double vs = input.VerticalScale;
    // The negated comparisons also refuse NaN.
    if (!(vs > 0) || !std::isfinite(vs) || !(input.PageEnd > input.PageBegin))
        return;
    double s = input.Step;
    int digits = 0;
    if (input.UseAnzahlHaupt)
        CalcAxisStep(std::max<int>(input.AnzahlHaupt, 1), s, digits, input.PageBegin * r, input.PageEnd * r);
    if (!(s > 0) || !std::isfinite(s))
        return;
    const double range = (input.PageEnd - input.PageBegin) * r;
    // A range of 100 with step 0.001 would give 100000 ticks; the step becomes 0.01.
    if (range / s > MaxTicks)
        s = range / MaxTicks;
    UsedStep = s;
    // Truncation goes toward zero and elevation labels shift the ticks by up to a step, so two
    // more indexes are walked at each end.
    FirstIndex = TickIndexOf(input.PageBegin * r / s) - 2;
    LastIndex = TickIndexOf(input.PageEnd * r / s) + 2;
    const double c = input.ReferenceElevation;
    // The reference elevation cut to a multiple of the step, so that the labels are round
    // elevations. With reference 103 and step 5 this is 100; index 1 is then labelled 95 and
    // stands at depth 8.
    const double b = std::trunc(c / s) * s;
    const double unit = vs * r;
    // Device units between help ticks: a step of 1 at 0.01 per unit with 4 help ticks gives 100 /
    // 5 = 20.
    const double helpStep = s / unit / (input.AnzahlTeil + 1);
    const double begin = input.PageBegin * r;
    const auto labelValue = [&](int64_t q) {
        double v = double(q) * s;
        if (input.UseAnzahlHaupt)
            v = RoundTo(v, digits);
        return input.AbsTiefe ? b - v : v;
    };
    const auto offsetOf = [&](double value) {
        return input.AbsTiefe ? TickPlaceOf((c - value - begin) / unit) : TickPlaceOf((value - begin) / unit);
    };
    const auto inside = [&](int64_t y) { return y >= input.Top && y <= input.Bottom; };
    const auto grid = [&](int64_t y) { return y != input.Top && y != input.Bottom; };
    for (int64_t q = FirstIndex; q <= LastIndex; ++q) {
        const double value = labelValue(q);
        const int64_t offset = offsetOf(value);
        // Computed anew from the index, so it is right even when the preceding main tick lay
        // outside the box or was not walked.
        const int64_t previous = offsetOf(labelValue(q - 1));
        const int64_t y = input.Top + offset;
        if (inside(y)) {
            TDataSeqMainTick tick;
            tick.Pos = int32_t(y);
            tick.Value = value;
            tick.Grid = grid(y);
            if (input.DrawLabels && offset > input.LabelHeight)
                tick.Label = Ext_FloatToStrFixed(value, std::min<int>(input.Decimals, 18));
            Main.push_back(tick);
        }
        // Runs even when the main tick itself was dropped, so an interval cut by the page end
        // keeps its visible help ticks.
        for (int32_t i = 1; i <= input.AnzahlTeil; ++i) {
            const int64_t hy = input.Top + previous + TickPlaceOf(helpStep * i);
            if (inside(hy))
                Help.push_back({int32_t(hy), grid(hy)});
        }
    }
}

void TDataSeqAxisTicks::ComputeValue(const TDataSeqValueAxisInput& input)
{
    Main.clear();
    Help.clear();
    FirstIndex = 0;
    LastIndex = -1;
    UsedStep = 0;
    const double vs = input.ValueScale;
    if (!(vs > 0) || !std::isfinite(vs))
        return;
    // With Left 100 and Right 300, offset 50 is place 150, or 250 when mirrored.
    const auto xOf = [&](int64_t a) { return input.Mirror ? int64_t(input.Right) - a : int64_t(input.Left) + a; };
    const auto inside = [&](int64_t x) { return x >= input.Left && x <= input.Right; };
    const auto grid = [&](int64_t x) { return x != input.Left && x != input.Right; };
    const auto addMain = [&](int64_t offset, double value) {
        const int64_t x = xOf(offset);
        if (!inside(x))
            return;
        TDataSeqMainTick tick;
        tick.Pos = int32_t(x);
        tick.Value = value;
        tick.Grid = grid(x);
        if (input.DrawLabels)
            tick.Label = ValueLabel(value, input.Decimals, input.CutDec, input.UseExponent);
        Main.push_back(tick);
    };
    const auto addHelp = [&](int64_t offset) {
        const int64_t x = xOf(offset);
        if (inside(x))
            Help.push_back({int32_t(x), grid(x)});
    };

    if (input.LogScale) {
        const double multi = input.LogMulti > 0 && std::isfinite(input.LogMulti) ? input.LogMulti : 1.0;
        const double top = input.End * multi > 0 ? std::log10(input.End * multi) : 0.0;
        FirstIndex = 0;
        // One decade past the end, for the help ticks of the last one: an End of 500 gives log
        // 2.69, index 2, and the walk goes on to 1000.
        LastIndex = std::clamp(TickIndexOf(top), -1, AxisMaxDecades) + 1;
        UsedStep = 10;
        const double helpStep = 10.0 / (input.AnzahlTeil + 1);
        const double origin = input.Start > 0 ? std::log10(input.Start * multi) : 0.0;
        for (int32_t i = 0; i <= LastIndex; ++i) {
            double label = input.Start;
            int64_t offset = 0;
            int64_t previous = TickPlaceOf(-1 / vs);
            if (i > 0) {
                label = std::pow(10.0, i) / multi;
                const double previousLabel = std::pow(10.0, i - 1) / multi;
                // A start of zero or less has no logarithm: index 0 carries the start value at the
                // edge and decade i lies i decades from it. At 0.01 decades per unit, 10 is at
                // offset 100.
                if (!(input.Start > 0)) {
                    offset = TickPlaceOf(i / vs);
                    previous = TickPlaceOf((i - 1) / vs);
                } else if (label >= input.Start && previousLabel >= input.Start) {
                    offset = TickPlaceOf((std::log10(label * multi) - origin) / vs);
                    previous = TickPlaceOf((std::log10(previousLabel * multi) - origin) / vs);
                } else {
                    continue;
                }
            }
            addMain(offset, label);
            // The first multiple of a decade can fall on its main tick; it is drawn once.
            for (int32_t j = 1; j <= input.AnzahlTeil; ++j) {
                // Multiples of the preceding decade, spaced by logarithm: with 4 help ticks they
                // are 2, 4, 6 and 8, and 2 lies 0.301 decades on.
                const int64_t help = previous + TickPlaceOf(std::log10(helpStep * j) / vs);
                if (help != previous)
                    addHelp(help);
            }
        }
        return;
    }

    double step = input.Step;
    if (!(step > 0) || !std::isfinite(step))
        return;
    int32_t first = input.StartCounter;
    int32_t last = input.EndCounter;
    const double span = input.End - input.Start;
    // The negated comparison also catches a NaN quotient. The given counters belong to the old
    // step, so they are derived again with the new one.
    if (int64_t(last) - first > MaxTicks || !(span / step <= MaxTicks)) {
        step = span / MaxTicks;
        if (!(step > 0) || !std::isfinite(step))
            return;
        if (input.UseAnzahlHaupt) {
            first = 0;
            last = TickIndexOf(span / step) + 1;
        } else {
            Ext_StepIndexRange(first, last, input.Start, input.End, step);
        }
    }
    FirstIndex = first;
    LastIndex = last;
    UsedStep = step;
    const double helpStep = step / vs / (input.AnzahlTeil + 1);
    const auto place = [&](int64_t e, double& value) {
        if (input.UseAnzahlHaupt) {
            // Here the index counts steps from Start, otherwise multiples of the step from zero:
            // with Start 3 and step 2, index 1 means 5 or 2. The value is rounded before it is
            // placed, so the tick stands where its label says.
            value = RoundTo(double(e) * step + input.Start, input.RoundToRange);
            return TickPlaceOf((value - input.Start) / vs);
        }
        value = double(e) * step;
        return TickPlaceOf((value - input.Start) / vs);
    };
    // The index past the last supplies the help ticks of the final partial interval; 64 bits keep
    // last + 1 from overflowing.
    for (int64_t e = first; e <= int64_t(last) + 1; ++e) {
        double value = 0;
        const int64_t offset = place(e, value);
        double previousValue = 0;
        const int64_t previous = place(e - 1, previousValue);
        addMain(offset, value);
        for (int32_t j = 1; j <= input.AnzahlTeil; ++j)
            addHelp(previous + TickPlaceOf(helpStep * j));
    }
}
