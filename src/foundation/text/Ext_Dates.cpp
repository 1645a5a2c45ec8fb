/*
 * Reads, writes and checks dates that are held as a double: whole days since 30.12.1899 plus the
 * time of day as a fraction. Writers split a value into parts with Decode and pad or format them;
 * readers cut numbers out of a text and join them with EncodeDate, EncodeTime and Combine. Two
 * families of texts meet here, the fixed "dd.mm.yyyy" form and the user's form from
 * UserFormatSettings, and the conversions between them pass through the double. The value 0.0
 * doubles as "no date" in many functions, so 30.12.1899 at midnight cannot be told from a missing
 * date there. Functions named with Try report failure by their result, while some others raise
 * EBorlexError or fall back to 0.0 or an empty text.
 */
#include "foundation/text/Ext_Dates.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ExtDatesDetail {

// The difference between Qt's Julian day numbers and the day counts used here. Decode adds it and
// EncodeDate subtracts it, so both must use the same constant.
constexpr qint64 JulianDayOfDayZero = 2415019; // 30.12.1899
constexpr double FirstDay = -693593.0;         // 01.01.0001
// The first day that is no longer allowed; comparisons with it use >=, so that any time on
// 31.12.9999 still passes.
constexpr double EndDay = 2958466.0;           // 01.01.10000
constexpr qint64 MsPerDay = 86400000;

struct DateTimeParts
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int MSec = 0;
};

// False, with all parts 0, for a value outside 01.01.0001 to 31.12.9999.
bool Decode(double value, DateTimeParts& parts)
{
    // Cleared before the first test and filled only after the last one, so a failing call cannot
    // leave parts of an earlier value behind.
    parts = DateTimeParts();
    if (!std::isfinite(value) || value < FirstDay || value >= EndDay)
        return false;
    qint64 days = static_cast<qint64>(std::trunc(value));
    // The fraction is taken without its sign, because the time runs forwards on negative days too:
    // -1.25 is day -1 at 06:00, which is 29.12.1899 06:00.
    qint64 ms = static_cast<qint64>(std::nearbyint(std::fabs(value - std::trunc(value)) * MsPerDay));
    // Rounding to milliseconds can complete the day. 23:59:59.9996 becomes 00:00 of the next day
    // instead of an hour 24.
    if (ms >= MsPerDay) {
        ms -= MsPerDay;
        days += 1;
    }
    const QDate date = QDate::fromJulianDay(JulianDayOfDayZero + days);
    // Tested again after the carry, which can move the last moment of 31.12.9999 into the year
    // 10000.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return false;
    parts.Year = date.year();
    parts.Month = date.month();
    parts.Day = date.day();
    parts.Hour = static_cast<int>(ms / 3600000);
    parts.Minute = static_cast<int>(ms / 60000 % 60);
    parts.Second = static_cast<int>(ms / 1000 % 60);
    parts.MSec = static_cast<int>(ms % 1000);
    return true;
}

// QDate decides whether the day exists, leap years included. A true result can come with the value
// 0.0, namely for 30.12.1899, so callers that must tell the two apart need the result and not the
// value.
bool EncodeDate(int year, int month, int day, double& value)
{
    value = 0.0;
    if (year < 1 || year > 9999)
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    value = static_cast<double>(date.toJulianDay() - JulianDayOfDayZero);
    return true;
}

// Accepts 00:00:00.000 to 23:59:59.999; hour 24 and second 60 are refused. The sum of milliseconds
// stays below 86400000 and therefore fits an int.
bool EncodeTime(int hour, int minute, int second, int msec, double& fraction)
{
    fraction = 0.0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        return false;
    fraction = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / MsPerDay;
    return true;
}

// The time fraction counts forwards from the day, also before day 0.
double Combine(double date, double time)
{
    // For day -1 and 06:00 this gives -1 - 0.25 = -1.25, which Decode splits back into the same
    // day and time. Adding would give -0.75, a time on day 0.
    return date >= 0.0 ? date + time : date - time;
}

// The point in time on a straight scale, for differences.
double Linear(double value)
{
    // -1.25 becomes -1 + 0.25 = -0.75. Without this step two times on the same negative day would
    // appear in reverse order.
    const double days = std::trunc(value);
    return days + std::fabs(value - days);
}

[[noreturn]] void RaiseConversionError(const QString& text, const QString& what)
{
    throw EBorlexError::CreateStr(u"'"_s + text + u"' is not a valid "_s + what);
}

QString Pad(int value, int width)
{
    // A number that is wider than the width is kept whole, not cut.
    return QString::number(value).rightJustified(width, u'0');
}

// Only digits, blanks around them allowed; false for an empty or non-numeric part.
bool ReadPart(QStringView text, qsizetype position, qsizetype length, int& value)
{
    value = 0;
    // A position behind the end is a missing part, not an error; a part that is cut short by the
    // end of the text is read with the characters it has.
    if (position >= text.size())
        return false;
    const QStringView part = text.mid(position, length).trimmed();
    // Nine digits are the most that surely fit an int, so the loop below cannot overflow.
    if (part.isEmpty() || part.size() > 9)
        return false;
    int result = 0;
    for (QChar c : part) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
        result = result * 10 + (c.unicode() - u'0');
    }
    value = result;
    return true;
}

// A missing part and a part that is not numeric both count as 0. For a day, month or year this
// makes EncodeDate refuse the date; for a time it simply means zero hours, minutes and so on.
int ReadPartOrZero(QStringView text, qsizetype position, qsizetype length)
{
    int value = 0;
    return ReadPart(text, position, length, value) ? value : 0;
}

// Accepts 0 to 9 only, not the digits of other scripts, and refuses an empty text. Callers rely on
// this before they use toInt without checking its result.
bool IsAsciiDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

// Turns a date that does not exist into 0.0, the value the readers at fixed positions return for
// "no date".
double DateOrZero(int year, int month, int day)
{
    double value = 0.0;
    return EncodeDate(year, month, day, value) ? value : 0.0;
}

QString DMYOf(const DateTimeParts& p, QChar separator)
{
    return Pad(p.Day, 2) + separator + Pad(p.Month, 2) + separator + Pad(p.Year, 4);
}

QString TimeMsOf(const DateTimeParts& p)
{
    return Pad(p.Hour, 2) + u':' + Pad(p.Minute, 2) + u':' + Pad(p.Second, 2) + u':' + Pad(p.MSec, 3);
}

char16_t AsciiUpper(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
}

// Counts the same letter regardless of case, so "yyYY" is one run of 4. The index must lie within
// the picture; the result is at least 1.
qsizetype RunLength(const QString& picture, qsizetype at)
{
    const char16_t letter = AsciiUpper(picture[at]);
    qsizetype end = at + 1;
    while (end < picture.size() && AsciiUpper(picture[end]) == letter)
        ++end;
    return end - at;
}

// Writes a date-time with a picture (see Ext_Dates.h).
QString FormatPicture(const QString& picture, const DateTimeParts& p, QChar dateSeparator,
                      QChar timeSeparator)
{
    // Decided from the whole picture beforehand, because the hour usually stands before the am/pm
    // mark that changes how it is written.
    const bool twelveHour =
        picture.contains(u"am/pm"_s, Qt::CaseInsensitive) || picture.contains(u"a/p"_s, Qt::CaseInsensitive);
    // Month and day names come from the C locale and are thus English under any user setting.
    const QLocale& names = QLocale::c();
    const QDate date(p.Year, p.Month, p.Day);
    QString out;
    char16_t lastToken = 0;
    qsizetype i = 0;
    while (i < picture.size()) {
        const QChar c = picture[i];
        if (c == u'\'' || c == u'"') {
            qsizetype end = picture.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the picture as literal text.
            if (end < 0)
                end = picture.size();
            out += QStringView(picture).mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        char16_t token = AsciiUpper(c);
        if (token >= u'A' && token <= u'Z') {
            // An M whose preceding letter token is H means minutes. In "dd.mm.yyyy hh:mm" the
            // first run follows D and is the month, the second follows H and is the minute; the
            // colon between them does not count as a token.
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        qsizetype count = 1;
        switch (token) {
        case u'Y':
            count = RunLength(picture, i);
            // One or two letters write the year's last two digits, three or more write four
            // digits.
            out += count <= 2 ? Pad(p.Year % 100, 2) : Pad(p.Year, 4);
            break;
        case u'M':
            count = RunLength(picture, i);
            // One letter writes the plain number, two pad it, three give the short name and more
            // give the long one. A month of 0, from a value outside the range, has no name and
            // writes nothing.
            if (count <= 2)
                out += count == 1 ? QString::number(p.Month) : Pad(p.Month, 2);
            else if (p.Month >= 1 && p.Month <= 12)
                out += names.monthName(p.Month, count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case u'D':
            count = RunLength(picture, i);
            if (count <= 2)
                out += count == 1 ? QString::number(p.Day) : Pad(p.Day, 2);
            else if (date.isValid())
                out +=
                    names.dayName(date.dayOfWeek(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case u'H': {
            count = RunLength(picture, i);
            int hour = p.Hour;
            if (twelveHour) {
                // Hour 0 becomes 12 and hour 13 becomes 1.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += count == 1 ? QString::number(hour) : Pad(hour, 2);
            break;
        }
        case u'N':
            count = RunLength(picture, i);
            out += count == 1 ? QString::number(p.Minute) : Pad(p.Minute, 2);
            break;
        case u'S':
            count = RunLength(picture, i);
            out += count == 1 ? QString::number(p.Second) : Pad(p.Second, 2);
            break;
        case u'Z':
            count = RunLength(picture, i);
            out += count <= 2 ? QString::number(p.MSec) : Pad(p.MSec, 3);
            break;
        case u'A': {
            const QStringView rest = QStringView(picture).mid(i);
            // The case of the first letter decides the case of the whole mark: "AM/PM" at 13 hours
            // writes "PM", "am/pm" writes "pm". An A that starts neither mark is copied as a plain
            // character.
            if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
                const QString word = p.Hour < 12 ? u"am"_s : u"pm"_s;
                out += c.isUpper() ? word.toUpper() : word;
                count = 5;
            } else if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
                const QString word = p.Hour < 12 ? u"a"_s : u"p"_s;
                out += c.isUpper() ? word.toUpper() : word;
                count = 3;
            } else {
                out += c;
            }
            break;
        }
        case u'/':
            if (!dateSeparator.isNull())
                out += dateSeparator;
            break;
        case u':':
            if (!timeSeparator.isNull())
                out += timeSeparator;
            break;
        default:
            out += c;
            break;
        }
        // The run just written is skipped as a whole. The count is at least 1 in every case, so
        // the loop moves on.
        i += count;
    }
    return out;
}

// The values index the arrays for positions, widths, order and numbers in ReadDateWithPicture and
// have to stay 0, 1 and 2.
enum DatePartKind
{
    PartDay,
    PartMonth,
    PartYear,
};

// Reads a date in the order of the picture's d, m and y: three numbers separated by the
// separator, or, without separators, the digits in the picture's widths ("yyyymmdd").
bool ReadDateWithPicture(const QString& text, const QString& picture, QChar separator, double& value)
{
    value = 0.0;
    // The index of the first d, m and y in the picture; -1 marks a letter that does not occur.
    // Later runs of the same letter are ignored.
    qsizetype positions[3] = {-1, -1, -1};
    // Used only for texts without separators. Day and month always take two digits there, while
    // the year follows the picture.
    int widths[3] = {2, 2, 4};
    QChar quote;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture[i];
        // Letters inside quotes are literal text and must not decide the order. The quote ends
        // only at the same character that opened it.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        const char16_t letter = AsciiUpper(c);
        const int kind = letter == u'D'   ? PartDay
                         : letter == u'M' ? PartMonth
                         : letter == u'Y' ? PartYear
                                          : -1;
        if (kind < 0 || positions[kind] >= 0)
            continue;
        positions[kind] = i;
        if (kind == PartYear)
            widths[PartYear] = RunLength(picture, i) <= 2 ? 2 : 4;
    }
    int order[3] = {PartDay, PartMonth, PartYear};
    if (positions[0] >= 0 && positions[1] >= 0 && positions[2] >= 0) {
        // Sorts the three kinds by their place in the picture. For "yyyymmdd" with y at 0, m at 4
        // and d at 6, the order goes from day, month, year to year, month, day.
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                if (positions[order[b]] < positions[order[a]])
                    std::swap(order[a], order[b]);
    } else {
        // An incomplete picture: its first date letter decides the order.
        qsizetype first = -1;
        int firstKind = PartDay;
        for (int kind = 0; kind < 3; ++kind)
            if (positions[kind] >= 0 && (first < 0 || positions[kind] < first)) {
                first = positions[kind];
                firstKind = kind;
            }
        // Month first gives month, day, year and year first gives year, month, day. A picture that
        // starts with the day, or has no date letter at all, keeps day, month, year.
        if (firstKind == PartMonth) {
            order[0] = PartMonth;
            order[1] = PartDay;
        } else if (firstKind == PartYear) {
            order[0] = PartYear;
            order[2] = PartDay;
        }
    }

    const QString t = text.trimmed();
    QStringList parts;
    if (!separator.isNull() && t.contains(separator)) {
        parts = t.split(separator);
        if (parts.size() != 3)
            return false;
    } else if (IsAsciiDigits(t) && t.size() == widths[0] + widths[1] + widths[2]) {
        qsizetype at = 0;
        for (int kind : order) {
            parts.append(t.mid(at, widths[kind]));
            at += widths[kind];
        }
    } else {
        return false;
    }
    int numbers[3] = {0, 0, 0};
    int yearDigits = 0;
    for (int slot = 0; slot < 3; ++slot) {
        const QString part = parts[slot].trimmed();
        // The limit keeps toInt within range. Whether the numbers form a date is left to
        // EncodeDate, which refuses a day such as 123.
        if (!IsAsciiDigits(part) || part.size() > 4)
            return false;
        numbers[order[slot]] = part.toInt();
        if (order[slot] == PartYear)
            yearDigits = static_cast<int>(part.size());
    }
    int year = numbers[PartYear];
    // If the current year is 2025, the window starts at 1975: 80 becomes 1980, and 30 first
    // becomes 1930 and then 2030. A year of three digits is taken as it stands.
    if (yearDigits <= 2) {
        // Two-digit years fall within 50 years before or after the current year.
        const int century = QDate::currentDate().year() - 50;
        year += century / 100 * 100;
        if (year < century)
            year += 100;
    }
    return EncodeDate(year, numbers[PartMonth], numbers[PartDay], value);
}

// A time under the user's settings: h:n, h:n:s or h:n:s:z with the user's time separator; the
// seconds may carry a fraction after the decimal separator.
bool ReadLocalTime(const QString& text, double& fraction)
{
    fraction = 0.0;
    const TWFormatSettings& settings = UserFormatSettings();
    // Without a separator the text cannot be split into parts, so no time is read at all.
    if (settings.TimeSeparator.isNull())
        return false;
    QStringList parts = text.trimmed().split(settings.TimeSeparator);
    if (parts.size() == 3) {
        QString& seconds = parts[2];
        qsizetype point = seconds.indexOf(settings.DecimalSeparator);
        if (point < 0)
            point = seconds.indexOf(u'.');
        if (point >= 0) {
            parts.append(seconds.mid(point + 1));
            seconds.truncate(point);
        }
    }
    if (parts.size() < 2 || parts.size() > 4)
        return false;
    // Seconds and milliseconds that are not given stay 0.
    int values[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        // Up to two digits for hour, minute and second, up to three for the milliseconds; ranges
        // such as hour 25 are caught by EncodeTime.
        if (!IsAsciiDigits(part) || part.size() > (i == 3 ? 3 : 2))
            return false;
        // Milliseconds are the digits of a fraction of a second: "5" is 500.
        values[i] = i == 3 ? part.leftJustified(3, u'0').toInt() : part.toInt();
    }
    return EncodeTime(values[0], values[1], values[2], values[3], fraction);
}

// The parts of a value; all 0 outside the supported range.
DateTimeParts PartsOf(double value)
{
    DateTimeParts parts;
    Decode(value, parts);
    return parts;
}

} // namespace ExtDatesDetail

// ---- Writers

QString Ext_DateToStrDMY(double dateTime)
{
    // Only exactly 0.0 counts as no date. A pure time such as 0.25 is written with its day,
    // "30.12.1899".
    if (dateTime == 0.0)
        return QString();
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    return ExtDatesDetail::DMYOf(p, u'.');
}

// Has no special case for 0.0, which gives "30.12.1899 00:00:00:000"; the milliseconds follow a
// colon, as Ext_TryStrToDateTimeDMY expects at its fixed positions.
QString Ext_DateTimeToStrMs(double dateTime)
{
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    return ExtDatesDetail::DMYOf(p, u'.') + u' ' + ExtDatesDetail::TimeMsOf(p);
}

// Seconds are cut off, not rounded: 06:07:59 is written as "06:07".
QString Ext_DateTimeToDMYHM(double dateTime)
{
    if (dateTime == 0.0)
        return QString();
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    return ExtDatesDetail::DMYOf(p, u'.') + u' ' + ExtDatesDetail::Pad(p.Hour, 2) + u':' +
           ExtDatesDetail::Pad(p.Minute, 2);
}

// Puts a blank before the time and a colon before the milliseconds. Ext_ISODateTimeOf looks for a
// "T" and therefore takes only the date from such a text.
QString Ext_DateTimeToISOText(double dateTime)
{
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    return ExtDatesDetail::Pad(p.Year, 4) + u'-' + ExtDatesDetail::Pad(p.Month, 2) + u'-' +
           ExtDatesDetail::Pad(p.Day, 2) + u' ' + ExtDatesDetail::TimeMsOf(p);
}

// The day is left out, so a pure fraction and a full date-time with the same time of day give the
// same text.
QString Ext_TimeToStrMs(double dateTime)
{
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    return ExtDatesDetail::TimeMsOf(p);
}

QString Ext_FormatLogTime(double dateTime)
{
    return Ext_TimeToStrMs(dateTime);
}

QString Ext_TimeToStrHM(double dateTime)
{
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    return ExtDatesDetail::Pad(p.Hour, 2) + u':' + ExtDatesDetail::Pad(p.Minute, 2);
}

QString Ext_DateToLocalText(double dateTime)
{
    const TWFormatSettings& settings = UserFormatSettings();
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    QString text;
    for (TLocalDatePart part : settings.LocalDateOrder) {
        if (!text.isEmpty())
            text += settings.DateSeparator;
        const int value = part == ldp_Day ? p.Day : part == ldp_Month ? p.Month : p.Year;
        const int width = part == ldp_Year ? 4 : 2;
        // A part of 0 becomes blanks of the same width, so that the positions which
        // Ext_StrToDateLocal reads from stay the same. A value outside the range thus gives only
        // blanks and separators, which that function reads back as 0.0.
        text += value == 0 ? QString(width, u' ') : ExtDatesDetail::Pad(value, width);
    }
    return text;
}

QString Ext_DateTimeToStrLocal(double dateTime)
{
    return Ext_DateToLocalText(dateTime) + u' ' + Ext_TimeToStrHM(dateTime);
}

QString Ext_DateTimeToVariantText(double dateTime)
{
    const TWFormatSettings& settings = UserFormatSettings();
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    QString text = ExtDatesDetail::DMYOf(p, settings.DateSeparator);
    // Midnight is written as a date alone. Milliseconds are enough to bring the time in, although
    // they are not written themselves.
    if (p.Hour != 0 || p.Minute != 0 || p.Second != 0 || p.MSec != 0)
        text += u' ' + ExtDatesDetail::Pad(p.Hour, 2) + settings.TimeSeparator +
                ExtDatesDetail::Pad(p.Minute, 2) + settings.TimeSeparator + ExtDatesDetail::Pad(p.Second, 2);
    return text;
}

// Writes "yyyymmdd", with or without single quotes; Ext_StrToDateYMD reads both forms. A value
// outside the range gives eight zeros.
QString Ext_DateToSQLString(double dateTime, bool quoted)
{
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(dateTime);
    const QString text =
        ExtDatesDetail::Pad(p.Year, 4) + ExtDatesDetail::Pad(p.Month, 2) + ExtDatesDetail::Pad(p.Day, 2);
    return quoted ? u'\'' + text + u'\'' : text;
}

// Only rearranges characters and checks nothing: "05.03.2024" with an empty time becomes "20240305
// 00:00".
QString Ext_DateToYMDText(const QString& dmyText, const QString& timeText)
{
    return dmyText.mid(6, 4) + dmyText.mid(3, 2) + dmyText.left(2) + u' ' +
           (timeText.isEmpty() ? u"00:00"_s : timeText);
}

// ---- Readers at fixed positions

double Ext_StrToDateDMY(const QString& text)
{
    return ExtDatesDetail::DateOrZero(ExtDatesDetail::ReadPartOrZero(text, 6, 4),
                                      ExtDatesDetail::ReadPartOrZero(text, 3, 2),
                                      ExtDatesDetail::ReadPartOrZero(text, 0, 2));
}

double Ext_StrToDateMDY(const QString& text)
{
    return ExtDatesDetail::DateOrZero(ExtDatesDetail::ReadPartOrZero(text, 6, 4),
                                      ExtDatesDetail::ReadPartOrZero(text, 0, 2),
                                      ExtDatesDetail::ReadPartOrZero(text, 3, 2));
}

// A quote at either end is removed on its own account, so a literal with just one of them is read
// as well.
double Ext_StrToDateYMD(const QString& text)
{
    QStringView t(text);
    if (t.startsWith(u'\''))
        t = t.mid(1);
    if (t.endsWith(u'\''))
        t.chop(1);
    return ExtDatesDetail::DateOrZero(ExtDatesDetail::ReadPartOrZero(t, 0, 4),
                                      ExtDatesDetail::ReadPartOrZero(t, 4, 2),
                                      ExtDatesDetail::ReadPartOrZero(t, 6, 2));
}

// Walks through the text in the user's order with the widths that Ext_DateToLocalText writes, two
// characters for day and month and four for the year.
double Ext_StrToDateLocal(const QString& text)
{
    int values[3] = {0, 0, 0};
    qsizetype position = 0;
    for (TLocalDatePart part : UserFormatSettings().LocalDateOrder) {
        const qsizetype width = part == ldp_Year ? 4 : 2;
        // The part itself is the index, so the parts of TLocalDatePart have to lie within 0 to 2.
        values[part] = ExtDatesDetail::ReadPartOrZero(text, position, width);
        // One more than the width skips the separator, whichever character it is.
        position += width + 1;
    }
    return ExtDatesDetail::DateOrZero(values[ldp_Year], values[ldp_Month], values[ldp_Day]);
}

bool Ext_TryStrToDateTimeDMY(const QString& text, double& value)
{
    value = 0.0;
    // An empty text is a success with the value 0.0. Callers that need a date have to test for it
    // themselves.
    if (text.isEmpty())
        return true;
    const int day = ExtDatesDetail::ReadPartOrZero(text, 0, 2);
    const int month = ExtDatesDetail::ReadPartOrZero(text, 3, 2);
    const int year = ExtDatesDetail::ReadPartOrZero(text, 6, 4);
    int time[4] = {0, 0, 0, 0};
    if (text.size() > 10) {
        // Start and length of hour, minute, second and millisecond in "dd.mm.yyyy hh:nn:ss:zzz". A
        // part that is absent or blank stays 0, so "05.03.2024 06:07" is valid, but a part with
        // other characters makes the whole text fail.
        static const qsizetype Positions[4][2] = {{11, 2}, {14, 2}, {17, 2}, {20, 3}};
        for (int i = 0; i < 4; ++i) {
            const QStringView part = QStringView(text).mid(Positions[i][0], Positions[i][1]).trimmed();
            if (!part.isEmpty() && !ExtDatesDetail::ReadPart(part, 0, part.size(), time[i]))
                return false;
        }
    }
    double date = 0.0;
    double fraction = 0.0;
    if (!ExtDatesDetail::EncodeDate(year, month, day, date) ||
        !ExtDatesDetail::EncodeTime(time[0], time[1], time[2], time[3], fraction))
        return false;
    value = ExtDatesDetail::Combine(date, fraction);
    return true;
}

// Raises for a text that cannot be read, but not for an empty one, which gives 0.0.
double Ext_StrToDateTimeDMY(const QString& text)
{
    double value = 0.0;
    if (!Ext_TryStrToDateTimeDMY(text, value))
        ExtDatesDetail::RaiseConversionError(text, u"date and time"_s);
    return value;
}

// Parts that are not numeric count as 0, so only a number outside its range raises, as in "25:00".
// An empty text is midnight.
double Ext_StrToTimeFixed(const QString& text)
{
    double fraction = 0.0;
    if (!ExtDatesDetail::EncodeTime(
            ExtDatesDetail::ReadPartOrZero(text, 0, 2), ExtDatesDetail::ReadPartOrZero(text, 3, 2),
            ExtDatesDetail::ReadPartOrZero(text, 6, 2), ExtDatesDetail::ReadPartOrZero(text, 9, 3), fraction))
        ExtDatesDetail::RaiseConversionError(text, u"time"_s);
    return fraction;
}

double Ext_StrToDateTimeLocal(const QString& text)
{
    // The last blank separates the time, because the date may itself contain blanks in place of
    // leading zeros, as in " 5.03.2024 06:07".
    const qsizetype blank = text.lastIndexOf(u' ');
    if (blank < 0)
        return Ext_StrToDateLocal(text);
    return ExtDatesDetail::Combine(Ext_StrToDateLocal(text.left(blank)),
                                   Ext_StrToTimeFixed(text.mid(blank + 1)));
}

// Returns the value unchanged unless both hour and minute can be read. The time is added to
// whatever time the value already has: 0.5 with "06:00" gives 0.75. Seconds in the text are
// ignored.
double Ext_AddTimeText(double dateTime, const QString& text)
{
    int hour = 0;
    int minute = 0;
    double fraction = 0.0;
    if (!ExtDatesDetail::ReadPart(text, 0, 2, hour) || !ExtDatesDetail::ReadPart(text, 3, 2, minute) ||
        !ExtDatesDetail::EncodeTime(hour, minute, 0, 0, fraction))
        return dateTime;
    return ExtDatesDetail::Combine(dateTime, fraction);
}

bool Ext_ISODateTimeOf(const QString& text, double& value)
{
    value = 0.0;
    if (!text.contains(u'-'))
        return false;
    const QStringView date = QStringView(text).left(10);
    // The size is tested before the indexes, since the first ten characters may be fewer in a
    // short text.
    if (date.size() != 10 || date[4] != u'-' || date[7] != u'-' ||
        !ExtDatesDetail::IsAsciiDigits(date.left(4)) || !ExtDatesDetail::IsAsciiDigits(date.mid(5, 2)) ||
        !ExtDatesDetail::IsAsciiDigits(date.mid(8, 2)))
        return false;
    // From here on the value holds the date, and the function succeeds even if no usable time
    // follows.
    if (!ExtDatesDetail::EncodeDate(date.left(4).toInt(), date.mid(5, 2).toInt(), date.mid(8, 2).toInt(),
                                    value))
        return false;
    const qsizetype t = text.indexOf(u'T');
    if (t >= 0) {
        const QStringView time = QStringView(text).mid(t + 1);
        int hour = 0;
        int minute = 0;
        int second = 0;
        double fraction = 0.0;
        // Hour, minute and second are all required: "2024-03-05T06:07" keeps only its date.
        // Fractions of a second and a zone after the seconds are ignored.
        if (ExtDatesDetail::ReadPart(time, 0, 2, hour) && ExtDatesDetail::ReadPart(time, 3, 2, minute) &&
            ExtDatesDetail::ReadPart(time, 6, 2, second) &&
            ExtDatesDetail::EncodeTime(hour, minute, second, 0, fraction))
            value = ExtDatesDetail::Combine(value, fraction);
    }
    return true;
}

// Tries a number first, then the ISO form, then the fixed form, and takes the first that succeeds.
// An empty text and an unreadable one may both end as 0.0, so the result does not show whether
// something was read.
double Ext_ValueOfText(const QString& text)
{
    double value = 0.0;
    if (Ext_TryStrToFloat(text, value) || Ext_ISODateTimeOf(text, value))
        return value;
    return Ext_TryStrToDateTimeDMY(text, value) ? value : 0.0;
}

// The order is day, month, year regardless of the user's date order; the user's settings only
// contribute the separators.
bool Ext_TryStrToDateTime(const QString& text, double& dateTime)
{
    dateTime = 0.0;
    const TWFormatSettings& settings = UserFormatSettings();
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    QString datePart = blank < 0 ? t : t.left(blank);
    const QString timePart = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
    // The user's separator and the slash are both turned into a point, so one split handles the
    // three spellings.
    datePart.replace(settings.DateSeparator, u'.');
    datePart.replace(u'/', u'.');
    const QStringList parts = datePart.split(u'.');
    // A short year is not completed: "24" means the year 24 here, unlike in ReadDateWithPicture.
    if (parts.size() != 3 || !ExtDatesDetail::IsAsciiDigits(parts[0]) ||
        !ExtDatesDetail::IsAsciiDigits(parts[1]) || !ExtDatesDetail::IsAsciiDigits(parts[2]) ||
        parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() > 4)
        return false;
    double date = 0.0;
    if (!ExtDatesDetail::EncodeDate(parts[2].toInt(), parts[1].toInt(), parts[0].toInt(), date))
        return false;
    double fraction = 0.0;
    if (!timePart.isEmpty()) {
        QString normalized = timePart;
        normalized.replace(settings.TimeSeparator, u':');
        const QStringList timeParts = normalized.split(u':');
        if (timeParts.size() < 2 || timeParts.size() > 4)
            return false;
        int values[4] = {0, 0, 0, 0};
        for (qsizetype i = 0; i < timeParts.size(); ++i) {
            if (!ExtDatesDetail::IsAsciiDigits(timeParts[i]) || timeParts[i].size() > 3)
                return false;
            // Milliseconds are taken as a plain number, so "5" is 5, whereas ReadLocalTime reads
            // it as 500.
            values[i] = timeParts[i].toInt();
        }
        if (!ExtDatesDetail::EncodeTime(values[0], values[1], values[2], values[3], fraction))
            return false;
    }
    dateTime = ExtDatesDetail::Combine(date, fraction);
    return true;
}

// The stricter reader for typed text: it accepts the ISO form or the user's own order, needs a
// year of four digits and takes no milliseconds. An empty text fails, in contrast to
// Ext_TryStrToDateTimeDMY. The output stays 0.0 until everything has been read.
bool Ext_TryUserTextToDateTime(const QString& text, double& dateTime)
{
    dateTime = 0.0;
    const TWFormatSettings& settings = UserFormatSettings();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QString datePart;
    QString timePart;
    int values[3] = {0, 0, 0};
    // The two hyphens at fixed places decide the form. A text recognised as ISO is not tried in
    // the user's order afterwards if it fails.
    const bool iso = t.size() >= 10 && t[4] == u'-' && t[7] == u'-';
    if (iso) {
        datePart = t.left(10);
        if (t.size() > 10) {
            if (t[10] != u' ' && t[10] != u'T')
                return false;
            timePart = t.mid(11).trimmed();
            // A "T" without a time behind it is refused; a trailing blank never gets here because
            // the text was trimmed.
            if (timePart.isEmpty())
                return false;
        }
        const QStringList parts = datePart.split(u'-');
        // The sizes also catch hyphens in unexpected places, which would otherwise shift the
        // parts.
        if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() != 2 || parts[2].size() != 2)
            return false;
        for (int i = 0; i < 3; ++i) {
            if (!ExtDatesDetail::IsAsciiDigits(parts[i]))
                return false;
        }
        values[ldp_Year] = parts[0].toInt();
        values[ldp_Month] = parts[1].toInt();
        values[ldp_Day] = parts[2].toInt();
    } else {
        const qsizetype blank = t.indexOf(u' ');
        datePart = blank < 0 ? t : t.left(blank);
        timePart = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
        if (!settings.DateSeparator.isNull())
            datePart.replace(settings.DateSeparator, u'.');
        datePart.replace(u'/', u'.');
        const QStringList parts = datePart.split(u'.');
        if (parts.size() != 3)
            return false;
        for (int i = 0; i < 3; ++i) {
            // The slot's meaning comes from the user's settings: with month first, "3/5/2024" is 5
            // March, with day first it is 3 May.
            const TLocalDatePart part = settings.LocalDateOrder[size_t(i)];
            const QString& digits = parts[i];
            if (!ExtDatesDetail::IsAsciiDigits(digits) ||
                (part == ldp_Year ? digits.size() != 4 : digits.size() > 2))
                return false;
            values[part] = digits.toInt();
        }
    }
    double date = 0.0;
    if (!ExtDatesDetail::EncodeDate(values[ldp_Year], values[ldp_Month], values[ldp_Day], date))
        return false;
    double fraction = 0.0;
    if (!timePart.isEmpty()) {
        QString normalized = timePart;
        if (!settings.TimeSeparator.isNull())
            normalized.replace(settings.TimeSeparator, u':');
        const QStringList timeParts = normalized.split(u':');
        // The hour alone is not enough, and a fourth part is refused.
        if (timeParts.size() < 2 || timeParts.size() > 3)
            return false;
        int time[3] = {0, 0, 0};
        for (qsizetype i = 0; i < timeParts.size(); ++i) {
            if (!ExtDatesDetail::IsAsciiDigits(timeParts[i]) || timeParts[i].size() > 2)
                return false;
            time[i] = timeParts[i].toInt();
        }
        if (!ExtDatesDetail::EncodeTime(time[0], time[1], time[2], 0, fraction))
            return false;
    }
    dateTime = ExtDatesDetail::Combine(date, fraction);
    return true;
}

// Shows the user's date pattern with the actual separator in place of the slashes; without a
// separator the slashes stay.
QString Ext_UserDateForm()
{
    const TWFormatSettings& settings = UserFormatSettings();
    QString form = settings.LocalDatePattern;
    if (!settings.DateSeparator.isNull())
        form.replace(u'/', settings.DateSeparator);
    return form;
}

// ---- Conversions between file and local forms

QString Ext_DMYToLocalDateText(const QString& text)
{
    return Ext_DateToLocalText(Ext_StrToDateDMY(text));
}

// The test is needed because an empty text reads as 0.0, which Ext_DateToLocalText writes as
// 30.12.1899.
QString Ext_DMYToLocalDateTextOrEmpty(const QString& text)
{
    return text.isEmpty() ? QString() : Ext_DMYToLocalDateText(text);
}

QString Ext_DMYToLocalDateTimeText(const QString& text, bool longTime)
{
    const TWFormatSettings& settings = UserFormatSettings();
    // Raises for an unreadable text. The date is then written at fixed widths, and only the time
    // follows the user's long or short picture.
    const double value = Ext_StrToDateTimeDMY(text);
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(value);
    return Ext_DateToLocalText(value) + u' ' +
           ExtDatesDetail::FormatPicture(longTime ? settings.LongTimeFormat : settings.ShortTimeFormat, p,
                                         settings.DateSeparator, settings.TimeSeparator);
}

QString Ext_LocalDateToDMYText(const QString& text)
{
    const double value = Ext_StrToDateLocal(text);
    // 0.0 stands for an unreadable date here and gives an empty text, so 30.12.1899 itself comes
    // out empty too.
    return value == 0.0 ? QString() : Ext_DateToStrDMY(value);
}

QString Ext_LocalToDMYDateTimeText(const QString& text)
{
    const QString date = Ext_LocalDateToDMYText(text.left(10));
    if (date.isEmpty())
        return QString();
    double fraction = 0.0;
    // The date takes ten characters and the eleventh is skipped unseen. A time that cannot be read
    // is dropped, and the date is returned alone.
    if (text.size() > 11 && ExtDatesDetail::ReadLocalTime(text.mid(11), fraction))
        return date + u' ' + Ext_TimeToStrMs(fraction);
    return date;
}

QString Ext_NormalizeLocalDate(const QString& text)
{
    const TWFormatSettings& settings = UserFormatSettings();
    QString dotted = text;
    if (!settings.DateSeparator.isNull())
        dotted.replace(settings.DateSeparator, u'.');
    double value = 0.0;
    // The separator was replaced by a point above, hence the fixed point here. A text that does
    // not fit the pattern goes back unchanged, so the caller cannot rely on getting "dd.mm.yyyy".
    if (!ExtDatesDetail::ReadDateWithPicture(dotted, settings.LocalDatePattern, u'.', value))
        return text;
    return Ext_DateToStrDMY(value);
}

// Only the part before the first blank is rewritten; the time behind it is passed on without a
// check.
QString Ext_NormalizeLocalDateTime(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return Ext_NormalizeLocalDate(text);
    return Ext_NormalizeLocalDate(text.left(blank)) + u' ' + text.mid(blank + 1);
}

// ---- Pictures

QString Ext_FormatDMYDateTime(const QString& text, const QString& format)
{
    if (format.isEmpty())
        return text;
    const TWFormatSettings& settings = UserFormatSettings();
    // Raises when the text is not in the fixed form, except for an empty one, which is formatted
    // as 0.0.
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(Ext_StrToDateTimeDMY(text));
    return ExtDatesDetail::FormatPicture(format, p, settings.DateSeparator, settings.TimeSeparator);
}

QString Ext_FormatDateText(const QString& text, const QString& spec)
{
    // Empty results cover three cases: no text, a format shorter than two characters and a date
    // that cannot be read.
    if (text.isEmpty() || spec.size() < 2)
        return QString();
    const double date = Ext_StrToDateDMY(text);
    if (date == 0.0)
        return QString();
    return Ext_FormatDateValue(date, spec);
}

QString Ext_FormatDateValue(double date, const QString& spec)
{
    if (spec.size() < 2)
        return QString();
    if (spec.compare(u"NUMERIC"_s, Qt::CaseInsensitive) == 0)
        return Ext_FloatToStrLocal(date);

    QString picture = spec;
    // A format in single quotes asks for a quoted result. Its outer quotes go and doubled inner
    // ones become single before the picture is used, so 'dd.mm.yyyy' yields '05.03.2024' with the
    // quotes.
    const bool quoted = picture.startsWith(u'\'');
    if (quoted) {
        picture.remove(0, 1);
        if (picture.endsWith(u'\''))
            picture.chop(1);
        picture.replace(u"''"_s, u"'"_s);
    }
    // The first character that is no d, m or y becomes the separator written for slashes. For
    // "dd/mm/yyyy" that is the slash itself, so the user's separator does not replace it.
    QChar dateSeparator = u'.';
    // A leading "#" is passed over, otherwise it would be taken for the separator.
    const qsizetype start = picture.startsWith(u'#') ? 1 : 0;
    for (qsizetype i = start; i < picture.size(); ++i) {
        const char16_t letter = ExtDatesDetail::AsciiUpper(picture[i]);
        if (letter != u'D' && letter != u'M' && letter != u'Y') {
            dateSeparator = picture[i];
            break;
        }
    }
    // A colon in the picture is written as a colon and not as the user's time separator.
    const QChar timeSeparator = picture.contains(u':') ? QChar(u':') : UserFormatSettings().TimeSeparator;
    const ExtDatesDetail::DateTimeParts p = ExtDatesDetail::PartsOf(date);
    QString result = ExtDatesDetail::FormatPicture(picture, p, dateSeparator, timeSeparator);
    if (!quoted)
        return result;
    // Inner quotes are doubled again, so that the result remains one literal.
    result.replace(u"'"_s, u"''"_s);
    return u'\'' + result + u'\'';
}

QString Ext_FormatDateTextOpt(const QString& text, const QString& spec)
{
    return spec.isEmpty() ? Ext_DMYToLocalDateTextOrEmpty(text) : Ext_FormatDateText(text, spec);
}

QString Ext_FormatTimeText(const QString& text, const QString& format)
{
    if (format.isEmpty())
        return text;
    double fraction = 0.0;
    // The text has to follow the user's time settings. The fraction alone belongs to day 0, so
    // date letters in the format would write 30.12.1899.
    if (!ExtDatesDetail::ReadLocalTime(text, fraction))
        ExtDatesDetail::RaiseConversionError(text, u"time"_s);
    const TWFormatSettings& settings = UserFormatSettings();
    return ExtDatesDetail::FormatPicture(format, ExtDatesDetail::PartsOf(fraction), settings.DateSeparator,
                                         settings.TimeSeparator);
}

double Ext_StrToDateWithFormat(const QString& text, const QString& picture, QChar separator)
{
    double value = 0.0;
    if (!ExtDatesDetail::ReadDateWithPicture(text, picture, separator, value))
        ExtDatesDetail::RaiseConversionError(text, u"date"_s);
    return value;
}

// Fails quietly with an empty text where Ext_StrToDateWithFormat raises for the same input.
QString Ext_NormalizeDateText(const QString& text, const QString& picture, QChar separator)
{
    double value = 0.0;
    if (!ExtDatesDetail::ReadDateWithPicture(text, picture, separator, value))
        return QString();
    return Ext_DateToStrDMY(value);
}

// Looks for a slash first, then a hyphen, and assumes a point when there is neither.
QChar Ext_DateSeparatorOf(const QString& text)
{
    if (text.contains(u'/'))
        return u'/';
    if (text.contains(u'-'))
        return u'-';
    return u'.';
}

QString Ext_ReformatDateText(const QString& text, const QString& picture)
{
    if (picture.isEmpty())
        return text;
    // The separator is taken from the picture and not from the text: with "dd/mm/yyyy" the text
    // "05.03.2024" cannot be read and gives an empty result.
    return Ext_NormalizeDateText(text, picture, Ext_DateSeparatorOf(picture));
}

QString Ext_NormalizeDateTimeText(const QString& text, const QString& picture, bool withTime)
{
    const qsizetype blank = text.indexOf(u' ');
    QString result = Ext_ReformatDateText(blank < 0 ? text : text.left(blank), picture);
    if (withTime) {
        double fraction = 0.0;
        // A missing or unreadable time is written as midnight, so with a time requested the result
        // has a time part in any case.
        if (blank < 0 || !ExtDatesDetail::ReadLocalTime(text.mid(blank + 1), fraction))
            fraction = 0.0;
        result += u' ' + Ext_TimeToStrMs(fraction);
    }
    return result;
}

QString Ext_ImportDateTimeText(const QString& text, const QString& picture, bool withTime)
{
    const QString result = Ext_NormalizeDateTimeText(text, picture, withTime);
    return result.left(10).trimmed().isEmpty() ? text : result;
}

// ---- Checks

bool Ext_IsValidDateText(const QString& text)
{
    if (text.isEmpty())
        return true;
    // Stricter than Ext_StrToDateDMY: the points must be present and blanks in place of digits are
    // refused. An empty text is valid, meaning no date.
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return false;
    const QStringView t(text);
    if (!ExtDatesDetail::IsAsciiDigits(t.left(2)) || !ExtDatesDetail::IsAsciiDigits(t.mid(3, 2)) ||
        !ExtDatesDetail::IsAsciiDigits(t.mid(6, 4)))
        return false;
    double value = 0.0;
    return ExtDatesDetail::EncodeDate(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt(), value);
}

bool Ext_IsValidTimeText(const QString& text)
{
    if (text.isEmpty())
        return true;
    int hour = 0;
    int minute = 0;
    // Hour and minute are required. Seconds and milliseconds may be absent or blank, but not
    // anything else; the characters between the parts are not checked.
    if (!ExtDatesDetail::ReadPart(text, 0, 2, hour) || !ExtDatesDetail::ReadPart(text, 3, 2, minute))
        return false;
    int optional[2] = {0, 0};
    static const qsizetype Positions[2][2] = {{6, 2}, {9, 3}};
    for (int i = 0; i < 2; ++i) {
        const QStringView part = QStringView(text).mid(Positions[i][0], Positions[i][1]).trimmed();
        if (!part.isEmpty() && !ExtDatesDetail::ReadPart(part, 0, part.size(), optional[i]))
            return false;
    }
    double fraction = 0.0;
    return ExtDatesDetail::EncodeTime(hour, minute, optional[0], optional[1], fraction);
}

bool Ext_IsValidDateTimeText(const QString& text)
{
    if (text.isEmpty())
        return true;
    // Behind a date alone the time part is empty, which counts as valid. The character between
    // date and time is not looked at.
    return Ext_IsValidDateText(text.left(10)) && Ext_IsValidTimeText(text.mid(11));
}

// ---- Calendar

QString Ext_ExpandCompactDate(const QString& text)
{
    if ((text.size() != 6 && text.size() != 8) || !ExtDatesDetail::IsAsciiDigits(text))
        return text;
    QString year = text.mid(4);
    // A fixed limit, not the moving window of ReadDateWithPicture: "050319" becomes "05.03.2019"
    // and "050320" becomes "05.03.1920". Whether the date exists is not tested.
    if (year.size() == 2)
        year.prepend(year.toInt() >= 20 ? u"19"_s : u"20"_s);
    return text.left(2) + u'.' + text.mid(2, 2) + u'.' + year;
}

double Ext_EasterSunday(int year)
{
    if (year < 1 || year > 9999)
        return 0.0;
    // The known integer method for the Gregorian Easter. For 2024, h is 4 and l is 5; h + l counts
    // the days after 22 March, so the result is 31 March.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Is 1 only in the rare late cases, where it takes the date back by a week.
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return ExtDatesDetail::DateOrZero(year, month, day);
}

qint64 Ext_SecondsBetween(double a, double b)
{
    // Values that are not finite or lie too far out give 0, which also keeps the conversion to
    // qint64 within range. A result of 0 therefore does not prove equal times.
    if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) >= ExtDatesDetail::EndDay ||
        std::fabs(b) >= ExtDatesDetail::EndDay)
        return 0;
    // The order of the arguments does not matter. Linear puts negative days on a straight scale
    // first, so a difference across day 0 is right as well.
    return static_cast<qint64>(
        std::nearbyint(std::fabs(ExtDatesDetail::Linear(a) - ExtDatesDetail::Linear(b)) * 86400.0));
}

double Ext_TruncToMinute(double dateTime)
{
    ExtDatesDetail::DateTimeParts p;
    // Goes through the parts instead of cutting the fraction: Decode rounds to milliseconds first,
    // so a value a hair below 12:30 stays 12:30 and does not drop to 12:29. A value outside the
    // range is returned unchanged.
    if (!ExtDatesDetail::Decode(dateTime, p))
        return dateTime;
    double date = 0.0;
    double fraction = 0.0;
    ExtDatesDetail::EncodeDate(p.Year, p.Month, p.Day, date);
    ExtDatesDetail::EncodeTime(p.Hour, p.Minute, 0, 0, fraction);
    return ExtDatesDetail::Combine(date, fraction);
}

void Ext_ShiftedYearMonth(int startMonth, double dateTime, int& year, int& month)
{
    ExtDatesDetail::DateTimeParts p;
    year = 0;
    month = 0;
    if (!ExtDatesDetail::Decode(dateTime, p))
        return;
    if (startMonth < 1 || startMonth > 12)
        startMonth = 1;
    year = p.Year;
    // The number of the month in a year that begins with startMonth. With 10 as the start, March
    // 2024 gives 3 - 10 + 1 = -6, then 6, in the year 2023.
    month = p.Month - startMonth + 1;
    if (month < 1) {
        month += 12;
        year -= 1;
    }
}

double Ext_NowDateTime()
{
    // The clock is read once, so that date and time belong to the same moment even around
    // midnight. The result is local time.
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<double>(now.date().toJulianDay() - ExtDatesDetail::JulianDayOfDayZero) +
           static_cast<double>(now.time().msecsSinceStartOfDay()) / ExtDatesDetail::MsPerDay;
}

bool Ext_DecodeDateTime(double dateTime, int& year, int& month, int& day, int& hour, int& minute, int& second,
                        int& msec)
{
    ExtDatesDetail::DateTimeParts p;
    // The parts are copied even on failure; Decode has set them to 0 by then.
    const bool valid = ExtDatesDetail::Decode(dateTime, p);
    year = p.Year;
    month = p.Month;
    day = p.Day;
    hour = p.Hour;
    minute = p.Minute;
    second = p.Second;
    msec = p.MSec;
    return valid;
}

bool Ext_EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec,
                        double& dateTime)
{
    double date = 0.0;
    double fraction = 0.0;
    // Set before the checks, so a false result comes with 0.0. As midnight of 30.12.1899 is also
    // 0.0, only the returned flag tells the two apart.
    dateTime = 0.0;
    if (!ExtDatesDetail::EncodeDate(year, month, day, date) ||
        !ExtDatesDetail::EncodeTime(hour, minute, second, msec, fraction))
        return false;
    dateTime = ExtDatesDetail::Combine(date, fraction);
    return true;
}
