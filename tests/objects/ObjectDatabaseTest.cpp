/*
 * Checks how objects are stored, loaded and changed through TObjectDatabaseAccess, with the
 * database backend as the test parameter. The usual path is to open a database, store object 7 of
 * project PRJ001, load it into a second object, change and save that, and compare the text dumps
 * and row counts. Direct SQL is used where the tables themselves matter or where a state has to be
 * forced from outside. An access keeps state between calls, such as the step hook, the result of
 * the last save and the shared type definitions, so the number and order of loads in a test
 * matter.
 */
#include "ObjectDatabaseFixture.h"

#include "database/model/TObjectLOCRegistry.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectDatabaseTest {

// The loaded object is compared with the one still in memory, so a value lost on either the way in
// or the way out shows up.
TEST_P(ObjectDatabase, ANewObjectIsStoredAndLoadedBackWithItsRegisters)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    auto stored = StoreNewObject(access);
    EXPECT_FALSE(access.LastSaveObjectFailed());

    auto loaded = Load(access);
    EXPECT_EQ(Dump(*loaded), Dump(*stored));
    EXPECT_EQ(loaded->ObjectDescriptor(), ObjectType);
    EXPECT_EQ(loaded->ProjectID(), Project);
    EXPECT_EQ(loaded->ObjectID(), 7);
    EXPECT_EQ(loaded->CreateDate, stored->CreateDate);
    // The id joins the project PRJ001, the object number as 0007, the type letters BOH and the
    // running number 000.
    EXPECT_EQ(loaded->INVID_GetLocationINVID(), u"PRJ0010007BOH000"_s);
    EXPECT_DOUBLE_EQ(loaded->REM_CurrentXCoord, 3512345.25);
    // A load must not leave change marks behind, or the next save would write rows nobody changed.
    EXPECT_FALSE(loaded->TABLES_CalculateUpdated());

    // The filter and sample registers carry the measuring points.
    EXPECT_EQ(RowCount(*database, u"LOC_PRBREG"_s, u"INVID = 'PRJ0010007PRB002'"_s), 1);
    // Together with the line above: two samples are registered and exactly one of them is PRB002.
    EXPECT_EQ(RowCount(*database, u"LOC_PRBREG"_s), 2);
    EXPECT_EQ(RowCount(*database, u"LOC_FILREG"_s, u"INVID = 'PRJ0010007FIL001'"_s), 1);

    // Reads the registry row alone, without loading the object, and expects the same names,
    // coordinate and date that were stored with it.
    TObjectLOCRegistry registry;
    access.OBJECT_ReadLOCREG(Project, 7, registry);
    EXPECT_EQ(registry.LOCTYPE, ObjectType);
    EXPECT_EQ(registry.INVID, u"PRJ0010007BOH000"_s);
    EXPECT_EQ(registry.LONGNAME, u"Borehole 7"_s);
    EXPECT_EQ(registry.SHORTNAME, u"B7"_s);
    EXPECT_DOUBLE_EQ(registry.XCOORD, 3512345.25);
    EXPECT_EQ(registry.CREADATE, stored->CreateDate);
}

// One save has to carry an update, a deletion and an insertion in the same table, plus a deletion
// in another and a change of the master data.
TEST_P(ObjectDatabase, ChangedRowsAreWrittenIncrementallyAndKeepTheirIds)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    auto object = Load(access);

    TWClass_Table& layers = *object->TABLES_FindTable(u"BHLAYER"_s);
    // The row is changed before row 0 is deleted, so index 1 still means the second layer as it
    // was loaded.
    layers.GetRecord(1)->SetValue(3, u"Silt"_s);
    layers.GetRecord(1)->SetRecordState(trst_update);
    layers.DeleteRecord(0);
    SetValues(*layers.AppendObjectRecord(false), {{2, u"12"_s}, {3, u"Marl"_s}});
    // The first sample goes, in the table and in the register.
    object->TABLES_FindTable(u"BHSAMPLE"_s)->DeleteRecord(0);
    object->GENDATA_SetFieldContent(u"REMARK"_s, QString(), true, false);
    object->GENDATA_FindRecord(u"BHHEAD"_s)->SetRecordState(trst_update);
    // Taken before the save, so the reload is measured against what the object held when it was
    // handed over, not against anything the save did to it.
    const QStringList expected = Dump(*object);

    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // A successful save also clears the change marks of the object in memory; otherwise saving it
    // again would repeat the work.
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    EXPECT_EQ(Dump(*Load(access)), expected);
    EXPECT_EQ(RowCount(*database, u"LOC_PRBREG"_s), 1);
    // With a total of one register row, this proves that the second sample stayed and the first
    // one went.
    EXPECT_EQ(RowCount(*database, u"LOC_PRBREG"_s, u"INVID = 'PRJ0010007PRB002'"_s), 1);
}

// Row ids are what an incremental save addresses rows by. Once several rows share an id that no
// longer works, and the table has to be written anew with fresh ids.
TEST_P(ObjectDatabase, RowsStoredWithDuplicateIdsAreRewrittenWhole)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    // Plain SQL forces a state the object code is not asked to produce: the three layers all get
    // the id 1.
    database->ExecuteSQL(u"UPDATE "_s + database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s) +
                         u" SET RECID = 1"_s);
    auto object = Load(access);
    // Stops the test if the load did not notice the duplicates, since nothing after it would then
    // mean anything.
    ASSERT_TRUE(object->TABLES_FindTable(u"BHLAYER"_s)->TableData()->DuplRecIDsLoaded);
    const QStringList expected = Dump(*object);

    // No row was changed by the test, yet this save must write: the duplicate ids found by the
    // load are reason enough.
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    QStringList ids;
    database->GetValueListUserSQL(u"SELECT RECID FROM "_s + database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s) +
                                      u" ORDER BY RECID"_s,
                                  ids);
    // The three rows with id 1 are numbered 1, 2 and 3 again, and none is lost or doubled.
    EXPECT_EQ(ids, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(Dump(*Load(access)), expected);
}

// A loaded object whose tables are all marked changed (every row new) is saved in place of its
// stored rows: one general-data row with the new values, the other tables and their registers as
// the object holds them; another object's rows stay. A failure before the commit leaves the
// stored rows, and the retry writes them once.
TEST_P(ObjectDatabase, ALoadedObjectMarkedWhollyChangedReplacesItsRows)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    {
        // A neighbour with a general-data row and one sample. It is there to catch a replacing
        // save that deletes more than the rows of object 7.
        auto eight = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        eight->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 8, *database->DatabaseOTD(),
                                                  ObjectType);
        eight->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 8"_s, true);
        SetValues(*eight->TABLES_TableNeeded(u"BHSAMPLE"_s)->AppendObjectRecord(false),
                  {{2, u"PRJ0010008PRB001"_s}, {3, u"1"_s}});
        eight->TABLES_SetAllUpdStatus();
        access.OBJECT_LOCREGCmd(tecmd_insert, *eight);
        access.OBJECT_SaveData(*eight, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    const QString seven = u"LOCID = 7"_s;
    // Reads the name straight from the table, so the check does not rely on the load that is under
    // test as well.
    const auto storedName = [&] {
        return database->GetFieldValueUserSQL(u"SELECT LONGNAME FROM "_s +
                                              database->WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) + u" WHERE "_s +
                                              seven);
    };
    // The general data alone.
    {
        // Loads table type 1 alone, which is BHHEAD. Marking everything changed then covers just
        // this table, and the three stored layers must survive although the object does not hold
        // them.
        auto head = Load(access, MakeTableTypeSet({1}));
        head->TABLES_SetAllUpdStatus();
        head->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 7 renamed"_s, true);
        access.OBJECT_SaveData(*head, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        EXPECT_EQ(RowCount(*database, u"LOC_BHHEAD"_s, seven), 1);
        EXPECT_EQ(storedName(), u"Borehole 7 renamed"_s);
        EXPECT_EQ(RowCount(*database, u"LOC_BHLAYER"_s, seven), 3) << "tables not loaded stay";
    }
    auto object = Load(access);
    // Read after the first rename, so this state already has the name from the block above. It is
    // what the failed save has to leave in place.
    const QStringList stored = Dump(*object);
    object->TABLES_SetAllUpdStatus();
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 7 again"_s, true);
    object->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(2)->SetValue(3, u"Granite"_s);
    const QStringList changed = Dump(*object);
    // Were the two dumps equal, the comparisons below could not tell the old rows from the new
    // ones.
    ASSERT_NE(changed, stored);

    // Makes the save fail on purpose when it reaches the IncrementalSet step. Other steps pass
    // through the hook untouched.
    access.SetSaveStepHook([](TObjectSaveStep step, int32_t) {
        if (step == TObjectSaveStep::IncrementalSet)
            throw EBorlexError::CreateRes(2017);
    });
    EXPECT_THROW(access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags), EBorlexError);
    // The general-data row is neither missing nor doubled after the failure, and the reload still
    // gives the old content.
    EXPECT_EQ(RowCount(*database, u"LOC_BHHEAD"_s, seven), 1);
    EXPECT_EQ(Dump(*Load(access)), stored);

    // An empty hook takes the failing one away; with it still in place the retry would throw at
    // the same step.
    access.SetSaveStepHook({});
    // The same object is saved again without being marked anew, so the failed attempt must not
    // have used up its change marks.
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    EXPECT_FALSE(access.LastSaveObjectFailed());
    // Expected rows of object 7 per table. New rows written beside the old ones would give, for
    // example, six layers instead of three. The register counts match their tables: two samples
    // and one filter.
    const struct
    {
        const char16_t* Table;
        int32_t Rows;
    } rows[] = {{u"LOC_BHHEAD", 1},   {u"LOC_BHLAYER", 3}, {u"LOC_BHSAMPLE", 2},
                {u"LOC_BHFILTER", 1}, {u"LOC_PRBREG", 2},  {u"LOC_FILREG", 1}};
    for (const auto& [table, count] : rows)
        EXPECT_EQ(RowCount(*database, QString::fromUtf16(table), seven), count)
            << QString::fromUtf16(table).toStdString();
    EXPECT_EQ(storedName(), u"Borehole 7 again"_s);
    EXPECT_EQ(Dump(*Load(access)), changed);
    TObjectLOCRegistry registry;
    access.OBJECT_ReadLOCREG(Project, 7, registry);
    // The registry has the new name too, although this test does not set LocRegUpdate.
    EXPECT_EQ(registry.LONGNAME, u"Borehole 7 again"_s);
    EXPECT_EQ(RowCount(*database, u"LOC_BHHEAD"_s, u"LOCID = 8"_s), 1);
    EXPECT_EQ(RowCount(*database, u"LOC_PRBREG"_s, u"LOCID = 8"_s), 1);

    // Saved once, the object's rows are its stored rows again: the next change is an update.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 7 at last"_s, true);
    object->GENDATA_FindRecord(u"BHHEAD"_s)->SetRecordState(trst_update);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    EXPECT_EQ(RowCount(*database, u"LOC_BHHEAD"_s, seven), 1);
    EXPECT_EQ(Dump(*Load(access)), Dump(*object));
}

// Uses a read-only database as a detector: a save that tries to write fails, so one that passes
// has left the tables alone.
TEST_P(ObjectDatabase, ASaveWithoutChangesTouchesNothing)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    auto object = Load(access);
    const QStringList before = Dump(*object);

    // A read-only database refuses every write: an unchanged object does not get that far.
    database->SetReadOnly();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    EXPECT_FALSE(access.LastSaveObjectFailed());

    // The counterpart: with one changed layer, the same call has to reach the database and be
    // refused. Without this the first half could pass because the read-only state had no effect.
    object->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(0)->SetValue(3, u"Gravel"_s);
    object->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(0)->SetRecordState(trst_update);
    try {
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        // Reached just when the save did not throw. It records a failure and lets the remaining
        // checks run.
        ADD_FAILURE() << "saved into a read-only database";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(ErrorLines(e).contains(u"The object could not be saved."_s))
            << ErrorLines(e).join(u" | "_s).toStdString();
    }
    // The flag follows the latest save: it was false after the unchanged object and is true now.
    // Loading still works in the read-only database, as the next check needs it.
    EXPECT_TRUE(access.LastSaveObjectFailed());
    EXPECT_EQ(Dump(*Load(access)), before);
}

// A lock of a table in the database's rights against the change made.
struct TRightsCase
{
    // Shown in the trace of a failing case, since the cases run in one loop.
    const char* Name;
    // A plain function pointer, so the lambdas in the table below must not capture anything.
    void (*Lock)(TWClass_TableDescription&);
    void (*Change)(TWClass_Table&);
    // Whether the save must throw for this pair of lock and change.
    bool Refused;
};

// Changes the first layer in place; the number of rows stays the same.
void ChangeLayer(TWClass_Table& layers)
{
    layers.GetRecord(0)->SetValue(3, u"Gravel"_s);
    layers.GetRecord(0)->SetRecordState(trst_update);
}
// Needs no record state to be set, unlike a change in place.
void DeleteLayer(TWClass_Table& layers)
{
    layers.DeleteRecord(0);
}
// The new layer is appended without a row id; the save has to supply it.
void InsertLayer(TWClass_Table& layers)
{
    SetValues(*layers.AppendObjectRecord(false), {{2, u"20"_s}, {3, u"Chalk"_s}});
}

// Each lock meets a change it forbids; the delete and insert locks also meet one they must let
// through. Locking edits refuses an appended row as well as a changed one.
const TRightsCase RightsCases[] = {
    {"DeleteLockedDelete", [](TWClass_TableDescription& d) { d.SetAllowDeleteRecord(false); }, DeleteLayer,
     true},
    {"DeleteLockedChange", [](TWClass_TableDescription& d) { d.SetAllowDeleteRecord(false); }, ChangeLayer,
     false},
    {"InsertLockedInsert", [](TWClass_TableDescription& d) { d.SetAllowInsertRecord(false); }, InsertLayer,
     true},
    {"InsertLockedChange", [](TWClass_TableDescription& d) { d.SetAllowInsertRecord(false); }, ChangeLayer,
     false},
    {"EditLockedChange", [](TWClass_TableDescription& d) { d.SetAllowEdit(false); }, ChangeLayer, true},
    {"EditLockedInsert", [](TWClass_TableDescription& d) { d.SetAllowEdit(false); }, InsertLayer, true},
};

// The save has to go by the rights in the database at the time of saving, and check them before
// its first write.
TEST_P(ObjectDatabase, TableRightsAreCheckedBeforeAnythingIsWritten)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    const QStringList stored = Dump(*Load(access));
    // A reference into the definitions the open database is using, so a lock set through it takes
    // effect at once.
    TWClass_TableDescription& layerRights =
        *database->DatabaseOTD()->TableStructureByDescriptor(u"BHLAYER"_s)->Description();
    // Keeps the rights as they were before any lock. Copying them back after each case stops a
    // lock from carrying over into the next one.
    auto unlocked = TW_Borlex::CreateRoot<TWClass_TableDescription>();
    unlocked->AssignClass(&layerRights);
    for (const TRightsCase& rightsCase : RightsCases) {
        SCOPED_TRACE(rightsCase.Name);
        auto object = Load(access);
        // The rights change after the object was opened (the object's own copy stays unlocked).
        rightsCase.Lock(layerRights);
        // A change of the master data comes first in table order: it must not be written either.
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Renamed"_s, true);
        object->GENDATA_FindRecord(u"BHHEAD"_s)->SetRecordState(trst_update);
        rightsCase.Change(*object->TABLES_FindTable(u"BHLAYER"_s));
        // The state an accepted save must leave behind; a refused one must leave the earlier
        // stored state.
        const QStringList changed = Dump(*object);
        bool refused = false;
        try {
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        } catch (const EBorlexError&) {
            refused = true;
        }
        EXPECT_EQ(refused, rightsCase.Refused);
        layerRights.AssignClass(unlocked.get());
        // In a refused case the reload must not show the new long name either, although the lock
        // concerns the layers alone.
        EXPECT_EQ(Dump(*Load(access)), refused ? stored : changed);
        // A refused save leaves the database as it was, so the object has to be stored again just
        // after an accepted one.
        if (!refused) {
            // Back to the stored state for the next case.
            DeleteStoredObjects(*database);
            StoreNewObject(access);
        }
    }
}

// An empty load set means every table, and the skip set is applied on top of it. In the last case
// types 1 and 2 are asked for and 2 is skipped, which leaves BHHEAD.
TEST_P(ObjectDatabase, LoadSetsChooseTheTables)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    struct TCase
    {
        TTableTypeSet Load;
        TTableTypeSet Skip;
        QStringList Tables;
    };
    const TCase cases[] = {
        {{}, {}, {u"BHFILTER"_s, u"BHHEAD"_s, u"BHLAYER"_s, u"BHSAMPLE"_s}},
        {MakeTableTypeSet({1}), {}, {u"BHHEAD"_s}},
        {{}, MakeTableTypeSet({9, 8}), {u"BHHEAD"_s, u"BHLAYER"_s}},
        {MakeTableTypeSet({1, 2}), MakeTableTypeSet({2}), {u"BHHEAD"_s}},
    };
    for (const TCase& c : cases) {
        auto object = Load(access, c.Load, c.Skip);
        QStringList tables;
        for (qsizetype t = 0; t < object->DataTables()->Count(); ++t)
            tables.append(object->DataTables()->Table(t)->Descriptor());
        // The order in which tables are loaded is not part of the check. The expected lists are
        // written in alphabetical order to match.
        tables.sort();
        EXPECT_EQ(tables, c.Tables);
    }
}

// Object 7 is stored, so the type and the tables exist and the missing object 8 is the sole reason
// for the error.
TEST_P(ObjectDatabase, AnObjectThatIsNotRegisteredIsNotOpened)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    try {
        access.OBJECT_LoadData(*object, Project, 8);
        ADD_FAILURE() << "loaded";
    } catch (const EBorlexError& e) {
        // The error has to carry both the precise cause and the general message, so the lines are
        // searched and not compared as one text.
        const QStringList lines = ErrorLines(e);
        EXPECT_TRUE(lines.contains(u"The object with the ID: 8 could not be found."_s))
            << lines.join(u" | "_s).toStdString();
        EXPECT_TRUE(lines.contains(u"The object could not be opened."_s));
    }
    // The target must not be left half filled: no table has been added to it.
    EXPECT_EQ(object->DataTables()->Count(), 0);
}

TEST_P(ObjectDatabase, TheRegistryRowFollowsTheObject)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    auto object = Load(access);
    // The apostrophes would end an SQL text early if they were put into the statement unescaped.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"O'Brien's well"_s, true);
    // A decimal comma has to be understood as well: the text 12,5 must arrive in the registry as
    // the number 12.5.
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"12,5"_s, true);
    object->LocRegOptions = 5;
    object->LocRegUpdate = true;
    // Saved with no options, so the update flags are not calculated here. The registry row is
    // written because LocRegUpdate was set.
    access.OBJECT_SaveData(*object, {});
    TObjectLOCRegistry registry;
    access.OBJECT_ReadLOCREG(Project, 7, registry);
    EXPECT_EQ(registry.LONGNAME, u"O'Brien's well"_s);
    EXPECT_DOUBLE_EQ(registry.XCOORD, 12.5);
    EXPECT_EQ(registry.OPT_PARAM, 5);
    EXPECT_EQ(Load(access)->LocRegOptions, 5u);

    // A registry that cannot be written names its table.
    DropTestTable(*database, database->WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    try {
        access.OBJECT_LOCREGCmd(tecmd_update, *object);
        ADD_FAILURE() << "written";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        // The message gives the table name with its prefix, as it stands in the database, so the
        // expected text is built with the same function.
        EXPECT_TRUE(lines.contains(u"An error occurred when writing to the table "_s +
                                   database->WDO_GetPrefixTabName(u"LOC_LOCREG"_s) + u'.'))
            << lines.join(u" | "_s).toStdString();
    }
}

TEST_P(ObjectDatabase, ChangedMasterDataLeaveTheirHistory)
{
    // Opened and prepared in separate steps instead of through OPEN_OBJECT_DATABASE, so that
    // Prepare can be given true.
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    Prepare(*database, true);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    const QString history = database->WDO_GetPrefixTabName(u"HIS_BHHEAD"_s);
    // Only a save that asks for it writes history rows.
    EXPECT_EQ(RowCount(*database, u"HIS_BHHEAD"_s), 0);
    for (const QString& name : {u"Renamed"_s, u"Renamed again"_s}) {
        // Loaded anew in each round, so the second change starts from the stored result of the
        // first.
        auto object = Load(access);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
        access.OBJECT_SaveData(*object,
                               TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
    }
    // The table starts without fields of its own. The read option lets it take them from the five
    // columns of the query.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    database->ReadTableContent(u"SELECT HISID, PRJ_ID, LOCID, RECID, LONGNAME FROM "_s + history +
                                   u" ORDER BY HISID"_s,
                               *table, TReadTableContentOption::rtcoo_ExpandStructure);
    const QStringList rows = TableRowTexts(*table, 5);
    // Each save with history adds one row, numbered in order. The row holds the name that was just
    // saved, not the one it replaced: the first says Renamed and the original name does not
    // appear.
    EXPECT_EQ(rows, (QStringList{u"1|PRJ001|7|0|Renamed"_s, u"2|PRJ001|7|0|Renamed again"_s}));
    EXPECT_EQ(Load(access)->GENDATA_GetLongName(), u"Renamed again"_s);
}

TEST_P(ObjectDatabase, ArchiveNumbersAreUniqueInTheProject)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    auto stored = StoreNewObject(access);
    // The apostrophe is deliberate: the number is later searched for in the database and has to be
    // found as it was written.
    stored->GENDATA_SetFieldContent(u"ARNUM"_s, u"A-1'7"_s, true);
    access.OBJECT_SaveData(*stored, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    struct TCase
    {
        QString Number;
        // Whether the object leaves itself out of the search. With A-1'7 stored for object 7
        // alone, the number is taken when this is false and free when it is true.
        bool Exclude;
        // The expected answer: true if no counted object has the number.
        bool Free;
    };
    const TCase cases[] = {
        {u"A-1'7"_s, false, false},
        // Only the object itself has it.
        {u"A-1'7"_s, true, true},
        {u"A-2"_s, false, true},
        // A quote inside the number is no part of the statement.
        {u"x' OR '1'='1"_s, false, true},
        {QString(), false, true},
    };
    for (const TCase& c : cases) {
        // The number is set in a freshly loaded object and not saved, so the database still holds
        // A-1'7 alone and the cases do not affect one another.
        auto object = Load(access);
        object->GENDATA_SetFieldContent(u"ARNUM"_s, c.Number, true);
        EXPECT_EQ(object->GENDATA_CHECK_KWEPARNUM(*database, u"BHHEAD"_s, c.Exclude), c.Free)
            << c.Number.toStdString() << " " << c.Exclude;
    }
    // Without a registered database the number cannot be checked and counts as free.
    EXPECT_TRUE(Load(access)->GENDATA_CHECK_KWEPARNUM(u"BHHEAD"_s, false));
}

// The filters of a well with versions are kept in a version table, and their register has to
// follow that table when it is saved.
TEST_P(ObjectDatabase, FilterVersionsRewriteTheFilterRegister)
{
    OPEN_OBJECT_DATABASE(database);
    const QString well = u"TESTWELL"_s;
    // A second object type beside the one the fixture already has. It must be complete in FSource
    // before it is prepared for the database below.
    auto* type = FSource->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(well);
    AddObjectTestTable(*FSource, well, u"WLHEAD"_s, 1, u"LOCHEAD"_s, u"BRU"_s, {u"LONGNAME"_s});
    AddObjectTestTable(*FSource, well, u"WLTITLE"_s, 26, u"ASBVTI"_s, QString());
    AddObjectTestTable(*FSource, well, u"WLFILV"_s, 31, u"ASBVFI"_s, u"FIL"_s);
    TObjectDatabaseAccess access(*database);
    access.OBJECT_PrepareObjectType(well, FSource.get(), Project,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});

    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 3, *database->DatabaseOTD(), well);
    // The rest of the test is about versions, so it stops here if the three tables do not make the
    // object a versioned one.
    ASSERT_TRUE(object->WELL_HasVersions());
    SetValues(*object->TABLES_TableNeeded(u"WLTITLE"_s)->AppendObjectRecord(false),
              {{2, u"1"_s}, {3, u"First"_s}});
    // Both filters belong to version 1, the value at index 2 that matches the title row above.
    TWClass_Table& filters = *object->TABLES_TableNeeded(u"WLFILV"_s);
    // LOCID, RECID, INTV, INVID, INVZBEG, INVZEND, INVNAME.
    SetValues(*filters.AppendObjectRecord(false),
              {{2, u"1"_s}, {3, u"PRJ0010003FIL001"_s}, {4, u"2"_s}, {5, u"4"_s}, {6, u"F1"_s}});
    SetValues(*filters.AppendObjectRecord(false),
              {{2, u"1"_s}, {3, u"PRJ0010003FIL002"_s}, {4, u"6"_s}, {5, u"8"_s}, {6, u"F2"_s}});
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);

    // Reads the register directly, sorted by id, so the lists can be compared whole. It is called
    // again after the change.
    const auto registerRows = [&database] {
        QStringList rows;
        database->GetValueListUserSQL(u"SELECT INVID FROM "_s +
                                          database->WDO_GetPrefixTabName(u"LOC_FILREG"_s) +
                                          u" WHERE LOCID = 3 ORDER BY INVID"_s,
                                      rows);
        return rows;
    };
    EXPECT_EQ(registerRows(), (QStringList{u"PRJ0010003FIL001"_s, u"PRJ0010003FIL002"_s}));
    // The register row carries the start depth of the filter too, not just its id: the second
    // filter begins at 6.
    EXPECT_EQ(RowCount(*database, u"LOC_FILREG"_s, u"INVID = 'PRJ0010003FIL002' AND INVZBEG = 6"_s), 1);

    // A filter of the version goes: the register follows.
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*loaded, Project, 3);
    // Confirms that the version tables were loaded in full before one of their rows is removed.
    EXPECT_EQ(Dump(*loaded), Dump(*object));
    loaded->TABLES_FindTable(u"WLFILV"_s)->DeleteRecord(0);
    // Version tables are marked changed by the version write-back, not by the update calculation.
    loaded->TABLES_FindTable(u"WLFILV"_s)->TableData()->WasUpdateC = true;
    access.OBJECT_SaveData(*loaded, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // Just the second filter is left. The register row of the deleted one must not stay behind.
    EXPECT_EQ(registerRows(), (QStringList{u"PRJ0010003FIL002"_s}));
}

// Objects loaded through one access may share a copy of their type definitions.
// ReadObjectTypeDefinitions looks at them without ending the sharing, while ObjectTypeDefinitions
// first gives the object a copy of its own.
TEST_P(ObjectDatabase, LoadedObjectsReadTheirTypeTogetherAndChangeItAlone)
{
    OPEN_OBJECT_DATABASE(database);
    // Goes through the reading accessor on purpose; the other one would end the sharing that the
    // checks are about.
    const auto layerHistory = [](const TWClass_BorlexObject& object) {
        return object.ReadObjectTypeDefinitions()
            ->TableStructureByDescriptor(u"BHLAYER"_s)
            ->Description()
            ->HasHistory();
    };
    // The definitions of an object that copied them itself, as the read of the rows leaves them.
    auto reference = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    reference->RUNTIME_InitialisationLoadFromProject(u"Test"_s, Project, 7, *database->DatabaseOTD(),
                                                     ObjectType, QString(), 0);
    TWClass_ObjectTypeDefinitions* expected = reference->ObjectTypeDefinitions();
    expected->AddFieldPrjID();
    expected->RemoveFieldPrjID();
    // Declared outside the block so that both objects outlive the access that loaded them. The
    // shared definitions must stay valid without it.
    std::unique_ptr<TWClass_BorlexObject> first;
    std::unique_ptr<TWClass_BorlexObject> second;
    {
        TObjectDatabaseAccess access(*database);
        auto stored = StoreNewObject(access);
        // The first object of the type read through the access copies the type for itself; the
        // objects after it share one copy. All read the same.
        const auto alone = Load(access);
        EXPECT_FALSE(alone->SharesObjectTypeDefinitions());
        EXPECT_EQ(alone->ObjectTypeDefinitions()->SaveToBytes(), expected->SaveToBytes());
        first = Load(access);
        second = Load(access);
        ASSERT_TRUE(first->SharesObjectTypeDefinitions());
        // Compares addresses, not content: both objects must point to the same copy.
        EXPECT_EQ(first->ReadObjectTypeDefinitions(), second->ReadObjectTypeDefinitions());
        EXPECT_EQ(Dump(*first), Dump(*stored));
        EXPECT_EQ(Dump(*alone), Dump(*stored));

        // A change goes into the object's own copy, made as a load without sharing makes it.
        first->ObjectTypeDefinitions()
            ->TableStructureByDescriptor(u"BHLAYER"_s)
            ->Description()
            ->SetHasHistory(true);
        // Asking for the changeable definitions has separated this object, and the second one
        // neither sees the change nor loses its sharing.
        EXPECT_FALSE(first->SharesObjectTypeDefinitions());
        EXPECT_TRUE(layerHistory(*first));
        EXPECT_FALSE(layerHistory(*second));
        EXPECT_TRUE(second->SharesObjectTypeDefinitions());
        first->ObjectTypeDefinitions()
            ->TableStructureByDescriptor(u"BHLAYER"_s)
            ->Description()
            ->SetHasHistory(false);
        // With the one change undone, the private copy is byte for byte what a load without
        // sharing would have given.
        EXPECT_EQ(first->ObjectTypeDefinitions()->SaveToBytes(), expected->SaveToBytes());
        // A later load still sees no history, so the change reached neither the shared copy nor
        // the database's definitions.
        EXPECT_FALSE(layerHistory(*Load(access)));

        // A copy of a sharing object shares too; its stream carries the definitions.
        std::unique_ptr<TW_Borlex> copy = second->CreateCopy();
        auto& copied = static_cast<TWClass_BorlexObject&>(*copy);
        EXPECT_TRUE(copied.SharesObjectTypeDefinitions());
        EXPECT_EQ(Dump(copied), Dump(*stored));
        // Writing the copy to bytes needs the definitions in full, so it stops sharing at this
        // point. The result equals that of the first object, which already has its own.
        const QByteArray bytes = copied.SaveToBytes();
        EXPECT_FALSE(copied.SharesObjectTypeDefinitions());
        EXPECT_EQ(bytes, first->SaveToBytes());
    }

    // The object type changes in the database: the loaded object keeps the definitions it read.
    database->DatabaseOTD()->TableStructureByDescriptor(u"BHLAYER"_s)->Description()->SetHasHistory(true);
    // The type is removed and prepared again, so the database now has new definitions while the
    // second object still refers to the old ones.
    database->DatabaseOTD()->RemoveObjectType(ObjectType);
    // A new access, as the first one ended with the block above. What it loads must come from the
    // definitions as they are now.
    TObjectDatabaseAccess access(*database);
    access.OBJECT_PrepareObjectType(ObjectType, FSource.get(), Project,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    database->DatabaseOTD()->TableStructureByDescriptor(u"BHLAYER"_s)->Description()->SetHasHistory(true);
    EXPECT_TRUE(second->SharesObjectTypeDefinitions());
    EXPECT_FALSE(layerHistory(*second));
    EXPECT_EQ(second->ObjectDescriptor(), ObjectType);
    // Compared through the changeable accessor, which ends the sharing, so this comes after the
    // checks that need it.
    EXPECT_EQ(second->ObjectTypeDefinitions()->SaveToBytes(), expected->SaveToBytes());
    // An object loaded now sees the history flag set after the type was prepared again.
    EXPECT_TRUE(layerHistory(*Load(access)));
}

// Destinations that share this database's version of a loaded, sharing source take its master data
// as setting every field of the source's master tables one by one does.
TEST_P(ObjectDatabase, SharingDestinationsTakeTheMasterDataAsFieldByField)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreNewObject(access);
    // The first object loaded through an access gets its own definitions. This load takes that
    // place, so that the source is one that shares.
    const auto alone = Load(access);
    const auto source = Load(access);
    ASSERT_TRUE(source->SharesObjectTypeDefinitions());
    // The reference has definitions of its own and goes field by field.
    auto reference = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    reference->RUNTIME_InitialisationLoadFromProject(u"Test"_s, Project, 0, *database->DatabaseOTD(),
                                                     ObjectType, source->CreateDate, source->LocRegOptions);
    ASSERT_FALSE(reference->SharesObjectTypeDefinitions());
    // The master tables are those whose structures pass the master-data check.
    const auto masterStructures = [](const TWClass_BorlexObject& object) {
        std::vector<const TWClass_TableStructure*> structures;
        for (const TWClass_TableStructure* structure : object.ReadObjectTypeDefinitions()->AllStructures())
            if (structure->ObjectTypeStructureOK(1))
                structures.push_back(structure);
        return structures;
    };
    // Builds the expected result the slow way, copying field after field by name from the source.
    for (const TWClass_TableStructure* structure : masterStructures(*source)) {
        const TWClass_FieldDefs& fields = *structure->FieldDefs();
        for (qsizetype f = 0; f < fields.Count(); ++f)
            reference->GENDATA_SetFieldContent(fields.GetFieldName(f),
                                               source->GENDATA_GetFieldContent(fields.GetFieldName(f)), true);
    }
    const auto masterRows = [&masterStructures](TWClass_BorlexObject& object) {
        QStringList rows;
        for (const TWClass_TableStructure* structure : masterStructures(object)) {
            const QString descriptor = structure->Description()->Tab_Desc();
            const TWClass_Record* record = object.GENDATA_FindRecord(descriptor);
            QStringList values;
            // Starts at index 2, so the two leading fields with the object and row ids stay out of
            // the comparison. A structure without a record gives its descriptor with nothing after
            // the colon.
            for (qsizetype f = 2; record && f < structure->FieldDefs()->Count(); ++f)
                values.append(record->GetValue(f));
            rows.append(descriptor + u':' + values.join(u'|'));
        }
        return rows;
    };
    const QStringList expected = masterRows(*reference);
    // Two empty lists would be equal as well. This check and the next make sure that real master
    // data is being compared.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(expected.join(QString()).contains(u"Borehole"_s)) << expected.join(u'\n').toStdString();
    // Repeated with the same access and source, so that a result kept from the first round would
    // be noticed if it were wrong in the later ones.
    for (int i = 0; i < 3; ++i) {
        auto destination = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_AssignObjectTypeVersions(*source, *destination, Project, false);
        EXPECT_TRUE(destination->SharesObjectTypeDefinitions()) << i;
        EXPECT_EQ(masterRows(*destination), expected) << i;
    }
}

// The same rule as for type definitions, one level down: a loaded table may share its structure
// and gets its own copy as soon as that could be changed.
TEST_P(ObjectDatabase, LoadedTablesReadTheirStructureTogetherAndChangeItAlone)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    StoreObject7(access);
    const auto load = [&access] {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, Project, 7);
        return object;
    };
    const auto layers = [](const TWClass_BorlexObject& object) {
        return object.TABLES_FindTable(u"BHLAYER"_s);
    };
    // An object with definitions of its own reads its tables into copies of its structures.
    auto reference = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Initialising the object before the load gives it definitions of its own, and its tables then
    // do not share either. That makes it the measure for the sharing objects.
    reference->RUNTIME_InitialisationLoadFromProject(u"Test"_s, Project, 7, *database->DatabaseOTD(),
                                                     ObjectType, QString(), 0);
    access.OBJECT_LoadData(*reference, Project, 7);
    ASSERT_TRUE(layers(*reference));
    EXPECT_FALSE(layers(*reference)->SharesTableStructure());

    const auto first = load();
    const auto second = load();
    ASSERT_TRUE(layers(*first) && layers(*second));
    EXPECT_TRUE(layers(*first)->SharesTableStructure());
    // Equal addresses show that the layer tables of both objects use one structure.
    EXPECT_EQ(layers(*first)->ReadTableStructure(), layers(*second)->ReadTableStructure());
    EXPECT_EQ(layers(*first)->Descriptor(), u"BHLAYER"_s);
    EXPECT_EQ(first->TABLES_FindTable(u"BHSAMPLE"_s)->RecordCount(), 2);

    // Stored, copied or compared, a table is what the copy of its structure makes it.
    const std::unique_ptr<TW_Borlex> copy = second->CreateCopy();
    const auto& copied = static_cast<const TWClass_BorlexObject&>(*copy);
    const TWClass_Tables& tables = *reference->DataTables();
    // The loop below goes by the tables of the reference, so an extra table in the loaded object
    // would go unnoticed without this.
    ASSERT_EQ(first->DataTables()->Count(), tables.Count());
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const QString descriptor = tables.Table(i)->Descriptor();
        const QByteArray expected = tables.Table(i)->SaveToBytes();
        EXPECT_EQ(first->TABLES_FindTable(descriptor)->SaveToBytes(), expected) << descriptor.toStdString();
        EXPECT_EQ(copied.TABLES_FindTable(descriptor)->SaveToBytes(), expected) << descriptor.toStdString();
        // Checked before the comparison that follows, which ends the sharing of this table.
        // Writing the copied object to bytes has not affected the object it came from.
        EXPECT_TRUE(second->TABLES_FindTable(descriptor)->SharesTableStructure()) << descriptor.toStdString();
        EXPECT_TRUE(second->TABLES_FindTable(descriptor)->Compare_ClassIdenticalWith(tables.Table(i)))
            << descriptor.toStdString();
        // Comparing needs the complete structure, so the table has its own copy from here on.
        EXPECT_FALSE(second->TABLES_FindTable(descriptor)->SharesTableStructure())
            << descriptor.toStdString();
    }
    // Writing the table to bytes in the loop has separated it from the shared structure, and the
    // rows are still the same.
    EXPECT_FALSE(layers(*first)->SharesTableStructure());
    EXPECT_EQ(Dump(*first), Dump(*reference));

    // A change goes into the table's own copy; the other loaded objects keep the shared structure.
    auto third = load();
    // Asking for the changeable structure is what separates the table, before the flag is set.
    layers(*third)->TableStructure()->Description()->SetHasHistory(true);
    EXPECT_FALSE(layers(*third)->SharesTableStructure());
    EXPECT_TRUE(layers(*third)->ReadTableStructure()->Description()->HasHistory());
    const auto fourth = load();
    EXPECT_TRUE(layers(*fourth)->SharesTableStructure());
    // Loaded after the change and still without history: the third object wrote to its own copy
    // and not to the shared one.
    EXPECT_FALSE(layers(*fourth)->ReadTableStructure()->Description()->HasHistory());

    // An object path walks into the object's definitions as its own copy holds them.
    ASSERT_TRUE(fourth->SharesObjectTypeDefinitions());
    auto item = TW_Borlex::CreateRoot<TWClass_BorlexObjectPathItem>();
    // The search hands out a pointer through which the definitions can be changed, so the object
    // has to own them before it returns one.
    auto* walked = dynamic_cast<TWClass_ObjectTypeDefinitions*>(
        fourth->ObjectPathFindItem(reference->ObjectTypeDefinitions()->BorlexClassRegGUID(), item.get()));
    ASSERT_NE(walked, nullptr);
    EXPECT_FALSE(fourth->SharesObjectTypeDefinitions());
    EXPECT_EQ(walked->ObjectTypes()->Count(), 1);
}

// An access may remember how it read a table. A column added from elsewhere must not shift or
// spoil the values it reads next.
TEST_P(ObjectDatabase, LoadsReadTheSameRowsAfterAnotherConnectionAddedAColumn)
{
    OPEN_OBJECT_DATABASE(database);
    // A second connection to the same database directory, so the first one is not told about the
    // new column.
    BORLEX_OPEN_TEST_DATABASE_AS(other, TPJO_Database, GetParam(), FDir.path());
    TObjectDatabaseAccess access(*database);
    const auto stored = StoreObject7(access);
    const auto load = [&access] {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, Project, 7);
        return object;
    };
    const QStringList expected = Dump(*stored);
    // Reads the table once before it changes, so that anything the access keeps from a read is
    // already in place.
    ASSERT_EQ(Dump(*load()), expected);
    // The table gains a column the object type does not know, between two loads of one access.
    const QString layers = database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s);
    other->ExecuteSQL(u"ALTER TABLE "_s + layers + u" ADD EXTRA VARCHAR(10)"_s);
    // Gives the new column a value in every row, so it would show up if it slipped into one of the
    // known fields.
    other->ExecuteSQL(u"UPDATE "_s + layers + u" SET EXTRA = 'x'"_s);
    EXPECT_EQ(Dump(*load()), expected);
    // Loaded twice, as the first load after the change may take another path than the ones that
    // follow.
    EXPECT_EQ(Dump(*load()), expected);
    // An access that has not seen the old table has to arrive at the same rows.
    TObjectDatabaseAccess fresh(*database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    fresh.OBJECT_LoadData(*object, Project, 7);
    EXPECT_EQ(Dump(*object), expected);
}

// The access has to go by the registry's field list at the moment of the call, even though the
// same access already worked with an earlier one.
TEST_P(ObjectDatabase, TheRegistryIsReadAndWrittenAsItsStructureStandsNow)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    auto stored = StoreNewObject(access);
    const QString registryTable = database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    // Sets the value by SQL because the stored object does not carry one. This difference shows
    // later whether an update wrote the column.
    database->ExecuteSQL(u"UPDATE "_s + registryTable + u" SET EPSG = 25832"_s);
    const auto storedEPSG = [&] {
        QStringList values;
        database->GetValueListUserSQL(u"SELECT EPSG FROM "_s + registryTable, values);
        return values;
    };
    // A reference to the structure the database is using. Changing it alters what the program
    // knows of the table, while the column itself stays in the database.
    TWClass_FieldDefs& registryFields =
        *database->DatabaseStructures()->TableStructureByDescriptor(u"LOCREG"_s)->FieldDefs();
    ASSERT_TRUE(registryFields.HasField(u"EPSG"_s));
    TObjectLOCRegistry registry;
    access.OBJECT_ReadLOCREG(Project, 7, registry);
    EXPECT_EQ(registry.EPSG, 25832);

    // The same access after the registry's structure changed: without the column it is neither
    // read nor written, with it again both.
    registryFields.RemoveField(u"EPSG"_s);
    access.OBJECT_ReadLOCREG(Project, 7, registry);
    // The same registry variable held 25832 from the read before, so the 0 shows that a read
    // clears fields it does not fill.
    EXPECT_EQ(registry.EPSG, 0);
    EXPECT_EQ(registry.LONGNAME, u"Borehole 7"_s);
    access.OBJECT_LOCREGCmd(tecmd_update, *stored);
    // The update left the column alone: the value set by SQL is still there.
    EXPECT_EQ(storedEPSG(), QStringList{u"25832"_s});

    registryFields.AddLongFieldDef(u"EPSG"_s, QString());
    access.OBJECT_ReadLOCREG(Project, 7, registry);
    EXPECT_EQ(registry.EPSG, 25832);
    access.OBJECT_LOCREGCmd(tecmd_update, *stored);
    // With the field known again, the update writes it too. The object has no value for it, so
    // 25832 gives way to an empty field.
    EXPECT_EQ(storedEPSG(), QStringList{QString()});
    EXPECT_EQ(Dump(*Load(access)), Dump(*stored));
}

// Makes the tests above run once for each backend; inside a test, GetParam tells which one it is.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectDatabase);

} // namespace ObjectDatabaseTest
