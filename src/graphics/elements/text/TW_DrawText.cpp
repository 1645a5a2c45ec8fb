/*
 * Measures and draws a text element, plain or rich, on a device, into an export group or as an
 * HTML div. CalcDraw turns the stored text into OutPutText, measures it and fits the box while its
 * alignment point stays in place. DrawToDevice works from that cached text, measures plain text
 * again unless FMeasured fits the target, and puts out background, text and frame in that order.
 * OutPutText, OutScreenOnly, AnglePoly, AlignX and AlignY are shared by these steps, so the text
 * must be prepared before any line-count test and the polygon before a turned background.
 */
#include "graphics/elements/text/TW_DrawText.h"

#include "foundation/formats/TBorlexRTF.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/hooks/IBorlexElementReferences.h"
#include "graphics/elements/hooks/IBorlexQuickTextSetting.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/text/TWFontLineOutput.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/TW_WLTextRenderOptions.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawText, TWClass_GraphicElementar)

namespace TWDrawTextDetail {

constexpr uint16_t TextText = 1008;
// Layout streams from this minor version on place vertical single lines without correction.
constexpr int32_t UncorrectedVerticalMinorVersion = 13;
// A rich text this high (tenths of a millimetre) or higher did not lay out.
constexpr int32_t RichTextHeightLimit = 10000;
constexpr int32_t NameLength = 30;
constexpr int32_t LargestInt = std::numeric_limits<int32_t>::max();

// Turns an alignment factor into a distance: 2 is the whole extent, 1 half of it, anything else
// nothing. The half is an integer division, so 41 gives 20 here but 20.5 in MovedReal.
int32_t Moved(int k, int32_t wide)
{
    return k == 2 ? wide : k == 1 ? wide / 2 : 0;
}

double MovedReal(int k, double wide)
{
    return k == 2 ? wide : k == 1 ? wide / 2.0 : 0.0;
}

// The clamp comes before the cast because converting a double outside the int32 range is undefined
// behaviour. Fractions drop toward zero, so -2.7 becomes -2.
int32_t Trunc(double value)
{
    return int32_t(std::clamp(std::trunc(value), double(INT32_MIN), double(INT32_MAX)));
}

int32_t RoundWorld(double value)
{
    return Ext_RoundEven32(value);
}

// Puts the font colour back, also when the drawing fails.
struct TFontColorGuard
{
    TWClass_Font& Font;
    int32_t Color;
    ~TFontColorGuard() { Font.SetFontColor(Color); }
};

// Releases a selected font on every path.
struct TSelectedFont
{
    TWClass_Font& Font;
    TWO_DeviceContext& DC;
    TSelectedFont(TWClass_Font& font, TWO_DeviceContext& dc, const TWO_System& world, bool useAngle)
        : Font(font), DC(dc)
    {
        Font.SelectFont(&world, DC, useAngle, true);
    }
    ~TSelectedFont() { Font.ReleaseFont(DC); }
    // A copy would release the same font twice.
    TSelectedFont(const TSelectedFont&) = delete;
    TSelectedFont& operator=(const TSelectedFont&) = delete;
};

} // namespace TWDrawTextDetail

// --- Object model ------------------------------------------------------------------------------------

void TWClass_DrawText::InitProperties()
{
    // The base class runs first: Basic() is used below without a null check, so that child has to
    // exist by then.
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_TextOut>(PropTextO, 2);
    InitBorlexClass<TWClass_WLTextRenderOptions>(PropTextRenderOptions, 0);
    Basic()->SetIdent(WLOT_DrawText);
}

void TWClass_DrawText::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    // An empty OutPutText counts as not computed, so the next GetOutPutText builds it anew.
    OutPutText.clear();
    OutScreenOnly = false;
    BuildExpGroup = true;
}

void TWClass_DrawText::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // QView_AddElementReferences matches elements by this ident, so it is set back to the text
    // kind whatever value the property holds by now.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawText);
    CheckStyle();
}

void TWClass_DrawText::AfterComplete()
{
    TWClass_GraphicElementar::AfterComplete();
    SetHelpClassID(1110);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(1111);
    if (TWClass_TextOut* textO = TextO())
        textO->SetHelpClassID(1113);
    if (TWClass_TextParams* params = TextParams())
        params->SetHelpClassID(1118);
    if (TWClass_Font* font = Font())
        font->SetHelpClassID(1129);
}

TWClass_TextOut* TWClass_DrawText::TextO() const
{
    return ChildAs<TWClass_TextOut>(PropTextO);
}

TWClass_WLTextRenderOptions* TWClass_DrawText::TextRenderOptions() const
{
    return ChildAs<TWClass_WLTextRenderOptions>(PropTextRenderOptions);
}

// Null when the text output or its parameters are missing. TextFrame and Font follow the same
// chain, so their results need a test unless a caller has already made it.
TWClass_TextParams* TWClass_DrawText::TextParams() const
{
    const TWClass_TextOut* textO = TextO();
    return textO ? textO->TextParams() : nullptr;
}

TWClass_TextFrame* TWClass_DrawText::TextFrame() const
{
    const TWClass_TextOut* textO = TextO();
    return textO ? textO->TextFrame() : nullptr;
}

TWClass_Font* TWClass_DrawText::Font() const
{
    const TWClass_TextOut* textO = TextO();
    return textO ? textO->Font() : nullptr;
}

QString TWClass_DrawText::GetObjName() const
{
    return LocalizedString(TWDrawTextDetail::TextText);
}

// --- Quick view ------------------------------------------------------------------------------------

TWClass_GraphicElementar* TWClass_DrawText::QView_IAmQVClassHandler(TW_Borlex* config)
{
    // The element handles a quick view only if its text permits quick configuration and config is
    // a quick text setting; null means it does not take part.
    const TWClass_TextParams* params = TextParams();
    return params && params->AllowQuickConfig() && dynamic_cast<IBorlexQuickTextSetting*>(config) ? this : nullptr;
}

void TWClass_DrawText::QView_AddElementReferences(TW_Borlex* config, const TWL_OTypes& elementTypes,
                                                  TW_Borlex* references)
{
    auto* list = dynamic_cast<IBorlexElementReferences*>(references);
    const uint16_t kind = Basic() ? Basic()->Ident() : uint16_t(0);
    // The size test has to come before test(), whose index must lie inside the set.
    if (!list || kind >= elementTypes.size() || !elementTypes.test(kind) || !ElementInVisibleLayer() ||
        !QView_IAmQVClassHandler(config))
        return;
    list->AddElementReference(GetUserClassName(), this, nullptr);
}

// Fills the setting from this element, but only when the setting refers to it; on false the
// setting is left untouched. QView_DoPropChange makes the same test on the way back.
bool TWClass_DrawText::QView_PrepareConfigClass(TW_Borlex* config)
{
    auto* setting = dynamic_cast<IBorlexQuickTextSetting*>(config);
    const TWClass_TextParams* params = TextParams();
    if (!setting || !params || setting->ReferencedElement() != this)
        return false;
    setting->SetText(params->Text());
    setting->SetAsRTF(params->AsRTF());
    return true;
}

void TWClass_DrawText::QView_DoPropChange(TW_Borlex* config, int32_t /*theAction*/)
{
    const auto* setting = dynamic_cast<IBorlexQuickTextSetting*>(config);
    TWClass_TextParams* params = TextParams();
    if (!setting || !params || setting->ReferencedElement() != this)
        return;
    // Only the text is written back, not the rich-text flag. The recalculation follows because a
    // new text needs a new size.
    params->SetText(setting->Text());
    CalcDrawDC();
}

// A given element name wins, otherwise the text itself serves as the name. Missing output is
// computed into a local, so this const method leaves the cache alone. A shortened name has 33
// characters, 30 of text and the three dots.
QString TWClass_DrawText::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (basic && !basic->ElementName().isEmpty())
        return basic->ElementName();
    bool screenOnly = false;
    QString text = OutPutText.isEmpty() ? ComputeOutPutText(screenOnly) : OutPutText;
    // The local flag covers a text computed just now, for which OutScreenOnly has not been
    // updated. The placeholder is not RTF and must not go through the conversion.
    if (IsRichOutput() && !screenOnly)
        text = RTFToPlainText(text, true);
    // Replaced one by one so that the name stays on a single line; a \r\n pair becomes two blanks.
    for (QChar& c : text) {
        if (c == u'\\' || c == u'\r' || c == u'\t' || c == u'\n')
            c = u' ';
    }
    if (text.size() > TWDrawTextDetail::NameLength)
        text = text.left(TWDrawTextDetail::NameLength) + u"..."_s;
    return text;
}

void TWClass_DrawText::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_DrawText::ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption)
{
    // The class test is what makes the static_cast below valid. Any other insert option, a null or
    // a foreign class leaves the element unchanged.
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass ||
        !clipClass->InheritsFrom(TWClass_DrawText::StaticClass()))
        return;
    const auto* other = static_cast<const TWClass_DrawText*>(clipClass);
    // Its own format is already there; assigning a part to itself would empty it first.
    if (other == this)
        return;
    if (TextO() && other->TextO())
        TextO()->AssignClass(other->TextO());
    if (TextRenderOptions() && other->TextRenderOptions())
        TextRenderOptions()->AssignClass(other->TextRenderOptions());
    CalcDrawDC();
}

void TWClass_DrawText::TreeViewUI_CreateChildNodes()
{
    TWClass_GraphicElementar::TreeViewUI_CreateChildNodes();
    if (PortalEnabled() && TextRenderOptions())
        TreeViewUI_AddChildNode(TextRenderOptions(), TextO());
}

TW_Borlex* TWClass_DrawText::TreeViewUI_DefaultClass()
{
    return TextParams();
}

// --- Output text and style ---------------------------------------------------------------------------

QString TWClass_DrawText::ComputeOutPutText(bool& screenOnly) const
{
    // The flag tells the caller that the result is the placeholder, which is shown on the screen
    // but left out of other output.
    screenOnly = false;
    const TWClass_TextParams* params = TextParams();
    if (!params || params->PlainText().isEmpty()) {
        screenOnly = true;
        return u"?"_s;
    }
    if (!params->AsRTF()) {
        QString text = params->Text();
        // The order matters: backslashes become breaks first, and only then does ¶ become a
        // literal backslash. A\B¶C gives A, a break, then B\C; the other way round the literal
        // backslash would turn into a break as well.
        text.replace(u'\\', u'\r');
        text.replace(u'¶', u'\\');
        return text;
    }
    TBorlexRTF rtf;
    rtf.SetRTFString(params->Text());
    // The same order as for plain text. A replacement in the raw RTF source would hit the
    // backslashes that start its control words.
    rtf.ReplaceAll(u"\\"_s, u"\r\n"_s);
    rtf.ReplaceAll(u"¶"_s, u"\\"_s);
    return rtf.RTFString();
}

// With true an existing text is kept, so drawing uses what CalcDraw prepared; with false it is
// always rebuilt. OutScreenOnly is set together with OutPutText and describes that text only.
void TWClass_DrawText::GetOutPutText(bool forDrawToDevice)
{
    if (forDrawToDevice && !OutPutText.isEmpty())
        return;
    OutPutText = ComputeOutPutText(OutScreenOnly);
}

uint32_t TWClass_DrawText::GetConditionFontColor() const
{
    const TWClass_Font* font = Font();
    return font ? uint32_t(font->FontColor()) : 0;
}

bool TWClass_DrawText::IsRichOutput() const
{
    const TWClass_TextParams* params = TextParams();
    // The parameter alone is not enough: while FRichAsPlain is set OutPutText holds converted
    // plain text, and the placeholder is not RTF either.
    return params && params->AsRTF() && !FRichAsPlain && !OutScreenOnly;
}

void TWClass_DrawText::CheckStyle()
{
    // The height follows from the text, so vertical scaling is always taken away. The width is
    // free only for wrapped text at angle 0; turned text wraps at WordBreakBy, and its box width
    // is a result of measuring.
    RemoveStyle(StyleScaleV);
    const TWClass_TextParams* params = TextParams();
    const TWClass_Font* font = Font();
    if (params && font && params->WordBreak() && font->FontAngle() == 0)
        AddStyle(StyleScaleH);
    else
        RemoveStyle(StyleScaleH);
}

// Reads OutPutText, so GetOutPutText has to run first. Wrapped text counts as multi-line even when
// it would fit on one line.
bool TWClass_DrawText::IstEinzeilig() const
{
    const TWClass_TextParams* params = TextParams();
    return !(params && params->WordBreak()) && !OutPutText.contains(u'\r');
}

// Decides whether the background fills the upright frame rectangle or the turned AnglePoly.
// Multi-line text gets the rectangle only at angle 0, so at 900 it already uses the polygon.
bool TWClass_DrawText::UseRectangleExtension() const
{
    const TWClass_Font* font = Font();
    if (!font)
        return true;
    return IstEinzeilig() ? !font->IstSchraeg() : font->FontAngle() == 0;
}

// The text box grown by the frame's margins: a left edge of 100 with a left margin of 20 gives 80.
// Background, border and screen refresh use this rectangle, while the text is placed by ExtR and
// the position without margins.
TWRect TWClass_DrawText::GetTextFrameRectangle() const
{
    TWRect rect = ExtR;
    if (const TWClass_TextFrame* frame = TextFrame()) {
        rect.Left = Ext_AddSaturated32(rect.Left, -int32_t(frame->LeftMargin()));
        rect.Right = Ext_AddSaturated32(rect.Right, frame->RightMargin());
        rect.Top = Ext_AddSaturated32(rect.Top, -int32_t(frame->TopMargin()));
        rect.Bottom = Ext_AddSaturated32(rect.Bottom, frame->BottomMargin());
    }
    return rect;
}

TWRect TWClass_DrawText::CalculateScreenRefreshRectangle()
{
    ScreenRefreshRectangle = GetTextFrameRectangle();
    return ScreenRefreshRectangle;
}

// --- Alignment -----------------------------------------------------------------------------------------

void TWClass_DrawText::AlignmentMoves(int& kx, int& ky) const
{
    // The factors tell how far the alignment point lies from the top left corner of the box: 0 for
    // not at all, 1 for half and 2 for the whole extent of that axis. They stay 0 without a font.
    kx = 0;
    ky = 0;
    const TWClass_Font* font = Font();
    if (!font)
        return;
    const bool centre = font->GetTextAlignCenter();
    const bool right = font->GetTextAlignRight();
    const bool left = !centre && !right;
    const bool bottom = font->GetTextAlignBottom();
    const uint16_t angle = font->FontAngle();
    // Angles are in tenths of a degree. Only a single line at 900, 1800 or 2700 has its alignment
    // turned with it; multi-line text and other angles are aligned by the upright box.
    if (!IstEinzeilig() || (angle != 900 && angle != 1800 && angle != 2700)) {
        ky = bottom ? 2 : 0;
        kx = right ? 2 : centre ? 1 : 0;
    } else if (angle == 900) {
        // At 900 the line runs upwards: its left end is at the lower edge of the box, so left
        // alignment gives ky 2, and its underside faces right, so bottom alignment gives kx 2.
        ky = left ? 2 : centre ? 1 : 0;
        kx = bottom ? 2 : 0;
    } else if (angle == 1800) {
        // Upside down both axes are mirrored: a line aligned top left has its alignment point in
        // the lower right corner of the box.
        ky = bottom ? 0 : 2;
        kx = left ? 2 : centre ? 1 : 0;
    } else {
        // At 2700 the line runs downwards, the mirror image of 900: top alignment lies at the
        // right edge and left alignment at the upper one.
        kx = bottom ? 0 : 2;
        ky = right ? 2 : centre ? 1 : 0;
    }
}

// For text aligned right and bottom at angle 0, a box of 200 by 40 gives dx 200 and dy 40.
void TWClass_DrawText::AlignmentOffsets(int32_t xWide, int32_t yWide, int32_t& dx, int32_t& dy) const
{
    int kx = 0;
    int ky = 0;
    AlignmentMoves(kx, ky);
    dx = TWDrawTextDetail::Moved(kx, xWide);
    dy = TWDrawTextDetail::Moved(ky, yWide);
}

// Keeps the alignment point in place after the box has changed size, so the new extents must
// already be in Basic. A right-aligned box at x 50 that grows from 100 to 160 moves by 100 - 160 =
// -60 to x -10, and its right edge stays at 150.
void TWClass_DrawText::KorrAlign(int32_t oldXWide, int32_t oldYWide)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    int32_t oldDX = 0;
    int32_t oldDY = 0;
    int32_t newDX = 0;
    int32_t newDY = 0;
    AlignmentOffsets(oldXWide, oldYWide, oldDX, oldDY);
    AlignmentOffsets(basic->XWide(), basic->YWide(), newDX, newDY);
    basic->SetXPos(Ext_AddSaturated32(basic->XPos(), Ext_AddSaturated32(oldDX, -newDX)));
    basic->SetYPos(Ext_AddSaturated32(basic->YPos(), Ext_AddSaturated32(oldDY, -newDY)));
    CalcWorldCoord();
}

// The way back from the alignment point to the top left corner of the box. Note the output order,
// y before x.
void TWClass_DrawText::PosPoint2XY(int32_t posPX, int32_t posPY, int32_t& aY, int32_t& aX) const
{
    const TWClass_GraphicBasic* basic = Basic();
    int32_t dx = 0;
    int32_t dy = 0;
    if (basic)
        AlignmentOffsets(basic->XWide(), basic->YWide(), dx, dy);
    aX = Ext_AddSaturated32(posPX, -dx);
    aY = Ext_AddSaturated32(posPY, -dy);
}

// The offsets are added to the point the base class leaves in ObjPosPoint, so that call has to
// come first. DrawPlain uses the result as the place to write an upright single line.
void TWClass_DrawText::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    TWClass_GraphicElementar::SetPosPoint(aMode, actCorner, byX, byY);
    TWClass_GraphicPage* page = GetGraphicPage();
    const TWClass_GraphicBasic* basic = Basic();
    if (!page || !basic)
        return;
    TWL_ObjPKoord& p = page->ObjPosPoint;
    int32_t dx = 0;
    int32_t dy = 0;
    AlignmentOffsets(basic->XWide(), basic->YWide(), dx, dy);
    p.ObjPointX1 = Ext_AddSaturated32(p.ObjPointX1, dx);
    p.ObjPointY1 = Ext_AddSaturated32(p.ObjPointY1, dy);
    int kx = 0;
    int ky = 0;
    AlignmentMoves(kx, ky);
    p.ObjPointWX1 += TWDrawTextDetail::MovedReal(kx, basic->RXWide());
    p.ObjPointWY1 += TWDrawTextDetail::MovedReal(ky, basic->RYWide());
}

void TWClass_DrawText::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!page)
        return;
    const TWL_ObjPKoord& p = page->ObjPosPoint;
    // The first pair of each box is an alignment point, which PosPoint2XY turns into a corner; the
    // second pair is a width and a height, not an opposite corner. Status 0 draws the new box, 2
    // the old one and 1 both.
    const auto box = [&](int32_t x, int32_t y, int32_t xWide, int32_t yWide) {
        int32_t left = 0;
        int32_t top = 0;
        PosPoint2XY(x, y, top, left);
        world.Rectangle(faksDC, left, top, double(left) + xWide, double(top) + yWide);
    };
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        box(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        box(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

void TWClass_DrawText::CalcTextPosAngle(int32_t calcRWideX, int32_t calcRWideY, int32_t midY, int32_t midX,
                                        TWRect& newExtR)
{
    using TWDrawTextDetail::Trunc;
    const TWClass_Font* font = Font();
    if (!font)
        return;
    // AnglePoly receives the text rectangle turned about the given centre, and newExtR its bounds.
    // As the text itself sees them, the corners used below run top left, top right, bottom right,
    // bottom left. CalcExtention calls this with the centre 0, 0 just for the bounds, so drawing
    // has to call it again with the real centre before it uses AnglePoly, AlignX or AlignY.
    font->CalcAnglePoly(calcRWideX, calcRWideY, midY, midX, newExtR, AnglePoly);
    const double a = font->FontAngle() / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Half the text height with a small allowance, the distance from the centre to the middle of
    // the upper or lower edge. A height of 37 gives 20: top centre then lies 20 above the centre
    // at angle 0 and 20 to its left at 900.
    const double hh = (double(calcRWideY) + 3.0) / 2.0;
    QPoint point;
    if (font->GetTextAlignTop()) {
        if (font->GetTextAlignCenter())
            point =
                QPoint(Ext_AddSaturated32(midX, -Trunc(hh * s)), Ext_AddSaturated32(midY, -Trunc(hh * c)));
        else
            point = font->GetTextAlignRight() ? AnglePoly[1] : AnglePoly[0];
    } else {
        if (font->GetTextAlignCenter())
            point = QPoint(Ext_AddSaturated32(midX, Trunc(hh * s)), Ext_AddSaturated32(midY, Trunc(hh * c)));
        else
            point = font->GetTextAlignRight() ? AnglePoly[2] : AnglePoly[3];
    }
    AlignX = point.x();
    AlignY = point.y();
}

// --- Calculation -----------------------------------------------------------------------------------------

void TWClass_DrawText::LegacyVerticalCorrection(int32_t xw, int32_t yw)
{
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_Font* font = Font();
    // Called before the extents are swapped, so xw is still the length along the line: 300 by 40
    // gives 150 - 20 = 130. Each half is truncated on its own; 300 and 41 also give 130, where
    // (300 - 41) / 2 would give 129 and place such layouts differently.
    const int32_t forward = xw / 2 - yw / 2;
    const auto moveX = [&](int32_t by) { basic->SetXPos(Ext_AddSaturated32(basic->XPos(), by)); };
    const auto moveY = [&](int32_t by) { basic->SetYPos(Ext_AddSaturated32(basic->YPos(), by)); };
    // A and B move the position across the text, C and D along it.
    const bool upwards = font->FontAngle() == 900;
    const bool top = font->GetTextAlignTop();
    // Top alignment at 900 and bottom alignment at the other vertical angle add the distance, the
    // remaining two cases subtract it.
    moveX(top == upwards ? forward : -forward);
    if (font->GetTextAlignCenter())
        return;
    const bool right = font->GetTextAlignRight();
    moveY(right == upwards ? -forward : forward);
}

// For rich text the width is given and only the height is measured. The left edge therefore stays
// where it is, and KorrAlign is not needed.
void TWClass_DrawText::CalcExtentionRich(int32_t& mLineTextXWide, int32_t& rTextYWide, int32_t& rTextXWide)
{
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_Font* font = Font();
    const int32_t oldYWide = basic->YWide();
    // The width the rich text is laid out in: a broken one below 1 becomes 1, as for plain texts.
    basic->SetXWide(std::max(1, basic->XWide()));
    TWRect rect{0, 0, basic->XWide(), TWDrawTextDetail::RichTextHeightLimit};
    TBorlexRTF rtf;
    // Run for the size alone: rect.Bottom brings back the height. It starts at the limit, so a run
    // that leaves it there counts as failed and yields the height 0.
    rtf.PerformRender(nullptr, OutPutText, rect, false, nullptr, false);
    const int32_t height =
        rect.Bottom >= TWDrawTextDetail::RichTextHeightLimit ? 0 : std::max(0, rect.Bottom);
    basic->SetYWide(height);
    basic->SetMinYWide(height);
    // Bottom-aligned text keeps its lower edge: a box growing from 50 to 80 moves up by 30.
    if (font && font->GetTextAlignBottom())
        basic->SetYPos(Ext_AddSaturated32(basic->YPos(), Ext_AddSaturated32(oldYWide, -height)));
    rTextXWide = basic->XWide();
    rTextYWide = basic->YWide();
    mLineTextXWide = basic->XWide();
}

// Basic receives the box of the turned text, while rTextXWide and rTextYWide return the size
// before slanting, which DrawPlain needs to place the text. For plain text both callers select the
// font without its angle beforehand, as the turning is worked out here. All three results are 0
// when a part is missing.
void TWClass_DrawText::CalcExtention(TWO_DeviceContext& calcDC, const TWO_System& world,
                                     int32_t& mLineTextXWide, int32_t& rTextYWide, int32_t& rTextXWide)
{
    using namespace TWDrawTextDetail;
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_Font* font = Font();
    const TWClass_TextParams* params = TextParams();
    mLineTextXWide = rTextYWide = rTextXWide = 0;
    if (!basic || !font || !params)
        return;
    if (IsRichOutput()) {
        CalcExtentionRich(mLineTextXWide, rTextYWide, rTextXWide);
        return;
    }
    const int32_t oldXWide = basic->XWide();
    const int32_t oldYWide = basic->YWide();
    const bool wordBreak = params->WordBreak();
    const bool turned = font->FontAngle() != 0;
    int32_t xw = 0;
    int32_t yw = 0;
    if (IstEinzeilig()) {
        font->GetDCTextExtend(&world, calcDC, OutPutText, yw, xw);
        if (font->IstSenkrecht()) {
            const IBorlexGraphic* graphic = GetGraphicInterface();
            // Limited to the primary calculation because the correction moves the position and
            // would add up if it were repeated with each measuring.
            if (InPrimaryCalc() && graphic &&
                graphic->LayoutStreamMinorVersion() < UncorrectedVerticalMinorVersion)
                LegacyVerticalCorrection(xw, yw);
            std::swap(xw, yw);
        }
        rTextXWide = xw;
        rTextYWide = yw;
        mLineTextXWide = xw;
        if (font->IstSchraeg()) {
            TWRect bounds;
            // The size of the bounds does not depend on the centre, so 0, 0 will do. The
            // differences are taken in 64 bits, since two int32 edges can lie further apart than
            // an int32 can hold.
            CalcTextPosAngle(xw, yw, 0, 0, bounds);
            xw = int32_t(std::clamp<int64_t>(int64_t(bounds.Right) - bounds.Left, 0, LargestInt));
            yw = int32_t(std::clamp<int64_t>(int64_t(bounds.Bottom) - bounds.Top, 0, LargestInt));
        }
    } else {
        TWRect rect{0, 0, TWClass_Font::NoWrap, LargestInt};
        // Upright text wraps at the width of its box. Turned text cannot, as its box width results
        // from the turning and would change the wrapping at the next measuring, so it uses
        // WordBreakBy.
        if (wordBreak)
            rect.Right = world.ConWS(turned ? params->WordBreakBy() : oldXWide);
        font->DrawMultiLineText(calcDC, world, TWClass_Font::NoMaxLines, true, rect, OutPutText);
        // Wrapped text keeps the width it was given even if its longest line is shorter; the
        // measured width goes into mLineTextXWide only.
        xw = wordBreak ? (turned ? params->WordBreakBy() : oldXWide) : RoundWorld(world.ConToW(rect.Right));
        yw = RoundWorld(world.ConToW(rect.Bottom));
        rTextXWide = xw;
        rTextYWide = yw;
        mLineTextXWide = RoundWorld(world.ConToW(rect.Right));
        if (turned) {
            TWRect bounds;
            CalcTextPosAngle(xw, yw, 0, 0, bounds);
            xw = int32_t(std::clamp<int64_t>(int64_t(bounds.Right) - bounds.Left, 0, LargestInt));
            yw = int32_t(std::clamp<int64_t>(int64_t(bounds.Bottom) - bounds.Top, 0, LargestInt));
        }
    }
    // At least 1 each way, so that a text measured as nothing still has a box.
    basic->SetXWide(std::max(1, xw));
    basic->SetYWide(std::max(1, yw));
    // Has to follow the new extents, which it compares with the old ones.
    KorrAlign(oldXWide, oldYWide);
    // Upright wrapped text may be narrowed down to 10, since its lines can be broken again. Other
    // text has its measured width as the minimum.
    basic->SetMinXWide(wordBreak && !turned ? 10 : basic->XWide());
    basic->SetMinYWide(basic->YWide());
}

void TWClass_DrawText::CalcDraw(TWO_DeviceContext& calcDC)
{
    CheckStyle();
    OutPutText.clear();
    GetOutPutText(false);
    TWClass_Font* font = Font();
    if (Basic() && font) {
        const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        int32_t mLine = 0;
        int32_t rY = 0;
        int32_t rX = 0;
        // Plain text is measured with the font selected but unturned. Rich text is laid out by
        // TBorlexRTF and needs no font selected in the context.
        if (IsRichOutput()) {
            CalcExtention(calcDC, page, mLine, rY, rX);
        } else {
            const TWDrawTextDetail::TSelectedFont selected(*font, calcDC, page, false);
            CalcExtention(calcDC, page, mLine, rY, rX);
        }
    }
    // A placeholder is not a text of the document: it is not kept at section breaks.
    CalcOK = !OutScreenOnly;
    TWClass_GraphicElementar::CalcDraw(calcDC);
    FrameCALC_ChildUpdated(WLPU_Text);
}

// --- Drawing
// ------------------------------------------------------------------------------------------------

void TWClass_DrawText::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                    const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    const TWClass_WLTextRenderOptions* render = TextRenderOptions();
    // In HTML output such a text is delivered by PORTAL_RenderDiv, so drawing it here too would
    // show it twice.
    if (drawOpt.OutDest == WLDT_HTML && render && render->TextRenderType() == ptro_html)
        return;
    const TWL_DrawOptions copy = drawOpt;
    IntDrawToDevice(drawDC, parentClass, world, copy);
}

void TWClass_DrawText::IntDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                       const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    using namespace TWDrawTextDetail;
    TWClass_Font* font = Font();
    const TWClass_GraphicBasic* basic = Basic();
    if (!GetGraphicPage() || !font || !basic)
        return;
    // Comes before the placeholder test and the IstEinzeilig calls below, which read what it sets.
    GetOutPutText(true);
    // Set up before the colour is changed, so that each return below, the early ones included,
    // puts the old colour back.
    const TFontColorGuard colorGuard{*font, font->FontColor()};
    font->SetFontColor(int32_t(GetConditionFontColor()));
    if (OutScreenOnly && drawOpt.OutDest != WLDT_Screen)
        return;

    TWClass_GrfExpGroup* expGroup = nullptr;
    if (parentClass) {
        // A transparent single line goes straight into the parent, and so does everything when
        // BuildExpGroup is false. Otherwise background, lines and frame are gathered in a group of
        // their own, named after the element.
        if (!BuildExpGroup || (font->Transparent() && IstEinzeilig())) {
            expGroup = parentClass;
        } else {
            expGroup = parentClass->AddGroup();
            expGroup->SetBaseInfo(ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom, basic->Layer(),
                                  GetUserClassName());
        }
    }
    // An export can come without a device; measuring then runs on this context.
    TWO_DeviceContext information(nullptr);
    TWO_DeviceContext& dc = drawDC ? *drawDC : information;

    const TWClass_TextParams* params = TextParams();
    // Rich text keeps its formatting only when no group is involved. A group takes it through
    // AddText as plain text, which is prepared further down.
    if (!OutScreenOnly && params && params->AsRTF() && !expGroup) {
        DrawRich(dc, expGroup, world, drawOpt);
        CalcOK = true;
        return;
    }
    // A rich text drawn as its plain text keeps the size its rich layout needs.
    const TWRect keptPosition = ElementRectangle();
    const int32_t keptMinXWide = basic->MinXWide();
    const int32_t keptMinYWide = basic->MinYWide();
    const QString kept = OutPutText;
    // Works in its destructor, so the element is put back however the drawing ends. It holds
    // references to the locals above and has to be declared after them.
    struct TRestoreText
    {
        TWClass_DrawText& Element;
        const QString& Text;
        const TWRect& Position;
        int32_t MinXWide;
        int32_t MinYWide;
        ~TRestoreText()
        {
            Element.OutPutText = Text;
            if (!Element.FRichAsPlain)
                return;
            Element.FRichAsPlain = false;
            TWClass_GraphicBasic* b = Element.Basic();
            b->SetXPos(Position.Left);
            b->SetYPos(Position.Top);
            // The kept rectangle carries width and height in Right and Bottom, not the opposite
            // edges.
            b->SetXWide(Position.Right);
            b->SetYWide(Position.Bottom);
            b->SetMinXWide(MinXWide);
            b->SetMinYWide(MinYWide);
            Element.SetExtention();
        }
    } restore{*this, kept, keptPosition, keptMinXWide, keptMinYWide};
    if (!OutScreenOnly && params && params->AsRTF()) {
        OutPutText = RTFToPlainText(OutPutText, true);
        // From here IsRichOutput is false, so CalcExtention measures the converted text as plain
        // text. That changes position, size and minimum size in Basic, which the destructor sets
        // back.
        FRichAsPlain = true;
    } else {
        // Leaves a bare \r as the break, the character IstEinzeilig looks for.
        OutPutText.replace(u"\r\n"_s, u"\r"_s);
    }
    DrawPlain(dc, expGroup, world, drawOpt);
    CalcOK = !OutScreenOnly;
}

void TWClass_DrawText::DrawPlain(TWO_DeviceContext& dc, TWClass_GrfExpGroup* expGroup,
                                 const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    using namespace TWDrawTextDetail;
    TWClass_Font* font = Font();
    TWClass_GraphicBasic* basic = Basic();
    TWClass_GraphicPage* page = GetGraphicPage();
    int32_t mLine = 0;
    int32_t rTextYWide = 0;
    int32_t rTextXWide = 0;
    // The stored extents count only for this very context and world, compared by address.
    // Measuring, which can also move and resize the box, is then skipped.
    if (FMeasured.DC == &dc && FMeasured.World == &world) {
        rTextXWide = FMeasured.RTextXWide;
        rTextYWide = FMeasured.RTextYWide;
    } else {
        // Selected without the angle for measuring and released at the end of this block, before
        // the turned font is selected for drawing.
        const TSelectedFont measuring(*font, dc, world, false);
        CalcExtention(dc, world, mLine, rTextYWide, rTextXWide);
        SetExtention();
    }
    const TSelectedFont selected(*font, dc, world, true);
    // A copy by value: the point belongs to the page, not to this element, and SetPosPoint below
    // overwrites it.
    const TWL_ObjPKoord keptPoint = page->ObjPosPoint;
    struct TRestorePoint
    {
        TWClass_GraphicPage& Page;
        const TWL_ObjPKoord& Point;
        ~TRestorePoint() { Page.ObjPosPoint = Point; }
    } restorePoint{*page, keptPoint};
    SetPosPoint(1, 0, 0, 0);
    const uint8_t layer = basic->Layer();
    // The centre is the one point that turning leaves in place, so the turned text is fitted to
    // its box there.
    const int32_t midX = Ext_AddSaturated32(basic->XPos(), basic->XWide() / 2);
    const int32_t midY = Ext_AddSaturated32(basic->YPos(), basic->YWide() / 2);
    // The group takes world coordinates, the device converted ones.
    const auto writeAt = [&](int32_t x, int32_t y) {
        if (expGroup)
            expGroup->AddText(font, layer, x, y, OutPutText);
        else
            font->DrawText(dc, world.ConWX(x), world.ConWY(y), OutPutText);
    };
    if (IstEinzeilig()) {
        if (font->IstSchraeg()) {
            TWRect bounds;
            // Has to precede DrawBackground, which may fill AnglePoly, and it sets AlignX and
            // AlignY for the text. No border follows, as that is an upright rectangle and would
            // not fit a slanted line.
            CalcTextPosAngle(rTextXWide, rTextYWide, midY, midX, bounds);
            DrawBackground(dc, expGroup, world);
            writeAt(AlignX, AlignY);
            return;
        }
        DrawBackground(dc, expGroup, world);
        writeAt(page->ObjPosPoint.ObjPointX1, page->ObjPosPoint.ObjPointY1);
        DrawFrameBorder(dc, expGroup, world, drawOpt);
        return;
    }
    TWRect bounds;
    // Needed at angle 0 as well, because AlignX is where the rectangle for the lines starts.
    CalcTextPosAngle(rTextXWide, rTextYWide, midY, midX, bounds);
    DrawBackground(dc, expGroup, world);
    const TWClass_TextParams* params = TextParams();
    // The lower edge stays open. The right edge is bounded only for wrapped text, by the width
    // before turning, so that the lines break as they did when measured.
    TWRect rect{world.ConWX(AlignX), world.ConWY(basic->YPos()), TWClass_Font::NoWrap, LargestInt};
    if (params && params->WordBreak())
        rect.Right = world.ConWX(double(AlignX) + rTextXWide);
    int32_t diffToStart = 0;
    const TWClass_TextFrame* frame = TextFrame();
    ::DrawMultiLineText(*font, dc, world, diffToStart, frame ? frame->TextLine() : nullptr,
                        world.ConWS(rTextYWide), world.ConWS(rTextXWide), world.ConWY(midY),
                        world.ConWX(midX), TWClass_Font::NoMaxLines, false, rect, GetTextFrameRectangle(),
                        OutPutText, layer, expGroup);
    // The border is an upright rectangle and would cut through turned lines.
    if (font->FontAngle() == 0)
        DrawFrameBorder(dc, expGroup, world, drawOpt);
}

void TWClass_DrawText::DrawRich(TWO_DeviceContext& dc, TWClass_GrfExpGroup* expGroup, const TWO_System& world,
                                const TWL_DrawOptions& drawOpt)
{
    const TWClass_GraphicBasic* basic = Basic();
    QPainter* painter = dc.Painter();
    const int32_t left = world.ConWX(ExtR.Left);
    const int32_t top = world.ConWY(ExtR.Top);
    const int32_t right = world.ConWX(ExtR.Right);
    const int32_t bottom = world.ConWY(ExtR.Bottom);
    DrawBackground(dc, expGroup, world);
    // A box that shrinks to no pixels on the device would give a scale of 0, so only background
    // and border are attempted then.
    if (painter && right != left && bottom != top && !OutPutText.isEmpty()) {
        // Laid out for the device itself: a recorded picture would take its fonts at another
        // resolution when it is played on a printer or PDF.
        TBorlexRTF rtf;
        rtf.SetRTFString(OutPutText);
        QTextDocument& document = rtf.Document();
        QPaintDevice* device = painter->device();
        document.documentLayout()->setPaintDevice(device);
        // Converts tenths of a millimetre to device pixels, 254 to the inch: a width of 508 at 96
        // dpi gives 192.
        const double width = basic->XWide() * device->logicalDpiX() / 254.0;
        document.setTextWidth(width);
        // Read after setTextWidth, since the height depends on where the lines wrap.
        const double height = document.size().height();
        if (width > 0 && height > 0) {
            painter->save();
            painter->setPen(QPen(Qt::black));
            painter->setBrush(Qt::NoBrush);
            painter->translate(left, top);
            // Stretches the layout onto the converted box, which takes in both zoom and rounding:
            // 192 by 100 pixels drawn into 384 by 200 are scaled by 2 each way.
            painter->scale(double(right - left) / width, double(bottom - top) / height);
            QAbstractTextDocumentLayout::PaintContext context;
            // Applies to text without a colour of its own. The element's font colour has no part
            // in the drawing of rich text.
            context.palette.setColor(QPalette::Text, Qt::black);
            context.clip = QRectF(0, 0, width, height);
            document.documentLayout()->draw(painter, context);
            painter->restore();
        }
        // Detached once drawing is done, so the layout keeps no pointer to a device it does not
        // own.
        document.documentLayout()->setPaintDevice(nullptr);
    }
    DrawFrameBorder(dc, expGroup, world, drawOpt);
}

// Fills the frame rectangle or, for turned text, AnglePoly, which must then already belong to the
// current position. Font and Basic are used without a null check, as the drawing path has tested
// them.
void TWClass_DrawText::DrawBackground(TWO_DeviceContext& dc, TWClass_GrfExpGroup* expGroup,
                                      const TWO_System& world)
{
    const TWClass_Font* font = Font();
    const TWClass_GraphicBasic* basic = Basic();
    if (font->Transparent())
        return;
    const uint32_t back = uint32_t(font->BackColor());
    if (expGroup) {
        // In a group the fill is a hatch with a temporary brush sign: index 1 in the back colour,
        // against the index 0 that DrawFrameBorder uses for an unfilled rectangle.
        auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
        sign->SignDefs()->SetSignType(FTWL_Brush);
        sign->SignDefs()->MainSign(1)->SetIndex(1);
        sign->Colors()->SetSignColor(back);
        if (UseRectangleExtension()) {
            expGroup->AddRectangleHatch(sign.get(), basic->Layer(), GetTextFrameRectangle());
        } else {
            auto points = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
            for (const QPoint& corner : AnglePoly)
                points->AddSimplePoint(corner);
            expGroup->AddPolylineHatch(sign.get(), basic->Layer(), *points);
        }
        return;
    }
    const TWO_DeviceContextState keep(dc);
    dc.SetBrush(TWClass_BrushStylePalette::CreateSolidBrush(back));
    // The pen has the colour of the fill, so the area gets no visible edge; the frame is drawn
    // separately.
    dc.SetPen(TWO_Pen(TWO_PenStyle::Solid, 0, back));
    if (UseRectangleExtension()) {
        world.Rectangle(dc, GetTextFrameRectangle());
        return;
    }
    std::vector<QPoint> device;
    device.reserve(AnglePoly.size());
    for (const QPoint& corner : AnglePoly)
        device.emplace_back(world.ConWX(corner.x()), world.ConWY(corner.y()));
    dc.Polygon(device);
}

void TWClass_DrawText::DrawFrameBorder(TWO_DeviceContext& dc, TWClass_GrfExpGroup* expGroup,
                                       const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    const TWClass_TextFrame* frame = TextFrame();
    const TWClass_Line* border = frame ? frame->TextBorder() : nullptr;
    if (!border || border->Style() == 0)
        return;
    // Borrows the drawing of a rectangle element: a temporary one takes over the border's line and
    // is put out once round the text box with its margins. This serves the device and the export
    // group alike.
    auto rectangle = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    TWClass_SignOutLine* outline = rectangle->GetSignOutLine();
    if (!outline || !outline->OutLine() || !outline->Sign())
        return;
    outline->OutLine()->AssignClass(border);
    // The outline alone: an empty brush fills nothing.
    outline->Sign()->SignDefs()->SetSignType(FTWL_Brush);
    outline->Sign()->SignDefs()->MainSign(1)->SetIndex(0);
    rectangle->SimpleRectangleOut(this, Basic()->Layer(), &dc, expGroup, world, nullptr, drawOpt,
                                  GetTextFrameRectangle());
}

// --- Portal
// ---------------------------------------------------------------------------------------------------

QString TWClass_DrawText::PORTAL_RenderDiv(const TWO_System& world)
{
    const TWClass_WLTextRenderOptions* render = TextRenderOptions();
    const TWClass_Font* font = Font();
    // Answers only for the texts that DrawToDevice leaves out of HTML output; the others return an
    // empty string and are drawn.
    if (!render || !font || render->TextRenderType() != ptro_html)
        return {};
    return render->RenderDiv(*font, GetConditionFontColor(), ExtR, PORTAL_RenderText(), world);
}

QString TWClass_DrawText::PORTAL_RenderText()
{
    GetOutPutText(true);
    // The placeholder of an empty text is for the screen only.
    if (OutScreenOnly)
        return {};
    const TWClass_TextParams* params = TextParams();
    // Formatting is lost here: the div receives the bare text of a rich one, together with the
    // element's single font and colour.
    return params && params->AsRTF() ? RTFToPlainText(OutPutText, true) : OutPutText;
}
