#pragma once

#include <cstdint>

// Where the spreadsheet export of a layout's table reports goes.
enum TExcelTarget : uint8_t
{
    // No spreadsheet export.
    ExcelTarget_None = 0,
    // Every report of the layout on its own sheet of one workbook.
    ExcelTarget_OneLayoutReportTabs = 1,
    // The reports of the layout, repeated for every object of a query result, one after the other
    // on the first sheet of one workbook.
    ExcelTarget_SFrameOneFile = 2,
    // One workbook per object of a query result.
    ExcelTarget_SFrameManyFiles = 3,
};
