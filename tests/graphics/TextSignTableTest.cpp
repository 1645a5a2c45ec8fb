// The text sign table: the source form of a sign library and its compiler.
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_IntRectangle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TextSignTableTestDetail {

// Outcome of one compilation. Error stays 0 when the table was accepted; otherwise Error and
// Message come from the exception. Library exists in both cases and keeps what had been read up to
// the failure.
struct TSignTableCompiled
{
    std::unique_ptr<TWClass_SignLib> Library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    int32_t Line = 0;
    uint16_t Error = 0;
    QString Message;
};

// Turns a refusal into data, so a test can check the error together with the state left behind. An
// exception of another type isn't caught here and fails the test. Line is passed by reference and
// so keeps its value after a throw.
TSignTableCompiled CompileSignTable(const QStringList& lines, int32_t off = 0)
{
    TSignTableCompiled result;
    try {
        result.Library->CreateFromASCII(lines, result.Line, off);
    } catch (const EBorlexError& e) {
        result.Error = e.WDError();
        result.Message = e.Message();
    }
    return result;
}

} // namespace TextSignTableTestDetail

using namespace TextSignTableTestDetail;

TEST(TextSignTable, AnEmptyTableHasNoSigns)
{
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    library->SetDescriptor(u"MINE"_s);
    // The starting value differs from 0, so the check below proves that the call sets the line
    // itself.
    int32_t line = 7;
    library->CreateFromASCII({}, line);
    EXPECT_EQ(library->SignCount(), 0);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(library->DisplayName(), u"BORLEX-SGNTAB"_s);
    EXPECT_EQ(library->Descriptor(), u"MINE"_s);
}

// Each refused table: the error, the line it names and the text of that message.
TEST(TextSignTable, RefusedTablesNameTheirErrorAndLine)
{
    struct TCase
    {
        const char* What;
        QStringList Lines;
        uint16_t Error;
        int32_t Line;
        QString Text; // the line the message quotes
    };
    const QString gravel = u"[Gravel#7][TYP1A][FFFFFF][5,100]"_s;
    const TCase cases[] = {
        {"a box below 10", {u";narrow"_s, gravel, u"Circle=0,0,5"_s}, 1619, 2, gravel},
        {"a box above 500",
         {u"[Wide#7][TYP4A][FFFFFF][501,100]"_s},
         1619,
         1,
         u"[Wide#7][TYP4A][FFFFFF][501,100]"_s},
        {"an unknown type", {u"[Odd#3][TYP9]"_s}, 1619, 1, u"[Odd#3][TYP9]"_s},
        {"no type", {u"[Odd#3]"_s}, 1619, 1, u"[Odd#3]"_s},
        {"a second part of a one-part sign", {u"[Dot#1][TYP1A]"_s, u"Symbol2:"_s}, 1619, 2, u"Symbol2:"_s},
        {"a command of an empty sign",
         {u"[Empty#0][TYPNULL]"_s, u"Line=0,0,1,1"_s},
         1619,
         2,
         u"Line=0,0,1,1"_s},
        {"a value outside the small range",
         {u"[Dash#1][TYP1A]"_s, u"Line=-12,0,12,0"_s},
         1618,
         2,
         u"Line=-12,0,12,0"_s},
        {"too few values", {u"[Box#1][TYP2]"_s, u"Rectangle=1,2,3"_s}, 1620, 2, u"Rectangle=1,2,3"_s},
        {"an unknown command", {u"[Box#1][TYP2]"_s, u"Square=1,2,3,4"_s}, 1621, 2, u"Square=1,2,3,4"_s},
        {"a blank before the equals sign",
         {u"[Box#1][TYP2]"_s, u"Line =1,2,3,4"_s},
         1621,
         2,
         u"Line =1,2,3,4"_s},
        {"a value above the box",
         {u"[Bar#1][TYP3A]"_s, u"Rectangle=0,0,120,50"_s},
         1618,
         2,
         u"Rectangle=0,0,120,50"_s},
        {"a drawing wider than a tall box",
         {u"[Bar#1][TYP3A][FFFFFF][100,150]"_s, u"Rectangle=0,0,120,50"_s},
         1618,
         1,
         u"Rectangle=0,0,120,50"_s},
        {"a circle leaving the box",
         {u"[Ring#1][TYP3A]"_s, u"Circle=95,50,10"_s},
         1621,
         2,
         u"Circle=95,50,10"_s},
        {"a sign without commands",
         {u"[First#1][TYP1A]"_s, u"[Second#2][TYP1A]"_s, u"Line=0,0,1,1"_s},
         1618,
         1,
         u"[Second#2][TYP1A]"_s},
        {"a last sign without commands",
         {u"[First#1][TYP1A]"_s, u"Line=0,0,1,1"_s, u"[Second#2][TYP1A]"_s},
         1618,
         3,
         u"[Second#2][TYP1A]"_s},
        {"a number that could never be found",
         {u"[X#40000][TYP1A]"_s, u"Line=0,0,1,1"_s},
         1618,
         1,
         u"[X#40000][TYP1A]"_s},
        {"a negative number", {u"[X#-3][TYP1A]"_s, u"Line=0,0,1,1"_s}, 1618, 1, u"[X#-3][TYP1A]"_s},
        {"a number pushed too high by the offset",
         {u"[X#32000][TYP1A]"_s, u"Line=0,0,1,1"_s},
         1618,
         1,
         u"[X#32000][TYP1A]"_s},
        {"binary garbage", {u";ok"_s, u"\u0001\u0002="_s}, 1619, 2, u"\u0001\u0002="_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The word offset in What selects the offset, so rewording that case would change the
        // test. There 32000 + 800 = 32800, which is beyond the largest signed 16-bit number,
        // 32767.
        const TSignTableCompiled result =
            CompileSignTable(c.Lines, QString::fromLatin1(c.What).contains(u"offset"_s) ? 800 : 0);
        EXPECT_EQ(result.Error, c.Error);
        EXPECT_EQ(result.Line, c.Line);
        // The expected message is built from the error number, the quoted line and the line
        // number, so the check doesn't depend on the wording of the text.
        EXPECT_EQ(result.Message, LocalizedStringFmt(c.Error, {TWVariant(c.Text), TWVariant(c.Line)}));
    }
}

TEST(TextSignTable, AHeaderGivesNumberNameTypeBoxAndColours)
{
    // Blanks around a header and between its brackets are accepted, and a colour may carry a
    // leading $. The colour before the box is the background, the one after it the symbol colour.
    const TSignTableCompiled result = CompileSignTable({
        u"[Sand#20][TYP1A][0000FF][100,100][00FF00]"_s,
        u"Circle=0,0,6"_s,
        u"FullCircle=0,0,2"_s,
        u"[Clay][TYP3A][$6699CC][150,80]"_s,
        u"Line=0,0,150,80"_s,
        u"  [ ] [TYP2] "_s,
        u"Line=-25,0,25,0"_s,
        u"[Empty#0][TYPNULL][$00FFFFFF]"_s,
    });
    ASSERT_EQ(result.Error, 0) << result.Message.toStdString();
    const TWClass_BasicSigns& signs = *result.Library->Signs();
    ASSERT_EQ(signs.Count(), 4);
    EXPECT_EQ(signs.Sign(0)->SignNumber(), 20);
    EXPECT_EQ(signs.Sign(0)->SignType(), Sgn12a);
    EXPECT_EQ(signs.Sign(0)->BKColor(), 0x0000FFu);
    EXPECT_EQ(signs.Sign(0)->SYColor(), 0x00FF00u);
    // The second argument separates open from filled drawing: Circle is found under false,
    // FullCircle under true.
    EXPECT_EQ(signs.Sign(0)->GetCommands(0, false)->Count(), 1);
    EXPECT_EQ(signs.Sign(0)->GetCommands(0, true)->Count(), 1);
    // Without a number a sign takes its position among the headers.
    EXPECT_EQ(signs.Sign(1)->SignNumber(), 2);
    EXPECT_EQ(signs.Sign(1)->SignName(), u"Clay"_s);
    EXPECT_EQ(signs.Sign(1)->BKColor(), 0x6699CCu);
    EXPECT_EQ(signs.Sign(1)->SignHWide(), 150);
    EXPECT_EQ(signs.Sign(1)->SignVWide(), 80);
    // A blank name is replaced by the sign's position, here the third header.
    EXPECT_EQ(signs.Sign(2)->SignName(), u"3"_s);
    EXPECT_EQ(signs.Sign(2)->SignType(), Sgn4);
    EXPECT_EQ(signs.Sign(3)->SignType(), SgnNull);
    EXPECT_EQ(result.Library->GetSignIndexByNumber(0), 3);
    EXPECT_EQ(result.Library->Colors()->Count(), 4);
}

TEST(TextSignTable, PartsOfATwoPartSignTakeTheirOwnCommands)
{
    // Symbol1: and Symbol2: direct the commands after them to one part of the sign, which
    // GetCommands counts from 0.
    const TSignTableCompiled result =
        CompileSignTable({u"[Stony#19][TYP5B]"_s, u"Symbol1:"_s, u"Line=-2,0,2,0"_s, u"Symbol2:"_s,
                          u"FullCircle=0,0,1"_s, u"PolyLine=-3,-3,3,-3,3,3"_s});
    ASSERT_EQ(result.Error, 0) << result.Message.toStdString();
    const TWClass_BasicSign* sign = result.Library->GetSignByNumber(19);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetCommands(0, false)->Count(), 1);
    EXPECT_EQ(sign->GetCommands(1, true)->Count(), 1);
    EXPECT_EQ(sign->GetCommands(1, false)->Count(), 1);
    EXPECT_EQ(sign->GetCommands(1, false)->Command(0)->Points()->Count(), 3);
}

TEST(TextSignTable, TheOffsetMovesEveryNumberButThatOfTheEmptySign)
{
    // 5 + 100 gives 105, while 0 stays 0, so the empty sign is found under the same number with or
    // without an offset.
    const TSignTableCompiled result =
        CompileSignTable({u"[Empty#0][TYPNULL]"_s, u"[Sand#5][TYP1A]"_s, u"FullCircle=0,0,2"_s}, 100);
    ASSERT_EQ(result.Error, 0) << result.Message.toStdString();
    EXPECT_EQ(result.Library->GetSignNumberByIndex(0), 0);
    EXPECT_EQ(result.Library->GetSignNumberByIndex(1), 105);
}

TEST(TextSignTable, TheDrawingExtentCoversTheCommands)
{
    struct TCase
    {
        QStringList Lines;
        TWRect Extent;
    };
    // The extent encloses the commands of the sign: a circle at 2,-1 with radius 5 runs from -3,-6
    // to 7,4. The dot at 0,5 has no size of its own and is widened by one unit to 1,6. The
    // polyline's ninth value, 20, has no partner and is dropped; taken as an x it would have moved
    // the right edge from 10 to 20.
    const TCase cases[] = {
        {{u"[Dot#1][TYP1A]"_s, u"Line=0,5,0,5"_s}, {0, 5, 1, 6}},
        {{u"[Ring#1][TYP1A]"_s, u"Circle=2,-1,5"_s}, {-3, -6, 7, 4}},
        {{u"[Box#1][TYP3A][FFFFFF][150,100]"_s, u"Rectangle=0,0,120,50"_s, u"Line=10,90,30,60"_s},
         {0, 0, 120, 90}},
        {{u"[Wave#1][TYP2]"_s, u"PolyLine=-20,0,-10,-6,0,0,10,6,20"_s}, {-20, -6, 10, 6}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lines.join(u" / "_s).toStdString());
        const TSignTableCompiled result = CompileSignTable(c.Lines);
        ASSERT_EQ(result.Error, 0) << result.Message.toStdString();
        EXPECT_EQ(result.Library->Signs()->Sign(0)->DrawExt()->Rect(), c.Extent);
    }
}

TEST(TextSignTable, TheSignsReadBeforeAnErrorStay)
{
    // The value 15 is outside the small range of this type and stops the compiler inside Silt#9.
    // That sign had already been added by its header, so the count is 2, and a caller must expect
    // an unfinished last sign after an error.
    const TSignTableCompiled result = CompileSignTable(
        {u"[Sand#5][TYP1A]"_s, u"FullCircle=0,0,2"_s, u"[Silt#9][TYP1A]"_s, u"Line=0,-5,0,15"_s});
    EXPECT_EQ(result.Error, 1618);
    EXPECT_EQ(result.Library->SignCount(), 2);
    EXPECT_EQ(result.Library->GetSignNumberByIndex(0), 5);
}
