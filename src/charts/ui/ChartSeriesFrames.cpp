/*
 * Tells the given registry which page class belongs to which model class, for regressions with
 * their tests, time-line series and graphics, source links and the quick-view assistant. The first
 * template argument names the model class and the second its page, so a further pair needs both
 * headers and one line here. RegisterChartsFrameClasses runs this as the last of its four groups,
 * with the same registry.
 */
#include "charts/ui/ChartsFrameRegistration.h"

#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/regression/TW_RegressionSettings.h"
#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/regression/TW_Regression_ExcludeTimeSlot.h"
#include "charts/timeline/TW_EventFieldAction.h"
#include "charts/timeline/TW_QVC_TimeLineWizzard.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/TWFRM_QVC_TimeLine_Wizzard.h"
#include "charts/ui/TWFRM_RegressionPages.h"
#include "charts/ui/TWFRM_TimeLineSeriesPages.h"
#include "gui/TBorlexFrameClasses.h"

void RegisterChartSeriesFrames(TBorlexFrameClasses& registry)
{
    // No model class and no page class occurs twice in this list, unlike in
    // RegisterChartPropertyFrames, where several models share one page. A change to one of these
    // pages therefore reaches one kind of model through this list.
    registry.RegisterClass<TWClass_WDTimeLineRegression, TWFRM_WDTimeLineRegression>();
    registry.RegisterClass<TWClass_RegressionLogOptions, TWFRM_RegressionLogOptions>();
    registry.RegisterClass<TWClass_Regression_ExcludeSettings, TWFRM_Regression_ExcludeSettings>();
    registry.RegisterClass<TWClass_RegressionTTestSettings, TWFRM_RegressionTTestSettings>();
    registry.RegisterClass<TWClass_RegressionFTestSettings, TWFRM_RegressionFTestSettings>();
    registry.RegisterClass<TWClass_RegressionChiTestSettings, TWFRM_RegressionChiTestSettings>();
    registry.RegisterClass<TWClass_RegressionMesValueEvent, TWFRM_RegressionMesValueEvent>();
    registry.RegisterClass<TWClass_EventFieldAction, TWFRM_EventFieldAction>();
    registry.RegisterClass<TWClass_RegressionTextResult, TWFRM_RegressionTextResult>();
    registry.RegisterClass<TWClass_WDTimeLineSerie, TWFRM_WDTimeLineSerie>();
    registry.RegisterClass<TWClass_WDTimeLineGraphic, TWFRM_WDTimeLineGraphic>();
    registry.RegisterClass<TWClass_WDTimeLineStackGraphic, TWFRM_WDTimeLineStackGraphic>();
    registry.RegisterClass<TWClass_WDTimeLineSpecial, TWFRM_WDTimeLineSpecial>();
    registry.RegisterClass<TWClass_WDTimeLineGenerator, TWFRM_WDTimeLineGenerator>();
    registry.RegisterClass<TWClass_TimeLineSourceLink, TWFRM_TimeLineSourceLink>();
    registry.RegisterClass<TWClass_QVC_TimeLine_Wizzard, TWFRM_QVC_TimeLine_Wizzard>();
}
