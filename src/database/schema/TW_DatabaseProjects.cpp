/*
 * Resolves a step of an object path that names a project into the opened project. The collection
 * holds only project parameters; the id from the path finds an entry here, and the application's
 * database list supplies the project for it. The outcome is recorded in the path item as well as
 * in the return value.
 */
#include "database/schema/TW_DatabaseProjects.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"

BORLEX_CLASS_IMPL(TWClass_DatabaseProjects, TW_Borlex)

namespace TWDatabaseProjectsListDetail {

// The class number of an open project in object paths.
constexpr uint16_t DatabaseProjectClassNumber = 1071;

} // namespace TWDatabaseProjectsListDetail

void TWClass_DatabaseProjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ProjectParams::StaticClass());
}

void TWClass_DatabaseProjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_ProjectParams::StaticClass();
}

// An entry of another class gives null, so this cast and the class named in the two methods above
// must be changed together.
TWClass_ProjectParams* TWClass_DatabaseProjects::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_ProjectParams*>(At(index));
}

// Shares the search of the project list, so both collections match ids by the same rule.
TWClass_ProjectParams* TWClass_DatabaseProjects::FindProjectParams(const QString& projectID) const
{
    return TWClass_ProjectList::FindProjectParamsIn(*this, projectID);
}

TW_Borlex* TWClass_DatabaseProjects::ObjectPathFindItem(uint16_t classNumber,
                                                        TWClass_BorlexObjectPathItem* pathItem)
{
    // Any other class number, or a call without a path item, is left to the base class.
    if (classNumber != TWDatabaseProjectsListDetail::DatabaseProjectClassNumber || !pathItem)
        return TW_Borlex::ObjectPathFindItem(classNumber, pathItem);
    TWClass_ProjectParams* params = FindProjectParams(pathItem->BorlexObjectIdentifier());
    TWClass_BorlexApplication* application = BorlexApplication();
    // An unknown id and a missing application are reported alike, as an invalid identifier with a
    // null result.
    if (!params || !application) {
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    // The result is the project object, not the parameters entry found above. Success is recorded
    // only after ProjectNeeded has returned, so an exception from it leaves the state unset here.
    TWClass_DatabaseProject* project = application->Databases()->ProjectNeeded(*params, 0);
    pathItem->SetState(cpts_Successful, QString());
    return project;
}
