#include "database/model/TW_Databases.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_PathItemOptionsDatabase.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Databases, TW_Borlex)

EDatabaseNotFound::EDatabaseNotFound(const QString& message) : FMessage(message), FWhat(message.toUtf8()) {}

namespace TWDatabasesDetail {

const QString& RegistryKey()
{
    static const QString key = u"Database\\"_s;
    return key;
}

} // namespace TWDatabasesDetail

using namespace TWDatabasesDetail;

void TWClass_Databases::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Database::StaticClass());
}

void TWClass_Databases::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    for (TBorlexStringList* list : {&CancelChooseRenameDatabases, &ChoosedRenameDatabases}) {
        list->Clear();
        list->SetSorted(true);
        list->SetDuplicates(dupIgnore);
    }
}

void TWClass_Databases::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_Database::StaticClass();
}

TWClass_Database* TWClass_Databases::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_Database*>(At(index));
}

TWClass_Database* TWClass_Databases::FindDataBaseItem(const QString& compareName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Database* database = Item(i);
        if (database && database->DatabaseName().compare(compareName, Qt::CaseInsensitive) == 0)
            return database;
    }
    return nullptr;
}

TPJO_Database* TWClass_Databases::FindDataBase(const QString& compareName) const
{
    const TWClass_Database* database = FindDataBaseItem(compareName);
    return database ? database->WDODatabase() : nullptr;
}

qsizetype TWClass_Databases::AddDatabase(TWDO_DataBaseType databaseType, const QString& databaseName,
                                         const QString& womGroup, bool userDefined)
{
    qsizetype index = Count();
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i)->DatabaseName().compare(databaseName, Qt::CaseInsensitive) >= 0) {
            index = i;
            break;
        }
    }
    const bool duplicate = FindDataBaseItem(databaseName) != nullptr;
    std::unique_ptr<TWClass_Database> entry = TW_Borlex::CreateChild<TWClass_Database>(this);
    // A duplicate gets one try at another name; the connection commands look for the mark.
    entry->INIT_CreatePhysicalLink(databaseType, duplicate ? databaseName + u" [1]"_s : databaseName);
    entry->DuplicateName = duplicate;
    TPJO_Database* physical = entry->WDODatabase();
    physical->SetWOMGroup(womGroup);
    physical->SetUserRegistry(userDefined);
    if (!userDefined) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        if (config && config->DBHiddenList().contains(databaseName, Qt::CaseInsensitive))
            physical->WOMVisible = false;
    }
    AtInsert(index, std::move(entry));
    return index;
}

void TWClass_Databases::InitConfigDataBases()
{
    if (Count() > 0)
        return;
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString iniFile = config ? config->BorlexIniFileName() : QString();
    if (config) {
        for (const TWDO_DataBaseType type : {ADO_DataBase, FDC_DataBase}) {
            for (const QString& name : config->SystemDataBases()) {
                TPJO_Database probe(type, name);
                probe.WDO_GetIniParams(name, iniFile, false);
                if (probe.ValidDatabaseConfig())
                    AddDatabase(type, name, probe.WOMGroup(), false);
            }
        }
    }
    if (!BorlexConfigDatabase().UserADODatabases)
        return;
    QStringList keys;
    Ext_RegReadSections(RegistryKey(), keys);
    const auto value = [](const QString& key, const QString& name) {
        return ExtReg_ReadString(RegistryKey(), key, name, QString());
    };
    for (const TWDO_DataBaseType type : {ADO_DataBase, FDC_DataBase}) {
        const QString connectionKey = type == ADO_DataBase ? u"ADOConnection"_s : u"FireDACConnection"_s;
        for (const QString& key : keys) {
            if (!value(key, connectionKey).isEmpty() && value(key, u"BorlexDBServer"_s).isEmpty())
                AddDatabase(type, key, QString(), true);
        }
    }
}

void TWClass_Databases::RefreshConfigDataBases()
{
    RemoveAllProjects();
    FreeAll();
    if (TWClass_BorlexConfig* config = BorlexConfig())
        config->RefreshSystemDatabases();
    InitConfigDataBases();
}

void TWClass_Databases::GetDBNames(TWDO_DataBaseTypes types, bool womVisibleOnly, TBorlexStringList& names)
{
    InitConfigDataBases();
    names.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Database* database = Item(i);
        const TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
        if (!physical || (types & WDO_DataBaseTypeBit(physical->BorlexDBType())) == 0)
            continue;
        if (womVisibleOnly && !physical->WOMVisible)
            continue;
        names.AddObject(database->DatabaseName(), database);
    }
}

TWClass_Database* TWClass_Databases::OpenDB(const QString& compareName, const QString& userName,
                                            const QString& password, bool skipLogin)
{
    TWClass_Database* database = FindDataBaseItem(compareName);
    if (!database)
        throw EDatabaseNotFound(LocalizedStringFmt(2465, {compareName}));
    database->INIT_OpenPhysicalLink(userName, password, skipLogin);
    return database;
}

TWClass_Database* TWClass_Databases::WebServiceDataBaseNeeded(const QString& compareName,
                                                              const QString& userName,
                                                              const QString& password, bool tryRefresh)
{
    InitConfigDataBases();
    try {
        return OpenDB(compareName, userName, password, true);
    } catch (const std::exception&) {
        if (!tryRefresh)
            throw;
    }
    RefreshConfigDataBases();
    return OpenDB(compareName, userName, password, true);
}

TWClass_Database* TWClass_Databases::DataBaseNeed(const QString& compareName)
{
    TWClass_Database* database = FindDataBaseItem(compareName);
    if (!database || !database->WDODatabase())
        throw EBorlexError::CreateResFmt(2354, {compareName});
    database->INIT_OpenPhysicalLink();
    return database;
}

void TWClass_Databases::DeleteDataBase(const QString& compareName)
{
    if (TWClass_Database* database = FindDataBaseItem(compareName))
        FreeI(database);
}

QString TWClass_Databases::GetUniqueDatabaseName(const QString& name) const
{
    QString result = name;
    for (int i = 1; i <= 255 && FindDataBaseItem(result); ++i)
        result = name + u" ["_s + QString::number(i) + u']';
    return result;
}

void TWClass_Databases::ResetChooseRenameDatabases()
{
    CancelChooseRenameDatabases.Clear();
    ChoosedRenameDatabases.Clear();
}

TWClass_DatabaseProject* TWClass_Databases::FindProject(const QString& databaseName,
                                                        const QString& projectID) const
{
    const TWClass_Database* database = FindDataBaseItem(databaseName);
    return database ? database->DatabaseProjectsCache()->FindProject(projectID) : nullptr;
}

TWClass_DatabaseProject* TWClass_Databases::FindProjectDBIndepend(const QString& projectID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_DatabaseProject* project = Item(i)->DatabaseProjectsCache()->FindProject(projectID))
            return project;
    }
    return nullptr;
}

void TWClass_Databases::ChangeProjectParams(const QString& databaseName, const QString& projectID,
                                            TWClass_ProjectParams& params)
{
    params.SetPrjDatabaseName(databaseName);
    params.SetPrjID(projectID);
    const TWClass_Database* database = FindDataBaseItem(databaseName);
    if (const TWClass_ProjectParams* listed =
            database ? database->ProjectList()->FindProjectParams(projectID) : nullptr)
        params.AssignClass(listed);
}

void TWClass_Databases::RemoveProject(const TWClass_ProjectParams& params)
{
    if (TWClass_Database* database = FindDataBaseItem(params.PrjDatabaseName()))
        database->PROJECT_Close(params.PrjID());
}

void TWClass_Databases::RemoveDatabaseProjects(const QString& databaseName)
{
    if (TWClass_Database* database = FindDataBaseItem(databaseName))
        database->PROJECT_CloseAll();
}

void TWClass_Databases::RemoveAllProjects()
{
    for (qsizetype i = 0; i < Count(); ++i)
        Item(i)->PROJECT_CloseAll();
}

bool TWClass_Databases::CheckChooseDatabaseName(TWClass_ProjectParams& params)
{
    const QString name = params.PrjDatabaseName();
    if (AutomationState().AutomationQuietMode || FindDataBaseItem(name))
        return false;
    int index = -1;
    if (CancelChooseRenameDatabases.Find(name, index))
        return false;
    const QString chosen = ChoosedRenameDatabases.Values(name);
    if (!chosen.isEmpty()) {
        params.SetPrjDatabaseName(chosen);
        params.DatabaseNameChanged = true;
        return true;
    }
    const TWClass_BorlexApplication* application = BorlexApplication();
    QString newName;
    if (application && application->OnUIChooseGraphicLinkDatabase &&
        application->OnUIChooseGraphicLinkDatabase(name, newName) && !newName.isEmpty()) {
        ChoosedRenameDatabases.Add(name + u'=' + newName);
        params.SetPrjDatabaseName(newName);
        params.DatabaseNameChanged = true;
        return true;
    }
    CancelChooseRenameDatabases.Add(name);
    return false;
}

TWClass_DatabaseProject* TWClass_Databases::ProjectNeeded(TWClass_ProjectParams& params,
                                                          TProjectNeedOptions options)
{
    if (options & prnop_AllowChooseDB)
        CheckChooseDatabaseName(params);
    const QString databaseName = params.PrjDatabaseName();
    if (TWClass_DatabaseProject* project = FindProject(databaseName, params.PrjID()))
        return project;
    TWClass_DatabaseProject* other = FindProjectDBIndepend(params.PrjID());
    if (!other)
        return DataBaseNeed(databaseName)->PROJECT_Needed(params);
    const TWClass_Database* named = FindDataBaseItem(databaseName);
    if (!named || !named->WDODatabase() || !named->WDODatabase()->IsOpen())
        return other;
    const QString otherName = other->DatabaseName();
    const EBorlexError refused = EBorlexError::CreateStr(
        LocalizedStringFmt(2728, {params.PrjID(), otherName}) + u"\r\n"_s +
        LocalizedStringFmt(1300, {params.PrjID(), databaseName}) + u"\r\n"_s + LocalizedString(1314) +
        u"\r\n"_s + LocalizedStringFmt(1344, {otherName, databaseName}));
    RaiseChainedErrorRes(refused, 2, 1995, -1, {params.PrjID(), params.PrjName()});
}

TWClass_Database* TWClass_Databases::ProjectDatabaseNeeded(TWClass_ProjectParams& params,
                                                           TProjectNeedOptions options)
{
    if (options & prnop_AllowChooseDB)
        CheckChooseDatabaseName(params);
    return DataBaseNeed(params.PrjDatabaseName());
}

TW_Borlex* TWClass_Databases::ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem)
{
    TW_Borlex* found = TW_Borlex::ObjectPathFindItem(classNumber, pathItem);
    if (auto* database = dynamic_cast<TWClass_Database*>(found)) {
        const auto* login =
            pathItem ? dynamic_cast<const TWClass_PathItemOptionsDatabase*>(pathItem->PathItemOptions())
                     : nullptr;
        OpenDB(database->DatabaseName(), login ? login->Username() : QString(),
               login ? login->Password() : QString(), true);
    }
    return found;
}

TW_Borlex* TWClass_Databases::ObjectPathLastItem(TWClass_BorlexObjectPathItem* pathItem)
{
    std::unique_ptr<TW_Borlex> copy = TW_Borlex::CreateRuntime(StaticClass(), nullptr);
    copy->AssignClass(this);
    for (const auto& item : copy->Items()) {
        if (auto* database = dynamic_cast<TWClass_Database*>(item.get()))
            database->ObjectPathReduceData();
    }
    if (!pathItem)
        return nullptr;
    pathItem->SetRuntimeObject(std::move(copy));
    return pathItem->RuntimeObject();
}
