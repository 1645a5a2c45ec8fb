/*
 * Draws one sheet of four picture files, each in four ways, to a raster image, a PDF page and an
 * SVG file, and compares every result with a stored reference image. The tests differ only in the
 * destination they prepare; the sheet takes the device context and the world from them and draws
 * in page units. The PDF and SVG files have to be closed before the outside tools check and render
 * them, so their drawing stands in a block of its own.
 */
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace PictureImageTestDetail {

// The page is exactly four cells wide and four high: 4 x 400 = 1600 and 4 x 250 = 1000.
constexpr int32_t PageWidth = 1600;
constexpr int32_t PageHeight = 1000;
constexpr int32_t CellWidth = 400;
constexpr int32_t CellHeight = 250;

// Columns: aspect kept, stretched, white transparent, combined (AND) with a hatch beneath.
enum TColumn
{
    // DrawSheet casts its column number 0 to 3 to these values, so their order is the order on the
    // sheet.
    ColumnAspect,
    ColumnStretched,
    ColumnTransparentWhite,
    ColumnAndOverHatch,
};

// Only the stretched column gives up the aspect, so both transparent columns keep it too. The
// picture is prepared last, when file and options are set.
std::unique_ptr<TWClass_Picture> PictureOf(const QString& fixture, TColumn column)
{
    auto picture = TW_Borlex::CreateRoot<TWClass_Picture>();
    picture->PictureDataSource()->NewPictureFromFile(QStringLiteral(BORLEX_FIXTURES_DIR "/pictures/") +
                                                     fixture);
    TWClass_PictureDrawOptions* options = picture->PictureDrawOptions();
    options->SetKeepAspect(column != ColumnStretched);
    options->SetTransparentByColor(column == ColumnTransparentWhite);
    options->SetTransparent(column == ColumnAndOverHatch);
    picture->PreparePicture();
    return picture;
}

void DrawHatch(TWO_DeviceContext& dc, const TWO_System& world, const TWRect& r)
{
    // In a cell from 1220 to 1580 the lines stand at 1230, 1255 and so on up to 1555, 14 in all.
    dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 3, 0x00A000));
    for (int32_t x = r.Left + 10; x < r.Right; x += 25)
        world.Line(dc, x, r.Top, x, r.Bottom);
}

// PNG, JPEG, EMF and WMF in rows, the four ways of drawing in columns, each cell framed grey
// and filled light yellow (the columns with the background showing through).
void DrawSheet(TWO_DeviceContext& dc, const TWO_System& world)
{
    const QString fixtures[] = {u"pattern.png"_s, u"pattern.jpg"_s, u"rect.emf"_s, u"rect.wmf"_s};
    TWL_DrawOptions options;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // A margin of 20 units on each side: row 1, column 2 gives {820, 270, 1180, 480}.
            const TWRect cell{column * CellWidth + 20, row * CellHeight + 20, (column + 1) * CellWidth - 20,
                              (row + 1) * CellHeight - 20};
            dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, 0x808080));
            // Red is the lowest byte of a colour, which makes 0xC0FFFF light yellow and not light
            // cyan.
            dc.SetBrush(TWO_Brush(TWO_BrushStyle::Solid, 0xC0FFFF));
            world.Rectangle(dc, cell);
            // The hatch goes over the fill but under the picture, which is then combined with it.
            if (column == ColumnAndOverHatch)
                DrawHatch(dc, world, cell);
            auto picture = PictureOf(fixtures[row], TColumn(column));
            EXPECT_TRUE(picture->WorldDrawDC(world, dc, options, cell)) << row << ' ' << column;
        }
    }
}

QImage RasterSheet()
{
    // A page unit is a tenth of a millimetre, so 160 x 100 mm at 96 dpi come to 605 x 378 pixels.
    QImage image(605, 378, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System world =
        PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, image.rect());
    TWO_DeviceContext dc(&painter);
    DrawSheet(dc, world);
    return image;
}

TEST(PictureImage, RasterAndMetafilePicturesMatchOnARaster)
{
    EXPECT_TRUE(ImageMatchesReference(RasterSheet(), u"pictures"_s));
}

TEST(PictureImage, ThePdfChecksAndItsRenderingMatches)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"pictures.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(PageWidth, PageHeight);
    job.BeginDoc();
    {
        const TWO_System world =
            PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), PageWidth, PageHeight, {});
        TWO_DeviceContext dc(job.Canvas());
        DrawSheet(dc, world);
    }
    // The file is complete only from here on; the device context has already gone with the block
    // above.
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"pictures-pdf"_s));
}

TEST(PictureImage, TheSvgChecksAndItsRenderingMatches)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"pictures.svg"_s);
    {
        QSvgGenerator generator;
        generator.setFileName(file);
        // At 254 dpi one SVG unit is a tenth of a millimetre, the same as a page unit.
        generator.setResolution(254);
        generator.setSize(QSize(PageWidth, PageHeight));
        generator.setViewBox(QRect(0, 0, PageWidth, PageHeight));
        QPainter painter(&generator);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_SVG, generator.resolution(), PageWidth, PageHeight, {});
        TWO_DeviceContext dc(&painter);
        DrawSheet(dc, world);
    }
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(file)));
    TOutsideToolRun raster;
    const QImage image = SvgToImage(file, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    // The rendered SVG may have transparent pixels, so it is laid on white before the comparison.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    EXPECT_TRUE(ImageMatchesReference(flat, u"pictures-svg"_s));
}

} // namespace PictureImageTestDetail
