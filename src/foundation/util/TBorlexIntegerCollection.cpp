/*
 * Keeps the integers in a plain vector in the order they were added until Sort or one of the
 * free-value searches reorders them, so indexes taken before such a call may name other values
 * afterwards.
 */
#include "foundation/util/TBorlexIntegerCollection.h"

#include "foundation/util/TBorlexObjectCollection.h"

#include <algorithm>
#include <limits>

int32_t TBorlexIntegerCollection::Items(qsizetype index) const
{
    if (index < 0 || index >= Count())
        BorlexCollections::RaiseListIndexError(index);
    return FItems[static_cast<size_t>(index)];
}

bool TBorlexIntegerCollection::Add(int32_t value)
{
    // A linear search, since the list need not be sorted.
    if (!FDuplicates && IndexOf(value) >= 0)
        return false;
    FItems.push_back(value);
    return true;
}

void TBorlexIntegerCollection::Sort()
{
    std::sort(FItems.begin(), FItems.end());
}

qsizetype TBorlexIntegerCollection::IndexOf(int32_t value) const
{
    const auto it = std::find(FItems.cbegin(), FItems.cend(), value);
    return it == FItems.cend() ? -1 : static_cast<qsizetype>(it - FItems.cbegin());
}

int32_t TBorlexIntegerCollection::GetFirstFreeValue()
{
    Sort();
    // Values below 1 are skipped: callers use the result as a new positive id.
    int64_t prev = 0;
    for (const int32_t value : FItems) {
        // Also passes over duplicates: for -3, 1, 2, 2, 5 prev reaches 2, the second 2 is skipped,
        // and 5 leaves a gap, so the result is 3.
        if (value <= prev)
            continue;
        if (prev + 1 < value)
            break;
        prev = value;
    }
    return static_cast<int32_t>(prev + 1);
}

int32_t TBorlexIntegerCollection::GetNextFreeValue()
{
    Sort();
    if (FItems.empty())
        return 1;
    // Past the largest integer there is no next value; any free one serves.
    if (FItems.back() == std::numeric_limits<int32_t>::max())
        return GetFirstFreeValue();
    // Can be zero or negative, unlike the first free value: a list of only -5 gives -4.
    return FItems.back() + 1;
}

QString TBorlexIntegerCollection::GetAsString(QChar delimiter) const
{
    QString result;
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0)
            result += delimiter;
        result += QString::number(FItems[i]);
    }
    return result;
}
