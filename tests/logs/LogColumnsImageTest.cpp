// A log page of depth scales, groundwater and sample columns as the user sees and prints it: a
// depth scale with labels on the right and an elevation scale with a block band and labels on the
// left, groundwater levels of the kinds level, fallen, risen, seeped, much and slightly layered
// under the translation types 1, 2 (NEN), 4 (ONORM) and 22, and samples in graphic and in table
// mode, on a raster at 96 dpi and through a PDF.

#include "TW_FakeGraphicGroup.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TGWaterLayout.h"
#include "logs/elements/TGWaterPainter.h"
#include "logs/elements/TLogDepthScalePainter.h"
#include "logs/elements/TLogDepthTicks.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterTextOptions.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_Samples.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogColumnsImageTestDetail {

// 210 x 120 mm; the log shows 0 to 10 m at 1:100 from 10 mm below the top.
constexpr int32_t PageWidth = 2100;
// Page lengths are in tenths of a millimetre, so 1200 is 120 mm.
constexpr int32_t PageHeight = 1200;
constexpr int32_t Top = 100;
constexpr double Elevation = 102.3;

// At 1:100 the 10 m of log take 100 mm on paper, which is the YWide of 1000. A change of the depth
// range or of OutScale has to change YWide with it, or ticks and column height no longer agree.
TLogDepthWindow Window(int32_t xPos, int32_t xWide)
{
    TLogDepthWindow window;
    window.TBeg = 0.0;
    window.TEnd = 10.0;
    window.PageLength = 10.0;
    window.OutScale = 0.01;
    window.Elevation = Elevation;
    window.XPos = xPos;
    window.XWide = xWide;
    window.YPos = Top;
    window.YWide = 1000;
    window.MaxDepth = 10.0;
    return window;
}

// Paints two scales side by side, at 50 to 160 and at 180 to 310. For both, Compute has to run
// before Paint, which takes its positions from the computed ticks. The text height is measured
// once, with the font of the first scale, and used again for the second, whose font is left at its
// default too.
void DrawDepthScales(TWO_DeviceContext& dc, const TWO_System& world)
{
    const TWO_System page = TWO_System::CreatePage(PageWidth, PageHeight);
    auto depth = TW_Borlex::CreateRoot<TWClass_DepthScale>();
    depth->Axis()->SetAnzahlTeil(4);
    TLogDepthTicks ticks;
    int32_t high = 0;
    int32_t wide = 0;
    depth->Text()->Schriftart()->GetTextExtend(&page, u"8888"_s, high, wide);
    ticks.ATextHigh = high;
    ticks.Compute(Window(50, 110), *depth);
    TLogDepthScalePainter::Paint(dc, nullptr, world, 0, ticks, *depth, 50, 110);

    auto elevation = TW_Borlex::CreateRoot<TWClass_DepthScale>();
    // With the top at 102.3 the scale covers 102.3 down to 92.3. A label at 102.0 therefore sits
    // 0.3 m below the top, not on the first line of the column.
    elevation->Axis()->SetDirection(TDepthScaleDirection::dsc_absolute);
    elevation->Axis()->SetUseAnzahlHaupt(true);
    elevation->Axis()->SetAnzahlHaupt(5);
    elevation->Axis()->SetAnzahlTeil(1);
    elevation->Text()->SetTickOrientation(TDepthScaleTickOrientation::dsto_left);
    elevation->Graphic()->SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
    TLogDepthTicks elevationTicks;
    elevationTicks.ATextHigh = high;
    elevationTicks.Compute(Window(180, 130), *elevation);
    TLogDepthScalePainter::Paint(dc, nullptr, world, 0, elevationTicks, *elevation, 180, 130);
}

// The observation number ties readings together: observations 1, 3, 5 and 6 have two readings, 2
// and 4 have one, so the layout meets both paired and single levels.
void AddLevels(TSVO_GWaterPics& pictures)
{
    const struct
    {
        double Depth;
        uint8_t Kind;
        int32_t Observation;
        QString Txt;
    } levels[] = {
        {1.0, 1, 1, u"\r12.03.2024"_s},
        {2.0, 2, 1, {}},
        {3.2, 1, 2, u"\r14.03.2024"_s},
        {4.0, 3, 3, {}},
        {5.0, 1, 3, {}},
        {6.0, 7, 4, {}},
        {7.0, 1, 5, {}},
        {8.0, 11, 5, {}},
        {8.6, 1, 6, {}},
        {9.4, 12, 6, {}},
    };
    for (const auto& level : levels)
        pictures.Insert(
            new TSVO_GWaterPic(level.Depth, level.Kind, {}, level.Txt, {}, level.Observation, -1));
}

void DrawGroundwater(TWO_DeviceContext& dc, const TWO_System& world)
{
    const TWO_System page = TWO_System::CreatePage(PageWidth, PageHeight);
    TSVO_GWaterPics pictures;
    AddLevels(pictures);
    auto parameters = TW_Borlex::CreateRoot<TWClass_GWater>();
    int32_t high = 0;
    int32_t wide = 0;
    parameters->TextOptions()->Schriftart()->GetTextExtend(&page, u"8"_s, high, wide);
    // The four columns start at 340, 610, 880 and 1150, each 240 wide with a gap of 30. The last
    // ends at 1390, clear of the sample column that starts at 1460.
    int32_t x = 340;
    for (const uint8_t drawTRC : {uint8_t(1), uint8_t(2), uint8_t(4), uint8_t(22)}) {
        TGWaterPage column;
        column.XPos = x;
        column.YPos = Top;
        column.XWide = 240;
        column.YWide = 1000;
        column.TBeg = 0.0;
        column.TEnd = 10.0;
        column.YTop = Top;
        column.OutScale = 0.01;
        column.DrawTRC = drawTRC;
        // A row has to hold the taller of its text and its sign, the sign with 10 units to spare;
        // with the text height alone a tall sign could run into the next row.
        column.ATextHigh = std::max(high, TGWaterLayout::SignHeight(drawTRC) + 10);
        // The height is captured by value, so the function stays usable wherever the column is
        // copied.
        column.SecondLineHeight = [high](const QString&) { return high; };
        TGWaterLayout layout;
        layout.Compute(pictures, column);
        TGWaterPainter::Paint(dc, nullptr, world, 0, layout, column, *parameters);
        x += 270;
    }
}

// A sample column as the master of a frame of its own: five samples, one of them a core of 2 m.
void DrawSamples(TWO_DeviceContext& dc, const TWO_System& world, int32_t xPos, bool table)
{
    auto frame = TW_FakeGraphicGroup::Create();
    TWClass_ScaleParams* scale = frame->WithScaleParams();
    // The range end is set by hand, with automatic scale and range switched off first.
    scale->SetAutoScale(false);
    scale->SetAutoRange(false);
    scale->SetRangeTo(10);
    auto* samples = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSamples>());
    samples->SetElementPosition(xPos, Top, 260, 1000);
    samples->SampleParams()->SampleDrawType()->SetDrawType(table ? 1 : 0);
    samples->SampleParams()->SampleDrawType()->SampleGraphicOptions()->SampleGraphic()->SetDrawIntervall(
        true);
    samples->IsMaster = true;
    frame->Master = samples;
    // The pictures are put in directly, so this column needs no object and CreateElementPictures
    // is not called.
    samples->PRBPics = std::make_unique<TSVO_SamplePics>();
    TDrawSign sign;
    sign.Reset();
    const struct
    {
        double Top;
        double Bottom;
        int32_t Kind;
    } taken[] = {{0.5, 1.0, 2}, {2.0, 4.0, 5}, {4.2, 4.6, 8}, {6.0, 6.5, 2}, {8.8, 9.2, 11}};
    // The number is raised before use, which names the samples BP1 to BP5; the PDF test searches
    // for these names.
    int number = 0;
    for (const auto& sample : taken)
        samples->PRBPics->Insert(new TSVO_SamplePic(sign, 0, u"Core"_s, u"BP"_s + QString::number(++number),
                                                    1, sample.Kind, sample.Top, sample.Bottom));
    // This context has no painter: CalcDraw works out the layout without painting, and has to run
    // before DrawToDevice.
    TWO_DeviceContext information(nullptr);
    samples->CalcDraw(information);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    samples->DrawToDevice(&dc, nullptr, world, options);
}

// Both tests draw through this one function, so raster and PDF show the same content. The sample
// columns cover 1460 to 1720 and 1780 to 2040, inside the page width of 2100.
void DrawPage(TWO_DeviceContext& dc, const TWO_System& world)
{
    DrawDepthScales(dc, world);
    DrawGroundwater(dc, world);
    DrawSamples(dc, world, 1460, false);
    DrawSamples(dc, world, 1780, true);
}

TEST(LogColumnsImage, DepthScalesAndGroundwaterMatchOnARaster)
{
    const TW_SignRegistriesScope registries;
    // An inch is 254 tenths of a millimetre, so the page becomes 2100 * 96 / 254 = 793 by 453
    // pixels, rounded down.
    QImage image(PageWidth * 96 / 254, PageHeight * 96 / 254, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill the comparison would depend on leftover
    // memory.
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, image.rect());
        TWO_DeviceContext dc(&painter);
        DrawPage(dc, world);
    }
    // The device context is gone by now, as its block has closed, and the painter is ended before
    // the image is compared.
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"log-columns"_s));
}

TEST(LogColumnsImage, DepthScalesAndGroundwaterMatchThroughPdfWithTheirTexts)
{
    const TW_SignRegistriesScope registries;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"log-columns.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(PageWidth, PageHeight);
    // File name and page size are set before the document begins, and the canvas is used between
    // BeginDoc and EndDoc.
    job.BeginDoc();
    {
        const TWO_System world =
            PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), PageWidth, PageHeight, {});
        TWO_DeviceContext dc(job.Canvas());
        DrawPage(dc, world);
    }
    job.EndDoc();
    // The outside tools read the file from disk, so they can run only after EndDoc.
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    // A failed conversion stops the test here, so it is not mistaken for a page that differs from
    // its reference.
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"log-columns-pdf"_s));
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // Numbers may be printed with a decimal comma; turning commas into points lets one set of
    // expected texts serve both.
    const QString output = QString(text.Output).replace(u',', u'.');
    // The depth labels, the elevations, and the depth and date of a level in every column.
    for (const QString& expected : {u"5.0"_s, u"10.0"_s, u"102.0"_s, u"94.0"_s})
        EXPECT_TRUE(output.contains(expected)) << expected.toStdString() << "\n" << output.toStdString();
    // The blanks around the number matter: the dates 12.03.2024 and 14.03.2024 contain "3.20" as
    // well and would be counted without them. The four hits are one for each translation type.
    EXPECT_EQ(output.count(QRegularExpression(u"(^|\\s)3\\.20(\\s|$)"_s)), 4) << output.toStdString();
    EXPECT_EQ(output.count(u"12.03.2024"_s), 4) << output.toStdString();
    // The sample names, once in each mode.
    for (const QString& name : {u"BP1"_s, u"BP2"_s, u"BP3"_s, u"BP4"_s, u"BP5"_s})
        EXPECT_EQ(output.count(name), 2) << name.toStdString() << "\n" << output.toStdString();
}

} // namespace LogColumnsImageTestDetail
