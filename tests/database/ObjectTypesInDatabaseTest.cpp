/*
 * Checks how object type definitions travel between memory and the four system tables LOCTYPES,
 * LOCTABS, LOCTABTY and LOCSTRS of a project database. Most tests create the system tables, write
 * types from an in-memory source and then load them into the definitions the database object
 * holds. ResetParams comes before such a load, so that the result is from the tables and not from
 * earlier state. Other tests damage the rows by SQL and expect the load to fail with a chain of
 * errors, or go through registration, a read-only database and the correction of OENRMLOC object
 * ids.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectTypesInDatabaseTest {

// Two object types of the system library form: TESTA with the head table TSTHEAD and the layer
// table TSTLAY, TESTB sharing TSTHEAD and adding TSTBLAY.
std::unique_ptr<TWClass_ObjectTypeDefinitions> SourceDefinitions()
{
    // The caller owns the definitions. Tests compare against them after a write, so the write must
    // leave them unchanged.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    AddTestObjectType(*definitions, u"TESTA"_s)->SetVersionStr(u"2.1"_s);
    AddTestTable(*definitions, u"TESTA"_s, u"TSTHEAD"_s, 1);
    AddTestTable(*definitions, u"TESTA"_s, u"TSTLAY"_s, 2, 2);
    // TESTB gets TSTHEAD by name only. The structure that TESTA brought in serves both types,
    // which is why the tests expect it to be described once.
    AddTestObjectType(*definitions, u"TESTB"_s)->TableNames()->AddString(u"TSTHEAD"_s);
    AddTestTable(*definitions, u"TESTB"_s, u"TSTBLAY"_s, 2);
    return definitions;
}

// Returns -1 when the query gives no value at all, which keeps that apart from an empty table with
// 0. The condition goes into the statement as it is, so callers write their own quotes around
// texts.
int32_t RowCount(TPJO_Database& database, const QString& table, const QString& condition = QString())
{
    QStringList values;
    database.GetValueListUserSQL(u"SELECT COUNT(*) FROM "_s + table +
                                     (condition.isEmpty() ? QString() : u" WHERE "_s + condition),
                                 values);
    return values.isEmpty() ? -1 : values.first().toInt();
}

// The lines of the error and the errors it was chained to.
QStringList ErrorLines(const std::exception& e)
{
    QStringList lines;
    GetErrorMessages(e, lines);
    return lines;
}

// Looks for the text anywhere inside a line and with exact case, so a test can name just the
// telling part of a message.
bool HasLine(const QStringList& lines, const QString& text)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString& line) { return line.contains(text); });
}

using ObjectTypesInDatabase = ProjectDatabaseTest;

TEST_P(ObjectTypesInDatabase, WrittenAndReadBack)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    // With true, missing system tables are created. With false they are only checked, and the
    // check registers their structures for later reads.
    database->TABLES_CheckSystemTables(true);
    // -1 means that the column is missing. Without it, the version compared further down could not
    // have been stored.
    ASSERT_NE(database->LOCTYPESField_GENVERS(), -1);
    auto source = SourceDefinitions();
    database->LOCTYPE_AddToDatabase(u"TESTA"_s, *source);
    database->LOCTYPE_AddToDatabase(u"TESTB"_s, *source);
    // An object type the source does not hold writes nothing.
    database->LOCTYPE_AddToDatabase(u"NOSUCH"_s, *source);

    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTYPES"_s), 2);
    // One row for each pair of type and table: TESTA with TSTHEAD and TSTLAY, TESTB with TSTHEAD
    // and TSTBLAY.
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTABS"_s), 4);
    // The shared head table is described once, its fields behind the project id.
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTABTY"_s), 3);
    // The extra row is PRJ_ID, which the written description has and the structure in memory does
    // not.
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCSTRS"_s, u"TAB_DESC = 'TSTHEAD'"_s),
              source->TableStructureByDescriptor(u"TSTHEAD"_s)->FieldDefs()->Count() + 1);
    EXPECT_EQ(
        RowCount(*database, u"BORLEX_SYS_LOCSTRS"_s, u"TAB_DESC = 'TSTHEAD' AND FIELD_NAME = 'PRJ_ID'"_s), 1);
    // The written rows keep numbers without the negative option; the source is as it was.
    const TWClass_FieldDefs& sourceHead = *source->TableStructureByDescriptor(u"TSTHEAD"_s)->FieldDefs();
    EXPECT_EQ(sourceHead.GetFieldName(0), u"LOCID"_s);
    EXPECT_TRUE(sourceHead.FieldDef(0)->HasUniqueIndex());
    EXPECT_TRUE(database->LOCTYPE_IsInDatabase(u"TESTB"_s));
    EXPECT_FALSE(database->LOCTYPE_IsInDatabase(u"TESTC"_s));

    // The database object forgets what it knew, then registers the existing tables, then loads. In
    // this order the definitions below can only come from the stored rows.
    database->ResetParams();
    database->TABLES_CheckSystemTables(false);
    database->LOCTYPE_LoadSystemDataBorlexDB();
    TWClass_ObjectTypeDefinitions& loaded = *database->DatabaseOTD();
    const TWClass_ObjectType* a = loaded.FindObjectType(u"TESTA"_s);
    const TWClass_ObjectType* b = loaded.FindObjectType(u"TESTB"_s);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->VersionStr(), u"2.1"_s);
    EXPECT_EQ(a->DisplayNameCLDefault(), u"TESTA name"_s);
    // The text ends each name with a line break and keeps the order of the tables, so the head
    // table has to come back first.
    EXPECT_EQ(a->TableNames()->Text(), u"TSTHEAD\r\nTSTLAY\r\n"_s);
    EXPECT_EQ(b->TableNames()->Text(), u"TSTHEAD\r\nTSTBLAY\r\n"_s);
    const TWClass_TableStructure* head = loaded.TableStructureByDescriptor(u"TSTHEAD"_s);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Description()->Tab_Type(), 1);
    // The counts are equal only if the load leaves out the PRJ_ID row again. The assertion also
    // keeps the index in the loop valid for both structures.
    ASSERT_EQ(head->FieldDefs()->Count(), sourceHead.Count());
    for (qsizetype i = 0; i < sourceHead.Count(); ++i)
        EXPECT_EQ(head->FieldDefs()->GetFieldName(i), sourceHead.GetFieldName(i)) << i;
    // The object id of a head table gets its unique index back.
    EXPECT_TRUE(head->FieldDefs()->FieldDef(0)->HasUniqueIndex());
    const TWClass_TableStructure* layer = loaded.TableStructureByDescriptor(u"TSTLAY"_s);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->FieldDefs()->GetFieldName(0), u"LOCID"_s);
    EXPECT_EQ(layer->FieldDefs()->Count(),
              source->TableStructureByDescriptor(u"TSTLAY"_s)->FieldDefs()->Count());
}

TEST_P(ObjectTypesInDatabase, WithoutTheVersionColumn)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    // The object-type table of an older database, read and written before any check added the
    // version column.
    database->ExecuteSQL(u"DROP TABLE BORLEX_SYS_LOCTYPES"_s);
    // The new table has three columns and no GEN_VERS, so writing and loading both have to do
    // without it.
    database->ExecuteSQL(
        u"CREATE TABLE BORLEX_SYS_LOCTYPES (GEN_DESC VARCHAR(8), GEN_NAME VARCHAR(120), GEN_OPT INTEGER)"_s);
    // Drops the column positions known from the first check. Otherwise the position of GEN_VERS in
    // the dropped table could still be in use.
    database->ResetParams();
    EXPECT_EQ(database->LOCTYPESField_GENVERS(), -1);
    auto source = SourceDefinitions();
    database->LOCTYPE_AddToDatabase(u"TESTA"_s, *source);
    database->LOCTYPE_LoadSystemDataBorlexDB();
    const TWClass_ObjectType* a = database->DatabaseOTD()->FindObjectType(u"TESTA"_s);
    ASSERT_NE(a, nullptr);
    // The version is not stored: the object type keeps the version of a new one.
    EXPECT_EQ(a->VersionStr(), TW_Borlex::CreateRoot<TWClass_ObjectType>()->VersionStr());
    // Makes sure the comparison before it proves something: if a new object type started with 2.1
    // itself, a stored version could not be told from a default one.
    EXPECT_NE(a->VersionStr(), u"2.1"_s);
}

TEST_P(ObjectTypesInDatabase, BrokenReferencesFailTheLoad)
{
    // Each statement breaks one link in the chain from types to type tables to table descriptions
    // to fields, or repeats a type. The text is what the load has to report for it.
    const struct
    {
        const char16_t* Sql;
        const char16_t* Text;
    } cases[] = {
        {u"INSERT INTO BORLEX_SYS_LOCTABS (GEN_DESC, TAB_DESC) VALUES ('GHOST', 'TSTHEAD')",
         u"The table LOCTABS contains entries in the column GEN_DESC, that are missing in the table "
         u"LOCTYPES"},
        {u"INSERT INTO BORLEX_SYS_LOCTYPES (GEN_DESC, GEN_NAME, GEN_OPT) VALUES ('LONELY', 'x', 0)",
         u"The table LOCTYPES contains entries in the column GEN_DESC, that are missing in the table "
         u"LOCTABS"},
        {u"INSERT INTO BORLEX_SYS_LOCTYPES (GEN_DESC, GEN_NAME, GEN_OPT) VALUES ('TESTA', 'twice', 0)",
         u"GEN_DESC"},
        {u"INSERT INTO BORLEX_SYS_LOCTABTY (TAB_DESC, TAB_NAME, TAB_TYPE, TAB_OPT, TAB_TRC) "
         u"VALUES ('ORPHAN', 'x', 2, 0, 0)",
         u"The table LOCTABTY contains entries in the column TAB_DESC, that are missing in the table  "
         u"LOCTABS"},
        {u"INSERT INTO BORLEX_SYS_LOCSTRS (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_CNT) "
         u"VALUES ('ORPHAN', 'F', 'C', 1)",
         u"The table LOCSTRS contains entries in the column TAB_DESC, that are missing in the table  "
         u"LOCTABTY"},
    };
    // Every case goes through the open, the creation of the tables and the writing of TESTA again.
    // A broken row left over from the case before could stop the load first, with a different
    // message.
    for (const auto& c : cases) {
        const QString sql = QString::fromUtf16(c.Sql);
        BORLEX_OPEN_PROJECT_DATABASE(database);
        database->TABLES_CheckSystemTables(true);
        auto source = SourceDefinitions();
        database->LOCTYPE_AddToDatabase(u"TESTA"_s, *source);
        // The bad row is added to a valid TESTA, so it is the only reason for the load to fail.
        database->ExecuteSQL(sql);
        database->ResetParams();
        database->TABLES_CheckSystemTables(false);
        try {
            database->LOCTYPE_LoadSystemDataBorlexDB();
            // Records the failure and lets the loop go on, where FAIL would leave the test and
            // skip the remaining cases.
            ADD_FAILURE() << "loaded after " << sql.toStdString();
        } catch (const EBorlexError& e) {
            const QStringList lines = ErrorLines(e);
            // The particular cause and the general message are different lines of one error chain,
            // so both are looked for. For the repeated type only the column name is expected.
            EXPECT_TRUE(HasLine(lines, QString::fromUtf16(c.Text))) << lines.join(u" | "_s).toStdString();
            EXPECT_TRUE(HasLine(lines, u"The system tables for object type definition could not be read."_s))
                << lines.join(u" | "_s).toStdString();
        }
    }
}

TEST_P(ObjectTypesInDatabase, AnEmptyTableReferenceIsInvalid)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    auto source = SourceDefinitions();
    database->LOCTYPE_AddToDatabase(u"TESTA"_s, *source);
    // A second object type whose only table row names no table.
    database->ExecuteSQL(
        u"INSERT INTO BORLEX_SYS_LOCTYPES (GEN_DESC, GEN_NAME, GEN_OPT) VALUES ('EMPTYREF', 'x', 0)"_s);
    // EMPTYREF now has a row in both tables, so neither of the checks for missing types applies
    // and the load gets as far as the empty reference.
    database->ExecuteSQL(u"INSERT INTO BORLEX_SYS_LOCTABS (GEN_DESC, TAB_DESC) VALUES ('EMPTYREF', '')"_s);
    database->ResetParams();
    database->TABLES_CheckSystemTables(false);
    try {
        database->LOCTYPE_LoadSystemDataBorlexDB();
        ADD_FAILURE() << "loaded";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        EXPECT_TRUE(HasLine(lines, u"An entry to EMPTYREF contains an invalid reference."_s))
            << lines.join(u" | "_s).toStdString();
        EXPECT_TRUE(HasLine(lines, u"The system tables for object type definition could not be read."_s));
    }
}

TEST_P(ObjectTypesInDatabase, RegisteringAnObjectType)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    auto source = SourceDefinitions();
    const TObjectTypeRegisterOptions quiet = TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries;
    // The result counts what was newly registered: 1 for the first call, 0 for the second, which
    // finds TESTA present and writes no further row.
    EXPECT_EQ(database->LOCTYPE_Register(u"TESTA"_s, source.get(), {}, {}, quiet), 1);
    EXPECT_TRUE(database->DatabaseOTD()->HasObjectType(u"TESTA"_s));
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTYPES"_s), 1);
    EXPECT_EQ(database->LOCTYPE_Register(u"TESTA"_s, source.get(), {}, {}, quiet), 0);
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTYPES"_s), 1);

    try {
        // The source does hold TESTB, but with otrop_MustExist the type has to be in the project
        // already, so it is refused instead of being added.
        database->LOCTYPE_Register(u"TESTB"_s, source.get(), {}, {},
                                   quiet | TObjectTypeRegisterOption::otrop_MustExist);
        ADD_FAILURE() << "registered";
    } catch (const EBorlexError& e) {
        const QStringList lines = ErrorLines(e);
        EXPECT_TRUE(HasLine(lines, u"The object type definition TESTB is not defined in the project."_s))
            << lines.join(u" | "_s).toStdString();
        EXPECT_TRUE(HasLine(lines, u"The object type TESTB could not be added to the project."_s));
    }
    // Absent from the source as well.
    try {
        database->LOCTYPE_Register(u"TESTC"_s, source.get(), {}, {}, quiet);
        ADD_FAILURE() << "registered";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(HasLine(ErrorLines(e), u"The object type TESTC is not defined in the system."_s));
    }
    // Neither of the two failed registrations may leave a row behind, so TESTA is still the only
    // type.
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTYPES"_s), 1);

    // Another program added TESTB meanwhile: it is read from the database, not written again.
    database->LOCTYPE_AddToDatabase(u"TESTB"_s, *source);
    // Resets the definitions in memory, so the registration below has to go to the tables to learn
    // of TESTB.
    database->DatabaseOTD()->ResetProperties();
    // No source is needed and otrop_MustExist is satisfied, because the type is found in the
    // tables. The result is 1, since it is new to the definitions in memory.
    EXPECT_EQ(database->LOCTYPE_Register(u"TESTB"_s, nullptr, {}, {},
                                         quiet | TObjectTypeRegisterOption::otrop_MustExist),
              1);
    EXPECT_TRUE(database->DatabaseOTD()->HasObjectType(u"TESTA"_s));
    EXPECT_TRUE(database->DatabaseOTD()->HasObjectType(u"TESTB"_s));
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTYPES"_s), 2);
}

TEST_P(ObjectTypesInDatabase, ARefusedWriteChangesNothing)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    auto source = SourceDefinitions();
    // Has to follow the creation of the system tables, which needs a database that can be written
    // to.
    database->SetReadOnly();
    EXPECT_THROW(database->LOCTYPE_AddToDatabase(u"TESTA"_s, *source), EBorlexError);
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTYPES"_s), 0);
    // The failed write must not leave PRJ_ID as the first field of the source, or the next use of
    // these definitions would start from a wrong structure.
    EXPECT_EQ(source->TableStructureByDescriptor(u"TSTHEAD"_s)->FieldDefs()->GetFieldName(0), u"LOCID"_s);
}

TEST_P(ObjectTypesInDatabase, OENRMLOCObjectIdsGetTheirInvestigationType)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    AddTestObjectType(*source, u"OENRMLOC"_s);
    // The head table starts with LOC, so that the change to BRG at the end is visible.
    AddTestTable(*source, u"OENRMLOC"_s, u"OENSTAMM"_s, 1)->Description()->SetTab_InvestigationType(u"LOC"_s);
    database->LOCTYPE_AddToDatabase(u"OENRMLOC"_s, *source);
    // Counts along with the numbers inside the INVIDs. The first two lack the three type letters,
    // the third has them, and the fourth ends in two digits only, so just the first two fit the
    // correction.
    int locid = 0;
    for (const char16_t* invid : {u"ABCDEF0001000", u"ABCDEF0002000", u"ABCDEF0003LOC000", u"ABCDEF000400"})
        database->ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, INVID) VALUES ('ABCDEF', "_s +
                             QString::number(++locid) + u", '"_s + QString::fromUtf16(invid) + u"')"_s);
    // Without the object type nothing changes.
    database->LOCTYPE_CorrectOENRMLOC();
    EXPECT_EQ(RowCount(*database, u"BORLEX_LOC_LOCREG"_s, u"INVID = 'ABCDEF0001000'"_s), 1);

    // OENRMLOC was so far only in the tables. Loading it into the definitions is what lets the
    // second call of the correction act.
    database->ResetParams();
    database->TABLES_CheckSystemTables(false);
    database->LOCTYPE_LoadSystemDataBorlexDB();
    database->LOCTYPE_CorrectOENRMLOC();
    QStringList invids;
    database->ReadFieldValues(u"BORLEX_LOC_LOCREG"_s, u"INVID"_s, QString(), false, &invids, true, true);
    // Sorted so that the comparison does not depend on the order in which the rows are read.
    // ABCDEF0001000 has become ABCDEF0001BRG000, and the last two are as they were.
    invids.sort();
    EXPECT_EQ(invids, (QStringList{u"ABCDEF0001BRG000"_s, u"ABCDEF0002BRG000"_s, u"ABCDEF0003LOC000"_s,
                                   u"ABCDEF000400"_s}));
    EXPECT_EQ(RowCount(*database, u"BORLEX_SYS_LOCTABTY"_s, u"TAB_DESC = 'OENSTAMM' AND INV_TYPE = 'BRG'"_s),
              1);
    // The type has to change in the loaded definitions too, not just in the table row, or the two
    // would disagree until the next load.
    EXPECT_EQ(database->DatabaseOTD()
                  ->TableStructureByDescriptor(u"OENSTAMM"_s)
                  ->Description()
                  ->Tab_InvestigationType(),
              u"BRG"_s);
}

// Tests written with TEST_P run only through an instantiation, so without this line none of the
// tests above would be run.
BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(ObjectTypesInDatabase);

} // namespace ObjectTypesInDatabaseTest
