#include "charts/ui/ChartsFrameRegistration.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartRose.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/ui/TWFRM_WDChart.h"
#include "charts/ui/TWFRM_WDChartSourcePages.h"
#include "charts/ui/TWFRM_WDChartTypePages.h"
#include "graphics/elements/base/ui/TWFRM_HintElementInfo.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"

void RegisterChartPropertyFrames(TBorlexFrameClasses& registry)
{
    // A chart's settings show how the chart is drawn, or the protocol of its calculation.
    registry.RegisterClass<TWClass_WDChartParams, TWFRM_HintElementInfo>();
    // The chart type, then a series and its parts.
    registry.RegisterClass<TWClass_WDChart, TWFRM_WDChart>();
    registry.RegisterClass<TWClass_WDChartDataSource, TWFRM_WDChartDataSource>();
    registry.RegisterClass<TWFrame_DataScourceGrain, TWFRM_WDChartDataSourceGrain>();
    registry.RegisterClass<TWClass_WDChartSerie, TWFRM_WDChartSerie>();
    registry.RegisterClass<TWClass_WDChartPointLabel, TWFRM_WDChartPointLabel>();
    registry.RegisterClass<TWClass_WDChartLineConnection, TWFRM_WDChartLineConnection>();
    registry.RegisterClass<TWClass_WDChartXYSeriesParameters, TWFRM_WDChartXYSeriesParameters>();
    // The series and the parameter lists of the pie/bar, Stiff and Schoeller charts are plain lists.
    registry.RegisterClass<TWClass_WDChartSeries, TWFRM_Collection>();
    registry.RegisterClass<TWClass_SingleChartParams, TWFRM_Collection>();
    registry.RegisterClass<TWClass_SchoellerChartParams, TWFRM_Collection>();
    // The layout and design of a chart and its type-specific settings.
    registry.RegisterClass<TWClass_WDChartTemplate, TWFRM_WDChartTemplate>();
    registry.RegisterClass<TWClass_WDChartTemplateSingleCharts, TWFRM_WDChartTemplateSingleCharts>();
    registry.RegisterClass<TWClass_WDChartDesign, TWFRM_WDChartDesign>();
    registry.RegisterClass<TWClass_WDSingleCharts, TWFRM_WDSingleCharts>();
    registry.RegisterClass<TWClass_WDChartSchoeller, TWFRM_WDChartSchoeller>();
    registry.RegisterClass<TWClass_WDChartGrain, TWFRM_WDChartGrain>();
    registry.RegisterClass<TWClass_WDChartXY, TWFRM_WDChartXY>();
    registry.RegisterClass<TWClass_Chart_ValueLegend, TWFRM_Chart_ValueLegend>();
    // The kinds whose settings lie below them only say what they are.
    registry.RegisterClass<TWClass_WDChartTriangle, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_WDChartPiper, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_WDChartDurov, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_WDChartGenese, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_WDChartStiff, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_WDChartCircle, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_WDChartRose, TWFRM_HintEigenschaften>();
    registry.RegisterClass<TWClass_WDTimeLineChart, TWFRM_HintEigenschaften>();
}
