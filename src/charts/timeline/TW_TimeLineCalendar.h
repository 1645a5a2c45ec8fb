#pragma once

// Calendar steps of the time lines on day numbers (days since 30.12.1899, the time as fraction).
// The steps run on a naive date-time (a QDateTime in UTC as carrier), so that no daylight-saving
// change ever moves a tick or a period.

#include "foundation/util/TW_TimeRange.h"

#include <QDateTime>

namespace TimeLineCalendar {

// Outside 01.01.0001 to 31.12.9999 an invalid date-time, and 0.
QDateTime ToDateTime(double dayNumber);
double ToDayNumber(const QDateTime& dateTime);

double AddMonths(double dayNumber, int months);
// 1 January 00:00 of the current year plus the offset.
double FirstOfJanuary(int yearOffset);
// The date-time cut down to the unit: the full minute, the full hour, 00:00 of the day, the first of
// the month or 1 January. Other units leave it unchanged.
double CutToUnit(double dayNumber, TTimeRange unit);
// n units later (n negative: earlier): minutes, hours, days, calendar months, years as 12 months.
// False for any other unit.
bool AddUnits(double dayNumber, TTimeRange unit, int n, double& result);

} // namespace TimeLineCalendar
