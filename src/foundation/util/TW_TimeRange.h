#pragma once

// The statistic methods (TStatisticMethod) come along, since every time statistic names both.
#include "foundation/util/TW_Math.h"

#include <cstdint>

// The period of a time statistic and of the time-line axis (stored as a byte).
enum TTimeRange : uint8_t
{
    tiaxrt_minutes,
    tiaxrt_hours,
    tiaxrt_days,
    tiaxrt_months,
    tiaxrt_years,
    tiaxrt_halfyears,
    // One period each: the records of one month, of the first six months of a year, of all years.
    tiaxrt_singlemonth,
    tiaxrt_singlehalfyear,
    tiaxrt_allyears,
    tiaxrt_weeks,
};

// Whether a period is labelled by its beginning or by its middle (stored as a byte).
enum TTimeRangePos : uint8_t
{
    tiaxp_begin,
    tiaxp_middle,
};
