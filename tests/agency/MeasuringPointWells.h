#pragma once

// The wells of the measuring-point move's tests: two objects of MPWELL with filters, casing
// sections and one groundwater level per filter.

#include "AgencyExchangeFixture.h"

#include "database/schema/TPJO_MeasurementOptions.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"

namespace MeasuringPointWells {

using namespace Qt::StringLiterals;
using namespace AgencyExchangeFixture;

inline const QString Source = u"W000010001FIL001"_s;
inline const QString Target = u"W000010002FIL001"_s;
inline const QString SecondFilter = u"W000010002FIL002"_s;

// A groundwater level of the measuring point in the data type GWS, which the filters are given.
inline void AddLevel(TPJO_Database& database, const QString& invid, const QString& sample, double depth)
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
inline void BuildWells(TObjectDatabaseAccess& access, TPJO_Database& database)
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

} // namespace MeasuringPointWells
