/*
 * Follows a text element from its stored text to its outputs: the measured box, the drawing on
 * raster, PDF and SVG, the export group, the portal block and the object stream. Tests take
 * elements from TTexts, whose fake graphic owns them, change their properties and call CalcDrawDC
 * before they read the box, since a setter alone does not measure again. DrawnPixels and
 * ExportedTexts reduce an output to a count or a list of lines. The image tests draw one common
 * sheet through three destinations and compare each with its own reference picture.
 */
#include "StreamFuzzCheck.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeViewHandlers.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/formats/TBorlexRTF.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpHatch.h"
#include "graphics/elements/groups/TW_GrfExpText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/TW_WLTextRenderOptions.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TextElementTestDetail {

// Bit values that can be joined, as in 8 | 2 = 10 for bottom right. Centre (6) contains the bit of
// right (2), so it has to be compared as a whole and not by masking.
constexpr uint16_t AlignCentre = 6;
constexpr uint16_t AlignRight = 2;
constexpr uint16_t AlignBottom = 8;

// The graphic owns the elements, so the pointers that Add returns are valid only as long as this
// object lives.
struct TTexts
{
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();

    TWClass_DrawText* Add(const QString& text, int32_t x = 200, int32_t y = 200, uint16_t size = 10)
    {
        // The element joins the graphic before it is measured, so the calculation already sees the
        // graphic's settings, such as LayoutMinorVersion and PrimaryCalc.
        auto* element = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawText>());
        element->TextParams()->SetText(text);
        element->Font()->SetFontSize(size);
        element->Basic()->SetXPos(x);
        element->Basic()->SetYPos(y);
        element->Basic()->SetXWide(300);
        // Positions and widths are in tenths of a millimetre. A caller that changes a property
        // afterwards has to calculate again.
        element->CalcDrawDC();
        return element;
    }
};

// The texts of an export group and its subgroups, in drawing order.
void CollectTexts(const TWClass_GrfExpGroup& group, QStringList& texts)
{
    const TWClass_GrfExpElements* items = group.Elements();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TW_Borlex* item = items->CollectionItemClass(i);
        // The type is tested before each static_cast. Items of other kinds, such as the hatch of a
        // background, are passed over.
        if (item->InheritsFrom(TWClass_GrfExpText::StaticClass()))
            texts << static_cast<TWClass_GrfExpText*>(item)->Text();
        else if (item->InheritsFrom(TWClass_GrfExpGroup::StaticClass()))
            CollectTexts(*static_cast<TWClass_GrfExpGroup*>(item), texts);
    }
}

QStringList ExportedTexts(TWClass_DrawText& text, TWL_DestType dest = WLDT_DXF)
{
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    TWL_DrawOptions options;
    options.OutDest = dest;
    // With no device context and a group in its place, the element adds export objects to the
    // group instead of painting.
    text.DrawToDevice(nullptr, group.get(), TWO_System::CreatePage(2100, 2970), options);
    QStringList texts;
    CollectTexts(*group, texts);
    return texts;
}

// The element drawn on a white A5-sized raster at 96 dpi; the count of pixels that are not white.
qsizetype DrawnPixels(TWClass_DrawText& text, TWL_DestType dest)
{
    // The page of 500 units is 50 mm, about 189 pixels at 96 dpi, so it fits into the 200 pixels.
    // An element at the default position 200 starts near pixel 76.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 500, 500, image.rect());
    {
        // The inner block ends the device context before painter.end(), as it works on that
        // painter.
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        options.OutDest = dest;
        text.DrawToDevice(&dc, nullptr, world, options);
    }
    painter.end();
    qsizetype count = 0;
    // Antialiased edges count too, so the result suits a comparison with 0, not an exact number.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

// The two replacements must not feed each other: were the pilcrow turned into a backslash before
// the lines are split, A¶B would break as well.
TEST(TextElement, ABackslashBreaksTheLineAndAPilcrowIsABackslash)
{
    TTexts texts;
    TWClass_DrawText* two = texts.Add(u"A\\B"_s);
    EXPECT_EQ(two->OutPutText, u"A\rB"_s);
    EXPECT_FALSE(two->IstEinzeilig());
    EXPECT_EQ(ExportedTexts(*two), (QStringList{u"A"_s, u"B"_s}));

    TWClass_DrawText* one = texts.Add(u"A¶B"_s);
    EXPECT_EQ(one->OutPutText, u"A\\B"_s);
    EXPECT_TRUE(one->IstEinzeilig());
    EXPECT_EQ(ExportedTexts(*one), QStringList{u"A\\B"_s});
    EXPECT_EQ(one->GetObjName(), LocalizedString(1008));
    // The display name shows a blank where the output has the backslash.
    EXPECT_EQ(one->GetUserClassName(), u"A B"_s);
}

// The question mark is a placeholder for the screen. Printer, export and portal must get nothing,
// otherwise it would turn up in finished documents.
TEST(TextElement, AnEmptyTextShowsAQuestionMarkOnTheScreenOnly)
{
    TTexts texts;
    TWClass_DrawText* empty = texts.Add(QString());
    EXPECT_EQ(empty->OutPutText, u"?"_s);
    EXPECT_TRUE(empty->OutScreenOnly);
    EXPECT_FALSE(empty->KeepInSectionBreakOff());
    EXPECT_EQ(empty->GetUserClassName(), u"?"_s);
    EXPECT_GT(DrawnPixels(*empty, WLDT_Screen), 0);
    // Drawing the placeholder does not set CalcOK; the real text below does set it.
    EXPECT_FALSE(empty->CalcOK);
    EXPECT_EQ(DrawnPixels(*empty, WLDT_Printer), 0);
    EXPECT_TRUE(ExportedTexts(*empty).isEmpty());
    EXPECT_EQ(empty->PORTAL_RenderText(), QString());
    empty->Basic()->SetElementName(u"Title"_s);
    // An element name takes the place of the question mark in the display name.
    EXPECT_EQ(empty->GetUserClassName(), u"Title"_s);

    TWClass_DrawText* real = texts.Add(u"Sand"_s);
    EXPECT_GT(DrawnPixels(*real, WLDT_Printer), 0);
    EXPECT_TRUE(real->CalcOK);
    EXPECT_TRUE(real->KeepInSectionBreakOff());
}

TEST(TextElement, WordBreakWrapsAtTheWidthUnturnedAndAtTheWrapWidthTurned)
{
    TTexts texts;
    TWClass_DrawText* text = texts.Add(u"Fine sand with some gravel and a little clay"_s);
    text->TextParams()->SetWordBreak(true);
    text->Basic()->SetXWide(300);
    text->CalcDrawDC();
    // A wrapped text can be made wider or narrower, while its height follows from the lines and
    // cannot be set by hand.
    EXPECT_TRUE(text->CanScaleH());
    EXPECT_FALSE(text->CanScaleV());
    EXPECT_EQ(text->Basic()->MinXWide(), 10);
    EXPECT_EQ(text->Basic()->XWide(), 300);
    EXPECT_FALSE(text->IstEinzeilig());

    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    // Without a painter the context serves for measuring only.
    TWO_DeviceContext dc(nullptr);
    int32_t widest = 0;
    int32_t height = 0;
    int32_t width = 0;
    // CalcExtention measures with the font selected in the context, so it stands between
    // SelectFont and ReleaseFont.
    text->Font()->SelectFont(&page, dc, false, true);
    text->CalcExtention(dc, page, widest, height, width);
    text->Font()->ReleaseFont(dc);
    EXPECT_EQ(width, 300);
    EXPECT_LE(widest, 300);
    // Kept for the comparison below, because the next measurement overwrites height.
    const int32_t lines300 = height;

    // Angles are in tenths of a degree, so 450 is 45 degrees.
    text->Font()->SetFontAngle(450);
    text->CalcDrawDC();
    EXPECT_FALSE(text->CanScaleH());
    text->Font()->SelectFont(&page, dc, false, true);
    text->CalcExtention(dc, page, widest, height, width);
    text->Font()->ReleaseFont(dc);
    // A turned text no longer wraps at the element's width of 300 but at its wrap width, which is
    // 500 as long as nobody sets it. Longer lines mean fewer of them, hence the smaller height.
    EXPECT_EQ(width, 500);
    EXPECT_LT(height, lines300);
    // The minimum equals the width because a turned box follows from the text and cannot be
    // narrowed.
    EXPECT_EQ(text->Basic()->MinXWide(), text->Basic()->XWide());
}

TEST(TextElement, ALongTextIsNamedByItsFirstThirtyCharacters)
{
    TTexts texts;
    // Forty characters. The first thirty are ten digits, the backslash, nine letters, the tab and
    // nine more letters up to I; backslash and tab become blanks, and three dots mark the cut.
    const QString forty = u"0123456789\\abcdefghi\tABCDEFGHIJ012345678"_s;
    TWClass_DrawText* text = texts.Add(forty);
    EXPECT_EQ(text->GetUserClassName(), u"0123456789 abcdefghi ABCDEFGHI..."_s);
    TWClass_DrawText* shortText = texts.Add(u"Clay"_s);
    EXPECT_EQ(shortText->GetUserClassName(), u"Clay"_s);
}

TEST(TextElement, AnHtmlTextOfThePortalIsNotDrawnIntoItsImage)
{
    TTexts texts;
    TWClass_DrawText* text = texts.Add(u"Portal"_s);
    // Checked with the starting render type first, so the 0 below comes from the change to
    // ptro_html and not from a text that never shows.
    EXPECT_GT(DrawnPixels(*text, WLDT_HTML), 0);
    text->TextRenderOptions()->SetTextRenderType(ptro_html);
    EXPECT_EQ(DrawnPixels(*text, WLDT_HTML), 0);
    // The render type matters for the portal image only; the screen still draws the text.
    EXPECT_GT(DrawnPixels(*text, WLDT_Screen), 0);
}

TEST(TextElement, AVerticalLineSwapsItsSizeAndKeepsItsAlignedEdge)
{
    TTexts texts;
    TWClass_DrawText* flat = texts.Add(u"Groundwater"_s);
    TWClass_DrawText* upright = texts.Add(u"Groundwater"_s);
    upright->Font()->SetFontAngle(900);
    upright->CalcDrawDC();
    // At 90 degrees the box of the same text is the flat box with width and height exchanged.
    EXPECT_EQ(upright->Basic()->XWide(), flat->Basic()->YWide());
    EXPECT_EQ(upright->Basic()->YWide(), flat->Basic()->XWide());

    // Bottom-aligned upwards: the glyphs stand on the right edge, which stays.
    upright->Font()->SetTextAlign(AlignBottom);
    // Calculated once with the new alignment before the edge is read, so that the larger font is
    // the only change under test.
    upright->CalcDrawDC();
    const int32_t right = upright->Basic()->XRight();
    const int32_t x = upright->Basic()->XPos();
    upright->Font()->SetFontSize(20);
    upright->CalcDrawDC();
    EXPECT_EQ(upright->Basic()->XRight(), right);
    // The larger text needs more width across, and with the right edge fixed it can only grow to
    // the left.
    EXPECT_LT(upright->Basic()->XPos(), x);
}

// Each case notes the edges of the box, doubles the font size or more and checks which edge
// stayed.
TEST(TextElement, TheAlignedEdgeHoldsWhenTheFontGrows)
{
    const struct
    {
        uint16_t Align;
        const char* Edge;
    } cases[] = {{AlignBottom, "bottom"}, {AlignRight, "right"}, {AlignCentre, "centre"}, {0, "top left"}};
    for (const auto& c : cases) {
        TTexts texts;
        TWClass_DrawText* text = texts.Add(u"Silt"_s);
        text->Font()->SetTextAlign(c.Align);
        text->CalcDrawDC();
        // A reference to the live values: b shows the new box after the second calculation, while
        // the integers below keep the old one.
        const TWClass_GraphicBasic& b = *text->Basic();
        const int32_t bottom = b.YBottom();
        const int32_t right = b.XRight();
        // Twice the centre, which spares a division. The tolerance of 2 further down is thus one
        // unit of the centre, for halves that are rounded.
        const int32_t centre2 = 2 * b.XPos() + b.XWide();
        const int32_t left = b.XPos();
        const int32_t top = b.YPos();
        text->Font()->SetFontSize(24);
        text->CalcDrawDC();
        // Proves that the box did grow; without this, unchanged edges would also pass if nothing
        // had been calculated.
        EXPECT_GT(b.YWide(), bottom - top) << c.Edge;
        if (c.Align == AlignBottom) {
            EXPECT_EQ(b.YBottom(), bottom) << c.Edge;
            EXPECT_EQ(b.XPos(), left) << c.Edge;
        } else if (c.Align == AlignRight) {
            EXPECT_EQ(b.XRight(), right) << c.Edge;
            EXPECT_EQ(b.YPos(), top) << c.Edge;
        } else if (c.Align == AlignCentre) {
            EXPECT_NEAR(2 * b.XPos() + b.XWide(), centre2, 2) << c.Edge;
        } else {
            EXPECT_EQ(b.XPos(), left) << c.Edge;
            EXPECT_EQ(b.YPos(), top) << c.Edge;
        }
    }
}

// The correction needs both a layout version below 13 and the primary calculation. Three of the
// four combinations therefore end at the same place, and only version 12 with the primary
// calculation moves the text.
TEST(TextElement, OldLayoutsCorrectVerticalLinesInTheirFirstCalculation)
{
    TTexts texts;
    TWClass_DrawText* flat = texts.Add(u"Well"_s);
    const int32_t xw = flat->Basic()->XWide();
    const int32_t yw = flat->Basic()->YWide();
    const auto placed = [&](int32_t minor, bool primary) {
        texts.Graphic->LayoutMinorVersion = minor;
        texts.Graphic->PrimaryCalc = primary;
        // Add calculates while the text is still flat, so there is no vertical line to correct
        // yet.
        TWClass_DrawText* text = texts.Add(u"Well"_s, 1000, 1000);
        text->Font()->SetFontAngle(900);
        // Measured upright once, so that only the correction moves it.
        texts.Graphic->PrimaryCalc = false;
        text->CalcDrawDC();
        texts.Graphic->PrimaryCalc = primary;
        // The box is already upright here, so a difference between the cases can only come from
        // the correction.
        text->CalcDrawDC();
        return QPoint(text->Basic()->XPos(), text->Basic()->YPos());
    };
    const QPoint current = placed(13, true);
    EXPECT_EQ(placed(13, false), current);
    EXPECT_EQ(placed(12, false), current);
    // Left and top aligned, reading upwards: across by A, along by C.
    const int32_t forward = xw / 2 - yw / 2;
    // With a flat size of 80 by 40 the shift would be 40 - 20 = 20, applied to the right and
    // downwards. Each half is an integer division of its own, so (xw - yw) / 2 could differ by
    // one.
    EXPECT_EQ(placed(12, true), current + QPoint(forward, forward));
}

TEST(TextElement, ARichTextTakesTheHeightItLaysOutInAndNoneWhenItOverflows)
{
    TTexts texts;
    TWClass_DrawText* rich = texts.Add(QString());
    rich->TextParams()->SetAsRTF(true);
    rich->TextParams()->SetText(
        u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Sand {\\b Kies}\\par Ton}"_s);
    rich->Basic()->SetXWide(800);
    rich->CalcDrawDC();
    EXPECT_GT(rich->Basic()->YWide(), 0);
    EXPECT_LT(rich->Basic()->YWide(), 200);
    // The height comes from the layout of the text, so the minimum equals it and the box cannot be
    // made lower.
    EXPECT_EQ(rich->Basic()->MinYWide(), rich->Basic()->YWide());
    EXPECT_EQ(rich->Basic()->XWide(), 800);
    // The \par of the rich text arrives as a carriage return and the bold formatting is gone.
    EXPECT_EQ(rich->PORTAL_RenderText(), u"Sand Kies\rTon"_s);
    EXPECT_GT(DrawnPixels(*rich, WLDT_Screen), 0);
    // Drawn into an export, a rich text goes out as its plain text and keeps its size.
    const TWRect size = rich->ElementRectangle();
    EXPECT_EQ(ExportedTexts(*rich), (QStringList{u"Sand Kies"_s, u"Ton"_s}));
    // The export works with the plain text, whose measurements must not end up in the element's
    // own box.
    EXPECT_EQ(rich->ElementRectangle(), size);

    // 400 paragraphs of 10 points (\fs counts half points) come to more than 1400 mm, far higher
    // than a page.
    QString tall = u"{\\rtf1\\ansi\\fs20 "_s;
    for (int i = 0; i < 400; ++i)
        tall += u"Zeile\\par "_s;
    // The closing brace keeps the markup complete, so the height is what makes the layout fail.
    rich->TextParams()->SetText(tall + u"}"_s);
    rich->CalcDrawDC();
    // An overflowing text gets the height 0, not a height cut off at some limit.
    EXPECT_EQ(rich->Basic()->YWide(), 0);
}

TEST(TextElement, SeveralLinesOrABackgroundGetAnExportGroupOfTheirOwn)
{
    TTexts texts;
    // Lists the class names of the direct entries only, which shows whether the element wrapped
    // its output in a group.
    const auto topLevel = [](TWClass_DrawText& text) {
        auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
        TWL_DrawOptions options;
        options.OutDest = WLDT_DXF;
        text.DrawToDevice(nullptr, group.get(), TWO_System::CreatePage(2100, 2970), options);
        QStringList kinds;
        for (qsizetype i = 0; i < group->Elements()->Count(); ++i)
            kinds << group->Elements()->CollectionItemClass(i)->ClassName();
        return kinds;
    };
    TWClass_DrawText* single = texts.Add(u"Sand"_s);
    single->Font()->SetTransparent(true);
    // One line without a background is a single object and goes straight into the caller's group.
    EXPECT_EQ(topLevel(*single), QStringList{u"TWClass_GrfExpText"_s});

    TWClass_DrawText* multi = texts.Add(u"Sand\\Kies"_s);
    multi->Font()->SetTransparent(false);
    multi->Font()->SetBackColor(0x00FFFF);
    EXPECT_EQ(topLevel(*multi), QStringList{u"TWClass_GrfExpGroup"_s});
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    TWL_DrawOptions options;
    options.OutDest = WLDT_DXF;
    multi->DrawToDevice(nullptr, group.get(), TWO_System::CreatePage(2100, 2970), options);
    // The cast relies on the check above, which found exactly one entry of this class.
    const auto* own = static_cast<TWClass_GrfExpGroup*>(group->Elements()->CollectionItemClass(0));
    ASSERT_EQ(own->Elements()->Count(), 3);
    // The hatch of the background comes first and the two lines follow, since a later entry is
    // drawn over an earlier one.
    EXPECT_TRUE(own->Elements()->CollectionItemClass(0)->InheritsFrom(TWClass_GrfExpHatch::StaticClass()));

    // Without its own group the multi-line text writes into the caller's.
    multi->BuildExpGroup = false;
    // The same three objects, now directly in the caller's group.
    EXPECT_EQ(topLevel(*multi).size(), 3);
}

// Text and font name both carry characters with a meaning in HTML. Unescaped, the quote in the
// font name would end the style attribute and the tag in the text would become part of the page.
TEST(TextElement, ThePortalBlockIsEscapedAndCarriesPlainText)
{
    TTexts texts;
    TWClass_DrawText* text = texts.Add(u"<script>Ж\\B"_s);
    text->TextRenderOptions()->SetTextRenderType(ptro_html);
    text->Font()->SetFontSize(8);
    text->Font()->SetFontName(u"x\" onload=\"y"_s);
    text->Font()->SetFontCharSet(204);
    // Colours hold red in the lowest byte, so 0x0000FF is written as #FF0000.
    text->Font()->SetFontColor(0x0000FF);
    text->Basic()->SetXPos(270);
    text->Basic()->SetYPos(540);
    text->Basic()->SetXWide(270);
    text->Basic()->SetYWide(270);
    // The box was set by hand. CalcDrawDC would measure the text and could replace the 270 by 270.
    text->SetExtention();
    TWO_System world;
    // 2.7 units per pixel turn 270 into 100px and 540 into 200px. The font is converted from
    // points instead: 8 * 96 / 72 = 10.67, written as 11px.
    world.WorldXS = 2.7;
    world.WorldYS = 2.7;
    const QString div = text->PORTAL_RenderDiv(world);
    EXPECT_TRUE(div.startsWith(u"<div align=left style=\"font-family:x&quot; onload=&quot;y; font-size:11px; "
                               "color:#FF0000; position:absolute; top:200px; left:100px; width:100px; "
                               "height:100px;\">\r\n"_s))
        << div.toStdString();
    EXPECT_TRUE(div.contains(u"&lt;script&gt;Ж<br>B"_s)) << div.toStdString();
    // The opening div, the br and the closing div account for all three, so no bracket of the text
    // itself got through.
    EXPECT_EQ(div.count(u'<'), 3) << div.toStdString();

    text->TextRenderOptions()->SetTextRenderType(ptro_image);
    // A text that is part of the image gets no block of its own, or the page would show it twice.
    EXPECT_EQ(text->PORTAL_RenderDiv(world), QString());
}

TEST(TextElement, PastingATextOnTheTextBlockTakesItsTextFontAndFrame)
{
    TTexts texts;
    TWClass_DrawText* source = texts.Add(u"Quelle"_s);
    source->Font()->SetFontName(u"Courier New"_s);
    source->Font()->SetFontSize(14);
    // The order is top, bottom, left, right, so the right margin is the 40.
    source->TextFrame()->SetMargins(10, 20, 30, 40);
    source->TextFrame()->TextBorder()->SetStyle(1);
    source->TextRenderOptions()->SetTextRenderType(ptro_html);
    source->CalcDrawDC();
    TWClass_DrawText* target = texts.Add(u"Ziel"_s, 900, 900);

    TTW_ClipboardInfo info;
    target->TextO()->GetClipboardInfo(&TWClass_DrawText::StaticClass(), info);
    EXPECT_TRUE(info.ClipboardInfo.testFlag(TClipInsertOption::tclpo_PasteClass));
    // Copying from the text block hands out the whole element, which is why pasting can carry over
    // font and frame as well.
    EXPECT_EQ(target->TextO()->CopyToClipboardClass(), target);

    target->TextO()->ExecutePasteFromClipboard(source, TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(target->TextParams()->Text(), u"Quelle"_s);
    EXPECT_EQ(target->Font()->FontName(), u"Courier New"_s);
    EXPECT_EQ(target->Font()->FontSize(), 14);
    EXPECT_EQ(target->TextFrame()->RightMargin(), 40);
    EXPECT_EQ(target->TextFrame()->TextBorder()->Style(), 1);
    EXPECT_EQ(target->TextRenderOptions()->TextRenderType(), ptro_html);
    // The position is not pasted. The width agrees because the target now has the same text, font
    // and margins as the source.
    EXPECT_EQ(target->Basic()->XPos(), 900);
    EXPECT_EQ(target->Basic()->XWide(), source->Basic()->XWide());
    // Pasting a text onto itself changes nothing.
    target->TextO()->ExecutePasteFromClipboard(target, TClipInsertOption::tclpo_PasteClass);
    // A paste that cleared the target before reading the source would leave an empty text here.
    EXPECT_EQ(target->TextParams()->Text(), u"Quelle"_s);
    EXPECT_EQ(target->TextFrame()->RightMargin(), 40);
}

TEST(TextElement, StreamsItsTextFontFrameAndPortalOptions)
{
    TTexts texts;
    TWClass_DrawText* text = texts.Add(u"Zeile\\zwei"_s, 120, 340, 12);
    text->TextFrame()->SetMargins(5, 6, 7, 8);
    text->TextRenderOptions()->SetTextRenderType(ptro_html);
    text->Font()->SetFontAngle(900);
    text->CalcDrawDC();
    auto loaded = TW_Borlex::CreateRoot<TWClass_DrawText>();
    // Loads into a new element outside any graphic, so the values below can only come from the
    // bytes.
    loaded->LoadFromBytes(text->SaveToBytes());
    EXPECT_EQ(loaded->TextParams()->Text(), u"Zeile\\zwei"_s);
    EXPECT_EQ(loaded->Font()->FontSize(), 12);
    EXPECT_EQ(loaded->Font()->FontAngle(), 900);
    EXPECT_EQ(loaded->TextFrame()->LeftMargin(), 7);
    EXPECT_EQ(loaded->TextRenderOptions()->TextRenderType(), ptro_html);
    EXPECT_EQ(loaded->Basic()->XPos(), 120);
    EXPECT_EQ(loaded->Basic()->Ident(), WLOT_DrawText);
    // The output text is derived from the stored text and not streamed, so it stays empty until
    // the element is calculated.
    EXPECT_TRUE(loaded->OutPutText.isEmpty());
    EXPECT_EQ(loaded->TreeViewUI_DefaultClass(), loaded->TextParams());
    EXPECT_EQ(loaded->HelpClassID(), 1110);
    EXPECT_EQ(loaded->Basic()->HelpClassID(), 1111);
    EXPECT_EQ(loaded->TextO()->HelpClassID(), 1113);
    EXPECT_EQ(loaded->TextParams()->HelpClassID(), 1118);
    EXPECT_EQ(loaded->Font()->HelpClassID(), 1129);
    // The frame's margins widen the refresh area.
    EXPECT_EQ(text->ScreenRefreshRectangle.Left, text->ExtR.Left - 7);
    // Left is the third margin (7) and bottom the second (6), and both push the refresh area
    // outwards from the text's extent.
    EXPECT_EQ(text->ScreenRefreshRectangle.Bottom, text->ExtR.Bottom + 6);
}

TEST(TextElement, ThePropertyTreeOpensOnTheTextAndShowsPortalOptionsOnlyForThePortal)
{
    TTexts texts;
    TWClass_DrawText* text = texts.Add(u"Sand"_s);
    const auto portalNodes = [&]() {
        // A new handler for each call, so the second dump does not contain nodes of the first.
        TW_FakeTreeViewHandler handler;
        EXPECT_EQ(text->TreeViewUI_AddRootClassTree(&handler), text->TextParams());
        const QString tree = handler.Dump();
        // The element is taken out of the tree while the handler still exists, as the handler ends
        // with this lambda.
        text->TreeViewUI_RemoveClass();
        return tree;
    };
    // Left without its closing bracket, so the second check can append the portal node inside the
    // block.
    const QString block = LocalizedString(2494) + u"("_s + LocalizedString(1008) + u","_s +
                          text->Font()->GetUserClassName() + u","_s + LocalizedString(1030);
    // The position comes first, then the text block.
    const QString position = text->Basic()->GetUserClassName() + u","_s;
    EXPECT_EQ(portalNodes(), u"Sand("_s + position + block + u"))"_s);
    // With the web portal the text block also holds how the text goes there.
    texts.Graphic->Portal = true;
    EXPECT_EQ(portalNodes(), u"Sand("_s + position + block + u","_s + LocalizedString(4126) + u"))"_s);
}

// Each case turns and aligns the text, asks for its alignment point and converts that point back
// into the position.
TEST(TextElement, TheAlignmentPointIsThePositionPointAndBack)
{
    const struct
    {
        uint16_t Angle, Align;
        // 0 is the left or top edge, 1 the middle and 2 the right or bottom edge of the box. For
        // 900 without alignment the values 0 and 2 mean the lower left corner: the start of a line
        // that reads upwards.
        int32_t Kx2, Ky2; // the moves of the point in halves of the width and height
    } cases[] = {
        {0, 0, 0, 0},
        {0, AlignBottom | AlignRight, 2, 2},
        {0, AlignCentre, 1, 0},
        {900, 0, 0, 2},
        {900, AlignBottom | AlignCentre, 2, 1},
        {1800, 0, 2, 2},
        {1800, AlignBottom, 2, 0},
        {2700, 0, 2, 0},
        {2700, AlignBottom | AlignRight, 0, 2},
        {450, AlignBottom | AlignCentre, 1, 2},
    };
    for (const auto& c : cases) {
        TTexts texts;
        TWClass_DrawText* text = texts.Add(u"Kies"_s, 1000, 1200);
        text->Font()->SetFontAngle(c.Angle);
        text->Font()->SetTextAlign(c.Align);
        text->CalcDrawDC();
        const TWClass_GraphicBasic& b = *text->Basic();
        // The point is not returned but written into ObjPosPoint of the graphic's page.
        text->SetPosPoint(1, 0, 0, 0);
        const TWL_ObjPKoord& p = texts.Graphic->Page()->ObjPosPoint;
        // Halved as an integer, so a width of 75 gives 37.
        const int32_t expectX = b.XPos() + (c.Kx2 == 2 ? b.XWide() : c.Kx2 == 1 ? b.XWide() / 2 : 0);
        const int32_t expectY = b.YPos() + (c.Ky2 == 2 ? b.YWide() : c.Ky2 == 1 ? b.YWide() / 2 : 0);
        EXPECT_EQ(p.ObjPointX1, expectX) << c.Angle << " " << c.Align;
        EXPECT_EQ(p.ObjPointY1, expectY) << c.Angle << " " << c.Align;
        int32_t x = 0;
        int32_t y = 0;
        // The results come back y first, then x.
        text->PosPoint2XY(p.ObjPointX1, p.ObjPointY1, y, x);
        EXPECT_EQ(x, b.XPos());
        EXPECT_EQ(y, b.YPos());
    }
}

// Sets up by hand the state of a move, 50 to the right and 20 down, and records the boxes drawn
// for it.
TEST(TextElement, TheMovingFeedbackDrawsTheOldAndTheNewBoxFromTheirAlignmentPoints)
{
    TTexts texts;
    TWClass_DrawText* text = texts.Add(u"Kies"_s, 1000, 1200);
    text->Font()->SetTextAlign(AlignBottom | AlignRight);
    text->CalcDrawDC();
    const TWClass_GraphicBasic& b = *text->Basic();
    TWL_ObjPKoord& p = texts.Graphic->Page()->ObjPosPoint;
    p.ChangeStatus = 1;
    // The first point is the alignment point, here the lower right corner, and the second holds
    // width and height. The upper left corner has to be worked out from both.
    p.OldNewPointX1 = b.XRight();
    p.OldNewPointY1 = b.YBottom();
    p.OldNewPointX2 = b.XWide();
    p.OldNewPointY2 = b.YWide();
    p.NewPointX1 = b.XRight() + 50;
    p.NewPointY1 = b.YBottom() + 20;
    p.NewPointX2 = b.XWide();
    p.NewPointY2 = b.YWide();
    QStringList drawn;
    // Without a painter, but with a list, the context notes each drawing command as text.
    TWO_DeviceContext dc(nullptr, &drawn);
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    text->DrawPositionFaks(dc, page);
    // The world's rectangles take in their right and bottom edge.
    const auto rectangle = [](int32_t l, int32_t t, int32_t r, int32_t bo) {
        return u"Rectangle %1 %2 %3 %4"_s.arg(l).arg(t).arg(r + 1).arg(bo + 1);
    };
    EXPECT_EQ(drawn,
              (QStringList{rectangle(b.XPos(), b.YPos(), b.XRight(), b.YBottom()),
                           rectangle(b.XPos() + 50, b.YPos() + 20, b.XRight() + 50, b.YBottom() + 20)}));
    p.ChangeStatus = 2;
    // The context appends to the list, so it is emptied before the second run.
    drawn.clear();
    text->DrawPositionFaks(dc, page);
    // With status 2 only one of the two boxes is drawn.
    EXPECT_EQ(drawn.size(), 1);
}

// Input that cannot be laid out properly must neither throw nor stop the rest from being drawn.
TEST(TextElement, BrokenOrHugeTextsDrawWhatTheyCan)
{
    TTexts texts;
    TWClass_DrawText* broken = texts.Add(QString());
    broken->TextParams()->SetAsRTF(true);
    // Three groups are opened and never closed, and the character code is negative.
    broken->TextParams()->SetText(u"{\\rtf1{\\b broken \\u-3 {{{"_s);
    EXPECT_NO_THROW(broken->CalcDrawDC());
    EXPECT_NO_THROW(DrawnPixels(*broken, WLDT_Screen));
    EXPECT_NO_THROW(ExportedTexts(*broken));

    // 1,048,576 characters without a blank give the word break no place between words, and the
    // text is far larger than the page.
    TWClass_DrawText* huge = texts.Add(QString(1 << 20, u'x'));
    huge->TextParams()->SetWordBreak(true);
    EXPECT_NO_THROW(huge->CalcDrawDC());
    EXPECT_GE(huge->Basic()->YWide(), 1);
    EXPECT_GT(DrawnPixels(*huge, WLDT_Screen), 0);
}

// Text elements with extreme and broken values, once whole and once cut, for the object-stream
// fuzzer; the ordinary run replays them, and what loads is calculated and drawn.
TEST(TextElement, TheStreamFuzzCorpusHoldsTheTextElements)
{
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    auto plain = TW_Borlex::CreateRoot<TWClass_DrawText>();
    plain->TextParams()->SetText(u"Zeile 1\\Zeile ¶ 2\\"_s + QString(200, u'\u0416'));
    plain->TextParams()->SetWordBreak(true);
    // A negative wrap width, which no text could be wrapped to.
    plain->TextParams()->SetWordBreakBy(-5);
    plain->Font()->SetFontAngle(65535);
    plain->Font()->SetFontSize(65535);
    plain->Font()->SetTransparent(false);
    plain->TextFrame()->SetMargins(65535, 65535, 65535, 65535);
    plain->TextFrame()->TextBorder()->SetStyle(255);
    // Position and width together exceed the 32-bit range, so the right edge does not fit into an
    // int32_t.
    plain->Basic()->SetXPos(INT32_MAX - 5);
    plain->Basic()->SetXWide(INT32_MAX);
    // The collection takes a copy; plain stays owned by this test.
    collection->AddClassCopyToCollection(plain.get());
    auto rich = TW_Borlex::CreateRoot<TWClass_DrawText>();
    rich->TextParams()->SetAsRTF(true);
    rich->TextParams()->SetText(u"{\\rtf1{\\b broken \\u-3 {{"_s);
    rich->Basic()->SetXWide(-100);
    // Writes the raw byte past the typed setter, as a damaged stream could deliver a value that
    // the enumeration does not name.
    rich->TextRenderOptions()->SetPVByte(TWClass_WLTextRenderOptions::PropTextRenderType, 200);
    collection->AddClassCopyToCollection(rich.get());
    auto empty = TW_Borlex::CreateRoot<TWClass_DrawText>();
    empty->TextParams()->SetText(QString());
    empty->Font()->SetFontAngle(900);
    empty->Font()->SetTextAlign(0xFFFF);
    collection->AddClassCopyToCollection(empty.get());
    // The leading byte belongs to the input of CheckObjectStreamInput and not to the stream
    // itself, so it is dropped again before LoadFromBytes below.
    const QByteArray whole = QByteArray(1, '\3') + collection->SaveToBytes();
    const struct
    {
        QString Name;
        QByteArray Bytes;
    } files[] = {{u"graphics_text_elements.bin"_s, whole},
                 {u"graphics_text_elements_cut.bin"_s, whole.left(whole.size() * 2 / 3)}};
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const auto& file : files) {
        const QString path = corpus.filePath(file.Name);
        // Files are written only when they do not exist and the variable is set to 1. An existing
        // file is never overwritten, so it has to be deleted before it can be renewed.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        // The bytes must agree exactly, so a change to the stream format or to the values above
        // fails here until the files are renewed.
        EXPECT_EQ(in.readAll(), file.Bytes) << path.toStdString();
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                               size_t(file.Bytes.size()));
    }

    auto loaded = TW_ClassRegistry::Current().CreateClassByNumber(883);
    loaded->LoadFromBytes(whole.mid(1));
    // All three elements must survive loading, otherwise the loop would silently test fewer of
    // them.
    ASSERT_EQ(loaded->Count(), 3);
    TTexts texts;
    for (qsizetype i = 0; i < loaded->Count(); ++i) {
        // The graphic needs an element of its own. The copy is handed over by release() after the
        // type check, while the collection keeps its item.
        std::unique_ptr<TW_Borlex> item = loaded->CollectionItemClass(i)->CreateCopy();
        ASSERT_TRUE(item->InheritsFrom(TWClass_DrawText::StaticClass()));
        auto* text = texts.Graphic->Add(
            std::unique_ptr<TWClass_DrawText>(static_cast<TWClass_DrawText*>(item.release())));
        EXPECT_NO_THROW(text->CalcDrawDC()) << i;
        EXPECT_NO_THROW(DrawnPixels(*text, WLDT_Screen)) << i;
        EXPECT_NO_THROW(ExportedTexts(*text)) << i;
        // The element stored with the width -100 must not keep a negative width after the
        // calculation.
        EXPECT_GE(text->Basic()->XWide(), 0) << i;
    }
}

// Single, wrapped, framed, turned, upright and rich texts on a 100 x 60 mm page.
void DrawElementSheet(TWO_DeviceContext& dc, const TWO_System& world)
{
    // The elements live only until the function returns, so each one is drawn here at once.
    TTexts texts;
    const auto draw = [&](TWClass_DrawText* text) {
        TWL_DrawOptions options;
        // The same destination for raster, PDF and SVG, so differences between the pictures come
        // from the world and the painter.
        options.OutDest = WLDT_Printer;
        text->DrawToDevice(&dc, nullptr, world, options);
    };
    TWClass_DrawText* single = texts.Add(u"Single line"_s, 50, 50);
    draw(single);
    TWClass_DrawText* framed = texts.Add(u"Wrapped and framed text on yellow"_s, 50, 150, 9);
    framed->TextParams()->SetWordBreak(true);
    framed->Basic()->SetXWide(280);
    framed->Font()->SetTransparent(false);
    // Red is in the lowest byte, so this is a light yellow.
    framed->Font()->SetBackColor(0x80FFFF);
    framed->TextFrame()->SetMargins(10, 10, 10, 10);
    framed->TextFrame()->TextBorder()->SetStyle(1);
    framed->TextFrame()->TextLine()->SetStyle(1);
    framed->TextFrame()->TextLine()->SetColor(0x808080);
    // Add has measured the text without wrapping and margins, so it must be calculated again
    // before it is drawn.
    framed->CalcDrawDC();
    draw(framed);
    TWClass_DrawText* turned = texts.Add(u"Turned 30°"_s, 450, 250, 12);
    // 300 tenths are the 30 degrees of the text.
    turned->Font()->SetFontAngle(300);
    turned->Font()->SetFontColor(0x0000C0);
    turned->Font()->SetTransparent(false);
    turned->Font()->SetBackColor(0xC0FFC0);
    turned->CalcDrawDC();
    draw(turned);
    TWClass_DrawText* upright = texts.Add(u"Upright"_s, 900, 250, 11);
    upright->Font()->SetFontAngle(900);
    upright->CalcDrawDC();
    draw(upright);
    TWClass_DrawText* right = texts.Add(u"Right\\aligned"_s, 700, 400);
    right->Font()->SetTextAlign(AlignRight);
    right->CalcDrawDC();
    draw(right);
    TWClass_DrawText* rich = texts.Add(QString(), 50, 420);
    rich->TextParams()->SetAsRTF(true);
    rich->TextParams()->SetText(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Rich {\\b bold} "
                                "{\\i italic}\\par second line}"_s);
    rich->Basic()->SetXWide(400);
    rich->CalcDrawDC();
    draw(rich);
}

// 100 mm / 25.4 * 96 gives 377.95 and 60 mm gives 226.8, rounded to 378 by 227 pixels.
TEST(TextElementImage, TheKindsOfTextsMatchOnARaster)
{
    // 100 x 60 mm at 96 pixels per inch.
    QImage image(378, 227, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1000, 600, image.rect());
    {
        TWO_DeviceContext dc(&painter);
        DrawElementSheet(dc, world);
    }
    // Ended before the comparison, so that everything drawn is in the image.
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"text-elements"_s));
}

TEST(TextElementImage, TheKindsOfTextsMatchThroughPdf)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"text-elements.pdf"_s);
    TBorlexPdfJob job;
    // File name and page size are set before BeginDoc, and the canvas is drawn on only between
    // BeginDoc and EndDoc.
    job.SetFileName(file);
    job.SetPageParams(1000, 600);
    job.BeginDoc();
    const TWO_System world =
        PrepareWorldDrawDestination(*job.Canvas(), wdd_PDF, job.Resolution(), 1000, 600, {});
    {
        TWO_DeviceContext dc(job.Canvas());
        DrawElementSheet(dc, world);
    }
    // The device context is already gone at this point. The tools below read the file from disk,
    // so it must be complete first.
    job.EndDoc();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(file, 1, &raster);
    // Asserted, since without a page picture the comparison below would say nothing.
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"text-elements-pdf"_s));
    // A picture cannot show whether the words are stored as text; extracting them does.
    const TOutsideToolRun text = RunOutsideTool(u"pdftotext"_s, {u"-raw"_s, file, u"-"_s});
    ASSERT_TRUE(OutsideToolSucceeded(text));
    QString words = text.Output;
    // The extraction may put blanks or line ends inside a line, so all white space goes and
    // "Single line" is looked for as Singleline.
    words.remove(QRegularExpression(u"\\s"_s));
    for (const QString& word :
         {u"Singleline"_s, u"Upright"_s, u"Right"_s, u"aligned"_s, u"Rich"_s, u"bold"_s})
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << "\n" << text.Output.toStdString();
}

TEST(TextElementImage, TheKindsOfTextsMatchThroughSvg)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"text-elements.svg"_s);
    {
        // Painter and generator end with this block, which completes the file before the tools
        // open it.
        QSvgGenerator generator;
        generator.setFileName(file);
        // One pixel of the rendering per page unit.
        generator.setResolution(254);
        // 254 dots per inch are ten per millimetre, so 1000 by 600 units are 1000 by 600 dots, and
        // the view box keeps the same numbers in the file.
        generator.setSize(QSize(1000, 600));
        generator.setViewBox(QRect(0, 0, 1000, 600));
        QPainter painter(&generator);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_SVG, generator.resolution(), 1000, 600, {});
        TWO_DeviceContext dc(&painter);
        DrawElementSheet(dc, world);
    }
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(file)));
    TOutsideToolRun raster;
    const QImage image = SvgToImage(file, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    // The picture of an SVG can have a transparent ground, so it is laid on white before the
    // comparison.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, so flat is finished when it is compared.
    QPainter(&flat).drawImage(0, 0, image);
    EXPECT_TRUE(ImageMatchesReference(flat, u"text-elements-svg"_s));
}

} // namespace TextElementTestDetail
