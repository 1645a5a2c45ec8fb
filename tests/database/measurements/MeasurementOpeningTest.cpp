/*
 * Checks what opening a registered database does with its measurement tables, and what survives
 * when the connection breaks during an insert. The setup connection builds or damages the tables
 * directly, while the application started from an ini text opens the same backend through OpenDB,
 * as a second session. The setup connection is also used to look at the tables from outside. An
 * application has to be freed before the next one is started, and what was reached through it must
 * not be used afterwards.
 */
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace MeasurementOpeningTest {

// The schema of a full database with one object type and one data type "ABC".
void BuildMeasuringSchema(TPJO_Database& setup)
{
    // On a clean backend this makes the system tables, among them the measurement tables that a
    // later test drops again. It has to come first, because the object type and the data type are
    // written into them.
    setup.TABLES_CheckSystemTables(true);
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    AddTestObjectType(*source, u"TESTA"_s);
    AddTestTable(*source, u"TESTA"_s, u"TESTHEAD"_s, 1);
    setup.LOCTYPE_AddToDatabase(u"TESTA"_s, *source);
    // The measurement description is loaded before the data type is added, so the database already
    // has one when MEASUREMENTS_ROOT_AddDataType runs.
    setup.MEASUREMENTS_LoadSystemData();
    // The data type is first built in a description of its own and then handed to the database,
    // which writes it to its tables. That description is needed only for the length of this
    // function.
    auto description = NewDescription();
    AddDataType(*description, u"ABC"_s, 0, {u"P1"_s});
    setup.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"ABC"_s), {}, nullptr, {});
}

using MeasurementOpening = RegisteredDatabaseTest;

TEST_P(MeasurementOpening, OpeningLoadsTheDescriptionAndBrokenTablesRefuseTheOpen)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildMeasuringSchema(*setup);
    {
        // The first start shows that the untouched schema opens. Without it, the refusal further
        // down could have some other cause than the added row.
        TWClass_Databases& databases = Start(IniOf(u"Main"_s, BackendConnection()));
        TWClass_Database* database = databases.OpenDB(u"Main"_s, QString(), QString(), true);
        ASSERT_TRUE(database->WDODatabase()->IsOpen());
        const TWClass_MeasurementDescription* description =
            database->WDODatabase()->MEASUREMENTS_Description();
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->DescriptionType, mesdest_DBDefault);
        EXPECT_NE(description->DATATYPE_ROOT_FindDataType(u"ABC"_s), nullptr);
        // Ends the first application together with its open database, so the second start has to
        // read the changed tables anew. The block keeps the names of the first start from being
        // used after this.
        FreeBorlexApplication();
    }
    // A data type no investigation type lists: the open fails with the chained error and the
    // database is closed again.
    setup->ExecuteSQL(
        u"INSERT INTO BORLEX_SYS_DATTYPES (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('QQQ', 'Q', 0)"_s);
    TWClass_Databases& databases = Start(IniOf(u"Main"_s, BackendConnection()));
    try {
        databases.OpenDB(u"Main"_s, QString(), QString(), true);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // The cause may stand anywhere in the list, but the general message has to be the last
        // one. The arguments say that DATTYPES has QQQ and INVTABS lacks it.
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(6866, {u"DATTYPES"_s, u"QQQ"_s, u"INVTABS"_s})));
        EXPECT_EQ(e.Errors().last(), LocalizedString(6864));
    }
    // OpenDB threw and returned no pointer, so the database is looked up by name. The entry itself
    // is still there; just its connection is closed.
    EXPECT_FALSE(databases.FindDataBaseItem(u"Main"_s)->WDODatabase()->IsOpen());
}

TEST_P(MeasurementOpening, MissingMeasurementTablesAreMadeOnlyWhenADataTypeIsAdded)
{
    BORLEX_CLEAN_BACKEND(setup);
    setup->TABLES_CheckSystemTables(true);
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    AddTestObjectType(*source, u"TESTA"_s);
    AddTestTable(*source, u"TESTA"_s, u"TESTHEAD"_s, 1);
    setup->LOCTYPE_AddToDatabase(u"TESTA"_s, *source);
    // The register and three system tables are removed to imitate a database from before
    // measurements were added. The same list serves the checks before and after the data type is
    // added.
    const QStringList dropped = {u"BORLEX_MES_MESREG"_s, u"BORLEX_SYS_INVTYPES"_s, u"BORLEX_SYS_STFGRP"_s,
                                 u"BORLEX_SYS_MESSTRS"_s};
    for (const QString& table : dropped)
        setup->ExecuteSQL(u"DROP TABLE "_s + table);
    // The read-only pass has to come first. It leaves the tables missing, so the writable pass
    // starts from the same state; the other way round the tables would already exist when the
    // second pass checks that they are absent.
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly);
        const QString connection = BackendConnection() + (readOnly ? u";ReadOnly=True"_s : QString());
        TWClass_Databases& databases = Start(IniOf(u"Main"_s, connection));
        TWClass_Database* database = databases.OpenDB(u"Main"_s, QString(), QString(), true);
        ASSERT_TRUE(database->WDODatabase()->IsOpen());
        // The older database opens with an empty description and nothing written.
        ASSERT_NE(database->WDODatabase()->MEASUREMENTS_Description(), nullptr);
        EXPECT_EQ(database->WDODatabase()->MEASUREMENTS_Description()->DataTypes()->Count(), 0);
        // The check goes through the setup connection, so it sees what is really in the backend
        // and not what the opened database believes.
        for (const QString& table : dropped)
            EXPECT_FALSE(TestTableExists(*setup, table)) << table.toStdString();
        auto description = NewDescription();
        AddDataType(*description, u"ABC"_s, 0, {u"P1"_s});
        if (readOnly) {
            // A read-only database is never prepared.
            EXPECT_THROW(database->WDODatabase()->MEASUREMENTS_ROOT_AddDataType(
                             *description->DATATYPE_ROOT_FindDataType(u"ABC"_s), {}, nullptr, {}),
                         EBorlexError);
            for (const QString& table : dropped)
                EXPECT_FALSE(TestTableExists(*setup, table)) << table.toStdString();
        } else {
            EXPECT_TRUE(database->WDODatabase()->MEASUREMENTS_ROOT_AddDataType(
                *description->DATATYPE_ROOT_FindDataType(u"ABC"_s), {}, nullptr, {}));
            for (const QString& table : dropped)
                EXPECT_TRUE(TestTableExists(*setup, table)) << table.toStdString();
            // The open database also has to notice the new tables itself, without being opened
            // again.
            EXPECT_TRUE(database->WDODatabase()->MissingSystemTables().isEmpty());
        }
        // Each pass needs its own application, because the connection text differs between the
        // two.
        FreeBorlexApplication();
    }
}

TEST_P(MeasurementOpening, ALostConnectionInTheMiddleOfAnInsertLosesNothingStored)
{
    // The test relies on pg_backend_pid and pg_terminate_backend, which exist in PostgreSQL only.
    if (GetParam() != TTestBackend::PostgreSQL)
        GTEST_SKIP() << "the server ends the session here";
    BORLEX_CLEAN_BACKEND(setup);
    BuildMeasuringSchema(*setup);
    const TWClass_MeasurementDataType& dataType = *DatabaseDataType(*setup, u"ABC"_s);
    auto first = NewSampleTable(dataType);
    // This sample is stored completely before the connection breaks and serves as the reference
    // for what must survive.
    AddSample(*first, u"PRJ0010001GWM001"_s, u"Kept"_s, u"01.01.2020"_s, {{u"P1"_s, u"1"_s}});
    ASSERT_TRUE(setup->MEASUREMENTS_InsertTable(dataType, *first, msop_NewSMPID, 6573));

    // A second session ends this one while the insert runs.
    TWClass_Databases& databases = Start(IniOf(u"Main"_s, BackendConnection()));
    // The second session does two jobs: it ends the first one, and it reads the tables afterwards,
    // when setup can no longer do so.
    TWClass_Database* other = databases.OpenDB(u"Main"_s, QString(), QString(), true);
    QStringList pid;
    // The process id has to be asked for on the setup connection itself, since pg_backend_pid
    // answers for the session that runs the query.
    setup->GetValueListUserSQL(u"SELECT pg_backend_pid()"_s, pid);
    auto table = NewSampleTable(dataType);
    // Thirty records are enough for a progress step to come while part of the table is still
    // unwritten. The insert is then cut off in the middle and not after its end.
    for (int i = 0; i < 30; ++i)
        AddSample(*table, u"PRJ0010002GWM001"_s, u"Lost"_s, u"02.01.2020"_s, {{u"P1"_s, QString::number(i)}});
    bool ended = false;
    // The hook captures local variables by reference, so it must be taken out again before the
    // test returns.
    const TProgressStepHook oldStep = SetProgressStepHook([&](const QString&) {
        if (ended)
            return;
        // The flag is set before the query, so neither a later step nor one raised during the
        // query ends the session a second time.
        ended = true;
        QStringList result;
        other->WDODatabase()->GetValueListUserSQL(u"SELECT pg_terminate_backend("_s + pid.value(0) + u")"_s,
                                                  result);
    });
    try {
        setup->MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_FALSE(e.Errors().isEmpty());
    }
    // Placed after the try block so that the old hook returns whether or not the insert threw an
    // EBorlexError.
    SetProgressStepHook(oldStep);
    // Proves that the error came after the session was ended. If no step had been reported, the
    // insert would have run undisturbed.
    EXPECT_TRUE(ended);
    // What was stored before is there, nothing of the broken insert.
    QStringList names;
    // Rows without INVID are left out, because an insert reserves its numbers with such a row and
    // the lost session may not have been able to delete it.
    other->WDODatabase()->GetValueListUserSQL(
        u"SELECT SMPNAME FROM BORLEX_MES_MESREG WHERE INVID IS NOT NULL"_s, names);
    EXPECT_EQ(names, QStringList{u"Kept"_s});
    QStringList values;
    other->WDODatabase()->GetValueListUserSQL(u"SELECT P1 FROM BORLEX_MES_ABCTAB01"_s, values);
    // The value table has to agree with the register: one row for the kept sample and none from
    // the thirty lost ones.
    EXPECT_EQ(values.size(), 1);
    FreeBorlexApplication();
}

// The suite lists its backends itself, and the generator makes the backend name the suffix of the
// test name. GoogleTest needs these suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(Backends, MeasurementOpening,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace MeasurementOpeningTest
