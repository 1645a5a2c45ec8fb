#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The match table of the agency's layer comparison, without a window: its columns, its rows from
// the pairs of matched objects (A then B) and the log file of it.
class TVEZOPlenkCompareTable
{
public:
    // The field names of A's layer and of B's layer (each after its first "."), with "=" between.
    static QStringList Columns(const QStringList& fieldsA, const QStringList& fieldsB);
    // One row per pair: A's field values, "=", B's field values. The results come in pairs; fewer
    // than two give no row, and an unpaired last result is left out.
    static QList<QStringList> Rows(const QList<QStringList>& resultValues);
    // The log: the captions joined by ",", then one line per row joined by ",".
    static QString LogText(const QStringList& columns, const QList<QStringList>& rows);
    // Writes the log atomically (UTF-8); a failure gives 11404 with the name and no partial file.
    static void SaveLog(const QString& fileName, const QString& text);
};
