#include "foundation/text/Ext_NumberChars.h"

#include "foundation/text/Ext_Numbers.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace ExtNumberCharsDetail {

constexpr int MaxDecimals = 18;
// Digits of a plain decimal read exactly by one division (mantissa and power of ten both exact).
constexpr uint64_t ExactMantissaLimit = uint64_t(1) << 53;
constexpr int ExactPowerLimit = 22;

constexpr double PowersOfTen[ExactPowerLimit + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// The digits and decimal exponent of a to_chars text "d.ddde+XX".
void ReadScientific(const char* begin, const char* end, char* digits, int& count, int& exponent)
{
    count = 0;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    exponent = 0;
    if (p < end)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
}

// Whether |a| lies exactly halfway between two numbers of `precision` significant digits. The
// general text routines round such a half away from zero, to_chars to the even neighbour.
bool IsExactHalf(double a, int precision)
{
    char near[40];
    const auto shortResult =
        std::to_chars(near, near + sizeof near, a, std::chars_format::scientific, precision + 2);
    char digits[40];
    int count = 0;
    int exponent = 0;
    ReadScientific(near, shortResult.ptr, digits, count, exponent);
    // A half shows as 5 followed by zeros; anything else rounds plainly.
    if (count < precision + 3 || digits[precision] != '5' || digits[precision + 1] != '0' ||
        digits[precision + 2] != '0')
        return false;
    // The exact expansion of a double has at most 767 significant digits.
    static thread_local char exact[800];
    const auto exactResult =
        std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, 780);
    const char* p = exact;
    int index = 0;
    for (; p < exactResult.ptr && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        if (index == precision && *p != '5')
            return false;
        if (index > precision && *p != '0')
            return false;
        ++index;
    }
    return true;
}

void StripTrailingZeros(TExtDecimalDigits& form)
{
    while (form.Count > 0 && form.Digits[form.Count - 1] == '0')
        --form.Count;
    if (form.Count == 0)
        form.Exponent = 0;
}

// Rounds to `decimals` places after the point, a half to the even neighbour.
void RoundToDecimals(TExtDecimalDigits& form, int decimals)
{
    if (form.Count == 0)
        return;
    const int keep = form.Exponent + decimals + 1;
    if (keep >= form.Count)
        return;
    if (keep < 0) {
        form.Count = 0;
        form.Exponent = 0;
        return;
    }
    const char first = form.Digits[keep];
    bool up = first > '5';
    if (first == '5') {
        const bool beyondHalf = keep + 1 < form.Count; // no trailing zeros: any digit is non-zero
        const bool lastOdd = keep > 0 && (form.Digits[keep - 1] - '0') % 2 == 1;
        up = beyondHalf || lastOdd;
    }
    form.Count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && form.Digits[i] == '9') {
            form.Digits[i] = '0';
            --i;
        }
        if (i < 0) {
            std::memmove(form.Digits + 1, form.Digits, static_cast<size_t>(form.Count));
            form.Digits[0] = '1';
            ++form.Count;
            form.Exponent += 1;
        } else {
            ++form.Digits[i];
        }
    }
    StripTrailingZeros(form);
}

char DigitAt(const TExtDecimalDigits& form, int index)
{
    return index >= 0 && index < form.Count ? form.Digits[index] : '0';
}

int WriteNonFinite(double x, char* out)
{
    const char* text = std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
    const int length = static_cast<int>(std::strlen(text));
    std::memcpy(out, text, static_cast<size_t>(length));
    return length;
}

int WriteFixed(const TExtDecimalDigits& form, int decimals, char* out)
{
    char* p = out;
    if (form.Negative && form.Count > 0)
        *p++ = '-';
    if (form.Count == 0 || form.Exponent < 0) {
        *p++ = '0';
    } else {
        for (int i = 0; i <= form.Exponent; ++i)
            *p++ = DigitAt(form, i);
    }
    if (decimals > 0) {
        *p++ = '.';
        for (int k = 1; k <= decimals; ++k)
            *p++ = form.Count == 0 ? '0' : DigitAt(form, form.Exponent + k);
    }
    return static_cast<int>(p - out);
}

// Mantissa digits and scale of a plain decimal "[+-]digits[.digits]" (at least one digit, at most
// 19 significant ones); false for anything else.
template <class Char>
bool ReadPlainDecimal(const Char* text, qsizetype size, bool& negative, uint64_t& mantissa, int& scale,
                      int& significant)
{
    qsizetype i = 0;
    negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    mantissa = 0;
    scale = 0;
    significant = 0;
    int digits = 0;
    bool point = false;
    for (; i < size; ++i) {
        const auto c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (point)
                ++scale;
            if (significant > 0 || c != '0') {
                if (++significant > 19)
                    return false;
            }
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0 && scale <= 340;
}

// The value of a number text the way the general reader takes it; the plain forms directly, the
// others (exponents, long digit strings) through the general reader.
template <class Char> bool TryRead(const Char* text, qsizetype size, double& value, bool& general)
{
    value = 0.0;
    general = false;
    qsizetype begin = 0;
    qsizetype end = size;
    while (begin < end && (text[begin] == ' ' || (text[begin] >= 9 && text[begin] <= 13)))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || (text[end - 1] >= 9 && text[end - 1] <= 13)))
        --end;
    bool negative = false;
    uint64_t mantissa = 0;
    int scale = 0;
    int significant = 0;
    if (!ReadPlainDecimal(text + begin, end - begin, negative, mantissa, scale, significant)) {
        general = true;
        return false;
    }
    if (mantissa < ExactMantissaLimit && scale <= ExactPowerLimit) {
        const double magnitude = static_cast<double>(mantissa) / PowersOfTen[scale];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    // Correctly rounded, as the general reader: the digits alone, the scale applied by from_chars.
    char buffer[48];
    char* p = buffer;
    if (negative)
        *p++ = '-';
    const auto written = std::to_chars(p, buffer + 28, mantissa);
    p = written.ptr;
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof buffer, -scale).ptr;
    double parsed = 0.0;
    const auto result = std::from_chars(buffer, p, parsed);
    if (result.ec != std::errc() || !std::isfinite(parsed) || (parsed == 0.0 && mantissa != 0)) {
        general = true;
        return false;
    }
    value = parsed;
    return true;
}

} // namespace ExtNumberCharsDetail

void Ext_DecimalDigitsOf(double x, int precision, TExtDecimalDigits& form)
{
    using namespace ExtNumberCharsDetail;
    form = TExtDecimalDigits();
    if (x == 0.0 || !std::isfinite(x))
        return;
    precision = std::clamp(precision, 1, 17);
    form.Negative = x < 0.0;
    const double a = std::fabs(x);
    char text[40];
    if (precision <= 15 && a >= std::numeric_limits<double>::min()) {
        // The shortest text that reads back as a normal number is, when it has no more digits than
        // asked for, the number rounded to them too: its error is far below half a unit of the
        // last of 15 digits, so no half lies between. It is also much faster than the exact
        // conversion. (A subnormal number has too few bits for this: 4.94e-324 reads back from
        // "5e-324".)
        const auto shortest = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific);
        ReadScientific(text, shortest.ptr, form.Digits, form.Count, form.Exponent);
        if (form.Count <= precision) {
            StripTrailingZeros(form);
            return;
        }
    }
    const auto result =
        std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, precision - 1);
    ReadScientific(text, result.ptr, form.Digits, form.Count, form.Exponent);
    if (IsExactHalf(a, precision)) {
        // to_chars went to the even neighbour; the half goes away from zero. The digits before the
        // half are the truncation, so the rounded-up form is the truncation plus one unit.
        const auto exact =
            std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, precision);
        ReadScientific(text, exact.ptr, form.Digits, form.Count, form.Exponent);
        form.Count = precision;
        int i = precision - 1;
        while (i >= 0 && form.Digits[i] == '9') {
            form.Digits[i] = '0';
            --i;
        }
        if (i < 0) {
            std::memmove(form.Digits + 1, form.Digits, static_cast<size_t>(form.Count));
            form.Digits[0] = '1';
            form.Exponent += 1;
        } else {
            ++form.Digits[i];
        }
    }
    StripTrailingZeros(form);
}

int Ext_FloatToFixedChars(double x, int decimals, char* out)
{
    using namespace ExtNumberCharsDetail;
    if (!std::isfinite(x))
        return WriteNonFinite(x, out);
    decimals = std::clamp(decimals, 0, MaxDecimals);
    TExtDecimalDigits form;
    Ext_DecimalDigitsOf(x, 15, form);
    RoundToDecimals(form, decimals);
    return WriteFixed(form, decimals, out);
}

namespace ExtNumberCharsDetail {

// Most numbers read from data are short decimals: a number that is exactly the nearest double to
// an integer m of at most `precision` digits divided by 10^k (k at most 5) has m's digits as its
// shortest text, and no other m of the same k comes that near (the doubles lie closer together
// than those decimals). The smallest such k gives the general text. False, and nothing written,
// for any other number.
bool TryWriteShortDecimal(double x, int precision, char* out, int& length)
{
    constexpr int MaxShortDecimals = 5;
    const double a = std::fabs(x);
    if (!(a >= 1e-5) || a >= PowersOfTen[precision])
        return false;
    for (int k = 0; k <= MaxShortDecimals; ++k) {
        const double m = std::nearbyint(a * PowersOfTen[k]);
        if (m >= PowersOfTen[precision])
            return false;
        if (m / PowersOfTen[k] != a)
            continue;
        const auto digits = static_cast<uint64_t>(m);
        const auto unit = static_cast<uint64_t>(PowersOfTen[k]);
        char* p = out;
        if (x < 0.0)
            *p++ = '-';
        p = std::to_chars(p, p + 20, digits / unit).ptr;
        if (k > 0) {
            *p++ = '.';
            uint64_t fraction = digits % unit;
            for (int i = k - 1; i >= 0; --i) {
                p[i] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            p += k;
        }
        length = static_cast<int>(p - out);
        return true;
    }
    return false;
}

} // namespace ExtNumberCharsDetail

int Ext_FloatToGeneralChars(double x, int precision, char* out)
{
    using namespace ExtNumberCharsDetail;
    if (!std::isfinite(x))
        return WriteNonFinite(x, out);
    precision = std::clamp(precision, 1, 15);
    if (int length = 0; TryWriteShortDecimal(x, precision, out, length))
        return length;
    TExtDecimalDigits form;
    Ext_DecimalDigitsOf(x, precision, form);
    if (form.Count == 0) {
        out[0] = '0';
        return 1;
    }
    if (form.Exponent < -5 || form.Exponent >= precision) {
        char* p = out;
        if (form.Negative)
            *p++ = '-';
        *p++ = form.Digits[0];
        if (form.Count > 1) {
            *p++ = '.';
            std::memcpy(p, form.Digits + 1, static_cast<size_t>(form.Count - 1));
            p += form.Count - 1;
        }
        *p++ = 'E';
        p = std::to_chars(p, p + 8, form.Exponent).ptr;
        return static_cast<int>(p - out);
    }
    return WriteFixed(form, std::max(0, form.Count - 1 - form.Exponent), out);
}

bool Ext_TryCharsToFloat(QStringView text, double& value)
{
    for (QChar c : text) {
        // Other blanks and digits than the ASCII ones are the general reader's to judge.
        if (c.unicode() >= 0x80)
            return Ext_TryStrToFloat(text.toString(), value);
    }
    bool general = false;
    if (ExtNumberCharsDetail::TryRead(text.utf16(), text.size(), value, general))
        return true;
    return general && Ext_TryStrToFloat(text.toString(), value);
}

bool Ext_TryCharsToFloat(QLatin1StringView text, double& value)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return Ext_TryStrToFloat(QString(text), value);
    }
    bool general = false;
    if (ExtNumberCharsDetail::TryRead(text.data(), text.size(), value, general))
        return true;
    return general && Ext_TryStrToFloat(QString(text), value);
}

bool Ext_IsShortDecimal(QLatin1StringView text)
{
    bool negative = false;
    uint64_t mantissa = 0;
    int scale = 0;
    int significant = 0;
    return ExtNumberCharsDetail::ReadPlainDecimal(text.data(), text.size(), negative, mantissa, scale,
                                                  significant) &&
           significant <= 15 && scale <= 15;
}
