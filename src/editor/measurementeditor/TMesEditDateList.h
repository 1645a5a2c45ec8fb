#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_MeasurementDataType;
class TWClass_Record;
class TWClass_Table;

// The dates of a multiple add, always in chronological order, each once: entered one by one or read
// from a date list file (one date a line, in the user's date order, day and month of two digits,
// the year of four, each followed by one separator).
class TMesEditDateList
{
public:
    // The date (its day) with its display text; the index it has. A date in the list already is not
    // added again; 0 and less is no date (-1).
    int Add(double date);
    // Removes the entry; the index to select then: the previous one, the first without one, -1 for
    // an empty list.
    int Remove(int index);
    void Clear() { FEntries.clear(); }
    int Count() const { return int(FEntries.size()); }
    int IndexOf(double date) const;
    // The day of the entry; its display text (10 characters at most).
    double Date(int index) const;
    QString Display(int index) const;
    QStringList Displays() const;

    // The date list file's text: the display texts, a line each.
    QString FileText() const;
    // The dates of a date list file's text added (merged with those in the list); the number of
    // lines that hold no date. Empty lines are passed over.
    int ReadFileText(const QString& text);
    // The date list file read (by its byte-order mark, else in the legacy code page) and written (in
    // the legacy code page, CR LF, no mark); EBorlexError naming the file when that fails.
    int LoadFile(const QString& fileName);
    void SaveFile(const QString& fileName) const;

private:
    // "YYYYMMDD" followed by the display text.
    QStringList FEntries;
};

// A sample time typed for a multiple add: hours and minutes, optionally seconds and milliseconds,
// at their fixed places ("hh:mm", "hh:mm:ss", "hh:mm:ss.zzz"); an empty text is midnight. False for
// a text that is no such time.
bool MultiAddTimeOfText(const QString& text, double& time);

// The records of one measuring point for a multiple add, appended to the table (its structure the
// data type's complete field list): per date, a copy of the presets (when there are any), the INVID
// and its investigation type, the sample name (the presets' when set, else defaultName) and the
// date plus the time. The number of records appended.
int AppendMultiAddRecords(const TWClass_MeasurementDataType& dataType, const TWClass_Record* presets,
                          const QString& invid, const QString& defaultName, const TMesEditDateList& dates,
                          double time, TWClass_Table& table);
