/*
 * Converts numbers to text and text to numbers, and builds tolerant comparison, range reading, SQL
 * literals and display formats on top of that. Number texts are put together with "." as
 * separator, and the local variants swap in the user's separator as a last step. Float texts are
 * read through ParseDotNumber or the character reader, which want "." or also take ",", depending
 * on the caller; unreadable input ends as false, as zero or as an EBorlexError. Format specs run
 * from Ext_FormatNumberBySpec through Ext_ParseNumberFormat into Ext_FormatNumber, while picture
 * formats round their own decimal digits at the end of the code. Nothing is kept between calls;
 * the one outside state is the user's format settings.
 */
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_NumberPictures.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_NumberChars.h"
#include "foundation/text/TW_FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace ExtNumbersDetail {

constexpr int MaxDecimals = 18;

QString FixedText(double x, int decimals)
{
    char text[Ext_NumberCharsCapacity];
    // The writer runs while the arguments are evaluated, so the buffer is filled before fromLatin1
    // reads it. The returned length bounds the text; no terminating zero is relied on.
    return QString::fromLatin1(text, Ext_FloatToFixedChars(x, decimals, text));
}

// General format: fixed notation unless the magnitude is below 0.00001 or needs more than
// `precision` integer digits; the exponent then without "+" and leading zeros.
QString GeneralText(double x, int precision)
{
    char text[Ext_NumberCharsCapacity];
    return QString::fromLatin1(text, Ext_FloatToGeneralChars(x, precision, text));
}

// Replaces every ".", so it must get a bare number text without grouping points.
QString ToLocalSeparator(QString text)
{
    const QChar separator = UserFormatSettings().DecimalSeparator;
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

// A trimmed number text with "." as separator: digits, sign, point and exponent only (no
// hexadecimal, no "inf" or "nan", no thousands separators).
bool ParseDotNumber(const QString& text, double& value)
{
    // Set before any check, so a caller that ignores the result still reads 0 after a failure.
    value = 0.0;
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'+' || u == u'e' || u == u'E'))
            return false;
    }
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// Decimal, or hexadecimal after "$" or "0x" (then `hex` is set); an optional sign in front.
bool ParseInteger(const QString& text, quint64& magnitude, bool& negative, bool& hex)
{
    // The outputs are reset first, but on failure they may hold a partial result: "12x" leaves 12
    // in magnitude. Callers use them only after true.
    magnitude = 0;
    negative = false;
    hex = false;
    QStringView t = QStringView(text).trimmed();
    // One sign at most, directly before the digits or the hexadecimal prefix: "--5" and "- 5" fail
    // in the digit loop.
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        base = 16;
        t = t.mid(1);
    } else if (t.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    hex = base == 16;
    // Catches a blank text as well as a lone sign or prefix, such as "-", "$" or "0x".
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (base == 16 && u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (base == 16 && u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return false;
        // Tests for overflow before multiplying, since unsigned arithmetic would wrap silently.
        // With 1844674407370955161 read so far, a next digit 5 still fits and gives the largest
        // 64-bit value, while a 6 lowers the bound to 1844674407370955160 and is refused.
        if (magnitude > (~quint64(0) - quint64(digit)) / quint64(base))
            return false;
        magnitude = magnitude * quint64(base) + quint64(digit);
    }
    return true;
}

// Tolerance is one part in 10^12 of the smaller magnitude, but at least 1e-12. For 1000000 and
// 1000000.0000005 it is 0.000001, so they are the same. The relation is not transitive, so it
// cannot serve as a sorting or hashing key.
bool SameValue(double a, double b)
{
    // Also needed for two equal infinities, whose difference is not a number and would fail the
    // test below.
    if (a == b)
        return true;
    const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    return std::fabs(a - b) <= epsilon;
}

// Expects integer digits without a sign, because each character counts as a digit: "-123" would
// become "-,123". With "1234567" separators go in where 6 and 3 digits remain, giving "1,234,567".
// A null separator turns grouping off.
QString GroupThousands(const QString& digits, QChar separator)
{
    if (separator.isNull())
        return digits;
    QString grouped;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

// Removes the first occurrence of the word (ignoring case); true when there was one.
bool TakeWord(QString& spec, QStringView word)
{
    const qsizetype at = spec.indexOf(word, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    spec.remove(at, word.size());
    return true;
}

// "." replaced by the user's separator, then that by the requested decimal character.
QString ApplyDecimalChar(const QString& text, QChar decimalChar)
{
    QString result = ToLocalSeparator(text);
    const QChar separator = UserFormatSettings().DecimalSeparator;
    // A null decimalChar means no request, and the user's separator stays.
    if (!decimalChar.isNull() && decimalChar != separator)
        result.replace(separator, decimalChar);
    return result;
}

// Degrees, minutes and seconds. The seconds are rounded before the split, so that 59.96
// seconds at one decimal carry into the minutes instead of showing 60.0.
QString FormatDegrees(const QString& text, int decimals, TFormatNumberOptions options, QChar decimalChar)
{
    double v = Ext_StrToFloatOrZero(text);
    if (options.testFlag(fnop_absolute))
        v = std::fabs(v);
    // Below this bound the cast to qint64 cannot overflow and a double still holds every whole
    // number exactly. The negated comparison would also catch not-a-number.
    if (!(std::fabs(v) < 9.0e15))
        return u"GRD Convert Error"_s;
    decimals = std::clamp(decimals, 0, MaxDecimals);
    const double whole = std::trunc(std::fabs(v));
    // Rounds by writing the seconds as text and reading them back, so the split works on the value
    // that will be shown. For 12.99999 at no decimals, 3599.964 becomes 3600, and the block below
    // turns that into 13 degrees and 0 seconds.
    double seconds = Ext_StrToFloatOrZero(FixedText((std::fabs(v) - whole) * 3600.0, decimals));
    qint64 degrees = static_cast<qint64>(whole);
    if (seconds >= 3600.0) {
        degrees += 1;
        seconds -= 3600.0;
    }
    const int minutes = std::clamp(static_cast<int>(seconds / 60.0), 0, 59);
    seconds -= minutes * 60.0;
    // The subtraction can leave a binary remainder, so the seconds are written again at the same
    // number of decimals. For 10.5125 the 1845 seconds split into 30 minutes and 45 seconds.
    const QString secondsText = FixedText(seconds, decimals);
    // The sign stays visible for values between -1 and 0.
    const bool negative =
        v < 0.0 && (degrees != 0 || minutes != 0 || Ext_StrToFloatOrZero(secondsText) != 0.0);
    // The sign is written separately because a zero degree count cannot carry one: -0.5 gives
    // -0°30'0" at no decimals.
    const QString result = (negative ? u"-"_s : QString()) + QString::number(degrees) + u'\u00B0' +
                           QString::number(minutes) + u'\'' + secondsText + u'"';
    return ApplyDecimalChar(result, decimalChar);
}

} // namespace ExtNumbersDetail

// ---- Number to text

QString Ext_FloatToStrDot(double x)
{
    return ExtNumbersDetail::GeneralText(x, 15);
}

QString Ext_FloatToStrPrecisionDot(double x, int precision)
{
    return ExtNumbersDetail::GeneralText(x, std::clamp(precision, 1, 15));
}

QString Ext_FloatToStrLocal(double x)
{
    return ExtNumbersDetail::ToLocalSeparator(Ext_FloatToStrDot(x));
}

QString Ext_FloatToStrFixedDot(double x, int decimals)
{
    return ExtNumbersDetail::FixedText(x, decimals);
}

QString Ext_FloatToStrFixed(double x, int decimals)
{
    return ExtNumbersDetail::ToLocalSeparator(ExtNumbersDetail::FixedText(x, decimals));
}

// Twelve significant digits, then any exponent written out, so finite values come without "E":
// 1e-7 is "1E-7" first and then "0.0000001".
QString Ext_FloatToStrGeneralDot(double x)
{
    return Ext_ExpandExponent(ExtNumbersDetail::GeneralText(x, 12));
}

QString Ext_FloatToStrGeneral(double x)
{
    return ExtNumbersDetail::ToLocalSeparator(Ext_FloatToStrGeneralDot(x));
}

QString Ext_FloatToExpStrDot(double x)
{
    if (!std::isfinite(x))
        return ExtNumbersDetail::GeneralText(x, 15);
    TExtDecimalDigits form;
    Ext_DecimalDigitsOf(x, 15, form);
    if (form.Count == 0)
        return u"0.0E+0"_s;
    // The mantissa keeps at least one decimal, so 1 gives "1.0E+0" and 1234.5, with digits 12345
    // and exponent 3, gives "1.2345E+3".
    const QString mantissa = form.Count > 1 ? QString::fromLatin1(form.Digits + 1, form.Count - 1) : u"0"_s;
    return (form.Negative ? u"-"_s : QString()) + QLatin1Char(form.Digits[0]) + u'.' + mantissa + u'E' +
           (form.Exponent < 0 ? u'-' : u'+') + QString::number(std::abs(form.Exponent));
}

QString Ext_FloatToExpStr(double x)
{
    return ExtNumbersDetail::ToLocalSeparator(Ext_FloatToExpStrDot(x));
}

QString Ext_FormatCurrencyPlain(double x, int decimals)
{
    const QString fixed = ExtNumbersDetail::FixedText(x, decimals);
    // Infinite and not-a-number texts have no digits to group and are passed on as written.
    if (!std::isfinite(x))
        return fixed;
    const bool negative = fixed.startsWith(u'-');
    // The sign is taken off before grouping, which would count it as a digit. With "," and "." as
    // the user's separators, -1234567.891 at two decimals becomes "-1,234,567.89".
    const QString body = negative ? fixed.mid(1) : fixed;
    const qsizetype point = body.indexOf(u'.');
    const TWFormatSettings& settings = UserFormatSettings();
    QString result =
        (negative ? u"-"_s : QString()) +
        ExtNumbersDetail::GroupThousands(point < 0 ? body : body.left(point), settings.ThousandSeparator);
    if (point >= 0)
        result += settings.DecimalSeparator + body.mid(point + 1);
    return result;
}

QString Ext_ExpandExponent(const QString& text)
{
    // Texts without an exponent come back untouched, trailing zeros included, and so do texts with
    // an "E" that are no number.
    if (!text.contains(u'E', Qt::CaseInsensitive))
        return text;
    double value = 0.0;
    if (!Ext_TryStrToFloat(text, value))
        return text;
    QString fixed = ExtNumbersDetail::FixedText(value, ExtNumbersDetail::MaxDecimals);
    // The fixed text has 18 decimals, so this loop stops at the point at the latest and never eats
    // integer zeros: 1E15 keeps all fifteen. A value too small for 18 decimals ends as "0".
    while (fixed.endsWith(u'0'))
        fixed.chop(1);
    if (fixed.endsWith(u'.'))
        fixed.chop(1);
    return fixed;
}

QString Ext_TextToLocalFloatText(const QString& text)
{
    return ExtNumbersDetail::ToLocalSeparator(Ext_ExpandExponent(text));
}

QString Ext_DotToDecimalSeparator(const QString& text)
{
    return ExtNumbersDetail::ToLocalSeparator(text);
}

QString Ext_DecimalSeparatorToDot(const QString& text)
{
    QString result = text;
    const QChar separator = UserFormatSettings().DecimalSeparator;
    if (separator != u'.')
        result.replace(separator, u'.');
    return result;
}

// A space as separator asks for detection: a single "." is preferred, then a single ",". A text in
// which the separator does not occur exactly once is returned unchanged.
QString Ext_TrimFloatZeros(const QString& text, QChar separator)
{
    QChar sep = separator;
    if (sep == u' ') {
        if (text.count(u'.') == 1)
            sep = u'.';
        else if (text.count(u',') == 1)
            sep = u',';
        else
            return text;
    } else if (text.count(sep) != 1) {
        return text;
    }
    const qsizetype at = text.indexOf(sep);
    const QString integerPart = text.left(at);
    QString fraction = text.mid(at + 1);
    QString exponent;
    const qsizetype e = fraction.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        // The exponent is set aside so that its own zeros survive and those before it can go:
        // "1.500E+30" becomes "1.5E+30", and "2.000" becomes "2" without a point.
        exponent = fraction.mid(e);
        fraction.truncate(e);
    }
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return (fraction.isEmpty() ? integerPart : integerPart + sep + fraction) + exponent;
}

QString Ext_BoolToDigit(bool flag)
{
    return flag ? u"1"_s : u"0"_s;
}

QString Ext_FormatByteSize(bool shortUnits, qint64 bytes)
{
    static const char16_t* const ShortUnits[] = {u"B",  u"KB", u"MB", u"GB", u"TB",
                                                 u"PB", u"EB", u"ZB", u"YB"};
    static const char16_t* const LongUnits[] = {u"Byte",     u"KiloByte",  u"MegaByte",
                                                u"GigaByte", u"TeraByte",  u"PetaByte",
                                                u"ExaByte",  u"ZettaByte", u"YottaByte"};
    const double size = static_cast<double>(bytes);
    int n = 1;
    // Looks for the first power of 1024 above the size; the limit of 9 keeps the index inside the
    // unit tables. For 1536, 1024 is not above it but 1048576 is, so n is 2 and the result is "1.5
    // KB". Zero and negative sizes stay in bytes.
    while (n < 9 && !(std::ldexp(1.0, 10 * n) > size))
        ++n;
    // Rounding through text and back drops trailing zeros, so 1024 bytes show as "1 KB" and not
    // "1.00 KB".
    const double value =
        Ext_StrToFloatOrZero(ExtNumbersDetail::FixedText(size / std::ldexp(1.0, 10 * (n - 1)), 2));
    return Ext_FloatToStrLocal(value) + u' ' +
           QString::fromUtf16((shortUnits ? ShortUnits : LongUnits)[n - 1]);
}

// ---- Text to number

bool Ext_TryStrToFloat(const QString& text, double& value)
{
    QString t = text.trimmed();
    // A comma is always a decimal separator here, not a thousands mark: "1,234" reads as 1.234,
    // and "1,234,5" fails because two points result.
    t.replace(u',', u'.');
    return ExtNumbersDetail::ParseDotNumber(t, value);
}

double Ext_StrToFloatOrZero(const QString& text)
{
    // The same reading, the plain decimal forms without the general reader.
    double value = 0.0;
    return Ext_TryCharsToFloat(QStringView(text), value) ? value : 0.0;
}

bool Ext_IsFloat(const QString& text)
{
    double value = 0.0;
    return Ext_TryStrToFloat(text, value);
}

bool Ext_IsFloatText(const QString& text)
{
    const QChar separator = UserFormatSettings().DecimalSeparator;
    QString t = text.trimmed();
    // Must come before the replacement below: with "," as the user's separator, "1.5" is refused
    // here but would pass once both forms had become ".".
    if ((separator != u'.' && t.contains(u'.')) || (separator != u',' && t.contains(u',')))
        return false;
    t.replace(separator, u'.');
    double value = 0.0;
    return ExtNumbersDetail::ParseDotNumber(t, value);
}

// Unlike Ext_TryStrToFloat it does not accept a comma: "1,5" throws. The message quotes the text
// untrimmed.
double Ext_StrToFloatStrict(const QString& text)
{
    double value = 0.0;
    if (!ExtNumbersDetail::ParseDotNumber(text.trimmed(), value))
        throw EBorlexError::CreateStr(u"'"_s + text + u"' is not a valid floating point value"_s);
    return value;
}

void Ext_RaiseNotAnInteger(const QString& text)
{
    throw EBorlexError::CreateStr(u"'"_s + text + u"' is not a valid integer value"_s);
}

bool Ext_TryStrToInt64(const QString& text, qint64& value)
{
    value = 0;
    quint64 magnitude = 0;
    bool negative = false;
    bool hex = false;
    if (!ExtNumbersDetail::ParseInteger(text, magnitude, negative, hex))
        return false;
    // The negative side reaches one further, to 2^63. Hexadecimal texts follow the same limit, so
    // sixteen F digits are refused here instead of giving -1.
    const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    if (magnitude > limit)
        return false;
    // Negates in unsigned arithmetic, where 2^63 wraps to itself and converts to the smallest
    // qint64; negating the signed value would overflow.
    value = negative ? static_cast<qint64>(0 - magnitude) : static_cast<qint64>(magnitude);
    return true;
}

int Ext_StrToIntOrZero(const QString& text)
{
    quint64 magnitude = 0;
    bool negative = false;
    bool hex = false;
    if (!ExtNumbersDetail::ParseInteger(text, magnitude, negative, hex))
        return 0;
    if (hex) {
        // Eight hexadecimal digits fill the 32 bits, so "$FFFFFFFF" is -1.
        if (magnitude > 0xFFFFFFFFu)
            return 0;
        // Hexadecimal digits are taken as a bit pattern, and the sign negates that pattern: "-$1"
        // gives 0xFFFFFFFF, which is -1.
        const quint32 bits = static_cast<quint32>(magnitude);
        return static_cast<int>(negative ? 0u - bits : bits);
    }
    if (magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu))
        return 0;
    // The detour through 64 bits allows -2147483648, whose magnitude does not fit an int.
    return negative ? static_cast<int>(0 - static_cast<qint64>(magnitude)) : static_cast<int>(magnitude);
}

// Accepts exactly the texts that Ext_StrToIntOrZero converts, so it tells a real "0" from the zero
// of a failure. The limits in both must change together.
bool Ext_IsInteger(const QString& text)
{
    quint64 magnitude = 0;
    bool negative = false;
    bool hex = false;
    if (!ExtNumbersDetail::ParseInteger(text, magnitude, negative, hex))
        return false;
    return hex ? magnitude <= 0xFFFFFFFFu : magnitude <= (negative ? 0x80000000u : 0x7FFFFFFFu);
}

// Takes bare hexadecimal digits with an optional "$"; a space, a sign or "0x" makes the result 0.
int Ext_HexToInt(const QString& text)
{
    QStringView t(text);
    if (t.startsWith(u'$'))
        t = t.mid(1);
    quint32 value = 0;
    int significant = 0;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        quint32 digit = 0;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else
            return 0;
        // Leading zeros do not count towards the eight digits, so "0000FFFFFFFF" is still read, as
        // -1. A ninth significant digit returns 0 before the shift could push the top bits out.
        if (significant > 0 || digit != 0)
            ++significant;
        if (significant > 8)
            return 0;
        value = (value << 4) | digit;
    }
    return static_cast<int>(value);
}

bool Ext_SameFloat(double a, double b)
{
    return ExtNumbersDetail::SameValue(a, b);
}

// Unreadable texts count as 0, so "abc" equals "0" here; Ext_SameNumberText keeps them apart.
bool Ext_SameFloatText(const QString& a, const QString& b)
{
    return ExtNumbersDetail::SameValue(Ext_StrToFloatOrZero(a), Ext_StrToFloatOrZero(b));
}

bool Ext_SameNumberText(const QString& a, const QString& b)
{
    // An empty text equals only another empty text, not "0". Below, a text that is no number with
    // "." makes the pair unequal, even when both texts are identical.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    double x = 0.0;
    double y = 0.0;
    if (!ExtNumbersDetail::ParseDotNumber(a.trimmed(), x) ||
        !ExtNumbersDetail::ParseDotNumber(b.trimmed(), y))
        return false;
    return ExtNumbersDetail::SameValue(x, y);
}

bool Ext_FloatTextEquals(const QString& text, double x)
{
    return ExtNumbersDetail::SameValue(Ext_StrToFloatOrZero(text), x);
}

bool Ext_IsNoDataValue(const QString& text)
{
    double value = 0.0;
    if (!Ext_TryStrToFloat(text, value))
        return false;
    // Compares exactly, without the tolerance used elsewhere: "-99,0" matches and "-99.0001" does
    // not.
    return value == -66.0 || value == -77.0 || value == -88.0 || value == -99.0;
}

bool Ext_CompareNumberTexts(const QString& a, const QString& b, const QString& op)
{
    double x = 0.0;
    double y = 0.0;
    if (!Ext_TryStrToFloat(a, x) || !Ext_TryStrToFloat(b, y))
        return false;
    // All operators share this one tolerant test, so they cannot contradict each other: 1 and
    // 1.0000000000001 satisfy "=", ">=" and "<=" but neither "<" nor ">" nor "<>". An unreadable
    // operand or an unknown operator gives false.
    const bool same = ExtNumbersDetail::SameValue(x, y);
    if (op == u">="_s)
        return same || x > y;
    if (op == u"<="_s)
        return same || x < y;
    if (op == u"<>"_s)
        return !same;
    if (op == u">"_s)
        return !same && x > y;
    if (op == u"<"_s)
        return !same && x < y;
    if (op == u"="_s)
        return same;
    return false;
}

int Ext_DecimalCount(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return 0;
    QStringView fraction = QStringView(text).mid(point + 1);
    // Trailing zeros are not counted: "1.2500" has 2 decimals and "3.000" has none.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return static_cast<int>(fraction.size());
}

// Counts characters on both sides of the point without checking them. Trailing zeros count here,
// so "12.50" gives 2 and 2, where Ext_DecimalCount gives 1.
void Ext_DigitCounts(const QString& text, int& integerDigits, int& decimals)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        integerDigits = static_cast<int>(text.size());
        decimals = 0;
        return;
    }
    integerDigits = static_cast<int>(point);
    decimals = static_cast<int>(text.size() - point - 1);
}

bool Ext_ParseFloatRange(const QString& text, double& from, double& to, bool& hasFrom, bool& hasTo)
{
    from = 0.0;
    to = 0.0;
    hasFrom = false;
    hasTo = false;
    // The first dash divides the bounds: "5-10" sets both, "5-" only the lower, "-10" only the
    // upper as 10, and "5" only the lower. An empty text or a lone "-" succeeds with neither
    // bound, so callers must look at the flags and not at the zeros.
    const qsizetype dash = text.indexOf(u'-');
    const QString fromText = dash < 0 ? text : text.left(dash);
    if (!fromText.isEmpty()) {
        if (!Ext_TryStrToFloat(fromText, from))
            return false;
        hasFrom = true;
    }
    if (dash < 0)
        return true;
    const QString toText = text.mid(dash + 1);
    if (toText.isEmpty())
        return true;
    if (!Ext_TryStrToFloat(toText, to)) {
        to = 0.0;
        return false;
    }
    hasTo = true;
    return true;
}

// ---- Values by field type

TBorlexFieldType Ext_CellTypeToFieldType(int cellType)
{
    switch (cellType) {
    case 2:
        return brlxft_Double;
    case 4:
        return brlxft_Date;
    case 8:
        return brlxft_TimeStamp;
    default:
        return brlxft_Text;
    }
}

QString Ext_NormalizeValueText(const QString& text, TBorlexFieldType fieldType)
{
    switch (fieldType) {
    case brlxft_Double: {
        QString result = text;
        return result.replace(u',', u'.');
    }
    case brlxft_Date:
        return Ext_NormalizeLocalDate(text);
    case brlxft_TimeStamp:
        return Ext_NormalizeLocalDateTime(text);
    default:
        return text;
    }
}

// Numeric types give a bare number and the others a quoted literal. An empty numeric text gives
// "0", or an empty text with emptyAsEmpty, which the caller then has to handle.
QString Ext_ValueToSQLLiteral(const QString& text, TBorlexFieldType fieldType, bool emptyAsEmpty)
{
    if (IsNumericFieldType(fieldType)) {
        QString value = text.trimmed();
        if (value.isEmpty())
            return emptyAsEmpty ? QString() : u"0"_s;
        value.replace(u',', u'.');
        double number = 0.0;
        if (value.startsWith(u'>')) {
            // A "greater than" bound becomes a value just above it.
            qsizetype skip = 0;
            // Skips a whole run of ">" characters, so ">>5" is read like ">5" and gives
            // "5.0000000001".
            while (skip < value.size() && value[skip] == u'>')
                ++skip;
            if (Ext_TryStrToFloat(value.mid(skip), number))
                return Ext_FloatToStrGeneralDot(number + 1e-10);
        } else if (ExtNumbersDetail::ParseDotNumber(value, number)) {
            // Returns the text itself, not the parsed number, so its digits are kept as typed. The
            // parse has already limited it to digits, signs, point and exponent.
            return value;
        }
        throw EBorlexError::CreateStr(u"'"_s + text + u"' is not a valid number"_s);
    }
    switch (fieldType) {
    case brlxft_Date:
        return u"'"_s + Ext_FormatDateText(text, u"yyyymmdd"_s) + u"'"_s;
    case brlxft_TimeStamp:
        return u"'"_s + Ext_FormatDMYDateTime(text, u"yyyymmddhhmmss"_s) + u"'"_s;
    default: {
        QString quoted = text;
        // Doubling each quote keeps the text inside one literal.
        quoted.replace(u'\'', u"''"_s);
        return u"'"_s + quoted + u"'"_s;
    }
    }
}

// ---- Number formats

void Ext_ParseNumberFormat(const QString& spec, int& integerDigits, int& decimals,
                           TFormatNumberOptions& options, QChar& decimalChar, double& factor)
{
    // The order of removal matters: "cutdec", "grd" and the "DS" group contain letters that are
    // options of their own, so they go before "d" and "e" are looked for. "8.3cutdecDS,*0.001"
    // shrinks to "8.3DS,*0.001", then "8.3*0.001", then "8.3". Outputs the spec does not mention
    // keep what the caller put in, so callers must preset them.
    QString rest = spec;
    if (ExtNumbersDetail::TakeWord(rest, u"cutdec"))
        options |= fnop_cutdecimals;
    if (ExtNumbersDetail::TakeWord(rest, u"grd"))
        options |= fnop_grad;
    const qsizetype ds = rest.indexOf(u"DS", 0, Qt::CaseInsensitive);
    if (ds >= 0 && ds + 2 < rest.size()) {
        decimalChar = rest[ds + 2];
        // The chosen character goes together with the word; in "DS.8.3" its point would otherwise
        // be taken for the one between the digit counts.
        rest.remove(ds, 3);
    }
    if (ExtNumbersDetail::TakeWord(rest, u"a"))
        options |= fnop_elevation;
    if (ExtNumbersDetail::TakeWord(rest, u"p"))
        options |= fnop_absolute;
    if (ExtNumbersDetail::TakeWord(rest, u"+"))
        options |= fnop_plus;
    if (ExtNumbersDetail::TakeWord(rest, u"d"))
        options |= fnop_keepdecimals;
    if (ExtNumbersDetail::TakeWord(rest, u"e"))
        options |= fnop_exponent;
    const qsizetype star = rest.lastIndexOf(u'*');
    if (star >= 0) {
        factor = Ext_StrToFloatOrZero(rest.mid(star + 1));
        rest.truncate(star);
    }
    const qsizetype point = rest.indexOf(u'.');
    // Both counts are set only when there is a point; a spec such as "3" leaves the caller's
    // values.
    if (point >= 0) {
        integerDigits = Ext_StrToIntOrZero(rest.left(point));
        decimals = Ext_StrToIntOrZero(rest.mid(point + 1));
    }
}

QString Ext_FormatNumber(const QString& text, int decimals, TFormatNumberOptions options, QChar decimalChar,
                         double factor, double reference)
{
    if (text.isEmpty())
        return text;
    // A text with any other character, such as a letter or a space, is shown as it is.
    for (QChar c : text)
        if (!QStringView(u"0123456789+-<>.,eE").contains(c))
            return text;
    // Degrees branch off here, before the reference and the factor are applied, so neither has an
    // effect on them.
    if (options.testFlag(fnop_grad))
        return ExtNumbersDetail::FormatDegrees(text, decimals, options, decimalChar);

    QString prefix;
    QString rest = text;
    if (rest.startsWith(u'<') || rest.startsWith(u'>')) {
        // A leading "<" or ">" is set aside and put back in front, so "<0.051" at two decimals
        // gives "<0.05".
        prefix = rest.left(1);
        rest.remove(0, 1);
    }
    double v = 0.0;
    if (!Ext_TryStrToFloat(rest, v))
        return text;
    qsizetype point = rest.indexOf(u'.');
    if (point < 0)
        point = rest.indexOf(u',');
    // Counted on the source text, because the number no longer tells "1.50" from "1.5". The cap
    // matches what FixedText can write.
    const int ownDecimals =
        point < 0
            ? 0
            : static_cast<int>(std::min<qsizetype>(rest.size() - point - 1, ExtNumbersDetail::MaxDecimals));

    // The order is part of the result: first the difference to the reference, then the factor,
    // then the sign. With reference 100 and factor 10, "12.5" becomes 87.5 and then 875.
    if (options.testFlag(fnop_elevation))
        v = reference - v;
    if (factor != 1.0)
        v = factor * v;
    if (options.testFlag(fnop_absolute))
        v = std::fabs(v);

    // The first case that applies wins: exponent form, then cut decimals, then the text's own
    // decimals, then the requested number. A source text with an exponent keeps that form whatever
    // the other options say.
    QString written;
    if (rest.contains(u'E', Qt::CaseInsensitive) || options.testFlag(fnop_exponent))
        written = Ext_FloatToExpStrDot(v);
    else if (options.testFlag(fnop_cutdecimals))
        written = Ext_TrimFloatZeros(Ext_FloatToStrGeneralDot(v), u' ');
    else if (options.testFlag(fnop_keepdecimals))
        written = ExtNumbersDetail::FixedText(v, ownDecimals);
    else
        written = ExtNumbersDetail::FixedText(v, decimals);

    QString result = prefix + ExtNumbersDetail::ApplyDecimalChar(written, decimalChar);
    // Tests the computed value, not the source text, and zero gets the plus as well.
    if (options.testFlag(fnop_plus) && v >= 0.0)
        result.prepend(u'+');
    return result;
}

QString Ext_FormatNumberTextDefault(const QString& text, int decimals, TFormatNumberOptions options)
{
    return Ext_FormatNumber(text, decimals, options, QChar(), 1.0, 0.0);
}

QString Ext_FormatNumberText(const QString& text, int decimals)
{
    return Ext_FormatNumberTextDefault(text, decimals, {});
}

QString Ext_FormatNumberBySpec(const QString& text, const QString& spec, double reference)
{
    // These are the defaults for whatever the spec leaves out: two decimals, no factor, and a null
    // character for the user's separator.
    int integerDigits = 0;
    int decimals = 2;
    TFormatNumberOptions options;
    QChar decimalChar;
    double factor = 1.0;
    Ext_ParseNumberFormat(spec, integerDigits, decimals, options, decimalChar, factor);
    return Ext_FormatNumber(text, decimals, options, decimalChar, factor, reference);
}

QString Ext_FormatNumberTextOpt(const QString& text, const QString& spec, double reference)
{
    // Differs from Ext_FormatNumberBySpec, where an empty spec would still format to two decimals.
    return spec.isEmpty() ? text : Ext_FormatNumberBySpec(text, spec, reference);
}

namespace {

// The decimal digits of |x| (no leading zeros) and the power of ten of the first one: x is
// 0.d1d2d3... x 10^(point). Zero gives no digits.
void ShortestDigits(double x, std::string& digits, int& point)
{
    digits.clear();
    point = 0;
    if (x == 0)
        return;
    char text[64];
    // Without a precision, to_chars writes the shortest digits that read back to the same value.
    // Rounding those later gives 2.68 for 2.675, although the stored binary value lies slightly
    // below it.
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific);
    const std::string form(text, result.ptr);
    const size_t e = form.find('e');
    for (size_t i = 0; i < e; ++i)
        if (form[i] != '.')
            digits += form[i];
    // Scientific form has one digit before the point, hence the plus one: 1234.5 is "1.2345e+03"
    // and gives digits 12345 with point 4, while 0.05 gives digit 5 with point -1.
    point = std::stoi(form.substr(e + 1)) + 1;
}

// Rounds the digits to `keep` digits, halves away from zero; a carry into a new first digit
// raises point. keep < 0 keeps nothing.
void RoundDigits(std::string& digits, int& point, int keep)
{
    // The first digit lies more than one place behind the last kept one, so the value is below
    // half a unit and vanishes: 0.009 at one decimal has point -2 and keep -1.
    if (keep < 0) {
        digits.clear();
        return;
    }
    if (int(digits.size()) <= keep)
        return;
    // Read before the resize below discards the digit.
    const bool up = digits[size_t(keep)] >= '5';
    digits.resize(size_t(keep));
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && digits[size_t(i)] == '9') {
        digits[size_t(i)] = '0';
        --i;
    }
    if (i >= 0)
        ++digits[size_t(i)];
    else {
        // Reached when all kept digits were 9 or none were kept. 9.99 at one decimal turns "99"
        // into "100" and point 1 into 2, giving "10.0"; 0.6 at no decimals keeps nothing and
        // becomes "1".
        digits.insert(digits.begin(), '1');
        ++point;
    }
}

// Fixed text of the digits with at least `minDecimals` and at most `maxDecimals` decimals.
std::string FixedPicture(std::string digits, int point, int minDecimals, int maxDecimals)
{
    if (digits.empty())
        point = 0;
    RoundDigits(digits, point, point + maxDecimals);
    std::string integer;
    std::string fraction;
    for (int i = 0; i < point; ++i)
        integer += i < int(digits.size()) ? digits[size_t(i)] : '0';
    for (int i = 0; i < maxDecimals; ++i) {
        // A negative position is a zero between the point and the first digit: 0.05 has point -1,
        // so the first decimal is a filler and the second is the 5.
        const int at = point + i;
        fraction += at >= 0 && at < int(digits.size()) ? digits[size_t(at)] : '0';
    }
    // Only the optional places lose their zeros: with "0.##", 1.5 is built as "1.50" and cut to
    // "1.5".
    while (int(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    if (integer.empty())
        integer = "0";
    return fraction.empty() ? integer : integer + '.' + fraction;
}

QString FloatPicture(double x, const QString& picture, QChar separator)
{
    if (!std::isfinite(x))
        return {};
    const qsizetype exponentAt = picture.indexOf(u'E', 0, Qt::CaseInsensitive);
    const QString mantissa = exponentAt < 0 ? picture : picture.left(exponentAt);
    const qsizetype pointAt = mantissa.indexOf(u'.');
    const QString decimals = pointAt < 0 ? QString() : mantissa.mid(pointAt + 1);
    // Each "0" after the point is a required decimal; the total length, "#" included, is the
    // maximum.
    const int minDecimals = int(decimals.count(u'0'));
    const int maxDecimals = int(decimals.size());
    std::string digits;
    int point = 0;
    ShortestDigits(x, digits, point);
    std::string body;
    if (exponentAt < 0)
        body = FixedPicture(digits, point, minDecimals, maxDecimals);
    else {
        const QString exponentPart = picture.mid(exponentAt + 1);
        const bool alwaysSign = exponentPart.startsWith(u'+');
        const int exponentDigits = std::max<int>(1, int(exponentPart.count(u'0')));
        int exponent = 0;
        if (!digits.empty()) {
            // Rounding has to precede the exponent, since a carry raises it. For 9996 with
            // "0.00E-00" three digits are kept, the carry moves point from 4 to 5, and the result
            // is "1.00E04".
            RoundDigits(digits, point, 1 + maxDecimals);
            exponent = point - 1;
        }
        // Point 1 puts exactly one digit before the decimal point; the power of ten is already in
        // the exponent. No digits means zero, written with exponent 0.
        body = FixedPicture(digits, digits.empty() ? 0 : 1, minDecimals, maxDecimals);
        std::string power = std::to_string(std::abs(exponent));
        while (int(power.size()) < exponentDigits)
            power.insert(power.begin(), '0');
        body += 'E';
        if (exponent < 0)
            body += '-';
        else if (alwaysSign)
            body += '+';
        body += power;
    }
    QString text = QString::fromLatin1(body.data(), qsizetype(body.size()));
    // Has to run before the separator is replaced, because it counts ".". It lets -0.004 with
    // "0.00" give "0.00" without a sign; in exponent form a nonzero value keeps a nonzero digit
    // and its sign.
    const bool zero = text.count(u'0') + text.count(u'.') == text.size();
    if (x < 0 && !(exponentAt < 0 && zero))
        text.prepend(u'-');
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

}

QString Ext_FormatFloatPicture(double x, const QString& picture)
{
    return FloatPicture(x, picture, UserFormatSettings().DecimalSeparator);
}

QString Ext_FormatFloatPictureDot(double x, const QString& picture)
{
    return FloatPicture(x, picture, u'.');
}
