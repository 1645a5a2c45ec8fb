#include "graphicswindow/hooks/IBorlexSurfaceSink.h"

IBorlexSurfaceSink& IBorlexSurfaceSink::Quiet()
{
    static IBorlexSurfaceSink quiet;
    return quiet;
}
