/*
 * Both methods scan the lines in order and stop at the first matching name, so later duplicates
 * stay unread and unchanged.
 */
#include "commands/TDigitizeData.h"

QString TDigitizeData::FieldValue(const QString& name) const
{
    for (const QString& line : FieldValues) {
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without "=" or starting with it; the first "=" splits, so "A=b=c" gives
        // "b=c".
        if (equals > 0 && line.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return QString();
}

void TDigitizeData::SetFieldValue(const QString& name, const QString& value)
{
    for (QString& line : FieldValues) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            line = name + u'=' + value;
            return;
        }
    }
    FieldValues.append(name + u'=' + value);
}
