#include "graphics/elements/base/IBorlexGraphicIcons.h"

#include <utility>

namespace IBorlexGraphicIconsDetail {

const IBorlexGraphicIcons*& Installed()
{
    static const IBorlexGraphicIcons* hook = nullptr;
    return hook;
}

} // namespace IBorlexGraphicIconsDetail

QImage IBorlexGraphicIcons::Icon(int32_t) const
{
    return QImage();
}

const IBorlexGraphicIcons& IBorlexGraphicIcons::Current()
{
    static const IBorlexGraphicIcons quiet;
    const IBorlexGraphicIcons* hook = IBorlexGraphicIconsDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexGraphicIcons* IBorlexGraphicIcons::Install(const IBorlexGraphicIcons* hook)
{
    return std::exchange(IBorlexGraphicIconsDetail::Installed(), hook);
}
