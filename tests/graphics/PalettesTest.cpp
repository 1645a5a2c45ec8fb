/*
 * Tests the colour, pen and brush palettes, the colour blending beneath the gradients, and the
 * loading step that builds and frees the palettes with the sign and symbol registries. Palettes
 * built by a test itself are independent, but those behind the accessor functions are shared
 * state. Tests that use the shared ones hold a scope object, and the last test goes through the
 * registered load and free calls instead. Language, registry file name and device colours are also
 * changed here and put back.
 */
#include "BorlexTestSupport.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/Ext_Colors.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_NamedBrushStyle.h"
#include "graphics/elements/symbols/TW_NamedColor.h"
#include "graphics/elements/symbols/TW_NamedPenStyle.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"
#include "graphics/elements/symbols/TW_UserPenStyleItem.h"
#include "graphics/elements/symbols/TW_UserPenStyleItems.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace PalettesTestDetail {

TEST(ColorPalette, TheStandardColoursAreFoundByNameAndColour)
{
    // The scope comes first because ColorPalette() reads shared state and answers null once the
    // palettes are freed.
    const TW_GraphicPalettesScope palettes;
    const TWClass_ColorPalette* palette = ColorPalette();
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->Count(), 16);
    // Names are compared without regard to case; a name or colour that is not in the palette gives
    // -1.
    EXPECT_EQ(palette->GetColorIndexByName(u"black"_s), 0);
    EXPECT_EQ(palette->GetColorIndexByName(u"SILVER"_s), 8);
    EXPECT_EQ(palette->GetColorIndexByName(u"Mauve"_s), -1);
    EXPECT_EQ(palette->GetColorIndexByColor(0x808080), 7);
    EXPECT_EQ(palette->GetColorIndexByColor(0x123456), -1);
    // Colours are held as 0x00BBGGRR, so this value is pure blue, not red.
    EXPECT_EQ(palette->GetColor(12), 0xFF0000);
    EXPECT_EQ(palette->GetColorName(15), u"White"_s);
    // Out of range: 0 and an empty name.
    EXPECT_EQ(palette->GetColor(16), 0);
    EXPECT_EQ(palette->GetColor(-1), 0);
    EXPECT_TRUE(palette->GetColorName(99).isEmpty());
}

TEST(ColorPalette, AGradientOfFourFromBlackToWhiteNeverReachesWhite)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_ColorPalette>();
    const std::array<uint32_t, 2> ends{0x000000, 0xFFFFFF};
    // Entry i takes the ramp at i / 4, so the last one sits at 0.75 and white at 1.0 is not
    // reached. Per channel, 63.75 gives 0x40, 127.5 gives 0x80 and 191.25 gives 0xBF. The entries
    // replace what the palette held, including the one a new palette starts with.
    palette->AddGradientColors(ends, 4);
    ASSERT_EQ(palette->Count(), 4);
    const struct
    {
        int32_t Color;
        QString Name;
    } expected[] = {{0x000000, u"0x000000h"_s},
                    {0x404040, u"0x404040h"_s},
                    {0x808080, u"0x808080h"_s},
                    {0xBFBFBF, u"0xBFBFBFh"_s}};
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(palette->GetColor(i), expected[i].Color) << i;
        EXPECT_EQ(palette->GetColorName(i), expected[i].Name) << i;
        EXPECT_EQ(palette->ColorEntry(i)->SortID, i + 1);
    }
    // Pure red is named by its value 0x00BBGGRR.
    const std::array<uint32_t, 2> reds{0x0000FF, 0x0000FF};
    // A single step takes the ramp at its start. Asking for 0 steps still clears the palette, as
    // the count below shows.
    palette->AddGradientColors(reds, 1);
    EXPECT_EQ(palette->GetColorName(0), u"0x0000FFh"_s);
    palette->AddGradientColors(reds, 0);
    EXPECT_EQ(palette->Count(), 0);
}

TEST(ColorPalette, ARampOfOneColourIsRefusedAndThePaletteKeepsItsEntries)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_ColorPalette>();
    // Removes the untitled entry of a new palette, so that the count of 1 at the end can only mean
    // "Kept".
    palette->FreeAll();
    palette->AddColor(u"Kept"_s, 0x112233);
    const std::vector<uint32_t> one{0x0000FF};
    try {
        palette->AddGradientColors(one, 5);
        ADD_FAILURE() << "a ramp of one colour was made";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10262);
        EXPECT_FALSE(e.Message().isEmpty());
    }
    // The refusal has to come before the old entries are cleared; otherwise a failed call would
    // leave the palette empty.
    ASSERT_EQ(palette->Count(), 1);
    EXPECT_EQ(palette->GetColorName(0), u"Kept"_s);
    EXPECT_EQ(palette->GetColor(0), 0x112233);
}

TEST(ColorRamp, BlendsChannelByChannelWithHalvesToEven)
{
    // The stops are spread evenly over 0 to 1: red at 0, green at 0.5, blue at 1. So 0.125 is a
    // quarter of the way through the first half. Positions outside the range are held at the
    // nearer end.
    const std::array<uint32_t, 3> rgb{0x0000FF, 0x00FF00, 0xFF0000};
    EXPECT_EQ(Ext_ColorRampAt(rgb, 0.5), 0x00FF00u);
    EXPECT_EQ(Ext_ColorRampAt(rgb, 1.0), 0xFF0000u);
    EXPECT_EQ(Ext_ColorRampAt(rgb, 2.0), 0xFF0000u);
    EXPECT_EQ(Ext_ColorRampAt(rgb, 0.0), 0x0000FFu);
    EXPECT_EQ(Ext_ColorRampAt(rgb, -3.0), 0x0000FFu);
    // A quarter between red and green: 191.25 and 63.75.
    EXPECT_EQ(Ext_ColorRampAt(rgb, 0.125), 0x0040BFu);
    // 127.5 rounds to 128 (even), 0.5 of 1 to 0.
    EXPECT_EQ(Ext_BlendColors(0x000000, 0xFFFFFF, 0.5), 0x808080u);
    EXPECT_EQ(Ext_BlendColors(0x000000, 0x000001, 0.5), 0x000000u);
    // 1.5 rounds up to 2 while 0.5 above rounds down to 0; plain rounding up of halves would give
    // 1 there.
    EXPECT_EQ(Ext_BlendColors(0x000000, 0x000003, 0.5), 0x000002u);
    // The high byte of a plain colour does not take part.
    EXPECT_EQ(Ext_BlendColors(0x01000000, 0x01000000, 0.3), 0x000000u);
    // One colour leaves no pair to blend between, so even a position inside the range throws.
    const std::array<uint32_t, 1> single{0x0000FF};
    EXPECT_THROW(Ext_ColorRampAt(single, 0.5), EBorlexError);
}

TEST(ColorPalette, AnEmptyStoredPaletteGetsOneUntitledEntry)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_ColorPalette>();
    ASSERT_EQ(palette->Count(), 1);
    EXPECT_EQ(palette->GetColorName(0), u"untitled"_s);
    palette->FreeAll();
    const QByteArray empty = palette->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_ColorPalette>();
    loaded->LoadFromBytes(empty);
    // The stream held no entry, yet the loaded palette has one, so readers of entry 0 find
    // something there.
    EXPECT_EQ(loaded->Count(), 1);
    // A named colour shows its name, or "Color"; an empty name becomes "untitled".
    TWClass_NamedColor* entry = loaded->ColorEntry(0);
    entry->SetEntryName(QString());
    EXPECT_EQ(entry->GetUserClassName(), u"Color"_s);
    // The two setters treat an empty text differently: SetEntryName stores it as it is, this one
    // puts "untitled" in its place.
    entry->SetUserClassName(QString());
    EXPECT_EQ(entry->EntryName(), u"untitled"_s);
}

TEST(PenStylePalette, TheSixLineTypesHaveTheirStylesAndDashes)
{
    const TW_GraphicPalettesScope palettes;
    const TWClass_PenStylePalette* palette = PenStylePalette();
    ASSERT_EQ(palette->Count(), 6);
    // The dashes are listed as pairs of dash and gap, so four numbers stand for two items. The
    // style number is not the palette index: index 0 has style 5, and the later indexes have their
    // index less one.
    const struct
    {
        uint32_t WinStyle;
        std::vector<uint32_t> Dashes;
    } expected[] = {{5, {}},
                    {0, {}},
                    {1, {600, 200}},
                    {2, {100, 100}},
                    {3, {300, 200, 100, 200}},
                    {4, {300, 100, 100, 100, 100, 100}}};
    for (qsizetype i = 0; i < 6; ++i) {
        const TWClass_NamedPenStyle* style = palette->PenStyle(i);
        EXPECT_EQ(style->WinPenStyle(), expected[i].WinStyle) << i;
        std::vector<uint32_t> dashes;
        for (qsizetype k = 0; k < style->UserPenStyleItems()->Count(); ++k) {
            dashes.push_back(style->UserPenStyleItems()->Item(k)->DashLen());
            dashes.push_back(style->UserPenStyleItems()->Item(k)->SpaceLen());
        }
        EXPECT_EQ(dashes, expected[i].Dashes) << i;
    }
    EXPECT_EQ(palette->GetPenStyleIndexByName(u"dotted LINE"_s), 3);
    EXPECT_EQ(palette->GetPenStyleName(1), u"Continuous"_s);
    EXPECT_TRUE(palette->GetPenStyleName(6).isEmpty());
}

TEST(BrushStylePalette, WhiteWithHollowOnIsHollowAndAnIndexPastTheEndToo)
{
    const TW_GraphicPalettesScope palettes;
    // Only exact white together with the flag gives a hollow brush; one step off white, or the
    // flag off, gives a solid one.
    EXPECT_EQ(TWClass_BrushStylePalette::CreateColorBrush(0xFFFFFF, true).Style, TWO_BrushStyle::Null);
    EXPECT_EQ(TWClass_BrushStylePalette::CreateColorBrush(0xFFFFFE, true).Style, TWO_BrushStyle::Solid);
    EXPECT_EQ(TWClass_BrushStylePalette::CreateColorBrush(0xFFFFFF, false).Style, TWO_BrushStyle::Solid);
    const TWClass_BrushStylePalette* palette = BrushStylePalette();
    ASSERT_EQ(palette->Count(), 20);
    TWO_DeviceContext dc(nullptr);
    // The two colours differ from each other and from the brush colours below, so a colour that
    // was not restored shows up.
    dc.SetBackgroundColor(0x00AA00);
    dc.SetTextColor(0x0000AA);
    uint32_t oldBack = 0;
    uint32_t oldText = 0;
    // Index 1 (full) keeps the background colour, index 5 sets it to the full colour.
    TWO_Brush brush = palette->CreateStyleBrush(dc, 1, 0x123456, 0x654321, oldBack, oldText);
    EXPECT_EQ(brush.Style, TWO_BrushStyle::Solid);
    EXPECT_EQ(brush.Color, 0x654321u);
    EXPECT_EQ(dc.BackgroundColor(), 0x00AA00u);
    EXPECT_EQ(dc.TextColor(), 0x654321u);
    // Releasing restores the saved colours. It has to happen before the next brush is made, or
    // that call would save the changed colours as the old ones.
    TWClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
    EXPECT_EQ(dc.TextColor(), 0x0000AAu);
    brush = palette->CreateStyleBrush(dc, 5, 0x123456, 0x654321, oldBack, oldText);
    EXPECT_EQ(brush.Style, TWO_BrushStyle::Pattern);
    EXPECT_EQ(dc.BackgroundColor(), 0x123456u);
    TWClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
    EXPECT_EQ(dc.BackgroundColor(), 0x00AA00u);
    // 20 is the first index past the end of the 20 styles; a negative index is treated the same
    // way.
    for (int32_t index : {20, 300, -1})
        EXPECT_EQ(palette->CreateStyleBrush(dc, index, 0, 0, oldBack, oldText).Style, TWO_BrushStyle::Null)
            << index;
}

TEST(BrushStylePalette, HatchesAndBitmapsAreEightByEightTiles)
{
    const TW_GraphicPalettesScope palettes;
    const TWClass_BrushStylePalette* palette = BrushStylePalette();
    // Each row of the tile is one byte, with one bit for each of its eight pixels.
    const struct
    {
        int Index;
        std::array<uint8_t, 8> Rows;
    } cases[] = {
        {6, {0, 0, 0, 0xFF, 0, 0, 0, 0}},                       // horizontal: row 4
        {7, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10}},  // vertical: column 4
        {5, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},  // forward diagonal
        {2, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},  // backward diagonal
        {3, {0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10, 0x10}},  // cross
        {4, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},  // diagonal cross
        {8, {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}},  // "Left2"
        {12, {0, 0, 0, 0x10, 0, 0, 0, 0}},                      // "Dot1"
        {17, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}}, // "Dot6"
        {19, {0xFF, 0x60, 0x60, 0x60, 0xFF, 0x06, 0x06, 0x06}}, // "Wand"
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a tile that is not written cannot pass with the rows of the
        // one before.
        std::array<uint8_t, 8> rows{};
        ASSERT_TRUE(palette->BrushStyle(c.Index)->Tile(rows)) << c.Index;
        EXPECT_EQ(rows, c.Rows) << c.Index;
    }
    std::array<uint8_t, 8> rows{};
    // Indexes 0 and 1 have no tile, and the result says so; index 1 is the full style, drawn as a
    // solid brush. An unknown pattern name is refused in the same way.
    EXPECT_FALSE(palette->BrushStyle(0)->Tile(rows));
    EXPECT_FALSE(palette->BrushStyle(1)->Tile(rows));
    EXPECT_FALSE(BrushPatternResource(u"Nothing"_s, rows));
}

TEST(Palettes, ALanguageChangeRenamesTheEntriesAndKeepsTheirValues)
{
    const TW_GraphicPalettesScope palettes;
    EXPECT_EQ(ColorPalette()->GetColorName(9), u"Red"_s);
    {
        // These texts last only to the end of the inner block, but the language set inside it
        // stays until it is set back below.
        const TTextTableScope texts({{4255, u"Rot"_s}, {4264, u"Strichlinie"_s}});
        TWClass_StringResources::SetUserLanguage(7);
        // The entries hold their names as text, so a new language shows only after this call,
        // which has to follow the change of language. It renames in place: colour, pen style and
        // count stay.
        TW_GraphicsStartup::LanguageChanged();
        EXPECT_EQ(ColorPalette()->GetColorName(9), u"Rot"_s);
        EXPECT_EQ(ColorPalette()->GetColor(9), 0x0000FF);
        EXPECT_EQ(PenStylePalette()->GetPenStyleName(2), u"Strichlinie"_s);
        EXPECT_EQ(PenStylePalette()->PenStyle(2)->WinPenStyle(), 1u);
        EXPECT_EQ(ColorPalette()->Count(), 16);
    }
    TWClass_StringResources::SetUserLanguage(9);
    // Needed again after switching back, or the shared palettes would keep the translated names
    // for later readers.
    TW_GraphicsStartup::LanguageChanged();
    EXPECT_EQ(ColorPalette()->GetColorName(9), u"Red"_s);
}

TEST(Palettes, TheSystemLibraryStepOfSignsBuildsAndFreesThem)
{
    // Frees palettes left from earlier, so those found below come from the step's own load.
    TW_GraphicsStartup::DonePalettes();
    const TSystemLibraryLoaderSlot& slot = SystemLibraryLoader(TSystemLibraryStep::sls_SymbolsAndSigns);
    // The step is registered only if no loader is there yet, and the slot is then read again
    // before use.
    if (!slot.Load)
        TW_GraphicsStartup::RegisterSystemLibraryStep();
    const TSystemLibraryLoaderSlot& registered = SystemLibraryLoader(TSystemLibraryStep::sls_SymbolsAndSigns);
    ASSERT_TRUE(registered.Load);
    QTemporaryDir folder;
    const QString syslib = folder.path() + u'/';
    // The registry file name is global, so it is kept here and put back after the step is freed.
    // Between the two the test uses a file in its temporary folder.
    const QString previousRegistry = ExtReg_RegistryFileName();
    ExtReg_SetRegistryFileName(syslib + u"registry.ini"_s);
    // The sign and symbol libraries have to lie in the folder before the load is called with its
    // path, which ends in a slash.
    TW_SignRegistriesScope::CopyDefaultLibrary(u"BRLXDEF.SGN"_s, syslib);
    TW_SignRegistriesScope::CopyDefaultLibrary(u"BRLXDEF.SYM"_s, syslib);
    registered.Load(syslib);
    EXPECT_NE(ColorPalette(), nullptr);
    EXPECT_EQ(BrushStylePalette()->Count(), 20);
    EXPECT_NE(SignRegistry(), nullptr);
    EXPECT_NE(SymbolRegistry(), nullptr);
    EXPECT_EQ(IBorlexSignLibraries::Current().DefaultSignTable(), u"BRLXDEF"_s);
    // Freeing undoes the whole step: both registries and all three palettes answer null
    // afterwards.
    registered.Free();
    ExtReg_SetRegistryFileName(previousRegistry);
    EXPECT_EQ(SignRegistry(), nullptr);
    EXPECT_EQ(SymbolRegistry(), nullptr);
    EXPECT_EQ(ColorPalette(), nullptr);
    EXPECT_EQ(PenStylePalette(), nullptr);
    EXPECT_EQ(BrushStylePalette(), nullptr);
}

} // namespace PalettesTestDetail
