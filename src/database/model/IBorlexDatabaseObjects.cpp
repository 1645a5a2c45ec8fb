#include "database/model/IBorlexDatabaseObjects.h"

#include "database/model/TW_Database.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"

namespace IBorlexDatabaseObjectsDetail {

IBorlexDatabaseObjects*& Installed()
{
    static IBorlexDatabaseObjects* hook = nullptr;
    return hook;
}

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
    static IBorlexDatabaseObjects quiet;
    IBorlexDatabaseObjects* hook = IBorlexDatabaseObjectsDetail::Installed();
    return hook ? *hook : quiet;
}

IBorlexDatabaseObjects* IBorlexDatabaseObjects::Install(IBorlexDatabaseObjects* hook)
{
    IBorlexDatabaseObjects* previous = IBorlexDatabaseObjectsDetail::Installed();
    IBorlexDatabaseObjectsDetail::Installed() = hook;
    return previous;
}
