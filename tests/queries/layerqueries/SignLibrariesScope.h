#pragma once

#include "graphics/elements/signs/TSGN_SignLibraries.h"

// The program's sign libraries installed for one test, so that the fills of layer queries are
// made and read as the program does.
class TSignLibrariesScope
{
public:
    TSignLibrariesScope() : FPrevious(IBorlexSignLibraries::Install(&FLibraries)) {}
    ~TSignLibrariesScope() { IBorlexSignLibraries::Install(FPrevious); }
    TSignLibrariesScope(const TSignLibrariesScope&) = delete;
    TSignLibrariesScope& operator=(const TSignLibrariesScope&) = delete;

private:
    TSGN_SignLibraries FLibraries;
    IBorlexSignLibraries* FPrevious;
};
