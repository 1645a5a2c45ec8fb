/*
 * Turns a stored font description into a device font, measures texts with it in world units and
 * writes single or wrapped lines on a device context. BuildDeviceFont is the common source:
 * SelectFont and the measuring methods that take no device context get their face from it, so
 * sizes agree as long as the same world is passed. Selecting changes this object as well as the
 * context, because the previous device state is held here until ReleaseFont puts it back.
 * Multi-line output measures with the face selected in the context but takes line height and angle
 * from the stored properties, so SelectFont with the same world comes first.
 */
#include "foundation/graphics/TW_Font.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Font, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_FontBasicOpaque, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_FontBasicAngle, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_FontBasicAngleHorAlign, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_FontBasicSpecialAlign, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_Font, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_FontRTFOptions, TW_Borlex)

namespace TWFontDetail {

constexpr uint16_t AlignRightBit = 2;
// Centre is this bit together with AlignRightBit (6). The getters therefore mask both bits and
// compare the pair; testing the right bit alone would read centred text as right-aligned too.
constexpr uint16_t AlignCenterBit = 4;
constexpr uint16_t AlignBottomBit = 8;
// The character set of fonts for the system's 8-bit code page (windows-1252).
constexpr uint8_t DefaultCharSet = 0;
// The character set a face without any listed set gets.
constexpr uint8_t FallbackCharSet = 1;
constexpr uint8_t CyrillicCharSet = 204;
// At most this many characters of the face name reach the device font.
constexpr qsizetype MaxFaceNameLength = 31;
constexpr int32_t MinDeviceHeight = 2;
constexpr int32_t MaxDeviceHeight = 32767;
// World units (tenths of a millimetre) taken for one pixel of a 96-dpi screen.
constexpr double WorldUnitsPerScreenPixel = 2.7;
// The grain-size report configurations and the idents of their heading fonts.
constexpr uint16_t ReportGrainConfigA = 716;
constexpr uint16_t ReportGrainConfigF = 725;
constexpr uint16_t TextColumnHeading = 3593;

// The owners that choose a font editor of their own (class numbers: the owners live in the
// subsystems above this one).
constexpr uint16_t ChartPointLabel = 337;
constexpr uint16_t SitePlanScene = 296;
constexpr uint16_t TimeAxisText = 388;
constexpr uint16_t ReportCellDesign = 371;
constexpr uint16_t ReportFooterLine = 912;
constexpr uint16_t ReportLaborLineText = 506;
constexpr uint16_t ReportHeader = 486;
constexpr uint16_t LogText = 180;
constexpr uint16_t UserText = 407;
// A text block (text parameters, font, frame) and its text parameters with the rich-text switch.
constexpr uint16_t TextOut = 191;
constexpr uint8_t TextOutTextParams = 1;
constexpr uint8_t TextParamsAsRTF = 8;
// The font of a rich text holds only its options.
constexpr uint16_t TextOptions = 2253;

// a * b / c rounded to the nearest integer, halves away from zero.
int64_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    // Half the divisor is added to the magnitude before the truncating division: 8 * 96 / 72
    // becomes (768 + 36) / 72 = 11. The divisor must be positive and the product must fit in 64
    // bits.
    const int64_t product = a * b;
    const int64_t half = c / 2;
    return product >= 0 ? (product + half) / c : -((-product + half) / c);
}

// Truncated toward zero, kept within 32 bits.
int32_t Trunc32(double value)
{
    // The negated comparison also catches NaN, which fails every comparison and ends as 0.
    // Infinite and too large values end at the 32-bit limits; casting any of them directly would
    // be undefined behaviour.
    if (!(std::fabs(value) < 2147483647.0))
        return value > 0 ? INT32_MAX : value < 0 ? INT32_MIN : 0;
    return static_cast<int32_t>(value);
}

double WorldToDevice(const TWO_System* world, int32_t deviceLength)
{
    // Without a world, one device unit counts as one world unit.
    return world ? world->ConToW(deviceLength) : double(deviceLength);
}

QString TrimRight(const QString& text)
{
    // Only the plain blank is cut, the same character WrapLines breaks at; tabs and no-break
    // spaces stay, unlike with QString::trimmed.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString TrimLeft(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

// Lines at CR, LF or CR LF.
QStringList SplitLines(const QString& text)
{
    // n line ends give n + 1 lines, empty ones included: "a", CR LF, LF, "b" becomes "a", "" and
    // "b". An empty text gives one empty line.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // The LF of a CR LF pair is skipped here, or it would count as a second line end and add
        // an empty line.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

} // namespace TWFontDetail

void TWClass_Font::InitProperties()
{
    using namespace TWFontDetail;
    TW_Borlex::InitProperties();
    // A default is written only when InitProperty returns true, so a false result leaves the value
    // as it is.
    if (InitProperty<TW_PropertyString>(PropFontName))
        SetFontName(u"Arial"_s);
    if (InitProperty<TW_PropertyWord16>(PropFontSize))
        SetFontSize(8);
    InitProperty<TW_PropertyByte>(PropFontBold);
    InitProperty<TW_PropertyByte>(PropFontItalic);
    InitProperty<TW_PropertyByte>(PropFontUnderline);
    InitProperty<TW_PropertyByte>(PropFontStrikeOut);
    InitProperty<TW_PropertyInt32>(PropFontColor);
    InitProperty<TW_PropertyWord16>(PropFontAngle);
    InitProperty<TW_PropertyWord16>(PropTextAlign);
    if (InitProperty<TW_PropertyByte>(PropTransparent))
        SetTransparent(true);
    if (InitProperty<TW_PropertyInt32>(PropBackColor))
        SetBackColor(0xFFFFFF);
    if (InitProperty<TW_PropertyByte>(PropFontCharSet))
        SetFontCharSet(DefaultCharSet);
}

void TWClass_Font::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    CheckFontCharSet();
}

QString TWClass_Font::GetUserClassName() const
{
    using namespace TWFontDetail;
    // Both the font's own ident and its direct parent must match; the same ident under another
    // owner falls through to the names below.
    if ((Ident() == 14 && HasAsDirectParent(ReportGrainConfigA)) ||
        (Ident() == 9 && HasAsDirectParent(ReportGrainConfigF)))
        return LocalizedString(TextColumnHeading);
    if (InRichTextBlock())
        return LocalizedString(TextOptions);
    return LocalizedString(1022);
}

const TW_MetaClass& TWClass_Font::GetFrameClass(const TW_Borlex* referenceType) const
{
    using namespace TWFontDetail;
    // The groups are tested from top to bottom and the first match wins, so the order matters
    // where owners are nested: a font of a rich text block below a report header still gets
    // TWFrame_Font, because the header is found before the text block is looked at.
    const auto under = [this](std::initializer_list<uint16_t> owners) {
        return std::any_of(owners.begin(), owners.end(),
                           [this](uint16_t owner) { return HasAsParent(owner); });
    };
    if (under({ChartPointLabel, SitePlanScene}))
        return TWFrame_FontBasicOpaque::StaticClass();
    if (under({TimeAxisText}))
        return TWFrame_FontBasicAngleHorAlign::StaticClass();
    if (under({ReportCellDesign, ReportFooterLine, ReportLaborLineText}))
        return TWFrame_FontBasicSpecialAlign::StaticClass();
    if (under({ReportHeader, LogText, UserText}))
        return TWFrame_Font::StaticClass();
    if (GetParentClass(TextOut))
        return InRichTextBlock() ? TWFrame_FontRTFOptions::StaticClass() : TWFrame_Font::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

bool TWClass_Font::InRichTextBlock() const
{
    using namespace TWFontDetail;
    const TW_Borlex* textOut = GetParentClass(TextOut);
    // A missing text block or a missing text parameter child both end as null and answer false.
    const TW_Borlex* params = textOut ? textOut->GetChildObject(TextOutTextParams) : nullptr;
    return params && params->GetPVBoolean(TextParamsAsRTF);
}

uint8_t TWClass_Font::FontStyle() const
{
    // Bold with underline, for example, gives 1 + 4 = 5.
    return uint8_t((FontBold() ? fsBold : 0) | (FontItalic() ? fsItalic : 0) |
                   (FontUnderline() ? fsUnderline : 0) | (FontStrikeOut() ? fsStrikeOut : 0));
}

void TWClass_Font::SetFontStyle(uint8_t style)
{
    // All four properties are written, so a bit missing from style switches its property off;
    // higher bits are ignored.
    SetFontBold((style & fsBold) != 0);
    SetFontItalic((style & fsItalic) != 0);
    SetFontUnderline((style & fsUnderline) != 0);
    SetFontStrikeOut((style & fsStrikeOut) != 0);
}

bool TWClass_Font::GetTextAlignLeft() const
{
    using namespace TWFontDetail;
    // Only the two horizontal bits count, so a value of 8 (bottom) is still left-aligned.
    return (TextAlign() & (AlignRightBit | AlignCenterBit)) == 0;
}

bool TWClass_Font::GetTextAlignRight() const
{
    using namespace TWFontDetail;
    return (TextAlign() & (AlignRightBit | AlignCenterBit)) == AlignRightBit;
}

bool TWClass_Font::GetTextAlignCenter() const
{
    using namespace TWFontDetail;
    return (TextAlign() & (AlignRightBit | AlignCenterBit)) == (AlignRightBit | AlignCenterBit);
}

bool TWClass_Font::GetTextAlignBottom() const
{
    return (TextAlign() & TWFontDetail::AlignBottomBit) != 0;
}

bool TWClass_Font::IstSchraeg() const
{
    // The angle is compared as stored, without reducing it to one turn; that is why 3600 stands
    // beside 0.
    const uint16_t angle = FontAngle();
    return angle != 0 && angle != 900 && angle != 1800 && angle != 2700 && angle != 3600;
}

bool TWClass_Font::IstSenkrecht() const
{
    return FontAngle() == 900 || FontAngle() == 2700;
}

// --- Device font -----------------------------------------------------------------------------------

int32_t TWClass_Font::DeviceFontHeight(const TWO_System* world) const
{
    using namespace TWFontDetail;
    // Points become pixels at 96 dpi: 8 points give -11, 72 points give -96.
    int64_t height = -MulDiv(FontSize(), 96, 72);
    // With a world, the pixel height is first taken as a world length and then scaled to device
    // units: 8 points are -11 * 2.7 = -29.7 tenths of a millimetre.
    if (world)
        height = world->ConWS(double(height) * WorldUnitsPerScreenPixel);
    // Size 0, or a scale so small that the height shrinks to 0 or 1, gives -2 here, so a face is
    // never requested with height 0.
    if (std::llabs(height) < MinDeviceHeight)
        height = -MinDeviceHeight;
    return int32_t(std::clamp<int64_t>(height, -MaxDeviceHeight, MaxDeviceHeight));
}

TWO_Font TWClass_Font::BuildDeviceFont(const TWO_System* world, bool useFontAngle) const
{
    const int32_t height = DeviceFontHeight(world);
    TWO_Font font;
    // The resolver gets the magnitude of the height, so its sign has no effect from here on. The
    // name is shortened for this lookup only; the stored property keeps its full length.
    font.Face = TW_FontResolver::Face(FontName().left(TWFontDetail::MaxFaceNameLength), std::abs(height),
                                      FontBold(), FontItalic(), FontUnderline(), FontStrikeOut());
    font.Escapement = useFontAngle ? FontAngle() : 0;
    return font;
}

TWO_FontFacePtr TWClass_Font::SelectFont(const TWO_System* world, TWO_DeviceContext& dc, bool useFontAngle,
                                         bool opaqueRect)
{
    const TWO_Font font = BuildDeviceFont(world, useFontAngle);
    // Each old value is read just before its new one is set. A second SelectFont without a
    // ReleaseFont between them would overwrite the kept values with those of the first selection,
    // and the original state of the context would be lost.
    FOldDCFont = dc.Font();
    dc.SetFont(font);
    FOldDCTextColor = dc.TextColor();
    dc.SetTextColor(uint32_t(FontColor()));
    FOldDCBKMode = dc.BackgroundMode();
    // A transparent background leaves the background colour of the context untouched. FUseBKColor
    // records which branch ran, so that ReleaseFont does not write back a colour that was not
    // saved by this selection.
    if (opaqueRect || Transparent()) {
        dc.SetBackgroundMode(TWO_BackgroundMode::Transparent);
        FUseBKColor = false;
    } else {
        dc.SetBackgroundMode(TWO_BackgroundMode::Opaque);
        FOldDCBKColor = dc.BackgroundColor();
        dc.SetBackgroundColor(uint32_t(BackColor()));
        FUseBKColor = true;
    }
    dc.SetTextAlign(TextAlign());
    FSelected = true;
    return font.Face;
}

void TWClass_Font::ReleaseFont(TWO_DeviceContext& dc)
{
    // Without a selection the kept values mean nothing and must not reach the context. The flag is
    // cleared at the end, so a second release does nothing.
    if (!FSelected)
        return;
    dc.SetFont(FOldDCFont);
    dc.SetTextColor(FOldDCTextColor);
    dc.SetBackgroundMode(FOldDCBKMode);
    if (FUseBKColor)
        dc.SetBackgroundColor(FOldDCBKColor);
    FOldDCFont = TWO_Font();
    FUseBKColor = false;
    FSelected = false;
}

// --- Measuring -------------------------------------------------------------------------------------

void TWClass_Font::GetDCTextExtend(const TWO_System* world, const TWO_DeviceContext& dc, const QString& text,
                                   int32_t& yWide, int32_t& xWide) const
{
    using namespace TWFontDetail;
    // The height comes before the width in the parameters of the measuring methods; swapped
    // arguments would compile without a warning, as both are int32_t references.
    yWide = 0;
    xWide = 0;
    if (text.isEmpty())
        return;
    const QSize extent = dc.TextExtent(text);
    // The lower limit of 1 keeps a non-empty text from rounding to nothing at a small scale.
    xWide = std::max(1, Ext_RoundEven32(WorldToDevice(world, extent.width())));
    yWide = std::max(1, Ext_RoundEven32(WorldToDevice(world, extent.height())));
}

void TWClass_Font::GetTextExtend(const TWO_System* world, const QString& text, int32_t& yWide,
                                 int32_t& xWide) const
{
    using namespace TWFontDetail;
    yWide = 0;
    xWide = 0;
    if (text.isEmpty())
        return;
    // The metrics of a face are the same on every device: the screen's information context
    // measures with the face itself.
    const TWO_FontFacePtr face = BuildDeviceFont(world, true).Face;
    xWide = std::max(1, Ext_RoundEven32(WorldToDevice(world, face->TextWidth(text))));
    // This is the cell height alone; the external leading that GetLineHighPixels adds belongs to
    // the spacing between lines.
    yWide = std::max(1, Ext_RoundEven32(WorldToDevice(world, face->Height)));
}

void TWClass_Font::GetTextExtendAngle(const TWO_System* world, const QString& text, int32_t& yWide,
                                      int32_t& xWide) const
{
    GetTextExtend(world, text, yWide, xWide);
    // CalcAnglePoly enlarges the box even at angle 0, so the early return keeps level text at its
    // plain extent.
    if (FontAngle() == 0)
        return;
    TWRect bounds;
    std::array<QPoint, 4> poly;
    // Here the width goes first, unlike in the measuring methods. A text 97 wide and 17 high at
    // angle 900 has half sizes 50 and 10 with the margin and comes back 20 wide and 100 high.
    CalcAnglePoly(xWide, yWide, 0, 0, bounds, poly);
    // The corners may lie at opposite ends of the 32-bit range, so the difference is taken in 64
    // bits.
    xWide = int32_t(std::clamp<int64_t>(int64_t(bounds.Right) - bounds.Left, 0, INT32_MAX));
    yWide = int32_t(std::clamp<int64_t>(int64_t(bounds.Bottom) - bounds.Top, 0, INT32_MAX));
}

void TWClass_Font::GetMaxTextExtend(const TWO_System* world, const QString& text, int32_t& yWide,
                                    int32_t& xWide) const
{
    int32_t y = 0;
    int32_t x = 0;
    GetTextExtend(world, text, y, x);
    // The arguments are running maxima over several texts, so the caller must set them, usually to
    // 0, before the first call.
    yWide = std::max(yWide, y);
    xWide = std::max(xWide, x);
}

int32_t TWClass_Font::GetLineHighPixels(const TWO_System* world) const
{
    // The angle is left out because the line height is measured across the text, whatever its
    // direction.
    const TWO_FontFacePtr face = BuildDeviceFont(world, false).Face;
    return face->Height + face->ExternalLeading;
}

int32_t TWClass_Font::GetLineHighWorld(const TWO_System* world) const
{
    // The rounding is done per line, so a multiple of this value can differ from the converted
    // height of a whole block.
    return Ext_RoundEven32(TWFontDetail::WorldToDevice(world, GetLineHighPixels(world)));
}

void TWClass_Font::CalcAnglePoly(int32_t calcRWideX, int32_t calcRWideY, int32_t midY, int32_t midX,
                                 TWRect& newExtR, std::array<QPoint, 4>& anglePoly) const
{
    using TWFontDetail::Trunc32;
    const double a = FontAngle() / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Half of the text size plus three units in total, so the box reaches one and a half units
    // beyond the text on each side.
    const double hw = (double(calcRWideX) + 3.0) / 2.0;
    const double hh = (double(calcRWideY) + 3.0) / 2.0;
    const int64_t x = midX;
    const int64_t y = midY;
    // Each product is truncated before the corners are summed, which makes opposite corners exact
    // mirror images about the centre as long as nothing is clamped.
    const int64_t wc = Trunc32(hw * c);
    const int64_t ws = Trunc32(hw * s);
    const int64_t hc = Trunc32(hh * c);
    const int64_t hs = Trunc32(hh * s);
    auto point = [](int64_t px, int64_t py) {
        return QPoint(int32_t(std::clamp<int64_t>(px, INT32_MIN, INT32_MAX)),
                      int32_t(std::clamp<int64_t>(py, INT32_MIN, INT32_MAX)));
    };
    // At angle 0 the corners run top left, top right, bottom right, bottom left. As y grows
    // downward, a positive angle lifts the right end, which is the counter-clockwise turn.
    anglePoly[0] = point(x - wc - hs, y + ws - hc);
    anglePoly[1] = point(x + wc - hs, y - ws - hc);
    anglePoly[2] = point(x + wc + hs, y + hc - ws);
    anglePoly[3] = point(x + hs - wc, y + ws + hc);
    newExtR = TWRect{anglePoly[0].x(), anglePoly[0].y(), anglePoly[0].x(), anglePoly[0].y()};
    for (const QPoint& p : anglePoly) {
        newExtR.Left = std::min(newExtR.Left, p.x());
        newExtR.Top = std::min(newExtR.Top, p.y());
        newExtR.Right = std::max(newExtR.Right, p.x());
        newExtR.Bottom = std::max(newExtR.Bottom, p.y());
    }
}

// --- Output ----------------------------------------------------------------------------------------

void TWClass_Font::DrawText(TWO_DeviceContext& dc, int32_t x, int32_t y, const QString& text) const
{
    if (!text.isEmpty())
        dc.TextOut(x, y, text);
}

QStringList TWClass_Font::WrapLines(const TWO_FontFace& face, const QString& text, int32_t width)
{
    using namespace TWFontDetail;
    QStringList lines = SplitLines(text);
    if (width == NoWrap)
        return lines;
    // The list grows while it is walked.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        // The prefixes of one, two, three ... words (cut at single blanks) get wider with every
        // word, so the longest one that fits is the last one before the first that does not: the
        // search goes up from one word and measures only what it needs. The first word stays
        // even when it does not fit; a line that fits whole, or of one word, is not cut.
        const qsizetype firstBlank = line.indexOf(u' ');
        // A line without a blank, the empty line included, cannot be cut and stays even when it is
        // too wide.
        if (firstBlank < 0)
            continue;
        qsizetype cut = firstBlank;
        bool fitsWhole = false;
        // With room for "aa bb", the line "aa bb cc" is walked like this: the prefix up to blank 5
        // fits and cut becomes 5, then the whole line is too wide and the loop ends. The line
        // becomes "aa bb" and "cc" follows it.
        for (qsizetype end = line.indexOf(u' ', firstBlank + 1);; end = line.indexOf(u' ', end + 1)) {
            const qsizetype prefixEnd = end < 0 ? line.size() : end;
            // Blanks at the end of a prefix are not counted, as they would not show at the line
            // end.
            if (face.TextWidth(TrimRight(line.left(prefixEnd))) > width)
                break;
            if (end < 0) {
                fitsWhole = true;
                break;
            }
            cut = end;
        }
        if (fitsWhole || (cut == firstBlank && face.TextWidth(TrimRight(line)) <= width))
            continue;
        lines[i] = line.left(cut);
        // The blanks at the cut are dropped. The rest is shorter than the line it came from and is
        // wrapped in the next turn of the loop, so the walk comes to an end.
        const QString rest = TrimLeft(line.mid(cut + 1));
        // A line that ends in blanks can leave nothing behind the cut, and that must not become a
        // line of its own.
        if (!rest.isEmpty())
            lines.insert(i + 1, rest);
    }
    return lines;
}

int32_t TWClass_Font::DrawMultiLineText(TWO_DeviceContext& dc, const TWO_System& world, int32_t& diffToStart,
                                        IBorlexMultiLineOutput* output, int32_t cyw, int32_t cxw,
                                        int32_t drehCY, int32_t drehCX, int32_t maxLines, bool calcOnly,
                                        TWRect& aRect, const TWRect& extRect, const QString& dText) const
{
    using namespace TWFontDetail;
    // The previous call leaves -1 when no line remains, so a paging loop that calls once more
    // writes nothing and gets an empty rectangle and height 0.
    if (diffToStart == -1 || dText.isEmpty() || diffToStart < 0) {
        aRect.Right = aRect.Left;
        aRect.Bottom = aRect.Top;
        diffToStart = -1;
        return 0;
    }
    const int64_t lineHeight = GetLineHighPixels(&world);
    // A real width is capped one below NoWrap, so that a huge rectangle is not mistaken for one
    // without a wrap border. A right edge left of the left one counts as width 0.
    const int32_t available =
        aRect.Right == NoWrap
            ? NoWrap
            : int32_t(std::clamp<int64_t>(int64_t(aRect.Right) - aRect.Left, 0, INT32_MAX - 1));
    const TWO_FontFace& face = dc.SelectedFace();
    // The whole text is wrapped anew on every call. diffToStart is an index into this list, so it
    // names the same line on the next page only if text, face and width are unchanged.
    const QStringList lines = WrapLines(face, dText, available);
    const bool turned = FontAngle() != 0;
    const double angle = FontAngle() / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const bool bottom = GetTextAlignBottom();
    const bool separators = !turned && output && output->HasSeparatorLine();
    const bool exports = output && output->ExportsText();
    int64_t y = aRect.Top;
    int32_t written = 0;
    int32_t widest = 0;
    for (qsizetype i = diffToStart; i < lines.size(); ++i) {
        // Set before the line is written, so that leaving the loop at maxLines already names the
        // first line of the next page.
        diffToStart = int32_t(i + 1);
        const QString& line = lines.at(i);
        if (!calcOnly) {
            // A level text uses the left edge as its x for every alignment. Nothing is shifted
            // here for right or centred text; that is left to the alignment set in the device
            // context.
            int64_t lineX = aRect.Left;
            int64_t lineY = y;
            // Bottom-aligned text hangs from its lower edge, so the anchor moves down by one line.
            if (bottom)
                lineY += lineHeight;
            if (turned) {
                const double dy = double(lineY) - aRect.Top;
                // k is how far the line lies above the block's centre, and half leads along the
                // text to its edge. At angle 900 with cyw 40 and cxw 100, the first top-aligned
                // left line has k = 20 and starts at drehCX - 20, drehCY + 50, from where it runs
                // upward.
                const double k = cyw / 2.0 - dy;
                const double half = cxw / 2.0;
                if (GetTextAlignCenter()) {
                    lineX = int64_t(drehCX) - Trunc32(k * s);
                    lineY = int64_t(drehCY) - Trunc32(k * c);
                } else if (GetTextAlignRight()) {
                    lineX = int64_t(drehCX) + Trunc32(half * c) - Trunc32(k * s);
                    lineY = int64_t(drehCY) - Trunc32(half * s) - Trunc32(k * c);
                } else {
                    lineX = int64_t(drehCX) - Trunc32(half * c) - Trunc32(k * s);
                    lineY = int64_t(drehCY) + Trunc32(half * s) - Trunc32(k * c);
                }
            }
            const int32_t x32 = int32_t(std::clamp<int64_t>(lineX, INT32_MIN, INT32_MAX));
            const int32_t y32 = int32_t(std::clamp<int64_t>(lineY, INT32_MIN, INT32_MAX));
            if (exports)
                output->ExportText(*this, line, x32, y32);
            else
                dc.TextOut(x32, y32, line);
            // Top-aligned: a line above every line but the first of this call; bottom-aligned: a
            // line below every line but the last of the text.
            const bool separator = bottom ? written + 1 != lines.size() : written > 0;
            if (separators && separator)
                output->SeparatorLine(dc, world, world.ConWX(extRect.Left), world.ConWX(extRect.Right), y32);
        }
        // Measured with calcOnly as well, so a trial run returns the same rectangle and height as
        // the real output.
        widest = std::max(widest, face.TextWidth(TrimRight(line)));
        y += lineHeight;
        ++written;
        // The limit counts the lines of this call, not those of the text.
        if (maxLines != NoMaxLines && written == maxLines)
            break;
    }
    // This also catches a start index beyond the last line, where the loop did not run and the
    // height is 0.
    if (diffToStart >= lines.size())
        diffToStart = -1;
    // Right was the wrap border on entry and now holds the edge of the widest line. A caller that
    // goes on to another page must set it again, or the text may wrap differently and diffToStart
    // would point at another line. For a turned text the rectangle describes the block before
    // turning.
    aRect.Right = int32_t(std::clamp<int64_t>(int64_t(aRect.Left) + widest, INT32_MIN, INT32_MAX));
    aRect.Bottom = int32_t(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX));
    return int32_t(std::clamp<int64_t>(y - aRect.Top, INT32_MIN, INT32_MAX));
}

int32_t TWClass_Font::DrawMultiLineText(TWO_DeviceContext& dc, const TWO_System& world,
                                        IBorlexMultiLineOutput* output, int32_t cyw, int32_t cxw,
                                        int32_t drehCY, int32_t drehCX, bool calcOnly, TWRect& aRect,
                                        const TWRect& extRect, const QString& dText) const
{
    int32_t diffToStart = 0;
    // With a copy, the writes to aRect cannot change the separator bounds when a caller passes one
    // rectangle for both.
    const TWRect ownExtRect = extRect;
    return DrawMultiLineText(dc, world, diffToStart, output, cyw, cxw, drehCY, drehCX, NoMaxLines, calcOnly,
                             aRect, ownExtRect, dText);
}

int32_t TWClass_Font::DrawMultiLineText(TWO_DeviceContext& dc, const TWO_System& world, int32_t& diffToStart,
                                        int32_t maxLines, bool calcOnly, TWRect& aRect,
                                        const QString& dText) const
{
    // The null output switches off separator lines and export. The block size 1, 1 and the centre
    // 0, 0 are placeholders that are read only when a turned font is drawn, so this form suits
    // level text.
    return DrawMultiLineText(dc, world, diffToStart, nullptr, 1, 1, 0, 0, maxLines, calcOnly, aRect, TWRect{},
                             dText);
}

int32_t TWClass_Font::DrawMultiLineText(TWO_DeviceContext& dc, const TWO_System& world, int32_t maxLines,
                                        bool calcOnly, TWRect& aRect, const QString& dText) const
{
    // The index of the next line is dropped here, so a caller that has to continue needs the form
    // with diffToStart.
    int32_t diffToStart = 0;
    return DrawMultiLineText(dc, world, diffToStart, maxLines, calcOnly, aRect, dText);
}

// --- Other forms -------------------------------------------------------------------------------------

int32_t TWClass_Font::DXFAttachmentpoint() const
{
    // TextAlign 14, centre with bottom, gives 2 + 6 = 8. The middle row 4 to 6 is not produced.
    const int32_t column = GetTextAlignCenter() ? 2 : GetTextAlignRight() ? 3 : 1;
    return GetTextAlignBottom() ? column + 6 : column;
}

void TWClass_Font::GetHTMLFontStyle(QString& startTag, QString& endTag) const
{
    // Cleared first because the tags are appended; a plain font returns two empty strings.
    startTag.clear();
    endTag.clear();
    const struct
    {
        bool On;
        const char16_t* Start;
        const char16_t* End;
    } tags[] = {{FontBold(), u"<b>", u"</b>"},
                {FontItalic(), u"<i>", u"</i>"},
                {FontUnderline(), u"<u>", u"</u>"},
                {FontStrikeOut(), u"<s>", u"</s>"}};
    for (const auto& tag : tags) {
        if (!tag.On)
            continue;
        startTag += QString::fromUtf16(tag.Start);
        endTag += QString::fromUtf16(tag.End);
    }
}

void TWClass_Font::GetFontParams(QFont& font) const
{
    font.setFamily(TW_FontResolver::FamilyFor(FontName()));
    // Qt does not accept a point size of 0 or less, so a stored size of 0 becomes 1.
    font.setPointSize(std::max<int>(1, FontSize()));
    font.setBold(FontBold());
    font.setItalic(FontItalic());
    font.setUnderline(FontUnderline());
    font.setStrikeOut(FontStrikeOut());
}

void TWClass_Font::ResetSimpleFontParams()
{
    // Face, size, style, text colour and character set keep their values.
    SetFontAngle(0);
    SetTextAlign(0);
    SetTransparent(true);
    SetBackColor(0xFFFFFF);
}

QList<TWFontCharSet> TWClass_Font::GetFontCharSets() const
{
    return TW_FontResolver::CharSets(FontName());
}

void TWClass_Font::CheckFontCharSet()
{
    using namespace TWFontDetail;
    // Without a font database every set would look missing; the stored one is kept then.
    if (!TW_FontResolver::FontDatabaseAvailable())
        return;
    const QList<TWFontCharSet> sets = GetFontCharSets();
    const uint8_t current = FontCharSet();
    if (std::any_of(sets.cbegin(), sets.cend(),
                    [current](const TWFontCharSet& set) { return set.CharSet == current; }))
        return;
    SetFontCharSet(sets.isEmpty() ? FallbackCharSet : sets.first().CharSet);
}

void TWClass_Font::CheckCyrillicProperty(TW_Borlex* checkClass, uint8_t propertyIdent) const
{
    // The character set is read at this moment, so the font must be loaded before its owner calls.
    // CheckFontCharSet can replace the Cyrillic set when the face does not list it, and after that
    // this condition no longer holds.
    if (checkClass && StringFormat() != sfUnicode && FontCharSet() == TWFontDetail::CyrillicCharSet)
        checkClass->PropertyValue2Cyrillic(propertyIdent);
}
