#pragma once

#include <array>

class TWSO_Value;

// Up to five date intervals whose values a calculation leaves out. An interval whose start is
// Unset is not set, and the first unset interval ends the list: intervals after it are left-overs
// of an earlier edit and never count.
class TExcludeDates
{
public:
    static constexpr int Count = 5;
    static constexpr double Unset = -999999;

    double Start(int index) const { return FIntervals.at(index).Start; }
    double Ende(int index) const { return FIntervals.at(index).Ende; }
    void SetInterval(int index, double start, double ende);
    void UnsetInterval(int index) { SetInterval(index, Unset, Unset); }
    bool IsSet(int index) const { return Start(index) != Unset; }
    // The value's date lies within an interval (both ends included) before the first unset one.
    bool NeedExclude(const TWSO_Value& value) const;

private:
    struct TInterval
    {
        double Start = Unset;
        double Ende = Unset;
    };
    std::array<TInterval, Count> FIntervals;
};
