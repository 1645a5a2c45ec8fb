#include "graphics/documents/hooks/IBorlexGraphicNotify.h"

IBorlexGraphicNotify& IBorlexGraphicNotify::Quiet()
{
    static IBorlexGraphicNotify quiet;
    return quiet;
}
