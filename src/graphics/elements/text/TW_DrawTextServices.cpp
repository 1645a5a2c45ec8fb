// The text output services of the text element: charts, logs, scales and reports write their labels
// through one temporary text element that they attach to what they draw.
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"

#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace TWDrawTextServicesDetail {

// Puts the font's alignment back, also when the output fails.
struct TAlignKept
{
    TWClass_Font& Font;
    uint16_t Align;
    // The old alignment is read in the initialiser list, before the body overwrites it. The guard
    // has to be a named local: an unnamed temporary would put the alignment back before the text
    // is measured.
    TAlignKept(TWClass_Font& font, uint16_t align) : Font(font), Align(font.TextAlign())
    {
        Font.SetTextAlign(align);
    }
    ~TAlignKept() { Font.SetTextAlign(Align); }
    TAlignKept(const TAlignKept&) = delete;
    TAlignKept& operator=(const TAlignKept&) = delete;
};

// Selects the font without its angle for measuring and releases it on every path.
struct TMeasuringFont
{
    TWClass_Font& Font;
    TWO_DeviceContext& DC;
    TMeasuringFont(TWClass_Font& font, TWO_DeviceContext& dc, const TWO_System& world) : Font(font), DC(dc)
    {
        Font.SelectFont(&world, DC, false, true);
    }
    ~TMeasuringFont() { Font.ReleaseFont(DC); }
    // A copy would release the same font from the device a second time.
    TMeasuringFont(const TMeasuringFont&) = delete;
    TMeasuringFont& operator=(const TMeasuringFont&) = delete;
};

} // namespace TWDrawTextServicesDetail

// Without a font the element keeps the one it has.
void TWClass_DrawText::PrepareSimpleText(TW_Borlex* aParentBorlex, uint8_t layer,
                                         const TWClass_Font* schriftart)
{
    SetParentBorlex(aParentBorlex);
    Basic()->SetLayer(layer);
    TextParams()->SetAsRTF(false);
    if (schriftart)
        Font()->AssignClass(schriftart);
}

// No font is selected here, unlike in CalcTextExtentionWordBreak, so PointTextOut wraps the call
// in a TMeasuringFont. The call overwrites the element's output text, position and size.
void TWClass_DrawText::CalcTextExtentionNoWordBreak(TWO_DeviceContext& calcDC, const TWO_System& world,
                                                    const QString& aText, int32_t& aXWide, int32_t& aYWide)
{
    TWClass_GraphicBasic* basic = Basic();
    basic->SetXPos(0);
    basic->SetYPos(0);
    // aXWide works in both directions: CalcExtention has no parameter for a wrap width, so the
    // width goes in through Basic, and the measured one is read back from there.
    basic->SetXWide(aXWide);
    OutPutText = aText;
    int32_t mLine = 0;
    int32_t rY = 0;
    int32_t rX = 0;
    CalcExtention(calcDC, world, mLine, rY, rX);
    aXWide = basic->XWide();
    aYWide = basic->YWide();
}

void TWClass_DrawText::CalcTextExtentionWordBreak(TWO_DeviceContext& calcDC, const TWO_System& world,
                                                  int32_t givenXWide, const QString& aText, int32_t& aYWide,
                                                  int32_t& aXWide)
{
    TextParams()->SetWordBreak(true);
    TWClass_GraphicBasic* basic = Basic();
    basic->SetXPos(0);
    basic->SetYPos(0);
    basic->SetXWide(givenXWide);
    OutPutText = aText;
    int32_t mLine = 0;
    int32_t rY = 0;
    int32_t rX = 0;
    {
        const TWDrawTextServicesDetail::TMeasuringFont measuring(*Font(), calcDC, world);
        CalcExtention(calcDC, world, mLine, rY, rX);
    }
    aYWide = basic->YWide();
    // The widest line comes from mLine, not from Basic, so the caller can tell how much of
    // givenXWide the wrapped text really uses.
    aXWide = mLine;
}

// Measures a fixed sample, so the element's output text is replaced and its position becomes 0, 0.
// Only the word-break setting is put back, because CalcTextExtentionWordBreak leaves it switched
// on.
int32_t TWClass_DrawText::CalcTextHeight(TWO_DeviceContext& calcDC, const TWO_System& world)
{
    // The sample reaches from the highest capital to the lowest descender.
    const bool wordBreak = TextParams()->WordBreak();
    int32_t height = 0;
    int32_t width = 0;
    CalcTextExtentionWordBreak(calcDC, world, 10000, u"WgÄ"_s, height, width);
    TextParams()->SetWordBreak(wordBreak);
    return height;
}

// Measures first, then moves the element so that the alignment point meets the given position.
// This method sets no width itself, so with wordBreak the caller must have stored the wrap width
// in Basic beforehand.
TWRect TWClass_DrawText::CalcTextExtentionAligned(TWO_DeviceContext& dc, const TWO_System& world,
                                                  const QString& theText, int32_t alignedY, int32_t alignedX,
                                                  bool wordBreak)
{
    TWClass_GraphicBasic* basic = Basic();
    TWClass_Font* font = Font();
    TextParams()->SetWordBreak(wordBreak);
    OutPutText = theText;
    int32_t mLine = 0;
    int32_t rY = 0;
    int32_t rX = 0;
    {
        // The inner block releases the measuring font before anything is drawn; the drawing starts
        // without it.
        const TWDrawTextServicesDetail::TMeasuringFont measuring(*font, dc, world);
        CalcExtention(dc, world, mLine, rY, rX);
    }
    // AlignedTextOutFontAlign picks these up straight after the call and hands them to
    // DrawMeasured, which adds the device and world they belong to.
    FMeasured.RTextXWide = rX;
    FMeasured.RTextYWide = rY;
    // With alignedX 500 and a width of 201, centred text starts at 500 - 100 = 400, right-aligned
    // text at 299 and left-aligned text at 500. The sums are 64-bit because a position near the
    // int32 limit minus a width would overflow.
    int64_t x = alignedX;
    if (font->GetTextAlignCenter())
        x -= basic->XWide() / 2;
    else if (font->GetTextAlignRight())
        x -= basic->XWide();
    int64_t y = alignedY;
    if (font->GetTextAlignBottom())
        y -= basic->YWide();
    basic->SetXPos(int32_t(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)));
    basic->SetYPos(int32_t(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)));
    // The extent is updated only after both coordinates are stored, since ExtR is returned as the
    // result.
    SetExtention();
    return ExtR;
}

TWRect TWClass_DrawText::AlignedTextOut(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                        bool calcExtentionOnly, const QString& theText, int32_t alignedY,
                                        int32_t alignedX, bool wordBreak, uint16_t align,
                                        const TWL_DrawOptions& drawOpt, const TWO_System& world)
{
    const TWDrawTextServicesDetail::TAlignKept kept(*Font(), align);
    return AlignedTextOutFontAlign(drawDC, parentClass, calcExtentionOnly, theText, alignedY, alignedX,
                                   wordBreak, drawOpt, world);
}

TWRect TWClass_DrawText::AlignedTextOutFontAlign(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                                 bool calcExtentionOnly, const QString& theText,
                                                 int32_t alignedY, int32_t alignedX, bool wordBreak,
                                                 const TWL_DrawOptions& drawOpt, const TWO_System& world)
{
    // Without a device the screen's information context measures.
    TWO_DeviceContext information(nullptr);
    TWO_DeviceContext& dc = drawDC ? *drawDC : information;
    // The extent is copied before drawing, so the caller gets the measured placement whatever the
    // drawing does to ExtR.
    const TWRect rect = CalcTextExtentionAligned(dc, world, theText, alignedY, alignedX, wordBreak);
    // An empty label writes nothing (and never the element's own stored text).
    if (!calcExtentionOnly && !theText.isEmpty())
        DrawMeasured(dc, parentClass, world, drawOpt, FMeasured.RTextXWide, FMeasured.RTextYWide);
    return rect;
}

void TWClass_DrawText::RectangleTextOut(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                        const QString& theText, const TWRect& destRect, bool wordBreak,
                                        uint16_t align, const TWL_DrawOptions& drawOpt,
                                        const TWO_System& world)
{
    const TWDrawTextServicesDetail::TAlignKept kept(*Font(), align);
    RectangleTextOutFontAlign(drawDC, parentClass, theText, destRect, wordBreak, drawOpt, world);
}

// Unlike CalcTextExtentionAligned, this takes the wrap width from the rectangle. Text larger than
// destRect is neither cut nor shrunk here; it reaches over the edges its alignment leaves free.
void TWClass_DrawText::RectangleTextOutFontAlign(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                                 const QString& theText, const TWRect& destRect,
                                                 bool wordBreak, const TWL_DrawOptions& drawOpt,
                                                 const TWO_System& world)
{
    TWClass_GraphicBasic* basic = Basic();
    TWClass_Font* font = Font();
    TWO_DeviceContext information(nullptr);
    TWO_DeviceContext& dc = drawDC ? *drawDC : information;
    OutPutText = theText;
    TextParams()->SetWordBreak(wordBreak);
    // Computed in 64 bits, as edges at -2000000000 and 2000000000 are 4000000000 apart, too much
    // for int32.
    const int64_t width = int64_t(destRect.Right) - destRect.Left;
    // An empty or inverted rectangle still gives a wrap width of 1, never zero or a negative
    // value.
    if (wordBreak)
        basic->SetXWide(int32_t(std::clamp<int64_t>(width, 1, INT32_MAX)));
    int32_t mLine = 0;
    int32_t rY = 0;
    int32_t rX = 0;
    {
        const TWDrawTextServicesDetail::TMeasuringFont measuring(*font, dc, world);
        // CalcExtention hands back the height before the width, while DrawMeasured below expects
        // the width first; keep rX and rY in their places.
        CalcExtention(dc, world, mLine, rY, rX);
    }
    // For edges 100 and 400 and a text 120 wide, centred text starts at 100 + 150 - 60 = 190,
    // right-aligned text at 280. A centred text 360 wide starts at 70, left of the rectangle.
    int64_t x = destRect.Left;
    if (font->GetTextAlignCenter())
        x = int64_t(destRect.Left) + width / 2 - basic->XWide() / 2;
    else if (font->GetTextAlignRight())
        x = int64_t(destRect.Right) - basic->XWide();
    // Anything not aligned to the bottom starts at the top edge; there is no vertical centring.
    const int64_t y = font->GetTextAlignBottom() ? int64_t(destRect.Bottom) - basic->YWide() : destRect.Top;
    basic->SetXPos(int32_t(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)));
    basic->SetYPos(int32_t(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)));
    SetExtention();
    if (!theText.isEmpty())
        DrawMeasured(dc, parentClass, world, drawOpt, rX, rY);
}

// Passes the widths just measured on to the drawing through FMeasured. They hold only for this
// device, world and text, so nothing may change the text or font between measuring and this call.
void TWClass_DrawText::DrawMeasured(TWO_DeviceContext& dc, TWClass_GrfExpGroup* parentClass,
                                    const TWO_System& world, const TWL_DrawOptions& drawOpt,
                                    int32_t rTextXWide, int32_t rTextYWide)
{
    // Clears the record on every way out, also when drawing throws. FMeasured holds bare pointers,
    // and dc may be a caller's local information context that is gone soon after; a later context
    // at the same address could otherwise be taken for the measured one.
    struct TForget
    {
        TMeasured& Measured;
        ~TForget() { Measured = TMeasured(); }
    } forget{FMeasured};
    FMeasured.DC = &dc;
    FMeasured.World = &world;
    FMeasured.RTextXWide = rTextXWide;
    FMeasured.RTextYWide = rTextYWide;
    DrawToDevice(&dc, parentClass, world, drawOpt);
}

// Unturned text goes the ordinary aligned way. For turned text the box around the point is worked
// out here and handed to RectangleTextOutFontAlign. As that box is exactly w by h, left, centred,
// right, top and bottom alignment all lead to the same corner (l, t), so the alignment is not
// applied twice.
void TWClass_DrawText::PointTextOut(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                    const QString& theText, int32_t y, int32_t x,
                                    const TWL_DrawOptions& drawOpt, const TWO_System& world)
{
    if (theText.isEmpty())
        return;
    TWClass_Font* font = Font();
    const uint16_t angle = font->FontAngle();
    if (angle == 0) {
        AlignedTextOutFontAlign(drawDC, parentClass, false, theText, y, x, false, drawOpt, world);
        return;
    }
    TWO_DeviceContext information(nullptr);
    TWO_DeviceContext& dc = drawDC ? *drawDC : information;
    // Measured as it is written: unwrapped.
    TextParams()->SetWordBreak(false);
    // CalcTextExtentionNoWordBreak writes w into Basic before measuring, so it needs a starting
    // value; the current width leaves Basic as it was.
    int32_t w = Basic()->XWide();
    int32_t h = 0;
    {
        const TWDrawTextServicesDetail::TMeasuringFont measuring(*font, dc, world);
        CalcTextExtentionNoWordBreak(dc, world, theText, w, h);
    }
    const bool top = font->GetTextAlignTop();
    const bool centre = font->GetTextAlignCenter();
    const bool left = !centre && !font->GetTextAlignRight();
    int64_t l = 0;
    int64_t t = 0;
    // w and h are the horizontal and vertical extents of the turned box. With the point (500,
    // 300), a box 20 by 80 and top left alignment, l is 500 and t is 220: the text starts at the
    // bottom left corner, on the point. Right alignment puts the box below the point, with t at
    // 300.
    if (angle == 900) {
        l = top ? x : int64_t(x) - w;
        t = left ? int64_t(y) - h : centre ? int64_t(y) - h / 2 : y;
    } else if (angle == 1800) {
        // Both directions are reversed: a top left aligned box of 80 by 20 at (500, 300) gets l =
        // 420 and t = 280, so the point is its bottom right corner.
        l = left ? int64_t(x) - w : centre ? int64_t(x) - w / 2 : x;
        t = top ? int64_t(y) - h : y;
    } else if (angle == 2700) {
        // Here top left alignment makes the point the top right corner: a box 20 by 80 at (500,
        // 300) gets l = 480 and t = 300.
        l = top ? int64_t(x) - w : x;
        t = left ? y : centre ? int64_t(y) - h / 2 : int64_t(y) - h;
    } else {
        // At other angles the alignment is ignored and the box is centred on the point.
        l = int64_t(x) - w / 2;
        t = int64_t(y) - h / 2;
    }
    const auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    const TWRect dest{clamp(l), clamp(t), clamp(l + w), clamp(t + h)};
    RectangleTextOutFontAlign(drawDC, parentClass, theText, dest, false, drawOpt, world);
}

// Unlike the label services, this stores the text in the text parameters and changes the alignment
// for good, so both remain part of the element. Without aFont the current font is kept.
void TWClass_DrawText::SetProperties(int32_t xPos, int32_t yPos, TWO_DeviceContext& calcDC,
                                     const TWClass_Font* aFont, uint16_t aAlign, const QString& aText,
                                     uint8_t layer)
{
    TWClass_GraphicBasic* basic = Basic();
    basic->SetXPos(xPos);
    basic->SetYPos(yPos);
    basic->SetLayer(layer);
    AddStyle(StyleFixed);
    TextParams()->SetText(aText);
    if (aFont)
        Font()->AssignClass(aFont);
    // Follows the font copy, so that aAlign holds whatever alignment the copied font brings.
    Font()->SetTextAlign(aAlign);
    // Text, font and alignment must be set by now, because the size is measured from them.
    CalcDraw(calcDC);
    CalcWorldCoord();
}
