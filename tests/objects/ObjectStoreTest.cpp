// Defaults, lock marks, look-ups and blobs of stored objects, on a SQLite file and on PostgreSQL.
#include "ObjectLifeCycleSupport.h"

#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_RootFolder.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QFile>

namespace ObjectStoreTest {

using namespace ObjectLifeCycle;

using ObjectStore = TObjectLifeCycleTest;

TEST_P(ObjectStore, DefaultsLoadOncePerProjectAndAnEmptyOneClears)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    access.OBJECT_AddNewToProject(ObjectType, Project);
    auto defaults = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.LOCDEF_LoadDefaults(Project, ObjectType, *defaults);
    defaults->GENDATA_SetFieldContent(u"REMARK"_s, u"Standard"_s, true);
    access.LOCDEF_SetDefaults(Project, *defaults, true);
    TPJO_Database& physical = *database.WDODatabase();
    ASSERT_EQ(RowCount(physical, u"DEF_BHHEAD"_s, physical.GetSQLPrjIDLOCID(Project, 9999)), 1);
    TWClass_ObjectType& type = *database.ObjectTypeDefinitions()->FindObjectType(ObjectType);
    const auto remarkOfNew = [&] {
        const int32_t id = access.OBJECT_AddNewToProject(ObjectType, Project);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, Project, id);
        return object->GENDATA_GetFieldContent(u"REMARK"_s);
    };
    type.LastLoadedDefaultsID.clear();
    EXPECT_EQ(remarkOfNew(), u"Standard"_s);
    // Read once per project: a change in the table shows after a project switch only.
    physical.ExecuteSQL(u"UPDATE BORLEX_DEF_BHHEAD SET REMARK = 'Changed'"_s);
    EXPECT_EQ(remarkOfNew(), u"Standard"_s);
    type.LastLoadedDefaultsID = u"OTHER1"_s;
    EXPECT_EQ(remarkOfNew(), u"Changed"_s);
    physical.ExecuteSQL(u"UPDATE BORLEX_DEF_BHHEAD SET REMARK = NULL"_s);
    type.LastLoadedDefaultsID.clear();
    EXPECT_EQ(remarkOfNew(), QString());
    // With unique location ids the defaults belong to the user.
    physical.SetUniqueLocationID(true);
    const QString user = GetWindowsUserName().toUpper();
    EXPECT_EQ(access.LOCDEF_DefaultsProjectID(Project), user.isEmpty() ? u"000000"_s : user);
    physical.SetUniqueLocationID(false);
}

// Defaults stored while objects of the type share their definitions (as a run of copies into this
// database stores the projects' defaults) reach the objects read after them.
TEST_P(ObjectStore, DefaultsSetWhileObjectsShareReachTheObjectsReadAfter)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    const int32_t id = access.OBJECT_AddNewToProject(ObjectType, Project);
    const auto load = [&] {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, Project, id);
        return object;
    };
    const auto remarkDefault = [](const TWClass_BorlexObject& object) {
        return object.ReadObjectTypeDefinitions()
            ->TableStructureByDescriptor(u"BHHEAD"_s)
            ->FieldDefs()
            ->FindFieldDef(u"REMARK"_s)
            ->Field_Def();
    };
    const auto first = load();
    const auto second = load();
    ASSERT_TRUE(second->SharesObjectTypeDefinitions());
    EXPECT_EQ(remarkDefault(*second), QString());

    auto defaults = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.LOCDEF_LoadDefaults(Project, ObjectType, *defaults);
    defaults->GENDATA_SetFieldContent(u"REMARK"_s, u"Standard"_s, true);
    access.LOCDEF_SetDefaults(Project, *defaults, true);
    const auto after = load();
    ASSERT_TRUE(after->SharesObjectTypeDefinitions());
    EXPECT_EQ(remarkDefault(*after), u"Standard"_s);
    // The objects read before keep the definitions they read.
    EXPECT_EQ(remarkDefault(*second), QString());
    EXPECT_EQ(database.WDODatabase()
                  ->DatabaseOTD()
                  ->TableStructureByDescriptor(u"BHHEAD"_s)
                  ->FieldDefs()
                  ->FindFieldDef(u"REMARK"_s)
                  ->Field_Def(),
              u"Standard"_s);
}

TEST_P(ObjectStore, MeasurementsLockBeforeDocuments)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    StoreFullObject(access, 7);
    TPJO_Database& physical = *database.WDODatabase();
    database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    ASSERT_TRUE(physical.HasADCTabs);
    physical.MEASUREMENTS_PrepareSystemTables();
    const QString first = Project + u"0007PRB001"_s;
    const QString second = Project + u"0007PRB002"_s;
    physical.ExecuteSQL(u"INSERT INTO BORLEX_MES_MESREG (SMPID, INVID, SMPDATE) VALUES (1, '"_s + first +
                        u"', '2020-01-01')"_s);
    int32_t documentID = 0;
    for (const QString& invid : {first, second})
        physical.ExecuteSQL(u"INSERT INTO BORLEX_ADC_ADCLINK (ADC_ID, PRJ_ID, INVID) VALUES ("_s +
                            QString::number(++documentID) + u", '"_s + Project + u"', '"_s + invid + u"')"_s);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7, tuc_original, {}, {},
                           TObjectLoadOption::oblopt_LockMeasurementPoints, QString());
    const TWClass_Table& samples = *object->TABLES_FindTable(u"BHSAMPLE"_s);
    EXPECT_EQ(samples.GetRecord(0)->RecordLockType, rlockt_HasMeasurements);
    EXPECT_EQ(samples.GetRecord(1)->RecordLockType, rlockt_HasDocuments);
}

TEST_P(ObjectStore, TheAgencyQueryFileRunsWithBoundValues)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildLifeSchema(*setup);
    setup->ExecuteSQL(u"CREATE TABLE BORLEX_TESTMIDS (MID VARCHAR(40))"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_TESTMIDS (MID) VALUES ('M1')"_s);
    TWClass_Database& database = *Start(IniOf(u"Life"_s, BackendConnection(), u"LocCreateProc=KRUV\n"_s))
                                      .OpenDB(u"Life"_s, QString(), QString(), true);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    const TProgramDataFolderScope folder(FDir.path());
    // An object of the agency in memory: two pipes, each with its filter identifier.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"KRUVSTV2"_s);
    AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s});
    AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2PIPE"_s, 6, u"ASBRTOUR"_s, u"ROH"_s);
    AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2FILT"_s, 8, u"ASBFILTR"_s, u"FIL"_s,
                       {u"A"_s, u"B"_s, u"C"_s});
    definitions->CheckObjectTypeStructures();
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 3, *definitions, u"KRUVSTV2"_s);
    TWClass_Table& pipes = *object->TABLES_TableNeeded(u"KRU2PIPE"_s);
    TWClass_Table& filters = *object->TABLES_TableNeeded(u"KRU2FILT"_s);
    const QStringList identifiers{u"M1"_s, u"M1' OR '1'='1"_s};
    for (qsizetype i = 0; i < identifiers.size(); ++i) {
        const QString invid = Project + u"0003FIL00"_s + QString::number(i + 1);
        pipes.AppendObjectRecord(false)->SetValue(2, invid);
        TWClass_Record* filter = filters.AppendObjectRecord(false);
        filter->SetValue(2, invid);
        filter->SetValue(8, identifiers[i]);
    }
    // The file is missing: the marking fails with the file's error.
    try {
        access.OBJECT_MarkLockedINV(*object, lim_OnLoad);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1044);
    }
    QFile file(FDir.filePath(u"KRU2MID.SQL"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SELECT MID FROM BORLEX_TESTMIDS WHERE MID = ? AND MID = ?");
    file.close();
    access.OBJECT_MarkLockedINV(*object, lim_OnLoad);
    EXPECT_EQ(pipes.GetRecord(0)->RecordLockType, rlockt_HasMeasurements);
    // The value is bound: the quote inside it changes nothing of the query.
    EXPECT_EQ(pipes.GetRecord(1)->RecordLockType, rlockt_None);
}

TEST_P(ObjectStore, LookUpsOfStoredObjects)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    EXPECT_EQ(database.SQL_GetObjectIDCondition(u"000123"_s, 7),
              database.SQL_GetProjectIDCondition(u"000123"_s) + u" AND (LOCID = 7)"_s);
    EXPECT_EQ(database.SQL_GetProjectIDCondition(u"000123"_s), u"(PRJ_ID = '000123')"_s);
    TPJO_Database& physical = *database.WDODatabase();
    const auto registryRow = [&](int32_t id, const QString& name, const QString& x, const QString& y) {
        physical.ExecuteSQL(
            u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME, SHORTNAME, "
            "XCOORD, YCOORD) VALUES ('"_s +
            Project + u"', "_s + QString::number(id) + u", 'TESTBH', '"_s + Project +
            QString::number(id).rightJustified(4, u'0') + u"BOH000', '"_s + name + u"', 'B"_s +
            QString::number(id) + u"', "_s + x + u", "_s + y + u")"_s);
    };
    registryRow(7, u"Seven"_s, u"3512345.25"_s, u"5800000.5"_s);
    QString name;
    EXPECT_FALSE(
        access.OBJECT_HasDuplicateCoordinates(Project + u"0007BOH000"_s, 3512345.25, 5800000.5, name));
    EXPECT_TRUE(name.isEmpty());
    registryRow(8, u"It's eight"_s.replace(u"'"_s, u"''"_s), u"3512345.25"_s, u"5800000.5"_s);
    EXPECT_TRUE(
        access.OBJECT_HasDuplicateCoordinates(Project + u"0007BOH000"_s, 3512345.25, 5800000.5, name));
    EXPECT_EQ(name, u"It's eight"_s);
    EXPECT_FALSE(
        access.OBJECT_HasDuplicateCoordinates(Project + u"0007BOH000"_s, 3512345.26, 5800000.5, name));

    // Archive numbers count up per map sheet and subject.
    physical.ExecuteSQL(u"CREATE TABLE BORLEX_LOC_ARTAB (PRJ_ID VARCHAR(6), LOCID INTEGER, TK25 VARCHAR(4), "
                        "ARFACH VARCHAR(4), ARNUM INTEGER, EINWANDNR VARCHAR(10), LFDNR VARCHAR(10))"_s);
    EXPECT_EQ(access.OBJECT_GetNextARNUM(u"ARTAB"_s, Project + u"0007BOH000"_s, u"1234"_s, u"A"_s), 1);
    physical.ExecuteSQL(u"INSERT INTO BORLEX_LOC_ARTAB VALUES ('"_s + Project +
                        u"', 8, '1234', 'A', 5, 'E1', '2')"_s);
    EXPECT_EQ(access.OBJECT_GetNextARNUM(u"ARTAB"_s, Project + u"0007BOH000"_s, u"1234"_s, u"A"_s), 6);
    EXPECT_EQ(access.OBJECT_GetNextARNUM(u"ARTAB"_s, Project + u"0008BOH000"_s, u"1234"_s, u"A"_s), 1);
    EXPECT_EQ(access.OBJECT_GetNextARNUM(u"ARTAB"_s, Project + u"0007BOH000"_s, u"1234"_s, u"B"_s), 1);
    EXPECT_TRUE(access.OBJECT_HasARNUM(u"ARTAB"_s, Project + u"0007BOH000"_s, u"1234"_s, u"A"_s, u"5"_s));
    EXPECT_FALSE(access.OBJECT_HasARNUM(u"ARTAB"_s, Project + u"0008BOH000"_s, u"1234"_s, u"A"_s, u"5"_s));
    EXPECT_TRUE(access.OBJECT_HasENWNR(u"ARTAB"_s, Project + u"0007BOH000"_s, u"E1"_s, u"2"_s));
    EXPECT_FALSE(access.OBJECT_HasENWNR(u"ARTAB"_s, Project + u"0007BOH000"_s, u"E1' OR ''='"_s, u"2"_s));

    // Measuring-point names of the filters.
    physical.TABLES_CheckObjectTypeLOCTables(ObjectType);
    physical.ExecuteSQL(
        u"INSERT INTO BORLEX_LOC_FILREG (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) "
        "VALUES ('"_s +
        Project + u"', 7, 1, '"_s + Project + u"0007FIL001', 2.5, 4, '7')"_s);
    physical.ExecuteSQL(
        u"INSERT INTO BORLEX_LOC_FILREG (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) "
        "VALUES ('"_s +
        Project + u"', 7, 2, '"_s + Project + u"0007FIL002', 1, 1.25, 'A7')"_s);
    QStringList invids;
    QStringList names;
    access.OBJECT_ReadMesPointNames(Project, 7, mprt_FilReg, 0, invids, names, mponlt_simple);
    EXPECT_EQ(names, (QStringList{u"B7 : 007 (2.5 - 4m)"_s, u"B7 : A7 (1 - 1.25m)"_s}));
    EXPECT_EQ(invids, (QStringList{Project + u"0007FIL001"_s, Project + u"0007FIL002"_s}));
    invids.clear();
    access.OBJECT_ReadMesPointNames(Project, 7, mprt_LocReg, 0, invids, names, mponlt_simple);
    EXPECT_EQ(names, QStringList{u"Seven"_s});

    // The unit type of a project: the registry only for tuc_locreg.
    ExtReg_WriteInteger(u"Projects\\"_s, Project, u"ObjectUnitsType"_s, 1);
    ExtReg_WriteInteger(u"Projects\\"_s, Project, u"ObjectUnits"_s, 1);
    EXPECT_EQ(TObjectDatabaseAccess::OBJECT_GetLoadUnitType(Project, tuc_metric), tuc_metric);
    EXPECT_EQ(TObjectDatabaseAccess::OBJECT_GetLoadUnitType(Project, tuc_locreg), tuc_imperial);
    ExtReg_WriteInteger(u"Projects\\"_s, Project, u"ObjectUnitsType"_s, 0);
    EXPECT_EQ(TObjectDatabaseAccess::OBJECT_GetLoadUnitType(Project, tuc_locreg), tuc_locreg);
}

TEST_P(ObjectStore, TheRegistryCacheAnswersTheSecondLoad)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TObjectDatabaseAccess& access = Access();
    StoreFullObject(access, 7);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    // The row goes behind the cache's back: the second load still finds the object's type.
    database.WDODatabase()->ExecuteSQL(u"UPDATE BORLEX_LOC_LOCREG SET LOCTYPE = 'GONE'"_s);
    access.OBJECT_LoadData(*object, Project, 7);
    EXPECT_EQ(object->ObjectDescriptor(), ObjectType);
    EXPECT_EQ(access.OBJECT_LOCRegistryItemNeeded(Project + u"0000BOH000"_s), nullptr);
    EXPECT_EQ(access.OBJECT_GetObjectTypeDesc(u"broken"_s), QString());
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ObjectStore);

} // namespace ObjectStoreTest
