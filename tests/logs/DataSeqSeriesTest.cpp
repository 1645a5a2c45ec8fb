/*
 * Checks how the value records of a data sequence become the intervals, called pictures, that are
 * drawn, and what later steps do with them. The tests put depth and value texts into the loaded
 * table of an object, let CalcSONPic build the pictures from it, and compare these with expected
 * rows. Stacking, extremes, the cutting of gaps and the legend colours all work on those pictures,
 * so CalcSONPic has to run before them. Other tests take their records from the samples or layers
 * of a test borehole instead of literal texts.
 */
#include "ObjectTestSupport.h"

#include "foundation/model/TW_Borlex.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logs/params/TDataSequenceObjectData.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqTable.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSeqSeriesTestDetail {

// A value table of depth and value text records.
void Fill(TWClass_Table& table, const std::vector<std::pair<QString, QString>>& records)
{
    // The values are set as text, not as numbers, so that entries such as "<0,5", "x" or an empty
    // string reach the calculation unchanged.
    for (const auto& [depth, value] : records) {
        TWClass_Record* record = table.AppendRecord();
        record->SetValue(0, depth);
        record->SetValue(1, value);
    }
}

// The part of a picture that the tests compare, as a plain row: upper and lower bound, whether it
// has a value, the value and its text.
struct TPicture
{
    double HG, LG;
    bool Valid;
    double Value;
    QString Text;
};

std::vector<TPicture> Pictures(const TSVO_DataSeqPics& pictures)
{
    std::vector<TPicture> result;
    for (const TSVO_DataSeqPic* p : pictures)
        result.push_back({p->HG, p->LG, p->WertOK, p->Wert, p->TheText});
    return result;
}

// ASSERT leaves only this helper on a different count, not the test that called it; statements
// after the call still run.
void ExpectPictures(const TSVO_DataSeqPics& pictures, const std::vector<TPicture>& expected)
{
    const std::vector<TPicture> actual = Pictures(pictures);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(actual[i].HG, expected[i].HG);
        EXPECT_DOUBLE_EQ(actual[i].LG, expected[i].LG);
        EXPECT_EQ(actual[i].Valid, expected[i].Valid);
        // The value of a picture without a valid number is not compared. The 0 in such expected
        // rows is only a filler.
        if (expected[i].Valid)
            EXPECT_DOUBLE_EQ(actual[i].Value, expected[i].Value);
        EXPECT_EQ(actual[i].Text, expected[i].Text);
    }
}

TEST(DataSeqSeries, PicturesOfTheWholeRange)
{
    auto serie = TW_Borlex::CreateRoot<TWClass_DataSeqSerie>();
    TDataSequenceObjectData* data = serie->SeriesData().AddObjectData(u"B1"_s, 100);
    // Each record closes an interval that began at the record before it, so the depths 1, 2, 3.5
    // and 4 give 0 to 1, 1 to 2, 2 to 3.5 and 3.5 to 4. Records without a number still get their
    // interval, but no valid value.
    Fill(data->LoadedData(), {{u"1"_s, u"<0,5"_s}, {u"2"_s, u""_s}, {u"3.5"_s, u"x"_s}, {u"4"_s, u"2"_s}});
    EXPECT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
    // The first interval starts at 0; a detection limit draws its number and keeps its text.
    ExpectPictures(data->SONPics(), {{0, 1, true, 0.5, u"<0,5"_s},
                                     {1, 2, false, 0, QString()},
                                     {2, 3.5, false, 0, u"x"_s},
                                     {3.5, 4, true, 2, u"2"_s}});
    // Only valid pictures count for the extremes. The empty and the "x" record do not pull the
    // minimum down to 0.
    EXPECT_EQ(data->MinValue, 0.5);
    EXPECT_EQ(data->MaxValue, 2);

    TDataSequenceObjectData* empty = serie->SeriesData().AddObjectData(u"B2"_s, 90);
    // Neither record holds a number, and both extremes are then 0.
    Fill(empty->LoadedData(), {{u"1"_s, u""_s}, {u"2"_s, u"?"_s}});
    EXPECT_TRUE(serie->CalcSONPic(*empty, 0, 0, true));
    EXPECT_EQ(empty->MinValue, 0);
    EXPECT_EQ(empty->MaxValue, 0);
    // The start values are the wrong way round on purpose, so that the first data found replace
    // them. The first object gives 0.5 to 2 and the second 0 to 0, so together they span 0 to 2:
    // an object without numbers takes part with its 0.
    double minimum = 1e9;
    double maximum = -1e9;
    EXPECT_TRUE(serie->SeriesData().GetMinMaxData(minimum, maximum));
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 2);
}

TEST(DataSeqSeries, APageKeepsTheNearestValuesBeyondIt)
{
    auto serie = TW_Borlex::CreateRoot<TWClass_DataSeqSerie>();
    TDataSequenceObjectData* data = serie->SeriesData().AddObjectData(u"B1"_s, 0);
    Fill(data->LoadedData(), {{u"1"_s, u"10"_s},
                              {u"2"_s, u"20"_s},
                              {u"3"_s, u"30"_s},
                              {u"5"_s, u"50"_s},
                              {u"7"_s, u"70"_s},
                              {u"9"_s, u"90"_s}});
    // With false as the last argument the two depths limit the pictures to a page. The calls with
    // 0, 0 and true take all records.
    EXPECT_TRUE(serie->CalcSONPic(*data, 2.5, 6, false));
    // Clipped to the page: the interval 2..3 from 2.5, 5..7 to 6.
    ExpectPictures(data->SONPics(),
                   {{2.5, 3, true, 30, u"30"_s}, {3, 5, true, 50, u"50"_s}, {5, 6, true, 70, u"70"_s}});
    // The Calculated flags mark a bound that was set by the page edge and not by a record. 2.5 and
    // 6 are such edges, 3 is the depth of a record.
    EXPECT_TRUE(data->SONPics().At(0)->HGCalculated);
    EXPECT_FALSE(data->SONPics().At(0)->LGCalculated);
    EXPECT_TRUE(data->SONPics().At(2)->LGCalculated);
    const TSVO_DataSeqRangeInfo& range = data->SONPics().RangeInfo();
    EXPECT_FALSE(range.AutoRange);
    // The record nearest above the page start 2.5 is the one at 2, and the first one below the
    // page end 6 is the one at 7. Both are kept with their values although they lie outside the
    // page.
    EXPECT_EQ(range.BeforeRangeDepth, 2);
    EXPECT_EQ(range.BeforeRangeValue, 20);
    EXPECT_TRUE(range.BeforeRangeFnd);
    EXPECT_EQ(range.AfterRangeDepth, 7);
    EXPECT_EQ(range.AfterRangeValue, 70);

    // The range information before a later page start.
    TSVO_DataSeqRangeInfo page;
    // This looks through the pictures already calculated. The last one that ends above 5.5 is the
    // one at 5, which has the index 1.
    data->GetBeforePageRangeInfo(page, 5.5);
    EXPECT_EQ(page.BeforeRangeDepth, 5);
    EXPECT_EQ(page.BeforeRangeValue, 50);
    EXPECT_EQ(page.BeforeBegPicture, 1);
    // No picture ends above depth 1, so the index is -1 and the depth 2 comes from the range
    // information of the calculation itself.
    TSVO_DataSeqRangeInfo above;
    data->GetBeforePageRangeInfo(above, 1);
    EXPECT_EQ(above.BeforeRangeDepth, 2);
    EXPECT_EQ(above.BeforeBegPicture, -1);

    // A page that starts at a record's depth gives a point there.
    EXPECT_TRUE(serie->CalcSONPic(*data, 3, 4, false));
    ExpectPictures(data->SONPics(), {{3, 3, true, 30, u"30"_s}, {3, 4, true, 50, u"50"_s}});
}

TEST(DataSeqSeries, SamplePointsByTheirPointDisplay)
{
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    TWClass_Table* samples = borehole->TABLES_TableNeeded(9);
    ASSERT_NE(samples, nullptr);
    const qsizetype field = samples->TableStructure()->FieldDefs()->FindFieldIndexLong(u"SAMPLETYPE"_s);
    // The index is used to set a value below, so the test cannot go on when the field is not
    // found.
    ASSERT_GE(field, 0);
    // The sample reaches from 2 to 4, which puts its centre at 3. These three depths come back in
    // the expected rows.
    TWClass_Record* sample = AddTestRecord(*samples, {QString(), QString(), u"PRB1"_s, u"2"_s, u"4"_s});
    sample->SetValue(field, u"12.5"_s);

    // The position in this list is the value of the point display, 0 to 2.
    const std::vector<std::vector<TPicture>> expected = {
        // A point without value at the top and the value at the bottom.
        {{0, 2, false, 0, QString()}, {2, 4, true, 12.5, u"12.5"_s}},
        // The value at the centre.
        {{0, 3, true, 12.5, u"12.5"_s}},
        // The value at the top.
        {{0, 2, true, 12.5, u"12.5"_s}},
    };
    for (uint8_t mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(int(mode));
        // A new serie for each display keeps the records of the round before out of the table.
        auto serie = TW_Borlex::CreateRoot<TWClass_DataSeqSerie>();
        serie->ParamDef()->SetParamName(u"-> SAMPLETYPE"_s);
        serie->ParamDef()->SetPunktDarstellung(mode);
        TDataSequenceObjectData* data = serie->SeriesData().AddObjectData(u"B1"_s, 0);
        // The point display already matters when the records are made: it decides at which depths
        // the sample is written. CalcSONPic then only turns these records into intervals.
        borehole->DATASEQ_CreateFromSamples(serie->ParamDef()->ParamName(), {u"PRB1"_s}, data->LoadedData(),
                                            serie->ParamDef()->PunktDarstellung());
        serie->CalcSONPic(*data, 0, 0, true);
        ExpectPictures(data->SONPics(), expected[mode]);
    }
}

// Three series of one element with pictures at the depths of their tables.
struct TStack
{
    // Holds the series, so the pointers returned by Add are valid only while this object lives.
    std::unique_ptr<TWClass_DataSeq> DataSeq = TW_Borlex::CreateRoot<TWClass_DataSeq>();

    TWClass_DataSeqSerie* Add(const std::vector<std::pair<QString, QString>>& records)
    {
        TWClass_DataSeqSeries* series = DataSeq->Serien();
        // A new data sequence may already contain a serie. It is used for the first records, as an
        // unused one would otherwise stay in the collection beside the filled ones.
        TWClass_DataSeqSerie* serie =
            series->Count() == 1 && series->Serie(0)->SeriesData().ObjectData().empty()
                ? series->Serie(0)
                : series->AddClassToCollection<TWClass_DataSeqSerie>();
        TDataSequenceObjectData* data = serie->SeriesData().AddObjectData(u"B1"_s, 0);
        Fill(data->LoadedData(), records);
        serie->CalcSONPic(*data, 0, 0, true);
        return serie;
    }
    // Returns the lower bound and the value of each picture. Every serie made by Add has just one
    // object, and its pictures are the ones read here.
    static std::vector<std::pair<double, double>> Values(const TWClass_DataSeqSerie& serie)
    {
        std::vector<std::pair<double, double>> values;
        for (const TSVO_DataSeqPic* p : serie.SeriesData().GetMasterObjectData()->SONPics())
            values.emplace_back(p->LG, p->Wert);
        return values;
    }
};

TEST(DataSeqSeries, StackingOnTheDepthsOfEverySerie)
{
    using V = std::vector<std::pair<double, double>>;
    for (const bool percent : {false, true}) {
        SCOPED_TRACE(percent);
        // CalcStapel overwrites the values of the pictures, so each run needs a fresh stack.
        TStack stack;
        TWClass_DataSeqSerie* master = stack.Add({{u"1"_s, u"2"_s}, {u"2"_s, u"4"_s}, {u"3"_s, u"6"_s}});
        TWClass_DataSeqSerie* second = stack.Add({{u"1"_s, u"6"_s}, {u"3"_s, u"2"_s}});
        // The values add up from the last serie to the first. At depth 1 the second keeps its 6
        // and the master gets 2 + 6 = 8; at depth 3 they are 2 and 6 + 2 = 8. As percentages of
        // the sum the second has 6 / 8 = 75 and 2 / 8 = 25, and the master has 100 at both depths.
        stack.DataSeq->Serien()->CalcStapel(percent);
        // The 2 m picture of the master has no partner and is dropped.
        if (percent) {
            EXPECT_EQ(TStack::Values(*master), (V{{1, 100}, {3, 100}}));
            EXPECT_EQ(TStack::Values(*second), (V{{1, 75}, {3, 25}}));
        } else {
            EXPECT_EQ(TStack::Values(*master), (V{{1, 8}, {3, 8}}));
            EXPECT_EQ(TStack::Values(*second), (V{{1, 6}, {3, 2}}));
        }
        // The list used for stacking is empty again at the end.
        EXPECT_EQ(master->SeriesData().StapelPics().Count(), 0);
    }
    // One serie alone is not stacked.
    TStack single;
    TWClass_DataSeqSerie* only = single.Add({{u"1"_s, u"2"_s}});
    // Even with percentages asked for, the value stays 2 and does not become 100.
    single.DataSeq->Serien()->CalcStapel(true);
    EXPECT_EQ(TStack::Values(*only), (V{{1, 2}}));
}

TEST(DataSeqSeries, TheMasterSerieAndTheExtremesOfAllSeries)
{
    TStack stack;
    TWClass_DataSeqSerie* first = stack.Add({{u"1"_s, u"5"_s}, {u"4"_s, u"-3"_s}});
    TWClass_DataSeqSerie* second = stack.Add({{u"2"_s, u"9"_s}, {u"6"_s, u"1"_s}});
    TWClass_DataSeqSeries* series = stack.DataSeq->Serien();
    TSVO_DataSeqPics* pictures = nullptr;
    // Both series have two pictures, and the second, which reaches down to 6, is chosen. The
    // pictures are handed back through the argument, and comparing the addresses shows that they
    // are the serie's own and not a copy.
    EXPECT_EQ(series->GetMasterSerie(pictures), second);
    EXPECT_EQ(pictures, &second->SeriesData().GetMasterObjectData()->SONPics());
    // The minimum comes from the first serie and the maximum from the second, so neither alone
    // would give both.
    series->CalcMinMaxValues();
    EXPECT_EQ(series->MinSonValue, -3);
    EXPECT_EQ(series->MaxSonValue, 9);
    double top = 0;
    double bottom = 0;
    // The top is the depth of the first record, 1, and not the 0 at which its interval begins.
    series->CalculateMinMaxDepth(top, bottom);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 6);
    (void)first;
    // Without pictures the extremes fall back to 0 instead of keeping the -3, and there is no
    // master serie.
    series->ClearSeriesPictures();
    series->CalcMinMaxValues();
    EXPECT_EQ(series->MinSonValue, 0);
    EXPECT_EQ(series->GetMasterSerie(pictures), nullptr);
}

TEST(DataSeqSeries, GapsAndTheValuesOfADataSequence)
{
    auto serie = TW_Borlex::CreateRoot<TWClass_DataSeqSerie>();
    // The draw type decides whether gaps are cut at all, so it has to be set before the first cut.
    serie->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
    TDataSequenceObjectData* data = serie->SeriesData().AddObjectData(u"B1"_s, 0);
    // The distances between the records are 3 and 0.5.
    Fill(data->LoadedData(), {{u"1"_s, u"1"_s}, {u"4"_s, u"2"_s}, {u"4.5"_s, u"3"_s}});
    serie->CalcSONPic(*data, 0, 0, true);
    // Without its own setting the curve is not cut.
    serie->SchneideLeerStellen(&data->SONPics(), false, 0);
    EXPECT_EQ(data->SONPics().Count(), 3);
    serie->Graphic()->Curve()->SetCutCurve(true);
    serie->Graphic()->Curve()->SetCutCurveDistance(2);
    // With a limit of 2 only the distance from 1 to 4 is cut. An interval without value fills it
    // down to 3.999, just 0.001 above the record, and the picture of the value 2 shrinks to that
    // last piece.
    serie->SchneideLeerStellen(&data->SONPics(), false, 0);
    ExpectPictures(data->SONPics(), {{0, 1, true, 1, u"1"_s},
                                     {1, 3.999, false, 0, QString()},
                                     {3.999, 4, true, 2, u"2"_s},
                                     {4, 4.5, true, 3, u"3"_s}});
    // All series cut at a distance of their own; tables are never cut.
    serie->SchneideLeerStellen(&data->SONPics(), true, 0.5);
    EXPECT_EQ(data->SONPics().Count(), 7);
    serie->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_table);
    // The distance is tiny, so a curve would be cut again; the count stays at 7 because of the
    // draw type alone.
    serie->SchneideLeerStellen(&data->SONPics(), true, 0.0001);
    EXPECT_EQ(data->SONPics().Count(), 7);

    // A data sequence: depth in column 3, value in 4; a layer selection leaves out records.
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    TWClass_Table* layers = borehole->TABLES_TableNeeded(u"BHLAYER"_s);
    ASSERT_NE(layers, nullptr);
    const qsizetype petro = layers->TableStructure()->FieldDefs()->FindFieldIndexLong(u"PETRO"_s);
    ASSERT_GE(petro, 0);
    // The depth of a layer is its lower bound, so "S" reaches from 0 to 2, "G" from 2 to 5 and "S"
    // again from 5 to 9.
    for (const auto& [depth, kind] :
         std::vector<std::pair<QString, QString>>{{u"2"_s, u"S"_s}, {u"5"_s, u"G"_s}, {u"9"_s, u"S"_s}})
        AddTestRecord(*layers, {QString(), QString(), depth})->SetValue(petro, kind);
    auto sequence = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const auto& [depth, value] : std::vector<std::pair<QString, QString>>{
             {u"0"_s, u"1"_s}, {u"3"_s, u"2"_s}, {u"6"_s, u"3"_s}, {u"7"_s, u"4"_s}, {u"8"_s, u"5"_s}}) {
        TWClass_Record* record = sequence->AppendRecord();
        record->SetValue(3, depth);
        record->SetValue(4, value);
    }
    auto sand = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    // The selection names the layer table and a condition on its field, and only depths within a
    // matching layer keep their values.
    TWClass_Selector* selector = sand->Selectors()->AddSelector();
    selector->SetSelectionObject(u"BHLAYER"_s);
    selector->SetExpressionMacro(u"$PETRO$ = 'S'"_s);
    auto values = TW_Borlex::CreateRoot<TWClass_Table>();
    // A static method, so no serie is needed. It reads columns 3 and 4 of the sequence and writes
    // to columns 0 and 1 of the target, the layout that CalcSONPic expects.
    TWClass_DataSeqSerie::AddValuesFromSndTable(*values, borehole.get(), sand.get(), *sequence);
    QStringList rows;
    // Depth and value are joined as text, so the exact spelling "5.9990" and the empty value of
    // the gap are compared too.
    for (int32_t r = 0; r < values->RecordCount(); ++r)
        rows.append(values->GetRecord(r)->GetValue(0) + u'=' + values->GetRecord(r)->GetValue(1));
    // 0 m lies in sand and is drawn just below the top; 3 m is gravel: a gap ends before 6 m.
    EXPECT_EQ(rows, (QStringList{u"0.0001=1"_s, u"5.9990="_s, u"6=3"_s, u"7=4"_s, u"8=5"_s}));
}

TEST(DataSeqSeries, LegendColoursAndNames)
{
    auto serie = TW_Borlex::CreateRoot<TWClass_DataSeqSerie>();
    // The table name is the part between the prefix and the colon. Without a colon the result is
    // empty, even though a name is there.
    EXPECT_EQ(TWClass_DataSeqSerie::GetLayerTabName(u"-|  BHLAYER:PETRO"_s), u"BHLAYER"_s);
    EXPECT_EQ(TWClass_DataSeqSerie::GetLayerTabName(u"-|  BHLAYER"_s), QString());
    serie->ParamDef()->SetParamName(u"-+  BHHEAD:LONGNAME"_s);
    EXPECT_TRUE(serie->IsBasedOnGeneralData());
    EXPECT_EQ(serie->GetCaptionParamName(nullptr), u"LONGNAME"_s);
    // A caption set by the user goes before the one derived from the parameter name.
    serie->SetUserCaption(u"Name"_s);
    EXPECT_EQ(serie->GetCaptionParamName(nullptr), u"Name"_s);
    // A name of blanks only becomes empty, while a macro stays as written when there is no object
    // to resolve it with.
    EXPECT_EQ(TWClass_DataSeqSerie::GetFinalParamName(u"  "_s, nullptr), QString());
    EXPECT_EQ(TWClass_DataSeqSerie::GetFinalParamName(u"$X$"_s, nullptr), u"$X$"_s);

    // Without an object every picture stays as it was; the run can be cancelled.
    TDataSequenceObjectData* data = serie->SeriesData().AddObjectData(u"B1"_s, 0);
    Fill(data->LoadedData(), {{u"1"_s, u"1"_s}, {u"2"_s, u"2"_s}});
    serie->CalcSONPic(*data, 0, 0, true);
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    // The callback is asked during the run, and its answer true cancels it, which shows as the
    // return value false. The colours are checked only after the second run, which completes.
    EXPECT_FALSE(serie->CalculateSeriesLegend(borehole.get(), [] { return true; }));
    EXPECT_TRUE(serie->CalculateSeriesLegend(borehole.get(), [] { return false; }));
    // No data sequence of the legend's name: white.
    for (const TSVO_DataSeqPic* p : data->SONPics())
        EXPECT_EQ(p->PicColor, 0xFFFFFFu);
}

} // namespace DataSeqSeriesTestDetail
