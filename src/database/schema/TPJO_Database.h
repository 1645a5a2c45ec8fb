#pragma once

#include "database/TCopyObjectOption.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/sql/TWDOBASDatabase.h"

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QChar;
class TBorlexSortedIDIndexCollection;
struct TMESRowBuilderRun;
struct TObjectTypeShares;
class TBorlexStream;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;
class TW_Borlex;
class TWClass_CopyGUIDsDiffs;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_MESEditInvTypes;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;
class TWClass_MesdataDataTypeInfo;
class TWClass_Record;
class TWClass_ObjectDetails;
class TWClass_ProjectList;
class TWClass_ProjectParams;
class TWClass_StringList;
class TWClass_WQQuery;
class TWClass_ObjectTypeDefinitions;
class TWClass_Table;
class TWClass_TableStructure;
class TWClass_TableStructures;
class TWClass_UserRights;

// How an object type is registered in a database. Set bit = ordinal.
// The measurement data model's load options (measurements/TMESLoadOption.h).
enum TMESLoadOption : uint32_t;
using TMESLoadOptions = QFlags<TMESLoadOption>;
enum TMESDataModelConversion : uint8_t;

enum class TObjectTypeRegisterOption : uint32_t
{
    // The object type must be in the database already.
    otrop_MustExist = 1u << 0,
    otrop_WithoutLoadingDictionaries = 1u << 1,
    // Load only the dictionaries of the tables to load.
    otrop_LoadTabsDictionaries = 1u << 2,
};
Q_DECLARE_FLAGS(TObjectTypeRegisterOptions, TObjectTypeRegisterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TObjectTypeRegisterOptions)

// What a write changes, as the rights of the database see it (USERRIGHTS_CheckWrite).
enum TDatabaseWriteKind : uint8_t
{
    // Records of objects: refused in a read-only database and where only queries may be run.
    dbw_ObjectData,
    dbw_AddObject,
    dbw_DeleteObject,
    dbw_CreateProject,
    dbw_DeleteProject,
    dbw_CopyProject,
    // Measurement data types.
    dbw_DataTypes,
    // Documents of the archive.
    dbw_Documents,
    // Object types, stored definitions and query results of the database: refused only in a
    // read-only database.
    dbw_Definitions,
};

// The open project database: the connection and its table operations plus the program's own
// schema in it. It checks and creates the system tables, keeps the database version, checks and
// creates the data tables of object types with their default, history and class-data companions,
// keeps the layer-query tables, reads and writes the object types stored in the database, reads
// the user rights and derives what may be done from the status flag.
//
// Every table name of the schema passes through the table-set prefix (WDO_GetPrefixTabName, for
// example "BORLEX_LOC_LOCREG"). A table is checked before anything changes it, and a check that
// finds it as it should be issues no DDL; what has been checked is remembered (the registered
// structures and the marks of the object-type structures) until the database closes.
//
// The status flag and the rights restrict what the user may do; they protect nothing against
// another program: real protection comes from the database server's grants.
class TPJO_Database : public TWDOBASDatabase
{
public:
    // The highest database version this program works with.
    static constexpr int32_t MaxDatabaseVersion = 6;

    TPJO_Database(TWDO_DataBaseType databaseType, const QString& databaseName);
    ~TPJO_Database() override;

    // Forgets everything read or checked, then closes the connection.
    void WDO_CloseDataBase() override;
    // New empty structures, object types, measurement description, rights and object-details
    // caches; no version read; one table set; no layer-query or document tables known.
    void ResetParams();

    // ---- What the status flag allows
    bool IsReadOnly() const;
    void SetReadOnly();
    bool OnlyQuerys() const;
    bool OnlyQuerysAndLocs() const;
    bool CanCopyProject() const;
    bool AllowDatTypMan() const;
    bool CanProjectCreateDelete() const;
    bool NeedUserRights() const;
    bool LocDataReadOnly() const;
    bool ADCReadOnly() const;
    bool CanAddLoc() const;
    bool CanDeleteLoc() const;
    bool CanDupLoc() const;
    bool AllowPrjCreate() const;
    bool AllowPrjDelete() const;
    bool HasDatTypes() const;
    bool AllowWQ() const { return true; }
    // Customer rules of object creation and editing.
    bool LocCreateKRUV() const;
    bool LocEditKWEP() const;
    bool LocEditDNMS() const;
    bool LocEditDELMO() const;
    // The per-user setting of the database; true when it cannot be read.
    bool DetailsInObjectManager() const;

    // ---- State
    TWClass_UserRights* UserRights() const { return FUserRights.get(); }
    int32_t CheckedDBVersion() const { return FCheckedDBVersion; }
    bool OneTableSetDB() const { return FOneTableSetDB; }
    void SetOneTableSetDB(bool value) { FOneTableSetDB = value; }
    int32_t MESREGField_PARSMPID() const { return FMESREGField_PARSMPID; }
    int32_t MESREGField_BORLEXGUID() const { return FMESREGField_BORLEXGUID; }
    int32_t LOCTYPESField_GENVERS() const { return FLOCTYPESField_GENVERS; }
    TWClass_ObjectDetails* ObjectDetailsMeasurements() const { return FObjectDetailsMeasurements.get(); }
    TWClass_ObjectDetails* ObjectDetailsDocuments() const { return FObjectDetailsDocuments.get(); }
    // The object types and table structures stored in the database.
    TWClass_ObjectTypeDefinitions* DatabaseOTD() const { return FDatabaseOTD.get(); }
    // The object types' definitions that the objects loaded and created in this database share
    // (kept by the object access of objects/, which checks them against DatabaseOTD at each use);
    // none before the first object.
    std::shared_ptr<TObjectTypeShares>& ObjectTypeShares() { return FObjectTypeShares; }
    // The measurement description of the database; none until the measurement data model
    // provides one (IBorlexDatabaseMeasurementDescription).
    TW_Borlex* DatabaseINV() const { return FDatabaseINV.get(); }
    // The physical structures of the system tables checked since the last reset.
    TWClass_TableStructures* DatabaseStructures() const { return FDatabaseStructures.get(); }
    // The rows of SYS_SYSINFO; none until read or written.
    TWClass_Table* SysInfo() const { return FSysInfo.get(); }
    // The schema has not been checked or created here (no structure LOCREG registered).
    bool EmptyDatabase() const;
    // The registered database that owns this one (the object that dictionaries are loaded for);
    // none by default.
    TW_Borlex* OwnerDatabase() const { return FOwnerDatabase; }
    void SetOwnerDatabase(TW_Borlex* owner) { FOwnerDatabase = owner; }

    bool HasWLQTabs = false;
    bool HasADCTabs = false;
    int32_t LastPrjDefObjID = 0;
    bool WOMVisible = true;
    // Object types installed because a data type needs them.
    QStringList DatDictObjectTypes;

    // ---- SQL conditions
    // The value as an SQL string literal (inner apostrophes doubled).
    QString QuotedValue(const QString& value) const;
    // "(PRJ_ID = 'ABC123')".
    QString GetSQLPrjID(const QString& projectID) const;
    // GetSQLPrjID + " AND (LOCID = 7)".
    QString GetSQLPrjIDLOCID(const QString& projectID, int32_t objectID) const;
    // The quoted pattern of every INVID of the object: 'ABC1230007______'.
    QString GetSQLINVIDJoker(const QString& projectID, int32_t objectID) const;

    // ---- Tables
    // A table of a copy of the registered structure; none when it is not registered.
    std::unique_ptr<TWClass_Table> CreateTableFromDatabaseStr(const QString& descriptor) const;
    // A table of a copy of the built-in system structure; none for an unknown descriptor.
    static std::unique_ptr<TWClass_Table> CreateTableFromSystemStr(const QString& descriptor);
    // Reads the table (its name through the prefix rule) into the table; the number of rows.
    int32_t TABLES_ReadBorlexTableData(const QString& tableName, const QString& fieldList,
                                       TReadTableContentOptions options, TWClass_Table& destTable,
                                       bool distinct, const QString& orderBy, const QString& condition);
    // The master-data structure of the object type: the first structure of the list that the
    // object type lists, that is a main table and of table type 1.
    TWClass_TableStructure* TABLES_GetHeadTabStructByOTDescriptor(const QString& objectType) const;

    // ---- System tables and the database version
    // Checks (or creates, as the action says) root + descriptor with the built-in structure and
    // registers the physical structure the first time. combinationIndexDefs holds one index per
    // line ("INVID,DAT_TYPE"). A failure raises.
    void TABLES_CheckSystemTable(const QString& root, const QString& descriptor,
                                 const QString& combinationIndexDefs, TCheckTableOptions options,
                                 TDDLAction action);
    // All system tables; a new database gets them created and the version 1, an existing one has
    // them checked and its version rows read. A check writes nothing: the measurement system tables
    // an older database lacks are only listed in MissingSystemTables.
    void TABLES_CheckSystemTables(bool prepareNewDatabase);
    // The prefixed names of the system tables the last check found missing and left alone.
    const QStringList& MissingSystemTables() const { return FMissingSystemTables; }
    // TABLES_CheckSystemTables for a new database when the schema has not been checked yet.
    void TABLES_UniquePrepareDatabase();
    // Refuses a database newer than this program (8986, 8987, 8988).
    void SYSINFO_CheckCurrentDBVersion();
    // Raises the stored version to the version; a stored higher version stays.
    void SYSINFO_WriteDBVersion(int32_t version);

    // ---- Data tables of object types
    // Checks or creates the tables of the object type (root + descriptor) with their "DEF_",
    // "HIS_" and class-data forms, once per object type while the database is open.
    void TABLES_CheckObjectTypeTables(const QString& objectType, const QString& root, bool appendProjectID);
    void TABLES_CheckObjectTypeLOCTables(const QString& objectType);
    // The index (PRJ_ID, LOCID) of a table of objects (an object-type table, the registers), made
    // when the table lacks it, unless the database is read-only; (PRJ_ID, LOCID, RECID) for a
    // table whose rows have record ids. A database whose user may not make indexes works on
    // without it.
    void TABLES_CheckObjectIndex(const QString& tableName, bool withRecordID = false);
    // The tables of the table set whose record-id column (RECID) is still a small integer, as
    // older versions made it: such a table holds at most 32,767 rows of one object. None on
    // SQLite (its integer columns take any value) and where the dialect has no catalog to ask.
    QStringList TABLES_SmallRecordIDTables();
    // Makes the record-id column of each of those tables a 32-bit integer, each table on its own
    // (in a transaction of its own where the dialect's DDL has them). A table that cannot be
    // changed (the user may not alter it) stays as it is: its name and the error are returned.
    QList<std::pair<QString, QString>> TABLES_WidenRecordIDs();
    void TABLES_CheckObjectTypeADCTables(const QString& objectType);

    // ---- Layer-query tables (written by the layer queries)
    void LAYERQUERIES_PrepareTables(TDDLAction action);
    // Checks the tables unless the database is an empty one; a failure leaves HasWLQTabs false.
    void LAYERQUERIES_CheckTables(bool emptyDatabase);
    std::unique_ptr<TWClass_Table> LAYERQUERIES_GetExecutedQueries();
    void LAYERQUERIES_DeleteExecutedQuery(int32_t layerQueryID);

    // ---- Object types stored in the database
    // Reads the four object-type tables under the root into DatabaseOTD; raises chained 1907.
    void LOCTYPE_LoadSystemData(const QString& root, bool callFromCreator);
    void LOCTYPE_LoadSystemDataBorlexDB();
    bool LOCTYPE_IsInDatabase(const QString& objectType);
    // Writes the object type of the source definitions into the four tables.
    void LOCTYPE_AddToDatabase(const QString& objectType, TWClass_ObjectTypeDefinitions& sourceDefinitions);
    // 1 when the object type was added to DatabaseOTD, 0 when it was there.
    int32_t LOCTYPE_Register(const QString& objectType,
                             const TWClass_ObjectTypeDefinitions* sourceDefinitions,
                             const TTableTypeSet& tablesToSkip, const TTableTypeSet& tablesToLoad,
                             TObjectTypeRegisterOptions options);
    // Tells the dictionary registration which dictionaries the object types of the database
    // name (fields and object-type dictionaries), so that it registers those new to this database.
    void STRUCTURE_RefreshDatabaseDictionaries();
    // The INVIDs of 13 characters of the standard object type "OENRMLOC" become 16 characters.
    void LOCTYPE_CorrectOENRMLOC();
    bool LOCTYPE_HasTorvidObjects() const;

    // ---- User rights
    // Reads the rights of all users and of the current user from SYS_RIGHTS.
    void USERRIGHTS_LoadFromDatabase(bool emptyDatabase);
    // Applies the status flag and project-list source of the rights; refuses (3612) a database
    // that requires rights the user does not have.
    void USERRIGHTS_CheckDBConfig();
    bool USERRIGHTS_IsHiddenMethod(int32_t methodNumber) const;
    bool USERRIGHTS_IsUserMethod(int32_t methodNumber) const;
    QString USERRIGHTS_GetLabParams() const;
    // The rights of type 2 on the data types of DatabaseINV.
    void USERRIGHTS_SetDataTypeOptions();
    // Raises when the status flag (as the rights set it) forbids the change; every save and delete
    // path calls it before it writes.
    void USERRIGHTS_CheckWrite(TDatabaseWriteKind kind) const;
    // A record action on a table of DatabaseOTD: USERRIGHTS_CheckWrite for object data, then the
    // table's own locks (editing, inserting, deleting records) as the rights of type 1 set them.
    void USERRIGHTS_CheckRecordWrite(const QString& tableDescriptor, TExeCmdAction action) const;

    // ---- Measurements: the tables and the database's measurement description
    // The measurement system tables, the sample register MES_MESREG and the value tables of each
    // data type ("MES_" + descriptor + "TAB01", "TAB02" in the small model; "VAL01", "TXT01",
    // "DAT01" in the large one). Every change of a data type's tables and definitions is one unit
    // of work: on a database whose schema changes are transactional (SQLite, PostgreSQL) it runs in
    // one transaction; elsewhere what was done is undone step by step when a later step fails.

    // "MES_" + table descriptor with the table-set prefix.
    QString MES_TableName(const QString& tableDescriptor) const;
    // The database's measurement description (DatabaseINV); none when no data model is installed.
    TWClass_MeasurementDescription* MEASUREMENTS_Description() const;
    // Builds DatabaseINV anew from the system tables; a failure is chained with 6864. Measurement
    // system tables that an older database lacks are read as empty.
    void MEASUREMENTS_LoadSystemData();
    // The system description's translations and parameter views go to the database's data types.
    void MEASUREMENTS_SystemMeasurementDescriptionChanged();
    // The positions of PARSMPID and BORLEXGUID in the registered structure MESREG (-1 when absent).
    void MEASUREMENTS_ReadMESREGFieldIndexes();
    // Creates the measurement system tables an older database lacks (MissingSystemTables); a
    // database the rights keep from changing data types raises first.
    void MEASUREMENTS_PrepareSystemTables();
    // Checks (or creates) the value tables of the data type once while the database is open.
    void MEASUREMENTS_CheckDataTypeStructures(const TWClass_MeasurementDataType& dataType);
    // The same for the data type and each of its sub data types.
    void MEASUREMENTS_CheckComplexDataTypeStructures(const TWClass_MeasurementDataType& dataType);
    // The checked structure of the table that keeps the value extensions of parameters of the
    // type letter; none for other letters or before the check.
    TWClass_TableStructure* MEASUREMENTS_GetExtMesValStructure(const TWClass_MeasurementDataType& dataType,
                                                               QChar fieldType) const;
    void MEASUREMENTS_CreateDataTypeTables(const TWClass_MeasurementDataType& dataType);
    // Drops the value tables of the data type's model and forgets their structures.
    void MEASUREMENTS_DropDataTypeTables(const TWClass_MeasurementDataType& dataType);
    // True for the large model; for the small one the sample table is tried, and when it cannot be
    // made the user may switch the data type to the large model (text 7982).
    bool MEASUREMENTS_CanCreateSDMTable(TWClass_MeasurementDataType& dataType);
    void MEASUREMENTS_RemoveMeasurementStructures();
    void MEASUREMENTS_RemoveStaleMeasurementStructures();
    bool MEASUREMENTS_DataTypeNeedMESREGExtension(const TWClass_MeasurementDataType& dataType) const;
    bool MEASUREMENTS_DataBaseNeedMESREGExtension(const TWClass_MeasurementDataType& dataType) const;
    // Adds PARSMPID, BORLEXGUID (with its index "_I8") and a time-stamp SMPDATE to the register
    // where the data type needs them, creates SYS_DATRELAT and raises the version to 2.
    void MEASUREMENTS_DataTypeCheckMESREGExtension(const TWClass_MeasurementDataType& dataType);
    // The dictionaries of every data type; 7527 with the missing ones goes to the error dialog.
    void MEASUREMENTS_LoadDictionaries();
    void MEASUREMENTS_LoadDataTypeDictionaries(TWClass_MeasurementDataType& dataType,
                                               QStringList& missingDictionaries);

    // ---- Measurements: data types in the database
    void MEASUREMENTS_DATTYPES(TExeCmdAction action, const TWClass_MeasurementDataType& dataType);
    void MEASUREMENTS_STFGRP(TExeCmdAction action, const TWClass_MeasurementDataType& dataType);
    void MEASUREMENTS_MESSTRS(TExeCmdAction action, const TWClass_MeasurementDataType& dataType);
    // Rewrites one parameter row; oldFieldDef then takes the new definition. Chained 5247.
    void MEASUREMENTS_MESSTRS_FIELDUPDATE(const TWClass_MeasurementDataType& dataType,
                                          TWClass_FieldDef& oldFieldDef, const TWClass_FieldDef& newFieldDef);
    // One changed parameter in one step: for a small-model data type with alterColumn its column
    // of the first table takes the new definition (the cached structure of that table is dropped),
    // then its parameter row is rewritten. The field takes the new definition only when everything
    // was written; on MySQL and MariaDB, whose DDL commits at once, a failed row write puts the
    // column back.
    void MEASUREMENTS_ChangeDataTypeField(const TWClass_MeasurementDataType& dataType, TWClass_FieldDef& field,
                                          const TWClass_FieldDef& newFieldDef, bool alterColumn);
    // Brings SYS_INVTYPES and SYS_INVTABS in step with the investigation types of DatabaseINV.
    void MEASUREMENTS_INVTYPESTABS(TExeCmdAction action, const QString& dataTypeDescriptor);
    // Offers the investigation types to the database's description (those it lacks and has data
    // types for are taken over) and writes the investigation-type tables when it took any.
    void MEASUREMENTS_AddPossibleInvTypes(const QStringList& invTypes);
    void MEASUREMENTS_DATRELAT(TExeCmdAction action, const TWClass_MeasurementDataType& dataType);
    void MEASUREMENTS_RecordTimeStampVersion(const TWClass_MeasurementDataType& dataType);
    bool MEASUREMENTS_DataTypeExist(const QString& dataTypeDescriptor);
    // One data type: its tables and definition rows; false (nothing written) when the user kept
    // the small model that cannot be made. Chained 7350.
    bool MEASUREMENTS_AddDataTypeToDatabase(TWClass_MeasurementDataType& dataType,
                                            TMESAddDataTypeOptions options);
    // A copy of the root data type with all its sub data types (restricted to the selected
    // parameters and, when given, the investigation types); everything is rolled back when one of
    // them cannot be added.
    bool MEASUREMENTS_ROOT_AddDataType(const TWClass_MeasurementDataType& sourceDataType,
                                       TMESAddDataTypeOptions options,
                                       const TWClass_FieldDefs* selectedFields,
                                       const QStringList& validInvTypes);
    // Removes a root data type with its sub data types, tables and samples. Chained 5177.
    void MEASUREMENTS_DeleteDataType(const TWClass_MeasurementDataType& dataType);
    // Adds the source's parameters the database's data type of its descriptor lacks.
    void MEASUREMENTS_ExtendDataType(const TWClass_MeasurementDataType& sourceDataType,
                                     const TWClass_FieldDefs* selectedFields);
    void MEASUREMENTS_DropDataTypeFields(TWClass_MeasurementDataType& dataType,
                                         const TWClass_FieldDefs& dropFields);
    // Moves the data type with all its values to the other model; true when done.
    bool MEASUREMENTS_ConvertDataModel(TWClass_MeasurementDataType& dataType,
                                       TMESDataModelConversion direction);
    void MEASUREMENTS_AddObjectTypeMesProgDataTypes(const QString& objectType);
    void MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(const QString& objectType);
    void MEASUREMENTS_ExtendObjectsDataTypes(const QStringList& objectTypes, TPJO_Database& sourceDatabase,
                                             TCopyObjectOptions options);
    void MEASUREMENTS_AddDataTypes(TPJO_Database& sourceDatabase, const QString& projectID);
    void MEASUREMENTS_GetInvTypes(const QString& objectType, TWClass_MESEditInvTypes& invTypes);
    // The distinct object types of the objects of the project.
    void LOCTYPE_GetObjectTypes(QStringList& objectTypes, const QString& projectID);

    // ---- Measurements: records
    // Inserts, updates or deletes one sample in one transaction; the record is then trst_read. A new
    // sample's number (unless msop_KeepSMPID) is the register's highest + 1, read in that
    // transaction with the register claimed, so that writers posting at once never share one.
    void MEASUREMENTS_RecordAction(const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                                   TMESSaveOptions options, TExeCmdAction action);
    // The records of one table written by one action with their options.
    struct TMESRecordActionBatch
    {
        const TWClass_MeasurementDataType* DataType = nullptr;
        TWClass_Table* Records = nullptr;
        TMESSaveOptions Options;
        TExeCmdAction Action = tecmd_update;
    };
    // Every record of every batch as MEASUREMENTS_RecordAction writes it, all in one transaction:
    // when one write fails, none of them is stored and the failure is raised.
    void MEASUREMENTS_RecordAction(const std::vector<TMESRecordActionBatch>& batches);
    // While a scope lives, the sample writes of a data type share the rows' layout built for the
    // first of them: for a command that writes many samples while the tables stay as they are.
    class TMESRecordRunScope
    {
    public:
        explicit TMESRecordRunScope(TPJO_Database& database);
        ~TMESRecordRunScope();
        TMESRecordRunScope(const TMESRecordRunScope&) = delete;
        TMESRecordRunScope& operator=(const TMESRecordRunScope&) = delete;

    private:
        TPJO_Database& FDatabase;
    };
    // Inserts every record of the table in batches, one transaction; with msop_NewSMPID the
    // records get a block of new sample numbers, reserved by a register row written before and
    // removed after (also after a failure or a cancel). False when cancelled (the records taken
    // until then are written).
    bool MEASUREMENTS_InsertTable(const TWClass_MeasurementDataType& dataType, TWClass_Table& table,
                                  TMESSaveOptions options, uint16_t actionCaption);
    // The highest SMPID of the register + 1.
    int32_t MEASUREMENTS_GetNewSMPID();
    // Keeps the sample numbers up to `highest` from other writers while several samples are
    // written: a register row of that number without INVID; false (nothing written) when the data
    // type has no register.
    bool MEASUREMENTS_ReserveSMPIDs(const TWClass_MeasurementDataType& dataType, int32_t highest);
    // Removes the reserving row; on a lost connection the row stays and only keeps the block taken.
    void MEASUREMENTS_ReleaseSMPIDs(int32_t highest);
    int32_t MEASUREMENTS_CountRecords(const TWClass_MeasurementDataType& dataType);
    int32_t MEASUREMENTS_CountRecords(const QString& dataTypeDescriptor, const QString& invTypeDescriptor);
    int32_t MEASUREMENTS_CountFieldValues(const TWClass_MeasurementDataType& dataType,
                                          const QString& fieldName);
    // Renames an INVID in every measurement table of the object type's data types and the register.
    void MEASUREMENTS_ChangeINVID(const QString& objectType, const QString& oldINVID,
                                  const QString& newINVID);
    // The value rows matching the condition, in every table of the root's complex.
    void MEASUREMENTS_ROOT_DeleteData(const TWClass_MeasurementDataType& rootDataType, const QString& where);
    void MEASUREMENTS_DeleteMESREGData(const QString& where);
    // Every measurement record of the project ("INVID LIKE 'ABC123%'") and its register rows.
    void MEASUREMENTS_DeleteProject(const QString& projectID);
    // Every measurement record of the object's measuring points, of the data types its object
    // type uses, and its register rows.
    void MEASUREMENTS_DeleteObject(const QString& projectID, int32_t objectID, const QString& objectType);
    void MEASUREMENTS_GetChildSMPIDs(const QString& dataTypeDescriptor, int32_t parentSMPID,
                                     QStringList& smpIDs);
    // Copies the measurement records of one object into an object of the destination database.
    void MEASUREMENTS_CopyObject(TPJO_Database& destinationDatabase, const QString& sourceObjectType,
                                 TCopyObjectOptions options, const QStringList* objectTypes,
                                 int32_t destinationObjectID, int32_t sourceObjectID,
                                 const QString& destinationProjectID, const QString& sourceProjectID);
    // The data types and value tables the copy of the object's records needs in the destination,
    // added or checked before the copy's unit of work.
    void MEASUREMENTS_PrepareCopyObject(TPJO_Database& destinationDatabase, const QString& sourceObjectType,
                                        TCopyObjectOptions options, const QStringList* objectTypes,
                                        int32_t sourceObjectID, const QString& sourceProjectID);

    // ---- Measurements: loading
    // The samples of the ids (INVIDs, sample numbers with mlopt_LoadSMPIds, or one pattern) with
    // their values into the result table; false when cancelled (the table is then empty).
    bool MEASUREMENTS_LoadDataType(const QStringList& ids, const TWClass_MeasurementDataType& dataType,
                                   TWClass_MesdataDataTypeInfo* dataTypeInfo, uint16_t actionCaption,
                                   TMESLoadOptions options, TWClass_Table& resultTable);
    bool MEASUREMENTS_LoadDataType(const QString& id, const TWClass_MeasurementDataType& dataType,
                                   TWClass_MesdataDataTypeInfo* dataTypeInfo, uint16_t actionCaption,
                                   TMESLoadOptions options, TWClass_Table& resultTable);
    // One record per register row of the ids appended to the table; the index maps SMPID to the
    // record's position. False when cancelled.
    bool MEASUREMENTS_LoadMESREG(const QStringList& ids, const TWClass_MeasurementDataType& dataType,
                                 TWClass_MesdataDataTypeInfo* dataTypeInfo, TMESLoadOptions options,
                                 TBorlexSortedIDIndexCollection& idIndex, TWClass_Table& destinationTable);
    // Register statistics of the ids of the information.
    void MEASUREMENTS_LoadMESREGInfo(TWClass_MesdataDataTypeInfo& dataTypeInfo,
                                     const TWClass_MeasurementDataType& dataType, TMESLoadOptions options);
    // Fills each object-details cache that is not initialised from the INVIDs of MES_MESREG and
    // ADC_ADCLINK; a failed read leaves that cache uninitialised.
    void INFO_PrepareObjectDetails();

    // ---- Project manager (LOCPRMGR, never with the table-set prefix)
    // The extended project manager of the geotechnical project dialog: never with unique location
    // ids; else when "W1GEOZON" is registered and the configuration asks for that dialog.
    bool ZERUVEProjectManager() const;
    // Makes sure LOCPRMGR exists and its structure PRJMGR is registered; raises chained 1984.
    void PRJMAN_Prepare();
    // Registers the structure of an existing LOCPRMGR; false when it is missing or does not fit.
    bool PRJMAN_CheckProjectManager();
    // Adds the seven extended fields to the structure and the table when they are missing.
    void PRJMAN_CheckUpdateKorvaFields(TWClass_TableStructure& structure);
    // The table or view the project list is read from; empty for none.
    QString PRJMAN_CheckProjectListSource();
    // Whole seconds from 1 January 2005 00:00 to now as the local clock reads them (summer time
    // included) in base 35, least significant digit first, six characters; now is taken as its
    // clock shows it.
    static QString PRJMAN_GeneratePrjID();
    static QString PRJMAN_GeneratePrjID(const QDateTime& now);
    // Exactly six characters A to Z or 0 to 9.
    static bool PRJMAN_ValidPrjID(const QString& projectID);
    // Raises 1986 (chained with 1987) when a project of the id exists.
    void PRJMAN_PrjIdExist(const QString& projectID);
    // Checks the entries of the project dialog and fills the parameters; false with the message.
    bool PRJMAN_PrepareProjectParams(TWClass_ProjectParams& params, const QString& projectID,
                                     QString& errorMessage, bool imperialUnits, const QString& cwLTP,
                                     const QString& cwContractor, const QString& cwClient,
                                     const QString& geoPosition, const QString& client, const QString& title,
                                     const QString& report, const QString& alias, const QString& author,
                                     const QString& name);
    // Inserts, updates or deletes the project's row; nothing before the structure is registered.
    void PRJMAN_HandleProjectParams(TExeCmdAction action, const TWClass_ProjectParams& params);
    void PRJMAN_ReadProjectList(TWClass_ProjectList& list, bool ignoreDatabaseProperty, bool ignoreWhere);
    void PRJMAN_GetTableData(TWClass_ProjectList& list, bool ignoreWhere);
    // Whether the list reads the manager's columns by name: its own table without a condition, and
    // every field of the structure one of the program's names with its column found in the table.
    bool PRJMAN_ReadsNamedColumns(const QString& source, const QString& condition,
                                  const TWClass_FieldDefs& fields) const;
    // The per-user settings of the project list of this database.
    int32_t RegGetPrjOrder() const;
    int32_t RegGetPrjVis() const;
    QString RegGetPrjWhere() const;
    QString RegGetPrjVisDef() const;
    // The caption of a project node.
    QString GetWOMNodeText(const TWClass_ProjectParams& params) const;

    // ---- Stored definitions (SYS_PRJDEFS)
    // The definitions of the whole database ("DBDEF").
    TPJO_PrjDefs& DatabaseDEF() const { return *FDatabaseDEF; }
    int32_t PRJDEF_GetFirstFreeID();
    bool PRJDEF_CanModify(const TPJO_PrjDefObj* definition) const;
    // Appends the rows of the project (without their blobs), ordered by name.
    void PRJDEF_LoadInfo(const QString& projectID, const QString& extraCondition, bool ignoreOwner,
                         TPJO_PrjDefs& destination);
    // The user's setting "QShowDBConfig" of this database (whether the system owner's definitions
    // are listed beside the user's own), true when unset. Read once per open of the connection and
    // kept while the registry sees no write of this process and the database keeps its name: every
    // project of an open filters by it. A change made between opens is seen at the next open.
    bool PRJDEF_ShowSystemDefinitions();
    // The "DBDEF" definitions into DatabaseDEF; failures are ignored.
    void PRJDEF_LoadDatabaseDEFs();
    // Loads the blob of the definition; for the object-query stream type it becomes Obj_TWData.
    void PRJDEF_LoadData(const QString& projectID, TPJO_PrjDefObj& definition, const QString& streamType);
    // Action 1 insert, 2 update, else delete (the definition is then freed and the reference
    // becomes none).
    void PRJDEF_HandleData(int32_t action, const QString& projectID, TPJO_PrjDefs* list,
                           TPJO_PrjDefObj*& definition);
    TPJO_PrjDefObj* PRJDEF_AddQuery(uint8_t executeType, uint8_t resultType, TPJO_PrjDefs& destination,
                                    const QString& projectID, const QString& name);
    // A copy of the query becomes the new definition's query; the row is written whole at once.
    TPJO_PrjDefObj* PRJDEF_AddQuery(const TWClass_WQQuery& query, const QString& projectID,
                                    TPJO_PrjDefs& destination);
    TPJO_PrjDefObj* PRJDEF_AddDatabaseQuery(uint8_t executeType, uint8_t resultType, const QString& name);
    void PRJDEF_CopyDEFs(const TPJO_PrjDefs& definitions, TPJO_Database& destination,
                         const QString& destinationProjectID, const QString& sourceProjectID);
    void PRJDEF_CopyDatabaseDEFs(TPJO_Database& destination);
    void PRJDEF_DeleteObjectsInGroups(const QString& projectID, int32_t objectID);
    QString PRJDEF_GetWOMName(const TPJO_PrjDefObj* definition) const;

    // ---- Database information
    // The values of table "." field under root + table; the count.
    int32_t INFO_GetValueList(const QString& projectID, const QString& root, QStringList& valueList,
                              bool distinct, const QString& condition, const QString& tableField);
    // Whether "SELECT DISTINCT" of the field of the table (prefix rule) under the condition gives
    // a value.
    bool INFO_ObjektHasRecords(const QString& table, const QString& field, const QString& condition);
    // The distinct INVIDs of the object in the table (prefix rule), of one investigation type or,
    // with an empty one, of all; the count.
    int32_t INFO_ObjectDetailsINVIDs(const QString& projectID, int32_t objectID, const QString& invType,
                                     QStringList& list, const QString& table);
    // Measurements registered for the object / for the measuring point.
    bool INFO_LocationHasINV(const QString& projectID, int32_t objectID);
    bool INFO_MesPointHasINV(const QString& invid);
    // Archive documents linked to the object, the measuring point, the project or the database
    // itself; false while no document tables were found.
    bool INFO_LocationHasADC(const QString& projectID, int32_t objectID);
    bool INFO_MesPointHasADC(const QString& invid);
    bool INFO_ProjektHasADC(const QString& projectID);
    bool INFO_DataBaseHasADC();
    // Reads the object's measuring points into the measurement details anew (only where the
    // object manager shows details and the database has data types).
    void INFO_RefreshObjectMeasurementDetails(const QString& projectID, int32_t objectID);
    // Whether a configuration entry with these conditions applies to this database: user names,
    // the login, parts of the connection string, object types and data types.
    bool INFO_CheckConfigConditions(const TWClass_StringList& conditions) const;
    // The "[Params]" text handed to a plug-in.
    void PLUGIN_GetParams(QStringList& params, const QStringList& objectIDs, const QString& module) const;
    // The MD5 of the row counts of the object tables; empty when the database is not open.
    QString PLOTWISE_GetFingerPrint();
    // True when no project row and no object master row of the project (all projects for an empty
    // id) of the source carries an identifier this database has; every clash goes to diffs.
    bool BorlexGUIDSOK(TPJO_Database& sourceDB, TWClass_CopyGUIDsDiffs* diffs, const QString& projectID);
    // The ground elevation at a coordinate pair through the configured SQL, or an error code below
    // -2000 with its message.
    double DELMO_GetHoehe(double x, double y, QString& errorMessage);
    void DELMO_GetGemarkung(double x, double y, QString& result);

private:
    // The layouts of a run of sample writes (none outside a run).
    std::shared_ptr<TMESRowBuilderRun> FMESRecordRun;
    int FMESRecordRuns = 0;
    [[noreturn]] void RaiseWriteRefused() const;
    QString PRJDEF_RowCondition(const QString& projectID, const TPJO_PrjDefObj& definition) const;
    // A new definition row (name empty: "New query" or "New group") with the first free id; the
    // query of the row is a copy of the content when one is given. 2347 when no id can be had,
    // 2346 when the row cannot be written; nothing is added to the list then.
    TPJO_PrjDefObj* PRJDEF_AddNew(uint8_t executeType, uint8_t resultType, TPJO_PrjDefs& destination,
                                  const QString& projectID, const QString& name,
                                  const TWClass_WQQuery* content);
    void RegisterStructure(const TWClass_TableStructure& structure, const TWDO_DF_TabDef& tabDef,
                           bool removeProjectID);

    // The parts of the measurement family (database/schema/measurements).
    void MES_ReadValues(const QStringList& ids, const TWClass_MeasurementDataType& dataType,
                        TWClass_MesdataDataTypeInfo* dataTypeInfo, TMESLoadOptions options,
                        const TBorlexSortedIDIndexCollection& idIndex, TWClass_Table& resultTable,
                        bool& cancelled);
    void MES_SortResult(const QStringList& ids, const TWClass_MeasurementDataType& dataType,
                        TMESLoadOptions options, TWClass_Table& resultTable, bool& cancelled);
    bool MES_AddRootDataType(const TWClass_MeasurementDataType& sourceDataType,
                             TMESAddDataTypeOptions options, const TWClass_FieldDefs* selectedFields,
                             const QStringList& validInvTypes);
    void MES_ExtendRecursive(TWClass_MeasurementDataType& target, const TWClass_MeasurementDataType& source,
                             const QStringList& invTypes, TCopyObjectOptions options, bool& added);

    std::unique_ptr<TWClass_UserRights> FUserRights;
    std::unique_ptr<TWClass_Table> FSysInfo;
    int32_t FCheckedDBVersion = 0;
    QStringList FMissingSystemTables;
    // PRJDEF_ShowSystemDefinitions as read, with the registry's change count and the database name
    // of that read; dropped by ResetParams.
    struct TShowSystemDefinitions {
        bool Show = true;
        uint64_t RegistryChanges = 0;
        QString DatabaseName;
    };
    std::optional<TShowSystemDefinitions> FShowSystemDefinitions;
    bool FOneTableSetDB = true;
    int32_t FMESREGField_PARSMPID = -1;
    int32_t FMESREGField_BORLEXGUID = -1;
    int32_t FLOCTYPESField_GENVERS = -1;
    std::unique_ptr<TWClass_ObjectDetails> FObjectDetailsMeasurements;
    std::unique_ptr<TWClass_ObjectDetails> FObjectDetailsDocuments;
    std::unique_ptr<TWClass_ObjectTypeDefinitions> FDatabaseOTD;
    std::shared_ptr<TObjectTypeShares> FObjectTypeShares;
    std::unique_ptr<TW_Borlex> FDatabaseINV;
    std::unique_ptr<TWClass_TableStructures> FDatabaseStructures;
    std::unique_ptr<TPJO_PrjDefs> FDatabaseDEF;
    TW_Borlex* FOwnerDatabase = nullptr;
};
