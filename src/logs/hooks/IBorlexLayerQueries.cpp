#include "logs/hooks/IBorlexLayerQueries.h"

#include "foundation/errors/EBorlexError.h"

namespace IBorlexLayerQueriesDetail {

// "Layer queries are not available in this program version."
constexpr uint16_t TextNotAvailable = 10500;

IBorlexLayerQueries*& Installed()
{
    static IBorlexLayerQueries* hook = nullptr;
    return hook;
}

} // namespace IBorlexLayerQueriesDetail

TW_Borlex* IBorlexLayerQueries::LoadLayerQuery(const QString& /*fileName*/)
{
    throw EBorlexError::CreateRes(IBorlexLayerQueriesDetail::TextNotAvailable);
}

TW_Borlex* IBorlexLayerQueries::FindGeothermic(TW_Borlex* /*layerQuery*/, int16_t /*id*/, bool& found)
{
    found = false;
    throw EBorlexError::CreateRes(IBorlexLayerQueriesDetail::TextNotAvailable);
}

IBorlexLayerQueries& IBorlexLayerQueries::Current()
{
    static IBorlexLayerQueries quiet;
    IBorlexLayerQueries* hook = IBorlexLayerQueriesDetail::Installed();
    return hook ? *hook : quiet;
}

IBorlexLayerQueries* IBorlexLayerQueries::Install(IBorlexLayerQueries* hook)
{
    IBorlexLayerQueries* previous = IBorlexLayerQueriesDetail::Installed();
    IBorlexLayerQueriesDetail::Installed() = hook;
    return previous;
}
