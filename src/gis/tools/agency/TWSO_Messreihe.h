#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "gis/tools/agency/TWSO_Value.h"

#include <optional>

class TExcludeDates;

// The series of values of one measuring point, as the groundwater tool fills it: ordered by date,
// newest first. A copy made by GetCopyAndExcludeDays holds the values of another series without
// owning them.
//
// A period bound of 0 means that the bound is not given.
class TWSO_Messreihe : public TBorlexObjectCollection<TWSO_Value>
{
public:
    explicit TWSO_Messreihe(bool ownsValues = true) : TBorlexObjectCollection<TWSO_Value>(ownsValues) {}

    // The first element (the newest for a series by date); value 0 and the date untouched when empty.
    void GetMaxValue(double& value, double& date) const;
    // Some value is dated within start..end, both ends included.
    bool HasInterval(double start, double end) const;
    // Lowest and highest value, within start..end when both are given; false for an empty series,
    // for no value within the given period, and when the lowest lies before a given start or the
    // highest after a given end.
    bool GetMinMax(double& minimum, double& maximum, double start, double end, double& minimumDate,
                   double& maximumDate) const;
    // The oldest value not before start and the newest not after end when both are given, else the
    // oldest and the newest of the series.
    bool GetFirstLast(double& first, double& last, double start, double end, double& firstDate,
                      double& lastDate) const;
    // The mean of the yearly maxima; none for an empty series. Years are taken as runs of the
    // series' order, so it must be ordered by date.
    std::optional<double> GetZeMHGW() const;
    // Appends to the target (which does not own them) every value whose date is not excluded.
    void GetCopyAndExcludeDays(TWSO_Messreihe& target, const TExcludeDates& exclusions) const;

private:
    static bool Given(double bound) { return bound != 0; }
};
