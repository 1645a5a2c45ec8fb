#pragma once

// A database of the test's backend with the wells of the Ulvar exchange (object type ULVBRUN:
// master data TRMKRZT1, filters ASBFILTR, casing ASBROHRE, drilling ASBBOHRL, installations
// ASBSEINB), the data types of the field
// measurements ("WAS", "WST", "MSZ") and the SEP3 filter table "BORLEX_LOC_S3ASBFI" the water-level
// import finds its measuring points in.

#include "AgencyExchangeFixture.h"
#include "TestDictionaries.h"

#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"

#include <QFile>

namespace UlvarWaterLevelFixture {

using namespace Qt::StringLiterals;
using AgencyExchangeFixture::TRows;

inline std::unique_ptr<TWClass_ObjectTypeDefinitions> WellDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* well = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    well->SetDescriptor(u"ULVBRUN"_s);
    well->SetDisplayNameCLDefault(u"Groundwater well"_s);
    AddObjectTestTable(*definitions, u"ULVBRUN"_s, u"TRMKRZT1"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s, u"ZCOORDB"_s, u"ORT"_s, u"BRGORT"_s,
                        // what the groundwater tool of the map writes into a plot
                        u"HGW"_s, u"HGW_ZEIT"_s, u"HGW_MST"_s});
    AddObjectTestTable(*definitions, u"ULVBRUN"_s, u"ASBFILTR"_s, 8, u"ASBFILTR"_s, u"FIL"_s,
                       {u"MKZ"_s, u"INVMBEG"_s});
    AddObjectTestTable(*definitions, u"ULVBRUN"_s, u"ASBROHRE"_s, 6, u"ASBRTOUR"_s, u"ROH"_s, {u"ELMAT"_s});
    AddObjectTestTable(*definitions, u"ULVBRUN"_s, u"ASBBOHRL"_s, 16, u"LOCHEADN"_s, QString(),
                       {u"BLWIDE"_s});
    AddObjectTestTable(*definitions, u"ULVBRUN"_s, u"ASBSEINB"_s, 16, u"LOCHEADN"_s, QString(), {u"ELTYP"_s});
    definitions->CheckObjectTypeStructures();
    return definitions;
}

// A root data type of the filters ("FIL") with the parameters ("NAME" numbers, "NAME:C" texts);
// its values in rows of parameter values, or with ownTable in one table of the type (one column
// per parameter).
inline void AddFilterDataType(TPJO_Database& database, const QString& descriptor,
                              const QStringList& parameters, bool ownTable = false)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"FIL"_s);
    invType->SetDisplayNameCLDefault(u"Filters"_s);
    invType->SetOptions(1);
    auto* dataType = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(u"Data type "_s + descriptor);
    dataType->SetOptions(ownTable ? 0 : 1u << 2);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G1"_s);
    group->SetDisplayNameCLDefault(u"Values"_s);
    group->SetIsVisible(true);
    uint32_t id = 0;
    for (const QString& parameter : parameters) {
        const QString name = parameter.section(u':', 0, 0);
        const bool text = parameter.endsWith(u":C"_s);
        TWClass_FieldDef* field = group->ParamDefs()->AddField(
            name, text ? u"C"_s : u"N"_s, 0, QString(), QString(), QString(), u"G1"_s, QString(), name, 0,
            static_cast<uint16_t>(id + 1), text ? 0 : 2, text ? 10 : 20);
        field->SetParam_ID(++id);
    }
    invType->DataTypes()->AddString(descriptor);
    if (!database.MEASUREMENTS_ROOT_AddDataType(*dataType, {}, nullptr, {u"FIL"_s}))
        throw EBorlexError::CreateStr(u"the data type was refused"_s);
}

// The filters of the water-level import: INVHYAS, INVID, tolerance, reference height per row.
inline void AddS3Filters(TPJO_Database& database, const QList<QStringList>& rows)
{
    database.ExecuteSQL(u"CREATE TABLE BORLEX_LOC_S3ASBFI (INVID VARCHAR(20), INVHYAS INTEGER, INVTOLER "
                        "DOUBLE PRECISION, INVMBEG DOUBLE PRECISION, INVNAME VARCHAR(40))"_s);
    for (const QStringList& row : rows)
        database.ExecuteSQL(u"INSERT INTO BORLEX_LOC_S3ASBFI (INVHYAS, INVID, INVTOLER, INVMBEG) VALUES ("_s +
                            row.value(0) + u", '"_s + row.value(1) + u"', "_s + row.value(2) + u", "_s +
                            row.value(3) + u")"_s);
}

inline QString FixturePath(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/agency/") + name;
}

// The database "Work" on the backend with the wells, the data types and the filters.
class TUlvarWaterLevelTest : public RegisteredDatabaseTest
{
protected:
    void TearDown() override
    {
        FAccess.reset();
        RegisteredDatabaseTest::TearDown();
    }

    bool OpenWork(QString& whyNot, const QString& extraIni = QString(), bool withDataTypes = true)
    {
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup)
            return false;
        setup->TABLES_CheckSystemTables(true);
        std::unique_ptr<TWClass_ObjectTypeDefinitions> source = WellDefinitions();
        setup->LOCTYPE_AddToDatabase(u"ULVBRUN"_s, *source);
        AddTestProject(*setup, u"P00001"_s);
        setup->MEASUREMENTS_LoadSystemData();
        if (withDataTypes) {
            AddFilterDataType(*setup, u"WST"_s, {u"WASSPROK"_s, u"WASSPNHN"_s, u"TW"_s, u"GEPRUEFT:C"_s},
                              WSTInOwnTable);
            AddFilterDataType(*setup, u"WAS"_s, {u"PH"_s, u"LF"_s});
            AddFilterDataType(*setup, u"MSZ"_s, {u"ZUST:C"_s});
        }
        AddS3Filters(*setup, {{u"4711"_s, u"P000010001FIL001"_s, u"0.05"_s, u"45.0"_s},
                              {u"4712"_s, u"P000010002FIL001"_s, u"0"_s, u"40.0"_s}});
        setup.reset();
        TWClass_Databases& databases = Start(IniOf(u"Work"_s, BackendConnection(), extraIni));
        FWork = databases.OpenDB(u"Work"_s, QString(), QString(), true);
        if (!FWork)
            throw EBorlexError::CreateStr(u"the test database did not open"_s);
        FAccess = std::make_unique<TObjectDatabaseAccess>(*FWork->WDODatabase(), FWork);
        return true;
    }

    TPJO_Database& Physical() const { return *FWork->WDODatabase(); }
    // The levels of "WST" in one table "BORLEX_MES_WSTTAB01", as the agency's databases keep them.
    bool WSTInOwnTable = false;

public:
    // A well of the project P00001 with its tables (field -> value per row).
    int32_t StoreWellFor(int32_t id, const std::map<QString, QString>& master,
                         const std::map<QString, TRows>& tables)
    {
        return AgencyExchangeFixture::StoreObject(*FAccess, u"P00001"_s, id, u"ULVBRUN"_s, master, tables);
    }

protected:
    QList<QStringList> Rows(const QString& sql, const QVariantList& values = {}) const
    {
        return FWork->WDODatabase()->WDO_ReadBoundRows(sql, values);
    }

    // The code lists of the run (the measuring points of a field-measurement import).
    TTestDictionaries FDictionaries;
    TWClass_Database* FWork = nullptr;
    std::unique_ptr<TObjectDatabaseAccess> FAccess;
};

#define ULVAR_OPEN_WORK(...)                                                                                 \
    {                                                                                                        \
        QString ulvarWhyNot;                                                                                 \
        if (!OpenWork(ulvarWhyNot __VA_OPT__(, ) __VA_ARGS__))                                               \
            BORLEX_END_UNREACHABLE(GetParam(), ulvarWhyNot);                                                 \
    }

} // namespace UlvarWaterLevelFixture
