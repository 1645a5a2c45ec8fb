/*
 * Checks how a graphic is cut into print tiles and how its pages then reach a printer, a PDF file,
 * a bitmap or the clipboard. Most tests build a TPrintLayout, whose page element writes a line
 * into a journal for each drawing, print it, and compare the journal with the calls and sheets the
 * target recorded. With PrintGraph the test opens and closes the job itself through BeginDoc and
 * EndDoc, while PrintGraphFile sets the paper and runs the whole job. Page and paper sizes are in
 * tenths of a millimetre.
 */
#include "TTestPageElement.h"
#include "TW_FakePrintTarget.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/model/TBorlexMemoryClipboard.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/output/TGraphicPrintTiles.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "gui/TBorlexPrinter.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicPrintTestDetail {

// A layout of the pages, each page of width x height, with the page element at (100, 100).
struct TPrintLayout
{
    // The page size is set before the element is placed, and SetGRLPagesC comes last, once size,
    // page count and position are all in place. The defaults give one A4 page upright, 210 x 297
    // mm.
    explicit TPrintLayout(int32_t pages, int32_t width = 2100, int32_t height = 2970)
    {
        Graphic->SetIsLayout(true);
        Graphic->Page()->GetPageParams()->SetPageSizeX(width);
        Graphic->Page()->GetPageParams()->SetPageSizeY(height);
        Element = Graphic->GraphicObjects()->AddClassToCollection<TTestPageElement>();
        Element->Pages = pages;
        // The element keeps the address of this object's journal, so a layout has to stay where it
        // was built; moving it would leave the element writing into the old one.
        Element->Journal = &Journal;
        Element->Basic()->SetXPos(100);
        Element->Basic()->SetYPos(100);
        Graphic->SetGRLPagesC();
    }
    // The pages drawn, in order.
    QList<int> DrawnPages() const
    {
        QList<int> pages;
        // Takes the number before the first colon. A page spread over several tiles appears once
        // per tile, and repeated copies appear again, so the list shows drawings and not distinct
        // pages.
        for (const QString& line : Journal)
            pages << line.section(u':', 0, 0).toInt();
        return pages;
    }

    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Not owned here: the element lives in the graphic's object collection and is gone with it.
    TTestPageElement* Element = nullptr;
    // Each line reads like "1: 0 2770 2100 5640": the page number, then left, top, right and
    // bottom of the world area drawn.
    QStringList Journal;
};

// Builds printer data in which one page unit equals one device unit, because the printable size is
// entered both as HS/VS and as HR/VR. The margin is split evenly: a width of 2100 with 2000
// printable gives an offset of 50.
TEPR_PrinterParams Paper(int32_t width, int32_t height, int32_t printableWidth, int32_t printableHeight)
{
    TEPR_PrinterParams params;
    params.PrinterHF = width;
    params.PrinterVF = height;
    params.PrinterHS = printableWidth;
    params.PrinterVS = printableHeight;
    params.PrinterHR = printableWidth;
    params.PrinterVR = printableHeight;
    params.PrinterVX = (width - printableWidth) / 2;
    params.PrinterVY = (height - printableHeight) / 2;
    return params;
}

// The world tops of the tiles, in millimetres.
QList<int> TileTopsMM(const std::vector<TGraphicPrintTile>& tiles)
{
    QList<int> tops;
    // Tops are held in tenths of a millimetre, so 2770 becomes 277.
    for (const TGraphicPrintTile& tile : tiles)
        tops << qRound(tile.WorldTop / 10);
    return tops;
}

} // namespace GraphicPrintTestDetail

using namespace GraphicPrintTestDetail;

TEST(GraphicPrintTiles, PagesAreTiledOnlyWhereTheyExceedThePaperInWholeMillimetres)
{
    struct TCase
    {
        const char* Name;
        TEPR_PrinterParams Params;
        int32_t PageWidth;
        int32_t PageHeight;
        int32_t Overlap;
        QList<int> TopsMM;
        int Columns;
    };
    // Tiles advance by the printable size less the overlap. For 10000 on 2870 with overlap 100 the
    // step is 2770: three tiles would end at 5540 + 2870 = 8410, so a fourth starts at 8310. In
    // the last case two columns would end at 1900 + 2000 = 3900, short of 4300, hence three
    // columns of three rows.
    const TCase cases[] = {
        // The paper height computes to 0.1 mm less than the page: still one sheet.
        {"A4 on paper 0.1 mm short", Paper(2100, 2969, 2000, 2869), 2100, 2970, 100, {0}, 1},
        {"1000 mm on 287 of 297 mm", Paper(2100, 2970, 2000, 2870), 2100, 10000, 100, {0, 277, 554, 831}, 1},
        {"no overlap", Paper(2100, 2970, 2000, 2870), 2100, 10000, 0, {0, 287, 574, 861}, 1},
        {"wide and high",
         Paper(2100, 2970, 2000, 2870),
         4300,
         6000,
         100,
         {0, 277, 554, 0, 277, 554, 0, 277, 554},
         3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto tiles = TGraphicPrintTiles::Compute(c.Params, c.PageWidth, c.PageHeight, c.Overlap, {});
        EXPECT_EQ(TileTopsMM(tiles), c.TopsMM);
        // Total tiles divided by rows per column: 9 / (9 / 3) = 3. The lower bound of 1 keeps the
        // divisor from becoming zero if a case lists fewer tops than columns.
        EXPECT_EQ(int(tiles.size()) / std::max<qsizetype>(c.TopsMM.size() / c.Columns, 1), c.Columns);
        // A lone tile shows the page whole and needs no clipping; with several, each must cut off
        // what belongs to its neighbours.
        EXPECT_EQ(tiles.front().Clipped, tiles.size() > 1);
    }
    // Tiles map the printable size onto the whole printable area, column by column.
    const auto tiles = TGraphicPrintTiles::Compute(Paper(2100, 2970, 2000, 2870), 4300, 6000, 100, {});
    // With three rows per column, index 3 is the top tile of the second column. It starts at 2000
    // - 100 = 1900 and takes the full printable width, up to 3900.
    EXPECT_EQ(tiles[3].WorldLeft, 1900);
    EXPECT_EQ(tiles[3].WorldRight, 3900);
    EXPECT_EQ(tiles[3].Device, QRect(0, 0, 2000, 2870));
}

TEST(GraphicPrintTiles, ASmallPageIsCentredOnThePaper)
{
    // Printable area 50 units inside the paper edge; device origin at the printable area.
    const auto tiles = TGraphicPrintTiles::Compute(Paper(2100, 2970, 2000, 2870), 1000, 1500, 100, {});
    // Fatal on purpose, as the lines below index the first tile.
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_FALSE(tiles[0].Clipped);
    // Left edge (2100 - 1000) / 2 = 550 from the paper edge, so 500 from the printable area.
    EXPECT_EQ(tiles[0].Device.left(), 500);
    EXPECT_EQ(tiles[0].Device.width(), 1000);
    // 735 from the paper edge, less the margin of 50, gives 685.
    EXPECT_EQ(tiles[0].Device.top(), (2970 - 1500) / 2 - 50);
    EXPECT_EQ(tiles[0].WorldLeft, 0);
    EXPECT_EQ(tiles[0].WorldRight, 1000);
}

TEST(GraphicPrintTiles, APaperWithoutSizeRaises2799InsteadOfDividing)
{
    const TEPR_PrinterParams none;
    try {
        TGraphicPrintTiles::Compute(none, 2100, 2970, 100, u"printer"_s);
        // FAIL records the failure and returns from the test; it throws nothing the handler below
        // could catch by mistake.
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 2799);
    }
}

TEST(GraphicPrint, ThePageRangeIsClampedToTheDocument)
{
    struct TCase
    {
        int32_t Begin;
        int32_t End;
        QList<int> Pages;
    };
    // A begin of 0 or less means the first page and an end of 0 the last. A begin of 5 is drawn
    // back to page 3, an end beyond the document to its last page, and an end before the begin (2,
    // 1) still prints the begin page.
    const TCase cases[] = {
        {0, 0, {1, 2, 3}}, {5, 0, {3}}, {-1, 1000000000, {1, 2, 3}}, {2, 1, {2}}, {2, 3, {2, 3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(u"%1 .. %2"_s.arg(c.Begin).arg(c.End).toStdString());
        // Each case needs a fresh layout, since printing moves the active page and the journal
        // only grows.
        TPrintLayout layout(3);
        TW_FakePrintTarget printer;
        printer.DlgBegPage = c.Begin;
        printer.DlgEndPage = c.End;
        printer.DlgPageCopies = 1;
        printer.BeginDoc();
        layout.Graphic->PrintGraph(printer);
        printer.EndDoc();
        EXPECT_EQ(layout.DrawnPages(), c.Pages);
        EXPECT_EQ(printer.Sheets(), c.Pages.size());
        // The active page stays on the last printed page.
        EXPECT_EQ(layout.Graphic->GetActiveGraphPage(), c.Pages.back());
    }
}

TEST(GraphicPrint, CopiesRepeatThePagesWithoutATrailingEmptySheet)
{
    struct TCase
    {
        int32_t Copies;
        int DriverCopies;
        int Sheets;
        // The page counter rises by the pages of one round, not by the sheets: two copies of two
        // pages use 4 sheets but take it from 1 to 3.
        int PrintPageRise;
    };
    // Two pages; the driver making the copies itself means one round here; no copies print once.
    const TCase cases[] = {{2, 1, 4, 2}, {1, 1, 2, 2}, {3, 3, 2, 2}, {0, 1, 2, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Copies);
        TPrintLayout layout(2);
        TW_FakePrintTarget printer;
        printer.DlgPageCopies = c.Copies;
        printer.DriverCopies = c.DriverCopies;
        layout.Graphic->W4_ActPrnPage = 1;
        printer.BeginDoc();
        layout.Graphic->PrintGraph(printer);
        printer.EndDoc();
        EXPECT_EQ(printer.Sheets(), c.Sheets);
        // BeginDoc already opens the first sheet, so 4 sheets need 3 page changes. A page change
        // after the last page would eject an empty sheet, which the check on the last call would
        // also catch.
        EXPECT_EQ(printer.Calls.count(u"new page"_s), c.Sheets - 1);
        EXPECT_EQ(printer.Calls.last(), u"end"_s);
        EXPECT_EQ(layout.Graphic->W4_ActPrnPage, 1 + c.PrintPageRise);
    }
}

TEST(GraphicPrint, ALargePageGoesOnTilesThatOverlap)
{
    TPrintLayout layout(1, 2100, 10000);
    TW_FakePrintTarget printer;
    // The printable area is 2000 x 2870. The page is as wide as the paper, so only its height is
    // divided, and each tile still covers the whole page width of 2100.
    printer.SetPaper(2100, 2970, 50);
    printer.DlgPageCopies = 1;
    printer.BeginDoc();
    layout.Graphic->PrintGraph(printer);
    printer.EndDoc();
    // World top and bottom of each tile: 287 mm of printable height, 10 mm overlap.
    EXPECT_EQ(layout.Journal, (QStringList{u"1: 0 0 2100 2870"_s, u"1: 0 2770 2100 5640"_s,
                                           u"1: 0 5540 2100 8410"_s, u"1: 0 8310 2100 11180"_s}));
    EXPECT_EQ(printer.Sheets(), 4);
}

TEST(GraphicPrint, ACancelledJobIsAbortedAndItsFileRemoved)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"print.pdf"_s);
    TPrintLayout layout(3);
    // Reports a cancel as soon as one page has been drawn, so page 1 is printed and page 2 is not
    // begun. The hook is global and refers to the local layout, which is why the previous one is
    // put back right after printing.
    const auto previous = SetUserAbortRequestedHook([&layout] { return layout.Journal.size() >= 1; });
    TBorlexPdfJob job;
    layout.Graphic->PrintGraphFile(job, file, 0, 0, 1);
    SetUserAbortRequestedHook(previous);
    EXPECT_EQ(layout.DrawnPages(), QList<int>{1});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(job.Printing());

    // A cancel during the first copy prints no further copy.
    TPrintLayout copies(2);
    TW_FakePrintTarget fake;
    // The cancel falls after page 1 of the first of three copies: the second page is skipped along
    // with the later rounds, and the job closes with "abort" instead of "end".
    fake.CancelAfterSheets = 1;
    copies.Graphic->PrintGraphFile(fake, QString(), 0, 0, 3);
    EXPECT_EQ(copies.DrawnPages(), QList<int>{1});
    EXPECT_EQ(fake.Calls.last(), u"abort"_s);

    // Uncancelled, the job ends with its file, titled for the system.
    TPrintLayout again(2);
    TW_FakePrintTarget printer;
    again.Graphic->PrintGraphFile(printer, u"out.pdf"_s, 0, 0, 1);
    // The paper is taken from the page size and set before the job begins. Two pages need one page
    // change.
    EXPECT_EQ(printer.Calls, (QStringList{u"paper 2100 x 2970"_s, u"begin"_s, u"new page"_s, u"end"_s}));
    EXPECT_EQ(printer.Title, u"Borlex-System"_s);
    EXPECT_EQ(printer.FileName, u"out.pdf"_s);
    EXPECT_EQ(again.Graphic->W4_ActPrnPage, 3);
}

TEST(GraphicPrint, APageWithoutSizeGives2799AndNoFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"print.pdf"_s);
    // PrintGraphFile takes the paper from the page, so a page of 0 x 0 yields a paper without
    // size.
    TPrintLayout layout(1, 0, 0);
    TBorlexPdfJob job;
    try {
        layout.Graphic->PrintGraphFile(job, file, 0, 0, 1);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 2799);
    }
    EXPECT_FALSE(QFile::exists(file));
    // A device reporting no paper fails the same way, and the job is aborted.
    TPrintLayout other(1);
    TW_FakePrintTarget printer;
    printer.SetPaper(0, 0, 0);
    printer.DlgPageCopies = 1;
    printer.BeginDoc();
    EXPECT_THROW(other.Graphic->PrintGraph(printer), EBorlexError);
}

TEST(GraphicPrint, ASeriesNumbersItsPagesOnAndTheDocumentCounterGoesBack)
{
    TPrintLayout layout(3);
    TW_FakePrintTarget printer;
    printer.DlgPageCopies = 1;
    printer.BeginDoc();
    // Takes the first number of the series and returns the next free one: 5 + 3 pages = 8. The
    // second call below continues from there through its reference parameter and leaves 11. Both
    // put W4_ActPrnPage back to 1, so a series does not shift the document's own numbering.
    EXPECT_EQ(layout.Graphic->PrintLayoutPrintPageNumber(printer, 5), 8);
    EXPECT_EQ(layout.Graphic->W4_ActPrnPage, 1);
    int32_t number = 8;
    layout.Graphic->PrintGraphPrintPage(printer, number);
    EXPECT_EQ(number, 11);
    EXPECT_EQ(layout.Graphic->W4_ActPrnPage, 1);
}

TEST(GraphicPrint, TheDIN4022PlaceholderPrintsNothingButSaysSo)
{
    TPrintLayout layout(2);
    // The name after the colon has to turn up in the message, so that the user learns which form
    // was not printed.
    layout.Graphic->SetDescription(u"System Print DIN4022:Schichtenverzeichnis"_s);
    TW_FakePrintTarget printer;
    printer.DlgPageCopies = 1;
    printer.BeginDoc();
    layout.Graphic->PrintGraph(printer);
    EXPECT_TRUE(layout.Journal.isEmpty());
    ASSERT_EQ(layout.Graphic->ExceptionStack.size(), 1);
    EXPECT_TRUE(layout.Graphic->ExceptionStack[0].contains(u"Schichtenverzeichnis"_s));
}

TEST(GraphicPrint, TheSystemPrintFrameBitmapLeavesTheFrameOut)
{
    const TW_GraphicPalettesScope palettes;
    TPrintLayout layout(1);
    TWClass_Graphic& graphic = *layout.Graphic;
    const int32_t frameLayer = graphic.LAYER_SetOrAdd(0, u"system print frame"_s, -1);
    ASSERT_GT(frameLayer, 0);
    graphic.Layers()->CreateVisTab();
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    frame->SetElementPosition(0, 0, 1000, 500);
    frame->Basic()->SetElementName(u"System Print Frame"_s);
    frame->Basic()->SetLayer(uint8_t(frameLayer));
    // The lowest byte of a colour value is red, so this is the red the pixel search below looks
    // for.
    frame->GetSignOutLine()->SetSolidSingleColor(0x0000FF);
    // The resolution is the width of the bitmap; the height follows the frame's proportions: 400 *
    // 500 / 1000 = 200.
    graphic.PrintFrameResolution = 400;
    const QImage image = graphic.CreateSystemPrintFrameBitmap(TWRect{0, 0, 1000, 500});
    EXPECT_EQ(image.size(), QSize(400, 200));
    // The frame is not drawn, the page element is (its grey box).
    bool red = false, grey = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // White has a green part of 255 and so does not count as red. Grey is matched exactly,
            // as it comes from a plain filled box.
            red = red || (c.red() > 200 && c.green() < 50);
            grey = grey || c == QColor(0xC0, 0xC0, 0xC0);
        }
    }
    EXPECT_FALSE(red);
    EXPECT_TRUE(grey);
    // The frame has to keep its layer assignment once the bitmap is made.
    EXPECT_EQ(frame->Basic()->Layer(), frameLayer);
}

TEST(GraphicPrint, TheSystemPrintFrameGoesToTheClipboardAndTheGroupComesBack)
{
    const TW_GraphicPalettesScope palettes;
    TBorlexMemoryClipboard clipboard;
    // Declared after the clipboard it refers to, so it ends first.
    const TBorlexClipboardScope scope(clipboard);
    TPrintLayout layout(1);
    TWClass_Graphic& graphic = *layout.Graphic;
    auto* group = graphic.GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
    group->SetElementPosition(1500, 2000, 300, 200);
    group->Basic()->SetElementName(u"system print frame group"_s);
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    frame->SetElementPosition(100, 100, 1000, 500);
    graphic.PrintFrameResolution = 400;

    // Not a rectangle: nothing happens.
    graphic.PrintSystemFrame(group);
    EXPECT_FALSE(clipboard.HasFormat(u"image/png"_s));

    graphic.PrintSystemFrame(frame);
    const QImage picture = QImage::fromData(clipboard.GetData(u"image/png"_s), "PNG");
    EXPECT_EQ(picture.size(), QSize(400, 200));
    // The position was given as left, top, width and height, the rectangle holds edges: 1500 + 300
    // = 1800 and 2000 + 200 = 2200. The group is back where it started.
    EXPECT_EQ(group->ExtR, (TWRect{1500, 2000, 1800, 2200}));
    // The test never adds this layer; it exists only after PrintSystemFrame has run, bears the
    // group's name and is left hidden.
    const int32_t layer = graphic.LAYER_NumberByName(u"system print frame group"_s);
    ASSERT_GT(layer, 0);
    EXPECT_FALSE(graphic.LAYER_Visible(uint8_t(layer)));
}

TEST(GraphicPrint, ThePrinterOfTheWidgetKitPrintsTheCopiesIntoAFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"printed.pdf"_s);
    TPrintLayout layout(2);
    TBorlexPrinter printer;
    layout.Graphic->PrintGraphFile(printer, file, 0, 0, 2);
    // Copies follow one another as complete sets, 1 2 1 2, not 1 1 2 2.
    EXPECT_EQ(layout.DrawnPages(), (QList<int>{1, 2, 1, 2}));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    const TOutsideToolRun info = PdfInfo(file);
    // The line break in the pattern keeps a count such as 40 from matching.
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+4\\n"_s))) << info.Output.toStdString();
    const TOutsideToolRun text = PdfToText(file);
    // Shows that the page label is written as real text, which a reader can extract, and not as a
    // drawing.
    EXPECT_TRUE(text.Output.contains(u"Page 2"_s)) << text.Output.toStdString();
}

TEST(GraphicPrint, ThePageStretchesOrFitsIntoADeviceRectangle)
{
    TPrintLayout layout(1);
    TWClass_Graphic& graphic = *layout.Graphic;
    EXPECT_EQ(graphic.GetFullPageRect(), (TWRect{0, 0, 2100, 2970}));
    const TWRect fitted = graphic.GetFittedGraphicRect(0, 0, 1000, 1000);
    EXPECT_EQ(fitted.Bottom - fitted.Top, 1000);
    // The height decides the scale: 1000 / 2970 * 2100 = 707. The rest is shared between both
    // sides, so left and right edge add up to 1000, give or take one unit of rounding.
    EXPECT_NEAR(fitted.Right - fitted.Left, 707, 1);
    EXPECT_NEAR(fitted.Left + fitted.Right, 1000, 1);

    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished before the pixels are
        // read.
        QPainter painter(&image);
        TWL_DrawOptions options;
        graphic.StretchDraw(painter, options, false, image.rect());
    }
    // Stretched: the whole page onto the whole rectangle.
    EXPECT_EQ(layout.Journal, QStringList{u"1: 0 0 2100 2970"_s});
    // World point (150, 150) lies at pixel (21, 20); five more give (26, 25), inside the box whose
    // corner at (100, 100) falls on pixel (14, 13).
    EXPECT_EQ(image.pixelColor(150 * 300 / 2100 + 5, 150 * 400 / 2970 + 5), QColor(0xC0, 0xC0, 0xC0));
    const TWO_System fit = graphic.InitStretchDraw(QRect(0, 0, 1000, 1000), true);
    // Fitting uses one scale for both axes; the vertical one may be negative, so only its size is
    // compared.
    EXPECT_NEAR(fit.WorldXS, fit.WorldYS < 0 ? -fit.WorldYS : fit.WorldYS, 1e-9);
}
