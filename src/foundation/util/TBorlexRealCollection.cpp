/*
 * Holds doubles in a plain vector, in insertion order until something sorts it. Median and
 * Percentile sort that same vector, so a position obtained earlier from IndexOf may name another
 * value afterwards.
 */
#include "foundation/util/TBorlexRealCollection.h"

#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <cmath>

double TBorlexRealCollection::Items(qsizetype index) const
{
    if (index < 0 || index >= Count())
        BorlexCollections::RaiseListIndexError(index);
    return FItems[static_cast<size_t>(index)];
}

bool TBorlexRealCollection::Add(double value)
{
    // The lookup is linear, so filling a list without duplicates takes quadratic time. NaN equals
    // nothing, itself included, so repeated NaN values are still added.
    if (!FDuplicates && IndexOf(value) >= 0)
        return false;
    FItems.push_back(value);
    return true;
}

void TBorlexRealCollection::Sort()
{
    // A plain < is no strict weak order once a NaN is present, which std::sort must not be given.
    std::sort(FItems.begin(), FItems.end(), [](double a, double b) {
        if (std::isnan(a))
            return false;
        return std::isnan(b) || a < b;
    });
}

qsizetype TBorlexRealCollection::IndexOf(double value) const
{
    const auto it = std::find(FItems.cbegin(), FItems.cend(), value);
    return it == FItems.cend() ? -1 : static_cast<qsizetype>(it - FItems.cbegin());
}

double TBorlexRealCollection::Median()
{
    Sort();
    const size_t count = FItems.size();
    if (count == 0)
        return 0.0;
    if (count % 2 == 1)
        return FItems[count / 2];
    return (FItems[count / 2 - 1] + FItems[count / 2]) / 2.0;
}

double TBorlexRealCollection::Percentile(double percent)
{
    Sort();
    // Written as a negated range test so that a NaN percent also ends here; by then the list is
    // already sorted.
    if (!(percent >= 0.0 && percent <= 100.0) || FItems.empty())
        return 0.0;
    const qsizetype count = Count();
    const double p = static_cast<double>(count) * (percent / 100.0);
    // The rank is clamped into the list, so 0 % gives the minimum and 100 % the maximum.
    if (p != std::floor(p)) {
        const auto index = static_cast<qsizetype>(RoundTo(p, 0)) - 1;
        return FItems[static_cast<size_t>(std::clamp<qsizetype>(index, 0, count - 1))];
    }
    // A whole rank averages two neighbours: with 4 values, 50 % gives p = 2 and index 1, the mean
    // of items 1 and 2. At 0 % the index is -1, at 100 % it is 3.
    const auto index = static_cast<qsizetype>(p) - 1;
    if (index < 0)
        return FItems.front();
    if (index >= count - 1)
        return FItems.back();
    return (FItems[static_cast<size_t>(index)] + FItems[static_cast<size_t>(index) + 1]) / 2.0;
}
