/*
 * Binds freexl at run time instead of at link time: the first call of Freexl() resolves each
 * function by name into one table, and later calls return that same table.
 */
#include "import/sources/FreexlLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace FreexlLibraryDetail {

TFreexlLibrary Open()
{
    const TSharedLibrary library(BORLEX_FREEXL_LIBRARY_NAME);
    TFreexlLibrary freexl{};
    library.Take("freexl_open", freexl.open);
    library.Take("freexl_open_info", freexl.open_info);
    library.Take("freexl_close", freexl.close);
    library.Take("freexl_get_info", freexl.get_info);
    library.Take("freexl_get_worksheet_name", freexl.get_worksheet_name);
    library.Take("freexl_select_active_worksheet", freexl.select_active_worksheet);
    library.Take("freexl_worksheet_dimensions", freexl.worksheet_dimensions);
    library.Take("freexl_get_cell_value", freexl.get_cell_value);
    return freexl;
}

} // namespace FreexlLibraryDetail

const TFreexlLibrary& Freexl()
{
    // Initialised once, even with several threads; when Open throws, nothing is kept and the next
    // call tries again.
    static const TFreexlLibrary freexl = FreexlLibraryDetail::Open();
    return freexl;
}
