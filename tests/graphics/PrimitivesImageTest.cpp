/*
 * Draws one fixed set of world primitives onto a raster image, a PDF page and an SVG file, and
 * compares each result with its reference picture. DrawPrimitives() is shared by the three, so
 * they differ only in the destination that PrepareWorldDrawDestination() sets up for the painter.
 * The device context wraps that painter, and one test checks that it hands the painter's own state
 * back. For the two file formats the painter must be finished before the outside tools open the
 * file.
 */
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every primitive of the world system on a page of 200 x 200 units.
void DrawPrimitives(TWO_DeviceContext& dc, const TWO_System& world)
{
    // Colours are stored with red in the lowest byte: 0x0000FF is red and 0xFF0000 is blue. So
    // 0x80C0FF below is red 255, green 192, blue 128.
    const uint32_t black = 0x000000;
    const uint32_t red = 0x0000FF;
    const uint32_t green = 0x00A000;
    const uint32_t blue = 0xFF0000;
    // Pen and brush stay in force until they are set again, so the order of the calls below
    // decides the look of each shape, and moving one changes the reference pictures.
    dc.SetPen(TWO_Pen{TWO_PenStyle::Solid, 0, black});
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::Solid, 0x80C0FF});
    world.Rectangle(dc, 10, 10, 50, 40);
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::Cross, green});
    world.RoundRectangle(dc, 60, 10, 110, 40, 16, 12);
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::Null, 0});
    dc.SetPen(TWO_Pen{TWO_PenStyle::Solid, 2, red});
    world.Arc(dc, 120, 10, 160, 50, 160, 30, 140, 10);
    dc.SetPen(TWO_Pen{TWO_PenStyle::Solid, 0, black});
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::Solid, 0x00FFFF});
    world.Chord(dc, 160, 10, 195, 45, 195, 28, 160, 28);
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::Solid, 0xFF80FF});
    world.Pie(dc, 10, 50, 50, 90, 50, 70, 30, 50);
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::Solid, blue});
    // Four triangles take the values 1 to 4 in turn and alternate the last flag, so each value
    // appears once.
    world.Dreieck(dc, 70, 80, 8, 20, 1, true);
    world.Dreieck(dc, 100, 70, 8, 20, 2, false);
    world.Dreieck(dc, 130, 60, 8, 20, 3, true);
    world.Dreieck(dc, 160, 70, 8, 20, 4, false);
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::ForwardDiagonal, red});
    world.HalfDreieck(dc, 10, 140, 40, 35, true);
    world.Viereck(dc, 60, 110, 100, 100, 110, 140, 50, 130, true);
    dc.SetPen(TWO_Pen{TWO_PenStyle::Dash, 0, blue});
    world.Viereck(dc, 120, 100, 150, 100, 160, 140, 120, 140, false);
    // Back to the thin solid black pen; without this the edges, circle and line would be dashed
    // blue.
    dc.SetPen(TWO_Pen{TWO_PenStyle::Solid, 0, black});
    world.RectangleEdges(dc, 170, 100, 195, 140, 5);
    world.Circle(dc, 30, 170, 15);
    world.Line(dc, 60, 160, 100, 190);
    // The page frame of a 60 x 30 view at the bottom right, and a selection of its corners.
    const TWO_System view(0, 30, 60, 0, world.ConWX(120), world.ConWY(190), world.ConWX(180),
                          world.ConWY(160), false, UnFit);
    view.DrawWorldPage(dc);
    dc.SetBrush(TWO_Brush{TWO_BrushStyle::Solid, 0xC0C0C0});
    // Drawn last, so that the handles lie on top of the page frame, whose corners are the same
    // four points.
    world.DrawSelectionPoints(dc, TWRect{120, 160, 180, 190}, 3, AllSelectionCorners);
}

QImage RasterPrimitives()
{
    QImage image(200, 200, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled before anything is compared.
    image.fill(Qt::white);
    QPainter painter(&image);
    // 200 units on 200 pixels gives one pixel per unit, which lets the test below name pixels by
    // page coordinates.
    const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 200, 200, image.rect());
    TWO_DeviceContext dc(&painter);
    DrawPrimitives(dc, world);
    return image;
}

TEST(PrimitivesImage, TheRasterDrawingMatchesItsReference)
{
    const QImage image = RasterPrimitives();
    // A selection handle of half size 3 covers 7 x 7 pixels.
    EXPECT_EQ(image.pixelColor(117, 157), QColor(0, 0, 0));
    // The handle about (120, 160) reaches from 117 to 123: black border at 117 and 123, grey 0xC0
    // = 192 inside from 118, and white paper again at 124.
    EXPECT_EQ(image.pixelColor(118, 158), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(123, 163), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(124, 164), QColor(255, 255, 255));
    EXPECT_TRUE(ImageMatchesReference(image, u"primitives"_s));
}

TEST(PrimitivesImage, TheDeviceContextGivesBackThePaintersState)
{
    // The image is left unfilled because only the painter's state is read, not its pixels.
    QImage image(20, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::yellow);
    {
        // The context lives in its own block, since the painter gets its pen, brush and clipping
        // back when the context is destroyed.
        TWO_DeviceContext dc(&painter);
        dc.SetPen(TWO_Pen{TWO_PenStyle::Dot, 0, 0xFF});
        dc.SetClipRegion(QRegion(0, 0, 5, 5));
        dc.Rectangle(0, 0, 10, 10);
        {
            // The inner guard restores the context, not the painter: on leaving this block the
            // opaque background and the clip region are back.
            const TWO_DeviceContextState keep(dc);
            dc.SetBackgroundMode(TWO_BackgroundMode::Transparent);
            dc.RemoveClipRegion();
        }
        EXPECT_EQ(dc.BackgroundMode(), TWO_BackgroundMode::Opaque);
        EXPECT_TRUE(dc.State().Clipped);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
    // The painter had no clipping before the context was made, so the region set inside must not
    // remain.
    EXPECT_FALSE(painter.hasClipping());
}

TEST(PrimitivesImage, APdfPageIsDrawnInPageUnitsAndChecksWithTheTools)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"primitives.pdf"_s);
    {
        // Leaving this block destroys the painter first and the writer after it, which completes
        // the file. The tools below would otherwise read an unfinished PDF.
        QPdfWriter writer(file);
        writer.setResolution(600);
        // A page of 20 mm holds the 200 units, so one unit is a tenth of a millimetre whatever the
        // resolution.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(20, 20), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_PDF, writer.resolution(), 200, 200, {});
        TWO_DeviceContext dc(&painter);
        DrawPrimitives(dc, world);
    }
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    const TOutsideToolRun info = PdfInfo(file);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    EXPECT_TRUE(info.Output.contains(u"Pages:           1"_s)) << info.Output.toStdString();
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // The primitives contain no lettering. pdftotext still ends a page with a form feed, which
    // trimmed() removes.
    EXPECT_TRUE(text.Output.trimmed().isEmpty());
    TOutsideToolRun raster;
    // The expected size follows from the page: 20 / 25.4 * 96 is 75.6, rounded to 76 pixels.
    const QImage page = PdfPageToImage(file, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    // 20 mm at 96 pixels per inch.
    EXPECT_EQ(page.size(), QSize(76, 76));
    EXPECT_TRUE(ImageMatchesReference(page, u"primitives-pdf"_s));
}

TEST(PrimitivesImage, AnSvgDrawingChecksWithTheTools)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"primitives.svg"_s);
    {
        QSvgGenerator generator;
        generator.setFileName(file);
        // 254 dots per inch are 10 per millimetre, so 200 units are 20 mm, the same size as the
        // PDF page.
        generator.setResolution(254);
        generator.setSize(QSize(200, 200));
        // The view box equals the size, so one SVG user unit is one generator unit and the drawing
        // is not scaled again.
        generator.setViewBox(QRect(0, 0, 200, 200));
        QPainter painter(&generator);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_SVG, generator.resolution(), 200, 200, {});
        TWO_DeviceContext dc(&painter);
        DrawPrimitives(dc, world);
    }
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(file)));
    TOutsideToolRun raster;
    const QImage image = SvgToImage(file, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    // The rendered SVG is laid on opaque white, so any transparent parts are compared as white
    // paper.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, so the image is finished before it is
    // compared.
    QPainter(&flat).drawImage(0, 0, image);
    EXPECT_TRUE(ImageMatchesReference(flat, u"primitives-svg"_s));
}

} // namespace
