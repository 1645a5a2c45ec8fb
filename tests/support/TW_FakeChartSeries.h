#pragma once

#include "graphics/documents/hooks/IBorlexChartSeries.h"

#include <QString>
#include <QStringList>

#include <set>

// Chart series for tests: connecting notes the database and answers Connects; the charts named in
// Calculating (by element name) calculate, and every chart asked is noted in order.
class TW_FakeChartSeries : public IBorlexChartSeries
{
public:
    bool Connects = true;
    QStringList Calculating;
    mutable QString ConnectedDatabase;
    mutable QStringList Asked;

    bool ConnectSeriesObject(TWClass_GraphicGroup& frame, const QString& databaseName,
                             TW_Borlex& object) const override;
    bool CalculateSeries(TWClass_GraphicElementar& chart) const override;
};
