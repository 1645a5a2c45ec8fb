/*
 * Ties chart model classes to the frame classes registered for them, by one RegisterClass call per
 * pair on the registry that the caller passes in. In each pair the first template argument is the
 * class looked after and the second its frame. The function keeps no state of its own, so its
 * whole effect lies in that registry.
 */
#include "charts/ui/ChartsFrameRegistration.h"

#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartRose.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/ui/TWFRM_ChartAxisPages.h"
#include "charts/ui/TWFRM_ChartDesignPages.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/symbols/TW_UserSymbol.h"
#include "gui/TBorlexFrameClasses.h"
#include "logs/params/TW_ValueAxisParams.h"

void RegisterChartAxisFrames(TBorlexFrameClasses& registry)
{
    registry.RegisterClass<TWFrame_WDChartAxisScale, TWFRM_WDChartAxisScale>();
    registry.RegisterClass<TWClass_WDChartParameter, TWFRM_WDChartParameter>();
    // The axis and circle axis classes share the frame of the chart parameter class, so a change
    // to TWFRM_WDChartParameter has to suit all three.
    registry.RegisterClass<TWClass_WDChartAxis, TWFRM_WDChartParameter>();
    registry.RegisterClass<TWClass_WDChartAxisCircle, TWFRM_WDChartParameter>();
    registry.RegisterClass<TWFrame_XYChartXAxis, TWFRM_WDXYChartXAxisParameter>();
    registry.RegisterClass<TWFrame_StiffChartXAxis, TWFRM_WDStiffChartXAxisParameter>();
    registry.RegisterClass<TWClass_SchoellerChartParam, TWFRM_SchoellerChartParam>();
    registry.RegisterClass<TWClass_SingleChartParam, TWFRM_SingleChartParam>();
    registry.RegisterClass<TWClass_ValueParam, TWFRM_ValueParam>();
    registry.RegisterClass<TWClass_DiagParam, TWFRM_DiagParam>();
    // The design elements of a chart; its free texts have their page with the other texts.
    registry.RegisterClass<TWClass_UserPolyLine, TWFRM_UserPolyline>();
    registry.RegisterClass<TWClass_UserSymbol, TWFRM_UserSymbol>();
    registry.RegisterClass<TWClass_PolyPoint, TWFRM_PolyPointR01>();
}
