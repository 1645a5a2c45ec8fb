#pragma once

#include <cstdint>

class TWClass_GraphicElementar;

// The user palette's current choice, applied to an element: the sign (apply mode 7), the line
// (8), the font (9), the symbol (10) or the colour (12) the user picked in the palette window.
// Until the palettes are installed the quiet default applies nothing.
class IBorlexUserPaletteSelection
{
public:
    IBorlexUserPaletteSelection() = default;
    virtual ~IBorlexUserPaletteSelection() = default;
    IBorlexUserPaletteSelection(const IBorlexUserPaletteSelection&) = delete;
    IBorlexUserPaletteSelection& operator=(const IBorlexUserPaletteSelection&) = delete;

    // Applies the choice of that mode to the element's style objects; true when something was
    // applied. False by default.
    virtual bool ApplyToElement(TWClass_GraphicElementar& element, int32_t applyMode);

    static IBorlexUserPaletteSelection& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static IBorlexUserPaletteSelection* Install(IBorlexUserPaletteSelection* hook);
};
