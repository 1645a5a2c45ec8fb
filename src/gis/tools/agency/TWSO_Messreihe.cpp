/*
 * Evaluates the series of one measuring point: extremes, first and last value of a period, and the
 * mean of the yearly maxima. GetMaxValue, GetFirstLast and GetZeMHGW read the answer from the
 * order of the elements, so the series must be sorted newest first, whereas HasInterval and
 * GetMinMax look at the dates themselves. GetMinMax and GetFirstLast leave their output arguments
 * untouched when they return false.
 */
#include "gis/tools/agency/TWSO_Messreihe.h"

#include "foundation/text/Ext_Dates.h"
#include "gis/tools/agency/TExcludeDates.h"

void TWSO_Messreihe::GetMaxValue(double& value, double& date) const
{
    if (Count() == 0) {
        value = 0;
        return;
    }
    value = At(0)->FValue;
    date = At(0)->FDatum;
}

bool TWSO_Messreihe::HasInterval(double start, double end) const
{
    for (const TWSO_Value* item : *this)
        if (item->FDatum >= start && item->FDatum <= end)
            return true;
    return false;
}

bool TWSO_Messreihe::GetMinMax(double& minimum, double& maximum, double start, double end,
                               double& minimumDate, double& maximumDate) const
{
    // Values are filtered by date only when both bounds are given. With a single bound the whole
    // series is scanned, and the check after the loop decides whether the extreme found is
    // acceptable.
    const bool bothGiven = Given(start) && Given(end);
    if (Count() == 0 || (bothGiven && !HasInterval(start, end)))
        return false;
    double low = 9999;
    double high = -9999;
    const TWSO_Value* lowItem = At(0);
    const TWSO_Value* highItem = At(0);
    for (const TWSO_Value* item : *this) {
        if (bothGiven && (item->FDatum < start || item->FDatum > end))
            continue;
        // The comparison is strict, so of several equal values the first in the series, the
        // newest, supplies the date.
        if (item->FValue < low) {
            low = item->FValue;
            lowItem = item;
        }
        if (item->FValue > high) {
            high = item->FValue;
            highItem = item;
        }
    }
    if ((Given(start) && lowItem->FDatum < start) || (Given(end) && highItem->FDatum > end))
        return false;
    minimum = lowItem->FValue;
    maximum = highItem->FValue;
    minimumDate = lowItem->FDatum;
    maximumDate = highItem->FDatum;
    return true;
}

bool TWSO_Messreihe::GetFirstLast(double& first, double& last, double start, double end, double& firstDate,
                                  double& lastDate) const
{
    const bool bothGiven = Given(start) && Given(end);
    if (Count() == 0 || (bothGiven && !HasInterval(start, end)))
        return false;
    const TWSO_Value* firstItem = At(Count() - 1);
    const TWSO_Value* lastItem = At(0);
    if (bothGiven) {
        lastItem = nullptr;
        // Walks from new to old. For dates 50, 40, 30, 20 and the period 25 to 45, the last value
        // is 40; the walk stops at 20 and steps back to 30 as the first. If no date reaches down
        // to start, the oldest value stays the first.
        for (qsizetype i = 0; i < Count(); ++i) {
            const TWSO_Value* item = At(i);
            if (!lastItem && item->FDatum <= end)
                lastItem = item;
            if (item->FDatum == start) {
                firstItem = item;
                break;
            }
            if (item->FDatum < start) {
                // Some value lies within the period, so this is never the newest.
                firstItem = i > 0 ? At(i - 1) : item;
                break;
            }
        }
    }
    first = firstItem->FValue;
    firstDate = firstItem->FDatum;
    last = lastItem->FValue;
    lastDate = lastItem->FDatum;
    return true;
}

std::optional<double> TWSO_Messreihe::GetZeMHGW() const
{
    if (Count() == 0)
        return std::nullopt;
    double sum = 0;
    int years = 0;
    int currentYear = 0;
    double yearMaximum = 0;
    for (const TWSO_Value* item : *this) {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
        Ext_DecodeDateTime(item->FDatum, year, month, day, hour, minute, second, msec);
        if (years == 0 || year != currentYear) {
            if (years > 0)
                sum += yearMaximum;
            ++years;
            currentYear = year;
            yearMaximum = item->FValue;
        } else if (item->FValue > yearMaximum) {
            yearMaximum = item->FValue;
        }
    }
    // The loop adds a year's maximum only when the next year begins, so the final run is added
    // here. Values 3 and 5 in one year and 4 in the year before give (5 + 4) / 2 = 4.5.
    sum += yearMaximum;
    return sum / years;
}

void TWSO_Messreihe::GetCopyAndExcludeDays(TWSO_Messreihe& target, const TExcludeDates& exclusions) const
{
    for (TWSO_Value* item : *this)
        if (!exclusions.NeedExclude(*item))
            target.Insert(item);
}
