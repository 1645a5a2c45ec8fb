// A grain-size analysis stored as class XML in the "G78" record of a borehole's sample, in a
// registered database on each backend: the grain series of the measurement data reads it, with
// its points and legend texts; a text that is no analysis gives no series and stays as stored.
#include "BoreholeLogStore.h"
#include "DatabaseClientRows.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"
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

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GrainSeriesDatabaseTestDetail {

class TSeriesLegend : public IMesdataLegendMacros
{
public:
    explicit TSeriesLegend(QStringList macros) : Macros(std::move(macros)), Texts(Macros) {}
    qsizetype Count() const override { return Macros.size(); }
    QString Macro(qsizetype index) const override { return Macros.at(index); }
    QString LegendText(qsizetype index) const override { return Texts.at(index); }
    void SetLegendText(qsizetype index, const QString& text) override { Texts[index] = text; }
    QStringList Macros;
    QStringList Texts;
};

// G1: the standard sieve set, residues 0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30 g of 1000 g.
QString AnalysisG1Text()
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

class GrainSeriesDatabase : public RegisteredDatabaseTest
{
protected:
    // Borehole 1 with sample "S1" and its "G78" record holding the text; false (the reason in
    // WhyNot) when the backend cannot be reached.
    bool Open(const QString& grainText)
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
        Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess(*database->WDODatabase()).OBJECT_LoadData(*Object, BoreholeLogStore::Project(), 1);
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*database->WDODatabase()->MEASUREMENTS_Description(), QString());
        return true;
    }

    // The points table of a series: diameter and value.
    static std::unique_ptr<TWClass_Table> PointsTable()
    {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"D"_s, u"D"_s);
        table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"P"_s, u"P"_s);
        return table;
    }

    // The field of the analysis in the loaded "G78" records; -1 when nothing is loaded.
    qsizetype ResultField() const
    {
        const TWClass_MesdataData* entry = List->GetInvidMesdataData(Invid);
        const TWClass_MesdataDataType* loaded =
            entry ? entry->MesdataDataTypes()->FindLoadedMesdataDataType(u"G78"_s) : nullptr;
        return loaded ? loaded->LoadedDataTypeTable->ReadTableStructure()->FieldDefs()->FindFieldIndex(u"GRZRESULT"_s)
                      : -1;
    }

    // The stored text as the backend's own client prints it, its lines without the empty ones.
    QString StoredText()
    {
        return DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s),
                                  u"SELECT "_s + ResultColumn + u" FROM "_s + ResultTable)
            .join(u'\n');
    }

    // A text as the clients print it.
    static QString Printed(const QString& text) { return text.split(u'\n', Qt::SkipEmptyParts).join(u'\n'); }

    void TearDown() override
    {
        List.reset();
        Object.reset();
        RegisteredDatabaseTest::TearDown();
    }

    QString WhyNot;
    QString Invid;
    QString ResultTable;
    QString ResultColumn;
    std::unique_ptr<TWClass_BorlexObject> Object;
    std::unique_ptr<TWClass_MesdataInvidList> List;
};

#define OPEN_OR_END(text)                                                                                    \
    if (!Open(text))                                                                                         \
    BORLEX_END_UNREACHABLE(GetParam(), WhyNot)

}

using namespace GrainSeriesDatabaseTestDetail;

TEST_P(GrainSeriesDatabase, TheSeriesOfASampleWithG1)
{
    const QString text = AnalysisG1Text();
    OPEN_OR_END(text);
    // What was stored is read back as it was written.
    EXPECT_EQ(StoredText(), Printed(text));
    auto points = PointsTable();
    TSeriesLegend legend({u"U = $%grain_u$"_s, u"U = %GRAIN_U"_s, u"$%GRAINDg$ $%GRAINKf_Hazen$"_s});
    auto curveAreas = TW_Borlex::CreateRoot<TWClass_GrainConfCurveAreas>();
    auto polyCurve = TW_Borlex::CreateRoot(*TW_ClassRegistry::Current().GetBorlexClass(
        TW_ClassRegistry::Current().GetBorlexClassGUID(u"TWClass_PolyCurve"_s)));
    List->MakeGrainSerie(Object.get(), u"One"_s, Invid, QString(), &legend, *points, curveAreas.get(),
                         polyCurve.get(), true);
    ASSERT_EQ(points->RecordCount(), 11);
    EXPECT_EQ(points->GetRecord(0)->GetValue(0), u"0.063000"_s);
    EXPECT_EQ(points->GetRecord(0)->GetValue(1), u"3.000000"_s);
    EXPECT_EQ(points->GetRecord(10)->GetValue(0), u"63.000000"_s);
    EXPECT_EQ(points->GetRecord(10)->GetValue(1), u"100.000000"_s);
    EXPECT_EQ(legend.Texts[0], u"U = 9.6970"_s);
    EXPECT_EQ(legend.Texts[1], u"U = %GRAIN_U"_s);
    EXPECT_EQ(legend.Texts[2], u"0.19 U>5"_s);
    // The analysis of the record, written again, is the same text.
    const qsizetype field = ResultField();
    ASSERT_GE(field, 0);
    std::unique_ptr<TW_Borlex> read = List->GetGrainMain(Invid, field);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->SaveToClassXMLString(), text);
    EXPECT_NE(dynamic_cast<IMesdataGrainAnalysis*>(read.get()), nullptr);
}

TEST_P(GrainSeriesDatabase, ATextThatIsNoAnalysisGivesNoSeries)
{
    const QString text = u"<TWClass_Graphic><x/></TWClass_Graphic> not an analysis"_s;
    OPEN_OR_END(text);
    auto points = PointsTable();
    TSeriesLegend legend({u"U = $%GRAIN_U$"_s});
    List->MakeGrainSerie(Object.get(), u"One"_s, Invid, QString(), &legend, *points, nullptr, nullptr, true);
    EXPECT_EQ(points->RecordCount(), 0);
    EXPECT_EQ(legend.Texts[0], u"U = $%GRAIN_U$"_s);
    ASSERT_GE(ResultField(), 0);
    EXPECT_EQ(List->GetGrainMain(Invid, ResultField()), nullptr);
    EXPECT_EQ(StoredText(), Printed(text));
    // Without the object or for an INVID of no sample nothing is loaded.
    List->MakeGrainSerie(nullptr, u"One"_s, Invid, QString(), &legend, *points, nullptr, nullptr, true);
    List->MakeGrainSerie(Object.get(), u"One"_s, u"P000010001PRB999"_s, QString(), &legend, *points, nullptr,
                         nullptr, true);
    EXPECT_EQ(points->RecordCount(), 0);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GrainSeriesDatabase);
