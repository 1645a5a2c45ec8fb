// The SEP1 text of one location object: export, import and damaged texts.
#include "LayerTestSupport.h"
#include "ObjectTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "objects/TSVO_SEPFltrs.h"
#include "objects/TW_BorlexObject.h"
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

namespace SEPTextTest {

// General data "HEAD" (KOMMENTAR 3, TK25 4, ARFACH 5, ARNUM 6, LONGNAME 7, XCOORD 8, YCOORD 9,
// ZCOORDE 10, BOHRDAT 11, REMARK 12, SAVEX 13, SAVEY 14 from 1), the SEP layer table "SEPLAY"
// (depth 2, five description fields P1 to P5, then F8 to F13) and the samples "SAMPLES" (INVID 2,
// top 3, bottom 4, fields 5 to 11).
std::unique_ptr<TWClass_BorlexObject> SEPObject()
{
    // Project and location reappear in the sample identifiers of an import: PRJ001 and 42 give
    // "PRJ0010042PRB001", with the location padded to four digits, then the samples' "PRB" and a
    // running number.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(42);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"BOREHOLE"_s);
    TWClass_TableStructure* head =
        AddObjectTestTable(definitions, u"BOREHOLE"_s, u"HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"KOMMENTAR"_s, u"TK25"_s, u"ARFACH"_s, u"ARNUM"_s, u"LONGNAME"_s, u"XCOORD"_s,
                            u"YCOORD"_s, u"ZCOORDE"_s, u"BOHRDAT"_s, u"REMARK"_s, u"SAVEX"_s, u"SAVEY"_s});
    // Two decimals here match the two decimals of the filter entries, so coordinates such as
    // "3512345.50" come back from a round trip as the same text.
    for (const QString& name : {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDE"_s}) {
        head->FieldDefs()->FindFieldDef(name)->SetFieldTypeType(brlxft_Double);
        head->FieldDefs()->FindFieldDef(name)->SetField_Dec(2);
    }
    // As a date field it holds "03.04.2019", while the SEP1 line carries the digits without dots.
    head->FieldDefs()->FindFieldDef(u"BOHRDAT"_s)->SetFieldTypeType(brlxft_Date);
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"SEPLAY"_s, 2, u"LOCDEPTH"_s, QString(),
                       {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"F8"_s, u"F9"_s, u"F10"_s, u"F11"_s,
                        u"F12"_s, u"F13"_s})
        ->Description()
        ->SetIsSEP1Compatible(true);
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"SAMPLES"_s, 9, u"LOCPRBS"_s, u"PRB"_s,
                       {u"F6"_s, u"F7"_s, u"F8"_s, u"F9"_s, u"F10"_s, u"F11"_s});
    // Run once the tables are in place. A test that adds further tables has to call it again, as
    // WellLinesBecomeTheWellConstruction does.
    definitions.CheckObjectTypeStructures();
    return object;
}

TSVO_SEPFltrs Filters()
{
    TSVO_SEPFltr filter;
    // Written in lower case, while the tests ask for "BOREHOLE": the lookup of a filter ignores
    // case.
    filter.HeadDesc = u"borehole"_s;
    // Each entry holds line, column, width, decimals and field number. Lines and columns count
    // from 1, so XCOORD at column 40 with width 11 is mid(39, 11) in the tests. Columns 11 to 13
    // stay free in the entries because the line number stands there.
    filter.Entrys = {
        {1, 1, 0, 0, 3},   // the comment
        {2, 1, 4, 0, 4},   // TK25, ARFACH, ARNUM: the prefix
        {2, 5, 2, 0, 5},   //
        {2, 7, 4, 0, 6},   //
        {2, 14, 12, 0, 7}, // LONGNAME
        {2, 40, 11, 2, 8}, // XCOORD
        {2, 52, 11, 2, 9}, // YCOORD
        {3, 14, 8, 2, 10}, // ZCOORDE
        {3, 30, 8, 0, 11}, // BOHRDAT
        {3, 40, 0, 0, 12}, // REMARK: to the end of the line
    };
    TSVO_SEPFltrs filters;
    filters.Filters.push_back(filter);
    return filters;
}

QStringList Values(const TWClass_Table* table, int field)
{
    QStringList values;
    // A null table gives an empty list, so a table that was not created shows up as a failed
    // comparison instead of a crash.
    for (int32_t i = 0; table && i < table->RecordCount(); ++i)
        values.append(table->GetRecord(i)->GetValue(field));
    return values;
}

TEST(SEPText, ExportWritesThePrefixAndTheFilterColumns)
{
    const TSVO_SEPFltrs filters = Filters();
    // TK25, ARFACH and ARNUM take 4, 2 and 4 columns. A value that does not have the full width of
    // TK25 or ARFACH is replaced by "0000" or "HY", as "531" and "ABC" show, while a short number
    // is padded with zeros: "7" becomes "0007".
    const std::tuple<QString, QString, QString, QString> prefixes[] = {
        {QString(), u"ABC"_s, u"7"_s, u"0000HY0007"_s},
        {u"5318"_s, u"GE"_s, u"123"_s, u"5318GE0123"_s},
        {u"531"_s, u"G"_s, QString(), u"0000HY0000"_s},
    };
    for (const auto& [tk25, arfach, arnum, prefix] : prefixes) {
        auto object = SEPObject();
        object->GENDATA_SetFieldContent(u"TK25"_s, tk25, true);
        object->GENDATA_SetFieldContent(u"ARFACH"_s, arfach, true);
        object->GENDATA_SetFieldContent(u"ARNUM"_s, arnum, true);
        object->GENDATA_SetFieldContent(u"KOMMENTAR"_s, u"Site comment"_s, true);
        object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3512345.678"_s, true);
        object->GENDATA_SetFieldContent(u"BOHRDAT"_s, u"03.04.2019"_s, true);
        object->GENDATA_SetFieldContent(u"REMARK"_s, u"not written"_s, true);
        QStringList lines;
        EXPECT_EQ(object->EXPORT_WriteSEPToStrings(filters, lines), 0);
        ASSERT_EQ(lines.size(), 3);
        // The comment line stands alone, without prefix and line number, although its entry has
        // width 0 like that of REMARK.
        EXPECT_EQ(lines[0], u"Site comment"_s);
        // Ten characters of prefix and three of line number: the comment line is not counted, so
        // the second line carries 001.
        EXPECT_EQ(lines[1].left(13), prefix + u"001"_s);
        EXPECT_EQ(lines[1].size(), 80);
        // Column 31 belongs to no filter entry; the export itself puts the "U" there.
        EXPECT_EQ(lines[1].mid(30, 1), u"U"_s);
        // Numbers right-aligned with the entry's decimals.
        EXPECT_EQ(lines[1].mid(39, 11), u" 3512345.68"_s);
        // An empty number writes blanks.
        EXPECT_EQ(lines[1].mid(51, 11), QString(11, u' '));
        EXPECT_EQ(lines[2].left(13), prefix + u"002"_s);
        EXPECT_EQ(lines[2].mid(29, 8), u"03042019"_s);
        // An entry of width 0 on a later line is read on import but left out on export.
        EXPECT_FALSE(lines[2].contains(u"not written"_s));
    }
    auto other = SEPObject();
    QStringList lines;
    // Without a filter for the object type the export returns 2 instead of throwing.
    EXPECT_EQ(other->EXPORT_WriteSEPToStrings(TSVO_SEPFltrs(), lines), 2);
}

TEST(SEPText, LayerTextsFillLinesOfSixtyThreeCharacters)
{
    // 63 characters just fill the columns 14 to 76 of one line, and one more character needs a
    // second line.
    for (const int length : {63, 64}) {
        auto object = SEPObject();
        TWClass_Table* layers = object->TABLES_TableNeeded(u"SEPLAY"_s);
        // "1.0000/" + text + "////et$" makes the layer text: the last layer is marked "et".
        const QString description(length - 14, u'x');
        // The first two values are left blank because the description starts at field 3 and the
        // depth stands in field 2. The depth "1" is written with four decimals.
        AddTestRecord(*layers, {u""_s, u""_s, u"1"_s, description});
        QStringList lines;
        ASSERT_EQ(object->EXPORT_WriteSEPToStrings(Filters(), lines), 0);
        // Skips the comment and the two header lines.
        const QStringList layerLines = lines.mid(3);
        ASSERT_EQ(layerLines.size(), length == 63 ? 1 : 2) << length;
        EXPECT_EQ(layerLines[0].mid(10, 3), u"100"_s);
        const QString layerText = u"1.0000/"_s + description + u"////et$"_s;
        EXPECT_EQ(layerLines[0].mid(13), layerText.left(63));
        if (length == 64)
            EXPECT_EQ(layerLines[1].mid(10), u"101$"_s);
    }
}

// Layer lines are numbered 100 to 999: 900 lines export and read back; one more cannot be numbered
// in the three columns and is refused, with nothing written.
TEST(SEPText, LayerLinesBeyondTheNumberColumnAreRefused)
{
    for (const int count : {900, 901}) {
        SCOPED_TRACE(count);
        auto source = SEPObject();
        TWClass_Table* layers = source->TABLES_TableNeeded(u"SEPLAY"_s);
        // Short texts, so that a layer takes exactly one line and the layer count equals the line
        // count.
        for (int i = 1; i <= count; ++i)
            AddTestRecord(*layers, {u""_s, u""_s, QString::number(i), u"S"_s});
        // The export appends to the list it is given. The line "kept" shows this, and after a
        // refusal it must be the sole content.
        QStringList text{u"kept"_s};
        if (count == 901) {
            try {
                source->EXPORT_WriteSEPToStrings(Filters(), text);
                ADD_FAILURE() << "exported";
            } catch (const EBorlexError& error) {
                EXPECT_EQ(error.WDError(), 10296);
                EXPECT_EQ(error.Message(), LocalizedStringFmt(10296, {u"901"_s, u"900"_s}));
            }
            EXPECT_EQ(text, QStringList{u"kept"_s});
            // The refused case has no text to read back.
            continue;
        }
        ASSERT_EQ(source->EXPORT_WriteSEPToStrings(Filters(), text), 0);
        EXPECT_EQ(text.back().mid(10, 3), u"999"_s);
        auto target = SEPObject();
        // mid(1) drops the "kept" line, since the import expects the comment first. The temporary
        // filters live until the end of this statement, so the filter passed by reference stays
        // valid during the call.
        ASSERT_EQ(
            target->IMPORT_ReadSEP1(text.mid(1), *Filters().GetFltr(u"BOREHOLE"_s), 0, QString(), QString()),
            0);
        const QStringList depths = Values(target->TABLES_FindTable(u"SEPLAY"_s), 2);
        ASSERT_EQ(depths.size(), count);
        // The list counts from 0, so index 898 holds layer 899.
        EXPECT_EQ(depths[count - 2], u"899.0000"_s);
        EXPECT_EQ(depths.back(), u"900.0000"_s);
    }
}

TEST(SEPText, ImportReadsHeaderLayersAndSamples)
{
    auto object = SEPObject();
    const QStringList text{
        u"A comment"_s,
        QString(u"5318GE0123001Borehole 1"_s.leftJustified(39) + u"  4512345.5  5800000.25"_s)
            .leftJustified(80),
        u"5318GE0123002   12.50"_s.leftJustified(29) + u"030419  "_s.leftJustified(10) +
            u"rest of the line"_s,
        u"5318GE0123100 1.5/S/G//U/x'q'y/1.5-2(A=B),K(M);3$"_s,
        u"5318GE0123101 2.5/T"_s,
        u"5318GE0123102/U$"_s,
        u"5318GE0123103 4/open layer"_s,
    };
    // The meridian argument 2 requests conversion, and the last two arguments name the fields that
    // receive the coordinates as read.
    ASSERT_EQ(object->IMPORT_ReadSEP1(text, *Filters().GetFltr(u"BOREHOLE"_s), 2, u"SAVEX"_s, u"SAVEY"_s), 0);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"KOMMENTAR"_s), u"A comment"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"TK25"_s), u"5318"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"ARNUM"_s), u"0123"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"Borehole 1"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"ZCOORDE"_s), u"12.50"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"BOHRDAT"_s), u"03.04.2019"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"REMARK"_s), u"rest of the line"_s);
    // Meridian 2: the 9-degree strip, the texts as read kept.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"SAVEX"_s), u"4512345.5"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"SAVEY"_s), u"5800000.25"_s);
    double r = 0.0;
    double h = 0.0;
    GaussKruegerToMeridian(4512345.5, 5800000.25, 9.0, r, h);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"XCOORD"_s), Ext_FloatToStrDot(r));
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"YCOORD"_s), Ext_FloatToStrDot(h));
    // In Gauss-Krueger coordinates the leading digit is the central meridian divided by three: an
    // easting starting with 4 belongs to 12 degrees and moves to 9 degrees, hence 3.
    EXPECT_TRUE(object->GENDATA_GetFieldContent(u"XCOORD"_s).startsWith(u'3'));

    const TWClass_Table* layers = object->TABLES_FindTable(u"SEPLAY"_s);
    // The open layer at the end is dropped.
    EXPECT_EQ(Values(layers, 2), (QStringList{u"1.5"_s, u"2.5"_s}));
    EXPECT_EQ(Values(layers, 3), (QStringList{u"S"_s, u"T"_s}));
    EXPECT_EQ(Values(layers, 4), (QStringList{u"G"_s, u"U"_s}));
    // The quoted part of the fifth field, with the character after it, goes to field 13.
    EXPECT_EQ(Values(layers, 7), (QStringList{u"x"_s, u""_s}));
    EXPECT_EQ(Values(layers, 13), (QStringList{u"qy"_s, u""_s}));
    const TWClass_Table* samples = object->TABLES_FindTable(u"SAMPLES"_s);
    // After the fifth description field follow the samples, separated by ";". "1.5-2" gives top
    // and bottom, while the single depth "3" fills both. Sample depths get two decimals, whereas
    // layer depths keep the text as read.
    EXPECT_EQ(Values(samples, 3), (QStringList{u"1.50"_s, u"3.00"_s}));
    EXPECT_EQ(Values(samples, 4), (QStringList{u"2.00"_s, u"3.00"_s}));
    EXPECT_EQ(Values(samples, 5), (QStringList{u"A"_s, u""_s}));
    EXPECT_EQ(Values(samples, 7), (QStringList{u"K"_s, u""_s}));
    EXPECT_EQ(Values(samples, 6), (QStringList{u"M"_s, u""_s}));
    // The identifiers are generated on import, numbered in the order of the samples.
    EXPECT_EQ(Values(samples, 2), (QStringList{u"PRJ0010042PRB001"_s, u"PRJ0010042PRB002"_s}));
}

TEST(SEPText, ExportThenImportReproducesTheObject)
{
    auto source = SEPObject();
    // The values are already in the form the import produces, such as four digits for ARNUM and
    // two decimals for the coordinates. "42" would return as "0042" and fail the comparison.
    for (const auto& [field, value] :
         {std::pair{u"KOMMENTAR"_s, u"Round trip"_s}, std::pair{u"TK25"_s, u"5318"_s},
          std::pair{u"ARFACH"_s, u"GE"_s}, std::pair{u"ARNUM"_s, u"0042"_s},
          std::pair{u"LONGNAME"_s, u"BH 42"_s}, std::pair{u"XCOORD"_s, u"3512345.50"_s},
          std::pair{u"YCOORD"_s, u"5800000.25"_s}, std::pair{u"ZCOORDE"_s, u"8.00"_s},
          std::pair{u"BOHRDAT"_s, u"03.04.2019"_s}})
        source->GENDATA_SetFieldContent(field, value, true);
    TWClass_Table* layers = source->TABLES_TableNeeded(u"SEPLAY"_s);
    AddTestRecord(*layers, {u""_s, u""_s, u"2.5"_s, u"S"_s, u"G"_s, u""_s, u"U"_s, u"wet"_s});
    // The last layer carries its end mark.
    AddTestRecord(*layers, {u""_s, u""_s, u"8"_s, QString(60, u'T'), u""_s, u""_s, u""_s, u"et"_s});
    // The cast selects the lookup by table number; 9 is the number SAMPLES was added with.
    TWClass_Table* samples = source->TABLES_TableNeeded(uint16_t(9));
    AddTestRecord(*samples, {u""_s, u""_s, u"S1"_s, u"1"_s, u"2"_s, u"K1"_s, u"M"_s, u"N"_s, u"O"_s, u"P"_s,
                             u"Q"_s, u"R"_s});
    // The values after the depths are left out, so the comparison also covers empty sample fields.
    AddTestRecord(*samples, {u""_s, u""_s, u"S2"_s, u"3"_s, u"7.5"_s});
    QStringList text;
    ASSERT_EQ(source->EXPORT_WriteSEPToStrings(Filters(), text), 0);

    auto target = SEPObject();
    // Meridian 0 leaves the coordinates unconverted, which the comparison of XCOORD and YCOORD
    // needs.
    ASSERT_EQ(target->IMPORT_ReadSEP1(text, *Filters().GetFltr(u"BOREHOLE"_s), 0, QString(), QString()), 0);
    for (const QString& field : {u"KOMMENTAR"_s, u"TK25"_s, u"ARFACH"_s, u"ARNUM"_s, u"LONGNAME"_s,
                                 u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDE"_s, u"BOHRDAT"_s})
        EXPECT_EQ(target->GENDATA_GetFieldContent(field), source->GENDATA_GetFieldContent(field))
            << field.toStdString();
    const TWClass_Table* read = target->TABLES_FindTable(u"SEPLAY"_s);
    // Depths are compared with fixed texts because the export gives them four decimals: "2.5"
    // returns as "2.5000".
    EXPECT_EQ(Values(read, 2), (QStringList{u"2.5000"_s, u"8.0000"_s}));
    for (int field = 3; field <= 7; ++field)
        EXPECT_EQ(Values(read, field), Values(layers, field)) << field;
    const TWClass_Table* readSamples = target->TABLES_FindTable(u"SAMPLES"_s);
    // Field 2 is left out of the comparison, as the import gives the samples new identifiers in
    // place of "S1" and "S2".
    EXPECT_EQ(Values(readSamples, 3), (QStringList{u"1.00"_s, u"3.00"_s}));
    EXPECT_EQ(Values(readSamples, 4), (QStringList{u"2.00"_s, u"7.50"_s}));
    for (int field = 5; field <= 11; ++field)
        EXPECT_EQ(Values(readSamples, field), Values(samples, field)) << field;
}

TEST(SEPText, DamagedTextsLeaveTheObjectUnchanged)
{
    const QString header2 =
        QString(u"5318GE0123001Borehole 1"_s.leftJustified(39) + u"  3512345.5  5800000.25"_s)
            .leftJustified(80);
    const QString header3 = u"5318GE0123002   12.50"_s;
    const std::pair<QStringList, int> cases[] = {
        // A sample depth that is no number.
        {{u"C"_s, header2, header3, u"5318GE0123100 1/S/////1.5-x$"_s}, 4},
        // A layer depth that is no number, on the line its text starts.
        {{u"C"_s, header2, header3, u"5318GE0123100 abc/S"_s, u"5318GE0123101/G$"_s}, 4},
        // The text ends inside a header value.
        {{u"C"_s, u"5318GE0123001Borehole 1"_s.leftJustified(39) + u"35123"_s}, 2},
        // A line of 10 MB.
        {{u"C"_s, header2, QString(10 * 1024 * 1024, u'x')}, 3},
    };
    for (const auto& [text, line] : cases) {
        auto object = SEPObject();
        // A value set beforehand shows whether a failed import overwrites the header.
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Kept"_s, true);
        try {
            object->IMPORT_ReadSEP1(text, *Filters().GetFltr(u"BOREHOLE"_s), 2, u"SAVEX"_s, u"SAVEY"_s);
            ADD_FAILURE() << "no error for line " << line;
        } catch (const EBorlexError& error) {
            EXPECT_TRUE(error.Message().contains(QString::number(line))) << error.Message().toStdString();
        }
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"Kept"_s);
        // The prefix with "5318" precedes the damage in these texts, yet TK25 stays empty: header
        // values read before the error must not reach the object.
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"TK25"_s), QString());
        EXPECT_EQ(object->TABLES_GetRecordCount(u"SEPLAY"_s), 0);
        EXPECT_EQ(object->TABLES_GetRecordCount(u"SAMPLES"_s), 0);
    }
    // Fewer lines than the filter needs.
    auto object = SEPObject();
    // Too few lines are reported by the return value 2, not by an exception.
    EXPECT_EQ(object->IMPORT_ReadSEP1({u"C"_s}, *Filters().GetFltr(u"BOREHOLE"_s), 0, QString(), QString()),
              2);
}

TEST(SEPText, ImportedLayersAreRecodedByTheirDictionaries)
{
    // Declared before the object, so the dictionaries are destroyed after it.
    LayerTestSupport::TLayerDictionaries dictionaries;
    dictionaries.Add(u"BODEN"_s, u","_s, [](TWClass_Dictionary& dictionary) {
        TTestDictionaries::AddCode(dictionary, u"S"_s, u"Sand"_s);
        // Bit 0 of the options puts the code into group 0, which sends "G" to field 9 below.
        TTestDictionaries::AddCode(dictionary, u"G"_s, u"Gravel"_s)->SetCodeGroupOptions(1u << 0);
        TTestDictionaries::AddCode(dictionary, u"x"_s, u"stones"_s);
    });
    auto object = SEPObject();
    // Must be set before the import, which recodes the layers while reading. P2 stays without a
    // dictionary for comparison.
    object->TABLES_FindStructure(u"SEPLAY"_s)->FieldDefs()->FindFieldDef(u"P1"_s)->SetField_Dic(u"BODEN"_s);
    const QStringList text{
        u"C"_s,
        QString(u"5318GE0123001Borehole 1"_s.leftJustified(39) + u"  3512345.5  5800000.25"_s)
            .leftJustified(80),
        u"5318GE0123002   12.50"_s,
        u"5318GE0123100 1.5/S,G,x/plain$"_s,
    };
    ASSERT_EQ(object->IMPORT_ReadSEP1(text, *Filters().GetFltr(u"BOREHOLE"_s), 0, QString(), QString()), 0);
    const TWClass_Table* layers = object->TABLES_FindTable(u"SEPLAY"_s);
    // The code of group 0 moves to the first group field, the others keep the prefix of the first
    // description column; a field without dictionary keeps its text.
    EXPECT_EQ(Values(layers, 3), QStringList{u"S:S,S:x"_s});
    EXPECT_EQ(Values(layers, 4), QStringList{u"plain"_s});
    EXPECT_EQ(Values(layers, 9), QStringList{u"G"_s});
}

TEST(SEPText, WellLinesBecomeTheWellConstruction)
{
    auto object = SEPObject();
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"WBORE"_s, 4, u"ASBBOHRL"_s, QString());
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"WFILL"_s, 5, u"ASBVERFL"_s, QString());
    definitions.CheckObjectTypeStructures();
    // A copy, because the filters returned by the call are gone after this statement and entries
    // are added below.
    TSVO_SEPFltr filter = *Filters().GetFltr(u"BOREHOLE"_s);
    // One entry on every further line up to 19, so that the lines 14 to 18 are passed.
    for (uint8_t line = 4; line <= 19; ++line)
        filter.Entrys.push_back({line, 14, 1, 0, 0});
    QStringList text{
        u"C"_s,
        QString(u"5318GE0123001Borehole 1"_s.leftJustified(39) + u"  3512345.5  5800000.25"_s)
            .leftJustified(80),
        u"5318GE0123002   12.50"_s,
    };
    for (int line = 4; line <= 19; ++line)
        text.append(QString(u"5318GE0123"_s + Ext_IntToStrZero(line - 1, 3)).leftJustified(80));
    text[13].replace(61, 5, u"  324"_s);
    text[17].replace(14, 10, u"  1.0  3.0"_s);
    ASSERT_EQ(object->IMPORT_ReadSEP1(text, filter, 0, QString(), QString()), 0);
    const TWClass_Table* bore = object->TABLES_FindTable(u"WBORE"_s);
    ASSERT_NE(bore, nullptr);
    ASSERT_EQ(bore->RecordCount(), 1);
    // The section reaches the end depth.
    EXPECT_EQ(bore->GetRecord(0)->GetValue(3), u"12.50"_s);
    EXPECT_EQ(bore->GetRecord(0)->GetValue(4), u"324"_s);
    const TWClass_Table* fill = object->TABLES_FindTable(u"WFILL"_s);
    ASSERT_NE(fill, nullptr);
    ASSERT_EQ(fill->RecordCount(), 1);
    EXPECT_EQ(fill->GetRecord(0)->GetValue(3), u"1.00"_s);
    EXPECT_EQ(fill->GetRecord(0)->GetValue(4), u"3.00"_s);
}

} // namespace SEPTextTest
