// A registered database: creation, the opening sequence with its checks, closing.

#include "database/model/TW_Database.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_DatabaseOpenHooks.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_DatabaseProjects.h"
#include "database/schema/TW_ProjectList.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Database, TW_Borlex)

namespace TWDatabaseDetail {

// Closes the database again when the open fails after the connection was made.
struct TCloseOnFailure
{
    TWClass_Database* Database;
    bool Armed = true;
    // This also runs while an exception unwinds the stack, so an exception that left BorlexClose
    // here would end the program.
    ~TCloseOnFailure()
    {
        if (Armed)
            Database->BorlexClose();
    }
};

} // namespace TWDatabaseDetail

using namespace TWDatabaseDetail;

// Defined here, where TPJO_Database is complete, as the unique_ptr that owns it requires for
// deletion.
TWClass_Database::TWClass_Database() = default;
TWClass_Database::~TWClass_Database() = default;

void TWClass_Database::InitProperties()
{
    TW_Borlex::InitProperties();
    // Slot 1 holds the database name that INIT_CreatePhysicalLink writes. ProjectList and
    // DatabaseProjectsCache fetch slots 6 and 7 by number, so the numbers have to change together.
    InitProperty<TW_PropertyString>(1);
    // The automation copies (object types, measurement description, projects) are made when an
    // object path asks for them.
    InitBorlexClass<TWClass_ObjectTypeDefinitions>(3);
    // This class is looked up in the registry by its number, so its type need not be known here.
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(582), 4);
    InitBorlexClass<TWClass_DatabaseProjects>(5);
    InitBorlexClass<TWClass_ProjectList>(6);
    InitBorlexClass<TWClass_DatabaseProjectsCache>(7);
}

void TWClass_Database::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // There is no physical database until INIT_CreatePhysicalLink makes one, which is why the
    // methods below test the pointer first.
    FWDODatabase.reset();
    DuplicateName = false;
    FObjectRegistry = TW_Borlex::CreateRoot<TWClass_ObjectRegistry>();
    LastSaveObjectFailed = false;
    LastDocumentID = 0;
    FObjectTypeVersionSets = TW_Borlex::CreateRoot<TWClass_ObjectTypeVersionOptionSets>();
}

void TWClass_Database::DoneRuntimeFields()
{
    // The projects go before the database they refer to.
    if (TWClass_DatabaseProjectsCache* cache = DatabaseProjectsCache())
        cache->FreeAll();
    FWDODatabase.reset();
    FObjectRegistry.reset();
    FObjectTypeVersionSets.reset();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_Database::GetUserClassName() const
{
    return FWDODatabase ? FWDODatabase->DatabaseName() : DatabaseName();
}

int32_t TWClass_Database::ClassImageIndex() const
{
    return FWDODatabase ? FWDODatabase->CloseImageIndex() : -1;
}

TWClass_ProjectList* TWClass_Database::ProjectList() const
{
    return ChildAs<TWClass_ProjectList>(6);
}

TWClass_DatabaseProjectsCache* TWClass_Database::DatabaseProjectsCache() const
{
    return ChildAs<TWClass_DatabaseProjectsCache>(7);
}

TWClass_ObjectTypeDefinitions* TWClass_Database::ObjectTypeDefinitions() const
{
    // These are the definitions held by the physical database, not the automation copy in slot 3.
    return FWDODatabase ? FWDODatabase->DatabaseOTD() : nullptr;
}

QString TWClass_Database::DBRootFolder() const
{
    // A server names its database, not a file: it has no folder.
    const TWDO_ProviderType dialect = FWDODatabase ? FWDODatabase->ProviderType() : ProviderType_Unknown;
    // An unknown provider is still treated as a file database, so its folder is available before
    // the kind is known.
    const bool fileDatabase =
        FWDODatabase && (dialect == ProviderType_Unknown || dialect == ProviderType_SQLite ||
                         dialect == ProviderType_MSAccess);
    const QString file = fileDatabase ? FWDODatabase->DesktopDBFileName() : QString();
    if (file.isEmpty())
        return QString();
    // Both kinds of separator are accepted: "C:\Data\site.db" gives "C:/Data".
    QString folder = QFileInfo(QString(file).replace(u'\\', u'/')).path();
    // Trailing separators go, so that a path can be appended with its own one; the length test
    // keeps a lone "/" for a file in the root.
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

QString TWClass_Database::FILE_CheckDBRoot(const QString& fileName) const
{
    // With the folder "C:/Data", "$%DBROOT$/plans/a.png" becomes "C:/Data/plans/a.png". Without a
    // folder the placeholder is replaced by nothing.
    return QString(fileName).replace(u"$%DBROOT$"_s, DBRootFolder(), Qt::CaseInsensitive);
}

// Has to run before either INIT_OpenPhysicalLink, as both do nothing without a physical database.
// A second call destroys the previous link and starts with a new one.
void TWClass_Database::INIT_CreatePhysicalLink(TWDO_DataBaseType databaseType, const QString& databaseName)
{
    FWDODatabase = std::make_unique<TPJO_Database>(databaseType, databaseName);
    // The physical database refers back to this object but does not own it.
    FWDODatabase->SetOwnerDatabase(this);
    SetPVString(1, databaseName);
}

void TWClass_Database::ReadProjectList()
{
    // Databases marked with UniqueLocationID work without a project manager, so there is no list
    // to read. BorlexOpen may set that mark itself, so this call has to come after it.
    if (!FWDODatabase || FWDODatabase->UniqueLocationID())
        return;
    // The project manager's table was probed by the open's checks (or the last open's).
    FWDODatabase->WDO_RunWithTableProbesKept(
        [this] { FWDODatabase->PRJMAN_ReadProjectList(*ProjectList(), true, true); });
}

void TWClass_Database::INIT_OpenPhysicalLink(const QString& userName, const QString& password, bool skipLogin)
{
    if (!FWDODatabase || FWDODatabase->IsOpen())
        return;
    // The credentials have to be in place before BorlexOpen connects. The empty file name makes it
    // take the configured database.
    FWDODatabase->SetUserName(userName);
    FWDODatabase->SetPassword(password);
    BorlexOpen(skipLogin, QString());
    ReadProjectList();
}

void TWClass_Database::INIT_OpenPhysicalLink()
{
    if (!FWDODatabase || FWDODatabase->IsOpen())
        return;
    // Uses whatever user name and password the physical database already has, and does not skip
    // the login.
    BorlexOpen(false, QString());
    ReadProjectList();
}

bool TWClass_Database::OpensReadOnly() const
{
    // Either flag is enough. BorlexOpen then leaves out writing the version, the
    // LOCTYPE_CorrectOENRMLOC step and the widening of record ids.
    return FWDODatabase && (FWDODatabase->IsReadOnly() || FWDODatabase->ConnectReadOnly());
}

// Connects and then runs the checks and loads in a fixed order, with three possible ends. An
// exception after the connection closes the database again. A database with no tables of its own,
// or without SYS_LOCTYPES, stays connected but gets no system data and no event. Otherwise
// everything is loaded and OnUIDatabaseOpen is called. Calling it on an open database does
// nothing.
void TWClass_Database::BorlexOpen(bool skipLogin, const QString& mdbFileName)
{
    TPJO_Database* database = FWDODatabase.get();
    if (!database || database->IsOpen())
        return;
    TProgressActionScope progress(2325, 2, false);
    ProgressAction_SetActionTxtInc(LocalizedString(1997));
    // No file name means the database described in the INI file. Otherwise the extension decides:
    // "site.MDB" opens as Access, "site.db" as SQLite.
    if (mdbFileName.isEmpty()) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        database->WDO_OpenConfigDataBase(config ? config->BorlexIniFileName() : QString(), skipLogin);
    } else if (mdbFileName.endsWith(u".mdb"_s, Qt::CaseInsensitive) ||
               mdbFileName.endsWith(u".accdb"_s, Qt::CaseInsensitive)) {
        database->WDO_OpenMSAccessDataBase(mdbFileName);
    } else {
        // The desktop database file of this platform.
        database->WDO_OpenConnection(u"DriverID=SQLite;Database="_s + mdbFileName, QString(), skipLogin);
    }
    // Declared after the connection is made, so a failed connect does not pass through it, and
    // outside the lambda, so it sees every exception from the steps inside.
    TCloseOnFailure closeOnFailure{this};
    // The open looks at the same tables several times: each is probed once.
    bool opened = false;
    database->WDO_RunWithTableProbesKept([&] {
        const QString registryTable = database->WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
        // Both tables have to be missing: a registry without a project manager is a database in
        // use, handled next.
        const bool emptyDatabase =
            !database->TableInDBExists(registryTable) && !database->TableInDBExists(u"LOCPRMGR"_s);
        if (!emptyDatabase && !database->UniqueLocationID()) {
            // A database that keeps its objects without a project manager: the project ids of its
            // registry are numbers derived from the object numbers.
            try {
                // A missing project manager table and an empty one lead to the same result: a
                // count that fails is taken as 0 projects.
                int32_t projects = 0;
                try {
                    projects =
                        database->GetRecordCount(u"LOCPRMGR"_s, u"PRJ_ID"_s, QString(), wod_nodistinct);
                } catch (const std::exception&) {
                    projects = 0;
                }
                if (projects == 0) {
                    QStringList ids;
                    database->INFO_GetValueList(QString(), u"LOC_"_s, ids, true, QString(),
                                                u"LOCREG.PRJ_ID"_s);
                    // An empty registry proves nothing, so it does not count as all numbers. The
                    // ids "12" and " 7 " set the mark, while "12" and "ABC123" do not.
                    bool allNumbers = !ids.isEmpty();
                    for (const QString& id : ids) {
                        qint64 value = 0;
                        allNumbers = allNumbers && Ext_TryStrToInt64(Ext_TrimBlanks(id), value);
                    }
                    // This detection is optional: a standard exception anywhere in it is
                    // swallowed, and the open goes on with the mark as it was.
                    if (allNumbers)
                        database->SetUniqueLocationID(true);
                }
            } catch (const std::exception&) {
            }
        }
        if (emptyDatabase) {
            // Disarming the guard keeps the connection open although nothing was loaded; the
            // return leaves only the lambda.
            closeOnFailure.Armed = false;
            return;
        }
        if (!database->TableInDBExists(database->WDO_GetPrefixTabName(u"SYS_LOCTYPES"_s))) {
            database->SetOneTableSetDB(false);
            closeOnFailure.Armed = false;
            return;
        }
        const bool readOnly = OpensReadOnly();
        ProgressAction_SetMax(4);
        database->TABLES_CheckSystemTables(false);
        database->SYSINFO_CheckCurrentDBVersion();
        database->USERRIGHTS_LoadFromDatabase(false);
        database->USERRIGHTS_CheckDBConfig();
        ProgressAction_SetActionTxtInc(LocalizedString(1912));
        database->LOCTYPE_LoadSystemDataBorlexDB();
        // The version check and the user rights below work on these definitions, so they follow
        // the loading of the system data.
        TWClass_ObjectTypeDefinitions* definitions = database->DatabaseOTD();
        if (definitions->HasDynamicUnits())
            throw EBorlexError::CreateRes(8694);
        // A read-only connection is never written to: a failed write would close the database.
        if (!readOnly && definitions->FindObjectType(u"W1BORLOG"_s))
            database->SYSINFO_WriteDBVersion(6);
        // False means at least one finding is an error. The call below always throws, and the
        // guard then closes the database.
        if (!CheckObjectTypeVersions())
            RaiseObjectTypeVersionError();
        if (!readOnly)
            database->LOCTYPE_CorrectOENRMLOC();
        CheckRecordIDWidth(readOnly);
        // Needs both the rights read by USERRIGHTS_LoadFromDatabase and the loaded definitions, so
        // it cannot move above either.
        definitions->SetUserRightTableOptions(database->UserRights(), QString(), false, QString());
        database->MEASUREMENTS_LoadSystemData();
        database->USERRIGHTS_SetDataTypeOptions();
        ProgressAction_SetActionTxtInc(LocalizedString(2125));
        database->PRJDEF_LoadDatabaseDEFs();
        database->LAYERQUERIES_CheckTables(false);
        DOCUMENTS_CheckTablesOnOpen(false);
        // Disarmed only after the last step that may fail. An exception from the event handler
        // below therefore leaves the database open.
        closeOnFailure.Armed = false;
        opened = true;
    });
    // Still false after the two early returns above, so the user interface is told only about
    // fully loaded databases.
    if (!opened)
        return;
    // Headless runs may have no application or no handler, and calling an empty std::function
    // would throw.
    if (const TWClass_BorlexApplication* application = BorlexApplication();
        application && application->OnUIDatabaseOpen)
        application->OnUIDatabaseOpen(DatabaseName());
}

// Widens record id columns that are too small, or only reports them when the database must not be
// written to. Neither outcome stops the open.
void TWClass_Database::CheckRecordIDWidth(bool readOnly)
{
    TPJO_Database& database = *FWDODatabase;
    if (readOnly) {
        const QStringList tables = database.TABLES_SmallRecordIDTables();
        // The message gives the number of tables affected, not their names.
        if (!tables.isEmpty())
            MessageBoxResFmt(10236, {DatabaseName(), TWVariant::FromInt32(int32_t(tables.size()))}, 2325,
                             mtWarning);
        return;
    }
    const QList<std::pair<QString, QString>> failed = database.TABLES_WidenRecordIDs();
    // The database opens all the same: its objects keep the room they had.
    if (!failed.isEmpty())
        MessageBoxResFmt(10237, {failed.front().first, failed.front().second}, 2325, mtWarning);
}

// Compares each object type of the database with the system definitions and gathers the findings
// in FObjectTypeVersionSets. Mere warnings are shown at once and count as success. On an error the
// findings stay in the field, where RaiseObjectTypeVersionError picks them up.
bool TWClass_Database::CheckObjectTypeVersions()
{
    // Findings of an earlier open would otherwise be shown again.
    FObjectTypeVersionSets->FreeAll();
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectTypes* types = FWDODatabase->DatabaseOTD()->ObjectTypes();
    // With nothing to compare, the versions count as matching.
    if (!system || !types)
        return true;
    for (qsizetype i = 0; i < types->Count(); ++i) {
        const TWClass_ObjectType* type = types->ObjectType(i);
        if (type)
            system->GetObjectTypeVersionMessage(type->Descriptor(), type->VersionStr(),
                                                *FObjectTypeVersionSets, at_OnOpenDB);
    }
    if (FObjectTypeVersionSets->Count() == 0)
        return true;
    if (FObjectTypeVersionSets->HasError())
        return false;
    ShowObjectTypeVersionDialog(*FObjectTypeVersionSets);
    return true;
}

void TWClass_Database::RaiseObjectTypeVersionError()
{
    // The application shows the list of outdated object types in place of an error message: its
    // handler is replaced until it meets this error, and is back before the list shows.
    std::shared_ptr<TWClass_ObjectTypeVersionOptionSets> sets(
        TW_Borlex::CreateRoot<TWClass_ObjectTypeVersionOptionSets>().release());
    // The handler gets its own list, so it can still be shown after this database object is gone.
    sets->AssignClass(FObjectTypeVersionSets.get());
    // The handler must capture the one it replaces, which is known only once
    // SetApplicationExceptionHook returns. The shared holder is captured empty and filled by the
    // assignment.
    auto saved = std::make_shared<TApplicationExceptionHook>();
    *saved = SetApplicationExceptionHook([saved, sets](const std::exception& e) {
        // The replaced handler (this one) stays alive until the call ends.
        const std::shared_ptr<TWClass_ObjectTypeVersionOptionSets> shown = sets;
        const TApplicationExceptionHook self = SetApplicationExceptionHook(*saved);
        // The handler serves a single exception: the saved one is already back, so any other error
        // takes the usual way and the list is not shown.
        if (dynamic_cast<const EObjectTypeVersionError*>(&e))
            ShowObjectTypeVersionDialog(*shown);
        else
            ApplicationShowException(e);
    });
    throw EObjectTypeVersionError();
}

// Ends the connection and resets the state that belongs to it, but keeps the physical database
// object, so that BorlexOpen can connect again. TCloseOnFailure relies on this after a
// half-finished open.
void TWClass_Database::BorlexClose()
{
    if (FWDODatabase)
        FWDODatabase->WDO_CloseDataBase();
    // A new, empty registry takes the old one's place, so entries from this connection do not
    // reach the next.
    FObjectRegistry = TW_Borlex::CreateRoot<TWClass_ObjectRegistry>();
    // The alias list and the database's own archive settings are read again after the next open.
    FDocumentState.reset();
    DuplicateName = false;
    LastSaveObjectFailed = false;
    LastDocumentID = 0;
}

// Makes an empty table with the structure the database holds under the descriptor. Returns false
// without a physical database or for an unknown descriptor, and then leaves the caller's table
// untouched.
bool TWClass_Database::TABLE_CreateFromDatabaseStructure(const QString& descriptor,
                                                         std::unique_ptr<TWClass_Table>& table) const
{
    const TWClass_TableStructure* structure =
        FWDODatabase ? FWDODatabase->DatabaseStructures()->TableStructureByDescriptor(descriptor) : nullptr;
    if (!structure)
        return false;
    table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The structure is assigned into the table's own one, so the table does not point into the
    // database's list.
    table->TableStructure()->AssignClass(structure);
    return true;
}
