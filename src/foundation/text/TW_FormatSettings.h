#pragma once

#include <QChar>
#include <QString>

// The user's number and date settings. Every locale-sensitive helper reads its separators here,
// never from the C locale of the process; file forms always use ".".
struct TWFormatSettings
{
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
};

// The process-wide settings (main thread only).
TWFormatSettings& UserFormatSettings();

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
