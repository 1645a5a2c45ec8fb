/*
 * Carries out the object commands on the database: deleting the objects a query node shows,
 * duplicating one object and switching its display units. Each entry point first gets the physical
 * database and returns an empty or zero result when there is none. Deleting checks each object
 * with CanDeleteObject and leaves the removal itself to the node. Duplicating loads the object
 * into memory, renames it, prepares the schema and then imports it with its extra data in one unit
 * of work. ObjectContent limits what a duplicate may take along.
 */
#include "queries/commands/TWQ_ObjectCommands.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

namespace TWQObjectCommandsDetail {

constexpr uint16_t TextCopyOf = 2362; // "Copy of"
// "Deleting the objects stopped at %s; the objects before it are deleted, the others are kept."
constexpr uint16_t TextDeleteAllStopped = 10401;

// Turns an exception from the question into "no", so one unreadable table does not stop the caller
// from getting the other answers.
template <class F> bool AskedSafely(F ask)
{
    try {
        return ask();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace TWQObjectCommandsDetail

using namespace TWQObjectCommandsDetail;

// ---- Delete all objects

bool TWQ_ObjectCommands::CanDeleteObject(TWClass_Database& database, const QString& projectID,
                                         int32_t objectID)
{
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        return false;
    TObjectDatabaseAccess access(*physical, &database);
    const TObjectLOCRegistryItem* item = access.OBJECT_LOCRegistryItemNeeded(projectID, objectID);
    const TWClass_ObjectTypeDefinitions* definitions = physical->DatabaseOTD();
    // A missing set of type definitions forbids nothing; the registry entry alone then decides.
    return item && item->CanDeleteObject() &&
           !(definitions && definitions->ObjectTypeHasNoDeleteRecordFlags(item->ObjectType));
}

int32_t TWQ_ObjectCommands::DeleteAllObjects(TWQ_CommandNode& queryNode)
{
    TWClass_Database* database = queryNode.Database();
    if (!database || !database->WDODatabase())
        return 0;
    int32_t kept = 0;
    // ShownObjects returns its list by value, so the loop walks a snapshot and is not disturbed
    // when DeleteShownObject removes nodes from the tree.
    for (const TWQ_CommandNode::TShownObject& object : queryNode.ShownObjects()) {
        // Asked before each object, so a deletion that has begun is finished. Objects not reached
        // after a cancel are not counted as kept.
        if (UserAbortRequested())
            break;
        ProgressAction_SetActionTxtInc(object.Name);
        try {
            if (CanDeleteObject(*database, object.ProjectID, object.ObjectID))
                queryNode.DeleteShownObject(object.ProjectID, object.ObjectID);
            else
                ++kept;
        } catch (const std::exception& e) {
            // The count of kept objects is lost here, since the caller gets the error in place of
            // a return value.
            RaiseChainedErrorRes(e, 2, TextDeleteAllStopped, -1, {object.Name});
        }
    }
    return kept;
}

// ---- Duplicate an object

TWQ_ObjectCommands::TDuplicateOptions
TWQ_ObjectCommands::ObjectContent(TWClass_Database& database, const QString& projectID, int32_t objectID)
{
    TDuplicateOptions content;
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        return content;
    // The capability check comes first and short-circuits, so the database is asked for
    // measurements only when it has data types at all. Documents below follow the same pattern.
    content.Measurements = physical->HasDatTypes() &&
                           AskedSafely([&] { return physical->INFO_LocationHasINV(projectID, objectID); });
    content.Documents = physical->HasADCTabs &&
                        AskedSafely([&] { return physical->INFO_LocationHasADC(projectID, objectID); });
    return content;
}

int32_t TWQ_ObjectCommands::DuplicateObject(TWClass_Database& database, const QString& projectID,
                                            int32_t objectID, const TDuplicateOptions& copy)
{
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        return 0;
    TObjectDatabaseAccess access(*physical, &database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // The copy starts as the full original in memory; the changes up to the import touch only this
    // object, not the stored one.
    access.OBJECT_LoadData(*object, projectID, objectID);
    const QString objectType = object->ObjectDescriptor();
    const QString name = LocalizedString(TextCopyOf) + u' ' + object->GENDATA_GetLongName();
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
    // For this object type the new name goes into ANAME as well as LONGNAME; the type name is
    // compared without regard to case.
    if (objectType.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0)
        object->GENDATA_SetFieldContent(u"ANAME"_s, name, true);
    object->TABLES_SetUpdateFlagsBeforeImport();
    // The content is asked again here, so an option the caller set for data the object does not
    // have is ignored, and neither its preparation nor its copy step runs.
    const TDuplicateOptions has = ObjectContent(database, projectID, objectID);
    const bool documents = copy.Documents && has.Documents;
    const bool measurements = copy.Measurements && has.Measurements;
    // What the copies change in the schema comes before the unit of work: MySQL and MariaDB
    // commit before every DDL statement.
    if (documents)
        database.DOCUMENTS_PrepareCopyADCs(database, projectID, objectID);
    if (measurements)
        physical->MEASUREMENTS_PrepareCopyObject(*physical, objectType, 0, nullptr, objectID, projectID);
    // Declared outside the lambda because the copy steps, the unit of work and the return
    // statement share it.
    int32_t newID = 0;
    access.RunObjectCopyUnit(projectID, newID, [&] {
        // The import has to come first: it yields the new id under which the documents and
        // measurements are then stored.
        newID = access.OBJECT_Import(*object, projectID, 0,
                                     ImportLOCOption(ilo_CalculateNewAutoIDs) |
                                         ImportLOCOption(ilo_KeepOriginalData),
                                     object->LocRegOptions);
        if (documents)
            database.DOCUMENTS_CopyADCs(database, projectID, 0, newID, objectID, projectID);
        if (measurements)
            physical->MEASUREMENTS_CopyObject(*physical, objectType, 0, nullptr, newID, objectID, projectID,
                                              projectID);
    });
    return newID;
}

// ---- Display units

void TWQ_ObjectCommands::SetObjectShowUnit(TWClass_Database& database, const QString& projectID,
                                           int32_t objectID, bool imperial)
{
    TPJO_Database* physical = database.WDODatabase();
    if (!physical)
        return;
    TObjectDatabaseAccess access(*physical, &database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Loads with a restricted set of table types, unlike DuplicateObject, since only the registry
    // options are changed here.
    access.OBJECT_LoadData(*object, projectID, objectID, MakeTableTypeSet({1}), {});
    object->UNITS_SetLocRegOptShowUnit(imperial ? tuc_imperial : tuc_metric);
    // The registry row is written before the cached entry is changed, so a failed update throws
    // and leaves the cache with the old unit. An object without a cached entry needs no second
    // step.
    access.OBJECT_LOCREGCmd(tecmd_update, *object);
    if (TObjectLOCRegistryItem* item = access.OBJECT_LOCRegistryItemNeeded(projectID, objectID))
        item->SetOldFlag_ShowImperialUnit(imperial);
}
