#pragma once

// libemf2svg's function, taken from the library when an EMF picture is first drawn: the start-up
// never needs it.
#include <emf2svg.h>

struct TEmf2SvgLibrary
{
    decltype(&::emf2svg) emf2svg;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TEmf2SvgLibrary& Emf2SvgLibrary();
