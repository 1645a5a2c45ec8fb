/*
 * Checks how a project database creates, verifies and versions its tables: the system tables, the
 * tables of object types with their default and history companions, and those of the layer
 * queries. A check registers the structures it finds in the database object, and ResetParams drops
 * that state, so tests use it to act out a new open of the same database. Whether a step wrote to
 * the schema is told from the trace of DDL statements, which has to be started before the step and
 * read before it is stopped. Further tests cover the indexes of older databases, object details,
 * SQL conditions and status flags.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"

#include "database/model/TW_ObjectDetails.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TW_DatabaseTrace.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ProjectDatabaseSchemaTest {

// Every table a new database gets, without the table-set prefix.
const QStringList SystemTables = {
    u"LOC_LOCREG"_s,  u"LOC_FILREG"_s,   u"LOC_PRBREG"_s,  u"MES_MESREG"_s,  u"SYS_LOCTYPES"_s,
    u"SYS_LOCTABS"_s, u"SYS_LOCTABTY"_s, u"SYS_LOCSTRS"_s, u"SYS_PRJDEFS"_s, u"SYS_INVTYPES"_s,
    u"SYS_INVTABS"_s, u"SYS_DATTYPES"_s, u"SYS_STFGRP"_s,  u"SYS_MESSTRS"_s, u"SYS_SYSINFO"_s,
};

// The version rows of SYS_SYSINFO: "INFO_ID|INFO_TYPE|INFO_DEF|INFO_VAL".
QStringList SysInfoRows(TPJO_Database& database)
{
    // The 4 passed on below is the number of fields listed here, so the two have to be changed
    // together.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    database.TABLES_ReadBorlexTableData(u"SYS_SYSINFO"_s, u"INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL"_s, {},
                                        *table, false, u"INFO_ID"_s, QString());
    return TableRowTexts(*table, 4);
}

// The definition texts of the database's indexes on the table.
QStringList IndexDefinitions(TPJO_Database& database, const QString& table)
{
    QStringList definitions;
    // PostgreSQL turns unquoted names into lower case, so its catalogue is asked for the
    // lower-case table name. SQLite keeps the name as it was created.
    const QString sql =
        database.ProviderType() == ProviderType_PostGre
            ? u"SELECT indexdef FROM pg_indexes WHERE tablename = '"_s + table.toLower() + u'\''
            : u"SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = '"_s + table + u'\'';
    database.GetValueListUserSQL(sql, definitions);
    // Upper case and no quotes bring the texts of both databases into one form, so callers need a
    // single pattern apart from the space after a comma.
    for (QString& definition : definitions)
        definition = definition.toUpper().remove(u'"');
    return definitions;
}

using ProjectSchema = ProjectDatabaseTest;

TEST_P(ProjectSchema, ANewDatabaseGetsEverySystemTableAndVersionOne)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    EXPECT_TRUE(database->EmptyDatabase());
    // A server database may hold tables of other table sets: only the new ones count.
    const auto tableNames = [&database] {
        QStringList names;
        database->GetTableNames(names, false);
        for (QString& name : names)
            name = name.toUpper();
        return names;
    };
    // Taken before the preparation, because the new tables are found as the difference between
    // this list and the one after it.
    const QStringList before = tableNames();
    database->TABLES_UniquePrepareDatabase();
    EXPECT_FALSE(database->EmptyDatabase());

    QStringList expected;
    for (const QString& table : SystemTables)
        expected.append(u"BORLEX_"_s + table);
    QStringList found;
    for (const QString& name : tableNames())
        if (!before.contains(name))
            found.append(name);
    // Both lists are sorted, as the order in which the database names its tables says nothing
    // about their creation.
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected);

    // A new database gets exactly one version row, with id 1, type 1 and version 1.
    EXPECT_EQ(SysInfoRows(*database), QStringList{u"1|1|Database version|1"_s});
    EXPECT_EQ(database->CheckedDBVersion(), 1);
    EXPECT_EQ(TestTableColumns(*database, u"BORLEX_LOC_LOCREG"_s).last(), u"EPSG"_s);
    EXPECT_EQ(TestTableColumns(*database, u"BORLEX_SYS_LOCTYPES"_s),
              (QStringList{u"GEN_DESC"_s, u"GEN_NAME"_s, u"GEN_OPT"_s, u"GEN_VERS"_s}));
    // Positions count from 0, so the fourth column GEN_VERS is 3. The sample registry below
    // answers -1 for columns it does not have.
    EXPECT_EQ(database->LOCTYPESField_GENVERS(), 3);
    // The sample registry: the combination index, and no extension columns yet.
    const QStringList indexes = IndexDefinitions(*database, u"BORLEX_MES_MESREG"_s);
    EXPECT_TRUE(std::any_of(indexes.cbegin(), indexes.cend(), [](const QString& d) {
        return d.contains(u"(INVID, DAT_TYPE)"_s) || d.contains(u"(INVID,DAT_TYPE)"_s);
    })) << indexes.join(u"; "_s).toStdString();
    EXPECT_EQ(database->MESREGField_PARSMPID(), -1);
    EXPECT_EQ(database->MESREGField_BORLEXGUID(), -1);

    // A second preparation of the same database changes nothing.
    DatabaseTraceStart();
    database->TABLES_UniquePrepareDatabase();
    database->TABLES_CheckSystemTables(true);
    // The trace is read while it is still running. An empty list means that neither call created
    // or altered anything.
    EXPECT_EQ(TraceDDLStatements(), QStringList());
    DatabaseTraceStop();
    EXPECT_EQ(SysInfoRows(*database), QStringList{u"1|1|Database version|1"_s});
}

TEST_P(ProjectSchema, TheTableSetPrefixNamesEveryTable)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    // Set before the first check, since the names of the tables are made from it.
    database->DatabaseDefs().FOneTableSetPrefix = u"ABC"_s;
    // A server database can still hold tables of this prefix from an earlier run, and with them
    // the test could pass without creating any.
    DropTestTables(*database, u"ABC"_s);
    database->TABLES_CheckSystemTables(true);
    EXPECT_TRUE(TestTableExists(*database, u"ABC_SYS_SYSINFO"_s));
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_SYS_SYSINFO"_s));
    EXPECT_EQ(SysInfoRows(*database), QStringList{u"1|1|Database version|1"_s});
}

TEST_P(ProjectSchema, ACheckRegistersThePhysicalStructuresOnce)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    database->ResetParams();
    // The tables are still in the database. EmptyDatabase tells whether a check has registered
    // them since the reset, not whether they exist.
    EXPECT_TRUE(database->EmptyDatabase());
    EXPECT_EQ(database->CheckedDBVersion(), 0);

    DatabaseTraceStart();
    // With false the check has to restore all the state from the existing tables, so not a single
    // DDL statement may appear.
    database->TABLES_CheckSystemTables(false);
    EXPECT_EQ(TraceDDLStatements(), QStringList());
    DatabaseTraceStop();
    EXPECT_FALSE(database->EmptyDatabase());
    EXPECT_EQ(database->CheckedDBVersion(), 1);
    ASSERT_NE(database->SysInfo(), nullptr);
    EXPECT_EQ(database->SysInfo()->RecordCount(), 1);

    const TWClass_TableStructures& structures = *database->DatabaseStructures();
    // The filter and sample registries are checked with the project id but kept without it.
    for (const QString& descriptor : {u"FILREG"_s, u"PRBREG"_s}) {
        const TWClass_TableStructure* structure = structures.TableStructureByDescriptor(descriptor);
        ASSERT_NE(structure, nullptr);
        EXPECT_EQ(structure->FieldDefs()->GetFieldName(0), u"LOCID"_s);
    }
    const TWClass_TableStructure* registry = structures.TableStructureByDescriptor(u"LOCREG"_s);
    ASSERT_NE(registry, nullptr);
    // The object registry, unlike the two above, keeps the project id as its first field.
    EXPECT_EQ(registry->FieldDefs()->GetFieldName(0), u"PRJ_ID"_s);
    // At least thirteen fields come before EPSG.
    EXPECT_GE(registry->FieldDefs()->FindFieldIndex(u"EPSG"_s), 13);
    EXPECT_NE(database->CreateTableFromDatabaseStr(u"LOCREG"_s), nullptr);
    // The layer query tables were not created here, so there is no structure to make a table from,
    // and the answer is null instead of an error.
    EXPECT_EQ(database->CreateTableFromDatabaseStr(u"WLQEXEC"_s), nullptr);
    EXPECT_EQ(TPJO_Database::CreateTableFromSystemStr(u"NOSUCH"_s), nullptr);

    // A registered structure stays as it was registered.
    TWClass_TableStructure* registered = structures.TableStructureByDescriptor(u"INVTYPES"_s);
    // The field is added to the registered structure in memory only, behind its three fields. If
    // the check below read the structure anew, MARK would be gone from position 3.
    registered->FieldDefs()->AddTextFieldDef(u"MARK"_s, 5, QString());
    database->TABLES_CheckSystemTable(u"SYS_"_s, u"INVTYPES"_s, QString(), {}, tddl_Check);
    EXPECT_EQ(structures.TableStructureByDescriptor(u"INVTYPES"_s)->FieldDefs()->GetFieldName(3), u"MARK"_s);
}

TEST_P(ProjectSchema, AMissingSystemTableFailsTheCheck)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    database->DropTableInDB(u"BORLEX_SYS_LOCTABS"_s);
    // Without the reset the structures registered a moment ago would still be known, and the
    // dropped table might go unnoticed.
    database->ResetParams();
    // A check with false does not create what is missing, it throws. The call with true further
    // down brings the table back.
    EXPECT_THROW(database->TABLES_CheckSystemTables(false), EBorlexError);
    // Without the version table a database is checked without version.
    database->TABLES_CheckSystemTables(true);
    database->DropTableInDB(u"BORLEX_SYS_SYSINFO"_s);
    database->ResetParams();
    database->TABLES_CheckSystemTables(false);
    // The version table is the exception: when it is missing, SysInfo stays null, the version
    // check passes and the version remains 0.
    EXPECT_EQ(database->SysInfo(), nullptr);
    database->SYSINFO_CheckCurrentDBVersion();
    EXPECT_EQ(database->CheckedDBVersion(), 0);
}

TEST_P(ProjectSchema, VersionsOnlyGrow)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    database->SYSINFO_WriteDBVersion(4);
    // Writing the lower version 2 must leave the 4 in place. The 6 after it replaces the value in
    // the same row, so there is still one row with id 1.
    database->SYSINFO_WriteDBVersion(2);
    EXPECT_EQ(SysInfoRows(*database), QStringList{u"1|1|Database version|4"_s});
    database->SYSINFO_WriteDBVersion(6);
    EXPECT_EQ(SysInfoRows(*database), QStringList{u"1|1|Database version|6"_s});
    EXPECT_EQ(database->CheckedDBVersion(), 6);

    // A row of another type does not count; the version row keeps its id.
    database->ExecuteSQL(u"INSERT INTO BORLEX_SYS_SYSINFO (INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL) "
                         "VALUES (2, 3, 'Other', '9')"_s);
    // The other row holds 9, which is above the program's highest version 6. If it counted, the
    // version check below would refuse the database.
    database->ResetParams();
    database->TABLES_CheckSystemTables(false);
    database->SYSINFO_CheckCurrentDBVersion();
    EXPECT_EQ(database->CheckedDBVersion(), 6);

    // A newer database is refused with the program's highest version.
    database->ExecuteSQL(u"UPDATE BORLEX_SYS_SYSINFO SET INFO_VAL = '7' WHERE INFO_ID = 1"_s);
    // Makes the database object read the changed row again instead of using the version it had
    // checked.
    database->ResetParams();
    database->TABLES_CheckSystemTables(false);
    try {
        database->SYSINFO_CheckCurrentDBVersion();
        FAIL() << "a database of version 7 was accepted";
    } catch (const EBorlexError& e) {
        // The number of the error is also the number of the first text in its message.
        EXPECT_EQ(e.WDError(), 8986);
        const QString name = database->DatabaseName();
        // Only the beginning is compared, since more text follows. The versions appear as 7.0 and
        // 6.0, the one found before the highest one accepted.
        EXPECT_TRUE(e.Message().startsWith(LocalizedStringFmt(8986, {name, u"7.0"_s, u"6.0"_s})))
            << e.Message().toStdString();
        // The two further texts are paragraphs of their own, divided by blank lines.
        EXPECT_TRUE(e.Message().contains(u"\r\n\r\n"_s + LocalizedString(8987) + u"\r\n\r\n"_s +
                                         LocalizedString(8988)));
    }
}

TEST_P(ProjectSchema, ANewVersionRowGetsTheNextFreeId)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    // Creates this one table only. A check of all system tables would also write a version row,
    // and this test needs the table without one.
    database->TABLES_CheckSystemTable(u"SYS_"_s, u"SYSINFO"_s, QString(), {}, tddl_CheckOrCreate);
    database->ExecuteSQL(u"INSERT INTO BORLEX_SYS_SYSINFO (INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL) "
                         "VALUES (5, 3, 'Other', 'x')"_s);
    database->SYSINFO_WriteDBVersion(2);
    // Id 5 is taken by the other row, so the version row gets 6. It is recognised by its type 1,
    // not by having the id 1.
    EXPECT_EQ(SysInfoRows(*database), (QStringList{u"5|3|Other|x"_s, u"6|1|Database version|2"_s}));
}

TEST_P(ProjectSchema, ObjectTypeTablesWithTheirCompanions)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    // Set before the tables are made, because it decides the length of the project id in the
    // default table.
    database->SetUniqueLocationID(true);
    TWClass_ObjectTypeDefinitions& definitions = *database->DatabaseOTD();
    AddTestObjectType(definitions, u"TESTOT"_s);
    TWClass_TableStructure* head = AddTestTable(definitions, u"TESTOT"_s, u"TSTHEAD"_s, 1);
    // Asks for a history table next to the object table of the head.
    head->Description()->SetHasHistory(true);
    AddTestTable(definitions, u"TESTOT"_s, u"TSTLAY"_s, 2);
    TWClass_TableStructure* classData = AddTestTable(definitions, u"TESTOT"_s, u"TSTCLS"_s, 2, 3);
    classData->Description()->SetIsClassData(true);
    // A listed table without a structure is passed over.
    definitions.FindObjectType(u"TESTOT"_s)->TableNames()->AddString(u"NOSUCH"_s);

    DatabaseTraceStart();
    database->TABLES_CheckObjectTypeLOCTables(u"TESTOT"_s);
    // The five are the object, default and history tables of TSTHEAD and the object tables of
    // TSTLAY and TSTCLS. TSTLAY has no default table, and NOSUCH adds nothing.
    EXPECT_EQ(TraceDDLStatements().filter(u"CREATE TABLE"_s).size(), 5);
    DatabaseTraceStop();

    EXPECT_EQ(TestTableColumns(*database, u"BORLEX_LOC_TSTHEAD"_s),
              (QStringList{u"PRJ_ID"_s, u"LOCID"_s, u"RECID"_s, u"TSTHF1"_s}));
    EXPECT_EQ(TestTableColumns(*database, u"BORLEX_DEF_TSTHEAD"_s),
              (QStringList{u"PRJ_ID"_s, u"LOCID"_s, u"RECID"_s, u"TSTHF1"_s}));
    // The history table has four columns of its own in front, followed by those of the object
    // table in the same order.
    EXPECT_EQ(TestTableColumns(*database, u"BORLEX_HIS_TSTHEAD"_s),
              (QStringList{u"HISID"_s, u"HISDATE"_s, u"HISTIME"_s, u"DB_USER"_s, u"PRJ_ID"_s, u"LOCID"_s,
                           u"RECID"_s, u"TSTHF1"_s}));
    EXPECT_EQ(TestTableColumns(*database, u"BORLEX_LOC_TSTLAY"_s).first(), u"PRJ_ID"_s);
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_DEF_TSTLAY"_s));
    // A table of class data gets the fixed columns WCLASSID and WCLASSDATA in place of the fields
    // its structure defines.
    EXPECT_EQ(TestTableColumns(*database, u"BORLEX_LOC_TSTCLS"_s),
              (QStringList{u"PRJ_ID"_s, u"LOCID"_s, u"RECID"_s, u"WCLASSID"_s, u"WCLASSDATA"_s}));

    // The default table keeps project ids of 30 characters for unique location ids.
    auto defaults = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    // Read back from the database, because the length of a column cannot be seen in the list of
    // names. The object table keeps the short project id of 6.
    database->CreateTabStructureFromTable(u"BORLEX_DEF_TSTHEAD"_s, *defaults);
    EXPECT_EQ(defaults->FieldDefs()->FieldDef(0)->Field_Len(), 30);
    auto objects = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    database->CreateTabStructureFromTable(u"BORLEX_LOC_TSTHEAD"_s, *objects);
    EXPECT_EQ(objects->FieldDefs()->FieldDef(0)->Field_Len(), 6);

    // The structures are back without the project id, their tables marked checked.
    EXPECT_EQ(head->FieldDefs()->GetFieldName(0), u"LOCID"_s);
    EXPECT_TRUE(head->FieldDefs()->FieldDef(0)->HasUniqueIndex());
    EXPECT_TRUE(head->StructurePhysicalChecked && head->DefaultTableChecked && head->HistoryTableChecked);
    EXPECT_TRUE(classData->ClassTableChecked);
    // Counts the columns of the class table: PRJ_ID, LOCID, RECID, WCLASSID and WCLASSDATA.
    EXPECT_EQ(classData->ClassTableFieldDefs()->Count(), 5);

    // A second check of the object type does nothing at all.
    DatabaseTraceStart();
    // The flags set by the first check are what lets this one skip the tables.
    database->TABLES_CheckObjectTypeLOCTables(u"TESTOT"_s);
    EXPECT_EQ(TraceDDLStatements(), QStringList());
    DatabaseTraceStop();

    // After a reset the tables are checked again, without DDL: they are there.
    database->ResetParams();
    // The definitions have to be filled again after the reset, and their new structures start out
    // unchecked. The flags tested at the end were therefore set by this second check.
    TWClass_ObjectTypeDefinitions& again = *database->DatabaseOTD();
    AddTestObjectType(again, u"TESTOT"_s);
    AddTestTable(again, u"TESTOT"_s, u"TSTHEAD"_s, 1)->Description()->SetHasHistory(true);
    database->SetUniqueLocationID(true);
    DatabaseTraceStart();
    database->TABLES_CheckObjectTypeLOCTables(u"TESTOT"_s);
    EXPECT_EQ(TraceDDLStatements(), QStringList());
    DatabaseTraceStop();
    EXPECT_TRUE(again.TableStructureByDescriptor(u"TSTHEAD"_s)->StructurePhysicalChecked);
    EXPECT_TRUE(again.TableStructureByDescriptor(u"TSTHEAD"_s)->DefaultTableChecked);
}

// Whether one of the indexes of the table covers the project id and the object number, in that order.
bool HasObjectIndex(TPJO_Database& database, const QString& table)
{
    const QStringList indexes = IndexDefinitions(database, table);
    return std::any_of(indexes.cbegin(), indexes.cend(), [](const QString& d) {
        // The pattern leaves out the closing bracket, so an index that goes on to RECID counts as
        // well.
        return d.contains(u"(PRJ_ID, LOCID"_s) || d.contains(u"(PRJ_ID,LOCID"_s);
    });
}

TEST_P(ProjectSchema, TablesOfObjectsHaveAnIndexOfProjectAndObjectAlsoInOlderDatabases)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    // Each database object holds definitions of its own, so the same type has to be added to every
    // one opened below, and again after a reset.
    const auto addType = [](TPJO_Database& into) {
        TWClass_ObjectTypeDefinitions& definitions = *into.DatabaseOTD();
        AddTestObjectType(definitions, u"TESTOT"_s);
        AddTestTable(definitions, u"TESTOT"_s, u"TSTHEAD"_s, 1);
        AddTestTable(definitions, u"TESTOT"_s, u"TSTLAY"_s, 2);
    };
    addType(*database);
    database->TABLES_CheckObjectTypeLOCTables(u"TESTOT"_s);
    const QStringList tables = {u"BORLEX_LOC_LOCREG"_s, u"BORLEX_LOC_FILREG"_s, u"BORLEX_LOC_PRBREG"_s,
                                u"BORLEX_LOC_TSTHEAD"_s, u"BORLEX_LOC_TSTLAY"_s};
    for (const QString& table : tables)
        EXPECT_TRUE(HasObjectIndex(*database, table)) << table.toStdString();
    // Where rows have record ids, the index goes on to them: a save finds its row at once.
    for (const QString& table : tables) {
        const QStringList indexes = IndexDefinitions(*database, table);
        const bool withRecordID = std::any_of(indexes.cbegin(), indexes.cend(), [](const QString& d) {
            return d.contains(u"LOCID, RECID)"_s) || d.contains(u"LOCID,RECID)"_s);
        });
        // LOCREG is the one table in the list whose index ends with LOCID. In the other four it
        // goes on to RECID.
        EXPECT_EQ(withRecordID, !table.endsWith(u"LOCREG"_s)) << table.toStdString();
    }
    // The default table of the master data is no table of objects.
    EXPECT_FALSE(HasObjectIndex(*database, u"BORLEX_DEF_TSTHEAD"_s));

    // A database made before the index existed.
    for (const QString& table : tables)
        database->ExecuteSQL(
            u"DROP INDEX "_s +
            database->WDO_QuoteName(table + (table.endsWith(u"LOCREG"_s) ? u"_PRJLOC"_s : u"_PRJLOCREC"_s)));
    // Confirms that the drops worked, or the rest of the test would prove nothing. They name the
    // indexes by table and suffix, _PRJLOC for LOCREG and _PRJLOCREC for the others, and so depend
    // on that naming.
    for (const QString& table : tables)
        ASSERT_FALSE(HasObjectIndex(*database, table)) << table.toStdString();

    // Opened read-only, its check writes nothing.
    {
        // Another object on the same database, with nothing registered yet, so its checks really
        // look at the tables. The block ends its life before the next one is opened.
        BORLEX_OPEN_TEST_DATABASE_AS(readOnly, TPJO_Database, GetParam(), FDir.path());
        readOnly->SetReadOnly();
        DatabaseTraceStart();
        readOnly->TABLES_CheckSystemTables(false);
        addType(*readOnly);
        readOnly->TABLES_CheckObjectTypeLOCTables(u"TESTOT"_s);
        EXPECT_EQ(TraceDDLStatements(), QStringList());
        DatabaseTraceStop();
    }
    // Seen through the first database object, so this tests what is in the database and not what
    // the read-only object believes.
    for (const QString& table : tables)
        EXPECT_FALSE(HasObjectIndex(*database, table)) << table.toStdString();

    // Its next open makes the index, once.
    BORLEX_OPEN_TEST_DATABASE_AS(reopened, TPJO_Database, GetParam(), FDir.path());
    DatabaseTraceStart();
    reopened->TABLES_CheckSystemTables(false);
    addType(*reopened);
    reopened->TABLES_CheckObjectTypeLOCTables(u"TESTOT"_s);
    // One new index for each of the five tables. Letter case is ignored, so the filter does not
    // depend on how the statement is spelled.
    EXPECT_EQ(TraceDDLStatements().filter(u"CREATE INDEX"_s, Qt::CaseInsensitive).size(), tables.size());
    DatabaseTraceStop();
    for (const QString& table : tables)
        EXPECT_TRUE(HasObjectIndex(*database, table)) << table.toStdString();
    // After the reset the tables are checked once more in full, and the indexes made a moment ago
    // must be recognised and not created again.
    reopened->ResetParams();
    addType(*reopened);
    DatabaseTraceStart();
    reopened->TABLES_CheckSystemTables(false);
    reopened->TABLES_CheckObjectTypeLOCTables(u"TESTOT"_s);
    EXPECT_EQ(TraceDDLStatements(), QStringList());
    DatabaseTraceStop();
}

TEST_P(ProjectSchema, AnObjectTableThatDoesNotFitFailsAndTheDefinitionsStayClean)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    // The table exists before the check but lacks LOCID and the other fields of the head, so it
    // cannot serve as its object table.
    database->ExecuteSQL(u"CREATE TABLE BORLEX_LOC_TSTHEAD (PRJ_ID VARCHAR(6), OTHER INTEGER)"_s);
    TWClass_ObjectTypeDefinitions& definitions = *database->DatabaseOTD();
    AddTestObjectType(definitions, u"TESTOT"_s);
    TWClass_TableStructure* head = AddTestTable(definitions, u"TESTOT"_s, u"TSTHEAD"_s, 1);
    EXPECT_THROW(database->TABLES_CheckObjectTypeLOCTables(u"TESTOT"_s), EBorlexError);
    // The project id put in front for the check has to be taken out even when the check throws.
    EXPECT_EQ(head->FieldDefs()->GetFieldName(0), u"LOCID"_s);
    // Were the table marked as checked, a later check would pass over it and hide the mismatch.
    EXPECT_FALSE(head->StructurePhysicalChecked);
}

TEST_P(ProjectSchema, LayerQueryTables)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    // Checked, not created, when a database opens.
    database->LAYERQUERIES_CheckTables(false);
    // The check alone creates nothing, and while the tables are missing the list of executed
    // queries is null instead of an error.
    EXPECT_FALSE(database->HasWLQTabs);
    EXPECT_EQ(database->LAYERQUERIES_GetExecutedQueries(), nullptr);

    database->LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
    EXPECT_TRUE(database->HasWLQTabs);
    for (const QString& table : {u"BORLEX_WLQ_EXECUTE"_s, u"BORLEX_WLQ_RESDESC"_s, u"BORLEX_WLQ_LAYER"_s})
        EXPECT_TRUE(TestTableExists(*database, table)) << table.toStdString();
    // Two queries with rows in all three tables, so that deleting 3 can be seen to leave the rows
    // of 4 alone.
    for (int id : {3, 4}) {
        const QString n = QString::number(id);
        database->ExecuteSQL(u"INSERT INTO BORLEX_WLQ_EXECUTE (WLQ_ID, WLQ_NAME) VALUES ("_s + n + u", 'Q"_s +
                             n + u"')"_s);
        database->ExecuteSQL(u"INSERT INTO BORLEX_WLQ_RESDESC (WLQ_ID, RES_ID) VALUES ("_s + n + u", 1)"_s);
        database->ExecuteSQL(u"INSERT INTO BORLEX_WLQ_LAYER (PRJ_ID, LOCID, WLQ_ID) VALUES ('ABC123', 1, "_s +
                             n + u")"_s);
    }
    // The caller owns the returned table, one row for each executed query.
    std::unique_ptr<TWClass_Table> executed = database->LAYERQUERIES_GetExecutedQueries();
    ASSERT_NE(executed, nullptr);
    EXPECT_EQ(executed->RecordCount(), 2);

    database->LAYERQUERIES_DeleteExecutedQuery(3);
    for (const QString& table : {u"WLQ_EXECUTE"_s, u"WLQ_RESDESC"_s, u"WLQ_LAYER"_s}) {
        QStringList ids;
        database->ReadFieldValues(u"BORLEX_"_s + table, u"WLQ_ID"_s, QString(), false, &ids, true, true);
        EXPECT_EQ(ids, QStringList{u"4"_s}) << table.toStdString();
    }

    // An open checks the tables without failing when they are not there.
    database->ResetParams();
    database->LAYERQUERIES_CheckTables(false);
    EXPECT_TRUE(database->HasWLQTabs);
    database->ResetParams();
    database->LAYERQUERIES_CheckTables(true);
    // The tables still exist, so it is the argument true that keeps the flag off after this reset.
    EXPECT_FALSE(database->HasWLQTabs);
}

TEST_P(ProjectSchema, ObjectDetailsFromTheSampleRegistry)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    int smpid = 0;
    // Object 1 has its own INVID and a point that occurs in two samples, object 2 only a point.
    // The sample ids run on, so the repeated INVID gives a row of its own.
    for (const char16_t* invid :
         {u"ABC1230001LOC000", u"ABC1230001BRG001", u"ABC1230001BRG001", u"ABC1230002BRG001"})
        database->ExecuteSQL(u"INSERT INTO BORLEX_MES_MESREG (SMPID, INVID) VALUES ("_s +
                             QString::number(++smpid) + u", '"_s + QString::fromUtf16(invid) + u"')"_s);
    database->INFO_PrepareObjectDetails();
    TWClass_ObjectDetails& measurements = *database->ObjectDetailsMeasurements();
    EXPECT_TRUE(measurements.Initialized);
    EXPECT_TRUE(measurements.HasObjectINVID(u"ABC123"_s, 1));
    EXPECT_TRUE(measurements.HasObject(u"ABC123"_s, 2));
    // Object 2 is known through BRG001, but no sample has an INVID for it that ends in 000.
    EXPECT_FALSE(measurements.HasObjectINVID(u"ABC123"_s, 2));
    // Without document tables the documents stay uninitialised.
    EXPECT_FALSE(database->ObjectDetailsDocuments()->Initialized);
}

TEST_P(ProjectSchema, SQLConditions)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    EXPECT_EQ(database->GetSQLPrjID(u"ABC123"_s), u"(PRJ_ID = 'ABC123')"_s);
    EXPECT_EQ(database->GetSQLPrjIDLOCID(u"ABC123"_s, 7), u"(PRJ_ID = 'ABC123') AND (LOCID = 7)"_s);
    // The six underscores each match one character in a LIKE pattern, so every type and number of
    // the object is found. The object number is padded to four digits, while 12345 below keeps its
    // five.
    EXPECT_EQ(database->GetSQLINVIDJoker(u"ABC123"_s, 7), u"'ABC1230007______'"_s);
    EXPECT_EQ(database->GetSQLINVIDJoker(u"ABC123"_s, 12345), u"'ABC12312345______'"_s);
    // A quote inside the project id is doubled, so it stays part of the text and does not end it.
    EXPECT_EQ(database->GetSQLPrjID(u"A'B"_s), u"(PRJ_ID = 'A''B')"_s);
}

TEST_P(ProjectSchema, StatusFlagPermissions)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    const struct
    {
        int32_t Flag;
        bool LocDataReadOnly, CanAddLoc, AllowPrjCreate, CanCopyProject, AllowDatTypMan, NeedUserRights;
    } cases[] = {
        {0, false, true, true, true, true, false},   {1, true, false, false, true, true, false},
        {2, true, false, false, true, true, false},  {4, false, false, false, true, true, false},
        {8, false, true, true, false, true, false},  {16, false, true, true, true, false, false},
        {32, false, true, false, true, true, false}, {64, false, true, true, true, true, true},
    };
    // Each flag replaces the one before instead of adding to it: after 1 and 2 made the data
    // read-only, the row for 4 expects it to be writable again.
    for (const auto& c : cases) {
        database->SetStatusFlag(c.Flag);
        EXPECT_EQ(database->LocDataReadOnly(), c.LocDataReadOnly) << c.Flag;
        EXPECT_EQ(database->ADCReadOnly(), c.LocDataReadOnly) << c.Flag;
        EXPECT_EQ(database->CanAddLoc(), c.CanAddLoc) << c.Flag;
        // Adding and deleting share one expected column, as do creating and deleting projects,
        // because each pair is allowed or refused together.
        EXPECT_EQ(database->CanDeleteLoc(), c.CanAddLoc) << c.Flag;
        EXPECT_EQ(database->AllowPrjCreate(), c.AllowPrjCreate) << c.Flag;
        EXPECT_EQ(database->AllowPrjDelete(), c.AllowPrjCreate) << c.Flag;
        EXPECT_EQ(database->CanCopyProject(), c.CanCopyProject) << c.Flag;
        EXPECT_EQ(database->AllowDatTypMan(), c.AllowDatTypMan) << c.Flag;
        EXPECT_EQ(database->NeedUserRights(), c.NeedUserRights) << c.Flag;
    }
    // Clears the last flag first, so that what follows comes from the read-only state alone.
    database->SetStatusFlag(0);
    database->SetReadOnly();
    EXPECT_TRUE(database->IsReadOnly());
    EXPECT_FALSE(database->HasDatTypes());
    EXPECT_TRUE(database->AllowWQ());
}

// Runs the tests above for each database the macro provides, which is why they avoid relying on
// the spelling of names or on row order.
BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(ProjectSchema);

} // namespace ProjectDatabaseSchemaTest
