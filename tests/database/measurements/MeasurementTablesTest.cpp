/*
 * Checks how the measurement tables are made, loaded, rejected and extended. Data types are built
 * in a description in memory and added to a prepared database; a second connection to the same
 * place then shows what the tables alone can tell. The trace for DDL statements proves that
 * repeated checks change nothing. A parameterised fixture breaks the system tables with one
 * statement per case and compares the chained error texts.
 * TheRegisterIsExtendedOnceForIdentifiersAndComplexes follows the register from its plain form to
 * the extended one.
 */
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TW_DatabaseTrace.h"

#include "schema/fields/TW_FieldDef.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace MeasurementTablesTest {

// Takes the short table name and puts the BORLEX_MES_ prefix in front, so "ABCTAB01" asks for the
// columns of BORLEX_MES_ABCTAB01.
QStringList Columns(TPJO_Database& database, const QString& table)
{
    return TestTableColumns(database, u"BORLEX_MES_"_s + table);
}

// The index definitions of the table, upper case, without quotes.
QStringList IndexTexts(TPJO_Database& database, const QString& table)
{
    QStringList texts;
    QString sql;
    // Each provider keeps its index data elsewhere and in another form, so callers have to look
    // for parts of the text and not compare whole lines.
    switch (database.ProviderType()) {
    case ProviderType_PostGre:
        // PostgreSQL folds unquoted names to lower case, and the comparison with tablename is
        // case-sensitive.
        sql = u"SELECT indexdef FROM pg_indexes WHERE tablename = '"_s + table.toLower() + u'\'';
        break;
    case ProviderType_MySQL:
        // MySQL offers no definition text here, so one line per indexed column is built from index
        // name and column name. The sort by SEQ_IN_INDEX keeps the columns in their order within
        // the index.
        sql = u"SELECT CONCAT(INDEX_NAME, ' ', COLUMN_NAME) FROM information_schema.STATISTICS WHERE "
              "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '"_s +
              table.toLower() + u"' ORDER BY INDEX_NAME, SEQ_IN_INDEX"_s;
        break;
    default:
        sql = u"SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = '"_s + table + u'\'';
        break;
    }
    database.GetValueListUserSQL(sql, texts);
    // Upper case and no quotes make the three dialects searchable with the same words. A
    // PostgreSQL ending such as (invid, smpdate) becomes (INVID, SMPDATE).
    for (QString& text : texts)
        text = text.toUpper().remove(u'"').remove(u'`');
    return texts;
}

using MeasurementTables = ProjectDatabaseTest;

TEST_P(MeasurementTables, ValueTablesAreMadeOnceForEachModel)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    auto description = NewDescription();
    // Both data types get the same three parameters, one without a suffix, one with C and one with
    // D. Differences between their tables then come from the storage option alone.
    const TWClass_MeasurementDataType* sdm =
        AddDataType(*description, u"ABC"_s, 0, {u"P1"_s, u"T1:C"_s, u"D1:D"_s});
    const TWClass_MeasurementDataType* ldm =
        AddDataType(*description, u"LDX"_s, OptLDM, {u"P1"_s, u"T1:C"_s, u"D1:D"_s});
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*sdm, {}, nullptr, {}));
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*ldm, {}, nullptr, {}));

    // Without OptLDM, each parameter becomes a column of one wide table, placed after the six
    // fixed sample columns.
    EXPECT_EQ(Columns(*database, u"ABCTAB01"_s),
              (QStringList{u"INVID"_s, u"INVTYPE"_s, u"SMPID"_s, u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s,
                           u"P1"_s, u"T1"_s, u"D1"_s}));
    EXPECT_TRUE(TestTableExists(*database, u"BORLEX_MES_ABCTAB02"_s));
    const QStringList tab01Indexes = IndexTexts(*database, u"BORLEX_MES_ABCTAB01"_s);
    // The first two spellings differ by the blank after the comma. The third fits the MySQL lines,
    // where SMPDATE follows the name of an index ending in _C1.
    EXPECT_TRUE(std::any_of(tab01Indexes.cbegin(), tab01Indexes.cend(), [](const QString& text) {
        return text.contains(u"(INVID, SMPDATE)"_s) || text.contains(u"(INVID,SMPDATE)"_s) ||
               text.contains(u"_C1 SMPDATE"_s);
    })) << tab01Indexes.join(u"; "_s).toStdString();
    // With OptLDM the values are split by kind into three tables. The wide type must have none of
    // them, and LDX in turn has no TAB01.
    for (const QString& suffix : {u"VAL01"_s, u"TXT01"_s, u"DAT01"_s}) {
        EXPECT_TRUE(TestTableExists(*database, u"BORLEX_MES_LDX"_s + suffix)) << suffix.toStdString();
        EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_ABC"_s + suffix)) << suffix.toStdString();
    }
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_LDXTAB01"_s));
    // In this model a value is a row: PARAM_DESC says which parameter it belongs to and MESDATE
    // holds the date, so further parameters need no new columns.
    EXPECT_EQ(Columns(*database, u"LDXDAT01"_s),
              (QStringList{u"INVID"_s, u"SMPID"_s, u"PARAM_DESC"_s, u"MESDATE"_s, u"MESOPT"_s}));

    // A second check while the database stays open, and the first check of a database opened
    // anew, find the tables as they should be: no DDL.
    DatabaseTraceStart();
    database->MEASUREMENTS_CheckDataTypeStructures(*DatabaseDataType(*database, u"ABC"_s));
    database->MEASUREMENTS_CheckDataTypeStructures(*DatabaseDataType(*database, u"LDX"_s));
    // The new connection has checked nothing yet and knows the data types just from the tables.
    // Its comparison must therefore accept what the first connection created, on the evidence of
    // the backend alone.
    BORLEX_OPEN_TEST_DATABASE_AS(again, TPJO_Database, GetParam(), FDir.path());
    again->TABLES_CheckSystemTables(false);
    again->MEASUREMENTS_LoadSystemData();
    again->MEASUREMENTS_CheckDataTypeStructures(*DatabaseDataType(*again, u"ABC"_s));
    again->MEASUREMENTS_CheckDataTypeStructures(*DatabaseDataType(*again, u"LDX"_s));
    // The trace covers both connections, so neither the repeated check nor the first one after
    // reopening may alter a table.
    EXPECT_EQ(TraceDDLStatements(), QStringList());
    DatabaseTraceStop();
    EXPECT_NE(again->MEASUREMENTS_GetExtMesValStructure(*DatabaseDataType(*again, u"ABC"_s), u'N'), nullptr);
    // ABC does have the date parameter D1, but it is a column of the wide table, so there is no
    // separate structure for kind D. LDX has one, as the next line shows.
    EXPECT_EQ(again->MEASUREMENTS_GetExtMesValStructure(*DatabaseDataType(*again, u"ABC"_s), u'D'), nullptr);
    EXPECT_NE(again->MEASUREMENTS_GetExtMesValStructure(*DatabaseDataType(*again, u"LDX"_s), u'D'), nullptr);
}

TEST_P(MeasurementTables, OpeningLoadsTheDescriptionFromTheSystemTables)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    auto description = NewDescription();
    AddDataType(*description, u"ABC"_s, 0, {u"P1"_s, u"T1:C"_s});
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"ABC"_s),
                                                        {}, nullptr, {}));
    // A fresh connection is needed, because the first one already holds the description in memory
    // and would not prove that it can be read from the tables.
    BORLEX_OPEN_TEST_DATABASE_AS(again, TPJO_Database, GetParam(), FDir.path());
    again->TABLES_CheckSystemTables(false);
    again->MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDescription* loaded = again->MEASUREMENTS_Description();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->DescriptionType, mesdest_DBDefault);
    const TWClass_MeasurementDataType* abc = loaded->DATATYPE_ROOT_FindDataType(u"ABC"_s);
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->INFO_FieldCount(), 2);
    // The suffix in "T1:C" was stored as the field type and has to come back as C, separate from
    // the name.
    EXPECT_EQ(abc->MESPARAM_DATTYPE_FindFieldDef(u"T1"_s)->Field_Type(), u"C"_s);
    // The parameter number is given when the data type is stored; zero would mean that none had
    // been read back.
    EXPECT_GT(abc->MESPARAM_DATTYPE_FindFieldDef(u"T1"_s)->Param_ID(), 0u);
    ASSERT_NE(loaded->InvTypes()->FindInvType(u"GWM"_s), nullptr);
    // The link between GWM and ABC is kept in a table of its own, so finding both types does not
    // yet show that they belong together.
    EXPECT_TRUE(loaded->InvTypes()->FindInvType(u"GWM"_s)->HasDataType(u"ABC"_s));

    // A parameter table with the detail column makes the description an enhanced one.
    database->ExecuteSQL(u"ALTER TABLE "_s + database->WDO_SQLTableName(u"BORLEX_SYS_MESSTRS"_s) +
                         u" ADD FIELD_DTL VARCHAR(100)"_s);
    // The description type is decided while loading. The connection opened before the ALTER TABLE
    // keeps its old result, which is why a third one is opened.
    BORLEX_OPEN_TEST_DATABASE_AS(third, TPJO_Database, GetParam(), FDir.path());
    third->TABLES_CheckSystemTables(false);
    third->MEASUREMENTS_LoadSystemData();
    EXPECT_EQ(third->MEASUREMENTS_Description()->DescriptionType, mesdest_DBEnhanced);
}

// One way of breaking the system tables and the lines of the error it gives.
struct TBrokenTables
{
    // Becomes part of the test name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* Name;
    const char* Statement;
    uint16_t TextNumber;
    // Given in the order in which the error text inserts them. For the cross-reference cases this
    // is the table with the entry, the entry, and the table that lacks it.
    QStringList Arguments;
};

// Has its own fixture because the parameter is a pair of backend and case index. GoogleTest
// creates the fixture anew for each test, so each one also gets an empty folder.
class BrokenMeasurementTables : public ::testing::TestWithParam<std::tuple<TTestBackend, int>>
{
protected:
    QTemporaryDir FDir;
};

// Texts 6865 and 6866 are used in both directions, and just the arguments tell which table lacks
// the entry. XYZ stands in INVTABS but not in INVTYPES, while NEW stands in INVTYPES but not in
// INVTABS. The statements build on the rows for ABC and GWM that the test stores first.
const TBrokenTables BrokenCases[] = {
    {"DuplicateInvType",
     "INSERT INTO BORLEX_SYS_INVTYPES (INV_TYPE, INV_NAME, INV_OPT) VALUES ('GWM', 'Twice', 1)",
     1904,
     {u"BORLEX_SYS_INVTYPES"_s, u"INV_TYPE"_s}},
    {"InvTabsWithoutInvType",
     "INSERT INTO BORLEX_SYS_INVTABS (INV_TYPE, DAT_TYPE) VALUES ('XYZ', 'ABC')",
     6865,
     {u"INVTABS"_s, u"XYZ"_s, u"INVTYPES"_s}},
    {"InvTypeWithoutInvTabs",
     "INSERT INTO BORLEX_SYS_INVTYPES (INV_TYPE, INV_NAME, INV_OPT) VALUES ('NEW', 'New', 1)",
     6865,
     {u"INVTYPES"_s, u"NEW"_s, u"INVTABS"_s}},
    {"DataTypeWithoutInvTabs",
     "INSERT INTO BORLEX_SYS_DATTYPES (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('QQQ', 'Alone', 0)",
     6866,
     {u"DATTYPES"_s, u"QQQ"_s, u"INVTABS"_s}},
    {"InvTabsWithoutDataType",
     "INSERT INTO BORLEX_SYS_INVTABS (INV_TYPE, DAT_TYPE) VALUES ('GWM', 'ZZZ')",
     6866,
     {u"INVTABS"_s, u"ZZZ"_s, u"DATTYPES"_s}},
    {"GroupWithoutName",
     "INSERT INTO BORLEX_SYS_STFGRP (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) "
     "VALUES ('ABC', '', 'No name', 2, 0, 'ABCTAB01')",
     1886,
     {u"ABC"_s}},
    {"RelationOfAMissingRoot",
     "INSERT INTO BORLEX_SYS_DATRELAT (RELATIONID, PARENTID, SORTID, RELAT_TYP, RELAT_NAME, DAT_TYPE, "
     "BORLEXGUID) "
     "VALUES (99, 0, 1, 1, 'NOP', 'NOP', '{X}')",
     1886,
     {u"BORLEX_SYS_DATRELAT"_s}},
};

TEST_P(BrokenMeasurementTables, BrokenTablesAreReportedAndChained)
{
    const auto [backend, index] = GetParam();
    const TBrokenTables& broken = BrokenCases[index];
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, backend, FDir.path());
    // A new folder does not empty a database on a server, so tables left from an earlier case are
    // removed before the schema is made.
    DropTestTables(*database, database->OneTableSetPrefix());
    PrepareDatabase(*database);
    auto description = NewDescription();
    // The identifier option is needed here: it brings the relation table BORLEX_SYS_DATRELAT into
    // being, and the last case inserts into it.
    AddDataType(*description, u"ABC"_s, OptBorlexGUID, {u"P1"_s});
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"ABC"_s),
                                                        {}, nullptr, {}));
    database->ExecuteSQL(QString::fromLatin1(broken.Statement));
    // The tables are broken after the first connection has loaded them, so the error can show up
    // just on a new load.
    BORLEX_OPEN_TEST_DATABASE_AS(again, TPJO_Database, backend, FDir.path());
    again->TABLES_CheckSystemTables(false);
    try {
        again->MEASUREMENTS_LoadSystemData();
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        TWVariants arguments;
        for (const QString& argument : broken.Arguments)
            arguments.push_back(TWVariant(argument));
        // The expected line is built from the same text resource as the real one, which keeps the
        // test independent of the language in use.
        const QString text = LocalizedStringFmt(broken.TextNumber, arguments);
        EXPECT_TRUE(e.Errors().contains(text)) << e.Errors().join(u" / "_s).toStdString();
        // The general message closes the chain whichever case caused it, so the specific line has
        // to stand before it.
        EXPECT_EQ(e.Errors().last(), LocalizedString(6864));
    }
}

// Combines two backends with seven cases into 14 tests. The range is taken from the size of
// BrokenCases, so a new entry is run without a change here.
INSTANTIATE_TEST_SUITE_P(Backends, BrokenMeasurementTables,
                         ::testing::Combine(::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                                            ::testing::Range(0, int(std::size(BrokenCases)))),
                         [](const ::testing::TestParamInfo<std::tuple<TTestBackend, int>>& info) {
                             // Joins backend and case name with an underscore, since a bare index
                             // would not tell which case failed.
                             return std::string(TestBackendName(std::get<0>(info.param))) + "_" +
                                    BrokenCases[std::get<1>(info.param)].Name;
                         });

TEST_P(MeasurementTables, TheRegisterIsExtendedOnceForIdentifiersAndComplexes)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    // Without relation table the description loads without complexes.
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_SYS_DATRELAT"_s));
    // The value -1 says that the register has no PARSMPID column yet; after the extension the same
    // call gives its position.
    EXPECT_EQ(database->MESREGField_PARSMPID(), -1);
    auto description = NewDescription();
    const TWClass_MeasurementDataType* plain = AddDataType(*description, u"PLN"_s, 0, {u"P1"_s});
    // A type without the identifier option leaves the register as it is, so the extension is made
    // on demand.
    EXPECT_FALSE(database->MEASUREMENTS_DataTypeNeedMESREGExtension(*plain));
    const TWClass_MeasurementDataType* guid = AddDataType(*description, u"GID"_s, OptBorlexGUID, {u"P1"_s});
    // This question looks at the database as well as the type: it is true now and has to turn
    // false once the columns exist.
    EXPECT_TRUE(database->MEASUREMENTS_DataBaseNeedMESREGExtension(*guid));
    database->MEASUREMENTS_DataTypeCheckMESREGExtension(*guid);

    const QStringList columns = TestTableColumns(*database, u"BORLEX_MES_MESREG"_s);
    EXPECT_TRUE(columns.contains(u"PARSMPID"_s)) << columns.join(u","_s).toStdString();
    EXPECT_TRUE(columns.contains(u"BORLEXGUID"_s));
    // The position kept by the database must be updated by the extension in the same session. A
    // stale or wrong index would make readers take the value from another column.
    EXPECT_EQ(database->MESREGField_PARSMPID(), columns.indexOf(u"PARSMPID"_s));
    const QStringList indexes = IndexTexts(*database, u"BORLEX_MES_MESREG"_s);
    // The extension also adds an index to the register. It is looked for by name, which appears in
    // the index lines of each provider.
    EXPECT_TRUE(std::any_of(indexes.cbegin(), indexes.cend(), [](const QString& text) {
        return text.contains(u"BORLEX_MES_MESREG_I8"_s);
    })) << indexes.join(u"; "_s).toStdString();
    EXPECT_TRUE(TestTableExists(*database, u"BORLEX_SYS_DATRELAT"_s));
    EXPECT_GE(database->CheckedDBVersion(), 2);
    // Asked with the same data type as before, so the changed answer can come just from the state
    // of the database.
    EXPECT_FALSE(database->MEASUREMENTS_DataBaseNeedMESREGExtension(*guid));

    // Once extended, a further data type changes nothing.
    DatabaseTraceStart();
    database->MEASUREMENTS_DataTypeCheckMESREGExtension(*guid);
    EXPECT_EQ(TraceDDLStatements(), QStringList());
    DatabaseTraceStop();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementTables);

} // namespace MeasurementTablesTest
