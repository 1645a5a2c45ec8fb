#include "graphics/documents/hooks/IBorlexChartSeries.h"

#include <utility>

namespace IBorlexChartSeriesDetail {

const IBorlexChartSeries*& Installed()
{
    static const IBorlexChartSeries* hook = nullptr;
    return hook;
}

} // namespace IBorlexChartSeriesDetail

const IBorlexChartSeries& IBorlexChartSeries::Current()
{
    static const IBorlexChartSeries quiet;
    const IBorlexChartSeries* hook = IBorlexChartSeriesDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexChartSeries* IBorlexChartSeries::Install(const IBorlexChartSeries* hook)
{
    return std::exchange(IBorlexChartSeriesDetail::Installed(), hook);
}
