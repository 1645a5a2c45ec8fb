/*
 * Draws a sample legend in each of four arrangements and compares the outcome with reference
 * images, once painted into a raster image and once written to a PDF that outside tools turn back
 * into an image and into text. Both tests share DrawLegends and differ in the device context and
 * world system they give it. DrawLegend builds a fresh legend and item list, measures the texts,
 * lets CalculatePositions lay out the cells and then draws them at an offset on the page.
 */
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_SamplePics.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegendImageTestDetail {

constexpr int32_t PageWidth = 2100;
constexpr int32_t PageHeight = 2970;
// Vertical room for one arrangement: the tops lie at 50, 750, 1450 and 2150, so the last legend
// has until 2850 on a page 2970 high. A legend laid out higher than 700 would run into the next.
constexpr int32_t LegendHeight = 700;

const QStringList& Texts()
{
    // A legend of a German translation: the groundwater level reads in its language.
    static const QStringList texts = {u"Sand"_s, u"Ton"_s, u"steif"_s, u"Kernprobe"_s, u"Grundwasserstand"_s};
    return texts;
}

// Two fills, a consistency mark, a sample and a groundwater level.
std::unique_ptr<TWClass_LegendItems> SampleItems()
{
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    items->AddSignOutLineItem(Texts()[0], legit_LayerMainSign, u"BRLXDEF"_s,
                              TLegendSign{4, 0, 0x80FFFF, 0x000000, Texts()[0]});
    items->AddSignOutLineItem(Texts()[1], legit_LayerMainSign, u"BRLXDEF"_s,
                              TLegendSign{9, 0, 0xC0C0FF, 0x000080, Texts()[1]});
    TConsistencyRefs consistency;
    InitConsistencyRefs(consistency);
    consistency[0].DrType = 3;
    consistency[0].LegendText = Texts()[2];
    items->AddConsistencyLegendSymbol(consistency, u"BRLXDEF"_s, *line);
    TDrawSign none;
    none.Reset();
    items->AddSampleLegendSymbol(TSVO_SamplePic(none, 0, Texts()[3], QString(), 1, 2, 1.0, 2.0), u"BRLXDEF"_s,
                                 u"BRLXDEF"_s, *line);
    // No text is passed here: the item supplies the German word itself for translation 0. The last
    // entry of Texts has to match it, or the count in the PDF test fails.
    items->AddGroundwaterLegendSymbol(TSVO_GWaterPic(1.5, 0, QString(), QString(), QString(), -1, -1), 0,
                                      *line, false);
    return items;
}

// What a legend element does with the laid-out cells: each symbol into its rectangle, each text
// at its place, the block framed.
void DrawLegend(TWO_DeviceContext& dc, const TWO_System& world, uint8_t arrangement, int32_t top)
{
    auto legend = TW_Borlex::CreateRoot<TWClass_GraphicLegend>();
    legend->LegendItemStructure()->SetTextAlign(arrangement);
    legend->LegendItemStructure()->SetSymbolWidth(150);
    legend->LegendItemStructure()->SetSymbolHeight(90);
    TWClass_Font* font = legend->LegendItemStructure()->Font();
    font->SetFontSize(9);
    auto items = SampleItems();
    // Texts are measured against this page system, not the destination's world, so raster and PDF
    // share one basis for the layout.
    const TWO_System page = TWO_System::CreatePage(PageWidth, PageHeight);
    int32_t maxX = 0;
    int32_t maxY = 0;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_LegendItem* item = items->Item(i);
        font->GetTextExtend(&page, item->Text(), item->TextSizeY, item->TextSizeX);
        maxX = std::max(maxX, item->TextSizeX);
        maxY = std::max(maxY, item->TextSizeY);
    }
    // sizeX goes in as the width available, 2100 - 100 = 2000, and comes back as the width used;
    // sizeY comes back as the height. The frame needs both results, so it is drawn after the
    // layout.
    int32_t sizeX = PageWidth - 100;
    int32_t sizeY = 0;
    items->CalculatePositions(*legend, sizeX, sizeY, maxX, maxY);
    const int32_t left = 50;
    dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, 0x808080));
    dc.SetBrush(TWO_Brush(TWO_BrushStyle::Null, 0));
    world.Rectangle(dc, TWRect{left, top, left + sizeX, top + sizeY});
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_LegendItem* item = items->Item(i);
        // Cells are laid out relative to the legend's own corner, so left and top are added here
        // and again for the text.
        const TWRect s{left + item->SymbolRect.Left, top + item->SymbolRect.Top,
                       left + item->SymbolRect.Right, top + item->SymbolRect.Bottom};
        // Only the item's first symbol is drawn. If it is of neither kind tested below, its cell
        // stays blank, though the text still appears.
        const TW_Borlex* symbol = item->LegendSymbols()->CollectionItemClass(0);
        if (const auto* outline = dynamic_cast<const TWClass_SignOutLine*>(symbol)) {
            auto scratch = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
            scratch->SimpleRectangleOut(nullptr, 0, &dc, nullptr, world, outline, options, s);
        } else if (const auto* dataSymbol = dynamic_cast<const TWClass_DataSeqSymbol*>(symbol)) {
            dataSymbol->Symbol()->DrawSymbolToWorld(&dc, nullptr, world, 0, s.Left, s.Top, s.Right - s.Left,
                                                    s.Bottom - s.Top);
        }
        font->SelectFont(&world, dc, true, false);
        font->DrawText(dc, world.ConWX(left + item->TextRect.Left), world.ConWY(top + item->TextRect.Top),
                       item->Text());
        font->ReleaseFont(dc);
    }
}

void DrawLegends(TWO_DeviceContext& dc, const TWO_System& world)
{
    for (uint8_t arrangement = 0; arrangement < 4; ++arrangement)
        DrawLegend(dc, world, arrangement, 50 + arrangement * LegendHeight);
}

TEST(LegendImage, TheFourArrangementsMatchOnARaster)
{
    const TW_SignRegistriesScope registries;
    // A4 at 96 dpi: 2100 tenths of a millimetre are 2100 / 254 x 96 = 793.7 pixels, and 2970 are
    // 1122.5.
    QImage image(794, 1123, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, image.rect());
        TWO_DeviceContext dc(&painter);
        DrawLegends(dc, world);
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"legends"_s));
}

TEST(LegendImage, TheFourArrangementsMatchThroughPdfWithTheirTexts)
{
    const TW_SignRegistriesScope registries;
    // The folder and the PDF in it are deleted when this object goes out of scope, so the outside
    // tools have to run within the test.
    QTemporaryDir folder;
    const QString file = folder.filePath(u"legends.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(PageWidth, PageHeight);
    job.BeginDoc();
    {
        const TWO_System world =
            PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), PageWidth, PageHeight, {});
        TWO_DeviceContext dc(job.Canvas());
        DrawLegends(dc, world);
    }
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"legends-pdf"_s));
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // Each arrangement writes each text once, hence four. The count finds substrings and heeds
    // case, so no entry may be contained in another; Sand does not match inside Grundwasserstand.
    for (const QString& expected : Texts())
        EXPECT_EQ(text.Output.count(expected), 4) << expected.toStdString() << "\n"
                                                  << text.Output.toStdString();
}

} // namespace LegendImageTestDetail
