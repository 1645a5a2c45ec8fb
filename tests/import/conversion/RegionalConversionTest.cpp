/*
 * Checks the conversions between regional object types, which run purely in memory: KRUVSTV1 and
 * the SEP type into KRUVSTV2, and the SEP type into the Woeldau type. A test builds a source
 * object and an empty converter of the target type from literal table lists, fills the source
 * record by record, calls the conversion on the converter and reads the results back by field name
 * or position. The conversions from SEP to KRUVSTV2 also read a translation list from the system
 * library folder, so those tests set up a folder of their own first. The remaining tests call the
 * static helpers directly, without converting a whole object.
 */
#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConversion.h"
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

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace RegionalConversionTest {

using TValues = QList<std::pair<QString, QString>>;

// Describes one table of a test type. Fields names only the fields that follow the leading ones of
// the table type. DEPTH or INVID can therefore be set although no list mentions them, and
// positions counted from the start of a record are higher than those in the list.
struct TTable
{
    QString Descriptor;
    uint16_t Type;
    QString SystemName;
    QStringList Fields;
};

// Builds either a plain object or a converter with one object type and its tables. No records are
// made here, so a table that a conversion does not fill can be told from one that it does.
template <class T>
std::unique_ptr<T> ObjectOfType(const QString& typeCode, const QList<TTable>& tables)
{
    auto object = TW_Borlex::CreateRoot<T>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(5);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    // The type has to exist before the tables, since each table is added under its code.
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(typeCode);
    for (const TTable& table : tables)
        AddObjectTestTable(definitions, typeCode, table.Descriptor, table.Type, table.SystemName,
                           table.Type == 9 ? u"PRB"_s : QString(), table.Fields);
    // Runs once all the tables are in, so the check sees the complete type.
    definitions.CheckObjectTypeStructures();
    return object;
}

// Appends one record and sets the named fields; fields not named keep what a new record starts
// with. The record stays with its table, and callers do not free it.
TWClass_Record* Record(TWClass_Table& table, const TValues& values)
{
    TWClass_Record* record = table.AppendObjectRecord(false);
    for (const auto& [name, value] : values)
        record->SetValue(name, value);
    return record;
}

// A missing table or record gives a marker text instead of an empty one. Otherwise a check for an
// empty field would also pass when the record was never written.
QString Value(const TWClass_BorlexObject& object, const QString& table, int32_t record, const QString& field)
{
    const TWClass_Table* found = object.TABLES_FindTable(table);
    if (!found || record >= found->RecordCount())
        return u"<no record>"_s;
    return found->GetRecord(record)->GetValue(field);
}

// The same by position, for fields that the conversions address by their place in the record.
// Positions count from 0 and include the leading fields.
QString ValueAt(const TWClass_BorlexObject& object, const QString& table, int32_t record, qsizetype field)
{
    const TWClass_Table* found = object.TABLES_FindTable(table);
    if (!found || record >= found->RecordCount())
        return u"<no record>"_s;
    return found->GetRecord(record)->GetValue(field);
}

// The order matters. In KRU2SVST these follow three leading fields, so AUTOR is field 3, AUFDAT 4,
// UEBERVON 5 and ERFDAT 8, the positions the tests read.
const QStringList TitleFields = {u"AUTOR"_s, u"AUFDAT"_s, u"UEBERVON"_s, u"QAL"_s, u"ERFNAME"_s, u"ERFDAT"_s};

// The agency's second borehole version, as the conversions fill it.
std::unique_ptr<TWClass_BorlexObjectConverter> KRUV2Converter()
{
    // In KRU2GRDW the entries F5 to F8 only hold places 5 to 8, so that RU_T, RU_M and RU_J land
    // on 9, 10 and 11. Adding or removing a field before them would shift the positions that the
    // tests check.
    return ObjectOfType<TWClass_BorlexObjectConverter>(
        u"KRUVSTV2"_s,
        {{u"KRU2STAM"_s, 1, u"LOCHEAD"_s,
          {u"LONGNAME"_s, u"SHORTNAME"_s, u"ORIGNAME"_s, u"BZEITA_T"_s, u"BZEITA_M"_s, u"BZEITA_J"_s,
           u"BRGZWECK"_s, u"KOORDFIN"_s, u"HFIND"_s, u"ERFNAME"_s, u"ERFDAT"_s, u"AUTOR"_s, u"AUFDAT"_s,
           u"VERTR"_s, u"UEBERVON"_s, u"TK25"_s, u"XCOORD"_s, u"YCOORD"_s, u"STRAT"_s}},
         // Fields 2 to 11: inflow, rest level, its date (4) and its parts (9 to 11).
         {u"KRU2GRDW"_s, 16, u"LOCHEADN"_s,
          {u"GWM_AN"_s, u"GWM_RU"_s, u"RUDAT"_s, u"F5"_s, u"F6"_s, u"F7"_s, u"F8"_s, u"RU_T"_s, u"RU_M"_s,
           u"RU_J"_s}},
         {u"KRU2SVST"_s, 18, u"LOCSVZN"_s, TitleFields},
         {u"KRU2SVDA"_s, 19, u"LOCDEPTV"_s, {u"STRAT"_s, u"PETRO"_s, u"GENESE"_s}},
         {u"KRU2BOHR"_s, 4, u"ASBBOHRL"_s, {u"BLVERF"_s, u"BLWERK"_s, u"BLBEM"_s}},
         {u"KRU2ROHR"_s, 6, u"ASBRTOUR"_s, {u"ELMAT"_s, u"AB_BEM"_s}},
         {u"KRU2FILT"_s, 8, u"ASBFILTR"_s, {u"M_ART"_s, u"BEMERK"_s, u"GWL"_s, u"SCHLITZW"_s}},
         {u"KRU2PROB"_s, 9, u"LOCPRBS"_s, {u"PENTA"_s, u"UEBERVON"_s, u"PMAT"_s}}});
}

std::unique_ptr<TWClass_BorlexObject> KRUV1Source()
{
    QStringList master = {u"LONGNAME"_s, u"BOHRZ_VON"_s, u"GWM_AN"_s, u"GWM_RU"_s, u"GWM_RUDAT"_s};
    // Only the first version's title fields are declared: AUTOR1, AUFDAT1 and so on up to ERFDAT1.
    // The three layer tables below have no title fields of their own.
    for (const QString& field : TitleFields)
        master.append(field + u'1');
    const QStringList layerFields = {u"STRAT"_s, u"PETRO"_s, u"GENESE"_s};
    return ObjectOfType<TWClass_BorlexObject>(u"KRUVSTV1"_s, {{u"KRUVSTAM"_s, 1, u"LOCHEAD"_s, master},
                                                              {u"KRUVSVV1"_s, 2, u"LOCDEPTH"_s, layerFields},
                                                              {u"KRUVSVV2"_s, 2, u"LOCDEPTH"_s, layerFields},
                                                              {u"KRUVSVV3"_s, 2, u"LOCDEPTH"_s, layerFields},
                                                              {u"KRUVPROB"_s, 9, u"LOCPRBS"_s, {u"PART"_s}}});
}

TEST(RegionalConversion, KRUV1RestLevelDateAsItStandsOrInItsParts)
{
    struct TCase
    {
        QString Date;
        QString Field4;
        QStringList Parts;
    };
    // A real date goes whole into field 4 and leaves the parts empty; anything else leaves field 4
    // empty and is cut at fixed places. In "03.1998" characters 0 and 1 give "03", 3 and 4 give
    // "19", and from 6 on only "8" is left.
    const TCase cases[] = {
        {u"15.03.1998"_s, u"15.03.1998"_s, {QString(), QString(), QString()}},
        {u"00.03.1998"_s, QString(), {u"00"_s, u"03"_s, u"1998"_s}},
        {u"30.02.1998"_s, QString(), {u"30"_s, u"02"_s, u"1998"_s}},
        // A shorter text gives shorter parts.
        {u"03.1998"_s, QString(), {u"03"_s, u"19"_s, u"8"_s}},
    };
    for (const TCase& c : cases) {
        // Source and converter are made anew for each case, because record 0 would otherwise still
        // be that of the case before.
        auto source = KRUV1Source();
        Record(*source->TABLES_TableNeeded(u"KRUVSTAM"_s),
               {{u"LONGNAME"_s, u"B 12"_s}, {u"GWM_RU"_s, u"4.2"_s}, {u"GWM_RUDAT"_s, c.Date}});
        auto converter = KRUV2Converter();
        // The conversion is called on the target and reads from the object passed to it.
        converter->CONVERT_KRUV1ToKRUV2(*source);
        EXPECT_EQ(ValueAt(*converter, u"KRU2GRDW"_s, 0, 3), u"4.2"_s) << c.Date.toStdString();
        EXPECT_EQ(ValueAt(*converter, u"KRU2GRDW"_s, 0, 4), c.Field4) << c.Date.toStdString();
        for (qsizetype i = 0; i < 3; ++i)
            EXPECT_EQ(ValueAt(*converter, u"KRU2GRDW"_s, 0, 9 + i), c.Parts[i]) << c.Date.toStdString();
    }
}

TEST(RegionalConversion, KRUV1WithoutGroundwaterWritesNoGroundwaterRecord)
{
    auto source = KRUV1Source();
    Record(*source->TABLES_TableNeeded(u"KRUVSTAM"_s),
           {{u"LONGNAME"_s, u"B 12"_s}, {u"BOHRZ_VON"_s, u"07.08.1999"_s}});
    auto converter = KRUV2Converter();
    converter->CONVERT_KRUV1ToKRUV2(*source);
    // The structure of KRU2GRDW is registered in the converter, so a null here means that the
    // conversion did not create the table at all, not even an empty one.
    EXPECT_EQ(converter->TABLES_FindTable(u"KRU2GRDW"_s), nullptr);
    EXPECT_EQ(Value(*converter, u"KRU2STAM"_s, 0, u"ORIGNAME"_s), u"B 12"_s);
    // The drilling date is split into its parts even though it is valid, unlike the rest level's
    // date, which is split only when it is not a date.
    EXPECT_EQ(Value(*converter, u"KRU2STAM"_s, 0, u"BZEITA_T"_s), u"07"_s);
    EXPECT_EQ(Value(*converter, u"KRU2STAM"_s, 0, u"BZEITA_M"_s), u"08"_s);
    EXPECT_EQ(Value(*converter, u"KRU2STAM"_s, 0, u"BZEITA_J"_s), u"1999"_s);
}

TEST(RegionalConversion, KRUV1VersionsPresentAreNumberedFromOne)
{
    auto source = KRUV1Source();
    Record(*source->TABLES_TableNeeded(u"KRUVSTAM"_s),
           {{u"LONGNAME"_s, u"B 12"_s}, {u"AUTOR1"_s, u"MK"_s}, {u"ERFDAT1"_s, u"01.02.2003"_s}});
    // No first version; the second and the third hold layers.
    Record(*source->TABLES_TableNeeded(u"KRUVSVV2"_s), {{u"DEPTH"_s, u"1.5"_s}, {u"PETRO"_s, u"S"_s}});
    // Tables 2 and 3 become versions 1 and 2, because the numbers count the versions found and not
    // the source tables.
    Record(*source->TABLES_TableNeeded(u"KRUVSVV2"_s), {{u"DEPTH"_s, u"3"_s}, {u"PETRO"_s, u"U"_s}});
    Record(*source->TABLES_TableNeeded(u"KRUVSVV3"_s), {{u"DEPTH"_s, u"2"_s}, {u"STRAT"_s, u"qh"_s}});
    auto converter = KRUV2Converter();
    converter->CONVERT_KRUV1ToKRUV2(*source);

    const TWClass_Table* titles = converter->TABLES_FindTable(u"KRU2SVST"_s);
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->RecordCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(titles->GetRecord(i)->GetValue(2), QString::number(i + 1));
        // Every version reads the first version's title fields.
        EXPECT_EQ(titles->GetRecord(i)->GetValue(3), u"MK"_s);
        // Field 8 is ERFDAT, the last of the title fields, filled from ERFDAT1.
        EXPECT_EQ(titles->GetRecord(i)->GetValue(8), u"01.02.2003"_s);
    }
    const TWClass_Table* layers = converter->TABLES_FindTable(u"KRU2SVDA"_s);
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->RecordCount(), 3);
    // The merged table keeps its layers in the order of their depths.
    QStringList rows;
    for (int32_t i = 0; i < layers->RecordCount(); ++i) {
        const TWClass_Record& layer = *layers->GetRecord(i);
        // Field 2 is the version number and field 3 the depth. Reading the depth as a number makes
        // the check independent of how its text is formatted.
        rows.append(layer.GetValue(2) + u'|' + QString::number(layer.GetValueReal(3)) + u'|' +
                    layer.GetValue(u"STRAT"_s) + u'|' + layer.GetValue(u"PETRO"_s));
    }
    // In depth order the versions are interleaved: 1.5 of version 1, 2 of version 2, then 3 of
    // version 1. Sorting the texts groups them by version and gives the comparison a fixed order.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"1|1.5||S"_s, u"1|3||U"_s, u"2|2|qh|"_s}));
}

TEST(RegionalConversion, KRUV1SamplePartLandsInPentaAndTheSourceKeepsItsName)
{
    auto source = KRUV1Source();
    Record(*source->TABLES_TableNeeded(u"KRUVSTAM"_s), {{u"LONGNAME"_s, u"B 12"_s}});
    Record(*source->TABLES_TableNeeded(u"KRUVPROB"_s), {{u"INVID"_s, u"P1"_s}, {u"PART"_s, u"Kern 2"_s}});
    auto converter = KRUV2Converter();
    converter->CONVERT_KRUV1ToKRUV2(*source);
    EXPECT_EQ(Value(*converter, u"KRU2PROB"_s, 0, u"PENTA"_s), u"Kern 2"_s);
    // The value changes its field name on the way, from PART to PENTA. These two checks make sure
    // that this is not done by renaming the field in the source's own structure, which has to be
    // the same after the conversion. A negative index means that there is no such field.
    EXPECT_GE(source->TABLES_FindStructure(u"KRUVPROB"_s)->FieldDefs()->FindFieldIndex(u"PART"_s), 0);
    EXPECT_LT(source->TABLES_FindStructure(u"KRUVPROB"_s)->FieldDefs()->FindFieldIndex(u"PENTA"_s), 0);
}

// A system library folder of the test's own, with the translation list when given.
class SyslibScope
{
public:
    // Points the program-wide configuration at a temporary folder for the life of this object. A
    // null byte array writes no list at all, which is how a test gets the case of the missing
    // file.
    explicit SyslibScope(const QByteArray& translations)
    {
        // Decided before anything is created, so that the destructor frees only a configuration
        // made here and leaves one that existed before in place.
        FCreated = BorlexConfig() == nullptr;
        if (FCreated)
            CreateConfiguration({QString(), FDir.path(), false, QString()});
        // Remembered before it is overwritten, for the destructor to restore.
        FSaved = BorlexConfig()->ConfigSystem()->ProgramDataFolder();
        BorlexConfig()->ConfigSystem()->SetProgramDataFolder(FDir.path());
        BorlexConfig()->ConfigSystem()->ReadFromBorlexIni(*BorlexConfig()->IniFile());
        // Asked for only after the program data folder is switched and the settings are read
        // again, so that the path belongs to the temporary folder.
        const QString folder = BorlexConfig()->ConfigSystem()->SyslibFolder();
        QDir().mkpath(folder);
        // Tests for null and not for empty: an empty but non-null array would still create a file,
        // and the conversion would then find a list without entries.
        if (!translations.isNull()) {
            QFile file(QDir(folder).filePath(u"SEPTOKRUV2.INI"_s));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(translations);
        }
    }
    ~SyslibScope()
    {
        // The old folder is restored and the settings read again while the temporary folder still
        // exists; FDir removes it only after this body, when the members are destroyed.
        BorlexConfig()->ConfigSystem()->SetProgramDataFolder(FSaved);
        BorlexConfig()->ConfigSystem()->ReadFromBorlexIni(*BorlexConfig()->IniFile());
        if (FCreated)
            FreeConfiguration();
    }

private:
    QTemporaryDir FDir;
    QString FSaved;
    bool FCreated = false;
};

// One section for each kind of code. SCHN has no translation on purpose, St is in mixed case for
// the lookup that ignores case, and the line starting with a semicolon is a comment that must not
// be taken for an entry.
const QByteArray Translations = "[Bohrverfahren]\r\n"
                                "; codes of the drilling methods\r\n"
                                "RAM=Rammkernbohrung\r\n"
                                "SCHN=\r\n"
                                "[Werkzeug]\r\n"
                                "SPI=Spirale\r\n"
                                "[Material]\r\n"
                                "St=Stahl\r\n"
                                "[Messart]\r\n"
                                "LOT=Lichtlot\r\n";

std::unique_ptr<TWClass_BorlexObject> SEPSource()
{
    // The well tables use codes that the translation list may or may not know. The filter's
    // MESART, GWLNR and SCHLITZW are the sources for M_ART, GWL and SCHLITZW in the target.
    return ObjectOfType<TWClass_BorlexObject>(
        u"TRMSTDV1"_s,
        {{u"TRMSTDT1"_s, 1, u"LOCHEAD"_s,
          {u"LONGNAME"_s, u"SHORTNAME"_s, u"BOHRZ_VON"_s, u"KOORDFIN"_s, u"BEARBEITER"_s, u"BEARB_DAT"_s,
           u"AUTOR"_s, u"VERTR"_s}},
         {u"TRMSVGEO"_s, 2, u"LOCDEPTH"_s, {u"STRAT"_s, u"PETRO"_s, u"GENESE"_s}},
         {u"ASBBOHRL"_s, 4, u"ASBBOHRL"_s, {u"BLVERF"_s, u"BLWERK"_s}},
         {u"ASBROHRE"_s, 6, u"ASBRTOUR"_s, {u"ELMAT"_s}},
         {u"ASBFILTR"_s, 8, u"ASBFILTR"_s, {u"MESART"_s, u"GWLNR"_s, u"SCHLITZW"_s}},
         {u"TRMPROBE"_s, 9, u"LOCPRBS"_s, {u"PMAT"_s}}});
}

TEST(RegionalConversion, SEPToKRUV2MasterDataAndTheLayerVersion)
{
    // Has to be in place before the conversion, which ends with an exception when it finds no
    // translation list.
    SyslibScope syslib(Translations);
    auto source = SEPSource();
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s),
           {{u"LONGNAME"_s, u"B 7"_s},
            {u"BOHRZ_VON"_s, u"02.11.1987"_s},
            {u"BEARBEITER"_s, u"Huber"_s},
            {u"BEARB_DAT"_s, u"03.03.2003"_s},
            {u"AUTOR"_s, u"XY"_s},
            {u"VERTR"_s, u"0"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMSVGEO"_s), {{u"DEPTH"_s, u"1"_s}, {u"STRAT"_s, u"qh"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMSVGEO"_s),
           {{u"DEPTH"_s, u"4"_s}, {u"STRAT"_s, u"jo"_s}, {u"PETRO"_s, u"T"_s}});
    auto converter = KRUV2Converter();
    // Without a conversion object the layer codes are taken over as they are. The well codes do
    // not depend on it, since they are translated from the list in the file.
    converter->CONVERT_SEPToKRUV2(*source, nullptr);

    // Not every field is a plain copy. LONGNAME also fills ORIGNAME, the drilling date is split in
    // three, VERTR changes from "0" to "2", and UEBERVON is "FR" though the source has no such
    // field. AUTOR stays empty despite the source's "XY". STRAT is "jo", taken from the deeper of
    // the two layers.
    const std::pair<QString, QString> master[] = {
        {u"LONGNAME"_s, u"B 7"_s}, {u"ORIGNAME"_s, u"B 7"_s}, {u"BZEITA_T"_s, u"02"_s},
        {u"BZEITA_M"_s, u"11"_s},  {u"BZEITA_J"_s, u"1987"_s}, {u"KOORDFIN"_s, u"F"_s},
        {u"HFIND"_s, u"F"_s},      {u"AUTOR"_s, QString()},   {u"VERTR"_s, u"2"_s},
        {u"UEBERVON"_s, u"FR"_s},  {u"STRAT"_s, u"jo"_s},     {u"TK25"_s, QString()}};
    for (const auto& [field, value] : master)
        EXPECT_EQ(Value(*converter, u"KRU2STAM"_s, 0, field), value) << field.toStdString();

    ASSERT_EQ(converter->TABLES_GetRecordCount(u"KRU2SVST"_s), 1);
    EXPECT_EQ(ValueAt(*converter, u"KRU2SVST"_s, 0, 2), u"1"_s);
    // The title of the single version takes its author and date from BEARBEITER and BEARB_DAT of
    // the source's master record.
    EXPECT_EQ(ValueAt(*converter, u"KRU2SVST"_s, 0, 3), u"Huber"_s);
    EXPECT_EQ(ValueAt(*converter, u"KRU2SVST"_s, 0, 4), u"03.03.2003"_s);
    EXPECT_EQ(ValueAt(*converter, u"KRU2SVST"_s, 0, 5), u"FR"_s);
    ASSERT_EQ(converter->TABLES_GetRecordCount(u"KRU2SVDA"_s), 2);
    EXPECT_EQ(Value(*converter, u"KRU2SVDA"_s, 1, u"PETRO"_s), u"T"_s);
    // Field 2 links the layer to version 1, the number that the title record carries.
    EXPECT_EQ(ValueAt(*converter, u"KRU2SVDA"_s, 1, 2), u"1"_s);
}

TEST(RegionalConversion, SEPToKRUV2LayerTextsStayWithoutTheirCodeLists)
{
    SyslibScope syslib(Translations);
    auto source = SEPSource();
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"B 7"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMSVGEO"_s),
           {{u"DEPTH"_s, u"1"_s}, {u"STRAT"_s, u"qh"_s}, {u"PETRO"_s, u"G"_s}, {u"GENESE"_s, u"fl"_s}});
    // Rules of the lists, but the lists themselves are not loaded: no text can be read as codes.
    auto conversion = TW_Borlex::CreateRoot<TWClass_ObjectConversion>();
    TWClass_SvzCodeTransformDictionaries& rules = *conversion->SvzCodeTransformer()->SvzCodeTransformDictionaries();
    // Rules that would visibly change the result, G to X and fl to ff. If they were applied
    // without their code lists, the checks below would find X and ff.
    rules.AddDictionary(u"CODE"_s, u"CODE"_s, u"LBPETRO"_s)->SvzCodeTransformItems()->AddItem(u"G"_s, u"X"_s);
    rules.AddDictionary(u"CODE"_s, u"CODE"_s, u"LBGENES"_s)->SvzCodeTransformItems()->AddItem(u"fl"_s, u"ff"_s);
    auto converter = KRUV2Converter();
    converter->CONVERT_SEPToKRUV2(*source, conversion.get());
    EXPECT_EQ(Value(*converter, u"KRU2SVDA"_s, 0, u"STRAT"_s), u"qh"_s);
    EXPECT_EQ(Value(*converter, u"KRU2SVDA"_s, 0, u"PETRO"_s), u"G"_s);
    EXPECT_EQ(Value(*converter, u"KRU2SVDA"_s, 0, u"GENESE"_s), u"fl"_s);
}

TEST(RegionalConversion, SEPToKRUV2TranslatesTheWellCodesAndNotesTheUnknown)
{
    SyslibScope syslib(Translations);
    auto source = SEPSource();
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"B 7"_s}});
    TWClass_Table& drilling = *source->TABLES_TableNeeded(u"ASBBOHRL"_s);
    // Neither code is in the list, so both fields stay empty and the codes go into the note.
    Record(drilling, {{u"BLVERF"_s, u"xx"_s}, {u"BLWERK"_s, u"yy"_s}});
    // An empty record is not copied: the records after it keep their partners.
    drilling.AppendObjectRecord(false);
    // The fourth record in line after this one and the empty one are counted: this is source
    // record 2 but target record 1. The lower case "ram" has to find the entry RAM.
    Record(drilling, {{u"BLVERF"_s, u"ram"_s}, {u"BLWERK"_s, u"yy"_s}});
    // SCHN is in the list without a translation and counts as unknown, while "Spi" finds SPI
    // despite its case.
    Record(drilling, {{u"BLVERF"_s, u"SCHN"_s}, {u"BLWERK"_s, u"Spi"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBROHRE"_s), {{u"ELMAT"_s, u"ST"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBROHRE"_s), {{u"ELMAT"_s, u"PVC"_s}});
    Record(*source->TABLES_TableNeeded(u"ASBFILTR"_s),
           {{u"MESART"_s, u"EL"_s}, {u"GWLNR"_s, u"2"_s}, {u"SCHLITZW"_s, u"0.5"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMPROBE"_s), {{u"INVID"_s, u"P1"_s}, {u"PMAT"_s, u"Sand"_s}});
    auto converter = KRUV2Converter();
    converter->CONVERT_SEPToKRUV2(*source, nullptr);

    struct TRow
    {
        QString Method;
        QString Tool;
        QString Note;
    };
    // The note keeps what could not be translated, so that no code is lost: "V:" before a BLVERF
    // code, "W:" before a BLWERK code, with a space between them when both are unknown.
    const TRow rows[] = {{QString(), QString(), u"V:xx W:yy"_s},
                         {u"Rammkernbohrung"_s, QString(), u"W:yy"_s},
                         // An empty translation is unknown.
                         {QString(), u"Spirale"_s, u"V:SCHN"_s}};
    // Four source records give three, because the empty one is left out.
    ASSERT_EQ(converter->TABLES_GetRecordCount(u"KRU2BOHR"_s), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Value(*converter, u"KRU2BOHR"_s, i, u"BLVERF"_s), rows[i].Method) << i;
        EXPECT_EQ(Value(*converter, u"KRU2BOHR"_s, i, u"BLWERK"_s), rows[i].Tool) << i;
        EXPECT_EQ(Value(*converter, u"KRU2BOHR"_s, i, u"BLBEM"_s), rows[i].Note) << i;
    }
    EXPECT_EQ(Value(*converter, u"KRU2ROHR"_s, 0, u"ELMAT"_s), u"Stahl"_s);
    // A code that was translated leaves no note, so the remark stays empty.
    EXPECT_EQ(Value(*converter, u"KRU2ROHR"_s, 0, u"AB_BEM"_s), QString());
    EXPECT_EQ(Value(*converter, u"KRU2ROHR"_s, 1, u"ELMAT"_s), QString());
    EXPECT_EQ(Value(*converter, u"KRU2ROHR"_s, 1, u"AB_BEM"_s), u"M:PVC"_s);
    EXPECT_EQ(Value(*converter, u"KRU2FILT"_s, 0, u"M_ART"_s), QString());
    // The filter's note uses "A:" for the unknown MESART code, while the casing's note above uses
    // "M:".
    EXPECT_EQ(Value(*converter, u"KRU2FILT"_s, 0, u"BEMERK"_s), u"A:EL"_s);
    EXPECT_EQ(Value(*converter, u"KRU2FILT"_s, 0, u"GWL"_s), u"2"_s);
    EXPECT_EQ(Value(*converter, u"KRU2FILT"_s, 0, u"SCHLITZW"_s), u"0.5"_s);
    EXPECT_EQ(Value(*converter, u"KRU2PROB"_s, 0, u"UEBERVON"_s), u"FR"_s);
    // The source's PMAT "Sand" is not carried over, although the target has a field of the same
    // name.
    EXPECT_EQ(Value(*converter, u"KRU2PROB"_s, 0, u"PMAT"_s), QString());
}

TEST(RegionalConversion, SEPToKRUV2WithoutTranslationListWritesNothing)
{
    // The braces are needed: with round brackets this line would declare a function and no object
    // would be made.
    SyslibScope syslib{QByteArray()};
    auto source = SEPSource();
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"B 7"_s}});
    auto converter = KRUV2Converter();
    try {
        converter->CONVERT_SEPToKRUV2(*source, nullptr);
        // Reached only if the conversion returns normally; the expected way out is the handler,
        // which checks that the message names the file.
        FAIL() << "a missing translation list must end the conversion";
    } catch (const EBorlexError& error) {
        EXPECT_TRUE(error.Message().contains(u"SEPTOKRUV2.INI"_s)) << error.what();
    }
    // The list is read before the first record is written, so a failure leaves the converter
    // without even its master table.
    EXPECT_EQ(converter->TABLES_FindTable(u"KRU2STAM"_s), nullptr);
}

TEST(RegionalConversion, TranslationListLookupIgnoresCaseAndSkipsOtherLines)
{
    // For "rAm" the section line and the comment are passed over and the first match wins, giving
    // "Rammkern" and not "second". An entry without a translation gives the same empty text as a
    // code that is not there, so callers cannot tell the two apart.
    const QStringList list = {u"[Codes]"_s, u"; RAM=comment"_s, u"Ram=Rammkern"_s, u"RAM=second"_s, u"leer="_s};
    EXPECT_EQ(TWClass_BorlexObjectConverter::TranslatedCode(list, u"rAm"_s), u"Rammkern"_s);
    EXPECT_EQ(TWClass_BorlexObjectConverter::TranslatedCode(list, u"[Codes]"_s), QString());
    EXPECT_EQ(TWClass_BorlexObjectConverter::TranslatedCode(list, u"leer"_s), QString());
    EXPECT_EQ(TWClass_BorlexObjectConverter::TranslatedCode(list, u"xx"_s), QString());
}

TEST(RegionalConversion, WoeldauGroundwaterPairsARiseWithItsLevel)
{
    TSVO_GWaterPics pictures;
    // The date is written in the local format behind a carriage return, and the conversion has to
    // turn it back into the form "12.05.2020".
    const QString date = u'\r' + Ext_DMYToLocalDateText(u"12.05.2020"_s);
    // The first two pictures form the pair and end up in one record: 3.2 as its first level, 5.0
    // as its second. The third stands alone and gets a record of its own.
    pictures.Insert(new TSVO_GWaterPic(5.0, 2, QString(), date, QString(), 0, -1));
    pictures.Insert(new TSVO_GWaterPic(3.2, 4, QString(), u"not a date"_s, QString(), 0, -1));
    pictures.Insert(new TSVO_GWaterPic(7.25, 1, QString(), QString(), QString(), 1, -1));
    auto converter =
        ObjectOfType<TWClass_BorlexObjectConverter>(u"WDUD4022"_s, {{u"WDUGW"_s, 16, u"LOCHEADN"_s,
                                                                    {u"ART"_s, u"T1"_s, u"D1"_s, u"F5"_s,
                                                                     u"T2"_s, u"D2"_s}}});
    TWClass_Table& groundwater = *converter->TABLES_TableNeeded(u"WDUGW"_s);
    TWClass_BorlexObjectConverter::WriteWoeldauGroundwater(pictures, groundwater);
    ASSERT_EQ(groundwater.RecordCount(), 2);
    // The values of fields 2 to 7. Depths are written with two decimals, so 3.2 becomes "3.20".
    // The text "not a date" leaves the first date empty, and the place of F5 is not filled.
    const QStringList rise = {u"gwf"_s, u"3.20"_s, QString(), QString(), u"5.00"_s, u"12.05.2020"_s};
    const QStringList first = {u"gwa"_s, u"7.25"_s, QString(), QString(), QString(), QString()};
    // One loop covers both records, as the two lists have the same six entries.
    for (qsizetype f = 0; f < rise.size(); ++f) {
        EXPECT_EQ(groundwater.GetRecord(0)->GetValue(2 + f), rise[f]) << f;
        EXPECT_EQ(groundwater.GetRecord(1)->GetValue(2 + f), first[f]) << f;
    }
}

TEST(RegionalConversion, WoeldauWithoutGroundwaterMakesNoGroundwaterTable)
{
    auto source = ObjectOfType<TWClass_BorlexObject>(
        u"TRMSTDV1"_s, {{u"TRMSTDT1"_s, 1, u"LOCHEAD"_s, {u"LONGNAME"_s}},
                        {u"TRMSVGEO"_s, 2, u"LOCDEPTH"_s, {u"PETRO"_s, u"ZUSATZ"_s}}});
    Record(*source->TABLES_TableNeeded(u"TRMSTDT1"_s), {{u"LONGNAME"_s, u"W 1"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMSVGEO"_s), {{u"DEPTH"_s, u"2"_s}, {u"PETRO"_s, u"S"_s}});
    auto converter = ObjectOfType<TWClass_BorlexObjectConverter>(
        u"WDUD4022"_s, {{u"WDUKRZT1"_s, 1, u"LOCHEAD"_s, {u"LONGNAME"_s}},
                        {u"WDUGW"_s, 16, u"LOCHEADN"_s, {u"ART"_s}},
                        {u"WDUSVGEO"_s, 2, u"LOCDEPTH"_s, {u"PETRO"_s}}});
    converter->CONVERT_SEPToWoeldau(*source);
    // WDUGW is part of the target type, yet without groundwater in the source the conversion must
    // not create the table.
    EXPECT_EQ(converter->TABLES_FindTable(u"WDUGW"_s), nullptr);
    EXPECT_EQ(Value(*converter, u"WDUKRZT1"_s, 0, u"LONGNAME"_s), u"W 1"_s);
    EXPECT_EQ(Value(*converter, u"WDUSVGEO"_s, 0, u"PETRO"_s), u"S"_s);
}

TEST(RegionalConversion, MasterTableOfTheSourceType)
{
    // The lookup ignores case, as "trmkrzv1" shows, and several types share the table TRMKRZT1. A
    // type that is not known, such as OTHER, falls back to TRMSTDT1, so the result is usable as a
    // table name for these inputs.
    const std::pair<QString, QString> cases[] = {
        {u"VUHBRUNN"_s, u"WWBRUSTM"_s}, {u"trmkrzv1"_s, u"TRMKRZT1"_s}, {u"TRMBENV1"_s, u"TRMKRZT1"_s},
        {u"TRMD4022"_s, u"TRMKRZT1"_s}, {u"TRMALTLA"_s, u"TRMKRZT1"_s}, {u"TRMSTDV1"_s, u"TRMSTDT1"_s},
        {u"OTHER"_s, u"TRMSTDT1"_s}};
    for (const auto& [type, table] : cases)
        EXPECT_EQ(TWClass_BorlexObjectConverter::RegionalMasterTable(type), table) << type.toStdString();
}

} // namespace RegionalConversionTest
