// The groundwater column element in a frame beside its master log: its calculation and width,
// what it draws on a page, its legend items and its problems.

#include "TTestDepthElement.h"
#include "TW_FakeGraphicGroup.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterTextOptions.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A frame at 1:100 with a log of 0 to 10 m as its master and a groundwater column 170 wide beside.
struct TFrameWithGroundwater
{
    // The fixture fixes the scale by numbers: 10 m at 1:100 are 100 mm, or 1000 units of 0.1 mm,
    // which is the height given to both elements.
    TFrameWithGroundwater()
    {
        Frame = TW_FakeGraphicGroup::Create();
        Scale = Frame->WithScaleParams();
        // Both automatics go off before the range is set, so that the 10 m entered here are the
        // range the tests run with.
        Scale->SetAutoScale(false);
        Scale->SetAutoRange(false);
        Scale->SetRangeTo(10);
        Log = Frame->Add(TW_Borlex::CreateRoot<TTestDepthElement>());
        Log->SetElementPosition(100, 100, 500, 1000);
        Log->Pictures = {{0, 10}};
        Log->IsMaster = true;
        Frame->Master = Log;
        Water = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawGWater>());
        Water->SetElementPosition(700, 100, 170, 1000);
        Water->GWaterParams()->TextOptions()->Schriftart()->SetFontSize(9);
    }
    // Replaces earlier readings with a new list, one entry per pair of depth and kind. Without a
    // call to this the column has no readings, which some tests rely on.
    void WithLevels(std::initializer_list<std::pair<double, uint8_t>> levels)
    {
        Water->GWPics = std::make_unique<TSVO_GWaterPics>();
        // Incremented before the integer division by 2, so four levels get the observation numbers
        // 0, 1, 1 and 2, and the second and third share one.
        int32_t observation = 0;
        for (const auto& [depth, kind] : levels)
            Water->GWPics->Insert(
                new TSVO_GWaterPic(depth, kind, {}, u"\r12.03.2024"_s, {}, ++observation / 2, -1));
    }
    // The master log is calculated first, so that the groundwater column finds it ready. The
    // device context has no painter and serves the calculation alone. The outcome is left in the
    // column, in CalcOK and CalcError.
    void Calculate()
    {
        TWO_DeviceContext information(nullptr);
        Log->DoCalculation(information, false);
        Water->CalcDraw(information);
    }
    // Draws without a painter: the context writes each output call as a line into the list, and
    // the lines come back as one string. An empty result therefore means that nothing was drawn.
    QString Draw(bool noDataMarks = false)
    {
        QStringList recorded;
        TWO_DeviceContext dc(nullptr, &recorded);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Screen;
        options.NoDataScreen = noDataMarks;
        Water->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
        return recorded.join(u'\n');
    }

    // Owns the elements: Add takes over what CreateRoot made and hands back a plain pointer, so
    // Log and Water are valid only while Frame lives.
    std::unique_ptr<TW_FakeGraphicGroup> Frame;
    TWClass_ScaleParams* Scale = nullptr;
    TTestDepthElement* Log = nullptr;
    TWClass_DrawGWater* Water = nullptr;
};

} // namespace

TEST(GroundwaterElement, ADefaultColumnFitsItsTextsAndDrawsThem)
{
    TFrameWithGroundwater frame;
    frame.WithLevels({{3.2, 1}, {4.0, 2}});
    frame.Calculate();
    ASSERT_TRUE(frame.Water->CalcOK);
    // Two signs, "3.20" at 9 pt and 65 stay within 170: the column keeps its width.
    EXPECT_EQ(frame.Water->Basic()->XWide(), 170);
    // A 9 pt font is 9 / 72 * 254, about 32 units of 0.1 mm, so this asks for more than the bare
    // font size.
    EXPECT_GE(frame.Water->ATextHigh, 40);
    const QString drawn = frame.Draw();
    EXPECT_TRUE(drawn.contains(u"3.20"_s)) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(u"4.00"_s)) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(u"12.03.2024"_s)) << drawn.toStdString();

    // A narrow column grows to its texts, never shrinks.
    frame.Water->Basic()->SetXWide(60);
    frame.Calculate();
    // The grown width depends on the font's metrics, so only its bounds are checked: above the 60
    // it started from and below the 170 that was already enough.
    const int32_t grown = frame.Water->Basic()->XWide();
    EXPECT_GT(grown, 60);
    EXPECT_LT(grown, 170);
    // With the automatic width off, the same texts and the same start of 60 leave the width alone.
    frame.Water->GWaterParams()->GraphicOptions()->SetAutoXWide(false);
    frame.Water->Basic()->SetXWide(60);
    frame.Calculate();
    EXPECT_EQ(frame.Water->Basic()->XWide(), 60);
}

TEST(GroundwaterElement, DictionaryColoursOnlyWhereAsked)
{
    TFrameWithGroundwater frame;
    frame.WithLevels({{3.2, 1}});
    // Colours keep red in the low byte: 0x123456 is red 0x56, green 0x34, blue 0x12.
    frame.Water->GWPics->At(0)->GWColor = 0x123456;
    frame.Calculate();
    ASSERT_TRUE(frame.Water->CalcOK);
    // Counts the pixels of exactly the dictionary colour, so blended edge pixels are left out. The
    // frame is captured by reference, and each call therefore draws with the options set at that
    // moment.
    const auto colouredPixels = [&frame] {
        QImage image(2100 * 96 / 254, 1200 * 96 / 254, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            // The inner block ends the device context before the painter it draws with is ended.
            const TWO_System world =
                PrepareWorldDrawDestination(painter, wdd_Raster, 96, 2100, 1200, image.rect());
            TWO_DeviceContext dc(&painter);
            TWL_DrawOptions options;
            InitDrawOptions(0, options);
            frame.Water->DrawToDevice(&dc, nullptr, world, options);
        }
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0x56, 0x34, 0x12) ? 1 : 0;
        return count;
    };
    // Setting a colour on the reading is not enough: until the options ask for it, it appears
    // nowhere.
    EXPECT_EQ(colouredPixels(), 0);
    TWClass_GWaterGraphicOptions* graphic = frame.Water->GWaterParams()->GraphicOptions();
    graphic->SetSymbolColorFromDictionary(true);
    graphic->SetTickColorFromDictionary(true);
    // No new calculation is needed, as the two options are read while drawing.
    EXPECT_GT(colouredPixels(), 20);
}

TEST(GroundwaterElement, LegendItemsOnlyForGroundwaterAndWhenShown)
{
    TFrameWithGroundwater frame;
    frame.WithLevels({{1.0, 1}, {2.0, 8}, {3.0, 9}, {4.0, 2}});
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    // The bit of another legend type must leave the list untouched, although the column has
    // readings.
    frame.Water->LEGEND_AddItems(LegendItemTypeBit(legit_Samples), *items);
    EXPECT_EQ(items->Count(), 0);
    frame.Water->LEGEND_AddItems(LegendItemTypeBit(legit_Groundwater), *items);
    // The entries of daily drilling records have none.
    EXPECT_EQ(items->Count(), 2);
    frame.Water->GWaterParams()->GraphicOptions()->SetShowInLegend(false);
    // A fresh list is needed, because the first already holds two items and would hide whether
    // this call added any.
    auto none = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    frame.Water->LEGEND_AddItems(LegendItemTypeBit(legit_Groundwater), *none);
    EXPECT_EQ(none->Count(), 0);
}

TEST(GroundwaterElement, WithoutReadingsOrMasterItIsNotCalculated)
{
    // WithLevels is left out on purpose, so the master is there but the readings are not.
    TFrameWithGroundwater frame;
    frame.Calculate();
    EXPECT_FALSE(frame.Water->CalcOK);
    // No object: the blue no-data outline where asked for, nothing else.
    EXPECT_TRUE(frame.Draw(false).isEmpty());
    const QString marked = frame.Draw(true);
    EXPECT_FALSE(marked.isEmpty());
    EXPECT_FALSE(marked.contains(u"3.20"_s));

    TFrameWithGroundwater orphan;
    orphan.WithLevels({{3.2, 1}});
    // Readings are present this time and the master is taken away, so the missing master alone
    // makes the calculation fail.
    orphan.Frame->Master = nullptr;
    TWO_DeviceContext information(nullptr);
    orphan.Water->CalcDraw(information);
    EXPECT_EQ(orphan.Water->CalcError, 10);
    TWL_ProblemInfo problem;
    orphan.Water->GetProblemInfo(problem);
    // The failed calculation leaves its code in CalcError, and GetProblemInfo, called afterwards,
    // gives the number of the problem to report.
    EXPECT_EQ(problem.TheProblem, 1312);
}

TEST(GroundwaterElement, MinimumWidthStyleAndStorage)
{
    TFrameWithGroundwater frame;
    int32_t wide = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    // Without readings the answer is false, yet the width is still written, here 200.
    EXPECT_FALSE(frame.Water->GetMinElWide(-1, wide, top, bottom));
    EXPECT_EQ(wide, 200);
    frame.WithLevels({{1.0, 1}});
    EXPECT_TRUE(frame.Water->GetMinElWide(30, wide, top, bottom));
    // The variable still held 200 from the call before, so the 50 was written by this one.
    EXPECT_EQ(wide, 50);
    frame.Water->Basic()->SetStyle(0xFF);
    frame.Water->CheckStyle();
    EXPECT_EQ(frame.Water->Basic()->Style(), 0xFF & ~(4 | 16));
    // The first test shows depths with two decimals by default, so a 3 found after loading can
    // only have come from the stored bytes.
    frame.Water->GWaterParams()->TextOptions()->SetDecimals(3);
    const std::unique_ptr<TW_Borlex> loaded = TW_ClassRegistry::Current().CreateClassByNumber(279);
    // Proves that the class number leads to this type, on which the static_cast below depends.
    ASSERT_NE(dynamic_cast<TWClass_DrawGWater*>(loaded.get()), nullptr);
    loaded->LoadFromBytes(frame.Water->SaveToBytes());
    auto* water = static_cast<TWClass_DrawGWater*>(loaded.get());
    EXPECT_EQ(water->GWaterParams()->TextOptions()->Decimals(), 3);
    EXPECT_EQ(water->Basic()->Ident(), WLOT_DrawGWater);
}
