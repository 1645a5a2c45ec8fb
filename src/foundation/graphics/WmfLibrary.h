#pragma once

// libwmf's functions, taken from the library when a WMF picture is first drawn: the start-up never
// needs them, and libwmf brings X11, FreeType and picture libraries along.
#include <libwmf/api.h>
#include <libwmf/svg.h>

struct TWmfLibrary
{
    decltype(&::wmf_api_create) wmf_api_create;
    decltype(&::wmf_api_destroy) wmf_api_destroy;
    decltype(&::wmf_display_size) wmf_display_size;
    decltype(&::wmf_mem_close) wmf_mem_close;
    decltype(&::wmf_mem_open) wmf_mem_open;
    decltype(&::wmf_play) wmf_play;
    decltype(&::wmf_scan) wmf_scan;
    decltype(&::wmf_stream_create) wmf_stream_create;
    decltype(&::wmf_stream_destroy) wmf_stream_destroy;
    decltype(&::wmf_svg_function) wmf_svg_function;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TWmfLibrary& WmfLibrary();
