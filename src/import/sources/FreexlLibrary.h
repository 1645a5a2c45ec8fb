#pragma once

// freexl's functions, taken from the library when an ".xls" workbook is first read: nothing else
// of the program needs it.
#include <freexl.h>

#include <memory>

struct TFreexlLibrary
{
    decltype(&::freexl_open) open;
    decltype(&::freexl_open_info) open_info;
    decltype(&::freexl_close) close;
    decltype(&::freexl_get_info) get_info;
    decltype(&::freexl_get_worksheet_name) get_worksheet_name;
    decltype(&::freexl_select_active_worksheet) select_active_worksheet;
    decltype(&::freexl_worksheet_dimensions) worksheet_dimensions;
    decltype(&::freexl_get_cell_value) get_cell_value;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TFreexlLibrary& Freexl();

// An open workbook, closed by freexl_close.
struct FreexlHandleDeleter
{
    void operator()(const void* handle) const { Freexl().close(handle); }
};
using FreexlHandlePtr = std::unique_ptr<const void, FreexlHandleDeleter>;
