/*
 * Takes a TDataTypeManager through counting, asking, removing and dropping on a project database
 * filled with a few samples. Counting comes first, because the removal question and the offered
 * parameters rest on the counts it stores in the data types and field definitions; -1 stands for
 * not counted and -2 for a count that failed. Results are checked in the description in memory
 * and, by direct SQL, in the tables. Two further tests interrupt the work, one through the abort
 * hook and one by ending the server session.
 */
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"

#include "database/datatypemanager/TDataTypeManager.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace DataTypeManagerTest {

// The BORLEX_ prefix is added here, so callers pass the rest of the name; an empty condition
// counts the whole table.
int CountRows(TPJO_Database& database, const QString& table, const QString& condition)
{
    return database.GetRecordCount(u"BORLEX_"_s + table, u"*"_s, condition, wod_nodistinct);
}

// Samples of the data type, each given as its parameter values.
void WriteSamples(TPJO_Database& database, const TWClass_MeasurementDataType& dataType,
                  const QList<QList<std::pair<QString, QString>>>& samples)
{
    auto table = NewSampleTable(dataType);
    // Numbering restarts with each call: the first sample is ABC1230001GWM001 with S1, the third
    // ABC1230001GWM003 with S3, whatever the data type.
    int number = 1;
    for (const auto& values : samples) {
        AddSample(*table, u"ABC1230001GWM%1"_s.arg(number, 3, 10, QChar(u'0')), u"S%1"_s.arg(number),
                  u"01.02.2020"_s, values);
        ++number;
    }
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its own
    // checks.
    ASSERT_TRUE(database.MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 3782));
}

// The column can be read from the table.
bool ColumnReads(TPJO_Database& database, const QString& table, const QString& column)
{
    // Any failure of the query reads as a missing column, so a false result only means something
    // beside a column of the same table that does read.
    try {
        QueryRows(database, u"SELECT "_s + column + u" FROM "_s + table, 1);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

using DataTypeManager = ProjectDatabaseTest;

// Counting gives every data type its records; the removal asks a confirmation without records and
// a warning naming the number with them, and the removal takes tables and register rows.
TEST_P(DataTypeManager, CountsAskAndRemove)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* abc = AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s, u"T1:C"_s});
    TWClass_MeasurementDataType* kep = AddDatabaseDataType(*database, u"KEP"_s, OptLDM, {u"P1"_s});
    ASSERT_NE(abc, nullptr);
    ASSERT_NE(kep, nullptr);
    // Three samples with one value each, two in P1 and one in T1: the expected 3 counts records,
    // not the values of one parameter.
    WriteSamples(*database, *abc, {{{u"P1"_s, u"1"_s}}, {{u"P1"_s, u"2"_s}}, {{u"T1"_s, u"x"_s}}});

    TDataTypeManager manager(*database->MEASUREMENTS_Description()->DataTypes(), database.get());
    std::vector<TDataTypeManagerRow> rows = manager.Rows(QString());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Records, -1);
    // The filter ignores case and surrounding blanks: " kE " finds KEP but not ABC.
    EXPECT_EQ(manager.Rows(u" kE "_s).size(), 1u);
    EXPECT_FALSE(TDataTypeManager::CanRemove(nullptr));
    EXPECT_FALSE(TDataTypeManager::CanTakeOver(nullptr));

    ASSERT_TRUE(manager.CountRecords());
    EXPECT_EQ(abc->RecordCount, 3);
    EXPECT_EQ(kep->RecordCount, 0);
    // Fetched again because the earlier list was made before the count.
    const std::vector<TDataTypeManagerRow> counted = manager.Rows(QString());
    const auto model = [&](const QString& descriptor) {
        for (const TDataTypeManagerRow& row : counted) {
            if (row.Descriptor == descriptor)
                return row.Model;
        }
        return QString();
    };
    EXPECT_EQ(model(u"ABC"_s), LocalizedString(5212));
    EXPECT_EQ(model(u"KEP"_s), LocalizedString(5213));

    // Starts as the opposite of the expected result, and is false again before the second
    // question, so RemoveQuestion has to set it in both cases.
    bool warning = true;
    const QString quiet = TDataTypeManager::RemoveQuestion(*kep, warning);
    EXPECT_FALSE(warning);
    EXPECT_EQ(quiet, LocalizedStringFmt(5227, {TWVariant(u'\'' + kep->DisplayNameUILocalized() + u'\'')}));
    const QString loud = TDataTypeManager::RemoveQuestion(*abc, warning);
    EXPECT_TRUE(warning);
    EXPECT_TRUE(loud.contains(LocalizedStringFmt(5228, {TWVariant(3)}))) << loud.toStdString();
    EXPECT_TRUE(loud.contains(LocalizedString(2102)));

    manager.Remove(*abc);
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_ABCTAB01"_s));
    // The register is counted without a condition: only ABC had samples, so nothing may be left in
    // it.
    EXPECT_EQ(CountRows(*database, u"MES_MESREG"_s, QString()), 0);
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, u"DAT_TYPE = 'ABC'"_s), 0);
    EXPECT_EQ(DatabaseDataType(*database, u"ABC"_s), nullptr);
    EXPECT_EQ(manager.Rows(QString()).size(), 1u);
}

// A cancelled count stops at once and leaves the data types not counted.
TEST_P(DataTypeManager, ACancelledCountStops)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* abc = AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s});
    ASSERT_NE(abc, nullptr);
    TDataTypeManager manager(*database->MEASUREMENTS_Description()->DataTypes(), database.get());
    // The hook would outlast this test, so the former one is put back right after the count,
    // before anything is checked.
    const TUserAbortRequestedHook old = SetUserAbortRequestedHook([] { return true; });
    const bool counted = manager.CountRecords();
    SetUserAbortRequestedHook(old);
    EXPECT_FALSE(counted);
    // Still -1 and not 0, which would claim that the data type is empty.
    EXPECT_EQ(abc->RecordCount, -1);
}

// Only parameters counted exactly 0 in data types with records are offered; a column dropped
// behind the program's back cannot be counted and is not offered. Dropping removes the columns of
// the small model and the value rows of the large one; a data type left without parameters stays.
TEST_P(DataTypeManager, OnlyEmptyParametersAreOfferedAndDropped)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* abc =
        AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s, u"P2"_s, u"P3"_s, u"T1:C"_s});
    TWClass_MeasurementDataType* kep = AddDatabaseDataType(*database, u"KEP"_s, OptLDM, {u"K1"_s, u"K2"_s});
    TWClass_MeasurementDataType* emp = AddDatabaseDataType(*database, u"EMP"_s, 0, {u"E1"_s});
    TWClass_MeasurementDataType* non = AddDatabaseDataType(*database, u"NON"_s, 0, {u"N1"_s});
    ASSERT_TRUE(abc && kep && emp && non);
    // Gives P1 and T1 one value each and P2 none, so P2 is the only parameter of ABC that counts
    // as 0.
    WriteSamples(*database, *abc, {{{u"P1"_s, u"1"_s}}, {{u"T1"_s, u"x"_s}}});
    WriteSamples(*database, *kep, {{{u"K1"_s, u"4.5"_s}}});
    // The inner braces are one sample without values: EMP has a record while E1 counts 0, so E1 is
    // offered. NON gets no sample at all, so N1 is not.
    WriteSamples(*database, *emp, {{}});
    // Only the table loses P3; the description still holds it, so the count runs into a column
    // that is not there.
    database->ExecuteSQL(u"ALTER TABLE BORLEX_MES_ABCTAB01 DROP COLUMN P3"_s);

    TDataTypeManager manager(*database->MEASUREMENTS_Description()->DataTypes(), database.get());
    // The failed count of P3 does not make the whole count fail.
    ASSERT_TRUE(manager.CountRecords());
    // The candidates are a separate set owned by the caller, in which each data type holds only
    // its offered parameters.
    std::unique_ptr<TWClass_MeasurementDataTypes> candidates = manager.DeleteCandidates();
    QStringList offered;
    for (qsizetype i = 0; i < candidates->Count(); ++i) {
        const TWClass_MeasurementDataType* candidate = candidates->DataType(i);
        offered.append(candidate->Descriptor() + u':' + ParameterNames(*candidate).join(u','));
    }
    // Sorted so that the check does not depend on the order of the candidates.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{u"ABC:P2"_s, u"EMP:E1"_s, u"KEP:K2"_s}));
    // Every database refuses to count the column that is gone.
    EXPECT_EQ(abc->MESPARAM_DATTYPE_FindFieldDef(u"P3"_s)->ValueCount, -2);
    EXPECT_EQ(abc->MESPARAM_DATTYPE_FindFieldDef(u"P1"_s)->ValueCount, 1);

    const QStringList leftEmpty = manager.DropParameters(*candidates);
    EXPECT_EQ(leftEmpty, QStringList{emp->DisplayNameUILocalized()});
    // P3 stays in the description because it was never offered.
    EXPECT_EQ(ParameterNames(*abc), (QStringList{u"P1"_s, u"P3"_s, u"T1"_s}));
    EXPECT_FALSE(ColumnReads(*database, u"BORLEX_MES_ABCTAB01"_s, u"P2"_s));
    EXPECT_TRUE(ColumnReads(*database, u"BORLEX_MES_ABCTAB01"_s, u"P1"_s));
    EXPECT_EQ(ParameterNames(*kep), QStringList{u"K1"_s});
    EXPECT_EQ(ParameterNames(*non), QStringList{u"N1"_s});
    ASSERT_NE(DatabaseDataType(*database, u"EMP"_s), nullptr);
    EXPECT_EQ(ParameterNames(*DatabaseDataType(*database, u"EMP"_s)), QStringList());
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, u"DAT_TYPE = 'EMP'"_s), 1);
    // Dropping K2 must not touch the register row of the KEP sample, which still has its K1 value.
    EXPECT_EQ(CountRows(*database, u"MES_MESREG"_s, u"DAT_TYPE = 'KEP'"_s), 1);
}

// A connection the server ended before the removal: the error reaches the caller, and the data
// type, its tables and its definition rows are all still there.
TEST_P(DataTypeManager, ALostConnectionRemovesNothing)
{
    if (GetParam() != TTestBackend::PostgreSQL)
        GTEST_SKIP() << "the server ends the session here";
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* abc = AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s});
    ASSERT_NE(abc, nullptr);
    TDataTypeManager manager(*database->MEASUREMENTS_Description()->DataTypes(), database.get());
    // Counted while the session is still alive, so that the removal is the first step to meet the
    // lost connection.
    ASSERT_TRUE(manager.CountRecords());
    QString whyNot;
    // The second connection is needed twice: to end the first session, and to read the tables
    // afterwards, when the first can no longer do so.
    std::unique_ptr<TWDOBASDatabase> other = OpenTestDatabase(GetParam(), FDir.path(), whyNot);
    ASSERT_NE(other, nullptr) << whyNot.toStdString();
    QStringList pid;
    // Asked through the connection under test, since pg_backend_pid() names the session that runs
    // it.
    database->GetValueListUserSQL(u"SELECT pg_backend_pid()"_s, pid);
    QStringList ended;
    other->GetValueListUserSQL(u"SELECT pg_terminate_backend("_s + pid.value(0) + u")"_s, ended);
    EXPECT_THROW(manager.Remove(*abc), EBorlexError);
    EXPECT_NE(DatabaseDataType(*database, u"ABC"_s), nullptr);
    EXPECT_EQ(manager.Rows(QString()).size(), 1u);
    EXPECT_TRUE(TestTableExists(*other, u"BORLEX_MES_ABCTAB01"_s));
    EXPECT_EQ(other->GetRecordCount(u"BORLEX_SYS_DATTYPES"_s, u"*"_s, u"DAT_TYPE = 'ABC'"_s, wod_nodistinct), 1);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(DataTypeManager);

} // namespace DataTypeManagerTest
