#include "foundation/text/Ext_Numbers.h"

#include "foundation/text/TW_FormatSettings.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ExtNumbersDetail {

// Rewrites the C exponent form ("1.5e-06", "1e+20") into "1.5E-6", "1E20".
QString TidyExponent(const QString& text)
{
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    QString sign;
    if (exponent.startsWith(u'-'))
        sign = u"-"_s;
    if (exponent.startsWith(u'-') || exponent.startsWith(u'+'))
        exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return mantissa + u'E' + sign + exponent;
}

const QDate& DateBase()
{
    static const QDate base(1899, 12, 30);
    return base;
}

} // namespace ExtNumbersDetail

QString Ext_FloatToStrDot(double x)
{
    if (std::isnan(x))
        return u"NAN"_s;
    if (std::isinf(x))
        return x > 0 ? u"INF"_s : u"-INF"_s;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    QString text = QString::fromLatin1(buffer);
    if (text == u"-0"_s)
        text = u"0"_s;
    return ExtNumbersDetail::TidyExponent(text);
}

QString Ext_FloatToStrLocal(double x)
{
    QString text = Ext_FloatToStrDot(x);
    const QChar separator = UserFormatSettings().DecimalSeparator;
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

bool Ext_TryStrToFloat(const QString& text, double& value)
{
    value = 0.0;
    QString t = text.trimmed();
    t.replace(u',', u'.');
    if (t.isEmpty())
        return false;
    // Only plain decimal forms: no hexadecimal floats, no "inf"/"nan" words.
    for (QChar c : t) {
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E'))
            return false;
    }
    const QByteArray bytes = t.toLatin1();
    char* end = nullptr;
    const double parsed = std::strtod(bytes.constData(), &end);
    if (end != bytes.constData() + bytes.size())
        return false;
    value = parsed;
    return true;
}

double Ext_StrToFloatOrZero(const QString& text)
{
    double value = 0.0;
    return Ext_TryStrToFloat(text, value) ? value : 0.0;
}

bool Ext_TryStrToInt64(const QString& text, qint64& value)
{
    value = 0;
    QString t = text.trimmed();
    bool ok = false;
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t.remove(0, 1);
    }
    if (t.startsWith(u'$'))
        value = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(u"0x"_s, Qt::CaseInsensitive))
        value = t.mid(2).toLongLong(&ok, 16);
    else if (!t.isEmpty() && t.front().isDigit())
        value = t.toLongLong(&ok, 10);
    if (!ok) {
        value = 0;
        return false;
    }
    if (negative)
        value = -value;
    return true;
}

QString Ext_DateTimeToStrLocal(double dateTime)
{
    const TWFormatSettings& settings = UserFormatSettings();
    const double days = std::trunc(dateTime);
    const QDate date = ExtNumbersDetail::DateBase().addDays(static_cast<qint64>(days));
    const qint64 ms = std::llround(std::fabs(dateTime - days) * 86400000.0);
    const QString sep(settings.DateSeparator);
    QString text = QString::asprintf("%02d", date.day()) + sep + QString::asprintf("%02d", date.month()) + sep +
                   QString::asprintf("%04d", date.year());
    if (ms != 0) {
        const qint64 seconds = ms / 1000;
        const QString tsep(settings.TimeSeparator);
        text += u' ' + QString::asprintf("%02lld", seconds / 3600) + tsep +
                QString::asprintf("%02lld", (seconds / 60) % 60) + tsep + QString::asprintf("%02lld", seconds % 60);
    }
    return text;
}

bool Ext_TryStrToDateTime(const QString& text, double& dateTime)
{
    dateTime = 0.0;
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    const QString datePart = blank < 0 ? t : t.left(blank);
    const QString timePart = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
    QString normalized = datePart;
    normalized.replace(UserFormatSettings().DateSeparator, u'.');
    normalized.replace(u'/', u'.');
    const QStringList parts = normalized.split(u'.');
    if (parts.size() != 3)
        return false;
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    const int year = parts[2].toInt(&okYear);
    const QDate date(year, month, day);
    if (!okDay || !okMonth || !okYear || !date.isValid())
        return false;
    double fraction = 0.0;
    if (!timePart.isEmpty()) {
        QString tnorm = timePart;
        tnorm.replace(UserFormatSettings().TimeSeparator, u':');
        const QStringList tparts = tnorm.split(u':');
        if (tparts.size() < 2 || tparts.size() > 4)
            return false;
        int values[4] = {0, 0, 0, 0};
        for (qsizetype i = 0; i < tparts.size(); ++i) {
            bool ok = false;
            values[i] = tparts[i].toInt(&ok);
            if (!ok)
                return false;
        }
        const QTime time(values[0], values[1], values[2], values[3]);
        if (!time.isValid())
            return false;
        fraction = time.msecsSinceStartOfDay() / 86400000.0;
    }
    const double days = static_cast<double>(ExtNumbersDetail::DateBase().daysTo(date));
    dateTime = days >= 0 ? days + fraction : days - fraction;
    return true;
}
