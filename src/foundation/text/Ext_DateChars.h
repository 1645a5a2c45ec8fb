#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <cstdint>

// Calendar dates as day counts since 30.12.1899 (the date part of the date-times of Ext_Dates.h)
// and their "dd.mm.yyyy" texts, read and written in character buffers for code that converts many
// values. The calendar is the proleptic Gregorian one of Ext_Dates.h; dates run from 01.01.0001 to
// 31.12.9999.

// The day of a calendar date; false for a date that does not exist or lies outside the range.
bool Ext_DayOfCivilDate(int year, int month, int day, int32_t& dayCount);
// The calendar date of a day count; false outside the range.
bool Ext_CivilDateOfDay(int32_t dayCount, int& year, int& month, int& day);
// The day a date-time value is written as (Ext_DateToStrDMY): its time of day rounded to the
// millisecond may carry it into the next day. False outside the range, where that text is
// "00.00.0000".
bool Ext_DayOfDateTime(double dateTime, int32_t& dayCount);

// Exactly "dd.mm.yyyy" (two, two and four digits) of an existing date in the range.
bool Ext_DayOfDMYChars(QStringView text, int32_t& dayCount);
bool Ext_DayOfDMYChars(QLatin1StringView text, int32_t& dayCount);
// "dd.mm.yyyy" of a day in the range: 10 characters.
void Ext_DMYCharsOfDay(int32_t dayCount, char* out);
// "yyyymmdd" of a day in the range: 8 characters.
void Ext_YMDCharsOfDay(int32_t dayCount, char* out);
