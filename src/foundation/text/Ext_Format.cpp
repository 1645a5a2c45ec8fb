/*
 * Fills the placeholders of a format text from a list of variants in a single pass from left to
 * right. Ext_Format reads "%[index:][-][width][.precision]type" into a Spec, picks the argument
 * and passes both to FormatOne, which converts the value, applies the precision and then pads to
 * the width. A running argument index links the placeholders, so their order matters unless one
 * names its index. A placeholder that cannot be parsed or has no argument stays in the result as
 * written, and failed conversions are caught here instead of reaching the caller.
 */
#include "foundation/text/Ext_Format.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"

#include <algorithm>
#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace ExtFormatDetail {

// Inserts the user's thousands separator into the integer digits of a fixed-notation text.
QString GroupThousands(const QString& fixed, QChar decimalSeparator, QChar thousandSeparator)
{
    qsizetype start = fixed.startsWith(u'-') ? 1 : 0;
    qsizetype point = fixed.indexOf(u'.');
    if (point < 0)
        point = fixed.size();
    QString integer = fixed.mid(start, point - start);
    QString grouped;
    const qsizetype n = integer.size();
    // A separator goes in wherever the number of digits still to come is a multiple of three:
    // "1234567" has n = 7, so it falls before i = 1 and i = 4. The test i > 0 keeps "123" from
    // starting with one.
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0 && !thousandSeparator.isNull())
            grouped += thousandSeparator;
        grouped += integer[i];
    }
    QString result = fixed.left(start) + grouped;
    if (point < fixed.size())
        result += decimalSeparator + fixed.mid(point + 1);
    return result;
}

// "-d.dddE+ddd": precision significant digits, an exponent of at least three digits.
QString ExponentText(double value, int precision)
{
    if (!std::isfinite(value))
        return Ext_FloatToStrDot(value);
    // The 'E' format counts digits after the point, hence precision - 1. With precision 4, 1234.5
    // has three decimals and the exponent "+03", which is padded below to "+003".
    QString text = QString::number(value, 'E', precision - 1);
    const qsizetype e = text.indexOf(u'E');
    if (e < 0 || e + 2 > text.size())
        return text;
    QString exponent = text.mid(e + 2);
    while (exponent.size() < 3)
        exponent.prepend(u'0');
    return text.left(e + 2) + exponent;
}

// -1 in Index, Width or Precision means "not given". Precision 0 is a real value, so the defaults
// in FormatOne depend on this difference.
struct Spec
{
    int Index = -1;
    bool Left = false;
    int Width = -1;
    int Precision = -1;
    QChar Type;
};

bool ArgToDouble(const TWVariant& arg, double& value)
{
    try {
        value = arg.ToDouble();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ArgToInt(const TWVariant& arg, qint64& value)
{
    // Refusing these types keeps an integer placeholder from silently dropping a fraction:
    // FormatOne then writes 2.5 as its plain text.
    if (arg.Type() == TWVarType::Double || arg.Type() == TWVarType::Date)
        return false;
    try {
        value = arg.ToInt64();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString ArgText(const TWVariant& arg)
{
    try {
        return arg.ToString();
    } catch (const std::exception&) {
        return QString();
    }
}

QString FormatOne(const Spec& spec, const TWVariant& arg)
{
    const TWFormatSettings& settings = UserFormatSettings();
    const QChar type = spec.Type.toLower();
    qint64 integer = 0;
    double real = 0.0;
    QString text;
    if (type == u's') {
        text = ArgText(arg);
        if (spec.Precision >= 0 && text.size() > spec.Precision)
            text.truncate(spec.Precision);
    } else if (type == u'd' || type == u'u' || type == u'x' || type == u'p') {
        if (!ArgToInt(arg, integer))
            return ArgText(arg);
        bool negative = false;
        if (type == u'd') {
            negative = integer < 0;
            // Negating as unsigned also works for the lowest qint64, whose positive counterpart
            // does not fit the signed type.
            text = QString::number(negative ? -static_cast<quint64>(integer) : static_cast<quint64>(integer));
        } else if (type == u'u') {
            text = QString::number(static_cast<quint64>(static_cast<uint32_t>(integer)));
        } else {
            // Narrower types are cut to 32 bits so that sign extension does not show: -1 gives
            // FFFFFFFF, but sixteen F digits when the variant is 64 bits wide.
            const quint64 bits = arg.Type() == TWVarType::Int64 || arg.Type() == TWVarType::UInt64
                                     ? static_cast<quint64>(integer)
                                     : static_cast<quint64>(static_cast<uint32_t>(integer));
            text = QString::number(bits, 16).toUpper();
            if (type == u'p')
                text = text.rightJustified(8, u'0');
        }
        if (spec.Precision > text.size())
            text = text.rightJustified(spec.Precision, u'0');
        // The sign is added after the zero padding, so the precision counts digits only: -42 with
        // "%.5d" becomes "-00042".
        if (negative)
            text.prepend(u'-');
    } else {
        if (!ArgToDouble(arg, real))
            return ArgText(arg);
        if (type == u'e') {
            text = ExponentText(real, spec.Precision < 0 ? 15 : qBound(1, spec.Precision, 18));
            text.replace(u'.', settings.DecimalSeparator);
        } else if (type == u'f') {
            text = Ext_FloatToStrFixedDot(real, spec.Precision < 0 ? 2 : qMin(spec.Precision, 18));
            text.replace(u'.', settings.DecimalSeparator);
        } else if (type == u'g') {
            text = Ext_FloatToStrPrecisionDot(real, spec.Precision <= 0 ? 15 : spec.Precision);
            text.replace(u'.', settings.DecimalSeparator);
        } else { // n, m
            // GroupThousands sets the decimal separator itself. Replacing "." afterwards, as the
            // other branches do, would also hit a thousands separator that is a point.
            text = GroupThousands(Ext_FloatToStrFixedDot(real, spec.Precision < 0 ? 2 : qMin(spec.Precision, 18)),
                                  settings.DecimalSeparator, settings.ThousandSeparator);
        }
    }
    // The width is a minimum; longer text is not cut.
    if (spec.Width > text.size())
        text = spec.Left ? text.leftJustified(spec.Width, u' ') : text.rightJustified(spec.Width, u' ');
    return text;
}

bool IsFormatType(QChar c)
{
    static const QString types = u"sduxefgnmpSDUXEFGNMP"_s;
    return types.contains(c);
}

} // namespace ExtFormatDetail

QString Ext_Format(const QString& format, const TWVariants& args)
{
    using namespace ExtFormatDetail;
    QString result;
    result.reserve(format.size() + 16);
    qsizetype argIndex = 0;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c != u'%') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == u'%') {
            result += u'%';
            i += 2;
            continue;
        }
        const qsizetype start = i;
        ++i;
        Spec spec;
        // Reads a width or precision, either as digits or as "*", which takes the next argument.
        // Absent digits leave target unchanged and still count as success; only a "*" without a
        // usable integer argument fails. The cap of 4096 also keeps value * 10 from overflowing.
        auto readNumber = [&](int& target) -> bool {
            if (i < n && format[i] == u'*') {
                ++i;
                qint64 v = 0;
                if (argIndex < static_cast<qsizetype>(args.size()) && ArgToInt(args[argIndex], v)) {
                    target = static_cast<int>(std::clamp<qint64>(v, -1, 4096));
                    ++argIndex;
                    return true;
                }
                return false;
            }
            bool any = false;
            int value = 0;
            while (i < n && format[i].isDigit()) {
                value = qMin(value * 10 + format[i].digitValue(), 4096);
                ++i;
                any = true;
            }
            if (any)
                target = value;
            return true;
        };
        // Optional "index:" — digits followed by a colon.
        qsizetype j = i;
        while (j < n && format[j].isDigit())
            ++j;
        if (j > i && j < n && format[j] == u':') {
            spec.Index = format.mid(i, j - i).toInt();
            i = j + 1;
        } else if (i < n && format[i] == u'*' && i + 1 < n && format[i + 1] == u':') {
            int idx = -1;
            readNumber(idx);
            spec.Index = idx;
            ++i;
        }
        if (i < n && format[i] == u'-') {
            spec.Left = true;
            ++i;
        }
        bool ok = readNumber(spec.Width);
        if (ok && i < n && format[i] == u'.') {
            ++i;
            // A point without digits means precision 0, so "%.f" writes no decimals.
            spec.Precision = 0;
            ok = readNumber(spec.Precision);
        }
        if (!ok || i >= n || !IsFormatType(format[i])) {
            // Not a placeholder after all: keep the text as written.
            result += format.mid(start, (i < n ? i + 1 : n) - start);
            // The character that ended the parse has been copied too, so scanning resumes behind
            // it.
            i = i < n ? i + 1 : n;
            continue;
        }
        spec.Type = format[i];
        ++i;
        // An index moves the running position as well: in "%1:s %s" the second placeholder takes
        // argument 2, counted from 0.
        if (spec.Index >= 0)
            argIndex = spec.Index;
        if (argIndex < 0 || argIndex >= static_cast<qsizetype>(args.size())) {
            result += format.mid(start, i - start);
            continue;
        }
        result += FormatOne(spec, args[argIndex]);
        ++argIndex;
    }
    return result;
}
