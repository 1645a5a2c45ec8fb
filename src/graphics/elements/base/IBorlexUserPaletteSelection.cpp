#include "graphics/elements/base/IBorlexUserPaletteSelection.h"

#include <utility>

namespace IBorlexUserPaletteSelectionDetail {

IBorlexUserPaletteSelection*& Installed()
{
    static IBorlexUserPaletteSelection* hook = nullptr;
    return hook;
}

} // namespace IBorlexUserPaletteSelectionDetail

bool IBorlexUserPaletteSelection::ApplyToElement(TWClass_GraphicElementar&, int32_t)
{
    return false;
}

IBorlexUserPaletteSelection& IBorlexUserPaletteSelection::Current()
{
    static IBorlexUserPaletteSelection quiet;
    IBorlexUserPaletteSelection* hook = IBorlexUserPaletteSelectionDetail::Installed();
    return hook ? *hook : quiet;
}

IBorlexUserPaletteSelection* IBorlexUserPaletteSelection::Install(IBorlexUserPaletteSelection* hook)
{
    return std::exchange(IBorlexUserPaletteSelectionDetail::Installed(), hook);
}
