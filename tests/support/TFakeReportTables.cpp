/*
 * Produces predictable report tables for tests: the number in the report element's name sets how
 * many data lines are written, and both writers number them from 1.
 */
#include "TFakeReportTables.h"

#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"

using namespace Qt::StringLiterals;

namespace TFakeReportTablesDetail {

// Drops the first character and reads the rest as a number: "R3" gives 3, while "R" or "Rx" gives
// 0 and so no data lines.
int LinesOf(const TWClass_GraphicElementar& report)
{
    return report.Basic() ? report.Basic()->ElementName().mid(1).toInt() : 0;
}

} // namespace TFakeReportTablesDetail

void TFakeReportTables::AddAGSLines(const TWClass_GraphicElementar& report, QStringList& lines, bool isAGS40,
                                    int32_t& columnCounter) const
{
    const int count = TFakeReportTablesDetail::LinesOf(report);
    const QString name = report.Basic()->ElementName();
    lines << u"\"**"_s + name + u'"' << u"\"*NAME\",\"*DEPTH\""_s << u"\"<UNITS>\",\"m\""_s;
    if (isAGS40)
        lines << u"\"TYPE\",\"X\",\"2DP\""_s;
    for (int i = 1; i <= count; ++i)
        lines << u"\""_s + name + u" line "_s + QString::number(i) + u"\",\"1.50\""_s;
    // Set, not added to: the table has the two columns NAME and DEPTH however many lines it holds.
    columnCounter = 2;
}

int32_t TFakeReportTables::WriteToExcel(const TWClass_GraphicElementar& report, TExcelAdapter& adapter,
                                        int32_t startRow) const
{
    const int count = TFakeReportTablesDetail::LinesOf(report);
    const QString name = report.Basic()->ElementName();
    int32_t row = startRow;
    // The header is written only at row 0 and moves the data down by one. "R2" from row 0 fills
    // rows 1 and 2 and returns 3; from row 5 it fills 5 and 6 and returns 7, the next free row.
    if (row == 0) {
        adapter.SetHeaderCell(0, 0, u"Name"_s);
        adapter.SetHeaderCell(0, 1, u"Depth"_s);
        adapter.SetColumnWidth(0, 20);
        ++row;
    }
    for (int i = 1; i <= count; ++i, ++row) {
        adapter.SetCell(row, 0, QString(name + u" line "_s + QString::number(i)));
        adapter.SetCell(row, 1, 1.5 * i);
    }
    return row;
}
