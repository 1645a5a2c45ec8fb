#include "graphics/documents/hooks/IBorlexChartSeries.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexChartSeriesDetail {

constinit TBorlexHook<const IBorlexChartSeries> Hook(u"IBorlexChartSeries");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexChartSeriesDetail

const IBorlexChartSeries& IBorlexChartSeries::Current()
{
    return IBorlexChartSeriesDetail::Hook.Current();
}

const IBorlexChartSeries* IBorlexChartSeries::Install(const IBorlexChartSeries* hook)
{
    return IBorlexChartSeriesDetail::Hook.Install(hook);
}
