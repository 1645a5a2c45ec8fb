/*
 * Converts between day counts and calendar dates with integer arithmetic, without building date
 * objects or strings. The text readers check the fixed layout first and then pass the numbers to
 * Ext_DayOfCivilDate, which decides whether the date exists. The writers go the other way through
 * Ext_CivilDateOfDay and fill a buffer of the caller. Years are counted from March within cycles
 * of 400 years or 146097 days, and both directions have to use the same cycle start.
 */
#include "foundation/text/Ext_DateChars.h"

#include <cmath>

namespace ExtDateCharsDetail {

// 30.12.1899 counted from 01.03.0000, the start of the 400-year cycles below.
constexpr int32_t DayZeroFromCycleStart = 693899;
constexpr int32_t FirstDay = -693593; // 01.01.0001
constexpr int32_t EndDay = 2958466;   // 01.01.10000
constexpr int64_t MsPerDay = 86400000;

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    // The month must already be 1 to 12, as it indexes the table; Ext_DayOfCivilDate tests it
    // before the day for this reason.
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

void WriteTwo(int value, char* out)
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

void WriteFour(int value, char* out)
{
    WriteTwo(value / 100, out);
    WriteTwo(value % 100, out + 2);
}

template <class Char> bool ReadDigits(const Char* text, int count, int& value)
{
    value = 0;
    for (int i = 0; i < count; ++i) {
        const auto c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<int>(c - '0');
    }
    return true;
}

template <class Char> bool ReadDMY(const Char* text, qsizetype size, int32_t& dayCount)
{
    int day = 0;
    int month = 0;
    int year = 0;
    // The size comes first, because the fixed indexes after it are only valid in a text of ten
    // characters.
    return size == 10 && text[2] == '.' && text[5] == '.' && ReadDigits(text, 2, day) &&
           ReadDigits(text + 3, 2, month) && ReadDigits(text + 6, 4, year) &&
           Ext_DayOfCivilDate(year, month, day, dayCount);
}

} // namespace ExtDateCharsDetail

bool Ext_DayOfCivilDate(int year, int month, int day, int32_t& dayCount)
{
    using namespace ExtDateCharsDetail;
    dayCount = 0;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    // Years counted from March, so that the leap day ends the year.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    // The days before a month counted from March: April is 1, so (153 * 1 + 2) / 5 = 31, and May
    // is 2, which gives 61.
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 01.01.1900 has y 1899, era 4, year 299 and day 306, so 584388 + 109513 - 693899 = 2.
    dayCount = era * 146097 + dayOfEra - DayZeroFromCycleStart;
    return true;
}

bool Ext_CivilDateOfDay(int32_t dayCount, int& year, int& month, int& day)
{
    using namespace ExtDateCharsDetail;
    year = month = day = 0;
    if (dayCount < FirstDay || dayCount >= EndDay)
        return false;
    const int z = dayCount + DayZeroFromCycleStart; // not negative within the range
    const int era = z / 146097;
    const int dayOfEra = z - era * 146097;
    // The corrections remove the leap days before dividing. On the last day of a cycle, 146096 -
    // 100 + 4 - 1 = 145999 gives year 399; without the last term it would be 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return true;
}

bool Ext_DayOfDateTime(double dateTime, int32_t& dayCount)
{
    using namespace ExtDateCharsDetail;
    dayCount = 0;
    if (!std::isfinite(dateTime) || dateTime < FirstDay || dateTime >= EndDay)
        return false;
    int64_t days = static_cast<int64_t>(std::trunc(dateTime));
    const auto ms =
        static_cast<int64_t>(std::nearbyint(std::fabs(dateTime - std::trunc(dateTime)) * MsPerDay));
    // A time such as 23:59:59.9996 rounds up to a full day. The range is then tested again, since
    // the carry can reach EndDay.
    if (ms >= MsPerDay)
        days += 1;
    if (days < FirstDay || days >= EndDay)
        return false;
    dayCount = static_cast<int32_t>(days);
    return true;
}

bool Ext_DayOfDMYChars(QStringView text, int32_t& dayCount)
{
    dayCount = 0;
    return ExtDateCharsDetail::ReadDMY(text.utf16(), text.size(), dayCount);
}

bool Ext_DayOfDMYChars(QLatin1StringView text, int32_t& dayCount)
{
    dayCount = 0;
    return ExtDateCharsDetail::ReadDMY(text.data(), text.size(), dayCount);
}

void Ext_DMYCharsOfDay(int32_t dayCount, char* out)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // The result is not tested: a day outside the range leaves the parts 0 and writes
    // "00.00.0000". No terminating zero is added.
    Ext_CivilDateOfDay(dayCount, year, month, day);
    ExtDateCharsDetail::WriteTwo(day, out);
    out[2] = '.';
    ExtDateCharsDetail::WriteTwo(month, out + 3);
    out[5] = '.';
    ExtDateCharsDetail::WriteFour(year, out + 6);
}

void Ext_YMDCharsOfDay(int32_t dayCount, char* out)
{
    int year = 0;
    int month = 0;
    int day = 0;
    Ext_CivilDateOfDay(dayCount, year, month, day);
    ExtDateCharsDetail::WriteFour(year, out);
    ExtDateCharsDetail::WriteTwo(month, out + 4);
    ExtDateCharsDetail::WriteTwo(day, out + 6);
}
