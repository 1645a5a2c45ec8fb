#include "foundation/util/LibZipLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace LibZipDetail {

TLibZipLibrary Open()
{
    constexpr const char* name = BORLEX_LIBZIP_LIBRARY_NAME;
    void* library = Ext_OpenSharedLibrary(name);
    TLibZipLibrary functions{};
    Ext_TakeSharedLibraryFunction(library, name, "zip_close", functions.zip_close);
    Ext_TakeSharedLibraryFunction(library, name, "zip_discard", functions.zip_discard);
    Ext_TakeSharedLibraryFunction(library, name, "zip_error_fini", functions.zip_error_fini);
    Ext_TakeSharedLibraryFunction(library, name, "zip_error_init", functions.zip_error_init);
    Ext_TakeSharedLibraryFunction(library, name, "zip_error_init_with_code",
                                  functions.zip_error_init_with_code);
    Ext_TakeSharedLibraryFunction(library, name, "zip_error_set", functions.zip_error_set);
    Ext_TakeSharedLibraryFunction(library, name, "zip_error_strerror", functions.zip_error_strerror);
    Ext_TakeSharedLibraryFunction(library, name, "zip_error_to_data", functions.zip_error_to_data);
    Ext_TakeSharedLibraryFunction(library, name, "zip_fclose", functions.zip_fclose);
    Ext_TakeSharedLibraryFunction(library, name, "zip_file_add", functions.zip_file_add);
    Ext_TakeSharedLibraryFunction(library, name, "zip_file_get_error", functions.zip_file_get_error);
    Ext_TakeSharedLibraryFunction(library, name, "zip_file_get_external_attributes",
                                  functions.zip_file_get_external_attributes);
    Ext_TakeSharedLibraryFunction(library, name, "zip_file_set_encryption",
                                  functions.zip_file_set_encryption);
    Ext_TakeSharedLibraryFunction(library, name, "zip_fopen_index", functions.zip_fopen_index);
    Ext_TakeSharedLibraryFunction(library, name, "zip_fread", functions.zip_fread);
    Ext_TakeSharedLibraryFunction(library, name, "zip_get_error", functions.zip_get_error);
    Ext_TakeSharedLibraryFunction(library, name, "zip_get_num_entries", functions.zip_get_num_entries);
    Ext_TakeSharedLibraryFunction(library, name, "zip_open", functions.zip_open);
    Ext_TakeSharedLibraryFunction(library, name, "zip_open_from_source", functions.zip_open_from_source);
    Ext_TakeSharedLibraryFunction(library, name, "zip_set_file_compression",
                                  functions.zip_set_file_compression);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_buffer", functions.zip_source_buffer);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_buffer_create",
                                  functions.zip_source_buffer_create);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_close", functions.zip_source_close);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_error", functions.zip_source_error);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_free", functions.zip_source_free);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_function", functions.zip_source_function);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_keep", functions.zip_source_keep);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_make_command_bitmap",
                                  functions.zip_source_make_command_bitmap);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_open", functions.zip_source_open);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_read", functions.zip_source_read);
    Ext_TakeSharedLibraryFunction(library, name, "zip_source_stat", functions.zip_source_stat);
    Ext_TakeSharedLibraryFunction(library, name, "zip_stat_index", functions.zip_stat_index);
    Ext_TakeSharedLibraryFunction(library, name, "zip_stat_init", functions.zip_stat_init);
    return functions;
}

} // namespace LibZipDetail

const TLibZipLibrary& LibZip()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TLibZipLibrary functions = LibZipDetail::Open();
    return functions;
}
