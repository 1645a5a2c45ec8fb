// The sign library: its number index, colour tables, pattern cell and file.
#include "BorlexTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SignLibraryTestDetail {

// What a test has to say about a sign. The defaults give a white background and a cell of 100 by
// 100, which the pattern cell test expects wherever no sign brings its own size.
struct TSignSpec
{
    int Number;
    QString Name;
    TSgnDrawType Type = Sgn12a;
    uint32_t Background = SignColorWhite;
    int Width = 100;
    int Height = 100;
};

// Builds a library in memory. The signs are added in the order of the list, so a sign's place in
// it is the index that the tests look up. A number given twice is not refused here, which the test
// of double numbers needs.
std::unique_ptr<TWClass_SignLib> Library(std::initializer_list<TSignSpec> signs)
{
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    library->SetDescriptor(u"TESTSGN"_s);
    for (const TSignSpec& spec : signs) {
        TWClass_BasicSign* sign = library->Signs()->AddSign();
        // Number, width and height are narrowed to 16 bits, so a spec has to stay within 0 to
        // 65535.
        sign->SetSignNumber(uint16_t(spec.Number));
        sign->SetSignName(spec.Name);
        sign->SetSignType(spec.Type);
        sign->SetBKColor(spec.Background);
        sign->SetSignHWide(uint16_t(spec.Width));
        sign->SetSignVWide(uint16_t(spec.Height));
    }
    library->CheckPropertyValues();
    return library;
}

// Builds a draw sign with the numbers as its main signs, in order: {12, 40} gives a count of 2.
// The list must not be longer than the MainSign array, as nothing checks it here.
TDrawSign DrawSign(std::initializer_list<int> mainSigns)
{
    TDrawSign drawSign;
    drawSign.Reset();
    // The quantity of 2 differs from the 1 that a wall sign leaves behind, so the change can be
    // seen.
    for (int number : mainSigns)
        drawSign.MainSign[drawSign.MainSignC++] = TSignQ{number, 2};
    return drawSign;
}

} // namespace SignLibraryTestDetail

using namespace SignLibraryTestDetail;

// A file may hold a number twice (the first sign keeps it); a table that does is refused.
TEST(SignLibrary, TheFirstSignOfANumberWinsInAFileAndATableRefusesTheSecond)
{
    const auto built = Library({{5, u"first"_s}, {3, u"three"_s}, {5, u"second"_s}});
    auto loaded = TW_Borlex::CreateRoot<TWClass_SignLib>();
    loaded->LoadFromBytes(built->SaveToBytes());
    // All three signs survive the file, the double one too; only the lookup by number 5 settles on
    // the first.
    ASSERT_EQ(loaded->SignCount(), 3);
    ASSERT_NE(loaded->GetSignByNumber(5), nullptr);
    EXPECT_EQ(loaded->GetSignByNumber(5)->SignName(), u"first"_s);
    EXPECT_EQ(loaded->GetSignIndexByNumber(3), 1);

    auto compiled = TW_Borlex::CreateRoot<TWClass_SignLib>();
    int32_t line = 0;
    try {
        // The third header repeats number 5, and the refusal has to name that number in its
        // message.
        compiled->CreateFromASCII({u"[first#5][TYP1A]"_s, u"Line=0,0,5,5"_s, u"[three#3][TYP1A]"_s,
                                   u"Line=0,0,5,5"_s, u"[second#5][TYP1A]"_s, u"Line=0,0,5,5"_s},
                                  line);
        // Reached only if the compile returns without an exception.
        ADD_FAILURE() << "a double number was taken";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1616);
        EXPECT_EQ(e.Message().trimmed(), LocalizedStringFmt(1616, {TWVariant(5)}));
    }
}

TEST(SignLibrary, LookupsOfWhatIsNotThereGiveTheirDefaults)
{
    const auto library = Library({{7, u"Seven"_s}, {9, u"Nine"_s, SgnAddA}});
    // An unknown number gives index 0, the same as the first sign has. Only the null from
    // GetSignByNumber tells the two apart.
    EXPECT_EQ(library->GetSignIndexByNumber(8), 0);
    EXPECT_EQ(library->GetSignByNumber(8), nullptr);
    EXPECT_EQ(library->GetSignIndexByNumber(9), 1);
    // The two signs have indexes 0 and 1, so -1 and 2 lie just outside on either side.
    EXPECT_EQ(library->GetSignNumberByIndex(-1), -1);
    EXPECT_EQ(library->GetSignNumberByIndex(2), -1);
    EXPECT_EQ(library->GetSignNameByIndex(2), QString());
    // The search by name ignores case, and unlike the search by number it answers -1 for a miss.
    EXPECT_EQ(library->GetSignIndexByName(u"NINE"_s), 1);
    EXPECT_EQ(library->GetSignIndexByName(u"Ten"_s), -1);
}

TEST(SignLibrary, TheColourTablesNameEveryBackgroundAndEachColourOnce)
{
    const auto library = Library({{1, u"White sand"_s, Sgn12a, 0xFFFFFF},
                                  {2, u"Red clay"_s, Sgn12a, 0x0000FF},
                                  {3, u"White silt"_s, Sgn12a, 0xFFFFFF}});
    // One entry for each sign, repeated colours included. The unique table drops the third sign,
    // as its white is already there under the name of the first.
    ASSERT_EQ(library->Colors()->Count(), 3);
    EXPECT_EQ(library->Colors()->GetColorName(2), u"White silt"_s);
    ASSERT_EQ(library->UniqueColors()->Count(), 2);
    EXPECT_EQ(library->UniqueColors()->GetColorName(0), u"White sand"_s);
    EXPECT_EQ(library->UniqueColors()->GetColorName(1), u"Red clay"_s);
    // Red is held in the lowest byte, so 0x0000FF is the red of the clay.
    EXPECT_EQ(library->UniqueColors()->GetColor(1), 0x0000FF);
}

TEST(SignLibrary, AWholeCellSignWithACellOfItsOwnSetsThePatternCell)
{
    const auto library = Library({{12, u"Sand"_s, Sgn12a}, {40, u"Wall"_s, SgnWA, 0xFFFFFF, 150, 80}});
    struct TCase
    {
        const char* What;
        TDrawSign Sign;
        int Width, Height, KeptSigns, FirstSign;
    };
    // The wall sign wins only if the first main sign is known. In {12, 40} sign 40 becomes the
    // only one and brings 150 by 80; in {13, 40} number 13 is not in the library, so both signs
    // stay and the cell remains 100 by 100, although 40 is present.
    const TCase cases[] = {
        {"the wall sign takes over", DrawSign({12, 40}), 150, 80, 1, 40},
        {"no wall sign", DrawSign({12}), 100, 100, 1, 12},
        {"an unknown first sign", DrawSign({13, 40}), 100, 100, 2, 13},
        {"a first sign of 0", DrawSign({0, 40}), 100, 100, 2, 0},
    };
    // Taken by value, because GetPatternCellSize changes the sign it is given and the cases are
    // const.
    for (TCase c : cases) {
        SCOPED_TRACE(c.What);
        int32_t width = 0;
        int32_t height = 0;
        library->GetPatternCellSize(c.Sign, width, height);
        EXPECT_EQ(width, c.Width);
        EXPECT_EQ(height, c.Height);
        EXPECT_EQ(c.Sign.MainSignC, c.KeptSigns);
        EXPECT_EQ(c.Sign.MainSign[0].Index, c.FirstSign);
    }
    TDrawSign wall = DrawSign({12, 40});
    int32_t width = 0;
    int32_t height = 0;
    library->GetPatternCellSize(wall, width, height);
    EXPECT_EQ(wall.MainSign[0].Quantity, 1);
}

TEST(SignLibrary, TheFileHasItsHeaderAndReloadsIdentical)
{
    const auto library = Library({{1, u"Gravel"_s, Sgn12a, 0x66CCFF}, {10, u"Ton"_s, Sgn1A, 0x6699CC}});
    const QByteArray bytes = library->SaveToBytes();
    // Guards the fixed offsets below, of which the highest is 20.
    ASSERT_GT(bytes.size(), 21);
    // The header starts with 1607 in two bytes and the text length in two more. The 15 characters
    // then fill offsets 4 to 18, which puts the next two bytes at 19 and 20.
    EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData()), 1607);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(bytes.constData() + 2), 15);
    EXPECT_EQ(bytes.mid(4, 15), QByteArray("Borlex20-SGNLIB"));
    EXPECT_EQ(uint8_t(bytes[19]), 2);
    EXPECT_EQ(uint8_t(bytes[20]), 2);
    auto loaded = TW_Borlex::CreateRoot<TWClass_SignLib>();
    loaded->LoadFromBytes(bytes);
    EXPECT_EQ(loaded->Descriptor(), u"TESTSGN"_s);
    EXPECT_EQ(loaded->GetSignByNumber(10)->SignName(), u"Ton"_s);
    EXPECT_EQ(loaded->Colors()->GetColor(0), 0x66CCFF);
    // Saving the reloaded library has to give the same bytes, so a value lost or altered on
    // loading would show even without a check of its own.
    EXPECT_EQ(loaded->SaveToBytes(), bytes);
}
