// The symbol definition text and its compiler.
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_BasicSymbols.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SymbolTextTestDetail {

// Outcome of one compilation. The library lives outside the call that may throw, so a test can
// still inspect the symbols built before a refusal.
struct TSymbolTextCompiled
{
    std::unique_ptr<TWClass_SymbolLib> Library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    // Filled in by the compiler as it reads and kept when it throws; the first line of the text
    // counts as 1.
    int32_t Line = 0;
    // Stays 0 when nothing was thrown, so 0 stands for an accepted text.
    uint16_t Error = 0;
    QString Message;
};

TSymbolTextCompiled CompileSymbolText(const QStringList& lines)
{
    TSymbolTextCompiled result;
    // Only EBorlexError becomes data here. An exception of another type leaves the function and
    // fails the test that called it.
    try {
        result.Library->CreateFromASCII(lines, result.Line);
    } catch (const EBorlexError& e) {
        result.Error = e.WDError();
        result.Message = e.Message();
    }
    return result;
}

} // namespace SymbolTextTestDetail

using namespace SymbolTextTestDetail;

// Covers the header forms: a name alone, a number alone, both, a number that cannot be read, and
// blanks inside the brackets.
TEST(SymbolText, HeadersGiveNumbersAndNames)
{
    const TSymbolTextCompiled result =
        CompileSymbolText({u"; marks"_s, u"[Circle]"_s, u"Circle=50,50,10"_s, u"[#7]"_s, u"Line=0,0,9,9"_s,
                           u"[Triangle]"_s, u"FullPolyLine=0,0,100,0,50,100"_s, u"[Star#x]"_s,
                           u"Line=0,0,9,9"_s, u"[ Well # 12 ] trailing"_s, u"Line=0,0,9,9"_s});
    ASSERT_EQ(result.Error, 0) << result.Message.toStdString();
    const TWClass_SymbolLib& library = *result.Library;
    // The comment line before the first header adds no symbol, so eleven lines give five symbols.
    ASSERT_EQ(library.SymbolCount(), 5);
    EXPECT_EQ(library.GetSymbolNumberByIndex(0), 1);
    EXPECT_EQ(library.GetSymbolNameByIndex(0), u"Circle"_s);
    EXPECT_EQ(library.GetSymbolNumberByIndex(1), 7);
    EXPECT_EQ(library.GetSymbolNameByIndex(1), u"7"_s);
    // Triangle has no number in its header and comes out with its one-based position: third
    // symbol, number 3.
    EXPECT_EQ(library.GetSymbolNumberByIndex(2), 3);
    // The x after the # is not a number, so the symbol gets 0 but keeps the name before the #.
    EXPECT_EQ(library.GetSymbolNumberByIndex(3), 0);
    EXPECT_EQ(library.GetSymbolNameByIndex(3), u"Star"_s);
    // The blanks around name and number are dropped, and so is the text after the closing bracket.
    EXPECT_EQ(library.GetSymbolNumberByIndex(4), 12);
    EXPECT_EQ(library.GetSymbolNameByIndex(4), u"Well"_s);
    EXPECT_EQ(library.DisplayName(), u"BORLEX-SYMTAB"_s);
    const TWClass_BasicSymbol* triangle = library.GetSymbolByNumber(3);
    ASSERT_NE(triangle, nullptr);
    ASSERT_EQ(triangle->FillDrawCommands()->Count(), 1);
    EXPECT_EQ(triangle->FillDrawCommands()->Command(0)->CommandType(), SymPoly);
    // Six values make three points: (0,0), (100,0) and (50,100).
    EXPECT_EQ(triangle->FillDrawCommands()->Command(0)->Points()->Count(), 3);
    EXPECT_EQ(triangle->EmptyDrawCommands()->Count(), 0);
    // A number no symbol has: position 0, but no symbol.
    EXPECT_EQ(library.GetSymbolIndexByNumber(99), 0);
    // An index of 0 also belongs to the first symbol, so only the null pointer tells that the
    // number is unknown.
    EXPECT_EQ(library.GetSymbolByNumber(99), nullptr);
    // The search by name ignores case, since the text spells it Well.
    EXPECT_EQ(library.GetSymbolIndexByName(u"WELL"_s), 4);
    // Index 5 is one past the last of the five symbols; the answer is -1, not an exception.
    EXPECT_EQ(library.GetSymbolNumberByIndex(5), -1);
}

// A key beginning with Full sends its command to the fill list, the others go to the empty list.
// Both lists keep the order of the text, and fullrectangle shows that case does not matter.
TEST(SymbolText, CommandsGoToTheirListsInOrder)
{
    const TSymbolTextCompiled result = CompileSymbolText(
        {u"[All#1]"_s, u"Ellipse=10,10,90,90"_s, u"fullrectangle=10,10,20,20"_s, u"Line=80,10,20,10"_s,
         u"Pie=0,0,100,100,100,50,50,0"_s, u"FullCircle=50,50,10"_s, u"PolyLine=0,0,10,10,20"_s});
    ASSERT_EQ(result.Error, 0) << result.Message.toStdString();
    const TWClass_BasicSymbol* symbol = result.Library->GetSymbolByNumber(1);
    ASSERT_NE(symbol, nullptr);
    const TWClass_BasicDrawCommands& empty = *symbol->EmptyDrawCommands();
    ASSERT_EQ(empty.Count(), 4);
    EXPECT_EQ(empty.Command(0)->CommandType(), SymEllipse);
    // Lines are stored left to right.
    EXPECT_EQ(empty.Command(1)->X1(), 20);
    EXPECT_EQ(empty.Command(1)->X2(), 80);
    // A pie has eight values, which are kept as four points.
    EXPECT_EQ(empty.Command(2)->Points()->Count(), 4);
    // A lone last value of a polyline is passed over.
    EXPECT_EQ(empty.Command(3)->Points()->Count(), 2);
    const TWClass_BasicDrawCommands& fill = *symbol->FillDrawCommands();
    ASSERT_EQ(fill.Count(), 2);
    EXPECT_EQ(fill.Command(1)->CommandType(), SymCircle);
    // A circle has a single radius, stored in both X2 and Y2.
    EXPECT_EQ(fill.Command(1)->X2(), 10);
    EXPECT_EQ(fill.Command(1)->Y2(), 10);
}

// Here 1620 stands for too few values, 1621 for a line that is no known command, and 1618 for
// values, numbers or symbols that are not allowed.
TEST(SymbolText, RefusedTextsNameTheirErrorAndLine)
{
    struct TCase
    {
        const char* What;
        QStringList Lines;
        uint16_t Error;
        int32_t Line;
        QString Text;
    };
    const TCase cases[] = {
        {"a circle leaving the square", {u"[Ring#1]"_s, u"Circle=50,50,60"_s}, 1618, 2, u"Circle=50,50,60"_s},
        {"too few values of a circle", {u"[Ring#1]"_s, u"Circle=50,50"_s}, 1620, 2, u"Circle=50,50"_s},
        {"a value above 100", {u"[Bar#1]"_s, u"Rectangle=0,0,101,50"_s}, 1618, 2, u"Rectangle=0,0,101,50"_s},
        {"a negative value", {u"[Bar#1]"_s, u"PolyLine=0,0,10,-1"_s}, 1618, 2, u"PolyLine=0,0,10,-1"_s},
        {"an arc of six values", {u"[Arc#1]"_s, u"Arc=0,0,100,100,5,5"_s}, 1620, 2, u"Arc=0,0,100,100,5,5"_s},
        {"a blank before the equals sign",
         {u"[Oval#1]"_s, u"Ellipse = 10,10,90,90"_s},
         1621,
         2,
         u"Ellipse = 10,10,90,90"_s},
        {"an unknown command", {u"[Star#1]"_s, u"Star=1,2,3"_s}, 1621, 2, u"Star=1,2,3"_s},
        {"a symbol followed by a header",
         {u"[First#1]"_s, u"[Second#2]"_s, u"Line=0,0,1,1"_s},
         1618,
         2,
         u"[Second#2]"_s},
        {"an empty last symbol",
         {u"[First#1]"_s, u"Line=0,0,1,1"_s, u"; the end"_s, u"[Second#2]"_s, u"xyz"_s},
         1618,
         5,
         u"xyz"_s},
        {"a number that could never be found",
         {u"[Big#40000]"_s, u"Line=0,0,1,1"_s},
         1618,
         1,
         u"[Big#40000]"_s},
        {"binary garbage", {u"[Dot#1]"_s, u"Line=0,0,1,1"_s, u"\u0007"_s}, 1621, 3, u"\u0007"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TSymbolTextCompiled result = CompileSymbolText(c.Lines);
        EXPECT_EQ(result.Error, c.Error);
        EXPECT_EQ(result.Line, c.Line);
        // The expected message is built from the same resource text with the refused line and its
        // number, so the check does not depend on the wording or the language.
        EXPECT_EQ(result.Message, LocalizedStringFmt(c.Error, {TWVariant(c.Text), TWVariant(c.Line)}));
    }
}

TEST(SymbolText, TwoSymbolsOfANumberAreRefusedAfterTheWholeText)
{
    const TSymbolTextCompiled result = CompileSymbolText(
        {u"[A#5]"_s, u"Line=0,0,1,1"_s, u"[B#5]"_s, u"Line=0,0,1,1"_s, u"[C#6]"_s, u"Line=0,0,1,1"_s});
    EXPECT_EQ(result.Error, 1615);
    EXPECT_EQ(result.Message, LocalizedStringFmt(1615, {TWVariant(5)}));
    EXPECT_EQ(result.Line, 6);
    EXPECT_EQ(result.Library->SymbolCount(), 3);
}
