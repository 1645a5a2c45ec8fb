/*
 * Reads location objects from the database and keeps them in a list, so that later requests find
 * them by project id and object number. A read object first belongs to a local owner and passes to
 * a new entry after the load has succeeded, so an exception frees it and leaves the list as it
 * was. Two methods read: one for drawing, which starts from project parameters and also refreshes
 * the cached project, and one for formulas, which looks in the list first.
 */
#include "measurementdata/TW_LoadedBorlexObjects.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"

BORLEX_CLASS_IMPL(TWClass_LoadedBorlexObjects, TW_Borlex)

namespace TWLoadedBorlexObjectsDetail {

// The data sequences are read when a drawing or formula asks for them.
constexpr uint16_t DataSequenceTableType = 11;

// Turns a registered database into object access; throws error 2014 when it has no physical
// database, so the load never starts.
TObjectDatabaseAccess Access(TWClass_Database& database)
{
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        throw EBorlexError::CreateRes(2014);
    return TObjectDatabaseAccess(*physical, &database);
}

} // namespace TWLoadedBorlexObjectsDetail

void TWClass_LoadedBorlexObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LoadedBorlexObject::StaticClass());
}

void TWClass_LoadedBorlexObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_LoadedBorlexObject::StaticClass();
}

TWClass_LoadedBorlexObject* TWClass_LoadedBorlexObjects::LoadedBorlexObject(qsizetype index) const
{
    return dynamic_cast<TWClass_LoadedBorlexObject*>(CollectionItemClass(index));
}

TWClass_LoadedBorlexObject*
TWClass_LoadedBorlexObjects::AddLoadedBorlexObject(TWClass_BorlexObject* borlexObject,
                                                   bool prepareObjectForGraphic, const QString& unitSystem,
                                                   bool holdBorlexObjectInstance)
{
    auto* entry = AddClassToCollection<TWClass_LoadedBorlexObject>();
    entry->Initialize(borlexObject, prepareObjectForGraphic, unitSystem);
    entry->SetHoldBorlexObjectInstance(holdBorlexObjectInstance);
    return entry;
}

TWClass_LoadedBorlexObject*
TWClass_LoadedBorlexObjects::LoadBorlexObjectToGraphic(TWClass_Database& database,
                                                       const TWClass_ProjectParams& projectParams,
                                                       int32_t objectID, const QString& unitSystem)
{
    using namespace TWLoadedBorlexObjectsDetail;
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // The empty set asks for all tables, and the set after it takes the data sequences out again.
    Access(database).OBJECT_LoadData(*object, projectParams.PrjID(), objectID, tuc_locreg, {},
                                     MakeTableTypeSet({DataSequenceTableType}),
                                     TObjectLoadOption::oblopt_RemoveParameterViews, unitSystem);
    // Reached after a load that did not throw. Without a cache, or when the cache does not hold
    // the project, nothing is refreshed and the object is still added.
    if (TWClass_DatabaseProjectsCache* cache = database.DatabaseProjectsCache()) {
        if (TWClass_DatabaseProject* project = cache->FindProject(projectParams.PrjID())) {
            TWClass_ProjectParams* cached = project->ProjectParams();
            cached->SetPrjName(projectParams.PrjName());
            cached->SetPrjAlias(projectParams.PrjAlias());
            cached->SetPrjAuthor(projectParams.PrjAuthor());
            cached->SetPrjCreateDate(projectParams.PrjCreateDate());
        }
    }
    // No search comes before this: a repeated call for the same object appends a second entry, and
    // FindLBorlexObject returns the earlier one.
    return AddLoadedBorlexObject(object.release(), true, unitSystem, true);
}

TWClass_LoadedBorlexObject* TWClass_LoadedBorlexObjects::FindLBorlexObject(const QString& svObjectID) const
{
    QString prjID;
    int locID = 0;
    // With 6 characters for the project and 4 digits for the number, "ABC123" followed by "0042"
    // splits into project "ABC123" and object 42.
    if (!SplitSVObjectID(svObjectID, prjID, locID))
        return nullptr;
    return FindLBorlexObject(prjID, locID);
}

TWClass_LoadedBorlexObject* TWClass_LoadedBorlexObjects::FindLBorlexObject(const QString& prjID,
                                                                           int32_t locID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_LoadedBorlexObject* entry = LoadedBorlexObject(i);
        const TWClass_BorlexObject* object = entry ? entry->LoadedObject() : nullptr;
        if (object && object->ProjectID() == prjID && object->ObjectID() == locID)
            return entry;
    }
    return nullptr;
}

void TWClass_LoadedBorlexObjects::RemoveBorlexObject(const QString& prjID, int32_t locID)
{
    // Takes out the first match. If the entry holds its object, pointers to that object handed out
    // earlier are dead afterwards.
    if (TWClass_LoadedBorlexObject* entry = FindLBorlexObject(prjID, locID))
        FreeCollectionItem(entry);
}

TWClass_BorlexObject* TWClass_LoadedBorlexObjects::FormelBorlexObjectNeeded(TPJO_Database& database,
                                                                            const QString& svObjectID,
                                                                            const TTableTypeSet& loadTabs)
{
    using namespace TWLoadedBorlexObjectsDetail;
    // An object already in the list comes back with the tables it was read with; loadTabs counts
    // for the first read only.
    if (const TWClass_LoadedBorlexObject* entry = FindLBorlexObject(svObjectID))
        return entry->LoadedObject();
    QString prjID;
    int locID = 0;
    if (!SplitSVObjectID(svObjectID, prjID, locID))
        return nullptr;
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess(database).OBJECT_LoadData(*object, prjID, locID, loadTabs,
                                                    MakeTableTypeSet({DataSequenceTableType}));
    return AddLoadedBorlexObject(object.release(), false, QString(), true)->LoadedObject();
}
