/*
 * Fills one table with libzip's entry points, looked up by name at run time, and hands the same
 * table to every caller. LibZip() runs Open() through a static local until it succeeds once; later
 * calls only return the reference. The deleters in LibZipHandles.h reach libzip through it too,
 * and since their handles come from libzip calls made through the table, it already exists when
 * they run.
 */
#include "foundation/util/LibZipLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace LibZipDetail {

TLibZipLibrary Open()
{
    // The pointers taken below are called long after this local object is gone, so the library has
    // to stay loaded beyond its destruction.
    const TSharedLibrary library(BORLEX_LIBZIP_LIBRARY_NAME);
    // Starts with every pointer null: a function added to the struct needs its own Take line here,
    // or calling it goes through a null pointer.
    TLibZipLibrary functions{};
    library.Take("zip_close", functions.zip_close);
    library.Take("zip_discard", functions.zip_discard);
    library.Take("zip_error_fini", functions.zip_error_fini);
    library.Take("zip_error_init", functions.zip_error_init);
    library.Take("zip_error_init_with_code", functions.zip_error_init_with_code);
    library.Take("zip_error_set", functions.zip_error_set);
    library.Take("zip_error_strerror", functions.zip_error_strerror);
    library.Take("zip_error_to_data", functions.zip_error_to_data);
    library.Take("zip_fclose", functions.zip_fclose);
    library.Take("zip_file_add", functions.zip_file_add);
    library.Take("zip_file_get_error", functions.zip_file_get_error);
    library.Take("zip_file_get_external_attributes", functions.zip_file_get_external_attributes);
    library.Take("zip_file_set_encryption", functions.zip_file_set_encryption);
    library.Take("zip_fopen_index", functions.zip_fopen_index);
    library.Take("zip_fread", functions.zip_fread);
    library.Take("zip_name_locate", functions.zip_name_locate);
    library.Take("zip_get_name", functions.zip_get_name);
    library.Take("zip_get_error", functions.zip_get_error);
    library.Take("zip_get_num_entries", functions.zip_get_num_entries);
    library.Take("zip_open", functions.zip_open);
    library.Take("zip_open_from_source", functions.zip_open_from_source);
    library.Take("zip_set_file_compression", functions.zip_set_file_compression);
    library.Take("zip_source_buffer", functions.zip_source_buffer);
    library.Take("zip_source_buffer_create", functions.zip_source_buffer_create);
    library.Take("zip_source_close", functions.zip_source_close);
    library.Take("zip_source_error", functions.zip_source_error);
    library.Take("zip_source_free", functions.zip_source_free);
    library.Take("zip_source_function", functions.zip_source_function);
    // zip_source_keep and zip_source_free have the same signature, so a swapped name here would
    // compile and upset the reference counts.
    library.Take("zip_source_keep", functions.zip_source_keep);
    library.Take("zip_source_make_command_bitmap", functions.zip_source_make_command_bitmap);
    library.Take("zip_source_open", functions.zip_source_open);
    library.Take("zip_source_read", functions.zip_source_read);
    library.Take("zip_source_stat", functions.zip_source_stat);
    library.Take("zip_stat_index", functions.zip_stat_index);
    library.Take("zip_stat_init", functions.zip_stat_init);
    return functions;
}

} // namespace LibZipDetail

const TLibZipLibrary& LibZip()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TLibZipLibrary functions = LibZipDetail::Open();
    return functions;
}
