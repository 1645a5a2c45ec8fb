#include "foundation/graphics/WmfLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace WmfLibraryDetail {

TWmfLibrary Open()
{
    // The functions of libwmflite are found through libwmf, which loads it.
    constexpr const char* name = BORLEX_WMF_LIBRARY_NAME;
    void* library = Ext_OpenSharedLibrary(name);
    TWmfLibrary functions{};
    Ext_TakeSharedLibraryFunction(library, name, "wmf_api_create", functions.wmf_api_create);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_api_destroy", functions.wmf_api_destroy);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_display_size", functions.wmf_display_size);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_mem_close", functions.wmf_mem_close);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_mem_open", functions.wmf_mem_open);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_play", functions.wmf_play);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_scan", functions.wmf_scan);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_stream_create", functions.wmf_stream_create);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_stream_destroy", functions.wmf_stream_destroy);
    Ext_TakeSharedLibraryFunction(library, name, "wmf_svg_function", functions.wmf_svg_function);
    return functions;
}

} // namespace WmfLibraryDetail

const TWmfLibrary& WmfLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TWmfLibrary functions = WmfLibraryDetail::Open();
    return functions;
}
