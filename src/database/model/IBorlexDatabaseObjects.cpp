/*
 * Supplies the fallback answers for reading and inserting objects and holds the hook through which
 * another service takes their place. Neither fallback touches the database contents: each only
 * writes a failure state into the path step, so a caller learns the outcome from the step. Current
 * and Install both go to the single hook object below.
 */
#include "database/model/IBorlexDatabaseObjects.h"

#include "database/model/TW_Database.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"

namespace IBorlexDatabaseObjectsDetail {

// constinit makes the hook usable before any dynamic initialiser runs, whatever the order of the
// translation units.
constinit TBorlexHook<IBorlexDatabaseObjects> Hook(u"IBorlexDatabaseObjects");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexDatabaseObjectsDetail

TW_Borlex* IBorlexDatabaseObjects::ReadDatabaseObject(TWClass_Database& /*database*/,
                                                      TWClass_BorlexObjectPathItem& pathItem)
{
    pathItem.SetStateInvalidObjectIdentifier();
    return nullptr;
}

void IBorlexDatabaseObjects::InsertDatabaseObject(TWClass_Database& database,
                                                  TWClass_BorlexObjectPathItem& pathItem,
                                                  const QString& /*projectID*/, const QString& /*objectData*/)
{
    pathItem.SetStateInvalidInsertObject(database.ClassName());
}

IBorlexDatabaseObjects& IBorlexDatabaseObjects::Current()
{
    return IBorlexDatabaseObjectsDetail::Hook.Current();
}

IBorlexDatabaseObjects* IBorlexDatabaseObjects::Install(IBorlexDatabaseObjects* hook)
{
    return IBorlexDatabaseObjectsDetail::Hook.Install(hook);
}
