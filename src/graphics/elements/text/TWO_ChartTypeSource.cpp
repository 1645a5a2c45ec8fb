/*
 * One hook holds the chart-type source that Current returns and Install replaces.
 */
#include "graphics/elements/text/TWO_ChartTypeSource.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWOChartTypeSourceDetail {

// Constant initialisation makes the hook usable before any dynamic initialiser runs.
constinit TBorlexHook<const TWO_ChartTypeSource> Hook(u"TWO_ChartTypeSource");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWOChartTypeSourceDetail

const TWO_ChartTypeSource& TWO_ChartTypeSource::Current()
{
    return TWOChartTypeSourceDetail::Hook.Current();
}

const TWO_ChartTypeSource* TWO_ChartTypeSource::Install(const TWO_ChartTypeSource* source)
{
    return TWOChartTypeSourceDetail::Hook.Install(source);
}
