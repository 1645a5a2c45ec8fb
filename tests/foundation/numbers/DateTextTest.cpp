/*
 * Pins down what the date and time text routines return for fixed inputs. A date here is a double:
 * whole days counted from 30.12.1899, with the time of day as the fraction. The table tests run
 * rows of inputs and expected results through one loop, so a new case is one more row. The
 * DateTextTest cases run under the settings their suite is instantiated with, and Pick supplies
 * the expected text where the setting matters. The LocalDateOrderTest cases install settings of
 * their own and must call InitLocalDateOrder after the scope is set up.
 */
#include "NumberSettingsScope.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace DateTextTestDetail {

// Swapping day and month gives 2 January, a valid but different date, so a mix-up shows as a wrong
// value.
constexpr double Feb1st2019 = 43497.0; // 01.02.2019

// Counts milliseconds and divides once by those of a day, 24 * 60 * 60 * 1000. For 06:00 that is
// 21600000 / 86400000 = 0.25. Adding the result to a day may round in the last bits, so such sums
// are compared with EXPECT_DOUBLE_EQ.
double TimeOfDay(int hour, int minute, int second, int msec)
{
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / 86400000.0;
}

} // namespace DateTextTestDetail

using namespace DateTextTestDetail;

class DateTextTest : public NumberSettingsTest
{
};

// ---- File forms: the same under every setting

TEST_P(DateTextTest, FileFormWriters)
{
    struct Case
    {
        // Only writers that take a single double fit the table; those with further arguments are
        // checked after the loops.
        QString (*Write)(double);
        double Value;
        const char16_t* Expected;
    };
    const double afternoon = Feb1st2019 + TimeOfDay(13, 45, 10, 123);
    // The writers differ at day 0: Ext_DateToStrDMY and Ext_DateTimeToDMYHM give an empty text for
    // 0.0, while the millisecond form writes 30.12.1899. A day far out of range, such as 1e9,
    // comes out as zeros in the same layout.
    const Case cases[] = {
        {Ext_DateToStrDMY, afternoon, u"01.02.2019"},
        {Ext_DateToStrDMY, 0.0, u""},
        {Ext_DateToStrDMY, 2958465.0, u"31.12.9999"},
        {Ext_DateToStrDMY, -693593.0, u"01.01.0001"},
        {Ext_DateTimeToStrMs, afternoon, u"01.02.2019 13:45:10:123"},
        {Ext_DateTimeToStrMs, 0.0, u"30.12.1899 00:00:00:000"},
        // Before day 0 the time still counts forwards from the day.
        {Ext_DateTimeToStrMs, -1.25, u"29.12.1899 06:00:00:000"},
        // 23:59:59.9996 rounds into the next day, not to 24:00.
        {Ext_DateTimeToStrMs, Feb1st2019 + 0.9999999999, u"02.02.2019 00:00:00:000"},
        {Ext_DateTimeToStrMs, 1e9, u"00.00.0000 00:00:00:000"},
        {Ext_DateTimeToDMYHM, afternoon, u"01.02.2019 13:45"},
        {Ext_DateTimeToDMYHM, 0.0, u""},
        {Ext_DateTimeToISOText, afternoon, u"2019-02-01 13:45:10:123"},
        {Ext_TimeToStrMs, afternoon, u"13:45:10:123"},
        {Ext_FormatLogTime, afternoon, u"13:45:10:123"},
        {Ext_TimeToStrHM, afternoon, u"13:45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Write(c.Value), Q(c.Expected)) << c.Value;
    // The width is 10 for the date, 1 for the space and 12 for the time, and it holds even for NaN
    // and days out of range.
    for (double value : {0.0, afternoon, -1.25, 1e9, -1e9, std::nan(""), 2958465.99999})
        EXPECT_EQ(Ext_DateTimeToStrMs(value).size(), 23) << value;
    EXPECT_EQ(Ext_DateToSQLString(afternoon, false), u"20190201"_s);
    EXPECT_EQ(Ext_DateToSQLString(afternoon, true), u"'20190201'"_s);
    EXPECT_EQ(Ext_DateToYMDText(u"01.02.2019"_s, QString()), u"20190201 00:00"_s);
    EXPECT_EQ(Ext_DateToYMDText(u"01.02.2019"_s, u"10:30"_s), u"20190201 10:30"_s);
}

// These readers report failure as 0.0 and do not throw, so the result for a bad text equals that
// for day 0.
TEST_P(DateTextTest, FixedPositionReaders)
{
    struct Case
    {
        double (*Read)(const QString&);
        const char16_t* Text;
        double Expected;
    };
    // The DMY reader ignores what follows the date. An impossible date such as 31.02.2019 is
    // refused, not moved into March. The YMD reader takes its eight digits with or without quotes.
    const Case cases[] = {
        {Ext_StrToDateDMY, u"01.02.2019", Feb1st2019},
        {Ext_StrToDateDMY, u"01.02.2019 10:30", Feb1st2019},
        {Ext_StrToDateDMY, u"31.02.2019", 0.0},
        {Ext_StrToDateDMY, u"ab.cd.efgh", 0.0},
        {Ext_StrToDateDMY, u"", 0.0},
        {Ext_StrToDateMDY, u"02/01/2019", Feb1st2019},
        {Ext_StrToDateMDY, u"13/01/2019", 0.0},
        {Ext_StrToDateYMD, u"'20190201'", Feb1st2019},
        {Ext_StrToDateYMD, u"20190201", Feb1st2019},
        {Ext_StrToDateYMD, u"2019020", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Read(Q(c.Text)), c.Expected) << Q(c.Text).toStdString();
}

// Unlike the fixed-position readers, this one throws on text it cannot read, though the empty text
// still gives 0.0. The time may be missing, or stop at the minutes.
TEST_P(DateTextTest, StrToDateTimeDMY)
{
    EXPECT_DOUBLE_EQ(Ext_StrToDateTimeDMY(u"01.02.2019 13:45:10:123"_s),
                     Feb1st2019 + TimeOfDay(13, 45, 10, 123));
    EXPECT_DOUBLE_EQ(Ext_StrToDateTimeDMY(u"01.02.2019 13:45"_s), Feb1st2019 + TimeOfDay(13, 45, 0, 0));
    EXPECT_EQ(Ext_StrToDateTimeDMY(u"01.02.2019"_s), Feb1st2019);
    EXPECT_EQ(Ext_StrToDateTimeDMY(QString()), 0.0);
    for (const char16_t* text : {u"32.01.2019", u"01.02.2019 25:00", u"01.02.2019 10:xx", u"x"})
        EXPECT_THROW(Ext_StrToDateTimeDMY(Q(text)), EBorlexError) << Q(text).toStdString();
    // Every date-time written in the file form reads back.
    const double value = Feb1st2019 + TimeOfDay(23, 59, 59, 999);
    // One millisecond more would carry into the next date, so a rounding error in writing or
    // reading shows here.
    EXPECT_DOUBLE_EQ(Ext_StrToDateTimeDMY(Ext_DateTimeToStrMs(value)), value);
}

// Letters and numbers out of range part ways: Ext_StrToTimeFixed returns 0.0 for ab:cd but throws
// for 25:00. Ext_AddTimeText returns the date unchanged for letters and for 24:00 alike.
TEST_P(DateTextTest, TimeReaders)
{
    EXPECT_DOUBLE_EQ(Ext_StrToTimeFixed(u"10:30:15:250"_s), TimeOfDay(10, 30, 15, 250));
    EXPECT_DOUBLE_EQ(Ext_StrToTimeFixed(u"10:30"_s), TimeOfDay(10, 30, 0, 0));
    EXPECT_EQ(Ext_StrToTimeFixed(u"ab:cd"_s), 0.0);
    EXPECT_THROW(Ext_StrToTimeFixed(u"25:00"_s), EBorlexError);
    EXPECT_DOUBLE_EQ(Ext_AddTimeText(Feb1st2019, u"10:30"_s), Feb1st2019 + TimeOfDay(10, 30, 0, 0));
    EXPECT_EQ(Ext_AddTimeText(Feb1st2019, u"xx:30"_s), Feb1st2019);
    EXPECT_EQ(Ext_AddTimeText(Feb1st2019, u"24:00"_s), Feb1st2019);
}

TEST_P(DateTextTest, ISODateTimeAndValueOfText)
{
    double value = -1.0;
    EXPECT_TRUE(Ext_ISODateTimeOf(u"2019-02-01T10:20:30"_s, value));
    EXPECT_DOUBLE_EQ(value, Feb1st2019 + TimeOfDay(10, 20, 30, 0));
    // A bad time after the T does not fail the read: the call returns true and gives the bare
    // date. Month 13 and a text without hyphens do fail.
    EXPECT_TRUE(Ext_ISODateTimeOf(u"2019-02-01Tnoon"_s, value));
    EXPECT_EQ(value, Feb1st2019);
    EXPECT_FALSE(Ext_ISODateTimeOf(u"2019-13-01"_s, value));
    EXPECT_FALSE(Ext_ISODateTimeOf(u"20190201"_s, value));

    EXPECT_EQ(Ext_ValueOfText(u"1,5"_s), 1.5);
    EXPECT_EQ(Ext_ValueOfText(u"2019-02-01"_s), Feb1st2019);
    EXPECT_EQ(Ext_ValueOfText(u"01.02.2019"_s), Feb1st2019);
    EXPECT_EQ(Ext_ValueOfText(u"junk"_s), 0.0);
}

// ---- Local forms: the user's date order and separators

TEST_P(DateTextTest, LocalForms)
{
    // Later inputs are built from this text, which keeps one set of checks valid for both the
    // month-first and the day-first setting.
    const QString local = Pick(u"02/01/2019", u"01.02.2019");
    const double morning = Feb1st2019 + TimeOfDay(10, 30, 0, 0);
    EXPECT_EQ(Ext_DateToLocalText(morning), local);
    EXPECT_EQ(Ext_DateTimeToStrLocal(morning), local + u" 10:30"_s);
    EXPECT_EQ(Ext_DateTimeToStrLocal(Feb1st2019), local + u" 00:00"_s);
    // A day out of range leaves blanks between the local separators, ten characters wide like a
    // real date.
    EXPECT_EQ(Ext_DateToLocalText(1e9), Pick(u"  /  /    ", u"  .  .    "));
    EXPECT_EQ(Ext_StrToDateLocal(local), Feb1st2019);
    EXPECT_EQ(Ext_StrToDateLocal(u"garbage"_s), 0.0);
    EXPECT_DOUBLE_EQ(Ext_StrToDateTimeLocal(local + u" 10:30"_s), morning);
    EXPECT_EQ(Ext_LocalDateToDMYText(local), u"01.02.2019"_s);
    // Ext_LocalDateToDMYText gives an empty text for what it cannot read, while
    // Ext_NormalizeLocalDate returns such input unchanged. 31.31.2019 is no date in either order,
    // so it fails under both settings.
    EXPECT_EQ(Ext_LocalDateToDMYText(u"garbage"_s), QString());
    EXPECT_EQ(Ext_LocalToDMYDateTimeText(local + u" 10:30"_s), u"01.02.2019 10:30:00:000"_s);
    EXPECT_EQ(Ext_LocalToDMYDateTimeText(local + u" 10:30:15"_s), u"01.02.2019 10:30:15:000"_s);
    // An unreadable time costs only the time, and no 00:00 is added. An unreadable date empties
    // the whole result, even beside a good time.
    EXPECT_EQ(Ext_LocalToDMYDateTimeText(local + u" xx"_s), u"01.02.2019"_s);
    EXPECT_EQ(Ext_LocalToDMYDateTimeText(u"99.99.9999 10:30"_s), QString());
    EXPECT_EQ(Ext_DMYToLocalDateText(u"01.02.2019"_s), local);
    EXPECT_EQ(Ext_DMYToLocalDateTextOrEmpty(QString()), QString());
    EXPECT_EQ(Ext_DMYToLocalDateTimeText(u"01.02.2019 10:30"_s, true), local + u" 10:30:00"_s);
    EXPECT_EQ(Ext_DMYToLocalDateTimeText(u"01.02.2019 10:30"_s, false), local + u" 10:30"_s);
    EXPECT_EQ(Ext_NormalizeLocalDate(local), u"01.02.2019"_s);
    EXPECT_EQ(Ext_NormalizeLocalDateTime(local + u" 10:30"_s), u"01.02.2019 10:30"_s);
    EXPECT_EQ(Ext_NormalizeLocalDate(u"31.31.2019"_s), u"31.31.2019"_s);
}

// The variant form puts the day first under both settings and takes only the separator from them:
// 01/02/2019 here is 1 February, though the local form of that day is 02/01/2019.
TEST_P(DateTextTest, VariantTextReadsBack)
{
    const double morning = Feb1st2019 + TimeOfDay(10, 30, 15, 0);
    EXPECT_EQ(Ext_DateTimeToVariantText(Feb1st2019), Pick(u"01/02/2019", u"01.02.2019"));
    EXPECT_EQ(Ext_DateTimeToVariantText(morning), Pick(u"01/02/2019 10:30:15", u"01.02.2019 10:30:15"));
    double value = 0.0;
    ASSERT_TRUE(Ext_TryStrToDateTime(Ext_DateTimeToVariantText(morning), value));
    EXPECT_DOUBLE_EQ(value, morning);
    // The dotted text reads under both settings, but a date without a year and an hour without
    // minutes are refused.
    EXPECT_TRUE(Ext_TryStrToDateTime(u"01.02.2019 10:30"_s, value));
    EXPECT_FALSE(Ext_TryStrToDateTime(u"1.2"_s, value));
    EXPECT_FALSE(Ext_TryStrToDateTime(u"01.02.2019 10"_s, value));
}

// ---- Pictures

TEST_P(DateTextTest, FormatDateText)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Spec;
        const char16_t* Expected;
    };
    // Slashes in the picture stay slashes under each setting, and the quotes and hashes are
    // copied. Single letters drop the leading zero, so d/m/yy gives 1/2/19. A lone y, or a date
    // that does not exist, gives an empty text and no exception.
    const Case cases[] = {
        {u"01.02.2019", u"'yyyymmdd'", u"'20190201'"},
        {u"01.02.2019", u"yyyymmdd", u"20190201"},
        {u"01.02.2019", u"#mm/dd/yyyy#", u"#02/01/2019#"},
        {u"01.02.2019", u"yyyy-mm-dd", u"2019-02-01"},
        {u"01.02.2019", u"d/m/yy", u"1/2/19"},
        {u"01.02.2019", u"dd mmm yyyy", u"01 Feb 2019"},
        {u"01.02.2019", u"NUMERIC", u"43497"},
        {u"01.02.2019", u"numeric", u"43497"},
        {u"", u"yyyy", u""},
        {u"01.02.2019", u"y", u""},
        {u"31.02.2019", u"yyyymmdd", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_FormatDateText(Q(c.Text), Q(c.Spec)), Q(c.Expected)) << Q(c.Spec).toStdString();
    EXPECT_EQ(Ext_FormatDateTextOpt(u"01.02.2019"_s, QString()), Pick(u"02/01/2019", u"01.02.2019"));
    EXPECT_EQ(Ext_FormatDateTextOpt(QString(), QString()), QString());
}

TEST_P(DateTextTest, FormatDMYDateTimeAndTimeText)
{
    // mm is the month until an hour has come before it, then the minutes: the first mm here gives
    // 02, the second 45.
    EXPECT_EQ(Ext_FormatDMYDateTime(u"01.02.2019 13:45:10"_s, u"yyyymmddhhmmss"_s), u"20190201134510"_s);
    EXPECT_EQ(Ext_FormatDMYDateTime(u"01.02.2019 13:05"_s, u"hh:mm"_s), u"13:05"_s);
    EXPECT_EQ(Ext_FormatDMYDateTime(u"01.02.2019 13:05"_s, u"h:nn am/pm"_s), u"1:05 pm"_s);
    // In this routine a slash stands for the separator in force, unlike in Ext_FormatDateText, and
    // the quotes around a literal word are dropped.
    EXPECT_EQ(Ext_FormatDMYDateTime(u"01.02.2019 13:05"_s, u"dd/mm/yyyy 'at' hh:nn"_s),
              Pick(u"01/02/2019 at 13:05", u"01.02.2019 at 13:05"));
    // An empty picture returns the text unread, so even a text that is no date passes. With a
    // picture, such a text throws.
    EXPECT_EQ(Ext_FormatDMYDateTime(u"anything"_s, QString()), u"anything"_s);
    EXPECT_THROW(Ext_FormatDMYDateTime(u"junk"_s, u"yyyy"_s), EBorlexError);

    EXPECT_EQ(Ext_FormatTimeText(u"10:30"_s, u"hh.nn"_s), u"10.30"_s);
    EXPECT_EQ(Ext_FormatTimeText(u"9:05:07"_s, u"h:nn:ss"_s), u"9:05:07"_s);
    EXPECT_EQ(Ext_FormatTimeText(u"10:30"_s, QString()), u"10:30"_s);
    EXPECT_THROW(Ext_FormatTimeText(u"10h30"_s, u"hh"_s), EBorlexError);
}

TEST_P(DateTextTest, DatesReadWithAPicture)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Picture;
        char16_t Separator;
        double Expected;
    };
    const Case cases[] = {
        {u"2019-02-01", u"yyyy-mm-dd", u'-', Feb1st2019}, {u"02/01/2019", u"mm/dd/yyyy", u'/', Feb1st2019},
        {u"2/1/2019", u"m/d/yyyy", u'/', Feb1st2019},     {u"20190201", u"yyyymmdd", u'.', Feb1st2019},
        {u"01.02.19", u"dd.mm.yy", u'.', Feb1st2019},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ext_StrToDateWithFormat(Q(c.Text), Q(c.Picture), c.Separator), c.Expected)
            << Q(c.Text).toStdString();
        EXPECT_EQ(Ext_NormalizeDateText(Q(c.Text), Q(c.Picture), c.Separator), u"01.02.2019"_s);
    }
    // A date that does not exist and a missing year both throw, while Ext_NormalizeDateText
    // answers unreadable text with an empty one.
    EXPECT_THROW(Ext_StrToDateWithFormat(u"31/02/2019"_s, u"dd/mm/yyyy"_s, u'/'), EBorlexError);
    EXPECT_THROW(Ext_StrToDateWithFormat(u"01/02"_s, u"dd/mm/yyyy"_s, u'/'), EBorlexError);
    EXPECT_EQ(Ext_NormalizeDateText(u"x"_s, u"dd/mm/yyyy"_s, u'/'), QString());

    EXPECT_EQ(Ext_DateSeparatorOf(u"mm/dd/yyyy"_s), u'/');
    EXPECT_EQ(Ext_DateSeparatorOf(u"yyyy-mm-dd"_s), u'-');
    EXPECT_EQ(Ext_DateSeparatorOf(u"yyyymmdd"_s), u'.');
    EXPECT_EQ(Ext_ReformatDateText(u"2019-02-01"_s, u"yyyy-mm-dd"_s), u"01.02.2019"_s);
    EXPECT_EQ(Ext_ReformatDateText(u"anything"_s, QString()), u"anything"_s);
    // The flag asks for the time. With it, a missing or unreadable time becomes midnight and the
    // date is kept; without it, even a good time is dropped.
    EXPECT_EQ(Ext_NormalizeDateTimeText(u"2019-02-01 10:30"_s, u"yyyy-mm-dd"_s, true),
              u"01.02.2019 10:30:00:000"_s);
    EXPECT_EQ(Ext_NormalizeDateTimeText(u"2019-02-01"_s, u"yyyy-mm-dd"_s, true),
              u"01.02.2019 00:00:00:000"_s);
    EXPECT_EQ(Ext_NormalizeDateTimeText(u"2019-02-01 late"_s, u"yyyy-mm-dd"_s, true),
              u"01.02.2019 00:00:00:000"_s);
    EXPECT_EQ(Ext_NormalizeDateTimeText(u"2019-02-01 10:30"_s, u"yyyy-mm-dd"_s, false), u"01.02.2019"_s);
}

// ---- Checks

TEST_P(DateTextTest, ValidityChecks)
{
    struct Case
    {
        bool (*Check)(const QString&);
        const char16_t* Text;
        bool Valid;
    };
    // Empty text counts as valid in each check, so a required field needs a test of its own. Dates
    // must have two-digit days and months with dots between them.
    const Case cases[] = {
        {Ext_IsValidDateText, u"", true},
        {Ext_IsValidDateText, u"01.02.2019", true},
        {Ext_IsValidDateText, u"29.02.2020", true},
        {Ext_IsValidDateText, u"29.02.2019", false},
        {Ext_IsValidDateText, u"01/02/2019", false},
        {Ext_IsValidDateText, u"1.2.2019", false},
        {Ext_IsValidTimeText, u"", true},
        {Ext_IsValidTimeText, u"10:30", true},
        {Ext_IsValidTimeText, u"10:30:15", true},
        {Ext_IsValidTimeText, u"10:30:15:250", true},
        {Ext_IsValidTimeText, u"24:00", false},
        {Ext_IsValidTimeText, u"10:60", false},
        {Ext_IsValidTimeText, u"ab:cd", false},
        {Ext_IsValidTimeText, u"10:30:xx", false},
        {Ext_IsValidDateTimeText, u"", true},
        {Ext_IsValidDateTimeText, u"01.02.2019", true},
        {Ext_IsValidDateTimeText, u"01.02.2019 10:30", true},
        {Ext_IsValidDateTimeText, u"01.02.2019 25:00", false},
        {Ext_IsValidDateTimeText, u"32.01.2019 10:00", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Check(Q(c.Text)), c.Valid) << Q(c.Text).toStdString();
}

// ---- Calendar

TEST_P(DateTextTest, ExpandCompactDate)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Expected;
    };
    // The century changes between two neighbouring years: 19 gives 2019, but 20 gives 1920. Seven
    // digits, or a letter among the digits, come back unchanged.
    const Case cases[] = {
        {u"010219", u"01.02.2019"},   {u"010299", u"01.02.1999"}, {u"010220", u"01.02.1920"},
        {u"01022019", u"01.02.2019"}, {u"0102201", u"0102201"},   {u"01a219", u"01a219"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_ExpandCompactDate(Q(c.Text)), Q(c.Expected)) << Q(c.Text).toStdString();
}

TEST_P(DateTextTest, EasterSunday)
{
    struct Case
    {
        int Year;
        const char16_t* Expected;
    };
    // 22 March and 25 April are the earliest and latest days on which Easter can fall, so 1818,
    // 2285 and 2038 test both ends.
    const Case cases[] = {
        {2019, u"21.04.2019"}, {2024, u"31.03.2024"}, {2000, u"23.04.2000"},
        {1818, u"22.03.1818"}, {2038, u"25.04.2038"}, {2285, u"22.03.2285"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_DateToStrDMY(Ext_EasterSunday(c.Year)), Q(c.Expected)) << c.Year;
    EXPECT_EQ(Ext_EasterSunday(0), 0.0);
}

// Differences have no sign and are rounded to the nearest second. Before day 0 the raw numbers
// mislead: 0.25 - (-1.25) is 1.5, yet the moments are 24 hours apart, because the fraction of
// -1.25 counts forwards from day -1.
TEST_P(DateTextTest, DifferencesAndTruncation)
{
    const double a = Feb1st2019 + TimeOfDay(10, 0, 0, 0);
    EXPECT_EQ(Ext_SecondsBetween(a, a + TimeOfDay(0, 1, 30, 0)), 90);
    EXPECT_EQ(Ext_SecondsBetween(a + TimeOfDay(0, 1, 30, 0), a), 90);
    EXPECT_EQ(Ext_SecondsBetween(a, a + TimeOfDay(0, 0, 1, 600)), 2);
    // 29.12.1899 06:00 to 30.12.1899 06:00 is one day.
    EXPECT_EQ(Ext_SecondsBetween(-1.25, 0.25), 86400);
    EXPECT_EQ(Ext_DateTimeToStrMs(Ext_TruncToMinute(Feb1st2019 + TimeOfDay(10, 30, 45, 500))),
              u"01.02.2019 10:30:00:000"_s);
    // The time is subtracted because the fraction grows away from zero on negative days. Rounding
    // the plain number down would give 06:11; cutting towards zero gives 06:10.
    EXPECT_EQ(Ext_DateTimeToStrMs(Ext_TruncToMinute(-1.0 - TimeOfDay(6, 10, 20, 0))),
              u"29.12.1899 06:10:00:000"_s);

    struct Case
    {
        int StartMonth;
        const char16_t* Date;
        int Year;
        int Month;
    };
    // The result names the year in which the shifted year begins. With a start in November 2019,
    // January 2020 is month 3 and October 2020 month 12; November 2020 then opens month 1 of 2020.
    const Case cases[] = {
        {11, u"15.01.2020", 2019, 3},
        {11, u"15.11.2020", 2020, 1},
        {11, u"15.10.2020", 2019, 12},
        {1, u"15.01.2020", 2020, 1},
    };
    for (const Case& c : cases) {
        // Both are reset for each row, so a call that sets nothing cannot pass on the values of
        // the row before.
        int year = 0;
        int month = 0;
        Ext_ShiftedYearMonth(c.StartMonth, Ext_StrToDateDMY(Q(c.Date)), year, month);
        EXPECT_EQ(year, c.Year) << Q(c.Date).toStdString();
        EXPECT_EQ(month, c.Month) << Q(c.Date).toStdString();
    }
}

// The TEST_P bodies run once for each parameter supplied here; without an instantiation they would
// not run.
BORLEX_INSTANTIATE_NUMBER_SETTINGS(DateTextTest);

TEST(LocalDateOrderTest, FollowsTheShortDateFormat)
{
    struct Case
    {
        const char16_t* ShortDateFormat;
        const char16_t* Pattern;
    };
    // Only the order of the date letters counts: d.M.yy gives full widths and slashes. Quoted text
    // must be skipped, or the D of Day would put the day first. A format without date letters
    // falls back to day first.
    const Case cases[] = {
        {u"yyyy-mm-dd", u"YYYY/MM/DD"},       {u"mm/dd/yyyy", u"MM/DD/YYYY"}, {u"d.M.yy", u"DD/MM/YYYY"},
        {u"'Day' yyyy-mm-dd", u"YYYY/MM/DD"}, {u"hh:nn", u"DD/MM/YYYY"},
    };
    for (const Case& c : cases) {
        TWFormatSettings settings;
        settings.ShortDateFormat = Q(c.ShortDateFormat);
        TWFormatSettingsScope scope(settings);
        InitLocalDateOrder();
        EXPECT_EQ(UserFormatSettings().LocalDatePattern, Q(c.Pattern)) << Q(c.ShortDateFormat).toStdString();
    }
    EXPECT_EQ(UserFormatSettings().LocalDatePattern, u"DD/MM/YYYY"_s) << "the scope restores the order";
}

TEST(LocalDateOrderTest, YearFirstLocalDates)
{
    TWFormatSettings settings;
    // The pattern has slashes whatever the format says, so the hyphen must be set separately to
    // appear in the texts.
    settings.DateSeparator = u'-';
    settings.ShortDateFormat = u"yyyy-mm-dd"_s;
    TWFormatSettingsScope scope(settings);
    InitLocalDateOrder();
    EXPECT_EQ(Ext_DateToLocalText(Feb1st2019), u"2019-02-01"_s);
    EXPECT_EQ(Ext_StrToDateLocal(u"2019-02-01"_s), Feb1st2019);
    EXPECT_EQ(Ext_NormalizeLocalDate(u"2019-02-01"_s), u"01.02.2019"_s);
}
