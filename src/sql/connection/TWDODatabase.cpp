// The connection: construction, definition, opening and closing, dialect detection.

#include "sql/connection/TWDODatabase.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "sql/TW_DatabaseTrace.h"
#include "sql/connection/TWDODatabaseParameters.h"
#include "sql/connection/TWDOQtConnection.h"
#include "sql/connection/TWDO_ConnectionHooks.h"
#include "sql/connection/TWDO_ConnectionString.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRandomGenerator>
#include <QThread>

using namespace Qt::StringLiterals;

namespace TWDODatabaseDetail {

// Driver ids of FireDAC strings and the dialect each names.
struct TDriverID
{
    // Compared without regard to case by DialectOfDriverID, so the spelling here need not match
    // that of the connection string.
    const char16_t* DriverID;
    TSQLDialect Dialect;
};

constexpr TDriverID DriverIDs[] = {
    {u"MSAcc", TSQLDialect::MSAccess}, {u"MSSQL", TSQLDialect::MSSQLServer}, {u"Ora", TSQLDialect::Oracle},
    {u"PG", TSQLDialect::PostgreSQL},  {u"MySQL", TSQLDialect::MySQL},       {u"SQLite", TSQLDialect::SQLite},
};

TSQLDialect DialectOfDriverID(const QString& driverID)
{
    for (const TDriverID& entry : DriverIDs) {
        if (Ext_SameTextAZ(QString::fromUtf16(entry.DriverID), driverID))
            return entry.Dialect;
    }
    // Unknown is no error here; ConnectionParams turns it into one when a connection is to be
    // opened.
    return TSQLDialect::Unknown;
}

// The dialect an ADO provider name tells, first hit wins.
TSQLDialect DialectOfProvider(const QString& provider)
{
    struct TProviderDialect
    {
        const char16_t* Text;
        TSQLDialect Dialect;
    };
    // Each text has to occur somewhere within the provider name, so the version that follows
    // "MICROSOFT.JET.OLEDB" does not matter, while "SQLOLEDB.1" needs its ".1". This table is the
    // last resort of DetectProviderType; ConnectionParams has its own tests on the start of the
    // name.
    static constexpr TProviderDialect Providers[] = {
        {u"MICROSOFT.JET.OLEDB", TSQLDialect::MSAccess},
        {u"MICROSOFT.ACE.OLEDB", TSQLDialect::MSAccess},
        {u"SQLOLEDB.1", TSQLDialect::MSSQLServer},
        {u"ORAOLEDB.ORACLE.1", TSQLDialect::Oracle},
        {u"MSDAORA.1", TSQLDialect::Oracle},
        {u"PGNP.1", TSQLDialect::PostgreSQL},
    };
    for (const TProviderDialect& entry : Providers) {
        if (Ext_ContainsText(QString::fromUtf16(entry.Text), provider))
            return entry.Dialect;
    }
    return TSQLDialect::Unknown;
}

// The connection string of a ".udl" data-link file: the first line after "[oledb]" that is no
// comment.
QString UDLConnectionString(const QString& fileName)
{
    const QStringList lines = LoadTextFromFile(fileName).split(u'\n');
    bool inSection = false;
    for (QString line : lines) {
        // Trimming also removes the carriage return that a file with Windows line ends leaves
        // after the split at the line feed.
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            // Another section header ends the search area again, so a string under a different
            // section is not taken. Without a usable line the result is empty.
            inSection = Ext_SameTextAZ(line, u"[oledb]"_s);
            continue;
        }
        if (inSection && !line.isEmpty() && !line.startsWith(u';'))
            return line;
    }
    return QString();
}

[[noreturn]] void RaiseProviderMissing(const QString& provider)
{
    throw EBorlexError::CreateResFmt(8193, {provider}, 7561);
}

// "host" or "host:port" / "host,port".
void SplitHostPort(const QString& server, QString& host, int& port)
{
    // The whole text is the host and -1 the port until a number is found after the last separator.
    // "db1:5433" and "db1,5433" both give db1 and 5433; "db1:abc" stays whole, because the part
    // after the colon is no number. A separator at position 0 is ignored, since no host would be
    // left before it.
    host = server;
    port = -1;
    const qsizetype at = std::max(server.lastIndexOf(u':'), server.lastIndexOf(u','));
    if (at > 0) {
        bool ok = false;
        const int value = server.mid(at + 1).trimmed().toInt(&ok);
        if (ok) {
            host = server.left(at).trimmed();
            port = value;
        }
    }
}

QString ODBCString(const QString& driver, const QList<std::pair<QString, QString>>& items)
{
    QString text = u"DRIVER={"_s + driver + u'}';
    for (const auto& [name, value] : items) {
        // Empty values are left out altogether, so callers can pass an optional item as an empty
        // string, as ConnectionParams does with Trusted_Connection.
        if (!value.isEmpty())
            text += u';' + name + u'=' + WDO_ODBCValue(value);
    }
    return text;
}

// The Qt connection an error left behind goes; the error keeps no password.
void MaskLines(EBorlexError& error, const QString& password)
{
    // An error holds its lines and its message separately, so both have to be masked.
    QStringList lines = error.Errors();
    for (QString& line : lines)
        line = WDO_MaskSecret(line, password);
    error.SetErrors(lines);
    error.SetMessage(WDO_MaskSecret(error.Message(), password));
}

// SQLite writes beside its file (the journal, the WAL index): a file or a folder that cannot be
// written opens the database read-only, never as a writable database whose first write fails.
bool SQLiteFileNotWritable(const QString& file)
{
    // An in-memory database has no file to test. A file that does not exist also counts as
    // writable, which leaves the missing file to be reported by OpenQt.
    if (file.isEmpty() || file == u":memory:"_s)
        return false;
    const QFileInfo info(file);
    return info.exists() && (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable());
}

} // namespace TWDODatabaseDetail

QList<qsizetype> WDO_ExecuteBatchSizes(qsizetype recordCount)
{
    constexpr qsizetype BatchSize = 5000;
    QList<qsizetype> sizes;
    // Takes full batches until the rest fits into one: 12000 records give 5000, 5000 and 2000.
    // Zero or a negative count gives an empty list, so no batch is run.
    for (qsizetype left = recordCount; left > 0; left -= std::min(left, BatchSize))
        sizes.append(std::min(left, BatchSize));
    return sizes;
}

QString ADOConnectionStringForFile(const QString& fileName, const QString& extendedOptions)
{
    // The file is judged by its extension alone, in either case; it need not exist. An extension
    // that is not listed gives an empty string. The options have a place in the Excel formats only
    // and are ignored for Access files.
    const QString ext = QFileInfo(fileName).suffix().toUpper();
    QString format;
    if (ext == u"MDB"_s)
        format = u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s"_s;
    else if (ext == u"ACCDB"_s)
        format = u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%s"_s;
    else if (ext == u"XLS"_s)
        format =
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s;Extended Properties=\"Excel 8.0%s\";Persist Security Info=False"_s;
    else if (ext == u"XLSX"_s || ext == u"XLSM"_s)
        format = u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%s;Extended Properties=\"Excel 12.0%s\""_s;
    else
        return QString();
    QString result = format;
    const qsizetype first = result.indexOf(u"%s"_s);
    result.replace(first, 2, fileName);
    // The search goes on behind the inserted file name, so a "%s" within that name is not taken
    // for the second placeholder. The options land directly after "Excel 8.0" or "Excel 12.0" and
    // must bring their own leading separator, as in ";HDR=YES".
    const qsizetype second = result.indexOf(u"%s"_s, first + fileName.size());
    if (second >= 0)
        result.replace(second, 2, extendedOptions);
    return result;
}

QString FireDACConnectionStringForFile(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toUpper();
    if (ext == u"MDB"_s || ext == u"ACCDB"_s)
        return u"DriverID=MSAcc;Database="_s + fileName;
    return QString();
}

TSQLDialect WDO_DialectOfDriverID(const QString& driverID)
{
    return TWDODatabaseDetail::DialectOfDriverID(driverID);
}

void WDO_SplitHostPort(const QString& server, QString& host, int& port)
{
    TWDODatabaseDetail::SplitHostPort(server, host, port);
}

// ---- Construction ------------------------------------------------------------------------------

TWDODatabase::TWDODatabase(TWDO_DataBaseType databaseType, const QString& databaseName)
    : FDatabaseType(databaseType), FDatabaseName(databaseName)
{
    // Creates the definition object; the other methods dereference FDatabaseDefs without a null
    // test and rely on this.
    ResetDefinition();
}

TWDODatabase::~TWDODatabase()
{
    // A derived class has gone already; its own closing ran in its destructor.
    TWDODatabase::WDO_CloseDataBase();
}

void TWDODatabase::ResetDefinition()
{
    // Builds the new definition before the old one is released, because the registry flag and the
    // path of the configuration file are carried over. These two say where the definition is read
    // from, so a closed database can be opened again from the same place; everything else goes
    // back to its defaults.
    auto fresh = std::make_unique<TWDODatabaseDefs>();
    if (FDatabaseDefs) {
        fresh->FUserRegistry = FDatabaseDefs->FUserRegistry;
        fresh->FDBConfigFile = FDatabaseDefs->FDBConfigFile;
    }
    // This kind starts without a user and password, whatever defaults the definition object
    // brings.
    if (FDatabaseType == REM_DataBase) {
        fresh->FUserName.clear();
        fresh->FPassword.clear();
    }
    FDatabaseDefs = std::move(fresh);
}

void TWDODatabase::SetBorlexDBType(TWDO_DataBaseType databaseType)
{
    // Setting the same kind again must not throw away a definition that has been read already.
    if (databaseType == FDatabaseType)
        return;
    FDatabaseType = databaseType;
    ResetDefinition();
}

void TWDODatabase::WDO_CloseDataBase()
{
    // A second close is harmless, which the destructor relies on when the database was closed
    // before.
    if (!FIsOpen)
        return;
    if (FConnection)
        FConnection->Close();
    // The open parameters hold the password in use, so they go together with the connection.
    FConnection.reset();
    FOpenParams.reset();
    FIsOpen = false;
    FProbedColumns.clear();
    // Drops connection strings and login data too; a later open reads the definition afresh.
    ResetDefinition();
}

// ---- Properties --------------------------------------------------------------------------------

QString TWDODatabase::MIRDProjectManagerName() const
{
    return OneTableSetPrefix() + u"_MIRD_PRJ"_s;
}

bool TWDODatabase::MIRDProjectManager() const
{
    return Ext_SameTextAZ(ProjectListDataSource(), MIRDProjectManagerName());
}

bool TWDODatabase::ProjectCreateProcHOMP_JXQ() const
{
    return Ext_SameTextAZ(ProjectCreateProc(), u"HOMP_JXQ"_s);
}

QString TWDODatabase::DatabaseConnectionString() const
{
    // The string comes as the definition holds it, possibly with its password. Output meant for
    // people has to pass through the masking that WDO_GetConfigParams applies.
    switch (FDatabaseType) {
    case ADO_DataBase:
        return FDatabaseDefs->FADOConStr;
    case FDC_DataBase:
        return FDatabaseDefs->FFDCConStr;
    case Unkown_DataBase:
    case REM_DataBase:
        break;
    }
    return QString();
}

QString TWDODatabase::DatabaseConnectionParam() const
{
    // Puts the string behind the same name under which WDO_GetIniParams reads it from the
    // registry.
    switch (FDatabaseType) {
    case ADO_DataBase:
        return u"ADOConnection="_s + FDatabaseDefs->FADOConStr;
    case FDC_DataBase:
        return u"FireDACConnection="_s + FDatabaseDefs->FFDCConStr;
    case Unkown_DataBase:
    case REM_DataBase:
        break;
    }
    return QString();
}

bool TWDODatabase::ValidDatabaseConfig() const
{
    // Tests just that there is a string for a kind that can be connected, not that it is complete
    // or that the database answers.
    return (FDatabaseType == ADO_DataBase || FDatabaseType == FDC_DataBase) &&
           !DatabaseConnectionString().isEmpty();
}

bool TWDODatabase::ConnectReadOnly() const
{
    // This is what the definition asks for. A connection can be read-only for other reasons, such
    // as a file that cannot be written, and those are kept in the open parameters.
    if (FDatabaseType == ADO_DataBase)
        return Ext_SameTextAZ(FDatabaseDefs->ADOConnectionParam(u"MODE"_s), u"Share Deny Write"_s);
    if (FDatabaseType == FDC_DataBase)
        return Ext_SameTextAZ(FDatabaseDefs->FDCConnectionParam(u"ReadOnly"_s), u"True"_s);
    return false;
}

QString TWDODatabase::DesktopDBFileName() const
{
    // Returns the item without testing the dialect, so for a server it is a server or database
    // name and no file. Callers check for a desktop database first, as OpenQt does.
    if (FDatabaseType == ADO_DataBase)
        return FDatabaseDefs->ADOConnectionParam(u"DATA SOURCE"_s);
    if (FDatabaseType == FDC_DataBase)
        return FDatabaseDefs->FDCConnectionParam(u"Database"_s);
    return QString();
}

bool TWDODatabase::SupportArrayDML() const
{
    // Depends on FProviderType, which WDO_ApplyDialectRules sets during opening, so the answer is
    // settled once the database is open.
    return FDatabaseType == FDC_DataBase &&
           (FProviderType == ProviderType_Oracle || FProviderType == ProviderType_MySQL ||
            FProviderType == ProviderType_SQLite);
}

int32_t TWDODatabase::OpenImageIndex() const
{
    switch (FDatabaseType) {
    case ADO_DataBase:
        return 237;
    case REM_DataBase:
        return 223;
    case FDC_DataBase:
        return 485;
    case Unkown_DataBase:
        break;
    }
    // A kind without an image gives -1 here and in CloseImageIndex.
    return -1;
}

int32_t TWDODatabase::CloseImageIndex() const
{
    switch (FDatabaseType) {
    case ADO_DataBase:
        return 25;
    case REM_DataBase:
        return 190;
    case FDC_DataBase:
        return 484;
    case Unkown_DataBase:
        break;
    }
    return -1;
}

bool TWDODatabase::ObjectTypeAllowed(const QString& descriptor) const
{
    const QString allowed = AllowedObjectTypes();
    // An empty list means no restriction, not that nothing is allowed.
    if (allowed.isEmpty())
        return true;
    QStringList codes;
    Ext_SplitByChar(allowed, u',', codes, true, true);
    // Compares whole codes without regard to case: with "AB,CD" allowed, "ab" passes and "A" does
    // not.
    return codes.contains(descriptor, Qt::CaseInsensitive);
}

QString TWDODatabase::TraceConnectionTag() const
{
    switch (FDatabaseType) {
    case ADO_DataBase:
        return u"ADO:"_s;
    case REM_DataBase:
        return u"REM:"_s;
    case FDC_DataBase:
        return u"FDC:"_s;
    case Unkown_DataBase:
        break;
    }
    return QString();
}

TSQLDialect TWDODatabase::WDO_Dialect() const
{
    // A database that is not open answers SQLite, so code that builds SQL text beforehand still
    // gets a definite dialect.
    return FIsOpen && FConnection ? FConnection->Dialect() : TSQLDialect::SQLite;
}

TWDOQtConnection& TWDODatabase::Connection() const
{
    // The gate for work on the connection: a caller that passes gets an open connection that
    // belongs to its own thread. OpenQt and WDO_OpenCloneOf use FConnection directly, because
    // FIsOpen is still false while they run.
    if (!FIsOpen || !FConnection)
        throw EBorlexError::CreateStrFmt(0, u"The database %s is not open."_s, {FDatabaseName});
    // Qt Sql connections belong to the thread that opened them; a worker opens a clone.
    if (!FConnection->OwnedByCurrentThread())
        throw EBorlexError::CreateStrFmt(
            0, u"The connection to the database %s belongs to another thread; open a clone there."_s,
            {FDatabaseName});
    return *FConnection;
}

// ---- Definition --------------------------------------------------------------------------------

bool TWDODatabase::ReadDefinitionFile(const QString& fileName, const QString& sectionName,
                                      bool priorityDDLOnly)
{
    // True tells that the file exists and was read, not that the section was found in it.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    TExtIniFile iniFile(fileName);
    FDatabaseDefs->ReadFromConfigFile(iniFile, sectionName, priorityDDLOnly, FDatabaseName);
    return true;
}

bool TWDODatabase::WDO_GetIniParams(const QString& sectionName, const QString& borlexIniFileName,
                                    bool priorityDDLOnly)
{
    TWDODatabaseDefs& defs = *FDatabaseDefs;
    // There are two ways to a definition. With the registry flag or a configuration file of its
    // own, the database reads that source and the given INI name is ignored. Otherwise the main
    // INI file is read first and then a file named after the database.
    if (defs.FUserRegistry || !defs.FDBConfigFile.isEmpty()) {
        // The registry is skipped on the second pass of an opening, so the connection strings it
        // holds do not replace those already in use, such as one set by ApplySource.
        if (defs.FUserRegistry && !priorityDDLOnly) {
            const QString key = u"Database"_s;
            const auto read = [&](const QString& name) {
                return ExtReg_ReadString(key, FDatabaseName, name, QString());
            };
            defs.FADOConStr = TWDODatabaseDefs::UnscrambleConnectionPassword(read(u"ADOConnection"_s));
            defs.FFDCConStr = TWDODatabaseDefs::UnscrambleConnectionPassword(read(u"FireDACConnection"_s));
            defs.FWebServerAdress = read(u"BorlexDBServer"_s);
            defs.FWebPortalDatabase = read(u"WebPortalDatabase"_s);
            defs.FWebPortalObjects = read(u"WebPortalObjects"_s);
            // Must be read before the call below, which takes the file name from this field.
            defs.FDBConfigFile = read(u"DBConfigFile"_s);
        }
        return ReadDefinitionFile(defs.FDBConfigFile, u"Database"_s, priorityDDLOnly);
    }
    // Without a main INI file there is no folder to look for the database's own file in.
    if (borlexIniFileName.isEmpty())
        return false;
    // The result is not used: a missing main file still lets the database's own file be read.
    ReadDefinitionFile(borlexIniFileName, sectionName, priorityDDLOnly);
    // For "/data/BORLEX.INI" and the database LAB this gives "/data/LAB.INI". It is read after the
    // main file, so its settings are applied last.
    const QString ownFile = QFileInfo(borlexIniFileName).path() + u'/' + FDatabaseName + u".INI"_s;
    // A database named like the main INI file would lead back to that file, which has just been
    // read under its proper section. The answer is then false although the main file may have
    // supplied the definition, so false does not mean that nothing was read.
    if (Ext_SameTextAZ(QFileInfo(ownFile).absoluteFilePath(),
                       QFileInfo(borlexIniFileName).absoluteFilePath()))
        return false;
    return ReadDefinitionFile(ownFile, u"Database"_s, priorityDDLOnly);
}

void TWDODatabase::WDO_GetConfigParams(QStringList& list) const
{
    // Lines are added to whatever the list holds already. The values are the current ones, so on
    // an open database the DDL words include what the dialect rules and the second read of the
    // definition have set.
    const TWDODatabaseDefs& d = *FDatabaseDefs;
    const auto flag = [](bool value) { return Ext_BoolToDigit(value); };
    list.append(LocalizedStringEquals(1087) + FDatabaseName);
    // The connection text can carry a password and is masked before it reaches the list.
    list.append(WDO_MaskConnectionPasswords(DatabaseConnectionParam()));
    list.append(u"DatabaseType="_s + ProviderTypeDisplayName(FProviderType));
    list.append(u"SystemDataBase="_s + flag(!d.FUserRegistry));
    list.append(u"ConfigFile="_s + (d.FUserRegistry ? d.FDBConfigFile : u"BORLEX.INI"_s));
    list.append(u"WOMGroup="_s + d.FWOMGroup);
    list.append(u"UniqueLocationID="_s + flag(d.FUniqueLocationID));
    list.append(u"Owner="_s + Ext_TextBeforeChar(d.FDBOwner, u'.', true));
    list.append(u"OneTableSetPrefix="_s + d.FOneTableSetPrefix);
    list.append(u"DDL_SMALLINT="_s + d.FDDLSMALLINT);
    list.append(u"DDL_INTEGER="_s + d.FDDLINTEGER);
    list.append(u"DDL_FLOAT="_s + d.FDDLFLOAT);
    list.append(u"DDL_VARCHAR="_s + d.FDDLVARCHAR);
    list.append(u"DDL_DATE="_s + d.FDDLDATE);
    list.append(u"DDL_DATETIME="_s + d.FDDLTIMESTAMP);
    list.append(u"DDL_MEMO="_s + d.FDDLMEMO);
    list.append(u"DDL_BLOB="_s + d.FDDLBLOB);
    list.append(u"DDL_ADDCOLUMN="_s + d.FDDLADDCOLUMN);
    list.append(u"DDL_ALTERCOLUMN="_s + d.FDDLALTERCOLUMN);
    list.append(u"DDL_DROPCOLUMN="_s + d.FDDLDROPCOLUMN);
    list.append(u"UseParamSQL="_s + flag(d.FUseParamSQL));
    list.append(u"ParamDateFormat="_s + d.FParamDateFormat);
    list.append(d.FObjOwnerWSLogin ? u"ObjOwner=WORKSTATIONLOGIN"_s : u"ObjOwner=DBLOGIN"_s);
    list.append(u"SysQueryOwner="_s + d.FSysQueryOwner);
    list.append(u"ProjectListDataSource="_s + d.FProjectListDataSource);
    list.append(u"StatusFlag="_s + QString::number(d.FStatusFlag));
    list.append(u"AutoOpen="_s + flag(d.FAutoOpen));
    list.append(u"AutoOpenMethodID="_s + QString::number(d.FAutoOpenMethodID));
    list.append(u"HideLocationTypes="_s + flag(d.FHideLocationTypes));
    list.append(u"HideEmptyLocationTypes="_s + flag(d.FHideEmptyLocationTypes));
    list.append(u"HideMesPointTypes="_s + flag(d.FHideMesPointTypes));
    list.append(u"HideEmptyMesPointTypes="_s + flag(d.FHideEmptyMesPointTypes));
    list.append(u"HideDBSysQueries="_s + flag(d.FHideDBSysQueries));
    list.append(u"AllowedObjectTypes="_s + d.FAllowedObjectTypes);
    list.append(u"ProjectCreateProc="_s + d.FProjectCreateProc);
    list.append(u"ProjectAliasFormat="_s + d.FProjectAliasFormat);
    list.append(u"ProjectAliasDesc="_s + d.FProjectAliasDesc);
    list.append(u"LoginProc="_s + d.FLoginProc);
    list.append(u"LocCreateProc="_s + d.FLocCreateProc);
    list.append(u"LocLoadProc="_s + d.FLocLoadProc);
    list.append(u"LocEditProc="_s + d.FLocEditProc);
    list.append(u"WebPortalDatabase="_s + d.FWebPortalDatabase);
    list.append(u"WebPortalObjects="_s + d.FWebPortalObjects);
    list.append(u"XMLExportConfig="_s + d.FXMLExportConfig);
    list.append(u"UseMultiRequest="_s + flag(d.FUseMultiRequest));
    list.append(u"PasswordEncrypt="_s + flag(d.FUsePasswordEncrypt));
    if (FDatabaseType == FDC_DataBase && FIsOpen && FConnection) {
        // The driver's own report: its name and the server's version.
        list.append(QString());
        list.append(u"Driver="_s + FConnection->Database().driverName());
        QSqlQuery query = FConnection->NewQuery();
        // SQLite has no version() function but one of its own name. On a server that knows
        // neither, the query fails and the line is left out without an error.
        const QString versionSQL =
            FProviderType == ProviderType_SQLite ? u"SELECT sqlite_version()"_s : u"SELECT version()"_s;
        if (FConnection->OwnedByCurrentThread() && query.exec(versionSQL) && query.next())
            list.append(u"Server="_s + query.value(0).toString());
    }
}

bool TWDODatabase::WDO_IsDesktopDataBase(const QString& borlexIniFileName)
{
    if (FDatabaseType == ADO_DataBase) {
        // Asking this question can fill the definition: without a connection string the INI files
        // are read first.
        if (FDatabaseDefs->FADOConStr.isEmpty())
            WDO_GetIniParams(FDatabaseName, borlexIniFileName, false);
        const QString s = FDatabaseDefs->FADOConStr;
        // Works on the whole string rather than on the provider item, so a Jet, ACE or SQL Server
        // Compact name counts wherever it stands, provided that the word "PROVIDER" occurs too.
        return Ext_ContainsText(u"PROVIDER"_s, s) && (Ext_ContainsText(u"MICROSOFT.JET.OLEDB"_s, s) ||
                                                      Ext_ContainsText(u"SQLSERVER.CE.OLEDB"_s, s) ||
                                                      Ext_ContainsText(u"MICROSOFT.ACE.OLEDB"_s, s));
    }
    if (FDatabaseType == FDC_DataBase) {
        if (FDatabaseDefs->FFDCConStr.isEmpty())
            WDO_GetIniParams(FDatabaseName, borlexIniFileName, false);
        const TSQLDialect dialect =
            TWDODatabaseDetail::DialectOfDriverID(FDatabaseDefs->FDCConnectionParam(u"DRIVERID"_s));
        return dialect == TSQLDialect::MSAccess || dialect == TSQLDialect::SQLite;
    }
    return false;
}

bool TWDODatabase::WDO_IsEnterpriseDataBase(const QString& borlexIniFileName)
{
    // Whatever is neither the REM kind nor a desktop database counts, an unset kind included. Like
    // the method it calls, this may read the INI files.
    return FDatabaseType != REM_DataBase && !WDO_IsDesktopDataBase(borlexIniFileName);
}

void TWDODatabase::WDO_ApplyDialectRules(TWDO_ProviderType providerType)
{
    // The type is noted even when it is unknown; the DDL words then stay as the definition gave
    // them.
    FProviderType = providerType;
    if (providerType == ProviderType_Unknown)
        return;
    TWDODatabaseDefs& d = *FDatabaseDefs;
    const bool fireDAC = FDatabaseType == FDC_DataBase;
    // Each pair ties a key to the definition's own string, so the loop changes the definition in
    // place. A new DDL word needs an entry here and a line in WDO_OpenCloneOf, which copies the
    // finished words.
    const std::pair<const char16_t*, QString*> words[] = {
        {u"DDL_SMALLINT", &d.FDDLSMALLINT},
        {u"DDL_INTEGER", &d.FDDLINTEGER},
        {u"DDL_FLOAT", &d.FDDLFLOAT},
        {u"DDL_VARCHAR", &d.FDDLVARCHAR},
        {u"DDL_BLOB", &d.FDDLBLOB},
        {u"DDL_MEMO", &d.FDDLMEMO},
        {u"DDL_DATE", &d.FDDLDATE},
        {u"DDL_DATETIME", &d.FDDLTIMESTAMP},
        {u"DDL_ADDCOLUMN", &d.FDDLADDCOLUMN},
        {u"DDL_ALTERCOLUMN", &d.FDDLALTERCOLUMN},
        {u"DDL_DROPCOLUMN", &d.FDDLDROPCOLUMN},
    };
    for (const auto& [key, word] : words)
        DialectDDLWord(providerType, QString::fromUtf16(key), fireDAC, *word);
    DialectParamDateFormat(providerType, d.FParamDateFormat);
}

// ---- Opening -----------------------------------------------------------------------------------

void TWDODatabase::WDO_OpenConfigDataBase(const QString& configFileName, bool skipLogin)
{
    // An empty source makes ApplySource keep the connection string that the definition supplies.
    OpenSource(QString(), configFileName, skipLogin);
}

void TWDODatabase::WDO_OpenMSAccessDataBase(const QString& msAccessFileName)
{
    // The marker and the separator are taken apart again by ApplySource, which turns the file name
    // into an ADO connection string.
    OpenSource(u"$MDB:§"_s + msAccessFileName, QString(), false);
}

void TWDODatabase::WDO_OpenExcelDataBase(const QString& excelFileName, const QString& options)
{
    // The options come last, because ApplySource takes everything after the second separator as
    // options, even when they contain the separator themselves. The file name must not contain it.
    OpenSource(u"$XLS:§"_s + excelFileName + u'§' + options, QString(), false);
}

void TWDODatabase::WDO_OpenDBaseDataBase(const QString& dbaseFolder)
{
    OpenSource(u"$DBF:§"_s + dbaseFolder, QString(), false);
}

void TWDODatabase::WDO_OpenConnection(const QString& connectionString, const QString& configFileName,
                                      bool skipLogin)
{
    // Has to be set before OpenSource: the INI name passed on is empty, so this field alone leads
    // WDO_GetIniParams to the file. The given connection string is applied after that read and so
    // wins over the one in the file.
    FDatabaseDefs->FDBConfigFile = configFileName;
    OpenSource(connectionString, QString(), skipLogin);
}

void TWDODatabase::WDO_BuildFinalConnectionString(const QString& configFileName)
{
    if (FDatabaseType != ADO_DataBase && FDatabaseType != FDC_DataBase)
        return;
    // Reads the definition without connecting, for callers that need the finished string and not
    // an open database.
    WDO_GetIniParams(FDatabaseName, configFileName, false);
    ApplySource(QString());
}

void TWDODatabase::OpenSource(const QString& source, const QString& iniFileName, bool skipLogin)
{
    // Opening an open database is no error and changes nothing; to use another source, close it
    // first.
    if (FIsOpen)
        return;
    // The database-server kind is never connected; an unset kind does nothing either.
    if (FDatabaseType == ADO_DataBase || FDatabaseType == FDC_DataBase)
        OpenQt(source, iniFileName, skipLogin);
}

void TWDODatabase::ApplySource(const QString& source)
{
    TWDODatabaseDefs& d = *FDatabaseDefs;
    if (FDatabaseType == FDC_DataBase) {
        // A FireDAC source is taken as it stands; the "$" markers are understood for ADO alone.
        if (!source.isEmpty())
            d.FFDCConStr = source;
        return;
    }
    if (source.isEmpty())
        return;
    const QStringList parts = source.split(u'§');
    // value() gives an empty string where the part is missing, so a plain connection string
    // without a separator passes here unharmed and is taken whole in the last branch.
    const QString first = parts.value(1);
    if (source.startsWith(u"$MDB:"_s))
        d.FADOConStr = ADOConnectionStringForFile(first, QString());
    else if (source.startsWith(u"$XLS:"_s))
        d.FADOConStr = ADOConnectionStringForFile(first, parts.mid(2).join(u'§'));
    else if (source.startsWith(u"$DBF:"_s))
        d.FADOConStr = u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source="_s + first +
                       u";Extended Properties=dbase 5.0;Persist Security Info=False"_s;
    else
        d.FADOConStr = source;
}

TWDOConnectionParams TWDODatabase::ConnectionParams() const
{
    using namespace TWDODatabaseDetail;
    const TWDODatabaseDefs& d = *FDatabaseDefs;
    // Translates the two kinds of connection string into what a Qt driver expects. User name and
    // password are not set here; Connect adds them, so the same parameters serve a second attempt
    // with another login.
    TWDOConnectionParams params;
    QString name;
    if (FDatabaseType == FDC_DataBase) {
        const QString driverID = d.FDCConnectionParam(u"DRIVERID"_s);
        name = driverID;
        params.Dialect = DialectOfDriverID(driverID);
        const QString database = d.FDCConnectionParam(u"Database"_s);
        QString host;
        int port = -1;
        SplitHostPort(d.FDCConnectionParam(u"Server"_s), host, port);
        // A port of its own wins over one written behind the server name:
        // "Server=db1:5433;Port=6000" gives 6000. A missing or unreadable item converts to 0 and
        // leaves the first one in force.
        if (const int explicitPort = d.FDCConnectionParam(u"Port"_s).toInt(); explicitPort > 0)
            port = explicitPort;
        const QString odbcDriver = d.FDCConnectionParam(u"ODBCDriver"_s);
        switch (params.Dialect) {
        case TSQLDialect::SQLite:
            params.QtDriver = u"QSQLITE"_s;
            params.DatabaseName = database;
            // Read-only by request or by necessity; WDO_FileNotWritable later tells the two apart.
            params.ReadOnly = ConnectReadOnly() || SQLiteFileNotWritable(database);
            break;
        case TSQLDialect::PostgreSQL:
            params.QtDriver = u"QPSQL"_s;
            params.DatabaseName = database;
            params.HostName = host;
            params.Port = port;
            // Limits the wait for a server that does not answer to ten seconds, as the option of
            // the MySQL branch does.
            params.ConnectOptions = u"connect_timeout=10"_s;
            break;
        case TSQLDialect::MySQL:
            params.QtDriver = u"QMYSQL"_s;
            params.DatabaseName = database;
            params.HostName = host;
            params.Port = port;
            params.ConnectOptions = u"MYSQL_OPT_CONNECT_TIMEOUT=10"_s;
            break;
        case TSQLDialect::MSSQLServer: {
            params.QtDriver = u"QODBC"_s;
            // SQL Server's ODBC driver expects the port after a comma, so db1 with port 1433
            // becomes "db1,1433"; without a port the driver finds its own.
            const QString server = port > 0 ? host + u',' + QString::number(port) : host;
            params.DatabaseName =
                ODBCString(odbcDriver.isEmpty() ? u"ODBC Driver 18 for SQL Server"_s : odbcDriver,
                           {{u"SERVER"_s, server}, {u"DATABASE"_s, database}});
            break;
        }
        case TSQLDialect::Oracle:
            params.QtDriver = u"QODBC"_s;
            params.DatabaseName =
                ODBCString(odbcDriver.isEmpty() ? u"Oracle"_s : odbcDriver, {{u"DBQ"_s, database}});
            break;
        case TSQLDialect::MSAccess:
            // Access files are read through mdbtools, which cannot write them.
            params.QtDriver = u"QODBC"_s;
            params.DatabaseName = ODBCString(u"MDBTools"_s, {{u"DBQ"_s, database}});
            params.ReadOnly = true;
            break;
        case TSQLDialect::Unknown:
            throw EBorlexError::CreateResFmt(2060, {driverID});
        }
    } else {
        const QString& ado = d.FADOConStr;
        const QString provider = WDO_ConnectionStringItem(ado, u"Provider"_s);
        name = provider;
        const QString source = WDO_ConnectionStringItem(ado, u"Data Source"_s);
        QString catalog = WDO_ConnectionStringItem(ado, u"Initial Catalog"_s);
        const QString upper = provider.toUpper();
        // Has to be tested before the provider, because Excel and dBase strings name the same Jet
        // or ACE provider as Access files and would otherwise be opened as such. A source from
        // WDO_OpenDBaseDataBase ends here.
        const QString extended = WDO_ConnectionStringItem(ado, u"Extended Properties"_s);
        // Spreadsheets and dBase folders have no driver here.
        if (Ext_ContainsText(u"EXCEL"_s, extended) || Ext_ContainsText(u"DBASE"_s, extended))
            RaiseProviderMissing(provider + u" (" + extended + u')');
        if (upper.startsWith(u"MICROSOFT.JET.OLEDB"_s) || upper.startsWith(u"MICROSOFT.ACE.OLEDB"_s)) {
            params.Dialect = TSQLDialect::MSAccess;
            params.QtDriver = u"QODBC"_s;
            params.DatabaseName = ODBCString(u"MDBTools"_s, {{u"DBQ"_s, source}});
            params.ReadOnly = true;
        } else if (upper.startsWith(u"SQLOLEDB"_s) || upper.startsWith(u"SQLNCLI"_s) ||
                   upper.startsWith(u"MSOLEDBSQL"_s)) {
            params.Dialect = TSQLDialect::MSSQLServer;
            params.QtDriver = u"QODBC"_s;
            // For a login by the Windows account the item is written as "yes"; otherwise the empty
            // text makes ODBCString leave it out.
            const bool trusted =
                Ext_SameTextAZ(WDO_ConnectionStringItem(ado, u"Integrated Security"_s), u"SSPI"_s);
            params.DatabaseName = ODBCString(u"ODBC Driver 18 for SQL Server"_s,
                                             {{u"SERVER"_s, source},
                                              {u"DATABASE"_s, catalog},
                                              {u"Trusted_Connection"_s, trusted ? u"yes"_s : QString()}});
        } else if (upper.startsWith(u"ORAOLEDB.ORACLE"_s) || upper.startsWith(u"MSDAORA"_s)) {
            params.Dialect = TSQLDialect::Oracle;
            params.QtDriver = u"QODBC"_s;
            params.DatabaseName = ODBCString(u"Oracle"_s, {{u"DBQ"_s, source}});
        } else if (upper.startsWith(u"PGNP"_s)) {
            params.Dialect = TSQLDialect::PostgreSQL;
            params.QtDriver = u"QPSQL"_s;
            SplitHostPort(source, params.HostName, params.Port);
            // This provider can name the database under "Location" instead of "Initial Catalog".
            if (catalog.isEmpty())
                catalog = WDO_ConnectionStringItem(ado, u"Location"_s);
            params.DatabaseName = catalog;
            params.ConnectOptions = u"connect_timeout=10"_s;
        } else if (upper.startsWith(u"OLESQLITE.SQLITESOURCE"_s)) {
            params.Dialect = TSQLDialect::SQLite;
            params.QtDriver = u"QSQLITE"_s;
            params.DatabaseName = source;
            params.ReadOnly = SQLiteFileNotWritable(source);
        } else if (upper.startsWith(u"MSDASQL"_s)) {
            // An ODBC source: its items go to the driver manager, the dialect is probed.
            params.QtDriver = u"QODBC"_s;
            // The provider means nothing to ODBC, and user and password are handed over separately
            // at the connect, so they are taken out of the driver string.
            QString odbc = WDO_RemoveConnectionStringItem(ado, u"Provider"_s);
            odbc = WDO_RemoveConnectionStringItem(odbc, u"Password"_s);
            odbc = WDO_RemoveConnectionStringItem(odbc, u"User ID"_s);
            // When the string carries a complete ODBC string in its extended properties, that one
            // is used and the remaining items are dropped.
            params.DatabaseName = extended.isEmpty() ? odbc : extended;
        } else {
            RaiseProviderMissing(provider);
        }
        // Access is read-only already; for the other ADO sources the mode in the string decides.
        if (params.Dialect != TSQLDialect::MSAccess && ConnectReadOnly())
            params.ReadOnly = true;
    }
    // Checked before a connection is tried, so that the error names both the provider and the
    // missing Qt driver.
    if (!QSqlDatabase::isDriverAvailable(params.QtDriver))
        RaiseProviderMissing(name + u" (" + params.QtDriver + u')');
    return params;
}

void TWDODatabase::Connect(TWDOConnectionParams params, const QString& user, const QString& password)
{
    params.UserName = user;
    params.Password = password;
    auto connection = std::make_unique<TWDOQtConnection>();
    connection->Open(params);
    // The member is replaced after a successful open only, so a failed attempt leaves no half-open
    // connection behind.
    FConnection = std::move(connection);
    // Kept with user and password, because WDO_OpenCloneOf connects again from them without
    // asking.
    FOpenParams = std::make_unique<TWDOConnectionParams>(params);
}

void TWDODatabase::OpenQt(const QString& source, const QString& iniFileName, bool skipLogin)
{
    using namespace TWDODatabaseDetail;
    TWDODatabaseDefs& d = *FDatabaseDefs;
    const bool fireDAC = FDatabaseType == FDC_DataBase;
    try {
        // The order matters: the definition is read first and the explicit source is laid over it;
        // the other way round, the file could replace the caller's string.
        WDO_GetIniParams(FDatabaseName, iniFileName, false);
        ApplySource(source);
        // A data-link file holds the string itself.
        const QString udl = WDO_ConnectionStringItem(d.FADOConStr, u"File Name"_s);
        if (!fireDAC && udl.endsWith(u".udl"_s, Qt::CaseInsensitive))
            d.FADOConStr = UDLConnectionString(udl);
        TWDOConnectionParams params = ConnectionParams();

        // A file database must have its file: a missing one would be created empty.
        const bool memory = params.Dialect == TSQLDialect::SQLite && DesktopDBFileName() == u":memory:"_s;
        // For Access the database name is an ODBC driver string and never an existing file, so the
        // test below also asks for the file named in the connection string.
        const bool desktop = params.Dialect == TSQLDialect::SQLite || params.Dialect == TSQLDialect::MSAccess;
        if (desktop && !memory && !source.startsWith(u"$DBF:"_s) && !QFileInfo::exists(params.DatabaseName) &&
            !QFileInfo::exists(DesktopDBFileName())) {
            EBorlexError missing = EBorlexError::CreateResFmt(3692, {DesktopDBFileName()});
            missing.AddLine(QString());
            missing.AddLine(LocalizedStringFmt(4231, {LocalizedString(7679)}));
            throw missing;
        }

        const QString userItemName = fireDAC ? u"USER_NAME"_s : u"USER ID"_s;
        const QString connectionString = DatabaseConnectionString();
        // An item that is present but empty still counts: the name is then fixed by the string and
        // cannot be edited in the login dialog.
        const bool userItemPresent = WDO_ConnectionStringHasItem(connectionString, userItemName);
        if (userItemPresent)
            d.FUserName = Ext_TrimRightBlanks(WDO_ConnectionStringItem(connectionString, userItemName));
        const bool userNameEditable = !userItemPresent;
        const bool passwordInString = Ext_ContainsText(u"PASSWORD"_s, connectionString);
        QString stringPassword = WDO_ConnectionStringItem(connectionString, u"Password"_s);
        // SQLite has no users to log in.
        const bool loginPossible = params.Dialect != TSQLDialect::SQLite;
        // A password kept in the secret store stands for the item the string no longer carries.
        if (!passwordInString && loginPossible) {
            QString stored;
            if (WDO_ReadStoredPassword(FDatabaseName, stored))
                d.FPassword = stored;
        }
        // Trailing blanks are cut off. A password from the string is used as it is; one from
        // elsewhere is dropped when there is no user name to go with it.
        const auto credentials = [&](QString& user, QString& password) {
            user = Ext_TrimRightBlanks(d.FUserName);
            password = passwordInString ? stringPassword : Ext_TrimRightBlanks(d.FPassword);
            if (user.isEmpty() && !passwordInString)
                password.clear();
        };
        const auto login = [&] {
            QString user = d.FUserName;
            QString password = d.FPassword;
            // A cancelled dialog ends the opening with an error, so the caller never gets a
            // database that is silently closed.
            if (!ExecuteLoginDialog(FDatabaseName, user, password, userNameEditable))
                throw EBorlexError::CreateResFmt(3000, {FDatabaseName});
            d.FUserName = user;
            d.FPassword = password;
            QString finalUser;
            QString finalPassword;
            credentials(finalUser, finalPassword);
            // Connects before the password is stored, so one that the server refuses does not
            // reach the secret store.
            Connect(params, finalUser, finalPassword);
            // A password typed in goes to the secret store (where one runs), never into a file.
            if (!passwordInString && !password.isEmpty())
                WDO_StorePassword(FDatabaseName, password);
        };
        // With neither a user nor a password known, the dialog comes first and no attempt is
        // wasted. With skipLogin the attempt is made with what there is.
        if (!skipLogin && loginPossible && d.FUserName.isEmpty() && d.FPassword.isEmpty()) {
            login();
        } else {
            QString user;
            QString password;
            credentials(user, password);
            try {
                Connect(params, user, password);
            } catch (const EBorlexError&) {
                // The dialog helps only where another password could change the result: not when
                // the caller forbids it, when the string fixes the password, or when the database
                // has no login. The first error is then passed on. The dialog is offered once; a
                // failure after it ends the opening.
                if (skipLogin || passwordInString || !loginPossible)
                    throw;
                d.FUserName = WDO_ConnectionStringItem(connectionString, userItemName);
                d.FPassword.clear();
                login();
            }
        }

        // Needs the live connection, because the dialect of an ODBC source is found by queries.
        WDO_ApplyDialectRules(DetectProviderType());
        FConnection->SetDialect(FProviderType);
        // The second read follows the dialect rules, so that settings it takes from the
        // configuration are not overwritten by them.
        WDO_GetIniParams(FDatabaseName, iniFileName, true);
        // The lowest bit of the status flag marks a read-only database, whether the definition
        // asked for it or the file forced it.
        if (ConnectReadOnly() || params.ReadOnly)
            d.FStatusFlag |= 1;
        // Set last, so that until every step has succeeded the object counts as closed.
        FIsOpen = true;
    } catch (const std::exception& e) {
        const QString password = FOpenParams ? FOpenParams->Password : d.FPassword;
        FConnection.reset();
        FOpenParams.reset();
        // One of the program's own errors keeps its lines through the copy; another exception
        // contributes its text alone.
        EBorlexError chained = [&] {
            if (const auto* borlex = dynamic_cast<const EBorlexError*>(&e))
                return EBorlexError::CreateE(*borlex);
            return EBorlexError::CreateStr(QString::fromUtf8(e.what()));
        }();
        chained.AddLine(LocalizedStringFmt(2729, {FDatabaseName}));
        // The message is rebuilt after the line with the database name is added, and the masking
        // follows because it works on the finished message.
        chained.SetMessage(GetErrorMessageText(chained, true));
        MaskLines(chained, password);
        MaskLines(chained, Ext_TrimRightBlanks(d.FPassword));
        throw chained;
    }
}

bool TWDODatabase::WDO_FileNotWritable() const
{
    // True when the file or its folder forced the read-only mode, false when the definition had
    // asked for it.
    return FIsOpen && FOpenParams && FOpenParams->Dialect == TSQLDialect::SQLite && FOpenParams->ReadOnly &&
           !ConnectReadOnly();
}

bool TWDODatabase::WDO_ConnectionAlive() const
{
    return FIsOpen && FConnection && FConnection->Alive();
}

TWDO_ProviderType TWDODatabase::DetectProviderType() const
{
    using namespace TWDODatabaseDetail;
    // FireDAC strings name the driver, so no query is needed; an ADO provider that
    // ConnectionParams has recognised is settled just as quickly.
    if (FDatabaseType == FDC_DataBase)
        return DialectOfDriverID(FDatabaseDefs->FDCConnectionParam(u"DRIVERID"_s));
    if (FOpenParams && FOpenParams->Dialect != TSQLDialect::Unknown)
        return FOpenParams->Dialect;
    // An ODBC source: the probe queries of the known servers, first hit wins.
    if (FConnection && FConnection->IsOpen()) {
        const auto succeeds = [&](const QString& sql, const QString& field = QString()) {
            QSqlQuery query = FConnection->NewQuery();
            if (!query.exec(sql))
                return false;
            // The statement must run and, when a field is named, return a column of that name.
            return field.isEmpty() || query.record().indexOf(field) >= 0;
        };
        // These system tables exist in Access alone; having one of them readable is enough.
        if (succeeds(u"select * from MSysAccessObjects"_s) || succeeds(u"select * from MSysAccessStorage"_s))
            return ProviderType_MSAccess;
        if (succeeds(u"SELECT SERVERPROPERTY('productversion') Version"_s))
            return ProviderType_MSSQLServer;
        if (succeeds(u"select * from Product_Component_Version"_s))
            return ProviderType_Oracle;
        // PostgreSQL would answer this statement too, but calls its column "version"; the column
        // name "Version()" singles out MySQL.
        if (succeeds(u"Select Version()"_s, u"Version()"_s))
            return ProviderType_MySQL;
    }
    return DialectOfProvider(FDatabaseDefs->ADOConnectionParam(u"PROVIDER"_s));
}

void TWDODatabase::WDO_OpenCloneOf(const TWDODatabase& source)
{
    // Checked before this object is closed, so a wrong source leaves it as it was. The source is
    // read without a lock and must stay open and unchanged meanwhile. Call this on the thread that
    // will use the clone, since the connection belongs to the thread that opens it.
    if (!source.FIsOpen || !source.FOpenParams)
        throw EBorlexError::CreateStrFmt(0, u"The database %s is not open."_s, {source.FDatabaseName});
    WDO_CloseDataBase();
    FDatabaseType = source.FDatabaseType;
    FDatabaseName = source.FDatabaseName;
    // Comes after the kind is taken over, because the reset depends on it.
    ResetDefinition();
    TWDODatabaseDefs& d = *FDatabaseDefs;
    const TWDODatabaseDefs& s = *source.FDatabaseDefs;
    // The finished values are copied instead of read again, so the clone matches the open source
    // even when the files have changed since. Fields not listed here keep their defaults in the
    // clone; a new one that statements depend on must be added.
    d.FADOConStr = s.FADOConStr;
    d.FFDCConStr = s.FFDCConStr;
    d.FUserRegistry = s.FUserRegistry;
    d.FDBConfigFile = s.FDBConfigFile;
    d.FDBOwner = s.FDBOwner;
    d.FOneTableSetPrefix = s.FOneTableSetPrefix;
    d.FDDLSMALLINT = s.FDDLSMALLINT;
    d.FDDLINTEGER = s.FDDLINTEGER;
    d.FDDLFLOAT = s.FDDLFLOAT;
    d.FDDLVARCHAR = s.FDDLVARCHAR;
    d.FDDLBLOB = s.FDDLBLOB;
    d.FDDLDATE = s.FDDLDATE;
    d.FDDLTIMESTAMP = s.FDDLTIMESTAMP;
    d.FDDLMEMO = s.FDDLMEMO;
    d.FDDLADDCOLUMN = s.FDDLADDCOLUMN;
    d.FDDLALTERCOLUMN = s.FDDLALTERCOLUMN;
    d.FDDLDROPCOLUMN = s.FDDLDROPCOLUMN;
    d.FUseParamSQL = s.FUseParamSQL;
    d.FParamDateFormat = s.FParamDateFormat;
    d.FSysQueryOwner = s.FSysQueryOwner;
    d.FStatusFlag = s.FStatusFlag;
    d.FUserName = s.FUserName;
    d.FPassword = s.FPassword;
    d.FSingleJoker = s.FSingleJoker;
    d.FMultiJoker = s.FMultiJoker;
    // Uses the login that worked for the source, so no dialog can appear on a worker thread.
    Connect(*source.FOpenParams, source.FOpenParams->UserName, source.FOpenParams->Password);
    // The detected type is taken over, which saves the probe queries; the DDL words copied above
    // already fit it.
    FProviderType = source.FProviderType;
    FConnection->SetDialect(FProviderType);
    FIsOpen = true;
}

// ---- Table names and transactions --------------------------------------------------------------

void TWDODatabase::WDO_GetTableNamesList(QStringList& list)
{
    // Fetched before the trace entry, so a closed database raises without leaving an operation
    // that has no end. The names are added to the list, tables first and then views.
    TWDOQtConnection& connection = Connection();
    DatabaseTraceOperationStart(u"GETTABLENAMES"_s);
    try {
        list.append(connection.Database().tables(QSql::Tables));
        list.append(connection.Database().tables(QSql::Views));
        DatabaseTraceOperationEnd();
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        throw;
    }
}

void TWDODatabase::ForgetPreparedStatements() const
{
    // The notes about probed columns are dropped in any case; the prepared queries belong to the
    // connection and are cleared by its own thread alone.
    FProbedColumns.clear();
    FKeptProbes.clear();
    FKeptProbeMark.clear();
    FProbeRunForgot = true;
    if (FIsOpen && FConnection && FConnection->OwnedByCurrentThread())
        FConnection->ClearPreparedQueries();
}

void TWDODatabase::WDO_RunReadOnly(const std::function<void()>& work)
{
    Connection().RunReadOnly(work);
}

void TWDODatabase::WDO_RunInTransaction(const std::function<void()>& work)
{
    Connection().RunInTransaction(work);
}

void TWDODatabase::WDO_RunClaimingTable(const QString& tabName, const QString& keyField,
                                        const std::function<void()>& work, int attempts)
{
    TWDOQtConnection& connection = Connection();
    // An outer transaction may hold earlier work that this method cannot repeat, so a conflict
    // inside one is passed to the caller. In a transaction of its own, the whole work is run
    // again; it must therefore bear being run more than once.
    const bool own = !connection.InTransaction();
    for (int attempt = 1;; ++attempt) {
        // Forgets an error of an earlier statement or run, so that a failure raised by the work
        // itself is not taken for a conflict and repeated.
        connection.ForgetLastError();
        try {
            connection.RunInTransaction([&] {
                connection.ClaimTableForInsert(WDO_SQLTableName(tabName), WDO_SQLName(keyField));
                work();
            });
            return;
        } catch (const std::exception&) {
            // With three attempts the third conflict is passed on. The work runs at least once,
            // even when attempts is 0.
            if (!own || attempt >= attempts || !connection.LastErrorWasConflict())
                throw;
        }
        // Two writers that met stay apart for a moment of different length before the next run;
        // run again at once, they would meet again at the same place (MariaDB's gap locks).
        QThread::msleep(QRandomGenerator::global()->bounded(2u, 12u) * unsigned(attempt));
    }
}

bool TWDODatabase::WDO_InTransaction() const
{
    // Asks the connection directly, so a closed database answers false instead of raising.
    return FConnection && FConnection->InTransaction();
}

uint64_t TWDODatabase::WDO_TransactionNumber() const
{
    // 0 stands for no transaction.
    return WDO_InTransaction() ? FConnection->TransactionNumber() : 0;
}

void TWDODatabase::WDO_BeginTransaction()
{
    // Explicit begin, commit and rollback are open to the ADO kind alone; other kinds get an error
    // with a short code and use WDO_RunInTransaction instead.
    if (FDatabaseType != ADO_DataBase)
        throw EBorlexError::CreateStr(u"IWDO13"_s);
    Connection().BeginTransaction();
}

void TWDODatabase::WDO_CommitTransaction()
{
    if (FDatabaseType != ADO_DataBase)
        throw EBorlexError::CreateStr(u"IWDO14"_s);
    Connection().CommitTransaction();
}

void TWDODatabase::WDO_RollbackTransaction()
{
    if (FDatabaseType != ADO_DataBase)
        throw EBorlexError::CreateStr(u"IWDO15"_s);
    Connection().RollbackTransaction();
}

void TWDODatabase::WDO_LOGTime() const
{
    // Needs no open database: the trace belongs to the process, and nothing is written while it is
    // inactive.
    DatabaseTraceLogTime();
}

void TWDODatabase::WDO_LOGMemory() const
{
    DatabaseTraceLogMemory();
}
