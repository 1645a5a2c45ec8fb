#pragma once

#include <QImage>

#include <cstdint>

// The program's class pictures that frames show as their icon in the editor. The quiet default
// has none, so that headless runs draw no icon.
class IBorlexGraphicIcons
{
public:
    IBorlexGraphicIcons() = default;
    virtual ~IBorlexGraphicIcons() = default;
    IBorlexGraphicIcons(const IBorlexGraphicIcons&) = delete;
    IBorlexGraphicIcons& operator=(const IBorlexGraphicIcons&) = delete;

    // The picture of the class image index; a null image when there is none.
    virtual QImage Icon(int32_t imageIndex) const;

    static const IBorlexGraphicIcons& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexGraphicIcons* Install(const IBorlexGraphicIcons* hook);
};
