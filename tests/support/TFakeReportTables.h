#pragma once

#include "graphics/documents/hooks/IBorlexReportTables.h"

// A report subsystem for tests: a report element named "R<n>" gives n data lines. AGS: a group
// line, two heading lines (and a units line in AGS 4.0), then one line per data line. Sheets: the
// header "Name", "Depth" when written from row 0, then rows "R<n> line <i>", 1.5 * i.
class TFakeReportTables : public IBorlexReportTables
{
public:
    void AddAGSLines(const TWClass_GraphicElementar& report, QStringList& lines, bool isAGS40,
                     int32_t& columnCounter) const override;
    int32_t WriteToExcel(const TWClass_GraphicElementar& report, TExcelAdapter& adapter,
                         int32_t startRow) const override;
};
