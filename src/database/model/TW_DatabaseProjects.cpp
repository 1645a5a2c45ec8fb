// The projects of a registered database: the cache of open projects, opening with the built-in
// queries, creating, and what may be done in a project.

#include "database/model/TW_Database.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TSQLDialect.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"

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

// A built-in query as the definition shown under the project.
void AddDefaultQuery(TPJO_PrjDefs& list, std::unique_ptr<TWClass_WQQuery> query, const QString& kind,
                     const QString& descriptor)
{
    auto definition = std::make_unique<TPJO_PrjDefObj>();
    definition->Obj_Ident = -1;
    definition->Obj_Desc = kind;
    definition->Obj_Name = query->QueryName();
    definition->Obj_EnhDesc = descriptor;
    definition->Obj_TWData = std::move(query);
    list.Add(std::move(definition));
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

void TWClass_Database::PROJECT_AddObjectTypeQuery(TPJO_PrjDefs& list, const QString& objectType)
{
    TPJO_Database& database = *WDODatabase();
    if (list.QUERREL_HasObjectTypeQuery(objectType))
        return;
    QString name = LocalizedString(2316);
    if (!objectType.isEmpty()) {
        if (database.HideLocationTypes() || !RegistrySwitch(DatabaseName(), u"QShowLocationTypes"_s))
            return;
        const TWClass_ObjectType* type = database.DatabaseOTD()->FindObjectType(objectType);
        if (!type || !type->IsObjectType())
            return;
        name = type->DisplayNameUILocalized();
    }
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    const TWClass_WQSystemQuery* standIn = QUERY_FindReplaceDefaultQuery(WQResultTypes(wqqrt_loc), name);
    if (standIn) {
        query->AssignClass(standIn->GetWQQuery());
    } else {
        query->InitLocTypeQuery(objectType, database.OneTableSetPrefix());
        query->SetQueryName(name);
    }
    query->ObjectDescriptor = objectType;
    if (objectType.isEmpty()) {
        query->SetQueryType(standIn ? wqwqt_AllObjectsReplace : wqwqt_AllObjects);
    } else {
        query->SetQueryType(wqwqt_LocTypes);
        if (database.HideEmptyLocationTypes())
            query->SetOnlyIfResultsExists(true);
    }
    AddDefaultQuery(list, std::move(query), u"LOCQUERY"_s, objectType.left(8));
}

void TWClass_Database::PROJECT_AddInvTypeQuery(TPJO_PrjDefs& list, const QString& invType)
{
    TPJO_Database& database = *WDODatabase();
    if (list.QUERREL_HasInvTypeQuery(invType) || database.HideMesPointTypes() ||
        !RegistrySwitch(DatabaseName(), u"QShowMesPointTypes"_s))
        return;
    TDatabaseInvTypeInfo info;
    if (!IBorlexDatabaseMeasurementDescription::Current().FindInvType(database.DatabaseINV(), invType,
                                                                      info) ||
        info.DisplayNameCLDefault == u"????????"_s)
        return;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    if (const TWClass_WQSystemQuery* standIn =
            QUERY_FindReplaceDefaultQuery(WQResultTypes(wqqrt_mes), info.DisplayName)) {
        query->AssignClass(standIn->GetWQQuery());
    } else {
        // Without the borehole-log object type the depths of measuring points carry no units.
        query->InitInvTypeQuery(invType, info.RegTyp, !database.DatabaseOTD()->FindObjectType(u"W1BORLOG"_s),
                                database.OneTableSetPrefix());
        query->SetQueryName(info.DisplayName);
    }
    query->SetQueryType(wqwqt_InvTypes);
    query->ObjectDescriptor = invType;
    if (database.HideEmptyMesPointTypes())
        query->SetOnlyIfResultsExists(true);
    AddDefaultQuery(list, std::move(query), u"MESQUERY"_s, invType);
}

void TWClass_Database::PROJECT_InsertDefaultQueries(TPJO_PrjDefs& list)
{
    const qsizetype stored = list.Count();
    BuildDefaultQueries(list);
    list.MoveToHead(stored);
}

void TWClass_Database::BuildDefaultQueries(TPJO_PrjDefs& list)
{
    TPJO_Database& database = *WDODatabase();
    PROJECT_AddObjectTypeQuery(list, QString());
    const TWClass_ObjectTypes* types = database.DatabaseOTD()->ObjectTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        if (const TWClass_ObjectType* type = types->ObjectType(i))
            PROJECT_AddObjectTypeQuery(list, type->Descriptor());
    }
    // The investigation types in the order of their names.
    QStringList invTypes;
    database.DatabaseOTD()->GetAllInvTypes(invTypes);
    TBorlexStringList lines;
    lines.SetSorted(true);
    lines.SetDuplicates(dupIgnore);
    for (const QString& invType : invTypes) {
        TDatabaseInvTypeInfo info;
        if (IBorlexDatabaseMeasurementDescription::Current().FindInvType(database.DatabaseINV(), invType,
                                                                         info))
            lines.Add(info.DisplayName + u'\t' + info.Descriptor);
    }
    for (int i = 0; i < lines.Count(); ++i)
        PROJECT_AddInvTypeQuery(list, lines[i].mid(lines[i].lastIndexOf(u'\t') + 1));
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
        if (database->AllowWQ())
            database->PRJDEF_LoadInfo(projectID, QString(), false, project.ProjectQueries());
        // The built-in queries are made when the project's definitions are next asked for: an
        // open that lists the objects needs none of them.
        project.SetDefaultQueriesPending();
        if (!ObjectRegistry()->HasProject(projectID))
            OBJECT_ReadProjectLOCREG(projectID);
        if (database->ProjectCreateProcHOMP_JXQ()) {
            // The workflow database only adds information; the project opens without it.
            try {
                PROJECT_GetHOMP_JXQ_Info(*project.ProjectParams());
            } catch (const std::exception&) {
            }
        }
    } catch (const EBorlexError& e) {
        RaiseChainedErrorRes(e, 2, e.WDError() == 1881 ? 1996 : 1995, -1, {projectID, project.ProjectName()});
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1995, -1, {projectID, project.ProjectName()});
    }
}

void TWClass_Database::PROJECT_GetHOMP_JXQ_Info(TWClass_ProjectParams& params)
{
    const QString alias = params.PrjAlias();
    try {
        params.EnhancedProjectParams()->FreeAll();
        const TWClass_BorlexConfig* config = BorlexConfig();
        const TWClass_BorlexConfigSpecialFunctions* functions =
            config ? config->ConfigSpecialFunctions() : nullptr;
        // The setting may also hold a connection in the FireDAC form (a driver id).
        const QString connection = functions ? functions->HOMP_JXQ_ADOConnection() : QString();
        const bool fireDAC = connection.contains(u"DriverID="_s, Qt::CaseInsensitive);
        TWDOBASDatabase workflow(fireDAC ? FDC_DataBase : ADO_DataBase, u"BORLEX_JXQDB"_s);
        workflow.WDO_OpenConnection(connection, QString(), true);
        // The procedure name is the administrator's setting; the project number is a text literal.
        const QString procedure = functions ? functions->HOMP_JXQ_Procedure() : QString();
        const QString argument = workflow.WDO_FormatSQLParameter(alias, brlxft_Text);
        QString sql;
        switch (workflow.ProviderType()) {
        case TSQLDialect::PostgreSQL:
        case TSQLDialect::SQLite:
            sql = u"SELECT * FROM "_s + procedure + u'(' + argument + u')';
            break;
        case TSQLDialect::MySQL:
            sql = u"CALL "_s + procedure + u'(' + argument + u')';
            break;
        default:
            sql = u"EXEC "_s + procedure + u' ' + argument;
            break;
        }
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        workflow.ReadUnstructuredTableData(sql, *table, {});
        const TWClass_TableData& data = *table->TableData();
        if (data.RecordCount() == 0)
            throw EBorlexError::CreateResFmt(4138, {alias});
        const qsizetype columns = table->TableStructure()->FieldDefs()->Count();
        for (qsizetype column = 1; column < columns; ++column)
            params.EnhancedProjectParams()->AddString(Ext_TrimRightBlanks(data.Record(0)->GetValue(column)));
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 4137, -1, {alias});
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

void TWClass_Database::PROJECT_Delete(const TWClass_ProjectParams& params)
{
    TPJO_Database& database = *WDODatabase();
    const QString projectID = params.PrjID();
    database.PRJMAN_Prepare();
    TProgressActionScope progress(2321, 3, false);
    ProgressAction_SetActionTxtInc(LocalizedString(2033));
    // Every refusal comes before the first write.
    database.USERRIGHTS_CheckWrite(dbw_DeleteProject);
    if (database.HasADCTabs && database.INFO_ProjektHasADC(projectID))
        database.USERRIGHTS_CheckWrite(dbw_Documents);
    try {
        ProgressAction_SetActionTxtInc(LocalizedString(2034));
        const QString condition = database.GetSQLPrjID(projectID);
        // Every table of the object types, with its defaults and history companions, then the
        // definitions and the registers; only tables that exist.
        QStringList tables;
        for (const TWClass_TableStructure* structure : database.DatabaseOTD()->AllStructures()) {
            const TWClass_TableDescription* description = structure->Description();
            const QString descriptor = description->Tab_Desc();
            tables.append(u"LOC_"_s + descriptor);
            if (description->Tab_Type() == 1 && !description->HasClassData())
                tables.append(u"DEF_"_s + descriptor);
            if (description->HasHistory())
                tables.append(u"HIS_"_s + descriptor);
        }
        tables << u"SYS_PRJDEFS"_s << u"LOC_FILREG"_s << u"LOC_PRBREG"_s << u"LOC_LOCREG"_s;
        tables.removeDuplicates();
        QStringList existing;
        for (const QString& table : tables) {
            if (database.TableInDBExists(database.WDO_GetPrefixTabName(table)))
                existing.append(table);
        }
        // The project row and all its data go in one transaction: a failure leaves the project
        // listed with everything it held.
        database.WDO_RunInTransaction([&] {
            database.PRJMAN_HandleProjectParams(tecmd_delete, params);
            database.PRJDEF_DeleteObjectsInGroups(projectID, -1);
            database.MEASUREMENTS_DeleteProject(projectID);
            TWDO_DF_ExecuteCommandSet set;
            for (const QString& table : existing) {
                auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
                command->SQLCmd.SQLCmd = u"DELETE FROM "_s +
                                         database.WDO_SQLTableName(database.WDO_GetPrefixTabName(table)) +
                                         u" WHERE "_s + condition;
                set.Add(std::move(command));
            }
            database.WDO_ExecuteCommandSet(set);
            DOCUMENTS_DeleteDocumentsOf(projectID, -1);
        });
        ObjectRegistry()->DeleteProject(projectID);
        ProjectList()->RemoveProjectParams(projectID);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 2032, -1, {projectID, params.PrjName()});
    }
}

void TWClass_Database::PROJECT_GetLocationList(const QString& projectID, TWClass_Table& locationList)
{
    TPJO_Database& database = *WDODatabase();
    database.TABLES_ReadBorlexTableData(u"LOC_LOCREG"_s, u"LOCID,LOCTYPE,LONGNAME"_s,
                                        TReadTableContentOption::rtcoo_ExpandStructure, locationList, false,
                                        u"LOCID"_s, database.GetSQLPrjID(projectID));
}

QString TWClass_Database::SQL_GetTableName(const QString& tableName) const
{
    return WDODatabase()->WDO_GetOwnerPrefixTabName(tableName);
}

QString TWClass_Database::SQL_GetProjectIDCondition(const QString& projectID) const
{
    return WDODatabase()->GetSQLPrjID(projectID);
}

QString TWClass_Database::SQL_GetObjectIDCondition(const QString& projectID, int32_t objectID) const
{
    return WDODatabase()->GetSQLPrjIDLOCID(projectID, objectID);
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
