#include "graphicswindow/hooks/IBorlexWindowScreen.h"

namespace IBorlexWindowScreenDetail {

IBorlexWindowScreen*& Installed()
{
    static IBorlexWindowScreen* installed = nullptr;
    return installed;
}

} // namespace IBorlexWindowScreenDetail

IBorlexWindowScreen& IBorlexWindowScreen::Current()
{
    static IBorlexWindowScreen quiet;
    IBorlexWindowScreen* installed = IBorlexWindowScreenDetail::Installed();
    return installed ? *installed : quiet;
}

IBorlexWindowScreen* IBorlexWindowScreen::Install(IBorlexWindowScreen* screen)
{
    IBorlexWindowScreen* previous = IBorlexWindowScreenDetail::Installed();
    IBorlexWindowScreenDetail::Installed() = screen;
    return previous;
}
