/*
 * Draws a grid of rotated and aligned words once into a QImage and once into a PDF, and compares
 * both pictures with stored references. One drawing function serves both targets through
 * TWO_DeviceContext and TWO_System, so a difference comes from the target and not from the scene.
 * The PDF path also runs outside tools on the written file to check its structure, find its words
 * and measure a word's box. That box is then held against the width the font itself reports.
 */
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TextImageTestDetail {

// In tenths of a millimetre. DrawTexts spaces its grid by 320 and 250, which gives five columns
// and four rows on exactly this page, so change both together.
constexpr int32_t PageWidth = 1600;
constexpr int32_t PageHeight = 1000;
// The loops below count to 5 and 4 as literals; an entry added here or in Alignments is not drawn
// until they change too.
constexpr uint16_t Angles[] = {0, 450, 900, 1800, 2700};
// Left/top, centre/top, right/bottom, left on the base line.
constexpr uint16_t Alignments[] = {0, 6, 10, 24};

// The word written at one angle and alignment.
QString Word(int angle, int alignment)
{
    // Both arguments are indexes, not the values from the tables: Word(2, 1) is "Clay2". This
    // keeps all twenty words different, so a search for one cannot hit another.
    static const char16_t* const names[] = {u"Sand", u"Clay", u"Silt", u"Peat"};
    return QString::fromUtf16(names[alignment]) + QString::number(angle);
}

// Every angle in a column, every alignment in a row, each word at a reference point marked by a
// small cross, every second one opaque on yellow.
void DrawTexts(TWO_DeviceContext& dc, const TWO_System& world)
{
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontSize(10);
    // Red sits in the low byte: 0x80FFFF is the light yellow, and the pen's 0x0000FF below is red.
    font->SetFontColor(0x800000);
    font->SetBackColor(0x80FFFF);
    for (int a = 0; a < 5; ++a) {
        for (int k = 0; k < 4; ++k) {
            // Reference points lie in the middle of their cells: x runs 160, 480 up to 1440, y
            // runs 125, 375, 625, 875.
            const int32_t x = 160 + a * 320;
            const int32_t y = 125 + k * 250;
            dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, 0x0000FF));
            world.Line(dc, x - 15, y, x + 16, y);
            world.Line(dc, x, y - 15, x, y + 16);
            font->SetFontAngle(Angles[a]);
            font->SetTextAlign(Alignments[k]);
            font->SetTransparent((a + k) % 2 == 0);
            font->SelectFont(&world, dc, true, false);
            font->DrawText(dc, world.ConWX(x), world.ConWY(y), Word(a, k));
            font->ReleaseFont(dc);
        }
    }
}

// The size follows from the page: 160 / 25.4 * 96 = 604.7 gives 605 pixels, 100 / 25.4 * 96 =
// 377.95 gives 378.
QImage RasterTexts()
{
    // 160 x 100 mm at 96 pixels per inch.
    QImage image(605, 378, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the comparison would depend on
    // leftover memory.
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System world =
        PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, image.rect());
    TWO_DeviceContext dc(&painter);
    DrawTexts(dc, world);
    return image;
}

// Returns a path inside the folder. QTemporaryDir removes its content when destroyed, so the
// caller must keep the folder alive while it reads the file.
QString WritePdf(const QTemporaryDir& folder,
                 const std::function<void(TWO_DeviceContext&, const TWO_System&)>& draw)
{
    const QString file = folder.filePath(u"texts.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(PageWidth, PageHeight);
    job.BeginDoc();
    const TWO_System world =
        PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), PageWidth, PageHeight, {});
    {
        // The inner block ends the device context, which was built on the job's canvas, before
        // EndDoc finishes the document.
        TWO_DeviceContext dc(job.Canvas());
        draw(dc, world);
    }
    job.EndDoc();
    return file;
}

TEST(TextImage, AnglesAndAlignmentsMatchOnARaster)
{
    EXPECT_TRUE(ImageMatchesReference(RasterTexts(), u"texts"_s));
}

TEST(TextImage, AnglesAndAlignmentsMatchThroughPdfAndEveryWordIsText)
{
    QTemporaryDir folder;
    const QString file = WritePdf(folder, &DrawTexts);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    // Stops here on failure, because without a rendered page the comparison below would say
    // nothing about the drawing.
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"texts-pdf"_s));
    const TOutsideToolRun text = RunOutsideTool(u"pdftotext"_s, {u"-raw"_s, file, u"-"_s});
    ASSERT_TRUE(OutsideToolSucceeded(text));
    QString words = text.Output;
    // The tool may split rotated words over several lines or put gaps between letters; with all
    // white space gone, "Sand2" is still found.
    words.remove(QRegularExpression(u"\\s"_s));
    for (int a = 0; a < 5; ++a)
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(words.contains(Word(a, k))) << Word(a, k).toStdString() << "\n"
                                                    << text.Output.toStdString();
}

TEST(TextImage, ATextHasTheSameWidthOnTheScreenAndInA1200DpiPdf)
{
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontSize(10);
    const TWO_System page = TWO_System::CreatePage(PageWidth, PageHeight);
    int32_t measuredY = 0;
    int32_t measuredX = 0;
    // The height comes back before the width.
    font->GetTextExtend(&page, u"Text"_s, measuredY, measuredX);
    QTemporaryDir folder;
    const QString file = WritePdf(folder, [&font](TWO_DeviceContext& dc, const TWO_System& world) {
        font->SelectFont(&world, dc, true, false);
        font->DrawText(dc, 200, 200, u"Text"_s);
        font->ReleaseFont(dc);
    });
    const TOutsideToolRun boxes = RunOutsideTool(u"pdftotext"_s, {u"-bbox"_s, file, u"-"_s});
    ASSERT_TRUE(OutsideToolSucceeded(boxes));
    // Group 1 is the left edge and group 2 the right edge of the first word, both in points.
    const QRegularExpressionMatch word =
        QRegularExpression(u"<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""_s)
            .match(boxes.Output);
    ASSERT_TRUE(word.hasMatch()) << boxes.Output.toStdString();
    // Points to page units (tenths of a millimetre).
    const double drawn = (word.captured(2).toDouble() - word.captured(1).toDouble()) * 254.0 / 72.0;
    EXPECT_NEAR(drawn, measuredX, 1.0);
    EXPECT_NEAR(word.captured(1).toDouble() * 254.0 / 72.0, 200.0, 1.0);
    // The same text on a 96-dpi screen page measures the same.
    const TWO_System screen(0, PageHeight, PageWidth, 0, 0, 378, 605, 0, true, Center);
    int32_t screenY = 0;
    int32_t screenX = 0;
    font->GetTextExtend(&screen, u"Text"_s, screenY, screenX);
    // One pixel at 96 dpi is 254 / 96 = 2.65 units, so a tolerance of 3 allows for rounding to
    // about one pixel.
    EXPECT_NEAR(screenX, measuredX, 3);
}

} // namespace TextImageTestDetail
