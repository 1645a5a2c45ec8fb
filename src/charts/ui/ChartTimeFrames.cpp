#include "charts/ui/ChartsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"

void RegisterChartTimeFrames(TBorlexFrameClasses& registry)
{
    (void)registry;
}
