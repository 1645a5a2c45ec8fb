/*
 * Answers layer queries while no engine is installed: each question throws an EBorlexError built
 * from the same resource text. An engine derives from the class, overrides the questions and
 * passes itself to Install(); callers reach whichever implementation is active through Current().
 * Both go through the one hook object defined here. Code that may run before an engine is
 * installed must expect an exception, not an empty result.
 */
#include "logs/hooks/IBorlexLayerQueries.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexLayerQueriesDetail {

// "Layer queries are not available in this program version."
constexpr uint16_t TextNotAvailable = 10500;

// constinit rejects an initialiser that needs run-time code, so the hook already exists when
// static initialisers of other source files call Install() or Current().
constinit TBorlexHook<IBorlexLayerQueries> Hook(u"IBorlexLayerQueries");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexLayerQueriesDetail

TW_Borlex* IBorlexLayerQueries::LoadLayerQuery(const QString& /*fileName*/)
{
    throw EBorlexError::CreateRes(IBorlexLayerQueriesDetail::TextNotAvailable);
}

TW_Borlex* IBorlexLayerQueries::FindGeothermic(TW_Borlex* /*layerQuery*/, int16_t /*id*/, bool& found)
{
    // Set before the throw because the caller's variable outlives the exception: whoever catches
    // it reads false, not an old value.
    found = false;
    throw EBorlexError::CreateRes(IBorlexLayerQueriesDetail::TextNotAvailable);
}

TSVQ_ClassError IBorlexLayerQueries::CalcClassificationSign(TWClass_BorlexObject& /*object*/,
                                                            const TWClass_LogLayerQuery& /*query*/,
                                                            const TWClass_Table& /*layerTable*/, bool /*autoRange*/,
                                                            double /*rangeTop*/, double /*rangeBottom*/,
                                                            TSVO_LayerPics& /*pictures*/)
{
    throw EBorlexError::CreateRes(IBorlexLayerQueriesDetail::TextNotAvailable);
}

void IBorlexLayerQueries::GetLayerQueriesList(QStringList& /*list*/)
{
    throw EBorlexError::CreateRes(IBorlexLayerQueriesDetail::TextNotAvailable);
}

TW_Borlex* IBorlexLayerQueries::LoadListedLayerQuery(const QString& /*entry*/)
{
    throw EBorlexError::CreateRes(IBorlexLayerQueriesDetail::TextNotAvailable);
}

bool IBorlexLayerQueries::SVQ_CalcOperationLayer(TW_Borlex* /*layerQuery*/, TWClass_BorlexObject& /*object*/,
                                                 const TWClass_Table& /*layerTable*/, uint16_t /*classificationID*/,
                                                 const QString& /*prjID*/, TWClass_Table& /*resTab*/)
{
    throw EBorlexError::CreateRes(IBorlexLayerQueriesDetail::TextNotAvailable);
}

IBorlexLayerQueries& IBorlexLayerQueries::Current()
{
    return IBorlexLayerQueriesDetail::Hook.Current();
}

IBorlexLayerQueries* IBorlexLayerQueries::Install(IBorlexLayerQueries* hook)
{
    return IBorlexLayerQueriesDetail::Hook.Install(hook);
}
