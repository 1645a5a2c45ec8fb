/*
 * Composes legacy palette, sign library and symbol library files byte by byte, loads them through
 * the current classes and checks the objects that come out. The builder functions write into one
 * TLegacyStreamComposer passed by reference, so the order of the calls is the order of the fields
 * in the stream. The tests repeat the builders' numbers as expectations, so a change in a builder
 * has to be made in its test too. Two tests also save the converted object and load the saved file
 * again, one takes its input from corpus files, and the first checks the font size calculation on
 * its own.
 */
#include "BorlexTestSupport.h"
#include "TLegacyStreamComposer.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_StreamFormat.h"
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
#include "import/legacy/convert/TLegacyDrawingConverter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyDrawingConversionTestDetail {

// A sign record: main signs (number, intensity), the help sign, background and sign colour.
void SignRecord(TLegacyStreamComposer& c, std::vector<std::pair<int16_t, uint8_t>> mains, uint32_t back,
                uint32_t color, bool transparent)
{
    // The count is written before the list is padded, so it holds the number of signs in use while
    // the record has four slots. With {{12, 1}, {30, 3}} the stream gets 2, then 12/1, 30/3, 0/0
    // and 0/0. Callers pass at most four signs.
    c.U8(uint8_t(mains.size()));
    mains.resize(4);
    for (const auto& [index, intensity] : mains)
        c.I16(index).U8(intensity);
    // The help sign is the fixed pair 9, 2; the palette test expects that 9 from HelpSign().
    c.I16(9).U8(2).U32(back).U32(color).Bool(transparent);
}

// Writes a pen as style, colour and width, closed by four zeros. Fills, pen entries, texts and
// symbols share this layout, so a change here moves the fields that follow in each of them.
void Pen(TLegacyStreamComposer& c, int16_t style, uint32_t color, int16_t width)
{
    c.I16(style).U32(color).I16(width).Zeros(4);
}

// A logical font of the height, escapement and weight.
void Font(TLegacyStreamComposer& c, int32_t height, int32_t escapement, int32_t weight)
{
    // The fields follow the Windows LOGFONT: height, width (left 0), escapement, orientation,
    // weight. The escapement goes out twice because the orientation takes the same angle.
    c.I32(height).I32(0).I32(escapement).I32(escapement).I32(weight);
    // The first of the eight byte fields is the italic flag, set so that the palette test can
    // expect FontItalic(); the other seven stay 0. The face name follows as a string.
    c.U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).Str(u"Arial"_s);
}

// Writes one font entry of a palette: number and name, the logical font, the text attributes and
// an outline pen. Height, escapement and weight vary per call because size, angle and bold are
// derived from them; colours and alignment are the same for each entry.
void TextEntry(TLegacyStreamComposer& c, int32_t height, int32_t escapement, int32_t weight)
{
    c.Obj(1612).Str(u"Text"_s);
    Font(c, height, escapement, weight);
    // The test reads these back as the font colour 0x0000FF, the alignment 6, a font that is not
    // transparent and the background colour 0x00FF00.
    c.U32(0x0000FF).U16(6).U8(1).U32(0x00FF00).U8(0);
    Pen(c, 0, 0, 1);
    c.Bool(false).Bool(false).Bool(false).Zeros(1);
}

// Opens a palette: a collection of one object with its descriptor, its name and a zero, then the
// head of the collection of entries. The count is in the stream at once, so the caller has to
// write exactly that many entries right after this call.
void PaletteHead(TLegacyStreamComposer& c, int16_t classNumber, uint32_t entries)
{
    c.Coll(1).Obj(classNumber).D9(u"PAL"_s).Str(u"Palette"_s).I32(0).Coll(entries);
}

// A user palette of version 1: two fills, one pen, four fonts, one symbol.
QByteArray Palettes(bool withLines = true)
{
    TLegacyStreamComposer c;
    // The palettes follow in a fixed order, fills (1609), pens (1611), fonts (1613) and symbols
    // (1615), and an entry's number is one below that of its palette, for example 1608 for a fill.
    c.Obj(1616).Header(u"Borlex-USRPAL"_s, 1, 0);
    PaletteHead(c, 1609, 2);
    c.Obj(1608).Str(u"Sand"_s).D9(u"SIGNS"_s).U8(FTWL_Vector);
    SignRecord(c, {{12, 1}, {30, 3}}, 0x00FFFF, 0x000080, false);
    // The pen width of the fill, read back as Colors()->PenWidth(). It is 2 while the pen after it
    // is 3 wide, so taking one for the other would show.
    c.I16(2);
    Pen(c, 1, 0xFF0000, 3);
    c.Obj(1608).Str(u"Red"_s).D9({}).U8(FTWL_Brush);
    SignRecord(c, {{1, 1}}, 0x0000FF, 0, true);
    c.I16(1);
    Pen(c, 0, 0, 1);
    if (withLines) {
        PaletteHead(c, 1611, 1);
        c.Obj(1610).Str(u"Dashed"_s);
        Pen(c, 2, 0x123456, 4);
    } else {
        // The empty collection holds the place of the pens. Without it the reader would meet the
        // fonts where it expects the pens.
        c.Coll(0);
    }
    PaletteHead(c, 1613, 4);
    // One entry per rule: weight 700 is bold, escapement 3600 is a full turn in tenths of a
    // degree, 450 is slanted and 900 is a quarter turn.
    TextEntry(c, -16, 0, 700);
    TextEntry(c, -14, 3600, 400);
    TextEntry(c, -13, 450, 400);
    TextEntry(c, -12, 900, 400);
    PaletteHead(c, 1615, 1);
    c.Obj(1614).Str(u"Well"_s).D9(u"SYMBOLS"_s).I16(56);
    SignRecord(c, {{4, 1}}, 0xFFFFFF, 0x00FF00, false);
    Pen(c, 0, 0x0000FF, 2);
    c.U8(0).Zeros(4);
    return c.Data();
}

// The draw commands of one list: a rectangle, a polyline of three points, a pie, a circle and a
// kind this program does not know.
void Commands(TLegacyStreamComposer& c)
{
    // The count has to match the five commands below; ExpectCommands checks the same five in the
    // same order.
    c.Coll(5);
    c.Obj(1601).U8(SymRectangle).I16(-10).I16(-20).I16(10).I16(20);
    // A polyline carries its own point count, 3 here, ahead of the coordinate pairs. The other
    // records have a fixed number of coordinates and go without one.
    c.Obj(1603).U8(SymPoly).I16(3).I16(0).I16(0).I16(5).I16(5).I16(10).I16(0);
    c.Obj(1602).U8(SymPie).I16(1).I16(2).I16(3).I16(4).I16(5).I16(6).I16(7).I16(8);
    c.Obj(1601).U8(SymCircle).I16(0).I16(0).I16(7).I16(0);
    // The unknown kind 77 is written in the layout of a two-corner record, so the reader can get
    // past it. It keeps its place in the loaded list as SymNull without points, and the count
    // stays 5.
    c.Obj(1601).U8(77).I16(1).I16(1).I16(2).I16(2);
}

// A sign library of version 1.1: a sign of three parts with a size (layout WA), one without
// commands.
QByteArray SignLibrary()
{
    TLegacyStreamComposer c;
    c.Obj(1607).Header(u"Borlex20-SGNLIB"_s, 1, 1).D9(u"OLDSGN"_s).Str(u"Old signs"_s).I32(0).Coll(2);
    c.Obj(1606).I16(17).Str(u"Gravel"_s).U8(SgnWA).U32(0x00FFFF);
    for (int part = 0; part < 3; ++part) {
        if (part == 0)
            Commands(c);
        else
            c.Coll(0);
        // A part holds two lists, the first read with GetCommands(part, false), the second with
        // true. Filling the first list of part 0 and the second of part 2 makes a mix-up of parts
        // or lists visible.
        c.Coll(part == 2 ? 1 : 0);
        if (part == 2)
            c.Obj(1601).U8(SymLine).I16(0).I16(0).I16(50).I16(50);
        // The rectangle differs from part to part: part 0 gives 0, 0, 100, 200, which the test
        // reads through DrawExt(), and part 2 gives -2, -4, 102, 202.
        c.Rect16(-part, -2 * part, 100 + part, 200 + part);
    }
    c.U32(0x0000FF).I16(120).I16(80);
    c.Obj(1606).I16(18).Str({}).U8(Sgn1A).U32(0);
    for (int part = 0; part < 3; ++part)
        c.Coll(0).Coll(0).Rect16(0, 0, 0, 0);
    // This sign ends with its colour. The two widths follow for the layout SgnWA above, but not
    // for Sgn1A.
    c.U32(0);
    return c.Data();
}

// Writes a symbol library of version 0.9 with the one symbol 56. Its two lists come one after the
// other: first the single ellipse read as EmptyDrawCommands(), then the five commands read as
// FillDrawCommands().
QByteArray SymbolLibrary()
{
    TLegacyStreamComposer c;
    c.Obj(1605).Header(u"Borlex20-SYMLIB"_s, 0, 9).D9(u"OLDSYM"_s).Str(u"Old symbols"_s).I32(0).Coll(1);
    c.Obj(1604).I16(56).Str(u"Well"_s);
    c.Coll(1).Obj(1601).U8(SymEllipse).I16(-5).I16(-5).I16(5).I16(5);
    Commands(c);
    return c.Data();
}

// Checks a loaded list against what Commands wrote. A failed ASSERT returns from this function
// alone, so the calling test goes on with its own checks.
void ExpectCommands(const TWClass_BasicDrawCommands& commands)
{
    ASSERT_EQ(commands.Count(), 5);
    const TWClass_IntPoints2D* box = commands.Command(0)->Points();
    EXPECT_EQ(commands.Command(0)->CommandType(), SymRectangle);
    ASSERT_EQ(box->Count(), 2);
    EXPECT_EQ(box->GetX(0), -10);
    EXPECT_EQ(box->GetY(1), 20);
    EXPECT_EQ(commands.Command(1)->CommandType(), SymPoly);
    ASSERT_EQ(commands.Command(1)->Points()->Count(), 3);
    EXPECT_EQ(commands.Command(1)->Points()->GetX(2), 10);
    EXPECT_EQ(commands.Command(2)->CommandType(), SymPie);
    ASSERT_EQ(commands.Command(2)->Points()->Count(), 4);
    EXPECT_EQ(commands.Command(2)->Points()->GetY(3), 8);
    EXPECT_EQ(commands.Command(3)->CommandType(), SymCircle);
    EXPECT_EQ(commands.Command(3)->Points()->Count(), 2);
    EXPECT_EQ(commands.Command(4)->CommandType(), SymNull);
    EXPECT_EQ(commands.Command(4)->Points()->Count(), 0);
}

} // namespace LegacyDrawingConversionTestDetail

using namespace LegacyDrawingConversionTestDetail;

// Cases on both sides of zero fix the direction of rounding: -14 gives 10.5 and must become 11, 14
// gives -10.5 and must become -11. Rounding halves upwards would give -10 and fail the fifth case.
TEST(LegacyDrawingValues, FontSizesAreThoseOfNinetySixPixelsPerInchRoundedAwayFromZero)
{
    struct Case
    {
        int32_t Height;
        int Points;
    };
    // -height * 72 / 96: 12, 10.5, 9.75, 0.75, -10.5.
    for (const Case& c :
         {Case{-16, 12}, Case{-14, 11}, Case{-13, 10}, Case{-1, 1}, Case{14, -11}, Case{0, 0}}) {
        SCOPED_TRACE(c.Height);
        EXPECT_EQ(LegacyFontPoints(c.Height), c.Points);
    }
}

TEST(LegacyPaletteConversion, APaletteFileOfVersionOneOpensWithUntitledEntriesAndSavesCurrent)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"USER.PAL"_s);
    const QByteArray bytes = Palettes();
    WriteFileBytes(file, bytes);
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->LoadPaletteFile(file);
    // The string format is state outside the palette. The check makes sure that reading a legacy
    // file does not leave it in the format of that file.
    EXPECT_EQ(StringFormat(), sfUnicode);
    // The name comes from the file name USER.PAL, not from the descriptor PAL or the name Palette
    // in the stream.
    EXPECT_EQ(palette->PaletteName(), u"USER"_s);
    // The entry names in the stream, such as Sand or Dashed, are not taken over; the converted
    // entries bear this localized text instead.
    const QString untitled = LocalizedString(1042);

    TWClass_GraphicSignPalette* signs = palette->SignPalette();
    ASSERT_EQ(signs->Count(), 2);
    EXPECT_EQ(signs->Sign(0)->EntryName(), untitled);
    EXPECT_EQ(signs->Sign(1)->EntryName(), untitled);
    const TWClass_GraphicSign* sand = signs->Sign(0)->GraphicSign();
    EXPECT_EQ(sand->SignDefs()->SignTab(), u"SIGNS"_s);
    EXPECT_EQ(sand->SignDefs()->SignType(), FTWL_Vector);
    // Main signs are numbered from 1 here: sign 2 is the second pair of the builder, 30 with
    // intensity 3, and sign 3 is the first padded slot.
    EXPECT_EQ(sand->SignDefs()->MainSign(1)->Index(), 12);
    EXPECT_EQ(sand->SignDefs()->MainSign(2)->Index(), 30);
    EXPECT_EQ(sand->SignDefs()->MainSign(2)->Intensity(), 3);
    EXPECT_EQ(sand->SignDefs()->MainSign(3)->Index(), 0);
    EXPECT_EQ(sand->SignDefs()->HelpSign()->Index(), 9);
    EXPECT_EQ(sand->Colors()->BackColor(), 0x00FFFFu);
    EXPECT_EQ(sand->Colors()->SignColor(), 0x000080u);
    EXPECT_TRUE(sand->Colors()->UserDefined());
    EXPECT_EQ(sand->Colors()->PenWidth(), 2);
    EXPECT_TRUE(signs->Sign(1)->GraphicSign()->Colors()->Transparent());
    EXPECT_EQ(signs->Sign(1)->GraphicSign()->SignDefs()->SignType(), FTWL_Brush);

    ASSERT_EQ(palette->LinePalette()->Count(), 1);
    const TWClass_Line* dashed = palette->LinePalette()->NamedLine(0)->Line();
    EXPECT_EQ(palette->LinePalette()->NamedLine(0)->EntryName(), untitled);
    EXPECT_EQ(dashed->Style(), 2);
    EXPECT_EQ(dashed->Color(), 0x123456);
    EXPECT_EQ(dashed->Width(), 4);
    EXPECT_FALSE(dashed->ExtendedPen());

    TWClass_FontPalette* fonts = palette->FontPalette();
    ASSERT_EQ(fonts->Count(), 4);
    const TWClass_Font* first = fonts->NamedFont(0)->Font();
    EXPECT_EQ(fonts->NamedFont(0)->EntryName(), untitled);
    EXPECT_EQ(first->FontName(), u"Arial"_s);
    EXPECT_EQ(first->FontSize(), 12);
    EXPECT_TRUE(first->FontBold());
    EXPECT_TRUE(first->FontItalic());
    EXPECT_EQ(first->FontColor(), 0x0000FF);
    EXPECT_EQ(first->TextAlign(), 6);
    EXPECT_FALSE(first->Transparent());
    EXPECT_EQ(first->BackColor(), 0x00FF00);
    // Height -14 is 10.5 points, rounded to 11, and the full turn of 3600 comes back as angle 0.
    EXPECT_EQ(fonts->NamedFont(1)->Font()->FontSize(), 11);
    EXPECT_FALSE(fonts->NamedFont(1)->Font()->FontBold());
    EXPECT_EQ(fonts->NamedFont(1)->Font()->FontAngle(), 0);
    // A slanted text loses its alignment; a quarter turn keeps it.
    EXPECT_EQ(fonts->NamedFont(2)->Font()->FontAngle(), 450);
    EXPECT_EQ(fonts->NamedFont(2)->Font()->TextAlign(), 0);
    EXPECT_EQ(fonts->NamedFont(3)->Font()->FontAngle(), 900);
    EXPECT_EQ(fonts->NamedFont(3)->Font()->TextAlign(), 6);

    ASSERT_EQ(palette->SymbolPalette()->Count(), 1);
    const TWClass_GraphicSymbol* well = palette->SymbolPalette()->NamedSymbol(0)->Symbol();
    EXPECT_EQ(palette->SymbolPalette()->NamedSymbol(0)->EntryName(), untitled);
    EXPECT_EQ(well->SymbolDefs()->SymbTab(), u"SYMBOLS"_s);
    EXPECT_EQ(well->SymbolDefs()->Index(), 56);
    EXPECT_EQ(well->SignOutLine()->Sign()->SignDefs()->SignType(), FTWL_Brush);
    EXPECT_EQ(well->SignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 4);
    // The stored record of this symbol says not transparent. The converted sign is transparent all
    // the same, as the body of a symbol without background mode.
    EXPECT_TRUE(well->SignOutLine()->Sign()->Colors()->Transparent());
    EXPECT_EQ(well->SignOutLine()->OutLine()->Color(), 0x0000FF);
    EXPECT_EQ(well->SignOutLine()->OutLine()->Width(), 2);

    // The legacy file stays; the save writes the current version, which opens again.
    EXPECT_EQ(ReadFileBytes(file), bytes);
    const QString saved = folder.filePath(u"SAVED.PAL"_s);
    palette->SetPaletteFileName(saved);
    palette->SaveChanges();
    // Four bytes are skipped; the next 15 are the 13 characters of the family name and the version
    // bytes 3 and 0, where the legacy file had 1 and 0.
    EXPECT_EQ(ReadFileBytes(saved).mid(4, 15), QByteArray("Borlex-USRPAL") + QByteArray::fromHex("0300"));
    auto again = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    again->LoadPaletteFile(saved);
    // The name now comes from the stream: the file is called SAVED.PAL, yet the palette is still
    // USER.
    EXPECT_EQ(again->PaletteName(), u"USER"_s);
    ASSERT_EQ(again->FontPalette()->Count(), 4);
    EXPECT_EQ(again->FontPalette()->NamedFont(1)->Font()->FontSize(), 11);
    EXPECT_EQ(again->SignPalette()->Sign(0)->GraphicSign()->SignDefs()->MainSign(2)->Index(), 30);
}

// An empty legacy palette still gives one entry; a damaged file leaves the palette as it was.
TEST(LegacyPaletteConversion, AnEmptyPaletteGivesOneEntryAndACutFileChangesNothing)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"USER.PAL"_s);
    WriteFileBytes(file, Palettes(false));
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->LoadPaletteFile(file);
    ASSERT_EQ(palette->LinePalette()->Count(), 1);
    EXPECT_EQ(palette->LinePalette()->NamedLine(0)->EntryName(), LocalizedString(1042));

    const QByteArray whole = Palettes();
    // The last seven bytes belong to the symbol entry, so the reader has been through the fills,
    // pens and fonts before it fails. Even so, the palette must not show anything of them.
    const QByteArray cut = whole.left(whole.size() - 7);
    WriteFileBytes(file, cut);
    // The changed name marks the state before the second load. A palette replaced from the file
    // would show the untitled text again.
    palette->FontPalette()->NamedFont(0)->SetEntryName(u"Mine"_s);
    QStringList lines;
    try {
        palette->LoadPaletteFile(file);
        // ADD_FAILURE marks the test as failed without leaving it, so the checks below still run,
        // then with an empty list of lines.
        ADD_FAILURE() << "a cut file loaded";
    } catch (const EBorlexError& e) {
        lines = e.Errors();
    }
    EXPECT_TRUE(lines.contains(LocalizedString(1631))) << lines.join(u'\n').toStdString();
    EXPECT_EQ(palette->FontPalette()->NamedFont(0)->EntryName(), u"Mine"_s);
    EXPECT_EQ(palette->LinePalette()->Count(), 1);
    EXPECT_EQ(StringFormat(), sfUnicode);
    EXPECT_EQ(ReadFileBytes(file), cut);
}

TEST(LegacyLibraryConversion, ASignLibraryOfVersionOneOpensWithItsSignsAndSavesCurrent)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"OLDSGN.SGN"_s);
    const QByteArray bytes = SignLibrary();
    WriteFileBytes(file, bytes);
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    library->LoadBorlexClassFromFile(file, true);
    EXPECT_EQ(StringFormat(), sfUnicode);
    EXPECT_EQ(library->Descriptor(), u"OLDSGN"_s);
    EXPECT_EQ(library->DisplayName(), u"Old signs"_s);
    ASSERT_EQ(library->SignCount(), 2);
    const TWClass_BasicSign* gravel = library->Signs()->Sign(0);
    EXPECT_EQ(gravel->SignNumber(), 17);
    EXPECT_EQ(gravel->SignName(), u"Gravel"_s);
    EXPECT_EQ(gravel->SignType(), SgnWA);
    EXPECT_EQ(gravel->SignHWide(), 120);
    EXPECT_EQ(gravel->SignVWide(), 80);
    EXPECT_EQ(gravel->BKColor(), 0x00FFFFu);
    EXPECT_EQ(gravel->SYColor(), 0x0000FFu);
    EXPECT_EQ(gravel->DrawExt()->Rect().Right, 100);
    EXPECT_EQ(gravel->DrawExt()->Rect().Bottom, 200);
    ExpectCommands(*gravel->GetCommands(0, false));
    EXPECT_EQ(gravel->GetCommands(1, false)->Count(), 0);
    ASSERT_EQ(gravel->GetCommands(2, true)->Count(), 1);
    EXPECT_EQ(gravel->GetCommands(2, true)->Command(0)->CommandType(), SymLine);
    // An unnamed sign is named by its number; the index finds both numbers.
    EXPECT_EQ(library->Signs()->Sign(1)->SignName(), u"18"_s);
    EXPECT_EQ(library->GetSignIndexByNumber(18), 1);
    EXPECT_EQ(library->GetSignIndexByNumber(17), 0);

    EXPECT_EQ(ReadFileBytes(file), bytes);
    const QString saved = folder.filePath(u"SAVED.SGN"_s);
    library->SaveBorlexClassToFile(saved);
    const QByteArray written = ReadFileBytes(saved);
    // The 15 characters of the family name are followed by the version bytes 2 and 2; the legacy
    // library was 1.1.
    EXPECT_EQ(written.mid(4, 17), QByteArray("Borlex20-SGNLIB") + QByteArray::fromHex("0202"));
    auto again = TW_Borlex::CreateRoot<TWClass_SignLib>();
    again->LoadBorlexClassFromFile(saved, true);
    ASSERT_EQ(again->SignCount(), 2);
    // The command of unknown kind has to survive the save as SymNull, since the reopened list is
    // again expected to hold five commands.
    ExpectCommands(*again->Signs()->Sign(0)->GetCommands(0, false));
}

TEST(LegacyLibraryConversion, ASymbolLibraryOfTheOldestVersionOpensWithItsCommands)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"OLDSYM.SYM"_s);
    WriteFileBytes(file, SymbolLibrary());
    auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    library->LoadBorlexClassFromFile(file, true);
    EXPECT_EQ(library->Descriptor(), u"OLDSYM"_s);
    ASSERT_EQ(library->SymbolCount(), 1);
    const TWClass_BasicSymbol* well = library->Symbols()->Symbol(0);
    EXPECT_EQ(well->SymbolNumber(), 56);
    EXPECT_EQ(well->SymbolName(), u"Well"_s);
    ASSERT_EQ(well->EmptyDrawCommands()->Count(), 1);
    EXPECT_EQ(well->EmptyDrawCommands()->Command(0)->CommandType(), SymEllipse);
    ExpectCommands(*well->FillDrawCommands());
}

// The corpus files a python script writes from the record layouts (independently of the composer
// above) open through the loaders with what the script put in them.
TEST(LegacyLibraryConversion, TheScriptWrittenFilesOpenWithTheirContent)
{
    // BORLEX_FIXTURES_DIR is a string literal given by the build and is joined with the folder
    // name at compile time.
    const QString corpus = QStringLiteral(BORLEX_FIXTURES_DIR "/legacy_stream_corpus/");
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->LoadPaletteFile(corpus + u"usrpal_1_0.bin"_s);
    ASSERT_EQ(palette->FontPalette()->Count(), 1);
    EXPECT_EQ(palette->FontPalette()->NamedFont(0)->Font()->FontSize(), 12);
    EXPECT_EQ(palette->FontPalette()->NamedFont(0)->Font()->FontAngle(), 0);
    EXPECT_EQ(palette->SignPalette()->Sign(0)->GraphicSign()->SignDefs()->MainSign(1)->Index(), 12);
    EXPECT_EQ(palette->LinePalette()->NamedLine(0)->Line()->Color(), 0x123456);
    EXPECT_EQ(palette->SymbolPalette()->NamedSymbol(0)->Symbol()->SymbolDefs()->Index(), 56);

    auto signs = TW_Borlex::CreateRoot<TWClass_SignLib>();
    signs->LoadBorlexClassFromFile(corpus + u"sgnlib_1_1.bin"_s, true);
    ASSERT_EQ(signs->SignCount(), 1);
    EXPECT_EQ(signs->Signs()->Sign(0)->SignNumber(), 17);
    EXPECT_EQ(signs->Signs()->Sign(0)->SignHWide(), 120);
    // The corpus sign has three commands, not the five of the composed library; the one at index 2
    // has four points.
    ASSERT_EQ(signs->Signs()->Sign(0)->GetCommands(0, false)->Count(), 3);
    EXPECT_EQ(signs->Signs()->Sign(0)->GetCommands(0, false)->Command(2)->Points()->Count(), 4);

    auto symbols = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    symbols->LoadBorlexClassFromFile(corpus + u"symlib_0_9.bin"_s, true);
    ASSERT_EQ(symbols->SymbolCount(), 1);
    EXPECT_EQ(symbols->Symbols()->Symbol(0)->FillDrawCommands()->Count(), 3);
    EXPECT_EQ(symbols->Symbols()->Symbol(0)->FillDrawCommands()->Command(1)->Points()->Count(), 2);
}
