#pragma once

#include "graphics/elements/base/IBorlexUserPaletteSelection.h"

class TWClass_UserPalette;

// Applies the active user palette's choice (the entry at the palette window's last assignment)
// to an element: a fill to its sign outline (7), a line to its outline (8), a font (9), a symbol
// to its symbol (10) and a colour to its fill colours, else its outline, else its font (12).
// Installed at start-up once the palettes are loaded.
class TGRF_UserPaletteSelection : public IBorlexUserPaletteSelection
{
public:
    bool ApplyToElement(TWClass_GraphicElementar& element, int32_t applyMode) override;

    // The same with the given palette.
    static bool ApplyPalette(const TWClass_UserPalette& palette, TWClass_GraphicElementar& element,
                             int32_t applyMode);
};
