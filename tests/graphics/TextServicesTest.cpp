/*
 * Checks how a text element measures, places and draws labels, and how the program's label writer
 * turns labels into text elements of a group. The placement checks pass a null device context and
 * then read the position and size that the call leaves in the label's Basic(), so these must be
 * read before the next call replaces them. TLabels supplies the label, its owner and a page.
 * DrawLabelSheet draws one sheet on the device it is given, and the two image tests compare that
 * sheet on a raster and through a PDF file.
 */
#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TWO_LabelWriter.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TWO_TextLabelWriter.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextParams.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TextServicesTestDetail {

// Centre contains the bit of right, since 6 is 4 + 2, so testing bit 2 alone can't tell the two
// apart. Bottom is a separate bit and combines with either: AlignCentre | AlignBottom is 14. Left
// and top are written as 0.
constexpr uint16_t AlignCentre = 6;
constexpr uint16_t AlignRight = 2;
constexpr uint16_t AlignBottom = 8;

// A graphic with one element that the temporary labels belong to.
struct TLabels
{
    // The order of these members matters: Owner is created inside Graphic, so Graphic must be
    // initialised first, and Label, which is prepared with Owner, is destroyed before Graphic.
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawRectangle* Owner = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawRectangle>());
    std::unique_ptr<TWClass_DrawText> Label = TW_Borlex::CreateRoot<TWClass_DrawText>();
    // Lengths are tenths of a millimetre, so this page is 210 x 297 mm.
    TWO_System Page = TWO_System::CreatePage(2100, 2970);
    TWO_DeviceContext Information{nullptr};

    TLabels()
    {
        auto font = TW_Borlex::CreateRoot<TWClass_Font>();
        font->SetFontSize(10);
        Label->PrepareSimpleText(Owner, 0, font.get());
    }
    // Measures with the label's own font, so the result follows a change of that font.
    // GetTextExtend hands back the height first and the width second.
    int32_t Width(const QString& text)
    {
        int32_t y = 0;
        int32_t x = 0;
        Label->Font()->GetTextExtend(&Page, text, y, x);
        return x;
    }
};

// Counts pixels that differ from pure white at all, so the pale edges of antialiased text count
// too. The image must have been filled with white beforehand.
qsizetype InkedPixels(const QImage& image)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

TEST(TextServices, AnAlignedLabelPutsTheAlignmentPointOnThePoint)
{
    const struct
    {
        uint16_t Align;
        int Kx, Ky; // 0 the point is the left/top edge, 1 the centre, 2 the right/bottom edge
    } cases[] = {{0, 0, 0},
                 {AlignCentre, 1, 0},
                 {AlignRight, 2, 0},
                 {AlignCentre | AlignBottom, 1, 2},
                 {AlignRight | AlignBottom, 2, 2},
                 {AlignBottom, 0, 2}};
    for (const auto& c : cases) {
        TLabels labels;
        // The font's own alignment must not decide the place: in the first case the box has to
        // begin at 1000, while right alignment would put it at 1000 minus the width.
        labels.Label->Font()->SetTextAlign(AlignRight);
        TWL_DrawOptions options;
        // The point is given as y, then x: 500 down and 1000 across. A null device context
        // suffices because the call is asked to measure only.
        const TWRect rect = labels.Label->AlignedTextOut(nullptr, nullptr, true, u"Depth 12.5 m"_s, 500, 1000,
                                                         false, c.Align, options, labels.Page);
        const TWClass_GraphicBasic& b = *labels.Label->Basic();
        EXPECT_EQ(b.XWide(), labels.Width(u"Depth 12.5 m"_s)) << c.Align;
        // Kx picks the share of the width that lies left of the point. With a width of 101 the
        // centred box would start at 1000 - 50 = 950, as the half is rounded down.
        EXPECT_EQ(b.XPos(), 1000 - (c.Kx == 2 ? b.XWide() : c.Kx == 1 ? b.XWide() / 2 : 0)) << c.Align;
        EXPECT_EQ(b.YPos(), 500 - (c.Ky == 2 ? b.YWide() : 0)) << c.Align;
        EXPECT_EQ(rect.Left, b.XPos());
        EXPECT_EQ(rect.Bottom, b.YPos() + b.YWide());
        // The font keeps its own alignment.
        EXPECT_EQ(labels.Label->Font()->TextAlign(), AlignRight);
    }
}

TEST(TextServices, MeasuringOnlyDrawsNothing)
{
    TLabels labels;
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 700, 700, image.rect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        labels.Label->AlignedTextOut(&dc, nullptr, true, u"Silt"_s, 100, 100, false, 0, options, world);
        // Counted before the drawing call, because afterwards ink from the measuring call could
        // not be told apart.
        EXPECT_EQ(InkedPixels(image), 0);
        labels.Label->AlignedTextOut(&dc, nullptr, false, u"Silt"_s, 100, 100, false, 0, options, world);
        // An empty label writes nothing, not the element's stored text.
        labels.Label->AlignedTextOut(&dc, nullptr, false, QString(), 300, 100, false, 0, options, world);
        labels.Label->PointTextOut(&dc, nullptr, QString(), 500, 100, options, world);
    }
    EXPECT_GT(InkedPixels(image), 0);
    // One unit is 96 / 254 pixel, so y = 100 lands near row 38, y = 300 near row 113 and y = 500
    // near row 189. The real label therefore stays above row 90, and anything drawn for the two
    // empty labels would show below it.
    EXPECT_EQ(InkedPixels(image.copy(0, 90, 300, 210)), 0);
}

TEST(TextServices, ARectangleLabelIsPlacedInsideItsRectangle)
{
    TLabels labels;
    TWL_DrawOptions options;
    const int32_t w = labels.Width(u"Clay"_s);
    // The box spans 100 to 400 across, so its middle is x = 250 and a centred text starts at 250 -
    // w / 2. Without a vertical flag the text begins at the top edge, y = 50.
    labels.Label->RectangleTextOut(nullptr, nullptr, u"Clay"_s, TWRect{100, 50, 400, 350}, false, AlignCentre,
                                   options, labels.Page);
    EXPECT_EQ(labels.Label->Basic()->XPos(), 100 + 150 - w / 2);
    EXPECT_EQ(labels.Label->Basic()->YPos(), 50);
    labels.Label->RectangleTextOut(nullptr, nullptr, u"Clay"_s, TWRect{100, 50, 400, 350}, false,
                                   AlignRight | AlignBottom, options, labels.Page);
    EXPECT_EQ(labels.Label->Basic()->XPos(), 400 - w);
    EXPECT_EQ(labels.Label->Basic()->YPos(), 350 - labels.Label->Basic()->YWide());
    EXPECT_EQ(labels.Label->Font()->TextAlign(), 0);

    // Taken before the next call, which replaces the size kept in Basic().
    const int32_t oneLine = labels.Label->Basic()->YWide();
    labels.Label->RectangleTextOut(nullptr, nullptr, u"Clay with fine sand and some gravel"_s,
                                   TWRect{100, 50, 400, 350}, true, 0, options, labels.Page);
    EXPECT_EQ(labels.Label->Basic()->XWide(), 300);
    EXPECT_GE(labels.Label->Basic()->YWide(), 2 * oneLine);
}

// PointTextOut has no alignment argument and uses the one in the font. The alignment refers to the
// unturned text, which then turns counter-clockwise about the point, so the corner carrying the
// point changes: at 900, a quarter turn, the text's top-left corner becomes the bottom-left corner
// of the box, hence Kx2 = 0 and Ky2 = 2.
TEST(TextServices, ATurnedPointLabelLiesAroundItsPoint)
{
    const struct
    {
        // Angles are tenths of a degree. At 450 the point is expected in the middle of the box
        // although the alignment is right.
        uint16_t Angle, Align;
        int Kx2, Ky2; // the point's place in the box, in halves of its width and height from the left/top
    } cases[] = {{1800, AlignRight | AlignBottom, 0, 0},
                 {1800, 0, 2, 2},
                 {1800, AlignCentre, 1, 2},
                 {900, 0, 0, 2},
                 {900, AlignBottom, 2, 2},
                 {900, AlignRight, 0, 0},
                 {2700, 0, 2, 0},
                 {2700, AlignBottom | AlignRight, 0, 2},
                 {450, AlignRight, 1, 1}};
    for (const auto& c : cases) {
        TLabels labels;
        labels.Label->Font()->SetFontAngle(c.Angle);
        labels.Label->Font()->SetTextAlign(c.Align);
        TWL_DrawOptions options;
        labels.Label->PointTextOut(nullptr, nullptr, u"Level"_s, 700, 1200, options, labels.Page);
        const TWClass_GraphicBasic& b = *labels.Label->Basic();
        EXPECT_EQ(b.XPos(), 1200 - (c.Kx2 == 2   ? b.XWide()
                                    : c.Kx2 == 1 ? b.XWide() / 2
                                                 : 0))
            << c.Angle << " " << c.Align;
        EXPECT_EQ(b.YPos(), 700 - (c.Ky2 == 2   ? b.YWide()
                                   : c.Ky2 == 1 ? b.YWide() / 2
                                                : 0))
            << c.Angle << " " << c.Align;
    }
}

TEST(TextServices, TheTextHeightDependsOnTheFontOnly)
{
    TLabels labels;
    const int32_t height = labels.Label->CalcTextHeight(labels.Information, labels.Page);
    EXPECT_GT(height, 0);
    labels.Label->OutPutText = u"x"_s;
    labels.Label->TextParams()->SetText(u"A\\B\\C"_s);
    EXPECT_EQ(labels.Label->CalcTextHeight(labels.Information, labels.Page), height);
    EXPECT_FALSE(labels.Label->TextParams()->WordBreak());
    labels.Label->Font()->SetFontSize(20);
    EXPECT_GT(labels.Label->CalcTextHeight(labels.Information, labels.Page), height);

    int32_t h = 0;
    int32_t w = 0;
    // Back to the size at which height was measured; otherwise the two-line comparison below would
    // mix two font sizes.
    labels.Label->Font()->SetFontSize(10);
    // Wrapping has a lasting effect: it switches WordBreak on in the label's text parameters. The
    // results come back as height, then width.
    labels.Label->CalcTextExtentionWordBreak(labels.Information, labels.Page, 200,
                                             u"one two three four five"_s, h, w);
    EXPECT_TRUE(labels.Label->TextParams()->WordBreak());
    EXPECT_LE(w, 200);
    EXPECT_GE(h, 2 * height);
}

TEST(TextServices, ATextPlacedByCommandIsFixedAndCalculated)
{
    TLabels labels;
    auto text = TW_Borlex::CreateRoot<TWClass_DrawText>();
    auto* placed = labels.Graphic->Add(std::move(text));
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontSize(14);
    // Alignment and layer are arguments of their own: font is never given AlignBottom, yet the
    // element's font must show it afterwards.
    placed->SetProperties(300, 400, labels.Information, font.get(), AlignBottom, u"Profile A"_s, 2);
    EXPECT_TRUE(placed->IsFixed());
    EXPECT_EQ(placed->Basic()->Layer(), 2);
    EXPECT_EQ(placed->Font()->FontSize(), 14);
    EXPECT_EQ(placed->Font()->TextAlign(), AlignBottom);
    EXPECT_EQ(placed->OutPutText, u"Profile A"_s);
    int32_t y = 0;
    int32_t x = 0;
    font->GetTextExtend(&labels.Page, u"Profile A"_s, y, x);
    EXPECT_EQ(placed->Basic()->XWide(), x);
    EXPECT_EQ(placed->Basic()->YWide(), y);
    EXPECT_TRUE(placed->CalcOK);
}

TEST(TextServices, TheProgramsLabelWriterWritesThroughATextElement)
{
    TLabels labels;
    // The writer is a program-wide setting. Clearing it first makes sure that the one used below
    // comes from InstallProgramWriter.
    TWO_LabelWriter* previous = TWO_LabelWriter::Install(nullptr);
    TWO_TextLabelWriter::InstallProgramWriter();
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    TWO_LabelWriter::Current().WriteLabel(nullptr, group.get(), labels.Page, 3, labels.Owner, 7, 0x0000FF,
                                          u"SW"_s, 250, 310);
    // Put back before the first ASSERT, which leaves the test at once on failure and would
    // otherwise leave the writer installed for later tests.
    TWO_LabelWriter::Install(previous);
    ASSERT_EQ(group->Elements()->Count(), 1);
    const auto* text = static_cast<TWClass_GrfExpText*>(group->Elements()->CollectionItemClass(0));
    EXPECT_EQ(text->Text(), u"SW"_s);
    EXPECT_EQ(text->GrfExpBaseInfo()->Layer(), 3);
    EXPECT_EQ(text->Font()->FontSize(), 7);
    EXPECT_EQ(text->Font()->FontColor(), 0x0000FF);
}

TEST(TextServices, GroundwaterMarksCarryTheirLabelsThroughTheProgramsWriter)
{
    TLabels labels;
    TWO_LabelWriter* previous = TWO_LabelWriter::Install(nullptr);
    TWO_TextLabelWriter::InstallProgramWriter();
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    labels.Owner->GetSignOutLine()->DrawGW(nullptr, group.get(), labels.Page, 0, 0, 13, 500, 500, false);
    TWO_LabelWriter::Install(previous);
    QStringList texts;
    for (qsizetype i = 0; i < group->Elements()->Count(); ++i) {
        TW_Borlex* item = group->Elements()->CollectionItemClass(i);
        if (item->InheritsFrom(TWClass_GrfExpText::StaticClass()))
            texts << static_cast<TWClass_GrfExpText*>(item)->Text();
    }
    EXPECT_TRUE(texts.contains(u"BW"_s)) << texts.join(u',').toStdString();
}

// Aligned labels at marked points, turned labels about marked points, and a wrapped, framed,
// opaque label with intermediate lines in a marked rectangle, on a 120 x 80 mm page.
QStringList DrawLabelSheet(TWO_DeviceContext& dc, const TWO_System& world)
{
    TLabels labels;
    TWClass_DrawText& label = *labels.Label;
    TWL_DrawOptions options;
    options.OutDest = WLDT_Printer;
    // Collects what a text search in the output must find. The entries hold no blanks, because the
    // PDF test strips white space from the extracted text before it looks for them.
    QStringList written;
    const auto mark = [&](int32_t x, int32_t y) {
        const TWO_DeviceContextState keep(dc);
        dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, 0x0000FF));
        world.Line(dc, x - 15, y, x + 16, y);
        world.Line(dc, x, y - 15, x, y + 16);
    };
    const uint16_t aligns[] = {
        0, AlignCentre, AlignRight, AlignBottom, AlignCentre | AlignBottom, AlignRight | AlignBottom};
    // Three columns and two rows: i = 4 gives column 1 and row 1, so x = 600 and y = 250.
    for (int i = 0; i < 6; ++i) {
        const int32_t x = 200 + (i % 3) * 400;
        const int32_t y = 100 + (i / 3) * 150;
        mark(x, y);
        const QString text = u"Aligned%1"_s.arg(i);
        label.AlignedTextOut(&dc, nullptr, false, text, y, x, false, aligns[i], options, world);
        written << text;
    }
    const uint16_t angles[] = {900, 1800, 2700, 450};
    label.Font()->SetFontColor(0x006000);
    for (int i = 0; i < 4; ++i) {
        const int32_t x = 150 + i * 250;
        const int32_t y = 420;
        mark(x, y);
        label.Font()->SetFontAngle(angles[i]);
        // The half-turned label takes bottom-right alignment, which puts its box to the right of
        // and below the mark, as in the first case of the turned point test.
        label.Font()->SetTextAlign(i == 1 ? AlignRight | AlignBottom : 0);
        const QString text = u"Turned%1"_s.arg(angles[i]);
        label.PointTextOut(&dc, nullptr, text, y, x, options, world);
        written << text;
    }
    // The font keeps its settings from call to call, so the turn and the colour are undone here or
    // the framed label would inherit them.
    label.Font()->SetFontAngle(0);
    label.Font()->SetFontColor(0x000000);
    label.Font()->SetTransparent(false);
    label.Font()->SetBackColor(0xC0E0FF);
    label.TextFrame()->SetMargins(10, 10, 10, 10);
    label.TextFrame()->TextBorder()->SetStyle(1);
    label.TextFrame()->TextLine()->SetStyle(1);
    label.TextFrame()->TextLine()->SetColor(0x808080);
    const TWRect box{200, 620, 700, 780};
    {
        const TWO_DeviceContextState keep(dc);
        dc.SetPen(TWO_Pen(TWO_PenStyle::Dot, 0, 0xFF0000));
        dc.SetBrush(TWO_Brush(TWO_BrushStyle::Null, 0));
        world.Rectangle(dc, box);
    }
    label.RectangleTextOut(&dc, nullptr, u"Wrapped label with an outline and lines between"_s, box, true,
                           AlignCentre, options, world);
    // Single words, not the whole sentence, since wrapping spreads it over several lines.
    written << u"Wrapped"_s << u"outline"_s << u"between"_s;
    return written;
}

TEST(TextServicesImage, TheLabelSheetMatchesOnARaster)
{
    // 120 x 80 mm at 96 pixels per inch.
    QImage image(454, 302, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // 1200 units are 1200 / 254 x 96 = 453.5 pixels and 800 units are 302.4, which the image
        // size rounds to 454 x 302.
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1200, 800, image.rect());
        TWO_DeviceContext dc(&painter);
        DrawLabelSheet(dc, world);
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"text-labels"_s));
}

TEST(TextServicesImage, TheLabelSheetMatchesThroughPdfAndListsEveryLabel)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"labels.pdf"_s);
    TBorlexPdfJob job;
    job.SetFileName(file);
    job.SetPageParams(1200, 800);
    job.BeginDoc();
    QStringList written;
    {
        // These objects work on the job's canvas, so the block ends them before EndDoc closes the
        // document.
        const TWO_System world =
            PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), 1200, 800, {});
        TWO_DeviceContext dc(job.Canvas());
        written = DrawLabelSheet(dc, world);
    }
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"text-labels-pdf"_s));
    // The dash sends the extracted text to standard output, where Output picks it up; -raw keeps
    // it in the order of the page content.
    const TOutsideToolRun text = RunOutsideTool(u"pdftotext"_s, {u"-raw"_s, file, u"-"_s});
    ASSERT_TRUE(OutsideToolSucceeded(text));
    QString words = text.Output;
    // Extraction may split a label with blanks or line breaks, turned ones above all. Without
    // white space, "Turned 900" is still found as Turned900.
    words.remove(QRegularExpression(u"\\s"_s));
    for (const QString& label : written)
        EXPECT_TRUE(words.contains(label)) << label.toStdString() << "\n" << text.Output.toStdString();
}

} // namespace TextServicesTestDetail
