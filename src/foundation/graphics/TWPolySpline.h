#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

// The curve types of point lists.
enum TBorlexPolyCurveType : uint8_t
{
    twpdt_linear,
    twpdt_spline,
    twpdt_bezier,
};

// One point of a point list as plain values.
struct TWPolyPointValue
{
    int32_t X = 0;
    int32_t Y = 0;
    double RX = 0;
    double RY = 0;
    bool Unstetig = false;

    bool operator==(const TWPolyPointValue&) const = default;
};

using TWPolyPointValues = std::vector<TWPolyPointValue>;

// One row of the coefficients of a natural spline: second-derivative terms in x and y and the
// right-hand sides they are solved from.
struct TSpline_MatrixPoint
{
    double px = 0;
    double py = 0;
    double wx = 0;
    double wy = 0;
};

// The smoothing and interpolation of point lists: natural splines and Bezier curves through the
// points with a quality (the steps computed per segment), the parts between discontinuities, and
// the values read along the curve. The spline coefficients live here while a spline is
// evaluated.
class TWPolySpline
{
public:
    // Above these the curve is drawn through the points themselves: the work would not end in
    // useful time.
    static constexpr int32_t MaxQuality = 1000;
    static constexpr size_t MaxSmoothedPoints = 1000000;

    explicit TWPolySpline(const TWPolyPointValues& points) : FPoints(points) {}

    // The smoothed curve of the points into result: false (result empty) for two points or fewer,
    // a quality beyond MaxQuality, more than MaxSmoothedPoints points, or a failure.
    bool Spline_NeedPoly(bool closed, int32_t splineQuality, TWPolyPointValues& result,
                         TBorlexPolyCurveType splineType);
    // The parts between discontinuities, each of three points or more smoothed.
    void Spline_CalculateParts(TBorlexPolyCurveType splineType, int32_t splineQuality, bool closeRound,
                               TWPolyPointValues& result);
    // One part: (n - 1) * q + 1 spline points, or the Bezier points without repeats; closeRound
    // trims the first 3q and the last 2q points. Raises for a spline quality below 1.
    void Spline_Calculate(TBorlexPolyCurveType splineType, int32_t splineQuality, bool closeRound,
                          TWPolyPointValues& result);
    void Spline_PrepareMatrix();
    void Spline_ReleaseMatrix() { FSplineMatrix.clear(); }
    bool HasSplineMatrix() const { return !FSplineMatrix.empty(); }
    // The spline at parameter v (1 at the first point, n at the last); false outside.
    bool Spline_Point_X(double v, double& ergebnis) const;
    bool Spline_Point_Y(double v, double& ergebnis) const;
    // The polyline at parameter tn; false unless 1 <= trunc(tn) <= n - 1.
    bool LinePointX(double tn, double& ergebnis) const;
    bool LinePointY(double tn, double& ergebnis) const;
    // Along the Bezier curve of the points with splineQuality steps.
    bool BezierPointX(double tn, double& ergebnis, bool smooth, int32_t splineQuality) const;
    bool BezierPointY(double tn, double& ergebnis, bool smooth, int32_t splineQuality) const;
    // The Bezier curve of the points, tension 50.
    void BezierCurve(int32_t steps, TWPolyPointValues& result) const;

    // The y of the curve at x = ax (GetValueY) or the x at y = ay (GetValueX), the values given
    // multiplied by 10^aQuality: interpolType 0 linear, 1 spline, 2 Bezier. 0 when there is none.
    // Equal neighbouring coordinates in the points are made distinct first.
    static double GetValueY(double ax, TWPolyPointValues& values, int interpolType, int32_t aQuality,
                            int32_t splineQuality);
    static double GetValueX(double ay, TWPolyPointValues& values, int interpolType, int32_t aQuality,
                            int32_t splineQuality);
    // Makes equal neighbouring coordinates distinct (x when alongY is false, else y), as the reads
    // above do first; doing it again changes nothing.
    static void MakeDistinct(TWPolyPointValues& values, bool alongY);
    // The read of GetValueY (alongY false) or GetValueX on a spline whose points were made
    // distinct along that coordinate (and whose matrix is prepared for interpolType 1): a curve
    // read many times is prepared once.
    static double GetPreparedValue(double a, const TWPolySpline& spline, int interpolType, int32_t aQuality,
                                   int32_t splineQuality, bool alongY);

private:
    double Coordinate(size_t index, bool y) const;
    bool SplinePoint(double v, bool y, double& ergebnis) const;
    bool LinePoint(double tn, bool y, double& ergebnis) const;
    static double GetValue(double a, TWPolyPointValues& values, int interpolType, int32_t aQuality,
                           int32_t splineQuality, bool alongY);

    TWPolyPointValues FPoints;
    std::vector<TSpline_MatrixPoint> FSplineMatrix;
};
