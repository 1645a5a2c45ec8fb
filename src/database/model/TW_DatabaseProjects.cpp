// The projects of a registered database: the cache of open projects, opening with the built-in
// queries, creating, and what may be done in a project.

#include "database/model/TW_Database.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/LocalizedString.h"
#include "foundation/text/TW_Registry.h"
#include "foundation/text/TW_StringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/TW_DatabaseProject.h"
#include "measurements/TW_DatabaseProjectsCache.h"
#include "queries/TW_WQQuery.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

using namespace Qt::StringLiterals;

namespace TWDatabaseProjectsDetail {

bool RegistrySwitch(const QString& databaseName, const QString& name)
{
    try {
        return ExtReg_ReadBool(u"Database\\"_s, databaseName, name, true);
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace TWDatabaseProjectsDetail

using namespace TWDatabaseProjectsDetail;

TWClass_DatabaseProject* TWClass_Database::PROJECT_Add()
{
    auto* project = DatabaseProjectsCache()->AddClassToCollection<TWClass_DatabaseProject>();
    project->ProjectParams()->SetPrjDatabaseName(DatabaseName());
    return project;
}

TWClass_DatabaseProject* TWClass_Database::PROJECT_Add(const QString& projectID)
{
    TWClass_DatabaseProject* project = PROJECT_Add();
    project->ProjectParams()->SetPrjID(projectID);
    return project;
}

void TWClass_Database::PROJECT_Close(const QString& projectID)
{
    PROJECT_Close(DatabaseProjectsCache()->FindProject(projectID));
}

void TWClass_Database::PROJECT_Close(TWClass_DatabaseProject* project)
{
    TWClass_DatabaseProjectsCache* cache = DatabaseProjectsCache();
    if (project && cache->IndexOf(project) >= 0)
        cache->FreeI(project);
}

void TWClass_Database::PROJECT_CloseAll()
{
    DatabaseProjectsCache()->FreeAll();
}

void TWClass_Database::BuildDefaultQueries(TPJO_PrjDefs& list)
{
    TPJO_Database& database = *WDODatabase();
    const auto addQuery = [&list](const QString& name, TWQ_QueryType type, const QString& descriptor,
                                  const QString& kind) {
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->SetQueryName(name);
        query->SetQueryType(type);
        query->ObjectDescriptor = descriptor;
        auto definition = std::make_unique<TPJO_PrjDefObj>();
        definition->Obj_Ident = -1;
        definition->Obj_Desc = kind;
        definition->Obj_Name = name;
        definition->Obj_EnhDesc = descriptor.left(8);
        definition->Obj_TWData = std::move(query);
        return list.Add(std::move(definition))->Query();
    };
    if (!list.QUERREL_HasObjectTypeQuery(QString()))
        addQuery(LocalizedString(2316), wqwqt_AllObjects, QString(), u"LOCQUERY"_s);
    if (database.HideLocationTypes() || !RegistrySwitch(DatabaseName(), u"QShowLocationTypes"_s))
        return;
    const TWClass_ObjectTypes* types = database.DatabaseOTD()->ObjectTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_ObjectType* type = types->ObjectType(i);
        if (!type || !type->IsObjectType() || list.QUERREL_HasObjectTypeQuery(type->Descriptor()))
            continue;
        TWClass_WQQuery* query =
            addQuery(type->DisplayNameUILocalized(), wqwqt_LocTypes, type->Descriptor(), u"LOCQUERY"_s);
        if (database.HideEmptyLocationTypes())
            query->SetOnlyIfResultsExists(true);
    }
}

void TWClass_Database::PROJECT_Open(TWClass_DatabaseProject& project)
{
    TPJO_Database* database = WDODatabase();
    if (!database || database->UniqueLocationID())
        return;
    const QString projectID = project.ProjectID();
    try {
        TProgressActionScope progress(2319, 2, false);
        ProgressAction_SetActionTxtInc(LocalizedString(2124));
        BuildDefaultQueries(project.ProjectQueries());
        if (database->AllowWQ())
            database->PRJDEF_LoadInfo(projectID, QString(), false, project.ProjectQueries());
    } catch (const EBorlexError& e) {
        RaiseChainedErrorRes(e, 2, e.WDError() == 1881 ? 1996 : 1995, -1, {projectID, project.ProjectName()});
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1995, -1, {projectID, project.ProjectName()});
    }
}

TWClass_DatabaseProject* TWClass_Database::PROJECT_Needed(TWClass_ProjectParams& params)
{
    TWClass_DatabaseProjectsCache* cache = DatabaseProjectsCache();
    if (TWClass_DatabaseProject* cached = cache->FindProject(params.PrjID()))
        return cached;
    TWClass_DatabaseProject* project = PROJECT_Add();
    try {
        project->ProjectParams()->AssignClass(&params);
        project->ProjectParams()->SetPrjDatabaseName(DatabaseName());
        PROJECT_Open(*project);
        TWClass_StringList* enhanced = params.EnhancedProjectParams();
        if (enhanced->Count() == 0)
            enhanced->AssignClass(project->ProjectParams()->EnhancedProjectParams());
        if (const TWClass_BorlexApplication* application = BorlexApplication();
            application && application->OnUIProjectOpen)
            application->OnUIProjectOpen(params.PrjID());
    } catch (...) {
        cache->FreeI(project);
        throw;
    }
    return project;
}

TWClass_DatabaseProject* TWClass_Database::PROJECT_Needed(const QString& projectID)
{
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    if (const TWClass_ProjectParams* listed = ListedProject(projectID))
        params->AssignClass(listed);
    params->SetPrjID(projectID);
    return PROJECT_Needed(*params);
}

void TWClass_Database::PROJECT_Create(TWClass_ProjectParams& params)
{
    TPJO_Database& database = *WDODatabase();
    try {
        database.USERRIGHTS_CheckWrite(dbw_CreateProject);
        TProgressActionScope progress(2365, 3, false);
        ProgressAction_SetActionTxtInc(LocalizedString(1925));
        if (database.EmptyDatabase())
            database.TABLES_CheckSystemTables(true);
        ProgressAction_SetActionTxtInc(LocalizedString(1997));
        database.PRJMAN_Prepare();
        if (params.PrjID().isEmpty())
            params.SetPrjID(TPJO_Database::PRJMAN_GeneratePrjID());
        ProgressAction_SetActionTxtInc(LocalizedString(2002));
        database.PRJMAN_PrjIdExist(params.PrjID());
        database.PRJMAN_HandleProjectParams(tecmd_insert, params);
        ProjectList()->AddClassToCollection<TWClass_ProjectParams>()->AssignClass(&params);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1990, -1, {params.PrjID(), params.PrjName()});
    }
}

const TWClass_ProjectParams* TWClass_Database::ListedProject(const QString& projectID) const
{
    return ProjectList()->FindProjectParams(projectID);
}

bool TWClass_Database::PROJECT_IsReadOnly(const QString& projectID) const
{
    const TPJO_Database& database = *WDODatabase();
    const TWClass_ProjectParams* p = ListedProject(projectID);
    return database.IsReadOnly() || database.OnlyQuerys() || (p && p->IsReadOnly());
}

bool TWClass_Database::PROJECT_CanExportObjects(const QString& projectID) const
{
    const TWClass_ProjectParams* p = ListedProject(projectID);
    return !(p && p->NoObjectExport());
}

bool TWClass_Database::PROJECT_CanAddObjects(const QString& projectID) const
{
    const TPJO_Database& database = *WDODatabase();
    const TWClass_ProjectParams* p = ListedProject(projectID);
    return !database.IsReadOnly() && database.CanAddLoc() && !(p && (p->IsReadOnly() || p->NoObjectInsert()));
}

bool TWClass_Database::PROJECT_CanImportObjects(const QString& projectID) const
{
    return PROJECT_CanAddObjects(projectID) && !WDODatabase()->LocCreateKRUV();
}

bool TWClass_Database::PROJECT_CanDeleteObjects(const QString& projectID) const
{
    const TPJO_Database& database = *WDODatabase();
    const TWClass_ProjectParams* p = ListedProject(projectID);
    return !database.IsReadOnly() && database.CanDeleteLoc() && !database.LocCreateKRUV() &&
           !(p && (p->IsReadOnly() || p->NoObjectDelete()));
}

bool TWClass_Database::PROJECT_CanEditMesData(const QString& projectID) const
{
    const TPJO_Database& database = *WDODatabase();
    const TWClass_ProjectParams* p = ListedProject(projectID);
    return !database.IsReadOnly() && !database.OnlyQuerys() && !(p && p->IsReadOnly());
}

bool TWClass_Database::PROJECT_CanEditDocuments(const QString& projectID) const
{
    const TWClass_ProjectParams* p = ListedProject(projectID);
    return !WDODatabase()->ADCReadOnly() && !(p && p->IsReadOnly());
}

bool TWClass_Database::PROJECT_CanEditQueries(const QString& projectID) const
{
    const TPJO_Database& database = *WDODatabase();
    const TWClass_ProjectParams* p = ListedProject(projectID);
    return !database.IsReadOnly() && !(p && (p->IsReadOnly() || p->QueryReadOnly()));
}
