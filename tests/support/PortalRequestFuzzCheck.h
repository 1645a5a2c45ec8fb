#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a portal request text and as quick-view selector lines: the request
// parses into portal data; every QLConfig-like line splits without failing and reaches the live
// selectors, which refuse bad values with an EBorlexError only; a layout prepared from the request
// (loading from a site root of its own) either loads the one layout there or refuses the name
// with code 4; a picture or result name never resolves outside its folder; a link built from the
// bytes gives a request without credentials whose lines each stay one line; the request
// parameters of a line (as query, posted form and scrambled block) find the site or refuse it,
// keep their limits, and give a data-request text of whole lines or refuse it. Aborts on anything
// else, so that a fuzzer reports it.
void CheckPortalRequestInput(const uint8_t* data, size_t size);
