#include "charts/ui/ChartsFrameRegistration.h"

#include "gui/TBorlexFrameClasses.h"

void RegisterChartPropertyFrames(TBorlexFrameClasses& registry)
{
    (void)registry;
}
