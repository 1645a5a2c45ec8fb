/*
 * Tests a value's date against a fixed list of closed intervals; an index outside 0 to 4 makes
 * std::array::at throw std::out_of_range.
 */
#include "gis/tools/agency/TExcludeDates.h"

#include "gis/tools/agency/TWSO_Value.h"

void TExcludeDates::SetInterval(int index, double start, double ende)
{
    FIntervals.at(index) = {start, ende};
}

bool TExcludeDates::NeedExclude(const TWSO_Value& value) const
{
    for (const TInterval& interval : FIntervals) {
        if (interval.Start == Unset)
            return false;
        if (value.FDatum >= interval.Start && value.FDatum <= interval.Ende)
            return true;
    }
    return false;
}
