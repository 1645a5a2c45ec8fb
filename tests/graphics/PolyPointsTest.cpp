/*
 * Exercises point lists and the curves through them: smoothing, reading values along a curve,
 * regions, clipping, text export and inserting points. Coordinates go as bare values straight to
 * TWPolySpline, or through SetValues into a TWClass_PolyPoints where the list object itself is
 * under test. Smoothing fills a vector owned by the caller and reports success separately, while
 * the value lookups may alter the list they are given. Expected sizes follow from quality and
 * point count, so a change in stepping shows up as a different size.
 */
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/TWPolySpline.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PolyPointsTestDetail {

// Sets just X and Y; the other members keep their defaults, which matters where a whole list built
// here is compared with a result.
TWPolyPointValues Points(std::initializer_list<std::pair<int32_t, int32_t>> coordinates)
{
    TWPolyPointValues points;
    for (const auto& [x, y] : coordinates) {
        TWPolyPointValue point;
        point.X = x;
        point.Y = y;
        points.push_back(point);
    }
    return points;
}

std::unique_ptr<TWClass_PolyPoints> List(std::initializer_list<std::pair<int32_t, int32_t>> coordinates)
{
    auto list = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    list->SetValues(Points(coordinates));
    return list;
}

bool SameXY(const TWPolyPointValue& a, const TWPolyPointValue& b)
{
    return a.X == b.X && a.Y == b.Y;
}

TEST(PolyPoints, AnOpenSplineOfThreePointsHasTwentyOnePointsAtQualityTen)
{
    const TWPolyPointValues points = Points({{0, 0}, {100, 200}, {300, 100}});
    TWPolyPointValues result;
    ASSERT_TRUE(TWPolySpline(points).Spline_NeedPoly(false, 10, result, twpdt_spline));
    // Two segments of ten steps plus the start point give 2 * 10 + 1 = 21, so input point i sits
    // at index 10 * i.
    ASSERT_EQ(result.size(), 21u);
    EXPECT_TRUE(SameXY(result.front(), points.front()));
    EXPECT_TRUE(SameXY(result.back(), points.back()));
    // The middle point lies on the curve (parameter 2 after ten steps).
    EXPECT_TRUE(SameXY(result[10], points[1]));
}

TEST(PolyPoints, AClosedSplineOfASquareStartsAndEndsAtTheFirstPoint)
{
    const TWPolyPointValues square = Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    TWPolyPointValues result;
    ASSERT_TRUE(TWPolySpline(square).Spline_NeedPoly(true, 5, result, twpdt_spline));
    // The ten working points give 46, less 15 in front and 10 behind.
    ASSERT_EQ(result.size(), 21u);
    // The 21 points left are four sides of five steps plus the closing point. The 46 before
    // trimming is 9 * 5 + 1, from the nine gaps between ten working points.
    EXPECT_TRUE(SameXY(result.front(), square.front()));
    EXPECT_TRUE(SameXY(result.back(), square.front()));
}

TEST(PolyPoints, ADiscontinuitySplitsTheCurveIntoPartsThatMeetAtIt)
{
    TWPolyPointValues points = Points({{0, 0}, {100, 100}, {200, 0}, {300, 100}, {400, 0}});
    // The flag on the third point makes two curves, over points 0 to 2 and 2 to 4. Each has 2 * 10
    // + 1 = 21 points, so the first ends at index 20 and the second starts at 21.
    points[2].Unstetig = true;
    TWPolyPointValues result;
    ASSERT_TRUE(TWPolySpline(points).Spline_NeedPoly(false, 10, result, twpdt_spline));
    ASSERT_EQ(result.size(), 42u);
    EXPECT_TRUE(SameXY(result[20], points[2]));
    EXPECT_TRUE(SameXY(result[21], points[2]));
    EXPECT_EQ(
        std::count_if(result.begin(), result.end(), [&](const auto& p) { return SameXY(p, points[2]); }), 2);
}

TEST(PolyPoints, ABezierCurveOfQualityZeroIsThePointsWithoutRepeats)
{
    const TWPolyPointValues points = Points({{0, 0}, {100, 50}, {100, 50}, {200, 0}, {300, 80}});
    TWPolyPointValues result;
    ASSERT_TRUE(TWPolySpline(points).Spline_NeedPoly(false, 0, result, twpdt_bezier));
    EXPECT_EQ(result, Points({{0, 0}, {100, 50}, {200, 0}, {300, 80}}));
    // With steps the curve runs through the points.
    ASSERT_TRUE(TWPolySpline(points).Spline_NeedPoly(false, 8, result, twpdt_bezier));
    EXPECT_TRUE(SameXY(result.front(), points.front()));
    EXPECT_TRUE(SameXY(result.back(), points.back()));
    EXPECT_GT(result.size(), 20u);
}

TEST(PolyPoints, SmoothingDeclinesWhereItWouldNotEndInUsefulTime)
{
    const TWPolyPointValues points = Points({{0, 0}, {100, 200}, {300, 100}});
    TWPolyPointValues result;
    EXPECT_FALSE(TWPolySpline(points).Spline_NeedPoly(false, 1000000000, result, twpdt_spline));
    EXPECT_FALSE(TWPolySpline(points).Spline_NeedPoly(false, 1001, result, twpdt_bezier));
    EXPECT_TRUE(TWPolySpline(points).Spline_NeedPoly(false, 1000, result, twpdt_spline));
    // A spline of quality 0 would divide by zero: the plain points are used.
    EXPECT_FALSE(TWPolySpline(points).Spline_NeedPoly(false, 0, result, twpdt_spline));
    // The call with quality 1000 had filled result, so a refusal must also empty it, or a caller
    // could go on to use the former curve.
    EXPECT_TRUE(result.empty());
    // Quality 2 is far below the limit, so here the refusal comes from the amount of points: two
    // million at two steps make about four million.
    TWPolyPointValues many(2000000);
    for (size_t i = 0; i < many.size(); ++i) {
        many[i].X = int32_t(i);
        many[i].Y = int32_t(i % 7);
    }
    EXPECT_FALSE(TWPolySpline(many).Spline_NeedPoly(false, 2, result, twpdt_spline));
    EXPECT_FALSE(TWPolySpline(Points({{0, 0}, {5, 5}})).Spline_NeedPoly(false, 10, result, twpdt_spline));
    // Drawn, such a curve is the plain polyline.
    auto list = List({{0, 0}, {100, 200}, {300, 100}});
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    list->DrawExt(dc, TWO_System::CreatePage(2100, 2970), twpdt_spline, false, 1000000000);
    EXPECT_EQ(recording, QStringList{u"Polyline 0,0 100,200 300,100"_s});
}

TEST(PolyPoints, ValuesAreReadAlongTheCurve)
{
    TWPolyPointValues values = Points({{1000, 10000}, {2000, 30000}});
    // The fourth argument is the number of decimal places in the stored integers. With 3, the
    // value 20 is looked up as 20000, halfway between 10000 and 30000; X is then halfway too,
    // 1500, and is returned as 1.5.
    EXPECT_DOUBLE_EQ(TWPolySpline::GetValueX(20, values, twpdt_linear, 3, 10), 1.5);
    EXPECT_DOUBLE_EQ(TWPolySpline::GetValueY(1.5, values, twpdt_linear, 3, 10), 20);
    EXPECT_DOUBLE_EQ(TWPolySpline::GetValueY(2.5, values, twpdt_linear, 3, 10), 0);
    EXPECT_DOUBLE_EQ(TWPolySpline::GetValueY(0.5, values, twpdt_linear, 3, 10), 0);
    // Equal neighbours are made one unit apart.
    TWPolyPointValues equal = Points({{1000, 0}, {1000, 100}, {3000, 200}});
    // Called for its side effect on the list passed in: the second 1000 becomes 1001, so the
    // segment has a width to interpolate over.
    TWPolySpline::GetValueY(2, equal, twpdt_linear, 3, 10);
    EXPECT_EQ(equal[1].X, 1001);
    // The spline through three points reads back the middle point.
    TWPolyPointValues curve = Points({{1000, 1000}, {2000, 4000}, {3000, 9000}});
    EXPECT_DOUBLE_EQ(TWPolySpline::GetValueY(2, curve, twpdt_spline, 3, 10), 4);
    // The three points lie on a parabola that gives 6.25 at 2.5, while the straight chord gives
    // 6.5; the tolerance admits both, as a Bezier curve need not match either.
    EXPECT_NEAR(TWPolySpline::GetValueY(2.5, curve, twpdt_bezier, 3, 20), 6.4, 0.4);
    // The list itself changes its equal neighbours too.
    auto list = List({{1000, 10000}, {2000, 30000}});
    EXPECT_DOUBLE_EQ(list->GetValueX(20, twpdt_linear, 3, 10), 1.5);
}

// Exactly at the last point each kind answers that point's value: a passing curve ending at 2 mm
// reads 100 % there, not 0.
TEST(PolyPoints, TheLastPointAnswersItsOwnValue)
{
    for (int kind : {int(twpdt_linear), int(twpdt_spline), int(twpdt_bezier)}) {
        TWPolyPointValues values = Points({{100000, 5000000}, {800000, 60000000}, {2000000, 100000000}});
        EXPECT_DOUBLE_EQ(TWPolySpline::GetValueY(2, values, kind, 6, 10), 100) << kind;
        EXPECT_DOUBLE_EQ(TWPolySpline::GetValueX(100, values, kind, 6, 10), 2) << kind;
        EXPECT_DOUBLE_EQ(TWPolySpline::GetValueY(2.000002, values, kind, 6, 10), 0) << kind;
    }
}

TEST(PolyPoints, RegionsAndExtents)
{
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    int32_t shade = 0;
    auto empty = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    EXPECT_FALSE(empty->GetDrawRegion(WLDT_Screen, world, shade).has_value());
    TWRect extent{1, 2, 3, 4};
    empty->CalculateExtention(extent);
    EXPECT_EQ(extent, TWRect{});
    auto two = List({{0, 0}, {10, 10}});
    ASSERT_TRUE(two->GetDrawRegion(WLDT_Screen, world, shade).has_value());
    // Two points give a region that exists but is empty, whereas an empty list or three equal
    // points give no region at all. Callers must tell these cases apart.
    EXPECT_TRUE(two->GetDrawRegion(WLDT_Screen, world, shade)->isEmpty());
    auto same = List({{50, 50}, {50, 50}, {50, 50}});
    EXPECT_FALSE(same->GetDrawRegion(WLDT_Printer, world, shade).has_value());
    auto triangle = List({{0, 0}, {100, 0}, {0, 100}});
    const std::optional<QRegion> region = triangle->GetDrawRegion(WLDT_Screen, world, shade);
    ASSERT_TRUE(region.has_value());
    EXPECT_TRUE(region->contains(QPoint(10, 10)));
    EXPECT_FALSE(region->contains(QPoint(90, 90)));
    // Far coordinates are divided on the printer so that they stay within +-32000.
    auto far = List({{0, 0}, {100000, 0}, {0, 100000}});
    ASSERT_TRUE(far->GetDrawRegion(WLDT_Printer, world, shade).has_value());
    // The divisor comes back through shade. Divided by 3, 100000 would still be 33333 and too
    // large; 4 brings it down to 25000.
    EXPECT_EQ(shade, 4);
    triangle->CalculateExtention(extent);
    EXPECT_EQ(extent, (TWRect{0, 0, 100, 100}));
    // The polygon of the real values, times 1000.
    triangle->PointAt(1)->SetRX(2.0);
    triangle->PointAt(2)->SetRY(2.0);
    triangle->CreatePolyRegion1000();
    ASSERT_TRUE(triangle->PolyRegion1000.has_value());
    // The real values 2.0 put the corners at 2000 on both axes. The slanted side is x + y = 2000,
    // so 500, 500 lies inside and 1500, 1500 outside.
    EXPECT_TRUE(triangle->PolyRegion1000->containsPoint(QPoint(500, 500), Qt::OddEvenFill));
    EXPECT_FALSE(triangle->PolyRegion1000->containsPoint(QPoint(1500, 1500), Qt::OddEvenFill));
    two->CreatePolyRegion1000();
    EXPECT_FALSE(two->PolyRegion1000.has_value());
}

TEST(PolyPoints, AClosedTriangleWritesItsUngenerateBlock)
{
    auto list = List({{0, 0}, {100, 0}, {0, 100}});
    list->PointAt(1)->SetRX(1.25);
    QStringList lines;
    // The third argument chooses real values over coordinates, so the 1.25 set above does not
    // appear yet. The fourth closes the ring by repeating the first point before END.
    list->AddToUngenerate(lines, 7, false, true);
    EXPECT_EQ(lines, (QStringList{u"7"_s, u"0.00000 0.00000"_s, u"100.00000 0.00000"_s,
                                  u"0.00000 100.00000"_s, u"0.00000 0.00000"_s, u"END"_s}));
    lines.clear();
    list->AddToUngenerate(lines, 1, true, false);
    EXPECT_EQ(lines.at(2), u"1.25000 0.00000"_s);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"line.gen"_s);
    list->SaveToUngenerate(file, false, false);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The first END closes the block and the second the file. The file is opened without text mode
    // so that the carriage returns stay visible.
    EXPECT_EQ(in.readAll(),
              QByteArray("1\r\n0.00000 0.00000\r\n100.00000 0.00000\r\n0.00000 100.00000\r\nEND\r\nEND\r\n"));
}

TEST(PolyPoints, ALineThatCrossesARectangleTwiceGivesTwoParts)
{
    auto line = List({{-50, 20}, {150, 20}, {150, 80}, {-50, 80}});
    const TWO_Extent clip{0, 0, 100, 100};
    // Any collection object takes the parts.
    auto destination = TW_Borlex::CreateRoot<TW_Borlex>();
    // The line enters at the left on y = 20, leaves at the right, and returns on y = 80. The
    // stretch outside at x = 150 is cut away, which leaves two separate parts.
    EXPECT_EQ(line->GIS_Intersection(clip, false, *destination), 2);
    ASSERT_EQ(destination->Count(), 2);
    auto* first = static_cast<TWClass_PolyPoints*>(destination->CollectionItemClass(0));
    EXPECT_EQ(first->Values(), Points({{0, 20}, {100, 20}}));
    // Closed, the same points are one polygon inside.
    auto polygons = TW_Borlex::CreateRoot<TW_Borlex>();
    EXPECT_EQ(line->GIS_Intersection(clip, true, *polygons), 1);
    // Outside, nothing.
    auto none = TW_Borlex::CreateRoot<TW_Borlex>();
    EXPECT_EQ(line->GIS_Intersection(TWO_Extent{500, 500, 600, 600}, false, *none), 0);
    EXPECT_EQ(none->Count(), 0);
}

TEST(PolyPoints, ANewPointGoesIntoTheNearestSegment)
{
    auto list = List({{0, 0}, {100, 0}, {200, 0}});
    EXPECT_EQ(list->FindBestAddPolyPoint(150, 10), 2);
    EXPECT_EQ(list->FindBestAddPolyPoint(50, -5), 1);
    // No segment has a foot point below 300, 50, hence -1. FindBestAddPolyPoint still answers in
    // that case, with the index at the nearer end: 2 past the last point, 1 before the first.
    EXPECT_EQ(list->FindBestVerticalIntersection(300, 50), -1);
    EXPECT_EQ(list->FindBestAddPolyPoint(300, 50), 2);
    EXPECT_EQ(list->FindBestAddPolyPoint(-30, 50), 1);
    // Duplicates of the last point are not added twice.
    EXPECT_EQ(list->AddSimplePointCheckPrevDuplicate(200, 0), nullptr);
    EXPECT_EQ(list->Count(), 3);
    list->SwitchXY(10);
    // A point x, y becomes y, 2 * 10 - x: the swap also mirrors about the given value, so 100, 0
    // turns into 0, -80.
    EXPECT_EQ(list->Values(), Points({{0, 20}, {0, -80}, {0, -180}}));
}

} // namespace PolyPointsTestDetail

// Points appended and inserted keep their list order as their order numbers, also for a long
// list built point by point.
TEST(PolyPoints, AppendedAndInsertedPointsAreNumberedInListOrder)
{
    auto points = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    TWPolyPointValues values;
    for (int32_t i = 0; i < 20000; ++i)
        values.push_back(TWPolyPointValue{i, 2 * i, 0, 0, false});
    points->SetValues(values);
    // This point goes in at index 1 and ends up at index 2, because the next call puts another in
    // front. Both shift the points behind them, whose SortID has to follow.
    points->AddPointAt(1, -1, -1, 0, 0, false);
    points->AddSimplePointFirst(-2, -2);
    points->AddSimplePoint(7, 7);
    ASSERT_EQ(points->Count(), 20003);
    for (qsizetype i = 0; i < points->Count(); ++i)
        ASSERT_EQ(points->PointAt(i)->SortID, i + 1) << i;
    EXPECT_EQ(points->PointAt(2)->X(), -1);
    EXPECT_EQ(points->PointAt(0)->X(), -2);
    EXPECT_EQ(points->Values().back(), (TWPolyPointValue{7, 7, 0, 0, false}));
}
