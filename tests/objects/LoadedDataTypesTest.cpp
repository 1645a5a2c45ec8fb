/*
 * Checks how measurement records are loaded for a sample, filtered, cut to a time range and
 * unloaded, and what stays after a failed load. ProfileDescription builds the data type PRF, Open
 * adds it to a fresh database, and StoreSamples writes records for the second sample. The tests
 * then load them into a TWClass_MesdataDataType and read columns back. Open has to come first,
 * because it sets the Profile pointer that the other steps use.
 */
#include "ObjectDatabaseFixture.h"

#include "database/model/TW_Database.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Dates.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypeInfoLoader.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectDatabaseTest {

// A data type PRF measured along the samples: the offset OFS (hundredths of a metre from the
// sample's top) and the depth DEPTH, listed by the samples' investigation type.
std::unique_ptr<TWClass_MeasurementDescription> ProfileDescription()
{
    // Builds the description in memory only. It serves as a template for Open, which copies the
    // data type into the database and then lets the description go.
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* samples = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    samples->SetDescriptor(u"PRB"_s);
    samples->SetDisplayNameCLDefault(u"Samples"_s);
    samples->SetOptions(2);
    auto* profile = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    profile->SetDescriptor(u"PRF"_s);
    profile->SetDisplayNameCLDefault(u"Profile"_s);
    auto* group =
        profile->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"P"_s);
    group->SetIsVisible(true);
    uint32_t id = 0;
    for (const QString& name : {u"OFS"_s, u"DEPTH"_s, u"VAL"_s}) {
        // The number handed over here is id + 1 and the parameter id is raised right after it, so
        // both agree: 1 for OFS, 2 for DEPTH and 3 for VAL.
        TWClass_FieldDef* field =
            group->ParamDefs()->AddField(name, u"N"_s, 0, QString(), QString(), QString(), u"P"_s, QString(),
                                         name, 0, uint16_t(id + 1), 2, 20);
        field->SetParam_ID(++id);
        // OFS alone is marked as the offset. The mark ties it to the sample's top when the depth
        // is worked out.
        field->SetIsMesParamOffset(name == u"OFS"_s);
    }
    samples->DataTypes()->AddString(u"PRF"_s);
    return description;
}

class LoadedDataTypes : public ObjectDatabase
{
protected:
    // A registered database over the backend with object 7 stored and the data type PRF added.
    std::unique_ptr<TWClass_Database> Open(QString& whyNot)
    {
        // Returns null and fills whyNot if the backend cannot be reached. The object and the
        // system data are in place before the data type is added.
        auto database = TW_Borlex::CreateRoot<TWClass_Database>();
        database->INIT_CreatePhysicalLink(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
        TPJO_Database& physical = *database->WDODatabase();
        if (!OpenTestConnection(physical, GetParam(), FDir.path(), whyNot))
            return nullptr;
        Prepare(physical);
        TObjectDatabaseAccess access(physical);
        StoreNewObject(access);
        physical.MEASUREMENTS_LoadSystemData();
        auto description = ProfileDescription();
        if (!physical.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"PRF"_s), {},
                                                    nullptr, {}))
            return nullptr;
        // Looked up again in the database's own description, because the local one is destroyed on
        // return. The pointer is valid only while the returned database lives.
        Profile = physical.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"PRF"_s);
        return database;
    }

    // Samples of the object's second sample (top 3.5) at the offsets, a day apart from 01.02.2020.
    void StoreSamples(TPJO_Database& database, const QStringList& offsets)
    {
        // Gives the sample a known top, the base from which the expected depths are counted.
        database.ExecuteSQL(u"UPDATE "_s + database.WDO_GetPrefixTabName(u"LOC_BHSAMPLE"_s) +
                            u" SET INVZBEG = 3.5 WHERE INVID = 'PRJ0010007PRB002'"_s);
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        // The table takes its columns from Profile, so OFS and VAL can be set by name below.
        Profile->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                        dtfltp_CompleteTable);
        for (qsizetype i = 0; i < offsets.size(); ++i) {
            TWClass_Record* record = table->AppendRecord();
            record->SetValue(0, u"PRJ0010007PRB002"_s);
            record->SetValue(1, u"PRB"_s);
            // The day is a zero plus one digit, which is a valid date for up to nine offsets. The
            // first record falls on 01.02.2020, the third on 03.02.2020.
            record->SetValue(4, u"0"_s + QString::number(i + 1) + u".02.2020"_s);
            record->SetValue(u"OFS"_s, offsets[i]);
            // VAL holds the index of the offset, so a test can recognise a record whatever order
            // the load returns. DEPTH is left unset on purpose of the depth test, which expects
            // the load to supply it.
            record->SetValue(u"VAL"_s, QString::number(i));
        }
        ASSERT_TRUE(database.MEASUREMENTS_InsertTable(*Profile, *table, msop_NewSMPID, 6573));
    }

    // Returns the values in loaded order. Callers that expect several values sort them before
    // comparing.
    QStringList Column(const TWClass_MesdataDataType& loaded, const QString& field)
    {
        QStringList values;
        const TWClass_TableData* records = loaded.LoadedDataTypeTable->TableData();
        for (qsizetype r = 0; r < records->RecordCount(); ++r)
            values.append(records->Record(r)->GetValue(field));
        return values;
    }

    // Null until Open has succeeded.
    const TWClass_MeasurementDataType* Profile = nullptr;
};

// The variable is declared outside the inner braces and stays usable in the test, while the reason
// string stays inside and cannot clash with other names.
#define OPEN_MEASUREMENT_DATABASE(var)                                                                       \
    std::unique_ptr<TWClass_Database> var;                                                                   \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        var = Open(borlexWhyNot);                                                                            \
        if (!var)                                                                                            \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

TEST_P(LoadedDataTypes, RecordsAlongASampleTakeItsDepth)
{
    OPEN_MEASUREMENT_DATABASE(database);
    StoreSamples(*database->WDODatabase(), {u"250"_s, u"0"_s, u""_s});
    auto types = TW_Borlex::CreateRoot<TWClass_MesdataDataTypes>();
    TWClass_MesdataDataType* loaded = types->NeedMesdataDataType(*Profile, true);
    // A second request for the same data type returns the existing entry and adds none. The search
    // by name ignores case.
    EXPECT_EQ(types->NeedMesdataDataType(*Profile, true), loaded);
    EXPECT_EQ(types->Count(), 1);
    EXPECT_EQ(types->FindMesdataDataType(u"prf"_s), loaded);
    loaded->LoadDataType(*database, *Profile, u"PRJ0010007PRB002"_s, {});
    ASSERT_TRUE(loaded->StateLoaded);
    // By the value: the offset 250 is 2.5 below the top 3.5; no offset, no depth.
    QStringList depths;
    // Value and depth are joined per record before sorting, so the pairs stay together. For offset
    // 250 the sum is 3.5 + 250 / 100 = 6, and offset 0 gives the top itself.
    const QStringList values = Column(*loaded, u"VAL"_s);
    const QStringList loadedDepths = Column(*loaded, u"DEPTH"_s);
    for (qsizetype i = 0; i < values.size(); ++i)
        depths.append(values[i] + u':' + loadedDepths[i]);
    depths.sort();
    EXPECT_EQ(depths, (QStringList{u"0:6"_s, u"1:3.5"_s, u"2:"_s}));
    EXPECT_EQ(types->FindLoadedMesdataDataType(u"PRF"_s), loaded);
}

TEST_P(LoadedDataTypes, SelectionsOfTheirOwnDataTypeFilter)
{
    OPEN_MEASUREMENT_DATABASE(database);
    StoreSamples(*database->WDODatabase(), {u"100"_s, u"200"_s, u"300"_s});
    auto types = TW_Borlex::CreateRoot<TWClass_MesdataDataTypes>();
    TWClass_MesdataDataType* loaded = types->NeedMesdataDataType(*Profile, true);
    // This condition would leave one record if it were applied. All three remain because it names
    // another data type.
    const std::vector<TMesdataSelection> others{{u"XYZ"_s, u"$VAL$=1"_s}};
    loaded->LoadDataType(*database, *Profile, u"PRJ0010007PRB002"_s, {}, &others);
    EXPECT_EQ(Column(*loaded, u"VAL"_s).size(), 3);
    loaded->UnLoadMesdataDataType(true);
    // The name matches without regard to case, and an empty name applies as well. Both conditions
    // must hold: of the values 0, 1 and 2 the first drops 0, the second drops 2, and 1 is left.
    const std::vector<TMesdataSelection> own{{u"prf"_s, u"$VAL$>0"_s}, {QString(), u"$VAL$<2"_s}};
    loaded->LoadDataType(*database, *Profile, u"PRJ0010007PRB002"_s, {}, &own);
    EXPECT_EQ(Column(*loaded, u"VAL"_s), QStringList{u"1"_s});

    // The range keeps its start and drops its end.
    loaded->UnLoadMesdataDataType(true);
    loaded->LoadDataType(*database, *Profile, u"PRJ0010007PRB002"_s, {});
    // The records lie on 1, 2 and 3 February. The one on the 3rd sits exactly on the end and goes,
    // so the values 0 and 1 remain.
    loaded->ReduceToRange(Ext_StrToDateDMY(u"01.02.2020"_s), Ext_StrToDateDMY(u"03.02.2020"_s));
    QStringList kept = Column(*loaded, u"VAL"_s);
    kept.sort();
    EXPECT_EQ(kept, (QStringList{u"0"_s, u"1"_s}));
}

TEST_P(LoadedDataTypes, AFailedLoadKeepsTheRulerOnlyForAChangedInterval)
{
    OPEN_MEASUREMENT_DATABASE(database);
    StoreSamples(*database->WDODatabase(), {u"100"_s});
    auto types = TW_Borlex::CreateRoot<TWClass_MesdataDataTypes>();
    TWClass_MesdataDataType* loaded = types->NeedMesdataDataType(*Profile, true);
    loaded->InitDataTypeInfoLoader(*Profile, *database, {u"PRJ0010007PRB002"_s});
    ASSERT_TRUE(loaded->ShowMesEditTimeLineRuler());
    TWClass_MesdataDataTypeInfoLoader* first = loaded->DataTypeInfoLoader.get();
    // Asking again with the same sample keeps the existing loader, which the pointer comparison
    // proves.
    loaded->InitDataTypeInfoLoader(*Profile, *database, {u"PRJ0010007PRB002"_s});
    EXPECT_EQ(loaded->DataTypeInfoLoader.get(), first);
    // The sample table is gone: the load fails.
    database->WDODatabase()->ExecuteSQL(u"DROP TABLE BORLEX_MES_PRFTAB01"_s);
    // The load with the changed interval has to come first, since the ruler must still be there
    // for it. The plain load that follows fails in the same way but takes the ruler down.
    EXPECT_THROW(loaded->LoadDataType(*database, *Profile, u"PRJ0010007PRB002"_s, mlopt_IntervalChanged),
                 EBorlexError);
    // A failed load must not leave the data type marked as loaded.
    EXPECT_FALSE(loaded->StateLoaded);
    EXPECT_TRUE(loaded->ShowMesEditTimeLineRuler());
    EXPECT_THROW(loaded->LoadDataType(*database, *Profile, u"PRJ0010007PRB002"_s, {}), EBorlexError);
    EXPECT_FALSE(loaded->ShowMesEditTimeLineRuler());
}

// The TEST_P cases run only through this instantiation, which supplies the backend that GetParam
// returns.
BORLEX_INSTANTIATE_BACKEND_TESTS(LoadedDataTypes);

} // namespace ObjectDatabaseTest
