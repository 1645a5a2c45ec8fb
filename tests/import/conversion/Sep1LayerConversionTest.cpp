#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"
#include "Sep3ConversionObjects.h"
#include "Sep3FixtureDictionaries.h"

#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Sep1LayerConversionTest {

const QStringList& LayerFields = Sep1LayerFields();

using TTsv = TSep3Tsv;

TTsv ReadTsv(const QString& name)
{
    return ReadSep3Tsv(name);
}

QString FirstDifference(const TWClass_Table* table, const QString& name)
{
    return Sep3FirstDifference(table, name);
}

// The borehole of the older standard: master data and the layers of the fixture.
std::unique_ptr<TWClass_BorlexObject> Borehole(const QString& layers = u"TRMSVGEO.tsv"_s)
{
    const TTsv tsv = ReadTsv(layers);
    auto object = Sep1Borehole(4711, tsv.Columns, tsv.Rows);
    TWClass_Record* head = object->TABLES_FindTable(u"TRMSTDT1"_s)->GetRecord(0);
    head->SetValue(u"LONGNAME"_s, u"Bohrung 12"_s);
    head->SetValue(u"SHORTNAME"_s, u"B12"_s);
    head->SetValue(u"KOORDSYS"_s, u"GK3"_s);
    return object;
}

struct TRun
{
    TSep3FixtureDictionaries Lists;
    TDictionaryObjectServices Services;
    TObjectDictionaryServicesScope ServicesScope{Services};
    QStringList Protocol;
    TLayerStatistic Statistic;
    std::unique_ptr<TWClass_ObjectConvertOptions> Options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    std::unique_ptr<TWClass_SvzCodeTransformer> Rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();

    TRun()
    {
        Options->SetExtractErrata(true);
        Options->SetExtractSublayers(true);
        // The plain text of the stratigraphy stands for an interpretation.
        Rules->SvzCodeTransformDictionaries()
            ->AddDictionary(u"KLAR"_s, u"CODE"_s, u"S3STRAT"_s)
            ->SvzCodeTransformItems()
            ->AddItem(u"'Auffuellung'"_s, u"I:A"_s);
    }
    void Convert(TWClass_BorlexObjectConverter& converter, TWClass_BorlexObject& source)
    {
        converter.CONVERT_SEPToSEP3(source, Protocol, Statistic, *Options, *Rules);
    }
};

const TWClass_Table* TableOf(const TWClass_BorlexObjectConverter& converter, const QString& descriptor)
{
    return converter.TABLES_FindTable(descriptor);
}

QString LayerValue(const TWClass_BorlexObjectConverter& converter, int32_t record, qsizetype field)
{
    const TWClass_Table* table = TableOf(converter, u"S3SCHDAT"_s);
    return table && record < table->RecordCount() ? table->GetRecord(record)->GetValue(field) : u"<no record>"_s;
}

TEST(Sep1LayerConversion, AFiveLayerBoreholeBecomesItsReviewedTables)
{
    TRun run;
    auto source = Borehole();
    auto converter = Sep3LayerObject(true);
    run.Convert(*converter, *source);
    for (const QString& table : {u"S3SCHDAT"_s, u"S3SCHTIT"_s, u"S3GRUNDW"_s, u"S3STAMM"_s})
        EXPECT_EQ(FirstDifference(TableOf(*converter, table), table + u".tsv"_s), QString());
    // Every layer counts once: the faulty petrography makes the second a failed one.
    EXPECT_EQ(run.Statistic.LayerCnt, 5);
    EXPECT_EQ(run.Statistic.succLayerCnt, 4);
    EXPECT_EQ(run.Statistic.ErrLayerCnt, 1);
    const QStringList protocol{QString(),
                               u"Bohrung 12/B12: "_s,
                               u"================"_s,
                               QString(),
                               QString(),
                               u"Schicht mit Unterkante 1.5: (qh/U(s),qq/fl/gr/////UL//)"_s,
                               QString(),
                               u"Petrografie => qq: "_s + LocalizedString(1857)};
    EXPECT_EQ(run.Protocol, protocol);
    // The record ids run through both versions.
    const TWClass_Table* layers = TableOf(*converter, u"S3SCHDAT"_s);
    ASSERT_EQ(layers->RecordCount(), 12);
    EXPECT_EQ(layers->GetRecord(0)->RecordID, 1);
    EXPECT_EQ(layers->GetRecord(11)->RecordID, 12);
    // With the remark a memo, the layer's message follows it.
    const QString remark = LayerValue(*converter, 0, 20);
    EXPECT_TRUE(remark.startsWith(u"Oberboden\n"_s + LocalizedStringColon(9108))) << remark.toStdString();
    EXPECT_TRUE(LayerValue(*converter, 1, 20).contains(u"P-Fehler: 1857 "_s));
    // The sub-layer's own message goes to its remark.
    EXPECT_TRUE(LayerValue(*converter, 3, 20).contains(u"1.8-2.2,S"_s));

    // The loaded source keeps its texts and converts again to the same tables.
    EXPECT_EQ(source->TABLES_FindTable(u"TRMSVGEO"_s)->GetRecord(3)->GetValue(u"ZUSATZ"_s), u"gw(3.2),ho"_s);
    EXPECT_EQ(source->TABLES_FindTable(u"TRMSVGEO"_s)->GetRecord(1)->GetValue(u"PETRO"_s), u"U(s),qq"_s);
    auto again = Sep3LayerObject(true);
    run.Convert(*again, *source);
    for (const QString& table : {u"S3SCHDAT"_s, u"S3SCHTIT"_s, u"S3GRUNDW"_s, u"S3STAMM"_s})
        EXPECT_EQ(FirstDifference(TableOf(*again, table), table + u".tsv"_s), QString());
    EXPECT_EQ(run.Statistic.LayerCnt, 10);
    EXPECT_EQ(run.Protocol.size(), 2 * protocol.size());
}

TEST(Sep1LayerConversion, WithoutAMemoTheMessageFollowsTheSupplement)
{
    TRun run;
    auto source = Borehole();
    auto converter = Sep3LayerObject(false);
    run.Convert(*converter, *source);
    const QString heading = LocalizedStringColon(9108);
    // An empty supplement takes the message alone; the remark keeps the source's remark.
    EXPECT_TRUE(LayerValue(*converter, 0, 13).startsWith(heading));
    EXPECT_EQ(LayerValue(*converter, 0, 20), u"Oberboden"_s);
    EXPECT_TRUE(LayerValue(*converter, 5, 13).startsWith(u"Schutt,Auffuellung, "_s + heading));
    // A sub-layer's supplement is its original text.
    EXPECT_EQ(LayerValue(*converter, 3, 13), u"1.8-2.2,S"_s);
}

TEST(Sep1LayerConversion, ErrataMoveToTheirFieldsAndSublayersWithoutPetrographyGetKA)
{
    TRun run;
    auto source = Borehole(u"ERRATA.tsv"_s);
    auto converter = Sep3LayerObject(true);
    run.Convert(*converter, *source);
    EXPECT_EQ(FirstDifference(TableOf(*converter, u"S3SCHDAT"_s), u"ERRATA_S3SCHDAT.tsv"_s), QString());
}

TEST(Sep1LayerConversion, MergingAddsOnlyTheMissingParts)
{
    const struct
    {
        QString Field;
        QString Text;
        QString Merged;
    } cases[] = {
        {u"b"_s, u"a,b"_s, u"b,a"_s},
        {QString(), u"a, b"_s, u"a, b"_s},
        {u"A,c"_s, u" a ,, d "_s, u"A,c,d"_s},
        {u"x"_s, QString(), u"x"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TWClass_BorlexObjectConverter::MergedText(c.Field, c.Text), c.Merged) << c.Text.toStdString();
}

TEST(Sep1LayerConversion, AnEmptyLayerTableWritesNoTitleAndNoVersion)
{
    TRun run;
    auto source = Borehole(u"EMPTY.tsv"_s);
    auto converter = Sep3LayerObject();
    run.Convert(*converter, *source);
    const TWClass_Table* titles = TableOf(*converter, u"S3SCHTIT"_s);
    EXPECT_TRUE(!titles || titles->RecordCount() == 0);
    const TWClass_Table* layers = TableOf(*converter, u"S3SCHDAT"_s);
    EXPECT_TRUE(!layers || layers->RecordCount() == 0);
    EXPECT_EQ(run.Statistic.LayerCnt, 0);
    EXPECT_TRUE(run.Protocol.isEmpty());
    // The master data are converted all the same.
    EXPECT_EQ(FirstDifference(TableOf(*converter, u"S3STAMM"_s), u"S3STAMM.tsv"_s), QString());
}

TEST(Sep1LayerConversion, ACancelEndsTheLayersButNotTheConversion)
{
    TRun run;
    run.Options->SetSampling(true);
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([] { return true; });
    auto source = Borehole();
    auto converter = Sep3LayerObject(true);
    run.Convert(*converter, *source);
    SetUserAbortRequestedHook(previous);
    // The first layer is written, then the loop ends: no interpretation version, no recount.
    const TWClass_Table* layers = TableOf(*converter, u"S3SCHDAT"_s);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->RecordCount(), 1);
    EXPECT_EQ(TableOf(*converter, u"S3SCHTIT"_s)->RecordCount(), 1);
    EXPECT_EQ(run.Statistic.LayerCnt, 1);
    // The steps after the layers still ran: the tables are marked for the save.
    EXPECT_EQ(FirstDifference(TableOf(*converter, u"S3STAMM"_s), u"S3STAMM.tsv"_s), QString());
    EXPECT_EQ(FirstDifference(TableOf(*converter, u"S3GRUNDW"_s), u"S3GRUNDW.tsv"_s), QString());
}

TEST(Sep1LayerConversion, SHTablesAreVersionsWithTheirEditorsAndOneProtocol)
{
    TRun run;
    auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    source->Params()->SetProjectID(u"PRJ001"_s);
    source->Params()->SetLocationID(3);
    TWClass_ObjectTypeDefinitions& definitions = *source->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"SHSTDAGD"_s);
    AddObjectTestTable(definitions, u"SHSTDAGD"_s, u"SHSTMLOC"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"SHORTNAME"_s});
    for (const QString& table : {u"SHSVZV01"_s, u"SHSVZV02"_s})
        AddObjectTestTable(definitions, u"SHSTDAGD"_s, table, 2, u"LOCDEPTH"_s, QString(), LayerFields);
    QStringList editors;
    for (const QString& n : {u"1"_s, u"2"_s})
        for (const QString& field : {u"BEARB"_s, u"BEARB_INS"_s, u"BEDAT"_s, u"VERZ_ART"_s, u"BEARB_PLZ"_s,
                                     u"BEARB_ORT"_s, u"BEMERK"_s})
            editors.append(field + n);
    AddObjectTestTable(definitions, u"SHSTDAGD"_s, u"SHSTMSVZ"_s, 16, u"LOCHEADN"_s, QString(), editors);
    definitions.CheckObjectTypeStructures();
    TWClass_Record* head = source->TABLES_TableNeeded(u"SHSTMLOC"_s)->AppendRecord();
    head->SetValue(u"LONGNAME"_s, u"Kiel 7"_s);
    TWClass_Record* who = source->TABLES_TableNeeded(u"SHSTMSVZ"_s)->AppendRecord();
    const std::pair<QString, QString> values[] = {
        {u"BEARB1"_s, u"Meier"_s},     {u"BEARB_INS1"_s, u"LLUR"_s}, {u"BEDAT1"_s, u"12.03.1987"_s},
        {u"VERZ_ART1"_s, u"B"_s},      {u"BEARB_PLZ1"_s, u"24103"_s}, {u"BEARB_ORT1"_s, u"Kiel"_s},
        {u"BEARB_INS2"_s, u"GLA"_s},   {u"VERZ_ART2"_s, u"X"_s},     {u"BEMERK2"_s, u"neu"_s}};
    for (const auto& [field, value] : values)
        who->SetValue(field, value);
    for (const auto& [table, petro] : {std::pair{u"SHSVZV01"_s, u"G(s),qq"_s}, std::pair{u"SHSVZV02"_s, u"S"_s}}) {
        TWClass_Record* layer = source->TABLES_TableNeeded(table)->AppendObjectRecord(false);
        layer->SetValue(u"DEPTH"_s, u"2"_s);
        layer->SetValue(u"PETRO"_s, petro);
    }
    auto converter = Sep3LayerObject(true);
    auto maps = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    TWClass_DictCodeTransformDictionary* kind =
        maps->DictCodeTransformDictionaries()->AddPair(u"VERZ_ART"_s, u"SVART"_s);
    kind->SetInputTableName(u"S3SCHTIT"_s);
    kind->DictCodeTransformItems()->AddItem(u"B"_s, u"BV"_s);
    converter->CONVERT_InitTransformer(maps.get());
    run.Convert(*converter, *source);

    const TWClass_Table* titles = TableOf(*converter, u"S3SCHTIT"_s);
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->RecordCount(), 2);
    const TWClass_Record& first = *titles->GetRecord(0);
    EXPECT_EQ(first.GetValue(2), u"0"_s);
    EXPECT_EQ(first.GetValue(u"SVNAME"_s), u"ERST"_s);
    EXPECT_EQ(first.GetValue(u"BEARB"_s), u"LLUR;Meier"_s);
    EXPECT_EQ(first.GetValue(u"BEDAT"_s), u"12.03.1987"_s);
    EXPECT_EQ(first.GetValue(u"SVART"_s), u"BV"_s);
    EXPECT_EQ(first.GetValue(u"BEARBINF"_s), u"24103,Kiel"_s);
    const TWClass_Record& second = *titles->GetRecord(1);
    EXPECT_EQ(second.GetValue(2), u"1"_s);
    EXPECT_EQ(second.GetValue(u"SVNAME"_s), u"SV02"_s);
    // The institute alone; a kind without its item stays as it is.
    EXPECT_EQ(second.GetValue(u"BEARB"_s), u"GLA"_s);
    EXPECT_EQ(second.GetValue(u"SVART"_s), u"X"_s);
    EXPECT_EQ(second.GetValue(u"BEARBINF"_s), u"neu"_s);
    EXPECT_EQ(LayerValue(*converter, 0, 18), u"ERST"_s);
    EXPECT_EQ(LayerValue(*converter, 1, 18), u"SV02"_s);
    EXPECT_EQ(LayerValue(*converter, 1, 2), u"1"_s);
    // The family's protocol names the layer description the lines are from.
    ASSERT_GE(run.Protocol.size(), 6);
    EXPECT_EQ(run.Protocol[1], u"Kiel 7: "_s);
    EXPECT_EQ(run.Protocol[4], u"1. "_s + LocalizedStringColon(9017));
    EXPECT_EQ(run.Protocol.last(), u"Petrografie => qq: "_s + LocalizedString(1857));
}

} // namespace Sep1LayerConversionTest
