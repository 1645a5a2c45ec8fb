// The polyline element: when it is a polygon, its extent, knot editing, digitising with Shift,
// curves in drawing and export, the areas of chart designs, and the drawn picture on screen, in
// PDF and in SVG.
#include "TW_FakeGraphic.h"
#include "TW_FakeGraphicGroup.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpHatch.h"
#include "graphics/elements/groups/TW_GrfExpOutLine.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PolyLineElementTestDetail {

// Sets the global least extent for the life of the object and puts the old value back afterwards,
// also when an ASSERT leaves the test early. Copying is ruled out because each copy would restore
// the value once more, possibly after someone else had changed it.
class TPolyLeastExtentScope
{
public:
    // The old value is saved in the initialiser list, which runs before the body overwrites the
    // global.
    explicit TPolyLeastExtentScope(int32_t least) : FOld(W2Pix) { W2Pix = least; }
    ~TPolyLeastExtentScope() { W2Pix = FOld; }
    TPolyLeastExtentScope(const TPolyLeastExtentScope&) = delete;
    TPolyLeastExtentScope& operator=(const TPolyLeastExtentScope&) = delete;

private:
    int32_t FOld;
};

// Builds a polyline that may be moved and scaled in both directions, as the move and resize tests
// need. The caller owns it until it is handed to a graphic or a group.
std::unique_ptr<TWClass_DrawPolyLine> NewPolyLine(const std::vector<QPoint>& points)
{
    auto polyline = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
    for (const QPoint& p : points)
        polyline->PolyPoints()->AddSimplePoint(p);
    polyline->Basic()->SetStyle(TWClass_GraphicElementar::StyleMoveH | TWClass_GraphicElementar::StyleMoveV |
                                TWClass_GraphicElementar::StyleScaleH |
                                TWClass_GraphicElementar::StyleScaleV);
    // Follows the last point, so that the extent covers all of them: {100, 100}, {300, 100}, {300,
    // 200} give {100, 100, 300, 200}.
    polyline->SetExtention();
    return polyline;
}

// Plain QPoint values let a test compare the whole list, with its order and length, in one
// expectation.
std::vector<QPoint> PolyPointsOf(const TWClass_PolyPoints& points)
{
    std::vector<QPoint> result;
    for (qsizetype i = 0; i < points.Count(); ++i)
        result.emplace_back(points.PointAt(i)->X(), points.PointAt(i)->Y());
    return result;
}

TWL_DrawOptions AllDrawn(TWL_DestType dest)
{
    TWL_DrawOptions options;
    // Fills in the defaults first, so that it cannot overwrite the destination and the clip
    // rectangle set below.
    InitDrawOptions(0, options);
    options.OutDest = dest;
    // Far larger than the pages used here, the largest being 2100 x 2970, so that nothing is left
    // out for lying outside.
    options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
    return options;
}

} // namespace PolyLineElementTestDetail

using namespace PolyLineElementTestDetail;

// A polyline is a polygon with more than two points and a fill: a sign or a background that is not
// white.
TEST(PolyLineElement, AFillMakesAPolygonOfMoreThanTwoPoints)
{
    // The same three points are open with type 2 before the fill and closed with type 1 after it,
    // although no point was added.
    auto polyline = NewPolyLine({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_FALSE(polyline->IsClosed());
    EXPECT_EQ(polyline->ATTRIBUTES_GetType(), 2);
    polyline->GetSignOutLine()->SetSolidSingleColor(0x00FF00);
    EXPECT_TRUE(polyline->IsClosed());
    EXPECT_EQ(polyline->ATTRIBUTES_GetType(), 1);
    auto coloured = NewPolyLine({{0, 0}, {100, 0}, {100, 100}});
    // One step away from white in a single channel is enough to count as a background.
    coloured->GetSignOutLine()->Sign()->Colors()->SetBackColor(0xFFFFFE);
    EXPECT_TRUE(coloured->IsClosed());
    // Two points enclose no area, so the fill does not close them.
    auto two = NewPolyLine({{0, 0}, {100, 0}});
    two->GetSignOutLine()->SetSolidSingleColor(0x00FF00);
    EXPECT_FALSE(two->IsClosed());
    EXPECT_EQ(two->ATTRIBUTES_GetType(), 2);
}

// Names, the stored form and the extent.
TEST(PolyLineElement, NamesStoredFormAndExtent)
{
    // Has to come before NewPolyLine, which already computes the extent with this value.
    const TPolyLeastExtentScope least(4);
    auto polyline = NewPolyLine({{10, 20}, {110, 20}, {210, 20}, {310, 20}, {410, 20}});
    // The number in brackets is the count of points. The name says polygon even though this
    // polyline has no fill and is open.
    EXPECT_EQ(polyline->GetObjName(), u"Polygon (5)"_s);
    EXPECT_EQ(polyline->GetUserClassName(), u"Polygon"_s);
    EXPECT_EQ(polyline->BorlexClassRegGUID(), 115);
    EXPECT_EQ(polyline->PolyCurve()->BorlexClassRegGUID(), 647);
    EXPECT_EQ(polyline->PolyCurve()->SplineQuality(), 10);
    EXPECT_EQ(polyline->PolyCurve()->GetUserClassName(), u"Curve type"_s);
    EXPECT_EQ(polyline->TreeViewUI_DefaultClass(), polyline->GetSignOutLine()->Sign()->SignDefs());
    EXPECT_TRUE(polyline->KeepInSectionBreakOff());
    polyline->CheckPropertyValues();
    EXPECT_EQ(polyline->Basic()->Ident(), WLOT_DrawPolyLine);
    // A horizontal polyline is the least extent high, its extent that far up and down.
    EXPECT_EQ(polyline->Basic()->YWide(), 4);
    // All points lie at y = 20, so the extent runs from 20 - 4 = 16 to 20 + 4 = 24, while x keeps
    // the true range of the points.
    EXPECT_EQ(polyline->ExtR, (TWRect{10, 16, 410, 24}));

    // A value other than the default, so that reading it back below proves that the curve type was
    // stored.
    polyline->PolyCurve()->SetPolyCurveType(twpdt_bezier);
    const QByteArray bytes = polyline->SaveToBytes();
    // The attributes object exists in memory, but its class does not appear in the stored bytes.
    EXPECT_FALSE(bytes.contains("TWClass_GraphicElementAttributes"));
    EXPECT_NE(polyline->Attributes(), nullptr);
    auto reloaded = TW_Borlex::CreateRoot<TWClass_DrawPolyLine>();
    reloaded->LoadFromBytes(bytes);
    // Saving, loading and saving again has to give identical bytes, which also covers values not
    // compared one by one.
    EXPECT_EQ(reloaded->SaveToBytes(), bytes);
    EXPECT_EQ(reloaded->CurrentCurveType(), twpdt_bezier);
    EXPECT_EQ(reloaded->CurrentCurveQuality(), 10);
    EXPECT_EQ(PolyPointsOf(*reloaded->PolyPoints()), PolyPointsOf(*polyline->PolyPoints()));
    // 0 means that no knot is active; a loaded polyline starts without a selection.
    EXPECT_EQ(reloaded->ActSelPunkt, 0);
}

// A knot inserted beside the middle of the second segment goes between its ends and becomes active;
// deleting the active last point activates the new last one; two points are never made fewer.
TEST(PolyLineElement, KnotsAreInsertedWhereTheyBelongAndDeleted)
{
    auto graphic = TW_FakeGraphic::Create();
    // The graphic takes over the polyline, and the plain pointer stays valid as long as the
    // graphic lives.
    auto* polyline = graphic->Add(NewPolyLine({{0, 0}, {100, 0}, {200, 100}, {300, 100}}));
    TWRect update;
    // The middle of the second segment, from (100, 0) to (200, 100), is (150, 50); the new knot
    // lies 5 units off it.
    polyline->InsertKnoten(QPoint(150, 45), update);
    // Active knots count from 1, while PointAt counts from 0: knot 3 is PointAt(2).
    EXPECT_EQ(polyline->ActSelPunkt, 3);
    EXPECT_EQ(PolyPointsOf(*polyline->PolyPoints()),
              (std::vector<QPoint>{{0, 0}, {100, 0}, {150, 45}, {200, 100}, {300, 100}}));
    // Its real coordinates come from the page.
    EXPECT_DOUBLE_EQ(polyline->PolyPoints()->PointAt(2)->RX(), graphic->Page()->GetWX(150));

    // Two units left of the last point and three off it in height, near enough to hit it. The call
    // moves the mouse position onto the knot, so that a drag starts exactly there.
    QPoint mouse(298, 103);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    EXPECT_TRUE(polyline->FoundSelKnoten(mouse, world));
    EXPECT_EQ(polyline->ActSelPunkt, 5);
    EXPECT_EQ(mouse, QPoint(300, 100));
    polyline->DeleteActKnoten(update);
    EXPECT_EQ(polyline->ActSelPunkt, 4);
    EXPECT_EQ(polyline->PolyPoints()->Count(), 4);
    // The rectangle to repaint still reaches x = 300, although the remaining points end at 200: it
    // has to cover the segment that has just disappeared.
    EXPECT_EQ(update, (TWRect{0, 0, 300, 100}));

    // Moves only the active knot, now the fourth, from (200, 100) to (200, 150), and the extent
    // grows with it.
    polyline->MoveKnoten(0, 50);
    EXPECT_EQ(PolyPointsOf(*polyline->PolyPoints()).back(), QPoint(200, 150));
    EXPECT_EQ(polyline->ExtR, (TWRect{0, 0, 200, 150}));

    auto two = NewPolyLine({{0, 0}, {100, 0}});
    two->ActSelPunkt = 2;
    // The last knot is active, but removing it would leave a single point, so the call does
    // nothing.
    two->DeleteActKnoten(update);
    EXPECT_EQ(two->PolyPoints()->Count(), 2);
    QPoint far(500, 500);
    // A miss also clears the selection: the active knot goes back to 0.
    EXPECT_FALSE(two->FoundSelKnoten(far, world));
    EXPECT_EQ(two->ActSelPunkt, 0);
}

// Digitising with Shift locks the new segment to horizontal, vertical or 45 degrees.
TEST(PolyLineElement, DigitisingWithShiftLocksTheSegment)
{
    auto polyline = NewPolyLine({{0, 0}, {100, 0}});
    // The step from the last point as the mouse makes it, and the step expected after locking.
    struct TCase
    {
        QPoint By;
        QPoint Locked;
    };
    // The longer side stays as it is and the shorter one is adapted. With 9 to 30 it becomes 0,
    // with 12 to 30 it becomes 30, so the change to 45 degrees lies between these two ratios. The
    // last case shows that each direction keeps its sign.
    for (const TCase& c : {TCase{{30, 12}, {30, 30}}, TCase{{30, 9}, {30, 0}}, TCase{{9, 30}, {0, 30}},
                           TCase{{-30, 20}, {-30, 30}}}) {
        int32_t byX = c.By.x();
        int32_t byY = c.By.y();
        polyline->ShiftKorr(4, true, byX, byY);
        EXPECT_EQ(QPoint(byX, byY), c.Locked) << c.By.x() << " " << c.By.y();
    }
    int32_t byX = 30;
    int32_t byY = 12;
    // With 0 in place of 4 as first argument the step comes back unchanged, although the flag for
    // Shift is the same.
    polyline->ShiftKorr(0, true, byX, byY);
    EXPECT_EQ(QPoint(byX, byY), QPoint(30, 12));
}

// Snapping takes the nearest point within the snap distance.
TEST(PolyLineElement, SnappingTakesTheNearestPoint)
{
    auto polyline = NewPolyLine({{100, 100}, {110, 100}, {300, 300}});
    QPoint snapped;
    // (110, 100) is 2 units away in each direction, (100, 100) is 8 away in x, so the second point
    // wins.
    EXPECT_TRUE(polyline->SnapPoint(nullptr, QPoint(108, 102), snapped));
    EXPECT_EQ(snapped, QPoint(110, 100));
    // A tie goes to the later point.
    EXPECT_TRUE(polyline->SnapPoint(nullptr, QPoint(105, 100), snapped));
    EXPECT_EQ(snapped, QPoint(110, 100));
    EXPECT_FALSE(polyline->SnapPoint(nullptr, QPoint(200, 200), snapped));
}

// Moving, resizing at a corner and scaling with the group move the points.
TEST(PolyLineElement, MovesAndResizesTakeThePointsAlong)
{
    auto group = TW_FakeGraphicGroup::Create();
    // The old size of the group, against which ScaleToNewGroupSize measures the new one at the end
    // of the test.
    group->ExtR = TWRect{0, 0, 1000, 1000};
    auto* polyline = group->Add(NewPolyLine({{100, 100}, {300, 100}, {300, 200}}));
    polyline->MoveBy(10, 20);
    EXPECT_EQ(PolyPointsOf(*polyline->PolyPoints()),
              (std::vector<QPoint>{{110, 120}, {310, 120}, {310, 220}}));
    EXPECT_EQ(polyline->ExtR, (TWRect{110, 120, 310, 220}));
    // The bottom right corner dragged by (200, 100) doubles the size from the top left.
    TWO_DeviceContext calc(nullptr);
    // The size goes from 200 x 100 to 400 x 200 while (110, 120) stays fixed, so (310, 220)
    // becomes (510, 320).
    polyline->CornerMove(calc, 4, false, 200, 100, 2);
    EXPECT_EQ(PolyPointsOf(*polyline->PolyPoints()),
              (std::vector<QPoint>{{110, 120}, {510, 120}, {510, 320}}));
    // The top left corner dragged by (200, 100) halves it towards the bottom right.
    QStringList recording;
    {
        // Without a painter but with a list, the context writes down its drawing calls as text, so
        // the outline can be checked without an image.
        TWO_DeviceContext dc(nullptr, &recording);
        // Draws only a preview of the drag. The top left corner would go from (110, 120) to (310,
        // 220), but the points themselves stay as they are, as the scaling below shows.
        polyline->DrawFaks(dc, fm_draw, TWO_System::CreatePage(2100, 2970), 1, 200, 100);
    }
    EXPECT_EQ(recording, QStringList{u"Polyline 310,220 510,220 510,320"_s});
    // The group goes from 1000 x 1000 to 500 x 2000, so x is halved and y doubled: (510, 320)
    // becomes (255, 640).
    polyline->ScaleToNewGroupSize(TWRect{0, 0, 500, 2000});
    EXPECT_EQ(PolyPointsOf(*polyline->PolyPoints()),
              (std::vector<QPoint>{{55, 240}, {255, 240}, {255, 640}}));
}

// A Bezier polyline exports its smoothed points, a filled one its hatch over them as well.
TEST(PolyLineElement, ACurveExportsItsSmoothedPoints)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    auto* polyline = graphic->Add(NewPolyLine({{0, 0}, {100, 200}, {200, 0}, {300, 200}}));
    polyline->PolyCurve()->SetPolyCurveType(twpdt_bezier);
    polyline->PolyCurve()->SetSplineQuality(8);
    // Computed again, because the curve settings were changed after NewPolyLine had done it.
    polyline->SetExtention();
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto parent = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    // Without a device context nothing is drawn; the element adds its export elements to the
    // parent group instead.
    EXPECT_TRUE(polyline->CheckDraw(nullptr, parent.get(), world, AllDrawn(WLDT_DXF)));
    ASSERT_EQ(parent->Elements()->Count(), 1);
    const auto* exported = dynamic_cast<const TWClass_GrfExpOutLine*>(parent->Elements()->At(0));
    ASSERT_NE(exported, nullptr);
    TWClass_PolyPoints smoothed;
    // The expected points come from the same smoothing with the same quality and curve type, so
    // the test compares the export with it and not with fixed numbers.
    ASSERT_TRUE(polyline->PolyPoints()->Spline_NeedPoly(false, 8, smoothed, twpdt_bezier));
    // More points than the four knots, otherwise an export without smoothing would pass as well.
    ASSERT_GT(smoothed.Count(), 4);
    ASSERT_EQ(exported->XYPointsCount(), smoothed.Count());
    // The export keeps its coordinates in one flat row, x and y in turn: point 3 is at the places
    // 6 and 7.
    for (qsizetype i = 0; i < smoothed.Count(); ++i) {
        EXPECT_EQ(exported->PointValue(2 * i), smoothed.PointAt(i)->X());
        EXPECT_EQ(exported->PointValue(2 * i + 1), smoothed.PointAt(i)->Y());
    }
    EXPECT_FALSE(exported->Closed);

    // Filled: a group of its own with the hatch and the closed outline.
    polyline->GetSignOutLine()->SetSolidSingleColor(0xFF0000);
    // A second, empty parent, so that the count below is not mixed up with the open outline
    // exported before.
    auto filled = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    EXPECT_TRUE(polyline->CheckDraw(nullptr, filled.get(), world, AllDrawn(WLDT_DXF)));
    ASSERT_EQ(filled->Elements()->Count(), 1);
    const auto* block = dynamic_cast<const TWClass_GrfExpGroup*>(filled->Elements()->At(0));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Elements()->Count(), 2);
    // The hatch comes first and the outline second, so that the line follows the filling it
    // borders.
    EXPECT_NE(dynamic_cast<const TWClass_GrfExpHatch*>(block->Elements()->At(0)), nullptr);
    const auto* closed = dynamic_cast<const TWClass_GrfExpOutLine*>(block->Elements()->At(1));
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(closed->Closed);
}

// A curve replaces its points by the smoothed ones when asked to.
TEST(PolyLineElement, CheckSplinePointsTakesTheSmoothedPoints)
{
    auto polyline = NewPolyLine({{0, 0}, {100, 200}, {200, 0}});
    auto curve = TW_Borlex::CreateRoot<TWClass_PolyCurve>();
    // A new curve object smooths nothing, so the three points stay.
    polyline->CheckSplinePoints(*curve);
    EXPECT_EQ(polyline->PolyPoints()->Count(), 3);
    curve->SetPolyCurveType(twpdt_spline);
    curve->SetSplineQuality(5);
    polyline->CheckSplinePoints(*curve);
    // Two segments with 5 steps each and the starting point make 2 x 5 + 1 = 11 points.
    EXPECT_EQ(polyline->PolyPoints()->Count(), 11);
    // A quality beyond the limit smooths nothing.
    auto rough = NewPolyLine({{0, 0}, {100, 200}, {200, 0}});
    // Too high a quality is refused and not cut down to the limit: the points stay as they were,
    // and no error is raised.
    curve->SetSplineQuality(1000000);
    rough->CheckSplinePoints(*curve);
    EXPECT_EQ(rough->PolyPoints()->Count(), 3);
}

// A chart value takes the first area whose region holds it, else the first area without points.
TEST(PolyLineElement, AValueOutsideAllAreasTakesTheFirstEmptyArea)
{
    auto areas = TW_Borlex::CreateRoot<TWClass_UserPolyLines>();
    TWClass_UserPolyLine* square = areas->AddArea();
    // The page coordinates are left at 0; the corners are given as real values, because chart
    // values are looked up in those and not in page units.
    for (const QPointF& p : {QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)})
        square->PolyPoints()->AddPoint(0, 0, p.x(), p.y(), false);
    TWClass_UserPolyLine* empty = areas->AddArea();
    TWClass_UserPolyLine* secondEmpty = areas->AddArea();
    empty->SetName(u"Rest"_s);
    EXPECT_EQ(secondEmpty->GetUserClassName(), u"Surfaces"_s);
    EXPECT_EQ(empty->Decimals(), 2);
    EXPECT_EQ(areas->GetUserClassName(), u"Areas"_s);
    // Has to run before AreaOfValue: it builds the regions that are searched and finds the area
    // for values outside all of them.
    areas->PrepareRegions1000();
    // Two areas have no points; the first one in the list is taken.
    EXPECT_EQ(areas->NullPoly, empty);
    EXPECT_EQ(areas->AreaOfValue(0.5, 0.5), square);
    // x = 1.5 lies to the right of the square, which ends at 1, so the value falls to the empty
    // area.
    EXPECT_EQ(areas->AreaOfValue(1.5, 0.5), empty);
    areas->DeleteRegions1000();
    EXPECT_FALSE(square->PolyPoints()->PolyRegion1000.has_value());

    auto noEmpty = TW_Borlex::CreateRoot<TWClass_UserPolyLines>();
    TWClass_UserPolyLine* only = noEmpty->AddArea();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)})
        only->PolyPoints()->AddPoint(0, 0, p.x(), p.y(), false);
    noEmpty->PrepareRegions1000();
    // If every area has points, a value outside them belongs to none and the result is null, which
    // callers have to expect.
    EXPECT_EQ(noEmpty->AreaOfValue(5, 5), nullptr);
    const QByteArray bytes = areas->SaveToBytes();
    auto reloaded = TW_Borlex::CreateRoot<TWClass_UserPolyLines>();
    reloaded->LoadFromBytes(bytes);
    EXPECT_EQ(reloaded->SaveToBytes(), bytes);
    // Areas count from 0, so index 1 is the first empty one, and its name has survived the round
    // trip.
    EXPECT_EQ(reloaded->Area(1)->Name(), u"Rest"_s);
}

namespace PolyLineElementTestDetail {

// Open and closed polylines, straight, as spline and as Bezier curve, with lines between them, on
// a page of 1600 x 1200 units.
void DrawPolyLineSheet(TW_FakeGraphic& graphic, TWO_DeviceContext& dc, const TWO_System& world,
                       TWL_DestType dest)
{
    // One polyline of the sheet. Fill colours use three bytes, so 0xFFFFFFFF cannot be mistaken
    // for a colour.
    struct TShape
    {
        std::vector<QPoint> Points;
        TBorlexPolyCurveType Curve;
        uint32_t Fill; // 0xFFFFFFFF: none
        uint32_t Pen;
    };
    // The first two shapes keep to x = 100 to 700 and the others to 900 to 1500. The last one lies
    // inside the fourth and is drawn later, so it shows on top of it.
    const std::vector<TShape> shapes = {
        {{{100, 500}, {300, 100}, {500, 500}, {700, 100}}, twpdt_linear, 0xFFFFFFFF, 0x000000},
        {{{100, 600}, {300, 1000}, {500, 600}, {700, 1000}}, twpdt_spline, 0xFFFFFFFF, 0xFF0000},
        {{{900, 500}, {1100, 100}, {1300, 500}, {1500, 100}}, twpdt_bezier, 0xFFFFFFFF, 0x0000FF},
        {{{900, 650}, {1200, 600}, {1500, 800}, {1300, 1100}, {950, 1000}}, twpdt_linear, 0x80C0FF, 0x000000},
        {{{1000, 700}, {1250, 700}, {1250, 950}}, twpdt_spline, 0x00C000, 0x006000},
    };
    for (const TShape& shape : shapes) {
        auto* polyline = graphic.Add(NewPolyLine(shape.Points));
        polyline->PolyCurve()->SetPolyCurveType(shape.Curve);
        TWClass_SignOutLine* outline = polyline->GetSignOutLine();
        if (shape.Fill != 0xFFFFFFFF)
            outline->SetSolidSingleColor(shape.Fill);
        outline->OutLine()->SetColor(int32_t(shape.Pen));
        outline->OutLine()->SetWidthHMM(30);
        // Repeated here because curve, fill and pen were set after NewPolyLine had computed the
        // extent.
        polyline->SetExtention();
        polyline->CheckDraw(&dc, nullptr, world, AllDrawn(dest));
    }
    auto* line = graphic.Add(TW_Borlex::CreateRoot<TWClass_DrawLine>());
    line->SetElementRectangle(TWRect{800, 50, 0, 1100});
    line->GetOutLine()->SetStyle(2);
    line->CheckDraw(&dc, nullptr, world, AllDrawn(dest));
}

// 1600 x 1200 units on 160 x 120 pixels make 10 units a pixel, which the knot test uses to find
// its pixel. The shapes are added to the graphic passed in and stay there after the drawing.
QImage RasterPolyLineSheet(TW_FakeGraphic& graphic)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1600, 1200, image.rect());
    TWO_DeviceContext dc(&painter);
    DrawPolyLineSheet(graphic, dc, world, WLDT_Screen);
    return image;
}

} // namespace PolyLineElementTestDetail

TEST(PolyLineElement, TheSheetDrawsOnScreenInPdfAndInSvg)
{
    const TW_GraphicPalettesScope palettes;
    {
        // Each destination starts with a graphic of its own, because drawing the sheet adds its
        // elements to the graphic.
        auto graphic = TW_FakeGraphic::Create();
        const QImage image = RasterPolyLineSheet(*graphic);
        // Errors collected by the graphic are checked before the image, so that a failed element
        // shows its message and not just a difference in pixels.
        EXPECT_TRUE(graphic->Exceptions.isEmpty()) << graphic->Exceptions.join(u'\n').toStdString();
        EXPECT_TRUE(ImageMatchesReference(image, u"polylines"_s));
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"polylines.pdf"_s);
    {
        auto graphic = TW_FakeGraphic::Create();
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        // 160 x 120 mm without margins match the 1600 x 1200 units of the sheet at a tenth of a
        // millimetre each, so nothing is shifted or scaled.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(160, 120), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_PDF, writer.resolution(), 1600, 1200, {});
        TWO_DeviceContext dc(&painter);
        DrawPolyLineSheet(*graphic, dc, world, WLDT_Printer);
    }
    // The block has ended, and with it first the painter and then the writer, so the file is
    // complete.
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    TOutsideToolRun raster;
    const QImage page = PdfPageToImage(pdf, 1, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    EXPECT_TRUE(ImageMatchesReference(page, u"polylines-pdf"_s));

    const QString svg = folder.filePath(u"polylines.svg"_s);
    {
        auto graphic = TW_FakeGraphic::Create();
        // Declared before the painter and therefore destroyed after it, as QPainter needs its
        // device until it has ended.
        QSvgGenerator generator;
        generator.setFileName(svg);
        generator.setResolution(254);
        generator.setSize(QSize(1600, 1200));
        generator.setViewBox(QRect(0, 0, 1600, 1200));
        QPainter painter(&generator);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_SVG, generator.resolution(), 1600, 1200, {});
        TWO_DeviceContext dc(&painter);
        DrawPolyLineSheet(*graphic, dc, world, WLDT_Printer);
    }
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(svg)));
    // Uses the same run record again; the PDF run in it has been checked by now.
    const QImage drawn = SvgToImage(svg, &raster);
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    QImage flat(drawn.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, so the flattened image is finished before it
    // is compared.
    QPainter(&flat).drawImage(0, 0, drawn);
    EXPECT_TRUE(ImageMatchesReference(flat, u"polylines-svg"_s));
}

// The knots invert what lies below them: drawn twice they are gone again. The active knot is
// black, the computed points of a curve are marked as well.
TEST(PolyLineElement, KnotsDrawnTwiceLeaveThePictureUnchanged)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    // Taken before the knot polyline is added, so it shows the sheet alone.
    const QImage before = RasterPolyLineSheet(*graphic);
    QImage image = before;
    auto* polyline = graphic->Add(NewPolyLine({{100, 100}, {600, 600}, {1500, 100}}));
    polyline->PolyCurve()->SetPolyCurveType(twpdt_spline);
    polyline->PolyCurve()->SetSplineQuality(3);
    // Knot 2 is the middle point (600, 600), which is pixel (60, 60) at 10 units a pixel.
    polyline->ActSelPunkt = 2;
    TWL_DrawOptions options = AllDrawn(WLDT_Screen);
    options.PolyKnoten = true;
    QImage marked;
    {
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1600, 1200, image.rect());
        TWO_DeviceContext dc(&painter);
        // Draws only the marks and not the polyline itself, so the second call can take away
        // everything the first one added.
        polyline->DrawSelKnoten(dc, world, options);
        // A deep copy of the state between the two passes, which the second pass cannot change.
        marked = image.copy();
        polyline->DrawSelKnoten(dc, world, options);
    }
    // Without this check the test would also pass if no knot were drawn at all, since the image
    // would then equal the first one too.
    EXPECT_NE(marked, before);
    // The active knot at (60, 60) in pixels is black.
    EXPECT_EQ(marked.pixelColor(60, 60), QColor(Qt::black));
    EXPECT_EQ(image, before);
    EXPECT_TRUE(ImageMatchesReference(marked, u"polyline-knots"_s));
}
