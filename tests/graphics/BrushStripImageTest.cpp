#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BrushStripImageTestDetail {

// The twenty plain fills side by side, in blue over pale yellow, every second one transparent
// (the page shows through grey there), on a page of 100 x 24 mm.
constexpr int32_t StripWidth = 1000;
constexpr int32_t StripHeight = 240;

void DrawBrushStrip(TWO_DeviceContext& dc, const TWO_System& world)
{
    const TWClass_BrushStylePalette* palette = BrushStylePalette();
    dc.SetPen(TWO_Pen(TWO_PenStyle::Null, 0, 0));
    dc.SetBrush(TWO_Brush(TWO_BrushStyle::Solid, 0xC0C0C0));
    world.Rectangle(dc, 0, 0, StripWidth, StripHeight);
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t x = (i % 10) * 100;
        const int32_t y = (i / 10) * 120;
        uint32_t oldBack = 0;
        uint32_t oldText = 0;
        const TWO_Brush brush = palette->CreateStyleBrush(dc, i, 0xC0FFFF, 0xA00000, oldBack, oldText);
        dc.SetBackgroundMode(i % 2 ? TWO_BackgroundMode::Transparent : TWO_BackgroundMode::Opaque);
        dc.SetBrush(brush);
        dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, 0x000000));
        world.Rectangle(dc, x + 10, y + 10, x + 90, y + 110);
        TWClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
    }
}

// The period in pixels of the pattern "Dot6" (a checkerboard of tile pixels) along a row of the
// picture: the distance between two changes of colour.
int TilePixel(const QImage& image, int y, int x1, int x2)
{
    int first = -1;
    for (int x = x1 + 1; x < x2; ++x) {
        if (image.pixel(x, y) == image.pixel(x - 1, y))
            continue;
        if (first < 0)
            first = x;
        else
            return x - first;
    }
    return 0;
}

TEST(BrushStripImage, TheFillsMatchOnARasterAt96Dpi)
{
    const TW_GraphicPalettesScope palettes;
    // 100 mm at 96 pixels per inch.
    QImage image(378, 91, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, StripWidth, StripHeight, image.rect());
        TWO_DeviceContext dc(&painter);
        DrawBrushStrip(dc, world);
    }
    // Entry 17 ("Dot6"): one tile pixel is one pixel.
    EXPECT_EQ(TilePixel(image, 70, 272, 296), 1);
    EXPECT_TRUE(ImageMatchesReference(image, u"brush-strip"_s));
}

TEST(BrushStripImage, TheFillsMatchThroughA1200DpiPdfWithTheSameTileSize)
{
    const TW_GraphicPalettesScope palettes;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"brushes.pdf"_s);
    {
        TBorlexPdfJob job;
        job.SetFileName(file);
        job.SetTitle(u"Brushes"_s);
        job.SetPageParams(StripWidth, StripHeight);
        job.BeginDoc();
        ASSERT_EQ(job.Resolution(), 1200);
        const TWO_System world = PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(),
                                                             StripWidth, StripHeight, {});
        {
            TWO_DeviceContext dc(job.Canvas());
            DrawBrushStrip(dc, world);
        }
        job.EndDoc();
    }
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    ASSERT_EQ(page.size(), QSize(378, 91));
    // At 96 dpi a tile pixel of 1/96 inch is one pixel, as on the raster.
    EXPECT_EQ(TilePixel(page, 70, 272, 296), 1);
    EXPECT_TRUE(ImageMatchesReference(page, u"brush-strip-pdf"_s));
}

} // namespace BrushStripImageTestDetail
