/*
 * Feeds composed legacy bytes to the readers of drawing records and checks the plain legacy
 * objects they fill, before any conversion to the current classes. Two tests call one read
 * function on a TSReader over the bytes; the others let ReadLegacyTree build a whole tree and cast
 * its root. What a record contains depends on the version of its family, which is set through
 * TLegacyFamilies in the first test and stands in the header of the composed stream in the tree
 * tests.
 */
#include "TLegacyStreamComposer.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyDrawing.h"
#include "import/legacy/TLegacyFamilies.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyDrawingTestDetail {

// Writes a count of 1, five pairs of number and intensity, two colours and the transparent flag,
// the layout of a fill's sign record.
void FillSign(TLegacyStreamComposer& c, bool transparent)
{
    c.U8(1);
    for (int i = 0; i < 5; ++i)
        c.I16(static_cast<int16_t>(i)).U8(1);
    c.U32(0xFFFFFF).U32(0xFF).Bool(transparent);
}

} // namespace LegacyDrawingTestDetail

using namespace LegacyDrawingTestDetail;

TEST(LegacyDrawing, FillsOfEarlyGraphicsAreNeverTransparent)
{
    // Stands before the first SetLoaded, because the loop changes the loaded version of the
    // family, which is state outside this test.
    TLegacyFamilyVersionScope keep(u"Borlex20-CADGRF"_s);
    for (const auto& [minor, transparent] : {std::pair{2, false}, std::pair{3, true}}) {
        TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, {0, static_cast<uint8_t>(minor)});
        TLegacyStreamComposer c;
        FillSign(c, true);
        c.I16(1).U32(0).I16(2).Zeros(4);
        TBorlexStream stream(c.Data());
        TSReader reader(stream, sfAnsiSystem);
        TWLBT_RasterFillParam param;
        ReadRasterFillParam(reader, param);
        EXPECT_EQ(param.FillSign.Transparent, transparent) << minor;
        EXPECT_EQ(param.PenWidth, 2);
        // Nothing may be left over in either version: in 0.2 the flag is still read from the
        // stream, and its value is then not used.
        EXPECT_EQ(reader.Remaining(), 0);
    }
}

TEST(LegacyDrawing, FaceNamesKeep31Characters)
{
    TLegacyStreamComposer c;
    c.I32(-13).I32(0).I32(0).I32(0).I32(700);
    for (int i = 0; i < 8; ++i)
        c.U8(0);
    // Of 40 characters 31 remain, the room that a Windows LOGFONT has for the face name beside its
    // terminator.
    c.Str(QString(40, u'F'));
    TBorlexStream stream(c.Data());
    TSReader reader(stream, sfAnsiSystem);
    TLegacyLogFont font;
    ReadLogFont(reader, font);
    EXPECT_EQ(font.lfFaceName, QString(31, u'F'));
    EXPECT_EQ(font.lfWeight, 700);
    TLegacyLogFont defaults;
    SetDefaultLogFont(defaults);
    EXPECT_EQ(defaults.lfFaceName, u"Arial"_s);
    EXPECT_EQ(defaults.lfHeight, -13);
}

TEST(LegacyDrawing, SignsReadTheirWidthsFromMinorOne)
{
    for (int minor : {0, 1}) {
        TLegacyStreamComposer c;
        c.Obj(1607)
            .Header(u"Borlex20-SGNLIB"_s, 1, static_cast<uint8_t>(minor))
            .D9(u"SIGNS"_s)
            .Str(u"Signs"_s);
        c.I32(0).Coll(1).Obj(1606).I16(12).Str({}).U8(SgnWA).U32(0);
        for (int i = 0; i < 3; ++i)
            c.Coll(0).Coll(0).Rect16(0, 0, 10, 10);
        // In version 1.0 the stream ends after the parts, and the reader gives both widths the
        // value 100.
        if (minor >= 1)
            c.U32(0xFF).I16(50).I16(60);
        std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
        auto* library = dynamic_cast<TAllSgn*>(root.get());
        ASSERT_TRUE(library) << minor;
        const auto* sign = library->Signaturen->AtAs<TSgnDraw>(0);
        ASSERT_TRUE(sign);
        // The name was written empty, so the sign is named by its number.
        EXPECT_EQ(sign->SgnName, u"12"_s);
        EXPECT_EQ(sign->SgnHWide, minor >= 1 ? 50 : 100);
        EXPECT_EQ(sign->SgnVWide, minor >= 1 ? 60 : 100);
    }
}

TEST(LegacyDrawing, SymbolsAndPalettes)
{
    TLegacyStreamComposer c;
    c.Obj(1605).Header(u"Borlex20-SYMLIB"_s, 1, 0).D9(u"SYMS"_s).Str(u"Symbols"_s).I32(0).Coll(1);
    c.Obj(1604).I16(3).Str(u"Cross"_s).Coll(1).Obj(1603).U8(4).I16(2).I16(0).I16(0).I16(5).I16(5);
    c.Coll(1).Obj(1601).U8(8).I16(0).I16(0).I16(4).I16(4);
    std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
    auto* symbols = dynamic_cast<TAllSym*>(root.get());
    ASSERT_TRUE(symbols);
    const auto* symbol = symbols->Symbole->AtAs<TSymDraw>(0);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->EmptyDraw->AtAs<TSymPoly>(0)->PPolP.size(), 2u);
    EXPECT_EQ(symbol->FullDraw->AtAs<TSymCiRect>(0)->X2, 4);

    TLegacyStreamComposer pals;
    pals.Obj(1616).Header(u"Borlex-USRPAL"_s, 1, 0);
    pals.Coll(1).Obj(1609).D9(u"FILLS"_s).Str(u"Fills"_s).I32(0).Coll(0);
    pals.Coll(0).Coll(0).Coll(0);
    root = ReadLegacyTree(pals.Data());
    auto* palettes = dynamic_cast<TPALO_UserPals*>(root.get());
    ASSERT_TRUE(palettes);
    EXPECT_TRUE(palettes->GetFillPal(0));
    // An index below zero, one past the end and an empty collection give null instead of an error.
    EXPECT_EQ(palettes->GetFillPal(-1), nullptr);
    EXPECT_EQ(palettes->GetFillPal(1), nullptr);
    EXPECT_EQ(palettes->GetLinePal(0), nullptr);
}
