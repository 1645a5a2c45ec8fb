#pragma once

#include "editor/grid/XlsxWriterLibrary.h"

#include <memory>

// The workbook handle of libxlsxwriter. Closing writes the file and frees the workbook, so the
// deleter (reached only when writing was abandoned) closes it as well.
struct TXlsxWorkbookDeleter
{
    void operator()(lxw_workbook* workbook) const
    {
        if (workbook)
            XlsxWriter().workbook_close(workbook);
    }
};
using TXlsxWorkbookPtr = std::unique_ptr<lxw_workbook, TXlsxWorkbookDeleter>;
