// The shapes of the well parts: each draw type in a cell of a pipe 60 wide and 300 high, checked
// as a picture, and the edge cases of the shapes (a bend without room, a narrow arrow, the shared
// casing pen, parts one unit high).

#include "TW_ImageCheck.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logdata/TSVO_WellPics.h"
#include "logs/elements/TWellParts.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WellPartsImageTestCases {

constexpr int32_t CellWidth = 60;
constexpr int32_t CellHeight = 300;
constexpr int32_t Pitch = 100;
constexpr int32_t Top = 60;
constexpr int32_t PageWidth = 22 * Pitch + 60;
constexpr int32_t PageHeight = CellHeight + 2 * Top;

// A part of the type in sign 3 of the default library on light blue, in a borehole 40 units wider
// than the pipe; walls from the sign's value.
TSVO_WellPic PartOfType(int32_t type)
{
    TSVO_WellPic part;
    part.DrawType = type;
    part.FillSign.Reset();
    part.FillSign.MainSign[0] = TSignQ{3, 1};
    part.FillSign.MainSignC = 1;
    part.FillSign.BackColor = 0xF0C080;
    part.FillSign.SignColor = 0x402000;
    part.LineType = 1;
    part.HGBLDum = 100;
    part.Ws = -8;
    part.SymbolNr = 1;
    if (type == 18 || type == 19)
        part.Ws = 12;
    return part;
}

TWRect Cell(int32_t type)
{
    const int32_t left = 40 + type * Pitch;
    return {left, Top, left + CellWidth, Top + CellHeight};
}

struct TShapes
{
    TShapes() { Pen = TW_Borlex::CreateRoot<TWClass_Line>(); }
    TWellPartContext Context(TWO_DeviceContext& dc, const TWO_System& world) const
    {
        TWellPartContext context;
        context.DC = &dc;
        context.World = &world;
        context.S = 1.0;
        context.F = 1.0;
        context.SignTable = u"BRLXDEF"_s;
        context.CasingPen = Pen.get();
        context.DrawCasingWall = true;
        return context;
    }
    // What the part records on a page of the size, one primitive a line.
    QStringList Recorded(const TSVO_WellPic& part, const TWRect& rect) const
    {
        QStringList recorded;
        TWO_DeviceContext dc(nullptr, &recorded);
        const TWO_System world = TWO_System::CreatePage(PageWidth, PageHeight);
        DrawWellPart(Context(dc, world), part, rect);
        return recorded;
    }

    TW_SignRegistriesScope Registries;
    std::unique_ptr<TWClass_Line> Pen;
};

TEST(WellPartsImage, TheTwentyShapesMatchTheirReference)
{
    TShapes shapes;
    QImage image(PageWidth * 96 / 254, PageHeight * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, image.rect());
        TWO_DeviceContext dc(&painter);
        for (int32_t type = 0; type <= 21; ++type) {
            const TWRect cell = Cell(type);
            TSVO_WellPic part = PartOfType(type);
            // A groundwater mark stands on its string's axis, one unit high.
            const TWRect rect = type == 4 ? TWRect{(cell.Left + cell.Right) / 2, cell.Top + 100,
                                                   (cell.Left + cell.Right) / 2 + 1, cell.Top + 101}
                                          : cell;
            DrawWellPart(shapes.Context(dc, world), part, rect);
        }
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"well-parts"_s));
}

TEST(WellPartsImage, TypesOutsideOneToTwentyDrawNothing)
{
    TShapes shapes;
    for (const int32_t type : {0, 21, -3, 255}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(shapes.Recorded(PartOfType(type), Cell(1)).isEmpty());
    }
    EXPECT_FALSE(shapes.Recorded(PartOfType(2), Cell(1)).isEmpty());
}

TEST(WellPartsImage, ABendInARectangleNotHigherThanWideDrawsNothing)
{
    TShapes shapes;
    EXPECT_TRUE(shapes.Recorded(PartOfType(12), {100, 100, 400, 300}).isEmpty());
    EXPECT_TRUE(shapes.Recorded(PartOfType(12), {100, 100, 300, 300}).isEmpty());
    const QStringList bend = shapes.Recorded(PartOfType(12), {100, 100, 160, 400});
    EXPECT_EQ(bend.filter(u"Arc"_s).size(), 2) << bend.join(u'\n').toStdString();
    // The pen took the part's line style all the same.
    TSVO_WellPic dashed = PartOfType(12);
    dashed.LineType = 2;
    shapes.Recorded(dashed, {100, 100, 400, 300});
    EXPECT_EQ(shapes.Pen->Style(), 2);
}

TEST(WellPartsImage, ANarrowArrowTakesAQuarterOfTheWidth)
{
    TShapes shapes;
    struct TCase
    {
        int32_t Width;
        int32_t Shaft;
    };
    // Above 60 units 15; below, a quarter of the width (60 / 4 is 15 too).
    for (const TCase c : {TCase{40, 10}, TCase{60, 15}, TCase{100, 15}, TCase{200, 15}, TCase{28, 7}}) {
        SCOPED_TRACE(c.Width);
        const int32_t right = 1000 + c.Width;
        const QStringList drawn = shapes.Recorded(PartOfType(13), {1000, 100, right, 400});
        // The shaft: a rectangle in the wall colour from the middle of the pipe (the device
        // rectangle holds its right edge).
        const QRegularExpression shaft(u"^Rectangle (\\d+) \\d+ (\\d+) \\d+$"_s);
        bool found = false;
        for (const QString& line : drawn) {
            const QRegularExpressionMatch match = shaft.match(line);
            if (match.hasMatch() && match.captured(2).toInt() - match.captured(1).toInt() == c.Shaft + 1 &&
                match.captured(1).toInt() == right - c.Width / 2)
                found = true;
        }
        EXPECT_TRUE(found) << drawn.join(u'\n').toStdString();
    }
}

TEST(WellPartsImage, ATipAfterADashedPartDrawsItsDashesWithThatPen)
{
    TShapes shapes;
    const TWRect rect{100, 100, 160, 400};
    const auto dashes = [&shapes, &rect](int32_t previousLineType) {
        TSVO_WellPic before = PartOfType(2);
        before.LineType = previousLineType;
        shapes.Recorded(before, rect);
        EXPECT_EQ(shapes.Pen->Style(), previousLineType);
        const QStringList drawn = shapes.Recorded(PartOfType(10), rect);
        // The dashes are one unit long lines on the centre line.
        return drawn.filter(QRegularExpression(u"^Line 130 (\\d+) 130 (\\d+)$"_s)).size();
    };
    const qsizetype withDashes = dashes(2);
    const qsizetype withoutPen = dashes(0);
    // Only the centre line above the tip stays when the part before left no pen; with the dashed
    // pen the eight dashes of the tip (369 to 397 by 4) are there.
    EXPECT_EQ(withoutPen, 1);
    EXPECT_EQ(withDashes, withoutPen + 8);
    EXPECT_EQ(shapes.Pen->Style(), 1);
}

TEST(WellPartsImage, PartsOneUnitHighDrawWithoutRepeatedMarks)
{
    TShapes shapes;
    for (const int32_t type : {9, 16, 17, 20}) {
        SCOPED_TRACE(type);
        TSVO_WellPic part = PartOfType(type);
        part.HGBLDum = 140;
        const QStringList thin = shapes.Recorded(part, {100, 100, 160, 101});
        const QStringList tall = shapes.Recorded(part, {100, 100, 160, 400});
        EXPECT_LE(thin.size(), tall.size());
        // Nothing repeats in a part one unit high: at most the closing marks.
        if (type == 9) {
            EXPECT_EQ(thin.filter(u"Polygon"_s).size(), 2) << thin.join(u'\n').toStdString();
            EXPECT_GT(tall.filter(u"Polygon"_s).size(), 2);
        }
        if (type == 16) {
            EXPECT_TRUE(thin.filter(u"Ellipse"_s).isEmpty());
        }
    }
}

TEST(WellPartsImage, PartsOfExtremeSizeDrawWithoutOverflow)
{
    TShapes shapes;
    for (int32_t type = 1; type <= 20; ++type) {
        SCOPED_TRACE(type);
        TSVO_WellPic part = PartOfType(type);
        part.Ws = INT32_MAX;
        part.HGBLDum = INT32_MAX;
        shapes.Recorded(part, {INT32_MIN, 100, INT32_MIN + 40, 140});
        part.Ws = INT32_MIN;
        part.HGBLDum = INT32_MIN;
        shapes.Recorded(part, {100, 100, 120, 100});
        shapes.Recorded(part, {400, 100, 300, 50});
    }
}

} // namespace WellPartsImageTestCases
