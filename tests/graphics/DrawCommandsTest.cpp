// The draw commands of signs and symbols and the CGM clear text of a symbol.
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicDrawCommandsSet.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSymbol.h"
#include "graphics/elements/symbols/TW_BasicSymbols.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace DrawCommandsTestDetail {

// Appends one command with its points in the given order. What a pair means depends on the type:
// two corners for a rectangle or an ellipse, but for a circle the centre and then the radius.
TWClass_BasicDrawCommand* AddCommand(TWClass_BasicDrawCommands& list, TSymDrawType type,
                                     std::initializer_list<std::pair<int, int>> points)
{
    TWClass_BasicDrawCommand* command = list.AddCommand(type);
    for (const auto& [x, y] : points)
        command->Points()->AddPoint(x, y);
    return command;
}

QStringList CGM(const TWClass_BasicSymbol& symbol)
{
    QStringList lines;
    symbol.CreateCGM(lines);
    return lines;
}

} // namespace DrawCommandsTestDetail

using namespace DrawCommandsTestDetail;

// The y value decides and x counts only when both are equal. From (10, 90) to (60, 20) the second
// point moves to the front because 20 is less than 90, although it lies further right; y grows
// downward here.
TEST(DrawCommands, LinesAreStoredFromTheirUpperOrLeftPoint)
{
    struct TCase
    {
        int X1, Y1, X2, Y2;
        int EX1, EY1, EX2, EY2;
    };
    const TCase cases[] = {
        {80, 10, 20, 10, 20, 10, 80, 10}, // horizontal: left to right
        {30, 90, 30, 5, 30, 5, 30, 90},   // vertical: top to bottom
        {10, 90, 60, 20, 60, 20, 10, 90}, // sloped upward: the points swap
        {10, 20, 60, 90, 10, 20, 60, 90}, // already downward: unchanged
    };
    auto list = TW_Borlex::CreateRoot<TWClass_BasicDrawCommands>();
    for (const TCase& c : cases) {
        TWClass_BasicDrawCommand* line = AddCommand(*list, SymLine, {{c.X1, c.Y1}, {c.X2, c.Y2}});
        line->RotateLine();
        EXPECT_EQ((std::vector<int>{line->X1(), line->Y1(), line->X2(), line->Y2()}),
                  (std::vector<int>{c.EX1, c.EY1, c.EX2, c.EY2}))
            << c.X1 << ',' << c.Y1 << ' ' << c.X2 << ',' << c.Y2;
    }
}

TEST(DrawCommands, PointsPastTheEndReadAsZeroAndIgnoreWrites)
{
    auto command = TW_Borlex::CreateRoot<TWClass_BasicDrawCommand>();
    command->Points()->AddPoint(4, 5);
    command->Points()->AddPoint(6, 7);
    // Index 5 lies past the two points, so the write must neither store 99 nor lengthen the list.
    // X3 and Y4 then read the missing points 2 and 3, and an index below zero is also answered
    // with 0.
    command->Points()->SetX(5, 99);
    EXPECT_EQ(command->Points()->Count(), 2);
    EXPECT_EQ(command->X3(), 0);
    EXPECT_EQ(command->Y4(), 0);
    EXPECT_EQ(command->Points()->GetX(-1), 0);
}

// A sign read with one fill list and no outline list gets three of each, the read list first.
TEST(DrawCommands, ASignIsCompletedToThreeListsInEachSet)
{
    auto sign = TW_Borlex::CreateRoot<TWClass_BasicSign>();
    // A new sign already has three lists in each set. They are removed here so that the stored
    // sign really holds one fill list and no outline list.
    sign->FillDrawCommandsSet()->FreeAll();
    sign->EmptyDrawCommandsSet()->FreeAll();
    AddCommand(*sign->FillDrawCommandsSet()->AddCommands(), SymCircle, {{0, 0}, {3, 3}});
    auto loaded = TW_Borlex::CreateRoot<TWClass_BasicSign>();
    loaded->LoadFromBytes(sign->SaveToBytes());
    EXPECT_EQ(loaded->FillDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(loaded->EmptyDrawCommandsSet()->Count(), 3);
    // The single circle is found at index 0, which shows that the missing lists were added behind
    // the one read. Index 3 is past the last list and gives null.
    EXPECT_EQ(loaded->GetCommands(0, true)->Count(), 1);
    EXPECT_EQ(loaded->GetCommands(3, true), nullptr);
    EXPECT_TRUE(loaded->HasCommands());
}

TEST(DrawCommands, CommandsInAFourthListAloneAreNone)
{
    auto sign = TW_Borlex::CreateRoot<TWClass_BasicSign>();
    EXPECT_FALSE(sign->HasCommands());
    // Goes into a list behind the three a new sign has, at index 3. HasCommands does not look that
    // far, while index 2 used below is the last one that counts.
    AddCommand(*sign->EmptyDrawCommandsSet()->AddCommands(), SymLine, {{0, 0}, {5, 5}});
    EXPECT_EQ(sign->EmptyDrawCommandsSet()->Count(), 4);
    EXPECT_FALSE(sign->HasCommands());
    AddCommand(*sign->GetCommands(2, false), SymLine, {{0, 0}, {5, 5}});
    EXPECT_TRUE(sign->HasCommands());
}

// The whole keyword has to match: an inner space as in "Full Circle" or a leading one as in "
// Line" finds nothing. No match is reported as 0, the same as for an empty keyword.
TEST(DrawCommands, KeywordsAreFoundWithoutRegardToCase)
{
    const std::pair<QString, int32_t> cases[] = {
        {u"fullcircle"_s, 14}, {u"FULLPIE"_s, 12}, {u"Ellipse"_s, 1}, {u"polyline"_s, 6},
        {u"Full Circle"_s, 0}, {QString(), 0},     {u"Square"_s, 0},  {u" Line"_s, 0},
    };
    for (const auto& [keyword, index] : cases)
        EXPECT_EQ(BasicDrawCommandKeywordIndex(keyword), index) << keyword.toStdString();
    // The index returned for a keyword is the position in this table: "fullcircle" gives 14, and
    // entry 14 is the filled circle.
    EXPECT_EQ(BasicDrawCommandKeywords[14].Kind, SymCircle);
    EXPECT_TRUE(BasicDrawCommandKeywords[14].Fill);
    EXPECT_FALSE(BasicDrawCommandKeywords[13].Fill);
}

TEST(DrawCommands, TheCGMOfADotIsNineLines)
{
    auto symbol = TW_Borlex::CreateRoot<TWClass_BasicSymbol>();
    symbol->SetSymbolName(u"Dot"_s);
    // The symbol's grid of 0 to 100 is mapped to -10000 to 10000, 200 CGM units for each step and
    // with y turned round. The centre (50, 50) becomes 0 0 and the radius of 10 becomes 2000.
    AddCommand(*symbol->FillDrawCommands(), SymCircle, {{50, 50}, {10, 10}});
    EXPECT_EQ(CGM(*symbol),
              (QStringList{u"BEGMF;"_s, u"BEGPIC \"Dot\";"_s, u"vdcext -10000 -10000 10000 10000;"_s,
                           u"BEGPICBODY;"_s, u"linewidth 2;"_s, u"INTSTYLE SOLID;"_s, u"CIRCLE 0 0 2000;"_s,
                           u"ENDPIC;"_s, u"ENDMF;"_s}));
}

TEST(DrawCommands, AnEmptySymbolWritesSevenLines)
{
    auto symbol = TW_Borlex::CreateRoot<TWClass_BasicSymbol>();
    symbol->SetSymbolName(u"None"_s);
    // Without a filled command there is no INTSTYLE line, which leaves the five opening and two
    // closing lines found in each symbol's text.
    EXPECT_EQ(CGM(*symbol),
              (QStringList{u"BEGMF;"_s, u"BEGPIC \"None\";"_s, u"vdcext -10000 -10000 10000 10000;"_s,
                           u"BEGPICBODY;"_s, u"linewidth 2;"_s, u"ENDPIC;"_s, u"ENDMF;"_s}));
}

// The statements of each command between the body's start and end, outline commands first.
TEST(DrawCommands, EveryCommandKindWritesItsStatements)
{
    struct TCase
    {
        const char* What;
        TSymDrawType Kind;
        bool Fill;
        // The arrays behind these lists live as long as the cases array only because TCase is an
        // aggregate initialised with braces. With a constructor, or with cases copied into a
        // container, Points would refer to arrays that are gone.
        std::initializer_list<std::pair<int, int>> Points;
        QStringList Statements;
    };
    // Coordinates follow x' = (x - 50) * 200 and y' = (50 - y) * 200, so the rectangle's corner
    // (10, 20) becomes -8000 6000. In ARCCTR the centre comes first, then the start and end
    // directions and the radius. The pie's points (100, 50) and (50, 0) give the directions 10000
    // 0 and 0 10000. In the wide box the radius is half the width, 10000, not half the height.
    const TCase cases[] = {
        {"quarter pie, upper right",
         SymPie,
         false,
         {{0, 0}, {100, 100}, {100, 50}, {50, 0}},
         {u"ARCCTR 0 0 10000 0 0 10000 10000;"_s, u"LINE 10000 0 0 0;"_s, u"LINE 0 10000 0 0;"_s}},
        {"chord",
         SymChord,
         false,
         {{0, 0}, {100, 100}, {100, 50}, {50, 0}},
         {u"ARCCTR 0 0 10000 0 0 10000 10000;"_s, u"LINE 10000 0 0 10000;"_s}},
        {"a wide box keeps a circular arc",
         SymArc,
         false,
         {{0, 25}, {100, 75}, {100, 50}, {0, 50}},
         {u"ARCCTR 0 0 10000 0 -10000 0 10000;"_s}},
        {"ellipse", SymEllipse, false, {{0, 25}, {100, 75}}, {u"ELLIPSE 0 0 -10000 0 0 5000;"_s}},
        {"rectangle",
         SymRectangle,
         true,
         {{10, 20}, {30, 40}},
         {u"INTSTYLE SOLID;"_s, u"RECT -8000 6000 -4000 2000;"_s}},
        {"line", SymLine, false, {{0, 0}, {100, 100}}, {u"LINE -10000 10000 10000 -10000;"_s}},
        {"filled polyline of 2 points",
         SymPoly,
         true,
         {{0, 0}, {100, 0}},
         {u"INTSTYLE SOLID;"_s, u"LINE -10000 10000 10000 10000;"_s}},
        {"filled polyline of 3 points",
         SymPoly,
         true,
         {{0, 0}, {100, 0}, {50, 100}},
         {u"INTSTYLE SOLID;"_s, u"POLYGON -10000 10000 10000 10000 0 -10000;"_s}},
        {"open polyline of 3 points",
         SymPoly,
         false,
         {{0, 0}, {100, 0}, {50, 100}},
         {u"LINE -10000 10000 10000 10000;"_s, u"LINE 10000 10000 0 -10000;"_s}},
        {"polyline of one point", SymPoly, false, {{5, 5}}, {}},
        {"nothing", SymNull, false, {{5, 5}}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A new symbol for each case, so that no statements of an earlier case are left in the
        // text.
        auto symbol = TW_Borlex::CreateRoot<TWClass_BasicSymbol>();
        AddCommand(c.Fill ? *symbol->FillDrawCommands() : *symbol->EmptyDrawCommands(), c.Kind, c.Points);
        const QStringList lines = CGM(*symbol);
        // Five lines stand before the statements and two after them. A shorter text would make the
        // length passed to mid() negative, which Qt takes as "up to the end", so the test stops
        // first.
        ASSERT_GE(lines.size(), 7);
        EXPECT_EQ(lines.mid(5, lines.size() - 7), c.Statements);
    }
}

TEST(DrawCommands, CGMFilesAreNamedByLibraryAndNumber)
{
    // The number is filled with zeros to five digits, so 12 becomes 00012, and a longer one such
    // as 123456 is kept whole. The folder is put in front as it stands and must end with a slash.
    EXPECT_EQ(TWClass_SymbolLib::CGMFileName(u"/data/CGMLIB/"_s, u"MYSYM"_s, 12),
              u"/data/CGMLIB/MYSYM_00012.cgm"_s);
    EXPECT_EQ(TWClass_SymbolLib::CGMFileName(u"/data/CGMLIB/"_s, u"MYSYM"_s, 123456),
              u"/data/CGMLIB/MYSYM_123456.cgm"_s);

    QTemporaryDir dir;
    auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
    library->SetDescriptor(u"MYSYM"_s);
    int32_t line = 0;
    library->CreateFromASCII({u"[Dot#12]"_s, u"FullCircle=50,50,10"_s, u"[Cross#3]"_s, u"Line=0,0,100,100"_s},
                             line);
    // This folder is not there yet in the new temporary directory; CreateCGM has to make it.
    const QString folder = dir.path() + u"/CGMLIB/"_s;
    library->CreateCGM(folder);
    // The listing is sorted by name, so symbol 3 comes before 12 although Dot was read first. The
    // leading zeros make the order by name agree with the order by number.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{u"MYSYM_00003.cgm"_s, u"MYSYM_00012.cgm"_s}));
    QFile file(folder + u"MYSYM_00012.cgm"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("BEGMF;\r\nBEGPIC \"Dot\";\r\n"));
    EXPECT_TRUE(bytes.endsWith("ENDPIC;\r\nENDMF;\r\n"));
    // Nine line ends for the nine lines of the dot: the last line is closed by CR LF as well.
    EXPECT_EQ(bytes.count("\r\n"), 9);
}
