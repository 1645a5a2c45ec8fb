// New objects, imports, copies and deletion of objects and projects in a registered database, on a
// SQLite file and on PostgreSQL.
#include "ObjectLifeCycleSupport.h"

#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TW_ProjectList.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QDir>

namespace ObjectLifeCycleTest {

using namespace ObjectLifeCycle;

using ObjectLifeCycle = TObjectLifeCycleTest;

TEST_P(ObjectLifeCycle, ANewObjectIsRegisteredSavedAndNamed)
{
    // This declares setup, a connection to the backend that is separate from the one the opened
    // database works with. Later tests rely on that: setup can still insert, count or end a
    // session while the database under test holds its own connection.
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    QString project = Project;
    // The project holds no objects yet, so numbering starts at 1; the second creation further down
    // gets 2.
    const int32_t first = access.OBJECT_AddNew(ObjectType, project);
    EXPECT_EQ(first, 1);
    // The registry row, the master-data row and the registry cache.
    TPJO_Database& physical = *database.WDODatabase();
    EXPECT_EQ(RowCount(physical, u"LOC_LOCREG"_s, physical.GetSQLPrjIDLOCID(Project, 1)), 1);
    EXPECT_EQ(RowCount(physical, u"LOC_BHHEAD"_s, physical.GetSQLPrjIDLOCID(Project, 1)), 1);
    ASSERT_NE(database.ObjectRegistry()->FindObjectLOCRegistryItem(Project, 1), nullptr);
    // One instance serves both loads in this test. The second load has to replace the name read by
    // the first, or the last expectation would still see the localized text.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 1);
    EXPECT_EQ(object->GENDATA_GetLongName(), LocalizedString(2318));
    // An INVID is the project id, the object number padded to four digits and a suffix: number 1
    // gives the project id followed by 0001BOH000.
    EXPECT_EQ(object->INVID_GetLocationINVID(), Project + u"0001BOH000"_s);

    // The field's default names the next one.
    database.ObjectTypeDefinitions()
        ->TableStructureByDescriptor(u"BHHEAD"_s)
        ->FieldDefs()
        ->FindFieldDef(u"LONGNAME"_s)
        ->SetField_Def(u"Borehole"_s);
    EXPECT_EQ(access.OBJECT_AddNewToProject(ObjectType, Project), 2);
    access.OBJECT_LoadData(*object, Project, 2);
    EXPECT_EQ(object->GENDATA_GetLongName(), u"Borehole"_s);
}

TEST_P(ObjectLifeCycle, NewObjectsShareTheirTypesDefinitionsAndStoreWhatACopyStores)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TPJO_Database& physical = *database.WDODatabase();
    // Each creation through an access of its own, as the new-object command makes them.
    const auto create = [&] {
        TObjectDatabaseAccess access(physical, &database);
        QString project = Project;
        // The created object is handed out through the last argument of OBJECT_AddNew. The test
        // therefore examines the instance the creation itself produced, whose sharing state a
        // fresh load would not show.
        std::unique_ptr<TWClass_BorlexObject> created;
        access.OBJECT_AddNew(ObjectType, project, tuc_metric, false, QString(), QString(), true, {}, &created);
        return created;
    };
    // The first object of the type copies it for itself; the ones after it share one copy.
    const auto first = create();
    const auto second = create();
    const auto third = create();
    // The three pointers are dereferenced from here on, so a creation that yields no object has to
    // end the test at once.
    ASSERT_TRUE(first && second && third);
    EXPECT_FALSE(first->SharesObjectTypeDefinitions());
    ASSERT_TRUE(second->SharesObjectTypeDefinitions());
    // The accessor returns a pointer, so equality means one and the same definitions object and
    // not merely two with equal content.
    EXPECT_EQ(second->ReadObjectTypeDefinitions(), third->ReadObjectTypeDefinitions());
    // A load through another access reads the same shared definitions.
    TObjectDatabaseAccess other(physical, &database);
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    other.OBJECT_LoadData(*loaded, Project, 3);
    EXPECT_TRUE(loaded->SharesObjectTypeDefinitions());
    // The rows and the definitions are those of an object with a copy of its own.
    for (const int32_t id : {2, 3}) {
        auto stored = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        other.OBJECT_LoadData(*stored, Project, id);
        auto reference = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        other.OBJECT_LoadData(*reference, Project, 1);
        QStringList rows = Dump(*stored);
        // The dumps contain the object's own INVIDs. For id 2 the project id followed by 0002 is
        // rewritten to end in 0001, so that the number is not counted as a difference from object
        // 1.
        rows.replaceInStrings(Project + QString::number(id).rightJustified(4, u'0'), Project + u"0001"_s);
        EXPECT_EQ(rows, Dump(*reference)) << id;
        EXPECT_EQ(RowCount(physical, u"LOC_BHHEAD"_s, physical.GetSQLPrjIDLOCID(Project, id)), 1);
    }
    // ObjectTypeDefinitions() gives the object a copy of its own, while
    // ReadObjectTypeDefinitions() leaves the sharing alone. This call therefore detaches third as
    // a side effect, which the next line checks; second must stay on the shared copy. The bytes
    // are equal because nothing has been changed in either set.
    EXPECT_EQ(third->ObjectTypeDefinitions()->SaveToBytes(), first->ObjectTypeDefinitions()->SaveToBytes());
    EXPECT_FALSE(third->SharesObjectTypeDefinitions());
    EXPECT_TRUE(second->SharesObjectTypeDefinitions());

    // A change of the database's definitions reaches the next object, not the one that shares.
    database.ObjectTypeDefinitions()
        ->TableStructureByDescriptor(u"BHHEAD"_s)
        ->FieldDefs()
        ->FindFieldDef(u"LONGNAME"_s)
        ->SetField_Def(u"Borehole"_s);
    // The creation has to come after the change of the default above: it shows that the copy
    // shared by second is not handed to an object created under newer definitions.
    const auto fourth = create();
    // The default is read through ReadObjectTypeDefinitions, because the other accessor would end
    // the sharing that is still to be checked on fourth.
    const auto longNameDefault = [](const TWClass_BorlexObject& object) {
        return object.ReadObjectTypeDefinitions()
            ->TableStructureByDescriptor(u"BHHEAD"_s)
            ->FieldDefs()
            ->FindFieldDef(u"LONGNAME"_s)
            ->Field_Def();
    };
    EXPECT_EQ(fourth->GENDATA_GetLongName(), u"Borehole"_s);
    EXPECT_EQ(longNameDefault(*fourth), u"Borehole"_s);
    EXPECT_TRUE(fourth->SharesObjectTypeDefinitions());
    // The shared set second holds was copied before the change, so it keeps the earlier default
    // although fourth also reports that it shares. Two different shared sets exist at this point.
    EXPECT_NE(longNameDefault(*second), u"Borehole"_s);
}

TEST_P(ObjectLifeCycle, TheNineThousandNineHundredNinetyEighthObjectIsTheLast)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    // Only a registry row is written, without master data: the next number follows from the
    // registry alone. It goes in before Open, so 9997 counts as taken from the start; 9997 + 1 =
    // 9998 is still given out, and the call after that would need 9999.
    setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES ('"_s + Project +
                      u"', 9997, 'TESTBH', '"_s + Project + u"9997BOH000')"_s);
    TWClass_Database& database = Open();
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    EXPECT_EQ(access.OBJECT_AddNewToProject(ObjectType, Project), 9998);
    try {
        access.OBJECT_AddNewToProject(ObjectType, Project);
        // ADD_FAILURE records the failure and goes on. It is needed because a call that returns
        // normally skips the catch block, and the test would otherwise pass without having checked
        // an error.
        ADD_FAILURE() << "the 9999th object was created";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        // The lines of a chained error run from the cause to the outermost context: 2012 is the
        // reason for the refusal, and 2013 is what the creation adds around it. The failed first
        // save further down ends with the same 2013.
        EXPECT_EQ(lines.value(0), LocalizedString(2012));
        EXPECT_EQ(lines.last(), LocalizedString(2013));
    }
}

TEST_P(ObjectLifeCycle, AWriteProtectedProjectTakesNoObject)
{
    BORLEX_CLEAN_BACKEND(setup);
    // The extra argument 1 is what sets this project apart from those of the other tests, and it
    // leads to the refusal with 2011.
    TWClass_Database& database = OpenLife(*setup, 1);
    TObjectDatabaseAccess& access = Access();
    try {
        access.OBJECT_AddNewToProject(ObjectType, Project);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(ErrorLines(e).value(0), LocalizedString(2011));
    }
    // The count has no filter, so it covers the whole registry table: the refused creation must
    // not have left a row under any number.
    EXPECT_EQ(RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s), 0);
}

TEST_P(ObjectLifeCycle, UniqueNumbersFollowTheHighestINVID)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    QString project;
    int32_t objectID = 0;
    // Both variables are filled by the call. The number returned combines them as project part
    // times 10000 plus object part, so an empty registry gives 1, which is project 000000 and
    // object 1.
    EXPECT_EQ(access.OBJECT_GetFreeUniqueID(project, objectID), 1);
    EXPECT_EQ(project, u"000000"_s);
    EXPECT_EQ(objectID, 1);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) "
                      "VALUES ('000001', 42, 'TESTBH', '0000010042BOH000')"_s);
    // The highest INVID starts with 0000010042, read as 10042. One more is 10043, which splits
    // into project 000001 and object 43.
    EXPECT_EQ(access.OBJECT_GetFreeUniqueID(project, objectID), 10043);
    EXPECT_EQ(project, u"000001"_s);
    EXPECT_EQ(objectID, 43);
    // ZZZZZZ sorts above the numeric project ids, so this row now supplies the highest INVID. Its
    // first ten characters cannot be read as a number, and the call has to report that instead of
    // falling back to the numeric row below it.
    setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) "
                      "VALUES ('ZZZZZZ', 1, 'TESTBH', 'ZZZZZZ0001BOH000')"_s);
    try {
        access.OBJECT_GetFreeUniqueID(project, objectID);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        // The error code is compared here, so the check does not depend on the wording of the
        // message.
        EXPECT_EQ(e.WDError(), 1608);
    }
}

// The object part of a unique number is never 0000 or 9999 (the defaults object's number): such a
// number is passed over.
TEST_P(ObjectLifeCycle, UniqueNumbersPassOverTheDefaultsNumberAndZero)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    struct TCase
    {
        // Highest is the INVID to insert; the other three members are the results expected once it
        // is in the registry.
        QString Highest;
        int64_t Number;
        QString Project;
        int32_t ObjectID;
    };
    // Each row's INVID is the highest when it is inserted.
    const TCase cases[] = {
        {u"0000019998BOH000"_s, 20001, u"000002"_s, 1},
        {u"0000029999BOH000"_s, 30001, u"000003"_s, 1},
        {u"0000030499BOH000"_s, 30500, u"000003"_s, 500},
    };
    // Traced through: 19998 + 1 = 19999 ends in 9999 and 20000 ends in 0000, so 20001 is the
    // answer. 29999 + 1 = 30000 is passed over once, giving 30001. 30499 + 1 = 30500 needs no
    // skip. The rows accumulate, so the cases have to stay in ascending order.
    for (const TCase& c : cases) {
        // Project and object number are cut out of the INVID so that the three columns agree:
        // 0000030499BOH000 gives project 000003 and, as toInt drops the leading zero, object 499.
        setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES ('"_s +
                          c.Highest.left(6) + u"', "_s + QString::number(c.Highest.mid(6, 4).toInt()) +
                          u", 'TESTBH', '"_s + c.Highest + u"')"_s);
        QString project;
        int32_t objectID = 0;
        EXPECT_EQ(access.OBJECT_GetFreeUniqueID(project, objectID), c.Number) << c.Highest.toStdString();
        EXPECT_EQ(project, c.Project) << c.Highest.toStdString();
        EXPECT_EQ(objectID, c.ObjectID) << c.Highest.toStdString();
    }
}

// An INVID holds the object number in four digits and the registry keeps 16 characters: a number
// above 9998 (9999 is the project's defaults object) is refused with its own message before
// anything is written; 9998 is taken.
TEST_P(ObjectLifeCycle, AnImportWithAnObjectNumberAbove9998IsRefusedAndStoresNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    // This object supplies the content to import and also the baseline for the counts below: one
    // registry row, one master-data row, two samples and two rows in LOC_PRBREG.
    StoreFullObject(access, 7);
    TPJO_Database& physical = *database.WDODatabase();
    const QString ofProject = physical.GetSQLPrjID(Project);
    // 9999 still fits into four digits but is reserved; 10000 and 12345 need five. The same
    // message is expected for all of them.
    for (const int32_t number : {9999, 10000, 12345}) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // The object is loaded anew for each number, so that no attempt starts from an instance an
        // earlier attempt has worked on.
        access.OBJECT_LoadData(*object, Project, 7);
        try {
            access.OBJECT_Import(*object, Project, number, 0, 0);
            ADD_FAILURE() << "object " << number << " was imported";
        } catch (const EBorlexError& e) {
            // The whole list is compared, not just one line of it. The refusal must stand alone,
            // without the 2035 line that closes an import failing during its save.
            EXPECT_EQ(ErrorLines(e), QStringList{LocalizedStringFmt(10995, {number, Project})}) << number;
        }
        EXPECT_EQ(RowCount(physical, u"LOC_LOCREG"_s, ofProject), 1) << number;
        EXPECT_EQ(RowCount(physical, u"LOC_BHHEAD"_s, ofProject), 1) << number;
        EXPECT_EQ(RowCount(physical, u"LOC_BHSAMPLE"_s, ofProject), 2) << number;
        EXPECT_EQ(RowCount(physical, u"LOC_PRBREG"_s, ofProject), 2) << number;
        EXPECT_EQ(database.ObjectRegistry()->FindObjectLOCRegistryItem(Project, number), nullptr) << number;
    }
    QStringList invids;
    // Counts alone would not notice object 7 being stored under another number, so the remaining
    // INVID is compared as well.
    physical.ReadFieldValues(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"INVID"_s, ofProject, false,
                             &invids, true, true);
    EXPECT_EQ(invids, QStringList{Project + u"0007BOH000"_s});

    // The last number of the project is taken, with INVIDs of 16 characters.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    // A number other than 0 asks for exactly that object number, and the call returns it; with 0
    // the import chooses the number itself.
    EXPECT_EQ(access.OBJECT_Import(*object, Project, 9998, 0, 0), 9998);
    auto last = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*last, Project, 9998);
    EXPECT_EQ(last->INVID_GetLocationINVID(), Project + u"9998BOH000"_s);
    TWClass_Record* sample = nullptr;
    TWClass_TableStructure* structure = nullptr;
    // The sample's INVID must have been rewritten for the new number too: 0007PRB002 becomes
    // 9998PRB002 behind the project id.
    EXPECT_TRUE(last->SAMPLES_FindSampleByInvID(Project + u"9998PRB002"_s, sample, structure));
}

TEST_P(ObjectLifeCycle, AnAddThatFailsInItsFirstSaveLeavesNoRow)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    // The hook is called during the save, at each step it is told about, and throws at one of them
    // only. The failure thus comes from inside a save that has begun, not from a check made before
    // it.
    access.SetSaveStepHook([](TObjectSaveStep step, int32_t) {
        if (step == TObjectSaveStep::IncrementalSet)
            throw EBorlexError::CreateStr(u"broken in the first save"_s);
    });
    try {
        access.OBJECT_AddNewToProject(ObjectType, Project);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        // The cause may stand anywhere in the chain, as layers in between can add lines; only the
        // closing line is tied to a position.
        EXPECT_TRUE(lines.contains(u"broken in the first save"_s)) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.last(), LocalizedString(2013));
    }
    TPJO_Database& physical = *database.WDODatabase();
    EXPECT_EQ(RowCount(physical, u"LOC_LOCREG"_s), 0);
    EXPECT_EQ(RowCount(physical, u"LOC_BHHEAD"_s), 0);
    // The registry cache is held in memory, so taking back the rows does not clear it by itself.
    // An entry left behind would make the number look taken.
    EXPECT_EQ(database.ObjectRegistry()->FindObjectLOCRegistryItem(Project, 1), nullptr);
}

TEST_P(ObjectLifeCycle, DeletingAnObjectRemovesEveryRowAndTheCacheEntry)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    StoreFullObject(access, 7);
    // The second object shows that the deletion is limited to one object number and does not reach
    // the whole project.
    StoreFullObject(access, 8);
    TPJO_Database& physical = *database.WDODatabase();
    const QString seven = physical.GetSQLPrjIDLOCID(Project, 7);
    // These two checks make the later ones meaningful: zero rows and a missing cache entry prove a
    // deletion only if both were there before.
    ASSERT_EQ(RowCount(physical, u"LOC_PRBREG"_s, seven), 2);
    ASSERT_NE(access.OBJECT_LOCRegistryItemNeeded(Project, 7), nullptr);
    access.OBJECT_DeleteObject(Project, 7, {});
    for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_BHHEAD"_s, u"LOC_BHLAYER"_s, u"LOC_BHSAMPLE"_s,
                                 u"LOC_BHFILTER"_s, u"LOC_FILREG"_s, u"LOC_PRBREG"_s, u"HIS_BHHEAD"_s})
        EXPECT_EQ(RowCount(physical, table, seven), 0) << table.toStdString();
    EXPECT_EQ(database.ObjectRegistry()->FindObjectLOCRegistryItem(Project, 7), nullptr);
    // The other object stays whole.
    EXPECT_EQ(RowCount(physical, u"LOC_BHLAYER"_s, physical.GetSQLPrjIDLOCID(Project, 8)), 3);
    // Deleting the same object again must fail and not pass as a deletion of nothing: 2025 names
    // the missing object as the cause, and 2029 is the line the deletion adds last.
    try {
        access.OBJECT_DeleteObject(Project, 7, {});
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        EXPECT_EQ(lines.value(0), LocalizedStringFmt(2025, {7}));
        EXPECT_EQ(lines.last(), LocalizedStringFmt(2029, {7}));
    }
}

TEST_P(ObjectLifeCycle, AnImportGetsNewIdsAndAFailedOneLeavesNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    StoreFullObject(access, 7);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    // The number 0 lets the import choose. Object 7 is the highest in the project, so the copy
    // becomes object 8.
    const int32_t imported = access.OBJECT_Import(*object, Project, 0, 0, 0);
    EXPECT_EQ(imported, 8);
    auto copy = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*copy, Project, 8);
    EXPECT_EQ(Dump(*copy).size(), 7);
    TWClass_Record* sample = nullptr;
    TWClass_TableStructure* structure = nullptr;
    // The parts follow the new number as well: the sample is found under 0008PRB001, no longer
    // under 0007PRB001.
    EXPECT_TRUE(copy->SAMPLES_FindSampleByInvID(Project + u"0008PRB001"_s, sample, structure));

    // A refused row breaks the save: nothing of the import stays, the lines end with 2035.
    RefuseTestRows(*database.WDODatabase(), GetParam(),
                   database.WDODatabase()->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s),
                   u"NEW.PETRO = 'Refused'"_s);
    auto again = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*again, Project, 8);
    // This is the value the refusal set up above reacts to, so field 3 of BHLAYER has to be the
    // PETRO column. Without the change the import would succeed.
    again->TABLES_FindTable(u"BHLAYER"_s)->GetRecord(2)->SetValue(3, u"Refused"_s);
    try {
        access.OBJECT_Import(*again, Project, 0, 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        // The object was loaded from number 8 but is still reported as Borehole 7: an import
        // changes the numbers and keeps the long name.
        EXPECT_EQ(lines.last(), LocalizedStringFmt(2035, {u"Borehole 7"_s}));
    }
    TPJO_Database& physical = *database.WDODatabase();
    // Numbers 7 and 8 are in use, so the failed import would have become object 9. The rows of 9
    // are the ones that must be absent.
    EXPECT_EQ(RowCount(physical, u"LOC_LOCREG"_s, physical.GetSQLPrjIDLOCID(Project, 9)), 0);
    EXPECT_EQ(RowCount(physical, u"LOC_BHHEAD"_s, physical.GetSQLPrjIDLOCID(Project, 9)), 0);
    EXPECT_EQ(RowCount(physical, u"LOC_PRBREG"_s, physical.GetSQLPrjIDLOCID(Project, 9)), 0);
}

TEST_P(ObjectLifeCycle, AFailedImportWhoseCleanUpFailsReportsTheDeletionFirst)
{
    // Only PostgreSQL has a server session that can be ended from another connection.
    if (GetParam() != TTestBackend::PostgreSQL)
        GTEST_SKIP() << "the server ends the session here";
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    StoreFullObject(access, 7);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    QStringList pid;
    // pg_backend_pid reports the process of the session that asks, so the question has to go over
    // the database's own connection. Asked over setup, it would make the hook end the wrong
    // session.
    database.WDODatabase()->GetValueListUserSQL(u"SELECT pg_backend_pid()"_s, pid);
    // The session ends in the middle of the save. The import fails first, and the deletion meant
    // to clean up then fails as well, because it needs the same lost connection.
    access.SetSaveStepHook([&](TObjectSaveStep step, int32_t) {
        if (step == TObjectSaveStep::IncrementalSet) {
            QStringList ignored;
            setup->GetValueListUserSQL(u"SELECT pg_terminate_backend("_s + pid.value(0) + u")"_s, ignored);
        }
    });
    try {
        access.OBJECT_Import(*object, Project, 0, 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        // The failed cleanup of object 8 is reported before the import's own line, which closes
        // the chain. indexOf gives -1 for a missing line, hence the check against 0 before the two
        // positions are compared.
        const qsizetype deletion = lines.indexOf(LocalizedStringFmt(2029, {8}));
        const qsizetype import = lines.indexOf(LocalizedStringFmt(2035, {u"Borehole 7"_s}));
        EXPECT_GE(deletion, 0) << lines.join(u'\n').toStdString();
        EXPECT_GT(import, deletion);
        EXPECT_EQ(import, lines.size() - 1);
    }
    // The server took the transaction back.
    EXPECT_EQ(RowCount(*setup, u"LOC_LOCREG"_s, setup->GetSQLPrjIDLOCID(Project, 8)), 0);
}

TEST_P(ObjectLifeCycle, DeletingAProjectRemovesItsDataAndAFailureKeepsItListed)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    StoreFullObject(access, 7);
    TPJO_Database& physical = *database.WDODatabase();
    AddProject(physical, u"P00002"_s);
    // The open database keeps its project list in memory, so the second project is entered there
    // besides its row in the table, before an object is stored in it.
    database.ProjectList()->AddClassToCollection<TWClass_ProjectParams>()->SetPrjID(u"P00002"_s);
    StoreFullObject(access, 3, u"P00002"_s);
    // This counts the project's own row in LOCPRMGR: 1 means the project is still stored as such,
    // 0 that it is gone.
    const auto projectRow = [&](const QString& id) {
        return physical.GetRecordCount(u"LOCPRMGR"_s, u"*"_s, u"PRJ_ID = '"_s + id + u"'"_s, wod_nodistinct);
    };

    // A refused deletion (a trigger on the layers) keeps the project with all its data.
    RefuseTestDeletes(physical, GetParam(), physical.WDO_GetPrefixTabName(u"LOC_BHLAYER"_s));
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    // The deletion works with a copy of the list entry. A successful deletion removes the entry
    // from the list, and the same parameters are used for the message check and for the second
    // attempt.
    params->AssignClass(database.ProjectList()->FindProjectParams(Project));
    try {
        database.PROJECT_Delete(*params);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(ErrorLines(e).last(), LocalizedStringFmt(2032, {Project, params->PrjName()}));
    }
    // The layers are the only table that refuses, yet the project row, the master data, the
    // registry rows and the list entry must all survive. Whatever had been deleted before the
    // refusal has to come back.
    EXPECT_EQ(projectRow(Project), 1);
    EXPECT_EQ(RowCount(physical, u"LOC_BHHEAD"_s, physical.GetSQLPrjID(Project)), 1);
    EXPECT_EQ(RowCount(physical, u"LOC_LOCREG"_s, physical.GetSQLPrjID(Project)), 1);
    EXPECT_NE(database.ProjectList()->FindProjectParams(Project), nullptr);

    AllowTestDeletes(physical, GetParam(), physical.WDO_GetPrefixTabName(u"LOC_BHLAYER"_s));
    // The second attempt uses the same parameters once deletes are allowed again, which shows that
    // the failed one left nothing behind that stands in the way of a later deletion.
    database.PROJECT_Delete(*params);
    EXPECT_EQ(projectRow(Project), 0);
    for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_BHHEAD"_s, u"LOC_BHLAYER"_s, u"LOC_PRBREG"_s,
                                 u"LOC_FILREG"_s, u"HIS_BHHEAD"_s})
        EXPECT_EQ(RowCount(physical, table, physical.GetSQLPrjID(Project)), 0) << table.toStdString();
    EXPECT_EQ(database.ProjectList()->FindProjectParams(Project), nullptr);
    EXPECT_FALSE(database.ObjectRegistry()->HasProject(Project));
    // The other project keeps its object.
    EXPECT_EQ(RowCount(physical, u"LOC_BHLAYER"_s, physical.GetSQLPrjID(u"P00002"_s)), 3);
}

TEST_P(ObjectLifeCycle, ACopyInsideTheDatabaseChangesTheINVIDsAndKeepsTheIds)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    StoreFullObject(access, 7);
    StoreFullObject(access, 12);
    TPJO_Database& physical = *database.WDODatabase();
    AddProject(physical, u"P00002"_s);
    // The same access is source and destination, which makes this a copy within one database. The
    // final 0 sets no copy option; the document test passes the bit for documents there instead.
    access.PROJECT_CopyProject(Project, access, u"P00002"_s, {ObjectType}, {}, 0);
    QStringList invids;
    physical.ReadFieldValues(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"INVID"_s,
                             physical.GetSQLPrjID(u"P00002"_s), false, &invids, true, true);
    // The object numbers 7 and 12 stay, gap included, and only the project part of the INVIDs
    // changes.
    EXPECT_EQ(invids, (QStringList{u"P000020007BOH000"_s, u"P000020012BOH000"_s}));
    auto copy = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*copy, u"P00002"_s, 12);
    auto original = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*original, Project, 12);
    QStringList expected = Dump(*original);
    // Once the INVID prefix is exchanged, the two dumps must match line by line, so the copy may
    // differ from its source in nothing else that Dump shows.
    expected.replaceInStrings(Project + u"0012"_s, u"P000020012"_s);
    EXPECT_EQ(Dump(*copy), expected);
}

TEST_P(ObjectLifeCycle, ACopyWhoseDocumentFailsLeavesNoPartOfTheObject)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    StoreFullObject(access, 7);
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(u"Log sheet"_s);
    item->SetADC_TYPE(u"TXT"_s);
    item->SetADCLink_PRJID(Project);
    // The document hangs on object 7 by project id and INVID, so a copy of the object has to bring
    // along a document and a link of its own.
    item->SetADCLink_INVID(Project + u"0007BOH000"_s);
    item->ADC_DATA = std::make_unique<TBorlexStream>(QByteArray("sheet"));
    item->SetADC_SIZE(5);
    // The document has to be stored before the refusal is set up, because its ADC_ID is the limit
    // in that condition: the existing row stays valid, and a copy with a higher id is turned away.
    database.DOCUMENTS_AddDocument(*item, true);
    TPJO_Database& physical = *database.WDODatabase();
    AddProject(physical, u"P00002"_s);
    // Every copy of the document is refused; the original stays.
    RefuseTestRows(physical, GetParam(), physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s),
                   u"NEW.ADC_ID > "_s + QString::number(item->ADC_ID()));
    const QString copied = physical.GetSQLPrjID(u"P00002"_s);
    const auto nothingCopied = [&](const char* how) {
        for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_BHHEAD"_s, u"LOC_BHLAYER"_s, u"LOC_PRBREG"_s,
                                     u"LOC_FILREG"_s, u"ADC_ADCLINK"_s})
            EXPECT_EQ(RowCount(physical, table, copied), 0) << how << ' ' << table.toStdString();
        EXPECT_EQ(database.ObjectRegistry()->FindObjectLOCRegistryItem(u"P00002"_s, 7), nullptr) << how;
        // Two numbers are looked up because the two kinds of copy number differently: a project
        // copy keeps 7, while 1 is the first number free in an empty project.
        EXPECT_EQ(database.ObjectRegistry()->FindObjectLOCRegistryItem(u"P00002"_s, 1), nullptr) << how;
    };
    EXPECT_THROW(access.PROJECT_CopyProject(Project, access, u"P00002"_s, {ObjectType}, {},
                                            CopyOptionBit(cpop_Documents)),
                 EBorlexError);
    nothingCopied("project copy");
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    // The refusal is still in force, so the copy of a single object meets the same failure. The
    // check after the project copy ensured that it starts from an empty destination.
    EXPECT_THROW(access.OBJECT_CopyObject(*object, access, u"P00002"_s), EBorlexError);
    nothingCopied("object copy");
    // The source keeps its object and its document.
    EXPECT_EQ(RowCount(physical, u"LOC_BHLAYER"_s, physical.GetSQLPrjIDLOCID(Project, 7)), 3);
    EXPECT_EQ(RowCount(physical, u"ADC_ADCLINK"_s, physical.GetSQLPrjID(Project)), 1);
}

TEST_P(ObjectLifeCycle, ACancelStopsBetweenObjects)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    for (const int32_t id : {1, 2, 3})
        StoreFullObject(access, id);
    AddProject(*database.WDODatabase(), u"P00002"_s);
    int steps = 0;
    // Each setter returns the hook it replaces. Both are put back below, after the catch; the
    // lambdas refer to the local counter and must not stay installed when the test returns.
    const TProgressStepHook oldStep = SetProgressStepHook([&](const QString&) { ++steps; });
    // The cancel comes while the second object is copied.
    const TUserAbortRequestedHook oldAbort = SetUserAbortRequestedHook([&] { return steps >= 2; });
    try {
        access.PROJECT_CopyProject(Project, access, u"P00002"_s, {ObjectType}, {}, 0);
        ADD_FAILURE() << "no cancel";
    } catch (const std::exception& e) {
        EXPECT_TRUE(IsUserCancelledError(e));
    }
    SetUserAbortRequestedHook(oldAbort);
    SetProgressStepHook(oldStep);
    TPJO_Database& physical = *database.WDODatabase();
    // Whole objects only.
    const int32_t copied = RowCount(physical, u"LOC_LOCREG"_s, physical.GetSQLPrjID(u"P00002"_s));
    // The cancel may take effect before or after the second object is finished, so one or two
    // copies are right; three would mean it was ignored.
    EXPECT_GE(copied, 1);
    EXPECT_LT(copied, 3);
    // Each stored object has three layers: one copy must show 3 rows and two copies 6. Any other
    // count would reveal an object copied in part.
    EXPECT_EQ(RowCount(physical, u"LOC_BHLAYER"_s, physical.GetSQLPrjID(u"P00002"_s)), copied * 3);
}

TEST_P(ObjectLifeCycle, AServerThatGoesAwayDuringACopyLeavesWholeObjectsOnly)
{
    if (GetParam() != TTestBackend::PostgreSQL)
        GTEST_SKIP() << "the server ends the session here";
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    for (const int32_t id : {1, 2, 3})
        StoreFullObject(access, id);
    // The row goes in over setup here, so the destination project does not depend on the session
    // that is about to end.
    AddProject(*setup, u"P00002"_s);
    QStringList pid;
    database.WDODatabase()->GetValueListUserSQL(u"SELECT pg_backend_pid()"_s, pid);
    int steps = 0;
    // The session ends when the second object is about to be copied.
    const TProgressStepHook oldStep = SetProgressStepHook([&](const QString&) {
        // The comparison is with exactly 2, so the session is ended once, even if more progress
        // steps follow.
        if (++steps == 2) {
            QStringList ignored;
            setup->GetValueListUserSQL(u"SELECT pg_terminate_backend("_s + pid.value(0) + u")"_s, ignored);
        }
    });
    try {
        access.PROJECT_CopyProject(Project, access, u"P00002"_s, {ObjectType}, {}, 0);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        // The load of the next object, or the opening of the destination project, reports it.
        const QString last = ErrorLines(e).last();
        // Message 1995 contains a placeholder, so only its text before the first percent sign is
        // compared; 2014 is compared whole.
        EXPECT_TRUE(last == LocalizedString(2014) ||
                    last.startsWith(LocalizedString(1995).section(u'%', 0, 0)))
            << last.toStdString();
    }
    SetProgressStepHook(oldStep);
    const QString copied = setup->GetSQLPrjID(u"P00002"_s);
    const int32_t objects = RowCount(*setup, u"LOC_LOCREG"_s, copied);
    // The session ends before the second object is copied, so at most the first can be there. The
    // counts below scale with it: no object means 0 layers and 0 LOC_PRBREG rows, one object means
    // 3 and 2.
    EXPECT_LE(objects, 1);
    EXPECT_EQ(RowCount(*setup, u"LOC_BHLAYER"_s, copied), objects * 3);
    EXPECT_EQ(RowCount(*setup, u"LOC_PRBREG"_s, copied), objects * 2);
    // The source project is unchanged.
    EXPECT_EQ(RowCount(*setup, u"LOC_BHLAYER"_s, setup->GetSQLPrjID(Project)), 9);
}

TEST_P(ObjectLifeCycle, ADuplicateInAnotherDatabaseKeepsIdsAndGUIDs)
{
    BORLEX_CLEAN_BACKEND(setup);
    // Only the schema is built here. The databases are started further down with a configuration
    // that lists two of them, which OpenLife does not offer here.
    BuildLifeSchema(*setup);
    // The destination: an empty SQLite file beside the backend's database.
    const QString otherFolder = FDir.filePath(u"other"_s);
    ASSERT_TRUE(QDir().mkpath(otherFolder));
    {
        // The inner block ends the life of this setup connection before the same file is opened as
        // the database Other. The destination gets its system tables but no project.
        TPJO_Database otherSetup(FDC_DataBase, u"OtherSetup"_s);
        QString whyNot;
        ASSERT_TRUE(OpenTestConnection(otherSetup, TTestBackend::SQLite, otherFolder, whyNot));
        otherSetup.TABLES_CheckSystemTables(true);
    }
    // The names listed under SystemDataBases are the section names and also the names OpenDB is
    // called with. The source follows the backend under test while the destination stays SQLite,
    // so the PostgreSQL run copies between two kinds of database.
    const QString ini = u"[SystemDataBases]\n1=Life\n2=Other\n\n[Life]\nFireDACConnection="_s +
                        BackendConnection() + u"\n\n[Other]\nFireDACConnection="_s +
                        TestConnectionString(TTestBackend::SQLite, otherFolder) + u"\n"_s;
    TWClass_Databases& databases = Start(ini);
    TWClass_Database& source = *databases.OpenDB(u"Life"_s, QString(), QString(), true);
    TObjectDatabaseAccess sourceAccess(*source.WDODatabase(), &source);
    StoreFullObject(sourceAccess, 7);
    StoreFullObject(sourceAccess, 9);
    TWClass_Database& other = *databases.OpenDB(u"Other"_s, QString(), QString(), true);
    TObjectDatabaseAccess otherAccess(*other.WDODatabase(), &other);
    TWClass_DatabaseProject& project = *source.PROJECT_Needed(Project);
    const QString guid = project.ProjectParams()->PrjGUID();
    // An empty GUID would make the comparison after the copy pass without proving anything.
    ASSERT_FALSE(guid.isEmpty());
    sourceAccess.PROJECT_Duplicate(project, otherAccess, 0);

    const TWClass_ProjectParams* copied = other.ProjectList()->FindProjectParams(Project);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->PrjGUID(), guid);
    // The destination's cache entry lived only for the copy.
    EXPECT_EQ(other.DatabaseProjectsCache()->FindProject(Project), nullptr);
    for (const int32_t id : {7, 9}) {
        auto original = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        sourceAccess.OBJECT_LoadData(*original, Project, id);
        auto copy = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        otherAccess.OBJECT_LoadData(*copy, Project, id);
        // No prefix has to be replaced in this case: project id and object numbers stay the same
        // in the other database, so the dumps must be equal as they are.
        EXPECT_EQ(Dump(*copy), Dump(*original)) << id;
        EXPECT_EQ(copy->INVID_GetLocationINVID(), original->INVID_GetLocationINVID());
    }
    // A second duplicate finds the project there: the project manager's refusal, chained.
    try {
        // The first duplicate is the obstacle here: the project id now exists in the destination,
        // and 1990 with id and name closes the chain.
        sourceAccess.PROJECT_Duplicate(project, otherAccess, 0);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(ErrorLines(e).last(), LocalizedStringFmt(1990, {Project, project.ProjectName()}));
    }
}


// TEST_P only defines the test bodies; this line makes them run, with the backend as the parameter
// that GetParam returns.
BORLEX_INSTANTIATE_BACKEND_TESTS(ObjectLifeCycle);

} // namespace ObjectLifeCycleTest
