#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TWClass_MeasurementDataType;
class TWClass_Table;

// One line of a time interval file: the offset from the start in whole minutes and the name the
// record takes as its sample name.
struct TMesEditInterval
{
    int Minutes = 0;
    QString Name;
};

// The intervals of a time interval file's text, in its order: lines "minutes;name" whose two fields
// are filled and whose minutes are an integer; any other line is passed over, further fields are
// ignored.
std::vector<TMesEditInterval> ReadIntervalText(const QString& text);
// The same for a file (read by its byte-order mark, else in the legacy code page); EBorlexError
// naming the file when it cannot be read.
std::vector<TMesEditInterval> LoadIntervalFile(const QString& fileName);
// The file name as the dialog's caption shows it: from 40 characters on, its first folder, "...",
// its last folder and the name.
QString ShortIntervalFileName(const QString& fileName);
// The start of the intervals: the date plus the hours and minutes of the time text (its first two
// digits and the two after the separator; seconds are not used; a text that does not read leaves
// midnight).
double IntervalStart(double date, const QString& timeText);
// The records of the intervals from the first to the last index (inclusive) appended to the table:
// the INVID and its investigation type, the interval's name as sample name, the start plus the
// offset (whole seconds), and each preset value (field name, value as typed with the user's
// decimal separator) in its parameter field; presets of fields the table lacks are skipped. The
// number of records appended.
int AppendIntervalRecords(const TWClass_MeasurementDataType& dataType, const QString& invid,
                          const std::vector<TMesEditInterval>& intervals, int lastIndex, double start,
                          const std::vector<std::pair<QString, QString>>& presets, TWClass_Table& table);
