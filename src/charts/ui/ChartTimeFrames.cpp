/*
 * Tells the given registry which page class belongs to which model class, for time axes, their
 * ranges, scales and texts, and for the data sources, calculations and fixed lines of time lines.
 * RegisterChartsFrameClasses runs it as the third of its four groups.
 */
#include "charts/ui/ChartsFrameRegistration.h"

#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/TWFRM_WDTimeAxisPages.h"
#include "charts/ui/TWFRM_WDTimeLineSeriesPages.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterChartTimeFrames(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWClass_WDTimeAxisRange, TWFRM_WDTimeAxisRange>();
    // The time range of a Stiff chart has a page of its own and does not share the one of the time
    // axis.
    registry.RegisterClass<TWFrame_StiffTimeRange, TWFRM_WDStiffTimeRange>();
    registry.RegisterClass<TWClass_WDTimeAxisScale, TWFRM_WDTimeAxisScale>();
    registry.RegisterClass<TWClass_WDTimeAxisText, TWFRM_WDTimeAxisText>();
    registry.RegisterClass<TWClass_WDTimeLineAxis, TWFRM_WDTimeLineAxis>();
    registry.RegisterClass<TWClass_WDTimeLineYAxis, TWFRM_WDTimeLineYAxis>();
    registry.RegisterClass<TWClass_WDTimeLineDataSource, TWFRM_WDTimeLineDataSource>();
    registry.RegisterClass<TWClass_WDTimeLineCalculation, TWFRM_WDTimeLineCalculation>();
    registry.RegisterClass<TWClass_WDTimeLineAggregation, TWFRM_WDTimeLineAggregation>();
    registry.RegisterClass<TWClass_WDTimeLineFixedLine, TWFRM_WDTimeLineFixedLine>();
    registry.RegisterClass<TWClass_WDMesFrequency, TWFRM_WDMesFrequency>();
}
