// Foundation-analysis objects and the layer-query texts of layer pictures.
#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "objects/TTorvidInputValue.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace TorvidAndLayerTextsTest {

TEST(Torvid, ResultObjectsByTypeAndOption)
{
    // Both conditions must hold: an analysis type and option 2. W1GRANLY with option 1 fails on
    // the option, BOREHOLE with option 2 on the type, and a type code in lower case is accepted.
    const std::tuple<QString, QString, bool> cases[] = {
        {u"W1GRANLY"_s, u"2"_s, true},     {u"W1GRANLY"_s, u"1"_s, false}, {u"w1grgrm"_s, u"2"_s, true},
        {u"W1GRACTN"_s, QString(), false}, {u"BOREHOLE"_s, u"2"_s, false},
    };
    for (const auto& [type, option, result] : cases) {
        TLayerObject object(type);
        object.AddTable(u"ANHEAD"_s, 1, {u"OBJECTOPT"_s, u"XCOORD"_s, u"YCOORD"_s});
        object.Check();
        object->GENDATA_SetFieldContent(u"OBJECTOPT"_s, option, true);
        EXPECT_EQ(object->TORVID_IsResultObject(), result) << type.toStdString() << option.toStdString();
    }
}

TEST(Torvid, CoordinatesOfTheMarkedFields)
{
    TLayerObject object(u"W1GRANLY"_s);
    object.AddTable(u"ANHEAD"_s, 1, {u"OBJECTOPT"_s, u"XCOORD"_s, u"YCOORD"_s});
    object.AddTable(u"SOURCE"_s, 9, {u"XCOORD"_s, u"YCOORD"_s});
    object.Check();
    // YCOORD is filled beforehand because the source field of that name never gets the mark; the
    // text "kept" shows that an unmarked field is not copied.
    object->GENDATA_SetFieldContent(u"YCOORD"_s, u"kept"_s, true);
    TWClass_Table& source = object.Table(u"SOURCE"_s);
    // With no field marked and no record in the source, the call leaves XCOORD empty.
    object->TORVID_SetCoords(source);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"XCOORD"_s), QString());
    source.TableStructure()->FieldDefs()->FindFieldDef(u"XCOORD"_s)->SetMesParamLastValueDefault(true);
    // The coordinates are fields 6 and 7 of the source record. Only XCOORD has been marked, so
    // 3500000 is taken over and 5800000 is not.
    object.Add(u"SOURCE"_s, {u""_s, u""_s, u"S1"_s, u""_s, u""_s, u""_s, u"3500000"_s, u"5800000"_s});
    object->TORVID_SetCoords(source);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"XCOORD"_s), u"3500000"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"YCOORD"_s), u"kept"_s);
    EXPECT_EQ(object->TORVID_ConfigVersion(), QString());
}

TEST(Torvid, ProfileLinesAndValuesWithoutProfile)
{
    // Depths get three decimals, values just the decimals they need. A tab separates the two and
    // CR LF separates the lines, with none at the end. The third depth has no value, so its line
    // ends after 4.000 without a tab.
    EXPECT_EQ(TWClass_BorlexObject::TORVID_ProfileDataLines({1, 2.5, 4}, {10, 12.25}),
              u"1.000\t10\r\n2.500\t12.25\r\n4.000"_s);
    TLayerObject object;
    object.AddTable(u"SEQ"_s, 11, {});
    object.Check();
    TTorvidProfileValue plain;
    plain.FieldName = u"LOAD"_s;
    plain.DisplayText = u"12 kN"_s;
    // The value is not marked as profile input, so there is no profile to add and the call returns
    // false.
    EXPECT_FALSE(object->TORVID_AddRuntimeProfilData({plain}, u"P_"_s));
}

TEST(Torvid, RuntimeGeneralDataWithUnits)
{
    TLayerObject object(u"W1GRANLY"_s);
    object.Check();
    TTorvidProfileValue load;
    load.FieldName = u"LOAD"_s;
    load.DisplayName = u"Load"_s;
    load.DisplayText = u"12.5"_s;
    load.Unit = u"kN"_s;
    TTorvidProfileValue profile;
    profile.ProfileInput = true;
    // "A_" is put before the field name and "Analysis " before the display name. The unit goes
    // into a field of its own, named with the suffix _UNIT: LOAD gives A_LOAD and A_LOAD_UNIT.
    object->TORVID_AddRuntimeGeneralData({load, profile}, *object->TABLES_FindGenDataStructure(),
                                         u"Analysis "_s, u"A_"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"A_LOAD"_s), u"12.5"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"A_LOAD_UNIT"_s), u"kN"_s);
    EXPECT_EQ(object->TABLES_FindGenDataStructure()->FieldDefs()->FindFieldDef(u"A_LOAD"_s)->Field_Long(),
              u"Analysis Load"_s);
}

TEST(LayerQueryTexts, OneTextPerPictureEmptyWithoutRecord)
{
    TLayerObject object;
    object.AddTable(u"PLAIN"_s, 2, {u"PETRO"_s});
    object.Check();
    const TWClass_Record* layer = object.Add(u"PLAIN"_s, {u""_s, u""_s, u"2"_s, u"S"_s});
    TSVO_LayerTexts texts;
    // A null picture list and an empty one both return false.
    EXPECT_FALSE(object->SVQ_CalcWLQTexte(u"$PLAIN.PETRO$"_s, nullptr, texts));
    TSVO_LayerPics pictures;
    EXPECT_FALSE(object->SVQ_CalcWLQTexte(u"x"_s, &pictures, texts));
    auto* withRecord = new TSVO_LayerPic(0, 2);
    withRecord->LayerRecord = layer;
    pictures.Insert(withRecord);
    // This picture has no layer record. It still gets an entry, with empty text, so that texts and
    // pictures keep matching by index.
    pictures.Insert(new TSVO_LayerPic(2, 5));
    EXPECT_TRUE(object->SVQ_CalcWLQTexte(u"layer $PETRO$"_s, &pictures, texts));
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.At(0)->LG, 2.0);
    EXPECT_EQ(texts.At(0)->LayerRecord, layer);
    // Plain field names do not resolve against the empty structure of the run.
    EXPECT_FALSE(texts.At(0)->TheText.contains(u'S'));
    EXPECT_EQ(texts.At(1)->TheText, QString());
}

} // namespace TorvidAndLayerTextsTest
