#pragma once

// libxlsxwriter's functions, taken from the library when a grid is first exported as a workbook:
// the start-up never needs them.
#include <xlsxwriter.h>

struct TXlsxWriterLibrary
{
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_close) workbook_close;
    decltype(&::workbook_new) workbook_new;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TXlsxWriterLibrary& XlsxWriter();
