// Copies of whole projects: the objects with their measurements and documents, the defaults and
// the stored definitions, into another project of this or another database.
#include "objects/TObjectDatabaseAccess.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

int32_t TObjectDatabaseAccess::CopyOneObject(TWClass_BorlexObject& object, TObjectDatabaseAccess& destination,
                                             const QString& destinationProjectID,
                                             const QStringList& removeLayerVersions, bool sameDatabase)
{
    if (!removeLayerVersions.isEmpty())
        object.LAYERS_RemoveSEP3Versions(removeLayerVersions);
    // The import gives the rows their new INVIDs and marks them new; defaults are written as they are.
    const auto writeDefaults = [&](TWClass_BorlexObject& defaults) {
        defaults.INVID_ChangeINVID(destinationProjectID, object.ObjectID());
        defaults.TABLES_SetUpdateFlagsBeforeImport();
        destination.LOCDEF_SetDefaults(destinationProjectID, defaults, true);
        return 0;
    };
    const bool defaults = object.ObjectID() == 9999;
    if (sameDatabase) {
        // A copy beside the original: new INVIDs, the same object id.
        if (defaults)
            return writeDefaults(object);
        return destination.OBJECT_Import(object, destinationProjectID, object.ObjectID(),
                                         ImportLOCOption(ilo_CalculateNewAutoIDs) |
                                             ImportLOCOption(ilo_KeepOriginalData),
                                         object.LocRegOptions);
    }
    // Into another database: the object takes that database's version of its type and keeps its
    // id and GUIDs.
    auto copy = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    destination.OBJECT_AssignObjectTypeVersions(object, *copy, destinationProjectID, false);
    if (defaults)
        return writeDefaults(*copy);
    return destination.OBJECT_Import(*copy, destinationProjectID, object.ObjectID(),
                                     ImportLOCOption(ilo_KeepOriginalData), object.LocRegOptions);
}

void TObjectDatabaseAccess::PROJECT_CopyProject(
    const QString& sourceProjectID, TObjectDatabaseAccess& destination, const QString& destinationProjectID,
    const QStringList& objectTypes, const QStringList& removeLayerVersions, TCopyObjectOptions options)
{
    TWClass_Database& source = Registered();
    TWClass_Database& target = destination.Registered();
    const bool sameDatabase = &source == &target;
    const bool copyDocuments = (options & CopyOptionBit(cpop_Documents)) != 0 && target.DOCUMENTS_CanUse();
    bool cancelled = false;
    {
        TProgressActionScope progress(2363, 100, true);
        auto list = TW_Borlex::CreateRoot<TWClass_Table>();
        source.PROJECT_GetLocationList(sourceProjectID, *list);
        ProgressAction_SetMax(list->RecordCount());
        for (int32_t i = 0; i < list->RecordCount(); ++i) {
            // A cancel stops between objects: each object is copied whole or not at all.
            if (UserAbortRequested()) {
                cancelled = true;
                break;
            }
            const TWClass_Record& row = *list->GetRecord(i);
            ProgressAction_SetActionTxtInc(row.GetValue(u"LONGNAME"_s));
            const int32_t objectID = Ext_StrToIntOrZero(row.GetValue(u"LOCID"_s));
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            OBJECT_LoadData(*object, sourceProjectID, objectID);
            const QString objectType = object->ObjectDescriptor();
            // Tables are made before the unit of work: MySQL and MariaDB commit before every DDL
            // statement.
            destination.OBJECT_PrepareObjectType(objectType, FDatabase.DatabaseOTD(), destinationProjectID,
                                                 TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries,
                                                 {}, {});
            const bool copyMeasurements = (options & CopyOptionBit(cpop_Measurements)) != 0;
            if (copyMeasurements)
                FDatabase.MEASUREMENTS_PrepareCopyObject(destination.Database(), objectType, options,
                                                         &objectTypes, objectID, sourceProjectID);
            if (copyDocuments)
                source.DOCUMENTS_PrepareCopyADCs(target, sourceProjectID, objectID);
            int32_t copiedID = 0;
            try {
                destination.RunObjectCopyUnit(destinationProjectID, copiedID, [&] {
                    copiedID = CopyOneObject(*object, destination, destinationProjectID, removeLayerVersions,
                                             sameDatabase);
                    if (copyMeasurements)
                        FDatabase.MEASUREMENTS_CopyObject(destination.Database(), objectType, options,
                                                          &objectTypes, objectID, objectID,
                                                          destinationProjectID, sourceProjectID);
                    if (copyDocuments)
                        source.DOCUMENTS_CopyADCs(target, sourceProjectID, 0, objectID, objectID,
                                                  destinationProjectID);
                    // The documents and measurements stop early on a cancel: the object goes back
                    // whole. The object's own rows are written whole whatever comes.
                    if ((copyMeasurements || copyDocuments) && UserAbortRequested())
                        RaiseUserCancelled();
                });
            } catch (const std::exception& e) {
                if (!IsUserCancelledError(e))
                    throw;
                cancelled = true;
                break;
            }
        }
    }
    // The defaults of the object types; a failure here does not stop the copy.
    for (const QString& objectType : objectTypes) {
        try {
            auto defaults = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            LOCDEF_LoadDefaults(sourceProjectID, objectType, *defaults);
            if (defaults->DataTables()->Count() == 0)
                continue;
            CopyOneObject(*defaults, destination, destinationProjectID, removeLayerVersions, sameDatabase);
        } catch (const std::exception&) {
        }
    }
    if (cancelled)
        RaiseUserCancelled();
    TPJO_PrjDefs definitions;
    FDatabase.PRJDEF_LoadInfo(sourceProjectID, QString(), false, definitions);
    FDatabase.PRJDEF_CopyDEFs(definitions, destination.Database(), destinationProjectID, sourceProjectID);
    if (copyDocuments)
        source.DOCUMENTS_CopyADCs(target, sourceProjectID, 0, -1, -1, destinationProjectID);
}

void TObjectDatabaseAccess::PROJECT_Duplicate(TWClass_DatabaseProject& sourceProject,
                                              TObjectDatabaseAccess& destination, TCopyObjectOptions options)
{
    TWClass_Database& target = destination.Registered();
    TWClass_DatabaseProject* project = target.PROJECT_Add();
    // The destination's cache entry lives only for the copy.
    struct TCloseProject
    {
        TWClass_Database& Database;
        TWClass_DatabaseProject* Project;
        ~TCloseProject() { Database.PROJECT_Close(Project); }
    } close{target, project};
    TWClass_ProjectParams& params = *project->ProjectParams();
    params.AssignClass(sourceProject.ProjectParams());
    params.SetPrjDatabaseName(target.DatabaseName());
    target.PROJECT_Create(params);
    target.PROJECT_Open(*project);
    const QString sourceID = sourceProject.ProjectID();
    if ((options & CopyOptionBit(cpop_Measurements)) != 0)
        destination.Database().MEASUREMENTS_AddDataTypes(FDatabase, sourceID);
    QStringList objectTypes;
    FDatabase.LOCTYPE_GetObjectTypes(objectTypes, sourceID);
    PROJECT_CopyProject(sourceID, destination, params.PrjID(), objectTypes, {}, options);
}
