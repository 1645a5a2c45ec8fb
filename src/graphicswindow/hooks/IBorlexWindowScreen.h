#pragma once

#include <QSize>

// The size of the screen the graphics window's tool windows are placed on. The window installs a
// source that asks the display; without one the screen size is unknown (an empty size), and
// stored positions are then only checked for being negative.
class IBorlexWindowScreen
{
public:
    IBorlexWindowScreen() = default;
    virtual ~IBorlexWindowScreen() = default;
    IBorlexWindowScreen(const IBorlexWindowScreen&) = delete;
    IBorlexWindowScreen& operator=(const IBorlexWindowScreen&) = delete;

    virtual QSize ScreenSize() const { return QSize(); }

    // The installed source; the quiet one when none is.
    static IBorlexWindowScreen& Current();
    // Installs a source (none: the quiet one again); returns the one installed before.
    static IBorlexWindowScreen* Install(IBorlexWindowScreen* screen);
};
