#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "Sep3ConversionObjects.h"
#include "Sep3FixtureDictionaries.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A borehole of the older standard stored as an object of the shipped type "TRMSTDV1" in a project
// database made from the default system library, converted into a new object of the shipped type
// "ABDBSEP3", saved and read back.
namespace Sep1ToSep3DatabaseTest {

const QString Project = u"PRJ001"_s;
constexpr int32_t SourceNumber = 12;
constexpr int32_t DestinationNumber = 13;

using TValues = QList<std::pair<QString, QString>>;

void SetValues(TWClass_Record& record, const TValues& values)
{
    for (const auto& [field, value] : values)
        record.SetValue(field, value);
}

// The master data of the borehole: every source field of the default field maps that the type
// holds, with codes that the maps translate and some they do not know.
const TValues MasterData = {{u"LONGNAME"_s, u"Bohrung 12"_s}, {u"SHORTNAME"_s, u"B12"_s},
                            {u"BRGTYP"_s, u"GLA"_s},          {u"ARNUMMER"_s, u"4711"_s},
                            {u"BRGORT"_s, u"Musterstadt"_s},  {u"KOORDFIN"_s, u"L"_s},
                            {u"KOORDSYS"_s, u"GK3"_s},        {u"HOEHENFIN"_s, u"A"_s},
                            {u"BOHRVERF"_s, u"BT"_s},         {u"AUTOR"_s, u"Dr. Muster"_s},
                            {u"PROJEKT"_s, u"Ortsumgehung"_s}, {u"BOHRFIRMA"_s, u"Bohr GmbH"_s},
                            {u"AUFTRAG"_s, u"Landkreis"_s},   {u"BEARBEITER"_s, u"Schmidt"_s},
                            {u"BRGZWECK"_s, u"B"_s},          {u"BRGART"_s, u"NH"_s},
                            {u"TK25"_s, u"3624"_s}};

class Sep1ToSep3Database : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The project database with both shipped types registered for the project.
    void Prepare(TPJO_Database& database)
    {
        DropTestTables(database, database.OneTableSetPrefix());
        database.TABLES_CheckSystemTables(true);
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        // The site's SEP code lists on the older layers, as a site that converts attaches them: the
        // groundwater levels of the additional information are found through its list.
        TWClass_FieldDefs& layers = *definitions->TableStructureByDescriptor(u"TRMSVGEO"_s)->FieldDefs();
        for (const auto& [field, list] : {std::pair{u"STRAT"_s, u"S3STRAT"_s}, std::pair{u"GENESE"_s, u"S3GENES"_s},
                                          std::pair{u"FARBE"_s, u"S3FARBE"_s}, std::pair{u"ZUSATZ"_s, u"S3ZUSAT"_s},
                                          std::pair{u"BESCHBG"_s, u"S3BSBG"_s}})
            layers.FieldDef(layers.FindFieldIndex(field))->SetField_Dic(list);
        for (const QString& type : {u"TRMSTDV1"_s, u"ABDBSEP3"_s}) {
            database.LOCTYPE_AddToDatabase(type, *definitions);
            TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
                type, definitions.get(), Project, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries,
                {}, {});
        }
    }

    // The borehole with the layers of TRMSVGEO.tsv, a sample, a filter, a borehole stage, a pipe,
    // the well's general data and its backfill.
    std::unique_ptr<TWClass_BorlexObject> Borehole(TPJO_Database& database)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, SourceNumber, *database.DatabaseOTD(),
                                                   u"TRMSTDV1"_s);
        for (const auto& [field, value] : MasterData)
            object->GENDATA_SetFieldContent(field, value, true);
        const TSep3Tsv layers = ReadSep3Tsv(u"TRMSVGEO.tsv"_s);
        TWClass_Table& layerTable = *object->TABLES_TableNeeded(u"TRMSVGEO"_s);
        for (const QStringList& row : layers.Rows) {
            TWClass_Record& record = *layerTable.AppendObjectRecord(false);
            for (qsizetype c = 0; c < layers.Columns.size(); ++c)
                record.SetValue(layers.Columns[c], row.value(c));
        }
        TWClass_Table& samples = *object->TABLES_TableNeeded(u"TRMPROBE"_s);
        const QString sample = object->TABLES_GetNewInvID(&samples, 2);
        SetValues(*samples.AppendObjectRecord(false),
                  {{u"INVID"_s, sample},
                   {u"INVZBEG"_s, u"1"_s},
                   {u"INVZEND"_s, u"1.5"_s},
                   {u"INVNAME"_s, u"P1"_s},
                   {u"PRBART"_s, u"GP"_s}});
        TWClass_Table& filters = *object->TABLES_TableNeeded(u"ASBFILTR"_s);
        const QString filter = object->TABLES_GetNewInvID(&filters, 2);
        SetValues(*filters.AppendObjectRecord(false),
                  {{u"INVID"_s, filter},
                   {u"INVZBEG"_s, u"3"_s},
                   {u"INVZEND"_s, u"5"_s},
                   {u"INVNAME"_s, u"F1"_s},
                   {u"ROHRKENN"_s, u"R7"_s},
                   {u"GWSTOCK"_s, u"1"_s}});
        SetValues(*object->TABLES_TableNeeded(u"ASBBOHRL"_s)->AppendObjectRecord(false),
                  {{u"BLBEG"_s, u"0"_s}, {u"BLEND"_s, u"6"_s}, {u"BLWIDE"_s, u"324"_s}});
        SetValues(*object->TABLES_TableNeeded(u"ASBROHRE"_s)->AppendObjectRecord(false),
                  {{u"TOURID"_s, u"1"_s},
                   {u"ELCODE"_s, u"vr"_s},
                   {u"ELBEG"_s, u"0"_s},
                   {u"ELEND"_s, u"3"_s},
                   {u"ELMAT"_s, u"PVC"_s}});
        SetValues(*object->TABLES_TableNeeded(u"ASBSTAMM"_s)->AppendObjectRecord(false),
                  {{u"AUSBFIRMA"_s, u"Brunnenbau Nord"_s}});
        SetValues(*object->TABLES_TableNeeded(u"ASBVERFL"_s)->AppendObjectRecord(false),
                  {{u"VFCODE"_s, u"ton"_s}, {u"VFBEG"_s, u"0"_s}, {u"VFEND"_s, u"2.5"_s}});
        return object;
    }

    // Registers and saves the object in one transaction; false when the save failed.
    static bool Store(TObjectDatabaseAccess& access, TWClass_BorlexObject& object)
    {
        object.TABLES_SetAllUpdStatus();
        access.Database().WDO_RunInTransaction([&] {
            access.OBJECT_LOCREGCmd(tecmd_insert, object);
            access.OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        });
        return !access.LastSaveObjectFailed();
    }

    static std::unique_ptr<TWClass_BorlexObject> Load(TObjectDatabaseAccess& access, int32_t number)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, Project, number);
        return object;
    }

    static QString Value(const TWClass_BorlexObject& object, const QString& table, const QString& field,
                         int32_t record = 0)
    {
        const TWClass_Table* found = object.TABLES_FindTable(table);
        if (!found || record >= found->RecordCount())
            return u"<no record>"_s;
        return found->GetRecord(record)->GetValue(field);
    }

    QTemporaryDir FDir;
};

// The run of the conversion: the test code lists, the shipped default field maps, the layer options
// and a rule that makes the plain-text stratigraphy an interpretation.
struct TRun
{
    TSep3FixtureDictionaries Lists;
    TDictionaryObjectServices Services;
    TObjectDictionaryServicesScope ServicesScope{Services};
    QStringList Protocol;
    TLayerStatistic Statistic;
    std::unique_ptr<TWClass_ObjectConversion> Conversion = TW_Borlex::CreateRoot<TWClass_ObjectConversion>();
    std::unique_ptr<TWClass_SvzCodeTransformer> Rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();

    TRun()
    {
        Conversion->AddDefaultFieldMaps();
        Conversion->ObjectConvertOptions()->SetExtractErrata(true);
        Conversion->ObjectConvertOptions()->SetExtractSublayers(true);
        Rules->SvzCodeTransformDictionaries()
            ->AddDictionary(u"KLAR"_s, u"CODE"_s, u"S3STRAT"_s)
            ->SvzCodeTransformItems()
            ->AddItem(u"'Auffuellung'"_s, u"I:A"_s);
    }
    // A new object of the current standard in the project, converted from the source.
    std::unique_ptr<TWClass_BorlexObjectConverter> Convert(TPJO_Database& database, TWClass_BorlexObject& source,
                                                           int32_t number)
    {
        auto converter = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
        converter->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, number, *database.DatabaseOTD(),
                                                      u"ABDBSEP3"_s);
        converter->CONVERT_InitTransformer(Conversion->GenCodeTransformer());
        converter->CONVERT_SEPToSEP3(source, Protocol, Statistic, *Conversion->ObjectConvertOptions(), *Rules);
        return converter;
    }
};

TEST_P(Sep1ToSep3Database, AStoredSep1BoreholeBecomesAStoredSep3Borehole)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    Prepare(*database);
    TObjectDatabaseAccess access(*database);
    {
        auto borehole = Borehole(*database);
        ASSERT_TRUE(Store(access, *borehole));
    }
    // The well tables named like the system's own structures store and load as any other table.
    auto source = Load(access, SourceNumber);
    ASSERT_EQ(source->ObjectDescriptor(), u"TRMSTDV1"_s);
    EXPECT_EQ(Value(*source, u"TRMSVGEO"_s, u"ZUSATZ"_s, 3), u"gw(3.2),ho"_s);
    EXPECT_EQ(Value(*source, u"ASBFILTR"_s, u"ROHRKENN"_s), u"R7"_s);
    EXPECT_EQ(Value(*source, u"ASBBOHRL"_s, u"BLWIDE"_s), u"324"_s);
    EXPECT_EQ(Value(*source, u"ASBSTAMM"_s, u"AUSBFIRMA"_s), u"Brunnenbau Nord"_s);
    EXPECT_EQ(Value(*source, u"ASBVERFL"_s, u"VFCODE"_s), u"ton"_s);

    TRun run;
    auto converter = run.Convert(*database, *source, DestinationNumber);
    EXPECT_EQ(run.Statistic.LayerCnt, 5);
    EXPECT_EQ(run.Statistic.succLayerCnt + run.Statistic.ErrLayerCnt, 5);
    const QStringList protocol{QString(),
                               u"Bohrung 12/B12: "_s,
                               u"================"_s,
                               QString(),
                               QString(),
                               u"Schicht mit Unterkante 1.5: (qh/U(s),qq/fl/gr/////UL//)"_s,
                               QString(),
                               u"Petrografie => qq: "_s + LocalizedString(1857)};
    EXPECT_EQ(run.Protocol, protocol);
    // The samples and measuring points keep the source's investigation ids; the saving caller gives
    // them the new object's.
    converter->INVID_ChangeINVID(Project, DestinationNumber);
    ASSERT_TRUE(Store(access, *converter));

    auto stored = Load(access, DestinationNumber);
    ASSERT_EQ(stored->ObjectDescriptor(), u"ABDBSEP3"_s);
    for (const QString& table : {u"S3SCHDAT"_s, u"S3SCHTIT"_s, u"S3GRUNDW"_s, u"S3STAMM"_s})
        EXPECT_EQ(Sep3FirstDifference(stored->TABLES_FindTable(table), u"shipped/"_s + table + u".tsv"_s, true)
                      .toStdString(),
                  std::string());
    // Samples, filters with their renamed fields, stages, casing with its material code, the well's
    // general data and the backfill.
    EXPECT_EQ(Value(*stored, u"S3PROBEN"_s, u"INVID"_s), u"PRJ0010013PRB001"_s);
    EXPECT_EQ(Value(*stored, u"S3PROBEN"_s, u"INVNAME"_s), u"P1"_s);
    EXPECT_EQ(Value(*stored, u"S3PROBEN"_s, u"PRBART"_s), u"GP"_s);
    EXPECT_EQ(Value(*stored, u"S3ASBFI"_s, u"INVID"_s), u"PRJ0010013FIL001"_s);
    EXPECT_EQ(Value(*stored, u"S3ASBFI"_s, u"INVKENN"_s), u"R7"_s);
    EXPECT_EQ(Value(*stored, u"S3ASBFI"_s, u"INVGWSTOC"_s), u"1"_s);
    EXPECT_EQ(Value(*stored, u"S3ASBBL"_s, u"BLWIDE"_s), u"324"_s);
    EXPECT_EQ(Value(*stored, u"S3ASBRO"_s, u"ELMAT"_s), u"pvc"_s);
    EXPECT_EQ(Value(*stored, u"S3ASBSTM"_s, u"AUSBFIRMA"_s), u"Brunnenbau Nord"_s);
    EXPECT_EQ(Value(*stored, u"S3ASBVF"_s, u"VFEND"_s), u"2.5"_s);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(Sep1ToSep3Database);

} // namespace Sep1ToSep3DatabaseTest
