/*
 * Checks how user palettes are found in a folder, loaded, saved and refused, and how their entries
 * reach the elements of a graphic. The entry to assign is held in program-wide editor options as a
 * mode (7 fill, 8 line, 9 font, 10 symbol, 12 colour) and an index, and the palette looks there
 * when asked for a selected entry. These options outlive a test, so they are changed through
 * TApplyScope. The active palette needs a TW_SignRegistriesScope to exist first; TPaletteElements
 * bundles one with prepared entries and four elements that can take them.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/elements/base/IBorlexUserPaletteSelection.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_LinePalette.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TGRF_UserPaletteSelection.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolPalette.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_FontPalette.h"
#include "graphics/elements/text/TW_NamedFont.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UserPaletteTestDetail {

// Saves a palette with its default entries, which gives a test a valid file to begin with. The
// file name must be set before SaveChanges, as that is where it writes.
void WritePalette(const QString& fileName, const QString& name)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->SetPaletteName(name);
    palette->SetPaletteFileName(fileName);
    palette->SaveChanges();
}

// Restores the palette window's last assignment after a test.
class TApplyScope
{
public:
    // The old values are read in the initialiser list, before the body replaces them; reading them
    // later would save the new ones.
    TApplyScope(int32_t mode, int32_t index)
        : FMode(GraphicEditorOptions().PaletteApplyMode), FIndex(GraphicEditorOptions().PaletteApplyIndex)
    {
        SetPaletteApply(mode, index);
    }
    ~TApplyScope() { SetPaletteApply(FMode, FIndex); }
    // Changes the selection without remembering the old one. Being static, it lets a test move to
    // another entry while an outer scope still restores the original values.
    static void SetPaletteApply(int32_t mode, int32_t index)
    {
        GraphicEditorOptions().PaletteApplyMode = mode;
        GraphicEditorOptions().PaletteApplyIndex = index;
    }
    // A copy would restore the options a second time, possibly over values set since.
    TApplyScope(const TApplyScope&) = delete;
    TApplyScope& operator=(const TApplyScope&) = delete;

private:
    int32_t FMode;
    int32_t FIndex;
};

TEST(UserPalette, TheActivePaletteIsTheOneNamedWithoutRegardToCase)
{
    const QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    WritePalette(folder + u"A.PAL"_s, u"Geology"_s);
    WritePalette(folder + u"B.PAL"_s, u"Site"_s);
    WriteFileBytes(folder + u"C.PAL"_s, "not a palette");
    TGRF_UserPalettesREG registry;
    // B.PAL is expected as palette 1, after A.PAL, and "site" has to find "Site". The registry is
    // local, so the program's own active palette isn't involved.
    registry.LoadPalettes(folder, u"site"_s);
    ASSERT_EQ(registry.Count(), 2); // the broken file is passed over
    EXPECT_EQ(registry.Active(), registry.Palette(1));
    EXPECT_EQ(registry.Active()->PaletteName(), u"Site"_s);
    EXPECT_EQ(registry.Active()->PaletteFileName(), folder + u"B.PAL"_s);
    // No palette has this name, so the first one becomes active.
    registry.LoadPalettes(folder, u"Nothing"_s);
    EXPECT_EQ(registry.Active()->PaletteName(), u"Geology"_s);
}

TEST(UserPalette, AnEmptyActiveNameFindsTheUnnamedPalette)
{
    const QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    WritePalette(folder + u"A.PAL"_s, u"Geology"_s);
    WritePalette(folder + u"B.PAL"_s, QString());
    TGRF_UserPalettesREG registry;
    registry.LoadPalettes(folder, QString());
    ASSERT_EQ(registry.Count(), 2);
    // Palette 0 is what a failed search falls back to, so getting palette 1 proves that the empty
    // name was really matched.
    EXPECT_EQ(registry.Active(), registry.Palette(1));
    EXPECT_EQ(registry.Active()->GetUserClassName(), u"untitled"_s);
}

TEST(UserPalette, WithoutPaletteFilesANewOneWaitsForItsFirstSave)
{
    const QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TGRF_UserPalettesREG registry;
    // The folder is empty, yet the registry ends up with one palette that already has a file name,
    // so code that uses Active() finds an object. The disk is not touched until SaveChanges.
    registry.LoadPalettes(folder, u"x"_s);
    ASSERT_EQ(registry.Count(), 1);
    TWClass_UserPalette& palette = *registry.Active();
    EXPECT_EQ(palette.PaletteFileName(), folder + u"USER.PAL"_s);
    EXPECT_FALSE(QFile::exists(folder + u"USER.PAL"_s));
    EXPECT_TRUE(palette.AssignSignColor());
    EXPECT_TRUE(palette.AssignSymbolOutLine());
    EXPECT_TRUE(palette.AssignBackColor());
    // Every child palette keeps one entry.
    for (const int32_t style : {7, 8, 9, 10, 12})
        EXPECT_EQ(palette.PaletteCount(style), 1) << style;
    // A style without entries of its own counts 0 instead of failing.
    EXPECT_EQ(palette.PaletteCount(3), 0);
    palette.SaveChanges();
    EXPECT_TRUE(QFile::exists(folder + u"USER.PAL"_s));
}

TEST(UserPalette, AnEightBitFileLoadsAndIsSavedAsVersionThree)
{
    const QTemporaryDir dir;
    const QString fileName = dir.path() + u"/OLD.PAL"_s;
    // Builds a version 2 file by hand with an eight-bit name, in which \xe4 is the single byte for
    // a umlaut. The escape ends before the n, because that isn't a hexadecimal digit.
    WriteFileBytes(fileName, StreamHeader(u"Borlex-USRPAL"_s, 2, 0) +
                                 StreamRecord(285, 0, {StreamAnsiStringItem(1, "Gel\xe4nde")}));
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->LoadPaletteFile(fileName);
    EXPECT_EQ(palette->PaletteName(), u"Gel\u00e4nde"_s);
    palette->SaveChanges();
    const QByteArray saved = ReadFileBytes(fileName);
    // The version 3 header is searched for without its first two bytes, so those take no part in
    // the comparison.
    EXPECT_TRUE(saved.contains(StreamHeader(u"Borlex-USRPAL"_s, 3, 0).mid(2)));
    auto again = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    again->LoadPaletteFile(fileName);
    EXPECT_EQ(again->PaletteName(), u"Gel\u00e4nde"_s);
}

TEST(UserPalette, EntriesAreFoundByStyleNameAndIndex)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    // A new palette already has one colour, so Clay gets index 1.
    palette->ColorPalette()->AddColor(u"Clay"_s, 0x2040A0);
    QStringList names;
    palette->GetPaletteEntryNames(12, names);
    EXPECT_EQ(names, (QStringList{u"untitled"_s, u"Clay"_s}));
    EXPECT_EQ(palette->GetEntryIndexByName(12, u"CLAY"_s), 1);
    // Clay exists among the colours, style 12. Style 7 has no entry of that name and style 4 finds
    // nothing either; both answer -1 rather than raising an error.
    EXPECT_EQ(palette->GetEntryIndexByName(7, u"Clay"_s), -1);
    EXPECT_EQ(palette->GetEntryIndexByName(4, u"Clay"_s), -1);
    EXPECT_EQ(palette->GetEntryNameByIdx(12, 1), u"Clay"_s);
    EXPECT_TRUE(palette->GetEntryNameByIdx(12, 2).isEmpty());
    const TApplyScope apply(12, 1);
    EXPECT_EQ(palette->SelectedColor(), 0x2040A0);
    // Index 5 lies beyond the two colours, so the answer falls back to white. The scope above
    // still restores the options from before the test.
    TApplyScope::SetPaletteApply(12, 5);
    EXPECT_EQ(palette->SelectedColor(), 0xFFFFFF);
    // The selected mode is that of a colour, so a request for another kind of entry gives null and
    // callers have to test for it.
    EXPECT_EQ(palette->SelectedGraphicSign(), nullptr);
    EXPECT_EQ(palette->SelectedLine(), nullptr);
    EXPECT_EQ(palette->SelectedFont(), nullptr);
    EXPECT_EQ(palette->SelectedSymbol(), nullptr);
}

TEST(UserPalette, AVectorFillOnASymbolTransfersOnlyTheColoursAsked)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    TWClass_GraphicSign* source = palette->SignPalette()->Sign(0)->GraphicSign();
    source->SetVectorSign(u"BRLXDEF"_s, 3, 0x0000FF, 0x00FF00, 0);
    source->Colors()->SetPenWidth(4);
    const TApplyScope apply(7, 0);
    struct TCase
    {
        bool SignColor;
        bool BackColor;
        bool Result;
        uint32_t SignColorAfter;
        uint32_t BackColorAfter;
    };
    // The destination starts with colours that don't occur in the source, so a wrong transfer
    // shows. With SignColor alone, 0x111111 becomes 0x0000FF and the background stays 0x222222.
    // With both switches off nothing changes and the result is false.
    for (const TCase c :
         {TCase{false, false, false, 0x111111, 0x222222}, TCase{true, false, true, 0x0000FF, 0x222222},
          TCase{false, true, true, 0x111111, 0x00FF00}}) {
        SCOPED_TRACE(testing::Message() << c.SignColor << c.BackColor);
        palette->SetAssignSignColor(c.SignColor);
        palette->SetAssignBackColor(c.BackColor);
        auto dest = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
        dest->Colors()->SetSignColor(0x111111);
        dest->Colors()->SetBackColor(0x222222);
        // The pattern itself must survive: a symbol takes colours from the fill but keeps its own
        // sign definition.
        const QByteArray signsBefore = dest->SignDefs()->SaveToBytes();
        EXPECT_EQ(palette->SelectedGraphicSignToSign(*dest, WLOT_DrawSymbol), c.Result);
        EXPECT_EQ(dest->SignDefs()->SaveToBytes(), signsBefore);
        EXPECT_EQ(dest->Colors()->SignColor(), c.SignColorAfter);
        EXPECT_EQ(dest->Colors()->BackColor(), c.BackColorAfter);
    }
    // Any other element takes the fill itself with its pen width.
    palette->SetAssignSignColor(false);
    palette->SetAssignBackColor(false);
    auto dest = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    // Any type number other than WLOT_DrawSymbol serves here. Both switches are off and the fill
    // still arrives, so they don't hold it back for such an element.
    EXPECT_TRUE(palette->SelectedGraphicSignToSign(*dest, WLOT_DrawSymbol + 100));
    EXPECT_EQ(dest->SignDefs()->SaveToBytes(), source->SignDefs()->SaveToBytes());
    EXPECT_EQ(dest->Colors()->PenWidth(), 4);
}

TEST(UserPalette, AFailedSaveKeepsTheOldFile)
{
    // An administrator account isn't bound by the permission bits, so the save below would succeed
    // there.
    BORLEX_REQUIRE_ORDINARY_USER();
    const QTemporaryDir dir;
    const QString fileName = dir.path() + u"/SITE.PAL"_s;
    WritePalette(fileName, u"Site"_s);
    const QByteArray before = ReadFileBytes(fileName);
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->LoadPaletteFile(fileName);
    palette->SetPaletteName(u"Changed"_s);
    {
        // Takes write permission from the folder, not from the file. A save that wrote straight
        // into the old file would succeed here and fail the test. The block ends the scope early,
        // so that the temporary folder can be deleted afterwards.
        const TPermissionsScope readOnly(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_THROW(palette->SaveChanges(), EBorlexError);
    }
    EXPECT_EQ(ReadFileBytes(fileName), before);
}

TEST(UserPalette, BrokenFilesAreRefusedAndLeaveThePaletteAndFileAsTheyWere)
{
    const QTemporaryDir dir;
    const QString good = dir.path() + u"/GOOD.PAL"_s;
    WritePalette(good, u"Good"_s);
    const QByteArray bytes = ReadFileBytes(good);
    const qsizetype headerSize = StreamHeader(u"Borlex-USRPAL"_s, 3, 0).size();
    // A record that claims far more items than the file holds.
    QByteArray huge =
        StreamHeader(u"Borlex-USRPAL"_s, 3, 0) + StreamRecord(285, 0, {StreamStringItem(1, u"x"_s)});
    // The bytes are the little-endian form of 0x7FFFFFFF, or 2147483647, written over the item
    // count four bytes into the record. The loader has to refuse this number without trying to
    // reserve room for it.
    huge.replace(headerSize + 4, 4, QByteArray("\xff\xff\xff\x7f", 4));
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
    };
    // Two cases keep the good body and change just the header: an identifier that differs in its
    // last letter, and an older version number. The truncated one keeps the header and loses half
    // of the file.
    for (const TCase& c :
         {TCase{"truncated", bytes.left(bytes.size() / 2)},
          TCase{"other identifier", StreamHeader(u"Borlex-USRPAX"_s, 3, 0) + bytes.mid(headerSize)},
          TCase{"version 1.0", StreamHeader(u"Borlex-USRPAL"_s, 1, 0) + bytes.mid(headerSize)},
          TCase{"huge count", huge}}) {
        SCOPED_TRACE(c.Name);
        const QString fileName = dir.path() + u"/BAD.PAL"_s;
        WriteFileBytes(fileName, c.Bytes);
        auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
        // The good file is loaded first, so there is a state to lose. After the failed load both
        // the content and the file name must be as before, so nothing of a half-read file may show
        // in the palette.
        palette->LoadPaletteFile(good);
        const QByteArray loadedBefore = palette->SaveToBytes();
        EXPECT_NE(ErrorNumberOf([&] { palette->LoadPaletteFile(fileName); }), 0);
        EXPECT_EQ(palette->SaveToBytes(), loadedBefore);
        EXPECT_EQ(palette->PaletteFileName(), good);
        EXPECT_EQ(ReadFileBytes(fileName), c.Bytes);
    }
}

TEST(UserPalette, TheStartLoadsThePalettesOfTheSystemLibraryFolder)
{
    // Must stay alive for the whole test, since the active palette depends on the registries it
    // sets up.
    const TW_SignRegistriesScope registries;
    ASSERT_NE(UserPaletteRegistry(), nullptr);
    ASSERT_NE(ActiveUserPalette(), nullptr);
    EXPECT_EQ(ActiveUserPalette()->PaletteFileName(), registries.Folder() + u"USER.PAL"_s);
}

// The active palette of the start holds one entry of every kind; the elements of a graphic take
// them when the user assigns them from the palette window.
struct TPaletteElements
{
    // Declared first because ActiveUserPalette() below needs the registries. Being destroyed last,
    // it also outlives the graphic and its elements.
    TW_SignRegistriesScope Registries;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_UserPalette* Palette = ActiveUserPalette();
    TWClass_DrawRectangle* Rectangle = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawRectangle>());
    TWClass_DrawLine* Line = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawLine>());
    TWClass_DrawText* Text = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawText>());
    TWClass_DrawSymbol* Symbol = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawSymbol>());

    TPaletteElements()
    {
        // Entry 0 exists from the start in the four palettes changed here. The values are
        // distinctive, so finding them in an element later proves the transfer.
        Palette->SignPalette()->Sign(0)->GraphicSign()->SetVectorSign(u"BRLXDEF"_s, 3, 0x0000FF, 0x00FF00, 0);
        TWClass_Line* line = Palette->LinePalette()->NamedLine(0)->Line();
        line->SetColor(0x123456);
        line->SetStyle(2);
        TWClass_Font* font = Palette->FontPalette()->NamedFont(0)->Font();
        font->SetFontName(u"DejaVu Serif"_s);
        font->SetFontSize(17);
        font->SetFontBold(true);
        font->SetFontColor(0x00AA00);
        TWClass_GraphicSymbol* symbol = Palette->SymbolPalette()->NamedSymbol(0)->Symbol();
        symbol->SymbolDefs()->SetSymbTab(u"BRLXDEF"_s);
        symbol->SymbolDefs()->SetIndex(5);
        symbol->SignOutLine()->OutLine()->SetColor(0x00FFFF);
        // The colour is added behind the existing ones, so its index isn't 0 and is looked up by
        // name where it is needed.
        Palette->ColorPalette()->AddColor(u"Ochre"_s, 0x3399CC);
    }
    // The cast relies on the rectangle's outline being a TWClass_SignOutLine, which carries a fill
    // besides the line.
    TWClass_SignColors* RectangleColors() const
    {
        return static_cast<TWClass_SignOutLine*>(Rectangle->SignOutLine())->Sign()->Colors();
    }
    // Assigns the entry of that mode (the colour: the one added, after the start's entries).
    static bool Assign(TWClass_GraphicElementar* element, int32_t mode, int32_t index = 0)
    {
        // The selection lasts for this one call. The result is computed before apply is destroyed,
        // so the element sees the given mode and index, and the old options are back when the
        // caller goes on.
        const TApplyScope apply(mode, index);
        return element->AssignPropsFromPalette();
    }
};

TEST(UserPalette, TheStartInstallsTheSelectionThatTheElementsTake)
{
    TPaletteElements p;
    // Elements reach the palette through an interface; the cast checks that the start has put the
    // palette's implementation behind it.
    EXPECT_NE(dynamic_cast<TGRF_UserPaletteSelection*>(&IBorlexUserPaletteSelection::Current()), nullptr);
    // Fill: the rectangle takes the palette's vector sign; a line has no fill.
    EXPECT_TRUE(TPaletteElements::Assign(p.Rectangle, 7));
    EXPECT_EQ(
        static_cast<TWClass_SignOutLine*>(p.Rectangle->SignOutLine())->Sign()->SignDefs()->SaveToBytes(),
        p.Palette->SelectedGraphicSign()->SignDefs()->SaveToBytes());
    EXPECT_FALSE(TPaletteElements::Assign(p.Line, 7));
    // Line: the outline of the rectangle and of the line; a text has none.
    EXPECT_TRUE(TPaletteElements::Assign(p.Line, 8));
    EXPECT_EQ(p.Line->GetOutLine()->Color(), 0x123456);
    EXPECT_EQ(p.Line->GetOutLine()->Style(), 2);
    EXPECT_TRUE(TPaletteElements::Assign(p.Rectangle, 8));
    EXPECT_EQ(static_cast<TWClass_Line*>(p.Rectangle->OutLine())->Color(), 0x123456);
    EXPECT_FALSE(TPaletteElements::Assign(p.Text, 8));
    // Font: the text; a rectangle has none.
    EXPECT_TRUE(TPaletteElements::Assign(p.Text, 9));
    EXPECT_EQ(p.Text->Font()->FontName(), u"DejaVu Serif"_s);
    EXPECT_EQ(p.Text->Font()->FontSize(), 17);
    EXPECT_TRUE(p.Text->Font()->FontBold());
    EXPECT_EQ(p.Text->Font()->FontColor(), 0x00AA00);
    EXPECT_FALSE(TPaletteElements::Assign(p.Rectangle, 9));
    // Symbol: its definition, and its outline while the switch is on.
    p.Palette->SetAssignSymbolOutLine(false);
    EXPECT_TRUE(TPaletteElements::Assign(p.Symbol, 10));
    EXPECT_EQ(p.Symbol->GetSymbol()->SymbolDefs()->SymbTab(), u"BRLXDEF"_s);
    EXPECT_EQ(p.Symbol->GetSymbol()->SymbolDefs()->Index(), 5);
    EXPECT_NE(p.Symbol->GetSymbol()->SignOutLine()->OutLine()->Color(), 0x00FFFF);
    // The pass with the switch off has to come first: once the outline colour has been
    // transferred, its absence couldn't be shown on the same symbol.
    p.Palette->SetAssignSymbolOutLine(true);
    EXPECT_TRUE(TPaletteElements::Assign(p.Symbol, 10));
    EXPECT_EQ(p.Symbol->GetSymbol()->SignOutLine()->OutLine()->Color(), 0x00FFFF);
    EXPECT_FALSE(TPaletteElements::Assign(p.Text, 10));
}

TEST(UserPalette, AColourGoesToTheFillElseTheOutlineElseTheFont)
{
    TPaletteElements p;
    const int32_t ochre = int32_t(p.Palette->ColorPalette()->GetColorIndexByName(u"Ochre"_s));
    // An index outside the palette applies nothing, so without this stop the checks below would
    // fail for a misleading reason.
    ASSERT_GE(ochre, 0);
    // A vector fill takes it as its background, a brush as its sign colour.
    ASSERT_TRUE(TPaletteElements::Assign(p.Rectangle, 7));
    // Kept to show that the new colour goes to the background and leaves the sign colour of the
    // vector fill alone.
    const uint32_t signColour = p.RectangleColors()->SignColor();
    EXPECT_TRUE(TPaletteElements::Assign(p.Rectangle, 12, ochre));
    EXPECT_EQ(p.RectangleColors()->BackColor(), 0x3399CCu);
    EXPECT_EQ(p.RectangleColors()->SignColor(), signColour);
    EXPECT_TRUE(p.RectangleColors()->UserDefined());
    auto brush = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    TWClass_DrawRectangle* plain = p.Graphic->Add(std::move(brush));
    // Turns the fill into a brush, so the same assignment now ends in the sign colour rather than
    // the background.
    static_cast<TWClass_SignOutLine*>(plain->SignOutLine())->SetBrushSign(0, 0xFFFFFF);
    EXPECT_TRUE(TPaletteElements::Assign(plain, 12, ochre));
    EXPECT_EQ(static_cast<TWClass_SignOutLine*>(plain->SignOutLine())->Sign()->Colors()->SignColor(),
              0x3399CCu);
    // The line has no fill and takes the colour for its outline; the text has neither and takes it
    // for its font.
    EXPECT_TRUE(TPaletteElements::Assign(p.Line, 12, ochre));
    EXPECT_EQ(p.Line->GetOutLine()->Color(), 0x3399CC);
    EXPECT_TRUE(TPaletteElements::Assign(p.Text, 12, ochre));
    EXPECT_EQ(p.Text->Font()->FontColor(), 0x3399CC);
    // An index outside the palettes or another mode applies nothing.
    const QByteArray before = p.Text->SaveToBytes();
    // Mode 9 suits a text, so index 99 alone causes the first refusal; in the second the mode is
    // at fault. The bytes saved above show that neither call left a partial change.
    EXPECT_FALSE(TPaletteElements::Assign(p.Text, 9, 99));
    EXPECT_FALSE(TPaletteElements::Assign(p.Text, 11));
    EXPECT_EQ(p.Text->SaveToBytes(), before);
}

TEST(UserPalette, LoadingAPaletteLoadsTheSymbolLibrariesItsEntriesName)
{
    TW_SignRegistriesScope registries;
    const QTemporaryDir dir;
    const QString fileName = dir.path() + u"/SYMBOLS.PAL"_s;
    {
        auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
        palette->SymbolPalette()->NamedSymbol(0)->Symbol()->SymbolDefs()->SetSymbTab(u"BRLXDEF"_s);
        // A name without a library behind it, to show that a missing library doesn't make the load
        // fail.
        palette->SymbolPalette()->AddSymbol(u"missing"_s)->Symbol()->SymbolDefs()->SetSymbTab(u"NOSUCH"_s);
        palette->SetPaletteFileName(fileName);
        palette->SaveChanges();
    }
    // If the library were still loaded, finding it later would prove nothing about
    // LoadPaletteFile.
    SymbolRegistry()->UnLoadSymbolLib(u"BRLXDEF"_s);
    ASSERT_EQ(SymbolRegistry()->FindSymbolLib(u"BRLXDEF"_s), nullptr);
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->LoadPaletteFile(fileName);
    EXPECT_NE(SymbolRegistry()->FindSymbolLib(u"BRLXDEF"_s), nullptr);
    EXPECT_EQ(SymbolRegistry()->FindSymbolLib(u"NOSUCH"_s), nullptr);
}

} // namespace UserPaletteTestDetail
