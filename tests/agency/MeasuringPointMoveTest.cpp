// Moving a measuring point onto another, on the test's backend: the rows and values of a filter
// take the target's keys, a second filter stays as it was, mixed kinds are refused, and a failure
// in the last step leaves the target as it was.
#include "AgencyExchangeFixture.h"
#include "MeasuringPointWells.h"

#include "agency/measuringpoints/TMeasuringPointMove.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementModelTypes.h"

namespace MeasuringPointMoveTest {

using namespace AgencyExchangeFixture;
using namespace MeasuringPointWells;

using MeasuringPointMove = TAgencyExchangeTest;

// The rows of a prefixed table, fields joined by "|".
std::string Rows(TPJO_Database& database, const QString& table, const QString& fields, const QString& order)
{
    // The caller names the sort fields, because the expected texts depend on the order of rows and
    // SQL promises none without ORDER BY.
    QStringList rows;
    for (const QStringList& row : database.WDO_ReadBoundRows(
             u"SELECT "_s + fields + u" FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(table)) +
                 u" ORDER BY "_s + order,
             {}))
        rows.append(row.join(u'|'));
    return rows.join(u" ; "_s).toStdString();
}

// The separator has to match the one in Rows, or equal rows would compare as different.
std::string Joined(const QStringList& rows)
{
    return rows.join(u" ; "_s).toStdString();
}

TEST_P(MeasuringPointMove, TheTargetTakesTheSourcesRowsAndValuesAndASecondFilterStays)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    TPJO_Database& database = *FWork->WDODatabase();
    BuildWells(*FWorkAccess, database);
    ASSERT_FALSE(HasFatalFailure());
    // The start state is checked before the move, so a fault in the set-up is not mistaken for one
    // in the move. The source has LOCID 1 and RECID 1, the target LOCID 2 and RECID 1.
    ASSERT_EQ(Rows(database, u"LOC_S3ASBFI"_s, u"INVID, LOCID, RECID"_s, u"INVID"_s),
              Joined({Source + u"|1|1"_s, Target + u"|2|1"_s, SecondFilter + u"|2|2"_s}));

    TMeasuringPointMove move(database);
    const TMovePoint source{Source, u"MPWELL"_s};
    const TMovePoint target{Target, u"MPWELL"_s};
    const TMoveRefusal refusal = move.Check(source, target);
    ASSERT_FALSE(refusal.Refused()) << refusal.Unknown << " " << refusal.Text << " "
                                    << Joined(refusal.Arguments);
    QList<uint16_t> steps;
    // Execute hands the number of a text to the callback for each step. Collecting them proves
    // that the four steps ran once each and in this order.
    move.Execute(source, target, [&steps](uint16_t text) { steps.append(text); });
    EXPECT_EQ(steps, (QList<uint16_t>{7643, 7644, 7645, 7646}));

    // The highest RECID of object 2 was 2 in each table, so the moved rows get 3.
    EXPECT_EQ(Rows(database, u"LOC_S3ASBFI"_s, u"INVID, PRJ_ID, LOCID, RECID, INVNAME"_s, u"INVID"_s),
              Joined({u"W000010002FIL001|W00001|2|3|Source"_s, u"W000010002FIL002|W00001|2|2|Second"_s}));
    // The casing row takes INVID, LOCID and RECID like the filter row, but its TOURID is the
    // target's 5 and not the source's 3.
    EXPECT_EQ(Rows(database, u"LOC_S3ASBRO"_s, u"INVID, LOCID, RECID, TOURID"_s, u"INVID"_s),
              Joined({u"W000010002FIL001|2|3|5"_s, u"W000010002FIL002|2|2|6"_s}));
    // The source's own key is gone from the registry, and the target's is there once although both
    // were registered before.
    EXPECT_EQ(Rows(database, u"LOC_FILREG"_s, u"INVID"_s, u"INVID"_s), Joined({Target, SecondFilter}));
    // The target's own level is gone, the source's level is the target's now.
    const TWClass_MeasurementDataType* gws =
        database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    const QString values = database.MES_TableName(MESTableDescriptor(*gws, MESValueTables(*gws).front().Suffix));
    QStringList valueINVIDs;
    for (const QStringList& row : database.WDO_ReadBoundRows(
             u"SELECT DISTINCT INVID FROM "_s + database.WDO_SQLTableName(values) + u" ORDER BY INVID"_s, {}))
        valueINVIDs.append(row.value(0));
    EXPECT_EQ(Joined(valueINVIDs), Joined({Target, SecondFilter}));
    // Sample S came from the source and now stands under the target's key. The target's former
    // sample T is no longer registered.
    EXPECT_EQ(Rows(database, u"MES_MESREG"_s, u"INVID, SMPNAME"_s, u"INVID, SMPNAME"_s),
              Joined({Target + u"|S"_s, SecondFilter + u"|X"_s}));
}

TEST_P(MeasuringPointMove, MixedKindsAreRefusedAndAFailureInTheLastStepLeavesTheTargetAsItWas)
{
    AGENCY_OPEN_BOTH({u"W00001"_s}, {u"TK5917"_s});
    TPJO_Database& database = *FWork->WDODatabase();
    BuildWells(*FWorkAccess, database);
    ASSERT_FALSE(HasFatalFailure());
    TMeasuringPointMove move(database);
    // Both points are of type MPWELL, but one key contains PRB and the other FIL. The refusal
    // comes with a text and without Unknown, unlike the XYZ key below, which is of no known kind.
    const TMoveRefusal mixed =
        move.Check({u"W000010001PRB001"_s, u"MPWELL"_s}, {Target, u"MPWELL"_s});
    EXPECT_EQ(mixed.Text, 7639);
    EXPECT_FALSE(mixed.Unknown);
    EXPECT_TRUE(move.Check({u"W000010001XYZ001"_s, u"MPWELL"_s}, {Target, u"MPWELL"_s}).Unknown);

    // The three tables are kept as text before the move starts, so the state after the failure can
    // be compared as a whole.
    const std::string filters = Rows(database, u"LOC_S3ASBFI"_s, u"INVID, LOCID, RECID, INVNAME"_s, u"INVID"_s);
    const std::string casing = Rows(database, u"LOC_S3ASBRO"_s, u"INVID, LOCID, RECID, TOURID"_s, u"INVID"_s);
    const std::string registry = Rows(database, u"MES_MESREG"_s, u"INVID, SMPNAME"_s, u"INVID, SMPNAME"_s);
    // Execute has four steps, so throwing after the fourth comes when the changes have been made
    // but the move is not yet finished. Throwing earlier would leave the later steps' changes
    // untested.
    move.AfterStep = [](int step) {
        if (step == 4)
            throw EBorlexError::CreateStr(u"injected"_s);
    };
    EXPECT_THROW(move.Execute({Source, u"MPWELL"_s}, {Target, u"MPWELL"_s}), EBorlexError);
    EXPECT_EQ(Rows(database, u"LOC_S3ASBFI"_s, u"INVID, LOCID, RECID, INVNAME"_s, u"INVID"_s), filters);
    EXPECT_EQ(Rows(database, u"LOC_S3ASBRO"_s, u"INVID, LOCID, RECID, TOURID"_s, u"INVID"_s), casing);
    EXPECT_EQ(Rows(database, u"MES_MESREG"_s, u"INVID, SMPNAME"_s, u"INVID, SMPNAME"_s), registry);
    // This pins down the content of the saved text. Without it, two equal but empty or already
    // altered states would pass as unchanged.
    EXPECT_EQ(registry, Joined({Source + u"|S"_s, Target + u"|T"_s, SecondFilter + u"|X"_s}));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MeasuringPointMove);

} // namespace MeasuringPointMoveTest
