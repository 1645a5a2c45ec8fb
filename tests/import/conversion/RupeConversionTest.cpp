#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"
#include "Sep3FixtureDictionaries.h"

#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "objects/TW_BorlexObjectParams.h"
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

namespace RupeConversionTest {

using TValues = QList<std::pair<QString, QString>>;

const QStringList RupeMaster = {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s,   u"ZCOORDE"_s, u"SHORTNAME"_s,
                                u"LONGNAME"_s, u"TK25"_s, u"HFIND"_s,     u"VERTR"_s,   u"ART"_s,
                                u"RHF"_s,    u"BEMERKUNG"_s, u"AUFGEB"_s, u"AUFG"_s,    u"AUFG_DAT"_s,
                                u"USERID"_s, u"SUID"_s,   u"ORT"_s,       u"UNTERN"_s};

// The customer's borehole type: its layer table holds the layer number (2), the sub-record
// number (3), the depths (4, 5) and the fields 6 to 45 of the codes.
std::unique_ptr<TWClass_BorlexObjectConverter> RupeConverter()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
    object->Params()->SetProjectID(u"PRJ002"_s);
    object->Params()->SetLocationID(3);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    const QString type = u"RUPEGEOA"_s;
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
    AddObjectTestTable(definitions, type, u"RUPESTAM"_s, 1, u"LOCHEAD"_s, u"BOH"_s, RupeMaster);
    QStringList codeFields;
    for (int f = 6; f <= 45; ++f)
        codeFields.append(u"F"_s + QString::number(f));
    TWClass_TableStructure* layers =
        AddObjectTestTable(definitions, type, u"RUPESCHV"_s, 2, u"LOCDEPTN"_s, QString(), codeFields);
    layers->Description()->SetLayerHasComponents(true);
    AddObjectTestTable(definitions, type, u"RUPEBOHR"_s, 4, u"ASBBOHRL"_s, QString(),
                       {u"BLVERF"_s, u"BVERF"_s, u"WERK"_s});
    AddObjectTestTable(definitions, type, u"RUPERIVF"_s, 5, u"ASBVERFL"_s, QString(),
                       {u"VFCODE"_s, u"KVON"_s, u"KBIS"_s});
    AddObjectTestTable(definitions, type, u"RUPEROHR"_s, 6, u"ASBRTOUR"_s, QString(), {u"ELCODE"_s, u"SPEZ"_s});
    definitions.CheckObjectTypeStructures();
    return object;
}

std::unique_ptr<TWClass_BorlexObject> Sep1Source()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(4);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    const QString type = u"TRMSTDV1"_s;
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
    AddObjectTestTable(definitions, type, u"TRMSTDT1"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"DATENSICHERH"_s, u"BRGART"_s, u"PROJEKT"_s, u"KOMMENTAR"_s,
                        u"AUTOR"_s, u"BOHRFIRMA"_s});
    // Fields 3 to 6: stratigraphy, petrography, genesis, colour.
    AddObjectTestTable(definitions, type, u"TRMSVGEO"_s, 2, u"LOCDEPTH"_s, QString(),
                       {u"STRAT"_s, u"PETRO"_s, u"GENESE"_s, u"FARBE"_s});
    AddObjectTestTable(definitions, type, u"ASBBOHRL"_s, 4, u"ASBBOHRL"_s, QString(), {u"BLVERF"_s, u"BLWERK"_s});
    AddObjectTestTable(definitions, type, u"ASBVERFL"_s, 5, u"ASBVERFL"_s, QString(),
                       {u"VFCODE"_s, u"VFKGVON"_s, u"VFKGBIS"_s});
    AddObjectTestTable(definitions, type, u"ASBROHRE"_s, 6, u"ASBRTOUR"_s, QString(), {u"ELCODE"_s, u"ELMAT"_s});
    definitions.CheckObjectTypeStructures();
    return object;
}

TWClass_Record* Record(TWClass_Table& table, const TValues& values)
{
    TWClass_Record* record = table.AppendObjectRecord(false);
    for (const auto& [name, value] : values)
        record->SetValue(name, value);
    return record;
}

QString Master(const TWClass_BorlexObject& object, const QString& field)
{
    const TWClass_Table* table = object.TABLES_FindTable(u"RUPESTAM"_s);
    return table && table->RecordCount() > 0 ? table->GetRecord(0)->GetValue(field) : u"<no record>"_s;
}

struct TRun
{
    QStringList Protocol;
    TLayerStatistic Statistic;
    void Convert(TWClass_BorlexObjectConverter& converter, TWClass_BorlexObject& source,
                 const QStringList& petro = {}, const QStringList& genese = {}, const QStringList& strat = {})
    {
        converter.CONVERT_SEPToRUPE(source, petro, genese, strat, Protocol, &Statistic);
    }
};

TEST(RupeConversion, MasterDataPairs)
{
    struct TCase
    {
        TValues Source;
        TValues Expected;
    };
    const TCase cases[] = {
        {{{u"DATENSICHERH"_s, u"3"_s}}, {{u"VERTR"_s, u"1"_s}}},
        {{{u"DATENSICHERH"_s, u"1"_s}}, {{u"VERTR"_s, u"0"_s}}},
        {{{u"DATENSICHERH"_s, u"5"_s}}, {{u"VERTR"_s, QString()}}},
        // An empty source field leaves the field as it was.
        {{}, {{u"VERTR"_s, u"kept"_s}}},
        {{{u"KOMMENTAR"_s, u"k"_s}, {u"PROJEKT"_s, u"p"_s}}, {{u"BEMERKUNG"_s, u"k; p"_s}}},
        {{{u"KOMMENTAR"_s, u"k"_s}}, {{u"BEMERKUNG"_s, u"k"_s}}},
        {{{u"AUTOR"_s, u"AB/CD/EF"_s}}, {{u"USERID"_s, u"AB"_s}, {u"SUID"_s, u"CD"_s}}},
        {{{u"AUTOR"_s, u"AB"_s}}, {{u"USERID"_s, u"AB"_s}, {u"SUID"_s, QString()}}},
        {{{u"BRGART"_s, u"BK"_s}}, {{u"ART"_s, u"B"_s}}},
        {{{u"BRGART"_s, u"XX"_s}}, {{u"ART"_s, QString()}}},
        {{{u"BOHRFIRMA"_s, u"Bohr GmbH"_s}}, {{u"UNTERN"_s, u"Bohr GmbH"_s}}},
    };
    for (const TCase& c : cases) {
        auto source = Sep1Source();
        TValues values = c.Source;
        values.append({u"LONGNAME"_s, u"B 1"_s});
        Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), values);
        auto converter = RupeConverter();
        Record(*converter->TABLES_TableNeeded(u"RUPESTAM"_s), {{u"VERTR"_s, u"kept"_s}});
        TRun run;
        run.Convert(*converter, *source);
        for (const auto& [field, value] : c.Expected)
            EXPECT_EQ(Master(*converter, field), value) << field.toStdString() << " from "
                                                        << c.Source.value(0).second.toStdString();
        EXPECT_EQ(Master(*converter, u"LONGNAME"_s), u"B 1"_s);
    }
}

TEST(RupeConversion, WellConstructionTranslations)
{
    struct TCase
    {
        QString Text;
        QString Method;
    };
    // Containment, ignoring case; the first row wins.
    const TCase methods[] = {{u"Trockendrehbohrung"_s, u"B"_s}, {u"Trockenbohrung"_s, u"T"_s},
                             {u"SEILKERNBOHRUNG"_s, u"KB"_s},   {u"Hammerdrill"_s, u"TSSH"_s},
                             {u"Bohrung"_s, QString()}};
    for (const TCase& c : methods)
        EXPECT_EQ(TWClass_BorlexObjectConverter::RUPEDrillingMethod(c.Text), c.Method) << c.Text.toStdString();
    EXPECT_EQ(TWClass_BorlexObjectConverter::RUPEDrillingTool(u"Rammkernrohr 100"_s), u"K"_s);
    EXPECT_EQ(TWClass_BorlexObjectConverter::RUPEDrillingTool(u"offene Bohrkrone"_s), u"HK"_s);
    EXPECT_EQ(TWClass_BorlexObjectConverter::RUPECasingMaterial(u"verz. Stahl"_s), u"SZ"_s);
    EXPECT_EQ(TWClass_BorlexObjectConverter::RUPECasingMaterial(u"Edelstahl"_s), u"ST"_s);
    // Backfill and casing elements match exactly.
    EXPECT_EQ(TWClass_BorlexObjectConverter::RUPEBackfill(u"ton"_s), u"T"_s);
    EXPECT_EQ(TWClass_BorlexObjectConverter::RUPEBackfill(u"TON"_s), QString());
    QString element = u"?"_s;
    EXPECT_TRUE(TWClass_BorlexObjectConverter::RUPECasingElement(u"gez"_s, element));
    EXPECT_EQ(element, QString());
    EXPECT_TRUE(TWClass_BorlexObjectConverter::RUPECasingElement(u"aus6"_s, element));
    EXPECT_EQ(element, u"G"_s);
    EXPECT_FALSE(TWClass_BorlexObjectConverter::RUPECasingElement(u"xyz"_s, element));
    EXPECT_FALSE(TWClass_BorlexObjectConverter::RUPECasingElement(u"aus7"_s, element));
}

TEST(RupeConversion, WellConstructionTablesAreCopiedAndTranslated)
{
    auto source = Sep1Source();
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"B 1"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBBOHRL"_s),
           {{u"BLVERF"_s, u"Trockendrehbohrung"_s}, {u"BLWERK"_s, u"Doppelkernrohr"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBVERFL"_s), {{u"VFCODE"_s, u"ton"_s}, {u"VFKGVON"_s, u"2"_s}});
    TWClass_Table& pipes = *source->TABLES_TableNeeded(u"ASBROHRE"_s);
    Record(pipes, {{u"ELCODE"_s, u"gez"_s}, {u"ELMAT"_s, u"PVC"_s}});
    pipes.AppendObjectRecord(false);
    Record(pipes, {{u"ELCODE"_s, u"xyz"_s}, {u"ELMAT"_s, u"Glas"_s}});
    auto converter = RupeConverter();
    TRun run;
    run.Convert(*converter, *source);

    const TWClass_Table* drilling = converter->TABLES_FindTable(u"RUPEBOHR"_s);
    ASSERT_NE(drilling, nullptr);
    EXPECT_EQ(drilling->GetRecord(0)->GetValue(u"BVERF"_s), u"B"_s);
    EXPECT_EQ(drilling->GetRecord(0)->GetValue(u"WERK"_s), u"DK"_s);
    EXPECT_EQ(drilling->GetRecord(0)->GetValue(u"BLVERF"_s), u"Trockendrehbohrung"_s);
    const TWClass_Table* backfill = converter->TABLES_FindTable(u"RUPERIVF"_s);
    ASSERT_NE(backfill, nullptr);
    EXPECT_EQ(backfill->GetRecord(0)->GetValue(u"VFCODE"_s), u"T"_s);
    EXPECT_EQ(backfill->GetRecord(0)->GetValue(u"KVON"_s), u"2"_s);
    EXPECT_EQ(backfill->GetRecord(0)->GetValue(u"KBIS"_s), QString());
    const TWClass_Table* casing = converter->TABLES_FindTable(u"RUPEROHR"_s);
    ASSERT_NE(casing, nullptr);
    ASSERT_EQ(casing->RecordCount(), 2);
    EXPECT_EQ(casing->GetRecord(0)->GetValue(u"ELCODE"_s), QString());
    EXPECT_EQ(casing->GetRecord(0)->GetValue(u"SPEZ"_s), u"VC"_s);
    EXPECT_EQ(casing->GetRecord(1)->GetValue(u"ELCODE"_s), u"xyz"_s);
    EXPECT_EQ(casing->GetRecord(1)->GetValue(u"SPEZ"_s), QString());
}

// A layer record of the customer's table, its fields filled as given.
struct TLayerRecord
{
    std::unique_ptr<TWClass_BorlexObjectConverter> Object = RupeConverter();
    TWClass_Record* Layer = nullptr;
    explicit TLayerRecord(const QList<std::pair<qsizetype, QString>>& filled)
    {
        Layer = Object->TABLES_TableNeeded(u"RUPESCHV"_s)->AppendRecord();
        for (const auto& [field, value] : filled)
            Layer->SetValue(field, value);
    }
    QString At(qsizetype field) const { return Layer->GetValue(field); }
};

TEST(RupeConversion, RowSpreading)
{
    struct TCase
    {
        const char* What;
        QList<std::pair<qsizetype, QString>> Filled;
        QString Row;
        bool Placed;
        QList<std::pair<qsizetype, QString>> Expected;
    };
    const TCase cases[] = {
        {"three parts after two filled slots", {{10, u"x"_s}, {12, u"y"_s}}, u"c|s||a;b;c"_s, true,
         {{10, u"x"_s}, {12, u"y"_s}, {14, u"a"_s}, {16, u"b"_s}, {18, u"c"_s}}},
        {"a single item in the first empty slot", {{11, u"1"_s}}, u"c||||2"_s, true, {{11, u"1"_s}, {13, u"2"_s}}},
        {"no empty slot among the first 5 - k", {{10, u"x"_s}, {12, u"y"_s}, {14, u"z"_s}},
         u"c||u|a;b;c"_s, false, {{8, QString()}, {16, QString()}}},
        {"a filled single field refuses the whole row", {{22, u"old"_s}}, u"c||p|q|||z|||r"_s, false,
         {{22, u"old"_s}, {8, QString()}, {10, QString()}, {40, QString()}}},
        {"single fields", {}, u"c||||||6|||9|10|11|12|13"_s, true,
         {{22, u"6"_s}, {40, u"9"_s}, {43, u"10"_s}, {36, u"11"_s}, {37, u"12"_s}, {35, u"13"_s}}},
        {"a pair with ';' needs both fields empty", {{9, u"y"_s}}, u"c||a;b"_s, false, {{8, QString()}}},
        {"a pair item goes into the second field", {{8, u"x"_s}}, u"c||b"_s, true, {{8, u"x"_s}, {9, u"b"_s}}},
        {"a pair with both filled refuses", {{8, u"x"_s}, {9, u"y"_s}}, u"c||b|a"_s, false, {{10, QString()}}},
        {"five or more ';' write nothing and refuse nothing", {}, u"c|||a;b;c;d;e;f|4"_s, true,
         {{10, QString()}, {11, u"4"_s}}},
        {"items 7 and 8", {{23, u"x"_s}}, u"c|||||||a;b|c"_s, true,
         {{23, u"x"_s}, {25, u"a"_s}, {27, u"b"_s}, {24, u"c"_s}}},
        {"items 0, 1, 5 and from 14 on are not stored", {}, u"c|sub||||five|||||||||x"_s, true,
         {{6, QString()}, {7, QString()}, {8, QString()}}},
    };
    for (const TCase& c : cases) {
        TLayerRecord record(c.Filled);
        EXPECT_EQ(TWClass_BorlexObjectConverter::SpreadRUPERow(*record.Layer, c.Row), c.Placed) << c.What;
        for (const auto& [field, value] : c.Expected)
            EXPECT_EQ(record.At(field), value) << c.What << ", field " << field;
    }
}

TEST(RupeConversion, LayersWithTheCodeLists)
{
    TSep3FixtureDictionaries lists;
    auto source = Sep1Source();
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"B 1"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMSVGEO"_s),
           {{u"DEPTH"_s, u"2.5"_s}, {u"PETRO"_s, u"G"_s}, {u"FARBE"_s, u"bu,gr"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMSVGEO"_s), {{u"DEPTH"_s, u"4"_s}, {u"FARBE"_s, u"br"_s}});
    auto converter = RupeConverter();
    TRun run;
    // A row of its own quantifier: item 2 the pair, item 3 the first slot, item 7 its slot.
    run.Convert(*converter, *source, {u"G||x|a||||b|"_s});

    const TWClass_Table* layers = converter->TABLES_FindTable(u"RUPESCHV"_s);
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->RecordCount(), 2);
    const TWClass_Record& first = *layers->GetRecord(0);
    EXPECT_EQ(first.GetValue(2), u"1"_s);
    EXPECT_EQ(first.GetValue(5), u"2.5000"_s);
    // No stratigraphy: "#".
    EXPECT_EQ(first.GetValue(41), u"#"_s);
    EXPECT_EQ(first.GetValue(42), QString());
    EXPECT_EQ(first.GetValue(43), QString());
    EXPECT_EQ(first.GetValue(20), u"BT"_s);
    EXPECT_EQ(first.GetValue(21), u"GR"_s);
    EXPECT_EQ(first.GetValue(8), u"x"_s);
    EXPECT_EQ(first.GetValue(10), u"a"_s);
    EXPECT_EQ(first.GetValue(23), u"b"_s);
    EXPECT_EQ(first.GetValue(45), u"/G/bu,gr/"_s);
    const TWClass_Record& second = *layers->GetRecord(1);
    EXPECT_EQ(second.GetValue(2), u"2"_s);
    EXPECT_EQ(second.GetValue(20), u"BR"_s);
    EXPECT_EQ(second.GetValue(21), QString());
    EXPECT_EQ(second.GetValue(45), u"//br/"_s);
    EXPECT_TRUE(run.Protocol.isEmpty()) << run.Protocol.join(u'\n').toStdString();
}

TEST(RupeConversion, WithoutThePetrographyListTheLayersStay)
{
    auto source = Sep1Source();
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"B 1"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMSVGEO"_s), {{u"DEPTH"_s, u"2.5"_s}, {u"PETRO"_s, u"G"_s}});
    auto converter = RupeConverter();
    TRun run;
    run.Convert(*converter, *source, {u"G||x|a||||b|"_s});
    EXPECT_EQ(converter->TABLES_FindTable(u"RUPESCHV"_s), nullptr);
    EXPECT_EQ(Master(*converter, u"LONGNAME"_s), u"B 1"_s);
}

} // namespace RupeConversionTest
