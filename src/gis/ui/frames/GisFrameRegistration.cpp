#include "gis/ui/frames/GisFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"

void RegisterGisFrameClasses(TBorlexFrameClasses& registry)
{
    (void)registry;
}
