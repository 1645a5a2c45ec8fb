#include "LayerTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "logdata/TSVO_GWaterPics.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace GroundwaterPicturesTest {

QStringList DepthsAndKinds(const TSVO_GWaterPics& pictures)
{
    QStringList lines;
    for (const TSVO_GWaterPic* picture : pictures)
        lines.append(QString::number(picture->LG) + u':' + QString::number(picture->GWType));
    return lines;
}

const QStringList GroundwaterFields{u"GWDATUM"_s, u"GWZEIT"_s, u"GWF"_s, u"GWS"_s,
                                    u"GW"_s,      u"GWV"_s,    u"GWR"_s, u"COMMENTS"_s};

class GroundwaterPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // "GWR" is a resting level (kind 4) written into layer texts as "GWR(depth;date)".
        Dictionaries.Add(u"LAYERDIC"_s, u",()"_s, [](TWClass_Dictionary& d) {
            TWClass_DictionaryCode* resting = TTestDictionaries::AddCode(d, u"GWR"_s, u"Ruhewasser"_s);
            resting->SetSymbolLogGroup(2);
            resting->DefaultCodeDef()->Graphic()->SetGraphicType(4);
            TTestDictionaries::AddCode(d, u"S"_s, u"Sand"_s);
        });
    }

    TLayerDictionaries Dictionaries;
};

} // namespace GroundwaterPicturesTest

using namespace GroundwaterPicturesTest;

TEST_F(GroundwaterPictures, SEP3TableShowsTheDateOncePerRecord)
{
    TLayerObject object(u"abdbsep3"_s);
    object.AddTable(u"S3GRUNDW"_s, 16, GroundwaterFields);
    object.Check();
    // GWDATUM, GWZEIT, GWF, GWS, GW, GWV, GWR, COMMENTS.
    object.Add(u"S3GRUNDW"_s, {u""_s, u""_s, u"01.02.2024"_s, u"10:30"_s, u"2,5"_s, u""_s, u"3"_s, u"3.5"_s,
                               u""_s, u"trüb"_s});
    object.Add(u"S3GRUNDW"_s, {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"5"_s});
    TSVO_GWaterPics pictures;
    ASSERT_TRUE(object->GWATER_CalculatePictures(u"IGNORED"_s, pictures));
    ASSERT_EQ(DepthsAndKinds(pictures), (QStringList{u"2.5:2"_s, u"3:1"_s, u"3.5:7"_s, u"5:4"_s}));
    const TSVO_GWaterPic& first = *pictures.At(0);
    EXPECT_TRUE(first.Txt.startsWith(u'\r'));
    EXPECT_TRUE(first.Txt.endsWith(u"  10:30h"_s)) << first.Txt.toStdString();
    EXPECT_EQ(first.Txt2, u"\rtrüb"_s);
    EXPECT_EQ(first.SNumb, 0);
    // "GW" of the same record: no date again; "GWV" always shows it.
    EXPECT_EQ(pictures.At(1)->Txt, QString());
    EXPECT_EQ(pictures.At(1)->Txt2, u"\rtrüb"_s);
    EXPECT_EQ(pictures.At(2)->Txt, first.Txt);
    EXPECT_EQ(pictures.At(3)->Txt, QString());
    EXPECT_EQ(pictures.At(3)->SNumb, 1);
}

TEST_F(GroundwaterPictures, KRUVSTV2UsesItsTableAndTheGeneralProcedure)
{
    TLayerObject object(u"KRUVSTV2"_s);
    object.AddTable(u"KRU2GRDW"_s, 16, GroundwaterFields);
    object.AddTable(u"LAYERS"_s, 2, {u"PETRO"_s});
    object.SetDictionary(u"LAYERS"_s, u"PETRO"_s, u"LAYERDIC"_s);
    object.SetDictionary(u"HEAD"_s, u"QUALITAET"_s, u"LAYERDIC"_s, {1});
    object.Check();
    object.Add(u"KRU2GRDW"_s, {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"4"_s});
    object.Add(u"HEAD"_s, {u""_s, u""_s, u""_s, u""_s, u""_s, u"7.5"_s});
    TWClass_Record* layer = object.Add(u"LAYERS"_s, {});
    layer->SetValue(u"PETRO"_s, u"GWR(6.25;05.05.2024),S"_s);
    object.Add(u"LAYERS"_s, {})->SetValue(u"PETRO"_s, u"S,GWR(11)"_s);
    TSVO_GWaterPics pictures;
    EXPECT_TRUE(object->GWATER_CalculatePictures(u"LAYERS"_s, pictures, {4}));
    EXPECT_EQ(DepthsAndKinds(pictures), (QStringList{u"4:1"_s, u"6.25:4"_s, u"7.5:1"_s, u"11:4"_s}));
    EXPECT_EQ(pictures.At(1)->Txt, u"\r05.05.2024"_s);
    EXPECT_EQ(pictures.At(1)->GWTypeText, u"Ruhewasser"_s);
    EXPECT_EQ(pictures.At(1)->SNumb, 0);
    // The codes of the removed kind left the layer texts with their separator.
    EXPECT_EQ(layer->GetValue(u"PETRO"_s), u"S"_s);
    EXPECT_EQ(object.Table(u"LAYERS"_s).GetRecord(1)->GetValue(u"PETRO"_s), u"S"_s);
    EXPECT_EQ(layer->RecordState(), trst_update);
}

TEST_F(GroundwaterPictures, PlaceholderGeneralProcedureAndVariants)
{
    TLayerObject object(u"OTHER"_s);
    object.SetDictionary(u"HEAD"_s, u"QUALITAET"_s, u"LAYERDIC"_s, {2});
    object.Check();
    object.Add(u"HEAD"_s, {u""_s, u""_s, u""_s, u""_s, u"12,5"_s, u"3"_s});
    TSVO_GWaterPics placeholder;
    EXPECT_TRUE(object->GWATER_CalculatePictures(u"$ZCOORDE$"_s, placeholder));
    EXPECT_EQ(DepthsAndKinds(placeholder), QStringList{u"12.5:1"_s});
    // The data-source table is missing: false, though the master data gave a level.
    TSVO_GWaterPics general;
    EXPECT_FALSE(object->GWATER_CalculatePictures(u"MISSING"_s, general));
    EXPECT_EQ(DepthsAndKinds(general), QStringList{u"3:2"_s});

    struct TCase
    {
        QString ObjectType;
        QString Table;
        QStringList Levels;
    };
    const TCase variants[] = {
        {u"OENBGLOC"_s, u"ONGRUNDW"_s, {}}, // without its table
        {u"W3BORLOG"_s, u"W3WATLEV"_s, {u"2:18"_s, u"4:16"_s}},
        {u"ARCOBJCT"_s, u"ARCGWATR"_s, {u"2:18"_s, u"4:16"_s}},
        {u"TAVROAG"_s, u"TAVROGW"_s, {u"2:2"_s, u"4:1"_s}},
    };
    for (const TCase& c : variants) {
        TLayerObject variant(c.ObjectType);
        if (c.ObjectType != u"OENBGLOC"_s) {
            variant.AddTable(c.Table, 16, GroundwaterFields);
            variant.Check();
            variant.Add(c.Table, {u""_s, u""_s, u""_s, u""_s, u"2"_s, u""_s, u"4"_s});
        } else {
            variant.Check();
        }
        TSVO_GWaterPics pictures;
        EXPECT_EQ(variant->GWATER_CalculatePictures(c.Table, pictures), !c.Levels.isEmpty())
            << c.ObjectType.toStdString();
        EXPECT_EQ(DepthsAndKinds(pictures), c.Levels) << c.ObjectType.toStdString();
    }

    TLayerObject zambia(u"ZMBORLOG"_s);
    zambia.AddTable(u"ZMHEAD"_s, 1, {u"WASTATIC"_s, u"TESTDATE"_s, u"WASUPMAIN"_s});
    zambia.Check();
    zambia->GENDATA_SetFieldContent(u"WASTATIC"_s, u"8"_s, true);
    zambia->GENDATA_SetFieldContent(u"TESTDATE"_s, u"03.03.2023"_s, true);
    zambia->GENDATA_SetFieldContent(u"WASUPMAIN"_s, u"15"_s, true);
    TSVO_GWaterPics levels;
    EXPECT_TRUE(zambia->GWATER_CalculatePictures(QString(), levels));
    EXPECT_EQ(DepthsAndKinds(levels), (QStringList{u"8:4"_s, u"15:10"_s}));
    EXPECT_EQ(levels.At(0)->Txt, u"\r03.03.2023"_s);
}
