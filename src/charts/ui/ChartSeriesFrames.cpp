#include "charts/ui/ChartsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"

void RegisterChartSeriesFrames(TBorlexFrameClasses& registry)
{
    (void)registry;
}
