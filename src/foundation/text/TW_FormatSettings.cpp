/*
 * Keeps the number and date settings in one process-wide object and fills it from a locale.
 * InitUserFormatSettings writes the separators and the short date picture first, then
 * InitLocalDateOrder derives the part order and the pattern from that picture. Code that changes
 * ShortDateFormat directly has to call InitLocalDateOrder again, or the two drift apart.
 * TWFormatSettingsScope swaps the whole object, derived fields included.
 */
#include "foundation/text/TW_FormatSettings.h"

#include <QLocale>

using namespace Qt::StringLiterals;

TWFormatSettings& UserFormatSettings()
{
    static TWFormatSettings settings;
    return settings;
}

void InitLocalDateOrder()
{
    TWFormatSettings& settings = UserFormatSettings();
    const QString& format = settings.ShortDateFormat;
    // Index of the first letter of each part, addressed by TLocalDatePart; -1 means not found.
    qsizetype positions[3] = {-1, -1, -1};
    QChar quote;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Letters inside quotes are literal text and must not count as date parts.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        const char16_t lower = c.toLower().unicode();
        const int part = lower == u'd' ? ldp_Day : lower == u'm' ? ldp_Month : lower == u'y' ? ldp_Year : -1;
        if (part >= 0 && positions[part] < 0)
            positions[part] = i;
    }
    std::array<TLocalDatePart, 3> order{ldp_Day, ldp_Month, ldp_Year};
    // Sorts the parts by position. For "yyyy/mm/dd" the positions are day 8, month 5, year 0,
    // which gives year, month, day and the pattern "YYYY/MM/DD".
    if (positions[0] >= 0 && positions[1] >= 0 && positions[2] >= 0) {
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                if (positions[order[b]] < positions[order[a]])
                    std::swap(order[a], order[b]);
    }
    settings.LocalDateOrder = order;
    QString pattern;
    for (TLocalDatePart part : order) {
        if (!pattern.isEmpty())
            pattern += u'/';
        pattern += part == ldp_Day ? u"DD"_s : part == ldp_Month ? u"MM"_s : u"YYYY"_s;
    }
    settings.LocalDatePattern = pattern;
}

void InitUserFormatSettings(const QLocale& locale)
{
    if (locale.language() == QLocale::C) {
        InitLocalDateOrder();
        return;
    }
    TWFormatSettings& settings = UserFormatSettings();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A separator of any other length does not fit the QChar field, so the previous one stays.
    if (decimal.size() == 1)
        settings.DecimalSeparator = decimal.front();
    if (group.size() == 1 && group.front() != settings.DecimalSeparator)
        settings.ThousandSeparator = group.front();
    // The short date's order and separator; its widths are the program's own (two digits for day
    // and month, four for the year).
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString picture;
    QChar separator;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        const char16_t lower = c.toLower().unicode();
        const QString part = lower == u'd'   ? u"dd"_s
                             : lower == u'm' ? u"mm"_s
                             : lower == u'y' ? u"yyyy"_s
                                             : QString();
        if (!part.isEmpty()) {
            // Repeated letters add their part once: "M/d/yy" becomes "mm/dd/yyyy".
            if (!picture.contains(part.front())) {
                if (!picture.isEmpty())
                    picture += u'/';
                picture += part;
            }
        } else if (separator.isNull() && !c.isLetterOrNumber() && !c.isSpace() && c != u'\'' && c != u',') {
            separator = c;
        }
    }
    // Ten characters mean all three parts are present: 2 + 2 + 4 digits and two slashes. Otherwise
    // format and separator both stay unchanged.
    if (picture.size() == 10 && !separator.isNull()) {
        settings.ShortDateFormat = picture;
        settings.DateSeparator = separator;
    }
    const QString time = locale.timeFormat(QLocale::ShortFormat);
    for (const QChar c : time) {
        if (!c.isLetterOrNumber() && !c.isSpace()) {
            settings.TimeSeparator = c;
            break;
        }
    }
    InitLocalDateOrder();
}

// The copy into FSaved is made before the body overwrites the settings, so nested scopes unwind
// correctly in reverse order.
TWFormatSettingsScope::TWFormatSettingsScope(const TWFormatSettings& settings) : FSaved(UserFormatSettings())
{
    UserFormatSettings() = settings;
}

TWFormatSettingsScope::~TWFormatSettingsScope()
{
    UserFormatSettings() = FSaved;
}
