/*
 * Turns a row of integer points into a smoothed polyline, and looks up one coordinate of a curve
 * from the other. For smoothing, Spline_NeedPoly checks the limits and closes the row if asked,
 * Spline_CalculateParts cuts it at points marked Unstetig, and Spline_Calculate samples the parts
 * of three or more points. For lookups, GetValue makes the keys distinct and GetPreparedValue
 * turns the given value into a curve position, counted from 1 at the first point. The spline
 * methods read FSplineMatrix, so Spline_PrepareMatrix must run before them.
 */
#include "foundation/graphics/TWPolySpline.h"

#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace TWPolySplineDetail {

// The points a smoothed curve may have at most: beyond it the steps would not end in useful time.
constexpr double MaxResultPoints = 10000000.0;
// A percentage: BezierCurve divides it by 100, which gives the factor 0.5.
constexpr double BezierTension = 50.0;

// Held in doubles, since a mirrored point can lie outside the 32-bit range and directions are
// fractions.
struct TVector
{
    double X = 0;
    double Y = 0;
};

// Point i, or for an index outside the row a point reflected through the nearer end, so that
// tangents at the ends have neighbours. With X values 10 and 14 at the start, index -1 gives 2 *
// 10 - 14 = 6. Past the last point, index n mirrors point n - 2. An index too far out for a
// partner gives the origin.
TVector Mirrored(const TWPolyPointValues& p, int64_t i)
{
    const int64_t n = int64_t(p.size());
    if (i >= 0 && i < n)
        return {double(p[size_t(i)].X), double(p[size_t(i)].Y)};
    if (i < 0 && -i < n)
        return {2.0 * p.front().X - p[size_t(-i)].X, 2.0 * p.front().Y - p[size_t(-i)].Y};
    if (i >= n && 2 * n - i - 2 >= 0)
        return {2.0 * p.back().X - p[size_t(2 * n - i - 2)].X, 2.0 * p.back().Y - p[size_t(2 * n - i - 2)].Y};
    return {};
}

TVector Normalised(TVector v)
{
    const double length = std::hypot(v.X, v.Y);
    // A zero vector is returned as it is, which avoids dividing by zero; coinciding neighbours
    // then add nothing to the tangent.
    if (length > 0)
        return {v.X / length, v.Y / length};
    return v;
}

// Blends the direction between the direct neighbours (0.7) with that between the second neighbours
// (0.3). The result is not normalised again: it has length 1 when both directions agree and is
// shorter when they differ.
TVector Tangent(const TWPolyPointValues& p, int64_t i)
{
    const TVector a = Mirrored(p, i + 1);
    const TVector b = Mirrored(p, i - 1);
    const TVector c = Mirrored(p, i + 2);
    const TVector d = Mirrored(p, i - 2);
    const TVector d1 = Normalised({a.X - b.X, a.Y - b.Y});
    const TVector d2 = Normalised({c.X - d.X, c.Y - d.Y});
    return {0.7 * d1.X + 0.3 * d2.X, 0.7 * d1.Y + 0.3 * d2.Y};
}

// Compares with the last point only, so a curve may return to an earlier place. Steps that round
// to the same pixel collapse, and a short segment can yield fewer points than steps.
void AddUnlessRepeated(TWPolyPointValues& result, int32_t x, int32_t y)
{
    if (!result.empty() && result.back().X == x && result.back().Y == y)
        return;
    TWPolyPointValue point;
    point.X = x;
    point.Y = y;
    result.push_back(point);
}

void Trim(TWPolyPointValues& points, int64_t front, int64_t back)
{
    const size_t first = size_t(std::min<int64_t>(std::max<int64_t>(front, 0), int64_t(points.size())));
    points.erase(points.begin(), points.begin() + first);
    // Measured after the front has gone, so the two cuts cannot overlap: of 5 points with front 3
    // and back 4, the second cut takes the 2 that remain.
    const size_t last = size_t(std::min<int64_t>(std::max<int64_t>(back, 0), int64_t(points.size())));
    points.erase(points.end() - last, points.end());
}

} // namespace TWPolySplineDetail

double TWPolySpline::Coordinate(size_t index, bool y) const
{
    return y ? double(FPoints[index].Y) : double(FPoints[index].X);
}

bool TWPolySpline::Spline_NeedPoly(bool closed, int32_t splineQuality, TWPolyPointValues& result,
                                   TBorlexPolyCurveType splineType)
{
    using namespace TWPolySplineDetail;
    result.clear();
    const size_t n = FPoints.size();
    if (n <= 2 || n > MaxSmoothedPoints || splineQuality > MaxQuality)
        return false;
    // The 6 covers the points added for a closed curve. The product is formed in double so that it
    // cannot overflow, and a quality below 1 counts as 1.
    if (double(n + 6) * std::max(splineQuality, 1) > MaxResultPoints)
        return false;
    TWPolyPointValues working;
    bool closeRound = false;
    if (!closed) {
        working = FPoints;
    } else if (FPoints.front().Unstetig) {
        working = FPoints;
        working.push_back(FPoints.front());
    } else {
        // The marks are removed from the added points, otherwise Spline_CalculateParts would cut
        // the curve inside the overlap.
        auto plain = [](TWPolyPointValue point) {
            point.Unstetig = false;
            return point;
        };
        // Three points from the end go in front and three from the start go behind, so the curve
        // runs through the join with real neighbours. The surplus is trimmed in Spline_Calculate.
        // The check for more than two points above keeps n - 3 from wrapping.
        for (size_t i = n - 3; i < n; ++i)
            working.push_back(plain(FPoints[i]));
        working.insert(working.end(), FPoints.begin(), FPoints.end());
        for (size_t i = 0; i < 3; ++i)
            working.push_back(plain(FPoints[i]));
        closeRound = true;
    }
    // Any exception, such as the one for a spline quality below 1, becomes false with an empty
    // result, so no half-built curve gets out.
    try {
        TWPolySpline(working).Spline_CalculateParts(splineType, splineQuality, closeRound, result);
    } catch (...) {
        result.clear();
        return false;
    }
    return true;
}

void TWPolySpline::Spline_CalculateParts(TBorlexPolyCurveType splineType, int32_t splineQuality,
                                         bool closeRound, TWPolyPointValues& result)
{
    TWPolyPointValues part;
    bool firstPart = true;
    for (size_t i = 0; i < FPoints.size(); ++i) {
        TWPolyPointValue point = FPoints[i];
        // The mark has done its work once the row is cut, so the points passed on do not carry it.
        point.Unstetig = false;
        part.push_back(point);
        const bool last = i + 1 == FPoints.size();
        if (!FPoints[i].Unstetig && !last)
            continue;
        // Fewer than three points give no curve to smooth and are copied unchanged.
        if (part.size() >= 3) {
            TWPolySpline(part).Spline_Calculate(splineType, splineQuality, closeRound && last, result);
        } else {
            // The first point of a later part ended the part before.
            for (size_t j = firstPart ? 0 : 1; j < part.size(); ++j)
                result.push_back(part[j]);
        }
        firstPart = false;
        // The cut point ends one part and begins the next: with 5 points and a mark on index 2,
        // the parts are 0 to 2 and 2 to 4.
        part.assign(1, point);
    }
}

// Appends to result rather than replacing it, because Spline_CalculateParts calls it once for each
// smoothed part.
void TWPolySpline::Spline_Calculate(TBorlexPolyCurveType splineType, int32_t splineQuality, bool closeRound,
                                    TWPolyPointValues& result)
{
    using namespace TWPolySplineDetail;
    TWPolyPointValues points;
    if (splineType == twpdt_bezier) {
        BezierCurve(splineQuality, points);
    } else {
        // A quality below 1 would make the step below useless or divide by zero. The Bezier branch
        // needs no such test, as BezierCurve raises its step count to 1.
        if (splineQuality < 1)
            throw std::domain_error("spline quality");
        const size_t n = FPoints.size();
        // Each of the n - 1 segments gets splineQuality steps, plus the starting point: 3 points
        // at quality 4 give 9 samples at 1, 1.25 and so on up to 3.
        const size_t m = (n - 1) * size_t(splineQuality) + 1;
        points.reserve(m);
        Spline_PrepareMatrix();
        // Releases the matrix when the block is left, by an exception as well.
        struct TRelease
        {
            TWPolySpline& Spline;
            ~TRelease() { Spline.Spline_ReleaseMatrix(); }
        } release{*this};
        double v = 1.0;
        const double step = 1.0 / splineQuality;
        for (size_t k = 0; k < m; ++k) {
            // The last sample is set to n exactly. Summed steps may drift slightly above n, where
            // SplinePoint answers false and the end point would be lost.
            const double at = k + 1 == m ? double(n) : v;
            double x = 0;
            double y = 0;
            if (Spline_Point_X(at, x) && Spline_Point_Y(at, y)) {
                TWPolyPointValue point;
                point.X = Ext_RoundEven32(x);
                point.Y = Ext_RoundEven32(y);
                points.push_back(point);
            }
            v += step;
        }
    }
    // Removes the overlap of a closed curve. For a spline of 4 unmarked points at quality 5, the
    // 10 working points give 46 samples; dropping 15 and 10 leaves 21, from the first point round
    // to itself.
    if (closeRound)
        Trim(points, 3 * int64_t(splineQuality), 2 * int64_t(splineQuality));
    result.insert(result.end(), points.begin(), points.end());
}

// Fills px and py with the second derivatives at the points, for steps of 1 between neighbours.
// Both end entries stay 0, so the curve has no bend at its ends. With fewer than three points the
// matrix stays empty, and SplinePoint then answers false.
void TWPolySpline::Spline_PrepareMatrix()
{
    FSplineMatrix.clear();
    const size_t n = FPoints.size();
    if (n < 3)
        return;
    FSplineMatrix.assign(n, TSpline_MatrixPoint{});
    for (size_t i = 1; i + 1 < n; ++i) {
        // Six times the second difference: X values 0, 10, 0 give 6 * (0 - 20 + 0) = -120, and the
        // backward pass makes px -30.
        FSplineMatrix[i].wx = 6.0 * (double(FPoints[i + 1].X) - 2.0 * FPoints[i].X + FPoints[i - 1].X);
        FSplineMatrix[i].wy = 6.0 * (double(FPoints[i + 1].Y) - 2.0 * FPoints[i].Y + FPoints[i - 1].Y);
    }
    // The pivot is 4 in both passes.
    for (size_t i = 1; i + 2 < n; ++i) {
        FSplineMatrix[i + 1].wx -= FSplineMatrix[i].wx / 4.0;
        FSplineMatrix[i + 1].wy -= FSplineMatrix[i].wy / 4.0;
    }
    // Runs backwards because each entry needs the one after it, starting from the 0 at the last
    // point. The index is unsigned, so the loop stops at 1.
    for (size_t i = n - 2; i >= 1; --i) {
        FSplineMatrix[i].px = (FSplineMatrix[i].wx - FSplineMatrix[i + 1].px) / 4.0;
        FSplineMatrix[i].py = (FSplineMatrix[i].wy - FSplineMatrix[i + 1].py) / 4.0;
    }
}

bool TWPolySpline::SplinePoint(double v, bool y, double& ergebnis) const
{
    ergebnis = 0;
    const size_t n = FPoints.size();
    // A matrix of another size means it was not prepared for these points.
    if (FSplineMatrix.size() != n || n < 3 || !std::isfinite(v))
        return false;
    // Rounding up puts a whole v at the end of a segment: v = 2 gives k = 0 and t = 1, v = 2.5
    // gives k = 1 and t = 0.5. That way v = n still has a segment.
    const double lowest = std::ceil(v - 2.0);
    const size_t k = lowest > 0 ? size_t(std::min(lowest, double(n))) : 0;
    const size_t j = k + 1;
    if (j > n - 1)
        return false;
    const double t = v - double(k + 1);
    const double pj = y ? FSplineMatrix[j].py : FSplineMatrix[j].px;
    const double pk = y ? FSplineMatrix[k].py : FSplineMatrix[k].px;
    const double u = 1.0 - t;
    ergebnis =
        ((t * t * t - t) * pj + (u * u * u - u) * pk) / 6.0 + t * Coordinate(j, y) + u * Coordinate(k, y);
    return true;
}

bool TWPolySpline::Spline_Point_X(double v, double& ergebnis) const
{
    return SplinePoint(v, false, ergebnis);
}

bool TWPolySpline::Spline_Point_Y(double v, double& ergebnis) const
{
    return SplinePoint(v, true, ergebnis);
}

// Here a whole position starts a segment: 2.25 lies a quarter of the way from the second point to
// the third. Position n has no segment after it and answers false, which is why GetPreparedValue
// handles the last point itself.
bool TWPolySpline::LinePoint(double tn, bool y, double& ergebnis) const
{
    ergebnis = 0;
    if (!std::isfinite(tn))
        return false;
    const double k = std::trunc(tn);
    if (k < 1 || k > double(FPoints.size()) - 1)
        return false;
    const size_t index = size_t(k);
    ergebnis = Coordinate(index - 1, y) + (Coordinate(index, y) - Coordinate(index - 1, y)) * (tn - k);
    return true;
}

bool TWPolySpline::LinePointX(double tn, double& ergebnis) const
{
    return LinePoint(tn, false, ergebnis);
}

bool TWPolySpline::LinePointY(double tn, double& ergebnis) const
{
    return LinePoint(tn, true, ergebnis);
}

void TWPolySpline::BezierCurve(int32_t steps, TWPolyPointValues& result) const
{
    using namespace TWPolySplineDetail;
    result.clear();
    const int64_t n = int64_t(FPoints.size());
    if (n == 0)
        return;
    const int64_t s = steps > 0 ? steps : 1;
    const double f = BezierTension / 100.0;
    AddUnlessRepeated(result, FPoints.front().X, FPoints.front().Y);
    for (int64_t i = 0; i + 1 < n; ++i) {
        const TVector a{double(FPoints[size_t(i)].X), double(FPoints[size_t(i)].Y)};
        const TVector b{double(FPoints[size_t(i + 1)].X), double(FPoints[size_t(i + 1)].Y)};
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        const TVector t1 = Tangent(FPoints, i);
        const TVector t2 = Tangent(FPoints, i + 1);
        // The control points lie along the tangents at up to a quarter of the segment length: for
        // length 40, 0.5 * 20 = 10 units.
        const TVector c1{a.X + f * (length * 0.5) * t1.X, a.Y + f * (length * 0.5) * t1.Y};
        const TVector c2{b.X - f * (length * 0.5) * t2.X, b.Y - f * (length * 0.5) * t2.Y};
        // Only the inner steps are computed; the segment ends are added from FPoints, so they are
        // exact.
        for (int64_t r = 1; r < s; ++r) {
            const double t = double(r) / double(s);
            const double u = 1.0 - t;
            const double x = u * u * u * a.X + 3 * u * u * t * c1.X + 3 * u * t * t * c2.X + t * t * t * b.X;
            const double y = u * u * u * a.Y + 3 * u * u * t * c1.Y + 3 * u * t * t * c2.Y + t * t * t * b.Y;
            AddUnlessRepeated(result, Ext_RoundEven32(x), Ext_RoundEven32(y));
        }
        AddUnlessRepeated(result, FPoints[size_t(i + 1)].X, FPoints[size_t(i + 1)].Y);
    }
}

// Finds Y by X, not by curve parameter: the position gives a target X within its segment, and the
// sampled curve is searched for it. The whole curve is sampled anew on each call.
bool TWPolySpline::BezierPointY(double tn, double& ergebnis, bool /*smooth*/, int32_t splineQuality) const
{
    ergebnis = 0;
    if (!std::isfinite(tn) || tn < 1)
        return false;
    TWPolyPointValues r;
    BezierCurve(splineQuality, r);
    const int64_t q = std::max(splineQuality, 0);
    const int64_t k = int64_t(std::trunc(tn - 1.0));
    const double u = (tn - 1.0) - double(k);
    // Both ends of the segment must be indices inside the samples.
    if (int64_t(std::trunc(tn)) * q > int64_t(r.size()) || q * (k + 1) >= int64_t(r.size()))
        return false;
    const TWPolyPointValue& s = r[size_t(q * k)];
    const TWPolyPointValue& e = r[size_t(q * (k + 1))];
    // With ends at X 100 and 140 and u = 0.25 the target is 110.
    const double target = s.X + Ext_RoundEven32((double(e.X) - s.X) * u);
    for (int64_t i = q * k; i <= q * (k + 1); ++i) {
        const TWPolyPointValue& point = r[size_t(i)];
        // Stops at the first sample beyond the target. Between (108, 20) and (112, 30), target 110
        // gives Y = 20 + 10 * 2 / 4 = 25.
        if (point.X <= target || i == 0)
            continue;
        const TWPolyPointValue& previous = r[size_t(i - 1)];
        ergebnis = previous.Y -
                   (double(previous.Y) - point.Y) * (target - previous.X) / (double(point.X) - previous.X);
        return true;
    }
    return false;
}

bool TWPolySpline::BezierPointX(double tn, double& ergebnis, bool /*smooth*/, int32_t splineQuality) const
{
    ergebnis = 0;
    if (!std::isfinite(tn) || tn < 1)
        return false;
    TWPolyPointValues r;
    BezierCurve(splineQuality, r);
    const int64_t q = std::max(splineQuality, 0);
    const int64_t k = int64_t(std::trunc(tn - 1.0));
    const double u = (tn - 1.0) - double(k);
    if (int64_t(std::trunc(tn)) * q > int64_t(r.size()) || q * (k + 1) >= int64_t(r.size()))
        return false;
    const TWPolyPointValue& s = r[size_t(q * k)];
    const TWPolyPointValue& e = r[size_t(q * (k + 1))];
    // Y may fall along a segment, so the search follows its direction: from 80 to 60 with u = 0.25
    // the target is 75, and samples above it are skipped.
    const bool rising = s.Y < e.Y;
    const double target = rising ? s.Y + Ext_RoundEven32((double(e.Y) - s.Y) * u)
                                 : s.Y - Ext_RoundEven32((double(s.Y) - e.Y) * u);
    for (int64_t i = q * k; i <= q * (k + 1); ++i) {
        const TWPolyPointValue& point = r[size_t(i)];
        if (rising ? point.Y < target : point.Y > target)
            continue;
        // Without a previous sample, or with one at the same Y, the interpolation would have no
        // partner or divide by zero.
        if (i == 0 || point.Y == r[size_t(i - 1)].Y) {
            ergebnis = point.X;
            return true;
        }
        const TWPolyPointValue& previous = r[size_t(i - 1)];
        ergebnis = previous.X +
                   (double(point.X) - previous.X) * (target - previous.Y) / (double(point.Y) - previous.Y);
        return true;
    }
    return false;
}

// Changes the caller's values in place. Each key is compared with its predecessor as already
// adjusted, so 5, 5, 6 becomes 5, 6, 7. Equal neighbours would give GetPreparedValue a zero
// divisor.
void TWPolySpline::MakeDistinct(TWPolyPointValues& values, bool alongY)
{
    auto key = [alongY](TWPolyPointValue& point) -> int32_t& { return alongY ? point.Y : point.X; };
    for (size_t i = 1; i < values.size(); ++i)
        if (key(values[i]) == key(values[i - 1]))
            key(values[i]) = Ext_AddSaturated32(key(values[i]), 1);
}

// The points hold values scaled by 10 to the power aQuality, while a and the answer are unscaled:
// with aQuality 2, a = 1.5 searches for 150, and a curve value of 320 returns 3.2. With alongY the
// key is Y and the answer X. A 0 is also the answer when nothing is found.
double TWPolySpline::GetPreparedValue(double a, const TWPolySpline& spline, int interpolType, int32_t aQuality,
                                      int32_t splineQuality, bool alongY)
{
    const TWPolyPointValues& values = spline.FPoints;
    const double factor = std::trunc(std::pow(10.0, double(aQuality)));
    // A negative aQuality truncates the factor to 0 and ends here, before the divisions.
    if (!std::isfinite(factor) || factor <= 0 || !std::isfinite(a) || values.empty())
        return 0;
    const double target = factor * a;
    auto key = [alongY](const TWPolyPointValue& point) { return alongY ? point.Y : point.X; };
    // The last point answers its own value (the interpolations end just before it); a target
    // within its scaled unit is that point.
    if (std::trunc(target) == key(values.back()))
        return double(alongY ? values.back().X : values.back().Y) / factor;
    if (target > key(values.back()))
        return 0;
    double tn = 0;
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        const double start = key(values[i]);
        // The last segment starting at or before the target wins, so keys are read as ascending:
        // for 100, 200, 300 and target 250, tn is 1 + 0.5 + 1 = 2.5. A match gives at least 1
        // there, which leaves 0 free to mean none.
        if (start <= target)
            tn = double(i) + (target - start) / (double(key(values[i + 1])) - start) + 1.0;
    }
    if (tn == 0)
        return 0;
    double result = 0;
    bool found = false;
    switch (interpolType) {
    case twpdt_linear:
        found = alongY ? spline.LinePointX(tn, result) : spline.LinePointY(tn, result);
        break;
    case twpdt_spline:
        found = alongY ? spline.Spline_Point_X(tn, result) : spline.Spline_Point_Y(tn, result);
        break;
    case twpdt_bezier:
        found = alongY ? spline.BezierPointX(tn, result, false, splineQuality)
                       : spline.BezierPointY(tn, result, false, splineQuality);
        break;
    default:
        break;
    }
    if (!found)
        return 0;
    return Ext_RoundEven32(result) / factor;
}

double TWPolySpline::GetValue(double a, TWPolyPointValues& values, int interpolType, int32_t aQuality,
                              int32_t splineQuality, bool alongY)
{
    // Must come before the spline is built, so that it works on the adjusted keys.
    MakeDistinct(values, alongY);
    TWPolySpline spline(values);
    // Only the spline type reads the matrix; without this call its lookups would find nothing and
    // return 0.
    if (interpolType == twpdt_spline)
        spline.Spline_PrepareMatrix();
    return GetPreparedValue(a, spline, interpolType, aQuality, splineQuality, alongY);
}

double TWPolySpline::GetValueY(double ax, TWPolyPointValues& values, int interpolType, int32_t aQuality,
                               int32_t splineQuality)
{
    return GetValue(ax, values, interpolType, aQuality, splineQuality, false);
}

double TWPolySpline::GetValueX(double ay, TWPolyPointValues& values, int interpolType, int32_t aQuality,
                               int32_t splineQuality)
{
    return GetValue(ay, values, interpolType, aQuality, splineQuality, true);
}
