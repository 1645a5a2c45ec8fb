// The character routines for number and date texts against the general text routines: the same
// digits, texts and values on random and on constructed values (exact halves, range ends).
#include "foundation/text/Ext_DateChars.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_NumberChars.h"
#include "foundation/text/Ext_Numbers.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace NumberCharsTestDetail {

// The digits of |x| to a precision as Qt writes them (a half rounded away from zero).
QString QtDigits(double x, int precision)
{
    if (x == 0.0)
        return QString();
    // The e format counts only the digits after the point, so one less than the precision is asked
    // for.
    const QString text = QString::number(std::fabs(x), 'e', precision - 1);
    const qsizetype e = text.indexOf(u'e');
    QString digits = text.left(e).remove(u'.');
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits + u'e' + QString::number(text.mid(e + 1).toInt());
}

// The number texts as the general routines wrote them on Qt's digits, before they used the
// character routines: fixed notation with decimals rounded half to even on the 15-digit form, the
// general format, the exponent form.
struct TReferenceForm
{
    bool Negative = false;
    // The significant digits without a point or trailing zeros; empty means zero. 123.456 is held
    // as 123456 with Exponent 2.
    QByteArray Digits;
    // The power of ten of the first digit, so the digit at index i counts 10^(Exponent - i).
    int Exponent = 0;

    // Reads zeros on both sides of the stored digits, so callers need no special case for leading
    // or trailing zeros. For 0.05 (digit 5, Exponent -2) the first decimal is index -1 and gives
    // 0, the second is index 0 and gives 5.
    char DigitAt(qsizetype index) const { return index >= 0 && index < Digits.size() ? Digits[index] : '0'; }
};

// Zero of either sign returns the default form, so -0.0 is not marked negative.
TReferenceForm ReferenceDigits(double x, int precision)
{
    TReferenceForm form;
    if (x == 0.0)
        return form;
    form.Negative = x < 0.0;
    const QString text = QString::number(std::fabs(x), 'e', precision - 1);
    const qsizetype e = text.indexOf(u'e');
    for (qsizetype i = 0; i < e; ++i)
        if (text[i] != u'.')
            form.Digits.append(static_cast<char>(text[i].unicode()));
    form.Exponent = text.mid(e + 1).toInt();
    // Dropping the trailing zeros makes the size of Digits the number of digits that matter.
    // ReferenceFixed relies on this to recognise an exact half, and ReferenceGeneral to count the
    // decimals.
    while (!form.Digits.isEmpty() && form.Digits.back() == '0')
        form.Digits.chop(1);
    if (form.Digits.isEmpty())
        form.Exponent = 0;
    return form;
}

QString ReferenceNonFinite(double x)
{
    // NaN must be asked for first: it fails x > 0 as well and would come out as -INF.
    return std::isnan(x) ? u"NAN"_s : (x > 0 ? u"INF"_s : u"-INF"_s);
}

// Only lays out digits that are already rounded. A value with no digits left gets no minus sign,
// so a negative number rounded to nothing is written as 0.00, not -0.00.
QString ReferenceFixedOf(const TReferenceForm& form, int decimals)
{
    QString text = form.Negative && !form.Digits.isEmpty() ? u"-"_s : QString();
    if (form.Digits.isEmpty() || form.Exponent < 0) {
        text += u'0';
    } else {
        for (qsizetype i = 0; i <= form.Exponent; ++i)
            text += QLatin1Char(form.DigitAt(i));
    }
    if (decimals > 0) {
        text += u'.';
        // Decimal k lies k places after the units digit, whose index is Exponent. In 12.345 the
        // units digit is index 1, so the first decimal is index 2, the 3.
        for (int k = 1; k <= decimals; ++k)
            text += QLatin1Char(form.Digits.isEmpty() ? '0' : form.DigitAt(qsizetype(form.Exponent) + k));
    }
    return text;
}

// Rounds twice: first to 15 digits by Qt, then to the wanted decimals on those digits. The second
// step sees the decimal digits and not the binary value, so a number whose 15-digit form ends in a
// 5 is treated as an exact half.
QString ReferenceFixed(double x, int decimals)
{
    if (!std::isfinite(x))
        return ReferenceNonFinite(x);
    decimals = std::clamp(decimals, 0, 18);
    TReferenceForm form = ReferenceDigits(x, 15);
    // The number of digits that survive: those before the point plus the decimals. 0.125 to 2
    // decimals has Exponent -1, so keep is 2 and the 5 is the first digit cut off.
    const qsizetype keep = qsizetype(form.Exponent) + decimals + 1;
    if (!form.Digits.isEmpty() && keep < form.Digits.size()) {
        // Here even the first digit lies more than one place below the last decimal, so the value
        // is under a tenth of a unit there and becomes zero.
        if (keep < 0) {
            form.Digits.clear();
            form.Exponent = 0;
        } else {
            const char first = form.Digits[keep];
            bool up = first > '5';
            // Trailing zeros are gone, so any digit after the 5 makes it more than a half.
            // Otherwise the last kept digit decides: 0.125 stays at 0.12 because 2 is even, 0.375
            // goes to 0.38 because 7 is odd. With keep 0 there is no such digit and the half goes
            // down, so 0.5 gives 0.
            if (first == '5')
                up = keep + 1 < form.Digits.size() || (keep > 0 && (form.Digits[keep - 1] - '0') % 2 == 1);
            form.Digits.truncate(keep);
            if (up) {
                // The carry turns nines into zeros on its way left. When it runs off the front, a
                // 1 is put before the digits and the exponent grows: 9.5 to 0 decimals becomes 10.
                // With keep 0 the loop does not run, and 0.07 to 1 decimal becomes 0.1.
                qsizetype i = keep - 1;
                while (i >= 0 && form.Digits[i] == '9')
                    form.Digits[i--] = '0';
                if (i < 0) {
                    form.Digits.prepend('1');
                    form.Exponent += 1;
                } else {
                    form.Digits[i] = static_cast<char>(form.Digits[i] + 1);
                }
            }
            // Rounding can leave new trailing zeros or no digits at all. Both are brought back to
            // the form ReferenceDigits returns, so -0.04 to 1 decimal is written as 0.0 without a
            // sign.
            while (!form.Digits.isEmpty() && form.Digits.back() == '0')
                form.Digits.chop(1);
            if (form.Digits.isEmpty())
                form.Exponent = 0;
        }
    }
    return ReferenceFixedOf(form, decimals);
}

// The notation is chosen after rounding to the precision, since rounding can raise the exponent.
QString ReferenceGeneral(double x, int precision)
{
    if (!std::isfinite(x))
        return ReferenceNonFinite(x);
    precision = std::clamp(precision, 1, 15);
    const TReferenceForm form = ReferenceDigits(x, precision);
    if (form.Digits.isEmpty())
        return u"0"_s;
    // Plain notation covers exponents from -5 up to precision - 1. 1e-5 is still 0.00001, while
    // 1e15 at 15 digits becomes 1E15, with no plus sign and no decimal for a single digit.
    if (form.Exponent < -5 || form.Exponent >= precision) {
        QString text = (form.Negative ? u"-"_s : QString()) + QLatin1Char(form.Digits[0]);
        if (form.Digits.size() > 1)
            text += u'.' + QString::fromLatin1(form.Digits.mid(1));
        return text + u'E' + QString::number(form.Exponent);
    }
    // Asks for just the decimals the digits need: 123.456 has 6 - 1 - 2 = 3. For 1200, held as 12
    // with Exponent 3, the count would be negative and is raised to 0.
    return ReferenceFixedOf(form, std::max(0, int(form.Digits.size()) - 1 - form.Exponent));
}

// Unlike the general form, this one keeps at least one decimal and a sign on the exponent: 5 is
// 5.0E+0 and 0.05 is 5.0E-2.
QString ReferenceExponent(double x)
{
    if (!std::isfinite(x))
        return ReferenceNonFinite(x);
    const TReferenceForm form = ReferenceDigits(x, 15);
    if (form.Digits.isEmpty())
        return u"0.0E+0"_s;
    const QString mantissa = form.Digits.size() > 1 ? QString::fromLatin1(form.Digits.mid(1)) : u"0"_s;
    return (form.Negative ? u"-"_s : QString()) + QLatin1Char(form.Digits[0]) + u'.' + mantissa + u'E' +
           (form.Exponent < 0 ? u'-' : u'+') + QString::number(std::abs(form.Exponent));
}

// Brings the result of Ext_DecimalDigitsOf into the form of QtDigits so that the two can be
// compared as texts. The sign is left out, as it is there.
QString OwnDigits(double x, int precision)
{
    TExtDecimalDigits form;
    Ext_DecimalDigitsOf(x, precision, form);
    if (form.Count == 0)
        return QString();
    return QString::fromLatin1(form.Digits, form.Count) + u'e' + QString::number(form.Exponent);
}

// Random doubles of every magnitude, exact binary fractions (which include the halves of many
// precisions) and short decimals.
std::vector<double> TestValues()
{
    // The fixed seed makes the generator give the same numbers in each run, so a failure can be
    // repeated.
    std::mt19937_64 random(77);
    std::vector<double> values = {0.125,
                                  0.375,
                                  2.5,
                                  1234567890123.125,
                                  1000000000000005.0,
                                  0.5,
                                  1.5,
                                  9.5,
                                  99.5,
                                  999999999999999.5,
                                  0.05,
                                  1e-7,
                                  123.456,
                                  1e300,
                                  4.9e-324,
                                  0.1,
                                  0.3};
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 3000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    // An integer below 1e11 fits a double exactly, and ldexp changes only its exponent, so the
    // decimal expansion ends and can hit a true half: 5 / 2^3 is 0.625.
    for (int i = 0; i < 3000; ++i) {
        const auto integer = static_cast<double>(random() % 100000000000ULL);
        values.push_back(std::ldexp(integer, -static_cast<int>(random() % 40)));
    }
    for (int i = 0; i < 2000; ++i)
        values.push_back(static_cast<double>(random() % 1000000000) / std::pow(10.0, random() % 12));
    for (int i = 0; i < 500; ++i) {
        // Raw bit patterns reach the extreme exponents that the ranges above leave out. Infinities
        // and NaN are filtered out because QtDigits needs an exponent mark in Qt's text.
        double bits = 0;
        const uint64_t raw = random();
        std::memcpy(&bits, &raw, sizeof bits);
        if (std::isfinite(bits))
            values.push_back(bits);
    }
    // The count is taken before the loop, since the vector grows while the negatives are added.
    const size_t count = values.size();
    for (size_t i = 0; i < count; ++i)
        values.push_back(-values[i]);
    return values;
}

} // namespace NumberCharsTestDetail

using namespace NumberCharsTestDetail;

TEST(NumberChars, DigitsAsTheGeneralRoutinesRoundThem)
{
    for (double x : TestValues()) {
        // 17 digits are enough to tell any two doubles apart, so this covers the useful range.
        // ASSERT stops at the first mismatch instead of reporting thousands.
        for (int precision = 1; precision <= 17; ++precision)
            ASSERT_EQ(OwnDigits(x, precision), QtDigits(x, precision)) << x << " to " << precision;
    }
}

TEST(NumberChars, FixedGeneralAndExponentTextsAsBefore)
{
    char buffer[Ext_NumberCharsCapacity];
    std::vector<double> values = TestValues();
    // TestValues holds only finite numbers other than zero by design of its constants, so zeros,
    // infinities, NaN and the largest double are added here.
    values.insert(values.end(), {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::nan(""), 1.7976931348623157e308});
    for (double x : values) {
        // -1 and 19 lie outside the 0 to 18 that ReferenceFixed clamps to, so the routines must
        // clamp in the same way. The step of 2 still reaches 0 and 18, through these two ends.
        for (int decimals = -1; decimals <= 19; decimals += 2) {
            const QString expected = ReferenceFixed(x, decimals);
            ASSERT_EQ(QString::fromLatin1(buffer, Ext_FloatToFixedChars(x, decimals, buffer)), expected)
                << x << " with " << decimals;
            ASSERT_EQ(Ext_FloatToStrFixedDot(x, decimals), expected) << x << " with " << decimals;
        }
        // 0 and 16 are likewise one outside the range of 1 to 15.
        for (int precision = 0; precision <= 16; ++precision) {
            const QString expected = ReferenceGeneral(x, precision);
            ASSERT_EQ(QString::fromLatin1(buffer, Ext_FloatToGeneralChars(x, precision, buffer)), expected)
                << x << " to " << precision;
            ASSERT_EQ(Ext_FloatToStrPrecisionDot(x, precision), expected) << x << " to " << precision;
        }
        ASSERT_EQ(Ext_FloatToStrDot(x), ReferenceGeneral(x, 15)) << x;
        ASSERT_EQ(Ext_FloatToExpStrDot(x), ReferenceExponent(x)) << x;
    }
}

TEST(NumberChars, ShortDecimalsAndTheirNeighboursWriteAsTheGeneralText)
{
    // Decimals of up to seven places and up to seventeen digits, their neighbouring doubles and
    // the ends of the plain decimal range.
    std::mt19937_64 random(91);
    std::vector<double> values = {1e-5, 0.99999e-5,  1.00001e-5, 999999999999999.0,
                                  1e15, 99999.99999, 0.1,        0.2,
                                  0.3,  1e-4,        12.345,     4503599627370497.0};
    for (int i = 0; i < 20000; ++i) {
        // The remainder is taken before the shift, as % binds more tightly than >>. The shift then
        // varies the length: 17 digits at no shift, at most three at a shift of 49.
        const uint64_t digits = random() % 100000000000000000ULL >> (random() % 50);
        values.push_back(static_cast<double>(digits) / std::pow(10.0, static_cast<int>(random() % 8)));
    }
    const size_t count = values.size();
    // Neighbouring doubles lie just off a short decimal, so a shortcut that takes them for the
    // decimal itself must still round to the same digits. Only the first count values are visited,
    // not the ones added here.
    for (size_t i = 0; i < count; ++i) {
        values.push_back(std::nextafter(values[i], 0.0));
        values.push_back(std::nextafter(values[i], HUGE_VAL));
        values.push_back(-values[i]);
    }
    char buffer[Ext_NumberCharsCapacity];
    for (double x : values) {
        // The precision can change the notation: 99999.99999 is plain at 12 digits, but at 5 it
        // rounds up to 100000 and is written as 1E5.
        for (int precision : {1, 5, 12, 15}) {
            ASSERT_EQ(QString::fromLatin1(buffer, Ext_FloatToGeneralChars(x, precision, buffer)),
                      ReferenceGeneral(x, precision))
                << x << " to " << precision;
        }
    }
}

TEST(NumberChars, ReadsAsTheGeneralReader)
{
    std::mt19937 random(5);
    // The second 1 at the end makes that digit twice as likely. The array also holds a terminating
    // null, which the - 1 in the index below keeps out of the texts.
    const char16_t alphabet[] = u"0123456789.,+-eE \t1";
    std::vector<QString> texts = {u""_s,
                                  u"-0"_s,
                                  u".5"_s,
                                  u"5."_s,
                                  u"+.5e-3"_s,
                                  u"1e400"_s,
                                  u"1e-400"_s,
                                  u"1e-320"_s,
                                  u" 12,5 "_s,
                                  u"--5"_s,
                                  u"1.2.3"_s,
                                  u"0x10"_s,
                                  u"\u00A012"_s,
                                  u"12\u2003"_s,
                                  u"١٢"_s,
                                  u"00012"_s,
                                  u"-"_s,
                                  u"."_s,
                                  u"12345678901234567890123"_s,
                                  u"0.000000000000000000000000123456789"_s,
                                  u"9007199254740993"_s,
                                  u"123456789012345678.9"_s,
                                  u"1,5e3"_s,
                                  u"inf"_s};
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k)
            text += QChar(alphabet[random() % (std::size(alphabet) - 1)]);
        texts.push_back(text);
    }
    for (int i = 0; i < 5000; ++i)
        texts.push_back(
            QString::number(static_cast<double>(random()) / (1 << (random() % 20)), 'f', random() % 20));
    // The general reader sets the expectation, for refusals as well, so the table needs no results
    // of its own.
    for (const QString& text : texts) {
        double expected = -1.0;
        const bool expectedOK = Ext_TryStrToFloat(text, expected);
        // The start value differs from that of expected, so a reader that returns true without
        // setting its result is caught.
        double value = -2.0;
        ASSERT_EQ(Ext_TryCharsToFloat(QStringView(text), value), expectedOK) << text.toStdString();
        if (expectedOK) {
            ASSERT_EQ(value, expected) << text.toStdString();
            // 0.0 and -0.0 compare equal, so the sign of a text such as -0 needs its own check.
            ASSERT_EQ(std::signbit(value), std::signbit(expected)) << text.toStdString();
        }
        const QByteArray latin1 = text.toLatin1();
        // toLatin1 replaces what it cannot hold, such as Arabic digits, which would make it a
        // different text. Those are skipped; U+00A0 exists in Latin-1 and stays in.
        if (QString::fromLatin1(latin1) != text)
            continue;
        value = -2.0;
        ASSERT_EQ(Ext_TryCharsToFloat(QLatin1StringView(latin1), value), expectedOK) << text.toStdString();
        if (expectedOK) {
            ASSERT_EQ(value, expected) << text.toStdString();
        }
    }
}

TEST(NumberChars, ShortDecimalsReadBackFromTheirFifteenDigitForm)
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 15);
        uint64_t mantissa = random() % static_cast<uint64_t>(std::pow(10.0, digits));
        QString text = QString::number(mantissa);
        // The scale may exceed the number of digits by up to two, which gives numbers below 0.1.
        const int scale = static_cast<int>(random() % (text.size() + 3));
        // Adds zeros until one digit remains before the point: 7 with scale 2 becomes 007 and then
        // 0.07.
        while (text.size() <= scale)
            text.prepend(u'0');
        if (scale > 0)
            text.insert(text.size() - scale, u'.');
        if (random() % 2)
            text.prepend(u'-');
        const QByteArray latin1 = text.toLatin1();
        // The promise below holds only for texts that Ext_IsShortDecimal accepts, so the others
        // are passed over.
        if (!Ext_IsShortDecimal(QLatin1StringView(latin1)))
            continue;
        double value = 0.0;
        ASSERT_TRUE(Ext_TryStrToFloat(text, value));
        // A decimal of at most 15 significant digits survives the way through a double, so writing
        // 15 digits and reading them again must give the identical value, not just a close one.
        ASSERT_EQ(Ext_StrToFloatOrZero(Ext_FloatToStrDot(value)), value) << text.toStdString();
    }
    // Sixteen significant digits are too many and an exponent is not allowed, but leading zeros do
    // not count against the limit.
    EXPECT_FALSE(Ext_IsShortDecimal(QLatin1StringView("0.1234567890123456")));
    EXPECT_FALSE(Ext_IsShortDecimal(QLatin1StringView("1e5")));
    EXPECT_TRUE(Ext_IsShortDecimal(QLatin1StringView("-0.000000000000001")));
}

TEST(DateChars, DayCountsAndTextsAsTheDateRoutines)
{
    std::mt19937 random(3);
    // -693593 and 2958465 are the first and last valid days, listed with their neighbours. Days 60
    // and 61 are 28.02.1900 and 01.03.1900, as 1900 was no leap year.
    std::vector<int32_t> days = {-693594, -693593, -693592, -1,    0,       1,       2,
                                 59,      60,      61,      42005, 2958464, 2958465, 2958466};
    for (int i = 0; i < 20000; ++i)
        days.push_back(-693600 + static_cast<int32_t>(random() % 3652070));
    char text[10];
    for (int32_t day : days) {
        const QString expected = Ext_DateToStrDMY(day);
        int year = 0;
        int month = 0;
        int dayOfMonth = 0;
        const bool inRange = Ext_CivilDateOfDay(day, year, month, dayOfMonth);
        // Ext_DateToStrDMY writes day 0 as an empty text, so it cannot serve as the expectation
        // there. The conversions back are still checked for day 0.
        if (day != 0) {
            ASSERT_EQ(!inRange, expected == u"00.00.0000"_s) << day;
        }
        if (!inRange)
            continue;
        // Fills the ten characters without room for a terminating null, so the text must be read
        // with its length.
        Ext_DMYCharsOfDay(day, text);
        if (day != 0) {
            ASSERT_EQ(QString::fromLatin1(text, 10), expected) << day;
        }
        const QString dmy = QString::fromLatin1(text, 10);
        int32_t back = 0;
        ASSERT_TRUE(Ext_DayOfDMYChars(QStringView(dmy), back));
        ASSERT_EQ(back, day);
        ASSERT_EQ(static_cast<double>(back), Ext_StrToDateDMY(dmy));
        // Reuses the buffer and fills only its first eight characters; the last two still hold the
        // old year.
        Ext_YMDCharsOfDay(day, text);
        ASSERT_EQ(QString::fromLatin1(text, 8), Ext_DateToSQLString(day, false)) << day;
        int32_t fromCivil = 0;
        ASSERT_TRUE(Ext_DayOfCivilDate(year, month, dayOfMonth, fromCivil));
        ASSERT_EQ(fromCivil, day);
    }
}

TEST(DateChars, OnlyExactDMYTextsOfExistingDatesRead)
{
    const char16_t* const texts[] = {u"01.02.2015", u"1.02.2015",   u" 1.02.2015", u"31.02.2015",
                                     u"29.02.2016", u"29.02.2015",  u"00.01.2015", u"01.13.2015",
                                     u"01.01.0000", u"01.01.0001",  u"31.12.9999", u"01-02-2015",
                                     u"01.02.201",  u"01.02.20155", u"０1.02.2015"};
    for (const char16_t* raw : texts) {
        const QString text = QString::fromUtf16(raw);
        int32_t day = 0;
        const bool read = Ext_DayOfDMYChars(QStringView(text), day);
        const double general = Ext_StrToDateDMY(text);
        // Whenever it reads, it reads what the general reader reads, and the text is the one a
        // day count is written as.
        if (read) {
            EXPECT_EQ(static_cast<double>(day), general) << text.toStdString();
            EXPECT_EQ(Ext_DateToStrDMY(day), text) << text.toStdString();
        } else {
            // A refusal is right if the general reader fails too, or if what it read is written
            // differently from the text. A refusal of 01.02.2015 would fail, since that date is
            // written back unchanged.
            EXPECT_TRUE(general == 0.0 || Ext_DateToStrDMY(general) != text) << text.toStdString();
        }
    }
}

TEST(DateChars, DayOfADateTimeAsItIsWritten)
{
    std::mt19937_64 random(9);
    // Several values lie within a fraction of a millisecond of midnight, where rounding the time
    // can move the date on by a day. The others sit at the ends of the range.
    std::vector<double> values = {0.0,
                                  -0.5,
                                  0.99999999999,
                                  -693593.0,
                                  -693593.5,
                                  2958465.9999999,
                                  2958466.0,
                                  42005.999999999,
                                  42005.9999999999,
                                  -1.99999999999,
                                  HUGE_VAL,
                                  std::nan("")};
    // Goes beyond both ends of the valid days, so refusals are tested as well.
    std::uniform_real_distribution<double> spread(-700000.0, 3000000.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(spread(random));
    // Steps a whole day back by between 2^-20 and 2^-39 of a day, about 82 ms down to far below a
    // microsecond, so the values fall on both sides of the half millisecond. At large day counts
    // the smallest steps are lost and the whole day remains.
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::floor(spread(random)) + 1.0 -
                         std::ldexp(1.0, -static_cast<int>(20 + random() % 20)));
    for (double value : values) {
        int32_t day = 0;
        const bool inRange = Ext_DayOfDateTime(value, day);
        // Zero alone is spelled out, because Ext_DateToStrDMY gives an empty text for it.
        const QString expected = value == 0.0 ? u"30.12.1899"_s : Ext_DateToStrDMY(value);
        if (!inRange) {
            ASSERT_EQ(expected, u"00.00.0000"_s) << value;
            continue;
        }
        char text[10];
        Ext_DMYCharsOfDay(day, text);
        ASSERT_EQ(QString::fromLatin1(text, 10), expected) << value;
    }
}
