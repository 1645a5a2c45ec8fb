#include "editor/grid/XlsxWriterLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace XlsxWriterDetail {

TXlsxWriterLibrary Open()
{
    constexpr const char* name = BORLEX_XLSXWRITER_LIBRARY_NAME;
    void* library = Ext_OpenSharedLibrary(name);
    TXlsxWriterLibrary functions{};
    Ext_TakeSharedLibraryFunction(library, name, "format_set_bold", functions.format_set_bold);
    Ext_TakeSharedLibraryFunction(library, name, "format_set_num_format", functions.format_set_num_format);
    Ext_TakeSharedLibraryFunction(library, name, "workbook_add_format", functions.workbook_add_format);
    Ext_TakeSharedLibraryFunction(library, name, "workbook_add_worksheet", functions.workbook_add_worksheet);
    Ext_TakeSharedLibraryFunction(library, name, "workbook_close", functions.workbook_close);
    Ext_TakeSharedLibraryFunction(library, name, "workbook_new", functions.workbook_new);
    Ext_TakeSharedLibraryFunction(library, name, "worksheet_set_column", functions.worksheet_set_column);
    Ext_TakeSharedLibraryFunction(library, name, "worksheet_write_datetime",
                                  functions.worksheet_write_datetime);
    Ext_TakeSharedLibraryFunction(library, name, "worksheet_write_number", functions.worksheet_write_number);
    Ext_TakeSharedLibraryFunction(library, name, "worksheet_write_string", functions.worksheet_write_string);
    return functions;
}

} // namespace XlsxWriterDetail

const TXlsxWriterLibrary& XlsxWriter()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TXlsxWriterLibrary functions = XlsxWriterDetail::Open();
    return functions;
}
