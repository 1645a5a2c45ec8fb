/*
 * Reads named minute offsets from a text and appends a measurement record for each of them,
 * counted from a start moment. ReadIntervalText supplies the intervals and IntervalStart the
 * start, and AppendIntervalRecords takes both. Moments are day numbers with the time as a
 * fraction, so 1440 minutes or 86400 seconds make 1.
 */
#include "editor/measurementeditor/TMesEditIntervals.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QDir>

#include <cmath>

using namespace Qt::StringLiterals;

std::vector<TMesEditInterval> ReadIntervalText(const QString& text)
{
    std::vector<TMesEditInterval> intervals;
    TBorlexStringList lines;
    lines.SetText(text);
    for (int i = 0; i < lines.Count(); ++i) {
        const QStringList fields = lines[i].split(u';');
        if (fields.size() < 2)
            continue;
        const QString minutes = fields[0].trimmed();
        const QString name = fields[1].trimmed();
        bool ok = false;
        // A negative offset is accepted: "-15;before" becomes a record 15 minutes ahead of the
        // start.
        const int offset = minutes.toInt(&ok);
        if (minutes.isEmpty() || name.isEmpty() || !ok)
            continue;
        intervals.push_back({offset, name});
    }
    return intervals;
}

std::vector<TMesEditInterval> LoadIntervalFile(const QString& fileName)
{
    return ReadIntervalText(LoadTextFromFile(fileName));
}

QString ShortIntervalFileName(const QString& fileName)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    if (shown.size() < 40)
        return shown;
    const QChar separator = QDir::separator();
    QStringList parts = shown.split(separator, Qt::SkipEmptyParts);
    // With three parts or fewer the dots would replace no folder, so the name stays whole.
    if (parts.size() < 4)
        return shown;
    // Splitting with SkipEmptyParts loses a leading separator, so it is put back here.
    const QString lead = shown.startsWith(separator) ? QString(separator) : QString();
    return lead + parts.first() + separator + u"..."_s + separator + parts[parts.size() - 2] + separator +
           parts.last();
}

double IntervalStart(double date, const QString& timeText)
{
    const double day = std::floor(date);
    const QString text = timeText.trimmed();
    bool hoursOk = false;
    bool minutesOk = false;
    // The digits are taken by position: "07:45" gives 465 / 1440 of a day, but "7:45" yields "7:",
    // which is no number, and so midnight.
    const int hours = text.left(2).toInt(&hoursOk);
    const int minutes = text.mid(3, 2).toInt(&minutesOk);
    if (!hoursOk || !minutesOk || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return day;
    return day + (hours * 60 + minutes) / 1440.0;
}

int AppendIntervalRecords(const TWClass_MeasurementDataType& dataType, const QString& invid,
                          const std::vector<TMesEditInterval>& intervals, int lastIndex, double start,
                          const std::vector<std::pair<QString, QString>>& presets, TWClass_Table& table)
{
    int count = 0;
    // The start in whole seconds, so that every offset lands on its minute exactly.
    const double startSeconds = std::round(start * 86400.0);
    // A lastIndex past the end stops at the last interval; a negative one appends nothing.
    for (int i = 0; i <= lastIndex && i < int(intervals.size()); ++i) {
        TWClass_Record* record = table.AppendRecord();
        record->SetValue(MesFld_INVID, invid);
        record->MES_SetINVTYPEFromID();
        record->SetValue(MesFld_SMPNAME, intervals[size_t(i)].Name);
        // A start of 45292.25 with an offset of 90 minutes gives 45292.3125, which is 07:30.
        dataType.EDIT_SetRecordTimeStamp(*record, (startSeconds + intervals[size_t(i)].Minutes * 60.0) / 86400.0);
        // The presets come last, so one that names a field set above replaces that value.
        for (const auto& [field, value] : presets) {
            if (value.isEmpty())
                continue;
            const qsizetype index = record->FindFieldIndex(field);
            const TWClass_FieldDef* def = index < 0 ? nullptr : record->FindFieldDef(field);
            if (!def)
                continue;
            // Only numeric fields have their separator changed; a comma in a text preset is kept
            // as typed.
            record->SetValue(index, def->IsNumeric() ? Ext_DecimalSeparatorToDot(value) : value);
        }
        ++count;
    }
    return count;
}
