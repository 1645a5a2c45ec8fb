#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

class QLocale;

// The parts of a date in the order of the user's short date format.
enum TLocalDatePart : uint8_t
{
    ldp_Day,
    ldp_Month,
    ldp_Year,
};

// The user's number and date settings. Every locale-sensitive helper reads its separators here,
// never from the C locale of the process; file forms always use ".".
// Date and time pictures use d, m, y, h, n, s and z; "/" stands for DateSeparator and ":" for
// TimeSeparator.
struct TWFormatSettings
{
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    // Set from ShortDateFormat by InitLocalDateOrder; day, month, year until then.
    std::array<TLocalDatePart, 3> LocalDateOrder{ldp_Day, ldp_Month, ldp_Year};
    // "DD", "MM" and "YYYY" in LocalDateOrder, joined by "/".
    QString LocalDatePattern = QStringLiteral("DD/MM/YYYY");
};

// The process-wide settings (main thread only).
TWFormatSettings& UserFormatSettings();

// Derives the local date order and pattern from the user's short date format. A format that
// does not name all of day, month and year leaves day, month, year.
void InitLocalDateOrder();

// Takes the separators and the order of the short date from the locale (the user's: the
// program starts with the system locale), then derives the local date order. The C locale
// names no such forms: it keeps the settings as they are.
void InitUserFormatSettings(const QLocale& locale);

// Replaces the user's settings for the lifetime of the object (tests, single calls with other
// separators); the previous settings come back on destruction.
class TWFormatSettingsScope
{
public:
    explicit TWFormatSettingsScope(const TWFormatSettings& settings);
    ~TWFormatSettingsScope();
    TWFormatSettingsScope(const TWFormatSettingsScope&) = delete;
    TWFormatSettingsScope& operator=(const TWFormatSettingsScope&) = delete;

private:
    TWFormatSettings FSaved;
};
