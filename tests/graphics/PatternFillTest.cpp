// The pattern fill engine: where the signs of a fill land in each cell, what the region's edge
// keeps, the limits of broken sizes, and the sign tiles.
#include "BorlexTestSupport.h"
#include "TW_GraphicPalettesScope.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"

#include <QFile>
#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace PatternFillTestDetail {

// Signs told apart in the recording by the radius of their circle.
const QStringList TestSigns = {
    u"[Dot#1][TYP1A][FFFFFF][100,100][000000]"_s,
    u"Circle=0,0,2"_s,
    u"[Ring#2][TYP1A][FFFFFF][100,100][000000]"_s,
    u"Circle=0,0,4"_s,
    u"[Medium#3][TYP2][FFFFFF][100,100][000000]"_s,
    u"Circle=0,0,10"_s,
    u"[Frame#4][TYP3B][FFFFFF][100,100][000000]"_s,
    u"Rectangle=10,10,90,90"_s,
    u"[Hatch#5][TYP3A][FFFFFF][100,100][000000]"_s,
    u"Line=0,50,100,50"_s,
    u"Circle=50,20,6"_s,
    u"[Humic#6][TYP5A][FFFFFF][100,100][000000]"_s,
    u"Circle=0,0,3"_s,
    u"[Minor#7][TYP1A][FFFFFF][100,100][000000]"_s,
    u"Circle=0,0,1"_s,
    u"[Big#8][TYP1A][FFFFFF][100,100][000000]"_s,
    u"Circle=0,0,9"_s,
};

std::unique_ptr<TWClass_SignLib> TestLibrary()
{
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    int32_t line = 0;
    library->CreateFromASCII(TestSigns, line);
    return library;
}

TDrawSign Sign(std::initializer_list<TSignQ> mainSigns)
{
    TDrawSign sign;
    sign.Reset();
    for (const TSignQ& q : mainSigns)
        sign.MainSign[sign.MainSignC++] = q;
    return sign;
}

// A circle of the recording: its centre and radius in world units (the world is the identity).
using TCircle = std::tuple<int, int, int>;

std::multiset<TCircle> Circles(const QStringList& recording, int radius = -1)
{
    std::multiset<TCircle> circles;
    for (const QString& line : recording) {
        const QStringList v = line.split(u' ');
        if (v.value(0) != u"Ellipse"_s || v.size() < 5)
            continue;
        const int l = v[1].toInt();
        const int t = v[2].toInt();
        const int r = v[3].toInt();
        const int b = v[4].toInt();
        const int rad = (r - l - 1) / 2;
        if (radius < 0 || rad == radius)
            circles.insert({l + rad, t + rad, rad});
        (void)b;
    }
    return circles;
}

std::multiset<TCircle> At(std::initializer_list<std::pair<int, int>> places, int radius, int dx = 0,
                          int dy = 0)
{
    std::multiset<TCircle> circles;
    for (const auto& p : places)
        circles.insert({p.first + dx, p.second + dy, radius});
    return circles;
}

struct TFillRun
{
    QStringList Recording;
    QStringList Exceptions;
};

TFillRun Fill(const TWClass_SignLib& library, const TDrawSign& sign, const QRegion& region,
              int32_t shFactor = 1, int32_t maxXWide = 100, bool autoScale = false)
{
    TFillRun run;
    TWO_DeviceContext dc(nullptr, &run.Recording);
    const TWO_System world = TWO_System::CreatePage(4000, 4000);
    library.FillWithHatch(&dc, world, region, sign, false, autoScale, 0, shFactor, maxXWide, nullptr,
                          &run.Exceptions);
    return run;
}

} // namespace PatternFillTestDetail

using namespace PatternFillTestDetail;

// One small sign takes the twelve places of the first row of set B; one additional sign moves them
// to the second row and lands at its two places.
TEST(PatternFill, ASmallSignFillsTheTwelvePlacesOfItsRow)
{
    const auto library = TestLibrary();
    TDrawSign sign = Sign({{1, 1}});
    EXPECT_EQ(Circles(Fill(*library, sign, QRegion(0, 0, 100, 100)).Recording), At({{15, 8},
                                                                                    {75, 36},
                                                                                    {22, 83},
                                                                                    {45, 92},
                                                                                    {22, 36},
                                                                                    {50, 15},
                                                                                    {15, 59},
                                                                                    {85, 59},
                                                                                    {48, 43},
                                                                                    {85, 8},
                                                                                    {60, 66},
                                                                                    {80, 85}},
                                                                                   2));
    // Two cells side by side: the second repeats the first 100 units on.
    EXPECT_EQ(Circles(Fill(*library, sign, QRegion(0, 0, 200, 100)).Recording).size(), 24u);

    sign.AddSign[0] = 6;
    sign.AddSignC = 1;
    const QStringList recording = Fill(*library, sign, QRegion(0, 0, 100, 100)).Recording;
    EXPECT_EQ(Circles(recording, 2), At({{15, 8},
                                         {76, 39},
                                         {18, 86},
                                         {45, 92},
                                         {18, 34},
                                         {40, 15},
                                         {11, 59},
                                         {85, 59},
                                         {48, 42},
                                         {68, 10},
                                         {65, 74},
                                         {88, 87}},
                                        2));
    EXPECT_EQ(Circles(recording, 3), At({{90, 19}, {37, 66}}, 3));
}

// Quantities 2 and 4: the dominant sign takes three groups (9 places), the minor one the fourth
// (3). With a medium sign the shares use set A and the medium sign three staggered places.
TEST(PatternFill, TheDominantAndTheMinorShareTheCellThreeToOne)
{
    const auto library = TestLibrary();
    const QStringList smalls = Fill(*library, Sign({{1, 2}, {2, 4}}), QRegion(0, 0, 100, 100)).Recording;
    EXPECT_EQ(Circles(smalls, 2).size(), 9u);
    EXPECT_EQ(Circles(smalls, 4), At({{45, 92}, {22, 36}, {85, 8}}, 4));

    const QStringList withMedium = Fill(*library, Sign({{3, 2}, {1, 4}}), QRegion(0, 0, 100, 100)).Recording;
    EXPECT_EQ(Circles(withMedium, 10), At({{25, 20}, {25, 70}, {75, 40}}, 10));
    // Set A group 4.
    EXPECT_EQ(Circles(withMedium, 2), At({{60, 66}, {85, 59}, {80, 85}}, 2));
}

// Two equal quantities 1 have no placement; a whole-cell sign among three turns the two others
// into equal shares and draws itself over every cell.
TEST(PatternFill, UnplaceableSharesDrawNothingAndAWholeSignCoversEachCell)
{
    const auto library = TestLibrary();
    EXPECT_TRUE(Fill(*library, Sign({{1, 1}, {2, 1}}), QRegion(0, 0, 100, 100)).Recording.isEmpty());

    const QStringList mixed =
        Fill(*library, Sign({{1, 2}, {4, 1}, {2, 4}}), QRegion(0, 0, 200, 100)).Recording;
    // Codes 7 and 8: B groups 1 and 3, and 2 and 4, six places each per cell.
    EXPECT_EQ(Circles(mixed, 2).size(), 12u);
    EXPECT_EQ(Circles(mixed, 4).size(), 12u);
    // The device box covers its right and bottom edge.
    EXPECT_EQ(mixed.filter(u"Rectangle"_s),
              (QStringList{u"Rectangle 10 10 91 91"_s, u"Rectangle 110 10 191 91"_s}));
}

// A column 20 units wide shows small signs at half size in each 100-unit step; the sub signs move
// 60 units to the left into it.
TEST(PatternFill, ANarrowColumnHalvesTheSignsAndMovesTheSubSigns)
{
    const auto library = TestLibrary();
    TDrawSign sign = Sign({{8, 1}});
    // Radius 9 at half the width: the places whose halved extent stays inside the column, the
    // circles of radius 4 (the smaller of the two scales).
    EXPECT_EQ(Circles(Fill(*library, sign, QRegion(0, 0, 20, 100), 1, 20, true).Recording),
              At({{8, 59}, {11, 36}, {11, 83}}, 4));
    // At full size none fits into the column.
    EXPECT_TRUE(Circles(Fill(*library, sign, QRegion(0, 0, 20, 100), 1, 20, false).Recording).empty());

    sign = Sign({});
    sign.SubSign = TSignQ{7, 2};
    EXPECT_EQ(Circles(Fill(*library, sign, QRegion(0, 0, 100, 100), 1, 20).Recording),
              At({{69, 15}, {85, 46}, {69, 92}}, 1, -60));
    sign.SubSign.Quantity = 1;
    EXPECT_EQ(Circles(Fill(*library, sign, QRegion(0, 0, 100, 100), 1, 100).Recording),
              At({{69, 15}, {85, 46}, {69, 92}, {70, 52}, {85, 72}, {84, 22}}, 1));
}

// At the region's edge a small sign whose extent crosses it is left out, and a line of a
// whole-cell sign ends at the edge.
TEST(PatternFill, ThePartialCellKeepsWhatLiesInsideAndCutsLines)
{
    const auto library = TestLibrary();
    const auto dots = Circles(Fill(*library, Sign({{1, 1}}), QRegion(0, 0, 60, 100)).Recording);
    EXPECT_EQ(dots, At({{15, 8}, {22, 83}, {45, 92}, {22, 36}, {50, 15}, {15, 59}, {48, 43}}, 2));

    const QStringList hatch = Fill(*library, Sign({{5, 1}}), QRegion(0, 0, 60, 100)).Recording;
    EXPECT_EQ(hatch.filter(u"Line"_s), QStringList{u"Line 0 50 60 50"_s});
    // The circle (42..58 with its margin) stays; at an edge at 55 it goes.
    EXPECT_EQ(Circles(hatch).size(), 1u);
    EXPECT_TRUE(Circles(Fill(*library, Sign({{5, 1}}), QRegion(0, 0, 55, 100)).Recording).empty());
}

// The shade factor divides the cell step; a factor larger than the cell still steps, and a fill
// of more cells than a page can show draws nothing and says so once.
TEST(PatternFill, TheShadeFactorStepsAndBrokenSizesStayBounded)
{
    const auto library = TestLibrary();
    const auto steps = Circles(Fill(*library, Sign({{1, 1}}), QRegion(0, 0, 66, 33), 3).Recording);
    // Two cells of 33 region units: the second starts at 99 world units.
    EXPECT_EQ(steps.count({15 + 99, 8, 2}), 1u);

    const TFillRun huge = Fill(*library, Sign({{1, 1}}), QRegion(0, 0, 4, 2), 1000);
    EXPECT_TRUE(huge.Exceptions.isEmpty());
    EXPECT_FALSE(huge.Recording.isEmpty());

    // 2000 x 1000 cells of one region unit each.
    const TFillRun tooMany = Fill(*library, Sign({{1, 1}}), QRegion(0, 0, 2000, 1000), 100);
    EXPECT_TRUE(tooMany.Recording.isEmpty());
    ASSERT_EQ(tooMany.Exceptions.size(), 1);
    EXPECT_TRUE(tooMany.Exceptions[0].contains(u"2000000"_s)) << tooMany.Exceptions[0].toStdString();
}

// Unknown, negative or out-of-range sign numbers and quantities draw no main sign but keep the
// additional ones; a number past the index range does not wrap onto a small number.
TEST(PatternFill, InvalidSignsAreLeftOutWithoutHarm)
{
    const auto library = TestLibrary();
    struct TCase
    {
        const char* What;
        TSignQ Main;
    };
    const TCase cases[] = {
        {"unknown", {99, 1}},   {"negative", {-3, 1}},  {"wraps to 1", {65537, 1}},
        {"quantity 0", {1, 0}}, {"quantity 9", {1, 9}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDrawSign sign = Sign({c.Main});
        sign.AddSign[0] = 6;
        sign.AddSign[1] = 12345;
        sign.AddSignC = 2;
        const auto circles = Circles(Fill(*library, sign, QRegion(0, 0, 100, 100)).Recording);
        EXPECT_EQ(circles, At({{90, 19}, {37, 66}}, 3));
    }
}

// Into an export group the fill adds its shapes in the sign colour, on the group's layer.
TEST(PatternFill, AnExportFillAddsItsShapesToTheGroup)
{
    const auto library = TestLibrary();
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->SetBaseInfo(0, 0, 200, 100, 7, u"FILL"_s);
    library->FillWithHatch(nullptr, TWO_System::CreatePage(1000, 1000), QRegion(0, 0, 200, 100),
                           Sign({{5, 1}}), false, false, 0, 1, 200, group.get());
    // A line and a circle per cell.
    EXPECT_EQ(group->Elements()->Count(), 4);
}

// A tile of one cell: the pattern over the background, or the background alone when the cell is
// two pixels wide.
TEST(PatternFill, ASignTileOfTwoPixelsHoldsOnlyTheBackground)
{
    const TW_GraphicPalettesScope palettes;
    TSGN_SgnReg registry(QString{});
    registry.RefreshSignLib(u"TEST"_s, TestLibrary());
    TDrawSign sign = Sign({{2, 1}});
    sign.BackColor = 0x00FFFF;
    int32_t v = 0;
    int32_t h = 0;
    const QImage tiny = registry.CreateSignBitmap(TWO_System(0, 0, 100, 100, 0, 0, 2, 2, false, UnFit), v, h,
                                                  100, false, false, sign, u"TEST"_s);
    ASSERT_EQ(tiny.size(), QSize(2, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(tiny.pixel(x, y), qRgb(255, 255, 0));

    const QImage cell = registry.CreateSignBitmap(TWO_System(0, 0, 100, 100, 0, 0, 100, 100, false, UnFit), v,
                                                  h, 100, false, false, sign, u"TEST"_s);
    ASSERT_EQ(QSize(h, v), QSize(100, 100));
    // A ring of radius 4 about (15, 8): its left edge is drawn in the sign colour.
    EXPECT_EQ(cell.pixel(11, 8), qRgb(0, 0, 0));
    EXPECT_EQ(cell.pixel(50, 50), qRgb(255, 255, 0));
}

// The preview square of a code's sign: the background inset by 8 pixels, the sign over it; an
// additional sign is shown at its own places.
TEST(PatternFill, ACodesPreviewShowsItsSignInTheInsetSquare)
{
    const TW_GraphicPalettesScope palettes;
    TSGN_SgnReg registry(QString{});
    registry.RefreshSignLib(u"TEST"_s, TestLibrary());
    TCodeEditSign code;
    code.SignNr1 = 1;
    code.BackCol = 0x00FFFF;
    QStringList recording;
    {
        TWO_DeviceContext dc(nullptr, &recording);
        registry.ShowCodeEditSign(dc, TWRect{0, 0, 117, 117}, code, u"TEST"_s, 100);
    }
    ASSERT_FALSE(recording.isEmpty());
    EXPECT_EQ(recording[0], u"Rectangle 8 8 109 109"_s);
    EXPECT_EQ(Circles(recording).size(), 12u);

    code.SignNr1 = 6;
    recording.clear();
    {
        TWO_DeviceContext dc(nullptr, &recording);
        registry.ShowCodeEditSign(dc, TWRect{0, 0, 117, 117}, code, u"TEST"_s, 100);
    }
    // Humic: only its two places.
    EXPECT_EQ(Circles(recording).size(), 2u);
}

namespace PatternFillTestDetail {

TFillRun FillCounted(const TWClass_SignLib& library, const TDrawSign& sign, const QRegion& region,
                     int64_t& stepped)
{
    TFillRun run;
    TWO_DeviceContext dc(nullptr, &run.Recording);
    const TWO_System world = TWO_System::CreatePage(4000, 4000);
    TWClass_SignLib::TFillReport report;
    library.FillWithHatch(&dc, world, region, sign, false, false, 0, 1, 100, nullptr, &run.Exceptions,
                          &report);
    stepped = report.SteppedPoints;
    return run;
}

int64_t RegionPoints(const QRegion& region)
{
    int64_t points = 0;
    for (const QRect& rect : region)
        points += int64_t(rect.width()) * rect.height();
    return points;
}

} // namespace PatternFillTestDetail

// Lines of a damaged library run millions of units past the cell: the edge cuts them where the
// point-by-point walk along the whole line would (the segments the old walk gave, worked out with
// python3), looking only at the points near the region. (The text form refuses such coordinates;
// a damaged library file brings them.)
TEST(PatternFill, ALineFarBeyondTheCellIsCutWithoutWalkingItsLength)
{
    const std::array<std::array<int32_t, 4>, 6> lines = {{
        {-16252691, 25, 25, 0},
        {-16252691, 40, 16252791, 60},
        {30, -16252691, 45, 16252691},
        {-1000000, -1000007, 50, 70},
        {16252691, -16252000, 10, 99},
        {59, -3000001, -2999941, 99},
    }};
    QStringList text{u"[Far#1][TYP3A][FFFFFF][100,100][000000]"_s};
    for (size_t i = 0; i < lines.size(); ++i)
        text.append(u"Line=0,0,1,1"_s);
    auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
    int32_t line = 0;
    library->CreateFromASCII(text, line);
    const TWClass_BasicDrawCommands* commands = library->GetSignByNumber(1)->GetCommands(0, false);
    ASSERT_EQ(commands->Count(), qsizetype(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        TWClass_IntPoints2D* points = commands->Command(qsizetype(i))->Points();
        points->SetX(0, lines[i][0]);
        points->SetY(0, lines[i][1]);
        points->SetX(1, lines[i][2]);
        points->SetY(1, lines[i][3]);
    }
    const QRegion region(0, 0, 60, 100);
    int64_t stepped = 0;
    const TFillRun run = FillCounted(*library, Sign({{1, 1}}), region, stepped);
    EXPECT_EQ(run.Recording.filter(u"Line"_s),
              (QStringList{u"Line 0 0 25 0"_s, u"Line 0 50 60 50"_s, u"Line 38 0 38 100"_s,
                           u"Line 0 20 50 70"_s, u"Line 59 50 10 99"_s}));
    EXPECT_GT(stepped, 0);
    EXPECT_LE(stepped, RegionPoints(region));
}

// The default library with one coordinate of a line of the clay sign damaged (16,252,691 units
// outside its cell): a layer filled with it steps no more raster points than the layer holds, and
// its other lines are drawn as before.
TEST(PatternFill, ADamagedDefaultLibraryFillsALayerWithoutWalkingTheLine)
{
    QTemporaryDir dir;
    QFile resource(u":/syslib/BRLXDEF.SGN"_s);
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    WriteFileBytes(dir.filePath(u"BRLXDEF.SGN"_s), resource.readAll());
    TSGN_SgnReg registry(dir.path() + u'/');
    registry.LoadSignLib(u"BRLXDEF"_s, false);
    TWClass_SignLib* library = registry.FindSignLib(u"BRLXDEF"_s);
    ASSERT_NE(library, nullptr);
    constexpr int32_t Clay = 10;
    const TWClass_BasicSign* clay = library->GetSignByNumber(Clay);
    ASSERT_NE(clay, nullptr);
    TWClass_BasicDrawCommand* first = clay->GetCommands(0, false)->Command(0);
    ASSERT_EQ(first->CommandType(), SymLine);

    // A layer of 3 m x 0.7 m: every cell is cut by its lower edge.
    const QRegion layer(0, 0, 300, 70);
    int64_t intactSteps = 0;
    const TFillRun intact = FillCounted(*library, Sign({{Clay, 1}}), layer, intactSteps);
    EXPECT_LE(intactSteps, RegionPoints(layer));

    ASSERT_EQ(first->X1(), 25);
    first->Points()->SetX(0, -16252691);
    int64_t damagedSteps = 0;
    const TFillRun damaged = FillCounted(*library, Sign({{Clay, 1}}), layer, damagedSteps);
    EXPECT_LE(damagedSteps, RegionPoints(layer));
    EXPECT_TRUE(damaged.Exceptions.isEmpty());
    // The damaged line (stored from its upper point, (25, 0) to (0, 25)) runs in from the layer's
    // left edge where the walk along the whole line cuts it (worked out with python3): nothing in
    // the first cell, a stroke along y 25 in the others; the other lines are as they were.
    QStringList expected = intact.Recording.filter(u"Line"_s);
    const QStringList replaced[] = {{u"Line 25 0 0 25"_s, QString()},
                                    {u"Line 125 0 100 25"_s, u"Line 0 25 100 25"_s},
                                    {u"Line 225 0 200 25"_s, u"Line 0 25 200 25"_s}};
    for (const QStringList& change : replaced) {
        const qsizetype at = expected.indexOf(change[0]);
        ASSERT_GE(at, 0) << change[0].toStdString();
        if (change[1].isEmpty())
            expected.removeAt(at);
        else
            expected[at] = change[1];
    }
    EXPECT_EQ(damaged.Recording.filter(u"Line"_s), expected);
}
