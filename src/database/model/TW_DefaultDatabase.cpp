#include "database/model/TW_DefaultDatabase.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace Qt::StringLiterals;

namespace TWDefaultDatabaseDetail {

// The program's own database file, under the program data folder (the root folder in the INI file).
const QString DatabaseFile = u"databases/borlex.sqlite"_s;

void CreateDatabaseFile(const QString& fileName);

// Registers the database in the main INI file, with its file, unless a database of the name is
// registered.
void RegisterDefaultDatabase(TWClass_BorlexConfig& config)
{
    const QString name = DefaultDatabaseName();
    TExtIniFile* ini = config.IniFile();
    if (!ini)
        throw EBorlexError::CreateResFmt(3692, {config.BorlexIniFileName()});
    QStringList keys;
    ini->ReadSection(u"SystemDataBases"_s, keys);
    QStringList names;
    ini->ReadSectionValuesReduced(u"SystemDataBases"_s, names);
    if (names.contains(name, Qt::CaseInsensitive) || ini->SectionExists(name))
        return;
    int key = 1;
    while (keys.contains(QString::number(key), Qt::CaseInsensitive))
        ++key;
    CreateDatabaseFile(ProgramDataFolder() + DatabaseFile);
    config.WriteString(u"SystemDataBases"_s, QString::number(key), name);
    config.WriteString(name, u"FireDACConnection"_s,
                       u"DriverID=SQLite;Database="_s + QString::fromUtf16(BorlexRootMacro) + u'/' +
                           DatabaseFile);
    if (ini->ReadString(u"Database"_s, u"DefaultDB"_s, QString()).isEmpty())
        config.WriteString(u"Database"_s, u"DefaultDB"_s, name);
    config.RefreshSystemDatabases();
}

// An empty file is an empty SQLite database; an existing file stays as it is.
void CreateDatabaseFile(const QString& fileName)
{
    if (QFile::exists(fileName))
        return;
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EBorlexError::CreateResFmt(1709, {fileName});
}

// Gives the empty open database the program's schema (the system tables and the project manager),
// then opens it again with that schema like any database, by the opening given.
void PrepareProgramSchema(TWClass_Database& database, const std::function<void()>& openAgain)
{
    TPJO_Database& physical = *database.WDODatabase();
    physical.TABLES_CheckSystemTables(true);
    physical.PRJMAN_Prepare();
    database.BorlexClose();
    database.ProjectList()->FreeAll();
    openAgain();
}

} // namespace TWDefaultDatabaseDetail

using namespace TWDefaultDatabaseDetail;

QString DefaultDatabaseName()
{
    return u"Borlex"_s;
}

TWClass_Database* PrepareDefaultDatabase(const QString& loginName)
{
    TWClass_BorlexConfig* config = BorlexConfig();
    TWClass_BorlexApplication* application = BorlexApplication();
    if (!config || !application)
        throw EBorlexError::CreateRes(9820);
    RegisterDefaultDatabase(*config);
    RefreshConfigDatabase();
    TWClass_Databases& databases = *application->Databases();
    if (!databases.FindDataBaseItem(DefaultDatabaseName()))
        databases.RefreshConfigDataBases();
    TWClass_Database* database = databases.OpenDB(DefaultDatabaseName(), QString(), QString(), true);
    TPJO_Database& physical = *database->WDODatabase();
    // Only the program's own file, while it has no table, gets the schema and its first project: a
    // database registered under the name by someone else is opened as it is.
    const QString ownFile = QFileInfo(ProgramDataFolder() + DatabaseFile).absoluteFilePath();
    const QString registeredFile =
        QFileInfo(ExpandRootFolderMacro(physical.DesktopDBFileName())).absoluteFilePath();
    if (physical.ProviderType() == ProviderType_SQLite && registeredFile == ownFile &&
        !physical.TableInDBExists(u"LOCPRMGR"_s) &&
        !physical.TableInDBExists(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s))) {
        PrepareProgramSchema(*database, [database] { database->INIT_OpenPhysicalLink(QString(), QString(), true); });
        TPJO_Database& opened = *database->WDODatabase();
        auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
        QString message;
        if (!opened.PRJMAN_PrepareProjectParams(*params, QString(), message, false, QString(), QString(),
                                                QString(), QString(), QString(), QString(), QString(),
                                                QString(), loginName, LocalizedString(2313)))
            throw EBorlexError::CreateStr(message);
        database->PROJECT_Create(*params);
    }
    return database;
}

std::unique_ptr<TWClass_Database> CreateUnregisteredDatabase(const QString& fileName,
                                                             const QString& connectionName)
{
    // The name goes into a connection text, whose items ";" would end.
    if (fileName.contains(u';') || (QFile::exists(fileName) && !QFile::remove(fileName)))
        throw EBorlexError::CreateResFmt(1709, {fileName});
    CreateDatabaseFile(fileName);
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, connectionName);
    TWClass_Database* opened = database.get();
    opened->BorlexOpen(true, fileName);
    PrepareProgramSchema(*opened, [opened, fileName] { opened->BorlexOpen(true, fileName); });
    return database;
}
