// Moving a measuring point onto another, on the test's backend: the rows and values of a filter
// take the target's keys, a second filter stays as it was, mixed kinds are refused, and a failure
// in the last step leaves the target as it was.
#include "AgencyExchangeFixture.h"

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

using MeasuringPointMove = TAgencyExchangeTest;

const QString Source = u"W000010001FIL001"_s;
const QString Target = u"W000010002FIL001"_s;
const QString SecondFilter = u"W000010002FIL002"_s;

// A groundwater level of the measuring point in the data type GWS, which the filters are given.
void AddLevel(TPJO_Database& database, const QString& invid, const QString& sample, double depth)
{
    const TWClass_MeasurementDataType* dataType =
        database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"GWS"_s);
    ASSERT_NE(dataType, nullptr);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    TWClass_Record* record = table->AppendRecord();
    record->SetValue(0, invid);
    record->SetValue(1, u"FIL"_s);
    record->SetValue(3, sample);
    record->SetValue(4, u"01.02.2020"_s);
    record->SetValueReal(table->TableStructure()->FieldDefs()->FindFieldIndex(u"GWDEPTH"_s), depth);
    ASSERT_TRUE(database.MEASUREMENTS_InsertTable(*dataType, *table, msop_NewSMPID, 6573));
}

// Object 1 with the source filter (casing section 3), object 2 with the target filter (casing
// section 5) and a second filter; each filter with one level.
void BuildWells(TObjectDatabaseAccess& access, TPJO_Database& database)
{
    const auto filter = [](const QString& invid, const QString& name) {
        return std::map<QString, QString>{{u"INVID"_s, invid}, {u"INVNAME"_s, name}};
    };
    const auto casing = [](const QString& invid, const QString& tour) {
        return std::map<QString, QString>{{u"INVID"_s, invid}, {u"TOURID"_s, tour}, {u"ELCODE"_s, u"R"_s}};
    };
    StoreObject(access, u"W00001"_s, 1, u"MPWELL"_s, {{u"LONGNAME"_s, u"Well 1"_s}},
                {{u"S3ASBFI"_s, {filter(Source, u"Source"_s)}}, {u"S3ASBRO"_s, {casing(Source, u"3"_s)}}});
    StoreObject(access, u"W00001"_s, 2, u"MPWELL"_s, {{u"LONGNAME"_s, u"Well 2"_s}},
                {{u"S3ASBFI"_s, {filter(Target, u"Target"_s), filter(SecondFilter, u"Second"_s)}},
                 {u"S3ASBRO"_s, {casing(Target, u"5"_s), casing(SecondFilter, u"6"_s)}}});
    database.MEASUREMENTS_LoadSystemData();
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    system->LoadBorlexClassFromFile(u":/syslib/INVDEF.SYS"_s, true);
    // The filters' and the samples' investigation types of the database's object types, listing
    // the levels.
    system->INVTYPES_AddObjectsInvTypes(*database.DatabaseOTD());
    for (const QString& kind : {u"FIL"_s, u"PRB"_s}) {
        TWClass_MeasurementInvType* invType = system->InvTypes()->FindInvType(kind);
        ASSERT_NE(invType, nullptr) << kind.toStdString();
        invType->COMPLEX_AddDataType(u"GWS"_s);
    }
    const TWClass_MeasurementDataType* gws = system->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(gws, nullptr);
    ASSERT_TRUE(database.MEASUREMENTS_ROOT_AddDataType(*gws, {}, nullptr, {u"FIL"_s, u"PRB"_s}));
    AddLevel(database, Source, u"S"_s, 1.5);
    AddLevel(database, Target, u"T"_s, 2.5);
    AddLevel(database, SecondFilter, u"X"_s, 3.5);
}

// The rows of a prefixed table, fields joined by "|".
std::string Rows(TPJO_Database& database, const QString& table, const QString& fields, const QString& order)
{
    QStringList rows;
    for (const QStringList& row : database.WDO_ReadBoundRows(
             u"SELECT "_s + fields + u" FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(table)) +
                 u" ORDER BY "_s + order,
             {}))
        rows.append(row.join(u'|'));
    return rows.join(u" ; "_s).toStdString();
}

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
    ASSERT_EQ(Rows(database, u"LOC_S3ASBFI"_s, u"INVID, LOCID, RECID"_s, u"INVID"_s),
              Joined({Source + u"|1|1"_s, Target + u"|2|1"_s, SecondFilter + u"|2|2"_s}));

    TMeasuringPointMove move(database);
    const TMovePoint source{Source, u"MPWELL"_s};
    const TMovePoint target{Target, u"MPWELL"_s};
    const TMoveRefusal refusal = move.Check(source, target);
    ASSERT_FALSE(refusal.Refused()) << refusal.Unknown << " " << refusal.Text << " "
                                    << Joined(refusal.Arguments);
    QList<uint16_t> steps;
    move.Execute(source, target, [&steps](uint16_t text) { steps.append(text); });
    EXPECT_EQ(steps, (QList<uint16_t>{7643, 7644, 7645, 7646}));

    // The highest RECID of object 2 was 2 in each table, so the moved rows get 3.
    EXPECT_EQ(Rows(database, u"LOC_S3ASBFI"_s, u"INVID, PRJ_ID, LOCID, RECID, INVNAME"_s, u"INVID"_s),
              Joined({u"W000010002FIL001|W00001|2|3|Source"_s, u"W000010002FIL002|W00001|2|2|Second"_s}));
    EXPECT_EQ(Rows(database, u"LOC_S3ASBRO"_s, u"INVID, LOCID, RECID, TOURID"_s, u"INVID"_s),
              Joined({u"W000010002FIL001|2|3|5"_s, u"W000010002FIL002|2|2|6"_s}));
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
    const TMoveRefusal mixed =
        move.Check({u"W000010001PRB001"_s, u"MPWELL"_s}, {Target, u"MPWELL"_s});
    EXPECT_EQ(mixed.Text, 7639);
    EXPECT_FALSE(mixed.Unknown);
    EXPECT_TRUE(move.Check({u"W000010001XYZ001"_s, u"MPWELL"_s}, {Target, u"MPWELL"_s}).Unknown);

    const std::string filters = Rows(database, u"LOC_S3ASBFI"_s, u"INVID, LOCID, RECID, INVNAME"_s, u"INVID"_s);
    const std::string casing = Rows(database, u"LOC_S3ASBRO"_s, u"INVID, LOCID, RECID, TOURID"_s, u"INVID"_s);
    const std::string registry = Rows(database, u"MES_MESREG"_s, u"INVID, SMPNAME"_s, u"INVID, SMPNAME"_s);
    move.AfterStep = [](int step) {
        if (step == 4)
            throw EBorlexError::CreateStr(u"injected"_s);
    };
    EXPECT_THROW(move.Execute({Source, u"MPWELL"_s}, {Target, u"MPWELL"_s}), EBorlexError);
    EXPECT_EQ(Rows(database, u"LOC_S3ASBFI"_s, u"INVID, LOCID, RECID, INVNAME"_s, u"INVID"_s), filters);
    EXPECT_EQ(Rows(database, u"LOC_S3ASBRO"_s, u"INVID, LOCID, RECID, TOURID"_s, u"INVID"_s), casing);
    EXPECT_EQ(Rows(database, u"MES_MESREG"_s, u"INVID, SMPNAME"_s, u"INVID, SMPNAME"_s), registry);
    EXPECT_EQ(registry, Joined({Source + u"|S"_s, Target + u"|T"_s, SecondFilter + u"|X"_s}));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MeasuringPointMove);

} // namespace MeasuringPointMoveTest
