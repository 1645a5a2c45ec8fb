#include "TW_FakeChartSeries.h"

#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"

bool TW_FakeChartSeries::ConnectSeriesObject(TWClass_GraphicGroup& /*frame*/, const QString& databaseName,
                                             TW_Borlex& /*object*/) const
{
    ConnectedDatabase = databaseName;
    return Connects;
}

bool TW_FakeChartSeries::CalculateSeries(TWClass_GraphicElementar& chart) const
{
    const QString name = chart.Basic() ? chart.Basic()->ElementName() : QString();
    Asked.append(name);
    return Calculating.contains(name);
}
