#pragma once

#include "logs/hooks/IBorlexLayerQueries.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TW_Borlex;

// Layer-query files of tests, installed for the fake's lifetime: the files named in
// LoadableFiles load (one empty query for all), any other raises an error naming the file; a
// loaded query holds the geothermal definitions of GeothermicIds, none of them with configured
// input properties. The files asked for are kept in Requested. The registry lists Listed, whose
// entries load ListedQuery; a classification of an id in Classified gives its intervals (bottom
// depth, value) as result rows, any other id fails.
class TW_FakeLayerQueries : public IBorlexLayerQueries
{
public:
    TW_FakeLayerQueries();
    ~TW_FakeLayerQueries() override;

    QStringList LoadableFiles;
    std::vector<int16_t> GeothermicIds;
    QStringList Requested;

    QStringList Listed;
    std::unique_ptr<TW_Borlex> ListedQuery;
    std::map<uint16_t, std::vector<std::pair<double, double>>> Classified;

    TW_Borlex* LoadLayerQuery(const QString& fileName) override;
    TW_Borlex* FindGeothermic(TW_Borlex* layerQuery, int16_t id, bool& found) override;
    void GetLayerQueriesList(QStringList& list) override { list.append(Listed); }
    TW_Borlex* LoadListedLayerQuery(const QString& entry) override;
    bool SVQ_CalcOperationLayer(TW_Borlex* layerQuery, TWClass_BorlexObject& object, const TWClass_Table& layerTable,
                                uint16_t classificationID, const QString& prjID, TWClass_Table& resTab) override;

private:
    std::unique_ptr<TW_Borlex> FQuery;
    IBorlexLayerQueries* FPrevious = nullptr;
};
