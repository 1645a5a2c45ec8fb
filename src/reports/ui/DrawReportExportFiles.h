#pragma once

class TWClass_DrawReport;

// The report element's own exports, asked for in the save dialog. Both write only when the
// element has content and a name was chosen; a file that cannot be written raises 1709 naming it
// and leaves what stood there. True when a file was written.

// The content into the first sheet of a new workbook, which is then opened.
bool DrawReportExportExcel(TWClass_DrawReport& report);
// The headings and lines as CSV, separated by the user's list separator.
bool DrawReportExportCSV(TWClass_DrawReport& report);
