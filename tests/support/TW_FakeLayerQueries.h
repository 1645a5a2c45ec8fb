#pragma once

#include "logs/hooks/IBorlexLayerQueries.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TW_Borlex;

// Layer-query files of tests, installed for the fake's lifetime: the files named in
// LoadableFiles load (one empty query for all), any other raises an error naming the file; a
// loaded query holds the geothermal definitions of GeothermicIds, none of them with configured
// input properties. The files asked for are kept in Requested.
class TW_FakeLayerQueries : public IBorlexLayerQueries
{
public:
    TW_FakeLayerQueries();
    ~TW_FakeLayerQueries() override;

    QStringList LoadableFiles;
    std::vector<int16_t> GeothermicIds;
    QStringList Requested;

    TW_Borlex* LoadLayerQuery(const QString& fileName) override;
    TW_Borlex* FindGeothermic(TW_Borlex* layerQuery, int16_t id, bool& found) override;

private:
    std::unique_ptr<TW_Borlex> FQuery;
    IBorlexLayerQueries* FPrevious = nullptr;
};
