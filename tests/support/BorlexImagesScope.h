#pragma once

#include "gui/BorlexImages.h"

// The program's pictures, for the buttons of a window under test, while it lives.
struct TBorlexImagesScope
{
    TBorlexImagesScope() { CreateBorlexImages(); }
    ~TBorlexImagesScope() { FreeBorlexImages(); }
    TBorlexImagesScope(const TBorlexImagesScope&) = delete;
    TBorlexImagesScope& operator=(const TBorlexImagesScope&) = delete;
};
