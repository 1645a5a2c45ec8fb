/*
 * Checks how TWClass_WQQueryHelper works out the fields of tables, of result columns and of
 * user-written SQL against a real database. A test opens the database, builds a single query with
 * MakeRunQuery, names tables or a statement in it and hands it to the helper. The single query is
 * more than input: structures read for it stay with it, so a later call can be answered without
 * the database. The tests are parameterised and instantiated at the end for the query backends.
 */
#include "QueryDatabaseSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQUserSQL.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueryStructuresTest {

// Upper-cases each name because backends report unquoted column names in different case
// (PostgreSQL folds them to lower case). Field order is kept, so a comparison checks the order
// too.
QStringList FieldNames(const TWClass_FieldDefs& fields)
{
    QStringList names;
    for (qsizetype f = 0; f < fields.Count(); ++f)
        names.append(fields.FieldDef(f)->Field_Name().toUpper());
    return names;
}

using QueryStructures = QueryDatabaseTest;

TEST_P(QueryStructures, ATableOfAnUnknownDataTypeIsReadAsTheDatabaseHasItOnce)
{
    BORLEX_OPEN_QUERY_DATABASE();
    Database().ExecuteSQL(u"CREATE TABLE BORLEX_MES_ABCTAB01 (INVID VARCHAR(16), LEVEL1 FLOAT)"_s);
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_mes, wqsqt_UserTemplate, single);
    single->Tables()->AddTable(u"BORLEX_MES_ABCTAB01"_s);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    QString code;
    QString name;
    ASSERT_TRUE(builder->ResolveTableStructure(&Database(), *single, *structure, code, name,
                                               u"BORLEX_MES_ABCTAB01"_s));
    // No data type ABC is set up in this test, so the code has to come from the table name:
    // BORLEX_MES_ABCTAB01 without BORLEX_MES_ in front and TAB01 at the end.
    EXPECT_EQ(code, u"ABC"_s);
    EXPECT_EQ(name, u"BORLEX_MES_ABCTAB01"_s);
    EXPECT_EQ(FieldNames(*structure->FieldDefs()), QStringList({u"INVID"_s, u"LEVEL1"_s}));
    // The structure is kept by the single query: the table is no longer asked.
    Database().ExecuteSQL(u"DROP TABLE BORLEX_MES_ABCTAB01"_s);
    auto again = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    // The name is in lower case this time, so the kept structure must be found regardless of case;
    // a miss would go to the dropped table and fail.
    ASSERT_TRUE(builder->TableStructureNeeded(&Database(), *single, *again, code, u"borlex_mes_abctab01"_s));
    EXPECT_EQ(FieldNames(*again->FieldDefs()), QStringList({u"INVID"_s, u"LEVEL1"_s}));
    // Another single query reads the table again, and the database error passes on.
    TWClass_WQSingleQuery* other = nullptr;
    // The builder is the same as before and only the single query is new, which shows that the
    // structure was kept with the query and not with the builder.
    auto second = MakeRunQuery(wqqrt_mes, wqsqt_UserTemplate, other);
    EXPECT_THROW(builder->TableStructureNeeded(&Database(), *other, *again, code, u"BORLEX_MES_ABCTAB01"_s),
                 EBorlexError);
}

TEST_P(QueryStructures, ResultColumnsFindTheirFields)
{
    BORLEX_OPEN_QUERY_DATABASE();
    Database().ExecuteSQL(u"CREATE TABLE BORLEX_TST_ONE (A VARCHAR(10), B VARCHAR(10))"_s);
    Database().ExecuteSQL(u"CREATE TABLE BORLEX_TST_TWO (C VARCHAR(10), B FLOAT)"_s);
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    single->Tables()->AddTables({u"BORLEX_TST_ONE"_s, u"BORLEX_TST_TWO"_s});
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    // Columns as a database names them: a bare name, and a repeated one made unique.
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& columns = *result->TableStructure()->FieldDefs();
    // All five columns start as text, so a numeric type found later can only have been taken over
    // from the table's own field.
    for (const QString& column : {u"A"_s, u"B"_s, u"C"_s, u"B_1"_s, u"X"_s})
        columns.AddTextFieldDef(column, 20, column);
    // No field list is passed, so owners are found by name alone. B is in both tables and goes to
    // the first, BORLEX_TST_ONE; B_1 goes to the B of BORLEX_TST_TWO; X is in neither and keeps
    // its bare name.
    builder->PrepareResultFields(&Database(), *single, u":"_s, QString(), prfo_RenameColumns, *result);
    EXPECT_EQ(FieldNames(columns), QStringList({u"BORLEX_TST_ONE:A"_s, u"BORLEX_TST_ONE:B"_s,
                                                u"BORLEX_TST_TWO:C"_s, u"BORLEX_TST_TWO:B"_s, u"X"_s}));
    // Columns 1 and 3 are both called B but have different owners: the VARCHAR of BORLEX_TST_ONE
    // gives C, the FLOAT of BORLEX_TST_TWO gives N.
    EXPECT_EQ(columns.FieldDef(1)->Field_TypeC(), u'C');
    EXPECT_EQ(columns.FieldDef(3)->Field_TypeC(), u'N');

    // Field types of conditions: an aggregate is text.
    EXPECT_EQ(builder->GetQueryFieldType(&Database(), *single, u"BORLEX_TST_TWO.B"_s), brlxft_Double);
    EXPECT_EQ(builder->GetQueryFieldType(&Database(), *single, u"max(BORLEX_TST_TWO.B)"_s), brlxft_Text);
    // A field the table does not have is answered with text as well, not with an error.
    EXPECT_EQ(builder->GetQueryFieldType(&Database(), *single, u"BORLEX_TST_TWO.NOTHERE"_s), brlxft_Text);
}

TEST_P(QueryStructures, ATimeStampDataTypeMakesTheSampleDateATimeStamp)
{
    BORLEX_OPEN_QUERY_DATABASE();
    auto* dataType = Measurements().DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(u"WAS"_s);
    dataType->SetOption(TWClass_MeasurementDataType::dtopt_UseTimpStamp, true);
    ASSERT_TRUE(dataType->INFO_UseTimeStamp());
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_mes, wqsqt_UserTemplate, single);
    single->Tables()->AddTables({u"BORLEX_MES_MESREG"_s, u"BORLEX_MES_WASTAB01"_s});
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& columns = *result->TableStructure()->FieldDefs();
    columns.AddTextFieldDef(u"SMPID"_s, 20, u"SMPID"_s);
    columns.AddDateFieldDef(u"SMPDATE"_s, u"SMPDATE"_s);
    builder->PrepareResultFields(&Database(), *single, u":"_s,
                                 u"BORLEX_MES_WASTAB01.SMPID, BORLEX_MES_MESREG.SMPDATE"_s,
                                 prfo_RenameColumns, *result);
    // The table of a known data type is shown by its code, WAS, while the register keeps its full
    // table name.
    EXPECT_EQ(FieldNames(columns), QStringList({u"WAS:SMPID"_s, u"BORLEX_MES_MESREG:SMPDATE"_s}));
    // The column was added as a plain date and belongs to the register table; the option of the
    // data type WAS, whose table is in the same query, turns it into a time stamp.
    EXPECT_EQ(columns.FieldDef(1)->FieldTypeType(), brlxft_TimeStamp);

    // Without time stamps the date stays a date.
    dataType->SetOption(TWClass_MeasurementDataType::dtopt_UseTimpStamp, false);
    // A new result table is needed here, because the columns of the first one are already renamed
    // and retyped.
    auto plain = TW_Borlex::CreateRoot<TWClass_Table>();
    plain->TableStructure()->FieldDefs()->AddTextFieldDef(u"SMPID"_s, 20, u"SMPID"_s);
    plain->TableStructure()->FieldDefs()->AddDateFieldDef(u"SMPDATE"_s, u"SMPDATE"_s);
    builder->PrepareResultFields(&Database(), *single, u":"_s,
                                 u"BORLEX_MES_WASTAB01.SMPID, BORLEX_MES_MESREG.SMPDATE"_s,
                                 prfo_RenameColumns, *plain);
    EXPECT_EQ(plain->TableStructure()->FieldDefs()->FieldDef(1)->FieldTypeType(), brlxft_Date);
}

TEST_P(QueryStructures, AUserStatementIsReadForItsColumnsWithoutRows)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserSQL, single);
    // A condition such as LOCID > %NUMERICPARAM2 is not SQL that a database accepts, so the helper
    // has to deal with the placeholders before it can ask for the columns.
    single->UserSQL()->SetSQL(
        u"SELECT LOCREG.PRJ_ID, LOCREG.LONGNAME AS NAME FROM BORLEX_LOC_LOCREG LOCREG WHERE "
        "LOCREG.LONGNAME = '%STRINGPARAM1' AND LOCREG.LOCID > %NUMERICPARAM2 AND "
        "LOCREG.PRJ_ID = '$PRJID$'"_s);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    ASSERT_TRUE(builder->GetUserSQLStructure(&Database(), *single, *structure));
    // The alias counts: LONGNAME AS NAME is listed as NAME.
    EXPECT_EQ(FieldNames(*structure->FieldDefs()), QStringList({u"PRJ_ID"_s, u"NAME"_s}));
    // The tree of the user's statement lists those columns.
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    builder->BuildTableParameters(&Database(), *single, *tree, 0);
    ASSERT_EQ(tree->Items()->Count(), 1);
    EXPECT_EQ(tree->Items()->Node(0)->Items()->Count(), 2);
}

BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(QueryStructures);

} // namespace QueryStructuresTest
