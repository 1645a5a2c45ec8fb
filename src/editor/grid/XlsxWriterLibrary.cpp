/*
 * Fills a table of libxlsxwriter function pointers from the shared library by symbol name; callers
 * reach the functions through the one table that XlsxWriter() returns.
 */
#include "editor/grid/XlsxWriterLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace XlsxWriterDetail {

TXlsxWriterLibrary Open()
{
    const TSharedLibrary library(BORLEX_XLSXWRITER_LIBRARY_NAME);
    // Value-initialised, so the pointers are null until Take is given them. A function added to
    // the struct needs its own Take line here, or a call through the table would use a null
    // pointer.
    TXlsxWriterLibrary functions{};
    library.Take("format_set_align", functions.format_set_align);
    library.Take("format_set_bold", functions.format_set_bold);
    library.Take("format_set_num_format", functions.format_set_num_format);
    library.Take("workbook_add_format", functions.workbook_add_format);
    library.Take("workbook_add_worksheet", functions.workbook_add_worksheet);
    library.Take("workbook_close", functions.workbook_close);
    library.Take("workbook_new", functions.workbook_new);
    library.Take("worksheet_set_column", functions.worksheet_set_column);
    library.Take("worksheet_write_datetime", functions.worksheet_write_datetime);
    library.Take("worksheet_write_number", functions.worksheet_write_number);
    library.Take("worksheet_write_string", functions.worksheet_write_string);
    return functions;
}

} // namespace XlsxWriterDetail

const TXlsxWriterLibrary& XlsxWriter()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TXlsxWriterLibrary functions = XlsxWriterDetail::Open();
    return functions;
}
