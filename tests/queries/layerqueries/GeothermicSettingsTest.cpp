// The presentation options of a geothermal log column, their depth intervals, and the settings of
// a geothermal site query read from name=value parameters.
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_PESKGeothermic.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GeothermicSettingsTest {

// Formats each interval as "top-bottom" in calculated order, so one list comparison checks count,
// order and both depths. QString::number keeps six significant digits by default, so a bottom of
// 40.00000000000001 would also print as 40.
QStringList Ranges(const TWClass_LogLayerQueryGeothermic& options)
{
    QStringList ranges;
    for (const TGeothermicIntervall& interval : options.CalcIntervalls())
        ranges.append(QString::number(interval.HG) + u'-' + QString::number(interval.LG));
    return ranges;
}

TEST(GeothermicSettings, NewOptionsShowLayersWithTheDefaultDepthList)
{
    // Nothing is set before the checks, so they pin the defaults themselves. The default end depth
    // of 130 equals the last entry of the default depth list.
    auto options = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    EXPECT_EQ(options->GeothermicDisplay(), TLayerQueryGeothermicDisplay::lqgtd_Layers);
    EXPECT_EQ(options->Intervalls(), u"40,50,60,70,80,90,100,130"_s);
    EXPECT_DOUBLE_EQ(options->EndDepth(), 130.0);
    EXPECT_EQ(options->GeothermicText(), TLayerQueryGeothermicText::lqgtv_specific);
    EXPECT_FALSE(options->IgnoreUnknownLayers());
    EXPECT_EQ(options->GetUserClassName(), u"Presentation options"_s);
    // Per layer there is no interval.
    EXPECT_FALSE(options->PrepareIntervalls());
    // The default list has eight depths, yet no interval results: in layer display the list is
    // ignored, and PrepareIntervalls reports that by returning false.
    EXPECT_TRUE(options->CalcIntervalls().empty());
}

// The list is read from left to right. The first interval starts at 0, each accepted depth closes
// an interval and becomes the top of the next, and a depth that is not below the last bottom is
// skipped. With "50,40,60", 50 gives 0-50, 40 is dropped, and 60 gives 50-60.
TEST(GeothermicSettings, TheDepthListGivesOneIntervalPerRisingBottom)
{
    auto options = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    // An empty Expected also means that PrepareIntervalls has to return false. EndDepth matters in
    // single-log display alone: the interval list "50,100,100,150" runs past the end depth of 130,
    // and a single log with end depth 0 has no interval.
    const struct
    {
        TLayerQueryGeothermicDisplay Display;
        QString List;
        double EndDepth;
        QStringList Expected;
    } cases[] = {
        {TLayerQueryGeothermicDisplay::lqgtd_Intervalls,
         u"40,50,60,70,80,90,100,130"_s,
         130,
         {u"0-40"_s, u"40-50"_s, u"50-60"_s, u"60-70"_s, u"70-80"_s, u"80-90"_s, u"90-100"_s, u"100-130"_s}},
        {TLayerQueryGeothermicDisplay::lqgtd_Intervalls, u"50,40,60"_s, 130, {u"0-50"_s, u"50-60"_s}},
        {TLayerQueryGeothermicDisplay::lqgtd_Intervalls, u"50,100,100,150"_s, 130,
         {u"0-50"_s, u"50-100"_s, u"100-150"_s}},
        {TLayerQueryGeothermicDisplay::lqgtd_Intervalls, u" 20 , 10, x, 30,,"_s, 130, {u"0-20"_s, u"20-30"_s}},
        // A bottom within the tolerance of the previous one is not below it.
        {TLayerQueryGeothermicDisplay::lqgtd_Intervalls, u"40,40.00000000000001,41"_s, 130, {u"0-40"_s, u"40-41"_s}},
        {TLayerQueryGeothermicDisplay::lqgtd_Intervalls, u"x, y"_s, 130, {}},
        {TLayerQueryGeothermicDisplay::lqgtd_Intervalls, QString(), 130, {}},
        {TLayerQueryGeothermicDisplay::lqgtd_SingleLog, u"40"_s, 90, {u"0-90"_s}},
        {TLayerQueryGeothermicDisplay::lqgtd_SingleLog, u"40"_s, 0, {}},
        {TLayerQueryGeothermicDisplay::lqgtd_Layers, u"40"_s, 90, {}},
    };
    // One options object serves all cases, so each preparation has to replace the intervals of the
    // case before. The empty cases that follow filled ones would show leftovers.
    for (const auto& c : cases) {
        options->SetGeothermicDisplay(c.Display);
        options->SetIntervalls(c.List);
        options->SetEndDepth(c.EndDepth);
        // PrepareIntervalls has to run after the three setters and before Ranges, which reads the
        // intervals it built.
        EXPECT_EQ(options->PrepareIntervalls(), !c.Expected.isEmpty()) << c.List.toStdString();
        EXPECT_EQ(Ranges(*options), c.Expected) << c.List.toStdString();
        // Prepared intervals start without any coverage: no objects counted, no thickness summed,
        // not complete.
        for (const TGeothermicIntervall& interval : options->CalcIntervalls()) {
            EXPECT_FALSE(interval.Complete());
            EXPECT_EQ(interval.ObjectCount, 0);
            EXPECT_DOUBLE_EQ(interval.SummeMaecht, 0.0);
        }
    }
}

TEST(GeothermicSettings, AnObjectHelpsWhileItReachesAnUncoveredPart)
{
    // A new interval holds its covered range inverted, from 40 down to 0. That marks it as wholly
    // uncovered without a separate flag.
    TGeothermicIntervall interval(0, 40);
    EXPECT_FALSE(interval.Complete());
    EXPECT_DOUBLE_EQ(interval.MinDepth, 40.0);
    EXPECT_DOUBLE_EQ(interval.MaxDepth, 0.0);

    auto options = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    // Single-log display with end depth 40 yields exactly one interval, 0-40, which the rest of
    // the test edits through index 0.
    options->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_SingleLog);
    options->SetEndDepth(40);
    ASSERT_TRUE(options->PrepareIntervalls());
    EXPECT_TRUE(options->IsHelpFullObject(10, 20));
    // Covered 10..30: the top 0..10 and the bottom 30..40 are open.
    TGeothermicIntervall& open = options->CalcIntervalls()[0];
    // The reference points into the list held by the options, so writing these two depths changes
    // what IsHelpFullObject decides next.
    open.MinDepth = 10;
    open.MaxDepth = 30;
    // 5-8 lies inside the open top 0-10. 35-50 counts as well, although it runs past the bottom of
    // the interval, because 35-40 is still open.
    EXPECT_TRUE(options->IsHelpFullObject(5, 8));
    EXPECT_TRUE(options->IsHelpFullObject(35, 50));
    // 12-28 lies wholly inside the covered 10-30 and adds nothing.
    EXPECT_FALSE(options->IsHelpFullObject(12, 28));
    // Touching an open part at its end only, within the tolerance too, is no overlap.
    EXPECT_FALSE(options->IsHelpFullObject(10 - 1e-13, 28));
    EXPECT_FALSE(options->IsHelpFullObject(40, 50));
    // Covered 0..40 (within the tolerance): complete, nothing helps.
    open.MinDepth = 1e-13;
    // Both ends miss the interval by less than the tolerance: 1e-13 still counts as the top 0, and
    // 40 - 1e-12 as the bottom 40.
    open.MaxDepth = 40 - 1e-12;
    EXPECT_TRUE(open.Complete());
    EXPECT_FALSE(options->IsHelpFullObject(10, 20));
    EXPECT_FALSE(options->IsHelpFullObject(0, 40));
}

TEST(GeothermicSettings, TheToleranceIsRelativeToTheSmallerMagnitude)
{
    using namespace GeothermicCompare;
    // At magnitude 1 a gap of 1e-13 is equal and one of 1e-11 is not. At a million the accepted
    // gap grows along: 1e-7 is equal, 1e-5 is not. A fixed tolerance could not meet all four
    // lines.
    EXPECT_TRUE(Equal(1.0, 1.0 - 1e-13));
    EXPECT_FALSE(Equal(1.0, 1.0 - 1e-11));
    EXPECT_TRUE(Equal(1e6, 1e6 + 1e-7));
    EXPECT_FALSE(Equal(1e6, 1e6 + 1e-5));
    // The ordering functions follow the same tolerance: values that count as equal are neither
    // less nor greater, while both "or equal" forms hold for them.
    EXPECT_FALSE(Less(1.0 - 1e-13, 1.0));
    EXPECT_TRUE(Less(0.5, 1.0));
    EXPECT_FALSE(Greater(1.0, 1.0 - 1e-13));
    EXPECT_TRUE(LessOrEqual(1.0, 1.0 - 1e-13));
    EXPECT_TRUE(GreaterOrEqual(1.0 - 1e-13, 1.0));
}

// A layout with one log column whose layer-query operation carries the options.
std::unique_ptr<TWClass_Graphic> LayoutWithOptions(TWClass_LogLayerQueryGeothermic*& options)
{
    // The layout owns everything created below. The pointer handed out through the parameter is
    // valid only while the returned layout lives, so the caller has to keep both.
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    auto* column = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawLog>();
    TWClass_LogLayerQueryOperation* operation =
        column->LogParams()->LogDataSource()->LayerQuery()->LayerQueryOperation();
    // The operation is made a geothermic one before its options are fetched, so the pointer
    // belongs to the operation in its final type.
    operation->SetOperationType(TLayerQueryOperationType::dloglct_geothermic);
    options = operation->GeothermicOptions();
    return layout;
}

// Finds the options again after loading, when no pointer from the building code applies. The cast
// passes over graphic objects that are not log columns; the first column wins, and a layout
// without one gives nullptr.
TWClass_LogLayerQueryGeothermic* OptionsOf(TWClass_Graphic& layout)
{
    for (qsizetype i = 0; i < layout.GraphicObjects()->Count(); ++i) {
        if (auto* column = dynamic_cast<TWClass_DrawLog*>(layout.GraphicObjects()->ElementAt(i)))
            return column->LogParams()->LogDataSource()->LayerQuery()->LayerQueryOperation()->GeothermicOptions();
    }
    return nullptr;
}

TEST(GeothermicSettings, ALayoutKeepsTheOptionsOfItsLogColumn)
{
    // The folder and the files in it are removed when the test ends, also after a failed
    // assertion.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TWClass_LogLayerQueryGeothermic* options = nullptr;
    auto layout = LayoutWithOptions(options);
    ASSERT_NE(options, nullptr);
    // All five values differ from those of new options, so a value lost in the file would come
    // back as its default and be noticed.
    options->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    options->SetIntervalls(u"40,80"_s);
    options->SetEndDepth(90);
    options->SetGeothermicText(TLayerQueryGeothermicText::lqgtv_sum);
    options->SetIgnoreUnknownLayers(true);
    const QString first = folder.filePath(u"Thermal.WLO"_s);
    layout->SaveToFile(first);

    // Loading goes into a new layout, so nothing read below can stem from the object that was
    // saved.
    auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    loaded->LoadFromFileExt(first, nullptr);
    const TWClass_LogLayerQueryGeothermic* reloaded = OptionsOf(*loaded);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GeothermicDisplay(), TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    EXPECT_EQ(reloaded->Intervalls(), u"40,80"_s);
    EXPECT_DOUBLE_EQ(reloaded->EndDepth(), 90.0);
    EXPECT_EQ(reloaded->GeothermicText(), TLayerQueryGeothermicText::lqgtv_sum);
    EXPECT_TRUE(reloaded->IgnoreUnknownLayers());

    // Saved again, the options are stored as they were written first.
    const QString second = folder.filePath(u"Again.WLO"_s);
    loaded->SaveToFile(second);
    auto again = TW_Borlex::CreateRoot<TWClass_Graphic>();
    again->LoadFromFileExt(second, nullptr);
    ASSERT_NE(OptionsOf(*again), nullptr);
    // The stored bytes are compared with those of the first options object, which the first layout
    // still holds. One comparison thus covers both round trips, including properties that are not
    // checked singly.
    EXPECT_EQ(OptionsOf(*again)->SaveToBytes(), options->SaveToBytes());
}

TEST(GeothermicSettings, StoredChoicesOutOfRangeBecomeTheDefaults)
{
    auto options = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    // The bytes 7 and 9 are written straight to the stored properties, past the typed setters.
    // This is how a file with unknown choices is imitated.
    options->SetPVByte(TWClass_LogLayerQueryGeothermic::PropGeothermicDisplay, 7);
    options->SetPVByte(TWClass_LogLayerQueryGeothermic::PropGeothermicText, 9);
    options->SetIntervalls(u"10"_s);
    auto loaded = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    // The values pass through the stored form, because the fallback is expected of an object that
    // was read, not of the one that was written to.
    loaded->LoadFromBytes(options->SaveToBytes());
    EXPECT_EQ(loaded->GeothermicDisplay(), TLayerQueryGeothermicDisplay::lqgtd_Layers);
    EXPECT_EQ(loaded->GeothermicText(), TLayerQueryGeothermicText::lqgtv_specific);
    // A stored value is never replaced by the default of a new object.
    EXPECT_EQ(loaded->Intervalls(), u"10"_s);
}

// Builds the name=value list that InitParameters reads. The callers dereference the result in
// place, so the list is destroyed at the end of that statement and the settings must have taken
// over what they need by then.
std::unique_ptr<TWClass_StringList> Parameters(const QStringList& lines)
{
    auto list = TW_Borlex::CreateRoot<TWClass_StringList>();
    for (const QString& line : lines)
        list->AddString(line);
    return list;
}

// Copies the ids in their stored order, so that a comparison also shows whether they were sorted.
QList<uint32_t> Distances(const TWClass_PESKGeothermic& settings)
{
    QList<uint32_t> ids;
    for (qsizetype i = 0; i < settings.CalculationDistances()->Count(); ++i)
        ids.append(settings.CalculationDistances()->GetID(i));
    return ids;
}

TEST(GeothermicSettings, SiteQueryParametersFillTheSettings)
{
    auto settings = TW_Borlex::CreateRoot<TWClass_PESKGeothermic>();
    // The values cover the tolerant reading of numbers: blanks around a value are dropped, a comma
    // is a decimal sign, and text that is no number gives 0 for a coordinate. So "SearchX=
    // 3500123,5 " becomes 3500123.5 and "SearchY=abc" becomes 0.
    settings->InitParameters(*Parameters({u"SearchTable=GEOHEAD"_s, u"SearchX= 3500123,5 "_s, u"SearchY=abc"_s,
                                          u"DepthIntervals=40,80"_s, u"WLFLegendID=4"_s, u"DISLegendID=x"_s,
                                          u"CreateSitePlan=1"_s, u"DGMFile=/data/dgm.asc"_s}));
    EXPECT_EQ(settings->SearchTable(), u"GEOHEAD"_s);
    EXPECT_DOUBLE_EQ(settings->SearchX(), 3500123.5);
    EXPECT_DOUBLE_EQ(settings->SearchY(), 0.0);
    EXPECT_EQ(settings->DepthIntervals(), u"40,80"_s);
    EXPECT_EQ(settings->WLFLegendID(), 4);
    // "x" is no integer, so the legend id keeps its earlier value, which is 0 in new settings.
    EXPECT_EQ(settings->DISLegendID(), 0);
    EXPECT_TRUE(settings->CreateSitePlan());
    EXPECT_EQ(settings->DGMFile(), u"/data/dgm.asc"_s);
    // Neither EPSG number is among the parameters, so both stay 0.
    EXPECT_EQ(settings->SourceEPSG(), 0);
    EXPECT_EQ(settings->DestEPSG(), 0);
    // Without distances: 2000.
    EXPECT_EQ(Distances(*settings), (QList<uint32_t>{2000}));
    // The largest distance follows from the list, here from its single entry of 2000.
    EXPECT_DOUBLE_EQ(settings->MaxDistance(), 2000.0);

    // The distances are sorted; a flag other than 1 clears the site plan, a legend id that is no
    // integer keeps the one before.
    settings->InitParameters(*Parameters({u"CalculationDistances=500,100"_s, u"CreateSitePlan=2"_s,
                                          u"WLFLegendID=4.5"_s}));
    // The second call replaces the distances: the 2000 from the first call is gone, and 500,100 is
    // stored as 100,500.
    EXPECT_EQ(Distances(*settings), (QList<uint32_t>{100, 500}));
    EXPECT_DOUBLE_EQ(settings->MaxDistance(), 500.0);
    // The flag was set by the first call, so this shows that 2 actively clears it.
    EXPECT_FALSE(settings->CreateSitePlan());
    EXPECT_EQ(settings->WLFLegendID(), 4);

    // A distance that is no number is the caller's error.
    EXPECT_THROW(settings->InitParameters(*Parameters({u"CalculationDistances=100,far"_s})), EBorlexError);
}

TEST(GeothermicSettings, NewSiteSettingsHaveNoDistanceYet)
{
    // The distance of 2000 comes from InitParameters, not from creation. Before the first call the
    // list is empty, and the maximum of an empty list is 0.
    auto settings = TW_Borlex::CreateRoot<TWClass_PESKGeothermic>();
    EXPECT_EQ(settings->CalculationDistances()->Count(), 0);
    EXPECT_DOUBLE_EQ(settings->MaxDistance(), 0.0);
}

} // namespace GeothermicSettingsTest
