#include "logs/hooks/IBorlexVarPictureQueries.h"

#include "foundation/hooks/TBorlexHook.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "querymodel/TLoadedSingleQueryResults.h"

namespace IBorlexVarPictureQueriesDetail {

constinit TBorlexHook<IBorlexVarPictureQueries> Hook(u"IBorlexVarPictureQueries");
// The default runs the frame queries as the program does; tests install their own.
const TBorlexHookRegistration HookRegistered(Hook, bhd_Serves);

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
    return IBorlexVarPictureQueriesDetail::Hook.Current();
}

IBorlexVarPictureQueries* IBorlexVarPictureQueries::Install(IBorlexVarPictureQueries* hook)
{
    return IBorlexVarPictureQueriesDetail::Hook.Install(hook);
}
