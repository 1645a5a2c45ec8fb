#include "charts/ui/ChartsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"

void RegisterChartAxisFrames(TBorlexFrameClasses& registry)
{
    (void)registry;
}
