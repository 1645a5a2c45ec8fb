#pragma once

#include "database/TCopyObjectOption.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Units.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "sql/TWDO_DF_ReadCommand.h"
#include "sql/TWDO_SQLStatement.h"

#include <QByteArray>
#include <QFlags>
#include <QHash>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class TObjectLOCRegistryItem;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_DatabaseProject;
class TWClass_ObjectType;
class TWClass_ObjectTypeDefinitions;
class TWClass_ProjectParams;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
struct TObjectLOCRegistry;

// One object type's definitions as the objects of a database share them: the type with its
// structures as copied from the database's definitions, the same while the rows are read (with the
// project id) and after the read (as the project id leaves them). They are taken again when the
// database's definitions now hold another type, other structures or other content for it (its
// stored form and check marks, compared at each use), so that a change of the database's
// definitions never reaches an object through an older copy.
struct TObjectTypeShare
{
    const TWClass_ObjectType* SourceType = nullptr;
    std::vector<TWClass_TableStructure*> SourceStructures;
    QByteArray SourceContent;
    // The database definitions' ContentChanges when the copy was taken.
    uint64_t SourceChanges = 0;
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> Definitions;
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> DuringRead;
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> AfterRead;
    // An object of the type was read or created with definitions of its own: the copies are made
    // at the second object, so that a window that reads one object makes one copy.
    bool ReadOnce = false;
};

// The shares of one database (TPJO_Database::ObjectTypeShares), by upper-case type descriptor.
struct TObjectTypeShares
{
    QHash<QString, TObjectTypeShare> Types;
};

// The options of an import (bits of TPJO_ImportLOCOption, objects/TW_BorlexObject.h).
using TPJO_ImportLOCOptions = uint32_t;

namespace TObjectDatabaseAccessDetail {
struct TTableChanges;
struct TStatementCache;
} // namespace TObjectDatabaseAccessDetail

// How a location object is loaded. Set bit = ordinal.
enum class TObjectLoadOption : uint32_t
{
    oblopt_LockMeasurementPoints = 1u << 0,
    oblopt_LoadTabsDictionaries = 1u << 1,
    oblopt_RemoveParameterViews = 1u << 2,
    oblopt_NoRegisterDictionaries = 1u << 3,
};
Q_DECLARE_FLAGS(TObjectLoadOptions, TObjectLoadOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TObjectLoadOptions)

// How an object is deleted. Set bit = ordinal.
enum class TPJ_DeleteObjectOption : uint32_t
{
    // Take the object out of the stored groups first.
    doopt_CheckRemoveObjectFromGroups = 1u << 0,
    // Leave its measurement data (a half-imported object has none of its own).
    doopt_WithoutMeasurements = 1u << 1,
};
Q_DECLARE_FLAGS(TPJ_DeleteObjectOptions, TPJ_DeleteObjectOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPJ_DeleteObjectOptions)

// When the measuring points of a loaded object are marked: right after the load, or for an editor
// that also shows the category tables.
enum TPJO_LockInvMode : uint8_t
{
    lim_OnLoad,
    lim_OnRuntime,
};

// How measuring-point names are listed: "INVID TAB name TAB INVNAME" lines or plain names.
enum TMesPointNameListType : uint8_t
{
    mponlt_dictionary,
    mponlt_simple,
};

// The steps of a save, in the order they write (see TObjectDatabaseAccess::SetSaveStepHook).
enum class TObjectSaveStep : uint8_t
{
    // The registry row LOC_LOCREG was updated.
    Registry,
    // The incremental commands of all tables (and of the filter and sample registers) ran.
    IncrementalSet,
    // The object's rows of a table that is rewritten whole were deleted (index: the table).
    RewriteDelete,
    // A batch of rows of a rewritten table was inserted (index: the batch, from 0).
    RewriteBatch,
    // The filter register was rebuilt from the filter versions.
    FilterRegister,
    // The history rows of a table were written (index: the table).
    History,
};
// Told after each step of a save, inside its transaction; one that raises fails the save there.
using TObjectSaveStepHook = std::function<void(TObjectSaveStep step, int32_t index)>;

// How a location object is saved. Set bit = ordinal.
enum class TPJO_SaveLOCOption : uint32_t
{
    // Compute the update flags first and write nothing when nothing changed.
    slo_CalcUpdateFlags = 1u << 0,
    // Also write the history rows of tables that keep a history.
    slo_History = 1u << 1,
    // Rewrite the sounding data as rows even where the object keeps them as blobs.
    slo_ExtractDSBlobs = 1u << 2,
};
Q_DECLARE_FLAGS(TPJO_SaveLOCOptions, TPJO_SaveLOCOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPJO_SaveLOCOptions)

// Moves location objects between a project database and memory: the registry row LOC_LOCREG,
// the object-type tables "LOC_" + descriptor keyed by project id and object id, and the filter and
// sample registers. A load reads all tables of the object in one read command set; a save writes
// only the tables that changed, incrementally (deleted, changed and new rows) in one execute
// command set, and rewrites whole only the tables that must be (well-construction versions,
// tables whose loaded record ids were not unique).
//
// Every write is checked first against the rights of the database (USERRIGHTS_CheckWrite for
// object data, USERRIGHTS_CheckRecordWrite per table and action); a refused write raises before
// anything is written.
//
// A save is one unit of work: the registry row, the incremental set, the rewrites and the history
// go into the database in one transaction, which first locks the object's registry row, so that
// saves of one object by several users follow each other. A failure rolls it back whole and leaves
// the object's update flags as they were, so that the next save writes the same once. A changed
// or deleted row that no longer is in the database (another user deleted it since the object was
// loaded) fails the save with text 10226. New rows get ids above the highest id stored for the
// object in their table, read under the lock. A caller whose unit of work holds more (a new
// object's registry row and its first save, a copy of many objects) runs it in a transaction of
// its own (WDO_RunInTransaction), which the save joins; the object then counts as saved when its
// part succeeded, whatever becomes of the caller's transaction.
class TObjectDatabaseAccess
{
public:
    // registered, when given, is the registered database the project database belongs to: the
    // objects are named after it and it receives LastSaveObjectFailed too.
    explicit TObjectDatabaseAccess(TPJO_Database& database, TWClass_Database* registered = nullptr);

    TPJO_Database& Database() const { return FDatabase; }
    // True from the start of a save until it succeeded.
    bool LastSaveObjectFailed() const { return FLastSaveObjectFailed; }
    // "(PRJ_ID = 'ABC123') AND (LOCID = 7)".
    QString ObjectCondition(const QString& projectID, int32_t objectID) const;
    // The same with the two values bound to the statement ("(PRJ_ID = :P1) AND (LOCID = :P2)"): one
    // text for every object, prepared once.
    static QString ObjectCondition(TWDO_SQLStatement& statement, const QString& projectID, int32_t objectID);
    // The prefixed name of the table: "BORLEX_LOC_" + descriptor (the owner goes in front where
    // the statements are made).
    QString ObjectTableName(const QString& tablePrefix, const QString& descriptor) const;

    // ---- Registry rows
    // The rows of a register table ("LOC_LOCREG", "LOC_FILREG", ...) of one object, or of one
    // INVID when selectINVID is given.
    void OBJECT_ReadREGTable(const QString& regTableName, TWClass_Table& destinationTable,
                             const QString& projectID, int32_t objectID, TReadTableContentOptions options,
                             const QString& selectINVID);
    // The registry row of the object; 2025 when it is missing.
    void OBJECT_ReadLOCREG(const QString& projectID, int32_t objectID, TObjectLOCRegistry& registry);
    // Inserts, updates or deletes the object's registry row (key INVID); a failure is chained
    // with 10132 naming the table.
    void OBJECT_LOCREGCmd(TExeCmdAction action, TWClass_BorlexObject& object);

    // The cache item of the object; the project's rows are read first when it is not cached;
    // 2025 when the object is not registered.
    TObjectLOCRegistryItem* OBJECT_LOCRegistryItemNeeded(const QString& projectID, int32_t objectID);
    // The same for the project id and object number of an INVID; none when the INVID is not of
    // that form (number 0000 included).
    TObjectLOCRegistryItem* OBJECT_LOCRegistryItemNeeded(const QString& invid);
    QString OBJECT_GetObjectTypeDesc(const QString& projectID, int32_t objectID);
    // Empty for an empty or malformed INVID.
    QString OBJECT_GetObjectTypeDesc(const QString& invid);

    // ---- Object types
    // Registers the object type in the database (a newly registered one gets its default
    // queries in the project), checks its LOC tables and offers its investigation types to the
    // database's measurement description.
    void OBJECT_PrepareObjectType(const QString& objectType,
                                  const TWClass_ObjectTypeDefinitions* sourceDefinitions,
                                  const QString& projectID, TObjectTypeRegisterOptions options,
                                  const TTableTypeSet& loadTabs, const TTableTypeSet& skipTabs);
    // The same for the object type and every object type linked to it.
    void OBJECT_PrepareLinkedObjectTypes(const QString& objectType,
                                         const TWClass_ObjectTypeDefinitions* sourceDefinitions,
                                         const QString& projectID, TObjectTypeRegisterOptions options,
                                         const TTableTypeSet& loadTabs, const TTableTypeSet& skipTabs);

    // ---- Creating, importing, copying, deleting (need the registered database)
    // The next object number of a database with unique location ids, split into project id and
    // object id; 1608 when the stored numbers are malformed.
    int64_t OBJECT_GetFreeUniqueID(QString& projectID, int32_t& objectID);
    // A new object of the type in the project (an empty project id: the next unique number):
    // registered, its registry row, first save and key rows in one transaction; the new id.
    // 2011 write-protected project, 2012 full project; any failure chained with 2013, and nothing
    // of the new object stays in the database. The "FIELD=value" lines of initialGeneralData are
    // set in the general data before the first save. With created the new object is handed out
    // as it was stored. inUnit, when given, runs last in the same transaction with the new object
    // (what the caller stores with it, such as a digitised outline): when it raises, nothing of
    // the new object stays either.
    int32_t OBJECT_AddNew(const QString& objectType, QString& projectID, TUnitType unitType, bool withLink,
                          const QString& inv, const QString& invType, bool doInitialInsert,
                          const QStringList& initialGeneralData = {},
                          std::unique_ptr<TWClass_BorlexObject>* created = nullptr,
                          const std::function<void(const TWClass_BorlexObject&)>& inUnit = {});
    int32_t OBJECT_AddNew(const QString& objectType, QString& projectID, TUnitType unitType);
    int32_t OBJECT_AddNew(const QString& objectType, QString& projectID);
    int32_t OBJECT_AddNewToProject(const QString& objectType, const QString& projectID);
    // Stores a loaded object as a new object of the project (object id 0 or less: the next free
    // one); the object's INVIDs follow. A failure deletes what was written and raises the lines of
    // a failed deletion, then those of the import and 2035. The new object id.
    int32_t OBJECT_Import(TWClass_BorlexObject& object, const QString& projectID, int32_t objectID,
                          TPJO_ImportLOCOptions importOptions, uint32_t sourceLocRegOptions);
    // The destination becomes an object of this database's version of the source's object type
    // with the source's data mapped onto it.
    void OBJECT_AssignObjectTypeVersions(TWClass_BorlexObject& source, TWClass_BorlexObject& destination,
                                         const QString& destinationProjectID, bool clearSourceTableData);
    // Copies an object with its documents and measurements into a project of another database;
    // the new object id there. inUnit, when given, runs last in the copy's transaction with the
    // new object id (what the caller writes with the copy): when it raises, no copy stays.
    int32_t OBJECT_CopyObject(TWClass_BorlexObject& source, TObjectDatabaseAccess& destination,
                              const QString& destinationProjectID,
                              const std::function<void(int32_t newID)>& inUnit = {});
    // Runs the copy of one object into this database (its rows, documents and measurements) as one
    // transaction; work sets copiedID once the object's rows are written. A failure leaves no part
    // of the object here, nor in the registry cache.
    void RunObjectCopyUnit(const QString& projectID, int32_t& copiedID, const std::function<void()>& work);
    // Deletes the object with every row, blob, document and measurement; 2025 when it is not
    // registered, any failure chained with 2029.
    void OBJECT_DeleteObject(const QString& projectID, int32_t objectID, TPJ_DeleteObjectOptions options);
    // Lines "FIELD=content" set master-data fields of the object, which is then saved.
    void OBJECT_ReplaceObjectGeneralData(const QString& projectID, int32_t objectID,
                                         const QStringList& replaces);
    void OBJECT_ReplaceProjectGeneralData(const QString& objectType, const QString& projectID,
                                          const QStringList& replaces);
    void OBJECT_ReplaceZERUVEGeneralData(const TWClass_ProjectParams& params);

    // ---- Projects (need the registered database)
    // Copies the objects (with measurements and documents as the options say), the defaults and
    // the stored definitions of a project into a project of the destination. A cancel stops
    // between objects (complete objects only) and raises the cancelled error.
    void PROJECT_CopyProject(const QString& sourceProjectID, TObjectDatabaseAccess& destination,
                             const QString& destinationProjectID, const QStringList& objectTypes,
                             const QStringList& removeLayerVersions, TCopyObjectOptions options);
    // Creates the project in the destination database (keeping its id) and copies it.
    void PROJECT_Duplicate(TWClass_DatabaseProject& sourceProject, TObjectDatabaseAccess& destination,
                           TCopyObjectOptions options);

    // ---- Defaults: the hidden object 9999 in the "DEF_" tables
    // The project the defaults belong to: the user name in a database with unique ids.
    QString LOCDEF_DefaultsProjectID(const QString& projectID) const;
    // Initialises the object as defaults object and loads the stored defaults (master data) into
    // it; errors leave it empty.
    void LOCDEF_LoadDefaults(const QString& projectID, const QString& objectType,
                             TWClass_BorlexObject& object);
    // Applies the stored defaults of the project to the field defaults, once per project.
    void LOCDEF_GetDefaults(const QString& objectType, const QString& projectID);
    void LOCDEF_SetDefaults(const QString& projectID, TWClass_BorlexObject& object, bool withStore);
    void LOCDEF_StoreDefaults(const QString& projectID, TWClass_BorlexObject& object);
    void LOCDEF_PrepareFirstW1BORLOGDefaults(const TWClass_ProjectParams& params);
    void LOCDEF_PrepareHOMP_JXQDefaults(const TWClass_ProjectParams& params);
    // Marks the records whose measuring point has measurements (before documents) or documents.
    void OBJECT_MarkLockedINV(TWClass_BorlexObject& object, TPJO_LockInvMode mode);

    // ---- Look-ups
    void OBJECT_GetHeadTabGUIDs(QHash<QString, uint8_t>& guids);
    QString OBJECT_GetGUID(const QString& projectID, int32_t objectID);
    QString OBJECT_ReadSEP3LayerVersions(const QString& projectID, int32_t objectID, QStringList& versions,
                                         const QString& identFieldName);
    bool OBJECT_HasDuplicateCoordinates(const QString& invid, double x, double y, QString& longName);
    int32_t OBJECT_GetNextARNUM(const QString& generalTable, const QString& invid, const QString& tk25,
                                const QString& arfach);
    bool OBJECT_HasARNUM(const QString& generalTable, const QString& invid, const QString& tk25,
                         const QString& arfach, const QString& arnum);
    bool OBJECT_HasENWNR(const QString& generalTable, const QString& invid, const QString& enwnr,
                         const QString& lfdenwnr);
    static TUnitType OBJECT_GetLoadUnitType(const QString& projectID, TUnitType wanted);
    void OBJECT_ReadMesPointNames(const QString& projectID, int32_t objectID, TMesPointRegType regType,
                                  int32_t sampleTypeNumber, QStringList& invids, QStringList& names,
                                  TMesPointNameListType listType);
    void OBJECT_ReadSampleIDsOfType(const QString& projectID, int32_t objectID, QStringList& invids,
                                    int32_t sampleTypeNumber);

    // ---- Loading
    // Loads the object with the tables of loadTabs (empty: all) except skipTabs into the given
    // object. unitType is kept for the callers; a unit system must be one the program knows
    // (8713). Any failure is chained with 2014.
    void OBJECT_LoadData(TWClass_BorlexObject& object, const QString& projectID, int32_t objectID,
                         TUnitType unitType, const TTableTypeSet& loadTabs, const TTableTypeSet& skipTabs,
                         TObjectLoadOptions options, const QString& unitSystem);
    void OBJECT_LoadData(TWClass_BorlexObject& object, const QString& projectID, int32_t objectID,
                         const TTableTypeSet& loadTabs, const TTableTypeSet& skipTabs);
    void OBJECT_LoadData(TWClass_BorlexObject& object, const QString& projectID, int32_t objectID);
    // Reads the tables of an initialised object from the tables tablePrefix + descriptor. Damaged
    // result tables (class data of a table of type 37) leave an empty container in their table and
    // the object's other tables read; their error is raised once everything else is read.
    void OBJECT_LoadFromDatabase(TWClass_BorlexObject& object, const TTableTypeSet& loadTabs,
                                 const TTableTypeSet& skipTabs, const QString& tablePrefix);
    // The layers of a database whose object-load procedure is "KUBRAN": its customer tables
    // "KUB_TYP" (the layer versions of an object, by the object's PKEY in MASTERKEY) and
    // "KUB_BOSCH" / "KUB_BKSCH" (the layers of a version, by FKEY; main layers and their
    // sub-layers) become the object's layer title table and layer table. Nothing without a PKEY
    // or when the object type lacks either table.
    void OBJECT_LoadKUBRANLayers(TWClass_BorlexObject& object);
    // The data-sequence text of one sounding ("depth TAB value CR LF" lines); empty without a
    // stored blob.
    QString OBJECT_ReadDataSequenceBlob(const QString& projectID, int32_t objectID, int32_t dataSequenceID,
                                        const QString& registerDescriptor);

    // ---- Saving
    // Saves what changed, in one transaction; with slo_CalcUpdateFlags an object without changes
    // is not touched. Any failure is chained with 2017 and leaves LastSaveObjectFailed set; a row
    // that another user deleted meanwhile fails with 10226.
    void OBJECT_SaveData(TWClass_BorlexObject& object, TPJO_SaveLOCOptions options);
    // Writes the changed tables of the types in tableTypes (empty: all) into tablePrefix +
    // descriptor, in one transaction (or in the caller's).
    void OBJECT_WriteTables(TWClass_BorlexObject& object, const TTableTypeSet& tableTypes,
                            const QString& tablePrefix, TPJO_SaveLOCOptions options);

    // Told after each step of every save of this access; none by default. Tests break a save
    // between its steps with it.
    void SetSaveStepHook(TObjectSaveStepHook hook) { FSaveStepHook = std::move(hook); }

    // The key rows of the object's map-geometry tables that are missing (an object older than its
    // type's geometry table has none).
    void InsertVEZOKeyRows(const TWClass_BorlexObject& object);
    // The same for the object of the ids without loading it: the tables of its type in the
    // database's definitions, the row keyed as the registry keys the object (its INVID).
    void InsertVEZOKeyRows(const QString& objectType, const QString& projectID, int32_t objectID,
                           const QString& invid);

private:
    void InsertVEZOKeyRows(const std::vector<TWClass_TableStructure*>& structures, const QString& projectID,
                           int32_t objectID, const QString& invid);
    // What a save changes in memory besides the rows it writes: the last history ids take effect
    // once the transaction committed; the new ids of new records are taken back when it rolled
    // back.
    struct TSaveEffects
    {
        std::vector<std::pair<TWClass_TableStructure*, uint32_t>> HistoryLastIDs;
        std::vector<std::pair<TWClass_Record*, int32_t>> FormerRecordIDs;
        void Committed() const;
        void RolledBack() const;
    };

    // The registered database; an internal error without one.
    TWClass_Database& Registered() const;
    QString RegisteredName() const;
    // The project's rows (id 0 or less: the next free one; 2012 outside 1 to 9998). A given id
    // above 9998 is refused with 10995: its INVID would not keep its 16 characters.
    int32_t AllocateObjectID(TWClass_DatabaseProject& project, int32_t objectID);
    // The project a new object goes into, once it may take one (2011) and the user may add
    // objects; an empty project id becomes the next unique number's project and object id.
    TWClass_DatabaseProject& ProjectForNewObject(QString& projectID, int32_t& objectID);
    // The registry cache learns the new object, written to the database.
    void RegisterNewObject(TWClass_DatabaseProject& project, const TWClass_BorlexObject& object,
                           const QString& projectID, int32_t objectID, const QString& objectType);
    // The object's rows of its type's tables and of the registers (filters, samples, registry).
    void DeleteObjectRows(const QString& projectID, int32_t objectID, const QString& objectType);
    static void SetGeneralDataLines(TWClass_BorlexObject& object, const QStringList& lines);
    // Writes the class-data blobs and the data-sequence blobs of a save.
    void WriteClassData(TWClass_BorlexObject& object, const TTableTypeSet& tableTypes,
                        const QString& tablePrefix);
    void WriteDataSequenceBlobs(TWClass_BorlexObject& object, const TTableTypeSet& tableTypes,
                                const QString& tablePrefix);
    // The tables as OBJECT_LoadFromDatabase reads them; the error of damaged class data is handed
    // back instead of raised.
    void LoadFromDatabase(TWClass_BorlexObject& object, const TTableTypeSet& loadTabs,
                          const TTableTypeSet& skipTabs, const QString& tablePrefix,
                          std::exception_ptr& damagedClassData);
    void ReadClassData(TWClass_BorlexObject& object, const TTableTypeSet& loadTabs,
                       const TTableTypeSet& skipTabs, const QString& tablePrefix,
                       std::exception_ptr& damagedClassData);
    void ReadDataSequenceBlobs(TWClass_BorlexObject& object, const QString& tablePrefix);
    void ReadTables(TWClass_BorlexObject& object,
                    const std::vector<std::pair<const TWClass_TableStructure*, TWClass_Table*>>& reads,
                    const QString& tablePrefix, const QString& condition);
    // Copies one loaded object (or defaults object 9999) into the destination project; the id of
    // the object written there, 0 for defaults.
    int32_t CopyOneObject(TWClass_BorlexObject& object, TObjectDatabaseAccess& destination,
                          const QString& destinationProjectID, const QStringList& removeLayerVersions,
                          bool sameDatabase);
    void SetLastSaveObjectFailed(bool failed);
    // The registry's texts the load takes, read by a statement of the columns of the database's
    // registry structure (prepared once for every object) instead of a table of the whole row.
    // False when that structure is not at hand; 2025 when the row is missing.
    bool ReadLOCREGColumns(const QString& projectID, int32_t objectID, TObjectLOCRegistry& registry);
    // Runs the writes in one transaction (or the caller's) and keeps or takes back their effects.
    void RunSaveTransaction(const std::function<void(TSaveEffects&)>& work);
    void SaveStepDone(TObjectSaveStep step, int32_t index) const;
    // Locks the object's registry row for the transaction; a missing row raises 10226.
    void LockObject(const TWClass_BorlexObject& object);
    void WriteTables(TWClass_BorlexObject& object, const TTableTypeSet& tableTypes,
                     const QString& tablePrefix, TPJO_SaveLOCOptions options, TSaveEffects& effects);
    // Gives the new records ids above the highest one stored for the object in the table, unless
    // theirs are above it already.
    void TakeNewRecordIDs(const TWClass_Table& table, int32_t highestStored,
                          TObjectDatabaseAccessDetail::TTableChanges& changes, TSaveEffects& effects);
    // One row per new or changed record in the history table ("HIS_" for "LOC_") of a table
    // that keeps a history.
    void WriteHistoryRows(const TWClass_BorlexObject& object, const QString& descriptor,
                          const QString& tableName, const TObjectDatabaseAccessDetail::TTableChanges& changes,
                          TSaveEffects& effects);

    TPJO_Database& FDatabase;
    TWClass_Database* FRegistered = nullptr;
    bool FLastSaveObjectFailed = false;
    TObjectSaveStepHook FSaveStepHook;
    // The registry row this access inserted last and the transaction it did so in: that
    // transaction holds the row's lock already.
    struct TInsertedRegistryRow
    {
        QString ProjectID;
        int32_t ObjectID = 0;
        uint64_t Transaction = 0;
    };
    TInsertedRegistryRow FInsertedRegistryRow;
    // The definitions of each object type the objects of the database share (TObjectTypeShares).
    TObjectTypeShares& Shares();
    // None when the type cannot be shared (the object then copies it as before).
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> SharedTypeDefinitions(const QString& objectType);
    // The entry whose first definitions the object shares; none when it reads others.
    const TObjectTypeShare* SharedTypeDefinitionsOf(const TWClass_BorlexObject& object);
    // The statements and column lists of the loads and saves made once and taken again while the
    // structures they were made from stay the same.
    std::shared_ptr<TObjectDatabaseAccessDetail::TStatementCache> FStatements;
    TObjectDatabaseAccessDetail::TStatementCache& Statements();
};
