#pragma once

#include "graphics/elements/symbols/TW_GraphicsStartup.h"

// The colour, line-type and plain-fill palettes for the length of a test, as the system library
// load builds them.
class TW_GraphicPalettesScope
{
public:
    TW_GraphicPalettesScope() { TW_GraphicsStartup::InitPalettes(); }
    ~TW_GraphicPalettesScope() { TW_GraphicsStartup::DonePalettes(); }
    TW_GraphicPalettesScope(const TW_GraphicPalettesScope&) = delete;
    TW_GraphicPalettesScope& operator=(const TW_GraphicPalettesScope&) = delete;
};
