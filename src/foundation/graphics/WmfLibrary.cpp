#include "foundation/graphics/WmfLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace WmfLibraryDetail {

TWmfLibrary Open()
{
    // The functions of libwmflite are found through libwmf, which loads it.
    const TSharedLibrary library(BORLEX_WMF_LIBRARY_NAME);
    TWmfLibrary functions{};
    library.Take("wmf_api_create", functions.wmf_api_create);
    library.Take("wmf_api_destroy", functions.wmf_api_destroy);
    library.Take("wmf_display_size", functions.wmf_display_size);
    library.Take("wmf_mem_close", functions.wmf_mem_close);
    library.Take("wmf_mem_open", functions.wmf_mem_open);
    library.Take("wmf_play", functions.wmf_play);
    library.Take("wmf_scan", functions.wmf_scan);
    library.Take("wmf_stream_create", functions.wmf_stream_create);
    library.Take("wmf_stream_destroy", functions.wmf_stream_destroy);
    library.Take("wmf_svg_function", functions.wmf_svg_function);
    return functions;
}

} // namespace WmfLibraryDetail

const TWmfLibrary& WmfLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TWmfLibrary functions = WmfLibraryDetail::Open();
    return functions;
}
