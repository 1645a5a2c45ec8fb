#include "logs/hooks/IBorlexVarPictureQueries.h"

#include "logs/elements/TW_DrawVarPicture.h"
#include "querymodel/TLoadedSingleQueryResults.h"

namespace IBorlexVarPictureQueriesDetail {

IBorlexVarPictureQueries*& Installed()
{
    static IBorlexVarPictureQueries* hook = nullptr;
    return hook;
}

} // namespace IBorlexVarPictureQueriesDetail

bool IBorlexVarPictureQueries::HasDataDatabase(const TWClass_DrawVarPicture& element) const
{
    return element.DATA_Database() != nullptr;
}

TLoadedSingleQueryResult* IBorlexVarPictureQueries::FrameResult(const TWClass_DrawVarPicture& element,
                                                                const QString& sourceName)
{
    TWClass_WQSingleQuery* query = element.DATA_GetSourceQuery(sourceName);
    if (!query)
        return nullptr;
    bool isMesPoint = false;
    QString mesPointINVID;
    QString invid;
    element.DATA_GetObjectInvidInfo(0, isMesPoint, mesPointINVID, invid);
    // The runner reads the result once per frame object and keeps it in the query.
    return element.DATA_FrameQueryResultNeeded(*query, isMesPoint ? tmofot_mespoint : tmofot_location, invid,
                                               nullptr, false);
}

IBorlexVarPictureQueries& IBorlexVarPictureQueries::Current()
{
    static IBorlexVarPictureQueries standard;
    IBorlexVarPictureQueries* hook = IBorlexVarPictureQueriesDetail::Installed();
    return hook ? *hook : standard;
}

IBorlexVarPictureQueries* IBorlexVarPictureQueries::Install(IBorlexVarPictureQueries* hook)
{
    IBorlexVarPictureQueries* previous = IBorlexVarPictureQueriesDetail::Installed();
    IBorlexVarPictureQueriesDetail::Installed() = hook;
    return previous;
}
