/*
 * Checks how the codes of a layer become signs to draw and how the resulting pictures are arranged
 * over depth. The fixture supplies a dictionary, a sign registry and two tables; its tests add
 * records, run the LAYERS_ calculations and compare sign numbers, quantities and depth ranges in a
 * compact string form. The LayerPictureModel tests need no object: they fill the lists of
 * components, parts and layers directly and check how these merge, scale and sort their entries.
 */
#include "LayerTestSupport.h"
#include "TW_FakeSignLibraries.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/util/TLayerSign.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logdata/TWBO_GAnteile.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerTestSupport;

namespace LayerPicturesTest {

// Codes of a soil dictionary: main parts S, G, T, U (intensity 10), a minor part u (5, 30 %), a
// main part of intensity 12 and one of 11, a symbol sign Q (sign 90, which the sign registry
// knows as a symbol), and special codes of symbol group 2 (special code 17).
class LayerPictures : public ::testing::Test
{
protected:
    // The registry hook is already in place when this runs, because it is a member. The dictionary
    // is added before the tables whose fields name it.
    void SetUp() override
    {
        Dictionaries.Add(
            u"SOIL"_s, u",()"_s,
            [](TWClass_Dictionary& d) {
                // The last two numbers are intensity and sign: S has intensity 10 and sign 11.
                // Sign numbers are distinct, so an expected value such as "11@3" points to exactly
                // one code.
                TLayerDictionaries::AddSignCode(d, u"S"_s, u"Sand"_s, u"S"_s, 10, 11);
                TLayerDictionaries::AddSignCode(d, u"G"_s, u"Kies"_s, u"G"_s, 10, 12);
                TLayerDictionaries::AddSignCode(d, u"T"_s, u"Ton"_s, u"T"_s, 10, 13);
                // The extra 15 is a second sign, so this one code can yield two main signs.
                TLayerDictionaries::AddSignCode(d, u"U"_s, u"Schluff"_s, u"U"_s, 10, 14, 15);
                TLayerDictionaries::AddSignCode(d, u"u"_s, u"schluffig"_s, u"u"_s, 5, 21);
                TLayerDictionaries::AddSignCode(d, u"M"_s, u"Mutterboden"_s, u"Mu"_s, 12, 31);
                TLayerDictionaries::AddSignCode(d, u"A"_s, u"Auffuellung"_s, u"A"_s, 11, 32);
                TLayerDictionaries::AddSignCode(d, u"Q"_s, u"Quelle"_s, u"Q"_s, 10, 90);
                // These codes have intensity 0 and sign 0. Their picture is the symbol number in
                // the graphic, 501 for k1 and 502 for k2, which the tests of components and
                // special pictures look for.
                for (const auto& [code, symbol] : {std::pair{u"k1"_s, 501}, std::pair{u"k2"_s, 502}}) {
                    TWClass_DictionaryCode* special =
                        TLayerDictionaries::AddSignCode(d, code, u"Fossil "_s + code, code, 0, 0);
                    special->SetSymbolLogGroup(2);
                    special->DefaultCodeDef()->Graphic()->SetGraphicType(1);
                    special->DefaultCodeDef()->Graphic()->SetSymbolNumber(uint16_t(symbol));
                }
                // Maps a number to a share: 5 to 30 and 3 to 20. The sub sign of u, which has 5,
                // thus appears as "21@30".
                TLayerDictionaries::AddNumber(d, 5, 30);
                TLayerDictionaries::AddNumber(d, 3, 20);
            },
            1u << dicopt_UseExtIntCodes);
        Signs.SignTypes.push_back({QString(), 90, 10});
        Object.AddTable(u"LAYERS"_s, 2, {u"PETRO"_s});
        Object.SetDictionary(u"LAYERS"_s, u"PETRO"_s, u"SOIL"_s, {1});
        // Both tables use the same dictionary, so a code means the same in a plain layer and in a
        // component.
        Object.AddTable(u"COMP"_s, 2, {u"PETRO"_s}, true);
        Object.SetDictionary(u"COMP"_s, u"PETRO"_s, u"SOIL"_s, {1});
        Object.Check();
    }

    // Each call adds another record at depth 1 and leaves the earlier ones in the table. The
    // picture is calculated for the record handed over, so several calls in one test do not mix
    // their codes. The consistency result is dropped.
    TLayerSign Sign(const QString& petro, TLayerSignType type = dlogst_auto)
    {
        const TWClass_Record* record = Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"1"_s, petro});
        TLayerSign sign;
        TConsistencyRefs konsistenz;
        Object->LAYERS_CalculateRecordPicture(*record, *record->TableStructure(), 1, 1, type, sign,
                                              konsistenz);
        return sign;
    }
    // Reads just the first MainSignsC entries; what the array holds beyond that counter is not
    // looked at. "11@3" is sign 11 with quantity 3.
    static QStringList Main(const TLayerSign& sign)
    {
        QStringList lines;
        for (int i = 0; i < sign.MainSignsC; ++i)
            lines.append(QString::number(sign.MainSigns[i].Index) + u'@' +
                         QString::number(sign.MainSigns[i].Quantity));
        return lines;
    }
    // Same form as for the main signs, but here the quantity is the share in percent.
    static QStringList Sub(const TLayerSign& sign)
    {
        QStringList lines;
        for (int i = 0; i < sign.SubSignsC; ++i)
            lines.append(QString::number(sign.SubSigns[i].Index) + u'@' +
                         QString::number(sign.SubSigns[i].Quantity));
        return lines;
    }

    // The order of these members matters. SignScope refers to Signs, so Signs has to be declared
    // before it. Destruction runs backwards: Object goes first, then the hook, then the registry
    // behind it.
    TLayerDictionaries Dictionaries;
    TW_FakeSignLibraries Signs;
    TBorlexHookScope<IBorlexSignLibraries> SignScope{Signs};
    TLayerObject Object;
};

TEST_F(LayerPictures, MainAndSubSignsOfOneLayer)
{
    struct TCase
    {
        QString Petro;
        TLayerSignType Type;
        QStringList Main;
        QStringList Sub;
        // Counts parts, not signs: U draws the signs 14 and 15 but is one part, so 1 is expected.
        int32_t MainParts;
    };
    // A quantity depends on the whole combination and not on the code alone: sign 11 of S has 1 on
    // its own, 3 beside an equal G and 2 beside G3.
    const TCase cases[] = {
        // Two main parts of numbers above 9 stand side by side; the minor part is a sub sign.
        {u"S,G,u"_s, dlogst_auto, {u"11@3"_s, u"12@3"_s}, {u"21@30"_s}, 2},
        {u"S"_s, dlogst_auto, {u"11@1"_s}, {}, 1},
        // A lower number for the second: 2 and 4.
        {u"S,G3"_s, dlogst_auto, {u"11@2"_s, u"12@4"_s}, {}, 2},
        // Three main parts: the second and third change places outside the main columns.
        {u"S,G,T"_s, dlogst_auto, {u"11@3"_s, u"13@4"_s, u"12@4"_s}, {}, 3},
        {u"S,G,T"_s, dlogst_maincols, {u"11@3"_s, u"12@4"_s, u"13@4"_s}, {}, 3},
        // A second sign of a part is a main sign of its own.
        {u"U"_s, dlogst_auto, {u"14@3"_s, u"15@3"_s}, {}, 1},
        // An intensity-12 part suppresses every sub sign and every later main part.
        {u"M,S,u"_s, dlogst_auto, {u"31@1"_s}, {}, 1},
        // After a part of intensity 11 a part of intensity 10 is no main part.
        {u"A,S"_s, dlogst_auto, {u"32@1"_s}, {}, 1},
    };
    for (const TCase& c : cases) {
        const TLayerSign sign = Sign(c.Petro, c.Type);
        EXPECT_EQ(Main(sign), c.Main) << c.Petro.toStdString();
        EXPECT_EQ(Sub(sign), c.Sub) << c.Petro.toStdString();
        EXPECT_EQ(sign.MainLegendSignsC, c.MainParts) << c.Petro.toStdString();
    }
    // The legend takes the long text from the dictionary, not the code u.
    EXPECT_EQ(Sign(u"S,G,u"_s).SubLegendSigns[0].LegendText, u"schluffig"_s);
}

TEST_F(LayerPictures, AFirstNumberOf13StandsApart)
{
    // The fixture's dictionary has no code of intensity 13, so the PETRO field is switched to a
    // second dictionary after the setup.
    Dictionaries.Dictionaries.Add(u"SOIL13"_s, 0, u","_s, [](TWClass_Dictionary& d) {
        TLayerDictionaries::AddSignCode(d, u"F"_s, u"Fels"_s, u"F"_s, 13, 41);
        TLayerDictionaries::AddSignCode(d, u"S"_s, u"Sand"_s, u"S"_s, 10, 11);
        TLayerDictionaries::AddSignCode(d, u"G"_s, u"Kies"_s, u"G"_s, 10, 12);
    });
    Object.SetDictionary(u"LAYERS"_s, u"PETRO"_s, u"SOIL13"_s, {1});
    // F takes quantity 5 and the rest is worked out as if F were absent: S and G get 3 each, S
    // alone gets 1. Unlike a part of intensity 12, it leaves the later main parts standing.
    EXPECT_EQ(Main(Sign(u"F,S,G"_s)), (QStringList{u"41@5"_s, u"11@3"_s, u"12@3"_s}));
    EXPECT_EQ(Main(Sign(u"F,S"_s)), (QStringList{u"41@5"_s, u"11@1"_s}));
}

TEST_F(LayerPictures, SymbolSignsAreAddedSymbols)
{
    // Q moves to the added symbols and no longer counts as a main part, so S is treated as the
    // only one and gets quantity 1.
    const TLayerSign sign = Sign(u"Q,S"_s);
    EXPECT_EQ(Main(sign), QStringList{u"11@1"_s});
    ASSERT_EQ(sign.AddSignsC, 1);
    EXPECT_EQ(sign.AddSigns[0], 90);
    // Without the sign registry no sign is a symbol.
    Signs.SignTypes.clear();
    // The emptied list takes effect with the next calculation. Q is now an ordinary main part, and
    // two equal parts get 3 each.
    EXPECT_EQ(Main(Sign(u"Q,S"_s)), (QStringList{u"90@3"_s, u"11@3"_s}));
}

TEST_F(LayerPictures, PicturesOfATable)
{
    for (const auto& [depth, petro] :
         {std::pair{u"2"_s, u"S"_s}, std::pair{u"5"_s, u"G,u"_s}, std::pair{u"9"_s, u"T"_s}})
        Object.Add(u"LAYERS"_s, {u""_s, u""_s, depth, petro});
    TSVO_LayerPics pictures;
    // Starts at 0, so the 60 expected below must have been written by the call.
    int32_t breakProz = 0;
    ASSERT_TRUE(Object->LAYERS_CalculateTablePictures(u"LAYERS"_s, 1, pictures, breakProz));
    EXPECT_EQ(breakProz, 60);
    QStringList ranges;
    // Each record stores only a bottom, so the tops 2 and 5 come from the layers above. The minor
    // part u in the second layer leaves its first main sign at 12.
    for (const TSVO_LayerPic* picture : pictures)
        ranges.append(QString::number(picture->HG) + u".."_s + QString::number(picture->LG) + u':' +
                      QString::number(picture->FillSign.MainSigns[0].Index));
    EXPECT_EQ(ranges, (QStringList{u"0..2:11"_s, u"2..5:12"_s, u"5..9:13"_s}));

    // Cut to a depth range.
    TSVO_LayerPics cut;
    // With AutoRange off, Von and Bis apply. The layer from 0 to 2 lies outside and is dropped, 2
    // to 5 is cut to 3 to 5, and 5 to 9 is cut to 5 to 6.
    cut.AutoRange = false;
    cut.Von = 3;
    cut.Bis = 6;
    ASSERT_TRUE(Object->LAYERS_CalculateTablePictures(u"LAYERS"_s, 1, cut, breakProz));
    ASSERT_EQ(cut.Count(), 2);
    EXPECT_EQ(cut.At(0)->HG, 3.0);
    EXPECT_EQ(cut.At(1)->LG, 6.0);

    // COMP holds no records in this test and NOSUCH names no table. Both calls report this by
    // returning false and add nothing to the list.
    TSVO_LayerPics none;
    EXPECT_FALSE(Object->LAYERS_CalculateTablePictures(u"COMP"_s, 1, none, breakProz));
    EXPECT_FALSE(Object->LAYERS_CalculateTablePictures(u"NOSUCH"_s, 1, none, breakProz));
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(LayerPictures, MergedBackgrounds)
{
    Object.Add(u"LAYERS"_s, {u""_s, u""_s, u"2"_s, u"S"_s});
    TSVO_LayerPics pictures;
    // Sign and background are taken from separate levels. SignLevel 1 matches the {1} the fixture
    // gave PETRO, so the picture keeps sign 11 even though the background level supplies nothing.
    pictures.DoMerge = true;
    pictures.SignLevel = 1;
    // The background level has no fields: every sign becomes white.
    pictures.BackColorLevel = 3;
    ASSERT_TRUE(Object->LAYERS_CalculateMergedTablePictures(u"LAYERS"_s, pictures));
    ASSERT_EQ(pictures.Count(), 1);
    EXPECT_EQ(pictures.At(0)->FillSign.MainSigns[0].BackColor, SignColorWhite);
    EXPECT_EQ(pictures.At(0)->FillSign.MainSigns[0].Index, 11);
}

TEST_F(LayerPictures, ComponentPicturesOfALayerTypeField)
{
    // The record with counter 0 is the layer itself and brings no symbol, so three records give
    // two pictures. k1 reaches from 1 to 2 and stands in the middle, at 1.5.
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"0"_s, u""_s, u"4"_s, u"S"_s});
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"k1"_s});
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"2"_s, u""_s, u"3"_s, u"k2"_s});
    TSVO_ComponentPics components;
    ASSERT_TRUE(Object->LAYERS_ComponentsKWEP_Z1(u"COMP"_s, u"PETRO"_s, components));
    QStringList found;
    for (const TSVO_ComponentPic* component : components)
        found.append(QString::number(component->SymbolNr) + u'@' + QString::number(component->Mitte));
    // The second component has only a bottom of its own: its symbol stands at the top.
    EXPECT_EQ(found, (QStringList{u"501@1.5"_s, u"502@0"_s}));
    TSVO_ComponentPics none;
    // LAYERS was added without component columns and holds no records here. The W1 call gives
    // false for COMP, although the same records have just yielded two pictures.
    EXPECT_FALSE(Object->LAYERS_ComponentsKWEP_Z1(u"LAYERS"_s, u"PETRO"_s, none));
    EXPECT_FALSE(Object->LAYERS_ComponentsW1(u"COMP"_s, none));
}

TEST_F(LayerPictures, SpecialPicturesFillTheGapsOfTheComponents)
{
    // The layer from 0 to 10 carries k1, and its one component from 2 to 4 carries k2.
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"0"_s, u""_s, u"10"_s, u"S,k1"_s});
    Object.Add(u"COMP"_s, {u""_s, u""_s, u"1"_s, u"1"_s, u"2"_s, u"4"_s, u"k2"_s});
    TSVO_SpecialPics withComponents;
    // The component takes its range out of the layer: 502 holds from 2 to 4, and the layer's own
    // 501 comes back above and below it as two separate pictures.
    ASSERT_TRUE(Object->LAYERS_CalcSpezialPictures(u"COMP"_s, 17, true, withComponents));
    QStringList found;
    for (const TSVO_SpecialPic* picture : withComponents)
        found.append(QString::number(picture->HG) + u".."_s + QString::number(picture->LG) + u':' +
                     QString::number(picture->Konsistenz[0].SymbolNr));
    EXPECT_EQ(found, (QStringList{u"0..2:501"_s, u"2..4:502"_s, u"4..10:501"_s}));
    TSVO_SpecialPics layersOnly;
    // Without the components the layer stays in one piece down to 10.
    ASSERT_TRUE(Object->LAYERS_CalcSpezialPictures(u"COMP"_s, 17, false, layersOnly));
    ASSERT_EQ(layersOnly.Count(), 1);
    EXPECT_EQ(layersOnly.At(0)->LG, 10.0);
    TSVO_SpecialPics otherGroup;
    // k1 and k2 belong to special code 17, so asking for 16 finds nothing and returns false.
    EXPECT_FALSE(Object->LAYERS_CalcSpezialPictures(u"COMP"_s, 16, true, otherGroup));
}

TEST(LayerPictureModel, SharesOfComponents)
{
    // Takes a list of shares through the full sequence of removing small ones, limiting the count
    // and scaling to 100, and returns what is left in list order.
    const auto shares = [](std::initializer_list<int32_t> given, uint8_t minimum, uint8_t maxCount) {
        TSVO_ComponentPicsWeight weight;
        for (int32_t share : given) {
            auto* component = new TSVO_ComponentPic();
            component->Anteil = share;
            weight.Insert(component);
        }
        // Limiting and scaling run only if EntferneAnteile returns more than 0; otherwise the
        // shares are returned as that call left them.
        if (weight.EntferneAnteile(minimum) > 0) {
            weight.Truncate(maxCount);
            weight.NormiereZu100();
        }
        QList<int32_t> result;
        for (const TSVO_ComponentPic* component : weight)
            result.append(component->Anteil);
        return result;
    };
    // -1 marks a share that is not given. The result fits a value of 33 for each of them, a third
    // of 100: 30 / 96 gives 31 and 33 / 96 gives 34. The given share still stands first, although
    // it is now the smallest.
    EXPECT_EQ(shares({30, -1, -1}, 10, 3), (QList<int32_t>{31, 34, 34}));
    // The largest comes first, whatever the order of insertion. Of the sum 40, 20 makes 50 %, 15
    // makes 37.5 and 5 makes 12.5; the halves go to the even neighbour, 38 and 12.
    EXPECT_EQ(shares({5, 15, 20}, 0, 3), (QList<int32_t>{50, 38, 12}));
    // 8, 5 and 2 lie below the minimum of 10. Of the remaining 85, 60 gives 71 and 25 gives 29.
    EXPECT_EQ(shares({60, 25, 8, 5, 2}, 10, 3), (QList<int32_t>{71, 29}));
    // Three parts may stay, so the 10 drops out, and 40, 30 and 20 are scaled by their sum 90. The
    // results add up to 99: what rounding loses is not handed to another part.
    EXPECT_EQ(shares({40, 30, 20, 10}, 10, 3), (QList<int32_t>{44, 33, 22}));
    EXPECT_EQ(shares({-1, -1, -1}, 10, 3), (QList<int32_t>{33, 33, 33}));
    // A sum of 0 offers nothing to scale by. Both parts stay in the list with share 0.
    EXPECT_EQ(shares({0, 0}, 0, 3), (QList<int32_t>{0, 0}));
}

TEST(LayerPictureModel, ComponentsOfALayerDescription)
{
    TWBO_GAnteile parts;
    // The code is passed for several texts at once, so a part can be recognised by its SignCode as
    // well as by its legend text.
    const auto add = [&parts](const QString& code, uint8_t intensity, int32_t number, int32_t share,
                              int32_t sign) {
        parts.AddAnteil(code, code, QString(), code, intensity, false, number, share, 100, 0, sign, 0, 0,
                        SignColorWhite);
    };
    add(u"u"_s, 5, 3, 15, 7);
    add(u"S"_s, 10, 10, 100, 1);
    add(u"G"_s, 10, 10, 100, 2);
    // Merged: a higher number wins, an equal one keeps the first values.
    add(u"u"_s, 5, 5, 30, 7);
    add(u"G"_s, 10, 10, 90, 2);
    // Left out: no intensity, or a main part without any sign.
    add(u"x"_s, 0, 8, 80, 9);
    add(u"Y"_s, 10, 12, 100, 0);
    QStringList found;
    for (const TWBO_GA& part : parts.Anteile())
        found.append(part.SignCode + u'/' + QString::number(part.OriZahl) + u'/' +
                     QString::number(part.SignProz));
    // u was added first but comes last, behind the parts with higher intensity and number; S and
    // G, equal in both, keep the order in which they were added. u shows 5 and 30 from its second
    // call, while G keeps 100 instead of 90.
    EXPECT_EQ(found, (QStringList{u"S/10/100"_s, u"G/10/100"_s, u"u/5/30"_s}));
    TCodeSignRef sub;
    // Index 2 is u in the order just checked. Its share of 30 becomes the quantity and its sign 7
    // the index.
    parts.Anteile()[2].ToSubSign(sub);
    EXPECT_EQ(sub.Index, 7);
    EXPECT_EQ(sub.Quantity, 30);
    TLegendSign legend;
    parts.Anteile()[0].ToLegendSign(legend);
    EXPECT_EQ(legend.LegendText, u"S"_s);
}

TEST(LayerPictureModel, LayersSortedAndMadeGapless)
{
    TSVO_LayerPics pictures;
    TLayerSign sign;
    TConsistencyRefs konsistenz;
    InitConsistencyRefs(konsistenz);
    // One sign and one set of references serve all three pictures, because only the depths matter
    // here. The first and the last share the bottom 4 to create a tie.
    for (const auto& [top, bottom] : {std::pair{1.0, 4.0}, std::pair{0.0, 1.0}, std::pair{2.0, 4.0}})
        pictures.Insert(new TSVO_LayerPic(sign, konsistenz, top, bottom));
    // Keeps the pointer so that this picture can be told from the other one with bottom 4 after
    // sorting.
    TSVO_LayerPic* first = pictures.At(0);
    pictures.SortUp();
    EXPECT_EQ(pictures.At(0)->LG, 1.0);
    // Equal bottoms end up in the reverse of their former order.
    EXPECT_EQ(pictures.At(2), first);
    // Relies on the sorted order: each top is set to the bottom of the picture before it, and the
    // first stays at 0. The second moves from 2 up to 1, which closes the gap; the third moves
    // from 1 down to 4, its own bottom, and has no thickness left.
    pictures.AdjustHG();
    EXPECT_EQ(pictures.At(0)->HG, 0.0);
    EXPECT_EQ(pictures.At(1)->HG, 1.0);
    EXPECT_EQ(pictures.At(2)->HG, 4.0);
}

} // namespace LayerPicturesTest
