#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"
#include "Sep3FixtureDictionaries.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "logdata/TSVO_GWaterPics.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Sep1ToSep3ConversionTest {

using TValues = QList<std::pair<QString, QString>>;

const QStringList MasterFields = {u"LONGNAME"_s,   u"SHORTNAME"_s,  u"ANAME"_s,   u"AKBEZ"_s,   u"HSYS"_s,
                                  u"BZEITA"_s,     u"AUFART_KRZ"_s, u"LOGMESS"_s, u"PROJEKT"_s, u"AUFGEB"_s,
                                  u"BOHRPUNKTK"_s, u"VERTR"_s,      u"BART"_s,    u"BZW"_s,     u"ARNUM"_s,
                                  u"KSYS"_s,       u"XCOORD"_s,     u"BOHRVERF"_s};

// A new object of the current standard's type; without the title table where asked, with the
// notes as a memo field where asked.
std::unique_ptr<TWClass_BorlexObjectConverter> Converter(bool withTitle = true, bool memoNotes = false)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
    object->Params()->SetProjectID(u"PRJ002"_s);
    object->Params()->SetLocationID(9);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
    TWClass_TableStructure* master =
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3STAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s, MasterFields);
    if (memoNotes)
        master->FieldDefs()->AddMemoFieldDef(u"NOTIZSTM"_s, u"NOTIZSTM"_s);
    else
        master->FieldDefs()->AddTextFieldDef(u"NOTIZSTM"_s, 250, u"NOTIZSTM"_s);
    master->FieldDefs()->SetFieldCnt();
    if (withTitle)
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SCHTIT"_s, 18, u"LOCSVZN"_s, QString(),
                           {u"SVNAME"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3GRUNDW"_s, 2, u"LOCDEPTH"_s, QString(),
                       {u"GWR"_s, u"GWART"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3ARCHIV"_s, 16, u"LOCHEADN"_s, QString(),
                       {u"ARCHIVNR"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3ASBSTM"_s, 3, u"ASBSTAMM"_s, QString(), {u"AUSBAU"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3PROBEN"_s, 9, u"LOCPRBS"_s, u"PRB"_s, {u"PRART"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3ASBFI"_s, 8, u"ASBFILTR"_s, u"FIL"_s,
                       {u"INVMBEG"_s, u"INVKENN"_s, u"INVSCHLITZ"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3ASBBL"_s, 4, u"ASBBOHRL"_s, QString(), {u"BLART"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3ASBRO"_s, 6, u"ASBRTOUR"_s, u"FIL"_s, {u"ELMAT"_s});
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SNDREG"_s, 10, u"SNDREG"_s, QString());
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SNDDAT"_s, 11, u"SNDDATA"_s, QString());
    definitions.CheckObjectTypeStructures();
    return object;
}

// An older object of the type code with its master-data table (and further tables by type).
std::unique_ptr<TWClass_BorlexObject> Source(const QString& typeCode, const QString& masterTable,
                                             const QStringList& masterFields,
                                             const QList<std::pair<QString, QStringList>>& tables = {})
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(7);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(typeCode);
    AddObjectTestTable(definitions, typeCode, masterTable, 1, u"LOCHEAD"_s, u"BOH"_s, masterFields);
    // Tables of the further types: supplementary master data, then layers.
    const std::pair<uint16_t, QString> types[] = {{16, u"LOCHEADN"_s}, {2, u"LOCDEPTH"_s}};
    for (qsizetype i = 0; i < tables.size() && i < 2; ++i)
        AddObjectTestTable(definitions, typeCode, tables[i].first, types[i].first, types[i].second, QString(),
                           tables[i].second);
    definitions.CheckObjectTypeStructures();
    return object;
}

struct TTableDef
{
    QString Descriptor;
    uint16_t Type;
    QString SystemName;
    QStringList Fields;
};

// An older object with tables of the given types (no master data unless among them).
std::unique_ptr<TWClass_BorlexObject> SourceWith(const QString& typeCode, const QList<TTableDef>& tables)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(8);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(typeCode);
    for (const TTableDef& table : tables)
        AddObjectTestTable(definitions, typeCode, table.Descriptor, table.Type, table.SystemName,
                           table.Type == 9 ? u"PRB"_s : QString(), table.Fields);
    definitions.CheckObjectTypeStructures();
    return object;
}

TWClass_Record* Record(TWClass_Table& table, const TValues& values)
{
    TWClass_Record* record = table.AppendRecord();
    for (const auto& [name, value] : values)
        record->SetValue(name, value);
    return record;
}

struct TMap
{
    QString Input;
    QString Output;
    QString Table;
};

// The converter gets field maps from a source field into a field of a table.
void GiveMaps(TWClass_BorlexObjectConverter& converter, const QList<TMap>& maps)
{
    auto transformer = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    for (const TMap& map : maps)
        transformer->DictCodeTransformDictionaries()
            ->AddPair(map.Input, map.Output)
            ->SetInputTableName(map.Table);
    converter.CONVERT_InitTransformer(transformer.get());
}

struct TRun
{
    QStringList Protocol;
    TLayerStatistic Statistic;
    std::unique_ptr<TWClass_ObjectConvertOptions> Options =
        TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    std::unique_ptr<TWClass_SvzCodeTransformer> Rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();

    void Convert(TWClass_BorlexObjectConverter& converter, TWClass_BorlexObject& source)
    {
        converter.CONVERT_SEPToSEP3(source, Protocol, Statistic, *Options, *Rules);
    }
};

QString MasterValue(const TWClass_BorlexObjectConverter& converter, const QString& field, int32_t index = 0)
{
    const TWClass_Table* table = converter.TABLES_FindTable(u"S3STAMM"_s);
    if (!table || index >= table->RecordCount())
        return u"<no record>"_s;
    return table->GetRecord(index)->GetValue(field);
}

TEST(Sep1ToSep3Conversion, FamiliesByObjectTypeInAnyCase)
{
    const std::pair<QString, TSep1Family> cases[] = {
        {u"TRMKRZV1"_s, TSep1Family::TRM},  {u"trmstdv1"_s, TSep1Family::TRM},
        {u"TRMBENV1"_s, TSep1Family::TRM},  {u"BwStdLoc"_s, TSep1Family::TRM},
        {u"TRMD4022"_s, TSep1Family::TRM},  {u"TRMSENBL"_s, TSep1Family::PLE},
        {u"TRMMVPST"_s, TSep1Family::MVP},  {u"SHSTDAGD"_s, TSep1Family::SH},
        {u"KLENHA"_s, TSep1Family::KLE},    {u"KRUVSTV2"_s, TSep1Family::KRU2},
        {u"abdbsep3"_s, TSep1Family::SEP3}, {u"BOREHOLE"_s, TSep1Family::None},
    };
    for (const auto& [code, family] : cases)
        EXPECT_EQ(TWClass_BorlexObjectConverter::Sep1FamilyOf(code), family) << code.toStdString();
}

TEST(Sep1ToSep3Conversion, DrillingStartDateFromDigits)
{
    struct TCase
    {
        QString Digits;
        QString Date;
    };
    const TCase cases[] = {
        {u"19990500"_s, u"15.05.1999"_s}, // day 00 becomes the 15th
        {u"19990031"_s, u"30.06.1999"_s}, // month 00 becomes 30 June
        {u"19991331"_s, u"30.06.1999"_s}, // month 13 becomes 30 June
        {u"19990431"_s, u"15.04.1999"_s}, // a day above 30 becomes the 15th
        {u"19990430"_s, u"30.04.1999"_s},
        {u"1999"_s, u"30.06.1999"_s},     // month and day missing
        {u"199911"_s, u"15.11.1999"_s},   // day missing
        {u"18000101"_s, u"01.01.1800"_s}, // the first year taken
        {u"17991231"_s, QString()},
        {u"20160512"_s, u"12.05.2016"_s}, // later than the old upper bound
        {u"20260101"_s, u"01.01.2026"_s}, // the last year given
        {u"20270101"_s, QString()},
        {QString(), QString()},
        {u"00000000"_s, QString()},
        {u"1999-05-01"_s, QString()},
        {u"199"_s, QString()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TWClass_BorlexObjectConverter::DrillingStartDate(c.Digits, 2026), c.Date)
            << c.Digits.toStdString();
}

TEST(Sep1ToSep3Conversion, KRU2DrillingStartIsWrittenWithoutAFieldMap)
{
    const int32_t thisYear = QDate::currentDate().year();
    const std::pair<QString, QString> cases[] = {
        {u"19990500"_s, u"15.05.1999"_s},
        {u"20160512"_s, u"12.05.2016"_s},
        {QString::number(thisYear) + u"0101"_s, u"01.01."_s + QString::number(thisYear)},
        {QString::number(thisYear + 1) + u"0101"_s, QString()},
        {u"17991231"_s, QString()},
    };
    for (const auto& [digits, date] : cases) {
        auto source = Source(u"KRUVSTV2"_s, u"KRU2STAM"_s, {u"LONGNAME"_s, u"SHORTNAME"_s, u"BOHRZ_VON"_s});
        Record(*source->TABLES_TableNeeded(u"KRU2STAM"_s),
               {{u"LONGNAME"_s, u"B 17"_s}, {u"SHORTNAME"_s, u"B17"_s}, {u"BOHRZ_VON"_s, digits}});
        auto converter = Converter();
        TRun run;
        run.Convert(*converter, *source);
        EXPECT_EQ(MasterValue(*converter, u"BZEITA"_s), date) << digits.toStdString();
        EXPECT_EQ(MasterValue(*converter, u"LONGNAME"_s), u"B 17"_s);
        EXPECT_EQ(converter->Sep3LocName(), u"B 17"_s);
        EXPECT_EQ(converter->Sep3ShortName(), u"B17"_s);
    }
}

TEST(Sep1ToSep3Conversion, StandardMasterDataHeightSystemArchiveAndMaps)
{
    auto source = Source(u"TRMSTDV1"_s, u"TRMSTDT1"_s,
                         {u"LONGNAME"_s, u"SHORTNAME"_s, u"HOEHENSYS"_s, u"KOORDSYS"_s, u"BOHRZ_VON"_s,
                          u"VERFAHR"_s, u"ARCHIVNR"_s});
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"KB 4"_s},
                                                        {u"KOORDSYS"_s, u"GK3"_s},
                                                        {u"BOHRZ_VON"_s, u"19990500"_s},
                                                        {u"VERFAHR"_s, u"TB"_s},
                                                        {u"ARCHIVNR"_s, u"A-12"_s}});
    auto converter = Converter();
    GiveMaps(*converter,
             {{u"VERFAHR"_s, u"BOHRVERF"_s, u"S3STAMM"_s}, {u"ARCHIVNR"_s, u"ARCHIVNR"_s, u"S3ARCHIV"_s}});
    TRun run;
    run.Convert(*converter, *source);
    // An empty height system of Gauss-Krüger coordinates is sea level.
    EXPECT_EQ(MasterValue(*converter, u"HSYS"_s), u"NN"_s);
    EXPECT_EQ(MasterValue(*converter, u"BOHRVERF"_s), u"TB"_s);
    // The drilling start date is read for one family only.
    EXPECT_EQ(MasterValue(*converter, u"BZEITA"_s), QString());
    EXPECT_EQ(converter->Sep3ShortName(), QString());
    const TWClass_Table* archive = converter->TABLES_FindTable(u"S3ARCHIV"_s);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(archive->RecordCount(), 1);
    EXPECT_EQ(archive->GetRecord(0)->GetValue(u"ARCHIVNR"_s), u"A-12"_s);
    // No maps into the groundwater table: the master data do not go there.
    const TWClass_Table* groundwater = converter->TABLES_FindTable(u"S3GRUNDW"_s);
    EXPECT_TRUE(!groundwater || groundwater->RecordCount() == 0);

    // A height system given stays.
    auto given = Source(u"TRMSTDV1"_s, u"TRMSTDT1"_s, {u"HOEHENSYS"_s, u"KOORDSYS"_s, u"HSYS"_s});
    Record(*given->TABLES_TableNeeded(u"TRMSTDT1"_s),
           {{u"HOEHENSYS"_s, u"HN"_s}, {u"KOORDSYS"_s, u"GK3"_s}, {u"HSYS"_s, u"HN"_s}});
    auto second = Converter();
    run.Convert(*second, *given);
    EXPECT_EQ(MasterValue(*second, u"HSYS"_s), u"HN"_s);
}

TEST(Sep1ToSep3Conversion, NotesOfTheD4022TypeWithTheirLabels)
{
    for (const bool memo : {false, true}) {
        auto source = Source(u"TRMD4022"_s, u"TRMD4H"_s, {u"LONGNAME"_s},
                             {{u"D4022_01"_s, {u"D_FACHAUFS"_s, u"D_TAGESBER"_s, u"D_PRJNUM"_s}}});
        Record(*source->TABLES_TableNeeded(u"TRMD4H"_s), {{u"LONGNAME"_s, u"P 1"_s}});
        Record(*source->TABLES_TableNeeded(u"D4022_01"_s),
               {{u"D_FACHAUFS"_s, u"Meier"_s}, {u"D_PRJNUM"_s, u"77"_s}});
        // A second note finds no master-data record.
        Record(*source->TABLES_TableNeeded(u"D4022_01"_s), {{u"D_TAGESBER"_s, u"lost"_s}});
        auto converter = Converter(true, memo);
        TRun run;
        run.Convert(*converter, *source);
        const QString separator = memo ? u"\n"_s : u", "_s;
        EXPECT_EQ(MasterValue(*converter, u"NOTIZSTM"_s),
                  QString(u"Fachaufsicht: Meier"_s + separator + u"Projektnummer: 77"_s));
        EXPECT_EQ(converter->TABLES_FindTable(u"S3STAMM"_s)->RecordCount(), 1);
    }
    // The type code exactly: in other letters the notes stay out.
    auto source = Source(u"trmd4022"_s, u"TRMD4H"_s, {u"LONGNAME"_s}, {{u"D4022_01"_s, {u"D_FACHAUFS"_s}}});
    Record(*source->TABLES_TableNeeded(u"TRMD4H"_s), {{u"LONGNAME"_s, u"P 1"_s}});
    Record(*source->TABLES_TableNeeded(u"D4022_01"_s), {{u"D_FACHAUFS"_s, u"Meier"_s}});
    auto converter = Converter();
    TRun run;
    run.Convert(*converter, *source);
    EXPECT_EQ(MasterValue(*converter, u"NOTIZSTM"_s), QString());
}

const QStringList SHFields = {u"LONGNAME"_s,   u"SHORTNAME"_s, u"AUFART_KRZ"_s, u"GS_VON"_s,
                              u"BEMERK"_s,     u"ZWECK"_s,     u"GUTACHTNR"_s,  u"AUFTRAG"_s,
                              u"BPKTKARTE"_s,  u"VERTRAU"_s,   u"LFD_ARNUM"_s,  u"XCOORD"_s,
                              u"RUHEWASSER"_s, u"SPEZ_KRZ"_s,  u"UP_KRZ"_s,     u"LANGNAME"_s};

TEST(Sep1ToSep3Conversion, SHMasterDataFieldByField)
{
    auto source = Source(u"SHSTDAGD"_s, u"SHSTMLOC"_s, SHFields);
    Record(*source->TABLES_TableNeeded(u"SHSTMLOC"_s), {{u"LONGNAME"_s, u"Kiel 12B"_s},
                                                        {u"SHORTNAME"_s, u"K12"_s},
                                                        {u"AUFART_KRZ"_s, u"BK,RK"_s},
                                                        {u"GS_VON"_s, u"3.5"_s},
                                                        {u"BEMERK"_s, u"alt"_s},
                                                        {u"ZWECK"_s, u"Brunnen"_s},
                                                        {u"LANGNAME"_s, u"Kiel Hafen"_s},
                                                        {u"AUFTRAG"_s, u"Stadt"_s},
                                                        {u"VERTRAU"_s, u"2"_s},
                                                        {u"LFD_ARNUM"_s, u"4711"_s},
                                                        {u"XCOORD"_s, u"3571234.5"_s}});
    auto converter = Converter();
    TRun run;
    run.Convert(*converter, *source);
    EXPECT_EQ(MasterValue(*converter, u"AUFART_KRZ"_s), u"BK"_s);
    EXPECT_EQ(MasterValue(*converter, u"LOGMESS"_s), u"1"_s);
    // The remark replaces the notes; purpose and long name follow it.
    EXPECT_EQ(MasterValue(*converter, u"NOTIZSTM"_s), u"alt, ZWECK: Brunnen, LANGNAME: Kiel Hafen"_s);
    EXPECT_EQ(MasterValue(*converter, u"AUFGEB"_s), u"Stadt"_s);
    EXPECT_EQ(MasterValue(*converter, u"BOHRPUNKTK"_s), QString());
    EXPECT_EQ(MasterValue(*converter, u"VERTR"_s), u"N"_s);
    EXPECT_EQ(MasterValue(*converter, u"ANAME"_s), u"Kiel 12B"_s);
    EXPECT_EQ(MasterValue(*converter, u"AKBEZ"_s), u"K12"_s);
    EXPECT_EQ(MasterValue(*converter, u"BART"_s), u"BA"_s);
    EXPECT_EQ(MasterValue(*converter, u"BZW"_s), u"IG"_s);
    EXPECT_EQ(MasterValue(*converter, u"ARNUM"_s), u"4711"_s);
    EXPECT_EQ(MasterValue(*converter, u"KSYS"_s), u"GK3"_s);
    EXPECT_EQ(MasterValue(*converter, u"HSYS"_s), u"NN"_s);
    // Without the code lists of special investigations and projects those steps do nothing.
    EXPECT_EQ(MasterValue(*converter, u"PROJEKT"_s), QString());
}

TEST(Sep1ToSep3Conversion, SHSpecialInvestigationsAndProjectsFromTheirCodeLists)
{
    TSep3FixtureDictionaries lists;
    QStringList fields = SHFields;
    fields.append(u"PROJEKT"_s);
    auto source = Source(u"SHSTDAGD"_s, u"SHSTMLOC"_s, fields);
    Record(*source->TABLES_TableNeeded(u"SHSTMLOC"_s), {{u"LONGNAME"_s, u"Kiel 3"_s},
                                                        {u"ZWECK"_s, u"Pegel"_s},
                                                        {u"SPEZ_KRZ"_s, u"KV"_s},
                                                        {u"UP_KRZ"_s, u"UP7"_s},
                                                        {u"PROJEKT"_s, u"Hafen"_s}});
    for (const bool memo : {false, true}) {
        auto converter = Converter(true, memo);
        TRun run;
        run.Convert(*converter, *source);
        const QString separator = memo ? u"\n"_s : u", "_s;
        EXPECT_EQ(MasterValue(*converter, u"NOTIZSTM"_s),
                  QString(u"SPEZIALUNTERSUCHUNG: Kornverteilung"_s + separator + u"ZWECK: Pegel"_s));
        EXPECT_EQ(MasterValue(*converter, u"PROJEKT"_s), u"Hafen, Landesaufnahme Nord"_s);
    }
}

TEST(Sep1ToSep3Conversion, SHConfidenceNameEndingsAndCoordinateSystem)
{
    struct TCase
    {
        QString Trust;
        QString Name;
        QString X;
        QString Confidence;
        QString Kind;
        QString Use;
        QString System;
    };
    const TCase cases[] = {
        {QString(), u"Brunnen W"_s, u"4512345"_s, u"V"_s, u"BA"_s, QString(), u"GK4"_s},
        {u"1"_s, u"Bohrung"_s, QString(), u"V"_s, QString(), QString(), QString()},
        {u"3"_s, u"Pegel B"_s, u"3512345"_s, u"F"_s, u"BA"_s, u"IG"_s, u"GK3"_s},
        {u"9"_s, u"Pegel b"_s, u"5512345"_s, u"9"_s, QString(), QString(), u"GK3"_s},
    };
    for (const TCase& c : cases) {
        auto source = Source(u"SHSTDAGD"_s, u"SHSTMLOC"_s, SHFields);
        Record(*source->TABLES_TableNeeded(u"SHSTMLOC"_s),
               {{u"LONGNAME"_s, c.Name}, {u"VERTRAU"_s, c.Trust}, {u"XCOORD"_s, c.X}});
        auto converter = Converter();
        TRun run;
        run.Convert(*converter, *source);
        EXPECT_EQ(MasterValue(*converter, u"VERTR"_s), c.Confidence) << c.Name.toStdString();
        EXPECT_EQ(MasterValue(*converter, u"BART"_s), c.Kind) << c.Name.toStdString();
        EXPECT_EQ(MasterValue(*converter, u"BZW"_s), c.Use) << c.Name.toStdString();
        EXPECT_EQ(MasterValue(*converter, u"KSYS"_s), c.System) << c.Name.toStdString();
        EXPECT_EQ(MasterValue(*converter, u"LOGMESS"_s), u"0"_s);
    }
}

TEST(Sep1ToSep3Conversion, SHRestWaterBecomesAGroundwaterRecord)
{
    auto source = Source(u"SHSTDAGD"_s, u"SHSTMLOC"_s, SHFields);
    Record(*source->TABLES_TableNeeded(u"SHSTMLOC"_s),
           {{u"LONGNAME"_s, u"K 1"_s}, {u"RUHEWASSER"_s, u"2.35"_s}});
    auto converter = Converter();
    TRun run;
    run.Convert(*converter, *source);
    const TWClass_Table* groundwater = converter->TABLES_FindTable(u"S3GRUNDW"_s);
    ASSERT_NE(groundwater, nullptr);
    ASSERT_EQ(groundwater->RecordCount(), 1);
    EXPECT_EQ(groundwater->GetRecord(0)->GetValue(u"GWR"_s), u"2.35"_s);

    auto dry = Source(u"SHSTDAGD"_s, u"SHSTMLOC"_s, SHFields);
    Record(*dry->TABLES_TableNeeded(u"SHSTMLOC"_s), {{u"LONGNAME"_s, u"K 2"_s}});
    auto second = Converter();
    run.Convert(*second, *dry);
    const TWClass_Table* none = second->TABLES_FindTable(u"S3GRUNDW"_s);
    EXPECT_TRUE(!none || none->RecordCount() == 0);
}

TEST(Sep1ToSep3Conversion, MVPMasterDataFillsOtherTablesOnlyWithValuesForTheirMaps)
{
    auto source =
        Source(u"TRMMVPST"_s, u"TRMMVPST"_s, {u"LONGNAME"_s, u"SHORTNAME"_s, u"ARCHIVNR"_s, u"AUSBAU"_s});
    Record(*source->TABLES_TableNeeded(u"TRMMVPST"_s),
           {{u"LONGNAME"_s, u"MV 3"_s}, {u"SHORTNAME"_s, u"M3"_s}, {u"ARCHIVNR"_s, u"77"_s}});
    auto converter = Converter();
    GiveMaps(*converter,
             {{u"ARCHIVNR"_s, u"ARCHIVNR"_s, u"S3ARCHIV"_s}, {u"AUSBAU"_s, u"AUSBAU"_s, u"S3ASBSTM"_s}});
    TRun run;
    run.Convert(*converter, *source);
    EXPECT_EQ(MasterValue(*converter, u"ANAME"_s), u"MV 3"_s);
    EXPECT_EQ(MasterValue(*converter, u"AKBEZ"_s), u"M3"_s);
    const TWClass_Table* archive = converter->TABLES_FindTable(u"S3ARCHIV"_s);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(archive->RecordCount(), 1);
    EXPECT_EQ(archive->GetRecord(0)->GetValue(u"ARCHIVNR"_s), u"77"_s);
    // The well-construction source field is empty: no record there.
    const TWClass_Table* well = converter->TABLES_FindTable(u"S3ASBSTM"_s);
    EXPECT_TRUE(!well || well->RecordCount() == 0);
}

TEST(Sep1ToSep3Conversion, KLEWithoutTitleTableAndSEP3SourcesGetNoMasterData)
{
    const auto kleSource = [] {
        auto kle = Source(u"KLENHA"_s, u"KLESTAMM"_s, {u"LONGNAME"_s},
                          {{u"KLEBEM"_s, {u"NOTE"_s}}, {u"KLEGRWS3"_s, {u"GWR"_s}}});
        Record(*kle->TABLES_TableNeeded(u"KLESTAMM"_s), {{u"LONGNAME"_s, u"KL 1"_s}});
        Record(*kle->TABLES_TableNeeded(u"KLEGRWS3"_s), {{u"GWR"_s, u"1.5"_s}});
        return kle;
    };
    auto kle = kleSource();
    auto without = Converter(false);
    TRun run;
    run.Convert(*without, *kle);
    const TWClass_Table* master = without->TABLES_FindTable(u"S3STAMM"_s);
    EXPECT_TRUE(!master || master->RecordCount() == 0);
    EXPECT_EQ(without->TABLES_FindTable(u"S3SCHTIT"_s), nullptr);

    // Without the title table the levels are read again into the source's own table: one record
    // for the level, the rest water at its place.
    const TWClass_Table* own = kle->TABLES_FindTable(u"KLEGRWS3"_s);
    ASSERT_EQ(own->RecordCount(), 1);
    EXPECT_EQ(own->GetRecord(0)->GetValue(6), u"1.50"_s);

    // With the title table the master data and the groundwater table are taken.
    kle = kleSource();
    auto with = Converter(true);
    run.Convert(*with, *kle);
    EXPECT_EQ(MasterValue(*with, u"LONGNAME"_s), u"KL 1"_s);
    const TWClass_Table* groundwater = with->TABLES_FindTable(u"S3GRUNDW"_s);
    ASSERT_NE(groundwater, nullptr);
    ASSERT_EQ(groundwater->RecordCount(), 1);
    EXPECT_EQ(groundwater->GetRecord(0)->GetValue(u"GWR"_s), u"1.5"_s);

    // A source of the current standard gets neither master data nor the source-table pass.
    auto sep3 = Source(u"ABDBSEP3"_s, u"S3STAMM"_s, {u"LONGNAME"_s, u"ARCHIVNR"_s});
    Record(*sep3->TABLES_TableNeeded(u"S3STAMM"_s), {{u"LONGNAME"_s, u"S 1"_s}, {u"ARCHIVNR"_s, u"5"_s}});
    auto converter = Converter();
    GiveMaps(*converter, {{u"S3STAMM.ARCHIVNR"_s, u"ARCHIVNR"_s, u"S3ARCHIV"_s}});
    run.Convert(*converter, *sep3);
    const TWClass_Table* nothing = converter->TABLES_FindTable(u"S3STAMM"_s);
    EXPECT_TRUE(!nothing || nothing->RecordCount() == 0);
    const TWClass_Table* archive = converter->TABLES_FindTable(u"S3ARCHIV"_s);
    EXPECT_TRUE(!archive || archive->RecordCount() == 0);
}

TEST(Sep1ToSep3Conversion, SourceTablePassTakesOnlyQualifiedMaps)
{
    auto source =
        Source(u"TRMSTDV1"_s, u"TRMSTDT1"_s, {u"LONGNAME"_s}, {{u"TRMARCH"_s, {u"NR"_s, u"PLAIN"_s}}});
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"KB 1"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMARCH"_s), {{u"NR"_s, u"99"_s}, {u"PLAIN"_s, u"x"_s}});
    auto converter = Converter();
    converter->TABLES_TableNeeded(u"S3ARCHIV"_s)->AppendRecord();
    GiveMaps(*converter, {{u"TRMARCH.NR"_s, u"ARCHIVNR"_s, u"S3ARCHIV"_s}});
    TRun run;
    run.Convert(*converter, *source);
    const TWClass_Table* archive = converter->TABLES_FindTable(u"S3ARCHIV"_s);
    ASSERT_NE(archive, nullptr);
    // The master data went into the archive table too (its maps), the qualified map then wrote its value.
    ASSERT_GE(archive->RecordCount(), 1);
    EXPECT_EQ(archive->GetRecord(0)->GetValue(u"ARCHIVNR"_s), u"99"_s);
}

TEST(Sep1ToSep3Conversion, ProtocolBlockUnderlinesTheObjectName)
{
    auto source = Source(u"TRMSTDV1"_s, u"TRMSTDT1"_s, {u"LONGNAME"_s, u"SHORTNAME"_s});
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s),
           {{u"LONGNAME"_s, u"Name"_s}, {u"SHORTNAME"_s, u"Short"_s}});
    auto converter = Converter();
    TRun run;
    run.Convert(*converter, *source);
    QStringList protocol{u"before"_s};
    converter->AppendProtocolBlock(protocol, {u"P-Fehler!!! Schicht: 3 Inhalt: G,s Unterkante: 4.5"_s});
    const QStringList expected{u"before"_s,       QString(),
                               u"Name/Short: "_s, u"============"_s,
                               QString(),         u"P-Fehler!!! Schicht: 3 Inhalt: G,s Unterkante: 4.5"_s};
    EXPECT_EQ(protocol, expected);

    auto unnamed = Source(u"TRMSTDV1"_s, u"TRMSTDT1"_s, {u"LONGNAME"_s});
    Record(*unnamed->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"KB 7"_s}});
    auto second = Converter();
    run.Convert(*second, *unnamed);
    protocol.clear();
    second->AppendProtocolBlock(protocol, {u"x"_s});
    EXPECT_EQ(protocol.value(1), u"KB 7: "_s);
    EXPECT_EQ(protocol.value(2), u"======"_s);

    // Most families report one line; two families only more than two.
    EXPECT_FALSE(TWClass_BorlexObjectConverter::ReportsProtocol(TSep1Family::TRM, 0));
    EXPECT_TRUE(TWClass_BorlexObjectConverter::ReportsProtocol(TSep1Family::MVP, 1));
    EXPECT_FALSE(TWClass_BorlexObjectConverter::ReportsProtocol(TSep1Family::SH, 2));
    EXPECT_TRUE(TWClass_BorlexObjectConverter::ReportsProtocol(TSep1Family::KRU2, 3));
}

TEST(Sep1ToSep3Conversion, InterpretationCodesFromTheStratigraphyRules)
{
    auto rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();
    EXPECT_TRUE(TWClass_BorlexObjectConverter::InterpretationCodes(*rules).isEmpty());
    TWClass_SvzCodeTransformDictionary* dictionary =
        rules->SvzCodeTransformDictionaries()->AddDictionary(u"KLAR"_s, u"CODE"_s, u"S3STRAT"_s);
    dictionary->SvzCodeTransformItems()->AddItem(u"Auffuellung"_s, u"I:A"_s);
    dictionary->SvzCodeTransformItems()->AddItem(u"Holozaen"_s, u"qh"_s);
    dictionary->SvzCodeTransformItems()->AddItem(u"Mutterboden"_s, u"I:Mu"_s);
    EXPECT_EQ(TWClass_BorlexObjectConverter::InterpretationCodes(*rules),
              (QStringList{u"Auffuellung"_s, u"Mutterboden"_s}));
}

qsizetype RecordsOf(const TWClass_BorlexObjectConverter& converter, const QString& descriptor)
{
    const TWClass_Table* table = converter.TABLES_FindTable(descriptor);
    return table ? table->RecordCount() : 0;
}

// A well of the older standard: samples, filters, borehole sections (also the PLE ones), casing,
// soundings and the filter tops of one type.
std::unique_ptr<TWClass_BorlexObject> Well(const QString& typeCode)
{
    auto source =
        SourceWith(typeCode, {{u"WELLHEAD"_s, 1, u"LOCHEAD"_s, {u"LONGNAME"_s}},
                              {u"TRMPROBE"_s, 9, u"LOCPRBS"_s, {u"PRART"_s}},
                              {u"ASBFILTR"_s, 8, u"ASBFILTR"_s, {u"INVMBEG"_s, u"MKZ"_s, u"SCHLITZW"_s}},
                              {u"ASBBOHRL"_s, 4, u"ASBBOHRL"_s, {u"BLART"_s}},
                              {u"PLEBOHRL"_s, 4, u"ASBBOHRL"_s, {u"BLART"_s}},
                              {u"ASBROHRE"_s, 6, u"ASBRTOUR"_s, {u"ELMAT"_s}},
                              {u"SONDREG"_s, 10, u"SNDREG"_s, {}},
                              {u"SONDDATA"_s, 11, u"SNDDATA"_s, {}},
                              {u"D4022_02"_s,
                               16,
                               u"LOCHEADN"_s,
                               {u"D_ABFIVON1"_s, u"D_ABFIBIS1"_s, u"D_ABOKPR1"_s, u"D_ABFIVON2"_s,
                                u"D_ABFIBIS2"_s, u"D_ABOKPR2"_s}}});
    Record(*source->TABLES_TableNeeded(u"WELLHEAD"_s), {{u"LONGNAME"_s, u"GWM 1"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMPROBE"_s), {{u"INVID"_s, u"P1"_s}, {u"PRART"_s, u"GP"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBFILTR"_s), {{u"INVID"_s, u"F1"_s},
                                                        {u"INVZBEG"_s, u"4.5"_s},
                                                        {u"INVZEND"_s, u"6.5"_s},
                                                        {u"MKZ"_s, u"M1"_s},
                                                        {u"SCHLITZW"_s, u"0.5"_s}});
    // Its range is given, but its top is set already.
    Record(*source->TABLES_TableNeeded(u"ASBFILTR"_s),
           {{u"INVID"_s, u"F2"_s}, {u"INVZBEG"_s, u"8"_s}, {u"INVZEND"_s, u"9"_s}, {u"INVMBEG"_s, u"7.9"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBFILTR"_s),
           {{u"INVID"_s, u"F3"_s}, {u"INVZBEG"_s, u"10"_s}, {u"INVZEND"_s, u"12"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBBOHRL"_s), {{u"BLART"_s, u"common"_s}});
    Record(*source->TABLES_TableNeeded(u"PLEBOHRL"_s), {{u"BLART"_s, u"own"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBROHRE"_s), {{u"ELMAT"_s, u"Edelstahl"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBROHRE"_s), {{u"ELMAT"_s, u"edelstahl"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBROHRE"_s), {{u"ELMAT"_s, u"Stahl verzinkt"_s}});
    Record(*source->TABLES_TableNeeded(u"SONDREG"_s), {{u"SNDID"_s, u"1"_s}, {u"SNDNAME"_s, u"CPT"_s}});
    Record(*source->TABLES_TableNeeded(u"SONDDATA"_s), {{u"SNDID"_s, u"1"_s}, {u"DEPTH"_s, u"0.2"_s}});
    Record(*source->TABLES_TableNeeded(u"D4022_02"_s), {{u"D_ABFIVON1"_s, u"4.50"_s},
                                                        {u"D_ABFIBIS1"_s, u"6.5"_s},
                                                        {u"D_ABOKPR1"_s, u"4.2"_s},
                                                        {u"D_ABFIVON2"_s, u"8"_s},
                                                        {u"D_ABFIBIS2"_s, u"9"_s},
                                                        {u"D_ABOKPR2"_s, u"7.5"_s}});
    return source;
}

// The well of the type converted, with the sampling option as given.
std::unique_ptr<TWClass_BorlexObjectConverter> ConvertedWell(const QString& typeCode, bool sampling = true)
{
    auto source = Well(typeCode);
    auto converter = Converter();
    TRun run;
    run.Options->SetSampling(sampling);
    run.Convert(*converter, *source);
    return converter;
}

TEST(Sep1ToSep3Conversion, SamplingOffLeavesSamplesWellAndSoundingsOut)
{
    auto converter = ConvertedWell(u"TRMSTDV1"_s, false);
    for (const QString& table :
         {u"S3PROBEN"_s, u"S3ASBFI"_s, u"S3ASBBL"_s, u"S3ASBRO"_s, u"S3SNDREG"_s, u"S3SNDDAT"_s})
        EXPECT_EQ(RecordsOf(*converter, table), 0) << table.toStdString();

    auto second = ConvertedWell(u"TRMSTDV1"_s);
    EXPECT_EQ(RecordsOf(*second, u"S3PROBEN"_s), 1);
    EXPECT_EQ(RecordsOf(*second, u"S3ASBFI"_s), 3);
    EXPECT_EQ(RecordsOf(*second, u"S3ASBRO"_s), 3);
    EXPECT_EQ(RecordsOf(*second, u"S3SNDREG"_s), 1);
    EXPECT_EQ(RecordsOf(*second, u"S3SNDDAT"_s), 1);
    EXPECT_EQ(second->TABLES_FindTable(u"S3SNDREG"_s)->GetRecord(0)->GetValue(u"SNDNAME"_s), u"CPT"_s);
    EXPECT_EQ(second->TABLES_FindTable(u"S3PROBEN"_s)->GetRecord(0)->GetValue(u"PRART"_s), u"GP"_s);
}

TEST(Sep1ToSep3Conversion, WellConstructionFiltersSectionsAndCasing)
{
    auto converter = ConvertedWell(u"TRMSTDV1"_s);
    const TWClass_Table* filters = converter->TABLES_FindTable(u"S3ASBFI"_s);
    ASSERT_NE(filters, nullptr);
    // The older filter fields under their current names.
    EXPECT_EQ(filters->GetRecord(0)->GetValue(u"INVKENN"_s), u"M1"_s);
    EXPECT_EQ(filters->GetRecord(0)->GetValue(u"INVSCHLITZ"_s), u"0.5"_s);
    // Filter tops are for one type only.
    EXPECT_EQ(filters->GetRecord(0)->GetValue(u"INVMBEG"_s), QString());
    EXPECT_EQ(converter->TABLES_FindTable(u"S3ASBBL"_s)->GetRecord(0)->GetValue(u"BLART"_s), u"common"_s);
    const TWClass_Table* casing = converter->TABLES_FindTable(u"S3ASBRO"_s);
    ASSERT_NE(casing, nullptr);
    // Names are matched exactly; others stay.
    EXPECT_EQ(casing->GetRecord(0)->GetValue(u"ELMAT"_s), u"est"_s);
    EXPECT_EQ(casing->GetRecord(1)->GetValue(u"ELMAT"_s), u"edelstahl"_s);
    EXPECT_EQ(casing->GetRecord(2)->GetValue(u"ELMAT"_s), u"zn"_s);

    // The PLE family takes its own borehole sections.
    auto second = ConvertedWell(u"TRMSENBL"_s);
    EXPECT_EQ(second->TABLES_FindTable(u"S3ASBBL"_s)->GetRecord(0)->GetValue(u"BLART"_s), u"own"_s);
}

TEST(Sep1ToSep3Conversion, D4022FilterTopsOnlyForMatchingRangesWithoutATop)
{
    auto converter = ConvertedWell(u"TRMD4022"_s);
    const TWClass_Table* filters = converter->TABLES_FindTable(u"S3ASBFI"_s);
    ASSERT_NE(filters, nullptr);
    ASSERT_EQ(filters->RecordCount(), 3);
    // 4.50 equals 4.5 as a number.
    EXPECT_EQ(filters->GetRecord(0)->GetValue(u"INVMBEG"_s), u"4.2"_s);
    EXPECT_EQ(filters->GetRecord(1)->GetValue(u"INVMBEG"_s), u"7.9"_s);
    EXPECT_EQ(filters->GetRecord(2)->GetValue(u"INVMBEG"_s), QString());
}

// Layers with their bottoms and additional information, as the groundwater step reads them.
struct TGroundwaterFixture
{
    std::unique_ptr<TWClass_BorlexObject> Source;
    std::unique_ptr<TWClass_BorlexObjectConverter> Target = Converter();
    TSVO_GWaterPics Pictures;

    explicit TGroundwaterFixture(const QList<std::pair<QString, QString>>& layers)
    {
        Source = SourceWith(u"TRMSTDV1"_s, {{u"TRMSVGEO"_s, 2, u"LOCDEPTH"_s, {u"ZUSATZ"_s}}});
        for (const auto& [bottom, additional] : layers)
            Record(*Source->TABLES_TableNeeded(u"TRMSVGEO"_s),
                   {{u"DEPTH"_s, bottom}, {u"ZUSATZ"_s, additional}});
    }
    void Add(double depth, uint8_t kind, int32_t layer, const QString& date = QString())
    {
        Pictures.Insert(new TSVO_GWaterPic(depth, kind, QString(), date, QString(), layer, -1));
    }
    TWClass_Table& Write()
    {
        TWClass_Table& groundwater = *Target->TABLES_TableNeeded(u"S3GRUNDW"_s);
        TWClass_BorlexObjectConverter::WriteGroundwaterRecords(
            Pictures, Source->TABLES_FindTable(u"TRMSVGEO"_s), groundwater);
        return groundwater;
    }
    QString Additional(int32_t layer) const
    {
        return Source->TABLES_FindTable(u"TRMSVGEO"_s)->GetRecord(layer)->GetValue(u"ZUSATZ"_s);
    }
};

TEST(Sep1ToSep3Conversion, GroundwaterTwoFirstLevelsOfOneLayer)
{
    TGroundwaterFixture fixture({{u"1.0"_s, QString()}, {u"4.0"_s, u"gw(2.5 3.1),sand"_s}});
    fixture.Add(2.5, 1, 1);
    fixture.Add(3.1, 1, 1);
    TWClass_Table& groundwater = fixture.Write();
    ASSERT_EQ(groundwater.RecordCount(), 1);
    // The first is found in the first entry and becomes the second kind: position 3; the other
    // first level takes position 2.
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(3), u"2.50"_s);
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(2), u"3.10"_s);
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(9), QString());
    EXPECT_EQ(fixture.Additional(1), u"sand"_s);
}

TEST(Sep1ToSep3Conversion, GroundwaterWithoutFirstLevelStandsAtTheTopOfTheLayer)
{
    TGroundwaterFixture fixture({{u"1.2"_s, QString()}, {u"4.0"_s, u"gw(2.5),sand,ow(1.2)"_s}});
    fixture.Add(2.5, 2, 1, u"1999"_s);
    TWClass_Table& groundwater = fixture.Write();
    ASSERT_EQ(groundwater.RecordCount(), 1);
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(3), u"2.50"_s);
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(2), u"1.20"_s);
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(9), u"ts"_s);
    // A year alone is its first of January.
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(7), u"01.01.1999"_s);
    EXPECT_EQ(fixture.Additional(1), u"sand"_s);
}

TEST(Sep1ToSep3Conversion, GroundwaterLayersInTextOrderAndLeftOverLevels)
{
    QList<std::pair<QString, QString>> layers;
    for (int i = 1; i <= 11; ++i)
        layers.append({QString::number(i), QString()});
    layers[2].second = u"gw(2.8),ow(2.8),sik(2.9)"_s;
    TGroundwaterFixture fixture(layers);
    fixture.Add(1.5, 1, 1, u"3.4.2001"_s);
    fixture.Add(1.7, 4, 1, u"5.4.2001"_s);
    fixture.Add(10.5, 1, 10);
    fixture.Add(2.5, 1, 2);
    // The second first level of a layer without entries stays first and finds no place.
    fixture.Add(2.8, 1, 2);
    fixture.Add(2.9, 7, 2);
    TWClass_Table& groundwater = fixture.Write();
    ASSERT_EQ(groundwater.RecordCount(), 3);
    // Layers 1, 10, 2.
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(2), u"1.50"_s);
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(6), u"1.70"_s);
    EXPECT_EQ(groundwater.GetRecord(0)->GetValue(7), u"05.04.2001"_s);
    EXPECT_EQ(groundwater.GetRecord(1)->GetValue(2), u"10.50"_s);
    EXPECT_EQ(groundwater.GetRecord(2)->GetValue(2), u"2.50"_s);
    EXPECT_EQ(groundwater.GetRecord(2)->GetValue(18), u"gw(2.8),ow(2.8),sik(2.9)"_s);
    EXPECT_EQ(fixture.Additional(2), QString());
}

TEST(Sep1ToSep3Conversion, SegmentsRunToTheNextClosingBracket)
{
    EXPECT_EQ(TWClass_BorlexObjectConverter::SegmentsOf(u"gw(1.2),s,gw(3(x)),gw"_s, u"gw"_s),
              (QStringList{u"gw(1.2)"_s, u"gw(3(x)"_s}));
    EXPECT_EQ(TWClass_BorlexObjectConverter::SegmentsOf(u"gw,s(2)"_s, u"gw"_s), QStringList{u"gw,s(2)"_s});
    EXPECT_EQ(TWClass_BorlexObjectConverter::WithoutSegments(u",gw(1),,s,gw(2),"_s, u"gw"_s), u"s"_s);
}

} // namespace Sep1ToSep3ConversionTest
