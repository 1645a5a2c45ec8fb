#include "GrainSampleDatabase.h"

#include "BoreholeLogStore.h"
#include "DatabaseClientRows.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

QString GrainAnalysisG1Text()
{
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 1000);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 1000);
    const double diameters[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
    const double residues[] = {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
    for (int i = 0; i < 12; ++i)
        sieves->Filters()->AddFilter(diameters[i], residues[i]);
    sieves->RecalcFilterData();
    main->GrainAddon()->SetValue(TWClass_GrainAddon::PropDg, 0.1875);
    return main->SaveToClassXMLString();
}

bool GrainSampleDatabaseTest::Open(const QString& grainText)
{
    std::unique_ptr<TPJO_Database> setup = CleanBackend(WhyNot);
    if (!setup)
        return false;
    BoreholeLogStore::PrepareBoreholeDatabase(*setup);
    TObjectDatabaseAccess access(*setup);
    LayerColumnFixture::TFixtureBorehole borehole;
    borehole.Name = u"G1"_s;
    borehole.Title = u"Borehole G1"_s;
    borehole.Samples = {{u"S1"_s, u"1.00"_s, u"2.00"_s}};
    EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, 1, borehole));
    auto stored = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*stored, BoreholeLogStore::Project(), 1);
    Invid = stored->TABLES_FindTable(u"BHSAMPLE"_s)->GetRecord(0)->GetValue(2);
    EXPECT_FALSE(Invid.isEmpty());

    setup->MEASUREMENTS_LoadSystemData();
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    system->LoadBorlexClassFromFile(u":/syslib/INVDEF.SYS"_s, true);
    const TWClass_MeasurementDataType* source = system->DATATYPE_ROOT_FindDataType(u"G78"_s);
    EXPECT_NE(source, nullptr);
    if (!source)
        return false;
    EXPECT_TRUE(setup->MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {Invid.mid(10, 3)}));
    const TWClass_MeasurementDataType* dataType =
        setup->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"G78"_s);
    EXPECT_NE(dataType, nullptr);
    if (!dataType)
        return false;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                     dtfltp_CompleteTable);
    TWClass_Record* record = table->AppendRecord();
    record->SetValue(0, Invid);
    record->SetValue(1, Invid.mid(10, 3));
    record->SetValue(3, u"S1"_s);
    record->SetValue(4, u"01.02.2020"_s);
    record->SetValue(u"GRZRESULT"_s, grainText);
    EXPECT_TRUE(setup->MEASUREMENTS_InsertTable(*dataType, *table, msop_NewSMPID, 6573));
    ResultTable = QString(setup->WDO_SQLTableName(setup->MES_TableName(u"G78TAB01"_s)));
    ResultColumn = setup->WDO_QuoteName(u"GRZRESULT"_s);
    setup.reset();
    TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
    TWClass_Database* database = databases.FindDataBaseItem(u"One"_s);
    EXPECT_NE(database, nullptr);
    if (!database)
        return false;
    database->INIT_OpenPhysicalLink();
    Database = database;
    Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess(*database->WDODatabase()).OBJECT_LoadData(*Object, BoreholeLogStore::Project(), 1);
    List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    List->InitalizeMeasurementDescription(*database->WDODatabase()->MEASUREMENTS_Description(), QString());
    return true;
}

std::unique_ptr<TWClass_Table> GrainSampleDatabaseTest::PointsTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"D"_s, u"D"_s);
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"P"_s, u"P"_s);
    return table;
}

qsizetype GrainSampleDatabaseTest::ResultField() const
{
    const TWClass_MesdataData* entry = List->GetInvidMesdataData(Invid);
    const TWClass_MesdataDataType* loaded =
        entry ? entry->MesdataDataTypes()->FindLoadedMesdataDataType(u"G78"_s) : nullptr;
    return loaded ? loaded->LoadedDataTypeTable->ReadTableStructure()->FieldDefs()->FindFieldIndex(
                        u"GRZRESULT"_s)
                  : -1;
}

QString GrainSampleDatabaseTest::StoredText()
{
    return DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s),
                              u"SELECT "_s + ResultColumn + u" FROM "_s + ResultTable)
        .join(u'\n');
}

QString GrainSampleDatabaseTest::Printed(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts).join(u'\n');
}

void GrainSampleDatabaseTest::TearDown()
{
    List.reset();
    Object.reset();
    Database = nullptr;
    RegisteredDatabaseTest::TearDown();
}
