/*
 * Does calendar arithmetic on times held as day numbers by turning them into a QDateTime,
 * calculating there and turning the result back. All values are built in UTC, so no clock change
 * shifts an hour or makes a day longer or shorter than 86400 seconds.
 */
#include "charts/timeline/TW_TimeLineCalendar.h"

#include "foundation/text/Ext_Dates.h"


namespace TimeLineCalendar {

QDateTime ToDateTime(double dayNumber)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    // A number that cannot be decoded gives an invalid QDateTime, which the callers below test
    // for.
    if (!Ext_DecodeDateTime(dayNumber, year, month, day, hour, minute, second, msec))
        return {};
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

double ToDayNumber(const QDateTime& dateTime)
{
    // Zero is also an ordinary number to a caller, so the functions below test validity before
    // they convert back.
    if (!dateTime.isValid())
        return 0.0;
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    double result = 0.0;
    Ext_EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec(), result);
    return result;
}

double AddMonths(double dayNumber, int months)
{
    const QDateTime dt = ToDateTime(dayNumber);
    // Qt keeps the day within the target month: 31 January plus one month is the last day of
    // February. An undecodable input comes back unchanged.
    return dt.isValid() ? ToDayNumber(dt.addMonths(months)) : dayNumber;
}

double FirstOfJanuary(int yearOffset)
{
    // Counts from the current local year: during 2024 an offset of -1 gives 1 January 2023, 00:00.
    return ToDayNumber(QDateTime(QDate(QDate::currentDate().year() + yearOffset, 1, 1), QTime(0, 0), Qt::UTC));
}

double CutToUnit(double dayNumber, TTimeRange unit)
{
    const QDateTime dt = ToDateTime(dayNumber);
    if (!dt.isValid())
        return dayNumber;
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Cuts down, never rounds up: 17 May 2024 14:35:20 becomes 14:35:00 for minutes, 14:00 for
    // hours, 1 May 00:00 for months and 1 January 00:00 for years.
    switch (unit) {
    case tiaxrt_minutes:
        return ToDayNumber(QDateTime(d, QTime(t.hour(), t.minute()), Qt::UTC));
    case tiaxrt_hours:
        return ToDayNumber(QDateTime(d, QTime(t.hour(), 0), Qt::UTC));
    case tiaxrt_days:
        return ToDayNumber(QDateTime(d, QTime(0, 0), Qt::UTC));
    case tiaxrt_months:
        return ToDayNumber(QDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0), Qt::UTC));
    case tiaxrt_years:
        return ToDayNumber(QDateTime(QDate(d.year(), 1, 1), QTime(0, 0), Qt::UTC));
    default:
        return dayNumber;
    }
}

bool AddUnits(double dayNumber, TTimeRange unit, int n, double& result)
{
    const QDateTime dt = ToDateTime(dayNumber);
    // On false the result is left untouched, both here and for an unknown unit.
    if (!dt.isValid())
        return false;
    switch (unit) {
    case tiaxrt_minutes:
        result = ToDayNumber(dt.addSecs(qint64(n) * 60));
        return true;
    case tiaxrt_hours:
        result = ToDayNumber(dt.addSecs(qint64(n) * 3600));
        return true;
    case tiaxrt_days:
        // Widening n first matters: 24856 days are 2147558400 seconds, more than a 32-bit int
        // holds.
        result = ToDayNumber(dt.addSecs(qint64(n) * 86400));
        return true;
    case tiaxrt_months:
        result = ToDayNumber(dt.addMonths(n));
        return true;
    case tiaxrt_years:
        result = ToDayNumber(dt.addMonths(12 * n));
        return true;
    default:
        return false;
    }
}

} // namespace TimeLineCalendar
