#pragma once

#include <QChar>
#include <QString>

// Date and time texts. A date-time is a day count since 30.12.1899 with the time of day as
// fraction; before that day the fraction still counts forwards (-1.25 is 29.12.1899 06:00).
// File forms are dd.mm.yyyy and dd.mm.yyyy hh:nn:ss:zzz whatever the user's settings; the local
// forms follow the user's date order and separators (TW_FormatSettings.h).
// Date pictures use d, m, y, h, n, s, z ("m" right after an "h" means minutes), "/" for the
// date separator, ":" for the time separator, quoted text as it stands.
// A value outside 01.01.0001 to 31.12.9999 is written with all parts 0 (blanks in the local
// form). Conversion errors are EBorlexError with a plain text.

// ---- Writers

// "dd.mm.yyyy"; empty for 0.
QString Ext_DateToStrDMY(double dateTime);
// "dd.mm.yyyy hh:nn:ss:zzz", always 23 characters.
QString Ext_DateTimeToStrMs(double dateTime);
// "dd.mm.yyyy hh:nn"; empty for 0.
QString Ext_DateTimeToDMYHM(double dateTime);
// "yyyy-mm-dd hh:nn:ss:zzz".
QString Ext_DateTimeToISOText(double dateTime);
// "hh:nn:ss:zzz".
QString Ext_TimeToStrMs(double dateTime);
QString Ext_FormatLogTime(double dateTime);
// "hh:nn".
QString Ext_TimeToStrHM(double dateTime);
// The date in the local date order with the user's date separator.
QString Ext_DateToLocalText(double dateTime);
// Ext_DateToLocalText, a blank and "hh:nn".
QString Ext_DateTimeToStrLocal(double dateTime);
// The text form of a date variant: "dd.mm.yyyy" with the user's date separator, then
// " hh:nn:ss" with the user's time separator unless the time is midnight. Ext_TryStrToDateTime
// reads it back.
QString Ext_DateTimeToVariantText(double dateTime);
// "yyyymmdd", in single quotes when asked.
QString Ext_DateToSQLString(double dateTime, bool quoted);
// "yyyymmdd" rearranged from a "dd.mm.yyyy" text, then " " and the time text (" 00:00" when
// it is empty).
QString Ext_DateToYMDText(const QString& dmyText, const QString& timeText);

// ---- Readers at fixed positions (0 when the parts form no date; they never raise)

double Ext_StrToDateDMY(const QString& text);
double Ext_StrToDateMDY(const QString& text);
// Enclosing single quotes removed first.
double Ext_StrToDateYMD(const QString& text);
// Day and month of 2, the year of 4 characters, each followed by one separator, in the local
// date order.
double Ext_StrToDateLocal(const QString& text);
// "dd.mm.yyyy[ hh:nn:ss:zzz]"; 0 for an empty text; raises when the parts form no date-time.
double Ext_StrToDateTimeDMY(const QString& text);
// The same reading without raising: false when the parts form no date-time (value 0).
bool Ext_TryStrToDateTimeDMY(const QString& text, double& value);
// "hh:nn:ss:zzz" with empty or non-numeric parts as 0; raises when they form no time.
double Ext_StrToTimeFixed(const QString& text);
// Ext_StrToDateLocal of the part before the last blank plus Ext_StrToTimeFixed of the rest.
double Ext_StrToDateTimeLocal(const QString& text);
// dateTime plus the time "hh:nn" of the text; unchanged when the text holds no such time.
double Ext_AddTimeText(double dateTime, const QString& text);
// "yyyy-mm-dd" and an optional time "Thh:nn:ss" after it.
bool Ext_ISODateTimeOf(const QString& text, double& value);
// A number, else an ISO date-time, else a "dd.mm.yyyy" date-time; 0 when none fits.
double Ext_ValueOfText(const QString& text);
// Reads "dd.mm.yyyy[ hh:nn[:ss]]" with the user's or the file separators.
bool Ext_TryStrToDateTime(const QString& text, double& dateTime);
// A date as a user types it: day, month and a year of four digits in the user's date order,
// separated by the user's date separator, "." or "/", or the ISO form "yyyy-mm-dd"; either may be
// followed by a time "hh:nn[:ss]" after a blank (or a "T" after the ISO date). False (value 0)
// for any other text.
bool Ext_TryUserTextToDateTime(const QString& text, double& dateTime);
// The user's date form for messages ("DD.MM.YYYY" with the user's order and separator).
QString Ext_UserDateForm();

// ---- Conversions between file and local forms

QString Ext_DMYToLocalDateText(const QString& text);
QString Ext_DMYToLocalDateTextOrEmpty(const QString& text);
// The local date, a blank and the time in the user's long or short time format.
QString Ext_DMYToLocalDateTimeText(const QString& text, bool longTime);
// Empty when the text is no local date.
QString Ext_LocalDateToDMYText(const QString& text);
// "dd.mm.yyyy" plus " hh:nn:ss:zzz" when the text holds a time; empty for no valid date.
QString Ext_LocalToDMYDateTimeText(const QString& text);
// A local date rewritten as "dd.mm.yyyy"; the text unchanged when it is no local date.
QString Ext_NormalizeLocalDate(const QString& text);
QString Ext_NormalizeLocalDateTime(const QString& text);

// ---- Pictures

// The text unchanged for an empty format; raises when the text is no date-time.
QString Ext_FormatDMYDateTime(const QString& text, const QString& format);
// A "dd.mm.yyyy" text written with a date picture ("'yyyymmdd'" quoted, "#mm/dd/yyyy#") or as
// its day number for "NUMERIC"; empty when the text is no date.
QString Ext_FormatDateText(const QString& text, const QString& spec);
// A day number written with such a picture (0 is the 30th of December 1899); a ":" in the
// picture writes ":" whatever the locale. Empty for a picture shorter than two characters.
QString Ext_FormatDateValue(double date, const QString& spec);
QString Ext_FormatDateTextOpt(const QString& text, const QString& spec);
// A local time text written with the format; raises when the text is no time.
QString Ext_FormatTimeText(const QString& text, const QString& format);
// Reads a date in the order of the picture's d, m and y; raises when it does not fit.
double Ext_StrToDateWithFormat(const QString& text, const QString& picture, QChar separator);
QString Ext_NormalizeDateText(const QString& text, const QString& picture, QChar separator);
// "/", "-" or ".".
QChar Ext_DateSeparatorOf(const QString& text);
QString Ext_ReformatDateText(const QString& text, const QString& picture);
QString Ext_NormalizeDateTimeText(const QString& text, const QString& picture, bool withTime);
// A date of an import file in the file's format (picture) as "dd.mm.yyyy", with the time as
// Ext_NormalizeDateTimeText writes it; the text unchanged when it is no date of that format (or
// the picture is empty), so that a check of the value still shows what the file held.
QString Ext_ImportDateTimeText(const QString& text, const QString& picture, bool withTime);

// ---- Checks (an empty text is valid)

bool Ext_IsValidDateText(const QString& text);
bool Ext_IsValidTimeText(const QString& text);
bool Ext_IsValidDateTimeText(const QString& text);

// ---- Calendar

// "010219" and "01022019" become "01.02.2019"; two-digit years from 20 are 19xx, below 20xx.
QString Ext_ExpandCompactDate(const QString& text);
// Easter Sunday of a Gregorian year (1 to 9999; 0 otherwise).
double Ext_EasterSunday(int year);
qint64 Ext_SecondsBetween(double a, double b);
double Ext_TruncToMinute(double dateTime);
// The current local date and time.
double Ext_NowDateTime();
// Year and month within a year that begins with startMonth.
void Ext_ShiftedYearMonth(int startMonth, double dateTime, int& year, int& month);
// The parts of a date-time; false, with all parts 0, outside 01.01.0001 to 31.12.9999.
bool Ext_DecodeDateTime(double dateTime, int& year, int& month, int& day, int& hour, int& minute, int& second,
                        int& msec);
// The date-time of the parts; false, and 0, when they form none.
bool Ext_EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec,
                        double& dateTime);
