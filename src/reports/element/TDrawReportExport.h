#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

class TExcelAdapter;
class TWClass_DrawReport;

// What leaves the program of a report element's content: headings, sheets, separated text, CSV
// files and JSON lines. None of them changes the element.

// The heading of every column: its name, else its title, else its text macro without "$"; line
// breaks become blanks; empty headings are left out.
void DrawReportColumnHeaders(const TWClass_DrawReport& report, QStringList& list);
// The content into the sheet of the index from the start row (the headings first when that is
// 0): numbers of numeric columns as numbers with as many decimals as they show, dates of date
// columns as dates, the rest as text, each cell aligned as it is drawn; the columns fitted.
// Answers the row after the last one written, -1 without content.
int32_t DrawReportWriteSheet(const TWClass_DrawReport& report, int32_t sheetIndex, int32_t startRow,
                             const QStringList& headings, TExcelAdapter& adapter);
// DrawReportWriteSheet with the report's headings; the start row unchanged without content.
int32_t DrawReportExportToSheet(const TWClass_DrawReport& report, TExcelAdapter& adapter, int32_t sheetIndex,
                                int32_t startRow);
// The headings joined by the separator (always a line), then one line per content line.
void DrawReportToLines(const TWClass_DrawReport& report, QStringList& list, QChar separator);
// The content as JSON lines: the value definitions of the columns and the values of the lines
// (with the header's switch), else the plain lines.
void DrawReportAsJSONLines(const TWClass_DrawReport& report, QStringList& list);
// The headings and lines as a CSV file: UTF-8 with a byte-order mark, lines ended by CR LF,
// fields holding the separator, a double quote or a line break quoted. Nothing without content;
// a file that cannot be written raises 1709 naming it and leaves what stood there.
void DrawReportWriteCSV(const TWClass_DrawReport& report, const QString& fileName, QChar separator);
