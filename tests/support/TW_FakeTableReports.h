#pragma once

#include "graphics/documents/hooks/IBorlexTableReports.h"

#include <QList>
#include <QString>
#include <QStringList>

// Table reports for tests: a plain element stands for the report, and its rows are the ones the
// test gives. The data source and columns it was asked for are kept. For the AGS text and sheets a
// report element named "R<n>" gives n data lines. AGS: a group line, two heading lines (and a units
// line in AGS 4.0), then one line per data line. Sheets: the header "Name", "Depth" when written
// from row 0, then rows "R<n> line <i>", 1.5 * i. Its separated lines are the rows' cells joined by
// the separator; its JSON lines one array of the rows, a row per line.
class TW_FakeTableReports : public IBorlexTableReports
{
public:
    QList<QStringList> Rows;
    mutable QString DataSource;
    mutable QStringList Columns;

    TWClass_GraphicElementar* AddReportElement(TWClass_GraphicGroup& frame,
                                               const QString& dataSourceDescriptor,
                                               const QStringList& columnMacros) const override;
    QList<QStringList> ReportRows(const TWClass_GraphicElementar& report) const override;
    // The rows appended to the table as records, cell by cell in field order.
    void ReportTable(const TWClass_GraphicElementar& report, TWClass_Table& table) const override;
    void ReportLines(const TWClass_GraphicElementar& report, QStringList& lines, QChar separator) const override;
    void ReportJSONLines(const TWClass_GraphicElementar& report, QStringList& lines) const override;
    void AddAGSLines(const TWClass_GraphicElementar& report, QStringList& lines, bool isAGS40,
                     int32_t& columnCounter) const override;
    int32_t WriteToExcel(const TWClass_GraphicElementar& report, TExcelAdapter& adapter,
                         int32_t startRow) const override;
};
