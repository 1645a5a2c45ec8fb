// The rules of the frame of one database data type: record options, the assignment to
// measuring-point types and their refusals, and writes the database refuses, on every backend.
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"

#include "database/datatypemanager/TDataTypeDBRules.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <exception>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace DataTypeDBRulesTest {

// Checks TDataTypeDBRules twice over: its texts and enabling rules on a description held in
// memory, and its writes on a project database opened for each backend. The helpers read the rows
// back with direct SQL, so the model in memory and the stored rows are compared separately. The
// write tests follow one order: the call is first made while its table is renamed away and must
// throw, then both sides are checked for the old state. For assignments and renames the same call
// is then repeated with the table back and must succeed.
int CountRows(TPJO_Database& database, const QString& table, const QString& condition)
{
    return database.GetRecordCount(u"BORLEX_"_s + table, u"*"_s, condition, wod_nodistinct);
}

QString StoredOptions(TPJO_Database& database, const QString& descriptor)
{
    // Without a matching row, value(0) gives an empty string instead of reading out of range, and
    // the callers' toUInt() turns that into 0.
    const QStringList rows = QueryRows(
        database, u"SELECT DAT_OPT FROM BORLEX_SYS_DATTYPES WHERE DAT_TYPE = '"_s + descriptor + u'\'', 1);
    return rows.value(0);
}

// Runs the step with the table renamed away, as a database that refuses the write.
void WithoutTable(TPJO_Database& database, const QString& table, const std::function<void()>& step)
{
    // The full table name is expected here, while CountRows adds the BORLEX_ prefix itself. The
    // step must not let an exception out, because the rename back is a plain statement after it;
    // the callers therefore keep EXPECT_THROW inside the lambda.
    database.ExecuteSQL(u"ALTER TABLE "_s + table + u" RENAME TO "_s + table + u"_GONE"_s);
    step();
    database.ExecuteSQL(u"ALTER TABLE "_s + table + u"_GONE RENAME TO "_s + table);
}

using DataTypeDBRules = ProjectDatabaseTest;

TEST(DataTypeDBRulesTexts, ModelAndTimeEnabling)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = NewDescription();
    TWClass_MeasurementDataType* sdm = AddDataType(*description, u"ABC"_s, 0, {u"P1"_s});
    TWClass_MeasurementDataType* ldm = AddDataType(*description, u"KEP"_s, OptLDM, {u"P1"_s});
    TWClass_MeasurementDataType* stamp = AddDataType(*description, u"TST"_s, OptTimeStamp, {u"P1"_s});
    EXPECT_EQ(TDataTypeDBRules::ModelText(*sdm), LocalizedString(6410));
    EXPECT_EQ(TDataTypeDBRules::ModelText(*ldm), LocalizedString(6409));
    EXPECT_EQ(TDataTypeDBRules::ConvertCaption(*sdm), LocalizedString(6293));
    EXPECT_EQ(TDataTypeDBRules::ConvertCaption(*ldm), LocalizedString(6292));
    struct TCase
    {
        const TWClass_MeasurementDataType* Type;
        bool WithoutDate;
        bool Date;
        bool Time;
    };
    // Guards the last two cases: without a real time stamp they would test an ordinary data type.
    ASSERT_TRUE(stamp->INFO_UseTimeStamp());
    // Leaving out the date disables only the time of an ordinary data type: sdm with true keeps
    // Date true and gets Time false. With a time stamp both stay disabled whatever the flag is.
    for (const TCase& c : {TCase{sdm, false, true, true}, TCase{sdm, true, true, false},
                           TCase{stamp, false, false, false}, TCase{stamp, true, false, false}}) {
        EXPECT_EQ(TDataTypeDBRules::DateEnabled(*c.Type), c.Date) << c.Type->Descriptor().toStdString();
        EXPECT_EQ(TDataTypeDBRules::TimeEnabled(*c.Type, c.WithoutDate), c.Time)
            << c.Type->Descriptor().toStdString() << " " << c.WithoutDate;
    }
}

// The options reach the data type's row; a refused write leaves the option word as it was.
TEST_P(DataTypeDBRules, OptionsAreWrittenOrRestored)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* abc = AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s});
    ASSERT_NE(abc, nullptr);
    TDataTypeDBRules rules(*abc, database.get());
    rules.SetRecordOptions(true, true, false);
    // The word after the successful write is the reference for the refused one below.
    const uint32_t written = abc->Options();
    EXPECT_TRUE(abc->Option_WithoutName());
    EXPECT_TRUE(abc->Option_WithoutDateTime());
    EXPECT_FALSE(abc->Option_WithoutTime());
    EXPECT_EQ(StoredOptions(*database, u"ABC"_s).toUInt(), written);

    WithoutTable(*database, u"BORLEX_SYS_DATTYPES"_s, [&] {
        // All three options are the opposite of the stored ones, so a flag that was not restored
        // would show in the comparison.
        EXPECT_THROW(rules.SetRecordOptions(false, false, true), std::exception);
    });
    EXPECT_EQ(abc->Options(), written);
    EXPECT_EQ(StoredOptions(*database, u"ABC"_s).toUInt(), written);
}

// An assignment with records is refused (5231); without records it is removed and written; a
// refused write of the assignment tables undoes the change.
TEST_P(DataTypeDBRules, AssignmentsFollowTheRecords)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* abc = AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s});
    TWClass_MeasurementDataType* kep = AddDatabaseDataType(*database, u"KEP"_s, 0, {u"K1"_s});
    ASSERT_TRUE(abc && kep);
    TWClass_MeasurementInvType* gwm = database->MEASUREMENTS_Description()->InvTypes()->FindInvType(u"GWM"_s);
    ASSERT_NE(gwm, nullptr);
    // Creating the data type has already assigned it to GWM; the test relies on this for KEP too,
    // which it never assigns before removing it.
    ASSERT_TRUE(gwm->HasDataType(u"ABC"_s));
    auto table = NewSampleTable(*abc);
    AddSample(*table, u"ABC1230001GWM001"_s, u"S1"_s, u"01.02.2020"_s, {{u"P1"_s, u"4.5"_s}});
    ASSERT_TRUE(database->MEASUREMENTS_InsertTable(*abc, *table, msop_NewSMPID, 3782));
    // Must be above 0, or the later check that removing KEP leaves the rows of ABC alone would
    // only compare 0 with 0.
    const int abcRows = CountRows(*database, u"SYS_INVTABS"_s, u"DAT_TYPE = 'ABC'"_s);
    ASSERT_GT(abcRows, 0);

    TDataTypeDBRules withRecords(*abc, database.get());
    EXPECT_EQ(withRecords.UnassignRefusal(*gwm),
              LocalizedStringFmt(5231, {TWVariant(u'\'' + abc->DisplayNameUILocalized() + u'\''),
                                        TWVariant(u'\'' + gwm->DisplayNameUILocalized() + u'\'')}));

    // KEP has no samples, and an empty refusal text means that the assignment may be removed.
    TDataTypeDBRules empty(*kep, database.get());
    EXPECT_EQ(empty.UnassignRefusal(*gwm), QString());
    // The same rules object fails here and succeeds below, so a refused write must leave it
    // usable.
    WithoutTable(*database, u"BORLEX_SYS_INVTABS"_s,
                 [&] { EXPECT_THROW(empty.SetAssigned(*gwm, false), std::exception); });
    EXPECT_TRUE(gwm->HasDataType(u"KEP"_s));
    EXPECT_GT(CountRows(*database, u"SYS_INVTABS"_s, u"DAT_TYPE = 'KEP'"_s), 0);
    empty.SetAssigned(*gwm, false);
    EXPECT_FALSE(gwm->HasDataType(u"KEP"_s));
    EXPECT_EQ(CountRows(*database, u"SYS_INVTABS"_s, u"DAT_TYPE = 'KEP'"_s), 0);
    // The removal has to be limited to KEP, although both data types are assigned to the same GWM.
    EXPECT_EQ(CountRows(*database, u"SYS_INVTABS"_s, u"DAT_TYPE = 'ABC'"_s), abcRows);
    empty.SetAssigned(*gwm, true);
    EXPECT_TRUE(gwm->HasDataType(u"KEP"_s));
    EXPECT_GT(CountRows(*database, u"SYS_INVTABS"_s, u"DAT_TYPE = 'KEP'"_s), 0);

    // A refused rename keeps the old name.
    const QString oldName = gwm->DisplayNameCLDefault();
    WithoutTable(*database, u"BORLEX_SYS_INVTYPES"_s,
                 [&] { EXPECT_THROW(empty.RenameInvType(*gwm, u"Wells"_s), std::exception); });
    EXPECT_EQ(gwm->DisplayNameCLDefault(), oldName);
    empty.RenameInvType(*gwm, u"Wells"_s);
    EXPECT_EQ(gwm->DisplayNameCLDefault(), u"Wells"_s);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(DataTypeDBRules);

} // namespace DataTypeDBRulesTest
