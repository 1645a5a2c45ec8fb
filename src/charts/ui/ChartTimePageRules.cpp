/*
 * Translates between stored codes and list positions for the time pages, and works out which
 * controls the stored choices enable. The index and value functions come in pairs: an unknown code
 * gives NoEntry, and an index outside the list gives a fixed default. The enabling functions
 * return optionals, so a page can tell "disable" from "leave as it is".
 */
#include "charts/ui/ChartTimePageRules.h"

#include <array>

namespace ChartTimePageRules {

namespace Detail {

// The position is the list index and the element the stored code: a stored 9 selects index 3, and
// index 4 stores 3.
constexpr std::array<uint8_t, 6> SixUnitValues = {0, 1, 2, 9, 3, 4};
constexpr std::array<uint8_t, 5> CalculationStatistics = {0, 1, 3, 4, 6};
constexpr uint8_t Months = 3;
constexpr uint8_t Batch = 5;

template <size_t N> int IndexIn(const std::array<uint8_t, N>& values, uint8_t stored)
{
    for (size_t i = 0; i < N; ++i)
        if (values[i] == stored)
            return int(i);
    return NoEntry;
}

} // namespace Detail

using namespace Detail;

int FiveUnitIndex(uint8_t stored)
{
    return stored <= 4 ? int(stored) : NoEntry;
}

uint8_t FiveUnitValue(int index)
{
    // Index 3 needs no case of its own, since the fallback has the same value.
    return index == 0 || index == 1 || index == 2 || index == 4 ? uint8_t(index) : Months;
}

int SixUnitIndex(uint8_t stored)
{
    return IndexIn(SixUnitValues, stored);
}

uint8_t SixUnitValue(int index)
{
    return index >= 0 && index < int(SixUnitValues.size()) ? SixUnitValues[size_t(index)] : Months;
}

int CalculationStatisticIndex(uint8_t stored)
{
    return IndexIn(CalculationStatistics, stored);
}

uint8_t CalculationStatisticValue(int index)
{
    // Index 0 and an index out of range both give 0; index 2 gives 3.
    return index >= 1 && index <= 4 ? CalculationStatistics[size_t(index)] : 0;
}

int AggregationStatisticIndex(uint8_t stored)
{
    return stored <= Batch ? int(stored) : NoEntry;
}

uint8_t AggregationStatisticValue(int index)
{
    return index >= 0 && index <= 4 ? uint8_t(index) : Batch;
}

TTimeRangeEnabling TimeRangeEnabling(uint8_t startType, uint8_t endType)
{
    TTimeRangeEnabling result;
    switch (startType) {
    case 0:
        result.StartAbsolute = false;
        result.StartRelative = false;
        result.EndRelativeChoice = true;
        break;
    case 1:
        result.StartAbsolute = true;
        result.StartRelative = false;
        result.EndRelativeChoice = true;
        break;
    case 2:
        result.StartAbsolute = false;
        result.StartRelative = true;
        result.EndRelativeChoice = false;
        break;
    // An unknown start type leaves its three entries empty.
    default:
        break;
    }
    switch (endType) {
    case 1:
        result.EndAbsolute = true;
        result.EndRelative = false;
        result.StartRelativeChoice = true;
        break;
    case 2:
        result.EndAbsolute = false;
        result.EndRelative = true;
        // An end relative to the start blocks the choice of a relative start, as start type 2
        // above blocks the relative end.
        result.StartRelativeChoice = false;
        break;
    case 0:
    case 3:
        result.EndAbsolute = false;
        result.EndRelative = false;
        result.StartRelativeChoice = true;
        break;
    default:
        break;
    }
    return result;
}

bool StatisticControlsEnabled(uint8_t calcType)
{
    return calcType != 0;
}

TTimeTextEnabling TimeTextEnabling(bool logScale, uint8_t textMode)
{
    TTimeTextEnabling result;
    if (logScale) {
        result.AbsoluteMode = false;
        result.DrawStartEnd = false;
        // Format and RelativeUnit stay empty here, so the page keeps their state.
        return result;
    }
    const bool absolute = textMode == 0;
    result.Format = absolute;
    result.DrawStartEnd = absolute;
    result.RelativeUnit = !absolute;
    return result;
}

} // namespace ChartTimePageRules
