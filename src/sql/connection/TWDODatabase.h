#pragma once

#include "foundation/text/TBorlexFieldType.h"
#include "sql/TSQLDialect.h"
#include "sql/TWDO_DF_DDLCommand.h"
#include "sql/connection/TWDODatabaseDefs.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QSqlError;
class QSqlQuery;
class TBorlexStream;
class TWDOQtConnection;
class TWDO_DF_DDLCommandSet;
class TWDO_DF_DataRecord;
class TWDO_DF_ExecuteCommand;
class TWDO_DF_ExecuteCommandSet;
class TWDO_DF_FldEntry;
class TWDO_DF_ReadCommand;
class TWDO_DF_ReadCommandSet;
class TWDO_DF_SQLCmd;
class TWDO_DF_TabDef;
class TWDO_RowSource;
struct TWDOColumnInfo;
struct TWDOConnectionParams;
struct TWDO_SQLValue;

// The kind of a connection, stored per database.
enum TWDO_DataBaseType : uint8_t
{
    // Not set: opening does nothing and the command operations raise their error tags.
    Unkown_DataBase,
    // An ADO connection string, parsed into the Qt Sql driver of its provider.
    ADO_DataBase,
    // A database server: only its address is kept; never connected.
    REM_DataBase,
    // A FireDAC connection string ("DriverID=SQLite|PG|MySQL|MSSQL|Ora|MSAcc;..."), the native form.
    FDC_DataBase,
};
// A set of kinds, bit = ordinal.
using TWDO_DataBaseTypes = uint8_t;
constexpr TWDO_DataBaseTypes WDO_DataBaseTypeBit(TWDO_DataBaseType type)
{
    return static_cast<TWDO_DataBaseTypes>(1u << type);
}
// The kinds the shell's database nodes offer for user databases: ordinals 0 and 2.
inline constexpr TWDO_DataBaseTypes WDO_UserDataBaseTypes =
    WDO_DataBaseTypeBit(Unkown_DataBase) | WDO_DataBaseTypeBit(REM_DataBase);

// The batch sizes in which an execute command binds its records: 5000 each, the rest last.
QList<qsizetype> WDO_ExecuteBatchSizes(qsizetype recordCount);

// Stand-alone helpers of the commands that create and edit connections.
// An ADO string for a desktop database file by its extension (".MDB", ".ACCDB", ".XLS", ".XLSX",
// ".XLSM"), the extended options put into the Excel ones as they are; empty for others.
QString ADOConnectionStringForFile(const QString& fileName, const QString& extendedOptions);
// "DriverID=MSAcc;Database=<file>" for ".MDB" and ".ACCDB", else empty.
QString FireDACConnectionStringForFile(const QString& fileName);
// The dialect a FireDAC driver id names (ignoring case); Unknown for any other.
TSQLDialect WDO_DialectOfDriverID(const QString& driverID);
// A server item "host", "host:port" or "host,port": the host, and the port (-1 without one).
void WDO_SplitHostPort(const QString& server, QString& host, int& port);

// The one physical connection to a relational database, over Qt Sql: it maps the stored ADO or
// FireDAC connection string onto a Qt driver, finds the dialect, opens and closes with or without
// the login dialog, and runs every command set of the system (reads, DDL, execute sets, blobs)
// with the SQL trace. It carries the connection definition from which the layers above take owner
// names, table prefixes, DDL words and date pictures.
//
// A connection is used only on the thread that opened it; a worker opens a clone of its own
// (WDO_OpenCloneOf). No password reaches the trace, a log or an error text.
class TWDODatabase
{
public:
    TWDODatabase(TWDO_DataBaseType databaseType, const QString& databaseName);
    virtual ~TWDODatabase();
    TWDODatabase(const TWDODatabase&) = delete;
    TWDODatabase& operator=(const TWDODatabase&) = delete;

    // ---- Connection

    // Opens with the definition of the configuration; configFileName is the main INI file.
    void WDO_OpenConfigDataBase(const QString& configFileName, bool skipLogin);
    // The sources "$MDB:§" + file, "$XLS:§" + file + "§" + options and "$DBF:§" + folder.
    void WDO_OpenMSAccessDataBase(const QString& msAccessFileName);
    void WDO_OpenExcelDataBase(const QString& excelFileName, const QString& options);
    void WDO_OpenDBaseDataBase(const QString& dbaseFolder);
    // Stores configFileName as the definition's DBConfigFile, then opens with the string.
    void WDO_OpenConnection(const QString& connectionString, const QString& configFileName, bool skipLogin);
    // Reads the definition and applies an empty source, without connecting.
    void WDO_BuildFinalConnectionString(const QString& configFileName);
    // Opens a connection of the calling thread with the settings of the source, which must be
    // open (and neither open nor close while this runs).
    void WDO_OpenCloneOf(const TWDODatabase& source);
    // Disconnects and resets the definition; nothing when closed.
    virtual void WDO_CloseDataBase();

    // Reads the definition (registry, main INI file, the database's own INI file or its
    // configuration file); true when a definition file was read.
    bool WDO_GetIniParams(const QString& sectionName, const QString& borlexIniFileName, bool priorityDDLOnly);
    // Appends the listing of the definition (passwords as "*****").
    void WDO_GetConfigParams(QStringList& list) const;
    // A file database (Access, SQLite).
    bool WDO_IsDesktopDataBase(const QString& borlexIniFileName);
    bool WDO_IsEnterpriseDataBase(const QString& borlexIniFileName);
    // Appends the names of the tables and views of the open connection ("GETTABLENAMES").
    void WDO_GetTableNamesList(QStringList& list);
    // True when AllowedObjectTypes is empty or lists the code (trimmed, empty parts skipped).
    bool ObjectTypeAllowed(const QString& descriptor) const;
    // Runs the work with the columns of every table it probes kept until it ends: an open checks
    // the same tables several times (whether they exist, then their structure). Anything that may
    // change a table's structure on this connection forgets them at once. The probes of a run
    // that changed nothing are kept for the next run on the same database (also after a close)
    // together with the database's schema mark (TWDOQtConnection::SchemaMark); the next run takes
    // them only where the mark is still the same, so a change made by another connection is seen.
    void WDO_RunWithTableProbesKept(const std::function<void()>& work);
    // Runs the work so that nothing it sends can change the database: SQLite under "PRAGMA
    // query_only", PostgreSQL and MySQL in a read-only transaction of its own that is rolled back
    // at the end. Inside a running transaction, which the work then joins, the servers cannot be
    // restricted. Other dialects run the work as it is.
    void WDO_RunReadOnly(const std::function<void()>& work);
    // One unit of work (an object save, a copy): every statement the work runs on this connection
    // in one transaction, committed at the end and rolled back when the work raises (its error is
    // the one raised). Work inside a running transaction joins it. DDL stays outside: MySQL
    // commits the transaction before every DDL statement.
    void WDO_RunInTransaction(const std::function<void()>& work);
    // One unit of work that reads the highest key of the table and inserts below the next one:
    // the table is claimed at the start of its transaction, so that two writers never take the
    // same key; a transaction that fails as a conflict with another writer is rolled back and run
    // again, up to attempts times. Inside a running transaction the work runs once, in it.
    void WDO_RunClaimingTable(const QString& tabName, const QString& keyField,
                              const std::function<void()>& work, int attempts = 8);
    bool WDO_InTransaction() const;
    // The number of the running transaction on this connection (0 outside one): a later
    // transaction has another number.
    uint64_t WDO_TransactionNumber() const;
    // ADO connections only; the other kinds raise "IWDO13", "IWDO14", "IWDO15".
    void WDO_BeginTransaction();
    void WDO_CommitTransaction();
    void WDO_RollbackTransaction();
    // Stores the dialect and, when it is known, puts its DDL words and date picture into the
    // definition (the open step does this after connecting; the INI keys are read again after).
    void WDO_ApplyDialectRules(TWDO_ProviderType providerType);

    // ---- SQL texts of the dialect

    // The text as a string literal of the connection's dialect (see QuoteSQLText).
    QString WDO_QuoteText(const QString& s) const;
    // A 'dd.mm.yyyy' value as a date literal; empty stays empty.
    QString WDO_ReformatBorlexDateString(const QString& s) const;
    // A 'dd.mm.yyyy hh:nn:ss' value as a date-time literal; empty stays empty.
    QString WDO_ReformatBorlexDateTimeString(const QString& s) const;
    // A value as a literal of its field type: numbers must read as numbers (else EBorlexError),
    // texts are quoted as WDO_QuoteText quotes them.
    QString WDO_FormatSQLParameter(const QString& s, TBorlexFieldType fieldType) const;
    QString WDO_FormatPortalParameter(const QString& s, TBorlexFieldType fieldType,
                                      QString& finalCondition) const;
    bool WDO_StringContainsWildCard(const QString& s) const;
    QString WDO_SingleJoker(int len) const;
    // OneTableSetPrefix + "_" + name.
    QString WDO_GetPrefixTabName(const QString& tabName) const;
    // DBOwner + name.
    QString WDO_GetOwnerTabName(const QString& tabName) const;
    // Owner + prefix + "_" + name + " ".
    QString WDO_GetOwnerPrefixTabName(const QString& tabName) const;
    QString WDO_GetObjOwner() const;
    static QString WDO_GenSelFrom(const QString& fieldList);
    // The SELECT of the table (owner put in front, the table name quoted for the dialect);
    // written into paramSQL too when given.
    QString WDO_CreateSimpleSelect(const QString& tabName, bool distinct, const QString& fieldList,
                                   const QString& clausel, const QString& orderBy,
                                   TWDO_DF_SQLCmd* paramSQL = nullptr) const;
    // "(" + c1 + ") OR (" + c2 + ")" ...; empty for no lines.
    static QString WDO_SQL_CombineOrClausels(const QStringList& clausels);

    // The name quoted for the dialect (see QuoteSQLIdentifier); WDO_SQLTableName puts the owner
    // in front first. WDO_SQLName leaves a text that is no plain (owner-qualified) identifier,
    // such as an expression, as it is.
    QString WDO_QuoteName(const QString& name) const;
    QString WDO_SQLTableName(const QString& tabName) const;
    QString WDO_SQLName(const QString& name) const;
    // The type text of a field: the VARCHAR word with its length, the word of the type, or
    // "UNKNOWN FIELDTYPE".
    QString WDO_FieldTypeText(const TWDO_DF_FldEntry& entry) const;
    // CREATE TABLE and the index statements ("_I" + n per indexed field, "_C" + n per
    // combination index).
    QStringList WDO_SQLCreateTable(const QString& tabName, const TWDO_DF_TabDef& tabDef,
                                   const QStringList& combinationIndexDefs) const;
    QString WDO_SQLAddField(const QString& tabName, const TWDO_DF_FldEntry& entry) const;
    QString WDO_SQLModifyField(const QString& tabName, const TWDO_DF_FldEntry& entry) const;
    // One statement, or one per field where the dialect drops one column at a time (SQLite).
    QStringList WDO_SQLDropFields(const QString& tabName, const QStringList& fieldNames) const;
    QString WDO_SQLDropTable(const QString& tabName) const;
    // Whether the table has the index of the name (as the program names its indexes); true where
    // the dialect gives no way to ask (nothing is made there then).
    bool WDO_IndexExists(const QString& tabName, const QString& indexName);
    // CREATE INDEX indexName ON the table (columns, comma-separated); a failure raises.
    void WDO_CreateIndex(const QString& tabName, const QString& indexName, const QString& columns);

    // ---- Command sets

    void WDO_ReadCommandSet(TWDO_DF_ReadCommandSet& readCommandSet);
    // fieldList holds the names for tddl_DropFields.
    void WDO_DDLCommandSet(TWDO_DF_DDLCommandSet& ddlCommandSet, const QStringList& fieldList);
    // All commands in one transaction (where the database has them): a failure leaves nothing
    // of the set written.
    void WDO_ExecuteCommandSet(TWDO_DF_ExecuteCommandSet& executeCommandSet);
    // The rows of a select whose "?" places are bound to the values in order (texts as texts,
    // numbers as numbers), every column as text (numbers with "."); a value never becomes part
    // of the SQL text.
    QList<QStringList> WDO_ReadBoundRows(const QString& sql, const QVariantList& values);
    // The SQL dialect of the open connection; SQLite while none is open.
    TSQLDialect WDO_Dialect() const;
    // True when the query has a row; a blob first column is copied into the stream, rewound.
    bool WDO_GetBlobData(const TWDO_DF_SQLCmd& sqlCmd, TBorlexStream& theBlob);
    // Writes the blob into the field of the rows of the condition; the number of rows written
    // (those the condition met on the Qt MySQL driver; MySQL through ODBC counts only the rows it
    // changed, 0 for a blob written again unchanged), -1 when the driver cannot tell. An update
    // of no row fails nothing: the caller that needs its row confirms a 0 or -1 by a count.
    int WDO_PutBlobData(const QString& sqlTabName, const QString& fldName, const QString& clausel,
                        TBorlexFieldType fldTyp, const TBorlexStream& theBlob);
    // The same for the rows whose key field equals the key: the key is bound, never part of the
    // SQL text.
    int WDO_PutBlobData(const QString& sqlTabName, const QString& fldName, const QString& keyField,
                        const QVariant& key, TBorlexFieldType fldTyp, const TBorlexStream& theBlob);
    void WDO_LOGTime() const;
    void WDO_LOGMemory() const;

    // ---- Properties

    bool IsOpen() const { return FIsOpen; }
    // Open, and the server still answers (a server may have ended the connection meanwhile).
    bool WDO_ConnectionAlive() const;
    // An open SQLite database that its definition lets write, opened read-only because its file or
    // the file's folder cannot be written.
    bool WDO_FileNotWritable() const;
    // Whether the next statement may run on the database library's own connection under the
    // driver: SQLite, and PostgreSQL while no statement of the driver still reads on it (a read
    // or write after one that left it so goes through the driver, slower, with the same result).
    // False for every other driver and while closed.
    bool WDO_LibraryConnectionFree() const;
    TWDO_DataBaseType BorlexDBType() const { return FDatabaseType; }
    // A different kind resets the definition.
    void SetBorlexDBType(TWDO_DataBaseType databaseType);
    TWDO_ProviderType ProviderType() const { return FProviderType; }
    const QString& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& name) { FDatabaseName = name; }
    TWDODatabaseDefs& DatabaseDefs() { return *FDatabaseDefs; }
    const TWDODatabaseDefs& DatabaseDefs() const { return *FDatabaseDefs; }

    QString UserName() const { return FDatabaseDefs->FUserName; }
    void SetUserName(const QString& value) { FDatabaseDefs->FUserName = value; }
    QString Password() const { return FDatabaseDefs->FPassword; }
    void SetPassword(const QString& value) { FDatabaseDefs->FPassword = value; }
    bool AutoOpen() const { return FDatabaseDefs->FAutoOpen; }
    void SetAutoOpen(bool value) { FDatabaseDefs->FAutoOpen = value; }
    bool UniqueLocationID() const { return FDatabaseDefs->FUniqueLocationID; }
    void SetUniqueLocationID(bool value) { FDatabaseDefs->FUniqueLocationID = value; }
    bool UseParamSQL() const { return FDatabaseDefs->FUseParamSQL; }
    void SetUseParamSQL(bool value) { FDatabaseDefs->FUseParamSQL = value; }
    bool UserRegistry() const { return FDatabaseDefs->FUserRegistry; }
    void SetUserRegistry(bool value) { FDatabaseDefs->FUserRegistry = value; }
    // Bit 0: read-only.
    int32_t StatusFlag() const { return FDatabaseDefs->FStatusFlag; }
    void SetStatusFlag(int32_t value) { FDatabaseDefs->FStatusFlag = value; }
    QString WOMGroup() const { return FDatabaseDefs->FWOMGroup; }
    void SetWOMGroup(const QString& value) { FDatabaseDefs->FWOMGroup = value; }
    QString ProjectListDataSource() const { return FDatabaseDefs->FProjectListDataSource; }
    void SetProjectListDataSource(const QString& value) { FDatabaseDefs->FProjectListDataSource = value; }
    QString WebServerAdress() const { return FDatabaseDefs->FWebServerAdress; }
    void SetWebServerAdress(const QString& value) { FDatabaseDefs->FWebServerAdress = value; }
    QString DBOwner() const { return FDatabaseDefs->FDBOwner; }
    QString SysQueryOwner() const { return FDatabaseDefs->FSysQueryOwner; }
    QString OneTableSetPrefix() const { return FDatabaseDefs->FOneTableSetPrefix; }
    QString ParamDateFormat() const { return FDatabaseDefs->FParamDateFormat; }
    QString LocLoadProc() const { return FDatabaseDefs->FLocLoadProc; }
    QString LocCreateProc() const { return FDatabaseDefs->FLocCreateProc; }
    QString LocEditProc() const { return FDatabaseDefs->FLocEditProc; }
    QString AllowedObjectTypes() const { return FDatabaseDefs->FAllowedObjectTypes; }
    QString ProjectAliasFormat() const { return FDatabaseDefs->FProjectAliasFormat; }
    QString ProjectAliasDesc() const { return FDatabaseDefs->FProjectAliasDesc; }
    QString ProjectCreateProc() const { return FDatabaseDefs->FProjectCreateProc; }
    QString XMLExportConfig() const { return FDatabaseDefs->FXMLExportConfig; }
    QString WebPortalDatabase() const { return FDatabaseDefs->FWebPortalDatabase; }
    QString WebPortalObjects() const { return FDatabaseDefs->FWebPortalObjects; }
    QString DBConfigFile() const { return FDatabaseDefs->FDBConfigFile; }
    QChar SingleJoker() const { return FDatabaseDefs->FSingleJoker; }
    QChar MultiJoker() const { return FDatabaseDefs->FMultiJoker; }
    bool UseMultiRequest() const { return FDatabaseDefs->FUseMultiRequest; }
    bool UsePasswordEncrypt() const { return FDatabaseDefs->FUsePasswordEncrypt; }
    bool HideLocationTypes() const { return FDatabaseDefs->FHideLocationTypes; }
    bool HideEmptyLocationTypes() const { return FDatabaseDefs->FHideEmptyLocationTypes; }
    bool HideMesPointTypes() const { return FDatabaseDefs->FHideMesPointTypes; }
    bool HideEmptyMesPointTypes() const { return FDatabaseDefs->FHideEmptyMesPointTypes; }
    bool HideDBSysQueries() const { return FDatabaseDefs->FHideDBSysQueries; }
    int32_t AutoOpenMethodID() const { return FDatabaseDefs->FAutoOpenMethodID; }
    const QStringList& ConfigParams() const { return FDatabaseDefs->ConfigParams; }
    bool ShowWDOCursor() const { return FShowWDOCursor; }
    void SetShowWDOCursor(bool value) { FShowWDOCursor = value; }
    // OneTableSetPrefix + "_MIRD_PRJ".
    QString MIRDProjectManagerName() const;
    bool MIRDProjectManager() const;
    bool ProjectCreateProcHOMP_JXQ() const;
    // The ADO string for ADO, the FireDAC string for FireDAC, else empty.
    QString DatabaseConnectionString() const;
    // "ADOConnection=" + ADO string or "FireDACConnection=" + FireDAC string, else empty.
    QString DatabaseConnectionParam() const;
    bool ValidDatabaseConfig() const;
    // ADO: "MODE" is "Share Deny Write"; FireDAC: "ReadOnly" is "True".
    bool ConnectReadOnly() const;
    // ADO: "DATA SOURCE"; FireDAC: "Database".
    QString DesktopDBFileName() const;
    QString WOMHint() const { return DesktopDBFileName(); }
    // A FireDAC connection in the Oracle, MySQL or SQLite dialect.
    bool SupportArrayDML() const;
    int32_t OpenImageIndex() const;
    int32_t CloseImageIndex() const;

protected:
    // The open connection of this thread; raises when closed or opened by another thread.
    TWDOQtConnection& Connection() const;
    // The connection tag of the trace: "ADO:", "REM:", "FDC:" or empty.
    QString TraceConnectionTag() const;

private:
    struct TParameter;

    // UPDATE of the blob field in the rows of the condition; a valid key is bound to ":P2".
    int PutBlob(const QString& sqlTabName, const QString& fldName, const QString& clausel,
                const QVariant& key, TBorlexFieldType fldTyp, const TBorlexStream& theBlob);

    // The busy cursor and the trace lines around a command set; the cursor is restored on every
    // way out, the end line written by End.
    class TCommandSetFrame
    {
    public:
        TCommandSetFrame(const TWDODatabase& database, const QString& tag);
        ~TCommandSetFrame();
        TCommandSetFrame(const TCommandSetFrame&) = delete;
        TCommandSetFrame& operator=(const TCommandSetFrame&) = delete;
        void End() const;

    private:
        QString FTag;
        bool FCursor;
    };

    void ResetDefinition();
    void OpenSource(const QString& source, const QString& iniFileName, bool skipLogin);
    void OpenQt(const QString& source, const QString& iniFileName, bool skipLogin);
    void ApplySource(const QString& source);
    TWDOConnectionParams ConnectionParams() const;
    void Connect(TWDOConnectionParams params, const QString& user, const QString& password);
    TWDO_ProviderType DetectProviderType() const;
    bool ReadDefinitionFile(const QString& fileName, const QString& sectionName, bool priorityDDLOnly);

    // Command sets (see the command-set source file).
    QList<TParameter> PrepareParameters(const QString& sql, const TWDO_DF_TabDef& tabDef) const;
    // The placeholders of a statement's text as PrepareParameters lists them, found once for the
    // last texts run (a save runs the same few texts object after object): a text holds the same
    // placeholders whenever it runs, so nothing kept can go stale.
    struct TKnownParameters;
    TKnownParameters& KnownParameters(const QString& sql) const;
    // The values of the record for the parameters, in their order. A value that cannot be bound
    // raises; parameterText then holds the values so far and ">> " + the field's name + ":".
    void RecordValues(const QList<TParameter>& parameters, const TWDO_DF_TabDef& tabDef,
                      const TWDO_DF_DataRecord& record, QVariantList& values, QString& parameterText) const;
    // The values as the trace and the failed-statement line show them, one per line.
    static QString ParameterText(const QVariantList& values);
    void BindRecord(QSqlQuery& query, const QList<TParameter>& parameters, const TWDO_DF_TabDef& tabDef,
                    const TWDO_DF_DataRecord& record, QVariantList& values, QString& parameterText) const;
    QString LiteralStatement(const QString& sql, const QList<TParameter>& parameters,
                             const TWDO_DF_TabDef& tabDef, const TWDO_DF_DataRecord& record) const;
    void ExecuteCommand(TWDO_DF_ExecuteCommand& command, QSqlQuery& query);
    // Runs the statement once per row, each value bound from where the row holds it: on the
    // SQLite connection itself where there is one, else through the kept query of the text.
    void ExecuteRows(TWDO_DF_ExecuteCommand& command, const TWDO_RowSource& rows,
                     const QList<TParameter>& parameters, const QString& statement, QString& parameterText);
    void ReadCommand(TWDO_DF_ReadCommand& command);
    // One run of a statement with bound values (see TWDO_DF_ReadCommand::BoundValues).
    void ReadBoundCommand(TWDO_DF_ReadCommand& command);
    QVariant BoundValue(const TWDO_SQLValue& value) const;
    void ReadRows(QSqlQuery& query, TWDO_DF_ReadCommand& command, bool expand, int32_t& runningRecID);
    void ExpandReadStructure(TWDO_DF_ReadCommand& command, const QList<TWDOColumnInfo>& columns) const;
    void DDLCommand(TWDO_DF_DDLCommand& command, const QStringList& fieldList);
    bool TableExists(const QString& tableName);
    void CheckTable(TWDO_DF_DDLCommand& command);
    void AppendExtendedFields(TWDO_DF_DDLCommand& command);
    void CreateTable(TWDO_DF_DDLCommand& command);
    void DropTable(const QString& tableName);
    void DropFields(const QString& tableName, const QStringList& fieldList);
    void AlterField(const QString& tableName, const TWDO_DF_FldEntry& entry, bool modify);
    void RebuildSQLiteTable(const QString& tableName, const TWDO_DF_FldEntry& entry);
    // The statements the connection keeps prepared, and the kept table probes, are forgotten
    // before anything may change the tables they read; nothing when the connection is not open.
    void ForgetPreparedStatements() const;
    // The columns of the table: the kept probe (see WDO_RunWithTableProbesKept), else a run of the
    // statement, whose columns are kept when probes are; false with the driver's error where the
    // statement failed.
    // The database the connection was opened to (driver, file or database, server, user), as the
    // kept probes name their source; empty while closed.
    QString ProbeSource() const;
    bool ProbeColumns(const QString& tableName, const QString& statement, QList<TWDOColumnInfo>& columns,
                      QSqlError& error);
    // Runs statements without rows, each traced.
    void ExecStatements(const QStringList& statements) const;
    [[noreturn]] void RaiseFailedStatement(const std::exception& error, const QString& statement,
                                           const QString& parameterText) const;

    std::unique_ptr<TWDODatabaseDefs> FDatabaseDefs;
    TWDO_DataBaseType FDatabaseType = Unkown_DataBase;
    QString FDatabaseName;
    TWDO_ProviderType FProviderType = ProviderType_Unknown;
    bool FIsOpen = false;
    bool FShowWDOCursor = true;
    std::unique_ptr<TWDOQtConnection> FConnection;
    // The texts of KnownParameters, the most recent last.
    mutable std::vector<std::unique_ptr<TKnownParameters>> FKnownParameters;
    // The settings the connection was opened with (for clones on worker threads).
    std::unique_ptr<TWDOConnectionParams> FOpenParams;
    // The kept probes by table name as the SQL names it, while a run keeps them.
    int32_t FProbeKeepDepth = 0;
    mutable QHash<QString, QList<TWDOColumnInfo>> FProbedColumns;
    // The probes of the last run that changed no structure, the database they were read from and
    // its schema mark then; the run's own mark, and whether anything was forgotten since it began.
    mutable QHash<QString, QList<TWDOColumnInfo>> FKeptProbes;
    mutable QString FKeptProbeSource;
    mutable QString FKeptProbeMark;
    QString FProbeRunMark;
    mutable bool FProbeRunForgot = false;
};

// The driver-independent check of a result's columns against a table definition (the check of a
// table and the expansion of a read): raises 1887, 1888, 1889, 1890, 1891 or 5868 and fills in the
// physical types, positions and lengths of the entries; appends extension fields and further
// columns as the options ask. extension may be null.
void WDO_CompareStructure(TWDO_DF_TabDef& tabDef, const TWDO_DF_TabDef* extension,
                          const QList<TWDOColumnInfo>& columns, TCheckTableOptions options);
