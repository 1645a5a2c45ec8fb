// Object paths through a registered database: the automation copies of what the open database
// holds.

#include "database/model/TW_Database.h"

#include "database/model/IBorlexDatabaseObjects.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/text/TW_Variant.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_DatabaseProjects.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

namespace TWDatabaseObjectPathsDetail {

constexpr uint8_t APIObjectTypeDefinitionsIdent = 3;
constexpr uint8_t APIMeasurementDescriptionIdent = 4;
constexpr uint8_t APIDatabaseProjectsIdent = 5;
constexpr uint16_t DatabaseObjectClassNumber = 1068;

bool UsesUniqueLocationIDs(const TWClass_Database& database)
{
    const TPJO_Database* physical = database.WDODatabase();
    return physical && physical->UniqueLocationID();
}

} // namespace TWDatabaseObjectPathsDetail

using namespace TWDatabaseObjectPathsDetail;
using namespace Qt::StringLiterals;

TWClass_DatabaseProjects* TWClass_Database::APIDatabaseProjects() const
{
    return ChildAs<TWClass_DatabaseProjects>(APIDatabaseProjectsIdent);
}

void TWClass_Database::API_RefreshDatabaseProjects()
{
    TWClass_DatabaseProjects* projects = APIDatabaseProjects();
    projects->FreeAll();
    TPJO_Database* database = WDODatabase();
    if (!database || !database->IsOpen() || database->UniqueLocationID())
        return;
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    database->PRJMAN_ReadProjectList(*list, true, true);
    for (qsizetype i = 0; i < list->Count(); ++i)
        projects->AddClassToCollection<TWClass_ProjectParams>()->AssignClass(list->Item(i));
}

TW_Borlex* TWClass_Database::ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem)
{
    if (classNumber == DatabaseObjectClassNumber && pathItem && UsesUniqueLocationIDs(*this))
        return ReadDatabaseObject(pathItem);
    TW_Borlex* found = TW_Borlex::ObjectPathFindItem(classNumber, pathItem);
    TPJO_Database* database = WDODatabase();
    const bool open = database && database->IsOpen();
    if (!found)
        return nullptr;
    if (found == GetChildObject(APIObjectTypeDefinitionsIdent)) {
        if (open)
            found->AssignClass(database->DatabaseOTD());
    } else if (found == GetChildObject(APIMeasurementDescriptionIdent)) {
        if (open && database->DatabaseINV())
            found->AssignClass(database->DatabaseINV());
    } else if (found == GetChildObject(APIDatabaseProjectsIdent)) {
        API_RefreshDatabaseProjects();
    }
    return found;
}

TW_Borlex* TWClass_Database::ObjectPathLastItem(TWClass_BorlexObjectPathItem* /*pathItem*/)
{
    TPJO_Database* database = WDODatabase();
    if (database && database->IsOpen()) {
        GetChildObject(APIObjectTypeDefinitionsIdent)->AssignClass(database->DatabaseOTD());
        if (database->DatabaseINV())
            GetChildObject(APIMeasurementDescriptionIdent)->AssignClass(database->DatabaseINV());
        APIDatabaseProjects()->FreeAll();
    }
    return this;
}

void TWClass_Database::ObjectPathReduceData()
{
    for (const uint8_t ident :
         {APIObjectTypeDefinitionsIdent, APIMeasurementDescriptionIdent, APIDatabaseProjectsIdent}) {
        if (TW_Borlex* child = GetChildObject(ident))
            child->ResetProperties();
    }
}

TW_Borlex* TWClass_Database::ObjectPathInsertObject(uint16_t classNumber,
                                                    TWClass_BorlexObjectPathItem* pathItem,
                                                    const TWVariant& objectData)
{
    if (classNumber == DatabaseObjectClassNumber && pathItem && UsesUniqueLocationIDs(*this)) {
        InsertDatabaseObject(pathItem, QString(), objectData.ToString());
        return nullptr;
    }
    return TW_Borlex::ObjectPathInsertObject(classNumber, pathItem, objectData);
}

TW_Borlex* TWClass_Database::ReadDatabaseObject(TWClass_BorlexObjectPathItem* pathItem)
{
    if (!pathItem)
        return nullptr;
    return IBorlexDatabaseObjects::Current().ReadDatabaseObject(*this, *pathItem);
}

void TWClass_Database::InsertDatabaseObject(TWClass_BorlexObjectPathItem* pathItem, const QString& projectID,
                                            const QString& objectData)
{
    if (projectID.isEmpty() && !UsesUniqueLocationIDs(*this))
        throw EBorlexError::CreateStr(u"IERR_InsertDatabaseObject"_s);
    if (pathItem)
        IBorlexDatabaseObjects::Current().InsertDatabaseObject(*this, *pathItem, projectID, objectData);
}
