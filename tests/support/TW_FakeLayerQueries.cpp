#include "TW_FakeLayerQueries.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"

#include <algorithm>

TW_FakeLayerQueries::TW_FakeLayerQueries()
    : FQuery(TW_Borlex::CreateRoot(TW_Borlex::StaticClass())), FPrevious(IBorlexLayerQueries::Install(this))
{
}

TW_FakeLayerQueries::~TW_FakeLayerQueries()
{
    IBorlexLayerQueries::Install(FPrevious);
}

TW_Borlex* TW_FakeLayerQueries::LoadLayerQuery(const QString& fileName)
{
    Requested.append(fileName);
    if (!LoadableFiles.contains(fileName))
        throw EBorlexError::CreateStr(QStringLiteral("The layer query %1 cannot be loaded.").arg(fileName));
    return FQuery.get();
}

TW_Borlex* TW_FakeLayerQueries::FindGeothermic(TW_Borlex* layerQuery, int16_t id, bool& found)
{
    found = layerQuery == FQuery.get() &&
            std::find(GeothermicIds.begin(), GeothermicIds.end(), id) != GeothermicIds.end();
    return nullptr;
}
