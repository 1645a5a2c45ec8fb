// Curves, bands and colour bands from point tables: the parts inside and outside the value range,
// breaks, mirrors, the logarithmic running axis, the pieces of colour bands, the caller's table
// left as it was, and the drawn sheet on screen and in PDF.
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TWPolyLineCurves.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using namespace Qt::StringLiterals;

namespace CurveTablesTestDetail {

// The value range 100 .. 300, the running range 0 .. 1000.
const TWRect Clip{100, 0, 300, 1000};

struct TPointRow
{
    int32_t X;
    int32_t Y;
    int32_t Break = 0;
    int32_t X2 = 0;
    int32_t Color = 0;
};

std::unique_ptr<TWClass_Table> PointTable(const std::vector<TPointRow>& rows)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const TPointRow& row : rows) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValueInt(0, row.X);
        record->SetValueInt(1, row.Y);
        record->SetValueInt(2, row.X2);
        record->SetValueInt(4, row.Break);
        record->SetValueInt(7, row.Color);
    }
    return table;
}

// A fill of a solid colour and a solid outline.
std::unique_ptr<TWClass_SignOutLine> FilledAndOutlined()
{
    auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    outline->SetSolidSingleColor(0x00C000);
    outline->OutLine()->SetColor(0x000000);
    return outline;
}

TWL_DrawOptions Screen()
{
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    return options;
}

// What the curve draws on a device of page units: polygons are fills, polylines outlines.
QStringList CurveRecorded(const TWClass_Table& table, uint8_t flags, const TWClass_SignOutLine& outline)
{
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    DrawCurveFromTable(TWO_System::CreatePage(2100, 2970), &dc, nullptr, Screen(), 0, Clip, &table, outline,
                       flags);
    return recording;
}

// Every value of every record, to see that a drawing changed nothing.
QStringList TableValues(const TWClass_Table& table)
{
    QStringList values;
    for (int32_t i = 0; i < table.RecordCount(); ++i)
        for (qsizetype field = 0; field < 8; ++field)
            values.append(table.GetRecordFieldData(i, field));
    return values;
}

} // namespace CurveTablesTestDetail

using namespace CurveTablesTestDetail;

TEST(CurveTables, TheFlagsPackTheCallersSwitches)
{
    EXPECT_EQ(CurveDrawFlags(true, false, true, false, false, true, true), 0x1D);
    EXPECT_EQ(CurveDrawFlags(false, true, false, true, true, false, false), 0x62);
    EXPECT_EQ(CurveDrawFlags(false, false, false, false, false, false, false), 0);
}

// Inside the range and closed to the base: the fill runs from the base at the first depth along
// the curve back to the base; so does the outline.
TEST(CurveTables, ACurveInsideTheRangeClosesToTheBase)
{
    const auto outline = FilledAndOutlined();
    const auto table = PointTable({{150, 100}, {200, 200}, {250, 300}});
    EXPECT_EQ(CurveRecorded(*table, cdf_CloseToBase, *outline),
              (QStringList{u"Polygon 100,100 150,100 200,200 250,300 100,300"_s,
                           u"Polyline 100,100 150,100 200,200 250,300 100,300"_s}));
    // Without closing, the outline is the curve alone.
    EXPECT_EQ(CurveRecorded(*table, 0, *outline),
              (QStringList{u"Polygon 100,100 150,100 200,200 250,300 100,300"_s,
                           u"Polyline 150,100 200,200 250,300"_s}));
    // No fill asked for, or an empty fill: the outline only.
    EXPECT_EQ(CurveRecorded(*table, cdf_NoFillForBand, *outline),
              QStringList{u"Polyline 150,100 200,200 250,300"_s});
    auto emptyFill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    EXPECT_EQ(CurveRecorded(*table, 0, *emptyFill), QStringList{u"Polyline 150,100 200,200 250,300"_s});
    // Neither fill nor outline: nothing.
    emptyFill->OutLine()->SetStyle(0);
    EXPECT_TRUE(CurveRecorded(*table, 0, *emptyFill).isEmpty());
}

// Beyond the right edge the outline is interrupted and the fill follows the edge; beyond the left
// edge the part so far is finished and a new one begins where the curve comes back.
TEST(CurveTables, ACurveLeavingTheRangeIsCutAtItsEdges)
{
    const auto outline = FilledAndOutlined();
    const auto right = PointTable({{200, 100}, {400, 200}, {500, 250}, {200, 300}});
    EXPECT_EQ(CurveRecorded(*right, 0, *outline),
              (QStringList{u"Polygon 100,100 200,100 300,150 300,250 300,283 200,300 100,300"_s,
                           u"Polyline 200,100 300,150"_s, u"Polyline 300,283 200,300"_s}));
    const auto left = PointTable({{200, 100}, {0, 200}, {200, 300}});
    EXPECT_EQ(CurveRecorded(*left, 0, *outline),
              (QStringList{u"Polygon 100,100 200,100 100,150"_s, u"Polyline 200,100 100,150"_s,
                           u"Polygon 100,250 200,300 100,300"_s, u"Polyline 100,250 200,300"_s}));
}

// A break record ends a part: without drawing to the break the fill closes at the record before,
// with it the curve reaches the break record's depth.
TEST(CurveTables, ABreakEndsAPart)
{
    const auto outline = FilledAndOutlined();
    const auto table = PointTable({{150, 100}, {200, 200}, {250, 300, 1}, {250, 400}, {150, 500}});
    EXPECT_EQ(CurveRecorded(*table, 0, *outline),
              (QStringList{u"Polygon 100,100 150,100 200,200 100,200"_s, u"Polyline 150,100 200,200"_s,
                           u"Polygon 100,400 250,400 150,500 100,500"_s, u"Polyline 250,400 150,500"_s}));
    EXPECT_EQ(CurveRecorded(*table, cdf_DrawToBreak, *outline).mid(0, 2),
              (QStringList{u"Polygon 100,100 150,100 200,200 250,300 100,300"_s,
                           u"Polyline 150,100 200,200 250,300"_s}));
}

// Mirrored in x the fill stands on the right edge; exchanged coordinates turn every part about
// the base line.
TEST(CurveTables, MirrorsAndExchangedCoordinates)
{
    const auto outline = FilledAndOutlined();
    outline->OutLine()->SetStyle(0);
    const auto table = PointTable({{150, 100}, {200, 200}});
    EXPECT_EQ(CurveRecorded(*table, cdf_MirrorX, *outline),
              QStringList{u"Polygon 300,100 250,100 200,200 300,200"_s});
    EXPECT_EQ(CurveRecorded(*table, cdf_MirrorY, *outline),
              QStringList{u"Polygon 100,900 150,900 200,800 100,800"_s});
    // Exchanged: the y mirror bit mirrors x, and the polygon is turned about x = 100.
    EXPECT_EQ(CurveRecorded(*table, cdf_SwapXY, *outline),
              QStringList{u"Polygon 100,100 100,50 200,0 200,100"_s});
    EXPECT_EQ(CurveRecorded(*table, cdf_SwapXY | cdf_MirrorY, *outline),
              QStringList{u"Polygon 100,-100 100,-50 200,0 200,-100"_s});
}

// On a logarithmic running axis of span 10 the middle of the range lies at log10(5) of it; the
// record with the span stays in the caller's table.
TEST(CurveTables, ALogarithmicAxisLeavesTheTableAsItWas)
{
    auto noFill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    const auto table = PointTable({{150, 0}, {150, 500}, {200, 1000}, {0, 0}});
    table->GetRecord(3)->SetValueReal(1, 10.0);
    const QStringList before = TableValues(*table);
    EXPECT_EQ(CurveRecorded(*table, cdf_LogY, *noFill), QStringList{u"Polyline 150,0 150,699 200,1000"_s});
    EXPECT_EQ(table->RecordCount(), 4);
    EXPECT_EQ(TableValues(*table), before);
    // A second drawing is the same.
    EXPECT_EQ(CurveRecorded(*table, cdf_LogY, *noFill), QStringList{u"Polyline 150,0 150,699 200,1000"_s});

    // A depth above the top counts as the top.
    const auto above = PointTable({{150, -300}, {150, 500}, {0, 0}});
    above->GetRecord(2)->SetValueReal(1, 10.0);
    EXPECT_EQ(CurveRecorded(*above, cdf_LogY, *noFill), QStringList{u"Polyline 150,0 150,699"_s});
}

// Bad point tables: no records or one draw nothing; a span that is no number above 1 is refused
// with its text, and the table stays as it was.
TEST(CurveTables, BadPointTablesDrawNothingAndStayUnchanged)
{
    const auto outline = FilledAndOutlined();
    const auto empty = PointTable({});
    EXPECT_TRUE(CurveRecorded(*empty, 0, *outline).isEmpty());
    EXPECT_TRUE(CurveRecorded(*empty, cdf_LogY, *outline).isEmpty());
    EXPECT_TRUE(CurveRecorded(*PointTable({{150, 100}}), 0, *outline).isEmpty());
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    DrawCurveFromTable(TWO_System::CreatePage(2100, 2970), &dc, nullptr, Screen(), 0, Clip, nullptr, *outline,
                       0);
    EXPECT_TRUE(recording.isEmpty());

    for (const QString& span : {u"nan"_s, u"-5"_s, u"1"_s, u"inf"_s}) {
        const auto table = PointTable({{150, 100}, {200, 200}, {0, 0}});
        table->GetRecord(2)->SetValue(1, span);
        const QStringList before = TableValues(*table);
        try {
            CurveRecorded(*table, cdf_LogY, *outline);
            ADD_FAILURE() << span.toStdString();
        } catch (const EBorlexError& error) {
            EXPECT_EQ(error.WDError(), 10605) << span.toStdString();
            EXPECT_TRUE(error.Message().contains(u"logarithmic"_s)) << error.Message().toStdString();
        }
        EXPECT_EQ(TableValues(*table), before);
    }
    // Coordinates at the ends of the number range draw what they can.
    const auto huge = PointTable({{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()},
                                  {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
                                  {150, 0}});
    EXPECT_NO_THROW(CurveRecorded(*huge, cdf_CloseToBase | cdf_MirrorX | cdf_MirrorY, *outline));
}

// A band between two edges, clipped to the range with crossing points; a break starts a new band.
TEST(CurveTables, ABandRunsBetweenItsTwoEdges)
{
    const auto outline = FilledAndOutlined();
    const auto table = PointTable({{150, 100, 0, 250},
                                   {120, 200, 0, 350},
                                   {150, 300, 0, 250},
                                   {0, 0, 1},
                                   {200, 500, 0, 250},
                                   {200, 600, 0, 250}});
    QStringList recording;
    {
        TWO_DeviceContext dc(nullptr, &recording);
        FillRecordsPolygon(TWO_System::CreatePage(2100, 2970), &dc, nullptr, Screen(), *outline, table.get(),
                           Clip, 0, false, false, false);
    }
    EXPECT_EQ(recording,
              (QStringList{u"Polygon 150,300 120,200 150,100 250,100 300,150 300,200 300,250 250,300"_s,
                           u"Polygon 200,600 200,500 250,500 250,600"_s}));
    recording.clear();
    {
        TWO_DeviceContext dc(nullptr, &recording);
        FillRecordsPolygon(TWO_System::CreatePage(2100, 2970), &dc, nullptr, Screen(), *outline, table.get(),
                           Clip, 0, true, false, false);
    }
    EXPECT_TRUE(recording.isEmpty());
}

// Colour bands: in pairs the records (1, 2) and (3, 4) make one piece each, record 0 unused;
// otherwise every record has its piece reaching half way to its neighbours.
TEST(CurveTables, ColourBandsArePiecesInTheColoursOfTheirRecords)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    const auto five = PointTable({{150, 0, 0, 0, 0x0000FF},
                                  {200, 100, 0, 0, 0x00FF00},
                                  {250, 200, 0, 0, 0xFF0000},
                                  {400, 300, 0, 0, 0x00FFFF},
                                  {150, 400, 0, 0, 0xFF00FF}});
    QStringList recording;
    {
        TWO_DeviceContext dc(nullptr, &recording);
        DrawColouredCurveBands(page, &dc, nullptr, Screen(), five.get(), Clip, 0, true, false, false);
    }
    EXPECT_EQ(recording, (QStringList{u"Polygon 100,100 200,100 250,200 100,200"_s,
                                      u"Polygon 100,300 300,300 150,400 100,400"_s}));

    const auto three = PointTable({{200, 100}, {300, 200}, {200, 300}});
    recording.clear();
    {
        TWO_DeviceContext dc(nullptr, &recording);
        DrawColouredCurveBands(page, &dc, nullptr, Screen(), three.get(), Clip, 0, false, false, false);
    }
    EXPECT_EQ(recording, (QStringList{u"Polygon 100,100 200,100 250,150 100,150"_s,
                                      u"Polygon 100,150 250,150 300,200 250,250 100,250"_s,
                                      u"Polygon 100,250 250,250 200,300 100,300"_s}));
    // Into an export every piece is a hatch of its own.
    auto parent = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    DrawColouredCurveBands(page, nullptr, parent.get(), Screen(), five.get(), Clip, 2, true, false, false);
    EXPECT_EQ(parent->Elements()->Count(), 2);
}

namespace CurveTablesTestDetail {

// Three columns of 300 x 1000 units: a curve that leaves the range on both sides with a break,
// filled and outlined; a band between two curves with a curve over it; colour bands under a
// curve mirrored in x.
void DrawCurveSheet(TWO_DeviceContext& dc, const TWO_System& world)
{
    const TWL_DrawOptions options = Screen();
    auto filled = FilledAndOutlined();
    filled->SetSolidSingleColor(0x80E080);
    filled->OutLine()->SetColor(0x004000);
    filled->OutLine()->SetWidthHMM(30);
    const auto curve = PointTable({{150, 50},
                                   {250, 150},
                                   {380, 250},
                                   {200, 350},
                                   {20, 450},
                                   {180, 550},
                                   {220, 620, 2},
                                   {160, 700},
                                   {280, 800},
                                   {230, 950}});
    DrawCurveFromTable(world, &dc, nullptr, options, 0, TWRect{50, 0, 300, 1000}, curve.get(), *filled,
                       cdf_CloseToBase);

    auto band = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    band->SetSolidSingleColor(0xFFC080);
    const auto edges = PointTable(
        {{420, 50, 0, 520}, {380, 300, 0, 600}, {450, 500, 0, 650}, {400, 700, 0, 700}, {480, 950, 0, 560}});
    FillRecordsPolygon(world, &dc, nullptr, options, *band, edges.get(), TWRect{350, 0, 650, 1000}, 0, false,
                       false, false);
    auto line = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    line->OutLine()->SetColor(0xFF0000);
    DrawCurveFromTable(world, &dc, nullptr, options, 0, TWRect{350, 0, 650, 1000}, edges.get(), *line, 0);

    const auto colours = PointTable({{750, 50, 0, 0, 0x0000FF},
                                     {850, 200, 0, 0, 0x00A0FF},
                                     {900, 350, 0, 0, 0x00FFFF},
                                     {800, 500, 0, 0, 0x00FF00},
                                     {950, 650, 0, 0, 0xFF8000},
                                     {880, 800, 0, 0, 0xFF0080},
                                     {780, 950, 0, 0, 0x800080}});
    DrawColouredCurveBands(world, &dc, nullptr, options, colours.get(), TWRect{700, 0, 980, 1000}, 0, false,
                           false, true);
    DrawCurveFromTable(world, &dc, nullptr, options, 0, TWRect{700, 0, 980, 1000}, colours.get(), *line,
                       cdf_MirrorX | cdf_NoFillForColours);
}

// The pixels of a column of the sheet (in its units, the sheet 1000 wide) within the tolerance of a
// colour in every channel.
int PixelsOfColour(const QImage& image, int32_t left, int32_t right, QRgb colour, int tolerance)
{
    const int x0 = int(int64_t(left) * image.width() / 1000);
    const int x1 = int(int64_t(right) * image.width() / 1000);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x1; ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += std::abs(qRed(pixel) - qRed(colour)) <= tolerance &&
                             std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
                             std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance
                         ? 1
                         : 0;
        }
    return count;
}

// What the sheet shows, counted on the drawing itself, so that a reference written from a broken
// drawing (a blank one, a column missing) cannot make it pass: the curve's green fill and its dark
// outline in the first column, the band's light blue and the blue curve over it in the second,
// every colour band and the blue curve over them in the third. Each fill covers at least a
// hundredth of its column; each line, smoothed at its edges, is seen over a quarter of the height.
void ExpectTheSheetsColours(const QImage& image)
{
    struct TColumnColour
    {
        int32_t Left;
        int32_t Right;
        QRgb Colour;
        const char* Name;
    };
    const TColumnColour fills[] = {
        {50, 300, qRgb(0x80, 0xE0, 0x80), "curve fill"},   {350, 650, qRgb(0x80, 0xC0, 0xFF), "band"},
        {700, 980, qRgb(0xFF, 0x00, 0x00), "red band"},    {700, 980, qRgb(0xFF, 0xA0, 0x00), "orange band"},
        {700, 980, qRgb(0xFF, 0xFF, 0x00), "yellow band"}, {700, 980, qRgb(0x00, 0xFF, 0x00), "green band"},
        {700, 980, qRgb(0x00, 0x80, 0xFF), "blue band"},   {700, 980, qRgb(0x80, 0x00, 0xFF), "violet band"},
        {700, 980, qRgb(0x80, 0x00, 0x80), "purple band"},
    };
    for (const TColumnColour& column : fills) {
        const int columnPixels = int(int64_t(column.Right - column.Left) * image.width() / 1000) * image.height();
        EXPECT_GE(PixelsOfColour(image, column.Left, column.Right, column.Colour, 24), columnPixels / 100)
            << column.Name;
    }
    const TColumnColour lines[] = {
        {50, 300, qRgb(0x00, 0x40, 0x00), "curve outline"},
        {350, 650, qRgb(0x00, 0x00, 0xFF), "curve over the band"},
        {700, 980, qRgb(0x00, 0x00, 0xFF), "curve over the colour bands"},
    };
    for (const TColumnColour& column : lines)
        EXPECT_GE(PixelsOfColour(image, column.Left, column.Right, column.Colour, 110), image.height() / 4)
            << column.Name;
}

} // namespace CurveTablesTestDetail

TEST(CurveTables, TheSheetMatchesOnScreenAndInPdf)
{
    const TW_GraphicPalettesScope palettes;
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1000, 1000, image.rect());
        TWO_DeviceContext dc(&painter);
        DrawCurveSheet(dc, world);
    }
    ExpectTheSheetsColours(image);
    EXPECT_TRUE(ImageMatchesReference(image, u"curve-tables"_s));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"curves.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(100, 100), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_PDF, writer.resolution(), 1000, 1000, {});
        TWO_DeviceContext dc(&painter);
        DrawCurveSheet(dc, world);
    }
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(pdf, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    ExpectTheSheetsColours(page);
    EXPECT_TRUE(ImageMatchesReference(page, u"curve-tables-pdf"_s));
}
