#pragma once

// PCRE2's functions for UTF-16 subjects, taken from the library when an expression is first
// compiled: the start-up never needs them.
#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 16
#endif
#include <pcre2.h>

struct TPcre2Library
{
    decltype(&::pcre2_compile_16) compile;
    decltype(&::pcre2_code_free_16) code_free;
    decltype(&::pcre2_get_error_message_16) get_error_message;
    decltype(&::pcre2_match_context_create_16) match_context_create;
    decltype(&::pcre2_match_context_free_16) match_context_free;
    decltype(&::pcre2_set_match_limit_16) set_match_limit;
    decltype(&::pcre2_set_depth_limit_16) set_depth_limit;
    decltype(&::pcre2_set_heap_limit_16) set_heap_limit;
    decltype(&::pcre2_match_data_create_from_pattern_16) match_data_create_from_pattern;
    decltype(&::pcre2_match_data_free_16) match_data_free;
    decltype(&::pcre2_match_16) match;
    decltype(&::pcre2_get_ovector_pointer_16) get_ovector_pointer;
    decltype(&::pcre2_get_ovector_count_16) get_ovector_count;
    decltype(&::pcre2_substring_number_from_name_16) substring_number_from_name;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TPcre2Library& Pcre2();
