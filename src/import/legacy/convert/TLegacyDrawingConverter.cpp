/*
 * Turns the font, pen, fill, symbol, palette and library records of the legacy files into the
 * current drawing classes. The small value converters write into an object the caller already
 * holds, and the larger ones are built from them: a symbol goes through the brush draw, which goes
 * through the sign record and the pen. The functions that take a root and a target check both
 * classes first, fill a newly created object and assign it to the target as their last step, so an
 * exception on the way leaves the target as it was. Sign numbers, pen widths and font sizes
 * outside the range of the current fields are clamped or become 0.
 */
#include "import/legacy/convert/TLegacyDrawingConverter.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_LinePalette.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_BasicSymbols.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_IntRectangle.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"
#include "graphics/elements/symbols/TW_SymbolPalette.h"
#include "graphics/elements/text/TW_FontPalette.h"
#include "graphics/elements/text/TW_NamedFont.h"
#include "import/legacy/TLegacyDrawing.h"
#include "import/legacy/TLegacyRead.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TLegacyDrawingConverterDetail {

// The drawings of that generation were measured on screens of 96 pixels per inch.
constexpr int64_t LegacyPixelsPerInch = 96;
constexpr uint16_t TextUntitled = 1042;

// a * b / c rounded to the nearest, halves away from zero.
int64_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    // The product is formed in 64 bits before the division, and c must be above 0 for the test on
    // the rest. With 14, 72 and 96 the product is 1008, the quotient 10 and the rest 48; twice 48
    // reaches 96, so the result is 11. With -14 the quotient and the rest are negative and the
    // result is -11.
    const int64_t product = a * b;
    const int64_t quotient = product / c;
    const int64_t rest = product % c;
    if (2 * (rest < 0 ? -rest : rest) >= c)
        return quotient + (product < 0 ? -1 : 1);
    return quotient;
}

uint16_t SignIndex(int16_t legacy)
{
    // A positive int16_t fits into uint16_t unchanged. A negative one would wrap to a large number
    // (-1 to 65535), so it becomes 0 like a missing one.
    return legacy > 0 ? static_cast<uint16_t>(legacy) : 0;
}

uint8_t ByteOf(int16_t legacy)
{
    // Clamped before the cast, which alone would keep the low eight bits: 300 gives 255 here
    // instead of 44, and -1 gives 0.
    return static_cast<uint8_t>(std::clamp<int>(legacy, 0, 255));
}

void ConvertSignRecord(const T3SDSign& legacy, TWClass_GraphicSign& sign)
{
    TWClass_MergedSign* defs = sign.SignDefs();
    defs->Clear();
    // Main signs beyond what the current class holds are dropped. A count of zero or below skips
    // the loop and leaves the main signs as Clear left them.
    const int count = std::min<int>(legacy.MainSignC, TWClass_MergedSign::MainSignCount);
    for (int i = 0; i < count; ++i) {
        // The legacy array counts from 0, the current main signs from 1.
        defs->MainSign(i + 1)->SetIndex(SignIndex(legacy.MainSign[size_t(i)].SIdx));
        defs->MainSign(i + 1)->SetIntensity(legacy.MainSign[size_t(i)].SQu);
    }
    defs->HelpSign()->SetIndex(SignIndex(legacy.NebenSign.SIdx));
    defs->HelpSign()->SetIntensity(legacy.NebenSign.SQu);
    TWClass_SignColors* colors = sign.Colors();
    colors->SetBackColor(legacy.BackColor);
    colors->SetSignColor(legacy.SignColor);
    // The two colours above come from the record itself, hence the user-defined flag.
    colors->SetUserDefined(true);
    colors->SetTransparent(legacy.Transparent);
}

// Shared by the plain line and by the outlines of fills and brush draws. The colour keeps its 32
// bits and only changes its sign type, while style and width are limited to one byte.
void ConvertPen(int16_t style, uint32_t color, int16_t width, TWClass_Line& line)
{
    line.SetExtendedPen(false);
    line.SetStyle(ByteOf(style));
    line.SetColor(static_cast<int32_t>(color));
    line.SetWidth(ByteOf(width));
}

// The first palette of a list, when it is of the kind.
template <class Palette> const Palette* FirstPalette(const TColl* palettes)
{
    // A null or empty list gives null, which ConvertEntries takes for a palette without entries.
    // Later palettes of the list are not looked at.
    return palettes && palettes->Count() > 0 ? palettes->AtAs<Palette>(0) : nullptr;
}

// Entry is the legacy entry class, add appends an entry of the given name to the target and
// returns it, and convert fills that entry. The target is passed beside add because it has to be
// emptied before and counted after; both must mean the same palette.
template <class Entry, class Add, class Convert>
void ConvertEntries(const TPALO_UsrPal* palette, TW_Borlex& target, Add add, Convert convert)
{
    // The caller's palette begins as a copy of the current one, so its entries have to go before
    // the legacy ones come in.
    target.FreeAll();
    const QString untitled = LocalizedString(TextUntitled);
    // The palette is tested in the loop condition and not by an early return, so that a missing
    // palette still reaches the default entry below.
    for (int i = 0; palette && palette->Items && i < palette->Items->Count(); ++i) {
        if (const auto* entry = palette->Items->AtAs<Entry>(i))
            convert(*entry, *add(untitled));
    }
    // A palette offers at least one entry.
    if (target.Count() == 0)
        add(untitled);
}

// The primitives of a sign or symbol: boxes, lines and circles take two points, arcs, chords and
// pies four, a polyline its points; a kind this program does not know is kept without points.
void ConvertDrawCommands(const TColl* legacy, TWClass_BasicDrawCommands& target)
{
    // The target lists are appended to, not emptied; a null legacy list adds nothing. The order of
    // the commands is kept, as it is the order of the legacy list.
    for (int i = 0; legacy && i < legacy->Count(); ++i) {
        const auto* base = legacy->AtAs<TSymBase>(i);
        if (!base)
            continue;
        // A number above SymCircle becomes SymNull, which fits none of the branches below, so its
        // command stays without points.
        const auto type = base->DrawType <= SymCircle ? static_cast<TSymDrawType>(base->DrawType) : SymNull;
        TWClass_IntPoints2D* points = target.AddCommand(type)->Points();
        // The class of the record and its draw type must agree before points are read. A
        // TSymCiRect whose type says arc fails this test and the two that follow, and its command
        // is kept empty.
        if (const auto* box = dynamic_cast<const TSymCiRect*>(base);
            box && (type == SymEllipse || type == SymRectangle || type == SymLine || type == SymCircle)) {
            points->AddPoint(box->X1, box->Y1);
            points->AddPoint(box->X2, box->Y2);
        } else if (const auto* arc = dynamic_cast<const TSymArc*>(base);
                   arc && (type == SymArc || type == SymChord || type == SymPie)) {
            points->AddPoint(arc->X1, arc->Y1);
            points->AddPoint(arc->X2, arc->Y2);
            points->AddPoint(arc->X3, arc->Y3);
            points->AddPoint(arc->X4, arc->Y4);
        } else if (const auto* poly = dynamic_cast<const TSymPoly*>(base); poly && type == SymPoly) {
            for (const auto& [x, y] : poly->PPolP)
                points->AddPoint(x, y);
        }
    }
}

} // namespace TLegacyDrawingConverterDetail

using namespace TLegacyDrawingConverterDetail;

int LegacyFontPoints(int32_t height)
{
    // The height is widened before the minus sign, so the smallest int32_t does not overflow. A
    // height of -13 gives 936 / 96, which is 9 with a rest of 72, and so 10 points. A positive
    // height gives a negative size, which ConvertLegacyFont turns into 0.
    return static_cast<int>(MulDiv(-int64_t(height), 72, LegacyPixelsPerInch));
}

void ConvertLegacyFont(const TLegacyLogFont& legacy, uint32_t color, TWClass_Font& font)
{
    font.SetFontName(legacy.lfFaceName);
    font.SetFontSize(static_cast<uint16_t>(std::clamp(LegacyFontPoints(legacy.lfHeight), 0, 0xFFFF)));
    // 400 is the normal weight, so a font counts as bold from 401 on, not just at 700.
    font.SetFontBold(legacy.lfWeight > 400);
    font.SetFontItalic(legacy.lfItalic != 0);
    font.SetFontUnderline(legacy.lfUnderline != 0);
    font.SetFontStrikeOut(legacy.lfStrikeOut != 0);
    font.SetFontColor(static_cast<int32_t>(color));
    const bool angled = legacy.lfEscapement > 0 && legacy.lfEscapement < 3600;
    font.SetFontAngle(angled ? static_cast<uint16_t>(legacy.lfEscapement) : 0);
    font.SetFontCharSet(legacy.lfCharSet);
    // Comes last because the face name and the character set must both be in place for the
    // fitting.
    font.CheckFontCharSet();
}

void ConvertLegacyTextFont(const TWLBT_TextParam& legacy, TWClass_Font& font)
{
    // Sets the angle that is read back below, so it has to run before the alignment is decided.
    ConvertLegacyFont(legacy.TheFont, legacy.TextCol, font);
    // A slanted text has no alignment of its own.
    const uint16_t angle = font.FontAngle();
    // The angle is in tenths of a degree: 900 (90 degrees) keeps the legacy alignment, while 450
    // (45 degrees) gets alignment 0.
    const bool slanted = angle != 0 && angle != 900 && angle != 1800 && angle != 2700;
    font.SetTextAlign(slanted ? 0 : legacy.TheAlign);
    font.SetTransparent(legacy.BackMode == 0);
    font.SetBackColor(static_cast<int32_t>(legacy.BackColor));
}

void ConvertLegacyLine(const TWLBT_BaseLineParam& legacy, TWClass_Line& line)
{
    ConvertPen(legacy.PenInd, legacy.PenColor, legacy.PenWidth, line);
}

void ConvertLegacyFill(const TWLBT_BaseFillParam& legacy, TWClass_GraphicSign& sign, TWClass_Line* outline)
{
    ConvertSignRecord(legacy.FillSign, sign);
    // Table, type and pen width follow ConvertSignRecord, because that call clears the sign
    // definitions before it fills them.
    sign.SignDefs()->SetSignTab(legacy.SignTab);
    // A fill type this program does not know keeps the default.
    if (legacy.FillType <= FTWL_Vector)
        sign.SignDefs()->SetSignType(static_cast<TWLBT_FillType>(legacy.FillType));
    sign.Colors()->SetPenWidth(ByteOf(legacy.SignPenW));
    if (outline)
        ConvertPen(legacy.PenInd, legacy.PenColor, legacy.PenWidth, *outline);
}

void ConvertLegacyBrushDraw(const TWLBT_RasterFillParam& legacy, TWClass_GraphicSign& sign,
                            TWClass_Line* outline)
{
    ConvertSignRecord(legacy.FillSign, sign);
    // The fill type is fixed here and not read from the record. The sign table and the sign pen
    // width are not set either, unlike in ConvertLegacyFill.
    sign.SignDefs()->SetSignType(FTWL_Brush);
    if (outline)
        ConvertPen(legacy.PenInd, legacy.PenColor, legacy.PenWidth, *outline);
}

void ConvertLegacySymbol(const TWLBT_SymbolParam& legacy, TWClass_GraphicSymbol& symbol)
{
    symbol.SymbolDefs()->SetSymbTab(legacy.SymbTab);
    symbol.SymbolDefs()->SetIndex(SignIndex(legacy.SymbNr));
    TWClass_SignOutLine* body = symbol.SignOutLine();
    // The body's sign and outline take the brush draw of the symbol record, including the
    // transparency of that record, which the next line replaces.
    ConvertLegacyBrushDraw(legacy.SymbDraw, *body->Sign(), body->OutLine());
    // Must follow the brush draw. For a symbol the background mode decides, not the flag in the
    // sign record: mode 0 is transparent, another one is opaque.
    body->Sign()->Colors()->SetTransparent(legacy.BackMode == 0);
}

void ConvertLegacyUserPalette(TSObject& root, TW_Borlex& target)
{
    auto* legacy = LegacyCastOrBad<TPALO_UserPals>(root);
    auto* palette = LegacyCastOrBad<TWClass_UserPalette>(target);
    // Built apart, so that a failure leaves the palette as it was.
    auto converted = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    // Starting from a copy lets what is not converted below keep its present value.
    converted->AssignClass(palette);
    converted->SetPaletteName(u"USER"_s);
    ConvertEntries<TPALO_UsrFillEntry>(
        FirstPalette<TPALO_UsrFillPal>(legacy->FillPals.get()), *converted->SignPalette(),
        [&](const QString& name) { return converted->SignPalette()->AddSign(name); },
        [](const TPALO_UsrFillEntry& entry, TWClass_NamedGraphicSign& sign) {
            ConvertLegacyFill(entry.FillParam, *sign.GraphicSign(), nullptr);
        });
    ConvertEntries<TPALO_UsrLineEntry>(
        FirstPalette<TPALO_UsrLinePal>(legacy->LinePals.get()), *converted->LinePalette(),
        [&](const QString& name) { return converted->LinePalette()->AddLine(name); },
        [](const TPALO_UsrLineEntry& entry, TWClass_NamedLine& line) {
            ConvertLegacyLine(entry.LineParam, *line.Line());
        });
    ConvertEntries<TPALO_UsrFontEntry>(
        FirstPalette<TPALO_UsrFontPal>(legacy->TextPals.get()), *converted->FontPalette(),
        [&](const QString& name) { return converted->FontPalette()->AddFont(name); },
        [](const TPALO_UsrFontEntry& entry, TWClass_NamedFont& font) {
            ConvertLegacyTextFont(entry.TextParam, *font.Font());
        });
    ConvertEntries<TPALO_UsrSymbEntry>(
        FirstPalette<TPALO_UsrSymbPal>(legacy->SymbPals.get()), *converted->SymbolPalette(),
        [&](const QString& name) { return converted->SymbolPalette()->AddSymbol(name); },
        [](const TPALO_UsrSymbEntry& entry, TWClass_NamedSymbol& symbol) {
            ConvertLegacySymbol(entry.SymbParam, *symbol.Symbol());
        });
    // The one write to the caller's palette, made when the four entry lists have been converted.
    palette->AssignClass(converted.get());
}

void ConvertLegacySymbolLib(TSObject& root, TW_Borlex& target)
{
    auto* legacy = LegacyCastOrBad<TAllSym>(root);
    auto* library = LegacyCastOrBad<TWClass_SymbolLib>(target);
    // Unlike the user palette this starts empty and not as a copy, so no symbol of the old library
    // is carried into the new one.
    auto converted = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    converted->SetDescriptor(legacy->Descriptor);
    converted->SetDisplayName(legacy->DisplayName);
    for (int i = 0; legacy->Symbole && i < legacy->Symbole->Count(); ++i) {
        const auto* symbol = legacy->Symbole->AtAs<TSymDraw>(i);
        if (!symbol)
            continue;
        TWClass_BasicSymbol* added = converted->Symbols()->AddSymbol();
        added->SetSymbolNumber(SignIndex(symbol->SymNumb));
        added->SetSymbolName(symbol->SymName);
        ConvertDrawCommands(symbol->FullDraw.get(), *added->FillDrawCommands());
        ConvertDrawCommands(symbol->EmptyDraw.get(), *added->EmptyDrawCommands());
    }
    library->AssignClass(converted.get());
}

void ConvertLegacySignLib(TSObject& root, TW_Borlex& target)
{
    auto* legacy = LegacyCastOrBad<TAllSgn>(root);
    auto* library = LegacyCastOrBad<TWClass_SignLib>(target);
    auto converted = TW_Borlex::CreateRoot<TWClass_SignLib>();
    converted->SetDescriptor(legacy->Descriptor);
    converted->SetDisplayName(legacy->DisplayName);
    for (int i = 0; legacy->Signaturen && i < legacy->Signaturen->Count(); ++i) {
        const auto* sign = legacy->Signaturen->AtAs<TSgnDraw>(i);
        if (!sign)
            continue;
        TWClass_BasicSign* added = converted->Signs()->AddSign();
        added->SetSignNumber(SignIndex(sign->SgnNumb));
        added->SetSignName(sign->SgnName);
        // A layout this program does not know keeps the default.
        if (sign->SgnType <= SgnAddB)
            added->SetSignType(static_cast<TSgnDrawType>(sign->SgnType));
        // SignIndex is used here for its treatment of negatives: a width below 0 becomes 0.
        added->SetSignHWide(SignIndex(sign->SgnHWide));
        added->SetSignVWide(SignIndex(sign->SgnVWide));
        added->SetBKColor(sign->SgnBkCol);
        added->SetSYColor(sign->SgnVwCol);
        // The record holds an array of extents; the first one becomes the extent of the whole
        // sign.
        const TWStreamRect& extent = sign->DrawExt[0];
        added->DrawExt()->SetRect(TWRect{extent.Left, extent.Top, extent.Right, extent.Bottom});
        // GetCommands is dereferenced at once in the loop below, so the command sets are prepared
        // before it.
        added->PrepareCommandSets();
        // Three parts with two lists each; true asks for the filled list, false for the outline
        // one.
        for (int part = 0; part < 3; ++part) {
            ConvertDrawCommands(sign->FullDraw[size_t(part)].get(), *added->GetCommands(part, true));
            ConvertDrawCommands(sign->EmptyDraw[size_t(part)].get(), *added->GetCommands(part, false));
        }
    }
    library->AssignClass(converted.get());
}
