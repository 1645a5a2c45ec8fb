#include "graphics/elements/text/TWO_ChartTypeSource.h"

#include <utility>

namespace TWOChartTypeSourceDetail {

const TWO_ChartTypeSource*& Installed()
{
    static const TWO_ChartTypeSource* source = nullptr;
    return source;
}

} // namespace TWOChartTypeSourceDetail

const TWO_ChartTypeSource& TWO_ChartTypeSource::Current()
{
    static const TWO_ChartTypeSource quiet;
    const TWO_ChartTypeSource* source = TWOChartTypeSourceDetail::Installed();
    return source ? *source : quiet;
}

const TWO_ChartTypeSource* TWO_ChartTypeSource::Install(const TWO_ChartTypeSource* source)
{
    return std::exchange(TWOChartTypeSourceDetail::Installed(), source);
}
