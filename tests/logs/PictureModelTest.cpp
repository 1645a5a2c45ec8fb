// The picture model a log element draws from: reducing and normalising components, shifting to a
// common elevation, scaling, looking up values and pairing groundwater levels.

#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/TLayerSign.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logdata/TWBO_GAnteile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

TSVO_LayerPic* LayerPicture(double hg, double lg)
{
    TLayerSign sign;
    TConsistencyRefs konsistenz;
    InitConsistencyRefs(konsistenz);
    return new TSVO_LayerPic(sign, konsistenz, hg, lg);
}

// The shares after reducing one layer with the list's limits, each share tagged with the order in
// which its component was inserted.
QStringList ReducedShares(std::initializer_list<int32_t> given, uint8_t minimum, uint8_t maxCount)
{
    TSVO_LayerPics pictures;
    pictures.MinInterPercent = minimum;
    pictures.MaxInterCount = maxCount;
    TSVO_LayerPic* layer = LayerPicture(0.0, 1.0);
    pictures.Insert(layer);
    int32_t order = 0;
    for (int32_t share : given) {
        auto* component = new TSVO_ComponentPic();
        component->Anteil = share;
        component->Folge = ++order;
        layer->SubPicsNeeded().Insert(component);
    }
    pictures.ReduceComponents();
    QStringList result;
    for (const TSVO_ComponentPic* component : *layer->SubPics())
        result.append(QString::number(component->Anteil) + u'#' + QString::number(component->Folge));
    return result;
}

QStringList Ranges(const TSVO_LayerPics& pictures)
{
    QStringList result;
    for (const TSVO_LayerPic* picture : pictures)
        result.append(QString::number(picture->HG) + u".."_s + QString::number(picture->LG) +
                      (picture->DrawType == svoldt_nodraw ? u" nodraw"_s : QString()));
    return result;
}

} // namespace

TEST(PictureModel, ComponentsReducedAndNormalised)
{
    struct Case
    {
        std::initializer_list<int32_t> Given;
        uint8_t Minimum;
        QStringList Expected;
    };
    const Case cases[] = {
        {{30, -1, -1}, 10, {u"31#1"_s, u"34#3"_s, u"34#2"_s}},
        {{5, 15, 20}, 0, {u"50#3"_s, u"38#2"_s, u"12#1"_s}},
        {{60, 25, 8, 5, 2}, 10, {u"71#1"_s, u"29#2"_s}},
        {{40, 30, 20, 10}, 10, {u"44#1"_s, u"33#2"_s, u"22#3"_s}},
        // Equal shares: the one inserted last stands first, so the first inserted goes.
        {{-1, -1, -1, -1}, 10, {u"33#4"_s, u"33#3"_s, u"33#2"_s}},
        // A total of 0 cannot be scaled: the shares stay.
        {{0, 0}, 0, {u"0#2"_s, u"0#1"_s}},
        // All below the minimum: nothing is left to normalise.
        {{5, 3}, 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReducedShares(c.Given, c.Minimum, 3), c.Expected) << c.Expected.join(u' ').toStdString();
}

TEST(PictureModel, SecondComponentOfEqualNumberKeepsTheFirstValues)
{
    TWBO_GAnteile parts;
    parts.AddAnteil(u"S"_s, u"S"_s, {}, u"Sand"_s, 10, false, 4, 60, 100, 0, 1, 0, 0, SignColorWhite);
    parts.AddAnteil(u"S"_s, u"S"_s, {}, u"Sand"_s, 10, false, 4, 90, 100, 0, 1, 0, 0, SignColorWhite);
    ASSERT_EQ(parts.Anteile().size(), 1u);
    EXPECT_EQ(parts.Anteile()[0].SignProz, 60);
    parts.AddAnteil(u"S"_s, u"S"_s, {}, u"Sand"_s, 10, false, 5, 90, 100, 0, 1, 0, 0, SignColorWhite);
    EXPECT_EQ(parts.Anteile()[0].SignProz, 90);
    EXPECT_EQ(parts.Anteile()[0].OriZahl, 5);
}

TEST(PictureModel, ElevationShiftOfLayers)
{
    const auto shifted = [](double offset) {
        TSVO_LayerPics pictures;
        pictures.Insert(LayerPicture(0.0, 1.0));
        pictures.Insert(LayerPicture(1.0, 4.0));
        TSVO_LayerPic* layer = pictures.At(1);
        auto* component = new TSVO_ComponentPic();
        component->HG = 1.0;
        component->LG = 2.0;
        component->Mitte = 1.5;
        layer->SubPicsNeeded().Insert(component);
        pictures.RecalcElevation(offset);
        QStringList result = Ranges(pictures);
        result.append(QString::number(component->Mitte));
        return result;
    };
    EXPECT_EQ(shifted(2.5), (QStringList{u"0..2.5 nodraw"_s, u"2.5..3.5"_s, u"3.5..6.5"_s, u"4"_s}));
    EXPECT_EQ(shifted(-2.0), (QStringList{u"0..0 nodraw"_s, u"0..2"_s, u"-0.5"_s}));
    EXPECT_EQ(shifted(0.0), (QStringList{u"0..1"_s, u"1..4"_s, u"1.5"_s}));
    // Within the zero band nothing is inserted.
    EXPECT_EQ(shifted(1e-13).size(), 3);
}

TEST(PictureModel, ElevationShiftOfTheWellColumn)
{
    TSVO_WellTextPics texts;
    auto* text = new TSVO_WellTextPic(1.0, 0, -1, -1, u"Filter"_s, false);
    texts.Insert(text);
    texts.RecalcElevation(-3.0);
    EXPECT_EQ(text->Teufe, 0.0);
    EXPECT_EQ(text->DrawElType, svowpdt_nodraw);

    TSVO_WellDepthPics depths;
    depths.append(1.0);
    depths.append(5.0);
    depths.RecalcElevation(-3.0);
    EXPECT_EQ(depths, (QList<double>{-9999.0, 2.0}));

    TSVO_WellPics pipes;
    for (const auto& [top, bottom] : {std::pair{0.0, 2.0}, std::pair{2.0, 6.0}}) {
        auto* pipe = new TSVO_WellPic();
        pipe->Folge = 1;
        pipe->HG = top;
        pipe->LG = bottom;
        pipes.Insert(pipe);
    }
    EXPECT_EQ(pipes.GetRohrFolgenLen(1), 6.0);
    EXPECT_EQ(pipes.GetRohrFolgenLen(2), 0.0);
    pipes.RecalcElevation(-3.0);
    EXPECT_EQ(pipes.At(0)->DrawElType, svowpdt_nodraw);
    EXPECT_EQ(pipes.At(0)->LG, 0.0);
    EXPECT_EQ(pipes.At(1)->HG, 0.0);
    EXPECT_EQ(pipes.At(1)->LG, 3.0);
    EXPECT_EQ(pipes.At(1)->DrawElType, svowpdt_draw);
}

TEST(PictureModel, ScalingMultipliesEveryDepthButTheSortKey)
{
    TSVO_SubLayerTexts texts;
    auto* text = new TSVO_SubLayerText(1.0, 2.0, 1.5, 7.0);
    texts.Insert(text);
    texts.RecalcBoreholeAngle(2.0);
    EXPECT_EQ(text->HG, 2.0);
    EXPECT_EQ(text->LG, 4.0);
    EXPECT_EQ(text->BeiTiefe, 3.0);
    EXPECT_EQ(text->SortTiefe, 7.0);

    TSVO_LayerPics layers;
    layers.Insert(LayerPicture(1.0, 3.0));
    auto* component = new TSVO_ComponentPic();
    component->Mitte = 2.0;
    layers.At(0)->SubPicsNeeded().Insert(component);
    layers.RecalcBoreholeAngle(0.5);
    EXPECT_EQ(Ranges(layers), (QStringList{u"0.5..1.5"_s}));
    EXPECT_EQ(component->Mitte, 1.0);
}

TEST(PictureModel, ValuesOfADataSequence)
{
    TSVO_DataSeqPics values;
    values.Insert(new TSVO_DataSeqPic(0.0, 2.0000001, 7.0, true, {}, 0));
    values.Insert(new TSVO_DataSeqPic(0.0, 1.0, 3.0, false, {}, 0));
    EXPECT_EQ(values.At(0)->LG, 1.0);
    EXPECT_EQ(values.GetByLG(2.0), nullptr);
    ASSERT_NE(values.GetByLG(2.0000001), nullptr);
    bool present = true;
    EXPECT_EQ(values.At(0)->GetCalulationValue(present), 0.0);
    EXPECT_FALSE(present);
    values.At(0)->SetNewValue(4.5);
    EXPECT_EQ(values.At(0)->GetCalulationValue(present), 4.5);
    EXPECT_TRUE(present);
    // A top at 0 stays at the top of the log.
    values.RecalcElevation(1.0);
    EXPECT_EQ(values.At(0)->HG, 0.0);
    EXPECT_EQ(values.At(0)->LG, 2.0);
    values.RangeInfo().AfterRangeFnd = true;
    values.RangeInfo().BeforeBegPicture = 3;
    values.ResetRange();
    EXPECT_FALSE(values.RangeInfo().AfterRangeFnd);
    EXPECT_EQ(values.RangeInfo().BeforeBegPicture, -1);
    EXPECT_EQ(values.RangeInfo().AfterRangeDepth, 1.7e38);
}

TEST(PictureModel, EqualBottomsSwapOnSort)
{
    TSVO_LayerPics pictures;
    TSVO_LayerPic* first = LayerPicture(0.0, 2.0);
    TSVO_LayerPic* second = LayerPicture(1.0, 2.0);
    pictures.Insert(first);
    pictures.Insert(second);
    pictures.SortUp();
    EXPECT_EQ(pictures.At(0), second);
    EXPECT_EQ(pictures.At(1), first);

    TSVO_LayerTexts texts;
    EXPECT_TRUE(texts.IsEmptyText());
    texts.Insert(new TSVO_LayerText(nullptr, 1.0));
    EXPECT_TRUE(texts.IsEmptyText());
    texts.At(0)->TheText = u"Sand"_s;
    EXPECT_FALSE(texts.IsEmptyText());
}

TEST(PictureModel, PairedGroundwaterLevels)
{
    // Levels of observation 1 in depth order; the level asked about is given by its index.
    struct Level
    {
        double Depth;
        uint8_t Kind;
        int32_t Observation;
    };
    struct Case
    {
        std::vector<Level> Levels;
        int Asked;
        int Expected; // index of the partner, -1 for none
    };
    const Case cases[] = {
        // A fall pairs with the level above it.
        {{{1.0, 1, 1}, {2.0, 2, 1}}, 1, 0},
        // ... but only with a level or a rest level: another kind above stops the search.
        {{{1.0, 3, 1}, {2.0, 2, 1}}, 1, -1},
        {{{1.0, 4, 1}, {2.0, 11, 1}}, 1, 0},
        {{{1.0, 1, 1}, {2.0, 12, 1}}, 1, 0},
        // A rise pairs with the level below it.
        {{{1.0, 3, 1}, {2.0, 1, 1}}, 0, 1},
        // Seeped, mountain and cleft water take the first other level of the observation.
        {{{1.0, 7, 1}, {2.0, 5, 1}}, 0, 1},
        {{{1.0, 9, 1}, {2.0, 13, 1}}, 1, 0},
        {{{1.0, 14, 1}, {2.0, 6, 1}}, 0, 1},
        // Without a level of the same observation, a fall takes a level just before it.
        {{{1.0, 1, 2}, {2.0, 2, 1}}, 1, 0},
        {{{1.0, 1, 2}, {2.0, 3, 1}, {3.0, 1, 3}}, 1, 2},
        // Layered water takes no neighbour; nor does a plain level.
        {{{1.0, 1, 2}, {2.0, 11, 1}}, 1, -1},
        {{{1.0, 1, 1}, {2.0, 1, 1}}, 1, -1},
        {{{1.0, 7, 1}}, 0, -1},
    };
    for (const Case& c : cases) {
        TSVO_GWaterPics pictures;
        std::vector<TSVO_GWaterPic*> made;
        for (const Level& level : c.Levels) {
            made.push_back(new TSVO_GWaterPic(level.Depth, level.Kind, {}, {}, {}, level.Observation, -1));
            pictures.Insert(made.back());
        }
        const TSVO_GWaterPic* partner = pictures.FindSecondGW(made[c.Asked]);
        const TSVO_GWaterPic* expected = c.Expected < 0 ? nullptr : made[c.Expected];
        EXPECT_EQ(partner, expected) << "kind " << int(c.Levels[c.Asked].Kind) << " at " << c.Asked;
    }
    EXPECT_EQ(TSVO_GWaterPics().FindSecondGW(nullptr), nullptr);
}
