#pragma once

// The rules of the time-axis and time-line series pages that are more than a binding: which
// list entry shows a stored value, which value a chosen entry stores, and which controls the
// stored choices enable. Pure functions, so that the pages only bind.

#include <cstdint>
#include <optional>

namespace ChartTimePageRules {

// The list index that selects no entry.
constexpr int NoEntry = -1;

// The five time units minutes, hours, days, months, years: the index is the stored value; a value
// above 4 selects no entry, and an index other than 0, 1, 2 or 4 stores months.
int FiveUnitIndex(uint8_t stored);
uint8_t FiveUnitValue(int index);

// The six time units of a series calculation, weeks between days and months: minutes 0, hours 1,
// days 2, weeks 9, months 3, years 4; a value not in the list selects no entry.
int SixUnitIndex(uint8_t stored);
uint8_t SixUnitValue(int index);

// The statistics of a series calculation: mean 0, totals 1, minimum 3, maximum 4, median 6; a
// chosen index outside 1 to 4 stores the mean.
int CalculationStatisticIndex(uint8_t stored);
uint8_t CalculationStatisticValue(int index);

// The statistics of an aggregation, index = value: mean, totals, differences, minimum, maximum,
// batch; a stored median selects no entry, a chosen index outside 0 to 4 stores batch.
int AggregationStatisticIndex(uint8_t stored);
uint8_t AggregationStatisticValue(int index);

// What the start and end types of a time range enable; an empty entry leaves its control as it is.
// A start relative to the end and an end relative to the start exclude each other.
struct TTimeRangeEnabling
{
    std::optional<bool> StartAbsolute;
    // The count, its unit and the rounding of a relative start.
    std::optional<bool> StartRelative;
    std::optional<bool> EndRelativeChoice;
    std::optional<bool> EndAbsolute;
    std::optional<bool> EndRelative;
    std::optional<bool> StartRelativeChoice;
};
TTimeRangeEnabling TimeRangeEnabling(uint8_t startType, uint8_t endType);

// The statistic controls of a series calculation count only for calculated values.
bool StatisticControlsEnabled(uint8_t calcType);

// What the label mode of a time axis enables: on a logarithmic scale only the absolute mode and
// the start and end labels go (nothing else changes); otherwise the format and the start and end
// labels belong to absolute labels, the unit to relative ones.
struct TTimeTextEnabling
{
    std::optional<bool> AbsoluteMode;
    std::optional<bool> DrawStartEnd;
    std::optional<bool> Format;
    std::optional<bool> RelativeUnit;
};
TTimeTextEnabling TimeTextEnabling(bool logScale, uint8_t textMode);

} // namespace ChartTimePageRules
