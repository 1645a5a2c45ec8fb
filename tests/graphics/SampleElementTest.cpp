// The sample column element in a frame, as its calculation master: texts placed down the page,
// boxes, ticks and table rows drawn, the width check of a text, legend items and problems.

#include "TW_FakeGraphicGroup.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_Samples.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A frame at 1:100 whose master is a sample column 300 wide with the samples BP1 to BP4.
struct TFrameWithSamples
{
    // Builds the frame with a fixed scale and range, so that the positions do not adapt to the
    // samples, and fills the sample list by hand instead of loading it.
    TFrameWithSamples()
    {
        Frame = TW_FakeGraphicGroup::Create();
        Scale = Frame->WithScaleParams();
        Scale->SetAutoScale(false);
        Scale->SetAutoRange(false);
        Scale->SetRangeTo(10);
        Samples = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSamples>());
        // The column starts at x 100 and is 300 wide, so its edges are at 100 and 400. The
        // recorded lines in the tests are matched against these numbers.
        Samples->SetElementPosition(100, 100, 300, 1000);
        Samples->IsMaster = true;
        Frame->Master = Samples;
        Samples->PRBPics = std::make_unique<TSVO_SamplePics>();
        TDrawSign sign;
        sign.Reset();
        // Tops in metres of depth; each sample is 0.5 thick, so they cover 1.0 to 1.5, 3.0 to 3.5,
        // 5.5 to 6.0 and 8.0 to 8.5.
        const double tops[] = {1.0, 3.0, 5.5, 8.0};
        for (int i = 0; i < 4; ++i)
            Samples->PRBPics->Insert(new TSVO_SamplePic(sign, 0, u"Core"_s, u"BP"_s + QString::number(i + 1),
                                                        1, 2, tops[i], tops[i] + 0.5));
    }
    // Lays the column out on a context without a painter, as nothing is drawn yet. The tests
    // change their settings before this call and draw after it.
    void Calculate()
    {
        TWO_DeviceContext information(nullptr);
        Samples->CalcDraw(information);
    }
    // Returns the drawing calls as text, one to a line, so a test can search for names and
    // coordinates instead of comparing pixels.
    QString Draw()
    {
        QStringList recorded;
        TWO_DeviceContext dc(nullptr, &recorded);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        Samples->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
        return recorded.join(u'\n');
    }
    // Reaches the drawing settings through the column's own parameters, so a change made here acts
    // on the column under test.
    TWClass_SampleGraphic* Graphic() const
    {
        return Samples->SampleParams()->SampleDrawType()->SampleGraphicOptions()->SampleGraphic();
    }

    // Declared first so that the registries exist before the constructor builds the frame and are
    // destroyed only after it.
    TW_SignRegistriesScope Registries;
    std::unique_ptr<TW_FakeGraphicGroup> Frame;
    // Plain pointers into the frame, usable only as long as Frame lives.
    TWClass_ScaleParams* Scale = nullptr;
    TWClass_DrawSamples* Samples = nullptr;
};

} // namespace

TEST(SampleElement, TheSamplesPrintTheirNamesBesideTheirBoxes)
{
    TFrameWithSamples frame;
    frame.Calculate();
    ASSERT_TRUE(frame.Samples->CalcOK) << int(frame.Samples->CalcError);
    const QString drawn = frame.Draw();
    for (const QString& name : {u"BP1"_s, u"BP2"_s, u"BP3"_s, u"BP4"_s})
        EXPECT_TRUE(drawn.contains(name)) << name.toStdString() << "\n" << drawn.toStdString();
    // Each sample's underline runs from the box to the depth tick.
    EXPECT_GE(drawn.count(u"Line 120 "_s), 4) << drawn.toStdString();
    double sum = 0;
    double thickness = 0;
    // The sum runs from the top of the first sample to the bottom of the last, 8.5 - 1.0 = 7.5.
    // Neighbouring pairs span 2.5, 3.0 and 3.0. Halves are exact in a double, so plain equality is
    // enough.
    frame.Samples->GetSumAndMae(sum, thickness);
    EXPECT_EQ(sum, 7.5);
    // From the top of one sample to the bottom of the next: 8.5 - 5.5.
    EXPECT_EQ(thickness, 3.0);
}

TEST(SampleElement, WithoutBoxWidthTextsAndTicksStay)
{
    TFrameWithSamples frame;
    frame.Graphic()->SetRectangleWidth(0);
    frame.Calculate();
    ASSERT_TRUE(frame.Samples->CalcOK);
    const QString drawn = frame.Draw();
    EXPECT_TRUE(drawn.contains(u"BP1"_s));
    // With no box the lines start at the column's left edge, 100, and not at 120 as they do beside
    // a box.
    EXPECT_TRUE(drawn.contains(u"Line 100 "_s)) << drawn.toStdString();
}

TEST(SampleElement, TableModeDrawsRowsWithBoundariesAndSides)
{
    TFrameWithSamples frame;
    // The table mode has to be chosen before Calculate(), because the layout is worked out there.
    frame.Samples->SampleParams()->SampleDrawType()->SetDrawType(1);
    frame.Calculate();
    ASSERT_TRUE(frame.Samples->CalcOK);
    const QString drawn = frame.Draw();
    EXPECT_TRUE(drawn.contains(u"BP4"_s));
    // The sides at both edges of every row.
    EXPECT_GE(drawn.count(QRegularExpression(u"Line 100 \\d+ 100 \\d+"_s)), 4) << drawn.toStdString();
    // Equal x values at both ends mean a vertical line. The right edge is 100 + 300 = 400, and at
    // least one such line is expected for each of the four samples.
    EXPECT_GE(drawn.count(QRegularExpression(u"Line 400 \\d+ 400 \\d+"_s)), 4) << drawn.toStdString();
}

TEST(SampleElement, AWordWiderThanTheTextWidthDoesNotFit)
{
    TFrameWithSamples frame;
    // Sixty letters without a blank leave no place to break the line, so wrapping cannot make the
    // label fit.
    frame.Samples->PRBPics->At(0)->LabelText = QString(60, u'W');
    frame.Samples->Basic()->SetXWide(150);
    TWO_DeviceContext information(nullptr);
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    QString text;
    EXPECT_FALSE(frame.Samples->CalculatePlace(information, page, 0, 0.5, text));
    // The text is handed back even when it does not fit, so the caller has to look at the result
    // and not at the text.
    EXPECT_EQ(text, QString(60, u'W'));
    // The short name of the next sample fits the same width, which shows that the label was the
    // cause.
    EXPECT_TRUE(frame.Samples->CalculatePlace(information, page, 1, 0.5, text));
    EXPECT_EQ(text, u"BP2"_s);
}

// Samples without a kind of sample have no text: they give no legend item (no cell of a sign
// without words); the others keep theirs.
TEST(SampleElement, SamplesWithoutTextGiveNoLegendItem)
{
    TFrameWithSamples frame;
    frame.Samples->PRBPics->At(1)->LongText.clear();
    // Blanks alone count as no text, just like the cleared one above.
    frame.Samples->PRBPics->At(2)->LongText = u"  "_s;
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    frame.Samples->LEGEND_AddItems(LegendItemTypeBit(legit_Samples), *items);
    // Two of the four samples keep their text. Both say "Core" and still give an item each, so
    // equal texts are not merged here.
    ASSERT_EQ(items->Count(), 2);
    for (qsizetype i = 0; i < items->Count(); ++i)
        EXPECT_EQ(items->Item(i)->Text(), u"Core"_s);
}

TEST(SampleElement, LegendProblemsAndStorage)
{
    TFrameWithSamples frame;
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    frame.Samples->LEGEND_AddItems(LegendItemTypeBit(legit_Groundwater), *items);
    // The column answers only for its own kind of item, so a request for groundwater adds nothing.
    EXPECT_EQ(items->Count(), 0);
    frame.Samples->LEGEND_AddItems(LegendItemTypeBit(legit_Samples), *items);
    EXPECT_EQ(items->Count(), 4);
    frame.Graphic()->SetShowInLegend(false);
    // A fresh list, because the first one already holds the four items.
    auto none = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    frame.Samples->LEGEND_AddItems(LegendItemTypeBit(legit_Samples), *none);
    EXPECT_EQ(none->Count(), 0);

    // Without an object nothing is loaded: no pictures, and the column says why not.
    frame.Samples->CreateElementPictures();
    EXPECT_FALSE(frame.Samples->HasPict());
    EXPECT_EQ(frame.Samples->CalcRes, -2);
    // Starting from -1 shows that the zeros below were really written by the call.
    double sum = -1;
    double thickness = -1;
    frame.Samples->GetSumAndMae(sum, thickness);
    EXPECT_EQ(sum, 0.0);
    EXPECT_EQ(thickness, 0.0);

    int32_t wide = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    frame.Samples->GetMinElWide(-1, wide, top, bottom);
    // The least width depends on the first argument: -1 gives 200 here, and 30 gives 100.
    EXPECT_EQ(wide, 200);
    frame.Samples->GetMinElWide(30, wide, top, bottom);
    EXPECT_EQ(wide, 100);

    // Set before saving, so that the loaded column can be seen to have taken its value from the
    // bytes.
    frame.Graphic()->SetRectangleWidth(33);
    const std::unique_ptr<TW_Borlex> loaded = TW_ClassRegistry::Current().CreateClassByNumber(262);
    // This check of the type is what makes the static_cast below valid.
    ASSERT_NE(dynamic_cast<TWClass_DrawSamples*>(loaded.get()), nullptr);
    loaded->LoadFromBytes(frame.Samples->SaveToBytes());
    auto* samples = static_cast<TWClass_DrawSamples*>(loaded.get());
    EXPECT_EQ(
        samples->SampleParams()->SampleDrawType()->SampleGraphicOptions()->SampleGraphic()->RectangleWidth(),
        33);
    EXPECT_EQ(samples->Basic()->Ident(), WLOT_DrawSamples);
}
