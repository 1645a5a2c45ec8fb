/*
 * Registers the pages of the chart element by passing one registry through four groups.
 */
#include "charts/ui/ChartsFrameRegistration.h"

void RegisterChartsFrameClasses(TBorlexFrameClasses& registry)
{
    RegisterChartPropertyFrames(registry);
    RegisterChartAxisFrames(registry);
    RegisterChartTimeFrames(registry);
    RegisterChartSeriesFrames(registry);
}
