// A sheet of the default fill signs drawn by the pattern fill engine, as a raster picture, a PDF
// page and an SVG drawing.
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SignSheetImageTestDetail {

// Draws one sheet of 30 filled boxes through three kinds of output and compares each with its own
// stored reference picture. DrawSheet builds the fills from the default library and sees only a
// device context and a world, so the drawing code is the same for raster, PDF and SVG. Each test
// prepares the world for its destination, lets the painter or job finish, and only then reads the
// result. PDF and SVG files are first checked and turned into pictures by outside tools.
constexpr int32_t BoxW = 150;
constexpr int32_t BoxH = 120;
constexpr int32_t Columns = 6;
// Six columns by five rows give exactly the 30 boxes that DrawSheet fills; one more fill would
// fall below the sheet.
constexpr int32_t Rows = 5;
// This gives 6 * 160 + 10 = 970 units, and the height is 5 * 130 + 10 = 660, so a margin of 10
// surrounds every box.
constexpr int32_t SheetW = Columns * (BoxW + 10) + 10;
constexpr int32_t SheetH = Rows * (BoxH + 10) + 10;

std::unique_ptr<TWClass_SignLib> DefaultSigns()
{
    QFile file(u":/syslib/BRLXDEF.SGN"_s);
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    if (file.open(QIODevice::ReadOnly))
        library->LoadFromBytes(file.readAll());
    return library;
}

TDrawSign Single(const TWClass_SignLib& library, int32_t number)
{
    TDrawSign sign;
    sign.Reset();
    sign.MainSign[0] = TSignQ{number, 1};
    sign.MainSignC = 1;
    // For a number that is not in the library the colours stay as Reset left them.
    if (const TWClass_BasicSign* s = library.GetSignByNumber(number)) {
        sign.BackColor = s->BKColor();
        sign.SignColor = s->SYColor();
    }
    return sign;
}

// The 25 signs one by one, then: sand dominant over gravel, peat dominant over sand (a medium
// sign), clay with silt as sub sign, sand with two additional signs, and sand with gravel
// transparent over a grey field.
void DrawSheet(TWO_DeviceContext& dc, const TWO_System& world)
{
    const auto library = DefaultSigns();
    std::vector<TDrawSign> fills;
    for (int32_t n = 1; n <= 25; ++n)
        fills.push_back(Single(*library, n));
    // Sand is sign 5 and gravel sign 1. MainSignC has to be raised together with the second entry,
    // since it tells how many entries are in use.
    TDrawSign mix = Single(*library, 5);
    mix.MainSign[0].Quantity = 2;
    mix.MainSign[1] = TSignQ{1, 4};
    mix.MainSignC = 2;
    fills.push_back(mix);
    TDrawSign medium = Single(*library, 11);
    medium.MainSign[0].Quantity = 2;
    medium.MainSign[1] = TSignQ{5, 4};
    medium.MainSignC = 2;
    fills.push_back(medium);
    TDrawSign sub = Single(*library, 10);
    // The sub sign has a field of its own, so MainSignC stays at 1.
    sub.SubSign = TSignQ{9, 1};
    fills.push_back(sub);
    TDrawSign adds = Single(*library, 5);
    adds.AddSign[0] = 17;
    adds.AddSign[1] = 18;
    adds.AddSignC = 2;
    fills.push_back(adds);
    // A copy of the first mixture, so the two boxes differ only in transparency and the grey
    // field.
    TDrawSign transparent = mix;
    transparent.Transparent = true;
    fills.push_back(transparent);

    for (size_t i = 0; i < fills.size(); ++i) {
        // Boxes run row by row: fill 29 is in column 5 of row 4, at x = 810 and y = 530, and ends
        // at 960 and 650, 10 units inside the sheet.
        const int32_t x = 10 + int32_t(i % Columns) * (BoxW + 10);
        const int32_t y = 10 + int32_t(i / Columns) * (BoxH + 10);
        // The grey field has to be drawn before the fill to show through it; the null pen keeps it
        // without an outline.
        if (fills[i].Transparent) {
            dc.SetPen(TWO_Pen(TWO_PenStyle::Null, 0, 0));
            dc.SetBrush(TWClass_BrushStylePalette::CreateSolidBrush(0xA0A0A0));
            world.Rectangle(dc, x, y, x + BoxW, y + BoxH);
        }
        library->FillWithHatch(&dc, world, QRegion(x, y, BoxW, BoxH), fills[i], false, false, 0, 1, BoxW,
                               nullptr);
        // The frame comes after the fill so that the pattern cannot cover it, and the hollow brush
        // leaves the fill visible.
        dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, 0x000000));
        dc.SetBrush(TWClass_BrushStylePalette::CreateHollowBrush());
        world.Rectangle(dc, x, y, x + BoxW, y + BoxH);
    }
}

QImage OnWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, so the picture is no longer being painted on
    // when it is returned. Transparent parts of the source become white.
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

// 96 dpi: 254 page units are 96 pixels.
const QSize SheetPixels(Ext_RoundEven32(SheetW * 96 / 254.0), Ext_RoundEven32(SheetH * 96 / 254.0));

} // namespace SignSheetImageTestDetail

using namespace SignSheetImageTestDetail;

TEST(SignSheetImage, TheDefaultSignsMatchOnARaster)
{
    const TW_GraphicPalettesScope palettes;
    QImage image(SheetPixels, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    {
        // The block ends the painter before the picture is compared.
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, SheetW, SheetH, image.rect());
        TWO_DeviceContext dc(&painter);
        DrawSheet(dc, world);
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"sign-sheet"_s));
}

TEST(SignSheetImage, TheDefaultSignsMatchThroughAPdfPage)
{
    const TW_GraphicPalettesScope palettes;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"signs.pdf"_s);
    {
        TBorlexPdfJob job;
        job.SetFileName(file);
        job.SetTitle(u"Signs"_s);
        job.SetPageParams(SheetW, SheetH);
        job.BeginDoc();
        const TWO_System world =
            PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), SheetW, SheetH, {});
        {
            // The device context ends before EndDoc closes the document whose canvas it uses.
            TWO_DeviceContext dc(job.Canvas());
            DrawSheet(dc, world);
        }
        job.EndDoc();
    }
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    // The picture is of use only if the tool succeeded, so the test stops here otherwise.
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_EQ(page.width(), SheetPixels.width());
    EXPECT_TRUE(ImageMatchesReference(OnWhite(page), u"sign-sheet-pdf"_s));
}

TEST(SignSheetImage, TheDefaultSignsMatchAsSvg)
{
    const TW_GraphicPalettesScope palettes;
    QTemporaryDir folder;
    const QString file = folder.filePath(u"signs.svg"_s);
    {
        QSvgGenerator generator;
        generator.setFileName(file);
        // One pixel of the rendering per page unit.
        generator.setResolution(254);
        generator.setSize(QSize(SheetW, SheetH));
        generator.setViewBox(QRect(0, 0, SheetW, SheetH));
        // Declared after the generator, the painter is destroyed first, which completes the
        // drawing before the file is read.
        QPainter painter(&generator);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_SVG, generator.resolution(), SheetW, SheetH, {});
        TWO_DeviceContext dc(&painter);
        DrawSheet(dc, world);
    }
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(file)));
    TOutsideToolRun raster;
    const QImage image = SvgToImage(file, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(OnWhite(image), u"sign-sheet-svg"_s));
}
