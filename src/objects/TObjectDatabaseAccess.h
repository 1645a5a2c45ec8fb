#pragma once

#include "database/TWDO_DF_ReadCommand.h"
#include "database/TWDO_SQLStatement.h"
#include "database/connection/TWDOBASDatabase.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Units.h"
#include "schema/objecttypes/TTableTypeSet.h"

#include <QFlags>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
struct TObjectLOCRegistry;

namespace TObjectDatabaseAccessDetail {
struct TTableChanges;
}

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

    // ---- Object types
    // Registers the object type in the database and checks its LOC tables.
    void OBJECT_PrepareObjectType(const QString& objectType,
                                  const TWClass_ObjectTypeDefinitions* sourceDefinitions,
                                  const QString& projectID, TObjectTypeRegisterOptions options,
                                  const TTableTypeSet& loadTabs, const TTableTypeSet& skipTabs);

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
    // Reads the tables of an initialised object from the tables tablePrefix + descriptor.
    void OBJECT_LoadFromDatabase(TWClass_BorlexObject& object, const TTableTypeSet& loadTabs,
                                 const TTableTypeSet& skipTabs, const QString& tablePrefix);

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

private:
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
    void TakeNewRecordIDs(const TWClass_Table& table, const QString& tableName, const QString& condition,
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
};
