/*
 * Looks up PCRE2's functions by name and keeps their addresses in one table, built by the first
 * successful Pcre2() call and shared by every later one.
 */
#include "foundation/util/Pcre2Library.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace Pcre2Detail {

TPcre2Library Open()
{
    // Only the addresses leave this function, so the library must stay loaded after this object is
    // destroyed.
    const TSharedLibrary library(BORLEX_PCRE2_LIBRARY_NAME);
    TPcre2Library functions{};
    // The exported names carry the code unit width, which the members leave out; the strings must
    // stay at _16 to match the types the struct declares.
    library.Take("pcre2_compile_16", functions.compile);
    library.Take("pcre2_code_free_16", functions.code_free);
    library.Take("pcre2_get_error_message_16", functions.get_error_message);
    library.Take("pcre2_match_context_create_16", functions.match_context_create);
    library.Take("pcre2_match_context_free_16", functions.match_context_free);
    library.Take("pcre2_set_match_limit_16", functions.set_match_limit);
    library.Take("pcre2_set_depth_limit_16", functions.set_depth_limit);
    library.Take("pcre2_set_heap_limit_16", functions.set_heap_limit);
    library.Take("pcre2_match_data_create_from_pattern_16", functions.match_data_create_from_pattern);
    library.Take("pcre2_match_data_free_16", functions.match_data_free);
    library.Take("pcre2_match_16", functions.match);
    library.Take("pcre2_get_ovector_pointer_16", functions.get_ovector_pointer);
    library.Take("pcre2_get_ovector_count_16", functions.get_ovector_count);
    library.Take("pcre2_substring_number_from_name_16", functions.substring_number_from_name);
    return functions;
}

} // namespace Pcre2Detail

const TPcre2Library& Pcre2()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TPcre2Library functions = Pcre2Detail::Open();
    return functions;
}
