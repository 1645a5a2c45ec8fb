// Symbols drawn into their boxes: placement, rotation, the built-in mark libraries and the
// symbols of legends made from log pictures.
#include "BorlexTestSupport.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_SamplePics.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicSymbolTestDetail {

// Three symbols drawn on a field of 100 by 100. The single line runs along the top edge, so that a
// turn, a shift or a change of size can be read from its two end points.
std::unique_ptr<TWClass_SymbolLib> TestSymbols()
{
    auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    int32_t line = 0;
    library->CreateFromASCII({u"[Corner#1]"_s, u"Line=0,0,100,0"_s, u"[Ring#2]"_s, u"Circle=50,50,10"_s,
                              u"[Box#3]"_s, u"Rectangle=0,0,100,100"_s},
                             line);
    return library;
}

// Loads a library from the program's built-in resources. If the file cannot be opened, an empty
// library comes back without an error, and only the tests that draw from it notice.
template <class Library> std::unique_ptr<Library> Carried(const QString& name)
{
    QFile file(u":/syslib/"_s + name);
    auto library = TW_Borlex::CreateRoot<Library>();
    if (file.open(QIODevice::ReadOnly))
        library->LoadFromBytes(file.readAll());
    return library;
}

// What a drawing needs around it. The palettes are the first member, so they exist before the
// registries are filled and are removed after them.
struct TRegistries
{
    TRegistries() : Symbols(QString{}), Signs(QString{})
    {
        // The name given here is the one that a symbol must carry as its table; the registry takes
        // over the library.
        Symbols.RefreshSymbolLib(u"TEST"_s, TestSymbols());
        Symbols.RefreshSymbolLib(u"BRLXDEF"_s, Carried<TWClass_SymbolLib>(u"BRLXDEF.SYM"_s));
        Signs.RefreshSignLib(u"BRLXDEF"_s, Carried<TWClass_SignLib>(u"BRLXDEF.SGN"_s));
    }
    const TW_GraphicPalettesScope Palettes;
    TSGN_SymReg Symbols;
    TSGN_SgnReg Signs;
};

// The angle is in tenths of a degree, so 900 is a quarter turn. The last argument tells whether a
// turned symbol shrinks to stay in its box.
std::unique_ptr<TWClass_GraphicSymbol> Symbol(const QString& table, uint16_t index, uint16_t angle = 0,
                                              bool scale = true)
{
    auto symbol = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(table);
    symbol->SymbolDefs()->SetIndex(index);
    symbol->SymbolDefs()->SetSymbolAngle(angle);
    symbol->SymbolDefs()->SetScaleRotatedSymbol(scale);
    return symbol;
}

// Draws at the origin of a page of 1000 by 1000 and returns the recorded commands. The recorded
// coordinates are those of the page, so a box of 100 ends at 100 and expected values can be worked
// out by hand.
QStringList Draw(const TRegistries& r, const TWClass_GraphicSymbol& symbol, int32_t w = 100, int32_t h = 100)
{
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    symbol.DrawSymbolToWorld(&r.Symbols, &r.Signs, &dc, nullptr, TWO_System::CreatePage(1000, 1000), 0, 0, 0,
                             w, h);
    return recording;
}

} // namespace GraphicSymbolTestDetail

using namespace GraphicSymbolTestDetail;

// A quarter turn keeps the size; an eighth shrinks the symbol toward its centre by 1/sqrt 2 so
// that it stays in its box, unless the symbol may leave it.
TEST(GraphicSymbol, RotationTurnsAboutTheCentreAndShrinksToStayInside)
{
    const TRegistries r;
    // The filter leaves out the other commands, such as the box behind the symbol. The turns below
    // go about (50, 50): half the diagonal is 50 times sqrt 2, or 70.7, so the line reaches from
    // 50 - 70.7 = -20.7 to 50 + 70.7 = 120.7, rounded to -21 and 121.
    EXPECT_EQ(Draw(r, *Symbol(u"TEST"_s, 1)).filter(u"Line"_s), QStringList{u"Line 0 0 100 0"_s});
    // 90 degrees: the top edge becomes the right one.
    EXPECT_EQ(Draw(r, *Symbol(u"TEST"_s, 1, 900)).filter(u"Line"_s), QStringList{u"Line 100 0 100 100"_s});
    // 45 degrees, shrunk: (0,0) -> (50, 50 - 50) and (100, 0) -> (100, 50).
    EXPECT_EQ(Draw(r, *Symbol(u"TEST"_s, 1, 450)).filter(u"Line"_s), QStringList{u"Line 50 0 100 50"_s});
    // Not shrunk: the corner (0,0) turns to (50, -21), out of the box.
    EXPECT_EQ(Draw(r, *Symbol(u"TEST"_s, 1, 450, false)).filter(u"Line"_s),
              QStringList{u"Line 50 -21 121 50"_s});
}

// A circle takes the smaller of the two scales; an unknown number draws the first symbol.
TEST(GraphicSymbol, CirclesTakeTheSmallerScaleAndUnknownNumbersTheFirstSymbol)
{
    // The box gives the scales 2 and 1, and the circle takes 1. In the recorded ellipse the right
    // and lower edges lie one past the circle: 100 + 10 + 1 = 111 and 50 + 10 + 1 = 61.
    const TRegistries r;
    // Radius 10 in a box 200 wide and 100 high: 10; the centre at (100, 50).
    EXPECT_EQ(Draw(r, *Symbol(u"TEST"_s, 2), 200, 100).filter(u"Ellipse"_s),
              QStringList{u"Ellipse 90 40 111 61"_s});
    // The test library ends at number 3, so 99 gives the line of symbol 1.
    EXPECT_EQ(Draw(r, *Symbol(u"TEST"_s, 99)).filter(u"Line"_s), QStringList{u"Line 0 0 100 0"_s});
    // An unknown table is another case than an unknown number: nothing is recorded, not even the
    // box.
    EXPECT_TRUE(Draw(r, *Symbol(u"MISSING"_s, 1)).isEmpty());
}

// The white box behind a symbol is left out for a transparent fill.
TEST(GraphicSymbol, ATransparentFillDrawsNoWhiteBox)
{
    const TRegistries r;
    auto symbol = Symbol(u"TEST"_s, 1);
    symbol->SignOutLine()->Sign()->Colors()->SetTransparent(false);
    // The edges are again one past the end, so 101 stands for a box of 100.
    EXPECT_EQ(Draw(r, *symbol).filter(u"Rectangle"_s), QStringList{u"Rectangle 0 0 101 101"_s});
    symbol->SignOutLine()->Sign()->Colors()->SetTransparent(true);
    EXPECT_TRUE(Draw(r, *symbol).filter(u"Rectangle"_s).isEmpty());
}

// The groundwater library is found whatever the case; a number past its table is no mark.
TEST(GraphicSymbol, GroundwaterMarksAreFoundInAnyCaseAndEndAtTwenty)
{
    const TRegistries r;
    // TRegistries adds no library of this name; the marks are built in and need no file.
    EXPECT_FALSE(Draw(r, *Symbol(u"$GROUNDWATER"_s, 0)).isEmpty());
    EXPECT_TRUE(Symbol(u"$GROUNDWATER"_s, 0)->SymbolDefs()->IsGroundwaterSymbol());
    // These marks are not turned, whatever angle the symbol holds.
    EXPECT_FALSE(Symbol(u"$GROUNDWATER"_s, 0)->SymbolDefs()->UseSymbolAngle());
    // Unlike a library symbol, a mark past the end does not fall back to the first one.
    EXPECT_TRUE(Draw(r, *Symbol(u"$Groundwater"_s, 21)).isEmpty());
}

// A full turn is 3600 tenths of a degree and the result lies from 0 to 3599. So -10 becomes 3600 -
// 10 = 3590, and 7210 loses two turns and becomes 10.
TEST(GraphicSymbol, AnglesAreNormalisedIntoOneTurn)
{
    EXPECT_EQ(TWClass_SingleSymbol::ConvertAngleToWord(-10), 3590);
    EXPECT_EQ(TWClass_SingleSymbol::ConvertAngleToWord(3600), 0);
    EXPECT_EQ(TWClass_SingleSymbol::ConvertAngleToWord(7210), 10);
    EXPECT_EQ(TWClass_SingleSymbol::ConvertAngleToWord(3599), 3599);
}

// A legend's groundwater symbol: the row of the variant and type, else of variant 0, else row 0.
TEST(GraphicSymbol, AGroundwaterLegendSymbolFindsItsRow)
{
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    struct TCase
    {
        int32_t Variant;
        uint8_t Type;
        uint16_t Row;
    };
    for (const TCase& c : {TCase{4, 1, 3}, TCase{2, 6, 4}, TCase{0, 9, 0}}) {
        auto symbol = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
        // The colour is given to the level here, and the outline is expected to have it; the line
        // keeps its default colour.
        const TSVO_GWaterPic level(1.0, c.Type, QString(), QString(), QString(), 0, 0x0000FF);
        symbol->PrepareFromGroundwater(level, c.Variant, *line, true);
        EXPECT_EQ(symbol->SymbolDefs()->Index(), c.Row) << c.Variant << " " << int(c.Type);
        EXPECT_EQ(symbol->SymbolDefs()->SymbTab(), u"$Groundwater"_s);
        EXPECT_EQ(symbol->SignOutLine()->OutLine()->Color(), 0x0000FF);
    }
}

// The default symbols at 0, 45 and 90 degrees, and the marks of the three built-in libraries.
TEST(GraphicSymbol, TheDefaultSymbolsAndTheBuiltInMarksMatchTheirPicture)
{
    const TRegistries r;
    constexpr int32_t PageW = 1140;
    constexpr int32_t PageH = 900;
    // The page is measured in tenths of a millimetre, 254 to the inch. At 192 pixels per inch 1140
    // gives 861.7 and 900 gives 680.3, so the image is 862 by 680 pixels.
    QImage image(Ext_RoundEven32(PageW * 192 / 254.0), Ext_RoundEven32(PageH * 192 / 254.0),
                 QImage::Format_RGB32);
    // A grey ground, on which the white boxes behind the symbols can be seen.
    image.fill(QColor(230, 230, 230));
    {
        // The painter lives in a block of its own, so that drawing has ended before the image is
        // compared.
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 192, PageW, PageH, image.rect());
        TWO_DeviceContext dc(&painter);
        // Sets both colours on each symbol before drawing, so that the picture does not depend on
        // default colours. The symbols are temporaries and live until their call is over.
        const auto draw = [&](TWClass_GraphicSymbol& symbol, int32_t x, int32_t y) {
            symbol.SignOutLine()->SetSolidSingleColor(0x008000);
            symbol.SignOutLine()->OutLine()->SetColor(0x400000);
            symbol.DrawSymbolToWorld(&r.Symbols, &r.Signs, &dc, nullptr, world, 0, x, y, 80, 80);
        };
        // The row gives the angle: 0, 450 and 900 tenths of a degree. Boxes of 80 stand 110 apart,
        // so a symbol that leaves its box shows up in the gap.
        for (int32_t row = 0; row < 3; ++row)
            for (uint16_t n = 1; n <= 10; ++n)
                draw(*Symbol(u"BRLXDEF"_s, n, uint16_t(row * 450)), 20 + (n - 1) * 110, 20 + row * 100);
        // Eleven marks to a row: number 21 stands at x = 20 + 10 * 100 = 1020 and y = 320 + 100 =
        // 420.
        for (uint16_t n = 0; n <= 21; ++n)
            draw(*Symbol(u"$Sampletypes"_s, n), 20 + (n % 11) * 100, 320 + (n / 11) * 100);
        for (uint16_t n = 0; n <= 20; ++n)
            draw(*Symbol(u"$Groundwater"_s, n), 20 + (n % 11) * 100, 530 + (n / 11) * 100);
        // These boxes are 80 wide but only 50 apart, so each covers part of the one before it. The
        // order of drawing is therefore part of the picture.
        for (uint16_t n = 1; n <= 22; ++n)
            draw(*Symbol(u"$Consistency"_s, n), 20 + (n - 1) * 50, 750);
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"symbols"_s));
}

// Palette entries and data-sequence symbols keep their symbol; all reload to the same bytes.
TEST(GraphicSymbol, SymbolHoldersReloadUnchanged)
{
    auto named = TW_Borlex::CreateRoot<TWClass_NamedSymbol>();
    // A null name is replaced by a default text. It is looked up by its number below, so the check
    // does not depend on the language.
    named->SetEntryName(QString());
    EXPECT_EQ(named->EntryName(), LocalizedString(1042));
    named->Symbol()->SymbolDefs()->SetIndex(7);
    auto dataSeq = TW_Borlex::CreateRoot<TWClass_DataSeqSymbol>();
    // A new data-sequence symbol is 2 mm square.
    EXPECT_EQ(dataSeq->XWide(), 20);
    EXPECT_EQ(dataSeq->YWide(), 20);
    // Only the width is changed, so that the stream holds two different sizes and a mix-up of the
    // two could show.
    dataSeq->SetXWide(40);
    auto symbol = Symbol(u"BRLXDEF"_s, 3, 1200, false);
    for (TW_Borlex* object : std::initializer_list<TW_Borlex*>{named.get(), dataSeq.get(), symbol.get()}) {
        const QByteArray bytes = object->SaveToBytes();
        // The new object is made from the class of the old one, found at run time, so one loop
        // serves all three types.
        auto reloaded = TW_Borlex::CreateRoot(object->ClassType());
        reloaded->LoadFromBytes(bytes);
        EXPECT_EQ(reloaded->SaveToBytes(), bytes);
    }
    // The class numbers are fixed here, so that a change to one of them cannot go unnoticed.
    EXPECT_EQ(named->BorlexClassRegGUID(), 292);
    EXPECT_EQ(dataSeq->BorlexClassRegGUID(), 231);
    EXPECT_EQ(symbol->BorlexClassRegGUID(), 144);
    EXPECT_EQ(symbol->SymbolDefs()->BorlexClassRegGUID(), 143);
}

// Legend symbols made from sample and consistency pictures.
TEST(GraphicSymbol, LegendSymbolsAreMadeFromSampleAndConsistencyPictures)
{
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    line->SetColor(0x0000C0);
    TDrawSign sand;
    // Gives all fields a defined value first, as only the first main sign and the count are set by
    // hand.
    sand.Reset();
    sand.MainSign[0] = TSignQ{5, 1};
    // The array and its count are separate fields; the count has to be set along with the entry.
    sand.MainSignC = 1;

    auto fill = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    // The second argument is 0, so the legend shows the fill itself: the sign comes from table
    // SGN, in the colour of the line.
    fill->PrepareFromSample(TSVO_SamplePic(sand, 0, QString(), QString(), 1, 0, 0, 0), u"SGN"_s, u"SYM"_s,
                            *line);
    EXPECT_EQ(fill->SymbolDefs()->SymbTab(), u"$Sampletypes"_s);
    EXPECT_EQ(fill->SymbolDefs()->Index(), 0);
    EXPECT_EQ(fill->SignOutLine()->Sign()->SignDefs()->SignTab(), u"SGN"_s);
    EXPECT_EQ(fill->SignOutLine()->Sign()->Colors()->SignColor(), 0x0000C0u);

    auto symbol = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    // With 4 as the second and 8 as the sixth argument, the 8 chooses the mark and the 4 becomes
    // the main sign. The sign table is then SYM, not SGN.
    symbol->PrepareFromSample(TSVO_SamplePic(sand, 4, QString(), QString(), 1, 8, 0, 0), u"SGN"_s, u"SYM"_s,
                              *line);
    EXPECT_EQ(symbol->SymbolDefs()->Index(), 8);
    EXPECT_EQ(symbol->SignOutLine()->Sign()->SignDefs()->SignTab(), u"SYM"_s);
    EXPECT_EQ(symbol->SignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 4);

    TConsistencyRef plus;
    // The number becomes the index of the mark as it is, although the picture test above draws
    // only the marks 1 to 22.
    plus.DrType = 43;
    plus.FillSign = sand;
    auto kons = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    kons->PrepareFromConsistency(plus, u"SGN"_s, *line);
    EXPECT_EQ(kons->SymbolDefs()->SymbTab(), u"$Consistency"_s);
    EXPECT_EQ(kons->SymbolDefs()->Index(), 43);
    // The 5 comes from the fill sign of the consistency entry, the outline colour below from the
    // line.
    EXPECT_EQ(kons->SignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 5);
    EXPECT_EQ(kons->SignOutLine()->OutLine()->Color(), 0x0000C0);
}
