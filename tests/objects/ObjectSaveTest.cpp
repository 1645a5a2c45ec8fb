#include "ObjectDatabaseFixture.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TestChildProcess.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/resources/LocalizedString.h"
#include "sql/TW_DatabaseTrace.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace ObjectSaveTest {

using namespace ObjectDatabaseTest;

// A save that stops at one of its steps.
struct TStepCase
{
    const char* Name;
    TObjectSaveStep Step;
    int32_t Index;
};

const TStepCase StepCases[] = {
    {"Registry", TObjectSaveStep::Registry, 0},
    {"IncrementalSet", TObjectSaveStep::IncrementalSet, 0},
    {"RewriteDelete", TObjectSaveStep::RewriteDelete, 0},
    {"FirstRewriteBatch", TObjectSaveStep::RewriteBatch, 0},
    {"SecondRewriteBatch", TObjectSaveStep::RewriteBatch, 1},
    {"History", TObjectSaveStep::History, 0},
};

struct TStepFailure : std::runtime_error
{
    TStepFailure() : std::runtime_error("the save was broken off here") {}
};

// The layer count that makes a rewrite of two batches.
constexpr int LayerCount = 800;

// A change of object 7 that reaches every step: the name (registry, master data and its history),
// a sample (incremental set) and the layers, rewritten whole with LayerCount rows.
void ChangeEverywhere(TWClass_BorlexObject& object, const QString& name)
{
    object.GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
    object.LocRegUpdate = true;
    TWClass_Table& samples = *object.TABLES_FindTable(u"BHSAMPLE"_s);
    samples.GetRecord(0)->SetValue(6, name);
    samples.GetRecord(0)->SetRecordState(trst_update);
    TWClass_Table& layers = *object.TABLES_FindTable(u"BHLAYER"_s);
    while (layers.RecordCount() < LayerCount) {
        const int32_t n = layers.RecordCount();
        SetValues(*layers.AppendObjectRecord(false),
                  {{2, QString::number(10 + n)}, {3, u"Layer "_s + QString::number(n)}});
    }
    layers.TableData()->DuplRecIDsLoaded = true;
    layers.TableData()->WasUpdateC = true;
}

class ObjectSave : public ObjectDatabase
{
protected:
    // "count|distinct record ids" of the object's rows in a table: equal when no row is there twice.
    QString RowIdentity(TPJO_Database& database, const QString& table)
    {
        return database.GetFieldValueUserSQL(
                   u"SELECT COUNT(*) FROM "_s +
                   database.WDO_SQLTableName(database.WDO_GetPrefixTabName(table))) +
               u'|' +
               database.GetFieldValueUserSQL(u"SELECT COUNT(DISTINCT RECID) FROM "_s +
                                             database.WDO_SQLTableName(database.WDO_GetPrefixTabName(table)));
    }

    QString StoredName(TObjectDatabaseAccess& access)
    {
        TObjectLOCRegistry registry;
        access.OBJECT_ReadLOCREG(Project, 7, registry);
        return registry.LONGNAME;
    }

    // Object 7 stored by the first user and loaded by both, the second over a connection of its
    // own to the same database.
    void LoadForTwoUsers(TPJO_Database& database)
    {
        FFirst = std::make_unique<TObjectDatabaseAccess>(database);
        StoreNewObject(*FFirst);
        FSecondDatabase = std::make_unique<TPJO_Database>(FDC_DataBase, u"Second"_s);
        QString whyNot;
        ASSERT_TRUE(OpenTestConnection(*FSecondDatabase, GetParam(), FDir.path(), whyNot))
            << whyNot.toStdString();
        FSecondDatabase->TABLES_UniquePrepareDatabase();
        FSecond = std::make_unique<TObjectDatabaseAccess>(*FSecondDatabase);
        FMine = Load(*FFirst);
        FTheirs = Load(*FSecond);
    }

    std::unique_ptr<TPJO_Database> FSecondDatabase;
    std::unique_ptr<TObjectDatabaseAccess> FFirst;
    std::unique_ptr<TObjectDatabaseAccess> FSecond;
    std::unique_ptr<TWClass_BorlexObject> FMine;
    std::unique_ptr<TWClass_BorlexObject> FTheirs;
};

TEST_P(ObjectSave, AFailureAtAnyStepLeavesTheStoredObjectAndTheRetryWritesItOnce)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    Prepare(*database, true);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    int saved = 0;
    for (const TStepCase& stepCase : StepCases) {
        SCOPED_TRACE(stepCase.Name);
        const QStringList stored = Dump(*Load(access));
        const QString storedName = StoredName(access);
        const int32_t historyRows = RowCount(*database, u"HIS_BHHEAD"_s);
        auto object = Load(access);
        const QString name = u"Renamed "_s + QString::number(++saved);
        ChangeEverywhere(*object, name);
        const QStringList changed = Dump(*object);

        bool reached = false;
        access.SetSaveStepHook([&](TObjectSaveStep step, int32_t index) {
            if (step == stepCase.Step && index == stepCase.Index) {
                reached = true;
                throw TStepFailure();
            }
        });
        EXPECT_THROW(access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags |
                                                         TPJO_SaveLOCOption::slo_History),
                     EBorlexError);
        EXPECT_TRUE(reached);
        EXPECT_TRUE(access.LastSaveObjectFailed());
        EXPECT_EQ(Dump(*Load(access)), stored);
        EXPECT_EQ(StoredName(access), storedName);
        EXPECT_EQ(RowCount(*database, u"HIS_BHHEAD"_s), historyRows);
        // The object still knows what it has to write.
        EXPECT_EQ(Dump(*object), changed);
        EXPECT_TRUE(object->TABLES_CalculateUpdated());
        EXPECT_TRUE(object->LocRegUpdate);

        access.SetSaveStepHook({});
        access.OBJECT_SaveData(*object,
                               TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
        EXPECT_FALSE(access.LastSaveObjectFailed());
        EXPECT_EQ(Dump(*Load(access)), changed);
        EXPECT_EQ(StoredName(access), name);
        EXPECT_EQ(RowIdentity(*database, u"LOC_BHLAYER"_s), u"800|800"_s);
        EXPECT_EQ(RowIdentity(*database, u"LOC_BHSAMPLE"_s), u"2|2"_s);
        // One history row for the changed master data, written once.
        EXPECT_EQ(RowCount(*database, u"HIS_BHHEAD"_s), historyRows + 1);
    }
}

TEST_P(ObjectSave, ARowTheServerRefusesKeepsEveryStoredRow)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    RefuseTestRows(*database, GetParam(), database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s),
                   u"NEW.PETRO = 'Refused'"_s);
    // Three stored layers, the refused row in the first batch of the rewrite; 800, in the second.
    for (const int layerCount : {3, LayerCount}) {
        SCOPED_TRACE(layerCount);
        DeleteStoredObjects(*database);
        auto first = StoreNewObject(access);
        TWClass_Table& layers = *first->TABLES_FindTable(u"BHLAYER"_s);
        while (layers.RecordCount() < layerCount)
            SetValues(*layers.AppendObjectRecord(false), {{2, QString::number(20 + layers.RecordCount())}});
        access.OBJECT_SaveData(*first, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        const QStringList stored = Dump(*Load(access));

        auto object = Load(access);
        object->TABLES_FindTable(u"BHLAYER"_s)->TableData()->DuplRecIDsLoaded = true;
        TWClass_Record& last = *object->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(layerCount - 1);
        last.SetValue(3, u"Refused"_s);
        last.SetRecordState(trst_update);
        EXPECT_THROW(access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags), EBorlexError);
        EXPECT_EQ(Dump(*Load(access)), stored);
        EXPECT_EQ(RowCount(*database, u"LOC_BHLAYER"_s), layerCount);

        // Taken back, the same save goes through.
        last.SetValue(3, u"Accepted"_s);
        const QStringList changed = Dump(*object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        EXPECT_EQ(Dump(*Load(access)), changed);
        EXPECT_EQ(RowIdentity(*database, u"LOC_BHLAYER"_s),
                  QString::number(layerCount) + u'|' + QString::number(layerCount));
    }
}

TEST_P(ObjectSave, ARenameThatFailsLeavesTheRegistryAsTheData)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    RefuseTestRows(*database, GetParam(), database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s),
                   u"NEW.PETRO = 'Refused'"_s);
    auto object = Load(access);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Renamed"_s, true);
    object->LocRegUpdate = true;
    TWClass_Record& layer = *object->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(1);
    layer.SetValue(3, u"Refused"_s);
    layer.SetRecordState(trst_update);
    EXPECT_THROW(access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags), EBorlexError);
    EXPECT_EQ(StoredName(access), u"Borehole 7"_s);
    EXPECT_EQ(Load(access)->GENDATA_GetLongName(), u"Borehole 7"_s);
}

TEST_P(ObjectSave, TheSecondOfTwoUsersChangingOneRowIsToldAndNothingIsLost)
{
    OPEN_OBJECT_DATABASE(database);
    ASSERT_NO_FATAL_FAILURE(LoadForTwoUsers(*database));
    // The first user appends a layer and deletes layer 1; the second changes layer 1 and appends.
    SetValues(*FMine->TABLES_FindTable(u"BHLAYER"_s)->AppendObjectRecord(false),
              {{2, u"20"_s}, {3, u"Mine"_s}});
    FMine->TABLES_FindTable(u"BHLAYER"_s)->DeleteRecord(0);
    TWClass_Table& theirLayers = *FTheirs->TABLES_FindTable(u"BHLAYER"_s);
    theirLayers.GetRecord(0)->SetValue(3, u"Changed"_s);
    theirLayers.GetRecord(0)->SetRecordState(trst_update);
    SetValues(*theirLayers.AppendObjectRecord(false), {{2, u"30"_s}, {3, u"Theirs"_s}});
    const QStringList theirChanges = Dump(*FTheirs);

    FFirst->OBJECT_SaveData(*FMine, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    const QStringList stored = Dump(*Load(*FFirst));
    EXPECT_EQ(stored, Dump(*FMine));
    try {
        FSecond->OBJECT_SaveData(*FTheirs, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        ADD_FAILURE() << "the second save went through";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        EXPECT_TRUE(lines.contains(LocalizedString(10226))) << lines.join(u" | "_s).toStdString();
        EXPECT_EQ(lines.last(), u"The object could not be saved."_s);
    }
    EXPECT_TRUE(FSecond->LastSaveObjectFailed());
    // The first user's save stays whole; the second user keeps the changes to make again.
    EXPECT_EQ(Dump(*Load(*FFirst)), stored);
    EXPECT_EQ(Dump(*FTheirs), theirChanges);
    EXPECT_TRUE(FTheirs->TABLES_CalculateUpdated());
    EXPECT_EQ(RowIdentity(*database, u"LOC_BHLAYER"_s), u"3|3"_s);

    // Reloaded, the second user's change goes through.
    auto again = Load(*FSecond);
    again->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(0)->SetValue(3, u"Changed"_s);
    again->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(0)->SetRecordState(trst_update);
    FSecond->OBJECT_SaveData(*again, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    EXPECT_EQ(Dump(*Load(*FFirst)), Dump(*again));
}

TEST_P(ObjectSave, NewRowsOfTwoUsersGetIdsOfTheirOwn)
{
    OPEN_OBJECT_DATABASE(database);
    ASSERT_NO_FATAL_FAILURE(LoadForTwoUsers(*database));
    SetValues(*FMine->TABLES_FindTable(u"BHLAYER"_s)->AppendObjectRecord(false),
              {{2, u"20"_s}, {3, u"Mine"_s}});
    SetValues(*FTheirs->TABLES_FindTable(u"BHLAYER"_s)->AppendObjectRecord(false),
              {{2, u"30"_s}, {3, u"Theirs"_s}});
    FFirst->OBJECT_SaveData(*FMine, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    FSecond->OBJECT_SaveData(*FTheirs, TPJO_SaveLOCOption::slo_CalcUpdateFlags);

    QStringList rows;
    database->GetValueListUserSQL(
        u"SELECT RECID, PETRO FROM "_s +
            database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s)) +
            u" ORDER BY RECID"_s,
        rows);
    EXPECT_EQ(rows, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    EXPECT_EQ(database->GetFieldValueUserSQL(
                  u"SELECT PETRO FROM "_s +
                  database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s)) +
                  u" WHERE RECID = 5"_s),
              u"Theirs"_s);
    // The second user's object carries the id the row got, so that its next save meets the row.
    const TWClass_Table& theirLayers = *FTheirs->TABLES_FindTable(u"BHLAYER"_s);
    EXPECT_EQ(int32_t(theirLayers.GetRecord(theirLayers.RecordCount() - 1)->RecordID), 5);
    theirLayers.GetRecord(theirLayers.RecordCount() - 1)->SetValue(3, u"Theirs again"_s);
    theirLayers.GetRecord(theirLayers.RecordCount() - 1)->SetRecordState(trst_update);
    FSecond->OBJECT_SaveData(*FTheirs, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    EXPECT_EQ(RowIdentity(*database, u"LOC_BHLAYER"_s), u"5|5"_s);
}

TEST_P(ObjectSave, AnObjectDeletedByAnotherUserIsNotWrittenAgain)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    auto object = Load(access);
    database->ExecuteSQL(u"DELETE FROM "_s + database->WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    SetValues(*object->TABLES_FindTable(u"BHLAYER"_s)->AppendObjectRecord(false), {{2, u"20"_s}});
    try {
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        ADD_FAILURE() << "saved";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(ErrorLines(e).contains(LocalizedString(10226)))
            << ErrorLines(e).join(u" | "_s).toStdString();
    }
    EXPECT_EQ(RowCount(*database, u"LOC_BHLAYER"_s), 3);
}

// In a table of some thousand rows one save carries a changed, a new and a deleted row, and the
// next save of the same object in memory finds its changes as well: every row lands, and the rows
// the saves did not touch stay as they were.
TEST_P(ObjectSave, AnEditAnInsertAndADeleteInALargeTableAllLand)
{
    constexpr int32_t Layers = 3000;
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    {
        std::unique_ptr<TWClass_BorlexObject> stored = StoreNewObject(access);
        TWClass_Table& layers = *stored->TABLES_FindTable(u"BHLAYER"_s);
        while (layers.RecordCount() < Layers) {
            const int32_t n = layers.RecordCount();
            SetValues(*layers.AppendObjectRecord(false),
                      {{2, QString::number(10 + n)}, {3, u"Layer "_s + QString::number(n)}});
        }
        access.OBJECT_SaveData(*stored, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    std::unique_ptr<TWClass_BorlexObject> object = Load(access);
    TWClass_Table& layers = *object->TABLES_FindTable(u"BHLAYER"_s);
    ASSERT_EQ(layers.RecordCount(), Layers);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const QString text = u"Round "_s + QString::number(round);
        TWClass_Record& changed = *layers.GetRecord(Layers / 2 + round);
        changed.SetValue(3, text + u" changed"_s);
        changed.SetRecordState(trst_update);
        SetValues(*layers.AppendObjectRecord(false), {{2, u"99"_s}, {3, text + u" new"_s}});
        const int32_t deletedID = layers.GetRecord(Layers / 3 + round)->RecordID;
        layers.TableData()->DeleteRecord(Layers / 3 + round);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        EXPECT_FALSE(access.LastSaveObjectFailed());
        // A load orders the layers by depth; the new layer stands last in memory.
        QStringList stored = Dump(*Load(access));
        QStringList inMemory = Dump(*object);
        stored.sort();
        inMemory.sort();
        EXPECT_TRUE(stored == inMemory);
        EXPECT_EQ(RowIdentity(*database, u"LOC_BHLAYER"_s), u"%1|%1"_s.arg(Layers));
        EXPECT_EQ(RowCount(*database, u"LOC_BHLAYER"_s, u"RECID = "_s + QString::number(deletedID)), 0);
        EXPECT_EQ(RowCount(*database, u"LOC_BHLAYER"_s, u"PETRO = '"_s + text + u" new'"_s), 1);
        // Nothing is left to write.
        EXPECT_FALSE(object->TABLES_CalculateUpdated());
    }
}

// A new object's registry row and first save in one transaction: the insert holds the row's lock,
// so the save does not lock it again. A later save, in a transaction of its own, does.
TEST_P(ObjectSave, ARegistryRowInsertedInTheSavesTransactionIsNotLockedAgain)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    const QString objectID = database->WDO_QuoteName(u"LOCID"_s);
    const QString lockSet = u" SET "_s + objectID + u" = "_s + objectID + u" WHERE "_s;
    const auto locks = [&](const QStringList& lines) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const QString& line) { return line.contains(lockSet); });
    };
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 7, *database->DatabaseOTD(), ObjectType);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 7"_s, true);
    SetValues(*object->TABLES_TableNeeded(u"BHLAYER"_s)->AppendObjectRecord(false), {{2, u"1.5"_s}});
    object->TABLES_SetAllUpdStatus();
    DatabaseTraceStart();
    database->WDO_RunInTransaction([&] {
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    });
    const QStringList first = *DatabaseTraceLines();
    DatabaseTraceStop();
    EXPECT_EQ(locks(first), 0) << first.join(u'\n').toStdString();
    EXPECT_EQ(RowCount(*database, u"LOC_BHLAYER"_s), 1);

    SetValues(*object->TABLES_FindTable(u"BHLAYER"_s)->AppendObjectRecord(false), {{2, u"4"_s}});
    DatabaseTraceStart();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    const QStringList second = *DatabaseTraceLines();
    DatabaseTraceStop();
    EXPECT_EQ(locks(second), 1) << second.join(u'\n').toStdString();
    EXPECT_EQ(RowCount(*database, u"LOC_BHLAYER"_s), 2);
    EXPECT_EQ(Dump(*Load(access)), Dump(*object));
}

// The lock of the registry row and the look-up of the next history id stay prepared from one save
// to the next: each save still locks its own object's row and takes the history id after the rows
// stored meanwhile, also after the registry gained a column through another connection and after
// the connection was opened again.
TEST_P(ObjectSave, KeptSaveStatementsMeetTheRowsOfEverySave)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    Prepare(*database, true);
    BORLEX_OPEN_TEST_DATABASE_AS(other, TPJO_Database, GetParam(), FDir.path());
    auto access = std::make_unique<TObjectDatabaseAccess>(*database);
    StoreNewObject(*access);
    {
        auto eight = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        eight->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 8, *database->DatabaseOTD(),
                                                  ObjectType);
        eight->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 8"_s, true);
        SetValues(*eight->TABLES_TableNeeded(u"BHLAYER"_s)->AppendObjectRecord(false), {{2, u"2"_s}});
        eight->TABLES_SetAllUpdStatus();
        access->OBJECT_LOCREGCmd(tecmd_insert, *eight);
        access->OBJECT_SaveData(*eight, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    const QString history = database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"HIS_BHHEAD"_s));
    const QString registry = database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    const auto historyRows = [&] {
        QStringList rows;
        database->GetValueListUserSQL(u"SELECT "_s + database->WDO_SQLName(u"HISID"_s) + u" FROM "_s +
                                          history + u" ORDER BY 1"_s,
                                      rows);
        return rows.join(u' ').toStdString();
    };
    const auto load = [&](int32_t objectID) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access->OBJECT_LoadData(*object, Project, objectID);
        return object;
    };
    // Renames the object and saves it with history; the error lines of a refused save, else none.
    const auto save = [&](TWClass_BorlexObject& object, const QString& name) {
        object.GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
        try {
            access->OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_CalcUpdateFlags |
                                                TPJO_SaveLOCOption::slo_History);
        } catch (const EBorlexError& e) {
            return ErrorLines(e);
        }
        return QStringList();
    };
    const auto rename = [&](int32_t objectID, const QString& name) { return save(*load(objectID), name); };
    const auto storedName = [&](int32_t objectID) {
        return load(objectID)->GENDATA_GetLongName().toStdString();
    };
    const auto refused = [](const QStringList& lines) { return lines.contains(LocalizedString(10226)); };
    EXPECT_EQ(rename(7, u"Seven 1"_s), QStringList());
    EXPECT_EQ(rename(8, u"Eight 1"_s), QStringList());
    EXPECT_EQ(rename(7, u"Seven 2"_s), QStringList());
    EXPECT_EQ(historyRows(), "1 2 3");
    // Another user's history rows: the next id follows them.
    other->ExecuteSQL(u"INSERT INTO "_s + history + u" (HISID, PRJ_ID, LOCID, RECID) VALUES (40, '"_s +
                      Project + u"', 8, 0)"_s);
    const std::unique_ptr<TWClass_BorlexObject> eight = load(8);
    EXPECT_EQ(save(*eight, u"Eight 2"_s), QStringList());
    EXPECT_EQ(historyRows(), "1 2 3 40 41");
    // Each save's update met its own object's rows.
    EXPECT_EQ(storedName(7), "Seven 2");
    EXPECT_EQ(storedName(8), "Eight 2");
    // Object 8 deleted by another user: its save is refused, object 7's still lands.
    other->ExecuteSQL(u"DELETE FROM "_s + registry + u" WHERE LOCID = 8"_s);
    EXPECT_TRUE(refused(save(*eight, u"Eight 3"_s)));
    EXPECT_EQ(rename(7, u"Seven 3"_s), QStringList());
    EXPECT_EQ(storedName(7), "Seven 3");
    EXPECT_EQ(historyRows(), "1 2 3 40 41 42");
    // The registry gains a column through another connection.
    other->ExecuteSQL(u"ALTER TABLE "_s + registry + u" ADD EXTRA_NOTE VARCHAR(10)"_s);
    EXPECT_EQ(rename(7, u"Seven 4"_s), QStringList());
    EXPECT_EQ(storedName(7), "Seven 4");
    EXPECT_TRUE(refused(save(*eight, u"Eight 4"_s)));
    // The stored head structure loses a column: the next update no longer names it.
    TWClass_FieldDefs& headFields =
        *database->DatabaseOTD()->TableStructureByDescriptor(u"BHHEAD"_s)->FieldDefs();
    ASSERT_TRUE(headFields.HasField(u"REMARK"_s));
    const QString headTable = database->WDO_GetPrefixTabName(u"LOC_BHHEAD"_s);
    const auto headUpdates = [&](const QStringList& lines) {
        QStringList found;
        for (const QString& line : lines)
            if (line.contains(u"UPDATE"_s) && line.contains(headTable, Qt::CaseInsensitive))
                found.append(line);
        return found;
    };
    DatabaseTraceStart();
    EXPECT_EQ(rename(7, u"Seven 4a"_s), QStringList());
    const QStringList before = headUpdates(*DatabaseTraceLines());
    DatabaseTraceStop();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(before.join(u' ').contains(u"REMARK"_s, Qt::CaseInsensitive))
        << before.join(u'\n').toStdString();
    headFields.RemoveField(u"REMARK"_s);
    DatabaseTraceStart();
    EXPECT_EQ(rename(7, u"Seven 4b"_s), QStringList());
    const QStringList after = headUpdates(*DatabaseTraceLines());
    DatabaseTraceStop();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_FALSE(after.join(u' ').contains(u"REMARK"_s, Qt::CaseInsensitive))
        << after.join(u'\n').toStdString();
    EXPECT_EQ(storedName(7), "Seven 4b");
    // The connection opened again.
    access.reset();
    database->WDO_CloseDataBase();
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(*database, GetParam(), FDir.path(), whyNot)) << whyNot.toStdString();
    database->TABLES_UniquePrepareDatabase();
    access = std::make_unique<TObjectDatabaseAccess>(*database);
    EXPECT_EQ(rename(7, u"Seven 5"_s), QStringList());
    EXPECT_EQ(storedName(7), "Seven 5");
    EXPECT_TRUE(refused(save(*eight, u"Eight 5"_s)));
    EXPECT_EQ(historyRows(), "1 2 3 40 41 42 43 44 45 46");
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectSave);

// ---- A registered database: the registry row follows the general data -------------------------

using RegisteredObjectSave = RegisteredDatabaseTest;

TEST_P(RegisteredObjectSave, AChangedFieldOfTheRegistryMarksTheRegistryRow)
{
    BORLEX_CLEAN_BACKEND(setup);
    setup->TABLES_UniquePrepareDatabase();
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = SourceDefinitions();
    TObjectDatabaseAccess(*setup).OBJECT_PrepareObjectType(
        ObjectType, source.get(), Project, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {},
        {});
    TObjectDatabaseAccess setupAccess(*setup);
    StoreObject7(setupAccess);
    setup->WDO_CloseDataBase();

    TWClass_Databases& databases = Start(IniOf(u"Main"_s, BackendConnection()));
    TWClass_Database* database = databases.OpenDB(u"Main"_s, QString(), QString(), true);
    ASSERT_NE(database, nullptr);
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    ASSERT_EQ(object->ParentDatabase(), database);
    // A field the registry does not carry leaves the row alone; one it carries marks it.
    object->GENDATA_SetFieldContent(u"REMARK"_s, u"Another remark"_s, true);
    EXPECT_FALSE(object->LocRegUpdate);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Renamed"_s, true);
    EXPECT_TRUE(object->LocRegUpdate);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    TObjectLOCRegistry registry;
    access.OBJECT_ReadLOCREG(Project, 7, registry);
    EXPECT_EQ(registry.LONGNAME, u"Renamed"_s);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(RegisteredObjectSave);

// ---- SQLite: one commit per save, and a save killed half-way --------------------------------------

class ObjectSaveOnSQLite : public ObjectDatabase
{
};

TEST_F(ObjectSaveOnSQLite, ASaveIsOneCommit)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, TTestBackend::SQLite, FDir.path());
    Prepare(*database, true);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    auto object = Load(access);
    ChangeEverywhere(*object, u"Renamed"_s);
    const TSQLiteCommitCounter commits(FDir.filePath(u"test.db"_s));
    ASSERT_TRUE(commits.Attached());
    access.OBJECT_SaveData(*object,
                           TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
    EXPECT_EQ(commits.Commits(), 1);
    EXPECT_EQ(Dump(*Load(access)), Dump(*object));
}

// SQLite reads the texts of a save's rows where the records hold them: every save stores its own
// values, in the types Qt's driver stores them in, also when the statements are kept from the save
// before and the records of that save are gone.
TEST_F(ObjectSaveOnSQLite, EverySaveStoresItsOwnRowsInTheDriversTypes)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, TTestBackend::SQLite, FDir.path());
    Prepare(*database, false);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    // Objects 8 and 9 with layers of other texts: longer, beyond Latin-1, empty, and one of
    // Latin-1 only; each object is freed after its save.
    const QList<QList<std::pair<QString, QString>>> layersOf = {
        {{u"2.75"_s, u"Schluff, sehr feucht und weich"_s}, {u"12"_s, u"Łupek ✓"_s}, {u"13.5"_s, QString()}},
        {{u"0.5"_s, u"Kies"_s}, {u"-1"_s, u"Geröll"_s}},
    };
    for (qsizetype n = 0; n < layersOf.size(); ++n) {
        const int32_t objectID = int32_t(8 + n);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, objectID, *database->DatabaseOTD(),
                                                   ObjectType);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole "_s + QString::number(objectID), true);
        TWClass_Table& layers = *object->TABLES_TableNeeded(u"BHLAYER"_s);
        for (const auto& [depth, petro] : layersOf[n])
            SetValues(*layers.AppendObjectRecord(false), {{2, depth}, {3, petro}});
        object->TABLES_SetAllUpdStatus();
        database->WDO_RunInTransaction([&] {
            access.OBJECT_LOCREGCmd(tecmd_insert, *object);
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        });
    }
    const QString layerTable = database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s));
    const QString stored = database->GetFieldValueUserSQL(
        u"SELECT group_concat(line, ' / ') FROM (SELECT LOCID || ':' || typeof(DEPTH) || ' ' || "
        "quote(DEPTH) || ':' || typeof(PETRO) || ' ' || quote(PETRO) AS line FROM "_s +
        layerTable + u" ORDER BY LOCID, RECID)"_s);
    EXPECT_EQ(stored.toStdString(),
              "7:real 1.5:text 'Sand' / 7:real 4.25:text 'Clay' / 7:real 9.0:text 'Rock' / "
              "8:real 2.75:text 'Schluff, sehr feucht und weich' / "
              "8:real 12.0:text 'Łupek ✓' / 8:real 13.5:null NULL / "
              "9:real 0.5:text 'Kies' / 9:real -1.0:text 'Geröll'");
    // The loads read them back as they were written.
    auto eight = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*eight, Project, 8);
    const TWClass_Table& layers = *eight->TABLES_FindTable(u"BHLAYER"_s);
    ASSERT_EQ(layers.RecordCount(), 3);
    EXPECT_EQ(layers.GetRecord(1)->GetValue(3).toStdString(), "Łupek ✓");
    EXPECT_EQ(layers.GetRecord(0)->GetValue(3).toStdString(), "Schluff, sehr feucht und weich");
}

// The child's part: object 7 of the SQLite database in the folder, changed everywhere, saved until
// the second batch of the layer rewrite is written; then it says so and waits to be killed.
int SaveUntilKilled(const QString& folder)
{
    TPJO_Database database(FDC_DataBase, u"Child"_s);
    QString whyNot;
    if (!OpenTestConnection(database, TTestBackend::SQLite, folder, whyNot))
        return 2;
    database.TABLES_UniquePrepareDatabase();
    TObjectDatabaseAccess access(database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    ChangeEverywhere(*object, u"Killed"_s);
    access.SetSaveStepHook([](TObjectSaveStep step, int32_t index) {
        if (step != TObjectSaveStep::RewriteBatch || index != 1)
            return;
        std::fputs("in the middle of the save\n", stdout);
        std::fflush(stdout);
        for (;;)
            pause();
    });
    access.OBJECT_SaveData(*object,
                           TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
    return 3;
}

const TTestChildRegistration SaveUntilKilledChild("SaveUntilKilled", SaveUntilKilled);

TEST_F(ObjectSaveOnSQLite, AKilledSaveLeavesTheStoredObject)
{
    QStringList stored;
    {
        BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, TTestBackend::SQLite, FDir.path());
        Prepare(*database, true);
        TObjectDatabaseAccess access(*database);
        StoreNewObject(access);
        stored = Dump(*Load(access));
    }
    std::unique_ptr<QProcess> child = StartTestChild("SaveUntilKilled", FDir.path());
    ASSERT_TRUE(child);
    QByteArray output;
    while (!output.contains("in the middle of the save") && child->state() == QProcess::Running &&
           child->waitForReadyRead(60000))
        output += child->readAllStandardOutput();
    ASSERT_TRUE(output.contains("in the middle of the save"))
        << output.toStdString() << child->readAllStandardError().toStdString();
    // SIGKILL: no clean-up of any kind runs in the child.
    child->kill();
    ASSERT_TRUE(child->waitForFinished(30000));
    EXPECT_EQ(child->exitStatus(), QProcess::CrashExit);

    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, TTestBackend::SQLite, FDir.path());
    database->TABLES_UniquePrepareDatabase();
    EXPECT_EQ(database->GetFieldValueUserSQL(u"PRAGMA integrity_check"_s), u"ok"_s);
    TObjectDatabaseAccess access(*database);
    EXPECT_EQ(Dump(*Load(access)), stored);
    // The lock went with the child: the object saves again.
    auto object = Load(access);
    ChangeEverywhere(*object, u"After the kill"_s);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    EXPECT_EQ(Dump(*Load(access)), Dump(*object));
}

} // namespace ObjectSaveTest
