/*
 * Checks how the groundwater records of different object types become pictures with a depth, a
 * kind and texts. The tests build an object with its tables, tie a code field to the GWKIND
 * dictionary where one is needed, call Check and only then add records and calculate. The object
 * type selects the procedure, and the kind comes from the dictionary code or from the column that
 * holds the depth. Levels turns the picture list into short strings, so one comparison covers
 * depth, kind and order.
 */
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "foundation/errors/EBorlexError.h"
#include "logdata/TSVO_GWaterPics.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace GroundwaterFamiliesTest {

// "depth:kind" of every picture, in list order (by depth), with the texts when asked.
QStringList Levels(const TSVO_GWaterPics& pictures, bool withTexts = false)
{
    QStringList lines;
    for (const TSVO_GWaterPic* picture : pictures) {
        // QString::number drops trailing zeros, so a stored 3.0 reads "3" in the expected lists
        // while 2.5 stays "2.5".
        QString line = QString::number(picture->LG) + u':' + QString::number(picture->GWType);
        // Both separators are written even when the texts are empty, so a picture without texts
        // ends in "||".
        if (withTexts)
            line += u'|' + picture->Txt + u'|' + picture->Txt2;
        lines.append(line);
    }
    return lines;
}

class GroundwaterFamilies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The picture kind is stored as the graphic type of the code: RUHE gives 4 and BERG 13.
        // Codes missing here, such as NOSUCH or XYZ, test the fallback, which differs by family:
        // WDUD4022 leaves the record out, while HMWATER and the R1 register give kind 0.
        Dictionaries.Add(u"GWKIND"_s, u","_s, [](TWClass_Dictionary& d) {
            for (const auto& [code, kind] : {std::pair{u"RUHE"_s, 4}, std::pair{u"ANG"_s, 2},
                                             std::pair{u"BERG"_s, 13}, std::pair{u"BLAU"_s, 1}}) {
                TWClass_DictionaryCode* item = TTestDictionaries::AddCode(d, code, code + u" level"_s);
                item->DefaultCodeDef()->Graphic()->SetGraphicType(uint16_t(kind));
            }
        });
    }

    TLayerDictionaries Dictionaries;
};

TEST_F(GroundwaterFamilies, LevelsOfEveryFamily)
{
    struct TCase
    {
        QString ObjectType;
        QString Table;
        QStringList Fields;
        // Empty when no field gets a dictionary. The W1, R1 and Botswana rows do without one, but
        // the HMWATER row without it must fail.
        QString DictionaryField;
        // Values in the order of Fields; the loop below puts two empty values in front for the
        // table's leading columns.
        std::vector<QStringList> Records;
        bool Result;
        // Sorted by depth, not by record. In the WDUD4022 row, ANG with 4 and 1.5 gives 4:1 and
        // 1.5:2, and the 2:4 of RUHE falls between them.
        QStringList Levels;
    };
    // In the W1 row the first day, down to 10, gives 0:8, 10:9 and 10:8; the second runs from 10
    // to 20 and gives 10:8, 20:9 and 20:8. The undated record between them adds nothing. In the R1
    // row the column decides the kind: WLSTART 1 gives 1:1, WLUP 2 gives 2:3, WLEND 4 gives 4:4,
    // and the empty WLDOWN gives no picture.
    const TCase cases[] = {
        // ÖNORM: a mountain-water level and the level it rose or fell to.
        {u"OENBGLOC"_s,
         u"ONGRUNDW"_s,
         {u"GWART"_s, u"GWTIEFEA"_s, u"GWTIEFEZ"_s},
         u"GWART"_s,
         {{u"BERG"_s, u"3.0"_s, u"2.5"_s}},
         true,
         {u"2.5:3"_s, u"3:13"_s}},
        {u"OESRMLOC"_s,
         u"ONGRUNDW"_s,
         {u"GWART"_s, u"GWTIEFEA"_s, u"GWTIEFEZ"_s},
         u"GWART"_s,
         {{u"BERG"_s, u"3.0"_s, u"3.0"_s}},
         true,
         {u"3:2"_s, u"3:13"_s}},
        {u"WDUD4022"_s,
         u"WDUGW"_s,
         {u"GWART"_s, u"GWTIEFEA"_s, u"GWTIEFEZ"_s},
         u"GWART"_s,
         {{u"ANG"_s, u"4"_s, u"1.5"_s}, {u"RUHE"_s, u"2"_s, u""_s}, {u"NOSUCH"_s, u"9"_s, u""_s}},
         true,
         {u"1.5:2"_s, u"2:4"_s, u"4:1"_s}},
        // Generation 1: the second drilling day starts at the depth the first reached.
        {u"W1BORLOG"_s,
         u"W1WATLEV"_s,
         {u"DRILLDATE"_s, u"WLSTART"_s, u"WLEND"_s, u"BHDEPTH"_s},
         QString(),
         {{u"01.02.2024"_s, u"1.5"_s, u"2"_s, u"10"_s},
          {u""_s, u"9"_s, u""_s, u""_s},
          {u"02.02.2024"_s, u"3"_s, u"3.5"_s, u"20"_s}},
         true,
         {u"0:8"_s, u"10:8"_s, u"10:9"_s, u"10:8"_s, u"20:9"_s, u"20:8"_s}},
        {u"W2BORLOG"_s,
         u"W2WATLEV"_s,
         {u"DRILLDATE"_s, u"WLSTART"_s},
         QString(),
         {{u"01.02.2024"_s, u"1.5"_s}},
         false,
         {}},
        {u"R1BORLOG"_s,
         u"R1WATLEV"_s,
         {u"DRILLDATE"_s, u"WLSTART"_s, u"WLUP"_s, u"WLDOWN"_s, u"WLEND"_s},
         QString(),
         {{u"03.04.2024"_s, u"1"_s, u"2"_s, u""_s, u"4"_s}},
         true,
         {u"1:1"_s, u"2:3"_s, u"4:4"_s}},
        {u"Z1BORLOG"_s,
         u"Z1WATLEV"_s,
         {u"DRILLDATE"_s, u"WLSTART"_s},
         QString(),
         {{u"03.04.2024"_s, u"1.25"_s}, {u""_s, u""_s}},
         true,
         {u"1.25:1"_s}},
        {u"BABORLOG"_s,
         u"BAAQUDET"_s,
         {u"WATSTRUCK"_s, u"WATLEVEL"_s, u"EYIELD"_s, u"TDS"_s},
         QString(),
         {{u"12"_s, u"8"_s, u""_s, u""_s}},
         true,
         {u"8:1"_s, u"12:10"_s}},
        {u"HMBORSND"_s,
         u"HMWATER"_s,
         {u"GWTYPE"_s, u"WDSTGW"_s, u"WDTGW"_s, u"WTMGW"_s},
         u"GWTYPE"_s,
         {{u"RUHE"_s, u"3.5"_s, u""_s, u"10:30"_s}, {u"NOSUCH"_s, u""_s, u""_s, u""_s}},
         true,
         {u"0:0"_s, u"3.5:4"_s}},
        // Without a groundwater dictionary the HOMP levels cannot be read.
        {u"HMBORSND"_s,
         u"HMWATER"_s,
         {u"GWTYPE"_s, u"WDSTGW"_s},
         QString(),
         {{u"RUHE"_s, u"3.5"_s}},
         false,
         {}},
        // An object type of the general procedure whose table holds no groundwater codes.
        {u"OTHER"_s,
         u"ONGRUNDW"_s,
         {u"GWART"_s, u"GWTIEFEA"_s},
         u"GWART"_s,
         {{u"RUHE"_s, u"2"_s}},
         false,
         {}},
    };
    for (const TCase& c : cases) {
        TLayerObject object(c.ObjectType);
        object.AddTable(c.Table, 16, c.Fields);
        if (!c.DictionaryField.isEmpty())
            object.SetDictionary(c.Table, c.DictionaryField, u"GWKIND"_s);
        // Runs once tables and dictionary are in place and before the first record is added; the
        // other tests keep the same order.
        object.Check();
        for (const QStringList& values : c.Records)
            object.Add(c.Table, QStringList{u""_s, u""_s} + values);
        // A new list for each case keeps the levels of one object type out of the next comparison.
        TSVO_GWaterPics pictures;
        EXPECT_EQ(object->GWATER_CalculatePictures(c.Table, pictures), c.Result)
            << c.ObjectType.toStdString();
        EXPECT_EQ(Levels(pictures), c.Levels) << c.ObjectType.toStdString();
    }
}

TEST_F(GroundwaterFamilies, TextsOfTheLevels)
{
    TLayerObject botswana(u"BABORLOG"_s);
    botswana.AddTable(u"BAAQUDET"_s, 16, {u"WATSTRUCK"_s, u"WATLEVEL"_s, u"EYIELD"_s, u"TDS"_s});
    botswana.Check();
    botswana.Add(u"BAAQUDET"_s, {u""_s, u""_s, u"12"_s});
    // WATLEVEL is empty, so the record gives only the struck level at 14. TDS comes before the
    // yield in the text although its column is the later one. Units appear only with a value: the
    // record at 12 shows bare labels.
    botswana.Add(u"BAAQUDET"_s, {u""_s, u""_s, u"14"_s, u""_s, u"3"_s, u"450"_s});
    TSVO_GWaterPics pictures;
    ASSERT_TRUE(botswana->GWATER_CalculateBotswana(u"BAAQUDET"_s, pictures));
    EXPECT_EQ(Levels(pictures, true),
              (QStringList{u"12:10|\rTDS: \rYield: |"_s, u"14:10|\rTDS: 450 mg/l\rYield: 3 m\u00B3/h|"_s}));

    TLayerObject w1(u"W1BORLOG"_s);
    w1.AddTable(u"W1WATLEV"_s, 16, {u"DRILLDATE"_s, u"WLSTART"_s, u"WLEND"_s, u"BHDEPTH"_s});
    w1.Check();
    // Only the date is filled. Without a borehole depth just the start picture at 0 remains, and
    // its text shortens the date to 01/02.
    w1.Add(u"W1WATLEV"_s, {u""_s, u""_s, u"01.02.2024"_s, u""_s, u""_s, u""_s});
    TSVO_GWaterPics started;
    ASSERT_TRUE(w1->GWATER_CalculateW1W2(u"W1WATLEV"_s, started));
    EXPECT_EQ(Levels(started, true), QStringList{u"0:8|\r01/02|"_s});

    TLayerObject onorm(u"OENBGLOC"_s);
    onorm.AddTable(u"ONGRUNDW"_s, 16, {u"GWART"_s, u"GWTIEFEA"_s, u"GWUHRZEITA"_s});
    onorm.SetDictionary(u"ONGRUNDW"_s, u"GWART"_s, u"GWKIND"_s);
    onorm.Check();
    // The table has a time column but no date column, so the time stands alone after the line
    // break.
    onorm.Add(u"ONGRUNDW"_s, {u""_s, u""_s, u"RUHE"_s, u"2"_s, u"10:15"_s});
    TSVO_GWaterPics timed;
    ASSERT_TRUE(onorm->GWATER_CalculateOENORM(u"ONGRUNDW"_s, timed));
    EXPECT_EQ(Levels(timed, true), QStringList{u"2:4|\r10:15|"_s});
}

// The call names only R1WATLEV, yet the pictures of R1WATREG are added when the object has that
// table.
TEST_F(GroundwaterFamilies, CodedLevelRegisterOfR1)
{
    TLayerObject object(u"R1BORLOG"_s);
    object.AddTable(u"R1WATLEV"_s, 16, {u"DRILLDATE"_s, u"WLSTART"_s, u"WLEND"_s});
    object.AddTable(u"R1WATREG"_s, 16, {u"WLSTART"_s, u"WATDATE"_s});
    object.Check();
    object.Add(u"R1WATLEV"_s, {u""_s, u""_s, u""_s, u"1"_s, u"4"_s});
    object.Add(u"R1WATREG"_s, {u""_s, u""_s, u"2"_s});
    TSVO_GWaterPics pictures;
    // The register lacks its level field: false, the pictures of the table stay.
    EXPECT_FALSE(object->GWATER_CalculatePictures(u"R1WATLEV"_s, pictures));
    // A false result does not mean an empty list here, unlike in the cases of LevelsOfEveryFamily.
    EXPECT_EQ(Levels(pictures), (QStringList{u"1:1"_s, u"4:4"_s}));

    TLayerObject coded(u"R1BORLOG"_s);
    coded.AddTable(u"R1WATLEV"_s, 16, {u"DRILLDATE"_s, u"WLSTART"_s});
    coded.AddTable(u"R1WATREG"_s, 16, {u"WATLEVEL"_s, u"WLSTART"_s, u"WATDATE"_s});
    coded.SetDictionary(u"R1WATREG"_s, u"WATLEVEL"_s, u"GWKIND"_s);
    coded.Check();
    coded.Add(u"R1WATLEV"_s, {u""_s, u""_s, u""_s, u"1"_s});
    coded.Add(u"R1WATREG"_s, {u""_s, u""_s, u"RUHE"_s, u"2"_s, u"05.05.2024"_s});
    // XYZ is not in the dictionary, so the code itself becomes the text and the kind is 0. The
    // missing date leaves only the line break in the second text.
    coded.Add(u"R1WATREG"_s, {u""_s, u""_s, u"XYZ"_s, u"3"_s});
    TSVO_GWaterPics codedPictures;
    EXPECT_TRUE(coded->GWATER_CalculatePictures(u"R1WATLEV"_s, codedPictures));
    EXPECT_EQ(Levels(codedPictures, true),
              (QStringList{u"1:1||"_s, u"2:4|RUHE level|\r05.05.2024"_s, u"3:0|XYZ|\r"_s}));
}

TEST_F(GroundwaterFamilies, HighestLevel)
{
    TLayerObject object(u"R1BORLOG"_s);
    object.AddTable(u"R1WATLEV"_s, 16, {u"DRILLDATE"_s, u"WLSTART"_s, u"WLEND"_s});
    object.Check();
    object.Add(u"R1WATLEV"_s, {u""_s, u""_s, u""_s, u""_s, u"7.5"_s});
    object.Add(u"R1WATLEV"_s, {u""_s, u""_s, u""_s, u""_s, u"6"_s});
    // Starts at a value that no record holds, so a call that leaves it untouched would be noticed.
    double level = -1;
    EXPECT_TRUE(object->GWATER_GetHighestValue(u"R1WATLEV"_s, level));
    EXPECT_EQ(level, 6.0);
    // This row fills WLSTART, the earlier ones only WLEND. The result moves from 6 to 9 although 9
    // is deeper, so it is not simply the smallest depth in the table.
    object.Add(u"R1WATLEV"_s, {u""_s, u""_s, u""_s, u"9"_s});
    EXPECT_TRUE(object->GWATER_GetHighestValue(u"R1WATLEV"_s, level));
    EXPECT_EQ(level, 9.0);
    // The object type chooses the table; an object type without levels has none.
    TLayerObject other(u"OTHER"_s);
    other.Check();
    EXPECT_FALSE(other->GWATER_GetHighestValue(u"R1WATLEV"_s, level));
    // A failed call overwrites the 9 from before with 0. Callers have to look at the return value,
    // as 0 could also be a depth.
    EXPECT_EQ(level, 0.0);
}

TEST_F(GroundwaterFamilies, LevelFromTheGeneralData)
{
    TLayerObject object(u"OTHER"_s);
    object.Check();
    TSVO_GWaterPics pictures;
    // A name between dollar signs means a field of the general data instead of a table. While the
    // field is empty there is no level and the result is false.
    EXPECT_FALSE(object->GWATER_CalculatePictures(u"$ZCOORDE$"_s, pictures));
    // The decimal comma is accepted: "4,5" becomes depth 4.5, with kind 1.
    object->GENDATA_SetFieldContent(u"ZCOORDE"_s, u"4,5"_s, true);
    EXPECT_TRUE(object->GWATER_CalculatePictures(u"$ZCOORDE$"_s, pictures));
    EXPECT_EQ(Levels(pictures), QStringList{u"4.5:1"_s});
    // Writes the text straight into the head record. Content that is not a number raises an error,
    // whereas an empty field only gives false.
    object.Table(u"HEAD"_s).ChangeRecordFieldData(0, 4, u"deep"_s);
    EXPECT_THROW(object->GWATER_CalculatePictures(u"$ZCOORDE$"_s, pictures), EBorlexError);
}

} // namespace GroundwaterFamiliesTest
